#pragma once

#include <jni.h>

#include "host/Host.h"

namespace jni {

/// The host of a Java application: the static methods of its class com.tolmek.jni.ApiProvider.
/// A call is dropped when the class or the method is missing, or when the thread is not one of Java's.
class JavaHost : public host::Host {
public:
    /// Call it while the library loads: only then does a lookup see the application's classes.
    void attach(JavaVM* vm);

    void send(const std::string& command, const std::string& payload) override;
    std::string platformTag() override;
    void log(const std::string& tag, const std::string& message) override;

private:
    JNIEnv* environment() const;

    JavaVM* m_vm = nullptr;
    jclass m_provider = nullptr;
    jmethodID m_actionCoordinator = nullptr;
    jmethodID m_getResp = nullptr;
};

}  // namespace jni
