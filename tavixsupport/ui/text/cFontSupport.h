#pragma once

#include <map>
#include <string>

#include "engine/core/Geometry.h"

/// Lengths and font sizes that differ by no more than this count as equal.
inline constexpr float kTextEpsilon = 0.000001f;

struct strFontInfo {
    std::string fontName;
    float size = 0;

    bool operator<(const strFontInfo& other) const {
        return fontName != other.fontName ? fontName < other.fontName : size + kTextEpsilon < other.size;
    }
};

/// Measures text as the engine would draw it.
class cFontSupport {
public:
    static cFontSupport* GetInstance();

    /// Zero without a text, a font name or a font size.
    engine::Size GetFontSize(const std::string& text, const std::string& fontName, float size) const;
    /// The size of a space, which is cached.
    engine::Size GetFontSize(const std::string& fontName, float size);
    float GetFontBlankSpaceWidth(const std::string& fontName, float size) { return GetFontSize(fontName, size).width; }
    /// The height of a line.
    float GetFontHeight(const std::string& fontName, float size) { return GetFontSize(fontName, size).height; }

private:
    std::map<strFontInfo, engine::Size> m_spaceSizes;
};
