/*
 * Lists the held props of six types and shows a use button on those whose isDirectUse is 1. A tap
 * opens a UsePropPage dialog for the prop's id. propPageInit reads the backpack anew, so it can be
 * called again to bring the rows up to date, and PropLayer hands the page to PropLoading once it
 * is built.
 */
#include "Classes/view/goods/PropPage.h"

#include "Classes/logic/goods/PropLoading.h"
#include "Classes/model/goods/Props.h"
#include "Classes/util/Tags.h"
#include "Classes/util/Texts.h"
#include "Classes/view/goods/GoodsLook.h"
#include "Classes/view/goods/ItemLayer.h"
#include "Classes/view/goods/UsePropPage.h"
#include "engine/widget/Button.h"

namespace {

constexpr int kLayoutTag = 30000;

}  // namespace

bool PropPage::init(int mode) {
    const LayoutBinder layout(*this, "content/ui/propPage.json", {.tag = kLayoutTag});
    engine::ScrollPanel* view = layout.in("propPagePanel").scrollPanel("propScrollView");
    if (!m_list.init(view)) return false;
    goodsLook::fitList(*view, mode);
    propPageInit();
    return true;
}

void PropPage::propPageInit() {
    using enum PropType;
    std::vector<HeldProp> props = g_GetHeldProps({Stamina, Energy, Tool, Healing, Reviving, Token});
    // Taken here because the capture below empties props.
    const size_t count = props.size();
    m_list.show(count, [this, props = std::move(props)](size_t index) {
        const HeldProp& held = props[index];
        const int id = held.prop.treasureId;
        // The handler asks for parent() at the tap and must not store it now: the first rows are
        // set up during init, before PropLayer has added the page.
        goodsLook::addPropRow(m_list, held.prop, held.count)
            .button("textButton_%d", g_Text("Prop_button_text"), g_TagOfId(kLayoutTag, id),
                    {this, [this, id] { ItemLayer::openDialog(*parent(), UsePropPage::create(id, parent())); }})
            ->setVisible(held.prop.isDirectUse == 1);
    });
}

bool PropLayer::init(int mode) {
    PropPage* page = PropPage::create(mode);
    if (!page) return false;
    addChild(page);
    PropLoading::getInstance()->setM_propPage(page);
    return true;
}
