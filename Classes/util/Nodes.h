#pragma once

// Small things that screens add to their nodes.

#include <string>

#include "engine/core/Geometry.h"

namespace engine {
class Node;
class Widget;
}  // namespace engine

class KxControlButtonEx;
class UILayerEx;

enum class TextButtonStyle { Wide, Plain, Bright, Tab, Narrow, Fight };
enum class eParticleMoveType { Rectangle, Ellipse };

/// The tag by which `g_UpdateConnerSignNodeByParent` finds a badge.
inline constexpr int kBadgeTag = 999;

bool g_SetVisible(engine::Widget* widget, bool visible);
bool g_RemoveChildNodeByTag(engine::Node* node, int tag);

/// Adds a node to the running scene at its own z-order, or at another. False for null, and before the first frame.
bool g_AddToRunningScene(engine::Node* node);
bool g_AddToRunningScene(engine::Node* node, int zOrder, int tag = -1);

KxControlButtonEx* g_AddTextButton(engine::Node* parent, const std::string& title, engine::Point position,
                                   TextButtonStyle style);

/// Adds a red badge that shows a count up to 99 and hides at 0.
engine::Node* g_AddConnerSignNode(engine::Node* parent, engine::Point center, unsigned count, bool tagIt);
bool g_UpdateConnerSignNode(engine::Node* badge, unsigned count);
bool g_UpdateConnerSignNodeByParent(engine::Node* parent, unsigned count);

/// Sends a particle round a node once each `period`, `inset` within `size` (zero for the node's own). A node has one.
bool g_AddParticleEffect(engine::Node* node, float period, engine::Size inset, engine::Size size,
                         eParticleMoveType type, const std::string& file = {});
bool g_RemoveParticleEffect(engine::Node* node);

/// How `g_AddUILayer` loads a layout.
struct UILayerOptions {
    /// Hosts the only child of the layout's top widget in its stead, and takes that child's size.
    bool unwrapSingleChild = false;
    bool keepParsed = false;
    /// Reads the file again, even when it is cached.
    bool purgeFirst = false;
    bool swallowTouches = true;
    engine::Node* clipNode = nullptr;
};

/// Loads a layout into a new layer, which joins `parent` unless the layout failed to load.
UILayerEx* g_AddUILayer(const std::string& file, engine::Node* parent, engine::Widget** topWidget = nullptr,
                        const UILayerOptions& options = {});
