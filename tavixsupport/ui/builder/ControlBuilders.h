#pragma once

#include "engine/control/EditBox.h"
#include "engine/control/Switch.h"
#include "tavixsupport/ui/builder/NodeBuilders.h"
#include "tavixsupport/ui/control/KxControlButtonEx.h"
#include "tavixsupport/ui/control/KxControlStepperEx.h"

/// Builders of controls. Their buttons have the given size, and do not swell when pressed.
namespace nsGlobalGuiFunc {

engine::ControlButton* GGF_AddControlButton(engine::Node* parent, const std::string& file, engine::Point point,
                                            engine::Size size);
engine::ControlButton* GGF_AddControlButton(engine::Node* parent, const std::string& normalFile,
                                            const std::string& highlightedFile, const engine::Rect& rect,
                                            const engine::ControlCallback& action, engine::ControlEvent events,
                                            int tag = engine::Node::kDefaultTag);
engine::ControlButton* GGF_AddControlButton(engine::Node* parent, const std::string& title, const std::string& file,
                                            engine::Point point, engine::Size size, float fontSize,
                                            const std::string& font = kDefaultFont);

KxControlButtonEx* GGF_AddEmptyControlButtonEx(engine::Node* parent, engine::Point point, engine::Size size,
                                               bool swallow);
KxControlButtonEx* GGF_AddControlButtonEx(engine::Node* parent, engine::NineSlice* background, engine::Point point,
                                          engine::Size size, bool swallow);
KxControlButtonEx* GGF_AddControlButtonEx(engine::Node* parent, const std::string& file, engine::Point point,
                                          engine::Size size, bool swallow, const engine::Rect& capInsets = {});
/// This form swallows its touches.
KxControlButtonEx* GGF_AddControlButtonEx(engine::Node* parent, const std::string& normalFile,
                                          const std::string& highlightedFile, const engine::Rect& rect,
                                          const engine::ControlCallback& action, engine::ControlEvent events,
                                          int tag = engine::Node::kDefaultTag);
KxControlButtonEx* GGF_AddControlButtonEx(engine::Node* parent, const std::string& title, const std::string& file,
                                          engine::Point point, engine::Size size, bool swallow, float fontSize,
                                          const std::string& font = kDefaultFont);

/// One to four files, for the normal, highlighted, disabled and selected states. All but the first may be empty.
KxControlButtonEx* GGF_AddControlButtonByListEx(engine::Node* parent, const std::vector<std::string>& files,
                                                engine::Point point, engine::Size size, bool swallow);
/// The same with a title, and a colour for each file. The font may be a ".fnt"; a size of 10 or less is a scale.
KxControlButtonEx* GGF_AddControlButtonListEx(engine::Node* parent, const std::string& title,
                                              const std::vector<std::string>& files,
                                              const std::vector<engine::Color3>& colors, engine::Point point,
                                              engine::Size size, bool swallow, float fontSize,
                                              const std::string& font = kDefaultFont);

/// The action of these three hears of every change of the value.
engine::Stepper* GGF_AddKxControlStepper(engine::Node* parent, engine::Point point, const std::string& minusFile,
                                         const std::string& plusFile, const engine::ControlCallback& action,
                                         double maximum, double minimum, double value);
KxControlStepperEx* GGF_AddKxControlStepperEx(engine::Node* parent, engine::Point point, const std::string& minusFile,
                                              const std::string& plusFile, const engine::ControlCallback& action,
                                              double maximum, double minimum, double value);
engine::Switch* GGF_AddControlSwitch(engine::Node* parent, engine::Point point, const std::string& maskFile,
                                     const std::string& onFile, const std::string& offFile,
                                     const std::string& thumbFile, const engine::ControlCallback& action,
                                     const std::string& onText, const std::string& offText, float fontSize,
                                     engine::Color3 color, const std::string& font = kDefaultFont);

/// The box is anchored at its centre.
engine::EditBox* GGF_AddEditBox(engine::Node* parent, const std::string& placeholder, const engine::Rect& rect,
                                const std::string& backgroundFile, int maxLength);

}  // namespace nsGlobalGuiFunc
