#pragma once

#include <QRadioButton>

namespace cirrovane::desktop {

// A shell kind's option in the control panel. Its own class only so that
// assistive technology can be given its own reading of it.
class ShellOption : public QRadioButton {
    Q_OBJECT

  public:
    using QRadioButton::QRadioButton;
};

}  // namespace cirrovane::desktop
