#include "look/message_box_zoom.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <cmath>

#include "look/app_setup.h"

namespace cirrovane::desktop {

namespace {

QStyle::StandardPixmap standard_icon(QMessageBox::Icon icon) {
    switch (icon) {
        case QMessageBox::Warning:
            return QStyle::SP_MessageBoxWarning;
        case QMessageBox::Critical:
            return QStyle::SP_MessageBoxCritical;
        case QMessageBox::Question:
            return QStyle::SP_MessageBoxQuestion;
        case QMessageBox::Information:
        case QMessageBox::NoIcon:
            break;
    }
    return QStyle::SP_MessageBoxInformation;
}

// The icon as the box shows it at 1×, each of its pixels a square of zoom ×
// zoom: the style has it no larger, and at a whole factor it stays sharp.
void zoom_icon(QMessageBox& box, int zoom) {
    // The box keeps its icon in a label of this name since Qt 4.
    auto* label = box.findChild<QLabel*>("qt_msgboxex_icon_label");
    if (box.icon() == QMessageBox::NoIcon || label == nullptr) return;
    const QStyle* style = box.style();
    const int side = style->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
    const qreal ratio = box.devicePixelRatioF();
    const QPixmap one = style->standardIcon(standard_icon(box.icon()), nullptr, &box)
                            .pixmap(QSize(side, side), ratio);
    if (one.isNull()) return;
    QPixmap zoomed = one.scaled(one.size() * zoom, Qt::KeepAspectRatio, Qt::FastTransformation);
    zoomed.setDevicePixelRatio(one.devicePixelRatio());
    label->setPixmap(zoomed);
}

// The layout's margins, spacing and the indent beside the icon.
void zoom_layout(QMessageBox& box, int zoom) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr) return;
    grid->setContentsMargins(grid->contentsMargins() * zoom);
    grid->setHorizontalSpacing(grid->horizontalSpacing() * zoom);
    grid->setVerticalSpacing(grid->verticalSpacing() * zoom);
    for (int i = 0; i < grid->count(); ++i) {
        if (QSpacerItem* indent = grid->itemAt(i)->spacerItem()) {
            const QSize size = indent->sizeHint();
            indent->changeSize(size.width() * zoom, size.height(), QSizePolicy::Fixed,
                               QSizePolicy::Fixed);
        }
    }
    grid->invalidate();
}

// Each button at least `zoom` times the size it has at 1×, frame and all: the
// style sizes a frame, and the smallest width of a button, for 1× alone.
void zoom_buttons(QMessageBox& box, int zoom) {
    if (auto* row = box.findChild<QDialogButtonBox*>(); row != nullptr && row->layout() != nullptr)
        row->layout()->setSpacing(row->layout()->spacing() * zoom);
    const QFont one = font_for(TextStyle{}, 1);
    for (QAbstractButton* button : box.buttons()) {
        QPushButton probe(button->text());
        probe.setFont(one);
        probe.setIcon(button->icon());
        probe.setIconSize(button->iconSize());
        if (auto* push = qobject_cast<QPushButton*>(button))
            probe.setAutoDefault(push->autoDefault());
        button->setMinimumSize(probe.sizeHint() * zoom);
        button->setIconSize(button->iconSize() * zoom);
    }
}

// The text wraps where it would at 1×, that many times as wide. Qt's box
// wraps its text once the box would pass half the screen or 500 pixels, and
// never grows past the screen less 480 pixels or 1000: the text keeps within
// those as the box shows it on this screen.
void zoom_text_width(QMessageBox& box, int zoom) {
    auto* text = box.findChild<QLabel*>("qt_msgbox_label");
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    const QScreen* screen = box.screen();
    if (text == nullptr || grid == nullptr || screen == nullptr) return;
    int beside = grid->contentsMargins().left() + grid->contentsMargins().right() +
                 2 * grid->horizontalSpacing();
    for (int i = 0; i < grid->count(); ++i) {
        QLayoutItem* item = grid->itemAt(i);
        const bool beside_text = item->widget() != text && item->widget() != nullptr &&
                                 !item->widget()->inherits("QDialogButtonBox") &&
                                 !item->widget()->isHidden();
        if (beside_text || item->spacerItem() != nullptr) beside += item->sizeHint().width();
    }
    const int screen_width = screen->availableGeometry().width();
    const int soft = std::min(screen_width / 2, 500);
    const int hard = screen_width <= 1024 ? screen_width : std::min(screen_width - 480, 1000);
    // Laid out in fractions of a pixel, a line needs its whole advance and a
    // pixel more not to wrap.
    qreal natural = 0;
    const QFontMetricsF metrics(box.font());
    for (const QString& line : box.text().split('\n'))
        natural = std::max(natural, metrics.horizontalAdvance(line));
    const int whole = static_cast<int>(std::ceil(natural)) + 1;
    const int at_one = std::max(0, soft - beside / zoom);
    text->setMinimumWidth(std::max(0, std::min({whole, at_one * zoom, hard - beside})));
}

}  // namespace

void zoom_message_box(QMessageBox& box, int zoom) {
    if (zoom < 1) zoom = 1;
    box.setFont(font_for(TextStyle{}, zoom));
    zoom_icon(box, zoom);
    zoom_layout(box, zoom);
    zoom_buttons(box, zoom);
    if (zoom > 1) zoom_text_width(box, zoom);
}

}  // namespace cirrovane::desktop
