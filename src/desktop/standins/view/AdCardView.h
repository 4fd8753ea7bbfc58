#pragma once

#include "desktop/standins/ads/AdCard.h"
#include "engine/ui/Label.h"

namespace gabblo {

class AdScreen;
struct MockProduct;

/// Draws one test ad, for a made-up product. Its buttons are named "Action" and "Close"; Escape presses the Close of a
/// full-screen one while it shows.
class AdCardView : public Component {
public:
    /// Of the canvas that holds the ads that are not full-screen.
    static constexpr float unitsPerDp = 2;

    AdCardView(AdScreen& screen, AdCard card) : screen(screen), card(std::move(card)) {}

    void Follow(const AdCard& current);

protected:
    void OnCreate() override;

private:
    void BuildFullscreen(const MockProduct& product);
    void BuildStrip(const MockProduct& product, Vec2 size);
    void BuildTile(const MockProduct& product, Vec2 size);
    void BuildIcon(const MockProduct& product, Vec2 size);
    void AddAction(Object& parent, const RectTransform& place, Color fill, Color textColor);
    void AddClose(const RectTransform& place);

    AdScreen& screen;
    AdCard card;
    Handle<Object> picture;
    Handle<Object> close;
    Handle<Label> countdown;
    Handle<Label> reward;
};

}  // namespace gabblo
