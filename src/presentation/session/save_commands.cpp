// Saving and loading, with the questions and messages around them.

#include <string>
#include <utility>
#include <variant>

#include "savefile/save_file.h"
#include "screen/battle_scene.h"
#include "session/game_session.h"
#include "session/save_messages.h"

namespace cirrovane {

namespace {

constexpr const char* kSaveTitle = "データ保存";
constexpr const char* kLoadTitle = "データ読込";
constexpr const char* kExportTitle = "ファイルへ書出し";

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
    if (host_.saved_elsewhere()) {
        ask_to_replace();
        return;
    }
    put_up({"保存しますか?", kSaveTitle, MessageIcon::Question, true}, UiState::Question::Save);
}

// Another tab may have saved while the question was up.
void GameSession::save_now() {
    if (host_.saved_elsewhere())
        ask_to_replace();
    else
        write_save();
}

// The save another copy of the game made is the player's too: it is replaced
// only when the player says so, and the cautious answer keeps it.
void GameSession::ask_to_replace() {
    put_up({"別のタブで保存されたセーブデータがあります。\r\nこのゲームで置き換えますか?",
            kSaveTitle, MessageIcon::Warning, true},
           UiState::Question::Replace);
}

void GameSession::write_save() {
    const FileProblem problem = host_.write_save(format_save(record_of(state_)));
    if (problem != FileProblem::None)
        put_up({file_problem_message(problem), kSaveTitle, problem_icon(problem)});
}

void GameSession::ask_to_load() {
    put_up({"読込みますか?", kLoadTitle, MessageIcon::Question, true}, UiState::Question::Load);
}

void GameSession::load_now() { load(host_.read_save(kMostSaveBytes), true); }

// A file loads the game alone: the kept save is the one the player last
// saved, and stays so until the next save.
void GameSession::ask_to_load_file(SaveFileText file) {
    file_to_load_ = std::move(file);
    put_up({"ファイルから読込みますか?"
            "\r\n（ブラウザに保存してあるセーブデータは、次に保存するまでそのままです）",
            kLoadTitle, MessageIcon::Question, true},
           UiState::Question::LoadFile);
}

// The whole file is read and checked before anything changes, so a bad file
// leaves the game exactly as it was. A message about the kept save names the
// folder it was looked for in; a file the player picked was not looked for.
void GameSession::load(const SaveFileText& file, bool kept) {
    const auto refuse = [&](std::string message, MessageIcon icon) {
        put_up({kept ? looked_in(host_, message) : std::move(message), kLoadTitle, icon});
    };
    const FileProblem problem =
        file.problem == FileProblem::None && file.bytes.size() > kMostSaveBytes
            ? FileProblem::TooLarge
            : file.problem;
    if (problem != FileProblem::None) {
        refuse(file_problem_message(problem), problem_icon(problem));
        return;
    }
    const std::variant<SaveRecord, SaveError> parsed = parse_save(file.bytes);
    if (const SaveError* error = std::get_if<SaveError>(&parsed)) {
        refuse(save_error_message(*error), MessageIcon::Error);
        return;
    }
    load_game(state_, std::get<SaveRecord>(parsed), random_);
    ui_.scene.board = BattleScene::Board::Hidden;
    place_fleet(ui_.scene, state_);
    cursor_to_player();
}

void GameSession::export_save() {
    const FileProblem problem = host_.export_save();
    if (problem == FileProblem::NotFound)
        put_up({"書出すセーブデータがありません（保存してから書出してください）", kExportTitle,
                MessageIcon::Warning});
    else if (problem != FileProblem::None)
        put_up({file_problem_message(problem), kExportTitle, problem_icon(problem)});
}

void GameSession::tell_new_version() {
    put_up({"新しい版を用意しました。次に開くときから使われます。", "更新", MessageIcon::None});
}

}  // namespace cirrovane
