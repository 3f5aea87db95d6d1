"""Keys as a keyboard sends them to the page, through Chromium's own input
(CDP Input.dispatchKeyEvent): pressed, held down with the keyboard's
repeats, with Ctrl or Shift."""

# The keys the tests press: DOM key, code, Windows key code, and the text a
# key types (keys that type nothing are raw key-downs).
KEYS = {
    "ArrowLeft": ("ArrowLeft", "ArrowLeft", 37, None),
    "ArrowRight": ("ArrowRight", "ArrowRight", 39, None),
    "ArrowUp": ("ArrowUp", "ArrowUp", 38, None),
    "ArrowDown": ("ArrowDown", "ArrowDown", 40, None),
    "Enter": ("Enter", "Enter", 13, "\r"),
    "Space": (" ", "Space", 32, " "),
    "Escape": ("Escape", "Escape", 27, None),
    "Tab": ("Tab", "Tab", 9, None),
}
CTRL, SHIFT, ALT = 2, 8, 1


def key_params(name, modifiers=0):
    if name in KEYS:
        key, code, vk, text = KEYS[name]
    else:
        # A character: a letter, a digit or a sign of a US keyboard.
        signs = {"=": ("Equal", 187), "+": ("Equal", 187), "-": ("Minus", 189),
                 "0": ("Digit0", 48)}
        code, vk = signs.get(name, (f"Key{name.upper()}", ord(name.upper())))
        key, text = name, name
    if modifiers & (CTRL | ALT):
        text = None  # a key with Ctrl or Alt types nothing
    params = {"key": key, "code": code, "windowsVirtualKeyCode": vk, "modifiers": modifiers}
    if text is not None:
        params.update(text=text, unmodifiedText=text)
    return params


def press(page, name, modifiers=0):
    """A key pressed and let go."""
    hold(page, name, repeats=0, modifiers=modifiers)


def hold(page, name, repeats=59, modifiers=0):
    """A key held down: its press, `repeats` repeats as the keyboard sends
    them, then let go."""
    params = key_params(name, modifiers)
    down = dict(params, type="keyDown" if "text" in params else "rawKeyDown")
    page.cdp("Input.dispatchKeyEvent", down)
    for _ in range(repeats):
        page.cdp("Input.dispatchKeyEvent", dict(down, autoRepeat=True))
    page.cdp("Input.dispatchKeyEvent", dict(params, type="keyUp"))


def focused(page):
    """The id of the element that has the keys."""
    return page.js("const a = document.activeElement; return a && a !== document.body ? a.id : '';")
