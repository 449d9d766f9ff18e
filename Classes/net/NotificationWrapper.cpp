/*
 * Hands notifications on at once, except that `CurrencyChanged` is only remembered while a hold is
 * open. `g_HandleAndAnnounce` wraps a handler in such a hold and compares the figures before and
 * after it.
 */
#include "Classes/net/NotificationWrapper.h"

#include <utility>

#include "Classes/model/PlayerFigures.h"
#include "engine/core/Immortal.h"

NotificationWrapper* NotificationWrapper::getInstance() {
    return &engine::renewable<NotificationWrapper>();
}

void g_Notify(NotificationId id, TValPkg payload) {
    NotificationWrapper::getInstance()->sendNotification({id, payload});
}

void g_Listen(NotificationId id, const NotificationWrapper::Listener& listener) {
    NotificationWrapper::getInstance()->registerNotificationListener(id, listener);
}

void NotificationWrapper::sendNotification(const Notification& notification) {
    if (notification.id == NotificationId::CurrencyChanged && m_holding > 0) {
        m_figuresHeld = true;
        return;
    }
    m_listeners.handOut(notification.id, notification);
}

bool NotificationWrapper::releaseFigures() {
    // Of two nested holds, the inner release takes the count from 2 to 1 and leaves the flag to
    // the outer one.
    if (m_holding == 0 || --m_holding > 0) return false;
    return std::exchange(m_figuresHeld, false);
}

void g_HandleAndAnnounce(const std::function<void()>& handle) {
    const PlayerFigures before = PlayerFigures::now();
    NotificationWrapper::getInstance()->holdFigures();
    handle();
    // In a nested call the outer hold is still open, so the notification sent below is held back
    // for the outer call.
    const bool announced = NotificationWrapper::getInstance()->releaseFigures();
    // Not only gold and money: every figure that more than one screen shows, so that none of them keeps an old one.
    if (announced || PlayerFigures::now() != before) g_Notify(NotificationId::CurrencyChanged);
}
