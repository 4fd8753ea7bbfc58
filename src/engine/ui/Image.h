#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace gabblo {

class Image : public Graphic {
public:
    Sprite sprite;         ///< none draws a plain rectangle
    float fillAmount = 1;  ///< the share of the width that is drawn, from the left; a box keeps its round end

    void SetNativeSize();
    void Draw(UiMesh& mesh, Rect area) override;
};

}  // namespace gabblo
