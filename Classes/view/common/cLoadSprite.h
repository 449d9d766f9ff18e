#pragma once

#include <string>

#include "engine/scene/Sprite.h"
#include "tavixsupport/resource/cLoadDelegate.h"

/// A sprite whose picture may still have to be downloaded. Until then it shows a placeholder or plays an effect.
class cLoadSprite : public engine::Sprite, public nsTavixsuport::cLoadDelegate {
public:
    static cLoadSprite* Create(const std::string& file, const std::string& placeholder = {}) {
        return engine::create<cLoadSprite>(file, placeholder);
    }
    bool init(const std::string& file, const std::string& placeholder);

    /// The effect to play while loading, when there is no placeholder.
    void SetLoadingMagic(const std::string& effect);
    /// Shows a picture, keeping the scale and the anchor.
    bool IniSprite(const std::string& file);

    bool OnBegin(cLoadDelegate* other, const nsTavixsuport::strResInfo& info) override;
    bool OnError(cLoadDelegate*, const nsTavixsuport::strResInfo&, unsigned) override { return true; }
    bool OnSuccess(cLoadDelegate* other, const nsTavixsuport::strResInfo& info) override;

private:
    std::string m_placeholder;
    std::string m_loadingEffect;
    unsigned m_playingEffect = 0;
};
