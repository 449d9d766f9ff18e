#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Object.h"

class Reply;

/// Hears of card details that the card logic has fetched, for as long as it lives.
class iCallBackCard {
public:
    iCallBackCard();
    iCallBackCard(const iCallBackCard&) = delete;
    iCallBackCard& operator=(const iCallBackCard&) = delete;
    virtual ~iCallBackCard();

    virtual void onCardDetailInfo(int /*playerId*/, int /*playerCardId*/) {}
    // Hooks for the growth results, which no listener takes up yet.
    virtual void onAddHeroPlayerCard() {}
    virtual void onFitPlayerCard() {}
    virtual void onRefineryPlayerCard() {}
};

/// Fetches the details of cards, knows the device's picture format, and remembers which cards the catalogue has shown.
class cCardLogic : public engine::Object {
public:
    static cCardLogic* GetInstance();
    cCardLogic();

    bool AddCardBackCard(iCallBackCard* listener);
    bool RemoveCardBackCard(iCallBackCard* listener);
    /// Refills a card of the logged-in player, or of the one being viewed. A refusal tells nobody.
    bool RequestCardDetailInfo(int playerId, int playerCardId);

    /// Takes ".pkm", ".pvr" or ".png".
    bool SetCardExtInfo(const std::string& extension);
    const std::string& GetCardExt() const { return m_format.extension; }
    const std::string& GetCardMidFold() const { return m_format.folder; }
    const std::string& GetLoadCardExt() const { return m_format.downloadExtension; }
    /// Every device looks for this format first.
    static const char* GetDefaultCardExt() { return ".png"; }
    static const char* GetDefaultMidFold() { return "card_png/"; }
    bool IsUseDefaultExt() const { return GetCardExt() == GetDefaultCardExt(); }

    bool IsNewIllustrate(uint32_t cardId) const { return !m_seen.contains(cardId); }
    bool IsHaveNewIllustrate(const std::vector<uint32_t>& cardIds) const;
    void AddToLocalIllustrateData(uint32_t cardId);
    void AddToLocalIllustrateData(const std::vector<uint32_t>& cardIds);
    bool SaveLocalIllustrateData();
    /// Loads what the logged-in player has seen; false, with nothing seen, when the stored text is damaged.
    bool ReadLocalIllustrateData();

private:
    struct Format {
        std::string extension;
        std::string folder;
        std::string downloadExtension;
    };

    void onCallBackHttp(const Reply& reply, int playerId, int playerCardId);

    std::vector<iCallBackCard*> m_listeners;
    Format m_format;
    std::set<uint32_t> m_seen;
    bool m_seenChanged = false;
};
