#include "desktop/host/WebPage.h"

#include "desktop/host/PageNesting.h"
#include "desktop/host/PageTrial.h"
#include "engine/core/Log.h"
#include "engine/io/FileSystem.h"
#include "engine/io/OpeningNote.h"

namespace desktop {
namespace {

using Element = litehtml::element::ptr;

/// How elements look until a page says otherwise: as in any browser, in the game's colours.
constexpr char kMasterStyles[] = R"css(
html { display: block; color: #ece6f8; }
head, link, meta, script, style, title { display: none; }
address, article, aside, blockquote, body, center, dd, div, dl, dt, figcaption, figure, footer, form,
h1, h2, h3, h4, h5, h6, header, hr, main, nav, ol, p, pre, section, ul { display: block; }
body { margin: 20px; }
p, dl, ol, pre, ul { margin: 0.7em 0; }
blockquote, dd, figure { margin: 0.7em 1.5em; }
h1, h2, h3, h4, h5, h6 { margin: 0.7em 0 0.4em; font-weight: bold; color: #ffe7a8; }
h1 { font-size: 1.7em; }
h2 { font-size: 1.35em; }
h3 { font-size: 1.15em; }
b, strong, th { font-weight: bold; }
cite, em, i { font-style: italic; }
u { text-decoration: underline; }
del, s { text-decoration: line-through; }
small { font-size: 0.8em; }
code, pre { font-family: monospace; }
pre { white-space: pre; }
center, th { text-align: center; }
a[href] { color: #8cc4ff; text-decoration: underline; }
br { display: block; }
hr { margin: 0.7em 0; border-top: 1px solid #8a6d2f; }
img { display: inline-block; }
ol, ul { padding-left: 1.5em; }
ul { list-style-type: disc; }
ol { list-style-type: decimal; }
li { display: list-item; }
table { display: table; border-collapse: separate; border-spacing: 2px; }
caption { display: table-caption; }
thead { display: table-header-group; }
tbody { display: table-row-group; }
tfoot { display: table-footer-group; }
tr { display: table-row; }
td, th { display: table-cell; padding: 4px; vertical-align: middle; }
)css";

constexpr char kMissingPage[] = "<h2>Not found</h2><p>This page could not be opened.</p>";
constexpr char kRefusedPage[] = "<h2>Not shown</h2><p>This page is too large to be shown.</p>";
constexpr char kSlowPage[] = "<h2>Not shown</h2><p>This page takes too long to be shown.</p>";
constexpr char kBrokenPage[] = "<h2>Not shown</h2><p>This page is damaged and cannot be shown.</p>";

/// Some twenty times the longest page that the game has shown. Laying out a page of many small elements takes some
/// 250 times its size in memory and a second for every 300 kilobytes, all on the main thread.
constexpr uintmax_t kLargestPage = 64 * 1024;

/// A layout matches each rule against each element's ancestors in every way that they could meet it, which for a
/// rule of many steps over a few hundred elements would take longer than the game has. A page is laid out and painted
/// twice, once apart and once for the page, after its parse apart, so that what the player waits for in all stays
/// near a second. The longest page that may be shown takes a quarter of a second of this; a page with all the pictures
/// that a page may hold, some 330 ms. On the clock a loaded machine may take a good deal longer over an honest page.
const TrialBound kLayoutBound =
    scaledForThisBuild({.cpu = std::chrono::milliseconds(500), .wall = std::chrono::milliseconds(2000)});

/// What goes of a downloaded page that cannot be shown: the folder that came with it, so that the next opening
/// fetches it afresh instead of failing again.
std::string downloadOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path();
    return liesWithin(engine::FileSystem::instance().writableRoot(), folder) ? folder : path;
}

void forgetDownload(const std::string& path) {
    if (!liesWithin(engine::FileSystem::instance().writableRoot(), path)) return;
    std::error_code error;
    std::filesystem::remove_all(downloadOf(path), error);
}

/// Whether the page library may parse the text: a parse of its own has come back whole, within `depth`. The tag scan
/// goes first all the same, since the parser takes some forty seconds to find that a long page of nothing but start
/// tags is deep, and the scan a hundredth of a second.
bool parsesWhole(const std::string& html, size_t depth) {
    const std::optional<size_t> parsed = trialParseDepth(html);
    return parsed && *parsed <= depth;
}

/// Whether a layout, and a painting of all that it lays out, end within the bound in a process of their own; the
/// page's own process may then do the same. A crash there is answered as the opening note answers one here.
std::optional<std::string> layoutRefusal(const std::function<litehtml::document::ptr()>& layOut, int width,
                                         int height) {
    const Trial trial = runApart(
        [&] {
            const litehtml::document::ptr document = layOut();
            const litehtml::position everything(0, 0, std::max(width, document->width()), document->height());
            const Painting painting({float(width), float(height)}, 1);
            document->draw(reinterpret_cast<litehtml::uint_ptr>(painting.cairo.get()), 0, 0, &everything);
            return std::optional<size_t>(0);
        },
        kLayoutBound);
    if (trial.result) return std::nullopt;
    return trial.tooLong ? kSlowPage : kBrokenPage;
}

/// How many elements stand from the root down to this one, itself among them.
size_t depthOf(Element element) {
    size_t depth = 0;
    for (; element; element = element->parent()) ++depth;
    return depth;
}

/// Says why the page is not shown, and forgets its download so that the next opening fetches it afresh.
std::string refused(const std::string& path, const char* page = kRefusedPage) {
    engine::log("The page %s is too large, nests too deep or is too damaged to be shown", path.c_str());
    forgetDownload(path);
    return page;
}

/// What a page shows: its own text, or why it cannot be shown. A page that is too long is not even read.
std::string pageText(const std::string& path) {
    const auto refuse = [&](const char* page = kRefusedPage) { return refused(path, page); };
    std::error_code error;
    if (std::filesystem::file_size(path, error) > kLargestPage && !error) return refuse();
    std::optional<std::string> html = engine::readFile(path);
    if (!html) {
        engine::reportMissing("file", path);
        return kMissingPage;
    }
    if (html->size() > kLargestPage || nestsDeeperThan(*html)) return refuse();
    // The page's root and its body, which every parsed page has, stand above what the tag scan counts.
    if (!parsesWhole(*html, kDeepestNesting + 2)) return refuse(kBrokenPage);
    return std::move(*html);
}

Element findBelow(const Element& element, const char* attribute, const std::string& value) {
    if (const char* own = element->get_attr(attribute); own && own == value) return element;
    for (size_t i = 0; i < element->get_children_count(); ++i) {
        if (Element found = findBelow(element->get_child(static_cast<int>(i)), attribute, value)) return found;
    }
    return nullptr;
}

/// An inline element has no box of its own, so its first word stands for it.
std::optional<Box> boxOf(Element element) {
    if (!element) return std::nullopt;
    while (element->get_display() == litehtml::display_inline && element->get_children_count() > 0) {
        element = element->get_child(0);
    }
    const litehtml::position at = element->get_placement();
    return Box{double(at.x), double(at.y), double(at.width), double(at.height)};
}

}  // namespace

WebPage::WebPage(const std::string& path, const std::string& folder, int width, int height)
    : m_path(path), m_view(0, 0, width, height), m_painter(path, folder, width, height) {
    // The sheets, which come from the page's folder, are read and parsed within the page's opening.
    const engine::OpeningNote opening(path, downloadOf(path));
    m_context.load_master_stylesheet(kMasterStyles);
    std::string text = pageText(path);
    const auto layOut = [&] {
        litehtml::document::ptr document = litehtml::document::createFromUTF8(text.c_str(), &m_painter, &m_context);
        document->render(width);
        return document;
    };
    // The game's own pages are laid out as they come; only those from outside are tried apart first.
    const bool fromOutside = liesWithin(engine::FileSystem::instance().writableRoot(), path);
    if (const std::optional<std::string> refusal = fromOutside ? layoutRefusal(layOut, width, height) : std::nullopt) {
        engine::log("The page %s did not lay out within %lld ms, or ended the process that laid it out", path.c_str(),
                    static_cast<long long>(kLayoutBound.cpu.count()));
        text = refused(path, refusal->c_str());
    }
    m_document = layOut();
}

void WebPage::paint(cairo_t* cairo, int top) const {
    m_document->draw(reinterpret_cast<litehtml::uint_ptr>(cairo), 0, -top, &m_view);
}

void WebPage::setInnerHtml(const std::string& id, const std::string& html) {
    const Element element = find("id", id);
    if (!element) return;
    // litehtml parses a fragment as a whole document and appends its root, so that root is made to flow inline.
    const std::string fragment =
        "<html style='display:inline;color:inherit;background:none;margin:0;padding:0;font-size:1em'>"
        "<body style='display:inline;color:inherit;background:none;margin:0;padding:0;font-size:1em'>" +
        html;
    // What the fragment's root and body leave for its own elements below this one.
    const size_t room = kDeepestNesting + 2 - std::min(depthOf(element), kDeepestNesting);
    if (nestsDeeperThan(html, room - 2) || !parsesWhole(fragment, room)) {
        return engine::log("A text for the page %s nests too deep or is too damaged to be shown", m_path.c_str());
    }
    const auto layOut = [&] {
        while (element->get_children_count() > 0) element->removeChild(element->get_child(0));
        m_document->append_children_from_utf8(*element, fragment.c_str());
        m_document->render(m_view.width);
        return m_document;
    };
    if (layoutRefusal(layOut, m_view.width, m_view.height)) {
        return engine::log(
            "A text for the page %s did not lay out within %lld ms, or ended the process that laid it out",
            m_path.c_str(), static_cast<long long>(kLayoutBound.cpu.count()));
    }
    layOut();
}

std::string WebPage::text(const std::string& id) const {
    std::string text;
    if (const Element element = id.empty() ? m_document->root() : find("id", id)) element->get_text(text);
    return text;
}

std::optional<Box> WebPage::anchorBox(const std::string& name) const {
    const Element element = find("id", name);
    return boxOf(element ? element : find("name", name));
}

std::optional<Box> WebPage::linkBox(const std::string& target) const {
    return boxOf(find("href", target));
}

std::optional<std::string> WebPage::linkAt(int x, int y, int top) const {
    for (Element hit = m_document->root()->get_element_by_point(x, y + top, x, y); hit; hit = hit->parent()) {
        if (const char* target = hit->get_attr("href")) return target;
    }
    return std::nullopt;
}

Element WebPage::find(const char* attribute, const std::string& value) const {
    return findBelow(m_document->root(), attribute, value);
}

}  // namespace desktop
