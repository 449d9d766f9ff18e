/*
 * Converts text by letting Java's String class encode and decode the bytes, with the charset named
 * explicitly. A Java exception is reported and cleared, and the caller gets an empty string or
 * null instead.
 */
#include "jni/JavaText.h"

namespace jni {

std::string toUtf8(JNIEnv* env, jstring text) {
    if (!text) return {};
    // The bytes are copied into the std::string before the frame is popped, so nothing returned
    // depends on its references.
    const LocalFrame frame(env);
    const jmethodID getBytes = env->GetMethodID(env->GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    const auto bytes = static_cast<jbyteArray>(env->CallObjectMethod(text, getBytes, env->NewStringUTF("UTF-8")));
    if (failed(env)) return {};
    const jsize length = env->GetArrayLength(bytes);
    std::string utf8(length, '\0');
    env->GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(utf8.data()));
    return utf8;
}

// Has no frame of its own, because popping one would free the result. A successful call leaves
// four local references to the caller: the bytes, the class, the charset name and the string.
jstring toJava(JNIEnv* env, const std::string& text) {
    const auto length = static_cast<jsize>(text.size());
    const jbyteArray bytes = env->NewByteArray(length);
    if (failed(env)) return nullptr;
    env->SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
    const jclass type = env->FindClass("java/lang/String");
    const jmethodID constructor = env->GetMethodID(type, "<init>", "([BLjava/lang/String;)V");
    const jobject converted = env->NewObject(type, constructor, bytes, env->NewStringUTF("UTF-8"));
    return failed(env) ? nullptr : static_cast<jstring>(converted);
}

bool failed(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionDescribe();
    env->ExceptionClear();
    return true;
}

}  // namespace jni
