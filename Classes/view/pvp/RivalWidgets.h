#pragma once

// How the choice of a rival and the result of a round show that rival.

class LayoutBinder;
struct PvPlayer;

namespace engine {
class Widget;
}

/// Fills "playerAvatar", "playerName" and "playerLevel".
void g_ShowRival(const LayoutBinder& layout, const PvPlayer& rival);
/// Lines the rival's cards up in a panel 440 points wide.
void g_AddRivalCards(engine::Widget& panel, const PvPlayer& rival, float scale);
