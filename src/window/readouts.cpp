/*
 * Writes the player's figures, the turn, the score and each ship's label into captions, each a
 * prefix followed by a number; show_status also refreshes the score.
 */
#include "window/readouts.h"

#include <string>

namespace cirrovane {

namespace {

// to_string gives a leading minus for negatives, as when damage exceeds durability.
std::string with_number(const char* prefix, long long n) { return prefix + std::to_string(n); }

}  // namespace

void show_score(Form1& form) { form.ui.shippntview.caption = with_number("得点 ", form.st.pnt[0]); }

void show_status(Form1& form) {
    const GameState& st = form.st;
    Controls& ui = form.ui;
    ui.view_hp.caption = with_number("耐久 ", st.hp[0] - st.dmg[0]);
    // The ratio is taken as a real, so a durability of 0 with no damage is
    // not red (0/0) and one with damage is (n/0).
    const double hurt = static_cast<double>(st.dmg[0]) / st.hp[0];
    // The caption turns red once damage exceeds 80% of durability: with 100, a damage of 81 is red
    // and 80 is still black.
    ui.view_hp.fore_color = hurt > 0.8 ? kRed : kBlack;
    ui.view_pow.caption = with_number("威力 ", st.pow[0]);
    ui.view_spd.caption = with_number("船速 ", st.spd[0]);
    ui.view_rng.caption = with_number("射程 ", st.rng[0]);
    ui.view_gun.caption = with_number("砲数 ", st.gun[0]);
    ui.view_fuel.caption = with_number("燃料 ", st.fuel[0]);
    // Fuel turns red at 9 or below.
    ui.view_fuel.fore_color = st.fuel[0] > 9 ? kBlack : kRed;
    ui.bullet(1).caption = with_number("飛燕弾 ", st.ammo[1]);
    ui.bullet(2).caption = with_number("炸裂弾 ", st.ammo[2]);
    ui.repairkit.caption = with_number("修理キット ", st.repkit_count);
    ui.boostuse.caption = with_number("ブースター ", st.boost_count);
    show_score(form);
}

void show_ship_labels(Form1& form) {
    const GameState& st = form.st;
    // All six slots are labelled whatever the enemy count; slot 1 with durability 40, damage 10
    // and fuel 10 reads "▲1(30/10)".
    for (int s = 0; s <= 5; ++s) {
        std::string caption = std::to_string(s) + "(" + std::to_string(st.hp[s] - st.dmg[s]) + "/" +
                              std::to_string(st.fuel[s]) + ")";
        if (s <= 1) caption = "▲" + caption;
        form.ui.shipno2(s).caption = caption;
    }
}

void show_turn(Form1& form) { form.ui.turnview.caption = with_number("ターン ", form.st.turn); }

}  // namespace cirrovane
