package torvik.engine;

import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;
import java.lang.reflect.Proxy;

/** Hands the calls of an interface to the C++ object that implements it. */
final class NativeProxy implements InvocationHandler {
    private final long id;

    private NativeProxy(long id) {
        this.id = id;
    }

    static Object create(String interfaceName, long id) throws ClassNotFoundException {
        Class<?> type = (Class<?>) Reflection.findClass(interfaceName);
        return Proxy.newProxyInstance(NativeProxy.class.getClassLoader(), new Class<?>[] {type}, new NativeProxy(id));
    }

    @Override
    public Object invoke(Object proxy, Method method, Object[] arguments) {
        if (method.getDeclaringClass() != Object.class) {
            dispatch(proxy, id, method.getName(), arguments);
            return null;
        }
        switch (method.getName()) {
            case "equals":
                return proxy == arguments[0];
            case "hashCode":
                return System.identityHashCode(proxy);
            default:
                return "native proxy " + id;
        }
    }

    /** Takes the proxy only to keep it from being collected during the call. */
    private static native void dispatch(Object proxy, long id, String method, Object[] arguments);
}
