#pragma once

#include "engine/scene/Component.h"
#include "sdk/AttributionServices.h"

// Each attribution service is an object of the boot scene with two components: one copies the configured keys when it
// is created, and the other starts the service afterwards, provided that it has a key by then.
namespace gabblo {

class AdjustStarter : public Component {
public:
    AdjustSettings settings;

private:
    void OnStart() override;
};

class AdjustPlatformStore : public Component {
    void OnCreate() override;
};

class AppsFlyerStarter : public Component {
public:
    AppsFlyerSettings settings;

private:
    void OnStart() override;
};

class AppsFlyerKeysApplier : public Component {
    void OnCreate() override;
};

}  // namespace gabblo
