#pragma once

// What each store needs in order to take a payment.

#include <optional>
#include <string>

#include "common/json/Json.h"

namespace payments {

/// How a store's payment begins.
enum class Order {
    /// The store is given the amount at once.
    None,
    /// The server is first asked for an order number: 32 characters, 11 digits, or one of the vivo service.
    Text,
    Number,
    Vivo,
};

struct Store {
    const char* platform;
    Order order;
    /// The index of the order's routing tag.
    int payTag = -1;
};

/// A command for the host.
struct Command {
    std::string name;
    std::string payload;
};

/// Null for a build that cannot pay.
const Store* storeOf(const std::string& platform);
/// Empty for an index that has none.
std::string routingTag(int payTag);

/// For a store that needs no order.
Command directPayment(const std::string& platform, int amount);
/// For the order that came back under this routing tag; nothing when its store takes no command.
std::optional<Command> orderPayment(const std::string& tag, Json order, const std::string& amountText);

}  // namespace payments
