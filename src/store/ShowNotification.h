#pragma once

#include <string>

#include "engine/flow/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"

namespace gabblo {

struct KeysNotification {
    struct Entry {
        const char* key;
        const char* text;
    };

    static constexpr Entry noti_fail_IAP{"noti_fail_IAP", "Purchase failed. Please try again"};
    static constexpr Entry noti_success_IAP{"noti_success_IAP", "You have purchased successfully"};
    static constexpr Entry noti_fail_Ads{"noti_fail_Ads", "Ads not ready"};
    static constexpr Entry noti_claim_skin{"noti_claim_skin", "You have received a new skin!"};
};

/// A message that fades in, stays and fades out, on real time: the offer that it answers has the game paused. Needs a
/// `CanvasGroup` on its object.
class ShowNotification : public Component {
public:
    /// The first that is alive; empty in a scene without one.
    static inline Handle<ShowNotification> Instance;

    Handle<Label> text_content;

    /// Replaces the message that shows, if any.
    void SetTextNotification(std::string text);

    void IAP_Success() { SetTextNotification(KeysNotification::noti_success_IAP.text); }
    void IAP_Fail() { SetTextNotification(KeysNotification::noti_fail_IAP.text); }
    void Ads_fail() { SetTextNotification(KeysNotification::noti_fail_Ads.text); }
    void ClaimSkin() { SetTextNotification(KeysNotification::noti_claim_skin.text); }

protected:
    void OnCreate() override;

private:
    Handle<CanvasGroup> canvasGroupContent;
    Tween sequence;
};

}  // namespace gabblo
