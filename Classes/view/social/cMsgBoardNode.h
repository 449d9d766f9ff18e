#pragma once

#include "engine/scene/Node.h"
#include "tavixsupport/ui/view/KxTableViewEx.h"

class TextEntryDialog;

/// The page that shows one player's message board and lets the player write on it.
class cMsgBoardNode : public engine::Node, public KxTableViewDataSourceEx {
public:
    static cMsgBoardNode* Create() { return engine::create<cMsgBoardNode, &cMsgBoardNode::Init>(); }
    ~cMsgBoardNode() override;
    bool Init();

    void UpdateMsgBoard() { m_table->reloadData(); }
    /// Opens the dialog for a message to that board.
    void ReplyMsg(const std::string& name, int ownerId);
    /// Closes that dialog, and drops what was typed in it.
    void CloseAnwsertUI();

    engine::Size cellSizeForTable(KxTableViewEx* table) override;
    engine::TableCell* tableCellAtIndex(KxTableViewEx* table, unsigned index) override;
    unsigned numberOfCellsInTableView(KxTableViewEx* table) override;

private:
    void onSureAnswer(const std::string& text);

    KxTableViewEx* m_table = nullptr;
    TextEntryDialog* m_dialog = nullptr;
    int m_addresseeId = 0;
};
