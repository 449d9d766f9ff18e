#include "engine/core/Immortal.h"

namespace engine {

std::vector<bool (*)()>& detail::renewals() {
    return immortal<std::vector<bool (*)()>>();
}

bool renewAll() {
    bool all = true;
    // A constructor may make another renewable object, which adds itself to the end; indexes stay valid.
    for (size_t i = 0; i < detail::renewals().size(); ++i) all = detail::renewals()[i]() && all;
    return all;
}

}  // namespace engine
