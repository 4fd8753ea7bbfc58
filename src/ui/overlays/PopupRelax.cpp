#include "ui/overlays/PopupRelax.h"

namespace gabblo {

bool PopupRelax::TryShow(Action onClose) {
    if (!Instance()) return Want(std::move(onClose));
    Instance()->Open(std::move(onClose));
    return true;
}

void PopupRelax::OnCreate() {
    const std::string message = messageLabel->text.substr(0, messageLabel->text.find_last_not_of('.') + 1);
    messageLabel->richText = true;

    // The dots still to come are there but invisible, so that the line does not shift.
    for (std::size_t shown = 0; shown < dotFrames.size(); ++shown) {
        const std::string hidden(dotFrames.size() - 1 - shown, '.');
        dotFrames[shown] = message + std::string(shown, '.');
        if (!hidden.empty()) dotFrames[shown] += "<color=#00000000>" + hidden + "</color>";
    }
}

Task<> PopupRelax::AnimateDots() {
    for (std::size_t step = 0;; ++step) {
        messageLabel->text = dotFrames[step % dotFrames.size()];
        co_await RealSeconds(dotInterval);
    }
}

}  // namespace gabblo
