#pragma once

#include "Classes/model/battle/Battle.h"
#include "engine/scene/Node.h"

// What is shown over the battlefield in the course of a fight. Each removes itself.

/// Queues the banner that presents a card and its skill. `onShown` must continue the effect queue.
void queueSkillBanner(engine::Node& layer, int iconId, const std::string& skillName, const engine::Callback<>& onShown);
/// A bubble over a card whose middle is at `position` of `layer`.
void showDeathWords(engine::Node& layer, engine::Point position, const std::string& words);
void showSubstituteNotice(engine::Node& layer, Operation side);
