// The game's box as a modal dialog in the page. Its buttons answer the game;
// Escape is the cautious answer, and the game, not the browser, takes the
// box down.
mergeInto(LibraryManager.library, {
  $MessageDialog: {box: null, words: null},

  make_dialog__deps: ['$MessageDialog', '$PageFrame'],
  make_dialog: function (yes, no, ok) {
    const box = document.createElement('dialog');
    box.id = 'message_box';
    box.setAttribute('aria-labelledby', 'message_title');
    box.setAttribute('aria-describedby', 'message_text');
    box.innerHTML = '<div id="message_title"></div><div class="message-body">' +
        '<svg class="message-icon" aria-hidden="true"><use></use></svg>' +
        '<p id="message_text"></p></div><div class="message-buttons">' +
        '<button type="button" id="message_yes"></button>' +
        '<button type="button" id="message_no"></button></div>';
    box.querySelector('#message_yes').addEventListener('click', () => _cirrovane_answer(1));
    box.querySelector('#message_no').addEventListener('click', () => _cirrovane_answer(0));
    box.addEventListener('cancel', (e) => {
      e.preventDefault();
      _cirrovane_answer(0);
    });
    PageFrame.page.appendChild(box);
    MessageDialog.box = box;
    MessageDialog.words = {yes: UTF8ToString(yes), no: UTF8ToString(no), ok: UTF8ToString(ok)};
  },

  // `icon` names the page's symbol of the box's icon; empty for none.
  open_dialog__deps: ['$MessageDialog'],
  open_dialog: function (title, text, icon, question) {
    const box = MessageDialog.box;
    const words = MessageDialog.words;
    box.querySelector('#message_title').textContent = UTF8ToString(title);
    box.querySelector('#message_text').textContent = UTF8ToString(text);
    const symbol = UTF8ToString(icon);
    const picture = box.querySelector('.message-icon');
    picture.style.display = symbol ? '' : 'none';
    picture.firstChild.setAttribute('href', '#icon-' + symbol);
    box.setAttribute('role', question ? 'alertdialog' : 'dialog');
    const yes = box.querySelector('#message_yes');
    const no = box.querySelector('#message_no');
    yes.textContent = question ? words.yes : words.ok;
    no.textContent = words.no;
    no.hidden = !question;
    if (!box.open) box.showModal();
    yes.focus();
  },

  close_dialog__deps: ['$MessageDialog'],
  close_dialog: function () {
    const box = MessageDialog.box;
    if (box.open) box.close();
  },
});
