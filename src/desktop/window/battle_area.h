#pragma once

#include <QFont>
#include <QStaticText>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "screen/screen_model.h"

namespace cirrovane::desktop {

class PictureStore;

// The battle area. It is one widget that paints the ships, shells, labels and
// preview line itself rather than a child widget per sprite: a frame of an
// animation then costs one partial repaint of what moved. Since nothing in it
// is a widget, it tells assistive technology in words what it shows.
class BattleArea : public QWidget {
    Q_OBJECT

  public:
    BattleArea(PictureStore& pictures, QWidget* parent);

    // Shows the model, repainting only what changed since it was last shown.
    // A newly placed fleet has its enemy pictures read again.
    void render(const BattleAreaModel& model);

    // Draws everything `zoom` times as large, each picture's pixel as a
    // square of zoom × zoom; input is taken back to battle-area pixels.
    void set_zoom(int zoom);
    int zoom() const { return zoom_; }

    // What a screen reader says of the battle; a change is announced.
    void describe(const std::string& description);
    const QString& description() const { return description_; }

  signals:
    // Mouse input in battle-area pixels. Any button gives an order.
    void pressed(QPointF at);
    void pointer_moved(QPointF at);
    // Keys with the area focused: an arrow moves the cursor, Enter or Space
    // gives the order where it stands.
    void cursor_moved(int dx, int dy);
    void order_at_cursor();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    // One thing drawn in the battle area, as last shown.
    struct Item {
        enum class Kind { Picture, Text, Line, Crosshair };
        Kind kind = Kind::Picture;
        bool visible = false;
        QRect box;  // what it covers, in battle-area pixels
        Picture picture = Picture::Enemy;
        // A text, with its style, laid out once and drawn every frame.
        std::optional<std::string> text;
        Tint tint = Tint::Black;
        bool centred = false;
        QFont font;
        std::vector<QStaticText> lines;
        int line_height = 0;
        // The preview line, or the crosshair's centre in `from`.
        QPointF from, to;
    };

    void reload_fleet_pictures(const BattleAreaModel& model);
    void show_sprite(Item& item, const Sprite& sprite);
    void show_text(Item& item, const PlacedText& text);
    void show_line(Item& item, const PreviewLine& line);
    void show_crosshair(Item& item, const Crosshair& cursor);
    void lay_out(Item& item, const std::string& text);
    void mark(const Item& item);
    void draw_picture(QPainter& p, const Item& item);
    void draw_text(QPainter& p, const Item& item) const;
    static void draw_crosshair(QPainter& p, const Item& item);
    // A box in battle-area pixels as the widget's pixels at the zoom.
    QRect zoomed(const QRect& box) const;
    QPointF unzoomed(QPointF at) const { return at / zoom_; }

    PictureStore& pictures_;
    std::vector<Item> items_;  // in drawing order, bottom first
    unsigned picture_generation_ = 0;
    unsigned fleet_placed_ = 0;
    QString description_;
    int zoom_ = 1;
    std::vector<QRect> dirty_;  // changed in the render under way, overlaps merged
};

}  // namespace cirrovane::desktop
