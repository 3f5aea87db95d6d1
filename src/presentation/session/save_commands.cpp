// Saving and loading, with the questions and messages around them.

#include <string>
#include <variant>

#include "savefile/save_file.h"
#include "screen/battle_scene.h"
#include "session/game_session.h"
#include "session/save_messages.h"

namespace cirrovane {

namespace {

constexpr const char* kSaveTitle = "データ保存";
constexpr const char* kLoadTitle = "データ読込";

// A save file is a little over a hundred bytes; anything far bigger is not
// one, and is refused before it is read into memory.
constexpr std::size_t kMostSaveBytes = 4096;

// A missing file and a save that may not have reached the disk are warnings;
// the game goes on as before either way.
MessageIcon problem_icon(FileProblem problem) {
    return problem == FileProblem::NotFound || problem == FileProblem::Unconfirmed
               ? MessageIcon::Warning
               : MessageIcon::Error;
}

// A save that could not be loaded is reported with the folder it was looked
// for in: a game started from the desktop menu plays in a folder of its own.
std::string looked_in(Host& host, const std::string& message) {
    const std::string folder = host.save_folder_name();
    return folder.empty() ? message : message + "（" + folder + "）";
}

}  // namespace

void GameSession::ask_to_save() {
    if (state_.screen != Screen::Refit) {
        put_up({"保存は強化画面でのみ可能です", "Caution", MessageIcon::Warning});
        return;
    }
    put_up({"保存しますか?", kSaveTitle, MessageIcon::Question, true}, UiState::Question::Save);
}

void GameSession::save_now() {
    const FileProblem problem = host_.write_save(format_save(record_of(state_)));
    if (problem != FileProblem::None)
        put_up({file_problem_message(problem), kSaveTitle, problem_icon(problem)});
}

void GameSession::ask_to_load() {
    put_up({"読込みますか?", kLoadTitle, MessageIcon::Question, true}, UiState::Question::Load);
}

void GameSession::load_now() {
    // The whole file is read and checked before anything changes, so a bad
    // file leaves the game exactly as it was.
    const SaveFileText file = host_.read_save(kMostSaveBytes);
    if (file.problem != FileProblem::None) {
        put_up({looked_in(host_, file_problem_message(file.problem)), kLoadTitle,
                problem_icon(file.problem)});
        return;
    }
    const std::variant<SaveRecord, SaveError> parsed = parse_save(file.bytes);
    if (const SaveError* error = std::get_if<SaveError>(&parsed)) {
        put_up({looked_in(host_, save_error_message(*error)), kLoadTitle, MessageIcon::Error});
        return;
    }
    load_game(state_, std::get<SaveRecord>(parsed), random_);
    ui_.scene.board = BattleScene::Board::Hidden;
    place_fleet(ui_.scene, state_);
    cursor_to_player();
}

}  // namespace cirrovane
