#pragma once

#include <memory>

namespace nsCommon {

/// Something that an event can call.
template <typename Result, typename Argument>
class SubscriberInterface {
public:
    virtual ~SubscriberInterface() = default;
    virtual Result operator()(Argument argument) = 0;
};

/// A subscriber that calls a free function.
template <typename Result, typename Argument>
class _freeBinder : public SubscriberInterface<Result, Argument> {
public:
    explicit _freeBinder(Result (*function)(Argument)) : m_function(function) {}

    Result operator()(Argument argument) override { return m_function(argument); }

private:
    Result (*m_function)(Argument);
};

/// A shared handle of a subscriber; handles of the same subscriber are equal.
template <typename Result, typename Argument>
class SubscriberTemplate {
public:
    using Interface = SubscriberInterface<Result, Argument>;

    explicit SubscriberTemplate(std::shared_ptr<Interface> subscriber) : m_subscriber(std::move(subscriber)) {}
    SubscriberTemplate(Result (*function)(Argument))
        : m_subscriber(std::make_shared<_freeBinder<Result, Argument>>(function)) {}

    Result operator()(Argument argument) const { return (*m_subscriber)(argument); }
    Interface* get() const { return m_subscriber.get(); }
    bool operator==(const SubscriberTemplate&) const = default;

private:
    std::shared_ptr<Interface> m_subscriber;
};

}  // namespace nsCommon
