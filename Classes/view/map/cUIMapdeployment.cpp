/*
 * Builds the tile of one card from a layout: the frame gives the size, the picture goes into the
 * face panel, and health, hero sign and quality are set from the card. The substitute's sign
 * starts hidden and appears once setHasSlave() is called.
 */
#include "Classes/view/map/cUIMapdeployment.h"

#include "Classes/model/stCard.h"
#include "Classes/util/Paths.h"
#include "Classes/util/Percent.h"
#include "Classes/view/cards/CardMarks.h"
#include "Classes/view/cards/cCardSprite.h"

bool cUIMapdeployment::init(const stCard& card) {
    m_layout = LayoutBinder(*this, g_GetUIName("FightMap_icon.json"), {.keepParsed = true});
    const Widget* frame = getTouchPanel();
    Widget* face = m_layout.widget("iconPanel");
    if (!frame || !face) return false;

    setIgnoresSize(false);
    setSize(frame->size());
    setAnchor({0, 0});
    setTouchEnabled(true);
    if (cCardSprite* picture = cCardSprite::Create(card.icon, eCardForm::TalkCut)) {
        picture->setAnchor({0, 0});
        face->addNode(picture);
    }
    // Without a positive full health there is no percentage to work out, and the bar stays as the
    // layout has it.
    if (card.fullHp > 0) m_layout.setPercent("hp_LoadingBar", g_PercentOf(card.hp, card.fullHp));
    m_layout.setVisible("change_role_point_ImageView", false);
    setHeroSign(card.isHero);
    setQuality(card.qualityId);
    return true;
}

void cUIMapdeployment::setHeroSign(bool isHero) {
    m_layout.setVisible("hero_logo_ImageView", isHero);
}

void cUIMapdeployment::setQuality(int quality) {
    m_layout.setImage("quality", g_GetQualityImage(quality));
}

// Passing false does not hide the sign; it shows the other picture.
void cUIMapdeployment::setHasSlave(bool alive) {
    m_layout.setImage("change_role_point_ImageView",
                      g_GetUIName(alive ? "battle/candidateIndicator.png" : "battle/candidateIndicator_1.png"));
    m_layout.setVisible("change_role_point_ImageView", true);
}
