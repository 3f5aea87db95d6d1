// Moving a save between the browser and the player's files.
mergeInto(LibraryManager.library, {
  // The address of the last download, and the file picker once made.
  $SaveTransfer: {download: null, picker: null},

  // The download's address is let go at the next download rather than on a
  // timer, so that nothing runs later on its account.
  download_bytes__deps: ['$SaveTransfer'],
  download_bytes: function (name, bytes, length) {
    const file = new Blob([HEAPU8.slice(bytes, bytes + length)], {type: 'text/plain'});
    if (SaveTransfer.download) URL.revokeObjectURL(SaveTransfer.download);
    SaveTransfer.download = URL.createObjectURL(file);
    const link = document.createElement('a');
    link.href = SaveTransfer.download;
    link.download = UTF8ToString(name);
    link.hidden = true;
    document.body.appendChild(link);
    link.click();
    link.remove();
  },

  // Reads at most `most` + 1 bytes of the file picked, so that a file too
  // large is seen to be without reading megabytes.
  open_file_picker__deps: ['$SaveTransfer'],
  open_file_picker: function (most) {
    if (!SaveTransfer.picker) {
      const picker = document.createElement('input');
      picker.type = 'file';
      picker.id = 'import_file';
      picker.accept = '.txt,text/plain';
      picker.hidden = true;
      picker.addEventListener('change', () => {
        const file = picker.files[0];
        picker.value = '';
        if (!file) return;
        file.slice(0, picker.most + 1).arrayBuffer().then((buffer) => {
          const bytes = new Uint8Array(buffer);
          const at = _malloc(bytes.length + 1);
          HEAPU8.set(bytes, at);
          _cirrovane_file_picked(at, bytes.length, 1);
          _free(at);
        }, () => _cirrovane_file_picked(0, 0, 0));
      });
      document.body.appendChild(picker);
      SaveTransfer.picker = picker;
    }
    SaveTransfer.picker.most = most;
    SaveTransfer.picker.click();
  },
});
