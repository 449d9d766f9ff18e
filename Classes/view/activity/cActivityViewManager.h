#pragma once

#include <array>
#include <string>

#include "Classes/view/activity/cActivityNode.h"
#include "common/Singleton.h"
#include "common/json/Json.h"
#include "tavixsupport/resource/cLoadDelegate.h"

struct cActivity;

enum class eBossPage { Info, Challengers, Rewards, CallForHelp };

/// Lets logic objects reach the activity pages without knowing them, and plays the big centred texts.
class cActivityViewManager : public engine::Object,
                             public nsTavixsuport::cLoadDelegate,
                             public Singleton<cActivityViewManager> {
public:
    /// Is given a null node and the caller's data.
    using TextCallback = engine::Callback<engine::Node*, void*>;

    // Slots. They never keep a page alive.
    void UpdateActivityNode(eActivitySlot slot);
    void SetActivityNode(eActivitySlot slot, cActivityNode* page);
    void CloseActivityNode(eActivitySlot slot);
    cActivityNode* pageIn(eActivitySlot slot) const;

    // Each of these makes a page, which may fail, and stores it in its slot.
    cActivityNode* GetActivityMapShowNode();
    cActivityNode* GetActivityRankNode(int activityId);
    cActivityNode* GetActivityRewardNode(int activityId);
    /// The data page of the current activity's kind.
    cActivityNode* GetActivityMapBtnNode();
    /// For the first four slots.
    cActivityNode* GetActivityNode(eActivitySlot slot, int activityId);
    cActivityNode* GetActivityNode(eActivitySlot slot, const cActivity* activity);
    /// For the last four.
    cActivityNode* GetGiftBagNode(eActivitySlot slot);
    /// Without a scene, to the running one.
    bool AddNodeToScene(engine::Node* node, engine::Node* scene = nullptr);

    /// Whether the current activity is being played on the map that the player is on.
    bool IsActivityInfoValid() const;
    /// The days, hours and minutes that are left; empty when none are.
    std::string GetActivityOverTime() const;

    // Pages and boxes
    void ShowBossNode(eBossPage page, int queueId);
    void AskToActivityMap(const std::string& text);
    void ShowActivityOver(bool mapSceneOnly);
    void ShowGetShareScore(int score);
    void ShowCardDetailByCardId(int cardId, engine::Node* parent = nullptr);
    /// The kinds and the results are those of `useGoods`.
    engine::Node* ShowTreasureUse(int kind, engine::Node* parent, const engine::Callback<int>& onResult);

    // Fights
    bool ShowFightView();
    void ShowBossFightView(Json battle);
    bool ShowPVPView();
    bool ShowPVPResult();

    // Text effects. The map does not walk on while one shows. False, with no call to come, when nothing is shown.
    bool PlayTextEffectByNode(engine::Node* parent, const std::string& text, const TextCallback& onEnd = {},
                              void* data = nullptr);
    bool PlayTextEffect(const std::string& text, const TextCallback& onEnd = {}, void* data = nullptr);
    bool isTextEffectRunning() const;
    void PlayFoundBoss(bool worldBoss);
    /// The opening of a time rift, which ends in a battle.
    void PlayYouMingEffect(bool ofFriend);
    void PlayTimeRift(bool ofFriend);

    // The help page of an activity, and the links on it and on other web pages
    void ShowActivityIntroduce(int activityId);
    void WebBtnAdventure();
    void WebBtnContract();
    void WebBtnScoreReword();
    void WebBtnFindFriend();
    void WebBtnRank();
    void WebBtnClose();
    bool OnSuccess(cLoadDelegate* other, const nsTavixsuport::strResInfo& info) override;
    bool OnError(cLoadDelegate* other, const nsTavixsuport::strResInfo& info, unsigned code) override;

private:
    /// What follows a text on the map.
    enum class Sequel { Fight, BossInfo };

    cActivityNode* store(eActivitySlot slot, cActivityNode* page);
    void BtnActivityOverOk();
    void PVPRequestDataCallBack();

    void TextEffectCallBack(engine::Node* holder, const TextCallback& onEnd, void* data);
    void PlayYouMingCallBack(bool ofFriend);
    void announce(const char* textKey, Sequel sequel);
    void EffectCallBack(Sequel sequel);

    /// Gives the id of the page's activity.
    int closeHelpPage();
    void RequestShowActivityCallBack(int activityId);
    void AcivityHelpDownCallBack(int activityId);

    std::array<engine::Weak<cActivityNode>, static_cast<size_t>(eActivitySlot::Count)> m_pages;
    /// From the start of any text effect to the end of any.
    bool m_textEffectRunning = false;
    /// The activity whose help page is bound; 0 for none.
    int m_helpActivityId = 0;
};
