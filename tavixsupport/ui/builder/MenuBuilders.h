#pragma once

#include "tavixsupport/ui/builder/NodeBuilders.h"
#include "tavixsupport/ui/control/KxMenuItemSpriteLabel.h"
#include "tavixsupport/ui/view/KxRadioMenu.h"

/// Builders of menus and their items.
namespace nsGlobalGuiFunc {

/// An empty menu at the kit's touch priority, 0.
engine::Menu* GGF_AddMenu(engine::Node* parent, engine::Point point);
KxRadioMenu* GGF_AddRadioMenu(engine::Node* parent, engine::Point point, bool swallow, engine::Size itemSize,
                              eRadioMenu placement);

engine::ImageMenuItem* GGF_AddImageButton(engine::Menu* menu, const std::string& normal, const std::string& selected,
                                          engine::Point point, const engine::MenuCallback& callback,
                                          int tag = engine::Node::kDefaultTag);
engine::ImageMenuItem* GGF_AddImageButtonUn(engine::Menu* menu, const std::string& normal, const std::string& selected,
                                            const std::string& disabled, bool enabled, engine::Point point,
                                            const engine::MenuCallback& callback, int tag = engine::Node::kDefaultTag);
engine::SpriteMenuItem* GGF_AddImageSprite(engine::Menu* menu, engine::Point point,
                                           const engine::MenuCallback& callback, int tag, engine::Node* normal,
                                           engine::Node* selected);
/// The item takes the label's place. Needs a menu.
engine::LabelMenuItem* GGF_AddLabelButton(engine::Menu* menu, engine::Node* label, const engine::MenuCallback& callback,
                                          int tag = engine::Node::kDefaultTag);
/// An invisible item. Without a callback it just keeps touches from what lies beneath.
engine::MenuItem* GGF_AddNullButton(engine::Menu* menu, const engine::Rect& rect,
                                    const engine::MenuCallback& callback = {}, int tag = engine::Node::kDefaultTag);
/// The same, in a menu of its own.
engine::MenuItem* GGF_AddEmptyButton(engine::Node* parent, const engine::Rect& rect,
                                     const engine::MenuCallback& callback = {}, int tag = engine::Node::kDefaultTag);

/// The title of an item from these builders is its child with this tag.
inline constexpr int kTitleTag = 0;

engine::ImageMenuItem* GGF_AddImageLabelButton(engine::Menu* menu, const std::string& text, engine::Point point,
                                               const engine::MenuCallback& callback, int tag, const std::string& normal,
                                               const std::string& selected, float fontSize, engine::Color3 color);
engine::ImageMenuItem* GGF_AddImageLabelButtonUn(engine::Menu* menu, const std::string& text, engine::Point point,
                                                 const engine::MenuCallback& callback, bool enabled, int tag,
                                                 const std::string& normal, const std::string& selected,
                                                 const std::string& disabled, float fontSize, engine::Color3 color);
/// `size` is that of the title, which is white.
engine::ImageMenuItem* GGF_AddMenuImageLableButton(engine::Menu* menu, const std::string& title,
                                                   const std::string& normal, const std::string& selected,
                                                   engine::Point point, engine::Size size, float fontSize,
                                                   const std::string& font = kDefaultFont);
/// Three files and three title colours: normal, selected and disabled. The font may be a ".fnt".
KxMenuItemSpriteLabel* GGF_AddMenuImageLableButtonByList(engine::Menu* menu, const std::string& title,
                                                         const std::vector<std::string>& files,
                                                         const std::vector<engine::Color3>& colors, float fontSize,
                                                         engine::Point point, engine::Size size,
                                                         const std::string& font = kDefaultFont);

}  // namespace nsGlobalGuiFunc
