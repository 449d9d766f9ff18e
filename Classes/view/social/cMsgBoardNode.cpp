/*
 * Shows a message board as a table and sends what the player writes on it. The table asks this
 * node for its cell count and contents, which are read from cMsgBoardLogic at that moment, so
 * changed messages need UpdateMsgBoard to appear. ReplyMsg notes the addressee and opens the
 * dialog, whose confirmed text onSureAnswer sends to the noted id.
 */
#include "Classes/view/social/cMsgBoardNode.h"

#include "Classes/logic/social/cMsgBoardLogic.h"
#include "Classes/model/GameData.h"
#include "Classes/util/Paths.h"
#include "Classes/util/Texts.h"
#include "Classes/view/social/SocialViews.h"
#include "Classes/view/social/TextEntryDialog.h"
#include "tavixsupport/ui/builder/Placement.h"
#include "tavixsupport/ui/layout/cSGUIReaderEx.h"

namespace {

constexpr engine::Size kCellSize{640, 150};
constexpr char kOwnLayout[] = "msgBoard_mymsg.json";
constexpr char kOthersLayout[] = "msgBoard_friendmsg.json";

// Entries of another type leave their cell blank.
void AddMsgBoardNode(engine::Node& cell, const strMsgBoard& entry) {
    if (entry.type != strMsgBoard::Type::Message) return;
    const char* name = entry.playerId == g_GetPlayerId() ? kOwnLayout : kOthersLayout;
    const LayoutBinder layout = social::loadCell(cell, kCellSize, g_GetUIMsgBoardName(name));
    social::addHead(layout, "iconPanel", entry.icon);
    layout.setText("msgTextArea", entry.content);
    layout.setText("nameLabel", entry.playerName);
}

}  // namespace

// The shared reader outlives the page, so both cell layouts are purged from it here.
cMsgBoardNode::~cMsgBoardNode() {
    for (const char* name : {kOwnLayout, kOthersLayout}) {
        cSGUIReaderEx::shareReader()->purgeAnalyseFromFile(g_GetUIMsgBoardName(name).c_str());
    }
}

bool cMsgBoardNode::Init() {
    const LayoutBinder layout = LayoutBinder(*this, g_GetUIMsgBoardName("msgBoard.json")).in("Exchange_Panel");
    layout.onTap("Exchange_Top_Button", this, [this] { removeFromParent(); });
    layout.onTap("msgTextButton", this, [this] {
        const cMsgBoardLogic* logic = cMsgBoardLogic::GetInstance();
        ReplyMsg(logic->ownerName(), logic->ownerId());
    });
    const engine::Widget* area = layout.widget("Exchange_info_Panel");
    m_dialog = TextEntryDialog::addTo(*this, {this, &cMsgBoardNode::onSureAnswer});
    if (!layout.complete() || !m_dialog) return false;

    // Reached only after the layout has proved complete, as `area` is used without a check of its
    // own.
    m_table = placeIn(area->renderer(), KxTableViewEx::create(this, area->size()), {});
    return m_table != nullptr;
}

// An empty name is passed on alone, so the heading never shows the prefix with nobody behind it.
void cMsgBoardNode::ReplyMsg(const std::string& name, int ownerId) {
    m_addresseeId = ownerId;
    m_dialog->open(name.empty() ? name : g_Text("MsgBoardAnswerTileOther") + name);
}

void cMsgBoardNode::CloseAnwsertUI() {
    m_dialog->close();
}

void cMsgBoardNode::onSureAnswer(const std::string& text) {
    cMsgBoardLogic::GetInstance()->RequestAddMsg(m_addresseeId, text);
}

engine::Size cMsgBoardNode::cellSizeForTable(KxTableViewEx*) {
    return kCellSize;
}

// An empty board still reports one cell, which stays blank when the logic has no entry for it.
unsigned cMsgBoardNode::numberOfCellsInTableView(KxTableViewEx*) {
    return static_cast<unsigned>(std::max(1, cMsgBoardLogic::GetInstance()->GetMsgBoardCount()));
}

engine::TableCell* cMsgBoardNode::tableCellAtIndex(KxTableViewEx* table, unsigned index) {
    engine::TableCell* cell = table->dequeueCell();
    if (!cell) cell = engine::TableCell::create();
    // A reused cell still holds the widgets of the message it showed before.
    cell->removeAllChildren();
    if (const strMsgBoard* entry = cMsgBoardLogic::GetInstance()->GetMsgBoard(index)) AddMsgBoardNode(*cell, *entry);
    return cell;
}
