#include "window/battle_area.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QStyle>
#include <QStyleOptionFocusRect>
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
constexpr std::size_t kItems = kBoard + 1;

const QColor kSky(224, 240, 255);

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
    // Tab reaches the area, so that a screen reader reads its description; a
    // click still leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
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
}

void BattleArea::render(const BattleAreaModel& model) {
    reload_fleet_pictures(model);
    const bool repaint_all = pictures_.generation() != picture_generation_;
    picture_generation_ = pictures_.generation();

    for (std::size_t s = 0; s < kShipSlots; ++s)
        show_sprite(items_[s], model.ships[s]);
    show_sprite(items_[kGhost], model.ghost);
    for (std::size_t k = 0; k < model.shells.size(); ++k)
        show_sprite(items_[kFirstShell + k], model.shells[k]);
    show_sprite(items_[kBlast], model.blast);
    for (std::size_t s = 0; s < kShipSlots; ++s)
        show_text(items_[kFirstLabel + s], model.ship_labels[s]);
    show_line(items_[kPreview], model.preview);
    show_text(items_[kDamage], model.damage);
    show_text(items_[kBoard], model.board);

    if (repaint_all) dirty_.assign(1, rect());
    if (dirty_.empty()) return;
    QRegion region;
    if (dirty_.size() > kMostDirtyBoxes) {
        QRect all;
        for (const QRect& part : dirty_)
            all |= part;
        region = all;
    } else {
        for (const QRect& part : dirty_)
            region += part;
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

void BattleArea::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.fillRect(event->rect(), kSky);
    const QRegion& region = event->region();
    for (const Item& item : items_) {
        if (!item.visible ||
            !region.intersects(item.box.adjusted(-kMargin, -kMargin, kMargin, kMargin)))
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
        }
    }
    // Tab can reach the area, so it shows when it has the focus.
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &p, this);
    }
}

void BattleArea::draw_picture(QPainter& p, const Item& item) {
    const QPixmap& pixmap = pictures_.pixmap(item.picture);
    // The picture shows at its own size, cut to the sprite's box.
    const QSize size = pixmap.size().boundedTo(item.box.size());
    if (size.isEmpty()) return;
    // Pixel art stays crisp at any scale: the target starts and ends on whole
    // device pixels and is filled by nearest-neighbour sampling.
    const qreal dpr = p.device()->devicePixelRatioF();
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

void BattleArea::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void BattleArea::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void BattleArea::mousePressEvent(QMouseEvent* event) { emit pressed(event->position()); }

void BattleArea::mouseMoveEvent(QMouseEvent* event) { emit pointer_moved(event->position()); }

}  // namespace cirrovane::desktop
