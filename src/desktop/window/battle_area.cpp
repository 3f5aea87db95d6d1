#include "window/battle_area.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cmath>
#include <utility>

#include "look/app_setup.h"
#include "screen/overloaded.h"
#include "window/accessibility.h"

namespace cirrovane::desktop {

namespace {

// Text and wide lines reach a little past their boxes (italic overhang,
// pen width), so repaints take in a margin.
constexpr int kMargin = 3;

// A frame that changes a few separate places repaints just those; past this
// many, working out the exact region costs more than painting the one box
// that holds them all, as when thirty shells are in the air.
constexpr std::size_t kMostDirtyBoxes = 8;

}  // namespace

BattleArea::BattleArea(QWidget* parent) : QWidget(parent) {
    install_accessibility();
    setMouseTracking(true);
    // Tab and a click give the area the focus: its arrow keys then move the
    // cursor, and a screen reader reads its description.
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent fills its whole area, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BattleArea::set_zoom(int zoom) {
    if (zoom == zoom_) return;
    zoom_ = zoom;
    update();
}

void BattleArea::set_picture(Picture picture, const QPixmap& pixmap) {
    QPixmap& slot = pictures_[index_of(picture)];
    if (slot.cacheKey() == pixmap.cacheKey()) return;
    slot = pixmap;
    repaint_all_ = true;
    update();
}

QRect BattleArea::zoomed(const QRect& box) const {
    return {box.topLeft() * zoom_, box.size() * zoom_};
}

void BattleArea::render(const BattleAreaModel& model) {
    model_ = model;
    redraw();
}

// The list depends on the focus too: the crosshair and the ring show only
// while the area has it.
void BattleArea::redraw() {
    draw_battle_area(model_, hasFocus(), list_);
    std::array<bool, kDrawKeys> listed{};
    for (const DrawItem& item : list_.items) {
        listed[item.key] = true;
        std::optional<DrawItem>& was = shown_[item.key];
        if (was && *was == item) continue;
        if (was) mark(boxes_[item.key]);
        boxes_[item.key] = box_of(item);
        mark(boxes_[item.key]);
        was = item;
    }
    for (std::size_t key = 0; key < kDrawKeys; ++key) {
        if (listed[key] || !shown_[key]) continue;
        mark(boxes_[key]);
        shown_[key].reset();
    }

    if (repaint_all_) dirty_.assign(1, QRect(0, 0, kBattleWidth, kBattleHeight));
    repaint_all_ = false;
    if (dirty_.empty()) return;
    QRegion region;
    if (dirty_.size() > kMostDirtyBoxes) {
        QRect all;
        for (const QRect& part : dirty_)
            all |= part;
        region = zoomed(all);
    } else {
        for (const QRect& part : dirty_)
            region += zoomed(part);
    }
    update(region);
    dirty_.clear();
}

QRect BattleArea::box_of(const DrawItem& item) {
    return std::visit(
        Overloaded{
            [](const DrawPicture& d) { return QRect(d.left, d.top, d.width, d.height); },
            [&](const DrawText& d) {
                return QRect(QPoint(d.left, d.top), laid_out(item.key, d).size);
            },
            [](const DrawLine& d) {
                const int reach = d.width / 2 + 1;
                return QRectF(QPointF(d.x1, d.y1), QPointF(d.x2, d.y2))
                    .normalized()
                    .toAlignedRect()
                    .adjusted(-reach, -reach, reach, reach);
            },
            [](const FillBox& d) { return QRect(d.left, d.top, d.width, d.height); },
        },
        item.shape);
}

const BattleArea::LaidOut& BattleArea::laid_out(std::uint16_t key, const DrawText& text) {
    LaidOut& laid = texts_[key];
    if (laid.text == text.text && laid.font == text.font && !laid.lines.empty()) return laid;
    laid.text = text.text;
    laid.font = text.font;
    laid.qt_font = qt_font(text.font);
    laid.lines.clear();
    const QFontMetrics metrics(laid.qt_font);
    laid.line_height = metrics.lineSpacing();
    int widest = 0;
    for (const QString& line : QString::fromStdString(text.text).split(QLatin1Char('\n'))) {
        QStaticText shaped(line);
        shaped.setTextFormat(Qt::PlainText);
        shaped.prepare(QTransform(), laid.qt_font);
        widest = std::max(widest, metrics.horizontalAdvance(line));
        laid.lines.push_back(std::move(shaped));
    }
    laid.size = QSize(widest, laid.line_height * static_cast<int>(laid.lines.size()));
    return laid;
}

void BattleArea::describe(const std::string& description) {
    QString words = caption_text(description);
    if (words == description_) return;
    description_ = std::move(words);
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

// A sprite that moves a little overlaps where it was, and a label touches its
// ship: boxes that overlap become one box that covers both.
void BattleArea::mark(const QRect& covered) {
    QRect box = covered.adjusted(-kMargin, -kMargin, kMargin, kMargin);
    for (std::size_t i = 0; i < dirty_.size();) {
        if (dirty_[i].intersects(box)) {
            box |= dirty_[i];
            dirty_[i] = dirty_.back();
            dirty_.pop_back();
            i = 0;  // the grown box may now reach boxes already passed
        } else {
            ++i;
        }
    }
    dirty_.push_back(box);
}

void BattleArea::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.fillRect(event->rect(), qt_colour(list_.background));
    const QRegion& region = event->region();
    // Everything is placed in battle-area pixels; the zoom is the painter's.
    // Text under it is drawn from its outlines at the larger size.
    p.scale(zoom_, zoom_);
    for (const DrawItem& item : list_.items) {
        const QRect box = boxes_[item.key].adjusted(-kMargin, -kMargin, kMargin, kMargin);
        if (region.intersects(zoomed(box))) draw(p, item);
    }
}

void BattleArea::draw(QPainter& p, const DrawItem& item) {
    std::visit(Overloaded{
                   [&](const DrawPicture& d) { draw_picture(p, d); },
                   [&](const DrawText&) { draw_text(p, item); },
                   [&](const DrawLine& d) {
                       p.setPen(QPen(qt_colour(d.colour), d.width, Qt::SolidLine, Qt::FlatCap));
                       p.drawLine(QPointF(d.x1, d.y1), QPointF(d.x2, d.y2));
                   },
                   [&](const FillBox& d) {
                       p.fillRect(QRect(d.left, d.top, d.width, d.height), qt_colour(d.colour));
                   },
               },
               item.shape);
}

void BattleArea::draw_picture(QPainter& p, const DrawPicture& picture) const {
    const QPixmap& pixmap = pictures_[index_of(picture.picture)];
    // The picture shows at its own size, cut to the sprite's box.
    const QSize size = pixmap.size().boundedTo(QSize(picture.width, picture.height));
    if (size.isEmpty()) return;
    // Pixel art stays crisp at any scale: the target starts and ends on whole
    // device pixels and is filled by nearest-neighbour sampling.
    const qreal dpr = p.device()->devicePixelRatioF() * zoom_;
    const auto device = [dpr](int v) { return std::round(v * dpr) / dpr; };
    const QRectF target(
        QPointF(device(picture.left), device(picture.top)),
        QPointF(device(picture.left + size.width()), device(picture.top + size.height())));
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawPixmap(target, pixmap, QRectF(QPointF(0, 0), size));
}

void BattleArea::draw_text(QPainter& p, const DrawItem& item) {
    const auto& text = std::get<DrawText>(item.shape);
    const LaidOut& laid = laid_out(item.key, text);
    p.setFont(laid.qt_font);
    p.setPen(qt_colour(text.colour));
    QPointF at(text.left, text.top);
    for (const QStaticText& line : laid.lines) {
        // A centred line never starts left of the box: the box is as wide as
        // the widest line's whole-pixel advance, which its exact width can pass.
        const qreal indent =
            text.centred ? std::max<qreal>(0, (laid.size.width() - line.size().width()) / 2) : 0;
        p.drawStaticText(at + QPointF(indent, 0), line);
        at.ry() += laid.line_height;
    }
}

void BattleArea::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    redraw();
}

void BattleArea::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    redraw();
}

void BattleArea::mousePressEvent(QMouseEvent* event) {
    emit pointed(PointerEvent::Down, unzoomed(event->position()));
}

void BattleArea::mouseMoveEvent(QMouseEvent* event) {
    emit pointed(PointerEvent::Moved, unzoomed(event->position()));
}

void BattleArea::keyPressEvent(QKeyEvent* event) {
    const bool shift = (event->modifiers() & Qt::ShiftModifier) != 0;
    const bool repeated = event->isAutoRepeat();
    switch (event->key()) {
        case Qt::Key_Left:
            emit key_pressed(BattleKey::Left, shift, repeated);
            return;
        case Qt::Key_Right:
            emit key_pressed(BattleKey::Right, shift, repeated);
            return;
        case Qt::Key_Up:
            emit key_pressed(BattleKey::Up, shift, repeated);
            return;
        case Qt::Key_Down:
            emit key_pressed(BattleKey::Down, shift, repeated);
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            emit key_pressed(BattleKey::Order, shift, repeated);
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}

}  // namespace cirrovane::desktop
