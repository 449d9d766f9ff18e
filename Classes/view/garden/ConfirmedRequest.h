#pragma once

#include <functional>
#include <string>

#include "Classes/logic/garden/GardenPrices.h"

namespace engine {
class Node;
}

/// Makes a request of the peach garden, after asking on the page when it costs money. Its refusal is shown as a toast.
void g_RequestAfterConfirming(engine::Node& page, eExspendType type, int index,
                              const std::function<bool(std::string& refusal)>& request);
