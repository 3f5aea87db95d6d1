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

#include "files/picture_store.h"
#include "look/app_setup.h"
#include "window/accessibility.h"

namespace cirrovane::desktop {

namespace {

// The ships, the move ghost and the shells first, then the blast, the ship
// labels, the preview line, the damage figure and the board on top.
constexpr std::size_t kGhost = kShipSlots;
constexpr std::size_t kFirstShell = kGhost + 1;
constexpr std::size_t kBlast = kFirstShell + kShipSlots * kMostGuns;
constexpr std::size_t kFirstLabel = kBlast + 1;
constexpr std::size_t kPreview = kFirstLabel + kShipSlots;
constexpr std::size_t kDamage = kPreview + 1;
constexpr std::size_t kBoard = kDamage + 1;
constexpr std::size_t kCursor = kBoard + 1;
constexpr std::size_t kItems = kCursor + 1;

// The crosshair: four arms of a few pixels around the pixel it points at,
// which stays clear so that what lies under it shows.
constexpr int kCrosshairReach = 5;
constexpr int kCrosshairGap = 2;

// An arrow key moves the cursor one pixel, ten with Shift.
constexpr int kCursorStep = 1;
constexpr int kCursorLeap = 10;

// Text and wide lines reach a little past their boxes (italic overhang,
// pen width), so repaints take in a margin.
constexpr int kMargin = 3;

// A frame that changes a few separate places repaints just those; past this
// many, working out the exact region costs more than painting the one box
// that holds them all, as when thirty shells are in the air.
constexpr std::size_t kMostDirtyBoxes = 8;

int px(float v) { return static_cast<int>(std::lround(v)); }

}  // namespace

BattleArea::BattleArea(PictureStore& pictures, QWidget* parent)
    : QWidget(parent), pictures_(pictures), items_(kItems) {
    install_accessibility();
    setMouseTracking(true);
    // Tab and a click give the area the focus: its arrow keys then move the
    // cursor, and a screen reader reads its description.
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent fills its whole area, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);

    const auto text_item = [this](std::size_t i, TextStyle style, Tint tint, bool centred) {
        Item& item = items_[i];
        item.kind = Item::Kind::Text;
        item.tint = tint;
        item.centred = centred;
        item.font = font_for(style);
    };
    for (std::size_t s = 0; s < kShipSlots; ++s)
        text_item(kFirstLabel + s, TextStyle{}, Tint::Black, false);
    text_item(kDamage, kDamageStyle, Tint::Red, false);
    text_item(kBoard, kBoardStyle, Tint::Black, true);
    items_[kPreview].kind = Item::Kind::Line;
    items_[kCursor].kind = Item::Kind::Crosshair;
}

void BattleArea::set_zoom(int zoom) {
    if (zoom == zoom_) return;
    zoom_ = zoom;
    update();
}

QRect BattleArea::zoomed(const QRect& box) const {
    return QRect(box.topLeft() * zoom_, box.size() * zoom_);
}

void BattleArea::render(const BattleAreaModel& model) {
    reload_fleet_pictures(model);
    const bool repaint_all = pictures_.generation() != picture_generation_;
    picture_generation_ = pictures_.generation();

    // The ships and their labels in the model's order, bottom first.
    const auto slot = [&model](std::size_t i) {
        return static_cast<std::size_t>(std::clamp(model.ship_order[i], 0, kShipSlots - 1));
    };
    for (std::size_t i = 0; i < kShipSlots; ++i)
        show_sprite(items_[i], model.ships[slot(i)]);
    show_sprite(items_[kGhost], model.ghost);
    for (std::size_t k = 0; k < model.shells.size(); ++k)
        show_sprite(items_[kFirstShell + k], model.shells[k]);
    show_sprite(items_[kBlast], model.blast);
    for (std::size_t i = 0; i < kShipSlots; ++i)
        show_text(items_[kFirstLabel + i], model.ship_labels[slot(i)]);
    show_line(items_[kPreview], model.preview);
    show_text(items_[kDamage], model.damage);
    show_text(items_[kBoard], model.board);
    show_crosshair(items_[kCursor], model.cursor);

    if (repaint_all) dirty_.assign(1, QRect(0, 0, kBattleWidth, kBattleHeight));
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

// A new fleet reads the enemy pictures it shows again, so that a picture a
// player has replaced shows from the next stage on.
void BattleArea::reload_fleet_pictures(const BattleAreaModel& model) {
    if (model.fleet_placed == fleet_placed_) return;
    fleet_placed_ = model.fleet_placed;
    std::vector<Picture> read;
    for (const Sprite& ship : model.ships) {
        if (!ship.shown || picture_file(ship.picture) == nullptr) continue;
        if (std::find(read.begin(), read.end(), ship.picture) != read.end()) continue;
        pictures_.reload(ship.picture);
        read.push_back(ship.picture);
    }
}

void BattleArea::describe(const std::string& description) {
    QString words = caption_text(description);
    if (words == description_) return;
    description_ = std::move(words);
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

void BattleArea::mark(const Item& item) {
    if (!item.visible) return;
    // A sprite that moves a little overlaps where it was, and a label touches
    // its ship: boxes that overlap become one box that covers both.
    QRect box = item.box.adjusted(-kMargin, -kMargin, kMargin, kMargin);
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

void BattleArea::show_sprite(Item& item, const Sprite& sprite) {
    const QRect box(px(sprite.left), px(sprite.top), sprite.width, sprite.height);
    if (item.visible == sprite.shown && item.box == box && item.picture == sprite.picture) return;
    mark(item);
    item.visible = sprite.shown;
    item.box = box;
    item.picture = sprite.picture;
    mark(item);
}

void BattleArea::show_text(Item& item, const PlacedText& text) {
    const bool reworded = !item.text || *item.text != text.text;
    QSize size = item.box.size();
    if (reworded) {
        lay_out(item, text.text);
        size = QSize(0, item.line_height * static_cast<int>(item.lines.size()));
        const QFontMetrics metrics(item.font);
        for (const QStaticText& line : item.lines)
            size.setWidth(std::max(size.width(), metrics.horizontalAdvance(line.text())));
    }
    const QRect box(QPoint(px(text.left), px(text.top)), size);
    if (!reworded && item.visible == text.shown && item.box == box) return;
    mark(item);
    item.visible = text.shown;
    item.box = box;
    mark(item);
}

// Shaping text is the dearest part of drawing it, so each line is shaped here,
// when its words change, rather than at every paint.
void BattleArea::lay_out(Item& item, const std::string& text) {
    item.text = text;
    item.lines.clear();
    for (const QString& line : caption_text(text).split(QLatin1Char('\n'))) {
        QStaticText shaped(line);
        shaped.setTextFormat(Qt::PlainText);
        shaped.prepare(QTransform(), item.font);
        item.lines.push_back(std::move(shaped));
    }
    item.line_height = QFontMetrics(item.font).lineSpacing();
}

void BattleArea::show_line(Item& item, const PreviewLine& line) {
    const QPointF from(line.x1, line.y1), to(line.x2, line.y2);
    if (item.visible && item.from == from && item.to == to && item.tint == line.tint) return;
    mark(item);
    item.visible = true;
    item.from = from;
    item.to = to;
    item.tint = line.tint;
    const int reach = kPreviewLineWidth / 2 + 1;
    item.box = QRectF(from, to).normalized().toAlignedRect().adjusted(-reach, -reach, reach, reach);
    mark(item);
}

void BattleArea::show_crosshair(Item& item, const Crosshair& cursor) {
    const QPointF at(px(cursor.x), px(cursor.y));
    if (item.visible == cursor.shown && item.from == at) return;
    mark(item);
    item.visible = cursor.shown;
    item.from = at;
    item.box = QRect(at.toPoint(), at.toPoint())
                   .adjusted(-kCrosshairReach, -kCrosshairReach, kCrosshairReach, kCrosshairReach);
    mark(item);
}

void BattleArea::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.fillRect(event->rect(), QColor(kSkyColour));
    const QRegion& region = event->region();
    // Everything is placed in battle-area pixels; the zoom is the painter's.
    // Text under it is drawn from its outlines at the larger size.
    p.scale(zoom_, zoom_);
    for (const Item& item : items_) {
        if (!item.visible ||
            !region.intersects(zoomed(item.box.adjusted(-kMargin, -kMargin, kMargin, kMargin))))
            continue;
        switch (item.kind) {
            case Item::Kind::Picture:
                draw_picture(p, item);
                break;
            case Item::Kind::Text:
                draw_text(p, item);
                break;
            case Item::Kind::Line:
                // Flat ends: a line whose ends meet draws nothing, as when a
                // new game folds it onto the player.
                p.setPen(QPen(colour_of(item.tint), kPreviewLineWidth, Qt::SolidLine, Qt::FlatCap));
                p.drawLine(item.from, item.to);
                break;
            case Item::Kind::Crosshair:
                // Only the keyboard uses it, and the keys go where the focus is.
                if (hasFocus()) draw_crosshair(p, item);
                break;
        }
    }
    // The area shows when it has the focus, by an outline alone: the style's
    // own focus frame tints the whole sky, which the keyboard's player would
    // then see for the whole game.
    if (hasFocus()) {
        const QColor ring = palette().color(QPalette::Highlight);
        p.fillRect(QRect(0, 0, kBattleWidth, 1), ring);
        p.fillRect(QRect(0, kBattleHeight - 1, kBattleWidth, 1), ring);
        p.fillRect(QRect(0, 0, 1, kBattleHeight), ring);
        p.fillRect(QRect(kBattleWidth - 1, 0, 1, kBattleHeight), ring);
    }
}

void BattleArea::draw_picture(QPainter& p, const Item& item) {
    const QPixmap& pixmap = pictures_.pixmap(item.picture);
    // The picture shows at its own size, cut to the sprite's box.
    const QSize size = pixmap.size().boundedTo(item.box.size());
    if (size.isEmpty()) return;
    // Pixel art stays crisp at any scale: the target starts and ends on whole
    // device pixels and is filled by nearest-neighbour sampling.
    const qreal dpr = p.device()->devicePixelRatioF() * zoom_;
    const auto device = [dpr](int v) { return std::round(v * dpr) / dpr; };
    const QRectF target(
        QPointF(device(item.box.x()), device(item.box.y())),
        QPointF(device(item.box.x() + size.width()), device(item.box.y() + size.height())));
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawPixmap(target, pixmap, QRectF(QPointF(0, 0), size));
}

void BattleArea::draw_text(QPainter& p, const Item& item) const {
    p.setFont(item.font);
    p.setPen(colour_of(item.tint));
    QPointF at(item.box.x(), item.box.y());
    for (const QStaticText& text : item.lines) {
        // A centred line never starts left of the box: the box is as wide as the
        // widest line's whole-pixel advance, which its exact width can pass.
        const qreal indent =
            item.centred ? std::max<qreal>(0, (item.box.width() - text.size().width()) / 2) : 0;
        p.drawStaticText(at + QPointF(indent, 0), text);
        at.ry() += item.line_height;
    }
}

// Whole pixels, filled rather than stroked, so that the arms stay one pixel
// of the area wide and sharp at every zoom.
void BattleArea::draw_crosshair(QPainter& p, const Item& item) {
    const QPoint at = item.from.toPoint();
    const int arm = kCrosshairReach - kCrosshairGap + 1;
    const QColor ink(0, 0, 0);
    p.fillRect(QRect(at.x() - kCrosshairReach, at.y(), arm, 1), ink);
    p.fillRect(QRect(at.x() + kCrosshairGap, at.y(), arm, 1), ink);
    p.fillRect(QRect(at.x(), at.y() - kCrosshairReach, 1, arm), ink);
    p.fillRect(QRect(at.x(), at.y() + kCrosshairGap, 1, arm), ink);
}

void BattleArea::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void BattleArea::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void BattleArea::mousePressEvent(QMouseEvent* event) { emit pressed(unzoomed(event->position())); }

void BattleArea::mouseMoveEvent(QMouseEvent* event) {
    emit pointer_moved(unzoomed(event->position()));
}

void BattleArea::keyPressEvent(QKeyEvent* event) {
    const int step = event->modifiers() & Qt::ShiftModifier ? kCursorLeap : kCursorStep;
    switch (event->key()) {
        case Qt::Key_Left:
            emit cursor_moved(-step, 0);
            return;
        case Qt::Key_Right:
            emit cursor_moved(step, 0);
            return;
        case Qt::Key_Up:
            emit cursor_moved(0, -step);
            return;
        case Qt::Key_Down:
            emit cursor_moved(0, step);
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            emit order_at_cursor();
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}

}  // namespace cirrovane::desktop
