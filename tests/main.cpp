#include <gtest/gtest.h>

#include <cstdlib>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// The GL driver stays loaded, so that its own allocations remain reachable and every reported leak is ours.
extern "C" int dlclose(void*) {
    return 0;
}

// Fontconfig links its configuration by offsets instead of pointers, which the leak checker cannot follow.
// The software renderer loses the code that it compiled for a shader program when that program is deleted.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:swrast_dri.so\n";
}

// Clang 14 guesses the extent of a loaded library's thread-local block, now and then wrongly, and crashes scanning it.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif

#if __has_feature(thread_sanitizer)
// Debian's HTTP server library is not instrumented, so the guard of its static set of method names goes unseen, and
// a second thread's look-up in that set would pass for a race. Nor is the font library, which the page painter's
// text layout asks for a match on a thread of its own and hands the result back under a lock of its own.
extern "C" const char* __tsan_default_suppressions() {
    return "race_top:memcmp\nrace:libfontconfig.so\n";
}
#endif
#endif

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Tests run side by side, one to a core: the software renderer needs no threads of its own.
    setenv("LP_NUM_THREADS", "0", 0);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
