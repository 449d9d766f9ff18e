/*
 * Looks up the Java class and its two static methods once, while attaching, and uses the cached
 * handles for later calls. Each call asks for the current thread's environment, works inside a
 * local frame, and clears a Java exception before it returns.
 */
#include "jni/JavaHost.h"

#include "common/text/StringFormat.h"
#include "engine/core/Log.h"
#include "jni/JavaText.h"

namespace jni {
namespace {

constexpr char kLogTag[] = "JNIMsg";

jmethodID findStatic(JNIEnv* env, jclass type, const char* name, const char* signature) {
    const jmethodID method = env->GetStaticMethodID(type, name, signature);
    // A failed lookup leaves an exception pending. It is cleared here, and the null makes the
    // calls that need the method return early.
    return failed(env) ? nullptr : method;
}

}  // namespace

void JavaHost::attach(JavaVM* vm) {
    m_vm = vm;
    JNIEnv* env = environment();
    if (!env) return;
    const jclass provider = env->FindClass("com/tolmek/jni/ApiProvider");
    if (failed(env)) return;
    // FindClass gives a local reference, which ends with the native call. The global one keeps the
    // class loaded, and with it the method ids valid, for later calls and other threads.
    m_provider = static_cast<jclass>(env->NewGlobalRef(provider));
    m_actionCoordinator = findStatic(env, m_provider, "actionCoordinator", "(Ljava/lang/String;Ljava/lang/String;)V");
    m_getResp = findStatic(env, m_provider, "getResp", "()Ljava/lang/String;");
}

void JavaHost::send(const std::string& command, const std::string& payload) {
    JNIEnv* env = environment();
    if (!env || !m_actionCoordinator) return;
    log(kLogTag, nsCommon::StringFormat("ActionCoordinator Begin %d", reinterpret_cast<intptr_t>(m_actionCoordinator)));
    const LocalFrame frame(env);
    env->CallStaticVoidMethod(m_provider, m_actionCoordinator, toJava(env, command), toJava(env, payload));
    // Called only for its effect: an exception left pending would upset the next JNI call.
    failed(env);
    log(kLogTag, "ActionCoordinator End");
}

std::string JavaHost::platformTag() {
    JNIEnv* env = environment();
    if (!env || !m_getResp) return {};
    const LocalFrame frame(env);
    const auto answer = static_cast<jstring>(env->CallStaticObjectMethod(m_provider, m_getResp));
    // The exception check must come before toUtf8, which makes JNI calls of its own. A null answer
    // gives an empty tag.
    std::string tag = failed(env) ? "" : toUtf8(env, answer);
    log(kLogTag, "GetResp End");
    return tag;
}

void JavaHost::log(const std::string& tag, const std::string& message) {
    engine::log("%s: %s", tag.c_str(), message.c_str());
}

JNIEnv* JavaHost::environment() const {
    void* env = nullptr;
    // GetEnv does not attach a thread; it succeeds only on one that the virtual machine already
    // knows.
    return m_vm && m_vm->GetEnv(&env, JNI_VERSION_1_4) == JNI_OK ? static_cast<JNIEnv*>(env) : nullptr;
}

}  // namespace jni
