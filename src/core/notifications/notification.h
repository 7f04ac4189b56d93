#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "core/pools/record_pool.h"

namespace Framework::Noti {

/// A name and up to eight values. A listener has it only for the length of its call, and copies out what it wants to
/// keep. Main thread only.
class INotification : public Base::Object {
public:
    [[nodiscard]] const std::string& name() const noexcept { return m_name; }
    void SetName(std::string_view name) { m_name = name; }

    /// Counts from 0. Throws `std::out_of_range` when there is no such value.
    [[nodiscard]] virtual Base::Value Item(int index) const = 0;

    /// The value as a `T`, whatever the record's own types: those that scripts make may hold `Base::Value`s.
    /// Throws `Base::CastError` when it is something else.
    template <class T>
    [[nodiscard]] T Get(int index) const {
        return Base::FromValue<T>(Item(index));
    }

    /// Empties a pooled record and gives it back, once. A dispatch ends by calling this.
    virtual void Release() = 0;

protected:
    std::string m_name;
};

/// `Notification<>` is a name alone. Each list of value types has a pool of its own, from which the record released
/// longest ago is taken first.
template <class... Values>
class Notification final : public INotification {
    static_assert(sizeof...(Values) <= 8);

public:
    explicit Notification(bool useCache) : m_useCache(useCache) {}

    /// Without `useCache` the record is new, and keeps its name and values after its release.
    [[nodiscard]] static std::shared_ptr<Notification> Create(std::string_view name,
                                                              Detail::Parameter<Values>... values, bool useCache) {
        std::shared_ptr<Notification> record = useCache ? Pool::Instance().Take() : nullptr;
        if (!record) {
            record = std::make_shared<Notification>(useCache);
        }
        record->m_name = name;
        record->m_values = std::tie(values...);
        record->m_released = false;
        return record;
    }

    [[nodiscard]] const auto& data() const noexcept { return std::get<0>(m_values); }
    [[nodiscard]] const auto& data1() const noexcept { return std::get<0>(m_values); }
    [[nodiscard]] const auto& data2() const noexcept { return std::get<1>(m_values); }
    [[nodiscard]] const auto& data3() const noexcept { return std::get<2>(m_values); }
    [[nodiscard]] const auto& data4() const noexcept { return std::get<3>(m_values); }
    [[nodiscard]] const auto& data5() const noexcept { return std::get<4>(m_values); }
    [[nodiscard]] const auto& data6() const noexcept { return std::get<5>(m_values); }
    [[nodiscard]] const auto& data7() const noexcept { return std::get<6>(m_values); }
    [[nodiscard]] const auto& data8() const noexcept { return std::get<7>(m_values); }

    [[nodiscard]] Base::Value Item(int index) const override { return Detail::ItemAt(m_values, index); }

    void Release() override { Recycle(std::static_pointer_cast<Notification>(shared_from_this())); }

    /// `Release`, for a caller that holds the record and gives it up.
    static void Recycle(std::shared_ptr<Notification> record) {
        if (record->m_useCache && !std::exchange(record->m_released, true)) {
            record->m_name.clear();
            Detail::ZeroAll(record->m_values);
            Pool::Instance().Put(std::move(record));
        }
    }

private:
    using Pool = Detail::RecordPool<Notification>;

    std::tuple<Values...> m_values;
    const bool m_useCache;
    bool m_released = false;
};

/// The names that the framework raises, all on the global table.
namespace FrameworkNotis {

/// Carries the request.
inline constexpr std::string_view ASSET_REQUEST_FINISHED = "ASSET_REQUEST_FINISHED";

// Each carries the pointer's id and its position on the screen. The "_IGNORE_UI" twin comes first, and comes also when
// the pointer is over the UI.
inline constexpr std::string_view SCREEN_TOUCH_DOWN = "SCREEN_TOUCH_DOWN";
inline constexpr std::string_view SCREEN_TOUCH_DOWN_IGNORE_UI = "SCREEN_TOUCH_DOWN_IGNORE_UI";
inline constexpr std::string_view SCREEN_TOUCH_UP = "SCREEN_TOUCH_UP";
inline constexpr std::string_view SCREEN_TOUCH_UP_IGNORE_UI = "SCREEN_TOUCH_UP_IGNORE_UI";
inline constexpr std::string_view SCREEN_TOUCH_CLICK = "SCREEN_TOUCH_CLICK";
inline constexpr std::string_view SCREEN_TOUCH_CLICK_IGNORE_UI = "SCREEN_TOUCH_CLICK_IGNORE_UI";
/// Carries the movement since the last one too.
inline constexpr std::string_view SCREEN_TOUCH_MOVE = "SCREEN_TOUCH_MOVE";

}  // namespace FrameworkNotis
}  // namespace Framework::Noti
