/*
 * Keeps the player's zoom as one key in the settings file, opening a fresh SettingsFolder on the
 * path from the environment for each read or write. Reading yields nothing for a missing file, a
 * refused folder or an unreadable file, and names the unreadable file on stderr at every read.
 * Writing puts the new value into the file's text and writes only when that text changed. The
 * refused-folder notice and the failed-write notice each print at most once per run, through their
 * own static flags.
 */
#include "files/remembered_zoom.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "files/ini_text.h"
#include "files/settings_file.h"
#include "layout/zoom_policy.h"

namespace cirrovane::desktop {

namespace {

// The file has always held the zoom as "[window]" and "zoom=2".
constexpr std::string_view kSection = "window";
constexpr std::string_view kKey = "zoom";

std::string settings_path() {
    return settings_file(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

// Why the settings file is not used, for a line on stderr.
std::string why_not(FileProblem problem) {
    switch (problem) {
        case FileProblem::TooLarge:
            // The limit is printed from the same constant that read() passes to the reader, so the
            // message matches what was enforced.
            return "is larger than " + std::to_string(kMostSettingsBytes) + " bytes";
        case FileProblem::NotAFile:
            return "is not a regular file";
        case FileProblem::ForeignLink:
            return "is a link that belongs to another user";
        case FileProblem::WriteFailed:
            return "cannot be written";
        default:
            return "cannot be read";
    }
}

// Says once, however often the zoom is read or changed, that another user's
// settings folder is left alone.
bool said_refused(const SettingsFolder& folder) {
    if (folder.refused().empty()) return false;
    static bool said = false;
    if (!said) {
        std::fprintf(stderr,
                     "cirrovane: the settings folder %s %s; starting with the defaults, and the "
                     "zoom is not remembered\n",
                     folder.path().c_str(), folder.refused().c_str());
        said = true;
    }
    return true;
}

}  // namespace

std::optional<int> remembered_zoom() {
    const std::string path = settings_path();
    if (path.empty()) return std::nullopt;
    const SettingsFolder folder(path);
    // Asked before reading, so a refused folder is told only by that once-printed line, not as an
    // unreadable file.
    if (said_refused(folder)) return std::nullopt;
    const SaveFileText file = folder.read();
    // No file yet is an ordinary first start and says nothing.
    if (file.problem == FileProblem::NotFound) return std::nullopt;
    if (file.problem != FileProblem::None) {
        std::fprintf(stderr, "cirrovane: the settings file %s %s; starting with the defaults\n",
                     path.c_str(), why_not(file.problem).c_str());
        return std::nullopt;
    }
    const std::optional<std::string> value = ini_value(file.bytes, kSection, kKey);
    return value ? zoom_from_text(*value) : std::nullopt;
}

void remember_zoom(int zoom) {
    const std::string path = settings_path();
    if (path.empty()) return;
    SettingsFolder folder(path);
    if (said_refused(folder)) return;
    SaveFileText file = folder.read();
    // A missing file becomes empty text, so the key is written into a new file.
    if (file.problem == FileProblem::NotFound) file = {};
    // A file the game cannot read is left as it is, not replaced.
    FileProblem problem = file.problem;
    if (problem == FileProblem::None) {
        const std::string text = with_ini_value(file.bytes, kSection, kKey, std::to_string(zoom));
        // An unchanged zoom writes nothing.
        if (text == file.bytes) return;
        problem = folder.write(text);
        // Unconfirmed counts as remembered and is not reported.
        if (problem == FileProblem::None || problem == FileProblem::Unconfirmed) return;
    }
    // Shared by every failure here, so later failures stay silent.
    static bool said = false;
    if (!said) {
        std::fprintf(stderr, "cirrovane: the zoom is not remembered: the settings file %s %s\n",
                     path.c_str(), why_not(problem).c_str());
        said = true;
    }
}

}  // namespace cirrovane::desktop
