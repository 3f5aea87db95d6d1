/*
 * Answers file requests from memory, the scripted problems taking precedence over the stored file.
 */
#include "scripted_host.h"

namespace cirrovane::testing {

SaveFileText ScriptedHost::read_save(std::size_t most) {
    if (read_problem != FileProblem::None) return {read_problem, {}};
    if (!save_file) return {FileProblem::NotFound, {}};
    if (save_file->size() > most) return {FileProblem::TooLarge, {}};
    saved_by_another = false;
    return {FileProblem::None, *save_file};
}

FileProblem ScriptedHost::write_save(std::string_view bytes) {
    // An unconfirmed write still stores the bytes; any other problem keeps the old file, and the
    // problem is returned either way.
    if (write_problem == FileProblem::None || write_problem == FileProblem::Unconfirmed) {
        save_file = std::string(bytes);
        saved_by_another = false;
    }
    return write_problem;
}

FileProblem ScriptedHost::export_save() {
    ++exports;
    return export_problem;
}

}  // namespace cirrovane::testing
