#pragma once

#include <string>

#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}
class cGameTableView;

/// A developer's tool: lists the effect table, plays an effect on two cards or on a marker that can be dragged,
/// reloads the table, and exports an effect's frames.
class cMagicView : public engine::Layer {
public:
    /// Null, after a message, when the tool cannot be made.
    static engine::Scene* scene();
    static cMagicView* create() { return engine::create<cMagicView>(); }
    bool init();

    void RefleshTable();
    /// Switches between playing on the cards and on the marker.
    void TestNode() { m_useMarker = !m_useMarker; }
    /// Saves the frames of the last effect played under "effect_src/" of the writable root.
    void ExportNode();
    /// Frees what nothing uses, and logs the textures that are left.
    static void PrintMagicManagerInfo();

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;

private:
    bool TableViewInit();
    void showNames();
    bool CardInit();
    void addButton(const std::string& title, float x, void (cMagicView::*action)());

    void ClickPageCallBack(engine::Node*, void* row);
    void ClickMagicCallBack(engine::Node*, void* row);
    void PlayMagic(const std::string& name);
    void MagicCallBack(engine::Node* node, void*);
    void MagicCallBack_Time0(engine::Node*, void* request);

    engine::Ref<engine::Node> m_cardA;
    engine::Ref<engine::Node> m_cardB;
    engine::Ref<engine::Node> m_marker;
    engine::Ref<cGameTableView> m_nameList;
    engine::Ref<cGameTableView> m_pageList;
    int m_page = 0;
    /// The table row of the last effect played.
    int m_selected = 0;
    int m_cardAZOrder = 0;
    // Of the last effect played, its follow-up and its screen effect.
    unsigned m_mainHandle = 0;
    unsigned m_followHandle = 0;
    unsigned m_screenHandle = 0;
    bool m_useMarker = false;
};
