#pragma once

#include <map>
#include <mutex>

#include "engine/core/Object.h"
#include "engine/io/Mailbox.h"
#include "tavixsupport/web/iWebBinding.h"

/// Binds the page in the host's web view. The view's events may come on any thread; callbacks run on the main one.
class cWebBinding : public engine::Object, public iWebBinding {
public:
    cWebBinding();
    ~cWebBinding() override;

    bool StartLoad(const std::string& url) override;
    void FinishLoad(const std::string& url) override;
    void NoticeCloseWeb() override;

    void RegisterButtonFlag(const std::string& flag) override;
    void RegisterLabelFlag(const std::string& flag) override;
    void BindWeb(const std::string& url, const std::string& anchor, bool clear) override;
    void JumpToAnchor(const std::string& anchor) override;
    void BindLabelPara(unsigned id, const std::string& name) override;
    bool SetLabelPara(unsigned id, const std::string& value) override;
    void BindButtonPara(unsigned id, const std::string& name) override;
    bool SetButtonlPara(unsigned id, const stWebCallBack& callback) override;
    void ClearAllBind() override;
    void ClearLabelBind(unsigned id) override;
    void ClearButtonBind(unsigned id) override;

    void SetWebControl(std::unique_ptr<iWebControl> control) override;
    void SetCloseButtonVisible(bool visible) override;
    void SetCloseButtonImage(const std::string& normal, const std::string& pressed) override;
    iWebControl* GetWebControl() const override { return control().get(); }
    std::string GetWebName() const override;

private:
    /// What BindWeb clears.
    struct Form {
        bool loaded = false;
        std::map<unsigned, std::string> labels;  ///< element ids
        std::map<unsigned, std::string> values;
        std::map<unsigned, std::string> buttons;  ///< link endings
        std::map<unsigned, stWebCallBack> callbacks;
    };

    void SetLabelValue(unsigned id);
    void dispatch(unsigned id);
    std::shared_ptr<iWebControl> control() const;

    /// Never held during a call to the web control: the host may answer at once, or wait for its own thread.
    mutable std::mutex m_mutex;
    std::shared_ptr<iWebControl> m_control;
    std::string m_pageName;
    std::string m_anchor;
    std::string m_labelFlag = c_szLabelFlag;
    std::string m_buttonFlag = c_szButtonFlag;
    Form m_form;
    engine::Mailbox<unsigned> m_presses;
};
