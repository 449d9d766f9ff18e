#pragma once

#include <optional>

#include "engine/scene/ColorLayer.h"
#include "engine/scene/NineSlice.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/CharMapLabel.h"
#include "engine/text/Label.h"

class KxLabelTTFEx;
class KxMultiLineSuperEditbox;

/// Builders of containers, labels and pictures. "GlobalGuiFunc.h" says what all builders have in common.
namespace nsGlobalGuiFunc {

inline constexpr const char* kDefaultFont = "Arial";
inline constexpr const char* kGameFont = "hkktlw9.ttf";

inline bool isBitmapFont(const std::string& font) {
    return font.find(".fnt") != std::string::npos;
}

engine::Node* GGF_AddNode(engine::Node* parent, const engine::Rect& rect);
engine::Layer* GGF_AddLayer(engine::Node* parent, const engine::Rect& rect);
engine::ColorLayer* GGF_AddColorLayer(engine::Node* parent, const engine::Rect& rect, engine::Color4 color);

engine::Label* GGF_AddLabel(engine::Node* parent, const std::string& text, float fontSize, engine::Color3 color,
                            engine::Point point, const std::string& font = kDefaultFont);
/// The text is centred both ways in the rectangle.
engine::Label* GGF_AddLabel(engine::Node* parent, const std::string& text, float fontSize, engine::Color3 color,
                            const engine::Rect& rect, const std::string& font = kDefaultFont);
/// With `centered`, the point is the label's centre.
engine::Label* GGF_AddLabel(engine::Node* parent, const std::string& text, float fontSize, engine::Color3 color,
                            engine::Point point, engine::Size dimensions, bool centered,
                            const std::string& font = kDefaultFont);
KxLabelTTFEx* GGF_AddLabelEx(engine::Node* parent, const std::string& text, float fontSize, engine::Color3 color,
                             engine::Point point, const std::string& font = kDefaultFont);
engine::BitmapLabel* GGF_AddLabelBMFont(engine::Node* parent, const std::string& text, engine::Color3 color,
                                        engine::Point point, const std::string& fontFile, float scale = 1,
                                        engine::Point anchor = {});
engine::CharMapLabel* GGF_AddLabelAtlas(engine::Node* parent, const std::string& text, engine::Point point,
                                        const std::string& charMapFile, int itemWidth, int itemHeight,
                                        char32_t firstCharacter, engine::Point anchor = {});
/// Adds a background and a label over it, which `inset` keeps off the sides. Needs a parent.
engine::Label* GGF_AddLabelWithBG(engine::Node* parent, const std::string& text, float fontSize,
                                  const engine::Rect& rect, const std::string& backgroundFile, bool inset,
                                  engine::Color3 color, const std::string& font = kDefaultFont);
KxMultiLineSuperEditbox* GGF_AddMultiLineSuperEditbox(engine::Node* parent, engine::Point point, engine::Size size,
                                                      const std::string& text = {});

/// An empty sprite when there is no such picture.
engine::Sprite* GGF_AddImage(engine::Node* parent, const std::string& file, engine::Point point);
/// The rectangle is both the part of the picture to show and where it goes.
engine::Sprite* GGF_AddImage(engine::Node* parent, const std::string& file, const engine::Rect& rect,
                             const std::optional<engine::TextureParameters>& parameters = {});
/// An empty one, without a size, when there is no such picture.
engine::NineSlice* GGF_Add9Image(engine::Node* parent, const std::string& file, const engine::Rect& rect);
/// Plays the pictures that load as frames, once or for ever. An empty name ends the list.
engine::Sprite* GGF_AddActionSprite(engine::Node* parent, engine::Point point, bool repeat,
                                    const std::vector<std::string>& files, float frameDelay);

bool GGF_ChangeImage(engine::Sprite* sprite, const std::string& file);
/// Keeps the place and the size, and resets the colour and the opacity.
bool GGF_Change9Image(engine::NineSlice* image, const std::string& file);

}  // namespace nsGlobalGuiFunc
