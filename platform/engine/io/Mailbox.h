#pragma once

#include <deque>
#include <functional>
#include <mutex>

#include "engine/core/Scheduler.h"

namespace engine {

/// Carries items from any thread to the main one: one a frame, in order, at no cost while there are none.
/// Make and destroy it on the main thread, after its senders have stopped. The receiver may destroy it.
template <class Item>
class Mailbox {
public:
    explicit Mailbox(std::function<void(const Item&)> receiver) : m_receiver(std::move(receiver)) {
        Scheduler::instance().scheduleOnWake({this, &Mailbox::deliverOne}, m_waker);
    }
    ~Mailbox() { Scheduler::instance().unschedule({this, &Mailbox::deliverOne}); }

    void post(Item item) {
        const std::lock_guard lock(m_mutex);
        m_items.push_back(std::move(item));
        m_waker.wake();
    }

    void clear() {
        const std::lock_guard lock(m_mutex);
        m_items.clear();
    }

private:
    void deliverOne() {
        std::unique_lock lock(m_mutex);
        if (m_items.empty()) return;
        const Item item = std::move(m_items.front());
        m_items.pop_front();
        if (!m_items.empty()) m_waker.wake();
        lock.unlock();
        const auto receiver = m_receiver;
        receiver(item);
    }

    std::function<void(const Item&)> m_receiver;
    Waker m_waker;
    std::mutex m_mutex;
    std::deque<Item> m_items;
};

}  // namespace engine
