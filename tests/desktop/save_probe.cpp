// Saves the game once, as the refit screen's 保　存 does, through the real
// save command and the real file code: for the tests that fail or kill a save
// at each of its system calls. Every message box prints "box: " and its text
// on one line of stdout and is answered Yes.
//
// Usage: save_probe STAGE    (replaces spdata.txt in the current folder)
//
// The file work of the save is bracketed by two look-ups of paths that never
// exist, so that a system-call trace shows where it begins and ends:
// /proc/self/save-probe-begin after the question is answered, and
// /proc/self/save-probe-end before any later box and at the end.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/qt_services.h"
#include "runtime/form1.h"
#include "savedata/save_commands.h"
#include "savedata/save_file.h"

namespace {

class PrintingServices : public cirrovane::platform::QtServices {
  public:
    cirrovane::MsgResult message_box(std::string_view text, std::string_view,
                                     cirrovane::MsgButtons buttons, cirrovane::MsgIcon) override {
        end_of_save();
        const std::string line = "box: " + std::string(text) + "\n";
        std::fputs(line.c_str(), stdout);
        std::fflush(stdout);
        if (buttons == cirrovane::MsgButtons::Ok) return cirrovane::MsgResult::Ok;
        ::access("/proc/self/save-probe-begin", F_OK);
        saving_ = true;
        return cirrovane::MsgResult::Yes;
    }

    void end_of_save() {
        if (saving_) ::access("/proc/self/save-probe-end", F_OK);
        saving_ = false;
    }

  private:
    bool saving_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: save_probe STAGE\n");
        return 2;
    }
    const auto stage = static_cast<cirrovane::whole>(std::atoi(argv[1]));
    PrintingServices services;
    cirrovane::Form1 form(services);
    cirrovane::apply({stage, 250, 45, 35, 200, 3, 12, 4, 0, 10, 2, 1234, 3, 3, 1, 2, 2}, form.st);
    form.ui.shipablup.visible = true;  // the refit screen, where saving is allowed
    cirrovane::savedata_click(form);
    services.end_of_save();
    return 0;
}
