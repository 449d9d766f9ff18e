#include "Classes/logic/cBaseLogic.h"

#include "engine/core/Scheduler.h"

cBaseLogic::cBaseLogic() {
    engine::Scheduler::instance().schedule({this, &cBaseLogic::update});
}

void cBaseLogic::update(float) {
    ClearUselessView();
}
