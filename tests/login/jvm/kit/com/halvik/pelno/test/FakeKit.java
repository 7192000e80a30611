package com.halvik.pelno.test;

import com.halvik.pelno.kq.PelnoKq;

/**
 * A publishing platform's kit for tests: logs in at once as a fixed player, pays every order it
 * is handed, and counts what the game asked of it.
 */
public final class FakeKit implements PelnoKq.Platform {
    public static final FakeKit INSTANCE = new FakeKit();

    public int logins;
    public int logouts;
    public int lastMoney;
    public String lastOrder = "";
    public boolean floatShown = true;

    /** Installs the kit and the game's settings; the game's thread is the caller's own. */
    public static void install(String settingsJson) {
        PelnoKq.install(INSTANCE, Runnable::run, settingsJson);
    }

    /** Loads the game library into this machine, as the activity does. */
    public static void loadGame(String path) {
        System.load(path);
    }

    public static int logins() { return INSTANCE.logins; }
    public static int logouts() { return INSTANCE.logouts; }
    public static int lastMoney() { return INSTANCE.lastMoney; }
    public static String lastOrder() { return INSTANCE.lastOrder; }

    /** The player logs out on the platform's own screens. */
    public static void logOutOnPlatform() {
        PelnoKq.platformLoggedOut();
    }

    @Override public String deviceId() { return "jvm-device-0001"; }
    @Override public String language() { return "zh_cn"; }
    @Override public void upgrade(String address) {}
    @Override public void login() {
        logins++;
        PelnoKq.platformLoggedIn("jvm-player");
    }
    @Override public void logout() { logouts++; }
    @Override public void exit() {}
    @Override public void pay(int money, String orderId) {
        lastMoney = money;
        lastOrder = orderId;
        PelnoKq.platformPaid();
    }
    @Override public void openForum() {}
    @Override public void floatButton(boolean shown) { floatShown = shown; }
    @Override public void backKey() {}
}
