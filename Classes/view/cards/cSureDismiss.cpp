#include "Classes/view/cards/cSureDismiss.h"

#include "Classes/util/Paths.h"
#include "Classes/util/Texts.h"

namespace {

constexpr engine::Color3 kWarningColor{255, 0, 4};
constexpr engine::Color3 kPlainColor{0, 0, 0};

}  // namespace

bool cSureDismiss::init(const engine::Callback<>& onSure) {
    m_onSure = onSure;
    m_layout = LayoutBinder(*this, g_GetUIName("SureDismiss.json"));
    m_layout.onTap("tbCancel", this, &cSureDismiss::Close);
    m_layout.onTap("tbSure", this, &cSureDismiss::Sure);
    return m_layout.complete();
}

void cSureDismiss::SetInfos(int64_t value, bool precious) {
    m_layout.setNumber("lbCost", value);
    m_layout.setText("taInfo", g_Text(precious ? "dissmissPreciousTip" : "dissmissTip"),
                     precious ? kWarningColor : kPlainColor);
}

void cSureDismiss::Sure() {
    m_onSure();
    Close();
}

bool cSureDismiss::onTouchBegan(engine::Touch* touch) {
    WidgetLayer::onTouchBegan(touch);
    return true;
}
