#pragma once

// The game's sounds by number. They play only when the settings allow; a number without a sound gives false.

/// The pieces of background music.
namespace music {
inline constexpr int kHome = 0;
inline constexpr int kBattle = 1;
inline constexpr int kShrine = 2;
inline constexpr int kMap = 3;
}  // namespace music

/// 0 or 1.
bool g_PlaySoundPress(int index);
/// 0 to 10.
bool g_PlaySoundUI(int index);
bool g_PlaySoundBG(int index);
