#include "Classes/view/common/RowWindow.h"

#include <algorithm>

RowWindow::~RowWindow() {
    if (auto view = m_watched.lock()) view->onScrolled({});
}

void RowWindow::attach(engine::ScrollPanel* view, float rowStep) {
    m_view = view;
    m_watched = view;
    m_rowStep = std::max(rowStep, 1.f);
    // The window takes its listener back when it goes before the view.
    if (view) view->onScrolled({this, [this] { follow(); }});
}

void RowWindow::show(size_t rows, Build build) {
    m_built.clear();
    ++m_shown;
    m_rows = rows;
    m_build = std::move(build);
    follow();
}

void RowWindow::follow() {
    if (!m_view || m_rows == 0) return;
    // Distances from the top of the content to the top and the bottom of the view.
    const float top = m_view->innerSize().height - m_view->bounds().maxY() + m_view->container()->position().y;
    const float bottom = top + m_view->bounds().size.height;
    const auto rowAt = [this](float distance) {
        return static_cast<size_t>(std::clamp(distance / m_rowStep, 0.f, static_cast<float>(m_rows)));
    };
    const size_t first = rowAt(top) - std::min(rowAt(top), kSpareRows);
    const size_t end = std::min(m_rows, rowAt(bottom) + 1 + kSpareRows);

    for (auto row = m_built.begin(); row != m_built.end();) {
        if (row->first >= first && row->first < end) {
            ++row;
            continue;
        }
        m_view->removeChild(row->second);
        row = m_built.erase(row);
    }
    const Build build = m_build;  // a row's parts may show another list
    const unsigned shown = m_shown;
    for (size_t index = first; index < end && build; ++index) {
        if (m_built.contains(index)) continue;
        engine::Widget* row = build(index);
        if (m_shown != shown) return;
        if (row) m_built[index] = row;
    }
}

void RowWindow::eachBuiltRow(const std::function<void(size_t, engine::Widget&)>& each) const {
    const auto built = m_built;  // what `each` does may change the list
    for (const auto& [index, row] : built) each(index, *row);
}
