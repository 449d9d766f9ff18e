#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "Classes/view/common/RowWindow.h"
#include "engine/widget/Widget.h"

namespace engine {
class Button;
class CharMapWidget;
class ImageView;
class LabelWidget;
class Panel;
class ScrollPanel;
}  // namespace engine

/// Fills a scroll panel with rows that are laid out like its sample row, "cellPanel_0".
///
///     m_list.show(goods.size(), [this](size_t index) {
///         m_list.addRow(goods[index].id).label("label_%d_1", goods[index].name, 28, kCream);
///     });
///
/// Only the rows that meet the view, and a few beyond it, are built (`RowWindow`): a page that changes its rows later
/// reaches only the built ones (`eachBuiltRow`).
///
/// A part is named by a pattern: filled with the row's id it is the new widget's name, and filled with 0 it is the
/// part of the sample whose place the widget takes. A `place` argument names another part of the sample instead.
class TemplateList {
public:
    /// Builds the row of an index with one `addRow`, or leaves it empty.
    using Fill = std::function<void(size_t index)>;

    /// Adds the parts of one row. Good until the list is shown again or the row is dropped.
    class Row {
    public:
        engine::Panel* panel() const { return m_panel; }

        engine::ImageView* image(const char* name, const std::string& file, const char* place = nullptr) const;
        /// A node of any kind, such as a card's picture, centred on its place.
        void picture(const char* name, engine::Node* node, const char* place = nullptr) const;
        /// In the game's font, growing to the right.
        engine::LabelWidget* label(const char* name, const std::string& text, float fontSize, engine::Color3 color,
                                   const char* place = nullptr) const;
        /// From a strip of small digits, anchored like its place.
        engine::CharMapWidget* digits(const char* name, const std::string& text, const char* place = nullptr,
                                      const char* strip = "labelatlasWhite.png") const;
        engine::Button* button(const char* name, const std::string& text, int tag, engine::Widget::Listener onTap,
                               const char* place = nullptr) const;

    private:
        friend class TemplateList;

        Row(const TemplateList& list, engine::Panel* panel, int id) : m_list(list), m_panel(panel), m_id(id) {}
        template <class Kind>
        Kind* add(const char* name, const char* place = nullptr) const;

        const TemplateList& m_list;
        engine::Panel* m_panel;
        int m_id;
    };

    /// Takes the measures of the sample and removes it. False when there is no panel, or no sample in it.
    bool init(engine::ScrollPanel* view, float rowGap = 5);

    /// Gives each row a nine-slice frame of this size, centred on it, as a part named by the pattern, in place of the
    /// panel's own background.
    void frameRows(const char* pattern, engine::Size size);

    /// Empties the list and makes room for so many rows, which `fill` builds when they come near the view. It stays
    /// scrolled as far as it can.
    void show(size_t rows, Fill fill);
    /// The same, read from its top.
    void showFromTop(size_t rows, Fill fill);
    /// Only from within `fill`. The row's panel is "cellPanel_<id>", and has the id as its tag.
    Row addRow(int id);

    /// Calls `each` with the index and the panel of every row that is built now.
    void eachBuiltRow(const std::function<void(size_t index, engine::Panel& row)>& each) const;

private:
    struct Place {
        engine::Point position;
        engine::Point anchor;
    };

    Place placeOf(const char* pattern) const;
    float rowStep() const { return m_cellSize.height + m_rowGap; }

    engine::ScrollPanel* m_view = nullptr;
    engine::Size m_cellSize;
    float m_rowGap = 0;
    std::map<std::string, Place> m_places;
    std::string m_framePattern;
    engine::Size m_frameSize;
    RowWindow m_window;
    /// The index of the row being filled, and its panel once it is added.
    std::optional<size_t> m_filling;
    engine::Panel* m_filled = nullptr;
};
