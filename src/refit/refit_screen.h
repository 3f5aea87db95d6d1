#pragma once

#include "runtime/form1.h"

namespace cirrovane {

void hpup_click(Form1& form);
void powup_click(Form1& form);
void rngup_click(Form1& form);
void spdup_click(Form1& form);
void gunup_click(Form1& form);
void fuelup_click(Form1& form);
void hienup_click(Form1& form);
void sakuup_click(Form1& form);
void repkitup_click(Form1& form);
void boostup_click(Form1& form);
void kettei_click(Form1& form);
void shipablup_close_click(Form1& form);

// Recomputes the five prices that grow with each purchase.
void update_prices(GameState& st);

}  // namespace cirrovane
