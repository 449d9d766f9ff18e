/*
 * Logs in through each store in a table and compares the recorded request with the one expected. A
 * store's answer enters through the host's command handler or directly through the login layer,
 * becomes a request to that store's service, and ends in a valid player. A logout then brings back
 * the server selection for the next store. The last test launches a store's build, where the login
 * comes without the form.
 */
#include "Classes/app/AppDelegate.h"
#include "Classes/app/MainLogic.h"
#include "Classes/view/login/HelloWorld.h"
#include "tavixsupport/bridge/JavaBridge.h"
#include "tests/support/journey/Journey.h"

namespace {

using Params = std::vector<std::string>;

// The answer plays the store's part, and service and method say where the request must arrive. The
// parameters are listed without the closing "1", which the test adds.
struct StoreLogin {
    std::function<void(JniKxLayer&)> answer;
    const char* service;
    const char* method;
    Params sent;
};

/// A store that answers through the bridge, with the fields a, b and c.
std::function<void(JniKxLayer&)> command(const char* name, const char* payload = "a:b:c") {
    // Only the pointers are captured, so both texts must outlive the returned function, as string
    // literals do. The layer is ignored because the command finds its own way.
    return [=](JniKxLayer&) { AppDelegate::handleHostCommand(name, payload); };
}

TEST_F(Journey, EveryStoresAnswerBecomesItsLoginRequest) {
    const StoreLogin stores[] = {
        {command("JNI_GAME_SJ_GET_UCID"), "sjService", "login", {"a", "b", "c"}},
        {command("JNI_GAME_YYW_GET_UCID"), "yywService", "getUid", {"a", "c"}},
        {command("JNI_GAME_VIVO_GET_UCID"), "vivoService", "getUid", {"b"}},
        {command("JNI_GAME_MZ_GET_UCID", "a"), "mzService", "getUid", {"a"}},
        {command("JNI_QQ_LOGIN"), "qqService", "getUid", {"a", "b"}},
        {command("JNI_QH360_LOGIN", "a"), "qh360Service", "getUid", {"a"}},
        {command("JNI_GAME_ND91_GET_UCID"), "nd91Service", "getUid", {"a", "b"}},
        {command("JNI_GAME_UC_GET_UCID", "a"), "ucService", "getUcId", {"a"}},
        {command("JNI_GAME_DK_GET_UCID"), "dkService", "getUid", {"a", "b", "c"}},
        {command("JNI_GAME_MI_GET_UCID"), "miService", "getUid", {"a", "b", "c"}},
        {command("JNI_GAME_AZ_GET_UCID"), "azService", "getUid", {"a", "b"}},
        {command("JNI_GAME_WDJ_GET_UCID"), "wdjService", "login", {"a", "b", "c"}},
        {command("JNI_GAME_OPPO_GET_UCID"), "oppoService", "login", {"a", "b"}},
        {command("JNI_GAME_HW_GET_UCID", "a"), "hwService", "login", {"a"}},
        {command("JNI_GAME_LX_GET_UCID", "a"), "lxService", "login", {"a"}},
        {command("JNI_GAME_DL_GET_UCID"), "dlService", "login", {"a", "b"}},
        {command("JNI_GAME_37_GET_UCID", "a"), "wanService", "login", {"a"}},
        {command("JNI_GAME_VADORUV_LOGIN"), "vadoRuvService", "login", {"a", "b"}},
        // No bridge command leads to these three.
        {[](JniKxLayer& layer) { layer.platformPpGetUid("a"); }, "ppService", "getUid", {"a"}},
        {[](JniKxLayer& layer) { layer.platformKyGetUid("a"); }, "kyService", "login", {"a"}},
        {[](JniKxLayer& layer) { layer.platformTbGetUid("a", "b", "c"); }, "tbService", "login", {"a", "b"}},
    };

    launch();
    for (const StoreLogin& store : stores) {
        SCOPED_TRACE(store.service);
        // From the second store on, this relies on the logout at the end of the loop having led
        // back to the selection.
        waitForWidget("lbServerName");
        tap("btEnterGame");
        store.answer(*waitForNode<HelloWorld>());
        settle();

        Params expected = store.sent;
        // Each request ends in this value. The answer a:b:c of yywService, which keeps the first
        // and third fields, is thus expected as a, c, 1.
        expected.push_back("1");
        // Several stores share a method name, so the latest request is taken and its service is
        // compared as well.
        const sandbox::Request request = server().requests(store.method).back();
        EXPECT_EQ(request.service, store.service);
        EXPECT_EQ(request.params, expected);
        // An assertion stops the test here, since without a player the logout and the stores after
        // it would only add misleading failures.
        ASSERT_TRUE(MainLogic::getInstance()->IsPlayerValid());
        AppDelegate::handleHostCommand("JNI_LOGIN_OUT", "");
    }
}

TEST_F(Journey, OnAStoresBuildTheStoreLogsThePlayerIn) {
    launch("qh360");
    std::string reportedUid;
    // The handler writes to a local variable, so it is taken off the host again before the test
    // ends.
    host().onCommand = [&](const std::string& name, const std::string& payload) {
        if (name == "JNI_QH360_UID") reportedUid = payload;
    };
    waitForWidget("lbServerName");
    tap("btEnterGame");
    waitFor([] { return MainLogic::getInstance()->IsPlayerValid(); }, "the login");
    EXPECT_FALSE(sees("loginBtn"));
    EXPECT_NE(qh360_token, "");
    EXPECT_EQ(reportedUid, qh360_uid);
    host().onCommand = nullptr;
}

}  // namespace
