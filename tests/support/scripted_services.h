#pragma once

#include <deque>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "runtime/services.h"

namespace cirrovane::testing {

// Services for headless tests: random draws come from a script (then from a
// seeded generator, if one is set), pauses are only recorded, message boxes
// answer from a script and files live in memory.
class ScriptedServices : public Services {
  public:
    // Draws to hand out before falling back to the seeded generator.
    std::deque<float> draws;
    // With no fallback, running out of scripted draws is a test failure.
    void use_fallback_seed(unsigned seed) {
        fallback_.seed(seed);
        has_fallback_ = true;
    }
    int draws_taken = 0;

    std::vector<int> pauses;
    static constexpr std::size_t kMostPauses = 1000000;
    std::function<void(int ms)> on_pause;  // e.g. to record what the controls show
    int refreshes = 0;
    // Throw WindowClosing from the pause with this index (0-based); -1: never.
    int close_at_pause = -1;

    struct Box {
        std::string text, title;
        MsgButtons buttons;
        MsgIcon icon;
    };
    std::vector<Box> boxes;
    std::deque<MsgResult> answers;  // Yes when the script is empty

    std::map<std::string, std::string> files;
    std::map<std::string, FileError> read_errors, write_errors;
    std::string folder = "/home/player/.local/share/cirrovane";
    std::vector<std::string> pictures_loaded;
    bool closed = false;

    void seed_random_from_clock() override { ++seeds; }
    int seeds = 0;
    float random() override;
    void pause(int ms) override;
    void refresh() override { ++refreshes; }
    MsgResult message_box(std::string_view text, std::string_view title, MsgButtons buttons,
                          MsgIcon icon) override;
    std::string load_picture(std::string_view file) override;
    ReadResult read_text_file(std::string_view name, std::size_t max_bytes) override;
    FileError write_text_file(std::string_view name, std::string_view text) override;
    std::string file_folder_name() override { return folder; }
    void close_window() override { closed = true; }

    int total_pause_ms() const;

  private:
    std::mt19937 fallback_;
    bool has_fallback_ = false;
};

}  // namespace cirrovane::testing
