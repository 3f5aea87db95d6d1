/*
 * Window helpers: one keeps the bullet option group to a single choice, and the other turns a real
 * delay into a whole-millisecond pause.
 */
#include "runtime/form1.h"

#include <cmath>

namespace cirrovane {

void select_bullet(Form1& form, int i) {
    for (int j = 0; j <= 2; ++j)
        form.ui.bullet(j).value = (j == i);
    // The handler runs after the values are set, so it already sees bullet(i) as the selected one.
    if (form.ui.bullet_click != nullptr) form.ui.bullet_click(form, i);
}

void pause_ms(Form1& form, double ms) {
    const double rounded = std::nearbyint(ms);
    // A negative delay, NaN, or a delay that rounds to 0 gives a 0 ms pause. Halves go to the even
    // neighbour, so 2.5 gives 2.
    form.sys.pause(rounded > 0 ? static_cast<int>(rounded) : 0);
}

}  // namespace cirrovane
