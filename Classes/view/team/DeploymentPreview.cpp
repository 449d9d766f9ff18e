/*
 * Draws the main cards of a deployment as scaled-down faces in a given widget. Both entry points
 * clear the widget and then hand each card to addCard; one takes the cells from the player's own
 * formation, the other directly from the JSON items.
 */
#include "Classes/view/team/DeploymentPreview.h"

#include "Classes/logic/cards/DeploymentLogic.h"
#include "Classes/model/GameData.h"
#include "Classes/view/cards/cCardContentView.h"

namespace {

/// At which neighbours do not cover each other.
constexpr float kCardScale = 0.66f;

// Draws nothing for a null card, so callers can pass on the result of a lookup unchecked.
void addCard(engine::Widget& widget, const stCard* card, int x, int y, engine::Size cellSize) {
    auto* face = card ? cCardContentView::create(card, eCardForm::Card, false) : nullptr;
    if (!face) return;
    // A face hangs from its bottom left corner whatever its anchor.
    const engine::Size size = face->size();
    // Half the scaled size, so a face 200 wide is shifted left by 66 to sit in the middle of its
    // cell.
    const engine::Point toMiddle{size.width * kCardScale / 2, size.height * kCardScale / 2};
    face->setScale(kCardScale);
    face->setPosition(formationCellCenter(x, y, cellSize) - toMiddle);
    // A larger y is lower on the screen, so a row covers the one above it where they overlap.
    face->setZOrder(y);
    widget.addChild(face);
}

}  // namespace

bool g_UpdateDeplomentNodeMe(engine::Widget* widget, engine::Size cellSize, eDeploymentType type) {
    if (!widget) return false;
    widget->removeAllChildren();
    DeploymentLogic& logic = *DeploymentLogic::getInstance();
    const Deployment* deployment = logic.getMainDeployment();
    const Formation* formation = deployment ? logic.getFormationById(deployment->formationId) : nullptr;
    // The widget is already empty at this point, so a failure leaves no outdated picture behind.
    if (!formation) return false;
    if (type != eDeploymentType::Cards) return true;

    for (const DeploymentItem& item : deployment->items) {
        const FormationItem* cell = formation->getItemByPosX(item.x);
        // The row comes from the formation's cell. An item in a column that the formation lacks is
        // skipped.
        if (cell && item.cid > 0) addCard(*widget, g_GetCardBag()->GetCardByID(item.cid), cell->x, cell->y, cellSize);
    }
    return true;
}

bool g_UpdateDeplomentNodeOther(engine::Widget* widget, const cCardBag* bag, Json items, engine::Size cellSize,
                                eDeploymentType type) {
    if (!widget) return true;
    widget->removeAllChildren();
    if (!bag || type != eDeploymentType::Cards) return true;
    for (const Json item : items) {
        const stCard* card = bag->GetCardByID(item["playerCardId"].integer());
        addCard(*widget, card, item["x"].integer(), item["y"].integer(), cellSize);
    }
    return true;
}
