// Saving and loading, with the questions and messages around them.

#include <string>
#include <variant>

#include "savefile/save_file.h"
#include "screen/battle_scene.h"
#include "session/game_session.h"

namespace cirrovane {

namespace {

constexpr const char* kSaveTitle = "データ保存";
constexpr const char* kLoadTitle = "データ読込";

// A save file is a little over a hundred bytes; anything far bigger is not
// one, and is refused before it is read into memory.
constexpr std::size_t kMostSaveBytes = 4096;

std::string save_file_words() { return std::string("セーブデータ ") + kSaveFileName; }

std::string read_problem(FileProblem problem) {
    switch (problem) {
        case FileProblem::NotFound:
            return save_file_words() + " が見つかりません";
        case FileProblem::NotAFile:
            return save_file_words() + " はファイルではないため読込めません";
        case FileProblem::TooLarge:
            return save_file_words() + " は大きすぎるため読込めません";
        case FileProblem::ForeignLink:
            return save_file_words() + " は他のユーザーのリンクのため使えません";
        default:
            return save_file_words() + " を読込めませんでした";
    }
}

std::string write_problem(FileProblem problem) {
    if (problem == FileProblem::ForeignLink)
        return save_file_words() + " は他のユーザーのリンクのため使えません";
    return save_file_words() + " に保存できませんでした（前のセーブデータはそのままです）";
}

}  // namespace

void GameSession::save_game() {
    if (state_.screen != Screen::Refit) {
        host_.tell({"保存は強化画面でのみ可能です", "Caution", MessageIcon::Warning});
        return;
    }
    if (!host_.ask({"保存しますか?", kSaveTitle, MessageIcon::Question})) return;
    const FileProblem problem = host_.write_save(format_save(record_of(state_)));
    if (problem != FileProblem::None)
        host_.tell({write_problem(problem), kSaveTitle, MessageIcon::Error});
}

void GameSession::load_game_now() {
    if (!host_.ask({"読込みますか?", kLoadTitle, MessageIcon::Question})) return;
    // The whole file is read and checked before anything changes, so a bad
    // file leaves the game exactly as it was.
    const SaveFileText file = host_.read_save(kMostSaveBytes);
    if (file.problem != FileProblem::None) {
        const MessageIcon icon =
            file.problem == FileProblem::NotFound ? MessageIcon::Warning : MessageIcon::Error;
        host_.tell({read_problem(file.problem), kLoadTitle, icon});
        return;
    }
    const std::variant<SaveRecord, SaveError> parsed = parse_save(file.bytes);
    if (const SaveError* error = std::get_if<SaveError>(&parsed)) {
        host_.tell({error->message, kLoadTitle, MessageIcon::Error});
        return;
    }
    load_game(state_, std::get<SaveRecord>(parsed), random_);
    ui_.scene.board = BattleScene::Board::Hidden;
    place_fleet(ui_.scene, state_);
}

}  // namespace cirrovane
