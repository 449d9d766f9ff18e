/*
 * Connects the widget kit to this game and holds the hooks it installs. `g_IniInfo` registers the
 * press hooks, and a press on a layout then passes through `g_DealWedgetEventBegin` to
 * `g_DealNodeEventBegin`, which picks the sound.
 */
#include "Classes/util/UISetup.h"

#include "Classes/net/cDownloadLogic.h"
#include "Classes/util/Paths.h"
#include "Classes/util/Sounds.h"
#include "engine/input/TextEditing.h"
#include "engine/widget/Button.h"
#include "tavixsupport/resource/cResourceManager.h"
#include "tavixsupport/resource/iDownload.h"
#include "tavixsupport/ui/control/KxControlButtonEx.h"
#include "tavixsupport/ui/control/KxTweenText.h"
#include "tavixsupport/ui/layout/UILayerEx.h"
#include "tavixsupport/ui/layout/UITextFieldEx.h"
#include "tavixsupport/ui/shader/ShaderPrograms.h"
#include "tavixsupport/ui/text/TextFormats.h"
#include "tavixsupport/ui/text/cFontAttributeManager.h"
#include "tavixsupport/ui/view/KxRadioMenu.h"
#include "tavixsupport/ui/view/KxTurnPageLayer.h"

namespace {

constexpr engine::Color3 kToastColor{254, 249, 224};
constexpr engine::Size kPagePointSize{64, 32};
/// A layout's button picks its press sound by a tag that counts from here.
constexpr unsigned kFirstSoundTag = 1024;
constexpr unsigned kPressSounds = 2;

}  // namespace

bool g_IniInfo() {
    KxTweenText::IniTextFormat(g_GetUICommonName("textbg.png").c_str(), kToastColor);
    cFontAttributeManager::GetInstance()->Ini();
    g_InitTextFormat();

    UILayerEx::setDealWedgetEventBeginFunc(g_DealWedgetEventBegin);
    KxRadioMenu::setDealNodeEventBeginFunc(g_DealNodeEventBegin);
    KxControlButtonEx::setDealNodeEventBeginFunc(g_DealNodeEventBegin);
    KxTurnPageLayer::g_IniTurnPage("content/ui/openmovie/normalPoint.png", "content/ui/openmovie/selectPoint.png",
                                   kPagePointSize);

    nsTavixsuport::g_GetResouceManager()->GetDownload()->SetDownloadLogic(cDownloadLogic::GetInstance());
    g_IniShaderCacheAdd();
    return true;
}

bool g_DealNodeEventBegin(unsigned soundId) {
    // An unknown id falls back to sound 0, so a press is not left without a sound.
    return g_PlaySoundPress(soundId < kPressSounds ? static_cast<int>(soundId) : 0);
}

bool g_DealWedgetEventBegin(const engine::Widget::Children& touched) {
    // Only the first touched widget counts, and `front` may not be called on an empty list.
    const auto* button = touched.empty() ? nullptr : dynamic_cast<engine::Button*>(touched.front().get());
    // The subtraction is unsigned: tag 1025 gives sound 1, while a tag below 1024 wraps to a huge
    // number and so gets sound 0.
    if (button) g_DealNodeEventBegin(static_cast<unsigned>(button->tag()) - kFirstSoundTag);
    return true;
}

cDealObject* cDealObject::GetInstance() {
    // Built on the first call and kept until the program exits, so the pointer stays valid as a
    // handler's target.
    static cDealObject instance;
    return &instance;
}

void cDealObject::onInsertTextEventCheckNum(engine::Widget* sender) {
    auto* field = dynamic_cast<UITextFieldEx*>(sender);
    // Only the last character is checked, so the handler has to run after each insertion. The cast
    // matters because `isdigit` is undefined for negative values, which bytes beyond ASCII can be.
    if (!field || field->text().empty() || std::isdigit(static_cast<unsigned char>(field->text().back()))) return;

    std::string text = field->text();
    engine::dropLastCharacter(text);
    field->setText(text);
}
