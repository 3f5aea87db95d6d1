// The game's box as a modal dialog in the page. Its buttons answer the game,
// and so do its keys, as on the desktop: Enter the button that has the
// focus, Y はい and N いいえ in a question, Escape the cautious answer. The
// game, not the browser, takes the box down, and the keys go back to where
// they were before it.
mergeInto(LibraryManager.library, {
  $MessageDialog: {box: null, words: null, keysBefore: null},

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
    box.addEventListener('keydown', (e) => {
      if (e.ctrlKey || e.altKey || e.metaKey) return;
      const noButton = box.querySelector('#message_no');
      const key = e.key.length === 1 ? e.key.toLowerCase() : e.key;
      let answer;
      if (key === 'Enter') answer = document.activeElement === noButton ? 0 : 1;
      else if (!noButton.hidden && (key === 'y' || key === 'n')) answer = key === 'y' ? 1 : 0;
      else return;
      e.preventDefault();
      _cirrovane_answer_key(answer, e.repeat);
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
    if (!box.open) {
      MessageDialog.keysBefore = document.activeElement;
      box.showModal();
    }
    yes.focus();
  },

  // Gives the keys back to where they were before the box, and returns -1;
  // where that control is hidden now, returns its number instead.
  close_dialog__deps: ['$MessageDialog', '$Controls'],
  close_dialog: function () {
    const box = MessageDialog.box;
    if (box.open) box.close();
    const before = MessageDialog.keysBefore;
    MessageDialog.keysBefore = null;
    if (!before || !before.isConnected) return -1;
    if (before.getClientRects().length) {
      before.focus({preventScroll: true});
      return -1;
    }
    return Controls.findIndex((control) => control === before || control.option === before);
  },
});
