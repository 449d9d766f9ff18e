/*
 * Fetches card details for whoever listens, picks the picture format for the device, and records
 * which cards have been seen. A listener is registered by its constructor and removed by its
 * destructor; a detail reply first updates the stored card and then tells the listeners. The seen
 * ids live in a set that is read from and written to the user defaults under a key for each
 * player, so reading needs a valid player first.
 */
#include "Classes/logic/cards/cCardLogic.h"

#include <algorithm>

#include "Classes/app/MainLogic.h"
#include "Classes/model/GameData.h"
#include "Classes/net/iHttpCmd.h"
#include "common/text/StringFormat.h"
#include "engine/core/Immortal.h"
#include "engine/io/UserDefaults.h"
#include "engine/render/TextureCompression.h"

namespace {

constexpr unsigned kCardDetailRequest = 3;

std::string seenKey() {
    return nsCommon::StringFormat("IllustrateData_%d", g_GetPlayerId());
}

const char* deviceExtension() {
    // A device with neither compression falls through to the ".png" default.
    switch (engine::textureCompression()) {
        case engine::TextureCompression::Etc1: return ".pkm";
        case engine::TextureCompression::Pvrtc: return ".pvr";
        case engine::TextureCompression::None: break;
    }
    return cCardLogic::GetDefaultCardExt();
}

}  // namespace

iCallBackCard::iCallBackCard() {
    cCardLogic::GetInstance()->AddCardBackCard(this);
}

iCallBackCard::~iCallBackCard() {
    cCardLogic::GetInstance()->RemoveCardBackCard(this);
}

cCardLogic* cCardLogic::GetInstance() {
    return &engine::renewable<cCardLogic>();
}

cCardLogic::cCardLogic() {
    SetCardExtInfo(deviceExtension());
}

bool cCardLogic::AddCardBackCard(iCallBackCard* listener) {
    // A second registration is ignored, so a listener hears of each reply once; the result is
    // still true, as it only tells whether the pointer was non-null.
    if (listener && std::ranges::count(m_listeners, listener) == 0) m_listeners.push_back(listener);
    return listener != nullptr;
}

bool cCardLogic::RemoveCardBackCard(iCallBackCard* listener) {
    std::erase(m_listeners, listener);
    return listener != nullptr;
}

bool cCardLogic::RequestCardDetailInfo(int playerId, int playerCardId) {
    const std::string ids = nsCommon::StringFormat("%d_%d", playerId, playerCardId);
    GetCmd(eHttpServices::PlayerCard, "getMyCardInfo")
        ->AddParam(playerCardId)
        ->Submit(ComposeTag(eHttpServices::PlayerCard, kCardDetailRequest, ids),
                 {this, [=, this](const Reply& reply) { onCallBackHttp(reply, playerId, playerCardId); }});
    return true;
}

void cCardLogic::onCallBackHttp(const Reply& reply, int playerId, int playerCardId) {
    if (!reply.ok() || !reply.msg().exists()) return;

    const cPlayer* owner = playerId == g_GetPlayerId() ? g_GetPlayer() : g_GetSelPlayer();
    if (stCard* card = owner->GetCardByid(playerCardId)) card->LoadData(reply.msg());
    // One listener may close another.
    for (iCallBackCard* listener : std::vector(m_listeners)) {
        // The loop walks a copy, so listeners may come and go during the calls. The check skips
        // one that was destroyed after the copy was made, whose pointer would dangle. One added
        // meanwhile is first told at the next reply.
        if (std::ranges::count(m_listeners, listener) > 0) listener->onCardDetailInfo(playerId, playerCardId);
    }
}

bool cCardLogic::SetCardExtInfo(const std::string& extension) {
    if (extension == ".pkm") {
        m_format = {extension, "card_etc/", ".zip"};
    } else if (extension == ".pvr") {
        m_format = {extension, "card_pvr/", ".zip"};
    } else if (extension == GetDefaultCardExt()) {
        // Only here does the download extension equal the picture's own; the two compressed
        // formats are downloaded as ".zip". An unknown extension returns false and keeps the
        // previous format.
        m_format = {extension, GetDefaultMidFold(), extension};
    } else {
        return false;
    }
    return true;
}

bool cCardLogic::IsHaveNewIllustrate(const std::vector<uint32_t>& cardIds) const {
    return std::ranges::any_of(cardIds, [this](uint32_t cardId) { return IsNewIllustrate(cardId); });
}

void cCardLogic::AddToLocalIllustrateData(uint32_t cardId) {
    m_seen.insert(cardId);
    m_seenChanged = true;
}

void cCardLogic::AddToLocalIllustrateData(const std::vector<uint32_t>& cardIds) {
    for (const uint32_t cardId : cardIds) AddToLocalIllustrateData(cardId);
}

bool cCardLogic::SaveLocalIllustrateData() {
    // Additions only mark the set as changed, so nothing is written until this is called. The flag
    // is cleared in the same step, and a second call without additions writes nothing.
    if (!std::exchange(m_seenChanged, false)) return true;
    JsonDocument seen = JsonDocument::array();
    for (const uint32_t cardId : m_seen) seen.append(cardId);
    engine::UserDefaults::instance().setText(seenKey(), seen.print());
    return true;
}

bool cCardLogic::ReadLocalIllustrateData() {
    const MainLogic* logic = MainLogic::getInstance();
    // Checked before the set is cleared: without a valid player the result is false and the ids in
    // memory stay.
    if (!logic || !logic->IsPlayerValid()) return false;
    m_seen.clear();
    const std::string stored = engine::UserDefaults::instance().text(seenKey());
    // Having nothing stored counts as success with nothing seen; only text that cannot be parsed
    // gives false.
    if (stored.empty()) return true;

    const JsonDocument seen = JsonDocument::parse(stored);
    if (seen.root().isNull()) return false;
    for (const Json cardId : seen.root()) m_seen.insert(cardId.id());
    m_seenChanged = false;
    return true;
}
