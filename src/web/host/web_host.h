#pragma once

#include <optional>
#include <string>

#include "session/host.h"

namespace cirrovane::web {

// The session's host in a browser: the save is kept in the browser's storage
// for this site, byte for byte as the desktop writes spdata.txt.
//
// A save imported from a file takes the place of the stored one for one
// load: its bytes answer the load's read, so that the load checks them and
// says what is wrong with them exactly as it does for the stored save. They
// are stored only once those checks pass, just before the game loads them; a
// file that fails leaves the stored save as it was, and one that cannot be
// stored is not loaded either.
class WebHost final : public Host {
  public:
    SaveFileText read_save(std::size_t most) override;
    FileProblem write_save(std::string_view bytes) override;
    bool save_kept() override;
    void quit() override;

    // The next load reads `file` instead of the stored save.
    void offer_import(SaveFileText file) { import_ = std::move(file); }
    // The load the import was offered for was not made (its question was
    // answered no): the next reads the stored save again.
    void withdraw_import() { import_.reset(); }
    bool import_offered() const { return import_.has_value(); }

    // The stored save's bytes, if any: what an export writes to a file.
    std::optional<std::string> stored_save();

  private:
    SaveFileText read_import(std::size_t most);
    bool keep(std::string_view bytes);

    std::optional<SaveFileText> import_;
    // Whether a save is stored, as last seen: the menus ask at every frame,
    // and the storage is read only once and when an export looks.
    std::optional<bool> kept_;
};

// Where the page keeps the save in the browser's storage.
inline constexpr const char* kSaveKey = "cirrovane/spdata.txt";

}  // namespace cirrovane::web
