/*
 * Runs the refit screen between stages. Each item button calls show_item, which writes the item's
 * title, current price and description into the caption and records its key in enhans_key.
 * kettei_click then buys the item under that key, refreshes the score and status readouts,
 * recomputes prices and hides the confirm button. Every item is one row of kItems, holding a price
 * member pointer, an optional limit and the purchase effect. shipablup_close_click leaves the
 * screen for turn 1 in move mode.
 */
#include "refit/refit_screen.h"

#include <array>
#include <string>
#include <string_view>

#include "window/readouts.h"

namespace cirrovane {

namespace {

void raise(whole& field, int by) { field = add_whole(field, by); }

// One refit item: what the screen shows, what it costs, and the purchase.
struct Item {
    const char* key;
    const char* title;
    // Points at the GameState member holding this item's price, so show_item and buy read the
    // price as it is now, after any update_prices.
    whole GameState::*price;
    const char* description;
    bool (*allowed)(const GameState&);  // a limit besides the price, if any
    void (*apply)(GameState&);
};

// The limits test the count before buying, so <= 4 still allows a fifth gun and <= 9 a tenth of
// each consumable. With 4 guns the check passes, and the purchase makes 5.
bool below_five_guns(const GameState& st) { return st.gun[0] <= 4; }
bool below_ten_hien(const GameState& st) { return st.ammo[1] <= 9; }
bool below_ten_saku(const GameState& st) { return st.ammo[2] <= 9; }
bool below_ten_kits(const GameState& st) { return st.repkit_count <= 9; }
bool below_ten_boosters(const GameState& st) { return st.boost_count <= 9; }

// In the order the purchase rules are tried.
const std::array<Item, 10> kItems{{
    {"hp", "船体強化", &GameState::price_hp, "耐久性を50上昇させます。", nullptr,
     [](GameState& st) {
         raise(st.hp[0], 50);
         raise(st.bought_hp, 1);
     }},
    {"pow", "威力強化", &GameState::price_pow, "砲弾の威力を5上昇させます。", nullptr,
     [](GameState& st) {
         raise(st.pow[0], 5);
         raise(st.bought_pow, 1);
     }},
    {"rng", "射程上昇", &GameState::price_rng, "初速を上昇させ、射程を20延ばします。", nullptr,
     [](GameState& st) {
         raise(st.rng[0], 20);
         raise(st.bought_rng, 1);
     }},
    {"spd", "船速上昇", &GameState::price_spd, "エンジン強化し、船速を5上昇させます。", nullptr,
     [](GameState& st) {
         raise(st.spd[0], 5);
         raise(st.bought_spd, 1);
     }},
    {"gun", "砲塔追加", &GameState::price_gun,
     "砲塔を1つ増やし、飛ぶ弾の数を増やします（最大５まで）。", below_five_guns,
     [](GameState& st) {
         raise(st.gun[0], 1);
         raise(st.bought_gun, 1);
     }},
    {"fuel", "給油", &GameState::price_fuel, "燃料を20補給します。", nullptr,
     [](GameState& st) { raise(st.fuel[0], 20); }},
    {"hien", "飛燕弾購入", &GameState::price_hien, "ダメージ2倍の直線状に飛ぶ砲弾を購入します。",
     below_ten_hien, [](GameState& st) { raise(st.ammo[1], 1); }},
    {"saku", "炸裂弾購入", &GameState::price_saku, "周囲にもダメージ半分を与える砲弾を購入します。",
     below_ten_saku, [](GameState& st) { raise(st.ammo[2], 1); }},
    {"rep", "修理キット購入", &GameState::price_rep, "ダメージ20%回復させるキットを購入します。",
     below_ten_kits, [](GameState& st) { raise(st.repkit_count, 1); }},
    {"boost", "ブースター購入", &GameState::price_boost,
     "使用したターンに限り速度２倍になるブースターを購入します。", below_ten_boosters,
     [](GameState& st) { raise(st.boost_count, 1); }},
}};

void show_item(Form1& form, std::string_view key) {
    for (const Item& item : kItems) {
        // Keys in kItems are unique, so at most one row writes the caption. An unknown key leaves
        // the screen unchanged.
        if (key != item.key) continue;
        form.ui.enhanscap.caption = std::string(item.title) + "\r\n価格" +
                                    std::to_string(form.st.*item.price) + "\r\n" + item.description;
        form.st.enhans_key = item.key;
        form.ui.kettei.visible = true;
    }
}

// Buys the item on display if the score and its limit allow; a refusal is
// silent.
void buy(GameState& st) {
    for (const Item& item : kItems) {
        // A score below the price skips the row. Since keys are unique, this means nothing is
        // bought and nothing is charged.
        if (st.enhans_key != item.key || st.pnt[0] < st.*item.price) continue;
        if (item.allowed != nullptr && !item.allowed(st)) continue;
        // The effect is applied before the charge. No effect touches a price field, so the amount
        // charged is the price that was shown.
        item.apply(st);
        // The price is widened to long long before it is negated, so the negation is done outside
        // whole.
        st.pnt[0] = add_whole(st.pnt[0], -static_cast<long long>(st.*item.price));
        return;
    }
}

}  // namespace

void hpup_click(Form1& form) { show_item(form, "hp"); }
void powup_click(Form1& form) { show_item(form, "pow"); }
void rngup_click(Form1& form) { show_item(form, "rng"); }
void spdup_click(Form1& form) { show_item(form, "spd"); }
void gunup_click(Form1& form) { show_item(form, "gun"); }
void fuelup_click(Form1& form) { show_item(form, "fuel"); }
void hienup_click(Form1& form) { show_item(form, "hien"); }
void sakuup_click(Form1& form) { show_item(form, "saku"); }
void repkitup_click(Form1& form) { show_item(form, "rep"); }
void boostup_click(Form1& form) { show_item(form, "boost"); }

void kettei_click(Form1& form) {
    // Buying comes before update_prices, so the next item shown carries the raised price. The
    // caption is cleared and confirm hidden whether or not the purchase went through.
    buy(form.st);
    show_score(form);
    show_status(form);
    update_prices(form.st);
    form.ui.enhanscap.caption.clear();
    form.ui.kettei.visible = false;
}

void shipablup_close_click(Form1& form) {
    GameState& st = form.st;
    form.ui.sky.visible = true;
    form.ui.shipablup.visible = false;
    form.ui.sky.caption = "ステージ " + std::to_string(st.stage);
    // Closing restarts the turn count at 1 and returns to move mode, so the stage opens on a move
    // order.
    st.turn = 1;
    st.mode = mode::kMove;
    show_turn(form);
    show_ship_labels(form);
}

// Hull, power, speed and range cost (purchases + 2) × 100, and guns cost (purchases + 2) × 400.
// For example, after 3 guns, (3 + 2) × 400 = 2000. Fuel and consumable prices are not touched
// here.
void update_prices(GameState& st) {
    st.price_hp = clamp_whole((st.bought_hp + 2LL) * 100);
    st.price_pow = clamp_whole((st.bought_pow + 2LL) * 100);
    st.price_spd = clamp_whole((st.bought_spd + 2LL) * 100);
    st.price_rng = clamp_whole((st.bought_rng + 2LL) * 100);
    st.price_gun = clamp_whole((st.bought_gun + 2LL) * 400);
}

}  // namespace cirrovane
