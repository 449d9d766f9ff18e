#include "engine/core/Ref.h"

#include <vector>

#include "engine/core/Immortal.h"

namespace engine {
namespace {

struct AutoreleasePool {
    std::vector<Ref<const Object>> objects;
};

}  // namespace

void keepForFrame(Ref<const Object> object) {
    immortal<AutoreleasePool>().objects.push_back(std::move(object));
}

void drainAutoreleasePool() {
    auto& objects = immortal<AutoreleasePool>().objects;
    // Destructors may add to the pool, so each object leaves the list before it is let go.
    while (!objects.empty()) {
        const Ref<const Object> last = std::move(objects.back());
        objects.pop_back();
    }
}

}  // namespace engine
