#include "session/live_game.h"

#include <algorithm>
#include <utility>
#include <variant>

namespace cirrovane {

MenuStates menu_states(std::optional<AnimationSpeed> speed, const ViewZoom& zoom, bool save_kept) {
    MenuStates states{};
    if (speed) states[index_of(item_of(*speed))].checked = true;
    for (int z = 1; z <= kMostZoom; ++z) {
        MenuItemState& item = states[index_of(zoom_item(z))];
        item.checked = zoom.shown() == z;
        // Disabled rather than left out, so that the menu keeps its shape.
        item.enabled = zoom.offered(z);
    }
    states[index_of(MenuItem::Export)].enabled = save_kept;
    return states;
}

KeyUse key_use(MenuItem item) {
    return plan_of(item).menu == Menu::View ? KeyUse::StepView : KeyUse::Command;
}

LiveGame::LiveGame(RandomSource& random, Host& host, FrameTimer& timer, FrontEnd& front_end)
    : host_(host),
      front_end_(front_end),
      session_(random, host),
      player_(
          session_, timer, [this] { show(); }, [this] { after_turn(); }) {
    session_.watch_inputs([this](const Input& input) {
        for (const auto& watcher : input_watchers_)
            watcher(input);
    });
}

void LiveGame::start() {
    session_.start();
    show();
}

void LiveGame::submit(const Input& input) {
    session_.submit(input);
    go_on();
}

void LiveGame::press(Widget control) {
    if (const std::optional<Input> order = order_of(control))
        submit(*order);
    else
        show();
}

// The view's factor is the window's alone: it changes nothing in the game,
// so it takes effect at once, even while a turn plays.
void LiveGame::choose(MenuItem item) {
    const MenuOrder order = order_of(item);
    if (const auto* input = std::get_if<Input>(&order)) {
        submit(*input);
    } else if (const auto* zoom = std::get_if<ChooseZoom>(&order)) {
        zoom_changed(zoom_.choose(zoom->zoom));
    } else if (const auto* step = std::get_if<StepZoom>(&order)) {
        zoom_changed(zoom_.step(step->by));
    } else {
        front_end_.import_save();
    }
}

// A mouse previews as it moves and orders where it is pressed. A finger aims
// with a sight held above it, so that the preview is not under it; it orders
// where it is lifted on the battle area (or on the strip under it), and
// lifted anywhere else, or taken away, it orders nothing.
void LiveGame::pointer(PointerEvent event, PointerKind kind, Point at) {
    if (kind == PointerKind::Mouse) {
        if (event == PointerEvent::Moved) submit(PointerMoved{at});
        if (event == PointerEvent::Down) submit(BattleClick{at});
        return;
    }
    const Point sight{at.x, std::max(0.0f, at.y - finger_lift_)};
    switch (event) {
        case PointerEvent::Down:
            finger_down_ = true;
            submit(Sight{sight});
            return;
        case PointerEvent::Moved:
            if (finger_down_) submit(Sight{sight});
            return;
        case PointerEvent::Up: {
            if (!std::exchange(finger_down_, false)) return;
            const bool on_area = at.x >= 0 && at.x < kBattleWidth && at.y >= 0 &&
                                 at.y < kBattleHeight + finger_lift_;
            if (on_area)
                submit(SightLifted{sight});
            else
                submit(SightWithdrawn{});
            return;
        }
        case PointerEvent::Cancelled:
            if (std::exchange(finger_down_, false)) submit(SightWithdrawn{});
            return;
    }
}

void LiveGame::battle_key(BattleKey key, bool shift, bool repeated) {
    const KeyUse use = key == BattleKey::Order ? KeyUse::GiveOrder : KeyUse::MoveSight;
    if (repeated && !acts_when_repeated(use)) return;
    const int step = shift ? kCursorLeap : kCursorStep;
    switch (key) {
        case BattleKey::Left:
            submit(MoveCursor{-step, 0});
            return;
        case BattleKey::Right:
            submit(MoveCursor{step, 0});
            return;
        case BattleKey::Up:
            submit(MoveCursor{0, -step});
            return;
        case BattleKey::Down:
            submit(MoveCursor{0, step});
            return;
        case BattleKey::Order:
            submit(OrderAtCursor{});
            return;
    }
}

void LiveGame::menu_key(MenuItem item, bool repeated) {
    if (!repeated || acts_when_repeated(key_use(item))) choose(item);
}

void LiveGame::press_key(Widget control, bool repeated) {
    if (!repeated || acts_when_repeated(KeyUse::PressControl)) press(control);
}

void LiveGame::answer_key(bool yes, bool repeated) {
    if (!repeated || acts_when_repeated(KeyUse::AnswerBox)) answer(yes);
}

void LiveGame::open_view(ViewZoom zoom, int largest_zoom, std::function<void(int)> remember) {
    zoom_ = zoom;
    remember_zoom_ = std::move(remember);
    fit(largest_zoom);
}

void LiveGame::fit(int largest_zoom) {
    zoom_.fit(largest_zoom);
    front_end_.zoom_to(zoom_.shown());
    show();
}

void LiveGame::zoom_changed(int remembered) {
    front_end_.zoom_to(zoom_.shown());
    if (remember_zoom_) remember_zoom_(remembered);
    show();
}

// An input that begins a turn is shown by the turn's frames; any other is
// shown now. One that waits is shown too: a window puts back what a click on
// an option or a menu item has changed before the game has.
void LiveGame::go_on() {
    if (session_.playing() && !player_.playing())
        player_.play();
    else
        show();
}

// The turn's last frame is painted before any input that waited is handled,
// so that a box it brings up comes over the window as the turn left it.
void LiveGame::after_turn() {
    if (session_.waiting_inputs() == 0) return;
    front_end_.after_paint([this] {
        session_.handle_waiting();
        go_on();
    });
}

void LiveGame::show() {
    if (show_watcher_) show_watcher_(true);
    front_end_.show(session_.screen(),
                    menu_states(session_.screen().speed_checked, zoom_, host_.save_kept()));
    if (show_watcher_) show_watcher_(false);
}

}  // namespace cirrovane
