#include "look/message_box_zoom.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>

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
        if (auto* push = qobject_cast<QPushButton*>(button))
            probe.setAutoDefault(push->autoDefault());
        button->setMinimumSize(probe.sizeHint() * zoom);
    }
}

}  // namespace

void zoom_message_box(QMessageBox& box, int zoom) {
    if (zoom < 1) zoom = 1;
    box.setFont(font_for(TextStyle{}, zoom));
    zoom_icon(box, zoom);
    zoom_layout(box, zoom);
    zoom_buttons(box, zoom);
}

}  // namespace cirrovane::desktop
