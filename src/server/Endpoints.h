#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "net/transport/HttpReply.h"

namespace gabblo {

/// Gives the remote configuration as it stands now, or none when it cannot be read.
using RemoteConfigSource = std::function<std::optional<std::string>()>;

/// Answers a GET of one of the `ServerPaths`, with or without a query. Anything else is not found.
HttpReply AnswerGet(std::string_view target, const RemoteConfigSource& remoteConfig);

/// Whether a text may be served as remote configuration.
bool IsJsonObject(std::string_view text);

}  // namespace gabblo
