#pragma once

#include "common/Singleton.h"
#include "engine/core/Ref.h"

class MoneyShow;
class Reply;

/// Fetches the player's money again, and shows it on the hub and on the currency bar.
class MoneyLoading : public engine::Object, public Singleton<MoneyLoading> {
public:
    void loadGetMoney();

    /// The bar is forgotten once it has gone.
    void setM_pMoneyShowUILayer(engine::Weak<MoneyShow> bar) { m_bar = std::move(bar); }
    void releaseM_pMoneyShowUILayer() { m_bar.reset(); }

private:
    void onMoney(const Reply& reply);

    engine::Weak<MoneyShow> m_bar;
};
