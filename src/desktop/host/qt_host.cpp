#include "host/qt_host.h"

#include <QMessageBox>
#include <QMetaObject>
#include <QString>
#include <QWidget>

#include "files/player_folder.h"
#include "files/save_file_io.h"
#include "look/app_setup.h"
#include "look/message_box_zoom.h"

namespace cirrovane::desktop {

namespace {

QMessageBox::Icon box_icon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Warning:
            return QMessageBox::Warning;
        case MessageIcon::Question:
            return QMessageBox::Question;
        case MessageIcon::Error:
            return QMessageBox::Critical;
        case MessageIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

bool QtHost::ask(const Message& message) {
    QMessageBox box(box_icon(message.icon), caption_text(message.title), caption_text(message.text),
                    QMessageBox::Yes | QMessageBox::No, window_);
    box.setDefaultButton(QMessageBox::Yes);
    // Closing the box is the cautious answer.
    box.setEscapeButton(QMessageBox::No);
    zoom_message_box(box, application_zoom());
    return box.exec() == QMessageBox::Yes;
}

void QtHost::tell(const Message& message) {
    QMessageBox box(box_icon(message.icon), caption_text(message.title), caption_text(message.text),
                    QMessageBox::Ok, window_);
    zoom_message_box(box, application_zoom());
    box.exec();
}

SaveFileText QtHost::read_save(std::size_t most) { return read_save_file(most); }

FileProblem QtHost::write_save(std::string_view bytes) { return write_save_file(bytes); }

std::string QtHost::save_folder_name() {
    // Bytes that are not UTF-8 are shown as replacement characters.
    return QString::fromUtf8(current_folder()).toStdString();
}

void QtHost::quit() {
    if (window_ != nullptr)
        QMetaObject::invokeMethod(window_, &QWidget::close, Qt::QueuedConnection);
}

}  // namespace cirrovane::desktop
