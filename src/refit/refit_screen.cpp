#include "refit/refit_screen.h"

namespace cirrovane {

void hpup_click(Form1&) {}
void powup_click(Form1&) {}
void rngup_click(Form1&) {}
void spdup_click(Form1&) {}
void gunup_click(Form1&) {}
void fuelup_click(Form1&) {}
void hienup_click(Form1&) {}
void sakuup_click(Form1&) {}
void repkitup_click(Form1&) {}
void boostup_click(Form1&) {}
void kettei_click(Form1&) {}
void shipablup_close_click(Form1&) {}

void update_prices(GameState& st) {
    st.price_hp = clamp_whole((st.bought_hp + 2LL) * 100);
    st.price_pow = clamp_whole((st.bought_pow + 2LL) * 100);
    st.price_spd = clamp_whole((st.bought_spd + 2LL) * 100);
    st.price_rng = clamp_whole((st.bought_rng + 2LL) * 100);
    st.price_gun = clamp_whole((st.bought_gun + 2LL) * 400);
}

}  // namespace cirrovane
