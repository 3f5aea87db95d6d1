#pragma once

#include <string>

#include "battle/timeline.h"
#include "state/game_state.h"

namespace cirrovane {

// Every caption the game writes, worked out from the state. Line breaks are
// "\r\n", as the results board and the item description have them.

std::string stage_caption(whole stage);  // "ステージ 3"

// The bottom panel.
std::string turn_caption(whole turn);
std::string score_caption(whole score);
std::string durability_caption(const Ship& ship);  // what is left of it
std::string fuel_caption(whole fuel);
std::string speed_readout_caption(whole speed);  // the ship's speed, 船速
std::string power_caption(whole power);
std::string range_caption(whole range);
std::string guns_caption(whole guns);
std::string booster_caption(whole boosters);
std::string repair_kit_caption(whole kits);
// "通常弾", or the special kind and how many are held.
std::string shell_caption(ShellKind kind, whole held);

// The order the panel asks for.
enum class OrderPrompt : std::uint8_t { Move, Attack, Acting };
const char* prompt_caption(OrderPrompt prompt);

// Where the keyboard's cursor points, for a screen reader: "照準 (120, 45)",
// in whole battle-area pixels.
std::string cursor_caption(float x, float y);

// Beside each ship: its slot, durability left and fuel, the player and the
// flagship marked.
std::string ship_label(int slot, const Ship& ship);

// The refit screen's description of an item at a price.
std::string item_description(RefitItem item, whole price);
inline constexpr const char* kItemDescriptionAtStart = "説明";

// The board over the battle area.
inline constexpr const char* kGameOverBoard = "-Game Over-";
inline constexpr const char* kBoardAtStart = "Game Over";
std::string results_board(const StageResults& results);

}  // namespace cirrovane
