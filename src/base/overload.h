#pragma once

#include <array>
#include <functional>
#include <span>
#include <tuple>
#include <type_traits>
#include <utility>

#include "base/convert.h"
#include "base/type_info.h"

/// Turns a C++ function into an `Overload`. Everything here is instantiated once per signature, not once per function,
/// and leaves all it can to code that is compiled only once.
namespace Base::Detail {

template <class... T>
struct TypeList {};

template <class First, class... Rest>
TypeList<Rest...> DropFirst(TypeList<First, Rest...>);

/// `Parameters` of a function, of a lambda, or of a member function with its object first; and its `Result`.
template <class Function>
struct Signature {
    using Parameters = decltype(DropFirst(typename Signature<decltype(&Function::operator())>::Parameters()));
    using Result = typename Signature<decltype(&Function::operator())>::Result;
};
template <class R, class... P, bool Safe>
struct Signature<R (*)(P...) noexcept(Safe)> {
    using Parameters = TypeList<P...>;
    using Result = R;
};
template <class R, class Class, class... P, bool Safe>
struct Signature<R (Class::*)(P...) noexcept(Safe)> {
    using Parameters = TypeList<Class&, P...>;
    using Result = R;
};
template <class R, class Class, class... P, bool Safe>
struct Signature<R (Class::*)(P...) const noexcept(Safe)> {
    using Parameters = TypeList<const Class&, P...>;
    using Result = R;
};

/// A mutable reference to anything but an object: the caller passes nothing and gets a further result.
template <class P>
constexpr bool kIsOut =
    std::is_lvalue_reference_v<P> && !std::is_const_v<std::remove_reference_t<P>> && !ObjectLike<std::decay_t<P>>;

/// A last parameter that takes all remaining arguments.
template <class P>
constexpr bool kIsRest = std::is_same_v<std::decay_t<P>, std::span<const Value>>;

template <class T>
struct Out {
    operator T&() { return content; }
    T content{};
};

template <class P>
decltype(auto) Argument(std::span<const Value> arguments, std::size_t index) {
    if constexpr (kIsOut<P>) {
        return Out<std::decay_t<P>>();
    } else if constexpr (kIsRest<P>) {
        return arguments.subspan(index);
    } else {
        return Converter<std::remove_cvref_t<P>>::From(arguments[index]);
    }
}

template <class T>
void AddIfOut(Results&, const T&) {}
template <class T>
void AddIfOut(Results& results, const Out<T>& out) {
    results.Add(ToValue(out.content));
}

template <class T>
void AddResult(Results& results, T&& result) {
    if constexpr (requires { Converter<std::decay_t<T>>::Adopt(std::forward<T>(result)); }) {
        results.Add(Converter<std::decay_t<T>>::Adopt(std::forward<T>(result)));
    } else if constexpr (requires { std::tuple_size<std::decay_t<T>>::value; } && !ListLike<std::decay_t<T>>) {
        std::apply([&](const auto&... each) { (results.Add(ToValue(each)), ...); }, result);
    } else {
        results.Add(ToValue(result));
    }
}

template <class Function, class Self, class... Held>
decltype(auto) Dispatch(const Function& function, Self* self, Held&&... held) {
    if constexpr (std::is_void_v<Self>) {
        return function(static_cast<Held&&>(held)...);
    } else if constexpr (std::is_member_function_pointer_v<Function>) {
        return (self->*function)(static_cast<Held&&>(held)...);
    } else {
        return function(*self, static_cast<Held&&>(held)...);
    }
}

template <class Function, class Self, class... Held>
void Apply(const Function& function, Self* self, [[maybe_unused]] Results& results, Held&&... held) {
    if constexpr (std::is_void_v<decltype(Dispatch(function, self, static_cast<Held&&>(held)...))>) {
        Dispatch(function, self, static_cast<Held&&>(held)...);
    } else {
        AddResult(results, Dispatch(function, self, static_cast<Held&&>(held)...));
    }
    (AddIfOut(results, held), ...);
}

/// A type whose every value a double holds.
template <class T>
constexpr bool kIsPlainNumber = std::is_same_v<T, float> || std::is_same_v<T, double> || std::is_same_v<T, int>;

template <class P>
bool FitsParameter(double number) {
    return !std::is_same_v<P, int> || (number >= -0x1p31 && number < 0x1p31 && number == static_cast<int>(number));
}

template <class Function, class Self, class Indices, class... P>
struct Thunk;

template <class Function, class Self, std::size_t... I, class... P>
struct Thunk<Function, Self, std::index_sequence<I...>, P...> {
    /// Which argument the parameter at `Index` reads. A constant rather than a consteval function, which clang 14
    /// refuses to call inside a pack expansion.
    template <std::size_t Index>
    static constexpr std::size_t kPosition = (std::size_t{0} + ... + (I < Index && !kIsOut<P> ? 1 : 0));

    static void Call(const void* function, void* self, [[maybe_unused]] std::span<const Value> arguments,
                     Results& results) {
        Apply(*static_cast<const Function*>(function), static_cast<Self*>(self), results,
              Argument<P>(arguments, kPosition<I>)...);
    }

    static int CallNumeric(const void* function, void* self, [[maybe_unused]] const double* arguments, double& result) {
        if (!(FitsParameter<P>(arguments[I]) && ...)) {
            return -1;
        }
        const Function& callee = *static_cast<const Function*>(function);
        if constexpr (std::is_void_v<decltype(Dispatch(callee, static_cast<Self*>(self), P()...))>) {
            Dispatch(callee, static_cast<Self*>(self), static_cast<P>(arguments[I])...);
            return 0;
        } else {
            result = Dispatch(callee, static_cast<Self*>(self), static_cast<P>(arguments[I])...);
            return 1;
        }
    }

    static consteval Overload::NumericThunk Numeric() {
        if constexpr (sizeof...(P) > 0 && sizeof...(P) <= Overload::kMostNumbers && (kIsPlainNumber<P> && ...)) {
            using Result = decltype(Dispatch(std::declval<const Function&>(), std::declval<Self*>(), P()...));
            if constexpr (std::is_void_v<Result> || kIsPlainNumber<Result>) {
                return &CallNumeric;
            }
        }
        return nullptr;
    }
};

template <class P>
consteval const Shape* ParameterShape() {
    if constexpr (kIsOut<P> || kIsRest<P>) {
        return nullptr;
    } else {
        return &Converter<std::remove_cvref_t<P>>::kShape;
    }
}

/// What the reference says a value of `T` is; null where no shape is declared.
template <class T>
consteval const Shape* ShapeOf() {
    if constexpr (requires { Converter<T>::kShape; }) {
        return &Converter<T>::kShape;
    } else {
        return nullptr;
    }
}

/// Whether the parameter is a further result, and what it gives.
template <class P>
consteval std::pair<bool, const Shape*> OutShape() {
    if constexpr (kIsOut<P>) {
        return {true, ShapeOf<std::decay_t<P>>()};
    } else {
        return {false, nullptr};
    }
}

/// The shapes of what a call gives back, before its further results; null stands for "any".
template <class Result>
struct ResultShapes {
    static constexpr std::array<const Shape*, 1> kShapes{ShapeOf<std::decay_t<Result>>()};
};
template <>
struct ResultShapes<void> {
    static constexpr std::array<const Shape*, 0> kShapes{};
};
template <class... T>
requires(!ListLike<std::tuple<T...>>) struct ResultShapes<std::tuple<T...>> {
    static constexpr std::array<const Shape*, sizeof...(T)> kShapes{ShapeOf<std::decay_t<T>>()...};
};
template <class A, class B>
requires(!ListLike<std::pair<A, B>>) struct ResultShapes<std::pair<A, B>> {
    static constexpr std::array<const Shape*, 2> kShapes{ShapeOf<std::decay_t<A>>(), ShapeOf<std::decay_t<B>>()};
};

/// Takes over `function`. Null parameter shapes are dropped; `results` are the returned ones, then the out
/// parameters' (null for the other parameters).
Overload AssembleOverload(Overload::Thunk thunk, Overload::NumericThunk numeric, const void* function,
                          void (*destroy)(const void*), std::initializer_list<const Shape*> shapes, bool variadic,
                          std::span<const Shape* const> returned,
                          std::initializer_list<std::pair<bool, const Shape*>> outs);

template <class T>
void Delete(const void* object) {
    delete static_cast<const T*>(object);
}

template <class Self, class Result, class Function, class... P>
Overload MakeOverload(Function function, TypeList<P...>) {
    using Thunks = Thunk<Function, Self, std::index_sequence_for<P...>, P...>;
    return AssembleOverload(&Thunks::Call, Thunks::Numeric(), new Function(std::move(function)), &Delete<Function>,
                            {ParameterShape<P>()...}, (kIsRest<P> || ...),
                            ResultShapes<std::remove_cvref_t<Result>>::kShapes, {OutShape<P>()...});
}

template <class Function>
Overload StaticOverload(Function function) {
    using Call = Signature<Function>;
    return MakeOverload<void, typename Call::Result>(std::move(function), typename Call::Parameters());
}

/// `function` is a member of `Self` or of a base, or takes a reference to one first.
template <class Self, class Function>
Overload MemberOverload(Function function) {
    using Call = Signature<Function>;
    using Parameters = decltype(DropFirst(typename Call::Parameters()));
    return MakeOverload<Self, typename Call::Result>(std::move(function), Parameters());
}

}  // namespace Base::Detail
