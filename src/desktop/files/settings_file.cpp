#include "files/settings_file.h"

#include <sys/stat.h>

#include "files/atomic_file.h"
#include "files/bounded_read.h"
#include "files/own_links.h"
#include "files/private_folders.h"

namespace cirrovane::desktop {

namespace {

bool is_absolute(const char* path) { return path != nullptr && path[0] == '/'; }

}  // namespace

std::string settings_file(const char* xdg_config_home, const char* home) {
    if (is_absolute(xdg_config_home))
        return std::string(xdg_config_home) + "/cirrovane/cirrovane.conf";
    if (is_absolute(home)) return std::string(home) + "/.config/cirrovane/cirrovane.conf";
    return {};
}

SaveFileText read_settings(const std::string& path) { return read_file(path, kMostSettingsBytes); }

FileProblem write_settings(const std::string& path, std::string_view text) {
    const OwnPath at = look_at(path);
    if (at.outcome == OwnPath::Outcome::Found && !S_ISREG(at.stat.st_mode))
        return FileProblem::NotAFile;
    if (at.outcome == OwnPath::Outcome::Missing && !make_private_folders(folder_of(path)).empty())
        return FileProblem::WriteFailed;
    return replace_file(path, text, Links::Refuse);
}

}  // namespace cirrovane::desktop
