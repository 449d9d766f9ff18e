#pragma once

#include "engine/widget/Widget.h"

/// The one-time set-up of the widget kit: toast style, fonts, press sounds, page points, downloads and shaders.
bool g_IniInfo();

/// The press hook of control buttons and radio menus: plays press sound 0 or 1.
bool g_DealNodeEventBegin(unsigned soundId);
/// The press hook of layouts: a button plays the press sound that its tag picks.
bool g_DealWedgetEventBegin(const engine::Widget::Children& touched);

/// Carries the handler that keeps a text field numeric.
class cDealObject : public engine::Object {
public:
    static cDealObject* GetInstance();

    /// Takes back the last character typed unless it is a digit.
    void onInsertTextEventCheckNum(engine::Widget* sender);
};
