#pragma once

#include <functional>
#include <variant>

#include "Classes/net/ListenerTable.h"

/// What one part of the game can tell the open screens.
enum class NotificationId {
    SilentError = 2,        ///< The server answered with error code -1.
    DeploymentChanged = 3,  ///< From the formation editor, with the index of the deployment to select.
    CloseBattle = 5,
    RefreshMapDeployment = 6,
    RefreshMoney = 7,
    /// What the player holds has changed: money, goods, friends, or a figure that the server keeps, such as what waits
    /// in the warehouse. Every screen that shows such a figure reads it again.
    CurrencyChanged = 8,
};

/// A notification's small payload. A reader of another type than the stored one gives -1, null or false.
class TValPkg {
public:
    TValPkg() = default;
    explicit TValPkg(int value) : m_value(value) {}
    explicit TValPkg(float value) : m_value(value) {}
    explicit TValPkg(void* object) : m_value(object) {}
    explicit TValPkg(bool value) : m_value(value) {}

    /// 0 for no payload, then in the order of the constructors.
    int type() const { return static_cast<int>(m_value.index()); }
    int toInt() const { return valueOr(-1); }
    float toFloat() const { return valueOr(-1.f); }
    void* toObject() const { return valueOr<void*>(nullptr); }
    bool toBoolean() const { return valueOr(false); }

private:
    template <class T>
    T valueOr(T fallback) const {
        const T* value = std::get_if<T>(&m_value);
        return value ? *value : fallback;
    }

    std::variant<std::monostate, int, float, void*, bool> m_value;
};

struct Notification {
    NotificationId id;
    TValPkg payload = {};
};

/// The bus on which changes are announced to whoever listens, at once. It does not keep listeners alive, and one that
/// has died drops out by itself.
class NotificationWrapper {
public:
    using Listener = engine::Callback<const Notification&>;

    static NotificationWrapper* getInstance();
    /// Forgets every listener.
    static void cleanup() { *getInstance() = {}; }

    void registerNotificationListener(NotificationId id, const Listener& listener) { m_listeners.add(id, listener); }
    void unregisterNotificationListener(NotificationId id, const Listener& listener) {
        m_listeners.remove(id, listener);
    }
    void unregisterNotificationListener(engine::TargetId target) { m_listeners.removeTarget(target); }
    void sendNotification(const Notification& notification);

    /// While a reply or a push is handled, `CurrencyChanged` is held back, so that however often the handler sends
    /// it, and whether or not it does, what changed is announced once at the end. Handlers may nest.
    void holdFigures() { ++m_holding; }
    /// True once the outermost hold ends with a `CurrencyChanged` held back.
    bool releaseFigures();

private:
    ListenerTable<NotificationId, Notification> m_listeners;
    int m_holding = 0;
    bool m_figuresHeld = false;
};

/// Short for sending on the bus.
void g_Notify(NotificationId id, TValPkg payload = {});
/// Short for registering with it.
void g_Listen(NotificationId id, const NotificationWrapper::Listener& listener);
/// Handles a reply or a push, and announces `CurrencyChanged` once when that changed what the player holds or the
/// handler announced it.
void g_HandleAndAnnounce(const std::function<void()>& handle);
