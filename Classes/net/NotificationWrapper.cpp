#include "Classes/net/NotificationWrapper.h"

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

void g_HandleAndAnnounce(const std::function<void()>& handle) {
    const PlayerFigures before = PlayerFigures::now();
    handle();
    if (PlayerFigures::now() != before) g_Notify(NotificationId::CurrencyChanged);
}
