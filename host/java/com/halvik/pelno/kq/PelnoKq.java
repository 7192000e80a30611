package com.halvik.pelno.kq;

import java.util.concurrent.Executor;

/**
 * The game's host class: the static methods that the game library calls, and the three reports
 * that it receives. What the publishing platform's kit and the device do is behind {@link Platform};
 * the activity installs one, with the executor that runs work on the game's thread.
 */
public final class PelnoKq {
    /** The publishing platform's kit and the device, as the host uses them. */
    public interface Platform {
        String deviceId();
        String language();
        void upgrade(String address);
        void login();
        void logout();
        void exit();
        void pay(int money, String orderId);
        void openForum();
        void floatButton(boolean shown);
        void backKey();
    }

    // Written on the activity's thread, read on the game's: volatile, so each read sees the last write.
    private static volatile Platform platform;
    private static volatile Executor gameThread = Runnable::run;
    private static volatile String sessionId = "";
    private static volatile String settings = "";

    private PelnoKq() {}

    public static synchronized void install(Platform kit, Executor onGameThread) {
        platform = kit;
        gameThread = onGameThread;
    }

    /**
     * Installs the kit and the game's settings (the JSON text of a settings file: servers, signing
     * key, login placeholder), which the library takes when it is loaded.
     */
    public static synchronized void install(Platform kit, Executor onGameThread, String settingsJson) {
        install(kit, onGameThread);
        settings = settingsJson == null ? "" : settingsJson;
    }

    // --- the kit's reports, handed to the game on its thread -------------------------------------

    /** The platform's login succeeded with this session id. */
    public static void platformLoggedIn(String session) {
        gameThread.execute(() -> {
            sessionId = session == null ? "" : session;
            loginKq();
        });
    }

    /** A payment succeeded on the platform. */
    public static void platformPaid() {
        gameThread.execute(PelnoKq::paySecess);
    }

    /** The player logged out on the platform's own screens. */
    public static void platformLoggedOut() {
        gameThread.execute(() -> {
            sessionId = "";
            logoutKq();
        });
    }

    // --- called by the game library ---------------------------------------------------------------

    public static String getDeviceId() {
        return platform == null ? "" : nonNull(platform.deviceId());
    }

    public static String getCurrentLanguage() {
        return platform == null ? "" : nonNull(platform.language());
    }

    public static void upgradeApp(String address) {
        if (platform != null) platform.upgrade(address);
    }

    public static void login() {
        if (platform != null) platform.login();
    }

    /** The game asked for it, so the game already knows: no report back. */
    public static void logOut() {
        sessionId = "";
        if (platform != null) platform.logout();
    }

    public static void exitGame() {
        if (platform != null) platform.exit();
    }

    public static void pay(int money, String orderId) {
        if (platform != null) platform.pay(money, orderId);
    }

    public static void openBBS() {
        if (platform != null) platform.openForum();
    }

    public static void showFloatBtn() {
        if (platform != null) platform.floatButton(true);
    }

    public static void hideFloatBtn() {
        if (platform != null) platform.floatButton(false);
    }

    public static String getSID() {
        return sessionId;
    }

    public static String getSettings() {
        return settings;
    }

    public static void keyBack() {
        if (platform != null) platform.backKey();
    }

    public static void setServerName(String name) {}

    public static void setUserId(String userId) {}

    public static void setUserName(String name) {}

    private static String nonNull(String s) {
        return s == null ? "" : s;
    }

    private static native void loginKq();

    private static native void paySecess();

    private static native void logoutKq();
}
