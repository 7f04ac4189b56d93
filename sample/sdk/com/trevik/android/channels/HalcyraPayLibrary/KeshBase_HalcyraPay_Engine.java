package com.trevik.android.channels.HalcyraPayLibrary;

import java.util.function.BiConsumer;
import torvik.sample.Sdk;

/** Stands in for the base SDK layer: sends the game commands, and reports their answers under a callback's name. */
public final class KeshBase_HalcyraPay_Engine {
    private static final KeshBase_HalcyraPay_Engine INSTANCE = new KeshBase_HalcyraPay_Engine();

    private String objectName;
    private BiConsumer<String, String> listener = (callback, answer) -> {};

    public static KeshBase_HalcyraPay_Engine getInstance() { return INSTANCE; }

    // For the activity.
    public void setListener(BiConsumer<String, String> listener) { this.listener = listener; }
    public void command(String json) { Sdk.post(objectName, "OnKeshHalcyraSDKCallback", json); }

    // For the game.
    public void setEngineGameObjectName(String name) { objectName = name; }
    public void HalcyraInitCallBack(String answer) { listener.accept("init", answer); }
    public void HalcyraLoginCallBack(String answer) { listener.accept("login", answer); }
    public void HalcyraCheckBindCallBack(String answer) { listener.accept("checkBind", answer); }
    public void HalcyraBindAccountCallBack(String answer) { listener.accept("bindAccount", answer); }
    public void HalcyraGetLocalProductInfoCallBack(String answer) { listener.accept("productList", answer); }
    public void HalcyraPayCallBack(String answer) { listener.accept("pay", answer); }
    public void HalcyraAutoLogoutCallback(String answer) { listener.accept("logout", answer); }
    public void HalcyraExitGame(String answer) { listener.accept("exitGame", answer); }
    public void HalcyraIsCertificationEnableCallback(boolean enabled) {}
    public void HalcyraCertificationListener(String notice) {}
    public void HalcyraCertificateCallback(String answer) {}
}
