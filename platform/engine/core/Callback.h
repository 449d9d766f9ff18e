#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>

#include "engine/core/Ref.h"

namespace engine {

/// Names the object that a callback belongs to, whichever of its base classes the pointer has.
class TargetId {
public:
    TargetId() = default;
    template <class T>
    TargetId(const T* target) {
        if constexpr (std::is_base_of_v<Object, T>) {
            m_address = static_cast<const Object*>(target);
        } else {
            m_address = target;
        }
    }

    bool operator==(const TargetId&) const = default;

private:
    const void* m_address = nullptr;
};

/// What every `Callback` has, whatever its arguments: a target, and the identity of a function.
class CallbackBase {
public:
    TargetId targetId() const { return m_targetId; }
    /// The target, if it is an `Object` and still alive.
    Object* target() const { return m_target; }
    bool targetDied() const { return m_watchesTarget && !m_target; }

    /// Callbacks are equal when they have one target and one member function, or are copies of one lambda callback.
    bool operator==(const CallbackBase& other) const {
        return m_targetId == other.m_targetId && m_functionId == other.m_functionId;
    }

protected:
    template <class T>
    void bindTarget(T* target) {
        m_targetId = target;
        if constexpr (std::is_base_of_v<Object, T>) {
            m_target = target;
            m_watchesTarget = target != nullptr;
        }
    }
    void identifyMember(const void* memberPointer, std::size_t size) {
        std::memcpy(m_functionId.data(), memberPointer, size);
    }
    void identifyLambda();
    void retainTarget() { m_retained = m_target.lock(); }

private:
    TargetId m_targetId;
    std::array<std::uintptr_t, 2> m_functionId{};
    Weak<Object> m_target;
    Ref<Object> m_retained;
    bool m_watchesTarget = false;
};

/// A function to call on a target: `{this, &Page::onTap}` or `{this, [=] { ... }}`.
///
/// The function takes all of `Args` or none. A target that is an `Object` lives through the call, and once it has died
/// the call is skipped; any other target must outlive the callback. Calling an empty callback does nothing.
template <class... Args>
class Callback : public CallbackBase {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class T, class Function>
    Callback(T* target, Function function) {
        bindTarget(target);
        if constexpr (std::is_member_function_pointer_v<Function>) {
            if (!target || !function) return;
            identifyMember(&function, sizeof function);
            store([target, function]([[maybe_unused]] Args... args) {
                if constexpr (std::is_invocable_v<Function, T*, Args...>) {
                    (target->*function)(std::forward<Args>(args)...);
                } else {
                    (target->*function)();
                }
            });
        } else {
            bindLambda(std::move(function));
        }
    }

    /// A function that belongs to nobody.
    template <class Function,
              std::enable_if_t<!std::is_base_of_v<CallbackBase, Function> &&
                                   (std::is_invocable_v<Function, Args...> || std::is_invocable_v<Function>),
                               int> = 0>
    Callback(Function function) {
        bindLambda(std::move(function));
    }

    /// A copy that keeps its target alive.
    Callback retaining() const {
        Callback copy = *this;
        copy.retainTarget();
        return copy;
    }

    /// Whether a call would reach anything.
    explicit operator bool() const { return m_function && !targetDied(); }

    void operator()(Args... args) const {
        if (!*this) return;
        // The function may destroy its target, or the very callback that it was called through.
        const Ref<Object> keepAlive = target();
        const auto function = m_function;
        (*function)(std::forward<Args>(args)...);
    }

private:
    template <class Function>
    void bindLambda(Function function) {
        identifyLambda();
        store([function = std::move(function)]([[maybe_unused]] Args... args) mutable {
            if constexpr (std::is_invocable_v<Function, Args...>) {
                function(std::forward<Args>(args)...);
            } else {
                function();
            }
        });
    }
    void store(std::function<void(Args...)> function) {
        m_function = std::make_shared<const std::function<void(Args...)>>(std::move(function));
    }

    /// Shared, so that copying and calling allocate nothing.
    std::shared_ptr<const std::function<void(Args...)>> m_function;
};

}  // namespace engine
