package com.tolmek.jni;

import java.util.ArrayList;
import java.util.List;

/** The Java side of the bridge, as small as a test needs it: a store whose user has a name outside ASCII. */
public final class ApiProvider {
    private static final String USER = "玩家 é😀";
    private static final List<String> received = new ArrayList<>();

    static {
        System.loadLibrary("velmora");
    }

    public static native String notifyOrderNo(String command, String payload);

    public static String getResp() {
        return "uc";
    }

    public static void actionCoordinator(String command, String payload) {
        if (command.equals("THROW")) throw new IllegalStateException("thrown on purpose");
        received.add(payload.equals(USER) ? command + " for the user" : command);
    }

    static boolean hasReceived(String command) {
        return received.contains(command);
    }

    /** What was received so far is the last test's. */
    static void forget() {
        received.clear();
    }

    static void answerLogin() {
        notifyOrderNo("JNI_GAME_UC_GET_UCID", USER);
    }
}
