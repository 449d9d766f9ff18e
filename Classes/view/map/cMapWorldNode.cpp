#include "Classes/view/map/cMapWorldNode.h"

#include "Classes/logic/map/cMapLogic.h"
#include "Classes/util/Paths.h"
#include "engine/action/Actions.h"

namespace {

constexpr engine::Size kItemSize{166, 92};

void showSection(uint32_t section) {
    cMapLogic::GetInstance()->SwitchMapNode(MapScreen::RaidSelection, section);
}

}  // namespace

bool cMapWorldNode::init(uint32_t section) {
    if (!cMapLogic::GetInstance()->IsUnLockSectionId(section)) return false;
    m_previousSection = section;
    m_layout = LayoutBinder(*this, g_GetUIName("WorldMap.json")).in("WorldMap_Panel");
    if (!m_sections.bind(m_layout.widget("section_item_Panel"), kItemSize, "WorldMap_section.json")) return false;

    m_layout.onTap("WorldMap_BackButton", this, [section] { showSection(section); });
    cMapLogic::GetInstance()->MapLoad(eMapLoadType::SectionTable, mapId::kNone, this);
    return true;
}

cMapWorldNode::~cMapWorldNode() {
    cMapLogic::GetInstance()->MapLoadDelUseLoadDelegate(this);
}

bool cMapWorldNode::OnSuccess(cLoadDelegate*, const nsTavixsuport::strResInfo&) {
    m_sections.clear();
    for (const MapSectionRow& section : MapSectionRow::all()) {
        if (MapIds::IsBaseSectionId(section.id)) AddSectionItem(section);
    }
    if (m_sections.items().empty()) return true;
    m_sections.items().back().layout.setVisible("arrow_ImageView", false);
    UpdateSection(MapSectionRow::find(m_previousSection) ? m_previousSection : m_sections.items().front().id);
    return true;
}

void cMapWorldNode::AddSectionItem(const MapSectionRow& section) {
    const uint32_t id = section.id;
    const LayoutBinder item = m_sections.add(id);
    item.setText("sel_Button", section.name);
    item.onTap("sel_Button", this, [this, id] { UpdateSection(id); });
    item.setAvailable("sel_Button", cMapLogic::GetInstance()->IsUnLockSectionId(id));
    item.onTap("enter_Button", this, [id] { showSection(id); });
}

void cMapWorldNode::UpdateSection(uint32_t selected) {
    using namespace engine::actions;
    for (const auto& [id, item] : m_sections.items()) {
        item.setVisible("sel_Button", id != selected);
        item.setVisible("enter_Button", id == selected);
    }
    const auto section = MapSectionRow::find(selected);
    engine::Widget* marker = m_layout.widget("WorldMap_ImageView");
    if (!section || !marker) return;
    m_layout.setText("section_name_Label", section->name);
    marker->stopAllActions();
    marker->setPosition(section->marker);
    marker->runAction(
        repeatForever(sequence({moveBy(0.2f, {0, 10}), delay(0.05f), moveBy(0.2f, {0, -10}), delay(0.05f)})));
}
