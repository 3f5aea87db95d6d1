// The menu bar, as any menu bar behaves: a click or Enter opens a menu, the
// arrow keys move along the bar and down the items, Escape closes it with the
// focus back on its title, Tab or a click elsewhere closes it. Keys with Ctrl
// (or ⌘) anywhere on the page go to the game, which says whether it uses
// them; only then is the browser's own meaning held back.
mergeInto(LibraryManager.library, {
  make_menu_bar: function () {
    const cv = globalThis.cv;
    const bar = cv.menuBar;
    cv.menus = [];
    const items = (menu) => [...menu.popup.querySelectorAll('[role^=menuitem]')]
        .filter((item) => item.getAttribute('aria-disabled') !== 'true');
    cv.closeMenus = () => cv.menus.forEach((menu) => {
      menu.popup.hidden = true;
      menu.title.setAttribute('aria-expanded', 'false');
    });
    cv.openMenu = (menu, focusItem) => {
      cv.closeMenus();
      menu.popup.hidden = false;
      menu.title.setAttribute('aria-expanded', 'true');
      (focusItem && items(menu)[0] || menu.title).focus();
    };
    bar.addEventListener('keydown', (e) => {
      const at = cv.menus.findIndex((menu) => menu.title === document.activeElement ||
                                              menu.popup.contains(document.activeElement));
      if (at < 0) return;
      const menu = cv.menus[at];
      const open = !menu.popup.hidden;
      const list = items(menu);
      const i = list.indexOf(document.activeElement);
      if (e.key === 'ArrowRight' || e.key === 'ArrowLeft') {
        const step = e.key === 'ArrowRight' ? 1 : cv.menus.length - 1;
        const next = cv.menus[(at + step) % cv.menus.length];
        if (open) cv.openMenu(next, true);
        else next.title.focus();
      } else if (e.key === 'ArrowDown' || e.key === 'ArrowUp') {
        if (!open) cv.openMenu(menu, true);
        else if (list.length) {
          const step = e.key === 'ArrowDown' ? 1 : list.length - 1;
          list[i < 0 ? 0 : (i + step) % list.length].focus();
        }
      } else if (e.key === 'Escape') {
        cv.closeMenus();
        menu.title.focus();
      } else if (e.key === 'Tab') {
        cv.closeMenus();
        return;
      } else if (e.key === 'Enter' || e.key === ' ') {
        if (i >= 0) list[i].click();
        else if (!open) cv.openMenu(menu, true);
        else cv.closeMenus();
      } else {
        return;
      }
      e.preventDefault();
    });
    document.addEventListener('pointerdown', (e) => {
      if (!bar.contains(e.target)) cv.closeMenus();
    });
    const keys = {n: 1, o: 2, s: 3, q: 4, '0': 5, '+': 6, '=': 6, '-': 7};
    document.addEventListener('keydown', (e) => {
      if (!(e.ctrlKey || e.metaKey) || e.altKey) return;
      const key = keys[e.key.toLowerCase()];
      if (key && _cirrovane_shortcut(key)) e.preventDefault();
    });
  },

  add_menu: function (caption, name) {
    const cv = globalThis.cv;
    const title = document.createElement('button');
    title.type = 'button';
    title.id = UTF8ToString(name);
    title.textContent = UTF8ToString(caption);
    title.setAttribute('role', 'menuitem');
    title.setAttribute('aria-haspopup', 'menu');
    title.setAttribute('aria-expanded', 'false');
    const popup = document.createElement('div');
    popup.className = 'menu';
    popup.setAttribute('role', 'menu');
    popup.setAttribute('aria-label', title.textContent);
    popup.hidden = true;
    const holder = document.createElement('div');
    holder.className = 'menu-holder';
    holder.append(title, popup);
    cv.menuBar.appendChild(holder);
    const menu = {title, popup};
    title.addEventListener('click', () => {
      if (popup.hidden) cv.openMenu(menu, false);
      else cv.closeMenus();
    });
    // Once one menu is open, pointing at another title opens that one.
    title.addEventListener('pointerenter', () => {
      if (cv.menus.some((other) => other !== menu && !other.popup.hidden)) {
        cv.openMenu(menu, false);
      }
    });
    cv.menus.push(menu);
  },

  add_menu_item: function (caption, name, keys, item, radio) {
    const cv = globalThis.cv;
    const menu = cv.menus[cv.menus.length - 1];
    const entry = document.createElement('div');
    entry.id = UTF8ToString(name);
    entry.tabIndex = -1;
    entry.setAttribute('role', radio ? 'menuitemradio' : 'menuitem');
    if (radio) entry.setAttribute('aria-checked', 'false');
    const words = document.createElement('span');
    words.className = 'item-caption';
    words.textContent = UTF8ToString(caption);
    const shortcut = document.createElement('span');
    shortcut.className = 'item-keys';
    shortcut.textContent = UTF8ToString(keys);
    entry.append(words, shortcut);
    if (shortcut.textContent) {
      entry.setAttribute('aria-keyshortcuts', shortcut.textContent.replace('Ctrl', 'Control'));
    }
    entry.addEventListener('click', () => {
      if (entry.getAttribute('aria-disabled') === 'true') return;
      cv.closeMenus();
      menu.title.focus();
      _cirrovane_menu_item(item);
    });
    menu.popup.appendChild(entry);
  },

  add_menu_separator: function () {
    const cv = globalThis.cv;
    const line = document.createElement('div');
    line.setAttribute('role', 'separator');
    cv.menus[cv.menus.length - 1].popup.appendChild(line);
  },

  set_item_state: function (name, checked, enabled) {
    const entry = document.getElementById(UTF8ToString(name));
    if (entry.getAttribute('role') === 'menuitemradio') {
      entry.setAttribute('aria-checked', checked ? 'true' : 'false');
    }
    if (enabled) entry.removeAttribute('aria-disabled');
    else entry.setAttribute('aria-disabled', 'true');
  },
});
