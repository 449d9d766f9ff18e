#pragma once

#include <optional>

#include "Classes/model/Destiny.h"
#include "engine/core/Ref.h"

class DestinyLayer;
class Reply;

/// Holds the player's destiny board while its screen is open, and lights its points.
class DestinyLoading : public engine::Object {
public:
    /// Made anew after a release.
    static DestinyLoading* getInstance();
    static void releaseInstance();

    void setM_pDestinyUILayer(DestinyLayer* screen);
    void releaseM_pDestinyUILayer() { m_screen.reset(); }

    void loadGetDestiny();
    void lightsPlayerDestiny(int destinyId);

private:
    void onDestiny(const Reply& reply);
    void onLit(const Reply& reply);
    void updateBoard(PlayerDestiny& state, Json msg);

    engine::Weak<DestinyLayer> m_screen;
    std::optional<PlayerDestiny> m_state;
};
