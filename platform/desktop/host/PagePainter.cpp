/*
 * Answers litehtml's callbacks for one page: it measures and paints text, boxes, borders and
 * pictures with cairo, and reads the pictures and style sheets that the page names. A name is
 * resolved against the page or sheet that uses it, and the file is opened only once mayRead finds
 * it below the page's folder. Pictures are kept by resolved path, so that layout and painting
 * share one load. Clips are only recorded when litehtml sets them; each call that draws applies
 * the whole list again within its own SavedState.
 */
#include "desktop/host/PagePainter.h"

#include "common/text/StringUtils.h"
#include "engine/core/Log.h"
#include "engine/io/FileSystem.h"
#include "engine/io/OpeningNote.h"
#include "tavixsupport/web/UrlCoding.h"

namespace desktop {
namespace {

cairo_t* cairoOf(PagePainter::Handle handle) {
    return reinterpret_cast<cairo_t*>(handle);
}

const PageFont& fontOf(PagePainter::Handle handle) {
    return *reinterpret_cast<const PageFont*>(handle);
}

Box boxOf(const litehtml::position& at) {
    return {double(at.x), double(at.y), double(at.width), double(at.height)};
}

// Clockwise from the top left, the order that draw_borders counts on when it finds a corner by
// index. Only the horizontal radii are used.
CornerRadii radiiOf(const litehtml::border_radiuses& radii) {
    return {double(radii.top_left_x), double(radii.top_right_x), double(radii.bottom_right_x),
            double(radii.bottom_left_x)};
}

engine::Color4 colorOf(const litehtml::web_color& color) {
    return {color.red, color.green, color.blue, color.alpha};
}

/// As in a browser: far more than a page needs, and far less than would use up litehtml's stack, which reads each
/// import inside the sheet that names it.
constexpr size_t kDeepestImport = 16;
/// All the sheets of one page together, at four times the longest page.
constexpr uintmax_t kMostSheetBytes = 1024 * 1024;

/// litehtml hands on the name of `@import "name"` with its quotes, and that of `@import url(name)` without.
std::string unquoted(const std::string& name) {
    // The length is tested first: front and back need a character to read, and a lone quote would
    // otherwise pass for its own partner.
    const bool quoted =
        name.size() >= 2 && (name.front() == '"' || name.front() == '\'') && name.back() == name.front();
    return quoted ? name.substr(1, name.size() - 2) : name;
}

}  // namespace

std::string resolveLink(const std::string& base, const std::string& link) {
    constexpr std::string_view kFileScheme = "file://";
    const std::string name = UrlDecode(link.starts_with(kFileScheme) ? link.substr(kFileScheme.size()) : link);
    // From "/p/a/index.html", the link "../b%20c.png" gives "/p/b c.png". An absolute link
    // replaces the base altogether, and ".." may lead out of the folder, so a caller must still
    // check where the result lies.
    return (std::filesystem::path(base).parent_path() / name).lexically_normal();
}

bool liesWithin(const std::string& folder, const std::string& path) {
    std::filesystem::path root = std::filesystem::path(folder).lexically_normal();
    // A trailing slash leaves an empty last element; dropping it gives both spellings of a folder
    // the same root.
    if (!root.has_filename()) root = root.parent_path();
    // Compares whole elements, not characters. For the folder "/data/page", "/data/page/img/a.png"
    // gives "img/a.png" and passes, while "/data/page2/a.png" gives "../page2/a.png" and fails.
    // The folder itself gives ".", and a relative path against an absolute folder gives an empty
    // one; both fail.
    const std::filesystem::path relative = std::filesystem::path(path).lexically_normal().lexically_relative(root);
    return !relative.empty() && relative != "." && *relative.begin() != "..";
}

PagePainter::Handle PagePainter::create_font(const char* families, int size, int weight, litehtml::font_style style,
                                             unsigned decoration, litehtml::font_metrics* metrics) {
    // The handle returned below is this element's address, so the fonts must stay in a container
    // that never moves its elements, as a list does.
    const PageFont& font = m_fonts.emplace_back(PageFont::Style{
        .families = families,
        .size = size,
        .weight = weight,
        .italic = style == litehtml::fontStyleItalic,
        .underlined = (decoration & litehtml::font_decoration_underline) != 0,
        .struckOut = (decoration & litehtml::font_decoration_linethrough) != 0,
    });
    if (metrics) {
        metrics->height = font.height();
        metrics->ascent = font.ascent();
        metrics->descent = font.height() - font.ascent();
        metrics->x_height = size / 2;
        // Spaces need drawing only in decorated text, where an underline has to run on between the
        // words.
        metrics->draw_spaces = decoration != litehtml::font_decoration_none;
    }
    return reinterpret_cast<Handle>(&font);
}

int PagePainter::text_width(const char* text, Handle font) {
    return font ? fontOf(font).widthOf(text) : 0;
}

void PagePainter::draw_text(Handle handle, const char* text, Handle font, litehtml::web_color color,
                            const Position& at) {
    if (!font) return;
    cairo_t* cairo = cairoOf(handle);
    const SavedState saved(cairo);
    applyClips(cairo);
    setColor(cairo, colorOf(color));
    fontOf(font).paint(cairo, text, at.x, at.y);
}

void PagePainter::transform_text(std::string& text, litehtml::text_transform transform) {
    if (transform == litehtml::text_transform_uppercase) text = nsCommon::StringToUpper(text);
    // The ASCII functions leave other bytes alone, so a character of several UTF-8 bytes is never
    // broken.
    if (transform == litehtml::text_transform_lowercase) std::ranges::transform(text, text.begin(), g_ascii_tolower);
    if (transform == litehtml::text_transform_capitalize && !text.empty()) text[0] = g_ascii_toupper(text[0]);
}

const PagePainter::Picture& PagePainter::picture(const char* source, const char* base) {
    const std::string path = resolveLink(base && *base ? base : m_path, source);
    // The entry is made before anything is read, and stays empty on failure: a missing or refused
    // picture is tried and logged once, however often it is laid out or painted.
    const auto [entry, isNew] = m_pictures.try_emplace(path);
    // Judged as it is opened, once its escapes are decoded: "%1B" names the same file as the character itself.
    if (isNew && !engine::refusesControlCharacters(path, "The page's picture") && mayRead(path)) {
        Picture& picture = entry->second;
        if (const auto image = engine::Image::load(path, m_pixelsLeft, &picture.tooLarge)) {
            // All pictures of the page draw on one allowance, in the order they are first asked
            // for: one of 1000 by 800 leaves 800,000 pixels less for the rest. The count is
            // unsigned, so this relies on load keeping to the limit it was given. The cast comes
            // first so that the product is not reckoned in int.
            m_pixelsLeft -= size_t(image->width()) * image->height();
            picture.surface = toSurface(*image);
        }
    }
    return entry->second;
}

const PageFont& PagePainter::noticeFont() {
    static const PageFont::Style kStyle{.families = get_default_font_name(), .size = 16};
    if (!m_noticeFont) m_noticeFont.emplace(kStyle);
    return *m_noticeFont;
}

void PagePainter::get_image_size(const char* source, const char* base, litehtml::size& size) {
    const Picture& picture = this->picture(source, base);
    // Makes room for the notice that paintNotShown draws, measured in the same font and with the
    // same padding on both sides. A picture that could not be read takes no room.
    if (picture.tooLarge) {
        size.width = noticeFont().widthOf(kNotShown) + 2 * kNoticePadding;
        size.height = noticeFont().height() + 2 * kNoticePadding;
        return;
    }
    size.width = picture.surface ? cairo_image_surface_get_width(picture.surface.get()) : 0;
    size.height = picture.surface ? cairo_image_surface_get_height(picture.surface.get()) : 0;
}

void PagePainter::draw_background(Handle handle, const litehtml::background_paint& background) {
    cairo_t* cairo = cairoOf(handle);
    const SavedState saved(cairo);
    applyClips(cairo);
    // The root's background covers the whole view, however short the page.
    if (!background.is_root) {
        // Each cairo_clip narrows the one before and uses up the path, so what remains is the part
        // common to the rounded border box and the clip box. The picture is painted within it too.
        addBox(cairo, boxOf(background.border_box), radiiOf(background.border_radius));
        cairo_clip(cairo);
        addBox(cairo, boxOf(background.clip_box));
        cairo_clip(cairo);
    }
    setColor(cairo, colorOf(background.color));
    cairo_paint(cairo);
    if (!background.image.empty()) paintPicture(cairo, background);
}

void PagePainter::paintPicture(cairo_t* cairo, const litehtml::background_paint& background) {
    const Picture& picture = this->picture(background.image.c_str(), background.baseurl.c_str());
    const Surface& surface = picture.surface;
    const Box tile = boxOf(
        {background.position_x, background.position_y, background.image_size.width, background.image_size.height});
    // An empty tile would make the scale below zero, which puts the cairo context into an error
    // state.
    if (tile.width <= 0 || tile.height <= 0) return;
    if (picture.tooLarge) return paintNotShown(cairo, tile);
    if (!surface) return;

    const Box whole = boxOf(background.clip_box);
    const bool repeats = background.repeat == litehtml::background_repeat_repeat;
    // Along an axis that repeats, the area filled is that of the clip box, otherwise that of the
    // tile. With a tile of 16 by 16 at (10, 20) and a clip box of 100 by 50 at (0, 0), repeat-x
    // fills 100 by 16 at (0, 20).
    const Box& columns = repeats || background.repeat == litehtml::background_repeat_repeat_x ? whole : tile;
    const Box& rows = repeats || background.repeat == litehtml::background_repeat_repeat_y ? whole : tile;
    addBox(cairo, {columns.x, rows.y, columns.width, rows.height});

    // The path is already laid down and cairo keeps it as it was, so moving and scaling from here
    // on affects only the picture: one 32 pixels wide in a tile of 16 is scaled by 0.5.
    cairo_translate(cairo, tile.x, tile.y);
    cairo_scale(cairo, tile.width / cairo_image_surface_get_width(surface.get()),
                tile.height / cairo_image_surface_get_height(surface.get()));
    cairo_set_source_surface(cairo, surface.get(), 0, 0);
    const bool single = background.repeat == litehtml::background_repeat_no_repeat;
    // The extend mode belongs to the current source, so it must follow cairo_set_source_surface.
    // Padding keeps the edges of a single scaled picture from fading into transparency.
    cairo_pattern_set_extend(cairo_get_source(cairo), single ? CAIRO_EXTEND_PAD : CAIRO_EXTEND_REPEAT);
    cairo_fill(cairo);
}

void PagePainter::paintNotShown(cairo_t* cairo, const Box& box) {
    // The page may give the picture less room than the notice needs, and the text is then cut off
    // at the box. The clip stays in force until the caller's SavedState ends.
    addBox(cairo, box);
    cairo_clip(cairo);
    setColor(cairo, hostColors::kDarkPanel);
    cairo_paint(cairo);
    setColor(cairo, hostColors::kLightGold);
    noticeFont().paint(cairo, kNotShown, box.x + kNoticePadding, box.y + kNoticePadding);
}

void PagePainter::draw_borders(Handle handle, const litehtml::borders& borders, const Position& at, bool) {
    const std::array sides{borders.top, borders.right, borders.bottom, borders.left};
    std::array<double, 4> widths{};
    for (size_t i = 0; i < sides.size(); ++i)
        widths[i] = sides[i].style > litehtml::border_style_hidden ? sides[i].width : 0;
    const auto [top, right, bottom, left] = widths;
    const Box outer = boxOf(at);
    const Box inner{outer.x + left, outer.y + top, outer.width - left - right, outer.height - top - bottom};
    const CornerRadii outerRadii = radiiOf(borders.radius);
    CornerRadii innerRadii = outerRadii;
    // Corner i lies between side i and the side before it, and loses the wider of the two: a
    // radius of 10 between a top of 4 and a left of 2 becomes 6.
    for (size_t i = 0; i < sides.size(); ++i) innerRadii[i] -= std::max(widths[i], widths[(i + 3) % 4]);

    // Each side paints the whole ring, as far as it lies in a strip along that side, which takes in its corners.
    const auto depth = [&](size_t side) {
        // Side i touches corners i and i + 1, and its strip must hold the curve of both: a top 2
        // wide between radii of 10 and 6 needs a depth of 10. Strips overlap at the corners, where
        // the side painted later lies on top.
        return std::max({widths[side], outerRadii[side], outerRadii[(side + 1) % 4]});
    };
    const std::array strips{Box{outer.x, outer.y, outer.width, depth(0)},
                            Box{outer.x + outer.width - depth(1), outer.y, depth(1), outer.height},
                            Box{outer.x, outer.y + outer.height - depth(2), outer.width, depth(2)},
                            Box{outer.x, outer.y, depth(3), outer.height}};
    cairo_t* cairo = cairoOf(handle);
    for (size_t i = 0; i < sides.size(); ++i) {
        if (widths[i] <= 0) continue;
        const SavedState saved(cairo);
        applyClips(cairo);
        addBox(cairo, strips[i]);
        cairo_clip(cairo);
        addBox(cairo, outer, outerRadii);
        addBox(cairo, inner, innerRadii);
        // Both boxes are in one path, so a point between them is enclosed once and filled, while
        // one inside the inner box is enclosed twice and left out.
        cairo_set_fill_rule(cairo, CAIRO_FILL_RULE_EVEN_ODD);
        setColor(cairo, colorOf(sides[i].color));
        cairo_fill(cairo);
    }
}

void PagePainter::draw_list_marker(Handle handle, const litehtml::list_marker& marker) {
    cairo_t* cairo = cairoOf(handle);
    const SavedState saved(cairo);
    applyClips(cairo);
    addBox(cairo, boxOf(marker.pos), marker.marker_type == litehtml::list_style_type_square ? 0 : marker.pos.width);
    setColor(cairo, colorOf(marker.color));
    marker.marker_type == litehtml::list_style_type_circle ? cairo_stroke(cairo) : cairo_fill(cairo);
}

void PagePainter::set_clip(const Position& at, const litehtml::border_radiuses& radii, bool, bool) {
    // No drawing handle is passed here, so the clip can only be noted for the calls that draw
    // until del_clip takes it off.
    m_clips.emplace_back(boxOf(at), radiiOf(radii));
}

void PagePainter::del_clip() {
    if (!m_clips.empty()) m_clips.pop_back();
}

void PagePainter::applyClips(cairo_t* cairo) const {
    for (const auto& [box, radii] : m_clips) {
        addBox(cairo, box, radii);
        cairo_clip(cairo);
    }
}

void PagePainter::import_css(std::string& text, const std::string& url, std::string& base) {
    const std::string importer = base.empty() ? m_path : base;
    const std::string path = resolveLink(importer, unquoted(url));
    // Looked up before the new sheet is entered. An importer not in the map is the page itself, so
    // its sheets stand at 1, those they import at 2, and one at 17 is refused.
    const auto above = m_sheets.find(importer);
    const size_t depth = above == m_sheets.end() ? 1 : above->second + 1;
    // A sheet that imports itself would otherwise never end, and litehtml reads an import inside the one before.
    if (!m_sheets.try_emplace(path, depth).second || engine::refusesControlCharacters(path, "The page's sheet") ||
        !mayRead(path))
        return;
    if (depth > kDeepestImport)
        return engine::log("The page %s imports sheets too deep at %s", m_path.c_str(), url.c_str());
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(path, error);
    // Subtracting cannot wrap, because m_sheetBytes never passes the bound: the size is checked
    // again after reading, before it is added. With 1,000,000 bytes used, 48,576 are left. A file
    // that cannot be measured goes on to the read, which reports it.
    if (!error && size > kMostSheetBytes - m_sheetBytes) {
        return engine::log("The page %s has too much in its sheets at %s", m_path.c_str(), url.c_str());
    }
    // Its text is parsed after this, still within the page's opening, whose note sets aside the same folder.
    const engine::OpeningNote opening(path, m_folder);
    const auto sheet = engine::readFile(path);
    if (!sheet) engine::reportMissing("file", path);
    // It may have grown since it was measured.
    if (sheet && sheet->size() > kMostSheetBytes - m_sheetBytes) return;
    text = sheet.value_or("");
    m_sheetBytes += text.size();
    // Imports inside this sheet are resolved against it, and their depth is counted from it. The
    // early returns leave both text and base as they came.
    base = path;
}

// Expects a path that resolveLink has already decoded and folded, since names are compared as they
// stand.
bool PagePainter::mayRead(const std::string& path) const {
    if (liesWithin(m_folder, path)) return true;
    engine::log("The page %s may not read %s", m_path.c_str(), path.c_str());
    return false;
}

void PagePainter::get_media_features(litehtml::media_features& media) const {
    media.type = litehtml::media_type_screen;
    media.width = media.device_width = m_client.width;
    media.height = media.device_height = m_client.height;
    media.color = 8;
    // Agrees with pt_to_px, which turns 12 points into 16 pixels: 96 pixels to the inch against 72
    // points.
    media.resolution = 96;
}

}  // namespace desktop
