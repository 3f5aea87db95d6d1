/*
 * Binds the save file's fixed name to the bounded reader and the whole-file replacer, both working
 * in the current folder.
 */
#include "files/save_file_io.h"

#include "files/atomic_file.h"
#include "files/bounded_read.h"
#include "savefile/save_file.h"

namespace cirrovane::desktop {

SaveFileText read_save_file(std::size_t most) { return read_file(kSaveFileName, most); }

FileProblem write_save_file(std::string_view bytes) { return replace_file(kSaveFileName, bytes); }

}  // namespace cirrovane::desktop
