#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "platform/pause_schedule.h"
#include "platform/picture_cache.h"
#include "runtime/services.h"

class QEventLoop;

namespace cirrovane::platform {

class FormView;

// The services of the real window. The view attaches itself so that pauses,
// refreshes and message boxes can show the controls as the rules left them.
class QtServices : public Services {
  public:
    QtServices();
    ~QtServices() override;

    void attach(FormView* view) { view_ = view; }
    PictureCache& pictures() { return pictures_; }

    // The window is going away: the next pause throws WindowClosing, and a
    // pause in progress ends at once.
    void mark_closing();
    bool closing() const { return closing_; }

    // Called by the dispatcher around every handler.
    void handler_started() { schedule_.restart(); }

    void seed_random_from_clock() override;
    float random() override;
    void pause(int ms) override;
    void refresh() override;
    MsgResult message_box(std::string_view text, std::string_view title, MsgButtons buttons,
                          MsgIcon icon) override;
    std::string load_picture(std::string_view file) override;
    ReadResult read_text_file(std::string_view name, std::size_t max_bytes) override;
    FileError write_text_file(std::string_view name, std::string_view text) override;
    std::string file_folder_name() override;
    void close_window() override;

  private:
    std::mt19937 generator_;
    PictureCache pictures_;
    PauseSchedule schedule_;
    FormView* view_ = nullptr;
    QEventLoop* pause_loop_ = nullptr;  // the loop of the pause in progress, if any
    bool closing_ = false;
};

}  // namespace cirrovane::platform
