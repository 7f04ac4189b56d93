package torvik.sample;

import com.trevik.android.channels.HalcyraPayLibrary.KeshBase_HalcyraPay_Engine;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardOpenOption;
import java.util.regex.Matcher;
import java.util.regex.Pattern;
import torvik.engine.DesktopActivity;

/**
 * Stands in for the activity that carries the overseas SDK. The session and payments go through the base layer.
 *
 * <p>Two environment variables steer it: SAMPLE_SDK_CDN is the answer to getCDNPath, and SAMPLE_SDK_ANALYTICS names a
 * file that gets a line for each analytics event, with its id, key and content between tabs.
 */
public final class SampleActivity implements DesktopActivity {
    /** An answer's code, which the publisher SDK may give as a number or as the text of one. */
    private static final Pattern CODE = Pattern.compile("^\\{\"code\":(\"?)(-?\\d{1,9})\\1");

    private final KeshBase_HalcyraPay_Engine baseLayer = KeshBase_HalcyraPay_Engine.getInstance();
    private String objectName;
    private String methodName;
    private int orders;

    public void init(String objectName, String methodName, String resVersion) {
        this.objectName = objectName;
        this.methodName = methodName;
        baseLayer.setListener(this::passOn);
        callBack("userAgree", "'code':1");
        baseLayer.command(Sdk.json("{'funName':'InitHalcyraSDK'}"));
    }

    public void login() {
        baseLayer.command(Sdk.json("{'funName':'LoginHalcyraSDK','loginType':''}"));
    }

    public void logout() {
        baseLayer.command(Sdk.json("{'funName':'LogoutHalcyraSDK'}"));
        callBack("logout", "'code':1");
    }

    public void switchAccount() {
        logout();
        login();
    }

    public void exitGame() {
        baseLayer.command(Sdk.json("{'funName':'SDKExitGame'}"));
    }

    public void pay(String productId, String name, String description, String price, String count, String currencyType,
            String currency, String callBackUrl, String level, String vip, String extension, boolean freeTrial) {
        if (productId == null || productId.isEmpty()) {
            throw new IllegalArgumentException("a payment needs a product id");
        }
        baseLayer.command(Sdk.json(
                "{'funName':'PayHalcyraSDK','productId':%s,'chargeService':'auto','ServerAppInfo':%s,'GameOrderId':%s}",
                productId, extension == null ? "" : extension, "order-" + ++orders));
    }

    public void getCDNPath() {
        callBack("getcdn", "'code':1,'data':%s", System.getenv().getOrDefault("SAMPLE_SDK_CDN", ""));
    }

    public void analytics(String eventId, String eventKey, String content) throws IOException {
        String file = System.getenv("SAMPLE_SDK_ANALYTICS");
        if (file != null) {
            Files.writeString(Path.of(file), eventId + "\t" + eventKey + "\t" + content + "\n",
                    StandardOpenOption.CREATE, StandardOpenOption.APPEND);
        }
    }

    public String getServiceId() { return "sample-service"; }
    public String getDeviceGroupId() { return "sample-group"; }
    public boolean isLogoutEnable() { return true; }
    public boolean isSwitchAccountEnable() { return true; }
    public boolean isUserCenterEnable() { return true; }
    public boolean isFeedbackEnable() { return true; }
    public boolean isSpeedUser() { return false; }
    public String getClientIP() { return "127.0.0.1"; }
    public String getIPCountry() { return "CN"; }
    public String getAFValue(String key) { return ""; }

    // These would show a page or tell a server, and have no answer.
    public void createRole(String name, String id, String level, String vip, String serverId, String server, String guild) {}
    public void loginRole(String name, String id, String level, String vip, String serverId, String server, String guild) {}
    public void lvUpRole(String name, String id, String level, String vip, String serverId, String server, String guild) {}
    public void setLogs(boolean enable) {}
    public void sendGameProcessInSelectServer() {}
    public void sendGameProcessExitSelectServer() {}
    public void feedback() {}
    public void showUserCenter() {}
    public void openUserAgreement() {}
    public void openWebView(String url) {}
    public void openGooglePlay() {}
    public void openGameNotice() {}
    public void openQuestion(String questionId, String playerLevel, String playerVipLevel, String extension) {}
    public void giftCodeExchange(String giftCode, String url, String extendParams) {}
    public void sendLogWithFile(String filePath, String message) {}
    public void sendAnalyticsInfoLog(String logKey, String content) {}
    public void setGameResVersion(String version) {}
    public void localPush(long id, String title, String text, String sub, String channelId, String channel, long ms) {}
    public void setPushLabel(String code, String name, String value) {}
    public void removeLocalNotification(String pushId) {}
    public void removeAllLocalNotification() {}
    public void removeLocalPush(String pushId) {}
    public void removeAllLocalPush() {}
    public void openForum() {}
    public void openForumByParas(String paras) {}
    public void swithchLanguage(int language) {}
    public void canOpenRustore() {}
    public void openRustore() {}
    public void getPayCurrency() {}
    public void openNaverHome() {}
    public void getGameNotice(int type) {}
    public void checkUserWendal() {}
    public void showWendalCheckWebview() {}
    public void ShowSubManageView() {}
    public void GoogleUnLock(String param) {}
    public void GoogleUnLockAdd(String key, String value) {}
    public void OpenGoogleAchievement() {}
    public void OpenGoogleRank(String key) {}
    public void SetGoogleRankValue(String key, String value) {}
    public void AddGoogleEventValue(String key, String value) {}
    public void SetGoogleEvent(String key, String value) {}
    public void QueryGooglePlayPoints() {}
    public void GooglePlayPointRedeem(String token, String roleId) {}

    private void callBack(String method, String members, String... texts) {
        Sdk.post(objectName, methodName, Sdk.json("{'method':'" + method + "'," + members + "}", texts));
    }

    /**
     * The publisher SDK's answers start with their code, where 0 is success; the game takes 1 for that, and always as a
     * number.
     */
    private void passOn(String method, String answer) {
        String members = answer.substring(1);
        Matcher code = CODE.matcher(answer);
        if (code.find()) {
            int value = Integer.parseInt(code.group(2));
            members = "\"code\":" + (value == 0 ? 1 : value) + answer.substring(code.end());
        }
        Sdk.post(objectName, methodName, Sdk.json("{'method':%s,", method) + members);
    }
}
