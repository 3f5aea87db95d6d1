#pragma once

// The built-in pictures, compiled in as Qt resources under ":/pictures/":
// player.bmp, enemy.bmp, ghost.bmp, bomb.bmp, shell.bmp and ship2.bmp to
// ship6.bmp.

namespace cirrovane {

// Linking cirrovane_pictures into a program registers the pictures before
// main() runs, however many static libraries lie in between, so nothing needs
// calling. This registers them explicitly for a program linked some other way;
// calling it when they are already there is harmless.
void register_builtin_pictures();

}  // namespace cirrovane
