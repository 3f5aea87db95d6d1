#pragma once

#include <QFont>
#include <QRegion>
#include <QStaticText>
#include <QWidget>
#include <string>
#include <vector>

#include "runtime/controls.h"

namespace cirrovane::platform {

class PictureCache;

// Picture1, the battle area. It is one widget that paints the model's images,
// labels and line itself rather than a child widget per sprite: a frame of an
// animation then costs one partial repaint of what moved. Since nothing in it
// is a widget, it tells assistive technology in words what it shows: the order
// the panel asks for, the ships' labels and the board over the battle.
class BattleView : public QWidget {
    Q_OBJECT

  public:
    BattleView(const Controls& ui, PictureCache& pictures, QWidget* parent);

    // Mirrors Picture1 and everything in it, repainting only what changed.
    void sync();
    // Paints at once whatever has changed since the last paint.
    void paint_now();
    // What a screen reader says of the battle: one line for the order the
    // panel gives, one for the ships' labels, then the board's lines.
    const QString& description() const { return description_; }

  signals:
    // Mouse events in battle-area pixels, with the button and shift codes the
    // rules use: buttons left 1, right 2, middle 4; Shift 1, Ctrl 2, Alt 4.
    void pressed(int button, int shift, float x, float y);
    void moved(int button, int shift, float x, float y);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    // One thing drawn in the battle area, as last pushed from the model.
    struct Item {
        enum class Kind { Picture, Text, Line };
        Kind kind = Kind::Picture;
        bool visible = false;
        bool laid_out = false;  // a text's size has been measured
        QRect box;              // what it covers, in battle-area pixels
        std::string picture;
        std::string caption;
        Font font;
        Rgb colour;
        Align align = Align::Left;
        QPointF from, to;
        int width = 1;
        // Worked out from the fields above when they change.
        QFont qfont;
        std::vector<QStaticText> lines;  // laid out once, drawn every frame
        int line_height = 0;
    };

    void sync_picture(Item& item, const Image& image);
    // Returns whether what the text says, or whether it shows, has changed.
    bool sync_text(Item& item, const Label& label, Rgb colour);
    void sync_line(Item& item, const Line& line);
    void mark(const Item& item);
    void draw_picture(QPainter& p, const Item& item);
    void draw_text(QPainter& p, const Item& item);
    void describe();

    const Controls& ui_;
    PictureCache& pictures_;
    std::vector<Item> items_;  // in drawing order, bottom first
    PictureBox pushed_;
    bool pushed_once_ = false;
    unsigned picture_generation_ = 0;
    std::string prompt_;  // the panel's order as last described
    QString description_;
    std::vector<QRect> dirty_;  // changed in the sync under way, overlaps merged
    QRegion unpainted_;         // changed and not yet painted
};

}  // namespace cirrovane::platform
