/*
 * Runs the editor in which the player picks a formation, fills its slots and switches between
 * deployments. showDeployment copies the record named by m_selection into the page view and the
 * slots, and updateDeploymentData copies them back. Between the two the slots hold the newest
 * state, so code that reads the record's items after an edit has to call updateDeploymentData
 * first. m_changed marks edits that are not yet saved; saveDeploymentData clears it, on closing
 * and before the list of deployments is toggled, but refuses while the hero has no valid place.
 */
#include "Classes/view/team/MakeDeploymentLayer.h"

#include "Classes/logic/cards/DeploymentLogic.h"
#include "Classes/logic/guide/cNewbieGuideLogic.h"
#include "Classes/logic/map/cMapLogic.h"
#include "Classes/model/GameData.h"
#include "Classes/model/Records.h"
#include "Classes/net/NotificationWrapper.h"
#include "Classes/net/iHttpCmd.h"
#include "Classes/util/Sounds.h"
#include "Classes/util/Texts.h"
#include "Classes/view/cards/CardDetailPage.h"
#include "Classes/view/cards/cMyCardShow.h"
#include "Classes/view/common/cMessageBoxSelect.h"
#include "Classes/view/team/DeploymentGroupList.h"
#include "Classes/view/team/DeploymentPreview.h"
#include "Classes/view/team/DeploymentSlots.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

using engine::Point;
using engine::Widget;

namespace {

constexpr int kLayoutTag = 1000;
constexpr unsigned kAutoFillGuide = 34;
constexpr engine::Size kCell{120, 90};
constexpr int kFrontRow = 0;
constexpr int kBackRow = 2;
constexpr float kHeadMarkOffset = 30;
constexpr auto kMainRow = DeploymentSlots::kMainRow;
constexpr auto kSubstituteRow = DeploymentSlots::kSubstituteRow;

DeploymentLogic& logic() {
    return *DeploymentLogic::getInstance();
}

/// The index of the deployment that is out on a map, and so cannot be edited.
std::optional<int> indexInAction() {
    // With no map open nothing is in action; otherwise it is the main deployment.
    if (cMapLogic::GetInstance()->openMap() == mapId::kNone) return std::nullopt;
    return logic().getMainIndex();
}

/// The columns from the first to the last that some formations use.
struct ColumnRange {
    // Starts as an empty range, with first above last, so contains is false for every column until
    // a formation is included.
    int first = DeploymentSlots::kColumns;
    int last = -1;

    void include(const Formation& formation) {
        if (formation.items.empty()) return;
        // Takes the first and last item as the outermost columns, which needs items in ascending
        // order of x. Columns 1 to 3 and 0 to 2 together give 0 to 3.
        first = std::min(first, formation.items.front().x);
        last = std::max(last, formation.items.back().x);
    }
    bool contains(int column) const { return column >= first && column <= last; }
};

engine::Sprite* addMark(Widget& page, const std::string& name, Point position, int zOrder = 0) {
    auto* mark = engine::Sprite::create("content/ui/deployment/" + name + ".png");
    if (!mark) return nullptr;
    mark->setPosition(position);
    page.addNode(mark, zOrder);
    return mark;
}

void connect(Widget& page, Point from, Point to) {
    // The line lies halfway between the points, and its z-order of -1 puts it beneath the marks.
    engine::Sprite* line = addMark(page, "connect", {(from.x + to.x) / 2, (from.y + to.y) / 2}, -1);
    if (!line) return;
    line->setScaleX(from.distanceTo(to) / line->contentSize().width);
    // The angle is clockwise while y points up, hence the reversed y difference. From (60, 225) to
    // (180, 135) the line is 150 long and turned by about 37 degrees, down to the right.
    line->setRotation(std::atan2(from.y - to.y, to.x - from.x) * 180 / std::numbers::pi_v<float>);
}

engine::Panel* makeFormationPage(const Formation& formation) {
    auto* page = engine::create<engine::Panel>();
    std::optional<Point> previous;
    for (const FormationItem& cell : formation.items) {
        const Point center = formationCellCenter(cell.x, cell.y, kCell);
        addMark(*page, "posMark", center);
        // The marks of the front and back rows are both shifted towards the middle row: down from
        // the front, up from the back.
        if (cell.y == kFrontRow) addMark(*page, "headMark0", center - Point{0, kHeadMarkOffset});
        if (cell.y == kBackRow) addMark(*page, "headMark1", center + Point{0, kHeadMarkOffset});
        // Joins each cell to the one before it in the formation's list; the first has none.
        if (previous) connect(*page, *previous, center);
        previous = center;
    }
    return page;
}

/// Puts the hero first in the bag, and the other cards from the best down.
void sortBag() {
    cCardBag& bag = *g_GetCardBag();
    // A separate list, since the loop below changes the bag itself.
    cCardBag::Cards cards = bag.GetAllCard();
    std::stable_sort(cards.begin(), cards.end(), CardSortFunc);
    // The partition is stable, so the cards behind the hero keep the order of the sort.
    std::stable_partition(cards.begin(), cards.end(), [](const stCard* card) { return card->isHero; });
    // Each card is taken out and added again in list order, which leaves the bag in that order.
    // autoFill depends on it when it takes cards by position.
    for (const auto& card : cards) bag.AddCard(bag.RemoveCardByID(card->playerCardId));
}

}  // namespace

bool CardSortFunc(const stCard* a, const stCard* b) {
    // The tuples are compared from left to right, so quality 4 with 1 star beats quality 3 with 5.
    // Equal cards give false both ways, as the sort requires.
    return std::tie(a->qualityId, a->star, a->level) > std::tie(b->qualityId, b->star, b->level);
}

// Defined here because the header only forward-declares the classes that m_slots and m_groups
// refer to.
MakeDeploymentLayer::MakeDeploymentLayer() = default;
MakeDeploymentLayer::~MakeDeploymentLayer() = default;

MakeDeploymentLayer* MakeDeploymentLayer::create(int deploymentIndex) {
    return engine::create<MakeDeploymentLayer, &MakeDeploymentLayer::initWithData>(deploymentIndex);
}

bool MakeDeploymentLayer::initWithData(int deploymentIndex) {
    m_selection = deploymentIndex;
    m_layout = LayoutBinder(*this, "content/ui/makeDeployment.json", {.tag = kLayoutTag}).in("mainPanel");
    m_layout.onTap("home", this, [this] {
        g_PlaySoundPress(1);
        saveDeploymentData(true);
    });
    m_layout.onTap("auto", this, &MakeDeploymentLayer::askAutoFill);
    m_layout.onTap("queue", this, &MakeDeploymentLayer::toggleGroups);
    m_layout.onTap("goNext", this, [this] { turnPage(1); });
    if (Widget* back = m_layout.onTap("goLast", this, [this] { turnPage(-1); })) back->setFlippedX(true);

    const engine::Callback<int> onTap{this, &MakeDeploymentLayer::onSlotTapped};
    const engine::Callback<> onSwap{this, [this] { m_changed = true; }};
    const engine::Callback<int> onGroup{this, &MakeDeploymentLayer::onGroupChosen};
    m_slots = engine::make<DeploymentSlots>(m_layout.in("deployPanel"), onTap, onSwap);
    m_groups = engine::make<DeploymentGroupList>(m_layout, onGroup);
    // Looks the page host up now so that a layout without it fails here; buildFormationPages uses
    // it unchecked.
    if (!m_layout.in("formationPanel").widget("formationLayer") || !m_layout.complete()) return false;

    showAll();
    // The layer is shown at once, with empty slots if need be, and showAll runs again when the
    // records have been loaded.
    if (!logic().getDeploymentByIdx(0)) logic().loadDeploymentData({this, &MakeDeploymentLayer::showAll});
    g_ShowGuide(this, kAutoFillGuide, 1);
    g_ShowGuide(this, guide::kSetTeam, 1);
    g_ShowGuide(this, guide::kSetSubstitute, 1);
    g_ShowGuide(this, guide::kTeamEditor, 0);
    return true;
}

Deployment* MakeDeploymentLayer::edited() const {
    return logic().getDeploymentByIdx(m_selection);
}

void MakeDeploymentLayer::showAll() {
    m_formations = logic().getFormations();
    // Comes before showDeployment, which scrolls the new page view.
    buildFormationPages();
    showDeployment();
}

// Formations

const Formation* MakeDeploymentLayer::shownFormation() const {
    return m_page >= 0 && m_page < std::ssize(m_formations) ? &m_formations[m_page] : nullptr;
}

void MakeDeploymentLayer::buildFormationPages() {
    Widget* host = m_layout.widget("formationLayer");
    // On a reload this also removes the former page view, so m_pages has to be replaced right
    // after.
    host->removeAllChildren();
    m_pages = engine::create<engine::PageView>();
    m_pages->setSize(host->size());
    m_pages->setTouchEnabled(true);
    m_pages->onPageTurn({this, &MakeDeploymentLayer::onPageTurned});
    for (const Formation& formation : m_formations) m_pages->addPage(makeFormationPage(formation));
    host->addChild(m_pages);
}

void MakeDeploymentLayer::turnPage(int step) {
    g_PlaySoundPress(0);
    m_pages->scrollToPage(m_page + step);
    onPageTurned();
}

void MakeDeploymentLayer::onPageTurned() {
    // Landing on the page already shown is no edit. This also covers showDeployment, which sets
    // m_page before it scrolls, and a turn that is reported twice.
    if (m_pages->currentPage() == m_page) return;
    showPage(m_pages->currentPage());
    m_changed = true;
}

void MakeDeploymentLayer::showPage(int index) {
    m_page = index;
    m_layout.setText("formationName", shownFormation() ? shownFormation()->name : "");
    // With three formations, page 0 offers just the next one and page 2 just the previous one.
    m_layout.setVisible("goLast", index > 0);
    m_layout.setVisible("goNext", index + 1 < std::ssize(m_formations));
}

// From the deployment to the slots, and back

void MakeDeploymentLayer::showDeployment() {
    const Deployment* deployment = edited();
    m_layout.setText("teamName", DeploymentGroupList::nameOf(m_selection));
    const Formation* own = deployment ? findRecord(m_formations, &Formation::fid, deployment->formationId) : nullptr;
    // The distance from the start of the vector is the page's index. An unknown formation id falls
    // back to page 0.
    showPage(own ? static_cast<int>(own - m_formations.data()) : 0);
    m_pages->scrollToPage(m_page);

    // Spans all formations, not just the shown one, so turning a page does not hide slots or drop
    // the cards in them.
    ColumnRange used;
    for (const Formation& formation : m_formations) used.include(formation);
    for (int column = 0; column < DeploymentSlots::kColumns; ++column) {
        const DeploymentItem* item = deployment ? findRecord(deployment->items, &DeploymentItem::x, column) : nullptr;
        if (used.contains(column)) {
            m_slots->show(column, kMainRow, item ? item->cid : 0);
            m_slots->show(column, kSubstituteRow, item ? item->sid : 0);
        } else {
            m_slots->hide(column, kMainRow);
            m_slots->hide(column, kSubstituteRow);
        }
    }
}

void MakeDeploymentLayer::updateDeploymentData() {
    Deployment* deployment = edited();
    if (!deployment || !shownFormation()) return;
    deployment->formationId = shownFormation()->fid;
    // One item for each column, hidden ones included; their cards are 0.
    std::vector<DeploymentItem> items(DeploymentSlots::kColumns);
    for (int column = 0; column < DeploymentSlots::kColumns; ++column) {
        items[column].x = column;
        items[column].cid = m_slots->cardAt(column, kMainRow);
        items[column].sid = m_slots->cardAt(column, kSubstituteRow);
    }
    deployment->updateData(std::move(items));
}

bool MakeDeploymentLayer::isHeroInDeployment() {
    // Not a mere query: the slots are written into the record first, so that the check sees the
    // latest edits.
    updateDeploymentData();
    const Deployment* deployment = edited();
    const stCard* hero = g_GetHeroCard();
    if (!deployment || !hero || !shownFormation()) return false;
    return std::ranges::any_of(deployment->items, [&](const DeploymentItem& item) {
        const bool holdsHero = item.cid == hero->playerCardId || item.sid == hero->playerCardId;
        // The hero counts only in a column of the shown formation. If that uses columns 1 to 3, a
        // hero in column 0 gives false.
        return holdsHero && shownFormation()->getItemByPosX(item.x);
    });
}

void MakeDeploymentLayer::saveDeploymentData(bool closing) {
    if (m_changed) {
        // On refusal the layer stays open and m_changed stays set, so the next attempt checks
        // again. On success the record already holds the slots' cards.
        if (!isHeroInDeployment()) {
            cMessageBoxTip::show(g_Text("messagebox_deployment_no_hero"));
            return;
        }
        logic().saveDeploymentData(edited());
        m_changed = false;
    }
    if (closing) {
        // Fetched before the removal, since the layer has no parent afterwards.
        Node* below = parent();
        removeFromParent();
        cNewbieGuideLogic::getInstance()->NoticeShowTeamView(below);
    }
    // Sent even when there was nothing to save.
    g_Notify(NotificationId::DeploymentChanged, TValPkg(m_selection));
}

// Filling slots

void MakeDeploymentLayer::onSlotTapped(int cardId) {
    if (cardId == 0) return openCardList();
    // The request contains the positions from the record, so these have to match the slots first.
    updateDeploymentData();
    if (!edited()) return;
    GetCmd(eHttpServices::PlayerCard, "previewCardInfo")
        ->AddParam(cardId)
        ->AddParam(DeploymentLogic::positionsText(*edited()))
        ->Submit("previewCardInfo", {this, &MakeDeploymentLayer::onPreview});
}

void MakeDeploymentLayer::onPreview(const Reply& reply) {
    if (!reply.okOrShowError() || !reply.msg().isObject()) return;
    const auto card = engine::make<stCard>(reply.msg());
    auto* page = CardDetailPage::create(card, card->isHero ? eDetailedType::Confirm : eDetailedType::RemoveOrReplace);
    if (!page) return;
    addChild(page);
    // The hero gets no remove or replace button here, and can only be dragged to another slot.
    if (card->isHero) return;

    const LayoutBinder buttons(*page);
    buttons.onTap("removeBtn", this, [this, page] {
        page->removeFromParent();
        // Empties the slot tapped last, the same one that a card chosen from the list would fill.
        m_slots->fillChosen(0);
        m_changed = true;
    });
    buttons.onTap("replaceBtn", this, [this, page] {
        page->removeFromParent();
        openCardList();
    });
}

void MakeDeploymentLayer::openCardList() {
    // Without this, a card just placed in a slot would still be offered, and one just removed
    // would be missing.
    updateDeploymentData();
    const Deployment* deployment = edited();
    cMyCardShow* list = deployment ? cMyCardShow::create(eMyCardShowFrom::StandAlone) : nullptr;
    if (!list) return;
    CardList spare = g_GetCardBag()->GetAllCard();
    // Leaves the cards that this deployment uses neither as a main card nor as a substitute.
    std::erase_if(spare, [&](const stCard* card) {
        return findRecord(deployment->items, &DeploymentItem::cid, card->playerCardId) ||
               findRecord(deployment->items, &DeploymentItem::sid, card->playerCardId);
    });
    list->addItemClickEventListener({this, &MakeDeploymentLayer::onCardChosen});
    list->LoadCards(spare);
    addChild(list);
    m_cardList = list;
}

void MakeDeploymentLayer::onCardChosen(Widget* cell) {
    // The cell's tag is the card's id. It is read before the list that holds the cell is removed.
    m_slots->fillChosen(cell->tag());
    m_changed = true;
    if (m_cardList) m_cardList->removeFromParent();
    g_ShowGuide(this, guide::kSetTeam, 3);
    g_ShowGuide(this, guide::kSetSubstitute, 3);
}

void MakeDeploymentLayer::askAutoFill() {
    auto* box = cMessageBoxSelect::show(g_Text("messagebox_deployment_auto"), {this, &MakeDeploymentLayer::autoFill});
    g_ShowGuide(box, kAutoFillGuide, 2);
}

void MakeDeploymentLayer::autoFill() {
    if (!shownFormation()) return;
    sortBag();
    ColumnRange used;
    // Only the shown formation counts here, unlike in showDeployment, so slots outside its columns
    // are emptied and hidden.
    used.include(*shownFormation());

    int next = 0;
    // The whole main row comes before the substitutes. With columns 1 to 3, bag positions 0 to 2
    // become main cards and 3 to 5 their substitutes; the hero, first after sorting, lands in
    // column 1.
    for (const auto row : {kMainRow, kSubstituteRow}) {
        for (int column = 0; column < DeploymentSlots::kColumns; ++column) {
            if (!used.contains(column)) {
                m_slots->hide(column, row);
                continue;
            }
            // When the bag runs out of cards, the remaining slots are left empty.
            const stCard* card = g_GetCardBag()->GetCardByPos(next++);
            m_slots->show(column, row, card ? card->playerCardId : 0);
        }
    }
    m_changed = true;
    g_ShowGuide(this, kAutoFillGuide, 3);
}

// Switching deployments

void MakeDeploymentLayer::toggleGroups() {
    // Saved before the list opens, because choosing another deployment refills the slots.
    saveDeploymentData(false);
    m_groups->toggle(m_selection, indexInAction());
}

void MakeDeploymentLayer::onGroupChosen(int index) {
    // The save in toggleGroups may have been refused for lack of the hero. Then the switch is
    // refused too, and the list stays open.
    if (!isHeroInDeployment()) return;
    m_groups->close();
    // With no map open the optional is empty and equals no index, so every deployment can be
    // chosen.
    if (index == indexInAction()) {
        cMessageBoxTip::show(g_Text("messagebox_deployment_inAction"));
        return;
    }
    // Changed only after the hero check, which writes the slots into the record that m_selection
    // names. Set earlier, it would make the old cards overwrite the newly chosen deployment.
    m_selection = index;
    showDeployment();
}
