// The functions that Java calls. All but the web view's commands come on the thread that owns the GL context.

#include <jni.h>

#include "Classes/app/AppDelegate.h"
#include "engine/core/Immortal.h"
#include "engine/input/BackKey.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/io/FileSystem.h"
#include "engine/render/View.h"
#include "engine/scene/Director.h"
#include "jni/JavaHost.h"
#include "jni/JavaText.h"

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    auto& javaHost = engine::immortal<jni::JavaHost>();
    javaHost.attach(vm);
    host::install(&javaHost);
    return JNI_VERSION_1_4;
}

JNIEXPORT jstring JNICALL Java_com_tolmek_jni_ApiProvider_notifyOrderNo(JNIEnv* env, jclass, jstring command,
                                                                        jstring payload) {
    return jni::toJava(env, AppDelegate::handleHostCommand(jni::toUtf8(env, command), jni::toUtf8(env, payload)));
}

/// Comes before nativeInit.
JNIEXPORT void JNICALL Java_com_tolmek_jni_GameRenderer_nativeSetFolders(JNIEnv* env, jclass, jstring packaged,
                                                                         jstring writable) {
    engine::FileSystem::instance().setPackagedRoot(jni::toUtf8(env, packaged));
    engine::FileSystem::instance().setWritableRoot(jni::toUtf8(env, writable));
}

/// Launches the game. A call made when the surface has been recreated, while the game runs, does nothing; one made
/// after the game has ended starts it again, since the process outlives the game.
JNIEXPORT void JNICALL Java_com_tolmek_jni_GameRenderer_nativeInit(JNIEnv*, jclass, jint width, jint height) {
    static bool launched = false;
    if (std::exchange(launched, true) && !engine::Director::instance().hasEnded()) return;
    engine::View::instance().setFrameSize({static_cast<float>(width), static_cast<float>(height)});
    AppDelegate::launch({});
}

/// Runs and draws one frame. False once the game has ended.
JNIEXPORT jboolean JNICALL Java_com_tolmek_jni_GameRenderer_nativeFrame(JNIEnv*, jclass, jfloat seconds) {
    auto& director = engine::Director::instance();
    if (director.isAnimating() && !director.hasEnded()) director.step(seconds);
    if (director.hasEnded()) return JNI_FALSE;
    director.draw();
    return JNI_TRUE;
}

/// `phase` is an engine::TouchPhase; (x, y) are pixels from the top left.
JNIEXPORT void JNICALL Java_com_tolmek_jni_GameRenderer_nativeTouch(JNIEnv*, jclass, jint phase, jint finger, jfloat x,
                                                                    jfloat y) {
    auto& touches = engine::TouchDispatcher::instance();
    const engine::Point point = engine::View::instance().toPoints({x, y});
    switch (static_cast<engine::TouchPhase>(phase)) {
        case engine::TouchPhase::Began: return touches.press(finger, point);
        case engine::TouchPhase::Moved: return touches.move(finger, point);
        case engine::TouchPhase::Ended: return touches.release(finger, point);
        case engine::TouchPhase::Cancelled: return touches.cancelAll();
    }
}

JNIEXPORT void JNICALL Java_com_tolmek_jni_GameRenderer_nativeBackKey(JNIEnv*, jclass) {
    engine::BackKey::instance().press();
}

JNIEXPORT void JNICALL Java_com_tolmek_jni_GameRenderer_nativeSetInBackground(JNIEnv*, jclass, jboolean inBackground) {
    inBackground ? AppDelegate::enterBackground() : AppDelegate::enterForeground();
}

}  // extern "C"
