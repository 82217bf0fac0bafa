// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Helpers for the window tests: finding a control by name, clicking and typing through the
// window as a user does, and one line that says what the window shows.

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <utility>

#include "drill/drill_view.h"
#include "ui/window_shown.h"

namespace ui::testing {

using namespace Qt::StringLiterals;

inline QWidget* ControlNamed(const QWidget& form, const QString& name) {
    return form.findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
}

inline QString ControlName(drill::Box box) {
    return QString::fromStdString(drill::NameOf(box));
}

inline QString ControlName(drill::ModeButton button) {
    return QString::fromStdString(drill::NameOf(button));
}

// Shows the window and waits until it is on the (offscreen or real) screen.
[[nodiscard]] inline bool ShowAndWait(QWidget& form) {
    form.show();
    return QTest::qWaitForWindowExposed(&form);
}

// Activates the window, so that the focus and the keyboard work as for the user.
[[nodiscard]] inline bool ShowAndActivate(QWidget& form) {
    if (!ShowAndWait(form))
        return false;
    form.activateWindow();
    return QTest::qWaitForWindowActive(&form);
}

// Resizes the shown window's client area and waits until the window has taken the new size,
// which it lays its controls out for as it takes it.
[[nodiscard]] inline bool ResizeAndWait(QWidget& form, QSize size) {
    form.resize(size);
    return QTest::qWaitFor([&] { return form.size() == size; });
}

// The window's pixels as it draws itself now.
inline QImage Grab(QWidget& form) {
    return form.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The window's pixels once they have stopped changing, grabbed every `interval` ms: a style may
// fade a mark from off to on or its focus in (Breeze does), and a grab at once shows the window
// as it was before.
inline QImage SettledGrab(QWidget& form, int interval = 100) {
    QImage last = Grab(form);
    for (int n = 0; n < 30; ++n) {
        QTest::qWait(interval);
        QImage now = Grab(form);
        if (now == last)
            break;
        last = std::move(now);
    }
    return last;
}

// A left click at a point of the window, delivered through the window system: the click goes to
// whatever control lies on top there and takes mouse clicks, as a user's click does.
inline void ClickAt(QWidget& form, QPoint point) {
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, point);
}

inline void ClickOn(QWidget& form, const QString& name) {
    ClickAt(form, ControlNamed(form, name)->geometry().center());
}

inline void PressKey(QWidget& form, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(form.windowHandle(), key, modifiers);
}

// The window at `size` with the round marks `on` turned on and the focus in Text2, away from the
// marks (a focused mark shows the focus), once its pixels have settled; a null image where the
// window could not be shown active at that size.
inline QImage MarksShown(QWidget& form, QSize size, const QStringList& on) {
    if (!ShowAndActivate(form) || !ResizeAndWait(form, size))
        return {};
    for (const QString& name : on)
        ClickOn(form, name);
    ClickOn(form, u"Text2"_s);
    return SettledGrab(form);
}

// Clicks into Text1, selects all its text and types the given ASCII text over it.
inline void TypeIntoText1(QWidget& form, const QString& text) {
    ClickOn(form, u"Text1"_s);
    PressKey(form, Qt::Key_A, Qt::ControlModifier);
    for (const QChar c : text)
        QTest::keyClick(form.windowHandle(), c.toLatin1());
}

// What the window shows, e.g. "Text1=8 Text2=1 Text3=(9) Text4=2 on=Option1": a hidden box's
// text in parentheses, and the mode button that is on (WindowShown::Describe()).
inline QString Shown(const QWidget& form) {
    WindowShown shown;
    for (const drill::Box box : drill::kBoxes) {
        const auto* edit = form.findChild<QLineEdit*>(ControlName(box), Qt::FindDirectChildrenOnly);
        const auto n = static_cast<std::size_t>(box);
        shown.texts[n] = edit->text();
        shown.visible[n] = edit->isVisibleTo(&form);
    }
    for (const drill::ModeButton button : drill::kModeButtons) {
        const auto* radio =
            form.findChild<QRadioButton*>(ControlName(button), Qt::FindDirectChildrenOnly);
        if (radio->isChecked())
            shown.on << ControlName(button);
    }
    return shown.Describe();
}

// What an accessibility event announces to a screen reader, or a null string: the toolkit's
// announcement (Qt 6.8 and later) or, before that, the text of a notification object that is
// shown. An announcement that is not polite says so.
inline QString AnnouncementIn(QAccessibleEvent* event) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement) {
        const auto* announcement = static_cast<QAccessibleAnnouncementEvent*>(event);
        const bool polite =
            announcement->politeness() == QAccessible::AnnouncementPoliteness::Polite;
        return (polite ? QString() : u"(not polite) "_s) + announcement->message();
    }
#else
    if (event->type() == QAccessible::ObjectShow) {
        QAccessibleInterface* source = event->accessibleInterface();
        if (source && source->role() == QAccessible::Notification)
            return source->text(QAccessible::Name);
    }
#endif
    return {};
}

inline QString FocusName() {
    const QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : u"none"_s;
}

// What a box holds and shows: its text, text cursor, selection and whether it is shown; of the
// four boxes in order, and in words for a failure's message.
struct BoxState {
    QString text;
    int cursor = 0;
    int selectionStart = -1;
    QString selected;
    bool shown = false;

    friend bool operator==(const BoxState&, const BoxState&) = default;
};

inline QList<BoxState> Boxes(const QWidget& form) {
    QList<BoxState> states;
    for (const drill::Box box : drill::kBoxes) {
        const auto* edit = qobject_cast<QLineEdit*>(ControlNamed(form, ControlName(box)));
        states.append({edit->text(), edit->cursorPosition(), edit->selectionStart(),
                       edit->selectedText(), edit->isVisibleTo(&form)});
    }
    return states;
}

inline QString Describe(const QList<BoxState>& states) {
    QStringList parts;
    for (const BoxState& s : states) {
        parts << u"'%1' cursor %2 selection %3 '%4'%5"_s.arg(s.text)
                     .arg(s.cursor)
                     .arg(s.selectionStart)
                     .arg(s.selected)
                     .arg(s.shown ? QString() : u" hidden"_s);
    }
    return parts.join(u"; "_s);
}

}  // namespace ui::testing
