#pragma once

#include <memory>
#include <optional>
#include <string>

#include "desktop/host/PaintedOverlay.h"
#include "engine/core/Object.h"

namespace desktop {

class PageOpening;
class WebPage;

/// Shows a local HTML page above the game, with scrolling, links and a close button, and reports to the web binding.
/// While it is open it takes all input. Points are the game's.
class WebView : public engine::Object, public PaintedOverlay {
public:
    WebView();
    ~WebView() override;

    // What the library asks for

    /// The finished load is reported in the next frame after the page is shown, when the caller has bound its labels.
    /// The page, and those that its links lead to, may read only what lies in its folder. While a page is tried apart
    /// the game goes on, and the loading page stands in for it.
    void open(const std::string& path);
    /// Closes without reporting it.
    void close();
    /// Understands the binding's two scripts: setting an element's innerHTML, and setting the location's hash.
    void runScript(const std::string& script);
    void setCloseButtonVisible(bool visible);

    // What the player sees

    bool isOpen() const { return m_page != nullptr || m_opening != nullptr; }
    /// Whether the page asked for is still being tried apart.
    bool isWaiting() const { return m_opening != nullptr; }
    /// The page shown, which is the loading page while another is tried.
    std::string path() const;
    /// The text of the element with this id, or of the whole page.
    std::string text(const std::string& id = {}) const;
    float scrollOffset() const { return m_scroll; }
    /// Where the link with this target is now, which may be outside the view.
    std::optional<engine::Point> linkPosition(const std::string& target) const;
    engine::Point closeButtonPosition() const;
    engine::Image paint(float scale = 1) const override;

    bool onPress(engine::Point point) override;
    void onDrag(engine::TouchPhase phase, engine::Point point) override;
    void onWheel(float notches) override;
    bool onBackKey() override;

private:
    bool isShown() const override { return isOpen(); }
    void show(const std::string& path);
    /// Looks each frame whether the page being tried can be shown.
    void lookAtOpening();
    void present(std::unique_ptr<WebPage> page);
    void reportLoad();
    void scrollTo(float offset);
    void jumpTo(const std::string& anchor);
    void tap(engine::Point point);
    void follow(const std::string& target);
    void closeByPlayer();

    std::unique_ptr<WebPage> m_page;
    std::unique_ptr<PageOpening> m_opening;  ///< the page asked for, while it is tried apart
    std::string m_anchorAfterOpening;
    std::string m_folder;
    float m_scroll = 0;
    bool m_closeButtonVisible = true;

    engine::Point m_pressPoint;
    float m_scrollAtPress = 0;
    bool m_dragged = false;
};

}  // namespace desktop
