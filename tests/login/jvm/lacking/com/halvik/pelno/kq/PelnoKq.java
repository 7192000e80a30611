package com.halvik.pelno.kq;

/** A host class of an older host: it has the reports but none of the methods the game calls. */
public final class PelnoKq {
    private PelnoKq() {}

    public static void loadGame(String path) {
        System.load(path);
    }

    private static native void loginKq();

    private static native void paySecess();

    private static native void logoutKq();
}
