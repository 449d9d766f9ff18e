#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Geometry.h"

/// The tutorials, and the keys of their steps.
namespace guide {

/// Each type is a short run of steps. The server stores progress by these numbers.
enum Type : unsigned {
    kRoleComic = 0,
    kFight = 1,
    /// The one type whose overlay lets the very touch through, where the others replay a tap.
    kDirectTouch = 2,
    kSummon = 3,
    kSetTeam = 4,
    kSetSubstitute = 5,
    kSwapOnMap = 6,
    kRefine = 7,
    kFusion = 8,
    kStrengthen = 9,
    kLearnSkill = 10,
    kShop = 11,
    kMarket = 12,
    kDismiss = 13,
    kCatalogue = 14,
    kWarehouse = 15,
    kIntroComic = 16,
    kCapture = 17,
    kPvp = 18,
    kPeachGarden = 19,
    kCardPieces = 20,
    kTreasurePieces = 21,
    kPeachGardenOpens = 22,
    kMarketOpens = 23,
    kHub = 24,
    kGoldBox = 25,
    kToRefining = 26,
    kTeamEditor = 27,
    kTeamView = 28,
    kMapSelection = 29,
    /// No steps to show: it records that the first map's lent cards have been handed back.
    kFirstMapDone = 30,
    kToFusion = 31,
    kBattleReport = 32,
    kTypeCount = 33,
};

inline constexpr unsigned kStepBits = 16;

/// The place in the team, beside the hero, that the team tutorials fill.
inline constexpr int kTaughtColumn = 1;

/// The type in the high half, the step in the low half.
constexpr unsigned key(unsigned type, unsigned step = 0) {
    return type << kStepBits | step;
}
constexpr unsigned typeOf(unsigned key) {
    return key >> kStepBits;
}
constexpr unsigned stepOf(unsigned key) {
    return key & ((1u << kStepBits) - 1);
}

}  // namespace guide

/// One row of the guide table.
struct stGuideProperty {
    /// Where the type goes on after a login that finds this step saved.
    unsigned resumeKey = 0;
    /// Points at the hole, and waits for a tap there.
    bool finger = false;
    engine::Rect hole;
    /// Lines separated by "#".
    std::string talk;
};
