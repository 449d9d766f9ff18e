/*
 * Fills a scroll panel with the recent servers and, below them, the full list in two columns.
 * ShowServers measures everything from the first row of the full list: headings and recent rows
 * lie above it, further rows below. A tap hands the entry to the registered listener and closes
 * the window.
 */
#include "Classes/view/login/cServersListLayer.h"

#include "Classes/logic/login/RecentServers.h"
#include "Classes/util/Paths.h"
#include "Classes/util/Texts.h"

using engine::Point;

namespace {

constexpr int kColumns = 2;
constexpr int kMostRecentShown = 4;
constexpr float kColumnX[kColumns] = {15, 335};
constexpr float kRowHeight = 91;
constexpr float kListWidth = 603;
constexpr float kHeadingX = 308;
constexpr float kFontSize = 30;
constexpr Point kNameInEntry{15, 17};
constexpr Point kBadgeInEntry{223, 34};

// Heights above the first row of the full list.
constexpr float kAllHeadingY = 116;
constexpr float kRecentRowY = 251;
constexpr float kRecentHeadingY = 356;
constexpr float kTopY = 380;

engine::LabelWidget* addLabel(engine::Widget& parent, const std::string& text, Point position) {
    auto* label = engine::create<engine::LabelWidget>();
    label->setFontName(kGameFont);
    label->setFontSize(kFontSize);
    label->setText(text);
    label->setPosition(position);
    parent.addChild(label);
    return label;
}

}  // namespace

bool cServersListLayer::init() {
    const LayoutBinder layout(*this, g_GetUIName("AllServersInfo.json"));
    // ShowServers uses this pointer unchecked, so init must have succeeded before it.
    m_list = layout.scrollPanel("svInofs");
    layout.onTap("AllServersInfo", this, &cServersListLayer::ClickClose);
    return layout.complete();
}

void cServersListLayer::ShowServers(const cServerInfos& servers) {
    m_list->removeAllChildren();
    // The division is in whole numbers. Five servers give 2 * 91 + 380 = 562, so the first row
    // sits at 182 and the fifth server, two rows down, at 0.
    m_list->setInnerSize({kListWidth, servers.GetServerNum() / kColumns * kRowHeight + kTopY});
    const float firstRowY = m_list->innerSize().height - kTopY;

    addHeading("RecentlyServers", firstRowY + kRecentHeadingY);
    std::vector<std::string> recent = g_GetRecentServers();
    // Four entries fill two rows, the lower at 251 - 91 = 160. A third would fall to 69, below the
    // next heading at 116.
    if (recent.size() > kMostRecentShown) recent.resize(kMostRecentShown);
    int found = 0;
    for (const std::string& name : recent) {
        // Only names still in the list advance the count, so a server that is gone leaves no gap.
        if (const stServerInfo* server = servers.GetServerInfo(name))
            addEntry(*server, found++, firstRowY + kRecentRowY);
    }

    addHeading("AllServers", firstRowY + kAllHeadingY);
    for (int i = 0; i < servers.GetServerNum(); ++i) addEntry(*servers.GetServerInfo(i), i, firstRowY);
    m_list->scrollToTop();
}

void cServersListLayer::addHeading(const std::string& key, float y) {
    addLabel(*m_list, g_Text(key), {kHeadingX, y});
}

void cServersListLayer::addEntry(const stServerInfo& server, int position, float firstRowY) {
    auto* entry = engine::create<engine::Button>();
    entry->setPictures(g_GetUIName("selectserver/ServerInfoNormal.png"),
                       g_GetUIName("selectserver/ServerInfoSelect.png"));
    entry->setName(server.name);
    entry->setTag(server.index);
    entry->setAnchor({0, 0});
    // Position 3 gives column 1 and row 1: x is 335 and y one row height below the first row.
    entry->setPosition({kColumnX[position % kColumns], firstRowY - position / kColumns * kRowHeight});
    entry->setTouchEnabled(true);
    entry->onRelease({this, &cServersListLayer::SelectServer});
    m_list->addChild(entry);

    addLabel(*entry, server.name, kNameInEntry)->setAnchor({0, 0});
    auto* badge = engine::create<engine::ImageView>();
    badge->setName("status");
    badge->setPicture(server.badge());
    badge->setPosition(kBadgeInEntry);
    entry->addChild(badge);
}

void cServersListLayer::SelectServer(engine::Widget* entry) {
    // The listener runs before the removal, while the entry is sure to exist.
    m_onSelect(entry);
    removeFromParent();
}
