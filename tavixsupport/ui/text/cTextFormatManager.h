#pragma once

#include <map>
#include <string>
#include <string_view>

#include "tavixsupport/ui/text/cFontSupport.h"
#include "tavixsupport/ui/text/cSegment.h"
#include "tavixsupport/ui/text/cTextFormat.h"

/// The table of text formats, and the parser of the markup that names them.
///
/// `<name a b>text</name>` shows a text in a format, with parameters; `<7>text<7>` is a link in format "a";
/// `<icon>file</icon>` is an image. A tag that names no format, or is never closed, is shown as it stands.
class cTextFormatManager {
public:
    /// The format of text outside any tag.
    static constexpr const char* kDefaultFormat = "d";
    static constexpr const char* kLinkFormat = "a";

    static cTextFormatManager* GetInstance();
    void Init() {}
    /// Destroys every format and segment.
    void Release();

    cTextFormat* GetTextFormat(const std::string& name);
    cTextFormat* GetTextFormatAndAdd(const std::string& name);
    void AddTextFormat(const std::string& name) { GetTextFormatAndAdd(name); }
    /// A format that exists already keeps its callbacks.
    void AddTextFormat(const std::string& name, const std::string& fontName, float size, uint32_t color);
    /// Walks the formats' names in order; null after the last.
    bool TextFormatToBegin();
    const char* TextFormatAndToNext();

    /// The segment of that name, made for `node` if there is none.
    cSegment* GetSegment(const std::string& name, engine::Node* node);
    void RemoveSegment(const std::string& name) { m_segments.erase(name); }

    /// Replaces the children of `parent` by the measured runs of a text. Does nothing without a default format.
    void ParseText(std::wstring_view text, cSegmentProperty* parent, const std::string& defaultFont, float defaultSize,
                   engine::Node* node, int startOffset, cTextFormat* format = nullptr);
    /// Measured once for the life of the process.
    float glyphWidth(const strFontInfo& font, wchar_t character);

private:
    std::map<strFontInfo, std::map<wchar_t, float>> m_glyphWidths;
    std::map<std::string, cTextFormat> m_formats;
    std::map<std::string, cTextFormat>::const_iterator m_cursor = m_formats.end();
    std::map<std::string, cSegment> m_segments;
};
