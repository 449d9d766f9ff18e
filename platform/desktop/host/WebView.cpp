#include "desktop/host/WebView.h"

#include <SDL_misc.h>

#include "common/json/Json.h"
#include "desktop/host/WebFrame.h"
#include "desktop/host/WebPage.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/io/FileSystem.h"
#include "engine/render/View.h"
#include "tavixsupport/bridge/JavaBridge.h"
#include "tavixsupport/web/iWebBinding.h"

namespace desktop {
namespace {

constexpr float kWheelStep = 90;
constexpr float kTapSlack = 10;

/// What stands in for a page while it is tried apart.
constexpr char kWaitingPage[] = "content/html/loading/index.html";
/// How long an opening is waited for before the loading page stands in for it: a few frames, in which an honest page
/// is tried on a machine at rest, so that it does not flicker past.
constexpr std::chrono::milliseconds kBeforeWaitingPage{50};

engine::Size windowSize() {
    return engine::View::instance().designSize();
}

WebFrame frame() {
    return WebFrame(windowSize());
}

/// The middle of a box, in the game's points, whose y grows upwards.
engine::Point middleOf(const Box& box) {
    return {float(box.x + box.width / 2), windowSize().height - float(box.y + box.height / 2)};
}

/// Takes `prefix` and the string literal after it off the front of `script`.
std::optional<std::string> takeString(std::string_view& script, std::string_view prefix) {
    if (!script.starts_with(prefix)) return std::nullopt;
    script.remove_prefix(prefix.size());
    size_t end = 1;
    while (end < script.size() && script[end] != '"') end += script[end] == '\\' ? 2 : 1;
    if (end >= script.size()) return std::nullopt;
    const JsonDocument literal = JsonDocument::parse(script.substr(0, end + 1));
    script.remove_prefix(end + 1);
    return literal.root().isString() ? std::optional(literal.root().text()) : std::nullopt;
}

}  // namespace

WebView::WebView() = default;

WebView::~WebView() = default;

void WebView::open(const std::string& path) {
    m_folder = std::filesystem::path(path).parent_path();
    show(path);
}

void WebView::show(const std::string& path) {
    const Box area = frame().page();
    const std::string waiting = engine::FileSystem::instance().fullPath(kWaitingPage);
    // What stands in for the others while they are tried is shown as it comes, as it would be in their place.
    if (path == waiting) {
        if (std::unique_ptr<WebPage> page = WebPage::own(waiting, int(area.width), int(area.height))) {
            m_opening.reset();
            return present(std::move(page));
        }
    }
    auto opening = std::make_unique<PageOpening>(path, m_folder, int(area.width), int(area.height));
    m_anchorAfterOpening.clear();
    if (opening->ready(std::chrono::steady_clock::now() + kBeforeWaitingPage)) {
        m_opening.reset();
        return present(std::make_unique<WebPage>(std::move(*opening)));
    }
    m_opening = std::move(opening);
    engine::Scheduler::instance().schedule({this, &WebView::lookAtOpening});
    // Without its loading page, the game still shows the panel, and its close button.
    m_page = WebPage::own(waiting, int(area.width), int(area.height));
    m_dragged = true;
    m_scroll = m_scrollAtPress = 0;
    repaint();
}

void WebView::lookAtOpening() {
    if (m_opening && !m_opening->ready()) return;
    engine::Scheduler::instance().unschedule({this, &WebView::lookAtOpening});
    if (!m_opening) return;
    std::unique_ptr<PageOpening> opening = std::move(m_opening);
    present(std::make_unique<WebPage>(std::move(*opening)));
    if (!m_anchorAfterOpening.empty()) jumpTo(std::exchange(m_anchorAfterOpening, {}));
}

void WebView::present(std::unique_ptr<WebPage> page) {
    m_page = std::move(page);
    // A press that began on the previous page is no tap on this one.
    m_dragged = true;
    m_scroll = m_scrollAtPress = 0;
    repaint();
    engine::Scheduler::instance().scheduleOnce({this, &WebView::reportLoad});
}

void WebView::reportLoad() {
    if (m_page && !m_opening) notifyOrderNo("JNI_WEB_FinishLoad", path());
}

void WebView::close() {
    m_opening.reset();
    m_page.reset();
    repaint();
}

void WebView::runScript(const std::string& script) {
    // What is bound is meant for the page asked for, not for the one that stands in for it.
    if (!m_page || m_opening) return;
    std::string_view rest = script;
    if (const auto anchor = takeString(rest, "document.location.hash=")) return jumpTo(*anchor);
    const auto id = takeString(rest, "document.getElementById(");
    const auto html = takeString(rest, ").innerHTML=");
    if (!id || !html) return engine::log("The web view was sent a script that it does not understand");
    m_page->setInnerHtml(*id, *html);
    repaint();
    scrollTo(m_scroll);
}

void WebView::setCloseButtonVisible(bool visible) {
    m_closeButtonVisible = visible;
    repaint();
}

std::string WebView::path() const {
    return m_page ? m_page->path() : "";
}

std::string WebView::text(const std::string& id) const {
    return m_page ? m_page->text(id) : "";
}

std::optional<engine::Point> WebView::linkPosition(const std::string& target) const {
    const auto link = m_page ? m_page->linkBox(target) : std::nullopt;
    if (!link) return std::nullopt;
    const Box area = frame().page();
    return middleOf({area.x + link->x, area.y + link->y - m_scroll, link->width, link->height});
}

engine::Point WebView::closeButtonPosition() const {
    return middleOf(frame().closeButton());
}

engine::Image WebView::paint(float scale) const {
    const Painting painting(windowSize(), scale);
    if (!isOpen()) return painting.image();
    cairo_t* cairo = painting.cairo.get();

    const WebFrame panel = frame();
    panel.paintPanel(cairo, m_page ? m_page->title() : "");
    if (m_page) {
        const SavedState saved(cairo);
        panel.enterPage(cairo);
        m_page->paint(cairo, int(m_scroll));
    }
    if (m_page) panel.paintScrollBar(cairo, m_scroll, m_page->height());
    if (m_closeButtonVisible) panel.paintCloseButton(cairo);
    return painting.image();
}

bool WebView::onPress(engine::Point point) {
    m_pressPoint = point;
    m_scrollAtPress = m_scroll;
    m_dragged = false;
    return isOpen();
}

void WebView::onDrag(engine::TouchPhase phase, engine::Point point) {
    if (!isOpen() || phase == engine::TouchPhase::Cancelled) return;
    const engine::Point moved = point - m_pressPoint;
    m_dragged |= std::hypot(moved.x, moved.y) > kTapSlack;
    if (m_dragged) {
        scrollTo(m_scrollAtPress + moved.y);
    } else if (phase == engine::TouchPhase::Ended) {
        tap(point);
    }
}

void WebView::onWheel(float notches) {
    if (m_page) scrollTo(m_scroll - notches * kWheelStep);
}

bool WebView::onBackKey() {
    if (!isOpen()) return false;
    closeByPlayer();
    return true;
}

void WebView::scrollTo(float offset) {
    if (!m_page) return;
    const float limit = std::max(0.f, float(m_page->height() - frame().page().height));
    const float previous = std::exchange(m_scroll, std::clamp(offset, 0.f, limit));
    if (m_scroll != previous) repaint();
}

void WebView::jumpTo(const std::string& anchor) {
    constexpr float kRoomAbove = 16;
    if (anchor.empty()) return scrollTo(0);
    if (const auto box = m_page ? m_page->anchorBox(anchor) : std::nullopt) scrollTo(float(box->y) - kRoomAbove);
}

void WebView::tap(engine::Point point) {
    const WebFrame panel = frame();
    const Box& area = panel.page();
    const double y = windowSize().height - point.y;
    if (m_closeButtonVisible && panel.closeButton().contains(point.x, y)) return closeByPlayer();
    if (!area.contains(point.x, y) || !m_page) return;
    if (const auto target = m_page->linkAt(int(point.x - area.x), int(y - area.y), int(m_scroll))) follow(*target);
}

void WebView::follow(const std::string& target) {
    if (notifyOrderNo("JNI_WEB_StartLoad", target) == "true") return;
    if (target.starts_with("http://") || target.starts_with("https://")) {
        SDL_OpenURL(target.c_str());
        return;
    }
    // A button that nobody has bound leads nowhere.
    if (target.find(c_szButtonFlag) != std::string::npos) return;

    const size_t hash = target.find('#');
    const std::string file = target.substr(0, hash);
    if (!file.empty()) {
        const std::string next = resolveLink(path(), file);
        // The pages that a server sends may lead to each other, but not to the device's other files.
        if (engine::refusesControlCharacters(next, "The page's link")) return;
        if (!liesWithin(m_folder, next))
            return engine::log("The page %s may not lead to %s", path().c_str(), next.c_str());
        show(next);
    }
    if (hash == std::string::npos) return;
    if (m_opening) {
        m_anchorAfterOpening = target.substr(hash + 1);
    } else {
        jumpTo(target.substr(hash + 1));
    }
}

void WebView::closeByPlayer() {
    close();
    notifyOrderNo("closeWeb", "");
}

}  // namespace desktop
