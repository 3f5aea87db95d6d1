// The battle area's canvas: its events, and the few ways the game paints it.
mergeInto(LibraryManager.library, {
  // The canvas takes the focus from Tab, a click or a touch, and the arrow
  // keys while it has it. A finger on it neither scrolls nor zooms the page
  // (the style's touch-action) nor brings up a menu.
  attach_canvas: function (index) {
    const cv = globalThis.cv;
    const canvas = cv.controls[index];
    canvas.tabIndex = 0;
    canvas.setAttribute('role', 'application');
    cv.battle = canvas;
    cv.paint = canvas.getContext('2d', {alpha: false});
    // Where the pointer is, in pixels of the game, whatever scales the page.
    const kinds = {mouse: 0, pen: 1, touch: 1};
    const send = (what, e) => {
      const box = canvas.getBoundingClientRect();
      _cirrovane_battle_pointer(what, kinds[e.pointerType] ?? 0,
                                (e.clientX - box.left) * 400 / box.width,
                                (e.clientY - box.top) * 200 / box.height);
    };
    canvas.addEventListener('pointermove', (e) => { if (e.isPrimary) send(0, e); });
    canvas.addEventListener('pointerdown', (e) => {
      if (!e.isPrimary || (e.pointerType === 'mouse' && e.button !== 0)) return;
      send(1, e);
    });
    canvas.addEventListener('pointerup', (e) => { if (e.isPrimary) send(2, e); });
    canvas.addEventListener('pointercancel', (e) => { if (e.isPrimary) send(3, e); });
    canvas.addEventListener('contextmenu', (e) => e.preventDefault());
    const keys = {ArrowLeft: 1, ArrowRight: 2, ArrowUp: 3, ArrowDown: 4, Enter: 5, ' ': 5};
    canvas.addEventListener('keydown', (e) => {
      const key = keys[e.key];
      if (!key || e.ctrlKey || e.metaKey || e.altKey) return;
      if (_cirrovane_battle_key(key, e.shiftKey)) e.preventDefault();
    });
    canvas.addEventListener('focus', () => _cirrovane_battle_focus(1));
    canvas.addEventListener('blur', () => _cirrovane_battle_focus(0));
  },

  size_canvas: function (width, height) {
    const canvas = globalThis.cv.battle;
    if (canvas.width !== width) canvas.width = width;
    if (canvas.height !== height) canvas.height = height;
  },

  clear_canvas: function () {
    const cv = globalThis.cv;
    cv.paint.fillStyle = 'rgb(224, 240, 255)';
    cv.paint.fillRect(0, 0, cv.battle.width, cv.battle.height);
  },

  // A picture at its own size, cut to the sprite's box, each of its pixels a
  // square of `scale` device pixels.
  draw_picture: function (picture, left, top, width, height, scale) {
    const image = globalThis.cv.pictures[picture];
    if (!image || !image.complete || image.naturalWidth === 0) return;
    const w = Math.min(image.naturalWidth, width);
    const h = Math.min(image.naturalHeight, height);
    if (w <= 0 || h <= 0) return;
    const paint = globalThis.cv.paint;
    paint.imageSmoothingEnabled = false;
    paint.drawImage(image, 0, 0, w, h, left * scale, top * scale, w * scale, h * scale);
  },

  // Text from its top-left corner, a line at a time: each line's top stands
  // where the one before it ends, and a centred line is centred in the widest.
  // Measuring is the dear part of drawing text, and a frame draws the same
  // labels as the frame before, so each measure is kept, a few hundred at most.
  draw_text: function (text, left, top, pixels, bold, italic, colour, centred, scale) {
    const cv = globalThis.cv;
    const paint = cv.paint;
    const font = `${italic ? 'italic ' : ''}${bold ? 'bold ' : ''}${pixels * scale}px ` +
                 '"Cirrovane Gothic"';
    if (paint.font !== font) paint.font = font;
    paint.fillStyle = UTF8ToString(colour);
    paint.textBaseline = 'alphabetic';
    const words = UTF8ToString(text);
    cv.measures = cv.measures || new Map();
    const key = font + '|' + words;
    let measure = cv.measures.get(key);
    if (!measure) {
      const lines = words.split(/\r\n?/);
      const sample = paint.measureText(lines[0]);
      const widths = lines.map((line) => paint.measureText(line).width);
      measure = {lines, widths, widest: Math.max(...widths),
                 ascent: sample.fontBoundingBoxAscent,
                 height: sample.fontBoundingBoxAscent + sample.fontBoundingBoxDescent};
      if (cv.measures.size > 500) cv.measures.clear();
      cv.measures.set(key, measure);
    }
    measure.lines.forEach((line, i) => {
      const indent = centred ? Math.max(0, (measure.widest - measure.widths[i]) / 2) : 0;
      paint.fillText(line, left * scale + indent,
                     top * scale + measure.ascent + i * measure.height);
    });
  },

  // Flat ends: a line whose ends meet draws nothing, as when a new game folds
  // it onto the player.
  draw_line: function (x1, y1, x2, y2, width, colour, scale) {
    const paint = globalThis.cv.paint;
    paint.strokeStyle = UTF8ToString(colour);
    paint.lineWidth = width * scale;
    paint.lineCap = 'butt';
    paint.beginPath();
    paint.moveTo(x1 * scale, y1 * scale);
    paint.lineTo(x2 * scale, y2 * scale);
    paint.stroke();
  },

  take_focus: function (index) {
    globalThis.cv.controls[index].focus({preventScroll: true});
  },

  fill_box: function (left, top, width, height, colour, scale) {
    const paint = globalThis.cv.paint;
    paint.fillStyle = UTF8ToString(colour);
    paint.fillRect(left * scale, top * scale, width * scale, height * scale);
  },
});
