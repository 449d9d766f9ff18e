#include "Classes/view/summon/ContractLayer.h"

#include "Classes/logic/summon/ContractLoading.h"
#include "Classes/view/summon/ContractPage.h"

bool ContractLayer::init(int kind) {
    ContractPage* page = ContractPage::create(kind);
    if (!page) return false;
    addChild(page);
    ContractLoading::getInstance()->setM_contractPage(page);
    ContractLoading::getInstance()->loadPleaseGodList();
    return true;
}
