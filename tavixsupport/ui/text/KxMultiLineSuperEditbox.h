#pragma once

#include <list>
#include <string>
#include <vector>

#include "engine/control/ScrollView.h"
#include "tavixsupport/ui/control/TouchClip.h"
#include "tavixsupport/ui/text/TextSelection.h"
#include "tavixsupport/ui/text/cSegment.h"

namespace engine {
class Label;
class NineSlice;
class Sprite;
}  // namespace engine

class cAtlasTexture2D;

/// A read-only box of marked-up text with inline images and touchable runs. It can grow with its text, keep a log of
/// paragraphs, and be the container of a scroll view. Settings take effect when the text is next set.
class KxMultiLineSuperEditbox : public engine::Layer, public engine::ScrollViewDelegate {
public:
    /// The font serves runs whose format has none.
    static KxMultiLineSuperEditbox* create(engine::Size size, const std::string& fontName, float fontSize,
                                           bool swallow);
    KxMultiLineSuperEditbox();
    ~KxMultiLineSuperEditbox() override;
    bool initMultiLineSuperEditbox(engine::Size size, const std::string& fontName, float fontSize, bool swallow);

    /// A backslash followed by "n" breaks the line, as a newline does.
    virtual bool setText(const std::string& text);
    /// Adds a paragraph; only the last 80 are kept.
    virtual void appendText(const std::string& text);
    void ClearText() { setText(""); }
    const std::vector<cLineInfo>& lines() const { return m_lines; }
    engine::Size textSize() const { return m_textSize; }

    bool SetFont(const std::string& name, float size);
    void SetLineInterval(float interval) { m_lineInterval = interval; }
    /// Scales every image to this height; 0 leaves them as they are.
    void ScaleImageByHeight(float height) { m_imageHeight = height; }
    /// Draws the text from one texture of the box's size. A text that needs more room than that shows nothing.
    void setUsesAtlas(bool atlas) { m_usesAtlas = atlas; }
    void setDrawsFrame(bool draws) { m_drawsFrame = draws; }
    void setTopDown(bool topDown) { m_topDown = topDown; }
    void setCulls(bool culls) { m_culls = culls; }
    void setMargin(engine::Size margin) { m_margin = margin; }
    bool SetFrameBGImage(const std::string& file);

    /// Makes the box as large as its text, within the limits.
    void setAutoSize(bool autoSize) { m_autoSize = autoSize; }
    void setMinimumSize(engine::Size size) { m_minimumSize = size; }
    void setMaximumSize(engine::Size size) { m_maximumSize = size; }
    void DealAutoSize();
    void DealAutoMaxSize();
    /// Goes through the scroll view when the box is its container.
    void SetSize(engine::Size size);
    void setContentSize(const engine::Size& size) override;
    /// Places the box so that its text is centred in a rectangle of its parent. False without a text.
    bool AdjustAlignCenter(const engine::Rect& rect);

    /// In selection mode a drag selects text, and runs hear of no touches.
    void setSelectable(bool selectable) { m_selectable = selectable; }
    std::string GetSelectText() const { return m_selectable ? m_selection.text() : ""; }
    bool SetSwallowsTouche(bool swallow);
    /// Only touches inside this ancestor's box count.
    virtual bool SetClipNode(engine::Node* node);
    virtual bool isTouchInside(engine::Touch* touch);

    void scrollViewDidScroll(engine::ScrollView* view) override;
    virtual void setColorValue(const std::string& /*text*/, int /*value*/) {}

    void onEnter() override;
    void onExit() override;
    void visit() override;
    /// The box's children are its own to manage.
    void removeChild(engine::Node*, bool /*cleanUp*/ = true) override {}
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

protected:
    /// Runs on the text before it is parsed.
    virtual void PreProcessText();
    /// Runs after `setText` has parsed, for a subclass that adjusts the runs.
    virtual void PreProcessTextEx() {}
    virtual void BeginDraw() {}
    virtual void EndDraw() {}

    std::string m_text;
    /// A list, because lines point into the paragraphs.
    std::list<cSegment> m_paragraphs;

private:
    void addParagraph(const std::string& text);
    void formatText();
    void DealTextLines();
    void placePieces(cLineInfo& line, float y) const;
    void showImage(const cSegmentPropertyInfo& piece);
    void showLabel(const cSegmentPropertyInfo& piece);
    void showAtlas(cAtlasTexture2D& atlas);
    void setVisibleRect(const engine::Rect& rect);
    void drawSelection();
    void drawIfInView(engine::Node& node) const;
    cSegmentProperty* runAt(engine::Touch* touch) const;
    cSegment& touchSegment();

    const std::string m_segmentName;
    std::string m_fontName;
    float m_fontSize = 0;
    float m_lineInterval = 4;
    float m_imageHeight = 0;
    engine::Size m_margin{5, 0};
    engine::Size m_minimumSize{50, 50};
    engine::Size m_maximumSize{500, 500};
    bool m_drawsFrame = true;
    bool m_topDown = true;
    bool m_culls = true;
    bool m_autoSize = false;
    bool m_selectable = false;
    bool m_usesAtlas = false;

    std::vector<cLineInfo> m_lines;
    engine::Size m_textSize;
    engine::Rect m_visibleRect;

    /// Labels and sprites are kept from one layout to the next; only the first so many are in use.
    std::vector<engine::Ref<engine::Label>> m_labels;
    size_t m_usedLabels = 0;
    std::vector<engine::Ref<engine::Sprite>> m_images;
    size_t m_usedImages = 0;
    std::vector<engine::Ref<engine::Node>> m_atlasNodes;
    engine::Ref<engine::NineSlice> m_frame;
    engine::Ref<engine::NineSlice> m_highlight;

    TouchClip m_clip;
    engine::Point m_pressLocation;
    TextSelection m_selection{m_lines};
};
