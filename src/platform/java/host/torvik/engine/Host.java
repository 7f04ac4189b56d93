package torvik.engine;

import java.util.ServiceLoader;

/** What the application's Java code sees of the engine. */
public final class Host {
    /** The object whose methods the SDK back-end calls. On a phone, the activity stores itself here. */
    public static volatile Object activity;

    private Host() {}

    /** Any thread. At the start of the next frame, calls the method on the components of the named scene object. */
    public static native void postMessage(String objectName, String method, String text);

    /** Called by the engine when it has started the virtual machine itself. */
    public static void createDesktopActivity() {
        for (DesktopActivity found : ServiceLoader.load(DesktopActivity.class, Host.class.getClassLoader())) {
            activity = found;
            return;
        }
    }
}
