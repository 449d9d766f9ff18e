#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Classes/logic/guide/GuideStep.h"
#include "common/Singleton.h"
#include "common/json/Json.h"
#include "engine/core/Callback.h"

namespace engine {
class Node;
}
class cNewbieGuideView;
class Reply;
struct stCard;

/// Decides which tutorial step may show next, lays it over the screen that offers it, and saves the progress on the
/// server. Screens offer their steps unasked; a step shows only when it is its type's turn and its condition holds.
class cNewbieGuideLogic : public engine::Object, public Singleton<cNewbieGuideLogic> {
public:
    using CartoonCallback = engine::Callback<engine::Node*, void*>;
    enum class Cartoon { OpeningMovie, FirstMapStory };
    enum class MapOverType { InTutorial, TutorialJustDone, FirstScene, SecondScene, Elsewhere };

    cNewbieGuideLogic();
    ~cNewbieGuideLogic() override;

    // Progress
    /// Starts over from the login reply's "guide".
    void UpdateGuildData(Json loginMsg);
    void RequestGuildData() { UpdateGuildData({}); }
    bool IsGuideTypeOver(unsigned type) const;
    /// Takes the steps before `key` without showing them, as far as their conditions allow.
    void GotoStep(unsigned type, unsigned key, bool check);
    /// Moves past a step, and tells the server when it is the saved one.
    void RequestUpdateGuide(unsigned type, unsigned key);
    bool CheckSavePoint(unsigned type, unsigned key);

    // The table
    std::optional<stGuideProperty> GetGuideProperty(unsigned type, unsigned key) const;
    /// Moves a step's hole, for a target whose place only its screen knows.
    void UpdateGuideRect(unsigned type, unsigned key, const engine::Rect& hole);
    static void AnalyzeTalk(const stGuideProperty& row, std::vector<std::string>& lines);

    // Showing
    /// True when the step was taken. A key of 0 is the type's first step.
    bool ShowGuide(engine::Node* node, unsigned type, unsigned key, bool addView = true, bool check = true);
    bool IsCanShowGuide(unsigned type, unsigned key) const;
    /// False for a step that is to be skipped, since the player has done what it teaches.
    bool DealWithShowGuide(unsigned type, unsigned key);
    /// Set by an overlay while it is on the screen; meanwhile no other step shows.
    bool viewShowing = false;

    // What screens report
    void NoticeShowMainView(engine::Node* node);
    void NoticeShowTeamView(engine::Node* node);
    void NoticeShowMoreView(engine::Node* node);
    /// An overlay has closed.
    void ShowNextStep(engine::Node* node);
    void DealWithPleaseGodOver();
    void NoticePlayerSetReplace();

    // Conditions, in GuideConditions.cpp
    /// Whether the tutorial stage lies behind the player.
    static bool IsCanToMainScene();
    static bool IsCanRefine() { return IsCanToMainScene(); }
    static bool IsCanShowUpgradeFormation() { return IsCanToMainScene(); }
    static bool IsPlayerHaveReplaceCard() { return false; }
    static bool IsCanGuideCompose();
    static bool IsNoNeedGuideSetTeam();
    static bool IsCanGuideMapReplace();
    static bool IsCanGuideSetTeam();
    static bool IsCanGuideTeamReplace();
    static bool IsHaveMoreCardToTeam() { return !GetCardsNotInDeployment().empty(); }
    static std::vector<int> GetCardsIdInDeployment();
    static std::vector<int> GetCardsIdNotInDeployment();
    static std::vector<engine::Ref<stCard>> GetCardsNotInDeployment();

    // The first map, in GuideFirstMap.cpp
    static MapOverType GetMapOverType();
    static void NewbieGoRisk();
    /// Hands back the lent cards at login, if the game was left between the first map's end and that.
    void CheckDeleteGuide();
    /// At login, for one who left during the first map's story or the lessons after it, before ever reaching the
    /// hub: plays the story again and goes on to the team page that follows it. False when there is no such thing.
    bool ResumeFirstMapStory();
    /// After a map's reward. True when that was the first map: `afterStory` is called once its comic has ended.
    bool RequestDeleteGuideServiceData(const engine::Callback<>& afterStory);
    /// Calls back at once, with a null node, when the cartoon cannot be shown.
    static void PlayNewbieCartoon(Cartoon kind, const CartoonCallback& onEnd);
    void PlayMapStoryOver();

private:
    enum class Request { UpdateGuide, DeleteGuide };

    struct Progress {
        /// The step that the server has stored.
        unsigned savedStep = 0;
        /// The step that may show next.
        unsigned currentKey = 0;
        /// One past the last step.
        unsigned maxKey = 0;
    };

    void InitGuideClientMaxStep();
    void InitClientStep();
    bool addOverlay(engine::Node& node, unsigned type, unsigned key);
    static bool conditionHolds(unsigned type, unsigned step);
    void onGuideUpdated(const Reply& reply);
    void requestDeleteGuide(const std::string& routingParam);
    void onGuideDeleted(const Reply& reply);

    /// By type, for as many as the login delivered.
    std::vector<Progress> m_types;
    /// The latest overlay, kept after it has closed.
    engine::Ref<cNewbieGuideView> m_view;
    engine::Callback<> m_afterStory;
};

/// Offers one step on a screen, with its overlay and its checks. True when it was taken.
bool g_ShowGuide(engine::Node* node, unsigned type, unsigned step = 0);
/// Takes a type's steps before `step` without showing them.
void g_SkipGuideTo(unsigned type, unsigned step, bool check = true);
