package com.tolmek.jni;

/** The entries through which an application runs the game, on the thread that owns its GL context. */
public final class GameRenderer {
    public static native void nativeSetFolders(String packaged, String writable);

    public static native void nativeInit(int width, int height);

    public static native boolean nativeFrame(float seconds);

    /** Phases: 0 began, 1 moved, 2 ended, 3 cancelled. */
    public static native void nativeTouch(int phase, int finger, float x, float y);

    public static native void nativeBackKey();

    public static native void nativeSetInBackground(boolean inBackground);
}
