/*
 * Gives the market's pages their layout, dialogs, empty tip and ways to one another. A page sets
 * m_layout first, mostly through load, because the other helpers look up widgets in it. Pages are
 * added to one parent under MarketTag numbers, so that one can refresh or close another without
 * keeping a pointer to it.
 */
#include "Classes/view/market/MarketBasePage.h"

#include "Classes/util/Paths.h"
#include "Classes/util/Texts.h"
#include "Classes/view/market/MarketLook.h"

namespace {

constexpr float kRowGap = 20;
constexpr float kEmptyTipSize = 30;

}  // namespace

void MarketBasePage::load(const std::string& name) {
    m_layout = LayoutBinder(*this, g_GetUIName(name + ".json"), {.tag = kLayoutTag}).in(name + "Panel");
    m_layout.onTap("returnBtn", this, [this] { removeFromParent(); });
    // Looked up as optional, since a page need not have all four dialogs.
    for (const char* dialog : {"popAPanel", "popBPanel", "sortPanel", "chooseNumPanel"})
        m_layout.optional().setVisible(dialog, false);
}

bool MarketBasePage::initList(TemplateList& list, const char* scrollView) const {
    return list.init(m_layout.scrollPanel(scrollView), kRowGap);
}

void MarketBasePage::showEmptyTip(bool shown) {
    // Built on the first call, even if that call hides it; later calls only switch its visibility.
    if (!m_emptyTip) {
        m_emptyTip = engine::create<engine::LabelWidget>();
        m_emptyTip->setFontName(kGameFont);
        m_emptyTip->setFontSize(kEmptyTipSize);
        m_emptyTip->setColor(marketLook::kName);
        m_emptyTip->setText(g_Text("Market_tip"));
        m_emptyTip->setPosition(m_layout.root()->size().center());
        m_layout.root()->addChild(m_emptyTip);
    }
    m_emptyTip->setVisible(shown);
}

void MarketBasePage::showPanel(const char* name, bool shown) const {
    m_layout.setVisible(name, shown);
}

void MarketBasePage::onTapAny(std::initializer_list<const char*> names,
                              const engine::Widget::Listener& listener) const {
    for (const char* name : names) m_layout.onTap(name, listener);
}

void MarketBasePage::bindMenu(std::initializer_list<std::function<void()>> actions) {
    int cell = 0;
    for (const auto& action : actions) {
        // Cells count from 0 but tags from 1: the third action goes to "cellPanel_2" with tag 3.
        m_layout.onTap({"cellPanel_%d", cell}, this, action, cell + 1);
        ++cell;
    }
}

void MarketBasePage::openPage(MarketBasePage* page, MarketTag tag) {
    // A null page is ignored, so the result of a create call can be passed straight in.
    if (page && parent()) parent()->addChild(page, 0, static_cast<int>(tag));
}

void MarketBasePage::closePages(std::initializer_list<MarketTag> tags) {
    for (const MarketTag tag : tags) {
        if (engine::Node* page = findPage(tag)) page->removeFromParent();
    }
}

void MarketBasePage::closeWith(std::initializer_list<MarketTag> tags) {
    // The others go first, because findPage searches through this page's parent, which is gone
    // once the page is removed.
    closePages(tags);
    removeFromParent();
}

engine::Node* MarketBasePage::findPage(MarketTag tag) const {
    return parent() ? parent()->childByTag(static_cast<int>(tag)) : nullptr;
}
