#include "scripted_host.h"

namespace cirrovane::testing {

SaveFileText ScriptedHost::read_save(std::size_t most) {
    if (read_problem != FileProblem::None) return {read_problem, {}};
    if (!save_file) return {FileProblem::NotFound, {}};
    if (save_file->size() > most) return {FileProblem::TooLarge, {}};
    return {FileProblem::None, *save_file};
}

FileProblem ScriptedHost::write_save(std::string_view bytes) {
    if (write_problem == FileProblem::None || write_problem == FileProblem::Unconfirmed)
        save_file = std::string(bytes);
    return write_problem;
}

}  // namespace cirrovane::testing
