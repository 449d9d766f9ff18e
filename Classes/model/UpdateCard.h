#pragma once

#include "Classes/model/stCard.h"

/// What one card has gained, as a reward describes it.
struct cUpdateCardInfo {
    int op = 0;
    int index = 0;
    int cardId = -1;
    int addExp = 0;
    int addAgi = 0;
    int addAtk = 0;
    int addDef = 0;
    int addMag = 0;
    int addHp = 0;

    cUpdateCardInfo() = default;
    explicit cUpdateCardInfo(Json json) { Load(json); }

    void Ini() { *this = {}; }
    bool Load(Json json) { return load(json, json); }

protected:
    bool load(Json json, Json statGains);
};

/// The same as a battle report describes it: with the card as it is now, which also holds the stat gains.
struct UpdateCard : cUpdateCardInfo {
    engine::Ref<stCard> card;

    UpdateCard() = default;
    explicit UpdateCard(Json json) { Load(json); }

    bool Load(Json json);
};
