/*
 * Springs an object's scale with one tween, restarted from the beginning at each play.
 */
#include "scenes/theme/Pop.h"

namespace gabblo {

void Pop::OnLateUpdate() {
    if (watched && watched->text != shownText) Play();
}

void Pop::Play() {
    // Otherwise the next late update would find a difference again and restart the spring every
    // frame.
    if (watched) shownText = watched->text;
    tween.Kill();
    Owner().SetScale(look.from);
    tween = Tweens::Scale(Owner(), 1, look.seconds).SetEase(Ease::OutBack).SetDelay(look.delay).Unscaled();
}

}  // namespace gabblo
