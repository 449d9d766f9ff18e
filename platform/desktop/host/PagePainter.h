#pragma once

#include <litehtml/litehtml.h>

#include <list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "desktop/host/Canvas.h"
#include "desktop/host/PageFont.h"

namespace desktop {

/// The file that `link` names, seen from the file `base`.
std::string resolveLink(const std::string& base, const std::string& link);
/// Whether `path` names something below `folder`, going by the names alone.
bool liesWithin(const std::string& folder, const std::string& path);

/// What litehtml needs of its platform for one page: fonts, files beside the page, and painting with cairo.
/// The drawing handle that litehtml passes through is a cairo context.
///
/// A page comes from a server, so it may read only what lies in its folder: a picture or a sheet from elsewhere on
/// the device is not shown. Its sheets are bounded in depth of imports and in bytes.
class PagePainter final : public litehtml::document_container {
public:
    using Handle = litehtml::uint_ptr;
    using Position = litehtml::position;

    PagePainter(std::string path, std::string folder, int width, int height)
        : m_path(std::move(path)), m_folder(std::move(folder)), m_client(0, 0, width, height) {}

    const std::string& title() const { return m_title; }

    // Text
    Handle create_font(const char* families, int size, int weight, litehtml::font_style style, unsigned decoration,
                       litehtml::font_metrics* metrics) override;
    /// The fonts go with the painter.
    void delete_font(Handle) override {}
    int text_width(const char* text, Handle font) override;
    void draw_text(Handle cairo, const char* text, Handle font, litehtml::web_color color, const Position& at) override;
    void transform_text(std::string& text, litehtml::text_transform transform) override;
    int pt_to_px(int points) const override { return points * 4 / 3; }
    int get_default_font_size() const override { return 24; }
    const char* get_default_font_name() const override { return "Liberation Sans,sans-serif"; }

    // Boxes and pictures
    void load_image(const char* source, const char* base, bool) override { picture(source, base); }
    void get_image_size(const char* source, const char* base, litehtml::size& size) override;
    void draw_background(Handle cairo, const litehtml::background_paint& background) override;
    void draw_borders(Handle cairo, const litehtml::borders& borders, const Position& at, bool root) override;
    void draw_list_marker(Handle cairo, const litehtml::list_marker& marker) override;
    void set_clip(const Position& at, const litehtml::border_radiuses& radii, bool, bool) override;
    void del_clip() override;

    // The page and its surroundings
    void import_css(std::string& text, const std::string& url, std::string& base) override;
    void set_caption(const char* caption) override { m_title = caption; }
    void get_client_rect(Position& client) const override { client = m_client; }
    void get_media_features(litehtml::media_features& media) const override;
    void get_language(std::string& language, std::string&) const override { language = "en"; }

    // A page without a pointer, a base address or elements of its own has no use for these.
    void set_base_url(const char*) override {}
    void set_cursor(const char*) override {}
    void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override {}
    void on_anchor_click(const char*, const litehtml::element::ptr&) override {}
    litehtml::element::ptr create_element(const char*, const litehtml::string_map&,
                                          const litehtml::document::ptr&) override {
        return nullptr;
    }

private:
    /// Null when it cannot be read.
    const Surface& picture(const char* source, const char* base);
    void paintPicture(cairo_t* cairo, const litehtml::background_paint& background);
    void applyClips(cairo_t* cairo) const;

    /// Where the page may read from.
    bool mayRead(const std::string& path) const;

    std::string m_path;
    std::string m_folder;
    Position m_client;
    std::string m_title;
    std::list<PageFont> m_fonts;
    /// Each sheet read, with how deep in imports it stands: one for those that the page names itself.
    std::map<std::string, size_t> m_sheets;
    uintmax_t m_sheetBytes = 0;
    std::map<std::string, Surface> m_pictures;
    std::vector<std::pair<Box, CornerRadii>> m_clips;
};

}  // namespace desktop
