#include "Classes/app/NetworkWatchdog.h"

#include "Classes/util/Nodes.h"
#include "Classes/util/Texts.h"
#include "Classes/view/common/cLoadingLayer.h"
#include "Classes/view/common/cMessageBoxSelect.h"
#include "common/Singleton.h"

namespace {

constexpr int kPatienceInTicks = 45;

WWHttp& queue() {
    return *Singleton<WWHttp>::getInstance();
}

}  // namespace

bool NetworkWatchdog::HttpRequest(engine::HttpRequest* request) {
    // Nobody waits for a request of the game's own, so it neither blocks the screen nor asks anybody.
    if (queue().IsQuiet(request)) return false;
    g_GetLoadingNode()->Start();
    // A second try sent without asking does not buy more time. But a try may also fail while the player is asked.
    if (!m_holdingFailedReply || m_ticksLeft <= 0) m_ticksLeft = kPatienceInTicks;
    return false;
}

bool NetworkWatchdog::HttpResponse(engine::HttpResponse* response) {
    if (!response) return false;
    if (!response->succeeded() && queue().IsQuiet(response->request)) {
        // Dropped, as if it had never gone: its sender asks again at its next time. What waits behind it goes now, and
        // the wait that an earlier request left ends with it when nothing does.
        if (queue().IsHead(response->request) && queue().GetRequestCount() <= 1) disarm();
        return false;
    }
    m_holdingFailedReply = !response->succeeded();
    if (m_holdingFailedReply) {
        // Without any answer the server may have carried the command out, and it has no way to tell a second one from
        // a new purchase: only the player may send it again.
        const bool mayHaveArrived = response->status == engine::kHttpNoStatus && !response->unsent;
        if (mayHaveArrived && queue().IsHead(response->request)) askPlayer();
        return true;
    }
    // The answered request is still counted.
    if (queue().GetRequestCount() <= 1) disarm();
    return false;
}

void NetworkWatchdog::tick() {
    if (m_ticksLeft <= 0) return;
    if (--m_ticksLeft == 0) return askPlayer();
    if (m_holdingFailedReply) {
        onAgain();
        m_holdingFailedReply = false;
    }
    g_GetLoadingNode()->ParentNodeCheck();
}

void NetworkWatchdog::disarm() {
    g_GetLoadingNode()->Stop();
    m_ticksLeft = 0;
    m_holdingFailedReply = false;
}

void NetworkWatchdog::onAgain() {
    if (WWHttp* queue = Singleton<WWHttp>::getInstance()) queue->HttpPostAgain();
}

/// One question at a time: the wait may run out while a request hangs, and the request break off while the player is
/// being asked. A second box would stay over the page that the first one's OK brings.
void NetworkWatchdog::askPlayer() {
    disarm();
    if (m_question) return;
    m_question = cMessageBoxSelect::show(g_Text("messagebox_network"), &onAgain, m_onGiveUp);
    if (m_question) m_question->setTouchPriority(cMessageBoxTip::kTouchPriority - 1);
}
