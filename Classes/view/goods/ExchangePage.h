#pragma once

#include <string>

#include "tavixsupport/bridge/JniKxLayer.h"

class iHttpCmd;
class Reply;

/// The recharge page: orders money from the server, and hands the order to the build's store for payment.
class ExchangePage : public JniKxLayer {
public:
    /// Where every "go and recharge" leads: this page on the running scene, or on our own SDK's build the SDK's page.
    static void open();

    static ExchangePage* create() { return engine::create<ExchangePage>(); }
    /// Unlike its base's, this does not make the page the receiver of the bridge's answers.
    bool init();

    void platformCreate32StrOrderNo(Field amountText, int payTag, int flag) override;
    void platformCreate11IntOrderNo(Field amountText, int payTag, int flag) override;
    void setOrderNo(Field text, int value, int payTag) override;
    void getOrderVivo(Field amountText, int payTag);
    void tencentisLogin(Field first, Field second) override;
    void tencentPlatformOrderNo(Field first, Field second) override;

private:
    void recharge(int amount);
    void createOrder(const char* method, Field amountText, int payTag, int flag);
    void askQq(const char* method, const char* tag, Field first, Field second);
    void submitOrder(iHttpCmd& command, const std::string& tag);
    void onOrder(const Reply& reply);
    void leave();

    /// Of the pending order.
    std::string m_amountText;
};
