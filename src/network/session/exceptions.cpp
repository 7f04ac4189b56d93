/*
 * Turns a socket's error code into the message of its exception.
 */
#include "network/session/exceptions.h"

#include <cstring>
#include <string>

namespace Torvik::Network {
namespace {

std::string NameOf(std::error_code error) {
    const std::error_condition condition = error.default_error_condition();
    // Only generic conditions carry errno values; a null name, for another category or an unknown
    // value, falls back to the error's own text.
    const char* name = condition.category() == std::generic_category() ? strerrorname_np(condition.value()) : nullptr;
    return name ? name : error.message();
}

}  // namespace

SocketErrorException::SocketErrorException(std::error_code error)
    : std::runtime_error(NameOf(error)), m_socketError(error) {}

}  // namespace Torvik::Network
