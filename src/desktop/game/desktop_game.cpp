#include "game/desktop_game.h"

#include <QCoreApplication>
#include <utility>

#include "window/battle_area.h"

namespace cirrovane::desktop {

DesktopGame::DesktopGame(RandomSource& random, FrameTimer* timer, Host* host)
    : qt_host_(&window_),
      live_(random, host != nullptr ? *host : qt_host_, timer != nullptr ? *timer : qt_timer_,
            *this),
      window_(live_) {
    window_.setWindowIcon(QIcon(pictures_.pixmap(Picture::Player)));
    QObject::connect(&window_, &MainWindow::room_changed, &window_,
                     [this] { live_.fit(window_.largest_zoom()); });
    QObject::connect(&window_, &MainWindow::minimised, &window_,
                     [this](bool minimised) { live_.set_hidden(minimised); });
    // A closed window ends the game at once, in the middle of a turn too:
    // nothing more is played or saved on the way out.
    QObject::connect(&window_, &MainWindow::closing, &window_, [this] { live_.stop(); });
    // A termination signal quits the application: the turn stops the same way.
    if (auto* app = QCoreApplication::instance())
        QObject::connect(app, &QCoreApplication::aboutToQuit, &window_, [this] { live_.stop(); });
}

void DesktopGame::start(std::optional<int> remembered_zoom, std::function<void(int)> remember) {
    live_.start();
    live_.open_view(ViewZoom(remembered_zoom, window_.first_zoom()), window_.largest_zoom(),
                    std::move(remember));
}

void DesktopGame::show(const ScreenModel& screen, const MenuStates& menus) {
    read_pictures(screen.battle);
    window_.render(screen, menus);
}

// The game's own pictures are given to the battle area once; a new fleet
// reads the enemy pictures it shows again, so that a picture a player has
// replaced shows from the next stage on.
void DesktopGame::read_pictures(const BattleAreaModel& battle) {
    BattleArea& area = *window_.battle_area();
    if (!own_pictures_given_) {
        for (std::size_t i = 0; i < kPictures; ++i) {
            const auto picture = static_cast<Picture>(i);
            if (!player_may_replace(picture)) area.set_picture(picture, pictures_.pixmap(picture));
        }
        own_pictures_given_ = true;
    }
    if (battle.fleet_placed == fleet_read_) return;
    fleet_read_ = battle.fleet_placed;
    std::array<bool, kPictures> read{};
    for (const Sprite& ship : battle.ships) {
        if (!ship.shown || !player_may_replace(ship.picture) || read[index_of(ship.picture)])
            continue;
        read[index_of(ship.picture)] = true;
        pictures_.reload(ship.picture);
        area.set_picture(ship.picture, pictures_.pixmap(ship.picture));
    }
}

// The turn's last frame is on the screen before `then`.
void DesktopGame::after_paint(std::function<void()> then) {
    window_.repaint();
    then();
}

void DesktopGame::zoom_to(std::optional<int> zoom) { window_.set_zoom(zoom.value_or(1)); }

}  // namespace cirrovane::desktop
