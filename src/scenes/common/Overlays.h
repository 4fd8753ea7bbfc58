#pragma once

namespace gabblo {

/// The loading overlay, the ad curtain and the network notices.
void RegisterOverlays();

}  // namespace gabblo
