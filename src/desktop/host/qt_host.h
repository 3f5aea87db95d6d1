#pragma once

#include "session/host.h"

class QWidget;

namespace cirrovane::desktop {

// What the game asks of the desktop: the save file in the current folder, and
// closing the window to leave.
class QtHost final : public Host {
  public:
    explicit QtHost(QWidget* window = nullptr) : window_(window) {}

    SaveFileText read_save(std::size_t most) override;
    FileProblem write_save(std::string_view bytes) override;
    std::string save_folder_name() override;
    // The window closes once the input that asked has been handled.
    void quit() override;

  private:
    QWidget* window_;
};

}  // namespace cirrovane::desktop
