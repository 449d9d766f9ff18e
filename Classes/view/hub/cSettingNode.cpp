/*
 * Shows the settings panel and flips its switches. Each switch goes through toggle, which changes
 * one flag in a copy of the client configuration, stores it and redraws the titles from what is
 * stored.
 */
#include "Classes/view/hub/cSettingNode.h"

#include "Classes/app/MainLogic.h"
#include "Classes/app/cClientConfig.h"
#include "Classes/util/Paths.h"
#include "Classes/util/Sounds.h"
#include "Classes/util/Texts.h"
#include "tavixsupport/bridge/JavaBridge.h"

bool cSettingNode::init() {
    m_panel = LayoutBinder(*this, g_GetUIName("setting.json")).in("mainPanel");
    m_panel.onTap("btn_set_pushmessage", this, &cSettingNode::OnSetPushMessage);
    m_panel.onTap("btn_set_music", this, &cSettingNode::OnSetBackground);
    m_panel.onTap("btn_set_effect", this, &cSettingNode::OnSetEffect);
    m_panel.onTap("escaccount", this, &cSettingNode::OnLogOut);
    m_panel.onTap("home", this, &cSettingNode::Close);
    UpdateView();
    // Asked last, after each name has been looked up once.
    return m_panel.complete();
}

void cSettingNode::UpdateView() {
    const auto title = [](bool on) { return g_Text(on ? "setting_on" : "setting_off"); };
    const stClientConfig& settings = cClientConfig::getInstance()->GetClientConfig();
    m_panel.setText("btn_set_music", title(settings.musicBackground));
    m_panel.setText("btn_set_effect", title(settings.musicEffect));
    m_panel.setText("btn_set_pushmessage", title(settings.pushMessage));
}

// The pointer to member picks the flag, so one method serves the three switches. With musicEffect
// on, a tap stores false and the title becomes the "setting_off" text.
void cSettingNode::toggle(bool stClientConfig::*flag) {
    stClientConfig settings = cClientConfig::getInstance()->GetClientConfig();
    settings.*flag = !(settings.*flag);
    cClientConfig::getInstance()->UpdateClientConfig(settings, true);
    UpdateView();
}

void cSettingNode::OnSetPushMessage() {
    toggle(&stClientConfig::pushMessage);
}

void cSettingNode::OnSetBackground() {
    toggle(&stClientConfig::musicBackground);
    // Asked after the toggle, so the answer can reflect the new setting; the home track starts
    // only if it is true.
    if (cClientConfig::getInstance()->IsPlayMuiscBackground()) g_PlaySoundBG(music::kHome);
}

void cSettingNode::OnSetEffect() {
    toggle(&stClientConfig::musicEffect);
}

void cSettingNode::OnLogOut() {
    RequestAsync("JNI_GAME_CANCE_LOGIN");
    MainLogic_LogOut();
}
