#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace gabblo {

/// How far a joint is from its rest pose.
struct JointPose {
    Vec3 offset;
    Vec3 euler;  ///< degrees
    Vec3 scale{1};
};

struct AnimationState {
    std::string name;
    std::string trigger;  ///< enters this state from any other; may be empty
    float length = 1;     ///< seconds
    bool loop = true;

    /// Fills in the joints that move, by their index in `Animator::joints`, for a time within the length.
    std::function<void(float time, std::vector<JointPose>& joints)> pose;
};

/// Poses a tree of jointed objects, 3D or UI, and blends from one state to the next. The first state is the default.
class Animator : public Component {
public:
    std::vector<Handle<Object>> joints;
    std::vector<AnimationState> states;
    bool useUnscaledTime = false;

    /// The state becomes current at once, while the pose blends over to it. An unknown trigger does nothing.
    void SetTrigger(std::string_view trigger);

    /// Null when there is no such state.
    const AnimationState* FindState(std::string_view name) const;
    const AnimationState* CurrentState() const;

    /// Starts a state at once, and `then` (if not empty) when it has run its length.
    void Play(std::string_view name, std::string_view then = {});

protected:
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    struct RestPose {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };

    void Enter(const AnimationState& state, bool blend);
    void Advance(float delta);
    void ApplyPose();

    std::vector<RestPose> rest;
    std::vector<JointPose> shown;
    std::vector<JointPose> blendFrom;
    std::size_t current = 0;
    std::string queued;
    float time = 0;
    float blendLeft = 0;
};

}  // namespace gabblo
