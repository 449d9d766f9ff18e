/*
 * Joins strings and nothing more: no function checks that the file exists, and the extension has
 * to be part of the name. An empty name gives the bare folder, not an empty path, so a caller with
 * an optional picture must test for it first.
 */
#pragma once

// Where the packaged resources are: each function puts its folder in front of a file name.

#include <string>

// The name may hold a subfolder: "common/a.png" here gives the same path as "a.png" in
// `g_GetUICommonName`.
inline std::string g_GetUIName(const std::string& name) {
    return "content/ui/" + name;
}
inline std::string g_GetUIIconName(const std::string& name) {
    return "content/ui/icon/" + name;
}
inline std::string g_GetUICommonName(const std::string& name) {
    return "content/ui/common/" + name;
}
inline std::string g_GetUIMapName(const std::string& name) {
    return "content/ui/map/" + name;
}
inline std::string g_GetNoticeName(const std::string& name) {
    return "content/notice/" + name;
}
// A different folder from that of `g_GetNoticeName`, which lies outside "ui".
inline std::string g_GetUINoticeName(const std::string& name) {
    return "content/ui/notice/" + name;
}
inline std::string g_GetUIFriendName(const std::string& name) {
    return "content/ui/friend/" + name;
}
inline std::string g_GetUIMsgBoardName(const std::string& name) {
    return "content/ui/msgBoard/" + name;
}
inline std::string g_GetUIInviteName(const std::string& name) {
    return "content/ui/invite/" + name;
}
inline std::string g_GetFontName(const std::string& name) {
    return "content/ui/fonts/" + name;
}
inline std::string g_GetPleaseGodName(const std::string& name) {
    return "content/pleaseGod/" + name;
}
inline std::string g_GetPlatformName(const std::string& name) {
    return "content/ui/platform/" + name;
}
inline std::string g_GetNoticePushName(const std::string& name) {
    return "content/noticepush/" + name;
}
inline std::string g_GetPeachName(const std::string& name) {
    return "content/ui/peach_garden/" + name;
}
inline std::string g_GetParticleName(const std::string& name) {
    return "content/ui/particle/" + name;
}
inline std::string g_GetUIDailyPaperName(const std::string& name) {
    return "content/ui/daily_paper/" + name;
}
inline std::string g_GetHtmlName(const std::string& name) {
    return "content/html/" + name;
}

/// One page of a comic.
inline std::string g_GetCartoonName(const std::string& name, int page) {
    // The name is a folder and the page is not padded: page 3 of "a" is "content/cartoon/a/3.png".
    return "content/cartoon/" + name + "/" + std::to_string(page) + ".png";
}

/// The game's own typeface, and the plain one.
inline constexpr char kGameFont[] = "hkktlw9.ttf";
// Both typefaces are bare names, to be passed on without `g_GetFontName`.
inline constexpr char kPlainFont[] = "Arial";
