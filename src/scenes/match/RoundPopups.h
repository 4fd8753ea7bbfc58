#pragma once

namespace gabblo {

/// The templates of the sample, recording and score popups.
void RegisterRoundPopups();

}  // namespace gabblo
