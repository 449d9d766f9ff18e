#pragma once

#include <optional>
#include <string>

#include "engine/scene/Node.h"

namespace engine {
class Sprite;
class Widget;
}  // namespace engine

/// Changes to nodes that exist already. Each gives false, or null, when something that it needs is missing.
namespace nsGlobalGuiFunc {

/// Adds `delta`, or only its positive parts, to the node's size, up to `maximum`.
bool GGF_AutoChangeSize(engine::Node* node, engine::Size delta, bool positiveOnly,
                        std::optional<engine::Size> maximum = {});
/// Stacks the children, the first on top, and gives the node their height and the first one's width.
bool GGF_AutoChangeSize(engine::Node* node);

bool GGF_SetPositionToCenter(engine::Node* node);
bool GGF_SetNodeToRefNodeCenter(engine::Node* node, const engine::Node* reference);

/// Saves a picture of the node, with alpha, under the writable root.
bool GGF_SaveNodeToFile(engine::Node* node, const std::string& fileName);
/// A sprite that shows the node as it looks now.
engine::Sprite* GGF_GetNodeSprite(engine::Node* node);

/// These three need a widget that shows a TrueType label. The change shows in the next frame, whatever `update` says.
bool GGF_SetLabelShadow(engine::Widget* widget, engine::Size offset, float opacity, float blur, bool update = true);
bool GGF_SetLabelShadowDisable(engine::Widget* widget, bool update = true);
bool GGF_SetLabelStroke(engine::Widget* widget, engine::Color3 color, float size, bool update = true);

/// Switches touches for every layer from this node down, and enables or disables the controls among them.
bool GGF_SetTouchEnabled(engine::Node* node, bool enabled);

}  // namespace nsGlobalGuiFunc

/// Whether `ancestor` lies above the node.
bool g_IsParentRoot(const engine::Node* node, const engine::Node* ancestor);
/// Whether the node and all above it are visible.
bool g_IsVisibleRoot(const engine::Node* node);

// These multiply by a factor for each axis, given as such or as the ratio of `actual` to `reference`. They do nothing
// when neither factor is positive. Each gives false, whatever it did: callers go by the change alone.

bool g_SetPositionScale(engine::Node* node, engine::Point point, engine::Size scale);
bool g_SetPositionScale(engine::Node* node, engine::Point point, engine::Size actual, engine::Size reference);
bool g_SetSizeScale(engine::Node* node, engine::Size size, engine::Size scale);
bool g_SetSizeScale(engine::Node* node, engine::Size size, engine::Size actual, engine::Size reference);
bool g_GetSizeScale(engine::Size& size, engine::Size scale);
bool g_GetSizeScale(engine::Size& size, engine::Size actual, engine::Size reference);
