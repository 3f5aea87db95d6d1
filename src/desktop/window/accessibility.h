#pragma once

namespace cirrovane::desktop {

// Teaches assistive technology the window's two controls of its own: the
// battle area, a canvas that takes the mouse and describes in words what it
// shows; and the shell options, radio buttons whose every action chooses a
// shell through the game, as a click does. Installed once, however often
// called.
void install_accessibility();

}  // namespace cirrovane::desktop
