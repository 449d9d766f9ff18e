#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/event/cListener.h"
#include "common/json/Json.h"
#include "engine/core/Object.h"

class Reply;

/// The pieces that the player holds of one card.
struct stCardPiece {
    uint32_t id = 0;
    int num = 0;
    uint32_t icon = UINT32_MAX;
    std::string name;
    std::string param;  ///< "<card kind>_<pieces needed>_<quality>_<value>"

    explicit stCardPiece(Json json);
    std::vector<int> paramNumbers() const;
};

/// Hears of changes to the player's pieces, for as long as it lives.
class iListenExchange : public nsCommon::iListen {
public:
    iListenExchange();

    virtual bool UpdateTreasurePiece() { return false; }
    virtual bool UpdateCardPiece() { return false; }
};

/// Keeps the player's card pieces, and exchanges pieces for cards and props.
class cExchangeLogic : public engine::Object, public nsCommon::cListener {
public:
    static cExchangeLogic* GetInstance();

    /// Refuses a finished `iListenExchange`, which has been listed since its construction.
    bool RegisterListen(nsCommon::iListen* listen) override;

    bool RequestCardPieceList();
    int GetCardPieceCount() const { return static_cast<int>(m_pieces.size()); }
    /// Good until the next list arrives.
    const stCardPiece* GetCardPiece(int index) const;
    const stCardPiece* GetCardPieceByPieceId(uint32_t pieceId) const;

    /// What `count` exchanges give and how many pieces they cost. An unknown card piece costs nothing: the server
    /// decides.
    bool GetExchangeExspendInfo(int id, int& resultId, int& cost, int count, bool treasure,
                                bool* enough = nullptr) const;
    /// These are false, with nothing sent, when there are too few pieces.
    bool RequestCardExchange(int pieceId);
    bool RequestTreasureExchange(int treasureId);

    /// Appends the halves of each entry of "<id>_<number>;..."; false for a text without entries.
    static bool ExplainParam(std::string_view text, std::vector<int>& ids, std::vector<int>& nums);

private:
    bool canAfford(int id, bool treasure) const;
    void onPieceList(const Reply& reply);
    void onCardExchanged(const Reply& reply);
    void onTreasureExchanged(const Reply& reply);
    void tellListeners(bool (iListenExchange::*update)());

    std::vector<stCardPiece> m_pieces;
};
