// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/announcer.h"

#include <QAccessible>

#include "ui/drawn_controls.h"

namespace ui {

bool Announcer::listening() {
    return QAccessible::isActive();
}

void Announcer::announce(const QString& sentence) {
    if (!listening())
        return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(&window_, sentence);
    event.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&event);
#else
    if (!notification_) {
        notification_ = new NotificationWidget(&window_);
        notification_->lower();
    }
    notification_->hide();
    notification_->setText(sentence);
    notification_->show();
#endif
}

NotificationWidget::NotificationWidget(QWidget* parent) : QWidget(parent) {
    MakePassive(*this);
    // No pixel of its own: it paints nothing and fills no background, at no size.
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(0, 0, 0, 0);
}

void NotificationWidget::paintEvent(QPaintEvent* /*event*/) {}

}  // namespace ui
