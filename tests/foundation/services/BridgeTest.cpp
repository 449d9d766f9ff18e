#include "tavixsupport/bridge/JavaBridge.h"
#include "tavixsupport/bridge/JniKxLayer.h"
#include "tavixsupport/bridge/UMAnalytics.h"
#include "tavixsupport/web/UrlCoding.h"
#include "tavixsupport/web/iWebBinding.h"
#include "tests/foundation/services/Journal.h"
#include "tests/peers/Device.h"
#include "tests/peers/Loopback.h"
#include "velmora/Settings.h"

namespace {

using namespace test;

struct LoginLayer : JniKxLayer {
    explicit LoginLayer(Lines& calls) : calls(calls) { init(); }
    void platformsjGetUid(Field a, Field b, Field c) override { calls.push_back("sj " + a + "|" + b + "|" + c); }
    void platformVivoGetUid(Field a, Field b) override { calls.push_back("vivo " + a + "|" + b); }
    void platform5gwanGetUid(Field a) override { calls.push_back("5gwan " + a); }
    void platformQhGetUid(Field a, int) override { calls.push_back("qh " + a); }
    void platformVadoRuvGetUid(Field a, Field b) override { calls.push_back("own " + a + "|" + b); }

    Lines& calls;
};

class Bridge : public testing::Test {
protected:
    RecordingHost host;
    Lines calls;
};

TEST_F(Bridge, StoreAnswersReachTheNewestLayerFieldByField) {
    Lines unheard;
    auto older = engine::make<LoginLayer>(unheard);
    auto layer = engine::make<LoginLayer>(calls);
    older.reset();
    notifyOrderNo("JNI_GAME_SJ_GET_UCID", "a::c:d");
    notifyOrderNo("JNI_GAME_VIVO_GET_UCID", "only");
    notifyOrderNo("JNI_GAME_MZ_GET_UCID", "a:b");
    notifyOrderNo("JNI_QH360_LOGIN", "a:b");
    EXPECT_EQ(notifyOrderNo("UNKNOWN", "a"), "");
    layer.reset();
    notifyOrderNo("JNI_GAME_SJ_GET_UCID", "late");
    EXPECT_EQ(calls, (Lines{"sj a||c", "vivo only|", "5gwan a:b", "qh a:b"}));
}

TEST_F(Bridge, ThePendingCallbackLastsUntilItIsReplacedOrItsLayerDies) {
    auto layer = engine::make<LoginLayer>(calls);
    EXPECT_FALSE(layer->isPlatform(layer));
    host.tag = "vadoruv";
    EXPECT_TRUE(layer->isPlatform(layer));
    EXPECT_EQ(gamePlatform, "vadoruv");
    notifyOrderNo("JNI_GAME_VADORUV_LOGIN", "7:token");
    layer->onBackKey();
    notifyOrderNo("JNI_GAME_VADORUV_LOGIN", "8");
    EXPECT_EQ(host.take(), (Lines{"JNI_GAME_LOGIN", "GAME_EXIT"}));

    layer->isPlatform(layer);
    layer.reset();
    notifyOrderNo("JNI_GAME_VADORUV_LOGIN", "9");
    EXPECT_EQ(calls, (Lines{"own 7|token", "own 7|token", "own 8|"}));
}

TEST_F(Bridge, SettingsAreRepliedOrSentBack) {
    EXPECT_EQ(notifyOrderNo("JNI_UC_GAME_ID", ""), velmora::settings::ucGameId);
    EXPECT_EQ(notifyOrderNo("JNI_GAME_byte_Key", ""), "");
    EXPECT_EQ(host.take(), Lines{std::string("GAME_Key_1 ") + velmora::settings::byteKey});
}

TEST_F(Bridge, AnalyticsJoinsItsFields) {
    GetUMAnalytics()->RecordEventValue("", "3");
    GetUMAnalytics()->RecordEventAttributes("Buy", {});
    GetUMAnalytics()->BeginEventAttributes("Guide", "step", {{"k", "5"}, {"a", "b"}});
    EXPECT_EQ(host.take(), (Lines{"JNI_UMENG_EVENT_STRING2 _3", "JNI_UMENG_EVENT_MAP Buy_{}",
                                  R"(JNI_UMENG_KV_EVENT_BEGIN Guide_{"a":b,"k":5}_step)"}));
}

TEST(UrlCoding, OnlySomeBytesAreEscapedAndUnescaped) {
    EXPECT_EQ(UrlEncode("a b/é%"), "a%20b/%C3%A9%");
    EXPECT_EQ(UrlDecode("a+b%20%c3%A9"), "a b é");
    EXPECT_EQ(UrlDecode("%41%2F%zz%-1%2z%2"), "%41%2F%zz%-1%2z%2");
}

class Web : public Bridge {
protected:
    stWebCallBack record() {
        return [this](engine::Node*, void* id) { calls.push_back(std::to_string(reinterpret_cast<uintptr_t>(id))); };
    }
};

TEST_F(Web, LabelsAndTheAnchorWaitForTheirPage) {
    iWebBinding& web = *GetWebBinding();
    web.BindWeb("/my pages/a.html", "top", true);
    web.BindLabelPara(1, "Rank");
    EXPECT_TRUE(web.SetLabelPara(1, "\"1\"\\\n"));
    EXPECT_FALSE(web.SetLabelPara(2, "unbound"));
    notifyOrderNo("JNI_WEB_FinishLoad", "file:///other.html");
    EXPECT_EQ(host.take(), Lines{"openWeb /my pages/a.html"});

    notifyOrderNo("JNI_WEB_FinishLoad", "file:///my%20pages/a.html");
    notifyOrderNo("JNI_WEB_FinishLoad", "/my pages/a.html");
    web.SetLabelPara(1, "2");
    EXPECT_EQ(host.take(), (Lines{R"(openJsp document.getElementById("@Label:Rank").innerHTML="\"1\"\\\n")",
                                  R"(openJsp document.location.hash="top")",
                                  R"(openJsp document.getElementById("@Label:Rank").innerHTML="2")"}));
}

TEST_F(Web, LinksAndClosingCallBackOneAFrame) {
    EXPECT_EQ(notifyOrderNo("JNI_WEB_StartLoad", "@Button:Close"), "false");
    iWebBinding& web = *GetWebBinding();
    web.BindButtonPara(5, "Close");
    EXPECT_TRUE(web.SetButtonlPara(5, record()));
    EXPECT_TRUE(web.SetButtonlPara(kWebCloseId, record()));
    EXPECT_FALSE(web.SetButtonlPara(6, record()));
    EXPECT_FALSE(web.SetButtonlPara(kWebCloseId + 1, record()));

    EXPECT_EQ(notifyOrderNo("JNI_WEB_StartLoad", "file:///p/@Button:%20Clo+se"), "true");
    EXPECT_EQ(notifyOrderNo("JNI_WEB_StartLoad", "file:///p/@Button:Closed"), "false");
    notifyOrderNo("closeWeb", "");
    EXPECT_EQ(host.take(), Lines{"closeWeb"});
    EXPECT_EQ(calls, Lines{});
    tick();
    EXPECT_EQ(calls, Lines{"5"});
    tick();
    EXPECT_EQ(calls, (Lines{"5", "65536"}));

    web.ClearAllBind();
    web.BindWeb("next", "", true);
    web.SetButtonlPara(kWebCloseId, record());
    tick();
    EXPECT_EQ(calls.size(), 2u) << "the old page's closing is not the new page's";
}

TEST_F(Web, EventsMayComeFromTheHostsOwnThread) {
    constexpr size_t kPresses = 200;
    iWebBinding& web = *GetWebBinding();
    web.BindWeb("page", "top", true);
    web.BindButtonPara(0, "Go");
    web.SetButtonlPara(0, record());
    const std::jthread webView([] {
        for (size_t i = 0; i < kPresses; ++i) {
            notifyOrderNo("JNI_WEB_FinishLoad", "file://page");
            notifyOrderNo("JNI_WEB_StartLoad", "@Button:Go");
        }
    });
    EXPECT_TRUE(tickUntil([&] {
        web.BindWeb("page", "top", false);
        web.BindLabelPara(calls.size() % 5, "Label");
        web.SetLabelPara(calls.size() % 5, "text");
        return calls.size() == kPresses;
    }));
}

}  // namespace
