#pragma once

#include "Classes/net/Reply.h"
#include "tavixsupport/bridge/JniKxLayer.h"
#include "tavixsupport/ui/layout/LayoutBinder.h"

namespace engine {
class Scene;
}

/// Logs the player in: with what a store's SDK hands over or, without a store, with an account and a password.
class HelloWorld : public JniKxLayer {
public:
    /// The login scene. It begins with the choice of a server, which then adds this layer.
    static engine::Scene* scene();
    static HelloWorld* create() { return engine::create<HelloWorld>(); }
    ~HelloWorld() override;
    bool init();
    void onExit() override;

    void platformTbGetUid(Field, Field, Field) override;
    void platform37GetUid(Field) override;
    void platformDlGetUid(Field, Field) override;
    void platformHwGetUid(Field) override;
    void platformAzGetUid(Field, Field) override;
    void platformLxGetUid(Field) override;
    void platformQhGetUid(Field, int) override;
    void platformOppoGetUid(Field, Field) override;
    void platformWdjGetUid(Field, Field, Field) override;
    void platformKyGetUid(Field) override;
    void platformMiGetUid(Field, Field, Field) override;
    void platformDkGetUid(Field, Field, Field) override;
    void platformVadoRuvGetUid(Field, Field) override;
    void platformPpGetUid(Field) override;
    void platformUcGetUid(Field) override;
    void platformNd91GetUid(Field, Field) override;
    void platformTencentGetUid(Field, Field) override;
    void platform5gwanGetUid(Field) override;
    void platformVivoGetUid(Field, Field) override;
    void platformyywGetUid(Field, Field, Field) override;
    void platformsjGetUid(Field, Field, Field) override;

private:
    void toMainSceneCallback();
    void loginThroughStore(eHttpServices store, const char* method, const char* tag,
                           std::initializer_list<std::string_view> fields);
    void OnLoginCallBack(const Reply& reply);
    void enterGame(Json msg);

    LayoutBinder m_layout;
};
