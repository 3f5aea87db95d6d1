// The game's box as a modal dialog in the page. Its buttons answer the game;
// Escape is the cautious answer, and the game, not the browser, takes the
// box down.
mergeInto(LibraryManager.library, {
  make_dialog: function (yes, no, ok) {
    const cv = globalThis.cv;
    const box = document.createElement('dialog');
    box.id = 'message_box';
    box.setAttribute('aria-labelledby', 'message_title');
    box.setAttribute('aria-describedby', 'message_text');
    box.innerHTML = '<div id="message_title"></div><div class="message-body">' +
        '<svg class="message-icon" aria-hidden="true"><use></use></svg>' +
        '<p id="message_text"></p></div><div class="message-buttons">' +
        '<button type="button" id="message_yes"></button>' +
        '<button type="button" id="message_no"></button></div>';
    box.yes = box.querySelector('#message_yes');
    box.no = box.querySelector('#message_no');
    box.words = {yes: UTF8ToString(yes), no: UTF8ToString(no), ok: UTF8ToString(ok)};
    box.yes.addEventListener('click', () => _cirrovane_answer(1));
    box.no.addEventListener('click', () => _cirrovane_answer(0));
    box.addEventListener('cancel', (e) => {
      e.preventDefault();
      _cirrovane_answer(0);
    });
    cv.page.appendChild(box);
    cv.dialog = box;
  },

  open_dialog: function (title, text, icon, question) {
    const box = globalThis.cv.dialog;
    box.querySelector('#message_title').textContent = UTF8ToString(title);
    box.querySelector('#message_text').textContent = UTF8ToString(text).replace(/\r\n?/g, '\n');
    const icons = ['', 'warning', 'question', 'error'];
    const picture = box.querySelector('.message-icon');
    picture.style.display = icon ? '' : 'none';
    picture.firstChild.setAttribute('href', '#icon-' + icons[icon]);
    box.setAttribute('role', question ? 'alertdialog' : 'dialog');
    box.yes.textContent = question ? box.words.yes : box.words.ok;
    box.no.textContent = box.words.no;
    box.no.hidden = !question;
    if (!box.open) box.showModal();
    box.yes.focus();
  },

  close_dialog: function () {
    const box = globalThis.cv.dialog;
    if (box.open) box.close();
  },
});
