#pragma once

#include <string>

#include "engine/widget/WidgetLayer.h"

/// Base of the layers that hear from a store's SDK. The one initialised last receives every answer.
class JniKxLayer : public engine::WidgetLayer {
public:
    using Field = const std::string&;

    /// The receiver, or null.
    static JniKxLayer* getJniKxLayer();

    ~JniKxLayer() override;
    bool init();

    /// Asks the host to exit.
    void onBackKey() override { keyBackClicked(); }
    virtual void keyBackClicked();

    /// On a store's build, shows the logo on `layer` and starts the store's login. False when there is no store.
    bool isPlatform(engine::Node* layer);
    /// Hands the last answer of our own SDK to platformVadoRuvGetUid.
    void platformVadoRuvlogin();

    // Each store's login answer, field by field.
    virtual void platformyywGetUid(Field, Field, Field) {}
    virtual void platformsjGetUid(Field, Field, Field) {}
    virtual void platform5gwanGetUid(Field) {}
    virtual void platformNd91GetUid(Field, Field) {}
    virtual void platformUcGetUid(Field) {}
    virtual void platformPpGetUid(Field) {}
    virtual void platformQhGetUid(Field, int) {}
    virtual void platformDkGetUid(Field, Field, Field) {}
    virtual void platformMiGetUid(Field, Field, Field) {}
    virtual void platformKyGetUid(Field) {}
    virtual void platformAzGetUid(Field, Field) {}
    virtual void platformWdjGetUid(Field, Field, Field) {}
    virtual void platformOppoGetUid(Field, Field) {}
    virtual void platformHwGetUid(Field) {}
    virtual void platformLxGetUid(Field) {}
    virtual void platformDlGetUid(Field, Field) {}
    virtual void platform37GetUid(Field) {}
    virtual void platformVivoGetUid(Field, Field) {}
    virtual void platformTencentGetUid(Field, Field) {}
    virtual void platformTbGetUid(Field, Field, Field) {}
    virtual void platformVadoRuvGetUid(Field, Field) {}

    // Payments.
    virtual void platformCreate11IntOrderNo(Field /*amount*/, int /*payTag*/, int) {}
    virtual void platformCreate32StrOrderNo(Field /*amount*/, int /*payTag*/, int) {}
    virtual void setOrderNo(Field, int, int) {}
    virtual void OnCallBack(engine::Node*, void*) {}
    virtual void tencentPlatformOrderNo(Field, Field) {}
    virtual void tencentisLogin(Field, Field) {}
};
