mergeInto(LibraryManager.library, {
  // A page cannot close a tab it did not open, unless the tab has nothing to
  // go back to; a page it cannot close is left for an empty one, as leaving a
  // program leaves nothing of it on the screen.
  leave_page: function () {
    window.close();
    if (!window.closed) window.location.replace('about:blank');
  },
});
