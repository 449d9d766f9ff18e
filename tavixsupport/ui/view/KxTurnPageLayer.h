#pragma once

#include <string>

#include "engine/control/ScrollView.h"

class KxTurnPageLayer;

/// Hears what happens in a `KxTurnPageLayer`, and may refuse a turn.
class KxTurnPageLayerDelegate : public engine::ScrollViewDelegate {
public:
    void scrollViewDidScroll(engine::ScrollView*) override {}
    /// The current page has changed.
    virtual void scrollTurnToPage(KxTurnPageLayer* /*layer*/, int /*page*/) {}
    virtual bool scrollCanTurnToPage(int /*page*/) { return true; }
    /// A drag was released before the first page (true) or beyond the last (false). The answer is not used.
    virtual bool scrollTurnToBorder(bool /*first*/) { return true; }
    virtual void clickTurnPage(KxTurnPageLayer* /*layer*/, int /*page*/) {}
};

/// Shows its children as pages of one view size each, which the finger turns; a row of points can mark the page.
class KxTurnPageLayer : public engine::ScrollView {
public:
    /// No page may have this tag.
    static constexpr int kPointRowTag = 100;

    /// Sets the look of the points of all views made from now on.
    static bool g_IniTurnPage(const char* normalImage, const char* selectedImage, engine::Size pointSize);
    /// The view starts horizontal. Give `setDelegate` a `KxTurnPageLayerDelegate`.
    static KxTurnPageLayer* create(engine::Size viewSize, engine::Node* container = nullptr, bool showPoints = false);

    int currentPage() const { return m_currentPage; }
    int pageCount() const { return m_pageCount; }
    /// False for a page out of range, or one that the delegate refuses. A silent turn is not reported to it.
    virtual bool TurnToPage(int page, bool silent, bool animated) { return TurnToPage(page, false, silent, animated); }
    bool TurnToPage(int page, bool skipVeto, bool silent, bool animated);
    /// Snaps to the page that a drag released at `point`, in the view's space, has reached.
    bool TurnToPageByMove(engine::Point point, bool skipVeto);

    virtual bool HaveChild(const engine::Node* node) const;
    /// The one or two pages in sight; -1 for none.
    virtual bool GetPageAppearIndex(int& first, int& second) const;
    /// The page that a container position shows; -1 without pages.
    virtual int GetPageIndexByPos(const engine::Point& position) const;
    engine::Point GetStartPointByPage(int page) const;

    /// When off, drags move nothing but taps are still reported.
    virtual bool SetCanScrollToTurnPage(bool can);
    /// Whether the finger can drag before the first page and beyond the last.
    virtual bool SetCanExitBorder(bool can);
    /// The share of a page that a drag must pass to turn it: above 0, and at most a half.
    bool SetTurnRadio(float ratio);
    /// Goes to the last page and back, a page every `interval` seconds.
    virtual void SetAutoTurnPage(bool on, float interval);

    // The points. Images, position and size count only for what is made after they are set.

    virtual bool SetShowPoint(bool show);
    bool SetShowPointImage(const char* normal, const char* selected);
    virtual void SetPointPosition(engine::Point position) { m_pointPosition = position; }
    virtual void SetPointSize(engine::Size size) { m_points.size = size; }

    /// Takes only the horizontal and the vertical direction. Pages already added keep their places.
    void setDirection(engine::ScrollDirection direction) override;
    using ScrollView::addChild;
    /// Appends a page.
    void addChild(engine::Node* child, int zOrder, int tag) override;

    void registerForTouches() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void visit() override;

private:
    struct PointLook {
        std::string normalImage;
        std::string selectedImage;
        engine::Size size;
    };

    static PointLook& defaultPointLook();
    KxTurnPageLayerDelegate* pageDelegate() const { return dynamic_cast<KxTurnPageLayerDelegate*>(delegate()); }

    bool isHorizontal() const { return direction() == engine::ScrollDirection::Horizontal; }
    /// The part of a point on the axis of the pages, and the reverse.
    float along(engine::Point point) const { return isHorizontal() ? point.x : point.y; }
    engine::Point onAxis(float length) const;
    float pageLength() const { return isHorizontal() ? viewSize().width : viewSize().height; }
    /// Whether a drag by `distance` heads away from the pages.
    bool headsPastBorder(float distance) const;

    void updatePointRow();
    void autoTurn();

    engine::Point m_touchStartPoint;
    bool m_canScrollToTurn = true;
    bool m_canExitBorder = false;
    bool m_showsPoints = false;
    bool m_tapMoved = false;
    bool m_autoTurnsForward = true;
    int m_currentPage = 0;
    int m_pageCount = 0;
    float m_turnRatio = 0.5f;
    PointLook m_points;
    engine::Point m_pointPosition;
};
