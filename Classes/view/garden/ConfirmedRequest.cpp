/*
 * Decides whether a garden request goes out at once or waits for the player's consent: an empty
 * question from the garden logic means there is nothing to ask.
 */
#include "Classes/view/garden/ConfirmedRequest.h"

#include "Classes/logic/garden/cPeachGardenLogic.h"
#include "Classes/view/common/cMessageBoxSelect.h"
#include "tavixsupport/ui/control/KxTweenText.h"

void g_RequestAfterConfirming(engine::Node& page, eExspendType type, int index,
                              const std::function<bool(std::string& refusal)>& request) {
    // Keeps its own copy of the request, which a message box may call after this function has
    // returned.
    const auto send = [request] {
        std::string refusal;
        if (!request(refusal) && !refusal.empty()) KxTweenText::show(refusal);
    };
    const std::string question = cPeachGardenLogic::GetInstance()->GetExspendDecribe(
        eExspendDecribe::Confirmation, eExspendRequire::Money, type, index);
    question.empty() ? send() : cMessageBoxSelect::showOn(page, question, send);
}
