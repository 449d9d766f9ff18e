#pragma once

#include "Classes/net/Reply.h"

/// Fetches all that a player starts a visit with, and leads on to the hub or into the tutorial.
/// The request queue keeps it alive until the reply.
class cLoginInfoRequest : public engine::Object {
public:
    void send();

private:
    void onReply(const Reply& reply);
};
