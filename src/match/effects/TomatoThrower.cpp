/*
 * Supplies the volley that Thrower launches, with a builder that fits each tomato with the
 * component that makes it splat.
 */
#include "match/effects/TomatoThrower.h"

#include "base/Log.h"
#include "match/effects/TomatoSplat.h"

namespace gabblo {

Thrower::Volley TomatoThrower::PrepareVolley() const {
    if (!tomatoTemplate) return {};
    if (!splatVfxTemplate) {
        Log::Warning("TomatoThrower: the splat template is not assigned; tomatoes will vanish without an effect.");
    }
    // The builder reads these fields as each tomato spawns, so a change applies mid-volley, while
    // the count is fixed at the start.
    const auto build = [this](Object& tomato) {
        tomatoTemplate(tomato);
        auto& splat = tomato.Add<TomatoSplat>();
        splat.splatVfxTemplate = splatVfxTemplate;
        splat.vfxLifetime = std::max(0.1f, splatVfxLifetime);
    };
    return {build, tomatoCount};
}

}  // namespace gabblo
