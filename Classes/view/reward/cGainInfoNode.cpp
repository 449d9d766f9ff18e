/*
 * Turns one gain into a popup in two steps. describe() reads the JSON by reward type into a
 * GainInfo, or gives nothing when the type is unknown or a prop can't be found, and init then
 * fails before it loads the layout. show() writes the GainInfo into the widgets and hides the
 * panels for which it has no data. A new kind of gain thus needs a case in describe(), and a
 * change in show() only if it brings a new sort of number.
 */
#include "Classes/view/reward/cGainInfoNode.h"

#include <optional>
#include "Classes/logic/reward/cRewardLogic.h"

#include "Classes/model/GameData.h"
#include "Classes/util/Paths.h"
#include "Classes/util/Texts.h"
#include "Classes/view/cards/cCardSprite.h"
#include "tavixsupport/ui/layout/LayoutBinder.h"

namespace {

constexpr int kGoldIcon = 1;
constexpr int kCardSpaceIcon = 25;
constexpr int kMoneyIcon = 32;
constexpr int kDestinyIcon = 36;
constexpr int kFormationIcon = 10086;

/// What the popup says about a gain.
struct GainInfo {
    /// How many the player has now, and how many of them are new.
    struct Count {
        // Includes gained already, so the number before the gain is total - gained.
        int64_t total;
        int gained;
    };

    int icon = 0;
    std::string name;
    std::string description;
    // Empty for a currency or a formation, which hides the panel with the numbers before and
    // after.
    std::optional<Count> count = {};
    /// For a currency, in place of the count.
    std::string balance = {};
    // Picks the card picture for the icon in place of the treasure picture.
    bool showsCard = false;
};

// Leaves count empty and fills balance, which is how show() tells a currency from the rest. The
// unit follows both numbers without a space.
GainInfo currency(int icon, const char* unitKey, int gained, int total, const std::string& description) {
    const std::string unit = g_Text(unitKey);
    return {icon, std::to_string(gained) + unit, description, {}, std::to_string(total) + unit};
}

// Needs both the definition, for name and icon, and the backpack entry, for the number held. If
// either is not found there is no popup for the prop.
std::optional<GainInfo> prop(Json gain) {
    const int id = gain["treasureId"].integer();
    const Treasure* definition = g_FindTreasure(id);
    const Treasurepack* held = g_GetBackpack()->findById(id);
    if (!definition || !held) return {};
    return GainInfo{definition->icon, definition->name, definition->description, {{held->num, gain["num"].integer()}}};
}

// Here the number held after the gain comes with the gain itself, as "count", while "num" is how
// many pieces are new.
GainInfo pieces(Json gain) {
    const std::string card = gain["name"].text();
    return {.icon = gain["icon"].integer(),
            .name = g_Text("cardpiece_prefix") + card,
            .description = g_Text("gain_cardpiece_detail", gain["param"].integer(), card.c_str()),
            .count = {{gain["count"].integer(), gain["num"].integer()}},
            .showsCard = true};
}

// The shape of the JSON depends on the type: currencies and card space are a bare number, a
// formation is a bare text, and the others are objects with named fields. Box variants share the
// case of the plain type, so they look the same.
std::optional<GainInfo> describe(eRewardType type, Json gain) {
    using Type = eRewardType;
    const stPlayerData& player = *g_GetPlayerData();
    // "You own" is what the player holds after this gain: the reward's later gains are applied but not yet shown.
    switch (type) {
        case Type::Destiny:
        case Type::RedBoxDestiny:
        case Type::GoldBoxDestiny:
            // "countNum" is the number held after the gain and "num" the number gained.
            return GainInfo{kDestinyIcon,
                            g_Text("Game_Destiny_Unit"),
                            g_Text("gain_destiny_detail"),
                            {{gain["countNum"].integer(), gain["num"].integer()}}};
        case Type::Money:
        case Type::RedBoxMoney:
        case Type::GoldBoxMoney:
            return currency(kMoneyIcon, "GameMoney_Coin_Unit", gain.integer(), g_MoneyInHand(),
                            g_Text("gain_money_detail"));
        case Type::Gold:
        case Type::RedBoxGold:
        // Gold has no description, so show() hides the text area.
        case Type::GoldBoxGold: return currency(kGoldIcon, "Game_Coin_Unit", gain.integer(), g_GoldInHand(), {});
        case Type::Treasure:
        case Type::RedBoxTreasure:
        case Type::GoldBoxTreasure: return prop(gain);
        case Type::Chip:
        case Type::RedBoxChip:
        case Type::GoldBoxChip: return pieces(gain);
        case Type::Formation: return GainInfo{kFormationIcon, gain.text(), g_Text("Gain_Formation_Des")};
        case Type::CardCapacity:
            return GainInfo{kCardSpaceIcon,
                            g_Text("Gain_CardUpperLimiet_Name"),
                            g_Text("Gain_Formation_Des", gain.integer()),
                            {{player.cardNum, gain.integer()}}};
        // No description makes init return false.
        default: return {};
    }
}

void show(const LayoutBinder& layout, const GainInfo& info) {
    layout.setText("Middle_Item_Name_Label", info.name);
    layout.replace("Middle_Item_ImageView",
                   info.showsCard ? cCardSprite::Create(info.icon, eCardForm::BigTalkCut, eCardBGForm::Square)
                                  : cCardSprite::Create(info.icon, eCardForm::Treasure, eCardBGForm::Normal));
    layout.setText("Middle_Item_Describe_TextArea", info.description);
    layout.setVisible("Middle_Item_Describe_TextArea", !info.description.empty());

    // The outer panel holds either kind of number, so it is hidden only when there is neither, as
    // for a formation.
    layout.setVisible("Middle_Info_Panel", info.count || !info.balance.empty());
    layout.setVisible("Middle_Money_Num_Panel", !info.balance.empty());
    layout.setVisible("Middle_Treasure_Num_Panel", info.count.has_value());
    layout.setText("All_Money_Label", info.balance);
    if (!info.count) return;
    // With a total of 12 of which 3 are new, the labels read 9 and 12.
    layout.setNumber("Before_The_Change_Label", info.count->total - info.count->gained);
    layout.setNumber("After_The_Change_Label", info.count->total);
}

}  // namespace

bool cGainInfoNode::init(eRewardType type, Json gain, const std::string& reason) {
    // A gain that does not exist is not handed to describe(), which would read fields from it.
    const std::optional<GainInfo> info = gain.exists() ? describe(type, gain) : std::nullopt;
    if (!info) return false;
    const LayoutBinder layout = LayoutBinder(*this, g_GetUIName("GainInfo.json")).in("Gain_Panel");
    // Without a reason the label keeps the text that the layout gives it.
    if (!reason.empty()) layout.optional().setText("Top_Label", reason);
    show(layout.optional(), *info);
    layout.onTap("Middle_Sure_TextBtn", this, &cGainInfoNode::onSure);
    return layout.complete();
}
