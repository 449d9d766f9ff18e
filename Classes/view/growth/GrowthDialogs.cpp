/*
 * Fills the confirm dialogs of the growth screens. Each init passes its layout file, its two
 * button names and the caller's callback to load(), and the amounts and cards are written in
 * afterwards through SetInfos or SetInfo. Those write into the layout, so they belong after a
 * successful create.
 */
#include "Classes/view/growth/GrowthDialogs.h"

#include "Classes/logic/guide/cNewbieGuideLogic.h"
#include "Classes/util/Texts.h"
#include "Classes/view/cards/CardMarks.h"
#include "Classes/view/cards/cCardSprite.h"
#include "Classes/view/web/cWebViewManager.h"
#include "tavixsupport/ui/layout/UIImageViewEx.h"

namespace {

constexpr int kRefiningTag = 10002;
constexpr int kStudyTag = 10010;
constexpr engine::Color3 kWarning{255, 0, 0};
constexpr engine::Color3 kGoodNews{0, 128, 0};

/// Assists stand in three rows of three, around a free centre.
engine::Point assistPosition(int index) {
    constexpr int kCentreCell = 4;
    // Skips the centre cell. Index 3 stays cell 3 and lands at (64, 150), while index 4 becomes
    // cell 5 and lands at (364, 150). Index 7 is cell 8, the last of the grid, so there is room
    // for eight assists.
    const int cell = index < kCentreCell ? index : index + 1;
    return engine::Point(64 + 150 * (cell % 3), 250 - 100 * (cell / 3));
}

}  // namespace

bool cSureRefining::init(const OnSure& onSure) {
    return load("SureRefining.json", "btSure", "btCancel", onSure, kRefiningTag);
}

void cSureRefining::SetInfos(int balance, int cost, const CardList& assists) {
    m_layout.setNumber("AllMoney", balance);
    m_layout.setNumber("costmoney", cost);
    engine::Widget* area = m_layout.widget("AllCards");
    for (int i = 0; area && i < std::ssize(assists); ++i) {
        const stCard& assist = *assists[i];
        UIImageViewEx* head = g_CreateCardImage(assist.icon, eCardForm::Head, eCardBGForm::Normal);
        g_AddQualityBadge(*head, assist.qualityId);
        head->setPosition(assistPosition(i));
        area->addChild(head);
        // The fifth card counts too: a precious card is used up wherever it stands.
        if (g_IsPrecious(assist.qualityId)) m_layout.setText("Tip", g_Text("PreciousTip"), kWarning);
    }
}

bool cSureCompose::init(const OnSure& onSure) {
    // A dialog whose layout fails to load must not start the guide, so this returns first.
    if (!load("sureCompose.json", "tbSure", "tbCancel", onSure)) return false;
    g_ShowGuide(this, guide::kFusion, 3);
    return true;
}

void cSureCompose::SetInfos(int balance, int cost, const std::string& goodNews) {
    m_layout.in("CostMoneyPanel").setNumber("lbCostMoney", cost);
    m_layout.in("AllmoneyPanel").setNumber("lbAllMoney", balance);
    // Without good news the layout's own text stays and is just coloured as a warning; otherwise
    // both text and colour are replaced.
    if (goodNews.empty()) {
        m_layout.setColor("taInfo1", kWarning);
    } else {
        m_layout.setText("taInfo1", goodNews, kGoodNews);
    }
}

bool cSureIntensify::init(const OnSure& onSure) {
    return load("SureIntensify.json", "tbSure", "tbCancel", onSure);
}

bool cSureStudySkill::init(const OnSure& onSure) {
    load("StudyProject.json", "Study_Button_B_TextButton", "Study_Button_A_TextButton", onSure, kStudyTag);
    m_layout.onTap("Study_Intermediate_Help_Label", this, &cSureStudySkill::OnHelp);
    // Asked after the help label is bound, so that a missing label makes the creation fail too.
    return m_layout.complete();
}

void cSureStudySkill::SetInfo(int icon, const std::string& slotSkill, const std::string& assistSkill, int cost,
                              int balance) {
    m_layout.replace("Study_Intermediate_FormerSkill_ImageView",
                     cCardSprite::Create(icon, eCardForm::Head, eCardBGForm::Normal));
    // The names are crossed, and layouts rely on that.
    m_layout.setText("Study_Intermediate_FormerSkill_Label", assistSkill);
    m_layout.setText("Study_Intermediate_NewSkill_Label", slotSkill);
    m_layout.setNumber("laCostMoney", cost);
    m_layout.setNumber("laAllMoney", balance);
    // With a free slot nothing is given up, so the question is worded differently.
    if (slotSkill.empty()) m_layout.setText("Study_Intermediate_Ask_Label", g_Text("StudySkillTip"));
}

void cSureStudySkill::OnHelp() {
    cWebViewManager::getInstance()->ShowHelpWeb(eHelpTopic::SkillLearning);
}
