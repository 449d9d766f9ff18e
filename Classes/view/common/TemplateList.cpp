#include "Classes/view/common/TemplateList.h"

#include "Classes/util/Paths.h"
#include "engine/core/Log.h"
#include "engine/widget/BitmapFontWidget.h"
#include "engine/widget/Button.h"
#include "engine/widget/CharMapWidget.h"
#include "engine/widget/ImageView.h"
#include "engine/widget/LabelWidget.h"
#include "engine/widget/ScrollPanel.h"
#include "tavixsupport/ui/layout/LayoutBinder.h"

namespace {

constexpr int kDigitWidth = 18;
constexpr int kDigitHeight = 20;
/// Below the parts of the row.
constexpr int kFrameZOrder = -1;

}  // namespace

TemplateList::~TemplateList() {
    if (auto view = m_watched.lock()) view->onScrolled({});
}

bool TemplateList::init(engine::ScrollPanel* view, float rowGap) {
    const engine::Widget* sample = view ? LayoutBinder(view).widget("cellPanel_0") : nullptr;
    if (!sample) return false;
    m_view = view;
    m_watched = view;
    m_rowGap = rowGap;
    m_cellSize = sample->size();
    for (const auto& part : sample->children()) m_places[part->name()] = {part->position(), part->anchor()};
    // The list outlives no view of its page, and takes its listener back when it goes first.
    view->onScrolled({this, [this] { follow(); }});
    show(0, {});
    return true;
}

void TemplateList::frameRows(const char* pattern, engine::Size size) {
    m_framePattern = pattern;
    m_frameSize = size;
}

void TemplateList::show(size_t rows, Fill fill) {
    m_view->removeAllChildren();
    m_built.clear();
    ++m_shown;
    m_rows = rows;
    m_fill = std::move(fill);
    m_view->setInnerSize({m_cellSize.width, rows * rowStep()});
    follow();
}

void TemplateList::showFromTop(size_t rows, Fill fill) {
    show(0, {});
    show(rows, std::move(fill));
}

void TemplateList::follow() {
    if (m_rows == 0) return;
    // Distances from the top of the content to the top and the bottom of the view.
    const float top = m_view->innerSize().height - m_view->bounds().maxY() + m_view->container()->position().y;
    const float bottom = top + m_view->bounds().size.height;
    const auto rowAt = [this](float distance) {
        return static_cast<size_t>(std::clamp(distance / rowStep(), 0.f, static_cast<float>(m_rows)));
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
    const Fill fill = m_fill;  // a row's parts may show the list again
    const unsigned shown = m_shown;
    for (size_t index = first; index < end && fill; ++index) {
        if (m_built.contains(index)) continue;
        m_filling = index;
        fill(index);
        m_filling.reset();
        if (m_shown != shown) return;
    }
}

void TemplateList::eachBuiltRow(const std::function<void(size_t, engine::Panel&)>& each) const {
    const auto built = m_built;  // what `each` does may change the list
    for (const auto& [index, panel] : built) each(index, *panel);
}

TemplateList::Row TemplateList::addRow(int id) {
    if (!m_filling) engine::log("TemplateList: a row was added outside of its fill");
    const size_t index = m_filling.value_or(m_rows);
    auto* panel = engine::create<engine::Panel>();
    panel->setName(WidgetName("cellPanel_%d", id).text());
    panel->setTag(id);
    panel->setSize(m_cellSize);
    if (m_framePattern.empty()) {
        panel->setBackground(g_GetUICommonName("cellBg.png"));
        panel->setBackgroundNineSlice(true);
    } else {
        auto* frame = engine::create<engine::ImageView>();
        frame->setName(WidgetName(m_framePattern.c_str(), id).text());
        frame->setNineSlice(true);
        frame->setPicture(g_GetUICommonName("cellBg.png"));
        frame->setSize(m_frameSize);
        frame->setPosition({m_cellSize.width / 2, m_cellSize.height / 2});
        frame->setZOrder(kFrameZOrder);
        panel->addChild(frame);
    }
    panel->setPosition({0, m_view->innerSize().height - index * rowStep() - m_cellSize.height});
    m_view->addChild(panel);
    if (m_filling) m_built[index] = panel;
    return {*this, panel, id};
}

TemplateList::Place TemplateList::placeOf(const char* pattern) const {
    const std::string name = WidgetName(pattern, 0).text();
    const auto found = m_places.find(name);
    if (found != m_places.end()) return found->second;
    engine::reportMissing("widget", name);
    return {};
}

template <class Kind>
Kind* TemplateList::Row::add(const char* name, const char* place) const {
    auto* part = engine::create<Kind>();
    part->setName(WidgetName(name, m_id).text());
    part->setPosition(m_list.placeOf(place ? place : name).position);
    m_panel->addChild(part);
    return part;
}

engine::ImageView* TemplateList::Row::image(const char* name, const std::string& file, const char* place) const {
    auto* image = add<engine::ImageView>(name, place);
    image->setPicture(file);
    return image;
}

void TemplateList::Row::picture(const char* name, engine::Node* node, const char* place) const {
    auto* holder = add<engine::ImageView>(name, place);
    if (node) holder->addNode(node);
}

engine::LabelWidget* TemplateList::Row::label(const char* name, const std::string& text, float fontSize,
                                              engine::Color3 color, const char* place) const {
    auto* label = add<engine::LabelWidget>(name, place);
    label->setAnchor({0, 0.5f});
    label->setFontName(kGameFont);
    label->setFontSize(fontSize);
    label->setColor(color);
    label->setText(text);
    return label;
}

engine::CharMapWidget* TemplateList::Row::digits(const char* name, const std::string& text, const char* place,
                                                 const char* strip) const {
    auto* digits = add<engine::CharMapWidget>(name, place);
    digits->setAnchor(m_list.placeOf(place ? place : name).anchor);
    digits->setCharMap(g_GetUICommonName(strip), kDigitWidth, kDigitHeight, '.');
    digits->setText(text);
    return digits;
}

engine::Button* TemplateList::Row::button(const char* name, const std::string& text, int tag,
                                          engine::Widget::Listener onTap, const char* place) const {
    auto* title = engine::create<engine::BitmapFontWidget>();
    title->setFontFile(g_GetFontName("configFont.fnt"));
    title->setText(text);

    auto* button = add<engine::Button>(name, place);
    button->setPictures(g_GetUICommonName("btnB_normall.png"), g_GetUICommonName("btnB_selected.png"));
    button->setTag(tag);
    button->onRelease(std::move(onTap));
    button->addChild(title);
    return button;
}
