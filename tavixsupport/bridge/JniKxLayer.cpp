/*
 * Keeps the one layer that hears the store's answers and starts the store's login. init registers
 * the layer, and isPlatform sends the login command with platformVadoRuvlogin as its callback.
 */
#include "tavixsupport/bridge/JniKxLayer.h"

#include "common/text/StringUtils.h"
#include "engine/scene/Sprite.h"
#include "tavixsupport/bridge/JavaBridge.h"

namespace {
JniKxLayer* jnilayer = nullptr;
}

JniKxLayer* JniKxLayer::getJniKxLayer() {
    return jnilayer;
}

// Withdraws only itself: if a newer layer has called init meanwhile, that registration must
// outlive this one.
JniKxLayer::~JniKxLayer() {
    // A pending bridge callback needs no clearing: like any callback, it is skipped once its target has died.
    if (jnilayer == this) jnilayer = nullptr;
}

bool JniKxLayer::init() {
    setTouchEnabled(true);
    setBackKeyEnabled(true);
    jnilayer = this;
    return true;
}

void JniKxLayer::keyBackClicked() {
    RequestAsync("GAME_EXIT");
}

bool JniKxLayer::isPlatform(engine::Node* layer) {
    gamePlatform = GetResp();
    if (gamePlatform == kAccountPlatform) return false;
    if (auto* logo = engine::Sprite::create("tmk_logo.png")) {
        logo->setAnchor({0, 0});
        layer->addChild(logo);
    }
    RequestAsync("JNI_GAME_LOGIN", "", {this, &JniKxLayer::platformVadoRuvlogin});
    return true;
}

void JniKxLayer::platformVadoRuvlogin() {
    auto fields = nsCommon::StringSplit(vadoruv_sr, ":");
    // An answer without a second field gives an empty one: "7" becomes "7" and "".
    fields.resize(2);
    platformVadoRuvGetUid(fields[0], fields[1]);
}
