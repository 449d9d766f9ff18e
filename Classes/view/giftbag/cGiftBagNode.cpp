/*
 * Builds one page for two kinds of gift bag, with the type choosing the activity slot, the texts
 * and the bag to show. Init loads the layout, hangs an empty list in its panel and asks cGiftLogic
 * for the bag. UpdateView passes the bag's entries to that list, so Init must have made the list
 * first.
 */
#include "Classes/view/giftbag/cGiftBagNode.h"

#include "Classes/logic/social/cGiftLogic.h"
#include "Classes/util/Paths.h"
#include "Classes/util/Texts.h"
#include "Classes/view/giftbag/cGiftBagShowNode.h"
#include "tavixsupport/ui/layout/LayoutBinder.h"

cGiftBagNode* cGiftBagNode::Create(eGiftBagType type) {
    if (type != eGiftBagType::Opening && type != eGiftBagType::Level) return nullptr;
    const auto page = engine::make<cGiftBagNode>(type);
    return page->Init() ? engine::autorelease(page) : nullptr;
}

cGiftBagNode::cGiftBagNode(eGiftBagType type)
    : cActivityNode(type == eGiftBagType::Opening ? eActivitySlot::OpenGiftBag : eActivitySlot::LevelGiftBag),
      m_type(type) {}

bool cGiftBagNode::Init() {
    const auto layout = LayoutBinder(*this, g_GetUIName("lvgift.json")).in("lvgift_Panel");
    layout.onTap("closeButton", this, &cGiftBagNode::Close);
    const int texts = m_type == eGiftBagType::Opening ? 1 : 0;
    layout.setText("tittleLabel", g_Text(nsCommon::StringFormat("GiftBagNode_Title_%d", texts)));
    layout.setText("tipsLabel", g_Text(nsCommon::StringFormat("GiftBagNode_Des_%d", texts)));
    engine::Widget* panel = layout.widget("lvgift_info_Panel");
    if (!layout.complete()) return false;

    m_list = cGiftBagShowNode::Create(panel->size());
    panel->addNode(m_list);
    cGiftLogic::GetInstance()->RequestGiftBag(m_type);
    // The result is ignored on purpose: with no bag yet, the list stays empty until a later call
    // finds one.
    UpdateView();
    return true;
}

bool cGiftBagNode::UpdateView() {
    const tagGiftBag* bag = cGiftLogic::GetInstance()->GetGiftBag(m_type);
    if (bag) m_list->UpdateData(bag->entries);
    return bag != nullptr;
}
