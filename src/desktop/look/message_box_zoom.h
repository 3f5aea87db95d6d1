#pragma once

class QMessageBox;

namespace cirrovane::desktop {

// Makes a message box `zoom` times its size as a whole: its text, its icon,
// its margins and spacing, and its buttons with their frames, as the window
// is at that zoom. Call once, when the box has its text, icon and buttons
// and before it shows.
void zoom_message_box(QMessageBox& box, int zoom);

}  // namespace cirrovane::desktop
