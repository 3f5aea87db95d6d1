#pragma once

namespace cirrovane::desktop {

// A write that cannot be done fails as an error, rather than ending the
// program with a signal: a warning to a closed stream (cirrovane 2>&1 | true)
// is dropped (EPIPE), and a save past a file-size limit (ulimit -f) fails
// with EFBIG and is reported like any other failed save. Call once the
// command line is handled, so that --help piped into head ends as quietly as
// any other command.
void let_failed_writes_fail();

}  // namespace cirrovane::desktop
