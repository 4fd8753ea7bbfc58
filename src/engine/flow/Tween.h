#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "base/Action.h"
#include "engine/Math.h"
#include "engine/Service.h"
#include "engine/flow/Ease.h"
#include "engine/flow/Task.h"

namespace gabblo {

class Object;
struct TweenState;

enum class LoopType { Restart, Yoyo };

/// Names a running animation. Dropping it leaves the animation running; on an empty or ended one every call does
/// nothing. By default a tween eases out-quad, on game time.
class Tween {
public:
    Tween() = default;

    Tween SetEase(Ease ease) const;
    Tween Unscaled(bool unscaled = true) const;
    Tween SetDelay(float seconds) const;

    /// A negative count loops for ever.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween OnComplete(Action action) const;

    /// For sequences. The part runs on the sequence's clock and ends with it: `Append` starts it after everything so
    /// far, `Join` together with the last one appended.
    Tween Append(const Tween& part) const;
    Tween Join(const Tween& part) const;
    Tween AppendInterval(float seconds) const;

    bool IsActive() const;

    /// Stops it where it stands, without its completion.
    void Kill() const;

    /// Until it has completed or was killed.
    Wait operator co_await() const;

private:
    friend class Tweens;
    explicit Tween(std::weak_ptr<TweenState> state) : state(std::move(state)) {}

    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<TweenState> state;
};

/// Starts tweens. Each belongs to an object and dies with it, but goes on while that is inactive.
class Tweens : public Service<Tweens> {
public:
    Tweens() = default;

    /// Animates a field of `owner` or of one of its components, from the value it has at the tween's first step.
    ///
    ///     Tweens::To(group.Owner(), group.alpha, 0, 0.3f).Unscaled().OnComplete([this] { Close(); });
    template <class T>
    static Tween To(Object& owner, T& field, std::type_identity_t<T> target, float seconds) {
        return Progress(owner, seconds, [&field, target, from = std::optional<T>()](float t) mutable {
            if (!from) from = field;
            field = Mix(*from, target, t);
        });
    }

    /// Calls `apply` with the eased progress, from 0 to exactly 1.
    static Tween Progress(Object& owner, float seconds, std::function<void(float)> apply);

    static Tween Scale(Object& object, float scale, float seconds);

    /// In world space.
    static Tween Move(Object& object, Vec3 position, float seconds);
    static Tween Rotate(Object& object, Quat rotation, float seconds);

    static Tween After(Object& owner, float seconds, Action action);
    static Tween Sequence(Object& owner);

    /// Kills the tweens of this object, not those of its children.
    static void KillAll(const Object& owner);

    void Step();

private:
    std::vector<std::shared_ptr<TweenState>> running;
};

}  // namespace gabblo
