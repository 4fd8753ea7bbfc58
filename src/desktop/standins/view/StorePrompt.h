#pragma once

namespace gabblo {

class Object;
class StoreStandIn;

/// Builds the confirmation of the store's present prompt, over the whole screen. Its buttons are named "Buy" and
/// "Cancel".
void BuildStorePrompt(Object& root, StoreStandIn& store);

}  // namespace gabblo
