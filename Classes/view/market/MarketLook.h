#pragma once

// The rows and pictures that several pages of the market draw.

#include "Classes/logic/cards/CardForms.h"
#include "Classes/view/common/TemplateList.h"
#include "tavixsupport/ui/layout/LayoutBinder.h"

struct MarketCardList;
struct PlayerTradeLog;
struct PlayerTradeLogList;

namespace marketLook {

inline constexpr float kNameSize = 28;
inline constexpr float kDetailSize = 24;

inline constexpr engine::Color3 kName{255, 232, 176};
inline constexpr engine::Color3 kDetail{206, 198, 230};
inline constexpr engine::Color3 kWarning{255, 122, 110};

inline constexpr char kHeadFrame[] = "content/ui/marketPage/touBg1.png";
inline constexpr char kSmallHeadFrame[] = "content/ui/marketPage/touBg2.png";
inline constexpr char kPropFrame[] = "content/ui/common/iconBg.png";
inline constexpr char kSmallPropFrame[] = "content/ui/common/iconBg128.png";
/// Brings a whole prop picture, or its frame, to the size of a wanted slot.
inline constexpr float kSlotPropScale = 0.5f;

/// What lies behind the props that a deal's row asks for.
enum class PropBacking { SmallHeadFrame, PropFrame };

/// Puts a picture into a frame, in place of whatever was in it.
void showInFrame(const LayoutBinder& layout, const WidgetName& frame, const char* frameFile, int icon, eCardForm form,
                 float scale = 1);
/// Adds a picture over a widget, as its sibling.
engine::Widget* showOver(engine::Widget* place, int icon, eCardForm form, float scale = 1);

/// The name of a row's part for the wanted item of that number: "img_%d_%d" gives "img_2_%d".
std::string partOfItem(const char* pattern, int item);
void addPicture(const TemplateList::Row& row, const char* name, int icon, eCardForm form, float scale = 1,
                const char* place = nullptr);
/// A row with the card that a deal offers, and small pictures of what it wants.
TemplateList::Row addDealRow(TemplateList& list, const PlayerTradeLog& deal, PropBacking backing);

/// Lists the deals of other players, and marks those that the player cannot pay. `onOpen` gets the trade id.
void showFoundDeals(TemplateList& list, const PlayerTradeLogList& found, PropBacking backing,
                    const engine::Callback<int>& onOpen);
/// `onChoose` gets the card id.
void showCardKinds(TemplateList& list, const MarketCardList& kinds, const engine::Callback<int>& onChoose);

}  // namespace marketLook
