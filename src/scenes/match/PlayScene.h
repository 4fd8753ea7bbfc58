#pragma once

namespace gabblo {

/// The match tables, the popups of both kinds of match, and the single-player scene. Raises `DataError`.
void RegisterMatch();

}  // namespace gabblo
