#pragma once

#include "Classes/logic/map/MapTables.h"
#include "Classes/view/map/MapItemList.h"
#include "tavixsupport/resource/cLoadDelegate.h"

/// The picture of the world over the list of its sections, with a marker on the chosen one.
class cMapWorldNode : public engine::Node, public nsTavixsuport::cLoadDelegate {
public:
    /// `section` is the one that the player comes from.
    static cMapWorldNode* Create(uint32_t section) { return engine::create<cMapWorldNode>(section); }
    bool init(uint32_t section);
    ~cMapWorldNode() override;

    bool OnSuccess(cLoadDelegate* other, const nsTavixsuport::strResInfo& info) override;
    bool OnError(cLoadDelegate*, const nsTavixsuport::strResInfo&, unsigned) override { return true; }

private:
    void IniSectionItem();
    void AddSectionItem(const MapSectionRow& section);
    void UpdateSection();
    void OnSelSection(engine::Widget* button);
    void OnEnterSection();
    void onEnterPreSection();

    uint32_t m_previousSection = mapId::kNone;
    uint32_t m_selected = mapId::kNone;
    LayoutBinder m_layout;
    MapItemList m_sections;
};
