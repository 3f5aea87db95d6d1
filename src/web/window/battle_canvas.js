// The battle area's canvas: its events, and the few ways the game paints it.
mergeInto(LibraryManager.library, {
  // The canvas, its drawing context, and the measures of text drawn on it.
  // The canvas, its drawing context, the measures of text drawn on it, and
  // the strip under it where a finger still aims, in the page's pixels.
  $BattleCanvas: {canvas: null, paint: null, measures: null, strip: 0},

  // The canvas takes the focus from Tab, a click or a touch, and the arrow
  // keys while it has it. A finger on it neither scrolls nor zooms the page
  // (the style's touch-action) nor brings up a menu.
  attach_canvas__deps: ['$BattleCanvas', '$Controls', '$GameConstants'],
  attach_canvas: function (index, width, height) {
    const canvas = Controls[index];
    canvas.tabIndex = 0;
    canvas.setAttribute('role', 'application');
    BattleCanvas.canvas = canvas;
    BattleCanvas.paint = canvas.getContext('2d', {alpha: false});
    BattleCanvas.measures = new Map();
    const pointerEvent = GameConstants.pointerEvent;
    const pointerKind = GameConstants.pointerKind;
    const battleKey = GameConstants.battleKey;
    // Where the pointer is, in pixels of the game, whatever scales the page,
    // and wherever it is: a finger held by the canvas is followed off it.
    const kinds = {mouse: pointerKind.Mouse, pen: pointerKind.Finger, touch: pointerKind.Finger};
    const send = (what, e) => {
      const box = canvas.getBoundingClientRect();
      const unit = box.width / canvas.offsetWidth;
      const shown = box.height - BattleCanvas.strip * unit;
      _cirrovane_battle_pointer(what, kinds[e.pointerType] ?? pointerKind.Mouse,
                                (e.clientX - box.left) * width / box.width,
                                (e.clientY - box.top) * height / shown);
    };
    canvas.addEventListener('pointermove', (e) => {
      if (e.isPrimary) send(pointerEvent.Moved, e);
    });
    canvas.addEventListener('pointerdown', (e) => {
      if (!e.isPrimary || (e.pointerType === 'mouse' && e.button !== 0)) return;
      if (e.pointerType !== 'mouse') canvas.setPointerCapture(e.pointerId);
      send(pointerEvent.Down, e);
    });
    canvas.addEventListener('pointerup', (e) => {
      if (e.isPrimary) send(pointerEvent.Up, e);
    });
    canvas.addEventListener('pointercancel', (e) => {
      if (e.isPrimary) send(pointerEvent.Cancelled, e);
    });
    canvas.addEventListener('contextmenu', (e) => e.preventDefault());
    const keys = {ArrowLeft: battleKey.Left, ArrowRight: battleKey.Right, ArrowUp: battleKey.Up,
                  ArrowDown: battleKey.Down, Enter: battleKey.Order, ' ': battleKey.Order};
    canvas.addEventListener('keydown', (e) => {
      const key = keys[e.key];
      if (key === undefined || e.ctrlKey || e.metaKey || e.altKey) return;
      _cirrovane_battle_key(key, e.shiftKey, e.repeat);
      e.preventDefault();
    });
    canvas.addEventListener('focus', () => _cirrovane_battle_focus(1));
    canvas.addEventListener('blur', () => _cirrovane_battle_focus(0));
  },

  // The backing store `width` × `height` device pixels, shown in a box of the
  // page's pixels: where the two differ, the browser smooths it down.
  size_canvas__deps: ['$BattleCanvas'],
  size_canvas: function (width, height, shownWidth, shownHeight, strip) {
    const canvas = BattleCanvas.canvas;
    if (canvas.width !== width) canvas.width = width;
    if (canvas.height !== height) canvas.height = height;
    // Its box holds the strip too, as padding: the controls' boxes are
    // border boxes.
    canvas.style.width = `${shownWidth}px`;
    canvas.style.height = `${shownHeight + strip}px`;
    canvas.style.paddingBottom = `${strip}px`;
    BattleCanvas.strip = strip;
  },

  clear_canvas__deps: ['$BattleCanvas'],
  clear_canvas: function (red, green, blue) {
    const canvas = BattleCanvas.canvas;
    const paint = BattleCanvas.paint;
    paint.fillStyle = `rgb(${red}, ${green}, ${blue})`;
    paint.fillRect(0, 0, canvas.width, canvas.height);
  },

  // A picture at its own size, cut to the sprite's box, each of its pixels a
  // square of `scale` device pixels.
  draw_picture__deps: ['$BattleCanvas', '$Pictures'],
  draw_picture: function (picture, left, top, width, height, scale) {
    const image = Pictures[picture];
    if (!image || !image.complete || image.naturalWidth === 0) return;
    const w = Math.min(image.naturalWidth, width);
    const h = Math.min(image.naturalHeight, height);
    if (w <= 0 || h <= 0) return;
    const paint = BattleCanvas.paint;
    paint.imageSmoothingEnabled = false;
    paint.drawImage(image, 0, 0, w, h, left * scale, top * scale, w * scale, h * scale);
  },

  // Text from its top-left corner, a line at a time: each line's top stands
  // where the one before it ends, and a centred line is centred in the widest.
  // Measuring is the dear part of drawing text, and a frame draws the same
  // labels as the frame before, so each measure is kept, a few hundred at most.
  draw_text__deps: ['$BattleCanvas'],
  draw_text: function (text, left, top, pixels, bold, italic, red, green, blue, centred, scale) {
    const paint = BattleCanvas.paint;
    const measures = BattleCanvas.measures;
    const font = `${italic ? 'italic ' : ''}${bold ? 'bold ' : ''}${pixels * scale}px ` +
                 '"Cirrovane Gothic"';
    if (paint.font !== font) paint.font = font;
    paint.fillStyle = `rgb(${red}, ${green}, ${blue})`;
    paint.textBaseline = 'alphabetic';
    const words = UTF8ToString(text);
    const key = font + '|' + words;
    let measure = measures.get(key);
    if (!measure) {
      const lines = words.split('\n');
      const sample = paint.measureText(lines[0]);
      const widths = lines.map((line) => paint.measureText(line).width);
      measure = {lines, widths, widest: Math.max(...widths),
                 ascent: sample.fontBoundingBoxAscent,
                 height: sample.fontBoundingBoxAscent + sample.fontBoundingBoxDescent};
      if (measures.size > 500) measures.clear();
      measures.set(key, measure);
    }
    measure.lines.forEach((line, i) => {
      const indent = centred ? Math.max(0, (measure.widest - measure.widths[i]) / 2) : 0;
      paint.fillText(line, left * scale + indent,
                     top * scale + measure.ascent + i * measure.height);
    });
  },

  // Flat ends: a line whose ends meet draws nothing, as when a new game folds
  // it onto the player.
  draw_line__deps: ['$BattleCanvas'],
  draw_line: function (x1, y1, x2, y2, width, red, green, blue, scale) {
    const paint = BattleCanvas.paint;
    paint.strokeStyle = `rgb(${red}, ${green}, ${blue})`;
    paint.lineWidth = width * scale;
    paint.lineCap = 'butt';
    paint.beginPath();
    paint.moveTo(x1 * scale, y1 * scale);
    paint.lineTo(x2 * scale, y2 * scale);
    paint.stroke();
  },

  fill_box__deps: ['$BattleCanvas'],
  fill_box: function (left, top, width, height, red, green, blue, scale) {
    const paint = BattleCanvas.paint;
    paint.fillStyle = `rgb(${red}, ${green}, ${blue})`;
    paint.fillRect(left * scale, top * scale, width * scale, height * scale);
  },

  take_focus__deps: ['$Controls'],
  take_focus: function (index) {
    Controls[index].focus({preventScroll: true});
  },
});
