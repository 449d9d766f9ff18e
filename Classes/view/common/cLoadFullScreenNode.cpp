/*
 * Builds the loading page from its layout with a random picture, then keeps it alive with two
 * timers: one changes the tip, the other reveals the hidden back button. The tips come from a JSON
 * document shared by all instances, and the page is not created without it.
 */
#include "Classes/view/common/cLoadFullScreenNode.h"

#include "Classes/logic/map/cMapLogic.h"
#include "Classes/util/Paths.h"
#include "common/codec/Random.h"
#include "common/json/Json.h"
#include "common/text/StringFormat.h"

namespace {

constexpr float kTipInterval = 30;
constexpr float kBackButtonDelay = 6;
constexpr int kLastPicture = 1;

/// Read once; a file that fails to load is tried again.
const JsonDocument& tips() {
    static JsonDocument loaded;
    if (!loaded) loaded = JsonDocument::load("config/loadTip.json");
    return loaded;
}

}  // namespace

bool cLoadFullScreenNode::init() {
    if (!tips()) return false;
    m_layout = LayoutBinder(*this, g_GetUIName("loading.json")).in("mainPanel");
    if (!m_layout.complete()) return false;

    m_layout.setImage("undertips",
                      nsCommon::StringFormat("content/ui/loading/shaonv_%d.png", nsCommon::RandomInt(0, kLastPicture)));
    m_layout.onTap("loading_backButton", this, &cLoadFullScreenNode::goBack);
    // The tap is bound at once but the button stays hidden until the timer below shows it after 6
    // seconds.
    m_layout.setVisible("loading_backButton", false);
    showRandomTip();

    schedule({this, &cLoadFullScreenNode::showRandomTip}, kTipInterval);
    scheduleOnce({this, [this] { m_layout.setVisible("loading_backButton", true); }}, kBackButtonDelay);
    return true;
}

void cLoadFullScreenNode::showRandomTip() {
    const int count = tips().root().size();
    // With no tips the range below would be 0 to -1; with 5 tips it is 0 to 4.
    if (count == 0) return;
    nsCommon::RandomSeed();
    m_layout.setText("tipsTextArea", tips()[nsCommon::RandomInt(0, count - 1)].text());
}

void cLoadFullScreenNode::goBack() {
    cMapLogic::GetInstance()->JumpToMain(false);
}
