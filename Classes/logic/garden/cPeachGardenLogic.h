#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "Classes/logic/cBaseLogic.h"
#include "Classes/logic/garden/GardenPrices.h"
#include "engine/core/Callback.h"

class cPeachGardenNode;
class iHttpCmd;

/// The peach garden: floors whose defenders are fought one by one, and peaches that are spent on training cards.
class cPeachGardenLogic : public cBaseLogic {
public:
    /// The ways of training that the page offers, and so keeps.
    static constexpr int kWayCount = 3;
    /// The most attendant slots kept, each of which the page builds, a few to a page that turns.
    static constexpr std::size_t kMostAttendants = 12;

    static cPeachGardenLogic* GetInstance();
    cPeachGardenLogic();
    ~cPeachGardenLogic() override;

    // Each request is true when it was sent. A refusal may leave a text for the player in `message`.

    /// Opens the garden page and asks for what it shows.
    bool RequestPlayerPeach();
    bool RequestPeachHook(int way, std::string& message);
    /// Clears the cool-down for money.
    bool RequestPeachHookAcc(std::string& message);
    bool RequestPeachAttendantUnLock(int slot, std::string& message);
    bool RequestUpdatePeachInfo();
    bool RequestPeachBattleResult();
    /// Combines pieces of a treasure into one whole.
    bool RequestPeachPieceExchange(int pieceId);

    /// The outcome is asked for once the main scene is back, so that its rewards show there.
    void FightEndCallBack(int /*battleId*/, bool /*lost*/) { m_state.fightEnded = true; }

    int GetPeachCount() const { return m_state.peachCount; }
    int GetPeachMaxCount() const { return m_state.peachMax; }
    int GetFloorChanllenge() const { return m_state.floor; }
    int GetFloorCount() const { return m_state.floorCount; }
    int GetChanllengeCount() const { return m_state.challengesLeft; }
    /// 0 or `kNoCardPicture` without a defender.
    uint32_t GetDefendCardIcon() const { return m_state.defenderIcon; }
    int GetSecondCD() const { return static_cast<int>(m_state.coolDown); }
    int GetUseAccCount() const { return m_state.peachIndex > 0 ? m_state.peachIndex - 1 : 0; }

    int GetAttendantCount() const { return static_cast<int>(m_state.attendants.size()); }
    const strAttendantInfo* GetAttendantInfo(int slot) const;
    /// False for a slot that is locked or does not exist.
    bool ModifyAttendantCardId(int slot, int playerCardId);
    int GetPeachHookExspendCount() const { return static_cast<int>(m_state.ways.size()); }
    const strPeachHookExspend* GetPeachHookExspend(int way) const;

    // Prices. The index is that of the slot or the way.

    std::optional<strExspendPrice> GetExspendRequire(eExspendType type, int index) const;
    eExspendRequire GetExspendRequireType(eExspendType type, int index) const;
    std::string GetExspendDecribe(eExspendDecribe kind, eExspendRequire part, eExspendType type, int index) const;

    /// Forgets the player, and whatever was still to be asked for them.
    void ClearData();

    void update(float seconds) override;
    bool ClearView() override;
    bool ClearUselessView() override;

private:
    enum class Kind {
        PlayerPeach = 0,
        Hook = 1,
        Accelerate = 2,
        Unlock = 3,
        UpdateInfo = 4,
        PieceExchange = 5,
        BattleResult = 6
    };

    struct State {
        int peachCount = 0;
        int peachMax = 0;
        int floor = 0;
        int floorCount = 0;
        int challengesLeft = 0;
        /// The seconds of cool-down that one unit of money clears.
        int secondsPerMoney = 0;
        double coolDown = 0;
        // Two counters of the server's. The further they are apart, the dearer it is to clear the cool-down.
        int hookCount = 0;
        int peachIndex = 0;
        uint32_t defenderIcon = UINT32_MAX;
        /// On the device's clock; 0 for none.
        std::time_t newPeachTime = 0;
        std::vector<strAttendantInfo> attendants;
        std::vector<strPeachHookExspend> ways;
        bool fightEnded = false;
    };

    cPeachGardenNode* GetPeachGardenNode();
    bool canPay(eExspendType type, int index, std::string& message) const;
    bool submit(iHttpCmd* command, Kind kind, engine::Callback<Json> onPayload, const std::string& param = {});
    void countDown(float seconds);

    void DealPlayerPeach(Json msg);
    void DealPeachHookResult(Json msg);
    void DealPeachHookAcc(Json msg);
    void DealPeachAttendantUnLock(Json msg, int slot);
    void DealUpdatePeachInfo(Json msg);
    void DealPeachBattleResult(Json msg);
    void DealPeachPieceExchange(Json msg);
    void DealPeachHookIni(Json ways);
    static void DealPeachExspend(Json msg);
    void AddHookResultView(Json reward);

    State m_state;
    engine::Ref<cPeachGardenNode> m_page;
};
