#pragma once

#include <memory>
#include <tuple>

#include "core/pools/record_pool.h"

namespace Framework::Utils::NonEngine {

/// Something that its last user gives back. The state machine does so for the parameters of a state change.
class IDisposable {
public:
    virtual void Dispose() = 0;

protected:
    ~IDisposable() = default;
};

/// A group of one to eight arguments, borrowed from a pool. Its last holder closes it, and a receiver copies out what
/// it wants to keep. One that is dropped unclosed is freed instead. Main thread only.
class ITuple : public Base::Object, public IDisposable {
public:
    [[nodiscard]] virtual int length() const noexcept = 0;
    /// True from `Create` to `Close`.
    [[nodiscard]] virtual bool isValid() const noexcept = 0;
    /// Counts from 0. Throws `std::out_of_range` when there is no such item.
    [[nodiscard]] virtual Base::Value Item(int index) const = 0;
    /// Zeroes the items and gives the tuple back. A second call does nothing.
    virtual void Close() = 0;

    void Dispose() final { Close(); }

    /// The item as a `T`, whatever the tuple's own types: those that scripts make hold `Base::Value`s.
    /// Throws `Base::CastError` when it is something else.
    template <class T>
    [[nodiscard]] T Get(int index) const {
        return Base::FromValue<T>(Item(index));
    }
};

class CTupleBase : public ITuple {
public:
    [[nodiscard]] bool isValid() const noexcept final { return m_isValid; }

protected:
    bool m_isValid = false;
};

/// Each list of item types has a pool of its own, from which the tuple closed longest ago is taken first.
template <class... Items>
class CTuple final : public CTupleBase {
    static_assert(sizeof...(Items) >= 1 && sizeof...(Items) <= 8);

public:
    [[nodiscard]] static std::shared_ptr<CTuple> Create(Framework::Detail::Parameter<Items>... items) {
        std::shared_ptr<CTuple> tuple = Pool::Instance().Take();
        if (!tuple) {
            tuple.reset(new CTuple);
        }
        tuple->m_items = std::tie(items...);
        tuple->m_isValid = true;
        return tuple;
    }

    [[nodiscard]] const auto& t1() const noexcept { return std::get<0>(m_items); }
    [[nodiscard]] const auto& t2() const noexcept { return std::get<1>(m_items); }
    [[nodiscard]] const auto& t3() const noexcept { return std::get<2>(m_items); }
    [[nodiscard]] const auto& t4() const noexcept { return std::get<3>(m_items); }
    [[nodiscard]] const auto& t5() const noexcept { return std::get<4>(m_items); }
    [[nodiscard]] const auto& t6() const noexcept { return std::get<5>(m_items); }
    [[nodiscard]] const auto& t7() const noexcept { return std::get<6>(m_items); }
    [[nodiscard]] const auto& t8() const noexcept { return std::get<7>(m_items); }

    [[nodiscard]] int length() const noexcept override { return sizeof...(Items); }
    [[nodiscard]] Base::Value Item(int index) const override { return Framework::Detail::ItemAt(m_items, index); }

    void Close() override {
        if (std::exchange(m_isValid, false)) {
            Framework::Detail::ZeroAll(m_items);
            Pool::Instance().Put(*this);
        }
    }

private:
    using Pool = Framework::Detail::RecordPool<CTuple>;

    CTuple() = default;

    std::tuple<Items...> m_items;
};

/// A tuple for the length of one call: it is closed at the end of the scope, whether or not the call failed.
///
///     const ScopedTuple arguments(duration, color);
///     effect.Play(*arguments);
template <class... Items>
class ScopedTuple {
public:
    explicit ScopedTuple(const Items&... items) : m_tuple(CTuple<Items...>::Create(items...)) {}
    ScopedTuple(const ScopedTuple&) = delete;
    ScopedTuple& operator=(const ScopedTuple&) = delete;
    ~ScopedTuple() { m_tuple->Close(); }

    CTuple<Items...>& operator*() const noexcept { return *m_tuple; }
    CTuple<Items...>* operator->() const noexcept { return m_tuple.get(); }

private:
    std::shared_ptr<CTuple<Items...>> m_tuple;
};

}  // namespace Framework::Utils::NonEngine
