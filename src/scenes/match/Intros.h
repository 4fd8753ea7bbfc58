#pragma once

#include "match/effects/ResultIntroFx.h"
#include "match/hud/VersusIntro.h"

namespace gabblo {

// The two flourishes that cover a match's canvas: before its first round, and after its last.
VersusIntro& BuildVersusIntro(Object& canvas);
ResultIntroFx& BuildResultIntro(Object& canvas);

}  // namespace gabblo
