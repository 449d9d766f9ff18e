/*
 * Reads a font description line by line into glyph, kerning and line height tables. `load` keeps a
 * weak reference per file, so labels share a font while one of them holds it, and it is read again
 * after the last lets go.
 */
#include "engine/text/BitmapFont.h"

#include <charconv>
#include <filesystem>
#include <sstream>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/io/FileSystem.h"

namespace engine {
namespace {

/// The value of ` key=value` or ` key="value"` in a line.
std::string_view field(std::string_view line, const std::string& key) {
    // The leading space and the equals sign keep "x" from matching inside `xoffset=`.
    const std::string start = " " + key + "=";
    const size_t position = line.find(start);
    if (position == std::string_view::npos) return {};
    line.remove_prefix(position + start.size());
    // Quoted values may contain spaces. The result points into the caller's line and lives no
    // longer than it.
    if (line.starts_with('"')) return line.substr(1, line.find('"', 1) - 1);
    // A carriage return ends the value too, for files with Windows line endings.
    return line.substr(0, line.find_first_of(" \r"));
}

void readLine(BitmapFont& font, std::string_view line, const std::string& file) {
    const auto number = [line](const std::string& key) {
        const std::string_view digits = field(line, key);
        // Stays 0 when the field is missing or is not a number.
        int value = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), value);
        return value;
    };
    if (line.starts_with("common ")) {
        font.lineHeight = number("lineHeight");
    } else if (line.starts_with("page ") && font.imageFile.empty()) {
        // The first page wins, and its picture is looked for beside the font file.
        font.imageFile = std::filesystem::path(file).replace_filename(field(line, "file"));
    } else if (line.starts_with("char ")) {
        font.glyphs[number("id")] = {{number("x"), number("y"), number("width"), number("height")},
                                     {number("xoffset"), number("yoffset")},
                                     number("xadvance")};
    } else if (line.starts_with("kerning ")) {
        font.kerning[{number("first"), number("second")}] = number("amount");
    }
}

}  // namespace

std::shared_ptr<const BitmapFont> BitmapFont::load(const std::string& file) {
    auto& known = immortal<std::map<std::string, std::weak_ptr<const BitmapFont>>>()[file];
    if (auto font = known.lock()) return font;

    const auto font = std::make_shared<BitmapFont>();
    std::istringstream lines(FileSystem::instance().read(file).value_or(""));
    for (std::string line; std::getline(lines, line);) readLine(*font, line, file);
    // A file that cannot be read yields no lines and ends here too. Nothing is remembered, so the
    // next call tries again.
    if (font->imageFile.empty()) {
        reportMissing("font", file);
        return nullptr;
    }
    known = font;
    return font;
}

}  // namespace engine
