#pragma once

// What the goods screens have in common.

#include "Classes/view/common/TemplateList.h"
#include "tavixsupport/ui/layout/LayoutBinder.h"

struct Treasure;

namespace goodsLook {

inline constexpr float kNameSize = 28;
inline constexpr float kDetailSize = 24;
inline constexpr float kTimesSize = 20;

inline constexpr engine::Color3 kName{255, 232, 176};
inline constexpr engine::Color3 kDetail{206, 198, 230};

/// How far above the screen's bottom the hub's bar ends.
inline constexpr float kHubBarHeight = 104;

/// Opened from the map, where the hub's bar is not, a list reaches down into the room that the layout keeps for it.
void fitList(engine::Widget& list, int mode);

/// The picture that a row shows.
engine::Node* smallPicture(int icon);

/// Shows a prop's framed picture instead of a placeholder, and instead of the picture that an earlier call put there.
void showPicture(const LayoutBinder& layout, const WidgetName& placeholder, int icon, float scale = 1);

/// A row with the prop's picture and name, and a count.
TemplateList::Row addPropRow(TemplateList& list, const Treasure& prop, int count);

/// Shows one of a strip of tab buttons as chosen, which cannot be pressed, or as open to choose.
void markTab(const LayoutBinder& layout, const char* button, bool chosen);

}  // namespace goodsLook
