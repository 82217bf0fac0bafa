// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

#include "ui/announcer.h"
#include "ui/drawn_controls.h"
#include "ui/mode_button.h"

namespace ui {

using namespace Qt::StringLiterals;

namespace {

// The window's class, as the factory is asked for it: the view is for the window and no other
// widget, and the window's header is not needed to tell it.
constexpr auto kWindowClass = "ui::Form1"_L1;

// The lines and the backdrop only draw the sum's signs and the grid: a screen reader has nothing
// to say about them.
bool IsDrawing(const QObject* object) {
    return qobject_cast<const LineWidget*>(object) || qobject_cast<const ShapeWidget*>(object);
}

// Form1 as assistive technology sees it: Qt's ordinary view of a window, whose children are the
// boxes, the buttons, the mode buttons and the labels, in the window's stacking order, without
// the drawn controls.
class Form1Accessible final : public QAccessibleWidget {
  public:
    explicit Form1Accessible(QWidget* form) : QAccessibleWidget(form, QAccessible::Window) {}

    int childCount() const override { return static_cast<int>(controls().size()); }

    QAccessibleInterface* child(int index) const override {
        const QList<QAccessibleInterface*> all = controls();
        return index >= 0 && index < all.size() ? all[index] : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        return static_cast<int>(controls().indexOf(child));
    }

  private:
    // The window's children as Qt's view of a widget has them, less the drawn controls.
    QList<QAccessibleInterface*> controls() const {
        QList<QAccessibleInterface*> controls;
        for (int n = 0; n < QAccessibleWidget::childCount(); ++n) {
            QAccessibleInterface* control = QAccessibleWidget::child(n);
            if (control && !IsDrawing(control->object()))
                controls << control;
        }
        return controls;
    }
};

// A mode button as assistive technology works it: a radio button whose Toggle is the user's
// click, which turns it on and chooses its mode. (Qt's own Toggle flips the checked state
// without a click, so the button would come on and its mode never be chosen.)
class ModeButtonAccessible final : public QAccessibleWidget {
  public:
    explicit ModeButtonAccessible(ModeButtonWidget* button)
        : QAccessibleWidget(button, QAccessible::RadioButton) {}

    QString text(QAccessible::Text kind) const override {
        QString text = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Name && text.isEmpty())
            text = button()->text();
        return text;
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = button()->isChecked();
        return state;
    }

    QStringList actionNames() const override {
        QStringList names;
        if (button()->isEnabled())
            names << toggleAction();
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action == toggleAction() && button()->isEnabled())
            button()->click();
        else
            QAccessibleWidget::doAction(action);
    }

  private:
    ModeButtonWidget* button() const { return static_cast<ModeButtonWidget*>(widget()); }
};

// The window's notification object: its text is what it says.
class NotificationAccessible final : public QAccessibleWidget {
  public:
    explicit NotificationAccessible(NotificationWidget* notification)
        : QAccessibleWidget(notification, QAccessible::Notification) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name)
            return static_cast<NotificationWidget*>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
};

// Asked with the name of each class of `object` in turn, its own first.
QAccessibleInterface* AccessibleControl(const QString& key, QObject* object) {
    if (key == kWindowClass && object->isWidgetType())
        return new Form1Accessible(static_cast<QWidget*>(object));
    if (auto* button = qobject_cast<ModeButtonWidget*>(object))
        return new ModeButtonAccessible(button);
    if (auto* notification = qobject_cast<NotificationWidget*>(object))
        return new NotificationAccessible(notification);
    return nullptr;
}

}  // namespace

void InstallAccessibleViews() {
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(AccessibleControl);
        return true;
    }();
}

}  // namespace ui
