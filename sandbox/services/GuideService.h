#pragma once

#include <string>

namespace sandbox {

class Game;
struct Player;

/// The login reply's "guide": the saved step of every tutorial, as the text of a JSON array.
std::string guideProgress(Game& game, const Player& player);
/// Saves the step at which one tutorial resumes.
void setGuideStep(Game& game, const Player& player, int type, int step);
/// Marks every tutorial as over, its scenes too, and takes back the lent card.
void skipGuide(Game& game, Player& player);

}  // namespace sandbox
