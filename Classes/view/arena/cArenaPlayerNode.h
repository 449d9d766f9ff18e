#pragma once

#include "engine/scene/Node.h"
#include "tavixsupport/ui/layout/LayoutBinder.h"

class cArenaNode;
struct tagArenaPlayerData;

enum class eArenaList { Challengers, TopRanks };

/// One player in a list of the arena page, with a button to challenge them or to look at them.
class cArenaPlayerNode : public engine::Node {
public:
    /// Null when the list has no such entry.
    static cArenaPlayerNode* Create(cArenaNode* page, eArenaList list, int index, engine::Node* clipNode) {
        return engine::create<cArenaPlayerNode>(page, list, index, clipNode);
    }
    bool init(cArenaNode* page, eArenaList list, int index, engine::Node* clipNode);

private:
    const tagArenaPlayerData* entry() const;
    void showEntry(const tagArenaPlayerData& player);
    void setCaption(const std::string& text, engine::Color3 color, float fontSize);
    /// Brings a challenger's button and its countdown up to date.
    void Update();

    void OnChallenge();
    void DealWithChallengePlayer();
    static void DealWithResetChallengingCD();
    void OnShowPlayerInfo();

    engine::Weak<cArenaNode> m_page;
    eArenaList m_list = eArenaList::Challengers;
    int m_index = 0;
    LayoutBinder m_layout;
    engine::Node* m_button = nullptr;
    engine::LabelWidget* m_caption = nullptr;
};
