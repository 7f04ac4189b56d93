package torvik.sample;

import java.util.concurrent.Executor;
import java.util.concurrent.Executors;
import torvik.engine.Host;

/** What the stand-ins share: the thread that they answer from, and just enough JSON. */
public final class Sdk {
    public static final Executor THREAD = Executors.newSingleThreadExecutor(work -> {
        Thread thread = new Thread(work, "sample-sdk");
        thread.setDaemon(true);
        return thread;
    });

    private Sdk() {}

    public static void post(String objectName, String method, String text) {
        THREAD.execute(() -> Host.postMessage(objectName, method, text));
    }

    /** Writes JSON with single quotes in the pattern, and each "%s" filled by a text in quotes. */
    public static String json(String pattern, String... texts) {
        Object[] quoted = new Object[texts.length];
        for (int i = 0; i < texts.length; i++) {
            quoted[i] = quote(texts[i]);
        }
        return String.format(pattern.replace('\'', '"'), quoted);
    }

    private static String quote(String text) {
        if (text == null) {
            return "null";
        }
        StringBuilder quoted = new StringBuilder("\"");
        for (char c : text.toCharArray()) {
            boolean plain = c >= ' ' && c != '"' && c != '\\';
            quoted.append(plain ? String.valueOf(c) : String.format("\\u%04X", (int) c));
        }
        return quoted.append('"').toString();
    }
}
