#pragma once

#include <optional>
#include <vector>

#include "Classes/logic/giftbag/cSecretShopLogic.h"
#include "engine/control/Control.h"

namespace engine {
class Widget;
}
class cGameTableView;

/// The goods of a secret shop as a list with a button to each row: a member of the page that shows it.
class SecretShopList {
public:
    static constexpr char kRowLayout[] = "content/ui/niceactivity_mystery_shop_cell.json";

    explicit SecretShopList(eSecretShopType type) : m_type(type) {}

    /// Builds the list in a part of a panel. The button that `onExchange` is given has its row as its tag.
    cGameTableView* attach(const engine::Widget& panel, const engine::Rect& rect,
                           const engine::ControlCallback& onExchange);
    /// When one offer has changed, as after an exchange, only its row is redrawn and the list stays where it is.
    void update();
    /// Makes the next update redraw even goods that have not changed.
    void invalidate() { m_shown.reset(); }

    /// Null when the shop has no such goods.
    static engine::Node* CreateSecretShopdataNode(eSecretShopType type, int index,
                                                  const engine::ControlCallback& onExchange, engine::Node* clipNode);

private:
    void ClickSecretShopRow(int row) const;

    eSecretShopType m_type;
    cGameTableView* m_table = nullptr;
    std::optional<std::vector<tagSecretShopData>> m_shown;
};
