/*
 * Plays the session as a front end would, looping until nothing is left pending.
 */
#include "test_session.h"

namespace cirrovane::testing {

void TestSession::start(const std::vector<float>& draws) {
    random.draws.insert(random.draws.end(), draws.begin(), draws.end());
    session.start();
}

void TestSession::play(const Input& input) {
    pauses.clear();
    session.submit(input);
    settle();
}

void TestSession::settle() {
    // Each pass handles one thing in order: an open box first, then the next frame of a playing
    // turn, then one waiting input; the loop ends when none is left.
    for (;;) {
        if (session.asking()) {
            const MessageBox& box = *session.screen().box;
            boxes.push_back(box);
            bool yes = true;
            // A message, or a question once the script is spent, is answered yes.
            if (box.question && !answers.empty()) {
                yes = answers.front();
                answers.pop_front();
            }
            session.submit(Answer{yes});
        } else if (const std::optional<int> pause = session.advance()) {
            pauses.push_back(*pause);
            if (on_frame) on_frame(session.screen(), *pause);
        } else if (session.waiting_inputs() > 0 && !session.quitting()) {
            session.handle_waiting();
        } else {
            return;
        }
    }
}

void TestSession::set_out(const SaveRecord& record, const std::vector<float>& fleet) {
    host.save_file = format_save(record);
    answers.push_back(true);
    random.draws.insert(random.draws.end(), fleet.begin(), fleet.end());
    play(LoadGame{});
    play(NextStage{});
    // The boxes of loading and setting out are cleared, so the test sees only its own.
    boxes.clear();
}

}  // namespace cirrovane::testing
