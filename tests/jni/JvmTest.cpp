// The shared library in a real JVM. The fixture's own copy of the engine only provides the GL context and the folders.

#include <GLES2/gl2.h>

#include "jni/JavaHost.h"
#include "jni/JavaText.h"
#include "sandbox/Sandbox.h"
#include "tests/support/EngineTest.h"
#include "velmora/Settings.h"

namespace {

namespace fs = std::filesystem;

// The emoji lies outside the 16-bit range: Java holds it as two surrogates, and JNI's modified
// UTF-8 writes it differently from standard UTF-8. A conversion that mixes the two up would change
// this name.
constexpr char kUser[] = "玩家 é😀";

class Jvm : public EngineTest {
protected:
    void SetUp() override {
        const std::string build = velmora::settings::kBuildDir;
        // The options below point into these strings, which therefore have to live until the
        // machine has been created.
        std::string arguments[] = {"-Djava.class.path=" + build + "/tests/jni/classes",
                                   "-Djava.library.path=" + build + "/bin", "-Xcheck:jni",
                                   "-XX:+AllowUserSignalHandlers", "-XX:-UsePerfData"};
        std::vector<JavaVMOption> options;
        for (std::string& argument : arguments) options.push_back({argument.data()});
        JavaVMInitArgs setup{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data()};
        // A process can make one virtual machine only, ever: the tests share it, as a phone's process shares its one.
        jsize made = 0;
        ASSERT_EQ(JNI_GetCreatedJavaVMs(&vm, 1, &made), JNI_OK);
        if (made == 0) {
            ASSERT_EQ(JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &setup), JNI_OK);
        } else {
            ASSERT_EQ(vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_8), JNI_OK);
        }
        // The test's thread does not return to Java, which would release its local references, so
        // a frame collects them and TearDown drops them. The two classes are such references too
        // and are looked up again for each test.
        env->PushLocalFrame(1 << 15);
        provider = env->FindClass("com/tolmek/jni/ApiProvider");
        ASSERT_FALSE(jni::failed(env)) << "the library did not load";
        renderer = env->FindClass("com/tolmek/jni/GameRenderer");
        call(provider, "forget", "()V");
    }

    void TearDown() override {
        // The pointer is still null if SetUp failed before it got an environment.
        if (env) env->PopLocalFrame(nullptr);
    }

    /// The library stays loaded, and the next start comes through the same entry.
    void endGame() {
        notify("GAME_OVER");
        EXPECT_FALSE(frame());
    }

    // Calls a static Java method and picks the JNI function by the result type: nothing, bool or
    // an object. The signature must match the arguments, since they pass through C varargs
    // unchecked by the compiler.
    template <class Result = void, class... Args>
    Result call(jclass type, const char* name, const char* signature, Args... args) {
        const jmethodID method = env->GetStaticMethodID(type, name, signature);
        const auto check = [&](void*) { EXPECT_FALSE(jni::failed(env)) << name; };
        // A scope guard: its deleter runs after the call on each of the three return paths and
        // reports a pending Java exception. It holds `this` only because a null pointer would
        // never trigger the deleter.
        const std::unique_ptr<void, decltype(check)> checkAfterwards(this, check);
        if constexpr (std::is_void_v<Result>) {
            env->CallStaticVoidMethod(type, method, args...);
        } else if constexpr (std::is_same_v<Result, bool>) {
            return env->CallStaticBooleanMethod(type, method, args...);
        } else {
            return static_cast<Result>(env->CallStaticObjectMethod(type, method, args...));
        }
    }

    jstring text(const std::string& utf8) { return jni::toJava(env, utf8); }
    std::string notify(const std::string& command) {
        return jni::toUtf8(
            env, call<jstring>(provider, "notifyOrderNo", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;",
                               text(command), jstring{}));
    }
    bool hasReceived(const std::string& command) {
        return call<bool>(provider, "hasReceived", "(Ljava/lang/String;)Z", text(command));
    }
    // The 0.05 is a double although the signature says F, because C varargs promote float to
    // double and JNI expects that.
    bool frame() { return call<bool>(renderer, "nativeFrame", "(F)Z", 0.05); }
    // The condition is tested before each frame, so nothing is drawn if it already holds. The loop
    // also stops when the frames run out or the game ends, and the last test decides the result.
    // The pause gives other threads time to work. With a condition that is never true, it simply
    // draws the given number of frames.
    bool runUntil(const std::function<bool()>& done, int frames = 2000) {
        while (!done() && frames-- > 0 && frame()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return done();
    }

    /// Launches the sample pack, with the sandbox's server list in place of its own.
    void launch(const sandbox::Sandbox& server) {
        fs::copy(fs::path(velmora::settings::kPackDir) / "package", packagedFolder(), fs::copy_options::recursive);
        fs::remove(packagedFolder() / "config/server.json");
        writeFile("config/server.json", R"({"SelectServer":")" + server.serverListUrl() + R"("})");
        // The folders and the server list must be in place before nativeInit, which starts the
        // game from them.
        call(renderer, "nativeSetFolders", "(Ljava/lang/String;Ljava/lang/String;)V", text(packagedFolder()),
             text(writableFolder()));
        call(renderer, "nativeInit", "(II)V", 640, 960);
    }

    // Reads the pixel column at x 320, the middle of the 640 by 960 surface, and counts its
    // distinct colours. A blank screen gives 1, and so does a failed read, which leaves the array
    // at zero.
    static size_t coloursDownTheMiddle() {
        std::array<uint32_t, 960> column{};
        glReadPixels(320, 0, 1, column.size(), GL_RGBA, GL_UNSIGNED_BYTE, column.data());
        return std::set(column.begin(), column.end()).size();
    }

    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    jclass provider = nullptr;
    jclass renderer = nullptr;
};

TEST_F(Jvm, CommandsCrossBothWays) {
    EXPECT_EQ(notify("JNI_UC_GAME_ID"), velmora::settings::ucGameId);
    EXPECT_EQ(notify("JNI_WEB_StartLoad"), "false");
    // Here the return value stays empty, and the answer reaches Java as a command of its own.
    EXPECT_EQ(notify("JNI_ND91_APP_ID"), "");
    EXPECT_TRUE(hasReceived("GAME_ND91_APP_ID"));

    jni::JavaHost host;
    host.attach(vm);
    // Bytes that are not valid UTF-8 must not break the host: the next command still has to
    // arrive.
    host.send("THROW", "\xff not UTF-8");
    host.send("greeting", kUser);
    EXPECT_TRUE(hasReceived("greeting for the user"));
    EXPECT_EQ(host.platformTag(), "uc");
}

TEST_F(Jvm, TheGameStartsDrawsAndLogsInThroughAStore) {
    const sandbox::Sandbox server(sandbox::Options::forTests());
    launch(server);
    ASSERT_TRUE(runUntil([&] { return !server.requests("servers").empty(); }));
    runUntil([] { return false; }, 20);
    EXPECT_GT(coloursDownTheMiddle(), 20u);
    // A second init while the game runs, with another size, must not start it again; the count of
    // server list requests further down proves it.
    call(renderer, "nativeInit", "(II)V", 1, 1);

    // Widgets cannot be looked up from outside the library; "Enter" is the lowest button in the middle.
    const auto asksForLogin = [&] { return hasReceived("JNI_GAME_LOGIN"); };
    // Taps upwards from 950 to 30 in steps of 40. The loop condition gives each tap up to ten
    // frames to take effect and ends the search as soon as the login is asked for, so that buttons
    // higher up stay untouched.
    for (double y = 950; y > 0 && !runUntil(asksForLogin, 10); y -= 40) {
        for (const int phase : {0, 2}) call(renderer, "nativeTouch", "(IIFF)V", phase, 0, 320.0, y);
    }
    ASSERT_TRUE(asksForLogin());
    call(provider, "answerLogin", "()V");
    ASSERT_TRUE(runUntil([&] { return !server.requests("getUcId").empty(); }));
    // The name has gone from Java through the library into an HTTP request and must arrive
    // unchanged.
    EXPECT_EQ(server.requests("getUcId").front().params.at(0), kUser);
    EXPECT_EQ(server.requests("servers").size(), 1u) << "the second init must not launch again";

    call(renderer, "nativeBackKey", "()V");
    EXPECT_TRUE(hasReceived("GAME_EXIT"));
    endGame();

    // The process outlives the game, and the next start comes through the same entry.
    call(renderer, "nativeInit", "(II)V", 640, 960);
    // The sandbox has been running all along and keeps its records, so the restarted game's
    // request is the second one.
    ASSERT_TRUE(runUntil([&] { return server.requests("servers").size() == 2; })) << "no second start";
    runUntil([] { return false; }, 20);
    EXPECT_TRUE(frame());
    EXPECT_GT(coloursDownTheMiddle(), 20u);
    // For the next test, or the next repeat, in this process.
    endGame();
}

}  // namespace
