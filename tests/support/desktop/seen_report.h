#pragma once

namespace cirrovane::desktop {

class DesktopGame;

// For the tests of the real program, installed only when they ask: prints a
// line on standard output for what the player sees, as it is drawn.
//   "prompt <caption>"       the order prompt drawn with a new caption
//   "turn <caption>"         the turn readout drawn with a new caption
//   "booster <caption>"      the ブースター button drawn with a new caption
//   "sight <x> <y>"          the keyboard's sight drawn at a new place
//   "box <title>"            a message box shown over the window
//   "interrupted <caption>"  the window closed, or a signal came, in the
//                            middle of a turn; the prompt's caption then
// A test can so wait until a turn is under way before it sends its input,
// and tell in what order the player saw things.
void report_what_is_seen(DesktopGame& game);

}  // namespace cirrovane::desktop
