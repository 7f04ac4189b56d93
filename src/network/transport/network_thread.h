#pragma once

#include <boost/asio/io_context.hpp>

namespace Torvik::Network {

/// Runs the input and output of every session on one thread, so handlers need no lock between them and whatever is
/// posted runs in order. The thread starts with the first call and is joined when the process exits.
/// Asio is slow to compile: include this file from sources only.
[[nodiscard]] boost::asio::io_context& NetworkThread();

}  // namespace Torvik::Network
