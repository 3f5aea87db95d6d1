#pragma once

namespace cirrovane::web {

// The service worker that keeps every file of one build of the game, so that
// it opens with no network. Registered once the page is up; a new build it
// fetches waits beside the one in use, and the game's
// cirrovane_new_version is called once it is whole.
void watch_site_updates();

// The new build waiting takes over from the one in use: the files this page
// runs are all loaded, and the next start opens the new build, whole.
void let_new_version_take_over();

}  // namespace cirrovane::web
