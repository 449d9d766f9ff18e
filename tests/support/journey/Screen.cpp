/*
 * Answers questions about the running scene by walking its node tree afresh on each call, so
 * nothing is kept between calls. `nodes` flattens the visible tree in drawing order, and the other
 * queries filter that list. Where one result is wanted, the last match wins, because it is drawn
 * on top.
 */
#include "tests/support/journey/Screen.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "engine/text/TextHolder.h"
#include "engine/widget/WidgetRenderer.h"

using engine::Node;
using engine::Widget;

namespace screen {
namespace {

// An invisible node hides its whole subtree. The children are sorted before the walk, as their
// stored order may not yet be the drawing order.
void collect(Node& node, std::vector<Node*>& found) {
    if (!node.isVisible()) return;
    found.push_back(&node);
    node.sortChildren();
    for (Node* child : node.children()) collect(*child, found);
}

Widget* widgetOf(Node* node) {
    const auto* renderer = dynamic_cast<engine::WidgetRenderer*>(node);
    return renderer ? renderer->widget() : nullptr;
}

/// Follows nodes rather than widgets upwards, since a list row is a layout of its own.
bool matches(Node* node, std::string_view path) {
    // For "shop/row/buy" the node itself must be "buy", and "shop/row" is then tried on each
    // ancestor in turn, so other nodes may lie between the steps. Without a slash, `npos + 1`
    // wraps to 0 and the whole path is the name.
    const auto slash = path.rfind('/');
    const Widget* own = widgetOf(node);
    if (!own || own->name() != path.substr(slash + 1)) return false;
    if (slash == path.npos) return true;
    for (Node* ancestor = node->parent(); ancestor; ancestor = ancestor->parent()) {
        if (matches(ancestor, path.substr(0, slash))) return true;
    }
    return false;
}

std::string textOf(const Node* node) {
    const auto* holder = dynamic_cast<const engine::TextHolder*>(node);
    return holder ? holder->text() : std::string();
}

}  // namespace

std::vector<Node*> nodes() {
    std::vector<Node*> found;
    if (Node* scene = engine::Director::instance().runningScene()) collect(*scene, found);
    return found;
}

std::size_t countOutside(const std::string& prefix) {
    const auto inside = [&](Node* node) {
        // Starts at the node itself, so a widget with the prefix counts as inside, as do the plain
        // nodes beneath it.
        for (; node; node = node->parent()) {
            const Widget* own = widgetOf(node);
            if (own && own->name().starts_with(prefix)) return true;
        }
        return false;
    };
    const auto all = nodes();
    return static_cast<std::size_t>(std::ranges::count_if(all, [&](Node* node) { return !inside(node); }));
}

std::vector<Widget*> widgets(const std::string& path) {
    std::vector<Widget*> found;
    for (Node* node : nodes()) {
        if (matches(node, path)) found.push_back(widgetOf(node));
    }
    return found;
}

Widget* widget(const std::string& path) {
    const auto found = widgets(path);
    return found.empty() ? nullptr : found.back();
}

std::vector<std::string> texts() {
    std::vector<std::string> found;
    for (const Node* node : nodes()) found.push_back(textOf(node));
    // Nodes that hold no text gave an empty string above.
    std::erase(found, "");
    return found;
}

Node* textNode(const std::string& part) {
    Node* topmost = nullptr;
    for (Node* node : nodes()) {
        // An empty `part` is found in every node, even one without text, and so yields the last
        // node drawn.
        if (textOf(node).find(part) != std::string::npos) topmost = node;
    }
    return topmost;
}

std::string describe() {
    std::string text = "touchable:";
    for (Node* node : nodes()) {
        const Widget* shown = widgetOf(node);
        if (shown && shown->isTouchEnabled()) text += " " + shown->name();
    }
    text += "\ntexts:";
    for (const std::string& shown : texts()) text += " \"" + shown + "\"";
    return text;
}

}  // namespace screen
