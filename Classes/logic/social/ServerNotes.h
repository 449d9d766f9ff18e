#pragma once

// Small things that the social services all say in the same way.

#include "common/json/Json.h"

struct KxProtocol;

/// Shows the server's remark as a toast, if it is a text that is not empty.
void g_ShowServerTip(Json remark);

/// The number in a push of the form {"msg": {"count": n}}; 0 for any other.
int g_GetPushedCount(const KxProtocol& message);
