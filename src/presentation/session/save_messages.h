#pragma once

#include <string>

#include "savefile/save_file.h"
#include "session/host.h"

namespace cirrovane {

// The messages about the save file, in the game's words: what went wrong
// with the file on the disk, for saving and loading alike, and what is wrong
// with the text of a save that cannot be loaded.
std::string file_problem_message(FileProblem problem);
std::string save_error_message(const SaveError& error);

}  // namespace cirrovane
