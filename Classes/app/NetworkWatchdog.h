#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "tavixsupport/http/WWHttp.h"

class cMessageBoxSelect;

/// Watches the request queue: blocks the screen while a reply is awaited, quietly sends a failed request again when the
/// server surely did not carry it out, and otherwise, or when that has gone on too long, lets the player choose between
/// another try and giving up. The game's own requests (`WWHttp::QuietRequests`) are left out of all of it.
class NetworkWatchdog : public cWWHttpDelegate {
public:
    explicit NetworkWatchdog(engine::Callback<engine::Node*> onGiveUp) : m_onGiveUp(std::move(onGiveUp)) {}

    bool HttpRequest(engine::HttpRequest* request) override;
    bool HttpResponse(engine::HttpResponse* response) override;

    void tick();
    /// Stops waiting, as when the queue has been emptied.
    void disarm();
    static void onAgain();

private:
    void askPlayer();

    engine::Callback<engine::Node*> m_onGiveUp;
    engine::Weak<cMessageBoxSelect> m_question;
    int m_ticksLeft = 0;
    bool m_holdingFailedReply = false;
};
