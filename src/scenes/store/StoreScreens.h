#pragma once

#include "engine/scene/Object.h"

namespace gabblo {

/// The remove-ads offer's template.
void RegisterStore();

/// Says how a purchase went, on a canvas of its own above every popup.
void BuildPurchaseNotice(Object& parent);

}  // namespace gabblo
