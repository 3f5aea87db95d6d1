/*
 * Hands the save file to the current-folder file code, and quits by closing the window.
 */
#include "host/qt_host.h"

#include <QMetaObject>
#include <QString>
#include <QWidget>

#include "files/player_folder.h"
#include "files/save_file_io.h"

namespace cirrovane::desktop {

SaveFileText QtHost::read_save(std::size_t most) { return read_save_file(most); }

FileProblem QtHost::write_save(std::string_view bytes) { return write_save_file(bytes); }

std::string QtHost::save_folder_name() {
    // Bytes that are not UTF-8 are shown as replacement characters.
    return QString::fromUtf8(current_folder()).toStdString();
}

void QtHost::quit() {
    // Queued, so the close runs from the event loop after the current handler returns rather than
    // inside it.
    if (window_ != nullptr)
        QMetaObject::invokeMethod(window_, &QWidget::close, Qt::QueuedConnection);
}

}  // namespace cirrovane::desktop
