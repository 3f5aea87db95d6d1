/*
 * Builds the form's controls at construction; load sets the fallback seed before running Load.
 */
#include "game_fixture.h"

#include "window/main_window.h"

namespace cirrovane::testing {

TestGame::TestGame() { build_form(form); }

void TestGame::load(unsigned seed) {
    sys.use_fallback_seed(seed);
    form.load(form);
}

}  // namespace cirrovane::testing
