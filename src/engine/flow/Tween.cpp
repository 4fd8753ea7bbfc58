/*
 * Runs timed animations whose state is shared between the running list, the sequences that contain
 * them and weak handles. Each frame Step adds the frame's delta to a tween's elapsed time and
 * calls Seek, which works out the loop and the time within it; Show then applies the eased
 * progress and seeks the parts of a sequence. Ending a tween just sets a flag, and Step drops it
 * from the list afterwards. Parts leave that list as well and are driven by their sequence alone.
 */
#include "engine/flow/Tween.h"

#include "base/Log.h"
#include "engine/flow/Time.h"
#include "engine/scene/Object.h"

namespace gabblo {

struct TweenState {
    struct Part {
        float start;
        std::shared_ptr<TweenState> tween;
    };

    bool IsActive() const { return !ended && owner; }
    float TotalSeconds() const { return delay + seconds * static_cast<float>(std::max(loops, 1)); }

    /// Shows the state at `time` since the start, delay included, and completes when that is the end.
    void Seek(float time);
    void Show(float loopTime);
    void AddPart(float start, const std::shared_ptr<TweenState>& part);
    void Rewind();

    Handle<Object> owner;
    float seconds = 0;
    std::function<void(float)> apply;
    Action onComplete;
    Ease ease = Ease::OutQuad;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;

    std::vector<Part> parts;
    // Where the part appended last begins, which is where Join places its own.
    float lastAppended = 0;
    bool isPart = false;

    std::int64_t firstFrame = 0;
    float elapsed = 0;
    int currentLoop = 0;
    bool ended = false;
};

// With a delay of 1, 2 seconds and 3 loops, time 3.5 is 2.5 past the delay: loop 1 at 0.5, which
// Yoyo shows as 1.5. From time 7 on it is finished.
void TweenState::Seek(float time) {
    constexpr float tolerance = 1e-5f;
    if (!IsActive() || time + tolerance < delay) return;

    const bool finished = loops >= 0 && time + tolerance >= TotalSeconds();
    time = std::max(time - delay, 0.0f);
    // A finished tween stays in its last loop at full time, so a Yoyo of two loops ends at 0,
    // where it began. A loop count of 0 plays once.
    const int loop = finished ? std::max(loops - 1, 0) : seconds > 0 ? static_cast<int>(time / seconds) : 0;
    // On entering another loop, the parts are first taken to their end, so that those the frame
    // skipped still complete, and then rewound, as ended parts would ignore further seeks.
    if (std::exchange(currentLoop, loop) != loop && !parts.empty()) {
        Show(seconds);
        for (const Part& part : parts) part.tween->Rewind();
    }

    const float loopTime = finished ? seconds : time - static_cast<float>(loop) * seconds;
    Show(loopType == LoopType::Yoyo && loop % 2 == 1 ? seconds - loopTime : loopTime);
    // Marked as ended before the action runs, so the action already finds it inactive. A tween
    // killed during Show does not complete.
    if (finished && !std::exchange(ended, true)) Invoke(onComplete);
}

void TweenState::Show(float loopTime) {
    // A tween without length goes straight to full progress.
    if (apply) apply(Evaluate(ease, seconds > 0 ? loopTime / seconds : 1));
    // `ended` is tested again for each part, because a part's callback may kill the sequence.
    for (std::size_t i = 0; i < parts.size() && !ended; ++i) parts[i].tween->Seek(loopTime - parts[i].start);
}

// The part's length is read here, so its delay and loops must be set beforehand. Appending 1 s and
// then 0.5 s gives a length of 1.5; joining 2 s then starts at 1 and extends it to 3.
void TweenState::AddPart(float start, const std::shared_ptr<TweenState>& part) {
    if (!part) return;
    part->isPart = true;
    parts.push_back({start, part});
    seconds = std::max(seconds, start + part->TotalSeconds());
}

void TweenState::Rewind() {
    ended = false;
    currentLoop = 0;
    for (const Part& part : parts) part.tween->Rewind();
}

template <class Change>
Tween Tween::With(Change change) const {
    if (const auto tween = state.lock()) change(*tween);
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    return With([&](TweenState& tween) { tween.ease = ease; });
}

Tween Tween::Unscaled(bool unscaled) const {
    return With([&](TweenState& tween) { tween.unscaled = unscaled; });
}

Tween Tween::SetDelay(float seconds) const {
    return With([&](TweenState& tween) { tween.delay = seconds; });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return With([&](TweenState& tween) {
        tween.loops = count;
        tween.loopType = type;
    });
}

Tween Tween::OnComplete(Action action) const {
    return With([&](TweenState& tween) { tween.onComplete = std::move(action); });
}

Tween Tween::Append(const Tween& part) const {
    return With([&](TweenState& sequence) {
        // Noted before AddPart, which moves the end of the sequence.
        sequence.lastAppended = sequence.seconds;
        sequence.AddPart(sequence.seconds, part.state.lock());
    });
}

Tween Tween::Join(const Tween& part) const {
    return With([&](TweenState& sequence) { sequence.AddPart(sequence.lastAppended, part.state.lock()); });
}

Tween Tween::AppendInterval(float seconds) const {
    // An empty tween serves as the pause; its length alone pushes the end back.
    return With([&](TweenState& sequence) { Append(Tweens::After(*sequence.owner, seconds, {})); });
}

bool Tween::IsActive() const {
    const auto tween = state.lock();
    return tween && tween->IsActive();
}

void Tween::Kill() const {
    With([](TweenState& tween) { tween.ended = true; });
}

Wait Tween::operator co_await() const {
    return Until([self = *this] { return !self.IsActive(); });
}

Tween Tweens::Progress(Object& owner, float seconds, std::function<void(float)> apply) {
    const auto tween = std::make_shared<TweenState>(
        TweenState{.owner = owner, .seconds = std::max(seconds, 0.0f), .apply = std::move(apply)});
    tween->firstFrame = Time::Frame();
    Get().running.push_back(tween);
    return Tween(tween);
}

Tween Tweens::Scale(Object& object, float scale, float seconds) {
    return To(object, object.localScale, Vec3(scale), seconds);
}

Tween Tweens::Move(Object& object, Vec3 position, float seconds) {
    // The start is captured at the first call and not at creation, so a delayed or appended move
    // sets out from where the object is by then. Later loops reuse it.
    return Progress(object, seconds, [&object, position, from = std::optional<Vec3>()](float t) mutable {
        if (!from) from = object.Position();
        object.SetPosition(Mix(*from, position, t));
    });
}

Tween Tweens::Rotate(Object& object, Quat rotation, float seconds) {
    return Progress(object, seconds, [&object, rotation, from = std::optional<Quat>()](float t) mutable {
        if (!from) from = object.Rotation();
        object.SetRotation(Mix(*from, rotation, t));
    });
}

Tween Tweens::After(Object& owner, float seconds, Action action) {
    return Progress(owner, seconds, {}).OnComplete(std::move(action));
}

Tween Tweens::Sequence(Object& owner) {
    return Progress(owner, 0, {});
}

void Tweens::KillAll(const Object& owner) {
    // Merely marks them: a callback may call this while Step walks the list, so erasing is left to
    // Step.
    for (const auto& tween : Get().running) tween->ended |= tween->owner == &owner;
}

void Tweens::Step() {
    // Tweens that a completion starts are appended, and left for the next frame.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        // The reference outlasts a growing `running`, since the state itself lives on the heap.
        TweenState& tween = *running[i];
        if (tween.isPart) continue;

        // The time that led up to this frame passed before the tween existed.
        if (Time::Frame() > tween.firstFrame) tween.elapsed += tween.unscaled ? Time::UnscaledDelta() : Time::Delta();
        try {
            tween.Seek(tween.elapsed);
        } catch (const std::exception& error) {
            Log::Error("{}", error.what());
            tween.ended = true;
        }
    }
    std::erase_if(running, [](const auto& tween) { return tween->isPart || !tween->IsActive(); });
}

}  // namespace gabblo
