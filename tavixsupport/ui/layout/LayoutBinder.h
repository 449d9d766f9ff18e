#pragma once

#include "engine/widget/BitmapFontWidget.h"
#include "engine/widget/Button.h"
#include "engine/widget/CharMapWidget.h"
#include "engine/widget/ImageView.h"
#include "engine/widget/LabelWidget.h"
#include "engine/widget/LoadingBar.h"
#include "engine/widget/PageView.h"
#include "engine/widget/ScrollPanel.h"
#include "engine/widget/WidgetLayer.h"
#include "tavixsupport/ui/layout/WidgetName.h"

#include <memory>
#include <optional>
#include <string>

class UITextFieldEx;

/// How a layout is loaded and hosted.
struct LayoutOptions {
    /// Of the hosting layer; lower is asked first.
    std::optional<int> touchPriority = {};
    /// Whether a touch that hits a widget is kept from what lies below. Only for a layer that the binder makes.
    // Also for the layers that are called plain: a touch on one of their widgets would also work the screen beneath.
    bool swallow = true;
    /// Keeps the parsed file for the next load: for list rows.
    bool keepParsed = false;
    /// Of the layout's top widget.
    std::optional<int> tag = {};
};

/// Loads a layout and wires its widgets to a screen by name.
///
///     LayoutBinder layout(*this, "content/ui/shop.json");
///     m_list = layout.scrollPanel("goods");
///     layout.setText("title", shop.name);
///     layout.onTap("close", this, &ShopPage::close);
///     layout.in("footer").onTap({"page_%d", i}, this, [=, this] { showPage(i); });
///     layout.optional().setVisible("saleBadge", shop.hasSale);
///     return layout.complete();
///
/// A widget that is missing, or of another kind, is reported; the call then does nothing and gives null, and
/// `complete()` turns false. A binder is a cheap handle that does not keep the layout alive: use it and let it go, or
/// hold it as a member of the screen that shows the layout.
class LayoutBinder {
public:
    using Listener = engine::Widget::Listener;

    /// Bound to nothing, until another binder is assigned to it.
    LayoutBinder();
    /// Loads a layout into a new `UILayerEx`, which becomes a child of the node.
    LayoutBinder(engine::Node& parent, const std::string& path, const LayoutOptions& options = {});
    /// Loads a layout into the layer itself: a screen that is an `engine::WidgetLayer` or a `UILayerEx`.
    LayoutBinder(engine::WidgetLayer& layer, const std::string& path, const LayoutOptions& options = {});
    /// Loads a layout as a child of a widget: a row of a list.
    LayoutBinder(engine::Widget& parent, const std::string& path, const LayoutOptions& options = {});
    /// Binds within widgets that are already loaded.
    explicit LayoutBinder(engine::Widget* root);
    explicit LayoutBinder(engine::WidgetLayer& layer);

    /// False when the layout failed to load, or when this binder or one made from it missed a widget.
    bool complete() const;
    /// The layout's top widget, or the widget given to `in`.
    engine::Widget* root() const { return m_root.get(); }
    /// The hosting layer; null for a binder that was given a widget.
    engine::WidgetLayer* layer() const { return m_layer.get(); }

    /// A binder for what is inside one widget, for names that occur more than once.
    LayoutBinder in(const WidgetName& name) const;
    /// A binder that does not mind missing widgets.
    LayoutBinder optional() const;
    bool has(const WidgetName& name) const { return optional().widget(name) != nullptr; }

    // Widgets by kind. The search takes in the root itself.

    template <typename Kind>
    Kind* get(const WidgetName& name) const {
        engine::Widget* found = widget(name);
        auto* typed = dynamic_cast<Kind*>(found);
        if (found && !typed) {
            reportWrongKind(*found);
        }
        return typed;
    }
    engine::Widget* widget(const WidgetName& name) const;
    engine::Panel* panel(const WidgetName& name) const { return get<engine::Panel>(name); }
    engine::Button* button(const WidgetName& name) const { return get<engine::Button>(name); }
    engine::ImageView* image(const WidgetName& name) const { return get<engine::ImageView>(name); }
    engine::LabelWidget* label(const WidgetName& name) const { return get<engine::LabelWidget>(name); }
    engine::CharMapWidget* charMap(const WidgetName& name) const { return get<engine::CharMapWidget>(name); }
    engine::BitmapFontWidget* bitmapFont(const WidgetName& name) const { return get<engine::BitmapFontWidget>(name); }
    engine::LoadingBar* loadingBar(const WidgetName& name) const { return get<engine::LoadingBar>(name); }
    engine::ScrollPanel* scrollPanel(const WidgetName& name) const { return get<engine::ScrollPanel>(name); }
    engine::PageView* pageView(const WidgetName& name) const { return get<engine::PageView>(name); }
    /// The text field of that name, swapped on first use for one that opens the platform's keyboard.
    UITextFieldEx* editField(const WidgetName& name) const;

    // Each of the following gives the widget that it acted on.

    /// Makes a widget of any kind touchable and calls the listener on a click. A tag tells like widgets apart.
    engine::Widget* onTap(const WidgetName& name, Listener listener, std::optional<int> tag = {}) const;
    /// The handler is a member function of the target or a lambda, and takes the widget or nothing.
    template <typename Target, typename Handler>
    engine::Widget* onTap(const WidgetName& name, Target* target, Handler handler, std::optional<int> tag = {}) const {
        return onTap(name, Listener{target, std::move(handler)}, tag);
    }

    /// For every kind that shows a text: the three labels, a button's title, a text field.
    engine::Widget* setText(const WidgetName& name, const std::string& text) const;
    engine::Widget* setText(const WidgetName& name, const std::string& text, engine::Color3 color) const;
    engine::Widget* setNumber(const WidgetName& name, long long number) const;
    std::string text(const WidgetName& name) const;
    /// Of a button, the title's colour.
    engine::Widget* setColor(const WidgetName& name, engine::Color3 color) const;
    engine::ImageView* setImage(const WidgetName& name, const engine::PictureSource& picture) const;
    engine::LoadingBar* setPercent(const WidgetName& name, int percent) const;
    /// A hidden widget takes no touches, nor does anything in it.
    engine::Widget* setVisible(const WidgetName& name, bool visible) const;
    /// Bright and touchable, or dimmed and not.
    engine::Widget* setAvailable(const WidgetName& name, bool available) const;

    /// Adds a node to a widget, centred on it.
    engine::Widget* addCentered(const WidgetName& name, engine::Node* node, int zOrder = 0, int tag = -1) const;
    /// Puts a node in a placeholder's stead, at its position and z-order, and gives the placeholder's parent.
    /// The node keeps its own anchor.
    engine::Widget* replace(const WidgetName& name, engine::Node* node) const;

private:
    struct Findings;

    void report(const std::string& what) const;
    void reportWrongKind(const engine::Widget& widget) const;

    std::shared_ptr<Findings> m_findings;
    engine::Weak<engine::Widget> m_root;
    engine::Weak<engine::WidgetLayer> m_layer;
    bool m_optional = false;
};
