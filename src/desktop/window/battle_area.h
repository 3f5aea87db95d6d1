#pragma once

#include <QPixmap>
#include <QStaticText>
#include <QWidget>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "screen/draw_list.h"
#include "session/player_input.h"

namespace cirrovane::desktop {

// The battle area. It is one widget that paints the presentation's draw list
// itself rather than a child widget per sprite: a frame of an animation then
// costs one partial repaint of what moved. Since nothing in it is a widget,
// it tells assistive technology in words what it shows.
class BattleArea : public QWidget {
    Q_OBJECT

  public:
    explicit BattleArea(QWidget* parent);

    // Shows the model, repainting only what changed since it was last shown.
    void render(const BattleAreaModel& model);
    // A picture to paint, as the program has read it.
    void set_picture(Picture picture, const QPixmap& pixmap);
    const QPixmap& picture(Picture picture) const { return pictures_[index_of(picture)]; }

    // Draws everything `zoom` times as large, each picture's pixel as a
    // square of zoom × zoom; input is taken back to battle-area pixels.
    void set_zoom(int zoom);
    int zoom() const { return zoom_; }

    // What a screen reader says of the battle; a change is announced.
    void describe(const std::string& description);
    const QString& description() const { return description_; }
    // The list as last painted.
    const DrawList& drawn() const { return list_; }

  signals:
    // Input in battle-area pixels. Any button of the mouse gives an order.
    void pointed(PointerEvent event, QPointF at);
    // A key, `repeated` while it is held down.
    void key_pressed(BattleKey key, bool shift, bool repeated);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    // A text as laid out for its font, kept while its words stay the same:
    // shaping text is the dearest part of drawing it.
    struct LaidOut {
        std::string text;
        Font font;
        QFont qt_font;
        std::vector<QStaticText> lines;
        int line_height = 0;
        QSize size;
    };

    void redraw();
    QRect box_of(const DrawItem& item);
    const LaidOut& laid_out(std::uint16_t key, const DrawText& text);
    void mark(const QRect& box);
    void draw(QPainter& p, const DrawItem& item);
    void draw_picture(QPainter& p, const DrawPicture& picture) const;
    void draw_text(QPainter& p, const DrawItem& item);
    // A box in battle-area pixels as the widget's pixels at the zoom.
    QRect zoomed(const QRect& box) const;
    QPointF unzoomed(QPointF at) const { return at / zoom_; }

    std::array<QPixmap, kPictures> pictures_;
    BattleAreaModel model_;
    DrawList list_;
    // What each key covered as last painted, in battle-area pixels.
    std::array<std::optional<DrawItem>, kDrawKeys> shown_{};
    std::array<QRect, kDrawKeys> boxes_{};
    std::array<LaidOut, kDrawKeys> texts_{};
    QString description_;
    int zoom_ = 1;
    bool repaint_all_ = true;
    std::vector<QRect> dirty_;  // changed in the render under way, overlaps merged
};

}  // namespace cirrovane::desktop
