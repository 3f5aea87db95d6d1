#include "platform/qt_services.h"

#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>
#include <chrono>
#include <utility>

#include "platform/atomic_file.h"
#include "platform/bounded_read.h"
#include "platform/form_view.h"
#include "platform/player_folder.h"

namespace cirrovane::platform {

namespace {

QString from_utf8(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Message texts break lines the way the rules' captions do.
QString message_text(std::string_view text) {
    QString s = from_utf8(text);
    s.replace("\r\n", "\n");
    return s;
}

QMessageBox::Icon box_icon(MsgIcon icon) {
    switch (icon) {
        case MsgIcon::Warning:
            return QMessageBox::Warning;
        case MsgIcon::Question:
            return QMessageBox::Question;
        case MsgIcon::Error:
            return QMessageBox::Critical;
        case MsgIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

QtServices::QtServices() = default;
QtServices::~QtServices() = default;

void QtServices::mark_closing() {
    closing_ = true;
    if (pause_loop_ != nullptr) pause_loop_->quit();
}

void QtServices::seed_random_from_clock() {
    const auto now = std::chrono::system_clock::now().time_since_epoch().count();
    std::seed_seq seed{static_cast<std::uint32_t>(now), static_cast<std::uint32_t>(now >> 32)};
    generator_.seed(seed);
}

float QtServices::random() {
    // The top 24 bits fill a float's mantissa exactly, so the result is evenly
    // spread and never rounds up to 1.
    return static_cast<float>(generator_() >> 8) * (1.0f / 16777216.0f);
}

void QtServices::pause(int ms) {
    if (closing_) throw WindowClosing{};
    if (view_ != nullptr) view_->sync();

    using namespace std::chrono;
    const auto deadline = schedule_.next(steady_clock::now(), ms);
    const auto wait = ceil<milliseconds>(deadline - steady_clock::now());

    // Paint while waiting, but keep clicks and close requests queued until the
    // handler has finished, as the rules expect of a pause.
    QEventLoop loop;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(static_cast<int>(std::max<milliseconds::rep>(wait.count(), 0)));
    QEventLoop* const outer = std::exchange(pause_loop_, &loop);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    pause_loop_ = outer;

    if (view_ != nullptr) view_->events_processed();
    // A loop that ends before its timer was ended by the application quitting.
    if (timer.isActive()) closing_ = true;
    if (closing_) throw WindowClosing{};
}

void QtServices::refresh() {
    if (view_ != nullptr) view_->paint_now();
}

MsgResult QtServices::message_box(std::string_view text, std::string_view title, MsgButtons buttons,
                                  MsgIcon icon) {
    if (view_ != nullptr) view_->sync();
    const bool yes_no = buttons == MsgButtons::YesNo;
    QMessageBox box(box_icon(icon), from_utf8(title), message_text(text),
                    yes_no ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, view_);
    if (yes_no) {
        box.setDefaultButton(QMessageBox::Yes);
        // Closing the box is the cautious answer.
        box.setEscapeButton(QMessageBox::No);
    }
    const int answer = box.exec();
    if (!yes_no) return MsgResult::Ok;
    return answer == QMessageBox::Yes ? MsgResult::Yes : MsgResult::No;
}

std::string QtServices::load_picture(std::string_view file) { return pictures_.load_file(file); }

// The names reach the system as the bytes the rules gave, never through a
// decoded QString: a folder whose name is not UTF-8 must work as well as any.
ReadResult QtServices::read_text_file(std::string_view name, std::size_t max_bytes) {
    return read_file(std::string(name), max_bytes);
}

FileError QtServices::write_text_file(std::string_view name, std::string_view text) {
    return replace_file(std::string(name), text);
}

std::string QtServices::file_folder_name() {
    return QString::fromUtf8(current_folder()).toStdString();
}

void QtServices::close_window() {
    closing_ = true;
    if (view_ != nullptr) view_->close_when_idle();
}

}  // namespace cirrovane::platform
