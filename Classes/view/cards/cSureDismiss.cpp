/*
 * Fills in the question that init has loaded: one flag picks both the text and its color, so the
 * precious warning appears in red.
 */
#include "Classes/view/cards/cSureDismiss.h"

#include "Classes/util/Texts.h"

namespace {

constexpr engine::Color3 kWarningColor{255, 0, 4};
constexpr engine::Color3 kPlainColor{0, 0, 0};

}  // namespace

void cSureDismiss::SetInfos(int64_t value, bool precious) {
    m_layout.setNumber("lbCost", value);
    m_layout.setText("taInfo", g_Text(precious ? "dissmissPreciousTip" : "dissmissTip"),
                     precious ? kWarningColor : kPlainColor);
}
