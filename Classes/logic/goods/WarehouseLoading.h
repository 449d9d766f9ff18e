#pragma once

#include <string>

#include "Classes/net/CoalescedRequest.h"
#include "common/Singleton.h"
#include "engine/core/Ref.h"

class MainBottomPage;
class Reply;
class WarehousePage;

/// Lists the warehouse, takes things out of it, and keeps the count on the hub's badge.
/// A registered page is forgotten once it has gone.
class WarehouseLoading : public engine::Object, public Singleton<WarehouseLoading> {
public:
    /// No badge shows more.
    static constexpr int kMaxBadgeCount = 99;

    WarehouseLoading();

    void loadPlayerWarehouseList();
    void loadRemoveWarehouse(int warehouseId, int tab);
    void loadRemoveWarehouseAll(int tab);
    /// However often it is asked, one request waits for its answer, and one more follows if asked meanwhile.
    void loadGetPlayerWareHouseCount();

    /// The last count that the server gave, as the badge shows it.
    int badgeCount() const { return m_badgeCount; }

    void setM_warehousePage(engine::Weak<WarehousePage> page) { m_page = std::move(page); }
    void setM_mainBottomPage(engine::Weak<MainBottomPage> bar) { m_bottomBar = std::move(bar); }
    MainBottomPage* getM_mainBottomPage() const { return m_bottomBar; }
    void releaseM_mainBottomPage() { m_bottomBar.reset(); }

private:
    void onList(const Reply& reply);
    void onTakenOne(const Reply& reply);
    void onTakenAll(const Reply& reply);
    void onCount(const Reply& reply);
    void refreshAfterTaking();
    void tell(const std::string& text);

    CoalescedRequest m_countRequest;
    int m_badgeCount = 0;
    /// Of the last request to take.
    int m_currentTab = 0;
    engine::Weak<WarehousePage> m_page;
    engine::Weak<MainBottomPage> m_bottomBar;
};
