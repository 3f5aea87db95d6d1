#include "host/web_host.h"

#include <utility>
#include <variant>

#include "host/browser_storage.h"
#include "savefile/save_file.h"

// The browser's side, in web_host.js.
extern "C" void leave_page();

namespace cirrovane::web {

SaveFileText WebHost::read_save(std::size_t most) {
    if (import_) return read_import(most);
    StoredBytes stored = read_stored(kSaveKey);
    switch (stored.result) {
        case StorageRead::Missing:
            return {FileProblem::NotFound, {}};
        case StorageRead::Refused:
            return {FileProblem::Unreadable, {}};
        case StorageRead::Found:
            break;
    }
    if (stored.bytes.size() > most) return {FileProblem::TooLarge, {}};
    return {FileProblem::None, std::move(stored.bytes)};
}

// The same checks the load makes next decide whether the file is kept: a save
// the load refuses is never stored, and one the browser will not store is
// refused as a failed save is, with the stored save kept.
SaveFileText WebHost::read_import(std::size_t most) {
    SaveFileText file = std::move(*import_);
    import_.reset();
    if (file.problem != FileProblem::None) return {file.problem, {}};
    if (file.bytes.size() > most) return {FileProblem::TooLarge, {}};
    if (std::holds_alternative<SaveRecord>(parse_save(file.bytes)) && !keep(file.bytes))
        return {FileProblem::WriteFailed, {}};
    return file;
}

FileProblem WebHost::write_save(std::string_view bytes) {
    return keep(bytes) ? FileProblem::None : FileProblem::WriteFailed;
}

bool WebHost::keep(std::string_view bytes) {
    if (!store(kSaveKey, bytes)) return false;
    kept_ = true;
    return true;
}

bool WebHost::save_kept() {
    if (!kept_) kept_ = read_stored(kSaveKey).result == StorageRead::Found;
    return *kept_;
}

void WebHost::quit() { leave_page(); }

std::optional<std::string> WebHost::stored_save() {
    StoredBytes stored = read_stored(kSaveKey);
    kept_ = stored.result == StorageRead::Found;
    if (!*kept_) return std::nullopt;
    return std::move(stored.bytes);
}

}  // namespace cirrovane::web
