#pragma once

#include <optional>
#include <vector>

#include "Classes/model/Contract.h"
#include "Classes/model/stCard.h"
#include "engine/widget/Panel.h"

/// A row that shows one large card at a time, centred on its position, and slides on by swipe or by timer.
class CardPagePanel : public engine::Panel {
public:
    /// Called after every move with the player card id now shown.
    using Changed = engine::Callback<int>;

    /// The player's own cards. Both factories give null for an empty list.
    static CardPagePanel* create(const std::vector<engine::Ref<stCard>>& cards, const Changed& onChanged,
                                 bool autoSlide, bool skipMarked);
    /// The cards that a contract offers. They move on by themselves, and a tap opens their details.
    static CardPagePanel* create(const std::vector<ContractCard>& cards);

    bool init(const std::vector<engine::Ref<stCard>>& cards, const Changed& onChanged, bool autoSlide, bool skipMarked);
    bool init(const std::vector<ContractCard>& cards);

    void update(float seconds) override;

protected:
    void dragBegan(engine::Point point) override;
    bool dragMoved(engine::Point point) override;
    void dragEnded() override;

private:
    enum class Slide { Left = -1, Right = 1 };

    size_t cardCount() const { return m_cards.size() + m_offers.size(); }
    void start(float slideInterval);
    void addShownCard(int tag);
    void slideTo(size_t index, Slide direction);

    // Only one of the two lists is in use.
    std::vector<engine::Ref<stCard>> m_cards;
    std::vector<ContractCard> m_offers;
    size_t m_index = 0;
    engine::Ref<Widget> m_shown;
    Changed m_onChanged;

    float m_slideInterval = 0;
    float m_sinceSlide = 0;
    bool m_held = false;
    /// Set while the finger on the row may still swipe.
    std::optional<float> m_swipeStartX;
};
