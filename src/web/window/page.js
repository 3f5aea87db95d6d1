// The page's controls: one element for each control of the layout, placed in
// its container in pixels of the game, which the page's transform scales.
// Buttons and shell options call back into the game with their control's
// number; the canvas is the battle area's, which wires its own.
mergeInto(LibraryManager.library, {
  // Every control's element, by the game's number of its control.
  $Controls: [],

  // A control from its record: its number, kind, container, name, and how
  // its text looks; place_control puts it where the layout says.
  make_control__deps: ['$Controls', '$PageFrame'],
  make_control: function (record) {
    const plan = JSON.parse(UTF8ToString(record));
    let el;
    if (plan.kind === 'frame') {
      el = document.createElement('section');
      el.setAttribute('role', 'group');
      const title = document.createElement('span');
      title.className = 'frame-title';
      el.appendChild(title);
      el.caption = title;
    } else if (plan.kind === 'battle') {
      el = document.createElement('canvas');
    } else if (plan.kind === 'button') {
      el = document.createElement('button');
      el.type = 'button';
      el.caption = el;
      el.addEventListener('click', () => _cirrovane_control_pressed(plan.index));
      // Enter goes to the game as a key, which a browser would take for a
      // click at every repeat of a held key.
      el.addEventListener('keydown', (e) => {
        if (e.key !== 'Enter' || e.ctrlKey || e.altKey || e.metaKey) return;
        e.preventDefault();
        _cirrovane_control_key(plan.index, e.repeat);
      });
    } else if (plan.kind === 'label') {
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
      option.addEventListener('change', () => _cirrovane_control_pressed(plan.index));
    }
    el.id = plan.name;
    el.classList.add('control', plan.kind);
    if (plan.centred) el.classList.add('centred');
    if (plan.wraps) el.classList.add('wraps');
    // A frame's style is its title's: what it holds has its own, as on the
    // desktop, where each control is given its font.
    el.lettering = plan.kind === 'frame' ? el.caption.style : el.style;
    el.lettering.fontWeight = plan.bold ? 'bold' : 'normal';
    el.lettering.fontStyle = plan.italic ? 'italic' : 'normal';
    Controls[plan.index] = el;
    (plan.parent < 0 ? PageFrame.client : Controls[plan.parent]).appendChild(el);
  },

  // A control's place in its container and its text's size, in the page's
  // pixels; a width of 0 lets a label take the size of its text.
  place_control__deps: ['$Controls'],
  place_control: function (index, left, top, width, height, text) {
    const el = Controls[index];
    const style = el.style;
    style.left = `${left}px`;
    style.top = `${top}px`;
    style.width = width > 0 ? `${width}px` : '';
    style.height = width > 0 ? `${height}px` : '';
    el.lettering.fontSize = `${text}px`;
  },

  // The game breaks a caption's lines with "\n"; the style keeps them.
  set_caption__deps: ['$Controls'],
  set_caption: function (index, text) {
    Controls[index].caption.textContent = UTF8ToString(text);
  },

  set_tint__deps: ['$Controls'],
  set_tint: function (index, red, green, blue) {
    Controls[index].style.color = `rgb(${red}, ${green}, ${blue})`;
  },

  // Returns the number of the control that had the keys when hiding this one
  // took them away; -1 when it did not.
  set_shown__deps: ['$Controls'],
  set_shown: function (index, shown) {
    const el = Controls[index];
    const keys = document.activeElement;
    const lost = !shown && !el.hidden && keys && el.contains(keys);
    el.hidden = !shown;
    return lost ? Controls.findIndex((control) => control === keys || control.option === keys) : -1;
  },

  // Gives the keys to a control, or the chosen option of the shell's, unless
  // they are on something shown already.
  take_keys_if_lost__deps: ['$Controls'],
  take_keys_if_lost: function (index) {
    const keys = document.activeElement;
    if (keys && keys !== document.body && keys.getClientRects().length) return;
    const el = Controls[index];
    const option = el.option && el.parentNode.querySelector('input:checked');
    (option || el.option || el).focus({preventScroll: true});
  },

  set_checked__deps: ['$Controls'],
  set_checked: function (index, checked) {
    const option = Controls[index].option;
    if (option.checked !== !!checked) option.checked = !!checked;
  },

  // What a screen reader says: the name where the caption says nothing (or
  // says otherwise), and a description where the game gives one.
  set_spoken__deps: ['$Controls'],
  set_spoken: function (index, name, description) {
    const el = Controls[index];
    const words = UTF8ToString(name);
    const caption = el.caption ? el.caption.textContent : '';
    if (words && words !== caption) el.setAttribute('aria-label', words);
    else el.removeAttribute('aria-label');
    const more = UTF8ToString(description);
    if (more) el.setAttribute('aria-description', more);
    else el.removeAttribute('aria-description');
  },

  // The window's own layout is in pixels of the game and scaled by a
  // transform: unlike a layout, which keeps 64ths of a CSS pixel, a transform
  // lands each pixel of the game on whole device pixels at any ratio, so the
  // canvas is shown pixel for pixel. A layout for a finger is in CSS pixels,
  // unscaled, and styled for a finger (the `touch` class).
  place_page__deps: ['$PageFrame'],
  place_page: function (unit, left, top, width, height, menuBar, touch) {
    const page = PageFrame.page;
    const style = page.style;
    style.setProperty('--u', unit + 'px');
    style.setProperty('--menu-bar', menuBar + 'px');
    style.width = `${width}px`;
    style.height = `${height}px`;
    style.transform = `translate(${left}px, ${top}px) scale(${unit})`;
    page.classList.toggle('touch', !!touch);
    PageFrame.client.style.width = `${width}px`;
    PageFrame.client.style.height = `${height - menuBar}px`;
  },
});
