package torvik.engine;

import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.StringJoiner;

/** Reaches members by name for the engine, which knows no signatures. For a static member, the target is the class. */
final class Reflection {
    private Reflection() {}

    static Object findClass(String name) throws ClassNotFoundException {
        return Class.forName(name);
    }

    static Object field(Object target, boolean isStatic, String name) throws ReflectiveOperationException {
        return typeOf(target, isStatic).getField(name).get(target);
    }

    static Object call(Object target, boolean isStatic, String name, Object[] arguments) throws Throwable {
        Class<?> type = typeOf(target, isStatic);
        Method found = findMethod(type, isStatic, name, arguments);
        Method method = publicDeclaration(type, found);
        if (method == null) {
            method = found;
            method.setAccessible(true);
        }
        try {
            return method.invoke(target, arguments);
        } catch (InvocationTargetException wrapper) {
            throw wrapper.getCause();
        }
    }

    private static Class<?> typeOf(Object target, boolean isStatic) {
        return isStatic ? (Class<?>) target : target.getClass();
    }

    private static Method findMethod(Class<?> type, boolean isStatic, String name, Object[] arguments)
            throws NoSuchMethodException {
        Method best = null;
        for (Method method : type.getMethods()) {
            boolean named = method.getName().equals(name) && (!isStatic || Modifier.isStatic(method.getModifiers()));
            if (named && accepts(method, arguments) && (best == null || isNarrower(method, best))) {
                best = method;
            }
        }
        if (best == null) {
            throw new NoSuchMethodException(type.getName() + "." + name + describeTypes(arguments));
        }
        return best;
    }

    /** The method as a public class or interface declares it, or null. The object's own class is often hidden. */
    private static Method publicDeclaration(Class<?> type, Method method) {
        Method declared;
        try {
            declared = type.getMethod(method.getName(), method.getParameterTypes());
        } catch (NoSuchMethodException absent) {
            return null;
        }
        if (Modifier.isPublic(declared.getDeclaringClass().getModifiers())) {
            return declared;
        }
        Method inherited = type.getSuperclass() == null ? null : publicDeclaration(type.getSuperclass(), method);
        for (Class<?> implemented : type.getInterfaces()) {
            inherited = inherited == null ? publicDeclaration(implemented, method) : inherited;
        }
        return inherited;
    }

    private static boolean accepts(Method method, Object[] arguments) {
        Class<?>[] parameters = method.getParameterTypes();
        boolean fits = parameters.length == arguments.length;
        for (int i = 0; fits && i < parameters.length; i++) {
            fits = arguments[i] == null ? !parameters[i].isPrimitive() : boxed(parameters[i]).isInstance(arguments[i]);
        }
        return fits;
    }

    private static boolean isNarrower(Method method, Method other) {
        Class<?>[] parameters = method.getParameterTypes();
        Class<?>[] others = other.getParameterTypes();
        for (int i = 0; i < parameters.length; i++) {
            if (!boxed(others[i]).isAssignableFrom(boxed(parameters[i]))) {
                return false;
            }
        }
        return true;
    }

    private static Class<?> boxed(Class<?> type) {
        if (type == boolean.class) {
            return Boolean.class;
        }
        if (type == int.class) {
            return Integer.class;
        }
        return type == long.class ? Long.class : type;
    }

    /** The message ends up in the log, so it never holds the values. */
    private static String describeTypes(Object[] arguments) {
        StringJoiner types = new StringJoiner(", ", "(", ")");
        for (Object argument : arguments) {
            types.add(argument == null ? "null" : argument.getClass().getSimpleName());
        }
        return types.toString();
    }
}
