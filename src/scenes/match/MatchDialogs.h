#pragma once

namespace gabblo {

/// The templates of the request for a rating and of the question before leaving a match.
void RegisterMatchDialogs();

}  // namespace gabblo
