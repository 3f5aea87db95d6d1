/*
 * Resolves a volley: resolve_hits walks the visible shell slots owned by each ship's guns and lets
 * each shell hit at most one ship of the other side. A hit rolls damage and applies it through
 * damage, which plays hit_effect and then check_sunk; a player's burst shell also splashes nearby
 * enemies. The effects block through pause_ms, so each hit animates before the next shell is
 * tested.
 */
#include "battle/hits.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "window/readouts.h"

namespace cirrovane {

namespace {

constexpr int kEffectFrames = 10;
constexpr float kLowestTop = 190;
constexpr double kBurstRadiusSquared = 2500;

bool opposing(int shooter, int target) {
    return (shooter == kPlayer && target != kPlayer) || (shooter != kPlayer && target == kPlayer);
}

// Strict box test against half the ship's width and height around its centre; a shell exactly on
// the edge misses.
bool overlaps(const GameState& st, int t, int k) {
    return std::fabs(st.ship_x[t] - st.ball_x[k]) < st.ship_w[t] / 2.0 &&
           std::fabs(st.ship_y[t] - st.ball_y[k]) < st.ship_h[t] / 2.0;
}

// A roll between 75 % and 125 % of power, scaled, rounded half to even.
whole roll_damage(Form1& form, whole power, double scale) {
    const double r = form.sys.random();
    return std::max<whole>(round_whole(power * (0.75 + r * 0.5) * scale), 0);
}

void damage(Form1& form, int t, whole d) {
    form.st.dmg[t] = add_whole(form.st.dmg[t], d);
    hit_effect(form, d, t);
    check_sunk(form, t);
}

// A burst shell also strikes every other afloat enemy within 50 pixels.
void burst_splash(Form1& form, int t, int k) {
    GameState& st = form.st;
    for (int u = 1; u <= st.enemy_count; ++u) {
        if (st.sunk(u) || u == t) continue;
        const double dx = st.ship_x[u] - st.ball_x[k];
        const double dy = st.ship_y[u] - st.ball_y[k];
        if (dx * dx + dy * dy >= kBurstRadiusSquared) continue;
        // Half-scale player power, so with power 20 and a middle roll a splashed ship takes 10.
        damage(form, u, roll_damage(form, st.pow[kPlayer], 0.5));
    }
}

void resolve_shell(Form1& form, int s, int k) {
    GameState& st = form.st;
    bool hit = false;
    for (int t = 0; t <= st.enemy_count; ++t) {
        // The first overlapping target in slot order takes the shell; once hit is set the
        // remaining targets are skipped.
        if (hit || st.sunk(t) || !opposing(s, t) || !overlaps(st, t, k)) continue;
        hit = true;
        // The doubling follows the kind chosen for the volley, whoever fired.
        const whole d = roll_damage(form, st.pow[s], st.bullet_kind == 1 ? 2 : 1);
        // Only a hit on the player that deals at least one point clears the no-damage bonus.
        if (st.no_damage && d > 0 && t == kPlayer) st.no_damage = false;
        damage(form, t, d);
        if (s == kPlayer && st.bullet_kind == 2) burst_splash(form, t, k);
    }
    if (hit) form.ui.ball(k).visible = false;
}

}  // namespace

void resolve_hits(Form1& form) {
    for (int s = 0; s <= form.st.enemy_count; ++s) {
        // Shells of sunk ships are still resolved while visible, since only the gun count bounds
        // this loop.
        for (int g = 1; g <= form.st.gun[s]; ++g) {
            const int k = shell_slot(s, g);
            if (form.ui.ball(k).visible) resolve_shell(form, s, k);
        }
    }
}

void hit_effect(Form1& form, whole d, int t) {
    GameState& st = form.st;
    Controls& ui = form.ui;
    const double h = st.ship_h[t];
    const double w = st.ship_w[t];
    ui.bomb.left = static_cast<float>(st.ship_x[t] - w / 2);
    ui.bomb.visible = true;
    ui.dmgview.caption = std::to_string(d);
    ui.dmgview.left = static_cast<float>(st.ship_x[t] - w / 2);
    ui.dmgview.top = static_cast<float>(st.ship_y[t] - h / 2);
    ui.dmgview.visible = true;
    for (int f = 1; f <= kEffectFrames; ++f) {
        Image& ship = ui.ship(t);
        // Each of the ten frames lowers the ship 2 pixels, never past a top of 190, pausing three
        // wait periods; for a ship of height 20 at y 100 the top runs 92 to 110. The 20-pixel
        // knock below happens whatever the clamp allowed.
        ship.top = std::min(static_cast<float>(st.ship_y[t] - h / 2 + 2 * f), kLowestTop);
        ui.bomb.top = static_cast<float>(ship.top - h / 2);
        ui.shipno2(t).top = ship.top;
        pause_ms(form, st.wait_ms * 3.0);
    }
    st.ship_y[t] += 20;
    ui.dmgview.visible = false;
    ui.bomb.visible = false;
}

void check_sunk(Form1& form, int t) {
    GameState& st = form.st;
    if (st.afloat(t)) return;
    form.ui.ship(t).visible = false;
    form.ui.shipno2(t).visible = false;
    // For the player's own slot this doubles the score.
    st.pnt[0] = add_whole(st.pnt[0], st.pnt[t]);
    show_score(form);
}

}  // namespace cirrovane
