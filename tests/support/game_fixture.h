#pragma once

#include <initializer_list>

#include "runtime/form1.h"
#include "scripted_services.h"

namespace cirrovane::testing {

// A window with its controls laid out, not yet loaded.
struct TestGame {
    ScriptedServices sys;
    Form1 form{sys};

    TestGame();
    GameState& st() { return form.st; }
    Controls& ui() { return form.ui; }
    void script(std::initializer_list<float> draws) { sys.draws.insert(sys.draws.end(), draws); }
    // Runs Load with a seeded generator for the draws the test does not script.
    void load(unsigned seed = 1);
};

}  // namespace cirrovane::testing
