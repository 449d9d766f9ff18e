/*
 * Builds the names and paths of picture files from an id, a form and a file kind. One table,
 * indexed by the form's number, gives the rectangle, scale, folder and suffix of a form; a second
 * gives the background and frame names. g_GetCardMidName joins these into a folder and a file
 * name, and g_GetCardFullName puts a root and a format folder before that and an extension after
 * it. In both steps an empty string stands for no file.
 */
#include "Classes/logic/cards/CardForms.h"

#include <iterator>

namespace {

constexpr engine::Rect kTalkRect{0, 0, 256, 170};
constexpr char kTalkSuffix[] = "_head_big";

// The form's number is the index, so the rows must stand in the order of eCardForm. The assertion
// below checks only how many rows there are: two swapped rows would still compile and draw the
// wrong part of a file.
constexpr CardFormInfo kForms[] = {
    {{0, 0, 180, 256}, 1, "role/", ""},
    {{180, 0, 76, 104}, 1, "role/", ""},
    {{0, 0, 200, 200}, 1, "role/", "_normal"},
    {{0, 0, 180, 180}, 1.42f, "role/", ""},
    {{0, 0, 360, 512}, 1, "role/", "_big"},
    {{0, 0, 512, 424}, 1, "role/", "_boss"},
    {{0, 0, 180, 180}, 1, "role/", "_enemy"},
    {kTalkRect, 1, "role/", kTalkSuffix},
    {kTalkRect, 1, "role/", "_head_big_angry"},
    {kTalkRect, 1, "role/", "_head_big_sad"},
    {kTalkRect, 1, "role/", "_head_big_laugh"},
    {kTalkRect, 1, "role/", "_head_big_lour"},
    {kTalkRect, 1, "role/", "_head_big_suprise"},
    {kTalkRect, 1, "role/", "_head_big_cattiness"},
    {kTalkRect, 1, "role/", "_head_big_hurt"},
    {kTalkRect, 1, "role/", "_head_big_shy"},
    {kTalkRect, 1, "role/", "_head_big_cry"},
    {kTalkRect, 1, "role/", "_head_big_appall"},
    {{0, 0, 128, 86}, 1, "role/", "_head"},
    {{0, 86, 64, 42}, 1, "role/", "_head"},
    {{42, 0, 86, 86}, 1.488f, "role/", "_head"},
    {{86, 15, 158, 154}, 0.67f, "role/", kTalkSuffix},
    {{86, 0, 170, 170}, 1.506f, "role/", kTalkSuffix},
    {{0, 0, 180, 256}, 1, "treasure/", ""},
    {{180, 0, 76, 104}, 1, "treasure/", "_model"},
    {{0, 0, 256, 256}, 1, "treasure/", ""},
    {{0, 0, 256, 256}, 0.5f, "treasure/", ""},
    {{0, 0, 128, 128}, 1, "treasure/", "_small"},
    {{0, 0, 250, 100}, 1, "title/", ""},
};
static_assert(std::size(kForms) == static_cast<size_t>(eCardForm::Title) + 1);

/// The names behind an `eCardBGForm`; null where it has none.
struct Surround {
    const char* background = nullptr;
    const char* frame = nullptr;
};

constexpr Surround kSurrounds[] = {
    {"normalBg", "normalFrame"}, {nullptr, "talkFrame"}, {"normalselBg", "normalselFrame"},
    {"squareBG", "squareFrame"}, {"patternBg", nullptr},
};

}  // namespace

const CardFormInfo* g_GetCardFormInfo(eCardForm form) {
    // The enum is unsigned, so a negative number cast to it becomes a huge one, and this single
    // comparison guards both ends of the table.
    return form <= eCardForm::Title ? &kForms[static_cast<unsigned>(form)] : nullptr;
}

std::string g_GetCardMidName(uint32_t id, eCardForm form, eCardType type) {
    const CardFormInfo* info = g_GetCardFormInfo(form);
    if (!info || id == kNoCardPicture) return {};

    const auto named = [info](const char* name, const char* suffix) {
        return name ? std::string(info->folder) + name + suffix : std::string();
    };
    // All emotions share one placeholder and one frame.
    const char* sharedSuffix = form >= eCardForm::Talk && form <= eCardForm::LastTalk ? kTalkSuffix : info->suffix;
    // Ids from 5 on, None included, get null names, which named() turns into an empty string. A
    // picture's id passes through here too, but its branch does not read the result.
    const Surround surround = id < std::size(kSurrounds) ? kSurrounds[id] : Surround{};
    switch (type) {
        // Picture 12 in the form Head gives "role/12_head".
        case eCardType::Picture: return named(std::to_string(static_cast<int>(id)).c_str(), info->suffix);
        case eCardType::Placeholder: return named("load", sharedSuffix);
        case eCardType::Background: return named(surround.background, info->suffix);
        case eCardType::Frame: return named(surround.frame, sharedSuffix);
    }
    return {};
}

std::string g_GetCardFullName(eCardType type, std::string_view mid, std::string_view folder, std::string_view extension,
                              std::string_view downloadExtension) {
    if (mid.empty() || folder.empty() || extension.empty() || type > eCardType::Frame) return {};
    std::string path = type == eCardType::Picture ? "content/card/" : "content/ui/card/";
    // The folder goes before the mid name, unlike in the parameter list: "role/12_head",
    // "card_png/" and ".png" give "content/card/card_png/role/12_head.png" for a picture.
    return path.append(folder).append(mid).append(downloadExtension.empty() ? extension : downloadExtension);
}
