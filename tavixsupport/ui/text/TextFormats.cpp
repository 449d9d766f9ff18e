/*
 * Builds the table of text formats from XML and ties callbacks to some of them. TextFormatReader
 * collects the values of an entry and, when the entry's element ends, looks up its font in
 * cFontAttributeManager and hands the result to cTextFormatManager. g_InitTextFormat() then adds
 * the default format and gives the callbacks in the registry to the formats of the same name,
 * which have to exist by then.
 */
#include "tavixsupport/ui/text/TextFormats.h"

#include <cstdlib>

#include "engine/io/FileSystem.h"
#include "tavixsupport/ui/text/XmlValueReader.h"
#include "tavixsupport/ui/text/cFontAttributeManager.h"
#include "tavixsupport/ui/text/cTextFormatManager.h"

namespace {

constexpr float kDefaultFontSize = 18;
constexpr uint32_t kDefaultColor = 0xFFFF0000;

/// These two only make their runs answer a touch.
class cTextFormat_a final : public iTextCallback {};
class cTextFormat_c final : public iTextCallback {};

class cTextFormat_icon final : public iTextCallback {
    bool OnLoad(cSegmentProperty* run) override {
        // Players write these texts too, and must not name files outside the game's own.
        const std::string file = run->GetContent();
        return engine::staysBelowRoot(file) && run->SetImageName(file);
    }
};

struct strTextFormat {
    std::string key;
    std::string fontAttributeName;
    uint32_t color = 0;
};

/// What an entry leaves out stays as the entry before it had it.
class TextFormatReader : public XmlValueReader {
    void onValue(const std::string& element, const std::string& text) override {
        if (element == "Textformat") {
            // An element ends after the ones inside it, so the key, the font and the color of this
            // entry have been read by now.
            addFormat();
        } else if (element == "key") {
            m_entry.key = text;
        } else if (element == "FontAttributeName") {
            m_entry.fontAttributeName = text;
        } else if (element == "TextColor") {
            m_entry.color = static_cast<uint32_t>(std::strtoul(text.c_str(), nullptr, 16));
        }
    }

    void addFormat() const {
        // An entry that names an unknown font attribute is skipped, and reading goes on.
        if (const auto* font = cFontAttributeManager::GetInstance()->GetFontAttribute(m_entry.fontAttributeName)) {
            cTextFormatManager::GetInstance()->AddTextFormat(m_entry.key, font->fontName, font->size, m_entry.color);
        }
    }

    strTextFormat m_entry;
};

std::map<std::string, iTextCallback*>& callbackRegistry() {
    static std::map<std::string, iTextCallback*> registry;
    return registry;
}

}  // namespace

bool g_InitTextFormat() {
    // The registry holds plain pointers, so the callbacks are static: formats may still use them
    // after g_ReleaseTextFormat().
    static cTextFormat_a link;
    static cTextFormat_c touchable;
    static cTextFormat_icon icon;
    callbackRegistry() = {{cTextFormatManager::kLinkFormat, &link}, {"c", &touchable}, {"icon", &icon}};

    TextFormatReader reader;
    // On failure the registry is already filled, but no callback has been given to a format and
    // the default format is not added.
    if (!engine::readXmlFile("config/textformat.xml", reader)) return false;
    cTextFormatManager& formats = *cTextFormatManager::GetInstance();
    formats.AddTextFormat(cTextFormatManager::kDefaultFormat, "Arial", kDefaultFontSize, kDefaultColor);
    for (const auto& [name, callback] : callbackRegistry()) {
        // A name without a format is passed over.
        if (cTextFormat* format = formats.GetTextFormat(name)) format->RegCallback(callback);
    }
    return true;
}

bool g_ReleaseTextFormat() {
    callbackRegistry().clear();
    return true;
}

std::string g_GetFormatStr(const std::string& text, const std::string& formatName) {
    return text.empty() ? "" : "<" + formatName + ">" + text + "</" + formatName + ">";
}
