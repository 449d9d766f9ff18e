#pragma once

#include <vector>

#include "Classes/logic/goods/UseGoods.h"
#include "common/Singleton.h"

class PropCoPage;
class PropPage;
class Reply;
class UseGoodsPage;
class UsePropPage;

/// Loads the props' definitions and the backpack, uses props, and redraws the pages that show them.
/// A registered page is forgotten once it has gone.
class PropLoading : public engine::Object, public Singleton<PropLoading> {
public:
    void loadTreasureAll();
    void loadBackpackMap(int playerId);
    /// A healing or reviving prop is used on those of `cardIds` whose entry in `flags` is set.
    void loadUseTreasure(int playerId, int treasureId, int type, const std::vector<int>& cardIds,
                         const std::vector<int>& flags);

    void setM_usePropPage(engine::Weak<UsePropPage> page) { m_usePropPage = std::move(page); }
    void setM_propPage(engine::Weak<PropPage> page) { m_propPage = std::move(page); }
    void setM_propCoPage(engine::Weak<PropCoPage> page) { m_propCoPage = std::move(page); }
    void setM_useGoodsPage(engine::Weak<UseGoodsPage> page) { m_useGoodsPage = std::move(page); }
    void releaseM_usePropPage() { m_usePropPage.reset(); }
    void releaseM_propPage() { m_propPage.reset(); }
    void releaseM_propCoPage() { m_propCoPage.reset(); }
    void releaseM_useGoodsPage() { m_useGoodsPage.reset(); }

    /// The one callback that hears `useGoods::kUsed`; whoever set it last is told.
    void setM_pSelector(const useGoods::ResultCallback& onUsed) { m_onUsed = onUsed; }
    void releaseM_pTargetAndSelector() { m_onUsed = {}; }

private:
    void onTreasures(const Reply& reply);
    void onBackpack(const Reply& reply);
    void onUsed(const Reply& reply);

    engine::Weak<UsePropPage> m_usePropPage;
    engine::Weak<PropPage> m_propPage;
    engine::Weak<PropCoPage> m_propCoPage;
    engine::Weak<UseGoodsPage> m_useGoodsPage;
    useGoods::ResultCallback m_onUsed;
};
