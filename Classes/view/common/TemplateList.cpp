/*
 * Copies the arrangement of a sample row into rows built in code, and leaves to the row window
 * which of them exist at a time. init must come first: it measures the sample and notes where its
 * named parts sit, after which the sample is removed with the other children. For a row near the
 * view the window calls back into the fill, which calls addRow and adds parts through the Row it
 * gets.
 */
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

bool TemplateList::init(engine::ScrollPanel* view, float rowGap) {
    const engine::Widget* sample = view ? LayoutBinder(view).widget("cellPanel_0") : nullptr;
    if (!sample) return false;
    m_view = view;
    m_rowGap = rowGap;
    m_cellSize = sample->size();
    // Noted before the show below empties the panel, sample included.
    for (const auto& part : sample->children()) m_places[part->name()] = {part->position(), part->anchor()};
    m_window.attach(view, rowStep());
    show(0, {});
    return true;
}

// Acts on rows built from then on: with a pattern set, addRow puts the background in an image of
// its own instead of on the panel.
void TemplateList::frameRows(const char* pattern, engine::Size size) {
    m_framePattern = pattern;
    m_frameSize = size;
}

void TemplateList::show(size_t rows, Fill fill) {
    // The window builds rows at once, and addRow measures from the inner height, so the old rows
    // must go and the new height be set before the window is told.
    m_view->removeAllChildren();
    m_view->setInnerSize({m_cellSize.width, rows * rowStep()});
    m_window.show(rows, [this, fill = std::move(fill)](size_t index) -> engine::Widget* {
        if (!fill) return nullptr;
        // m_filling tells addRow which row it is making, and m_filled brings the panel back. A
        // fill should add one row at most, as only the last one is handed to the window to drop
        // later; adding none leaves a gap.
        m_filling = index;
        m_filled = nullptr;
        fill(index);
        m_filling.reset();
        return m_filled;
    });
}

void TemplateList::showFromTop(size_t rows, Fill fill) {
    show(0, {});
    show(rows, std::move(fill));
}

void TemplateList::eachBuiltRow(const std::function<void(size_t, engine::Panel&)>& each) const {
    m_window.eachBuiltRow([&](size_t index, engine::Widget& row) { each(index, static_cast<engine::Panel&>(row)); });
}

TemplateList::Row TemplateList::addRow(int id) {
    if (!m_filling) engine::log("TemplateList: a row was added outside of its fill");
    const size_t index = m_filling.value_or(0);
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
    // Heights count from the bottom, so row 0 sits highest: with an inner height of 550, a step of
    // 110 and cells of 100, rows 0, 1 and 4 lie at 450, 340 and 10.
    panel->setPosition({0, m_view->innerSize().height - index * rowStep() - m_cellSize.height});
    m_view->addChild(panel);
    if (m_filling) m_filled = panel;
    return {*this, panel, id};
}

TemplateList::Place TemplateList::placeOf(const char* pattern) const {
    // The sample's parts are looked up with id 0: in row 7 the pattern icon_%d names the new part
    // icon_7 but finds its place under icon_0. An unknown name is reported and yields a default
    // place.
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
    // A null node still leaves the named holder in the row.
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
    // The tag is the caller's choice and need not be the row's id.
    button->setTag(tag);
    button->onRelease(std::move(onTap));
    button->addChild(title);
    return button;
}
