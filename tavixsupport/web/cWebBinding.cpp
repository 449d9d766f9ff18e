#include "tavixsupport/web/cWebBinding.h"

#include "engine/core/Immortal.h"
#include "tavixsupport/web/UrlCoding.h"

namespace {

std::atomic<iWebBinding*> sharedBinding = nullptr;

/// `text` as a double-quoted script string.
std::string scriptString(std::string_view text) {
    std::string literal = "\"";
    for (const char c : text) {
        if (c == '\n') {
            literal += "\\n";
        } else if (c == '\r') {
            literal += "\\r";
        } else {
            if (c == '"' || c == '\\') literal += '\\';
            literal += c;
        }
    }
    return literal + '"';
}

std::string pageNameIn(std::string_view url) {
    constexpr std::string_view kSchemeEnd = "://";
    const size_t scheme = url.find(kSchemeEnd);
    return UrlDecode(scheme == std::string_view::npos ? url : url.substr(scheme + kSchemeEnd.size()));
}

}  // namespace

iWebBinding* GetWebBinding() {
    // Not destroyed at exit, as the host's thread may report an event while the process exits; a new start renews it.
    return sharedBinding = &engine::renewable<cWebBinding>();
}

iWebBinding* FindWebBinding() {
    return sharedBinding;
}

cWebBinding::cWebBinding() : m_control(CreateWebControl(this)), m_presses([this](unsigned id) { dispatch(id); }) {}

cWebBinding::~cWebBinding() = default;

bool cWebBinding::StartLoad(const std::string& url) {
    const std::string link = UrlDecode(url);
    const std::lock_guard lock(m_mutex);
    const size_t flag = link.find(m_buttonFlag);
    if (flag == std::string::npos) return false;
    std::string pressed = link.substr(flag);
    std::erase(pressed, ' ');
    const auto button = std::ranges::find(m_form.buttons, pressed, [](const auto& binding) { return binding.second; });
    if (button == m_form.buttons.end()) return false;
    m_presses.post(button->first);
    return true;
}

void cWebBinding::FinishLoad(const std::string& url) {
    std::unique_lock lock(m_mutex);
    if (url != m_pageName) m_form.loaded = false;
    // The plain comparison is for names that decoding would change, such as a path with a "+".
    if (m_form.loaded || (url != m_pageName && pageNameIn(url) != m_pageName)) return;
    m_form.loaded = true;
    const auto values = m_form.values;
    const std::string anchor = m_anchor;
    lock.unlock();

    for (const auto& [id, value] : values) SetLabelValue(id);
    if (!anchor.empty()) JumpToAnchor(anchor);
}

void cWebBinding::NoticeCloseWeb() {
    m_presses.post(kWebCloseId);
}

void cWebBinding::RegisterButtonFlag(const std::string& flag) {
    const std::lock_guard lock(m_mutex);
    m_buttonFlag = flag;
}

void cWebBinding::RegisterLabelFlag(const std::string& flag) {
    const std::lock_guard lock(m_mutex);
    m_labelFlag = flag;
}

void cWebBinding::BindWeb(const std::string& url, const std::string& anchor, bool clear) {
    Form forgotten;  // Goes after the lock, since its callbacks may own anything.
    {
        const std::lock_guard lock(m_mutex);
        if (clear) {
            std::swap(m_form, forgotten);
            m_presses.clear();
        }
        m_pageName = url;
        m_anchor = anchor;
    }
    if (const auto view = control()) view->OpenWeb(url);
}

void cWebBinding::JumpToAnchor(const std::string& anchor) {
    // Escaped like a value: a quote in the anchor would otherwise end the string and run the rest as script.
    if (const auto view = control()) view->ExeJaveScript("document.location.hash=" + scriptString(anchor));
}

void cWebBinding::BindLabelPara(unsigned id, const std::string& name) {
    const std::lock_guard lock(m_mutex);
    m_form.labels[id] = m_labelFlag + name;
}

bool cWebBinding::SetLabelPara(unsigned id, const std::string& value) {
    {
        const std::lock_guard lock(m_mutex);
        if (!m_form.labels.contains(id)) return false;
        m_form.values[id] = value;
    }
    SetLabelValue(id);
    return true;
}

void cWebBinding::SetLabelValue(unsigned id) {
    std::unique_lock lock(m_mutex);
    if (!m_form.loaded || !m_form.labels.contains(id) || !m_form.values.contains(id)) return;
    // The element id is escaped too: a name holding a quote would otherwise break out of its string.
    const std::string script =
        "document.getElementById(" + scriptString(m_form.labels[id]) + ").innerHTML=" + scriptString(m_form.values[id]);
    lock.unlock();
    if (const auto view = control()) view->ExeJaveScript(script);
}

void cWebBinding::BindButtonPara(unsigned id, const std::string& name) {
    const std::lock_guard lock(m_mutex);
    m_form.buttons[id] = m_buttonFlag + name;
}

bool cWebBinding::SetButtonlPara(unsigned id, const stWebCallBack& callback) {
    const std::lock_guard lock(m_mutex);
    if (id > kWebCloseId || (id != kWebCloseId && !m_form.buttons.contains(id))) return false;
    m_form.callbacks[id] = callback;
    return true;
}

void cWebBinding::ClearAllBind() {
    if (const auto view = control()) view->CloseWeb();
}

void cWebBinding::ClearLabelBind(unsigned id) {
    const std::lock_guard lock(m_mutex);
    m_form.labels.erase(id);
}

void cWebBinding::ClearButtonBind(unsigned id) {
    const std::lock_guard lock(m_mutex);
    m_form.buttons.erase(id);
    m_form.callbacks.erase(id);
}

void cWebBinding::SetWebControl(std::unique_ptr<iWebControl> control) {
    const std::lock_guard lock(m_mutex);
    m_control = std::move(control);
}

void cWebBinding::SetCloseButtonVisible(bool visible) {
    if (const auto view = control()) view->SetCloseButtonVisible(visible);
}

void cWebBinding::SetCloseButtonImage(const std::string& normal, const std::string& pressed) {
    if (const auto view = control()) view->SetCloseButtonImage(normal, pressed);
}

std::string cWebBinding::GetWebName() const {
    const std::lock_guard lock(m_mutex);
    return m_pageName;
}

void cWebBinding::dispatch(unsigned id) {
    std::unique_lock lock(m_mutex);
    const auto stored = m_form.callbacks.find(id);
    if (stored == m_form.callbacks.end()) return;
    const stWebCallBack callback = stored->second;
    lock.unlock();
    callback(nullptr, reinterpret_cast<void*>(static_cast<uintptr_t>(id)));
}

std::shared_ptr<iWebControl> cWebBinding::control() const {
    const std::lock_guard lock(m_mutex);
    return m_control;
}
