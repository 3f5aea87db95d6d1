// The page around the game: its frame, the window's size and density, the
// page hidden or shown, the pictures and the font, and the address's seed.
mergeInto(LibraryManager.library, {
  // The places the other parts of the page build into, made once.
  $PageFrame: {page: null, menuBar: null, client: null},

  // The pictures of the battle area, by the game's number of each.
  $Pictures: [],

  make_page_frame__deps: ['$PageFrame'],
  make_page_frame: function () {
    PageFrame.page = document.getElementById('game');
    PageFrame.menuBar = document.createElement('nav');
    PageFrame.menuBar.id = 'menu_bar';
    PageFrame.menuBar.setAttribute('role', 'menubar');
    PageFrame.client = document.createElement('div');
    PageFrame.client.id = 'client';
    PageFrame.page.append(PageFrame.menuBar, PageFrame.client);
  },

  // The layout's viewport, which a pinch of the fingers does not change, and
  // whether the pointer is a finger.
  read_viewport: function (size) {
    HEAPF64[size >> 3] = window.innerWidth;
    HEAPF64[(size >> 3) + 1] = window.innerHeight;
    HEAPF64[(size >> 3) + 2] = window.devicePixelRatio || 1;
    HEAPF64[(size >> 3) + 3] = matchMedia('(pointer: coarse)').matches ? 1 : 0;
  },

  // A change of density (the browser's zoom, another screen) comes as a
  // resize, or else as the media query of the old density ceasing to match.
  listen_to_window: function () {
    const watchDensity = () => {
      const query = matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`);
      query.addEventListener('change', () => {
        _cirrovane_resized();
        watchDensity();
      }, {once: true});
    };
    window.addEventListener('resize', () => _cirrovane_resized());
    watchDensity();
    // A tablet's keyboard and touchpad come and go.
    matchMedia('(pointer: coarse)').addEventListener('change', () => _cirrovane_resized());
    document.addEventListener('visibilitychange',
                              () => _cirrovane_hidden(document.hidden ? 1 : 0));
    if (document.hidden) _cirrovane_hidden(1);
  },

  fetch_picture__deps: ['$Pictures'],
  fetch_picture: function (index, path) {
    const picture = new Image();
    picture.src = UTF8ToString(path);
    Pictures[index] = picture;
  },

  when_fetched__deps: ['$Pictures'],
  when_fetched: function () {
    const waits = Pictures.map((picture) => picture.complete ? null
        : new Promise((done) => { picture.onload = picture.onerror = done; }));
    waits.push(document.fonts.load('12px "Cirrovane Gothic"').catch(() => null));
    Promise.all(waits).then(() => _cirrovane_ready());
  },

  mark_first_paint: function () {
    if (performance.getEntriesByName('cirrovane-battle-drawn').length) return;
    performance.mark('cirrovane-battle-drawn');
  },

  // The address's ?seed=N, written into `seed` as text; 0 when there is none.
  read_seed: function (seed, room) {
    const asked = new URLSearchParams(window.location.search).get('seed');
    if (!asked || !/^[0-9]{1,19}$/.test(asked)) return 0;
    stringToUTF8(asked, seed, room);
    return 1;
  },
});
