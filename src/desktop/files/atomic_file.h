#pragma once

#include <fcntl.h>

#include <string>
#include <string_view>

#include "session/host.h"

namespace cirrovane::desktop {

// Replaces the file at a byte path with new contents, so that whatever fails
// and wherever the program dies, the file holds either its old bytes or the
// new ones, and a failure is never taken for success.
//
// The new bytes go to a temporary file beside the target, are synced to the
// disk, and then renamed over the target; the folder is synced last. The
// player's own links are followed and the file they lead to is replaced in
// its own folder, so the link stays a link; another user's link gives
// ForeignLink and nothing is written. Any failure before the rename gives
// WriteFailed, removes the temporary file and leaves the old file as it was.
// Unconfirmed: the new bytes replaced the old, but the folder could not be
// synced, so a power cut could still bring the old file back.
//
// The new file keeps the old one's permissions, with the owner's reading and
// writing added. A temporary file left by a save that was killed is removed by
// the next; one that another save, say another game's in the same folder, is
// still writing is left alone.
//
// With Links::Refuse no link is followed or replaced: a link at the path
// gives WriteFailed and is left as it is.
//
// A relative path is taken from the open folder `from`, as openat takes it.
enum class Links { FollowOwn, Refuse };
FileProblem replace_file(const std::string& path, std::string_view bytes,
                         Links links = Links::FollowOwn, int from = AT_FDCWD);

// Whether `name` has the exact form of replace_file's temporary files for a
// target named `target` in the same folder: "." target ".saving-" and six
// letters or digits.
bool is_temporary_for(std::string_view name, std::string_view target);

}  // namespace cirrovane::desktop
