#pragma once

#include <string>
#include <string_view>

#include "resources/download/download_task.h"

namespace Ilvo {

/// Tells the analytics of a failed download, with the IP addresses of the host that it was tried from. They are looked
/// up on a thread; if that fails, the reason is logged and nothing is sent. A task that never had an address is
/// ignored.
void ReportDownloadError(const DownloadTaskPtr& task);

/// The name or number in "scheme://user@host:port/path", without the brackets of an IPv6 address.
[[nodiscard]] std::string HostOfUrl(std::string_view url);

}  // namespace Ilvo
