// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Says a sentence through the user's assistive technology (a screen reader), politely: after
// whatever it is saying already. A screen reader speaks the control that has the focus and
// changes in it; a new question appears in boxes that do not have it, so the window tells it.
//
// With Qt 6.8 and later this is the toolkit's announcement event. Before that, the window has a
// notification object that assistive technology sees and a person does not: it draws nothing,
// takes no focus or click and is in no tab chain; each sentence becomes its text, and it is
// hidden and shown again, which a screen reader speaks as a notification.
//
// While no assistive technology listens (QAccessible::isActive()), nothing of this runs, and the
// notification object does not exist.

#include <QString>
#include <QWidget>

namespace ui {

// The notification object of a window: an empty widget whose accessible name is its text.
class NotificationWidget final : public QWidget {
    Q_OBJECT

  public:
    explicit NotificationWidget(QWidget* parent);

    QString text() const { return text_; }
    void setText(const QString& text) { text_ = text; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString text_;
};

class Announcer final {
  public:
    explicit Announcer(QWidget& window) : window_(window) {}

    // Whether anyone listens, so that a sentence is worth putting together.
    static bool listening();

    void announce(const QString& sentence);

  private:
    QWidget& window_;
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    NotificationWidget* notification_ = nullptr;  // from the first sentence on
#endif
};

}  // namespace ui
