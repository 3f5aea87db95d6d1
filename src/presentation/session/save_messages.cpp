/*
 * Turns save-file failures into messages for the player. file_problem_message builds each message
 * from the save file's name and the kind of failure. save_error_message builds its message from
 * the line, the bounds and the field that a SaveError carries, and names the field through
 * kFieldNames.
 */
#include "session/save_messages.h"

#include <array>

namespace cirrovane {

namespace {

// What each line of the file holds, as a message names it; in the order of
// SaveLine.
constexpr std::array<const char*, kSaveLines> kFieldNames{{
    "ステージ",
    "耐久",
    "威力",
    "船速",
    "射程",
    "砲数",
    "燃料",
    "飛燕弾の数",
    "炸裂弾の数",
    "修理キットの数",
    "ブースターの数",
    "得点",
    "耐久の強化回数",
    "威力の強化回数",
    "船速の強化回数",
    "射程の強化回数",
    "砲数の強化回数",
}};

// The line number is inserted exactly as the caller passes it, so the caller decides where
// counting starts.
std::string line_prefix(int line) { return "セーブデータの " + std::to_string(line) + " 行目"; }

}  // namespace

std::string file_problem_message(FileProblem problem) {
    const std::string file = std::string("セーブデータ ") + kSaveFileName;
    switch (problem) {
        case FileProblem::NotFound:
            return file + " が見つかりません";
        case FileProblem::NotAFile:
            return file + " はファイルではないため読込めません";
        case FileProblem::TooLarge:
            return file + " は大きすぎるため読込めません";
        case FileProblem::ForeignLink:
            return file + " は他のユーザーのリンクのため使えません";
        case FileProblem::WriteFailed:
            return file + " に保存できませんでした（前のセーブデータはそのままです）";
        case FileProblem::Unconfirmed:
            return file + " に保存しましたが、ディスクへの書込みを確認できませんでした";
        case FileProblem::None:
        case FileProblem::Unreadable:
            break;
    }
    // None, Unreadable and any value not listed in the switch all fall through to the general
    // cannot-read message.
    return file + " を読込めませんでした";
}

std::string save_error_message(const SaveError& error) {
    switch (error.problem) {
        case SaveProblem::TooFewLines:
            // A count of zero means the file had no lines at all, so it gets its own message
            // instead of reporting 0 of kSaveLines lines.
            if (error.line == 0) return "セーブデータが空です";
            return "セーブデータの行が足りません（" + std::to_string(kSaveLines) +
                   " 行必要ですが " + std::to_string(error.line) + " 行しかありません）";
        case SaveProblem::NotANumber:
            return line_prefix(error.line) + "が整数ではありません";
        case SaveProblem::OutOfRange:
            return line_prefix(error.line) + "の数値が範囲外です（" + std::to_string(error.least) +
                   " から " + std::to_string(error.most) + " までです）";
        case SaveProblem::InvalidValue:
            break;
    }
    // InvalidValue, and any problem not handled above, lands here. When most is kWholeMax the
    // range reads as least or more; otherwise it reads as least to most.
    std::string range = std::to_string(error.least);
    range +=
        error.most == kWholeMax ? " 以上です" : " から " + std::to_string(error.most) + " です";
    // kFieldNames is indexed by index_of(error.field), so its order must match SaveLine or the
    // wrong field is named.
    return line_prefix(error.line) + "が正しくありません（" + kFieldNames[index_of(error.field)] +
           "は " + range + "）";
}

}  // namespace cirrovane
