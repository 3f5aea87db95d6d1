#pragma once

namespace cirrovane::desktop {

// Says on stderr, in one line, when the Japanese font the game draws its
// captions in is not installed, with the Debian package that provides it:
// without it, and without any other Japanese font, every caption shows as
// boxes and nothing else would tell why. Call once the application exists.
void say_if_japanese_font_missing();

}  // namespace cirrovane::desktop
