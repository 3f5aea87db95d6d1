#pragma once

#include <optional>
#include <string>

#include "host/browser_storage.h"
#include "session/host.h"

namespace cirrovane::web {

// The session's host in a browser: the save is kept in the browser's storage
// for this site, byte for byte as the desktop writes spdata.txt, and changes
// only when the player saves.
//
// Every tab of the site shares that one save. Beside it the storage keeps a
// stamp that each save makes anew, so that a tab can tell whether another
// has saved since it last loaded or saved: a save of its own would replace
// that one.
class WebHost final : public Host {
  public:
    // Notes the stamp of the save there is as the page opens.
    WebHost();

    SaveFileText read_save(std::size_t most) override;
    FileProblem write_save(std::string_view bytes) override;
    bool save_kept() override;
    bool saved_elsewhere() override;
    // The browser downloads the kept save as spdata.txt.
    FileProblem export_save() override;
    void quit() override;

  private:
    void note_kept(StorageRead result);

    // The stamp of the save as this tab last saw it: when it opened, loaded
    // or saved; none for no save, or one from before saves had stamps.
    std::optional<std::string> stamp_seen_;
    // Whether a save is stored, as last seen: the menus ask at every frame,
    // and the storage is looked at only once, and again by a load and an
    // export.
    std::optional<bool> kept_;
};

// Where the page keeps the save, and its stamp, in the browser's storage.
inline constexpr const char* kSaveKey = "cirrovane/spdata.txt";
inline constexpr const char* kStampKey = "cirrovane/spdata.stamp";

}  // namespace cirrovane::web
