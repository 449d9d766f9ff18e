/*
 * Acts as its own download delegate: init hands the sprite to the loader, OnBegin fills the wait
 * and OnSuccess puts in the real picture.
 */
#include "Classes/view/common/cLoadSprite.h"

#include "Classes/util/Effects.h"
#include "common/text/StringUtils.h"
#include "engine/io/FileSystem.h"
#include "engine/io/OpeningNote.h"
#include "tavixsupport/resource/cLoad.h"
#include "tavixsupport/ui/effect/iMagicEffectManager.h"

using nsTavixsuport::strResInfo;

bool cLoadSprite::init(const std::string& file, const std::string& placeholder) {
    // Stored before the load is started, because OnBegin reads it.
    m_placeholder = placeholder;
    return !file.empty() && nsTavixsuport::cLoad::s_LoadStatue(this, file);
}

void cLoadSprite::SetLoadingMagic(const std::string& effect) {
    m_loadingEffect = nsCommon::Is_string_null(effect) ? std::string() : effect;
}

bool cLoadSprite::IniSprite(const std::string& file) {
    return initWithFile(file);
}

bool cLoadSprite::OnBegin(cLoadDelegate*, const strResInfo&) {
    if (!m_placeholder.empty()) return IniSprite(m_placeholder);
    // The handle is kept so that OnSuccess can stop the effect; with a placeholder it stays 0.
    m_playingEffect = g_PlayEffectAtRunNode(m_loadingEffect, this);
    return true;
}

bool cLoadSprite::OnSuccess(cLoadDelegate*, const strResInfo& info) {
    // Zeroing the handle as it is passed on keeps a second success from removing the same effect
    // again.
    if (m_playingEffect) GetMagicEffectManager()->RemoveMagic(std::exchange(m_playingEffect, 0));
    if (IniSprite(info.name)) return true;
    // Present but refused, it would count as present for good, and an honest server's picture would never come.
    engine::OpeningNote::setAsideRefused(engine::FileSystem::instance().fullPath(info.name));
    return false;
}
