/*
 * Loads a layout, hangs its top widget into a layer or widget, and gives access by name to what is
 * inside. The loading constructors delegate down to the one that takes a root, then attach the
 * result. Lookups and setters go through widget(), which searches and reports a miss. Copies made
 * by in() and optional() share one Findings, so a miss reported by one shows in complete() of all.
 */
#include "tavixsupport/ui/layout/LayoutBinder.h"

#include "engine/core/Log.h"
#include "tavixsupport/ui/layout/UILayerEx.h"
#include "tavixsupport/ui/layout/UITextFieldEx.h"
#include "tavixsupport/ui/layout/cSGUIReaderEx.h"

using engine::Widget;

/// What a binder shares with those made from it.
struct LayoutBinder::Findings {
    // Names the layout in reports: its path, or the root's name for widgets that were already
    // loaded.
    std::string source;
    // Starts false, so an unbound binder or a failed load is not complete. A root makes it true,
    // and report() takes that back.
    bool complete = false;
};

LayoutBinder::LayoutBinder() : m_findings(std::make_shared<Findings>()) {}

LayoutBinder::LayoutBinder(engine::Node& parent, const std::string& path, const LayoutOptions& options)
    : LayoutBinder(*UILayerEx::create(options.swallow), path, options) {
    // After a failed load the layer is not attached, and the parent stays as it was.
    if (m_root) parent.addChild(m_layer);
}

LayoutBinder::LayoutBinder(engine::WidgetLayer& layer, const std::string& path, const LayoutOptions& options)
    : LayoutBinder(*layer.rootWidget(), path, options) {
    m_layer = &layer;
    if (options.touchPriority) layer.setTouchPriority(*options.touchPriority);
}

LayoutBinder::LayoutBinder(Widget& parent, const std::string& path, const LayoutOptions& options)
    : LayoutBinder(cSGUIReaderEx::shareReader()->widgetFromJsonFile(path.c_str(), options.keepParsed)) {
    // Replaces the root's name, which the delegated constructor has put here.
    m_findings->source = path;
    if (!m_root) return;
    if (options.tag) m_root->setTag(*options.tag);
    parent.addChild(m_root);
}

LayoutBinder::LayoutBinder(Widget* root) : LayoutBinder() {
    m_root = root;
    if (root) *m_findings = {root->name(), true};
}

LayoutBinder::LayoutBinder(engine::WidgetLayer& layer) : LayoutBinder(layer.rootWidget()) {
    m_layer = &layer;
}

bool LayoutBinder::complete() const {
    return m_findings->complete;
}

LayoutBinder LayoutBinder::in(const WidgetName& name) const {
    LayoutBinder inner = *this;
    // If the name is missing, this is reported once; the inner binder then has no root, and its
    // lookups give null silently.
    inner.m_root = widget(name);
    return inner;
}

LayoutBinder LayoutBinder::optional() const {
    LayoutBinder lenient = *this;
    // Set on the copy alone, so this binder goes on reporting. A binder that in() makes from the
    // copy is lenient too.
    lenient.m_optional = true;
    return lenient;
}

Widget* LayoutBinder::widget(const WidgetName& name) const {
    // Whatever left the binder without a root has been reported already.
    if (!m_root) return nullptr;
    if (Widget* found = m_root->findByName(name.text())) return found;
    // Tried last, so a match from findByName wins over the root's own name.
    if (m_root->name() == name.text()) return m_root;
    report(name.text());
    return nullptr;
}

void LayoutBinder::report(const std::string& what) const {
    // Wrong kinds end here as well, so a lenient binder ignores them just like missing widgets.
    if (m_optional) return;
    m_findings->complete = false;
    engine::reportMissing("widget", what + " in " + m_findings->source);
}

void LayoutBinder::reportWrongKind(const Widget& widget) const {
    report(widget.name() + " (found, but as a " + widget.description() + ")");
}

UITextFieldEx* LayoutBinder::editField(const WidgetName& name) const {
    Widget* field = widget(name);
    if (!field) return nullptr;
    // A field of this type, such as one swapped earlier, is returned without a second swap.
    if (auto* swapped = dynamic_cast<UITextFieldEx*>(field)) return swapped;
    UITextFieldEx* replacement = TextField2Ex(field);
    if (!replacement) reportWrongKind(*field);
    return replacement;
}

Widget* LayoutBinder::onTap(const WidgetName& name, Listener listener, std::optional<int> tag) const {
    Widget* target = widget(name);
    if (!target) return nullptr;
    target->setTouchEnabled(true);
    target->onRelease(std::move(listener));
    if (tag) target->setTag(*tag);
    return target;
}

Widget* LayoutBinder::setText(const WidgetName& name, const std::string& text) const {
    auto* holder = get<engine::TextHolder>(name);
    if (holder) holder->setText(text);
    // A null holder casts to null, so a miss needs no branch of its own.
    return dynamic_cast<Widget*>(holder);
}

Widget* LayoutBinder::setText(const WidgetName& name, const std::string& text, engine::Color3 color) const {
    // The colour is tried only after the text was set, so a missing widget is reported once, not
    // twice.
    return setText(name, text) ? setColor(name, color) : nullptr;
}

Widget* LayoutBinder::setNumber(const WidgetName& name, long long number) const {
    return setText(name, std::to_string(number));
}

std::string LayoutBinder::text(const WidgetName& name) const {
    const auto* holder = get<engine::TextHolder>(name);
    return holder ? holder->text() : "";
}

Widget* LayoutBinder::setColor(const WidgetName& name, engine::Color3 color) const {
    Widget* target = widget(name);
    // For a null target this cast gives null too, and neither branch runs.
    if (auto* button = dynamic_cast<engine::Button*>(target)) {
        button->setTitleColor(color);
    } else if (target) {
        target->setColor(color);
    }
    return target;
}

engine::ImageView* LayoutBinder::setImage(const WidgetName& name, const engine::PictureSource& picture) const {
    engine::ImageView* view = image(name);
    if (view) view->setPicture(picture);
    return view;
}

engine::LoadingBar* LayoutBinder::setPercent(const WidgetName& name, int percent) const {
    engine::LoadingBar* bar = loadingBar(name);
    if (bar) bar->setPercent(percent);
    return bar;
}

Widget* LayoutBinder::setVisible(const WidgetName& name, bool visible) const {
    Widget* target = widget(name);
    if (target) target->setVisible(visible);
    return target;
}

Widget* LayoutBinder::setAvailable(const WidgetName& name, bool available) const {
    Widget* target = widget(name);
    if (!target) return nullptr;
    target->setBright(available);
    target->setTouchEnabled(available);
    return target;
}

Widget* LayoutBinder::addCentered(const WidgetName& name, engine::Node* node, int zOrder, int tag) const {
    Widget* target = widget(name);
    // Without a node nothing is added, but the widget that was found is still returned.
    if (!target || !node) return target;
    node->setIgnoreAnchorForPosition(false);
    // With the anchor in the middle, the position set below is that of the node's centre.
    node->setAnchor({0.5f, 0.5f});
    node->setPosition(target->bounds().center());
    target->addNode(node, zOrder, tag);
    return target;
}

Widget* LayoutBinder::replace(const WidgetName& name, engine::Node* node) const {
    Widget* placeholder = widget(name);
    Widget* parent = placeholder ? placeholder->parent() : nullptr;
    // A placeholder without a parent cannot be replaced; it stays, and the null result comes
    // without a report.
    if (!parent || !node) return nullptr;
    node->setPosition(placeholder->position());
    parent->addNode(node, placeholder->zOrder(), node->tag());
    // Comes last, as removal may destroy the placeholder, whose position and z-order are read
    // above.
    placeholder->removeFromParent();
    return parent;
}
