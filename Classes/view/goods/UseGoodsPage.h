#pragma once

#include "Classes/logic/goods/UseGoods.h"
#include "engine/widget/WidgetLayer.h"
#include "tavixsupport/ui/layout/LayoutBinder.h"

/// The page of `UseGoodsLayer`: two props, each to be used when it is held and bought when it is not.
class UseGoodsPage : public engine::WidgetLayer {
public:
    static UseGoodsPage* create(int kind, const useGoods::ResultCallback& onResult) {
        return engine::create<UseGoodsPage>(kind, onResult);
    }
    bool init(int kind, const useGoods::ResultCallback& onResult);

    /// Draws the props with their present counts.
    void pageInit();

private:
    void showGoods(int slot, int treasureId, int shopId);
    template <class Dialog>
    void open(Dialog* dialog);
    void close();
    void finish(int result);

    LayoutBinder m_layout;
    int m_kind = 0;
    useGoods::ResultCallback m_onResult;
};
