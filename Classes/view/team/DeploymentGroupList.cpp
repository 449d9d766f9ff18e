/*
 * Pops up a radio menu of deployment names and reports the index of the one picked. toggle builds
 * the menu anew at each opening and close removes it, so the weak reference m_menu also tells
 * whether the list is open. Picking an item only calls m_onChosen; the menu stays until the
 * listener, a tap on the background or another toggle closes it.
 */
#include "Classes/view/team/DeploymentGroupList.h"

#include "Classes/util/Paths.h"
#include "Classes/util/Texts.h"
#include "engine/scene/NineSlice.h"
#include "engine/text/Label.h"
#include "tavixsupport/ui/view/KxRadioMenu.h"

#include <iterator>

namespace {

constexpr const char* kNameKeys[] = {"deployment_group_A", "deployment_group_B", "deployment_group_C"};
constexpr int kGroupCount = std::size(kNameKeys);
constexpr engine::Size kItemSize{573, 90};

engine::Node* makePlate(const std::string& picture) {
    auto* plate = engine::NineSlice::create(g_GetUICommonName(picture));
    // Without its picture the plate is an empty one, which still gets the full item size.
    if (!plate) plate = engine::NineSlice::create();
    plate->setContentSize(kItemSize);
    return plate;
}

engine::MenuItem* makeItem(const std::string& text) {
    auto* item = engine::SpriteMenuItem::create(makePlate("popUnselected.png"), makePlate("popSelected.png"), nullptr);
    auto* label = engine::Label::create(text, kGameFont, 34);
    label->enableStroke({0, 0, 0}, 2);
    label->setPosition(kItemSize.width / 2, kItemSize.height / 2);
    item->addChild(label, 1);
    return item;
}

}  // namespace

DeploymentGroupList::DeploymentGroupList(const LayoutBinder& layout, const engine::Callback<int>& onChosen)
    : m_layout(layout.in("chooseGroupBg")), m_onChosen(onChosen) {
    m_layout.onTap("chooseGroupBg", this, &DeploymentGroupList::close);
    // No menu exists yet, so this just hides the background.
    close();
}

std::string DeploymentGroupList::nameOf(int index) {
    return index >= 0 && index < kGroupCount ? g_Text(kNameKeys[index]) : "";
}

void DeploymentGroupList::toggle(int selection, std::optional<int> inAction) {
    engine::Widget* pop = m_layout.widget("chooseGroupPop");
    if (m_menu || !pop) return close();

    KxRadioMenu* menu = KxRadioMenu::create(true, kItemSize, eRadioMenu::Free);
    for (int index = 0; index < kGroupCount; ++index) {
        engine::MenuItem* item = makeItem(nameOf(index) + (index == inAction ? g_Text("deployment_inAction") : ""));
        // Centres the column of items on the menu's origin: with three items of height 90 the
        // offsets are 90, 0 and -90, the first on top.
        item->setPosition(0, kItemSize.height * ((kGroupCount - 1) / 2.f - static_cast<float>(index)));
        // The index is also the tag, which the listener below passes on.
        menu->addChild(item, 0, index);
    }
    // Selected before the listener is attached, so that the preselection is not reported as a
    // pick.
    menu->SwitchSelectbyTag(selection, true);
    menu->setChangeSelectListener({this, [this](engine::Node* item) { m_onChosen(item->tag()); }});
    menu->setPosition(pop->size().width / 2, pop->size().height / 2);
    pop->addNode(menu);
    m_menu = menu;
    m_layout.setVisible("chooseGroupBg", true);
}

void DeploymentGroupList::close() {
    // m_menu is emptied in the same step, so a second close finds no menu to remove.
    if (const auto menu = std::exchange(m_menu, {}).lock()) menu->removeFromParent();
    m_layout.setVisible("chooseGroupBg", false);
}
