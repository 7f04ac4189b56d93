#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "base/object.h"

namespace Torvik::Network {

/// The outcome of a download on another thread. The other fields may be read once `Done` is set.
struct CDownloadState {
    std::exception_ptr Ex;
    bool Cancel = false;
    std::atomic<bool> Done = false;
    std::string Result;
};

namespace Detail {

template <std::size_t Index, class T>
struct ReturnField;

#define TORVIK_RETURN_FIELD(index) \
    template <class T>             \
    struct ReturnField<index, T> { \
        T value_##index{};         \
    };
TORVIK_RETURN_FIELD(0)
TORVIK_RETURN_FIELD(1)
TORVIK_RETURN_FIELD(2)
TORVIK_RETURN_FIELD(3)
TORVIK_RETURN_FIELD(4)
TORVIK_RETURN_FIELD(5)
TORVIK_RETURN_FIELD(6)
TORVIK_RETURN_FIELD(7)
TORVIK_RETURN_FIELD(8)
TORVIK_RETURN_FIELD(9)
#undef TORVIK_RETURN_FIELD

template <class Indices, class... T>
struct ReturnFields;

template <std::size_t... Index, class... T>
struct ReturnFields<std::index_sequence<Index...>, T...> : ReturnField<Index, T>... {};

}  // namespace Detail

/// Carries up to ten results out of a task, as `value_0` to `value_9`.
template <class... T>
struct CReturnTuple final : Base::Object, Detail::ReturnFields<std::index_sequence_for<T...>, T...> {};

// The servers' replies. `CreateFromJSON` throws for anything but a JSON object, and for a key of the wrong type; a key
// that is missing or null leaves its field at the default.

struct RegisterSDKRetInfo {
    [[nodiscard]] static RegisterSDKRetInfo CreateFromJSON(std::string_view json);

    bool success = false;
    std::optional<std::string> accountId;
    std::optional<std::string> sessionId;
    std::optional<std::string> accountName;
    std::optional<std::string> sdkAppId;
    std::int64_t _timestamp = 0;
};

struct QueryLoginServerRetInfo {
    [[nodiscard]] static QueryLoginServerRetInfo CreateFromJSON(std::string_view json);

    std::optional<std::string> ip;
    std::optional<std::string> port;
};

struct QuerySDKPayMerchantRetInfo {
    [[nodiscard]] static QuerySDKPayMerchantRetInfo CreateFromJSON(std::string_view json);
};

}  // namespace Torvik::Network
