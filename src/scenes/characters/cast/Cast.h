/*
 * Declares one factory function per character, each returning its complete Figure by value.
 */
#pragma once

#include "scenes/characters/Figure.h"

namespace gabblo::Cast {

Figure Boy();
Figure Girl();

Figure Cat();
Figure Panda();
Figure Bunny();
Figure Frog();
Figure Chick();

Figure Robot();
Figure Dino();
Figure Alien();

}  // namespace gabblo::Cast
