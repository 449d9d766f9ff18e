#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "Classes/logic/cBaseLogic.h"
#include "Classes/model/social/MsgBoardRecords.h"

class cMsgBoardNode;
struct KxProtocol;

/// Loads and writes on players' message boards, knows who has written on the player's own, and owns the board page.
class cMsgBoardLogic : public cBaseLogic {
public:
    /// The most entries of each kind that a board keeps: its table builds only the rows in sight.
    static constexpr std::size_t kMostEntries = 200;
    /// The most visitors kept, each of whom becomes a cell of the friend page.
    static constexpr std::size_t kMostVisitors = 30;

    static cMsgBoardLogic* GetInstance();
    cMsgBoardLogic();
    ~cMsgBoardLogic() override;

    /// At login: starts listening for the unread count.
    void IniLogicData();
    void ClearLogicData();
    bool ClearView() override;
    bool ClearUselessView() override;

    /// Opens the board page. Without a name, that of the visitor with this id is used.
    bool RequestGetMsg(int ownerId, const std::string& name);
    /// False for an empty text.
    bool RequestAddMsg(int ownerId, const std::string& text);
    bool RequestGetMsgLeaverInfo();

    int ownerId() const { return m_ownerId; }
    const std::string& ownerName() const { return m_ownerName; }
    int GetMsgBoardCount() const { return static_cast<int>(m_entries.size()); }
    /// Oldest first; null past the end.
    const strMsgBoard* GetMsgBoard(unsigned index) const;
    int GetMsgLeaverInfoCount() const { return static_cast<int>(m_visitors.size()); }
    /// The latest first; null past the end.
    const strMsgLeaverInfo* GetMsgLeaverInfo(unsigned index) const;
    const strMsgLeaverInfo* GetMsgLeaverInfoById(int id) const;
    int GetMsgBoardTipNum() const { return m_unreadCount; }

private:
    bool IniMsgBoardNode();
    void DealGetMsg(int ownerId, Json board);
    void DealAddMsg(Json result);
    void DealGetMsgLeaverInfo(Json list);
    void onMsgTipCount(const KxProtocol& message);

    int m_ownerId = 0;
    std::string m_ownerName;
    std::vector<strMsgBoard> m_entries;
    engine::Ref<cMsgBoardNode> m_page;
    std::vector<strMsgLeaverInfo> m_visitors;
    int m_unreadCount = 0;
};
