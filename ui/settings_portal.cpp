// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/settings_portal.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QVariant>

namespace ui {

using namespace Qt::StringLiterals;

// Asks the portal in a blocking call, a second time under the older method name if the first is
// unknown, then unwraps the reply and lets only a double through. Whatever fails on the way ends
// in an empty optional.
std::optional<double> PortalNumber(const QString& group, const QString& key,
                                   std::chrono::milliseconds limit) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return std::nullopt;
    // One deadline spans both calls: with a limit of 200 ms and 150 spent on ReadOne, Read gets
    // 50.
    const QDeadlineTimer deadline(limit);
    const auto ask = [&](const QString& method) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            u"org.freedesktop.portal.Desktop"_s, u"/org/freedesktop/portal/desktop"_s,
            u"org.freedesktop.portal.Settings"_s, method);
        call << group << key;
        const auto left = static_cast<int>(std::max<qint64>(1, deadline.remainingTime()));
        return bus.call(call, QDBus::Block, left);
    };
    QDBusMessage reply = ask(u"ReadOne"_s);
    // Portals before version 2 have only Read, whose value comes in one variant more.
    if (reply.type() == QDBusMessage::ErrorMessage &&
        reply.errorName() == "org.freedesktop.DBus.Error.UnknownMethod"_L1 &&
        !deadline.hasExpired())
        reply = ask(u"Read"_s);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    QVariant value = reply.arguments().constFirst();
    // ReadOne's value takes one round and Read's two; a value already bare ends the loop early.
    for (int depth = 0; depth < 2 && value.metaType() == QMetaType::fromType<QDBusVariant>();
         ++depth)
        value = qvariant_cast<QDBusVariant>(value).variant();
    if (value.metaType() != QMetaType::fromType<double>())
        return std::nullopt;
    return value.toDouble();
}

}  // namespace ui
