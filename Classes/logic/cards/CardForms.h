#pragma once

// The forms in which a card, a prop or a title is drawn, and the names of their picture files.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"

/// Which part of which file shows a picture.
enum class eCardForm : unsigned {
    Card = 0,   ///< 180 x 256
    Strip = 1,  ///< 76 x 104
    MapFigure = 2,
    SquareTop = 3,
    Big = 4,  ///< 360 x 512
    Boss = 5,
    Enemy = 6,
    Talk = 7,  ///< A dialogue's head; its ten emotions follow.
    LastTalk = 17,
    Head = 18,  ///< 128 x 86
    SmallHead = 19,
    Avatar = 20,
    TalkCut = 21,
    BigTalkCut = 22,
    TreasureCard = 23,
    TreasureModel = 24,
    Treasure = 25,      ///< 256 x 256
    HalfTreasure = 26,  ///< The same at half scale.
    SmallTreasure = 27,
    Title = 28,
};

/// The background behind a picture and the frame over it.
enum class eCardBGForm : unsigned { Normal = 0, Talk = 1, Selected = 2, Square = 3, Pattern = 4, None = 5 };

/// What a file name stands for.
enum class eCardType : unsigned { Picture = 0, Placeholder = 1, Background = 2, Frame = 3 };

/// In place of a picture id: only the background and the frame.
inline constexpr uint32_t kNoCardPicture = UINT32_MAX;

/// Where a form is found and how it is drawn.
struct CardFormInfo {
    engine::Rect rect;
    float scale;
    const char* folder;
    const char* suffix;
};

/// Null for a number that is no form.
const CardFormInfo* g_GetCardFormInfo(eCardForm form);

/// The head that speaks a dialogue line with this emotion, 0 to 10.
inline eCardForm g_GetTalkForm(int emotion) {
    return static_cast<eCardForm>(static_cast<int>(eCardForm::Talk) + emotion);
}

/// Folder and file name without extension; empty when there is no such file. For a background or a frame, `id` is the
/// `eCardBGForm`.
std::string g_GetCardMidName(uint32_t id, eCardForm form, eCardType type);

/// The whole path, ending in the download extension when one is given; empty when a part is.
std::string g_GetCardFullName(eCardType type, std::string_view mid, std::string_view folder, std::string_view extension,
                              std::string_view downloadExtension = {});
