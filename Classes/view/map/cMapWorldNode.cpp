/*
 * Lists the base sections of the world and moves a marker on the picture to the chosen one. init()
 * binds the layout and asks for the section table with this node as the delegate, and the rows are
 * built only when OnSuccess() arrives. Choosing a row changes m_selected and refreshes the view
 * through UpdateSection(). The screen is left through SwitchMapNode(), with the chosen section or
 * with the one the player came from.
 */
#include "Classes/view/map/cMapWorldNode.h"

#include "Classes/logic/map/cMapLogic.h"
#include "Classes/util/Paths.h"
#include "engine/action/Actions.h"

namespace {

constexpr engine::Size kItemSize{166, 92};

}  // namespace

bool cMapWorldNode::init(uint32_t section) {
    if (!cMapLogic::GetInstance()->IsUnLockSectionId(section)) return false;
    m_previousSection = section;
    m_layout = LayoutBinder(*this, g_GetUIName("WorldMap.json")).in("WorldMap_Panel");
    if (!m_sections.bind(m_layout.widget("section_item_Panel"), kItemSize, "WorldMap_section.json")) return false;

    m_layout.onTap("WorldMap_BackButton", this, &cMapWorldNode::onEnterPreSection);
    // Asked for last, because OnSuccess() fills the list that is bound above.
    cMapLogic::GetInstance()->MapLoad(eMapLoadType::SectionTable, mapId::kNone, this);
    return true;
}

cMapWorldNode::~cMapWorldNode() {
    cMapLogic::GetInstance()->MapLoadDelUseLoadDelegate(this);
}

bool cMapWorldNode::OnSuccess(cLoadDelegate*, const nsTavixsuport::strResInfo&) {
    IniSectionItem();
    UpdateSection();
    return true;
}

void cMapWorldNode::IniSectionItem() {
    m_sections.clear();
    for (const MapSectionRow& section : MapSectionRow::all()) {
        if (MapIds::IsBaseSectionId(section.id)) AddSectionItem(section);
    }
    // The check is needed because back() on an empty list is undefined.
    if (!m_sections.items().empty()) m_sections.items().back().layout.setVisible("arrow_ImageView", false);
}

void cMapWorldNode::AddSectionItem(const MapSectionRow& section) {
    // The first row is the fallback and the previous section overrides it: with rows 1, 2, 3 and 2
    // as the previous one, m_selected goes to 1, then 2, and stays there.
    if (m_selected == mapId::kNone || section.id == m_previousSection) m_selected = section.id;
    const LayoutBinder item = m_sections.add(section.id);
    item.setText("sel_Button", section.name);
    item.onTap("sel_Button", this, &cMapWorldNode::OnSelSection, static_cast<int>(section.id));
    item.setAvailable("sel_Button", cMapLogic::GetInstance()->IsUnLockSectionId(section.id));
    item.onTap("enter_Button", this, &cMapWorldNode::OnEnterSection);
}

void cMapWorldNode::OnSelSection(engine::Widget* button) {
    m_selected = button->tag();
    UpdateSection();
}

void cMapWorldNode::OnEnterSection() {
    cMapLogic::GetInstance()->SwitchMapNode(MapScreen::RaidSelection, m_selected);
}

void cMapWorldNode::onEnterPreSection() {
    cMapLogic::GetInstance()->SwitchMapNode(MapScreen::RaidSelection, m_previousSection);
}

void cMapWorldNode::UpdateSection() {
    using namespace engine::actions;
    for (const auto& [id, item] : m_sections.items()) {
        item.setVisible("sel_Button", id != m_selected);
        item.setVisible("enter_Button", id == m_selected);
    }
    const auto section = MapSectionRow::find(m_selected);
    engine::Widget* marker = m_layout.widget("WorldMap_ImageView");
    if (!section || !marker) return;
    m_layout.setText("section_name_Label", section->name);
    // The bounce is endless and relative, so the old one has to stop before the marker is placed;
    // otherwise the two would add up.
    marker->stopAllActions();
    marker->setPosition(section->marker);
    marker->runAction(
        repeatForever(sequence({moveBy(0.2f, {0, 10}), delay(0.05f), moveBy(0.2f, {0, -10}), delay(0.05f)})));
}
