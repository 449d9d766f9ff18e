#pragma once

#include <string>

#include "tavixsupport/ui/layout/LayoutBinder.h"
#include "tavixsupport/ui/view/KxTurnPageLayer.h"

struct Comic;

/// A full-screen comic whose pages are turned with a swipe. It can be skipped at any time.
class cCartoonNode : public engine::Node, public KxTurnPageLayerDelegate {
public:
    using OnEnd = engine::Callback<engine::Node*, void*>;

    /// `comic` is a name and a page count, as in "2(6)". Null when it lacks either, or when a page is missing.
    static cCartoonNode* Create(const std::string& comic, const OnEnd& onEnd = {}) {
        return engine::create<cCartoonNode>(comic, onEnd);
    }
    bool init(const std::string& comic, const OnEnd& onEnd);

    /// False, with no name and no pages, for a text that is not of that form.
    static bool GetCartoonInfo(const std::string& text, std::string& name, unsigned& pages);

    bool scrollTurnToBorder(bool atStart) override;
    void Close();

private:
    bool addPages(const Comic& comic);
    void onStart() { Close(); }
    void onReturn() { Close(); }

    LayoutBinder m_layout;
    OnEnd m_onEnd;
};
