#pragma once

#include "Classes/logic/cards/cCardLogic.h"
#include "Classes/model/social/FriendTypes.h"
#include "common/json/Json.h"
#include "engine/scene/Node.h"
#include "tavixsupport/ui/layout/LayoutBinder.h"

class cPlayer;
class TextEntryDialog;
struct stCard;

/// One player's page: hero, signature, cards and team, and for another player what the relation allows.
class cPlayerInfoNode : public engine::Node, public iCallBackCard {
public:
    /// Unless the id is the player's own, first loads `details` into the player being viewed.
    static cPlayerInfoNode* Create(int playerId, Json details, bool noActions);
    /// For the logged-in player or the one being viewed. The own page needs nothing but the player.
    static cPlayerInfoNode* Create(cPlayer* player, eFriendStatue status = eFriendStatue::None, Json team = {},
                                   bool noActions = false);
    bool InitUI(cPlayer& player, eFriendStatue status, Json team, bool noActions);

    /// Shows the buttons that fit the relation to that player.
    void UpdateStatue(int playerId, eFriendStatue status);
    void UpdateSay();
    void onCardDetailInfo(int playerId, int playerCardId) override;

private:
    bool isOwnPage() const;
    /// Null once the shown player's data has gone, as at logout.
    cPlayer* player() const;

    void bindBrief(cPlayer& player);
    void bindCardsAndTeam(cPlayer& player, Json team);
    void bindActions();
    void showTeam(bool shown);
    void selectCard(int playerCardId);
    void showCard(const stCard* card);
    void openBoard();
    void sendSay(const std::string& text);

    LayoutBinder m_layout;
    int m_playerId = 0;
    int m_selectedCardId = 0;
    bool m_noActions = false;
    TextEntryDialog* m_sayDialog = nullptr;
};
