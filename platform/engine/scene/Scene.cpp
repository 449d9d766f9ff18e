/*
 * Gives each scene the view's design size and a central anchor that its position ignores.
 */
#include "engine/scene/Scene.h"

#include "engine/render/View.h"

namespace engine {

Scene::Scene() {
    setIgnoreAnchorForPosition(true);
    setAnchor({0.5f, 0.5f});
    Node::setContentSize(View::instance().designSize());
}

}  // namespace engine
