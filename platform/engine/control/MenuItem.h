#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/control/PressZoom.h"
#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "engine/scene/Node.h"

namespace engine {

/// Is given the item that was activated.
using MenuCallback = Callback<Node*>;

/// An area of a `Menu` that can be tapped. It shows nothing by itself.
class MenuItem : public Node {
public:
    static MenuItem* create(const MenuCallback& callback = {}) { return engine::create<MenuItem>(callback); }
    MenuItem();
    bool init(const MenuCallback& callback = {});

    void setCallback(const MenuCallback& callback) { m_callback = callback; }
    /// Calls the callback, unless the item is disabled.
    virtual void activate();

    /// An item is selected while a finger rests on it.
    virtual void select();
    virtual void unselect();
    bool isSelected() const { return m_selected; }

    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }

protected:
    /// Called after each change of the selected or enabled state.
    virtual void showState() {}

private:
    MenuCallback m_callback;
    bool m_selected = false;
    bool m_enabled = true;
};

/// An item that shows one of three nodes, and has the size of the normal one. The other two are optional.
class SpriteMenuItem : public MenuItem {
public:
    static SpriteMenuItem* create(Node* normal, Node* selected, Node* disabled, const MenuCallback& callback = {}) {
        return engine::create<SpriteMenuItem>(normal, selected, disabled, callback);
    }
    bool init(Node* normal, Node* selected, Node* disabled, const MenuCallback& callback);

    Node* normalImage() const { return m_normal; }
    Node* selectedImage() const { return m_selectedImage; }
    Node* disabledImage() const { return m_disabled; }

protected:
    void showState() override;

private:
    Ref<Node> m_normal;
    Ref<Node> m_selectedImage;
    Ref<Node> m_disabled;
};

/// A sprite item made from picture files. An empty name leaves the selected or the disabled picture out.
class ImageMenuItem : public SpriteMenuItem {
public:
    static ImageMenuItem* create(const std::string& normal, const std::string& selected,
                                 const std::string& disabled = {}, const MenuCallback& callback = {}) {
        return engine::create<ImageMenuItem>(normal, selected, disabled, callback);
    }
    bool init(const std::string& normal, const std::string& selected, const std::string& disabled,
              const MenuCallback& callback);
};

/// An item that shows a label, larger while it is selected and gray while it is disabled.
class LabelMenuItem : public MenuItem {
public:
    static LabelMenuItem* create(Node* label, const MenuCallback& callback = {}) {
        return engine::create<LabelMenuItem>(label, callback);
    }
    bool init(Node* label, const MenuCallback& callback);

    Node* label() const { return m_label; }
    void setEnabled(bool enabled) override;

protected:
    void showState() override;

private:
    Ref<Node> m_label;
    Color3 m_enabledColor;
    PressZoom m_zoom;
};

/// An item that shows one of several others, and turns to the next before it calls its callback.
class ToggleMenuItem : public MenuItem {
public:
    static ToggleMenuItem* create(const std::vector<MenuItem*>& items, const MenuCallback& callback = {}) {
        return engine::create<ToggleMenuItem>(items, callback);
    }
    bool init(const std::vector<MenuItem*>& items, const MenuCallback& callback);

    std::size_t selectedIndex() const { return m_index; }
    /// Does not call the callback. An index out of range is ignored.
    void setSelectedIndex(std::size_t index);
    void activate() override;

protected:
    void showState() override;

private:
    std::vector<Ref<MenuItem>> m_items;
    std::size_t m_index = 0;
};

}  // namespace engine
