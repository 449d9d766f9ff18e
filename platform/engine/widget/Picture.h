#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {

class Node;
class Sprite;
class SpriteFrame;
class Widget;

/// Names a widget's picture: an image file, or a frame of a loaded sheet. An empty name is no picture.
struct PictureSource {
    enum class Kind { File, Frame };

    PictureSource() = default;
    PictureSource(const char* file) : name(file) {}
    PictureSource(std::string name, Kind kind = Kind::File) : name(std::move(name)), kind(kind) {}

    std::string name;
    Kind kind = Kind::File;
};

/// One of the pictures that make up a widget's look: a sprite or a nine-slice sprite in the widget's renderer.
class Picture {
public:
    Picture(Widget& owner, int zOrder) : m_owner(owner), m_zOrder(zOrder) {}
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    /// An empty name changes nothing. A picture that fails to load shows nothing.
    void load(const PictureSource& source);
    const PictureSource& source() const { return m_source; }
    /// Shows a sprite made elsewhere, or nothing for null.
    void adopt(Sprite* sprite);
    /// Takes the node out of the renderer with its actions intact, and leaves the picture empty.
    Ref<Node> detach();

    bool isNineSlice() const { return m_nineSlice; }
    void setNineSlice(bool enabled);
    /// The part that stretches; an empty rectangle stands for the middle third.
    void setCapInsets(Rect insets);

    /// Null while there is nothing to show.
    Node* node() const { return m_node.get(); }
    Size naturalSize() const;

    /// Darkens the picture from its next showing on.
    void setDimmed(bool dimmed) { m_dimmed = dimmed; }
    /// Stretches the picture over an area of the renderer, in the owner's colour, opacity and flips.
    void show(Rect area, bool visible = true);
    /// Shows the picture at its natural size.
    void showAround(Point center, bool visible = true);
    /// Shows the left or right part of what `show` would.
    void showPart(Rect area, float fraction, bool fromRight);

private:
    void rebuild();
    void applyColor();
    void setNode(Ref<Node> node);

    Widget& m_owner;
    int m_zOrder;
    PictureSource m_source;
    Ref<Node> m_node;
    Ref<SpriteFrame> m_frame;
    Color4 m_appliedColor;
    Rect m_capInsets;
    bool m_nineSlice = false;
    bool m_dimmed = false;
};

}  // namespace engine
