#pragma once

#include "match/effects/ResultIntroFx.h"
#include "match/flow/RoundSteps.h"
#include "scenes/stage/Stage.h"
#include "ui/popups/ManagerPopup.h"

namespace gabblo {

/// Everything of a match scene but its director and its spawner: the stage, the player, the recorder, the audience,
/// the HUD, both intros and the popup layer.
class MatchScene {
public:
    /// `Hud` is the subclass of `MatchHud` that the scene uses.
    template <class Hud>
    static MatchScene Build(Object& scene) {
        return {scene, [](Object& object) -> MatchHud& { return object.Add<Hud>(); }};
    }

    /// Adds a spawner of `Bot`s, with every place but `spawnPoints` filled in.
    template <class Spawner, class Bot>
    Spawner& AddSpawner() const {
        auto& spawner = scene->AddChild("Opponents").template Add<Spawner>();
        SetUpSpawner(spawner, [](Object& rig) -> Opponent& { return rig.Add<Bot>(); });
        return spawner;
    }

    /// For a director that does not ask the popup manager for them: makes the three popups of a round part of the
    /// scene, and gives them to `steps`.
    void PlaceRoundPopups() const;

    /// Likewise, one match popup, hidden, on top of those placed before.
    template <class T>
    T& PlacePopup() const {
        const std::string name(TypeName<T>());
        return *popups->Owner().Instantiate(*Assets::Resource<Template>(name), name).template Get<T>();
    }

    Stage stage;
    Handle<RoundSteps> steps;  ///< its object is the place for the director
    Handle<ResultIntroFx> resultIntroFx;

private:
    MatchScene(Object& scene, MatchHud& (*addHud)(Object&));

    void SetUpSpawner(OpponentSpawner& spawner, Opponent& (*addOpponent)(Object&)) const;

    Handle<Object> scene;
    Handle<ManagerPopup> popups;
};

}  // namespace gabblo
