/*
 * Turns marked-up text into placed pieces and draws them. Text is parsed into `m_paragraphs`,
 * `formatText` breaks all their runs into `m_lines`, and `DealTextLines` gives each piece a
 * rectangle and shows it through a sprite, a label or the atlas. `visit` draws those nodes itself,
 * and touches are matched against the same rectangles. The pieces in `m_lines` point at runs owned
 * by `m_paragraphs`, so a change to the paragraphs must be followed by `formatText` before
 * anything draws or looks up a touch.
 */
#include "tavixsupport/ui/text/KxMultiLineSuperEditbox.h"

#include <array>

#include "common/text/StringUtils.h"
#include "common/text/Utf8.h"
#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/NineSlice.h"
#include "engine/text/Label.h"
#include "tavixsupport/ui/TouchRules.h"
#include "tavixsupport/ui/text/LineBreaker.h"
#include "tavixsupport/ui/text/cAtlasTexture2D.h"
#include "tavixsupport/ui/text/cTextFormatManager.h"

using namespace engine;

namespace {

constexpr int kTouchPriority = 1;
constexpr size_t kParagraphLimit = 80;
constexpr unsigned kAtlasLineTolerance = 10;

// Counts "1", "2" and so on, so that no two boxes share a segment in the format manager.
std::string uniqueName() {
    static unsigned lastId = 0;
    return std::to_string(++lastId);
}

// The colour is packed as 0xRRGGBB: 0xFF8000 gives 255, 128, 0. The casts drop whatever lies above
// the low 24 bits.
Color3 colorOf(const cSegmentProperty& run) {
    return {static_cast<uint8_t>(run.color >> 16), static_cast<uint8_t>(run.color >> 8),
            static_cast<uint8_t>(run.color)};
}

/// Left, centre and right each have a pen of their own on a line.
size_t penOf(const cSegmentPropertyInfo& piece) {
    // The value indexes the arrays in `placePieces`, where 1 is the centred group and 2 the right
    // one; `at` throws there for anything above 2.
    return static_cast<size_t>(piece.run->alignment);
}

template <class Kind>
Kind* addAtCorner(Node& parent, Kind* child) {
    if (!child) return nullptr;
    child->setAnchor({0, 0});
    parent.addChild(child);
    return child;
}

}  // namespace

KxMultiLineSuperEditbox* KxMultiLineSuperEditbox::create(Size size, const std::string& fontName, float fontSize,
                                                         bool swallow) {
    using Box = KxMultiLineSuperEditbox;
    return engine::create<Box, &Box::initMultiLineSuperEditbox>(size, fontName, fontSize, swallow);
}

KxMultiLineSuperEditbox::KxMultiLineSuperEditbox() : m_segmentName(uniqueName()) {}

KxMultiLineSuperEditbox::~KxMultiLineSuperEditbox() {
    // The manager was handed this box's pointer along with the name, so the entry must not outlive
    // the box.
    cTextFormatManager::GetInstance()->RemoveSegment(m_segmentName);
}

bool KxMultiLineSuperEditbox::initMultiLineSuperEditbox(Size size, const std::string& fontName, float fontSize,
                                                        bool swallow) {
    SetFont(fontName, fontSize);
    m_frame = addAtCorner(*this, NineSlice::create("common/layerbg_2.png"));
    // Comes after the frame is made, because this call also stretches the frame to the box.
    setContentSize(size);
    // Widens the limits to admit the initial size: a box of 600 x 30 turns the defaults into a
    // minimum of 50 x 30 and a maximum of 600 x 500.
    m_maximumSize = {std::max(m_maximumSize.width, size.width), std::max(m_maximumSize.height, size.height)};
    m_minimumSize = {std::min(m_minimumSize.width, size.width), std::min(m_minimumSize.height, size.height)};
    setSwallowsTouches(swallow);
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    return true;
}

bool KxMultiLineSuperEditbox::SetFont(const std::string& name, float size) {
    m_fontName = name;
    m_fontSize = size;
    return true;
}

bool KxMultiLineSuperEditbox::SetFrameBGImage(const std::string& file) {
    if (!m_frame) return false;
    const Size size = m_frame->contentSize();
    // The insets are passed as a copy, so the frame cannot overwrite its own argument while it is
    // set up again.
    if (!m_frame->initWithFile(file, Rect(m_frame->capInsets()))) return false;
    m_frame->setContentSize(size);
    m_frame->setOpacity(255);
    return true;
}

// Text

bool KxMultiLineSuperEditbox::setText(const std::string& text) {
    // From here until `formatText` the pieces in `m_lines` point at destroyed runs, so an override
    // of `PreProcessTextEx` must not follow them.
    m_paragraphs.clear();
    addParagraph(text);
    PreProcessTextEx();
    formatText();
    return true;
}

void KxMultiLineSuperEditbox::appendText(const std::string& text) {
    if (text.empty()) return;
    // `m_text` holds only the latest paragraph. It is empty before the first text and after
    // `ClearText`, and then `setText` replaces the empty paragraph instead of adding a second one.
    if (m_text.empty()) {
        setText(text + "\n");
        return;
    }
    addParagraph(text + "\n");
    // The 81st paragraph pushes out the oldest. Lines still point into that one until `formatText`
    // rebuilds them.
    if (m_paragraphs.size() > kParagraphLimit) m_paragraphs.pop_front();
    formatText();
}

void KxMultiLineSuperEditbox::addParagraph(const std::string& text) {
    m_text = text;
    PreProcessText();
    touchSegment().ClearMoveSp();
    // Parses `m_text` and not the parameter, because `PreProcessText` edits the member in place.
    m_paragraphs.emplace_back(this).ParseText(m_text, m_fontName, m_fontSize);
}

void KxMultiLineSuperEditbox::PreProcessText() {
    nsCommon::StringReplaceAllFast(m_text, "\\n", "\n");
}

void KxMultiLineSuperEditbox::formatText() {
    // The margin is taken off both sides: a box 300 wide with the default margin of 5 breaks its
    // lines at 290.
    LineBreaker breaker(contentSize().width - 2 * m_margin.width, m_lineInterval, m_imageHeight);
    for (cSegment& paragraph : m_paragraphs) paragraph.forEachLeaf([&](cSegmentProperty& run) { breaker.add(run); });
    m_selection.clear();
    m_lines = breaker.takeLines();
    // The size must be settled before the pieces are placed, since centred, right-aligned and
    // top-down positions are measured from the box's far edges.
    DealAutoSize();
    DealTextLines();
}

// Size

void KxMultiLineSuperEditbox::DealAutoSize() {
    // Limits that contradict each other by more than the tolerance switch the resizing off.
    if (!m_autoSize || m_minimumSize.width > m_maximumSize.width + kTextEpsilon ||
        m_minimumSize.height > m_maximumSize.height + kTextEpsilon) {
        return;
    }
    Size wanted;
    for (const cLineInfo& line : m_lines) wanted = {std::max(wanted.width, line.width), wanted.height + line.height};
    SetSize({std::min(std::max(wanted.width, m_minimumSize.width), m_maximumSize.width),
             std::min(std::max(wanted.height, m_minimumSize.height), m_maximumSize.height)});
}

void KxMultiLineSuperEditbox::DealAutoMaxSize() {
    if (m_autoSize) SetSize(m_maximumSize);
}

void KxMultiLineSuperEditbox::SetSize(Size size) {
    // A box without a parent sizes itself, as the cast of a null pointer gives null.
    Node* sized = dynamic_cast<ScrollView*>(parent()) ? parent() : this;
    sized->setContentSize(size);
}

void KxMultiLineSuperEditbox::setContentSize(const Size& size) {
    Layer::setContentSize(size);
    // Inside a scroll view only a part may show, and `scrollViewDidScroll` sets that part instead.
    if (!dynamic_cast<ScrollView*>(parent())) setVisibleRect({{}, size});
}

void KxMultiLineSuperEditbox::scrollViewDidScroll(ScrollView* view) {
    // The window's origin in the box's coordinates is the negated position: a box at (0, -200)
    // shows what starts at y 200. The frame follows this rectangle, so the background seems to
    // stand still while the text scrolls.
    setVisibleRect({-position(), view->viewSize()});
}

void KxMultiLineSuperEditbox::setVisibleRect(const Rect& rect) {
    m_visibleRect = rect;
    if (!m_frame) return;
    m_frame->setPosition(rect.origin);
    m_frame->setContentSize(rect.size);
}

bool KxMultiLineSuperEditbox::AdjustAlignCenter(const Rect& rect) {
    if (m_textSize.isEmpty()) return false;
    // Top-down text hangs from the box's upper edge. With a box 100 high and text 40 high, the
    // text's middle is 80 above the bottom, and the rise is 20 - 100 = -80.
    const float rise = m_textSize.height / 2 - contentSize().height;
    setIgnoreAnchorForPosition(false);
    setAnchor({0, 0});
    setPosition(rect.center() + Point{-m_textSize.width / 2, m_topDown ? rise : -rise});
    return true;
}

// Layout

void KxMultiLineSuperEditbox::DealTextLines() {
    const Size size = contentSize();
    m_usedLabels = m_usedImages = 0;
    // Clamped at 0 because converting a negative float to unsigned is undefined.
    cAtlasTexture2D atlas(static_cast<unsigned>(std::max(0.f, size.width)),
                          static_cast<unsigned>(std::max(0.f, size.height)), kAtlasLineTolerance, true);
    float y = m_margin.height;
    for (cLineInfo& line : m_lines) {
        placePieces(line, m_topDown ? size.height - y - line.height : y);
        y += line.height;
        for (const cSegmentPropertyInfo& piece : line.pieces) {
            // A lone newline has nothing to show, and the atlas would refuse the whole text for it.
            if (piece.rect.size.isEmpty()) continue;
            const cSegmentProperty& run = *piece.run;
            if (piece.isImage()) {
                showImage(piece);
            } else if (m_usesAtlas) {
                atlas.AddImageInfo(nsCommon::g_GetUTF8FromUnicode(piece.text), piece.rect, run.fontName, run.fontSize,
                                   run.alignment, VerticalAlign::Center, colorOf(run));
            } else {
                showLabel(piece);
            }
        }
    }
    // `y` already holds the first margin, so one more is added. The width is the whole box's, and
    // the height stops at the box's.
    m_textSize = {size.width, std::min(y + m_margin.height, size.height)};
    // Called even when the atlas is unused, since it also removes the nodes of the previous
    // layout.
    showAtlas(atlas);
}

void KxMultiLineSuperEditbox::placePieces(cLineInfo& line, float y) const {
    // The centred and right pens depend on the total width of their group, so the widths are
    // summed before anything is placed. In a box 300 wide with margin 5, a centred 80 and a
    // right-aligned 60 start at 110 and 235. The groups take no account of each other.
    std::array<float, 3> widths{};
    for (const cSegmentPropertyInfo& piece : line.pieces) widths.at(penOf(piece)) += piece.rect.size.width;
    const float boxWidth = contentSize().width;
    std::array<float, 3> pens{m_margin.width, (boxWidth - widths[1]) / 2, boxWidth - m_margin.width - widths[2]};
    for (cSegmentPropertyInfo& piece : line.pieces) {
        float& pen = pens[penOf(piece)];
        piece.rect.origin = {pen, y};
        pen += piece.rect.size.width;
    }
}

void KxMultiLineSuperEditbox::showImage(const cSegmentPropertyInfo& piece) {
    Texture* texture = TextureCache::instance().load(piece.run->GetImageName());
    // The piece keeps its place in the line, so a picture that fails to load leaves a gap.
    if (!texture) return;
    // The pool grows only when all its sprites are in use. Surplus ones stay children, but `visit`
    // passes over them.
    if (m_usedImages == m_images.size()) m_images.emplace_back(addAtCorner(*this, Sprite::create()));
    Sprite& sprite = *m_images[m_usedImages++];
    sprite.initWithTexture(texture, {{}, texture->size()});
    // One factor serves both axes, which keeps the proportions: a texture 32 high in a piece 24
    // high is scaled by 0.75.
    sprite.setScale(piece.rect.size.height / texture->size().height);
    sprite.setPosition(piece.rect.origin);
}

void KxMultiLineSuperEditbox::showLabel(const cSegmentPropertyInfo& piece) {
    // A reused label still carries another piece's settings, so each one is written again below.
    if (m_usedLabels == m_labels.size()) m_labels.emplace_back(addAtCorner(*this, Label::create()));
    Label& label = *m_labels[m_usedLabels++];
    label.setFontName(piece.run->fontName);
    label.setFontSize(piece.run->fontSize);
    label.setDimensions(piece.rect.size);
    label.setHorizontalAlign(piece.run->alignment);
    label.setText(nsCommon::g_GetUTF8FromUnicode(piece.text));
    label.setColor(colorOf(*piece.run));
    label.setPosition(piece.rect.origin);
}

void KxMultiLineSuperEditbox::showAtlas(cAtlasTexture2D& atlas) {
    // Names the base class because this class's own `removeChild` does nothing.
    for (const Ref<Node>& node : std::exchange(m_atlasNodes, {})) Layer::removeChild(node);
    atlas.StartAtals(this);
    for (size_t index = 0; index < atlas.GetAddNodeCount(); ++index) {
        if (Node* node = atlas.GetAddNodeByIndex(index)) m_atlasNodes.emplace_back(node);
    }
}

// Drawing

void KxMultiLineSuperEditbox::visit() {
    if (!isVisibleInTree()) return;
    Renderer::instance().pushMatrix();
    applyTransform();
    BeginDraw();
    if (m_drawsFrame && m_frame) m_frame->visit();
    if (m_selectable) drawSelection();
    for (const Ref<Node>& node : m_atlasNodes) node->visit();
    for (size_t index = 0; index < m_usedLabels; ++index) drawIfInView(*m_labels[index]);
    for (size_t index = 0; index < m_usedImages; ++index) drawIfInView(*m_images[index]);
    EndDraw();
    Renderer::instance().popMatrix();
}

void KxMultiLineSuperEditbox::drawIfInView(Node& node) const {
    // Both rectangles are in the box's coordinates. Atlas nodes do not come through here and are
    // drawn whole.
    if (!m_culls || node.boundingBox().intersects(m_visibleRect)) node.visit();
}

void KxMultiLineSuperEditbox::drawSelection() {
    for (const Rect& area : m_selection.highlights()) {
        // Made on first need. The one node is then moved, resized and drawn again for each
        // rectangle.
        if (!m_highlight) m_highlight = addAtCorner(*this, NineSlice::create("common/selectbg.png"));
        if (!m_highlight) return;
        m_highlight->setPosition(area.origin);
        m_highlight->setContentSize(area.size);
        m_highlight->visit();
    }
}

// Touch

bool KxMultiLineSuperEditbox::SetSwallowsTouche(bool swallow) {
    setSwallowsTouches(swallow);
    return true;
}

bool KxMultiLineSuperEditbox::SetClipNode(Node* node) {
    m_clip.setNode(node);
    return true;
}

void KxMultiLineSuperEditbox::onEnter() {
    m_clip.forgetUnlessAncestorOf(*this);
    Layer::onEnter();
}

void KxMultiLineSuperEditbox::onExit() {
    m_clip.forget();
    Layer::onExit();
}

bool KxMultiLineSuperEditbox::isTouchInside(Touch* touch) {
    // A box without a parent skips the test against its own bounds.
    return isVisibleInTree() && m_clip.admits(*touch) && (!parent() || isInsideBox(*this, touch->location()));
}

bool KxMultiLineSuperEditbox::onTouchBegan(Touch* touch) {
    if (!isTouchInside(touch)) return false;
    m_pressLocation = touch->location();
    if (m_selectable) return m_selection.begin(toNodeSpace(m_pressLocation));
    cSegmentProperty* run = runAt(touch);
    touchSegment().OnBegan(run);
    // A press that hits no run is declined, though the touch segment has already been told of the
    // null run.
    return run != nullptr;
}

void KxMultiLineSuperEditbox::onTouchMoved(Touch* touch) {
    if (m_selectable) {
        m_selection.extend(toNodeSpace(touch->location()));
        if (const std::string text = GetSelectText(); !text.empty()) engine::log("GetSelectText = %s", text.c_str());
    } else if (cSegmentProperty* run = isTouchInside(touch) ? runAt(touch) : nullptr) {
        touchSegment().OnBegan(run);
    } else {
        touchSegment().OnEnd();
    }
}

void KxMultiLineSuperEditbox::onTouchEnded(Touch* touch) {
    // Compares only where the touch began and ended, not the path between them.
    if (isTap(m_pressLocation, touch->location())) {
        touchSegment().OnEnd();
    } else {
        touchSegment().ClearMoveSp();
    }
}

// Relies on the rectangles from the last `placePieces`; the first match in line order wins. The
// run belongs to `m_paragraphs`, so the pointer is good only until the text changes.
cSegmentProperty* KxMultiLineSuperEditbox::runAt(Touch* touch) const {
    const Point point = toNodeSpace(touch->location());
    for (const cLineInfo& line : m_lines) {
        for (const cSegmentPropertyInfo& piece : line.pieces) {
            if (piece.rect.contains(point)) return piece.run;
        }
    }
    return nullptr;
}

// A segment apart from the paragraphs, which hears of presses and releases on their runs. It is
// looked up by name at each call, not kept.
cSegment& KxMultiLineSuperEditbox::touchSegment() {
    return *cTextFormatManager::GetInstance()->GetSegment(m_segmentName, this);
}
