// The page's controls: one element for each control of the layout, placed in
// its container in pixels of the game, which the page's transform scales.
// Buttons and shell options call back into the game with their control's
// number; the canvas is the battle area's, which wires its own.
mergeInto(LibraryManager.library, {
  make_control: function (index, kind, parent, name, left, top, width, height, centred, wraps,
                          pixels, bold, italic) {
    const cv = globalThis.cv;
    const kinds = ['frame', 'battle', 'button', 'label', 'option'];
    let el;
    if (kind === 0) {
      el = document.createElement('section');
      el.setAttribute('role', 'group');
      const title = document.createElement('span');
      title.className = 'frame-title';
      el.appendChild(title);
      el.caption = title;
    } else if (kind === 1) {
      el = document.createElement('canvas');
    } else if (kind === 2) {
      el = document.createElement('button');
      el.type = 'button';
      el.caption = el;
      el.addEventListener('click', () => _cirrovane_control_pressed(index));
    } else if (kind === 3) {
      el = document.createElement('div');
      el.caption = el;
    } else {
      el = document.createElement('label');
      const option = document.createElement('input');
      option.type = 'radio';
      option.name = 'shell';
      const words = document.createElement('span');
      el.append(option, words);
      el.option = option;
      el.caption = words;
      option.addEventListener('change', () => _cirrovane_control_pressed(index));
    }
    el.id = UTF8ToString(name);
    el.classList.add('control', kinds[kind]);
    if (centred) el.classList.add('centred');
    if (wraps) el.classList.add('wraps');
    const u = (n) => `${n}px`;
    const style = el.style;
    style.left = u(left);
    style.top = u(top);
    if (width > 0) {
      style.width = u(width);
      style.height = u(height);
    }
    // A frame's style is its title's: what it holds has its own, as on the
    // desktop, where each control is given its font.
    const lettering = kind === 0 ? el.caption.style : style;
    lettering.fontSize = u(pixels);
    lettering.fontWeight = bold ? 'bold' : 'normal';
    lettering.fontStyle = italic ? 'italic' : 'normal';
    cv.controls[index] = el;
    (parent < 0 ? cv.client : cv.controls[parent]).appendChild(el);
  },

  // A caption's line breaks are "\r\n"; the style keeps line breaks.
  set_caption: function (index, text) {
    globalThis.cv.controls[index].caption.textContent =
        UTF8ToString(text).replace(/\r\n?/g, '\n');
  },

  set_tint: function (index, colour) {
    globalThis.cv.controls[index].style.color = UTF8ToString(colour);
  },

  set_shown: function (index, shown) {
    globalThis.cv.controls[index].hidden = !shown;
  },

  set_checked: function (index, checked) {
    const option = globalThis.cv.controls[index].option;
    if (option.checked !== !!checked) option.checked = !!checked;
  },

  // What a screen reader says: the name where the caption says nothing (or
  // says otherwise), and a description where the game gives one.
  set_spoken: function (index, name, description) {
    const el = globalThis.cv.controls[index];
    const words = UTF8ToString(name);
    const caption = el.caption ? el.caption.textContent : '';
    if (words && words !== caption) el.setAttribute('aria-label', words);
    else el.removeAttribute('aria-label');
    const more = UTF8ToString(description);
    if (more) el.setAttribute('aria-description', more);
    else el.removeAttribute('aria-description');
  },

  // The page is laid out in pixels of the game and scaled by a transform:
  // unlike a layout, which keeps 64ths of a CSS pixel, a transform lands each
  // pixel of the game on whole device pixels at any ratio, so the canvas is
  // shown pixel for pixel.
  place_page: function (unit, left, top) {
    const style = globalThis.cv.page.style;
    style.setProperty('--u', unit + 'px');
    style.transform = `translate(${left}px, ${top}px) scale(${unit})`;
  },
});
