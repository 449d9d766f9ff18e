/*
 * Finds a scroll view's window in world space and limits drawing to it between beginViewClip and
 * endViewClip, which belong in pairs.
 */
#include "tavixsupport/ui/view/ViewArea.h"

#include "engine/render/Renderer.h"

engine::Rect worldViewRect(const engine::ScrollView& view) {
    // Without a parent, the view's position already is its world position.
    return {view.parent() ? view.parent()->toWorldSpace(view.position()) : view.position(), view.viewSize()};
}

void beginViewClip(const engine::ScrollView& view) {
    if (!view.clips()) return;
    const engine::Rect rect = worldViewRect(view);
    engine::Renderer::instance().setScissor({rect.origin * view.scale(), rect.size * view.scale()});
}

void endViewClip(const engine::ScrollView& view) {
    if (view.clips()) engine::Renderer::instance().disableScissor();
}
