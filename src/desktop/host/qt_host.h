#pragma once

#include "session/host.h"

class QWidget;

namespace cirrovane::desktop {

// What the game asks of the desktop: message boxes over the window, the save
// file in the current folder, and closing the window to leave.
class QtHost final : public Host {
  public:
    explicit QtHost(QWidget* window) : window_(window) {}

    bool ask(const Message& message) override;
    void tell(const Message& message) override;
    SaveFileText read_save(std::size_t most) override;
    FileProblem write_save(std::string_view bytes) override;
    std::string save_folder_name() override;
    // The window closes once the input that asked has been handled.
    void quit() override;

  private:
    QWidget* window_;
};

}  // namespace cirrovane::desktop
