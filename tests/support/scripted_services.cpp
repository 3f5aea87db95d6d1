/*
 * Implements the headless services. Random draws pop from the script and then come from a seeded
 * Mersenne Twister. Pauses are logged and can end a test by throwing. Message boxes log themselves
 * and answer from a queue. Files are read from and written to in-memory maps, with any scripted
 * error checked first. Every call leaves its trace in a public field for the test to inspect.
 */
#include "scripted_services.h"

#include <numeric>
#include <stdexcept>

namespace cirrovane::testing {

float ScriptedServices::random() {
    // Counted before the script is checked, so a draw that ends in the throw below is counted too.
    ++draws_taken;
    if (!draws.empty()) {
        const float r = draws.front();
        draws.pop_front();
        return r;
    }
    if (!has_fallback_) throw std::logic_error("the test ran out of scripted random draws");
    // 24 bits fill a float's mantissa exactly and keep the result below 1.
    return static_cast<float>(fallback_() >> 8) * (1.0f / 16777216.0f);
}

void ScriptedServices::pause(int ms) {
    // A shell that is never moved on keeps a volley in flight for ever; the
    // test fails instead of hanging. The longest real turn pauses some 21000
    // times.
    if (pauses.size() >= kMostPauses) throw std::logic_error("the game never stops pausing");
    // The index is taken before the push, so close_at_pause 0 throws on the very first pause,
    // after it has been recorded and on_pause has seen it.
    const int index = static_cast<int>(pauses.size());
    pauses.push_back(ms);
    if (on_pause) on_pause(ms);
    if (index == close_at_pause) throw WindowClosing{};
}

MsgResult ScriptedServices::message_box(std::string_view text, std::string_view title,
                                        MsgButtons buttons, MsgIcon icon) {
    boxes.push_back({std::string(text), std::string(title), buttons, icon});
    // A box with only Ok offers no choice, so it answers Ok without taking anything from the
    // answers queue.
    if (buttons == MsgButtons::Ok) return MsgResult::Ok;
    if (answers.empty()) return MsgResult::Yes;
    const MsgResult answer = answers.front();
    answers.pop_front();
    return answer;
}

std::string ScriptedServices::load_picture(std::string_view file) {
    pictures_loaded.emplace_back(file);
    return "file:" + std::string(file);
}

ReadResult ScriptedServices::read_text_file(std::string_view name, std::size_t max_bytes) {
    const std::string key(name);
    // A scripted read error wins even over a file that is present in files.
    if (auto e = read_errors.find(key); e != read_errors.end()) return {e->second, {}};
    auto f = files.find(key);
    if (f == files.end()) return {FileError::NotFound, {}};
    // A file longer than max_bytes is refused whole; one exactly max_bytes long is returned.
    if (f->second.size() > max_bytes) return {FileError::TooLarge, {}};
    return {FileError::None, f->second};
}

FileError ScriptedServices::write_text_file(std::string_view name, std::string_view text) {
    const std::string key(name);
    // A scripted write error leaves any stored file as it was; otherwise the text replaces the
    // earlier contents.
    if (auto e = write_errors.find(key); e != write_errors.end()) return e->second;
    files[key] = std::string(text);
    return FileError::None;
}

int ScriptedServices::total_pause_ms() const {
    // Sums in int, so an empty list gives 0.
    return std::accumulate(pauses.begin(), pauses.end(), 0);
}

}  // namespace cirrovane::testing
