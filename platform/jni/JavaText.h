#pragma once

// JNI's own "UTF" functions speak a modified UTF-8 that garbles emoji, so texts cross as byte arrays.

#include <jni.h>

#include <string>

namespace jni {

/// Empty for null.
std::string toUtf8(JNIEnv* env, jstring text);
/// A new local reference. Bytes that are not UTF-8 become replacement characters.
jstring toJava(JNIEnv* env, const std::string& text);

/// Frees the local references made during its life, which a native thread would otherwise never do.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv* env) : m_env(env) { env->PushLocalFrame(kCapacity); }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    ~LocalFrame() { m_env->PopLocalFrame(nullptr); }

private:
    static constexpr jint kCapacity = 16;
    JNIEnv* m_env;
};

/// Reports and clears a pending Java exception; true when there was one.
bool failed(JNIEnv* env);

}  // namespace jni
