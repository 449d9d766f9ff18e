#include "Classes/view/goods/ItemLayer.h"

#include "Classes/view/goods/ItemPage.h"

bool ItemLayer::init(int tab, int mode) {
    ItemPage* page = ItemPage::create(tab, mode);
    if (page) addChild(page);
    return page != nullptr;
}

void ItemLayer::showDialog(engine::Node& tabLayer, engine::Node* dialog) {
    // Up through the page and the goods screen, to whatever opened it.
    constexpr int kLevels = 3;
    engine::Node* host = &tabLayer;
    for (int level = 0; level < kLevels && host->parent(); ++level) host = host->parent();

    int top = 0;
    for (const auto& child : host->children()) top = std::max(top, child->zOrder());
    host->addChild(dialog, top);
}
