/*
 * Checks the text exchanged with the server and how what arrives is handed to listeners. Commands
 * are tested as plain strings: the signed body, the tag that leads a reply back to its asker, and
 * the text shown for a refusal. Pushes enter as raw bytes through onReceiveData, which calls the
 * registered callback before it returns, so a test can read m_heard right after.
 */
#include <gmock/gmock.h>

#include "Classes/net/ErrorMessage.h"
#include "Classes/net/KxServiceWrapper.h"
#include "Classes/net/NotificationWrapper.h"
#include "Classes/net/cHttpCmd.h"

namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

TEST(Command, TheBodyHasThreeFieldsOrFourWithLinesOf76) {
    // Base64 makes four characters of three bytes, so 57 bytes fill one line of 19 groups, 76
    // characters, with no break after it; byte 58 starts a second line. An empty last argument
    // drops its field and separator.
    EXPECT_THAT(cHttpCmd::signedBody("s", "m", ""), MatchesRegex("s&m&[0-9A-F]{32}"));
    EXPECT_THAT(cHttpCmd::signedBody("s", "m", std::string(57, 'x')), MatchesRegex("s&m&(eHh4){19}&[0-9A-F]{32}"));
    EXPECT_THAT(cHttpCmd::signedBody("s", "m", std::string(58, 'x')),
                MatchesRegex("s&m&(eHh4){19}\neA==&[0-9A-F]{32}"));
}

TEST(Command, RoutingTagsComeBackAsTheyWent) {
    EXPECT_EQ(ComposeTag(eHttpServices::PlayerMessage, 0), R"({"Server":16,"Method":0})");
    const RoutingTag route = Reply(ComposeTag(eHttpServices::Arena, 3, "say \"hi\""), "{}").route();
    EXPECT_EQ(std::tuple(route.service, route.kind, route.param), std::tuple(eHttpServices::Arena, 3u, "say \"hi\""));

    // A tag that holds no route makes SplitTag return false and leave kind as it was. The pointer
    // for the parameter may be null.
    RoutingTag untouched{.kind = 7};
    for (const char* tag : {"", "null", "TAG_login"})
        EXPECT_FALSE(SplitTag(untouched.service, untouched.kind, nullptr, tag));
    EXPECT_EQ(untouched.kind, 7u);
}

TEST(Command, WhatARefusalShows) {
    // The msg is either the text itself or an object with errorDescription, where a number becomes
    // text. An errorCode of -1 shows nothing, even with a msg.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {R"({"errorCode":5,"msg":"No."})", "No."},
        {R"({"errorCode":5,"msg":{"errorCode":6,"errorDescription":"Never."}})", "Never."},
        {R"({"errorCode":5,"msg":{"errorDescription":null}})", std::nullopt},
        {R"({"errorCode":5,"msg":{"errorDescription":404}})", "404"},
        {R"({"errorCode":5})", std::nullopt},
        {R"({"errorCode":-1,"msg":"Hidden."})", std::nullopt},
    };
    for (const auto& [reply, shown] : cases)
        EXPECT_EQ(ErrorMessage(JsonDocument::parse(reply).root()).text, shown) << reply;
}

class PushChannel : public testing::Test {
protected:
    PushChannel() {
        m_channel.RegisterSocketService(0, "127.0.0.1", 1);
        m_channel.registerCallback(pushId::kBroadcast, [this](const KxProtocol& push) {
            m_heard.push_back(push.body["n"].integer());
            // Closes the service from inside its own callback, while onReceiveData still has bytes
            // in hand.
            if (push.body["close"].boolean()) m_channel.CloseSokcetService(0);
        });
    }

    static std::string frame(const std::string& text) {
        // A big-endian length of four bytes, of which only the last is filled, so the text may
        // have at most 255 bytes.
        return std::string(3, '\0') + static_cast<char>(text.size()) + text;
    }
    void receive(std::string_view bytes) { m_channel.onReceiveData(0, bytes.data(), static_cast<int>(bytes.size())); }

    KxServiceWrapper m_channel;
    std::vector<int> m_heard;
};

TEST_F(PushChannel, FramesSurviveAnyCutAndBadOnesAreSkipped) {
    const std::string stream = frame(R"({"type":11,"n":1})") + frame("") + frame("{oops") + frame(R"({"type":"11"})") +
                               frame(R"({"type":11,"n":2})");
    // Cuts at both ends are included, which makes one half empty. The channel lives through all
    // rounds, so bytes left over from one would spoil the next.
    for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
        m_heard.clear();
        receive(stream.substr(0, cut));
        receive(stream.substr(cut));
        EXPECT_THAT(m_heard, ElementsAre(1, 2)) << "cut at " << cut;
    }
}

TEST_F(PushChannel, ClosingOrAnAbsurdLengthDropsWhatIsUnread) {
    receive(frame(R"({"type":11,"n":1,"close":true})") + frame(R"({"type":11,"n":2})"));
    // Read as a length, these four bytes are 2147483647. The frame sent next must still be read
    // from its own start.
    receive("\x7f\xff\xff\xff and so on");
    receive(frame(R"({"type":11,"n":3})"));
    EXPECT_THAT(m_heard, ElementsAre(1, 3));
}

TEST(Notifications, ListenersMayLeaveOrDieDuringAHandOut) {
    struct Page : engine::Object {
        void refresh() { ++*calls; }
        int* calls = nullptr;
    };
    int calls = 0;
    engine::Ref<Page> pages[] = {engine::make<Page>(), engine::make<Page>(), engine::make<Page>()};
    // Registered first, so it runs before the pages: page 0 has left, page 1 is destroyed, and
    // page 2 counts once although it registers twice.
    g_Listen(NotificationId::CurrencyChanged, [&] {
        NotificationWrapper::getInstance()->unregisterNotificationListener(pages[0].get());
        pages[1].reset();
    });
    for (Page* page : pages) {
        page->calls = &calls;
        g_Listen(NotificationId::CurrencyChanged, {page, &Page::refresh});
        g_Listen(NotificationId::CurrencyChanged, {page, &Page::refresh});
    }

    g_Notify(NotificationId::CloseBattle);
    g_Notify(NotificationId::CurrencyChanged);
    EXPECT_EQ(calls, 1);
}

}  // namespace
