/*
 * Turns one list index into a quality and a number of stars. choose only stores the index and
 * updates the labels; the findBtn handler reads it later and hands the result to search, which a
 * subclass supplies.
 */
#include "Classes/view/market/MarketRarityPage.h"

#include "Classes/util/Texts.h"

namespace {

// The choices run through the stars of each quality in turn.
constexpr int kLowestQuality = 3;
constexpr int kQualities = 3;
constexpr int kStars = 4;

std::string labelOf(int index) {
    return g_Text(nsCommon::StringFormat("MRarityFindPage_sort_%d", index));
}

}  // namespace

bool MarketRarityPage::initSearch(const std::string& layoutName) {
    load(layoutName);
    m_layout.setVisible("cardScrollView", false);
    m_layout.setText("labelSort", labelOf(m_index));
    // The quotient picks the quality and the remainder the stars: index 6 gives 3 + 6 / 4 = 4 and
    // 1 + 6 % 4 = 3. Indexes 0 to 11 cover qualities 3 to 5 with 1 to 4 stars.
    m_layout.onTap("findBtn", this, [this] { search(kLowestQuality + m_index / kStars, 1 + m_index % kStars); });
    m_layout.onTap("sortBtn", this, [this] { showPanel("sortPanel", true); });
    m_layout.onTap("sortPanel", this, [this] { showPanel("sortPanel", false); });

    const LayoutBinder choices = m_layout.in("sortScrollView");
    for (int i = 0; i < kQualities * kStars; ++i) {
        choices.setText({"textBtn_%d", i}, labelOf(i));
        choices.onTap(
            {"textBtn_%d", i}, this, [this, i] { choose(i); }, i);
    }
    return initList(m_list, "cardScrollView") && m_layout.complete();
}

void MarketRarityPage::choose(int index) {
    m_index = index;
    m_layout.setText("labelSort", labelOf(index));
    showPanel("sortPanel", false);
    m_layout.setVisible("labelInit", false);
    m_layout.setVisible("labelInit2", false);
}
