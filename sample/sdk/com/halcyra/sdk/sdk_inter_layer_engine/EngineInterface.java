package com.halcyra.sdk.sdk_inter_layer_engine;

import com.halcyra.sdk.sdk_inter_layer.interfaces.LocalDeliverListener;
import com.halcyra.sdk.sdk_inter_layer.interfaces.RegisterAiHelpAsyncEventListener;
import com.halcyra.sdk.sdk_inter_layer.interfaces.SurveyInterface;
import java.util.UUID;
import torvik.sample.Sdk;

/** Stands in for the publisher SDK. It knows one player, whose every request succeeds but a malformed certification. */
public final class EngineInterface {
    private static final String DONE = Sdk.json("{'code':0}");

    private static volatile LocalDeliverListener deliverListener;
    private static volatile SurveyInterface.SurveyInfoChanged certificationListener;
    private static volatile RegisterAiHelpAsyncEventListener helpListener;
    private static volatile boolean certified;

    private EngineInterface() {}

    public static void login(String id) {
        answer(id, Sdk.json("{'code':0,'data':{'uid':'1001','uidV1':'1001','token':%s,'username':'Sample Player',"
                + "'userServiceCode':'sample','firstLoginTimestamp':1700000000000}}", "session-" + UUID.randomUUID()));
    }

    public static void silentLogin(String id) { login(id); }
    public static void silentLoginWithParam(String json, String id) { login(id); }
    public static void loginByType(String type, String id) { login(id); }
    public static void loginByTypeWithExtra(String type, String json, String id) { login(id); }
    public static void clearChannelLoginState(String type) { answer("LogoutChannelResult", DONE); }

    /** With a deliver listener, the payment is answered only once the game has confirmed or cancelled the delivery. */
    public static void pay(String json, String id) {
        LocalDeliverListener.Answer outcome = new LocalDeliverListener.Answer() {
            @Override
            public void onConfirm() {
                answer(id, Sdk.json("{'code':0,'data':") + json + "}");
            }

            @Override
            public void onCancel(String code, String errorInfo) {
                answer(id, Sdk.json("{'code':2,'error':{'code':%s,'info':%s}}", code, errorInfo));
            }
        };
        LocalDeliverListener listener = deliverListener;
        Sdk.THREAD.execute(listener == null ? outcome::onConfirm : () -> listener.notifyDeliver(json, outcome));
    }

    public static void charge(String json, String id) { pay(json, id); }
    public static void setLocalDeliverListener(LocalDeliverListener listener) { deliverListener = listener; }

    /** Accepts any citizen id of 18 characters. */
    public static void certificate(String json, SurveyInterface.Result result) {
        Sdk.THREAD.execute(() -> {
            if (json.matches(".*\"citizenId\":\"\\w{18}\".*")) {
                certified = true;
                result.onSuccess(DONE);
                refreshCertificate();
            } else {
                result.onFail(Sdk.json("{'code':1,'error':'the citizen id is malformed'}"));
            }
        });
    }

    public static void refreshCertificate() {
        if (certificationListener != null) {
            Sdk.THREAD.execute(() -> certificationListener.onSuccess(getCertificationInfo()));
        }
    }

    public static void setCertificationListener(SurveyInterface.SurveyInfoChanged listener) {
        certificationListener = listener;
    }

    public static void reCertificate(String json, SurveyInterface.Result result) { certificate(json, result); }
    public static String getCertificationInfo() { return Sdk.json("{'certified':" + certified + "}"); }
    public static String isCertificationEnable() { return "true"; }
    public static String getCustomKeyValue(String key, String defaultValue) { return defaultValue; }

    public static void registerAiHelpAsyncEventListener(String type, RegisterAiHelpAsyncEventListener listener) {
        helpListener = listener;
    }

    public static void fetchAIHelpUnreadMessageCount() {
        if (helpListener != null) {
            Sdk.THREAD.execute(() -> helpListener.onEvent(Sdk.json("{'unread':0}"), null));
        }
    }

    // Answered by a message named after the id.
    public static void init(String json, String id) { answer(id, DONE); }
    public static void sendCode(String json, String id) { answer(id, DONE); }
    public static void getSkuDetailList(String id) { answer(id, DONE); }
    public static void logout(String id) { answer(id, DONE); }
    public static void exitGame(String id) { answer(id, DONE); }
    public static void getAppsFlyerDeviceId(String id) { answer(id, DONE); }
    public static void canBindList(String id) { answer(id, DONE); }
    public static void alreadyBindList(String id) { answer(id, DONE); }
    public static void userBindList(String phoneNumber, String id) { answer(id, DONE); }
    public static void getDeviceInfo(String id) { answer(id, DONE); }
    public static void liveDetect(String json, String id) { answer(id, DONE); }
    public static void requestWXAuthorize(String id) { answer(id, DONE); }
    public static void getWXAuthInfo(String id) { answer(id, DONE); }
    public static void getYiDunCaptcha(String json, String id) { answer(id, DONE); }
    public static void getAPIVersion(String id) { answer(id, DONE); }
    public static void hasGeneratedGuest(String id) { answer(id, DONE); }
    public static void setPrivacy(String json, String id) { answer(id, DONE); }
    public static void share(String json, String id) { answer(id, DONE); }
    public static void resetUserInfo(String json, String id) { answer(id, DONE); }
    public static void getUserInfo(String json, String id) { answer(id, DONE); }
    public static void getLiveInfo(String id) { answer(id, DONE); }

    // Answered once, under the id.
    public static void checkWithExtra(String loginType, String json, String id) { answerOnce(id); }
    public static void check(String loginType, String id) { answerOnce(id); }
    public static void bindWithExtra(String loginType, String json, String id) { answerOnce(id); }
    public static void bind(String loginType, String id) { answerOnce(id); }
    public static void setConfig(String json, String id) { answerOnce(id); }
    public static void iswInstalled(String id) { answerOnce(id); }
    public static void updatePassword(String json, String id) { answerOnce(id); }

    // Answered with the id as "action".
    public static void setServerLanguage(String serverLanguage, String id) { answerByKey(id); }
    public static void unBind(String json, String id) { answerByKey(id); }
    public static void getStoreRegion(String id) { answerByKey(id); }
    public static void checkAgeRange(String json, String id) { answerByKey(id); }

    // Not answered.
    public static void setMessageListener(String receiveId, String clickId) {}
    public static void updateServerUrl(String serverUrl) {}
    public static void updateServerUrlList(String json) {}
    public static void appsFlyerEventReport(String eventName, String json) {}
    public static void setAppsFlyerCommonParam(String json) {}
    public static void setFirebaseUserProperty(String json) {}
    public static void setFirebaseCommonParam(String json) {}
    public static void firebaseEventReport(String eventName, String json) {}
    public static void gaProfileTrack(String json) {}
    public static void gaEventTrack(String typeName, String eventName, String json) {}
    public static void setGACommonParam(String json) {}
    public static void requestNotificationPermission() {}
    public static void showAIHelp(String json) {}
    public static void setLoginUserInfo(String json) {}
    public static void logoutAIHelp() {}
    public static void setFirebaseCrashCustomKey(String json) {}
    public static void reportFirebaseCrashLog(String json) {}
    public static void setFirebaseCrashUserIdentifier(String json) {}
    public static void reportFirebaseCrashException(String json) {}
    public static void showCollectUserInfo() {}
    public static void showCollectThirdInfo() {}

    private static void answer(String method, String text) {
        Sdk.post("NativeCallBack", method, text);
    }

    private static void answerOnce(String id) {
        answer("onNativeCallback", id + ";" + DONE);
    }

    private static void answerByKey(String id) {
        answer("UnifiedNativeCallback", Sdk.json("{'action':%s,'code':0}", id));
    }
}
