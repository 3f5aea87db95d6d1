/*
 * Turns game values into the captions the screen shows. The numeric readouts share one
 * prefix-and-number helper. The ship label, the item description and the results board are built
 * from several values, and the multi-line ones put "\r\n" between their lines. Nothing here keeps
 * state.
 */
#include "screen/captions.h"

#include <array>
#include <cmath>

namespace cirrovane {

namespace {

// The prefix and then the decimal number, so turn 12 gives "ターン 12".
std::string with_number(const char* prefix, long long n) { return prefix + std::to_string(n); }

struct ItemText {
    const char* title;
    const char* description;
};

// In the order of RefitItem.
constexpr std::array<ItemText, kRefitItems> kItemTexts{{
    {"船体強化", "耐久性を50上昇させます。"},
    {"威力強化", "砲弾の威力を5上昇させます。"},
    {"射程上昇", "初速を上昇させ、射程を20延ばします。"},
    {"船速上昇", "エンジン強化し、船速を5上昇させます。"},
    {"砲塔追加", "砲塔を1つ増やし、飛ぶ弾の数を増やします（最大５まで）。"},
    {"給油", "燃料を20補給します。"},
    {"飛燕弾購入", "ダメージ2倍の直線状に飛ぶ砲弾を購入します。"},
    {"炸裂弾購入", "周囲にもダメージ半分を与える砲弾を購入します。"},
    {"修理キット購入", "ダメージ20%回復させるキットを購入します。"},
    {"ブースター購入", "使用したターンに限り速度２倍になるブースターを購入します。"},
}};

}  // namespace

std::string stage_caption(whole stage) { return with_number("ステージ ", stage); }
std::string turn_caption(whole turn) { return with_number("ターン ", turn); }
std::string score_caption(whole score) { return with_number("得点 ", score); }
std::string durability_caption(const Ship& ship) {
    // A durability of 150 with 40 damage reads "耐久 110".
    return with_number("耐久 ", ship.durability - ship.damage);
}
std::string fuel_caption(whole fuel) { return with_number("燃料 ", fuel); }
std::string speed_readout_caption(whole speed) { return with_number("船速 ", speed); }
std::string power_caption(whole power) { return with_number("威力 ", power); }
std::string range_caption(whole range) { return with_number("射程 ", range); }
std::string guns_caption(whole guns) { return with_number("砲数 ", guns); }
std::string booster_caption(whole boosters) { return with_number("ブースター ", boosters); }
std::string repair_kit_caption(whole kits) { return with_number("修理キット ", kits); }

std::string shell_caption(ShellKind kind, whole held) {
    // The normal kind ignores held and shows no count. Its case breaks out to the single return
    // after the switch, so any value outside the three kinds gets the same caption.
    switch (kind) {
        case ShellKind::Swallow:
            return with_number("飛燕弾 ", held);
        case ShellKind::Burst:
            return with_number("炸裂弾 ", held);
        case ShellKind::Normal:
            break;
    }
    return "通常弾";
}

const char* prompt_caption(OrderPrompt prompt) {
    switch (prompt) {
        case OrderPrompt::Attack:
            return "攻撃指令";
        case OrderPrompt::Acting:
            return "行動中";
        case OrderPrompt::Move:
            break;
    }
    return "移動指令";
}

std::string cursor_caption(float x, float y) {
    // lround rounds halves away from zero, so an x of 119.5 reads 120.
    return "照準 (" + std::to_string(std::lround(x)) + ", " + std::to_string(std::lround(y)) + ")";
}

std::string ship_label(int slot, const Ship& ship) {
    // Slot 3 with durability 100, damage 30 and fuel 45 reads "3(70/45)". The player and the
    // flagship get a leading mark, which label_width counts as wider than a digit.
    std::string label = std::to_string(slot) + "(" + std::to_string(ship.durability - ship.damage) +
                        "/" + std::to_string(ship.fuel) + ")";
    return slot == kPlayer || slot == kFlagship ? "▲" + label : label;
}

std::string item_description(RefitItem item, whole price) {
    const ItemText& text = kItemTexts[index_of(item)];
    return std::string(text.title) + "\r\n価格" + std::to_string(price) + "\r\n" + text.description;
}

std::string results_board(const StageResults& r) {
    std::string board =
        "Stage " + std::to_string(r.stage) + " Clear!! +" + std::to_string(r.clear) + "\r\n";
    // A bonus line appears only when that bonus is present. Every line ends in "\r\n", so the
    // board ends with a line break, which describe_battle drops.
    if (r.unharmed) board += "No Damage Bonus +" + std::to_string(*r.unharmed) + "\r\n";
    if (r.whole_fleet) board += "All Bonus +" + std::to_string(*r.whole_fleet) + "\r\n";
    if (r.quick_finish) board += "10Turn Bonus +" + std::to_string(*r.quick_finish) + "\r\n";
    return board;
}

}  // namespace cirrovane
