#pragma once

// Small things that the social services all say in the same way.

#include "Classes/net/Reply.h"

struct KxProtocol;

/// A reply callback that shows a refusal, and otherwise hands the reply's "msg" to `handler`.
template <class Target, class Handler>
ReplyCallback g_WhenAccepted(Target* target, Handler handler) {
    return {target, [handler](const Reply& reply) {
                if (reply.okOrShowError()) handler(reply.msg());
            }};
}

/// Shows the server's remark as a toast, if it is a text that is not empty.
void g_ShowServerTip(Json remark);

/// The number in a push of the form {"msg": {"count": n}}; 0 for any other.
int g_GetPushedCount(const KxProtocol& message);
