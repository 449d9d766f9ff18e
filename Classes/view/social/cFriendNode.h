#pragma once

#include <array>

#include "Classes/model/social/FriendTypes.h"
#include "engine/scene/Node.h"
#include "tavixsupport/ui/layout/LayoutBinder.h"

class KxTabSimpleNode;
class SlotList;

/// The friend page: the board's visitors and the four lists of one type of friend, in five tabs.
class cFriendNode : public engine::Node {
public:
    static cFriendNode* Create(eFriendType type, eFriendTab tab);
    ~cFriendNode() override;
    /// No tab is current until `SetTabType` has been called.
    bool Init(eFriendType type, eFriendTab tab);

    /// Changes what is shown. With `request`, a tab that becomes current asks the server for its list.
    bool SetTabType(eFriendType type, eFriendTab tab, bool switchPage, bool request);
    /// Fills a tab anew from what the client knows.
    bool UpdateInit(eFriendType type, eFriendTab tab);
    bool UpdateInit(eFriendType type, eFriendStatue status) { return UpdateInit(type, g_GetFriendTabByStatue(status)); }
    void UpdateFriendTipNum();
    eFriendType GetFriendType() const { return m_type; }
    /// None until `SetTabType` has been called.
    eFriendTab GetFriendTab() const { return m_tab; }

private:
    bool addTabs();
    void bindSearchBar();
    void bindBottomBar();
    SlotList& listOf(eFriendTab tab) const { return *m_lists[static_cast<std::size_t>(tab)]; }
    engine::Node* tabButton(eFriendTab tab) const;

    void UpdateFriendType(eFriendType type);
    void SwitchChangeBtn(eFriendType type);
    void fitSearchTab(eFriendType type);
    void requestTab();
    void AddFriendNodeToNode(eFriendTab tab, SlotList& list) const;
    void changeType(eFriendType type);

    void onSwitchTab(engine::Node*, void* index);
    void onJumpToMain() { removeFromParent(); }
    void onChangeToNormal() { changeType(eFriendType::Normal); }
    void onChangeToActive() { changeType(eFriendType::Activity); }
    void onSearch();
    void onClearSearch();

    LayoutBinder m_layout;
    KxTabSimpleNode* m_tabs = nullptr;
    std::array<SlotList*, static_cast<std::size_t>(eFriendTab::None)> m_lists{};
    UITextFieldEx* m_searchField = nullptr;
    engine::Widget* m_searchBar = nullptr;
    engine::Widget* m_normalButton = nullptr;
    engine::Widget* m_activityButton = nullptr;
    eFriendType m_type = eFriendType::None;
    eFriendTab m_tab = eFriendTab::None;
};
