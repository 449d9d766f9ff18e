/*
 * Turns a font name or a single character into a font file and face index. A name with a font
 * extension is looked up through the FileSystem, and other names are matched by fontconfig against
 * the installed fonts. Each Ranking holds one sorted list, searched in order for the first usable
 * font; the ranking for the default family also serves missing files and empty names.
 */
#include "engine/text/FontFinder.h"

#include <fontconfig/fontconfig.h>
#include <filesystem>
#include <map>
#include <memory>
#include <span>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/io/FileSystem.h"

namespace engine {
namespace {

constexpr const char* kDefaultFamily = "Arial";

/// The installed fonts, best match for a family first.
class Ranking {
public:
    explicit Ranking(const std::string& family = kDefaultFamily) {
        const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(FcPatternCreate(), FcPatternDestroy);
        FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
        // Fontconfig needs both substitutions before a sort: they apply the configured aliases and
        // fill in unset properties.
        FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
        FcDefaultSubstitute(pattern.get());
        FcResult result = FcResultNoMatch;
        // Untrimmed, because trimming drops fonts whose characters earlier ones cover, and
        // firstWith may reject those earlier ones as bitmap or coloured.
        m_fonts.reset(FcFontSort(nullptr, pattern.get(), FcFalse, nullptr, &result));
    }

    std::optional<FontFile> firstWith(char32_t character) const {
        if (!m_fonts) return std::nullopt;
        for (const FcPattern* font : std::span(m_fonts->fonts, m_fonts->nfont)) {
            FcCharSet* characters = nullptr;
            FcChar8* path = nullptr;
            int index = 0;
            FcPatternGetCharSet(font, FC_CHARSET, 0, &characters);
            FcPatternGetString(font, FC_FILE, 0, &path);
            FcPatternGetInteger(font, FC_INDEX, 0, &index);
            // Labels are white shapes to be tinted, at any size.
            if (!path || !flag(font, FC_OUTLINE) || flag(font, FC_COLOR)) continue;
            // The path belongs to the pattern, so FontFile's string takes a copy.
            if (FcCharSetHasChar(characters, character)) return FontFile{reinterpret_cast<const char*>(path), index};
        }
        return std::nullopt;
    }

private:
    static bool flag(const FcPattern* font, const char* name) {
        FcBool value = FcFalse;
        FcPatternGetBool(font, name, 0, &value);
        return value;
    }

    std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> m_fonts{nullptr, FcFontSetDestroy};
};

bool namesFile(const std::string& name) {
    const auto extension = std::filesystem::path(name).extension();
    return extension == ".ttf" || extension == ".TTF" || extension == ".ttc" || extension == ".otf";
}

}  // namespace

std::optional<FontFile> findFont(const std::string& name) {
    if (namesFile(name)) {
        const FileSystem& files = FileSystem::instance();
        if (files.exists(name)) return FontFile{files.fullPath(name)};
        reportMissing("font", name);
        return findFontWith(U' ');
    }
    if (name.empty()) return findFontWith(U' ');
    // Only a name not yet in the map is sorted; a repeat goes straight to the search.
    auto& rankings = immortal<std::map<std::string, Ranking>>();
    return rankings.try_emplace(name, name).first->second.firstWith(U' ');
}

std::optional<FontFile> findFontWith(char32_t character) {
    return immortal<Ranking>().firstWith(character);
}

}  // namespace engine
