// The menu bar, as any menu bar behaves: a click or Enter opens a menu, the
// arrow keys move along the bar and down the items, Escape closes it with the
// focus back on its title, Tab, a click or the focus going elsewhere closes
// it, and an item chosen gives the keys back to where they were before the
// bar took them. Keys with Ctrl (or ⌘) anywhere on the page go to the game,
// which says whether it uses them; only then is the browser's own meaning
// held back.
mergeInto(LibraryManager.library, {
  // Each menu's title and its popup, each item's element by the game's
  // number of the item, and where the keys were before the bar took them.
  $MenuBar: {
    menus: [],
    items: [],
    keysBefore: null,
    close: function () {
      MenuBar.menus.forEach((menu) => {
        menu.popup.hidden = true;
        menu.title.setAttribute('aria-expanded', 'false');
      });
    },
    open: function (menu, focusItem) {
      MenuBar.close();
      menu.popup.hidden = false;
      menu.title.setAttribute('aria-expanded', 'true');
      const first = MenuBar.enabledItems(menu)[0];
      (focusItem && first || menu.title).focus();
    },
    enabledItems: function (menu) {
      return [...menu.popup.querySelectorAll('[role^=menuitem]')]
          .filter((item) => item.getAttribute('aria-disabled') !== 'true');
    },
  },

  make_menu_bar__deps: ['$MenuBar', '$PageFrame'],
  make_menu_bar: function () {
    const bar = PageFrame.menuBar;
    bar.addEventListener('keydown', (e) => {
      const at = MenuBar.menus.findIndex((menu) => menu.title === document.activeElement ||
                                                   menu.popup.contains(document.activeElement));
      if (at < 0) return;
      const menu = MenuBar.menus[at];
      const open = !menu.popup.hidden;
      const list = MenuBar.enabledItems(menu);
      const i = list.indexOf(document.activeElement);
      if (e.key === 'ArrowRight' || e.key === 'ArrowLeft') {
        const step = e.key === 'ArrowRight' ? 1 : MenuBar.menus.length - 1;
        const next = MenuBar.menus[(at + step) % MenuBar.menus.length];
        if (open) MenuBar.open(next, true);
        else next.title.focus();
      } else if (e.key === 'ArrowDown' || e.key === 'ArrowUp') {
        if (!open) MenuBar.open(menu, true);
        else if (list.length) {
          const step = e.key === 'ArrowDown' ? 1 : list.length - 1;
          list[i < 0 ? 0 : (i + step) % list.length].focus();
        }
      } else if (e.key === 'Escape') {
        MenuBar.close();
        menu.title.focus();
      } else if (e.key === 'Tab') {
        MenuBar.close();
        return;
      } else if (e.key === 'Enter' || e.key === ' ') {
        if (i >= 0) list[i].click();
        else if (!open) MenuBar.open(menu, true);
        else MenuBar.close();
      } else {
        return;
      }
      e.preventDefault();
    });
    document.addEventListener('pointerdown', (e) => {
      if (!bar.contains(e.target)) MenuBar.close();
    });
    bar.addEventListener('focusin', (e) => {
      if (!bar.contains(e.relatedTarget)) MenuBar.keysBefore = e.relatedTarget;
    });
    // The game taking the keys at a turn's end, or the page losing them.
    bar.addEventListener('focusout', (e) => {
      if (!bar.contains(e.relatedTarget)) MenuBar.close();
    });
    document.addEventListener('keydown', (e) => {
      if (!(e.ctrlKey || e.metaKey) || e.altKey || e.key.length !== 1) return;
      if (_cirrovane_shortcut(e.key.charCodeAt(0), e.repeat)) e.preventDefault();
    });
  },

  add_menu__deps: ['$MenuBar', '$PageFrame'],
  add_menu: function (caption, name) {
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
    PageFrame.menuBar.appendChild(holder);
    const menu = {title, popup};
    title.addEventListener('click', () => {
      if (popup.hidden) MenuBar.open(menu, false);
      else MenuBar.close();
    });
    // Once one menu is open, pointing at another title opens that one.
    title.addEventListener('pointerenter', () => {
      if (MenuBar.menus.some((other) => other !== menu && !other.popup.hidden)) {
        MenuBar.open(menu, false);
      }
    });
    MenuBar.menus.push(menu);
  },

  // An item of the last menu added, from its record: its number, caption,
  // name, what a screen reader calls it, its keys, whether a line sets it
  // apart from the items above, and whether it is checked like a radio.
  add_menu_item__deps: ['$MenuBar'],
  add_menu_item: function (record) {
    const plan = JSON.parse(UTF8ToString(record));
    const menu = MenuBar.menus[MenuBar.menus.length - 1];
    if (plan.separated) {
      const line = document.createElement('div');
      line.setAttribute('role', 'separator');
      menu.popup.appendChild(line);
    }
    const entry = document.createElement('div');
    entry.id = plan.name;
    entry.tabIndex = -1;
    entry.setAttribute('role', plan.checkable ? 'menuitemradio' : 'menuitem');
    if (plan.checkable) entry.setAttribute('aria-checked', 'false');
    if (plan.spoken !== plan.caption) entry.setAttribute('aria-label', plan.spoken);
    const words = document.createElement('span');
    words.className = 'item-caption';
    words.textContent = plan.caption;
    const shortcut = document.createElement('span');
    shortcut.className = 'item-keys';
    shortcut.textContent = plan.keys;
    entry.append(words, shortcut);
    if (plan.keys) entry.setAttribute('aria-keyshortcuts', plan.keys.replace('Ctrl', 'Control'));
    // The keys go back first, so that a box the item brings up gives them
    // back there too.
    entry.addEventListener('click', () => {
      if (entry.getAttribute('aria-disabled') === 'true') return;
      MenuBar.close();
      const before = MenuBar.keysBefore;
      if (before && before.isConnected && before.getClientRects().length) before.focus();
      else menu.title.focus();
      _cirrovane_menu_item(plan.item);
    });
    menu.popup.appendChild(entry);
    MenuBar.items[plan.item] = entry;
  },

  set_item_state__deps: ['$MenuBar'],
  set_item_state: function (item, checked, enabled) {
    const entry = MenuBar.items[item];
    if (!entry) return;
    if (entry.getAttribute('role') === 'menuitemradio') {
      entry.setAttribute('aria-checked', checked ? 'true' : 'false');
    }
    if (enabled) entry.removeAttribute('aria-disabled');
    else entry.setAttribute('aria-disabled', 'true');
  },
});
