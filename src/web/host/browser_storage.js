// The browser's local storage for this site, a byte to a character: every
// save comes back as the same bytes, whatever they are.
mergeInto(LibraryManager.library, {
  // At most `most` stored bytes are copied into memory the game frees; their
  // length goes to `length`, or what kept them from being read: -1 nothing
  // stored, -2 the browser refuses (storage turned off, or a private window
  // that has none), -3 more than `most` and -4 a character that is not a
  // byte, neither of which the page ever stores. What is refused is never
  // copied, so the game's memory, which never shrinks, does not grow for it.
  read_item: function (key, most, length) {
    let text;
    try {
      text = window.localStorage.getItem(UTF8ToString(key));
    } catch {
      HEAP32[length >> 2] = -2;
      return 0;
    }
    if (text === null) {
      HEAP32[length >> 2] = -1;
      return 0;
    }
    if (text.length > most) {
      HEAP32[length >> 2] = -3;
      return 0;
    }
    const bytes = _malloc(text.length + 1);
    for (let i = 0; i < text.length; ++i) {
      const code = text.charCodeAt(i);
      if (code > 255) {
        _free(bytes);
        HEAP32[length >> 2] = -4;
        return 0;
      }
      HEAPU8[bytes + i] = code;
    }
    HEAP32[length >> 2] = text.length;
    return bytes;
  },

  // 1 when something is stored under the key, 0 when nothing is or the
  // browser refuses; nothing is copied into the game.
  has_item: function (key) {
    try {
      return window.localStorage.getItem(UTF8ToString(key)) === null ? 0 : 1;
    } catch {
      return 0;
    }
  },

  // 1 when stored; 0 when the browser refuses or has no room, and what was
  // stored under the key before is still there.
  write_item: function (key, bytes, length) {
    const text = String.fromCharCode(...HEAPU8.subarray(bytes, bytes + length));
    try {
      window.localStorage.setItem(UTF8ToString(key), text);
      return 1;
    } catch {
      return 0;
    }
  },

  remove_item: function (key) {
    try {
      window.localStorage.removeItem(UTF8ToString(key));
    } catch {
      // A browser that refuses the storage has nothing stored to remove.
    }
  },

  make_stamp: function (stamp, room) {
    const words = crypto.getRandomValues(new Uint32Array(2));
    stringToUTF8(Array.from(words, (word) => word.toString(16).padStart(8, '0')).join(''),
                 stamp, room);
  },
});
