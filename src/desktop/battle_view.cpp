#include "platform/battle_view.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <cmath>
#include <utility>

#include "platform/app_setup.h"
#include "platform/picture_cache.h"

namespace cirrovane::platform {

namespace {

// Sprites, ghost and shells first, then the flash, the number labels, the
// aim line, the damage and the game-over board on top.
constexpr int kShips = decltype(Controls::ship)::kLast + 1;
constexpr int kShells = decltype(Controls::ball)::kLast;
constexpr int kGhost = kShips;
constexpr int kFirstShell = kGhost + 1;
constexpr int kBomb = kFirstShell + kShells;
constexpr int kFirstNumber = kBomb + 1;
constexpr int kLine = kFirstNumber + kShips;
constexpr int kDamage = kLine + 1;
constexpr int kGameover = kDamage + 1;
constexpr int kItems = kGameover + 1;

// Text and wide lines reach a little past their boxes (italic overhang,
// pen width), so repaints take in a margin.
constexpr int kMargin = 3;

// A frame that changes a few separate places repaints just those; past this
// many, working out the exact region costs more than painting the one box
// that holds them all, as when thirty shells are in the air.
constexpr std::size_t kMostDirtyBoxes = 8;

int px(float v) { return static_cast<int>(std::lround(v)); }

QColor colour_of(Rgb c) { return QColor(c.r, c.g, c.b); }

// Assistive technology sees the battle area as a canvas, a drawn area that
// takes the mouse. Its description is kept by the view, which announces each
// change itself: setting the widget's accessible description instead is
// announced by some Qt versions and not by others.
class AccessibleBattleArea : public QAccessibleWidget {
  public:
    explicit AccessibleBattleArea(BattleView* view)
        : QAccessibleWidget(view, QAccessible::Canvas) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description) return static_cast<BattleView*>(widget())->description();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* accessible_battle_area(const QString& class_name, QObject* object) {
    if (auto* view = qobject_cast<BattleView*>(object);
        view != nullptr && class_name == QLatin1String(BattleView::staticMetaObject.className()))
        return new AccessibleBattleArea(view);
    return nullptr;
}

int button_code(Qt::MouseButtons buttons) {
    int code = 0;
    if (buttons & Qt::LeftButton) code |= 1;
    if (buttons & Qt::RightButton) code |= 2;
    if (buttons & Qt::MiddleButton) code |= 4;
    return code;
}

int shift_code(Qt::KeyboardModifiers modifiers) {
    int code = 0;
    if (modifiers & Qt::ShiftModifier) code |= 1;
    if (modifiers & Qt::ControlModifier) code |= 2;
    if (modifiers & Qt::AltModifier) code |= 4;
    return code;
}

}  // namespace

BattleView::BattleView(const Controls& ui, PictureCache& pictures, QWidget* parent)
    : QWidget(parent), ui_(ui), pictures_(pictures), items_(kItems) {
    setObjectName("Picture1");
    setMouseTracking(true);
    [[maybe_unused]] static const bool factory_installed = [] {
        QAccessible::installFactory(accessible_battle_area);
        return true;
    }();
    setAccessibleName(QStringLiteral("戦闘空域"));
    // Tab reaches the area, so that a screen reader reads its description; a
    // click still leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
    // paintEvent fills its whole area, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    for (int i = kFirstNumber; i < kLine; ++i)
        items_[static_cast<std::size_t>(i)].kind = Item::Kind::Text;
    items_[kDamage].kind = Item::Kind::Text;
    items_[kGameover].kind = Item::Kind::Text;
    items_[kLine].kind = Item::Kind::Line;
}

void BattleView::sync() {
    const PictureBox& box = ui_.Picture1;
    bool repaint_all = pictures_.generation() != picture_generation_;
    picture_generation_ = pictures_.generation();
    if (!pushed_once_ || box.left != pushed_.left || box.top != pushed_.top ||
        box.width != pushed_.width || box.height != pushed_.height)
        setGeometry(px(box.left), px(box.top), px(box.width), px(box.height));
    if (!pushed_once_ || box.visible != pushed_.visible) setVisible(box.visible);
    if (!pushed_once_ || box.back_color != pushed_.back_color) repaint_all = true;
    pushed_ = box;

    // The description is rebuilt only when its words change, never because
    // something moved: ships and labels move at every frame of a turn.
    bool reworded = false;
    if (ui_.Label1.caption != prompt_ || !pushed_once_) {
        prompt_ = ui_.Label1.caption;
        reworded = true;
    }
    for (int s = 0; s < kShips; ++s) {
        sync_picture(items_[static_cast<std::size_t>(s)], ui_.ship(s));
        reworded |=
            sync_text(items_[static_cast<std::size_t>(kFirstNumber + s)], ui_.shipno2(s), kBlack);
    }
    sync_picture(items_[kGhost], ui_.ship2);
    for (int k = 1; k <= kShells; ++k)
        sync_picture(items_[static_cast<std::size_t>(kFirstShell + k - 1)], ui_.ball(k));
    sync_picture(items_[kBomb], ui_.bomb);
    sync_line(items_[kLine], ui_.Line1);
    sync_text(items_[kDamage], ui_.dmgview, ui_.dmgview.fore_color);
    reworded |= sync_text(items_[kGameover], ui_.gameover, ui_.gameover.fore_color);
    if (reworded) describe();
    pushed_once_ = true;

    if (repaint_all) dirty_.assign(1, rect());
    if (!dirty_.empty()) {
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
        unpainted_ += region;
        dirty_.clear();
    }
}

void BattleView::paint_now() {
    if (!unpainted_.isEmpty()) repaint(unpainted_);
}

void BattleView::mark(const Item& item) {
    if (!item.visible) return;
    // A sprite that moves a little overlaps where it was, and a number label
    // touches its ship: boxes that overlap become one box that covers both.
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

void BattleView::sync_picture(Item& item, const Image& image) {
    const QRect box(px(image.left), px(image.top), px(image.width), px(image.height));
    if (item.visible == image.visible && item.box == box && item.picture == image.picture) return;
    mark(item);
    item.visible = image.visible;
    item.box = box;
    item.picture = image.picture;
    mark(item);
}

bool BattleView::sync_text(Item& item, const Label& label, Rgb colour) {
    const bool relayout =
        !item.laid_out || item.caption != label.caption || item.font != label.font;
    const bool reworded =
        !item.laid_out || item.caption != label.caption || item.visible != label.visible;
    QSize size = item.box.size();
    if (relayout) {
        item.qfont = font_for(label.font);
        const QFontMetrics metrics(item.qfont);
        int width = 0;
        item.lines.clear();
        // Shaping text is the dearest part of drawing it, so each line is
        // shaped here, when its caption changes, rather than at every paint.
        for (const QString& line : caption_text(label.caption).split(QLatin1Char('\n'))) {
            width = std::max(width, metrics.horizontalAdvance(line));
            QStaticText text(line);
            text.setTextFormat(Qt::PlainText);
            text.prepare(QTransform(), item.qfont);
            item.lines.push_back(std::move(text));
        }
        item.line_height = metrics.lineSpacing();
        size = QSize(width, item.line_height * static_cast<int>(item.lines.size()));
    }
    const QRect box(QPoint(px(label.left), px(label.top)), size);
    if (!relayout && item.visible == label.visible && item.box == box && item.colour == colour &&
        item.align == label.align)
        return false;
    mark(item);
    item.laid_out = true;
    item.visible = label.visible;
    item.box = box;
    item.caption = label.caption;
    item.font = label.font;
    item.colour = colour;
    item.align = label.align;
    mark(item);
    return reworded;
}

void BattleView::describe() {
    // One line each: the order, the ships still flying, then the board's lines.
    QStringList lines{caption_text(prompt_)};
    QStringList ships;
    for (int s = 0; s < kShips; ++s) {
        const Item& number = items_[static_cast<std::size_t>(kFirstNumber + s)];
        if (number.visible) ships << caption_text(number.caption);
    }
    if (!ships.isEmpty()) lines << ships.join(QLatin1Char(' '));
    if (items_[kGameover].visible)
        lines
            << caption_text(items_[kGameover].caption).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    lines.removeAll(QString());
    QString description = lines.join(QLatin1Char('\n'));
    if (description == description_) return;
    description_ = std::move(description);
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

void BattleView::sync_line(Item& item, const Line& line) {
    const QPointF from(line.x1, line.y1), to(line.x2, line.y2);
    if (item.visible && item.from == from && item.to == to && item.colour == line.border_color &&
        item.width == line.border_width)
        return;
    mark(item);
    item.visible = true;
    item.from = from;
    item.to = to;
    item.colour = line.border_color;
    item.width = line.border_width;
    const int reach = item.width / 2 + 1;
    item.box = QRectF(from, to).normalized().toAlignedRect().adjusted(-reach, -reach, reach, reach);
    mark(item);
}

void BattleView::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.fillRect(event->rect(), colour_of(ui_.Picture1.back_color));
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
                // new game parks it on the player.
                p.setPen(QPen(colour_of(item.colour), item.width, Qt::SolidLine, Qt::FlatCap));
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
    unpainted_ -= region;
}

void BattleView::draw_picture(QPainter& p, const Item& item) {
    const QPixmap& pixmap = pictures_.pixmap(item.picture);
    // The picture shows at its own size, cut to the image control's box.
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

void BattleView::draw_text(QPainter& p, const Item& item) {
    p.setFont(item.qfont);
    p.setPen(colour_of(item.colour));
    QPointF at(item.box.x(), item.box.y());
    for (const QStaticText& text : item.lines) {
        // A centred line never starts left of the box: the box is as wide as the
        // widest line's whole-pixel advance, which its exact width can pass.
        const qreal indent = item.align == Align::Centre
                                 ? std::max<qreal>(0, (item.box.width() - text.size().width()) / 2)
                                 : 0;
        p.drawStaticText(at + QPointF(indent, 0), text);
        at.ry() += item.line_height;
    }
}

void BattleView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void BattleView::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void BattleView::mousePressEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    emit pressed(button_code(event->button()), shift_code(event->modifiers()),
                 static_cast<float>(at.x()), static_cast<float>(at.y()));
}

void BattleView::mouseMoveEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    emit moved(button_code(event->buttons()), shift_code(event->modifiers()),
               static_cast<float>(at.x()), static_cast<float>(at.y()));
}

}  // namespace cirrovane::platform
