#include "Classes/view/summon/ContractLayer.h"

#include "Classes/logic/summon/ContractLoading.h"
#include "Classes/view/summon/ContractPage.h"

bool ContractLayer::init(int kind) {
    ContractPage* page = ContractPage::create(kind);
    if (!page) return false;
    addChild(page);
    m_page = page;
    ContractLoading::getInstance()->setM_contractPage(page);
    ContractLoading::getInstance()->loadPleaseGodList();
    return true;
}

void ContractLayer::removeChild(engine::Node* child, bool cleanUp) {
    const engine::Ref<engine::Node> keepSelf = this;
    const bool isPage = child && child == m_page;
    engine::Layer::removeChild(child, cleanUp);
    if (!isPage) return;
    m_page = nullptr;
    // Held for the page alone, and opened anew on each visit: left behind, the holders would pile up under the
    // screen that opened them.
    removeFromParent(cleanUp);
}
