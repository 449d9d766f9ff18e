#pragma once

#include "Classes/logic/goods/UseGoods.h"
#include "engine/scene/Layer.h"

/// The popup that offers props, to use or to buy, when stamina, energy or a living hero is wanting.
class UseGoodsLayer : public engine::Layer {
public:
    /// `kind` and the results are in `useGoods`.
    static UseGoodsLayer* create(int kind, const useGoods::ResultCallback& onResult) {
        return engine::create<UseGoodsLayer>(kind, onResult);
    }
    bool init(int kind, const useGoods::ResultCallback& onResult);

    void onExit() override;
};
