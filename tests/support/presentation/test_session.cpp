#include "test_session.h"

namespace cirrovane::testing {

void TestSession::start(const std::vector<float>& draws) {
    random.draws.insert(random.draws.end(), draws.begin(), draws.end());
    session.start();
}

void TestSession::play(const Input& input) {
    pauses.clear();
    session.submit(input);
    while (const std::optional<int> pause = session.advance()) {
        pauses.push_back(*pause);
        if (on_frame) on_frame(session.screen(), *pause);
    }
}

void TestSession::set_out(const SaveRecord& record, const std::vector<float>& fleet) {
    host.save_file = format_save(record);
    host.answers.push_back(true);
    random.draws.insert(random.draws.end(), fleet.begin(), fleet.end());
    play(LoadGame{});
    play(NextStage{});
    host.boxes.clear();
}

}  // namespace cirrovane::testing
