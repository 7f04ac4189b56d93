/*
 * Registers the notification records, the centers, the scripts' proxy and the keyed dispatcher
 * with the type registry. Templates must be fixed to concrete types before they can be registered,
 * which happens in two ways. Records made through the registered `Create` hold `Base::Value`s, and
 * their number is settled at run time by recursion. The proxy instead gets a separate method for
 * each value type and count, with both spelled in the method's name.
 */
#include "base/type_registry.h"
#include "core/core_types.h"
#include "core/notifications/noti_center_proxy.h"
#include "core/notifications/noti_dispatcher.h"
#include "fixedpoint/fp.h"

namespace Framework::Detail {
namespace {

using Base::Select;
using Base::TypeRegistry;
using Base::Value;
using Noti::INotification;
using Noti::NotiCenter;
using Noti::NotiCenterProxy;
using Record = std::shared_ptr<INotification>;

/// A record of the values in `taken` and then those in `left`, the last of which is no value but `useCache`.
template <class... Taken>
Record CreateRecord(std::string_view name, std::span<const Value> left, const Taken&... taken) {
    // Each step moves one value from `left` to the end of `taken`, until at most the flag remains.
    // For (a, b, false) the third call has `taken` = (a, b) and `left` = (false), and makes a
    // `Notification<Value, Value>` outside the pool. A lone argument is read as the flag, not as a
    // value, and with no argument at all the flag is true.
    if (left.size() <= 1) {
        return Noti::Notification<Taken...>::Create(name, taken..., left.empty() || left.front().AsBool());
    }
    // Ends the recursion at compile time as well: without this limit the compiler would go on to a
    // ninth value, which `Notification` rejects. Eight values and a flag still pass, since only
    // the flag is then left; nine values and a flag reach the throw.
    if constexpr (sizeof...(Taken) < 8) {
        return CreateRecord(name, left.subspan(1), taken..., left.front());
    } else {
        throw std::invalid_argument("a notification carries at most eight values");
    }
}

void RegisterRecords(TypeRegistry& types) {
    // The getter captures its index by value, because it is called long after the loop below has
    // ended.
    const auto valueAt = [](int index) { return [index](const INotification& self) { return self.Item(index); }; };
    auto record = types.Class<INotification>("Framework.Noti.Notification")
                      .Doc("A notification as its listeners see it: a name and up to eight values.");
    record.Static("Create", &CreateRecord<>)
        .Property("name", &INotification::name, &INotification::SetName)
        .Method("Release", &INotification::Release)
        .ReadOnly("data", valueAt(0));
    // Gives `data1` for item 0 up to `data8` for item 7, so `data` and `data1` read the same item.
    // The properties belong to the common base and exist whatever the record's length: reading
    // `data3` from a record of two values throws `std::out_of_range`.
    for (int index = 0; index < 8; ++index) {
        record.ReadOnly("data" + std::to_string(index + 1), valueAt(index));
    }

    using namespace Noti::FrameworkNotis;
    auto names = types.Namespace("Framework.Noti.FrameworkNotis")
                     .Doc("The names of the framework's own notifications, such as the screen-touch ones.");
    for (const std::string_view name :
         {ASSET_REQUEST_FINISHED, SCREEN_TOUCH_DOWN, SCREEN_TOUCH_DOWN_IGNORE_UI, SCREEN_TOUCH_UP,
          SCREEN_TOUCH_UP_IGNORE_UI, SCREEN_TOUCH_CLICK, SCREEN_TOUCH_CLICK_IGNORE_UI, SCREEN_TOUCH_MOVE}) {
        names.Constant(name, name);
    }
}

// `Dispatch` and `DispatchStatic` each have an overload for a ready record and one for a bare
// name. The casts pick one of them, as the address of an overloaded method is ambiguous by itself.
void RegisterCenter(TypeRegistry& types) {
    types.Class<NotiCenter>("Framework.Noti.NotiCenter")
        .Doc("Publish and subscribe by name: one table for each center, and one for the whole process.")
        .Constructor<>()
        .Method("AddListener", &NotiCenter::AddListener)
        .Method("RemoveListener", &NotiCenter::RemoveListener)
        .Method("Dispatch", static_cast<void (NotiCenter::*)(const Record&)>(&NotiCenter::Dispatch))
        .Method("Dispatch", static_cast<void (NotiCenter::*)(std::string_view, bool)>(&NotiCenter::Dispatch), {true})
        .Static("AddStaticListener", &NotiCenter::AddStaticListener)
        .Static("RemoveStaticListener", &NotiCenter::RemoveStaticListener)
        .Static("DispatchStatic", static_cast<void (*)(const Record&)>(&NotiCenter::DispatchStatic))
        .Static("DispatchStatic", static_cast<void (*)(std::string_view, bool)>(&NotiCenter::DispatchStatic), {true});
}

/// The proxy's dispatches of one to four values of type `T`.
template <class T, class... More>
void AddDispatches(Base::TypeBuilder<NotiCenterProxy>& proxy, const std::string& typeName) {
    // The count includes `T` itself: with `More` empty the suffix for int is "Int_1", and with one
    // int in `More` it is "Int_2".
    const std::string suffix = typeName + "_" + std::to_string(1 + sizeof...(More));
    proxy.Method("Dispatch_" + suffix, &NotiCenterProxy::DispatchValues<T, More...>);
    proxy.Method("DispatchStatic_" + suffix, &NotiCenterProxy::DispatchStaticValues<T, More...>);
    // Each level adds one more `T` to the pack. The level with three in `More` registers the "_4"
    // methods and goes no deeper.
    if constexpr (sizeof...(More) < 3) {
        AddDispatches<T, T, More...>(proxy, typeName);
    }
}

void RegisterProxy(TypeRegistry& types) {
    auto proxy = types.Class<NotiCenterProxy>("Framework.Noti.NotiCenterProxy")
                     .Doc("The scripts' way to one notification center and to the global table.");
    proxy.Constructor<>()
        .Method("Init", &NotiCenterProxy::Init)
        .Method("AddListener", &NotiCenterProxy::AddListener)
        .Method("RemoveListener", &NotiCenterProxy::RemoveListener)
        .Method("Dispatch", &NotiCenterProxy::Dispatch)
        .Method("AddStaticListener", &NotiCenterProxy::AddStaticListener)
        .Method("RemoveStaticListener", &NotiCenterProxy::RemoveStaticListener)
        .Method("DispatchStatic", &NotiCenterProxy::DispatchStatic);
    // Four types, four lengths and two tables make 32 methods in all.
    AddDispatches<FixedPoint::FP>(proxy, "FP");
    AddDispatches<int>(proxy, "Int");
    AddDispatches<std::string>(proxy, "String");
    AddDispatches<float>(proxy, "Float");
}

/// One value travels as itself, and several as a list.
void DispatchByKey(const Value& key, std::span<const Value> payload) {
    // The number of arguments decides what listeners find in `notiData`: none gives a default
    // `Value`, one arrives unwrapped, and a and b arrive as a list of two. A listener that accepts
    // both one and several must therefore check for a list.
    if (payload.size() > 1) {
        Tools::NotiDispatcher::Dispatch(key, payload);
    } else {
        Tools::NotiDispatcher::Dispatch(key, payload.empty() ? Value() : payload.front());
    }
}

// The bus's overloads for a key are not registered themselves; scripts reach both through
// `DispatchByKey`, which chooses by the number of values.
void RegisterKeyedDispatcher(TypeRegistry& types) {
    using Tools::NotiDispatcher;
    using Tools::Notification;
    types.Class<Notification>("Tools.Notification")
        .Doc("A notification of the second bus: a key and a payload. Never pooled, so a listener may keep it.")
        .Constructor<Value, Value>({nullptr})
        .Static("Create", &Notification::Create, {nullptr})
        .Field("notiType", &Notification::notiType)
        .Field("notiData", &Notification::notiData);

    types.Class<NotiDispatcher>("Tools.NotiDispatcher")
        .Doc("A second, simpler bus: one table for the process, keyed by any value.")
        .Static("AddListener", &NotiDispatcher::AddListener)
        .Static("RemoveListener", &NotiDispatcher::RemoveListener)
        .Static("Dispatch", Select<void(const std::shared_ptr<Notification>&)>(&NotiDispatcher::Dispatch))
        .Static("Dispatch", &DispatchByKey);
}

}  // namespace

void RegisterNotificationTypes(TypeRegistry& types) {
    RegisterRecords(types);
    RegisterCenter(types);
    RegisterProxy(types);
    RegisterKeyedDispatcher(types);
}

}  // namespace Framework::Detail
