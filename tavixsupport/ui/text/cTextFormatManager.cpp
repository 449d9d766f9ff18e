/*
 * Turns marked-up text into a tree of runs and keeps the formats and named segments in maps.
 * ParseText looks for one active tag after another, adds the plain text before each as a leaf, and
 * calls itself for the text inside the tag, with the tag's run as the new parent. A running
 * display offset passes through these calls, so the runs number the visible characters without a
 * gap. Default format must exist before a parse that names none.
 */
#include "tavixsupport/ui/text/cTextFormatManager.h"

#include <optional>
#include <sstream>

#include "common/text/Utf8.h"
#include "engine/core/Immortal.h"

namespace {

/// An active tag with its closing tag, as offsets in the text.
struct Tag {
    // In "a<b>hi</b>" these are 1, 4, 6 and 10: `contentEnd` is where the closing tag begins, and
    // `end` is just past it.
    size_t start = 0;
    size_t contentStart = 0;
    size_t contentEnd = 0;
    size_t end = 0;
    std::string name;
    std::vector<std::string> parameters;
    cTextFormat* format = nullptr;
};

/// The tag from the "<" at `start` to the ">" at `close`, if it is active and closed.
std::optional<Tag> readTag(cTextFormatManager& formats, std::wstring_view text, size_t start, size_t close) {
    Tag tag;
    std::istringstream words(nsCommon::g_GetUTF8FromUnicode(text.substr(start + 1, close - start - 1)));
    if (!(words >> tag.name)) return std::nullopt;
    for (std::string word; words >> word;) tag.parameters.push_back(word);

    tag.format = formats.GetTextFormat(tag.name);
    // A format that is itself named by a number goes first; only a name without one falls back to
    // the link format.
    const bool numeric = !tag.format && tag.name[0] >= '0' && tag.name[0] <= '9';
    if (numeric) tag.format = formats.GetTextFormat(cTextFormatManager::kLinkFormat);
    if (!tag.format) return std::nullopt;

    const std::wstring closing = (numeric ? L"<" : L"</") + nsCommon::g_GetUnicodeFromUTF8(tag.name) + L">";
    tag.start = start;
    tag.contentStart = close + 1;
    tag.contentEnd = text.find(closing, tag.contentStart);
    if (tag.contentEnd == std::wstring_view::npos) return std::nullopt;
    tag.end = tag.contentEnd + closing.size();
    return tag;
}

std::optional<Tag> findTag(cTextFormatManager& formats, std::wstring_view text, size_t from) {
    // A "<" that opens no active tag is passed over by one character, so a real tag after it is
    // still found.
    for (size_t start = text.find(L'<', from); start != std::wstring_view::npos; start = text.find(L'<', start + 1)) {
        const size_t close = text.find(L'>', start);
        if (close == std::wstring_view::npos) break;
        if (auto tag = readTag(formats, text, start, close)) return tag;
    }
    return std::nullopt;
}

/// Builds the children of one run.
struct RunBuilder {
    cSegmentProperty& parent;
    cTextFormat& format;
    const std::string& defaultFont;
    float defaultSize;
    engine::Node* node;
    int offset;

    cSegmentProperty startRun(size_t sourceStart, size_t sourceEnd) const {
        cSegmentProperty run;
        run.displayStart = run.displayEnd = offset;
        run.sourceStart = static_cast<int>(sourceStart);
        run.sourceEnd = static_cast<int>(sourceEnd);
        // A format colour of 0 lets the parent's colour through.
        run.color = format.color != 0 ? format.color : parent.color;
        run.fontName = format.fontName;
        run.fontSize = format.size;
        run.node = node;
        return run;
    }

    void addPlain(std::wstring_view content, size_t sourceStart) {
        if (content.empty()) return;
        cSegmentProperty run = startRun(sourceStart, sourceStart + content.size());
        run.content = content;
        run.name = format.name;
        // The leaf takes the parameters of the tag around it, so a callback sees them on the text
        // itself.
        run.parameters = parent.parameters;
        run.format = &format;
        run.displayEnd = offset += static_cast<int>(content.size());
        // Callbacks run before the measuring, so one that sets an image or a font is taken into
        // account. They see a local run that is moved into the parent afterwards, so its address
        // does not last.
        format.OnLoad(&run);
        run.CountContentWidth(defaultFont, defaultSize);
        parent.AddChild(std::move(run));
    }

    void addTagged(cTextFormatManager& formats, std::wstring_view text, const Tag& tag) {
        if (tag.contentStart == tag.contentEnd) return;
        cSegmentProperty run = startRun(tag.contentStart, tag.contentEnd);
        run.name = tag.name;
        run.parameters = tag.parameters;
        run.format = tag.format;
        run.alignment = parent.alignment;
        // The tag's own colour goes before that of the enclosing format, which startRun has filled
        // in.
        if (tag.format->color != 0) run.color = tag.format->color;
        formats.ParseText(text.substr(tag.contentStart, tag.contentEnd - tag.contentStart), &run, defaultFont,
                          defaultSize, node, offset, tag.format);
        // The inner parse counts on a copy of the offset, so the new value is read back from its
        // last child.
        if (run.LastChild()) run.displayEnd = offset = run.LastChild()->displayEnd;
        parent.AddChild(std::move(run));
    }
};

}  // namespace

cTextFormatManager* cTextFormatManager::GetInstance() {
    return &engine::immortal<cTextFormatManager>();
}

void cTextFormatManager::Release() {
    m_formats.clear();
    // Clearing the map invalidates the cursor, so it is set anew.
    m_cursor = m_formats.end();
    m_segments.clear();
}

cTextFormat* cTextFormatManager::GetTextFormat(const std::string& name) {
    const auto found = m_formats.find(name);
    return found == m_formats.end() ? nullptr : &found->second;
}

cTextFormat* cTextFormatManager::GetTextFormatAndAdd(const std::string& name) {
    // Map entries do not move when others are added, so the pointers that runs hold to their
    // formats last until Release.
    cTextFormat& format = m_formats[name];
    format.name = name;
    return &format;
}

void cTextFormatManager::AddTextFormat(const std::string& name, const std::string& fontName, float size,
                                       uint32_t color) {
    cTextFormat* format = GetTextFormatAndAdd(name);
    format->fontName = fontName;
    format->size = size;
    format->color = color;
}

bool cTextFormatManager::TextFormatToBegin() {
    m_cursor = m_formats.begin();
    return true;
}

const char* cTextFormatManager::TextFormatAndToNext() {
    return m_cursor == m_formats.end() ? nullptr : (m_cursor++)->first.c_str();
}

cSegment* cTextFormatManager::GetSegment(const std::string& name, engine::Node* node) {
    return &m_segments.try_emplace(name, node).first->second;
}

void cTextFormatManager::ParseText(std::wstring_view text, cSegmentProperty* parent, const std::string& defaultFont,
                                   float defaultSize, engine::Node* node, int startOffset, cTextFormat* format) {
    if (!format) format = GetTextFormat(kDefaultFormat);
    if (!parent || text.empty() || !format) return;
    parent->ClearChild();

    // With a format "b", the text "a<b>hi</b>c" gives three children with the display ranges 0 to
    // 1, 1 to 3 and 3 to 4.
    RunBuilder runs{*parent, *format, defaultFont, defaultSize, node, startOffset};
    size_t consumed = 0;
    while (const std::optional<Tag> tag = findTag(*this, text, consumed)) {
        runs.addPlain(text.substr(consumed, tag->start - consumed), consumed);
        runs.addTagged(*this, text, *tag);
        consumed = tag->end;
    }
    // After a tag, even an empty one, only the rest is a run, so "<b></b>" gives none and "<b></b>rest" gives "rest":
    // the whole-text run for a parent left without children would show the markup of a tag that was read.
    // A text without any tag keeps the place that its parent has in the source.
    runs.addPlain(text.substr(consumed), consumed == 0 ? parent->sourceStart : consumed);
}

float cTextFormatManager::glyphWidth(const strFontInfo& font, wchar_t character) {
    float& width = m_glyphWidths[font][character];
    // Zero stands for not yet measured, so a character whose width really is 0 is measured at each
    // call.
    if (width == 0) {
        const std::string text = nsCommon::g_GetUTF8FromUnicode({&character, 1});
        width = cFontSupport::GetInstance()->GetFontSize(text, font.fontName, font.size).width;
    }
    return width;
}
