#include "window/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "window/battle_area.h"
#include "window/shell_option.h"

namespace cirrovane::desktop {

namespace {

// The description is kept by the battle area, which announces each change
// itself: setting the widget's accessible description instead is announced by
// some Qt versions and not by others.
class AccessibleBattleArea : public QAccessibleWidget {
  public:
    explicit AccessibleBattleArea(BattleArea* area)
        : QAccessibleWidget(area, QAccessible::Canvas) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description) return static_cast<BattleArea*>(widget())->description();
        return QAccessibleWidget::text(t);
    }
};

// Qt's own reading of a radio button toggles it when asked to, which checks
// it without a click, so the game would never hear of the choice. Here the
// action clicks, as the mouse and the arrow keys do.
class AccessibleShellOption : public QAccessibleWidget {
  public:
    explicit AccessibleShellOption(ShellOption* option)
        : QAccessibleWidget(option, QAccessible::RadioButton) {}

    QString text(QAccessible::Text t) const override {
        QString said = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && said.isEmpty()) said = option()->text();
        return said;
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = option()->isChecked();
        return s;
    }

    QStringList actionNames() const override {
        QStringList names;
        if (option()->isEnabled()) names << toggleAction();
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& name) override {
        if (name == toggleAction() || name == pressAction()) {
            if (option()->isEnabled()) option()->click();
            return;
        }
        QAccessibleWidget::doAction(name);
    }

  private:
    ShellOption* option() const { return static_cast<ShellOption*>(widget()); }
};

QAccessibleInterface* game_controls(const QString& class_name, QObject* object) {
    if (class_name == QLatin1String(BattleArea::staticMetaObject.className()))
        if (auto* area = qobject_cast<BattleArea*>(object)) return new AccessibleBattleArea(area);
    if (class_name == QLatin1String(ShellOption::staticMetaObject.className()))
        if (auto* option = qobject_cast<ShellOption*>(object))
            return new AccessibleShellOption(option);
    return nullptr;
}

}  // namespace

void install_accessibility() {
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(game_controls);
        return true;
    }();
}

}  // namespace cirrovane::desktop
