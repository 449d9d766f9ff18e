/*
 * Shows a card picture from a file on the device, or starts a download and fills the gap with a
 * placeholder. Init resets the sprite and looks the file up through GetCardName, which names the
 * download when no file is found. That name is kept in m_awaited and ties the loader's later calls
 * to the current picture: OnSuccess and OnError ignore any other name. Background and frame are
 * child sprites found by tag, and the shader program follows the texture's format and the gray
 * flag.
 */
#include "Classes/view/cards/cCardSprite.h"

#include <algorithm>

#include "Classes/logic/cards/cCardLogic.h"
#include "Classes/util/Effects.h"
#include "engine/render/TextureCache.h"
#include "tavixsupport/resource/cLoad.h"
#include "tavixsupport/resource/cResourceManager.h"
#include "tavixsupport/ui/effect/iMagicEffectManager.h"
#include "tavixsupport/ui/shader/ShaderPrograms.h"

using namespace nsTavixsuport;

namespace {

constexpr char kLoadingEffect[] = "netloading";

/// Null is the standard program.
engine::ShaderProgram* programFor(const engine::Texture* texture, bool gray) {
    // ETC1 textures have no alpha channel of their own, so they are drawn with separate programs.
    if (texture && texture->format() == engine::PixelFormat::Etc1) {
        return gray ? g_GetGrayEtcProgram() : g_GetEtcProgram();
    }
    return gray ? g_GetGrayProgram() : nullptr;
}

}  // namespace

cCardSprite* cCardSprite::Create(uint32_t id, eCardForm form, eCardBGForm bg) {
    return engine::create<cCardSprite, &cCardSprite::Init>(id, form, bg);
}

bool cCardSprite::Init(uint32_t id, eCardForm form, eCardBGForm bg) {
    const CardFormInfo* info = g_GetCardFormInfo(form);
    if (!info) return false;

    // Ends the wait for an earlier picture before the id changes, so that its loading effect goes
    // and its late arrival is ignored.
    stopWaiting();
    m_form = form;
    m_id = id;
    setTexture(nullptr);
    setTextureRect(info->rect);
    setAnchor({0.5f, 0.5f});
    setIgnoreAnchorForPosition(false);
    setScale(info->scale);

    // With no picture, the background file becomes the sprite's own texture and only the frame is
    // added as a child.
    if (id == kNoCardPicture) {
        // A sprite initialised again drops the surrounds of its last picture, or two frames would stack.
        removeSurrounds();
        showFile(GetCardName(static_cast<uint32_t>(bg), form, eCardType::Background));
        addSurround(bg, eCardType::Frame, 0, kFrameTag);
        return true;
    }
    ChangeCardBG(bg);
    // The left side runs first and fills m_awaited when the file is absent. The download starts
    // only if showFile was given an empty path.
    return showFile(GetCardName(id, form, eCardType::Picture, true, &m_awaited)) ||
           cLoad::s_LoadStatue(this, m_awaited);
}

bool cCardSprite::ChangeCardBG(eCardBGForm bg) {
    if (bg > eCardBGForm::None) return false;
    // The frame goes with the background, or a second call would leave the old frame under the new one.
    removeSurrounds();
    // Order -1 puts the background behind the sprite's own picture, and order 0 puts the frame in
    // front of it.
    addSurround(bg, eCardType::Background, -1, kBackgroundTag);
    addSurround(bg, eCardType::Frame, 0, kFrameTag);
    return true;
}

void cCardSprite::removeSurrounds() {
    for (const int tag : {kBackgroundTag, kFrameTag}) {
        if (Node* child = childByTag(tag)) removeChild(child);
    }
}

void cCardSprite::addSurround(eCardBGForm bg, eCardType type, int zOrder, int tag) {
    const std::string file = GetCardName(static_cast<uint32_t>(bg), m_form, type);
    // Cut to the rectangle of m_form, so Init must set the form before any surround is added.
    Sprite* sprite = file.empty() ? nullptr : Sprite::create(file, GetCardTextureRect(m_form));
    if (!sprite) return;
    sprite->setProgram(programFor(sprite->texture(), /*gray=*/false));
    sprite->setAnchor({0, 0});
    addChild(sprite, zOrder, tag);
}

/// A damaged file still counts as shown: one bad picture must not fail the screen that holds it.
bool cCardSprite::showFile(const std::string& file) {
    if (file.empty()) return false;
    if (engine::Texture* picture = engine::TextureCache::instance().load(file)) {
        setTexture(picture);
        // Chosen again for each texture, since a placeholder and the picture that replaces it may
        // differ in format.
        setProgram(programFor(picture, m_gray));
    }
    return true;
}

void cCardSprite::SetShowGray(bool gray) {
    if (std::exchange(m_gray, gray) != gray) setProgram(programFor(texture(), gray));
}

bool cCardSprite::OnBegin(cLoadDelegate*, const strResInfo&) {
    showFile(GetCardName(m_id, m_form, eCardType::Placeholder));
    g_PlayEffectAtRunNode(kLoadingEffect, this);
    return true;
}

bool cCardSprite::OnSuccess(cLoadDelegate*, const strResInfo& info) {
    // An earlier picture's download can finish after Init has moved on to another; its result must
    // not replace the current one.
    if (info.name != m_awaited) return true;
    stopWaiting();
    return showFile(GetCardName(m_id, m_form, eCardType::Picture));
}

bool cCardSprite::OnError(cLoadDelegate*, const strResInfo& info, unsigned) {
    if (info.name == m_awaited) stopWaiting();
    return true;
}

void cCardSprite::stopWaiting() {
    // Emptying the name makes a repeated call harmless: the effect is removed only if a download
    // was awaited.
    if (std::exchange(m_awaited, {}).empty()) return;
    if (iMagicEffectManager* effects = GetMagicEffectManager()) effects->RemoveMagic(this, kLoadingEffect);
}

// Looks for the file under the default folder and extension first, then under the device's own,
// unless the device uses the default extension. If neither is present it returns an empty path and
// writes the download name. When a file is found, or the id has no middle name, downloadName is
// left untouched. With checkPresent off, the device path is returned without looking for the file.
std::string cCardSprite::GetCardName(uint32_t id, eCardForm form, eCardType type, bool checkPresent,
                                     std::string* downloadName) {
    const std::string mid = g_GetCardMidName(id, form, type);
    if (mid.empty()) return {};

    const cCardLogic& logic = *cCardLogic::GetInstance();
    std::string device = g_GetCardFullName(type, mid, logic.GetCardMidFold(), logic.GetCardExt());
    if (!checkPresent) return device;

    std::string plain = g_GetCardFullName(type, mid, cCardLogic::GetDefaultMidFold(), cCardLogic::GetDefaultCardExt());
    if (g_GetResouceManager()->HaveResouce(plain)) return plain;
    if (!logic.IsUseDefaultExt() && g_GetResouceManager()->HaveResouce(device)) return device;
    if (downloadName) {
        *downloadName =
            g_GetCardFullName(type, mid, logic.GetCardMidFold(), logic.GetCardExt(), logic.GetLoadCardExt());
    }
    return {};
}

engine::Rect cCardSprite::GetCardTextureRect(eCardForm form) {
    const CardFormInfo* info = g_GetCardFormInfo(form);
    return info ? info->rect : engine::Rect{};
}

// The range is half open, and a suffix shared by several forms is listed once, in order of first
// use. An empty or reversed range, or an end beyond Title, gives false and an empty list.
bool cCardSprite::GetCardSuffix(eCardForm from, eCardForm to, std::vector<std::string>& out) {
    out.clear();
    if (to > eCardForm::Title || from >= to) return false;
    for (auto form = static_cast<unsigned>(from); form < static_cast<unsigned>(to); ++form) {
        const char* suffix = g_GetCardFormInfo(static_cast<eCardForm>(form))->suffix;
        if (std::count(out.begin(), out.end(), suffix) == 0) out.emplace_back(suffix);
    }
    return true;
}
