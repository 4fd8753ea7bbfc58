#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

#include "engine/ui/Image.h"

namespace gabblo {

/// A page indicator. Its own object is the dots' parent, and carries a layout group.
class PageDots : public Component {
public:
    Template dotTemplate;                  ///< puts an `Image` on the dot's object
    std::vector<Handle<Image>> fixedDots;  ///< used before any are created; the empty ones are skipped
    Sprite activeSprite, inactiveSprite;
    bool hideWhenSinglePage = false;
    int maxDots = 20;

    void Set(int pageCount, int activeIndex);

    /// Hidden ones included.
    int Count() const { return static_cast<int>(dots.size()); }
    void Clear();

protected:
    void OnCreate() override {
        std::ranges::copy_if(fixedDots, std::back_inserter(dots), [](const Handle<Image>& dot) { return dot; });
    }

private:
    void EnsureDots(int count);

    std::vector<Handle<Image>> dots;
};

}  // namespace gabblo
