#include "host/web_host.h"

#include <utility>

#include "host/browser_storage.h"
#include "host/save_transfer.h"
#include "savefile/save_file.h"

// The browser's side, in web_host.js.
extern "C" void leave_page();

namespace cirrovane::web {

namespace {

// A stamp is 16 digits; anything longer is not one of the page's.
constexpr std::size_t kMostStampBytes = 64;

std::optional<std::string> stored_stamp() {
    StoredBytes stamp = read_stored(kStampKey, kMostStampBytes);
    if (stamp.result != StorageRead::Found) return std::nullopt;
    return std::move(stamp.bytes);
}

FileProblem problem_of(StorageRead result) {
    switch (result) {
        case StorageRead::Found:
            return FileProblem::None;
        case StorageRead::Missing:
            return FileProblem::NotFound;
        case StorageRead::TooLarge:
            return FileProblem::TooLarge;
        case StorageRead::Refused:
        case StorageRead::NotBytes:
            break;
    }
    return FileProblem::Unreadable;
}

}  // namespace

WebHost::WebHost() : stamp_seen_(stored_stamp()) {}

SaveFileText WebHost::read_save(std::size_t most) {
    StoredBytes stored = read_stored(kSaveKey, most);
    note_kept(stored.result);
    if (stored.result == StorageRead::Found) stamp_seen_ = stored_stamp();
    return {problem_of(stored.result), std::move(stored.bytes)};
}

// The stamp follows the save. Should it not fit where the save did, it is
// removed: a tab that saw another stamp then asks, as it should.
FileProblem WebHost::write_save(std::string_view bytes) {
    if (!store(kSaveKey, bytes)) return FileProblem::WriteFailed;
    kept_ = true;
    std::string stamp = fresh_stamp();
    if (store(kStampKey, stamp)) {
        stamp_seen_ = std::move(stamp);
    } else {
        unstore(kStampKey);
        stamp_seen_.reset();
    }
    return FileProblem::None;
}

bool WebHost::save_kept() {
    if (!kept_) kept_ = is_stored(kSaveKey);
    return *kept_;
}

bool WebHost::saved_elsewhere() { return is_stored(kSaveKey) && stored_stamp() != stamp_seen_; }

// Another tab may have removed the save since the menu offered to write it.
FileProblem WebHost::export_save() {
    const StoredBytes stored = read_stored(kSaveKey, kMostSaveBytes);
    note_kept(stored.result);
    if (stored.result == StorageRead::Found) download_file(kSaveFileName, stored.bytes);
    return problem_of(stored.result);
}

// Whatever is there, even a value no save can be, is offered to the export,
// whose message then says what is wrong with it.
void WebHost::note_kept(StorageRead result) {
    kept_ = result != StorageRead::Missing && result != StorageRead::Refused;
}

void WebHost::quit() { leave_page(); }

}  // namespace cirrovane::web
