/*
 * Finds the store that belongs to a platform and builds the command that has the host take a
 * payment. A store without orders gets its command straight from directPayment. For the others,
 * payTag leads through routingTag to the tag under which the order comes back, and orderPayment
 * turns that order into a command. Payload fields are joined by underscores, and their number and
 * sequence depend on the store.
 */
#include "Classes/logic/goods/Payments.h"

#include <algorithm>
#include <array>

#include "Classes/app/ServerConfig.h"
#include "Classes/logic/login/RecentServers.h"
#include "common/text/StringFormat.h"
#include "tavixsupport/bridge/JavaBridge.h"
#include "velmora/Settings.h"

namespace payments {
namespace {

using nsCommon::StringFormat;

/// Most stores take their payments under this name, whoever they are.
constexpr char kPay[] = "ND91_PAY";

// Stores refer to these by position, from "ppPay" at 0 to "sjPay" at 17, so a new tag goes at the
// end; one put in between would shift those after it.
constexpr std::array kRoutingTags{"ppPay", "91Pay",  "qh360Pay", "vadoruvPay", "dkPay",  "miPay",
                                  "azPay", "wdjPay", "oppoPay",  "kyPay",      "tbPay",  "hwPay",
                                  "lxPay", "37Pay",  "wanPay",   "vivoPay",    "yywPay", "sjPay"};

// The number is a position in kRoutingTags: 8 for "oppo" leads to "oppoPay". Rows without one keep
// -1, which has no tag.
constexpr Store kStores[] = {
    {"pp", Order::Text, 0},   {"91", Order::Text, 1},    {"qh360", Order::Text, 2}, {"dk", Order::Text, 4},
    {"mi", Order::Text, 5},   {"az", Order::Number, 6},  {"wdj", Order::Text, 7},   {"oppo", Order::Text, 8},
    {"ky", Order::Text, 9},   {"tb", Order::Text, 10},   {"hw", Order::Text, 11},   {"lx", Order::Text, 12},
    {"wan", Order::Text, 14}, {"vivo", Order::Vivo, 15}, {"yyw", Order::Text, 16},  {"sj", Order::Text, 17},
    {"uc", Order::None},      {"dl", Order::None},       {"mz", Order::None},
};

/// The stores that want just the order, the amount and the server.
constexpr std::array kPlainTags{"91Pay", "dkPay", "miPay", "hwPay", "wdjPay", "37Pay", "wanPay", "yywPay", "sjPay"};

/// Where the store tells our server that the player has paid.
std::string notificationAddress(const std::string& tag) {
    return ServerConfig::getInstance()->GetServerUrl(eNetworkHttpServerType::Sdk) + "/SdkServer/servlet/" + tag;
}

}  // namespace

const Store* storeOf(const std::string& platform) {
    const Store* found = std::ranges::find_if(kStores, [&](const Store& store) { return platform == store.platform; });
    return found == std::end(kStores) ? nullptr : found;
}

// Both ends are checked, so -1 and 18 give an empty string.
std::string routingTag(int payTag) {
    return payTag >= 0 && payTag < std::ssize(kRoutingTags) ? kRoutingTags[payTag] : "";
}

// An amount of 30 on server 4 gives "30_4". Any platform but "uc" and "dl" gets mz_uid added, so
// call this only for stores whose order is None.
Command directPayment(const std::string& platform, int amount) {
    const std::string payload = StringFormat("%d_%d", amount, g_GetServerIndex());
    if (platform == "uc") return {"JNI_GAME_UC_PAY", payload};
    if (platform == "dl") return {"JNI_GAME_DL_PAY", payload};
    return {kPay, payload + "_" + mz_uid};
}

std::optional<Command> orderPayment(const std::string& tag, Json order, const std::string& amountText) {
    // Eleven digits do not fit an int.
    const std::string number = tag == "azPay" && order.isNumber() ? std::to_string(order.integer64()) : order.text();
    // A payment with no order number could be taken by the store with nothing for the server to credit.
    if (number.empty()) return std::nullopt;
    const int server = g_GetServerIndex();

    // This store's payload has no amount, just the order and the user.
    if (tag == "vivoPay") return Command{kPay, StringFormat("%s_%s", number, vivo_uid)};
    if (tag == "qh360Pay") {
        return Command{"JNI_QH360_SHIP", StringFormat("%s_%s_%s_%s_%s_%s_%d", number, amountText, qh360_token,
                                                      qh360_uid, qh360_name, notificationAddress(tag), server)};
    }
    if (tag == "lxPay") {
        return Command{kPay, StringFormat("%s_%s_%d_%s_%s", number, amountText, server, velmora::settings::kLxPayKey,
                                          notificationAddress(tag))};
    }
    if (tag == "oppoPay") {
        return Command{kPay, StringFormat("%s_%s_%s_%d", number, amountText, notificationAddress(tag), server)};
    }
    // Order "A1" for "30" on server 4 becomes "A1_30_4".
    if (tag == "azPay" || std::find(kPlainTags.begin(), kPlainTags.end(), tag) != kPlainTags.end()) {
        return Command{kPay, StringFormat("%s_%s_%d", number, amountText, server)};
    }
    // Tags such as "ppPay", "kyPay" and "tbPay" end here, even with a good order number.
    return std::nullopt;
}

}  // namespace payments
