#include "tavixsupport/ui/text/cSegment.h"

#include <utility>

#include "common/text/Utf8.h"
#include "tavixsupport/ui/text/cTextFormatManager.h"

namespace {

/// Servers and players send anything, so each character is decoded by itself, and one that is refused is replaced.
std::wstring decodeLeniently(std::string_view text) {
    constexpr wchar_t kReplacement = 0xFFFD;
    std::wstring wide;
    while (!text.empty()) {
        size_t length = 1;
        while (length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) ++length;
        try {
            wide += nsCommon::g_GetUnicodeFromUTF8(text.substr(0, length));
        } catch (const nsCommon::cMyException&) {
            wide += kReplacement;
        }
        text.remove_prefix(length);
    }
    return wide;
}

}  // namespace

void cSegment::ParseText(const std::string& text, const std::string& defaultFont, float defaultSize, int startOffset) {
    ClearSegment();
    cTextFormatManager::GetInstance()->ParseText(decodeLeniently(text), this, defaultFont, defaultSize, node,
                                                 startOffset);
}

void cSegment::ClearSegment() {
    ClearMoveSp();
    ClearChild();
}

std::string cSegment::GetString(const std::vector<cSegmentProperty>& runs) {
    std::string text;
    for (const cSegmentProperty& run : runs) text += run.children.empty() ? run.GetContent() : GetString(run.children);
    return text;
}

bool cSegment::OnBegan(cSegmentProperty* run) {
    if (!run || !run->format) return false;
    if (run == m_current) return true;
    OnEnd();
    // Set before the call, so that a callback which replaces the text also clears it.
    m_current = run;
    return run->format->OnBegan(run);
}

void cSegment::OnEnd() {
    if (cSegmentProperty* run = std::exchange(m_current, nullptr)) run->format->OnEnd(run);
}
