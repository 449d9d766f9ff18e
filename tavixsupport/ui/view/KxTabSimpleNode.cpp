/*
 * Pairs each tab with a page and shows the page whose tab is chosen. A tab's tag is its page
 * index: AddPage hands the tags out in order, a tap reaches onTabSelected through the radio menu's
 * listener, and SwitchPageNode selects the tab and shows the page of that index. The switch
 * listener is told after that, and only when the page has changed. Pages are held by weak
 * references, since the node owns them as children.
 */
#include "tavixsupport/ui/view/KxTabSimpleNode.h"

#include "tavixsupport/ui/builder/Placement.h"

using engine::Node;
using engine::Size;

namespace {

constexpr int kBackgroundZOrder = -1;

}  // namespace

bool stPageNodeAll::RemoveNode(const Node* node) {
    const auto found = std::find(pages.begin(), pages.end(), node);
    if (found == pages.end()) return false;
    pages.erase(found);
    return true;
}

bool stPageNodeAll::SwitchVisible(int index, bool show) const {
    if (index < 0 || index >= std::ssize(pages)) return false;
    for (int i = 0; i < std::ssize(pages); ++i) {
        // With show, every live page is set and only the one at the index becomes visible. Without
        // it, just that page is touched, and hidden.
        if (pages[i] && (show || i == index)) pages[i]->setVisible(show && i == index);
    }
    return true;
}

KxTabSimpleNode* KxTabSimpleNode::create(Size viewSize, Size tabSize, const SwitchListener& listener, bool sizePages,
                                         bool scrollTabs, Size tabBarSize, const std::string& backgroundImage,
                                         eDirectionMenu direction) {
    if (viewSize.width <= tabSize.width || viewSize.height <= tabSize.height) return nullptr;
    return engine::create<KxTabSimpleNode, &KxTabSimpleNode::initWithViewSize>(
        viewSize, tabSize, listener, sizePages, scrollTabs, tabBarSize, backgroundImage, direction);
}

bool KxTabSimpleNode::initWithViewSize(Size viewSize, Size tabSize, const SwitchListener& listener, bool sizePages,
                                       bool scrollTabs, Size tabBarSize, const std::string& backgroundImage,
                                       eDirectionMenu direction) {
    m_sizesPages = sizePages;
    m_switchListener = listener;
    m_direction = direction;
    m_tabSize = tabSize;
    // The bar is one tab high whatever the caller asks; only the width of tabBarSize is used.
    m_tabBarSize = {tabBarSize == Size{} ? viewSize.width : tabBarSize.width, tabSize.height};
    setContentSize(viewSize);

    Node* bar = addTabBar(scrollTabs);
    if (direction != eDirectionMenu::Top) return true;

    m_pageAreaSize = {viewSize.width, viewSize.height - tabSize.height};
    // The bar lies on top of the page area: a view 480 high with tabs of 40 leaves 440 for pages
    // and puts the bar at y = 440.
    bar->setPosition(0, m_pageAreaSize.height);
    if (!backgroundImage.empty()) {
        m_background = placeIn(this, engine::NineSlice::create(backgroundImage), bar->position());
        if (m_background) m_background->setZOrder(kBackgroundZOrder);
    }
    return true;
}

Node* KxTabSimpleNode::addTabBar(bool scrollTabs) {
    // Tabs that scroll share their touches with the scroll view.
    m_tabMenu = KxRadioMenu::create(!scrollTabs, {}, eRadioMenu::Free);
    // The menu is Free because AddPage positions the tabs itself.
    m_tabMenu->setChangeSelectListener({this, &KxTabSimpleNode::onTabSelected});
    if (!scrollTabs) return placeIn(this, m_tabMenu.get(), {});

    m_tabScrollView = KxScrollViewEx::create(m_tabBarSize);
    m_tabScrollView->setContentSize(m_tabSize);
    m_tabScrollView->setDirection(engine::ScrollDirection::Horizontal);
    placeIn(m_tabScrollView, m_tabMenu.get(), {});
    return placeIn(this, m_tabScrollView.get(), {});
}

bool KxTabSimpleNode::AddPage(engine::MenuItem* tab, Node* page) {
    // A tab or page that was added before is refused, so neither is counted twice.
    if (!tab || !page || tab->parent() == m_tabMenu.get() || page->parent() == this) return false;

    const int index = m_pageCount++;
    anchorAt(*tab, kBottomLeft);
    tab->setPosition({});
    tab->setContentSize(m_tabSize);
    m_tabMenu->addChild(tab, 0, index);
    m_pages.pages.emplace_back(page);
    addChild(page);
    page->setVisible(index == 0);
    if (m_direction != eDirectionMenu::Top) return true;

    tab->setPositionX(static_cast<float>(index) * m_tabSize.width);
    fitTabBar();
    if (m_sizesPages) {
        anchorAt(*page, kBottomLeft);
        page->setContentSize(m_pageAreaSize);
    }
    return true;
}

void KxTabSimpleNode::fitTabBar() {
    const float tabsWidth = static_cast<float>(m_pageCount) * m_tabSize.width;
    // With a bar width of 320, three tabs of 80 show 240, while five show 320 of their 400.
    const float shownWidth = std::min(m_tabBarSize.width, tabsWidth);
    if (m_background) m_background->setContentSize({std::trunc(shownWidth), m_tabBarSize.height});
    if (m_tabScrollView) {
        // This also scrolls the tabs back to the left, as the scroll view's setContentSize resets
        // its offset.
        m_tabScrollView->setContentSize({tabsWidth, m_tabBarSize.height});
        m_tabScrollView->setViewSize({shownWidth, m_tabBarSize.height});
    }
}

bool KxTabSimpleNode::SwitchPageNode(int index) {
    // m_currentPage starts at -1, so a first switch to page 0 goes through although that page is
    // already visible.
    if (index < 0 || index >= m_pageCount || index == m_currentPage) return false;
    m_currentPage = index;
    // SwitchSelect does not call the menu's listener, so control does not come back through
    // onTabSelected.
    m_tabMenu->SwitchSelect(index, true);
    m_pages.SwitchVisible(index, true);
    return true;
}

Node* KxTabSimpleNode::GetPageNode(int index) const {
    return index >= 0 && index < std::ssize(m_pages.pages) ? m_pages.pages[index].get() : nullptr;
}

void KxTabSimpleNode::removeChild(Node* child, bool cleanUp) {
    m_pages.RemoveNode(child);
    Node::removeChild(child, cleanUp);
}

void KxTabSimpleNode::onTabSelected(Node* tab) {
    if (!SwitchPageNode(tab->tag())) return;
    auto page = static_cast<unsigned>(m_currentPage);
    // The pointer refers to a local variable, so the listener has to read the index during the
    // call.
    m_switchListener(nullptr, &page);
}
