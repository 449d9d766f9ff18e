#pragma once

#include <functional>
#include <map>

#include "engine/widget/ScrollPanel.h"

/// Builds only the rows of a long list in a scroll panel that meet its view, and a few beyond it. As the view scrolls,
/// rows that come near are built and those far away are dropped, so a list of any length costs what a screenful of
/// rows costs. Rows are laid out from the top, one `rowStep` apart; the list's owner gives the panel its inner size.
class RowWindow {
public:
    /// Rows built beyond each edge of the view, so that a fling finds them there.
    static constexpr size_t kSpareRows = 12;

    /// Builds the row of an index into the view, and gives it; null leaves a gap.
    using Build = std::function<engine::Widget*(size_t index)>;

    RowWindow() = default;
    RowWindow(const RowWindow&) = delete;
    RowWindow& operator=(const RowWindow&) = delete;
    ~RowWindow();

    /// The window follows the view from then on.
    void attach(engine::ScrollPanel* view, float rowStep);
    /// Forgets the rows built before, which the owner removes, and builds those of the new list that are near the view.
    void show(size_t rows, Build build);

    /// Calls `each` with the index and the row of every row built now.
    void eachBuiltRow(const std::function<void(size_t index, engine::Widget& row)>& each) const;

private:
    void follow();

    engine::ScrollPanel* m_view = nullptr;
    engine::Weak<engine::ScrollPanel> m_watched;
    float m_rowStep = 1;
    size_t m_rows = 0;
    Build m_build;
    std::map<size_t, engine::Widget*> m_built;
    /// Counts the lists shown, to tell when building a row showed another.
    unsigned m_shown = 0;
};
