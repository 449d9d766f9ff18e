#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/text/TextHolder.h"

namespace engine {
class Node;
}

class cTextFormat;

/// One run of a parsed rich text: a piece of text, an image, or a tag with the runs inside it.
class cSegmentProperty {
public:
    /// Character offsets in the text without its tags; the end is exclusive.
    int displayStart = 0;
    int displayEnd = 0;
    /// Character offsets in the marked-up text of the parent.
    int sourceStart = 0;
    int sourceEnd = 0;
    /// 0xRRGGBB.
    uint32_t color = 0xFFFFFFFF;
    /// Empty for a tag.
    std::wstring content;
    /// The format's name, or the number of a numeric tag.
    std::string name;
    std::vector<std::string> parameters;
    cTextFormat* format = nullptr;
    std::vector<cSegmentProperty> children;
    engine::HorizontalAlign alignment = engine::HorizontalAlign::Left;
    std::string fontName;
    float fontSize = 0;
    /// `positions[k]` is the width of the first k characters. Empty for an image.
    std::vector<float> positions;
    /// The view that shows the text.
    engine::Node* node = nullptr;

    /// Empty when out of range.
    std::string GetParam(size_t index) const { return index < parameters.size() ? parameters[index] : ""; }
    std::string GetContent() const;

    cSegmentProperty* GetChild(size_t index) { return index < children.size() ? &children[index] : nullptr; }
    cSegmentProperty* LastChild() { return children.empty() ? nullptr : &children.back(); }
    void AddChild(cSegmentProperty run) { children.push_back(std::move(run)); }
    bool RemoveChild(size_t index);
    void ClearChild() { children.clear(); }

    /// Calls `visit` with every run below this one that has no children, in reading order.
    template <class Visitor>
    void forEachLeaf(const Visitor& visit) {
        for (cSegmentProperty& child : children) {
            if (child.children.empty()) visit(child);
            child.forEachLeaf(visit);
        }
    }

    bool HaveImage() const { return !m_imageName.empty(); }
    const std::string& GetImageName() const { return m_imageName; }
    /// Makes this an image run; false when the file does not load.
    bool SetImageName(const std::string& file);
    float GetImgWidth() const { return m_imageSize.width; }
    float GetImgHeight() const { return m_imageSize.height; }

    /// Fills in `positions`, and turns tabs into spaces.
    void CountContentWidth(const std::string& defaultFont, float defaultSize);
    /// The largest k up to `end` such that the characters from `start` to k - 1 fit; 0 for a bad range or an image.
    int GetClosestWidthTextEndPos(int start, int end, float width) const;

    /// Replaces each row of n tabs by the spaces that reach the next stop, stops being 8 n spaces apart on each line.
    /// `widths` and `positions` are the running widths before and after. False for no text or spaces of no width.
    static bool DealTabs(std::vector<float>& positions, const std::vector<float>& widths, std::wstring& text,
                         float spaceWidth);

private:
    std::string m_imageName;
    engine::Size m_imageSize;
};
