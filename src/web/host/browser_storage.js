// The browser's local storage for this site, a byte to a character: every
// save comes back as the same bytes, whatever they are.
mergeInto(LibraryManager.library, {
  // The stored bytes are copied into memory the game frees; their length goes
  // to `length`: -1 when nothing is stored, -2 when the browser refuses
  // (storage turned off, or a private window that has none).
  read_item: function (key, length) {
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
    const bytes = _malloc(text.length + 1);
    for (let i = 0; i < text.length; ++i) HEAPU8[bytes + i] = text.charCodeAt(i) & 255;
    HEAP32[length >> 2] = text.length;
    return bytes;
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
});
