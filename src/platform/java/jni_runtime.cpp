/*
 * Carries calls between C++ and Java over JNI. A call out opens a `Visit`, which finds the
 * thread's environment and packs the arguments into an array; static methods of the Java class
 * Reflection then do the work, and `FromJava` converts the answer. Calls in arrive at
 * `OnPostMessage` or at `OnProxyCall`, which looks its proxy up by number in `ProxyTable`. Both
 * directions depend on the shared record in `TheMachine`, so a `JniRuntime` has to be constructed
 * before any class, object or proxy is used.
 */
#include "platform/java/jni_runtime.h"

#include <fmt/format.h>
#include <jni.h>

#include <atomic>
#include <cstdlib>
#include <map>
#include <mutex>

#include "base/log.h"
#include "base/text.h"
#include "engine/loop/application.h"
#include "engine/scene/messages.h"

namespace Java {
namespace {

/// One of the classes that box a primitive.
struct Box {
    // A global reference from `KeepClass`, which also keeps the two method IDs below valid, since
    // they last only as long as the class stays loaded.
    jclass type;
    jmethodID wrap;
    jmethodID unwrap;
};

/// What is looked up once. Choosing among overloads is left to the class Reflection, on the Java side.
struct Machine {
    // Filled by the constructor of `JniRuntime` and read without a lock afterwards, so that
    // constructor must finish before other threads use Java.
    JavaVM* vm;
    jclass object;
    jclass string;
    Box boolean;
    Box int32;
    Box int64;
    jclass reflection;
    jmethodID findClass;
    jmethodID call;
    jmethodID field;
    jclass nativeProxy;
    jmethodID createProxy;
    /// Statics that hold Java objects may be destroyed after the machine's own.
    std::atomic<bool> exiting;
};

// Static storage starts zeroed, so `exiting` begins as false. The record has nothing to destroy,
// which lets destructors that run during exit still read it.
Machine& TheMachine() {
    static Machine machine;
    return machine;
}

/// The proxies that Java may still call, under the numbers that it knows them by.
class ProxyTable {
public:
    /// Never destroyed: Java's threads run until the process ends.
    static ProxyTable& Instance() {
        static auto& table = *new ProxyTable;
        return table;
    }

    // Atomic, so proxies passed from several threads at once get different numbers. The first is
    // 1.
    jlong NextId() { return ++m_lastId; }

    /// Also forgets those that Java has collected. Doing it here keeps their callbacks' ends off Java's threads.
    void Add(JNIEnv* env, jlong id, std::shared_ptr<Proxy> proxy, jobject twin) {
        // Declared before the lock and therefore destroyed after it is released: a proxy's
        // destructor may run arbitrary code, and if that came back to this table it would deadlock
        // on the mutex.
        std::vector<std::shared_ptr<Proxy>> leaving;
        const std::lock_guard lock(m_mutex);
        std::erase_if(m_entries, [&](const auto& entry) {
            // A weak reference compares equal to null once its object has been collected.
            const bool collected = env->IsSameObject(entry.second.twin, nullptr);
            if (collected) {
                // The weak reference is a JNI resource of its own and outlasts its object until it
                // is deleted.
                env->DeleteWeakGlobalRef(entry.second.twin);
                leaving.push_back(entry.second.proxy);
            }
            return collected;
        });
        // The reference is weak so that the table does not keep the twin alive; a strong one would
        // stop Java from ever collecting it, and the entry would stay.
        m_entries.emplace(id, Entry{std::move(proxy), env->NewWeakGlobalRef(twin)});
    }

    // Hands out shared ownership, so a proxy in the middle of a call survives a `Clear` or `Add`
    // on another thread.
    std::shared_ptr<Proxy> Find(jlong id) const {
        const std::lock_guard lock(m_mutex);
        const auto found = m_entries.find(id);
        return found == m_entries.end() ? nullptr : found->second.proxy;
    }

    /// Java's later calls go nowhere.
    void Clear() {
        // As in `Add`, the order matters: the swap happens under the lock, and the proxies are
        // released after it.
        std::map<jlong, Entry> leaving;
        const std::lock_guard lock(m_mutex);
        leaving.swap(m_entries);
    }

private:
    struct Entry {
        std::shared_ptr<Proxy> proxy;
        jweak twin;
    };

    // Guards `m_entries` only; the counter is atomic and needs no lock.
    mutable std::mutex m_mutex;
    std::map<jlong, Entry> m_entries;
    std::atomic<jlong> m_lastId = 0;
};

/// Null if the thread cannot be attached. One of ours stays attached until it ends.
JNIEnv* ThreadEnvironment() noexcept {
    // Its destructor runs when the thread ends, because the instance is `thread_local`. The main
    // thread is left attached.
    struct Attachment {
        ~Attachment() {
            if (!Base::IsMainThread()) {
                TheMachine().vm->DetachCurrentThread();
            }
        }
    };
    void* env = nullptr;
    JavaVM* vm = TheMachine().vm;
    // A thread that Java already knows gets its environment from `GetEnv` and skips the
    // attachment, so it is not detached here either. Ours join as daemons, since others would hold
    // up the machine's shutdown.
    if (vm->GetEnv(&env, JNI_VERSION_1_6) == JNI_EDETACHED &&
        vm->AttachCurrentThreadAsDaemon(&env, nullptr) == JNI_OK) {
        thread_local const Attachment attachment;
    }
    return static_cast<JNIEnv*>(env);
}

/// One visit to Java. The local references that it makes end with it, and Java's exceptions leave it as `Error`s.
class Visit {
public:
    Visit() : m_env(ThreadEnvironment()) {
        if (!m_env) {
            throw Error("this thread cannot be attached to Java");
        }
        // A native thread has no Java method whose return would free its local references, so
        // without a frame they would pile up until it detaches. If the push fails, the constructor
        // throws, the destructor does not run, and nothing is popped.
        Checked(m_env->PushLocalFrame(kLocalReferences));
    }
    Visit(const Visit&) = delete;
    // Every `jobject` made during the visit is invalid from here on; what must last longer needs a
    // global reference, as `JniObject` takes.
    ~Visit() { m_env->PopLocalFrame(nullptr); }

    JNIEnv* operator->() const noexcept { return m_env; }

    /// Passes on the result of a JNI function, unless that left an exception behind.
    template <class Result>
    Result Checked(Result result) const {
        // Most JNI functions must not be called while an exception is pending, so each call that
        // may throw is checked before the next one.
        if (m_env->ExceptionCheck()) {
            throw Error(TakeException());
        }
        return result;
    }

    template <class... Args>
    jobject CallStatic(jclass type, jmethodID method, Args... arguments) const {
        // The arguments go through C varargs, unconverted: each must already have the JNI type
        // that the method's signature names, such as `jlong` for `J`.
        return Checked(m_env->CallStaticObjectMethod(type, method, arguments...));
    }

    // Texts cross as UTF-16: JNI's own "UTF" is not UTF-8.
    jstring NewString(std::string_view text) const {
        const std::u16string units = Base::ToUtf16(text);
        return Checked(
            m_env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size())));
    }

    std::string ReadString(jstring text) const {
        // A null reference reads as the empty string; `FromJava` handles null earlier, so it stays
        // null there. The length counts UTF-16 units, not characters.
        std::u16string units(text ? m_env->GetStringLength(text) : 0, u'\0');
        if (!units.empty()) {
            m_env->GetStringRegion(text, 0, static_cast<jsize>(units.size()), reinterpret_cast<jchar*>(units.data()));
        }
        return Base::FromUtf16(units);
    }

    jobjectArray NewArray(const Arguments& values) const {
        const auto count = static_cast<jsize>(values.size());
        const jobjectArray array = Checked(m_env->NewObjectArray(count, m_machine.object, nullptr));
        for (jsize i = 0; i < count; ++i) {
            // The variant's alternative picks the `ToJava` overload: an `std::int32_t` 5 becomes
            // `Integer.valueOf(5)`, and `nullptr` becomes null.
            const jobject item = std::visit([this](const auto& content) { return ToJava(content); }, values[i].Get());
            m_env->SetObjectArrayElement(array, i, item);
        }
        return array;
    }

    Arguments ReadArray(jobjectArray array) const {
        Arguments values;
        // A null array gives no arguments.
        for (jsize i = 0; array && i < m_env->GetArrayLength(array); ++i) {
            values.push_back(FromJava(m_env->GetObjectArrayElement(array, i)));
        }
        return values;
    }

    Value FromJava(jobject object) const;

private:
    // The room that the frame reserves up front.
    static constexpr jint kLocalReferences = 64;

    jobject ToJava(std::nullptr_t) const { return nullptr; }
    jobject ToJava(bool flag) const { return Wrap(m_machine.boolean, jboolean{flag}); }
    jobject ToJava(std::int32_t number) const { return Wrap(m_machine.int32, jint{number}); }
    jobject ToJava(std::int64_t number) const { return Wrap(m_machine.int64, jlong{number}); }
    jobject ToJava(const std::string& text) const { return NewString(text); }
    // Defined below, because it needs the complete `JniObject`.
    jobject ToJava(const std::shared_ptr<Object>& object) const;

    jobject ToJava(const std::shared_ptr<Proxy>& proxy) const {
        if (!proxy) {
            return nullptr;
        }
        // The number comes first because the twin is created with it. The entry follows only once
        // the twin exists, so a failed creation costs no more than a number. Passing one proxy
        // twice makes two twins with two entries, and the proxy stays until both are gone.
        const jlong id = ProxyTable::Instance().NextId();
        const jobject twin =
            CallStatic(m_machine.nativeProxy, m_machine.createProxy, NewString(proxy->InterfaceName()), id);
        ProxyTable::Instance().Add(m_env, id, proxy, twin);
        return twin;
    }

    template <class Primitive>
    jobject Wrap(const Box& box, Primitive primitive) const {
        return CallStatic(box.type, box.wrap, primitive);
    }

    std::string TakeException() const {
        const jthrowable thrown = m_env->ExceptionOccurred();
        // Must come before the calls below, which are not allowed while the exception is pending.
        // `thrown` remains usable as a local reference.
        m_env->ExceptionClear();
        const jmethodID describe =
            m_env->GetMethodID(m_env->GetObjectClass(thrown), "toString", "()Ljava/lang/String;");
        const jobject description = m_env->CallObjectMethod(thrown, describe);
        // `toString` may be overridden and throw in its turn; that second exception is cleared
        // too, or it would surface in a later, unrelated call.
        if (m_env->ExceptionCheck()) {
            m_env->ExceptionClear();
            return "a Java exception that cannot describe itself";
        }
        return ReadString(static_cast<jstring>(description));
    }

    // Valid on the thread that obtained it only, so a visit must not be handed to another thread.
    JNIEnv* m_env;
    const Machine& m_machine = TheMachine();
};

class JniObject final : public Object {
public:
    enum class Members { Instance, Static };

    // `object` is a local reference that ends with the visit. The global one made from it outlives
    // that and works on every thread.
    JniObject(const Visit& visit, jobject object, Members members)
        : m_reference(visit->NewGlobalRef(object)), m_isStatic(members == Members::Static) {}
    // A copy would delete the same global reference a second time.
    JniObject(const JniObject&) = delete;

    ~JniObject() override {
        // The last owner may let go on any thread, hence the fresh lookup of the environment.
        // During exit the machine may already be gone, so the reference is then left alone.
        if (JNIEnv* env = TheMachine().exiting ? nullptr : ThreadEnvironment()) {
            env->DeleteGlobalRef(m_reference);
        }
    }

    [[nodiscard]] jobject Reference() const noexcept { return m_reference; }

    Value Call(std::string_view method, const Arguments& arguments) override {
        const Visit visit;
        // The order of arguments follows the signature given for `call` in `JniRuntime`: target,
        // static flag, name, array. The result is converted before `visit` ends and takes its
        // local reference along.
        return visit.FromJava(visit.CallStatic(TheMachine().reflection, TheMachine().call, m_reference, m_isStatic,
                                               visit.NewString(method), visit.NewArray(arguments)));
    }

    Value Field(std::string_view name) override {
        const Visit visit;
        return visit.FromJava(visit.CallStatic(TheMachine().reflection, TheMachine().field, m_reference, m_isStatic,
                                               visit.NewString(name)));
    }

private:
    jobject m_reference;
    jboolean m_isStatic;
};

jobject Visit::ToJava(const std::shared_ptr<Object>& object) const {
    // Objects from another implementation hold no JNI reference; the reference cast answers them
    // with `std::bad_cast`.
    return object ? dynamic_cast<const JniObject&>(*object).Reference() : nullptr;
}

// Null, strings and three kinds of box become plain values. Everything else, a `Double` for
// instance, comes back as an `Object`.
Value Visit::FromJava(jobject object) const {
    if (!object) {
        return {};
    }
    if (m_env->IsInstanceOf(object, m_machine.string)) {
        return ReadString(static_cast<jstring>(object));
    }
    if (m_env->IsInstanceOf(object, m_machine.boolean.type)) {
        return Checked(m_env->CallBooleanMethod(object, m_machine.boolean.unwrap)) != JNI_FALSE;
    }
    if (m_env->IsInstanceOf(object, m_machine.int32.type)) {
        return std::int32_t{Checked(m_env->CallIntMethod(object, m_machine.int32.unwrap))};
    }
    if (m_env->IsInstanceOf(object, m_machine.int64.type)) {
        return std::int64_t{Checked(m_env->CallLongMethod(object, m_machine.int64.unwrap))};
    }
    return std::shared_ptr<Object>(new JniObject(*this, object, JniObject::Members::Instance));
}

void JNICALL OnPostMessage(JNIEnv*, jclass, jstring objectName, jstring method, jstring text) {
    // No C++ exception may unwind into the Java frames that called this, so the whole body runs
    // inside the guard, including the `Visit`, which can throw.
    Base::Guarded([&] {
        const Visit visit;
        Engine::PostMessage(visit.ReadString(objectName), visit.ReadString(method), visit.ReadString(text));
    });
}

void JNICALL OnProxyCall(JNIEnv*, jclass, jobject /*twin*/, jlong id, jstring method, jobjectArray arguments) {
    Base::Guarded([&] {
        const Visit visit;
        // Numbers that the table no longer holds are ignored. The local pointer keeps the proxy
        // alive until `Invoke` returns.
        if (const std::shared_ptr<Proxy> proxy = ProxyTable::Instance().Find(id)) {
            proxy->Invoke(visit.ReadString(method), visit.ReadArray(arguments));
        }
    });
}

// `name` has slashes here, as JNI wants it, unlike the dotted names for `Runtime::FindClass`.
// `Checked` throws for a missing class before a global reference is made.
jclass KeepClass(const Visit& visit, const char* name) {
    return static_cast<jclass>(visit->NewGlobalRef(visit.Checked(visit->FindClass(name))));
}

jmethodID FindStatic(const Visit& visit, jclass type, const char* name, const std::string& signature) {
    return visit.Checked(visit->GetStaticMethodID(type, name, signature.c_str()));
}

// With "java/lang/Integer", 'I' and "intValue" it looks up `valueOf` as `(I)Ljava/lang/Integer;`
// and `intValue` as `()I`.
Box FindBox(const Visit& visit, const char* name, char primitive, const char* unwrap) {
    const jclass type = KeepClass(visit, name);
    return {type, FindStatic(visit, type, "valueOf", fmt::format("({})L{};", primitive, name)),
            visit.Checked(visit->GetMethodID(type, unwrap, fmt::format("(){}", primitive).c_str()))};
}

// Both strings are taken by value because `JNINativeMethod` wants pointers to non-const
// characters.
template <class Function>
void Implement(const Visit& visit, jclass type, std::string name, std::string signature, Function* function) {
    const JNINativeMethod method{name.data(), signature.data(), reinterpret_cast<void*>(function)};
    visit.Checked(visit->RegisterNatives(type, &method, 1));
}

class JniRuntime final : public Runtime {
public:
    explicit JniRuntime(JavaVM* vm) {
        const std::string object = "Ljava/lang/Object;";
        const std::string text = "Ljava/lang/String;";
        Machine& machine = TheMachine();
        // Comes before the first `Visit`, which reaches the thread's environment through it.
        machine.vm = vm;

        const Visit visit;
        machine.object = KeepClass(visit, "java/lang/Object");
        machine.string = KeepClass(visit, "java/lang/String");
        machine.boolean = FindBox(visit, "java/lang/Boolean", 'Z', "booleanValue");
        machine.int32 = FindBox(visit, "java/lang/Integer", 'I', "intValue");
        machine.int64 = FindBox(visit, "java/lang/Long", 'J', "longValue");

        const jclass reflection = machine.reflection = KeepClass(visit, "torvik/engine/Reflection");
        machine.findClass = FindStatic(visit, reflection, "findClass", fmt::format("({1}){0}", object, text));
        // Expands to
        // `(Ljava/lang/Object;ZLjava/lang/String;[Ljava/lang/Object;)Ljava/lang/Object;`. JNI
        // matches signatures exactly, so a change on the Java side has to be repeated here.
        machine.call = FindStatic(visit, reflection, "call", fmt::format("({0}Z{1}[{0}){0}", object, text));
        machine.field = FindStatic(visit, reflection, "field", fmt::format("({0}Z{1}){0}", object, text));

        const jclass proxy = machine.nativeProxy = KeepClass(visit, "torvik/engine/NativeProxy");
        machine.createProxy = FindStatic(visit, proxy, "create", fmt::format("({1}J){0}", object, text));
        // The signature must agree with the parameters of `OnProxyCall` after the environment and
        // the class: twin, number, method, arguments. The cast in `Implement` hides a mismatch
        // from the compiler.
        Implement(visit, proxy, "dispatch", fmt::format("({0}J{1}[{0})V", object, text), &OnProxyCall);

        const jclass host = KeepClass(visit, "torvik/engine/Host");
        Implement(visit, host, "postMessage", fmt::format("({0}{0}{0})V", text), &OnPostMessage);
        Engine::Application::OnShutDown() += {&ProxyTable::Instance(), &ProxyTable::Clear};
        // Exit handlers run in reverse order. The desktop runtime registers `DestroyJavaVM` before
        // it attaches, so this flag is set before the machine goes down.
        std::atexit([] { TheMachine().exiting = true; });
    }

    std::shared_ptr<Object> FindClass(std::string_view name) override {
        const Visit visit;
        const jobject type = visit.CallStatic(TheMachine().reflection, TheMachine().findClass, visit.NewString(name));
        // The reference is to the class itself, and `Static` tells Reflection to look for static
        // members.
        return std::make_shared<JniObject>(visit, type, JniObject::Members::Static);
    }
};

}  // namespace

// All lookups happen in the constructor, so a missing engine class or method shows up here as an
// `Error` and not at some later call.
std::shared_ptr<Runtime> AttachRuntime(JavaVM* machine) {
    return std::make_shared<JniRuntime>(machine);
}

}  // namespace Java
