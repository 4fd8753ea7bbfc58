/*
 * Plays poses computed by functions: each late update advances the current state's time, then sets
 * the joints to their rest pose plus the state's offsets. `shown` keeps the last offsets, which
 * Enter copies as the start of a blend. Fill `joints` before OnCreate, since rest poses are
 * matched to them by index.
 */
#include "engine/animation/Animator.h"

#include <glm/common.hpp>

#include "engine/flow/Time.h"

namespace gabblo {
namespace {

constexpr float blendSeconds = 0.18f;

JointPose Mix(const JointPose& a, const JointPose& b, float t) {
    return {glm::mix(a.offset, b.offset, t), glm::mix(a.euler, b.euler, t), glm::mix(a.scale, b.scale, t)};
}

}  // namespace

void Animator::SetTrigger(std::string_view trigger) {
    const auto found = std::ranges::find(states, trigger, &AnimationState::trigger);
    // The empty check keeps an empty trigger from matching a state that has none.
    if (!trigger.empty() && found != states.end()) Enter(*found, true);
}

const AnimationState* Animator::FindState(std::string_view name) const {
    const auto found = std::ranges::find(states, name, &AnimationState::name);
    return found == states.end() ? nullptr : &*found;
}

const AnimationState* Animator::CurrentState() const {
    return states.empty() ? nullptr : &states[current];
}

void Animator::Play(std::string_view name, std::string_view then) {
    const AnimationState* state = FindState(name);
    if (!state) return;
    Enter(*state, false);
    // Must follow Enter, which clears the queue.
    queued = then;
    ApplyPose();
}

void Animator::OnCreate() {
    for (const Handle<Object>& joint : joints) {
        rest.push_back({joint->localPosition, joint->localRotation, joint->localScale});
    }
    if (!states.empty()) ApplyPose();
}

void Animator::OnLateUpdate() {
    if (states.empty()) return;
    Advance(useUnscaledTime ? Time::UnscaledDelta() : Time::Delta());
    ApplyPose();
}

void Animator::Enter(const AnimationState& state, bool blend) {
    // `state` must be an element of `states`, for its index comes from its address.
    current = &state - states.data();
    time = 0;
    queued.clear();
    blendFrom = shown;
    blendLeft = blend && !shown.empty() ? blendSeconds : 0;
}

void Animator::Advance(float delta) {
    time += delta;
    blendLeft = std::max(blendLeft - delta, 0.0f);
    const AnimationState& state = states[current];
    if (time < state.length) return;

    if (const AnimationState* next = queued.empty() ? nullptr : FindState(queued)) {
        Enter(*next, true);
    } else {
        // A loop of 2 s that reaches 2.1 s goes on at 0.1 s, while a state that does not loop
        // holds its end. A zero length is kept from fmod, which would give NaN.
        time = state.loop && state.length > 0 ? std::fmod(time, state.length) : state.length;
    }
}

void Animator::ApplyPose() {
    // Starting from empty offsets puts joints that the pose leaves alone back at rest.
    shown.assign(joints.size(), {});
    if (states[current].pose) states[current].pose(time, shown);

    // With the full 0.18 s left the old pose has a share of 1, so a blend starts without a jump;
    // with 0.09 s left it has half.
    const float oldShare = glm::smoothstep(0.0f, blendSeconds, blendLeft);
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (oldShare > 0) shown[i] = Mix(shown[i], blendFrom[i], oldShare);
        Object& joint = *joints[i];
        joint.localPosition = rest[i].position + shown[i].offset;
        joint.localRotation = rest[i].rotation * Euler(shown[i].euler);
        joint.localScale = rest[i].scale * shown[i].scale;
    }
}

}  // namespace gabblo
