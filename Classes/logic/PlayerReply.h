#pragma once

#include "Classes/model/GameData.h"
#include "Classes/net/Reply.h"

/// A reply handler that shows a refusal and hands on the "msg" of anything else. It drops a reply that comes after the
/// player who asked has logged out.
inline ReplyCallback g_ForThisPlayer(const engine::Callback<Json>& onPayload) {
    return [onPayload, player = g_GetPlayerId()](const Reply& reply) {
        if (player == g_GetPlayerId() && reply.okOrShowError()) onPayload(reply.msg());
    };
}
