#include "engine/core/Callback.h"

namespace engine {

void CallbackBase::identifyLambda() {
    static std::atomic<std::uintptr_t> serial = 0;
    // No member function has a null address, so these never equal one.
    m_functionId = {0, ++serial};
}

}  // namespace engine
