#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "Classes/logic/reward/eRewardType.h"
#include "Classes/view/reward/cGainNode.h"
#include "common/json/Json.h"

namespace engine {
class Widget;
}

/// One thing in a present.
struct stReward {
    bool isCard = false;
    int icon = 0;
    int quality = 0;  ///< 0 to 4.
    float value = 0;  ///< The amount; in the login calendar, the state of the day.
};

/// A present, as its popup lists it.
struct stPresentData {
    /// The most things that a present lists: a month of login days, and a batch's goods, with room to spare.
    static constexpr std::size_t kMostRewards = 60;

    std::string title;
    std::vector<stReward> rewards;

    stPresentData() = default;
    stPresentData(Json present, const char* valueKey);
};

/// Lists a present for spending or for a level, or shows the calendar of login presents.
class cGainPresentNode : public cGainNode {
public:
    static cGainPresentNode* Create(eRewardType type, Json present) {
        return engine::create<cGainPresentNode>(type, present);
    }
    bool init(eRewardType type, Json present);

private:
    void addTable(engine::Widget& area);
    engine::Node* CreateCellNode(int index) const;

    bool m_isCalendar = false;
    stPresentData m_present;
};
