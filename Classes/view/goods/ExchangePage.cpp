/*
 * Turns a chosen or typed amount into a payment request to the platform bridge. recharge looks up
 * the store of the running platform, which decides whether the server must first create an order.
 * If so, the order methods build a command, submitOrder sends it and onOrder turns the reply into
 * the payment. Otherwise the payment goes to the bridge at once.
 */
#include "Classes/view/goods/ExchangePage.h"

#include <charconv>

#include "Classes/app/MainLogic.h"
#include "Classes/logic/goods/MoneyLoading.h"
#include "Classes/logic/goods/Payments.h"
#include "Classes/logic/login/RecentServers.h"
#include "Classes/model/GameData.h"
#include "Classes/net/iHttpCmd.h"
#include "Classes/util/Nodes.h"
#include "Classes/util/Sounds.h"
#include "tavixsupport/bridge/JavaBridge.h"
#include "tavixsupport/ui/layout/LayoutBinder.h"

namespace {

/// Over every screen, and under the message boxes.
constexpr int kZOrder = 100;
constexpr int kTypedAmountTag = 100;
/// Of the buttons "money1" to "money6".
constexpr std::array kAmounts{10, 20, 50, 100, 500, 1000};

/// 0 unless the whole text is a number.
int amountIn(const std::string& text) {
    // Stays 0 when from_chars stores nothing, as for an empty text or a number too big for int.
    // For "12a" parsing stops before the end, so the result is 0 as well. A negative number does
    // come through, and recharge turns it down.
    int amount = 0;
    const char* end = text.data() + text.size();
    return std::from_chars(text.data(), end, amount).ptr == end ? amount : 0;
}

iHttpCmd* orderCmd(eHttpServices service, const char* method) {
    return GetCmd(service, method, UrlSlot::Sdk)->AddParam(g_GetPlayerId());
}

}  // namespace

void ExchangePage::open() {
    // On this platform no page is made; the bridge gets the server index instead.
    if (gamePlatform == "vadoruv") {
        RequestAsync("JNI_GAME_VADORUV_SHIP", std::to_string(g_GetServerIndex()));
    } else {
        g_AddToRunningScene(create(), kZOrder);
    }
}

bool ExchangePage::init() {
    const LayoutBinder layout = LayoutBinder(*this, "content/ui/payMoney.json").in("exchangePagePanel");
    layout.onTap("returnBtn", this, &ExchangePage::leave);
    int button = 0;
    for (const int amount : kAmounts) {
        // Counted up before use, because the names start at 1: "money3" stands for 50 and gets tag
        // 103. The confirm button keeps the plain 100.
        ++button;
        layout.onTap({"money%d", button}, {this, [this, amount] { recharge(amount); }}, kTypedAmountTag + button);
    }
    // The layout is captured by copy, since the local one is gone by the time of the tap. The
    // field is read at the tap, not now.
    layout.onTap("confirmBtn", {this, [this, layout] { recharge(amountIn(layout.text("numTF"))); }}, kTypedAmountTag);

    // This platform offers the fixed amounts only, so everything for typing one is hidden.
    if (gamePlatform == "lx") {
        for (const char* name : {"numlabel", "numBg", "numTF", "confirmBtn"}) layout.setVisible(name, false);
    } else {
        layout.editField("numTF");
    }
    return layout.complete();
}

void ExchangePage::recharge(int amount) {
    g_PlaySoundPress(0);
    const payments::Store* store = payments::storeOf(gamePlatform);
    // Covers an empty or unreadable field, which amountIn reports as 0, and a platform without a
    // store.
    if (amount < 1 || !store) return;

    const std::string amountText = std::to_string(amount);
    switch (store->order) {
        case payments::Order::Text: return platformCreate32StrOrderNo(amountText, store->payTag, true);
        case payments::Order::Number: return platformCreate11IntOrderNo(amountText, store->payTag, true);
        case payments::Order::Vivo: return getOrderVivo(amountText, store->payTag);
        // This kind needs no order from the server, so no reply is awaited and onOrder plays no
        // part.
        case payments::Order::None: {
            const payments::Command payment = payments::directPayment(gamePlatform, amount);
            return RequestAsync(payment.name, payment.payload);
        }
    }
}

void ExchangePage::platformCreate32StrOrderNo(Field amountText, int payTag, int flag) {
    createOrder("create32StrOrderNo", amountText, payTag, flag);
}

void ExchangePage::platformCreate11IntOrderNo(Field amountText, int payTag, int flag) {
    createOrder("create11IntOrderNo", amountText, payTag, flag);
}

void ExchangePage::createOrder(const char* method, Field amountText, int payTag, int flag) {
    // Kept for onOrder, which needs the amount when the reply arrives, so it has to be set before
    // submitting.
    m_amountText = amountText;
    submitOrder(*orderCmd(eHttpServices::Order, method)->AddParam(amountText)->AddParam(flag),
                payments::routingTag(payTag));
}

void ExchangePage::setOrderNo(Field text, int value, int payTag) {
    submitOrder(*orderCmd(eHttpServices::Order, "setOrderNo")->AddParam(text)->AddParam(value),
                payments::routingTag(payTag));
}

void ExchangePage::getOrderVivo(Field amountText, int payTag) {
    submitOrder(*orderCmd(eHttpServices::Vivo, "getOrder")->AddParam(amountText), payments::routingTag(payTag));
}

void ExchangePage::tencentisLogin(Field first, Field second) {
    askQq("userIs_login", "qq_userIs_login", first, second);
}

void ExchangePage::tencentPlatformOrderNo(Field first, Field second) {
    askQq("mpayBuy_goods_m", "qq_mpayBuy_goods_m", first, second);
}

void ExchangePage::askQq(const char* method, const char* tag, Field first, Field second) {
    submitOrder(*GetCmd(eHttpServices::Qq, method, UrlSlot::Sdk)->AddParam(first)->AddParam(second), tag);
}

void ExchangePage::submitOrder(iHttpCmd& command, const std::string& tag) {
    // The server index goes in last, after the parameters the callers have added, so a new
    // parameter added by a caller lands before it.
    command.AddParam(g_GetServerIndex())->Submit(tag, {this, &ExchangePage::onOrder});
}

void ExchangePage::onOrder(const Reply& reply) {
    if (!reply.okOrShowError()) return;
    // The tag given to submitOrder comes back with the reply and tells orderPayment which kind of
    // payment to build. Without a payment to make, nothing is sent to the bridge.
    if (const auto payment = payments::orderPayment(reply.tag(), reply.msg(), m_amountText)) {
        RequestAsync(payment->name, payment->payload);
    }
}

void ExchangePage::leave() {
    g_PlaySoundPress(1);
    // The page itself changes no balance, so the money is asked for again on the way out.
    MoneyLoading::getInstance()->loadGetMoney();
    // The second asking catches a payment that arrives while the first is under way.
    MainLogic::getInstance()->payFirstPresent();
    MainLogic::getInstance()->payFirstPresent();
    removeFromParent();
}
