/*
 * Parses a text such as "2(6)" into a comic, loads all its pages into a page-turning book and lays
 * the buttons over it. Reaching the last page reveals the end panel with scrollTurnToBorder.
 * Skipping and starting both lead to Close, which reports the end and removes the node.
 */
#include "Classes/view/newcomer/cCartoonNode.h"

#include "Classes/logic/guide/cNewbieGuideLogic.h"
#include "Classes/util/Comic.h"
#include "Classes/util/Paths.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "tavixsupport/ui/builder/MenuBuilders.h"

namespace {

constexpr engine::Size kSize{640, 960};
constexpr float kPageScale = 1.25f;
constexpr float kTurnRatio = 0.25f;

}  // namespace

bool cCartoonNode::GetCartoonInfo(const std::string& text, std::string& name, unsigned& pages) {
    const auto comic = Comic::parse(text);
    name = comic ? comic->name : "";
    pages = comic ? comic->pageCount : 0;
    return comic.has_value();
}

bool cCartoonNode::init(const std::string& text, const OnEnd& onEnd) {
    setContentSize(kSize);
    // Keeps touches from the screen below.
    nsGlobalGuiFunc::GGF_AddEmptyButton(this, {{}, kSize});
    m_onEnd = onEnd.retaining();

    Comic comic;
    GetCartoonInfo(text, comic.name, comic.pageCount);
    // The result of GetCartoonInfo need not be tested: a text it cannot parse leaves an empty name
    // and 0 pages, which fail here before a page is loaded.
    if (comic.name.empty() || comic.pageCount == 0 || !addPages(comic)) return false;

    m_layout = LayoutBinder(*this, g_GetUIName("openmovie.json")).in("mainPanel");
    m_layout.onTap("skipButton", this, &cCartoonNode::onReturn);
    m_layout.onTap("startButton", this, &cCartoonNode::onStart);
    if (!m_layout.complete()) return false;
    g_ShowGuide(this, guide::kIntroComic);
    return true;
}

bool cCartoonNode::addPages(const Comic& comic) {
    KxTurnPageLayer* book = KxTurnPageLayer::create(kSize, nullptr, /*showPoints=*/true);
    book->setDelegate(this);
    book->SetTurnRadio(kTurnRatio);
    for (const std::string& path : comic.pagePaths()) {
        auto* page = engine::Sprite::create(path);
        // The book joins the node only after the last page has loaded, so a missing page leaves no
        // partly filled book in the tree.
        if (!page) return false;
        page->setScale(kPageScale);
        book->addChild(page, 0, book->pageCount());
        // A page is large and is read once: its texture goes with its sprite.
        engine::TextureCache::instance().remove(page->texture());
    }
    addChild(book);
    return true;
}

bool cCartoonNode::scrollTurnToBorder(bool atStart) {
    // Only the far border matters; the panel is not hidden again when the player turns back.
    if (!atStart) m_layout.setVisible("end_Panel", true);
    return true;
}

void cCartoonNode::Close() {
    // The callback is moved out of the member before it is called, so a Close from within it would
    // find the member empty. It runs while the node is still in the tree.
    std::exchange(m_onEnd, {})(nullptr, nullptr);
    removeFromParent();
}
