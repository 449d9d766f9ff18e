#include "Classes/app/ServerConfig.h"
#include "Classes/view/goods/ExchangePage.h"
#include "sandbox/Service.h"
#include "sandbox/services/GuideService.h"
#include "tavixsupport/bridge/JavaBridge.h"
#include "tests/journeys/goods/GoodsJourney.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

std::string sdkServer() {
    return ServerConfig::getInstance()->GetServerUrl(eNetworkHttpServerType::Sdk);
}

class Recharging : public GoodsJourney {
protected:
    // The host's callback captures this fixture, so it is removed before the fixture goes away.
    ~Recharging() override { host().onCommand = {}; }

    /// Logs in without a store, so that nothing is paid, and notes what the host is asked for from then on.
    void logInAndListen() {
        logIn();
        host().onCommand = [this](const std::string& command, const std::string& payload) {
            m_sent.push_back(command + " " + payload);
        };
    }

    void openPageOn(const std::string& platform) {
        // The platform is a global that decides how the page behaves, so it is set before the page
        // opens. Clearing the notes lets each store be judged on its own commands.
        gamePlatform = platform;
        m_sent.clear();
        tap("chargeBtn");
    }

    /// The order requests since the last call, each as "service.method" and what follows the player's id.
    std::vector<std::string> newOrders() {
        const std::vector<sandbox::Request> all = server().requests();
        std::vector<std::string> orders;
        // m_seen survives the call, so requests already looked at are not returned again. Those of
        // other services are passed over but still counted as seen.
        for (; m_seen < all.size(); ++m_seen) {
            const sandbox::Request& request = all[m_seen];
            if (request.service != "orderService" && request.service != "vivoService") continue;
            EXPECT_EQ(request.params.at(0), std::to_string(g_GetPlayerId()));
            orders.push_back(request.service + "." + request.method);
            // The first parameter, the player's id, was checked above and is left out: id, 100, 1,
            // 1 becomes "orderService.create32StrOrderNo 100 1 1".
            for (size_t i = 1; i < request.params.size(); ++i) orders.back() += " " + request.params[i];
        }
        return orders;
    }

    std::vector<std::string> m_sent;
    size_t m_seen = 0;
};

TEST_F(Recharging, EveryStoreGetsItsOrderRequestAndItsPaymentCommand) {
    logInAndListen();
    // These globals stand for a finished store login; the expected commands below contain their
    // values.
    qh360_token = "token";
    qh360_uid = "uid";
    qh360_name = "name";
    mz_uid = "mzuid";
    vivo_uid = "vivouid";

    const std::string text = "orderService.create32StrOrderNo 100 1 1";
    const std::string number = "[0-9]{32}";
    const std::string plain = "ND91_PAY " + number + "_100_1";
    const std::string servlet = sdkServer() + "/SdkServer/servlet/";
    // An empty order means that no order request may be sent, and an empty command that the host
    // may not be asked for anything. The commands are patterns that must match the whole text,
    // since order numbers differ from run to run.
    const struct {
        const char* platform;
        std::string order;
        std::string command;
    } stores[] = {
        {"91", text, plain},
        {"dk", text, plain},
        {"mi", text, plain},
        {"wdj", text, plain},
        {"hw", text, plain},
        {"wan", text, plain},
        {"yyw", text, plain},
        {"sj", text, plain},
        {"qh360", text, "JNI_QH360_SHIP " + number + "_100_token_uid_name_" + servlet + "qh360Pay_1"},
        {"lx", text, plain + "_.{160}_" + servlet + "lxPay"},
        {"oppo", text, "ND91_PAY " + number + "_100_" + servlet + "oppoPay_1"},
        {"az", "orderService.create11IntOrderNo 100 1 1", "ND91_PAY [0-9]{11}_100_1"},
        {"vivo", "vivoService.getOrder 100 1", "ND91_PAY " + number + "_vivouid"},
        {"pp", text, ""},
        {"ky", text, ""},
        {"tb", text, ""},
        {"uc", "", "JNI_GAME_UC_PAY 100_1"},
        {"dl", "", "JNI_GAME_DL_PAY 100_1"},
        {"mz", "", "ND91_PAY 100_1_mzuid"},
        {"qq", "", ""},
        {"tmk", "", ""},
    };
    for (const auto& store : stores) {
        SCOPED_TRACE(store.platform);
        openPageOn(store.platform);
        // The button that confirms a typed amount is missing on "lx" alone.
        EXPECT_EQ(sees("confirmBtn"), gamePlatform != "lx");
        tap("money4");
        // Reading the orders also moves the mark forward, so the next store starts with none of
        // this one's requests.
        EXPECT_EQ(newOrders(), store.order.empty() ? std::vector<std::string>{} : std::vector{store.order});
        if (store.command.empty()) {
            EXPECT_THAT(m_sent, IsEmpty());
        } else {
            EXPECT_THAT(m_sent, ElementsAre(MatchesRegex(store.command)));
        }
        // The page must be closed before the next round, which opens it again from the main
        // screen.
        tap("exchangePagePanel/returnBtn");
    }

    openPageOn("vadoruv");
    // This platform gets no page: the tap on the recharge button goes straight to the host.
    EXPECT_FALSE(sees("exchangePagePanel"));
    EXPECT_THAT(m_sent, ElementsAre("JNI_GAME_VADORUV_SHIP 1"));
}

TEST_F(Recharging, OnlyAPositiveNumberIsOrderedAndARefusedOrderIsNotPaid) {
    logInAndListen();
    openPageOn("91");
    EXPECT_NE(JniKxLayer::getJniKxLayer(), screen::find<ExchangePage>());
    // Zero and a negative number are refused, as is text that is not wholly a number; reading just
    // the leading digits would turn "5x" into an order for 5.
    for (const char* typed : {"0", "-5", "ten", "5x"}) {
        typeInto("numTF", typed);
        tap("confirmBtn");
    }
    EXPECT_THAT(newOrders(), IsEmpty());

    // This amount passes the client's check and is refused by the server, so no payment command
    // may follow.
    typeInto("numTF", "999999");
    tap("confirmBtn");
    waitForText("cannot be paid");
    EXPECT_THAT(m_sent, IsEmpty());

    typeInto("numTF", "7");
    tap("confirmBtn");
    EXPECT_THAT(m_sent, ElementsAre(MatchesRegex("ND91_PAY [0-9]+_7_1")));
}

TEST_F(Recharging, AnOrderIsCreditedOnlyOnce) {
    logInAndListen();
    openPageOn("91");
    tap("money1");
    // Notes have the form "command payload", so the payload begins after the first space. It
    // carries the order number, and using it twice makes both payments name the same order.
    const std::string payload = m_sent.at(0).substr(m_sent.at(0).find(' ') + 1);
    for (int notification = 0; notification < 2; ++notification) {
        desktop::StandInStore("91").pay(payload, sdkServer());
        wait(0.1f);
    }
    EXPECT_EQ(server().requests("91Pay").size(), 2u);
    // Both notifications reached the server, but 20000 grew by a single 100.
    EXPECT_EQ(server().player("veteran").money, 20100);
}

// Pairs the platform the client is launched with and the server's service through which its user
// signs in.
struct PayingStore {
    const char* platform;
    const char* service;
};

class StandInPayment : public GoodsJourney, public testing::WithParamInterface<PayingStore> {};

TEST_P(StandInPayment, BringsGemsAndTheFirstOneAPresent) {
    // Finds the store's user inside whichever game is passed in, so that the setup and the final
    // check reach the same player.
    const auto user = [](sandbox::Game& game) -> sandbox::Player& {
        return signInThroughStore(game, GetParam().service, "desktop-user");
    };
    server().transact([&](sandbox::Game& game) {
        // The hero exists and the guide is done before the launch, so the login leads to the main
        // screen.
        createHero(game, user(game), 0, "Patron");
        skipGuide(game, user(game));
    });
    launch(GetParam().platform);
    waitForWidget("lbServerName");
    tap("btEnterGame");
    waitForWidget("chargeBtn");
    waitInRealTime([&] { return server().isConnected(g_GetPlayerId()); }, "the push socket");
    dismissRewards();
    // The snapshot is taken after the login rewards are dismissed, so that later differences come
    // from the payments.
    const stPlayerData before = *g_GetPlayerData();

    tap("chargeBtn");
    saveScreen("recharge");
    for (const char* amount : {"money2", "money1"}) {
        tap(amount);
        waitForWidget("tbSure");
        tap("tbSure");
    }
    tap("exchangePagePanel/returnBtn");
    wait(1);
    EXPECT_TRUE(seesText("First Recharge"));
    saveScreen("first_recharge");

    EXPECT_EQ(g_GetPlayerData()->money, before.money + 300);
    // The two payments bring 200 + 100 gems, while the 20000 gold of the first recharge arrives
    // once.
    EXPECT_EQ(g_GetPlayerData()->gold, before.gold + 20000);
    server().transact([&](sandbox::Game& game) {
        EXPECT_EQ(user(game).money, g_GetPlayerData()->money);
        EXPECT_EQ(user(game).gold, g_GetPlayerData()->gold);
    });
}

INSTANTIATE_TEST_SUITE_P(Stores, StandInPayment,
                         testing::Values(PayingStore{"91", "nd91Service"}, PayingStore{"az", "azService"},
                                         PayingStore{"uc", "ucService"}),
                         [](const auto& info) { return std::string(info.param.platform); });

}  // namespace
