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
/// When the game could not try the page apart, which says nothing of the page.
constexpr char kUntriedPage[] = "<h2>Not shown</h2><p>This page cannot be shown just now. Try again later.</p>";

/// Some twenty times the longest page that the game has shown. Laying out a page of many small elements takes some
/// 250 times its size in memory and a second for every 300 kilobytes, all on the main thread.
constexpr uintmax_t kLargestPage = 64 * 1024;

/// A layout matches each rule against each element's ancestors in every way that they could meet it, which for a
/// rule of many steps over a few hundred elements would take longer than the game has. A page is laid out and painted
/// twice, once apart and once for the page, after its parse apart, so that what the player waits for in all stays
/// near a second. The longest page that may be shown takes a quarter of a second of this; a page with all the pictures
/// that a page may hold, some 330 ms. On the clock a loaded machine may take a good deal longer over an honest page.
/// Its memory is bounded as the parse's is: a page with all the pictures that a page may hold takes some 100 MiB there,
/// and a table whose cells claim a million columns each would take gigabytes.
const TrialBound kLayoutBound = scaledForThisBuild(
    {.cpu = std::chrono::milliseconds(500), .wall = std::chrono::milliseconds(2000), .memory = size_t(256) << 20});

/// What the game may wait for, with the frames stopped, when a text is bound to a page that is open: all its trials,
/// and their second tries, together.
const std::chrono::milliseconds kLongestBinding = scaledForThisBuild({.cpu = {}, .wall = std::chrono::seconds(2)}).wall;

/// What a layout apart answers.
constexpr size_t kLaidOut = 0;
constexpr size_t kOutOfMemory = 1;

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
bool parsesWhole(std::optional<size_t> parsed, size_t depth) {
    return parsed && *parsed <= depth;
}

/// In the process apart: a layout, and a painting of all that it lays out. Out of memory, it says so.
std::optional<size_t> layOutAndPaint(const std::function<litehtml::document::ptr()>& layOut, int width, int height) {
    try {
        const litehtml::document::ptr document = layOut();
        const litehtml::position everything(0, 0, std::max(width, document->width()), document->height());
        const Painting painting({float(width), float(height)}, 1);
        document->draw(reinterpret_cast<litehtml::uint_ptr>(painting.cairo.get()), 0, 0, &everything);
        return kLaidOut;
    } catch (const std::bad_alloc&) {
        return kOutOfMemory;
    }
}

/// Why a layout apart is not to be done here, if it is not: it took too long or too much, or it ended its process. A
/// crash there is answered as the opening note answers one here.
std::optional<std::string> refusalOf(const Trial& trial) {
    if (trial.result == kLaidOut) return std::nullopt;
    if (trial.result == kOutOfMemory) return kRefusedPage;
    return trial.tooLong ? kSlowPage : kBrokenPage;
}

litehtml::document::ptr layOutText(const std::string& text, int width, PagePainter& painter,
                                   litehtml::context& context) {
    litehtml::document::ptr document = litehtml::document::createFromUTF8(text.c_str(), &painter, &context);
    document->render(width);
    return document;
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

/// What a page shows, as far as can be told without parsing it: its own text, to be tried, or why it cannot be shown.
/// A page that is too long is not even read.
std::pair<std::string, bool> pageText(const std::string& path) {
    const auto refuse = [&](const char* page = kRefusedPage) { return std::pair(refused(path, page), false); };
    std::error_code error;
    if (std::filesystem::file_size(path, error) > kLargestPage && !error) return refuse();
    std::optional<std::string> html = engine::readFile(path);
    if (!html) {
        engine::reportMissing("file", path);
        return {kMissingPage, false};
    }
    if (html->size() > kLargestPage || nestsDeeperThan(*html)) return refuse();
    return {std::move(*html), true};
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

PageOpening::PageOpening(const std::string& path, const std::string& folder, int width, int height)
    : m_path(path),
      m_folder(folder),
      m_width(width),
      m_height(height),
      // The sheets, which come from the page's folder, are read and parsed within the page's opening.
      m_note(std::make_unique<engine::OpeningNote>(path, downloadOf(path))) {
    bool toTry = false;
    std::tie(m_text, toTry) = pageText(path);
    if (toTry) m_trial = startParseDepth(m_text);
}

PageOpening::PageOpening(PageOpening&&) noexcept = default;

PageOpening::~PageOpening() = default;

bool PageOpening::ready(std::chrono::steady_clock::time_point until) {
    return advance(until);
}

bool PageOpening::advance(std::optional<std::chrono::steady_clock::time_point> until) {
    while (m_trial) {
        const std::optional<Trial> trial = until ? m_trial->await(*until) : m_trial->wait();
        if (!trial) return false;
        m_trial.reset();
        if (trial->untried) {
            // Kept, since nothing was found wrong with it: the next opening tries it again.
            engine::log("The page %s could not be tried apart, and is not shown this time", m_path.c_str());
            m_text = kUntriedPage;
        } else if (!m_layoutTried) {
            if (!trial->result) engine::log("A page's parse did not come back whole");
            // The page's root and its body, which every parsed page has, stand above what the tag scan counts.
            if (parsesWhole(trial->result, kDeepestNesting + 2)) {
                startLayout();
            } else {
                refuse(trial->tooLong ? kSlowPage : kBrokenPage);
            }
        } else if (const std::optional<std::string> refusal = refusalOf(*trial)) {
            engine::log(
                "The page %s did not lay out within %lld ms, or took too much, or ended the process that laid "
                "it out",
                m_path.c_str(), static_cast<long long>(kLayoutBound.cpu.count()));
            refuse(refusal->c_str());
        }
    }
    return true;
}

void PageOpening::startLayout() {
    m_layoutTried = true;
    // The game's own pages are laid out as they come; only those from outside are tried apart first.
    if (!liesWithin(engine::FileSystem::instance().writableRoot(), m_path)) return;
    // All that it needs is taken with it, since it may be forked again later for a second try.
    m_trial = std::make_unique<TrialApart>(
        [path = m_path, folder = m_folder, width = m_width, height = m_height, text = m_text] {
            PagePainter painter(path, folder, width, height);
            litehtml::context context;
            context.load_master_stylesheet(kMasterStyles);
            return layOutAndPaint([&] { return layOutText(text, width, painter, context); }, width, height);
        },
        kLayoutBound);
}

void PageOpening::refuse(const char* page) {
    m_text = refused(m_path, page);
}

WebPage::WebPage(const std::string& path, const std::string& folder, int width, int height)
    : WebPage(PageOpening(path, folder, width, height)) {}

WebPage::WebPage(PageOpening opening)
    : m_path(opening.m_path),
      m_view(0, 0, opening.m_width, opening.m_height),
      m_painter(opening.m_path, opening.m_folder, opening.m_width, opening.m_height) {
    opening.advance(std::nullopt);
    m_context.load_master_stylesheet(kMasterStyles);
    m_document = layOutText(opening.m_text, opening.m_width, m_painter, m_context);
}

std::unique_ptr<WebPage> WebPage::own(const std::string& path, int width, int height) {
    if (liesWithin(engine::FileSystem::instance().writableRoot(), path)) return nullptr;
    const std::optional<std::string> text = engine::readFile(path);
    if (!text || text->size() > kLargestPage || nestsDeeperThan(*text)) return nullptr;
    return std::make_unique<WebPage>(Own{}, path, width, height, *text);
}

WebPage::WebPage(Own, const std::string& path, int width, int height, const std::string& text)
    : m_path(path),
      m_view(0, 0, width, height),
      m_painter(path, std::filesystem::path(path).parent_path(), width, height) {
    m_context.load_master_stylesheet(kMasterStyles);
    m_document = layOutText(text, width, m_painter, m_context);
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
    // The game waits for these with its frames stopped, since the page's callbacks expect the text in place.
    const auto deadline = TrialApart::Clock::now() + kLongestBinding;
    if (nestsDeeperThan(html, room - 2) || !parsesWhole(trialParseDepth(fragment, deadline), room)) {
        return engine::log("A text for the page %s nests too deep, is too damaged or took too long to be shown",
                           m_path.c_str());
    }
    const auto layOut = [&] {
        while (element->get_children_count() > 0) element->removeChild(element->get_child(0));
        m_document->append_children_from_utf8(*element, fragment.c_str());
        m_document->render(m_view.width);
        return m_document;
    };
    const Trial trial =
        runApart([&] { return layOutAndPaint(layOut, m_view.width, m_view.height); }, kLayoutBound, deadline);
    if (trial.untried) return engine::log("A text for the page %s could not be tried apart", m_path.c_str());
    if (refusalOf(trial)) {
        return engine::log(
            "A text for the page %s did not lay out within %lld ms, or took too much, or ended the process that laid "
            "it out",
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
