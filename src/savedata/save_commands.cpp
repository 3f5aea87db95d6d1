#include "savedata/save_commands.h"

#include <cstddef>
#include <string>
#include <variant>

#include "battle/stage_setup.h"
#include "refit/refit_screen.h"
#include "savedata/save_file.h"
#include "window/readouts.h"

namespace cirrovane {

namespace {

constexpr const char* kSaveTitle = "データ保存";
constexpr const char* kLoadTitle = "データ読込";

// A save file is a little over a hundred bytes; anything far bigger is not
// one, and is refused before it is read into memory.
constexpr std::size_t kMaxSaveBytes = 4096;

// Every message about the save file, for saving and loading alike.
std::string file_problem(FileError error) {
    const std::string file = std::string("セーブデータ ") + kSaveFileName;
    switch (error) {
        case FileError::NotFound:
            return file + " が見つかりません";
        case FileError::NotAFile:
            return file + " はファイルではないため読込めません";
        case FileError::TooLarge:
            return file + " は大きすぎるため読込めません";
        case FileError::ForeignLink:
            return file + " は他のユーザーのリンクのため使えません";
        case FileError::WriteFailed:
            return file + " に保存できませんでした（前のセーブデータはそのままです）";
        case FileError::Unconfirmed:
            return file + " に保存しましたが、ディスクへの書込みを確認できませんでした";
        case FileError::None:
        case FileError::Unreadable:
            break;
    }
    return file + " を読込めませんでした";
}

// A save that could not be loaded is reported with the folder it was looked
// for in: a game started from the desktop menu plays in a folder of its own.
std::string looked_in(Services& sys, std::string message) {
    const std::string folder = sys.file_folder_name();
    return folder.empty() ? message : message + "（" + folder + "）";
}

// A missing file and a save that may not have reached the disk are warnings;
// the game goes on as before either way.
MsgIcon problem_icon(FileError error) {
    return error == FileError::NotFound || error == FileError::Unconfirmed ? MsgIcon::Warning
                                                                           : MsgIcon::Error;
}

}  // namespace

void savedata_click(Form1& form) {
    Services& sys = form.sys;
    if (!form.ui.shipablup.visible) {
        sys.message_box("保存は強化画面でのみ可能です", "Caution", MsgButtons::Ok,
                        MsgIcon::Warning);
        return;
    }
    if (sys.message_box("保存しますか?", kSaveTitle, MsgButtons::YesNo, MsgIcon::Question) !=
        MsgResult::Yes) {
        return;
    }
    // The file is replaced in one step, so a failed write leaves the last
    // save as it was.
    const FileError error = sys.write_text_file(kSaveFileName, format_save(record_from(form.st)));
    if (error != FileError::None) {
        sys.message_box(file_problem(error), kSaveTitle, MsgButtons::Ok, problem_icon(error));
    }
}

void loaddata_click(Form1& form) {
    Services& sys = form.sys;
    if (sys.message_box("読込みますか?", kLoadTitle, MsgButtons::YesNo, MsgIcon::Question) !=
        MsgResult::Yes) {
        return;
    }

    // The whole file is read and checked before anything changes, so a bad
    // file leaves the game exactly as it was.
    const ReadResult file = sys.read_text_file(kSaveFileName, kMaxSaveBytes);
    if (!file.ok()) {
        sys.message_box(looked_in(sys, file_problem(file.error)), kLoadTitle, MsgButtons::Ok,
                        problem_icon(file.error));
        return;
    }
    const std::variant<SaveRecord, SaveError> parsed = parse_save(file.text);
    if (const SaveError* error = std::get_if<SaveError>(&parsed)) {
        sys.message_box(looked_in(sys, error->message), kLoadTitle, MsgButtons::Ok, MsgIcon::Error);
        return;
    }

    apply(std::get<SaveRecord>(parsed), form.st);
    form.ui.gameover.visible = false;
    form.ui.sky.visible = false;
    form.ui.shipablup.visible = true;
    setup_stage(form);
    update_prices(form.st);
    show_status(form);
}

}  // namespace cirrovane
