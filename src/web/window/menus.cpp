/*
 * Builds the page's menu bar once, in the constructor, sending each menu and then each of its
 * items to the script as one JSON record; show afterwards passes the checked and enabled states,
 * and after its first call only those that changed.
 */
#include "window/menus.h"

#include <string>

#include "window/json_record.h"

namespace cirrovane::web {

// The menu bar's side, in menus.js.
extern "C" {
void make_menu_bar();
void add_menu(const char* caption, const char* name);
void add_menu_item(const char* record);
void set_item_state(int item, int checked, int enabled);
}

Menus::Menus() {
    make_menu_bar();
    for (const MenuPlan& menu : menu_bar()) {
        add_menu(menu.caption, menu.object_name);
        // The whole item table is scanned again for each menu, so items keep the table's order
        // within their menu.
        for (const MenuItemPlan& plan : menu_items()) {
            // Larger and smaller are keys alone, without items of their own.
            if (plan.menu != menu.menu || plan.caption[0] == '\0') continue;
            add_menu_item(JsonRecord()
                              .number("item", static_cast<double>(index_of(plan.item)))
                              .text("caption", plan.caption)
                              .text("name", plan.object_name)
                              .text("spoken", plan.spoken)
                              .text("keys", shortcut_text(plan))
                              .flag("separated", plan.separated)
                              .flag("checkable", plan.checkable)
                              .json()
                              .c_str());
        }
    }
}

void Menus::show(const MenuStates& states) {
    for (std::size_t i = 0; i < kMenuItems; ++i) {
        // The first call sends every item, since the default shown_ says nothing about what the
        // page shows.
        if (shown_once_ && states[i] == shown_[i]) continue;
        set_item_state(static_cast<int>(i), states[i].checked, states[i].enabled);
    }
    // Kept whole, as the next call's comparison.
    shown_ = states;
    shown_once_ = true;
}

}  // namespace cirrovane::web
