#pragma once

#include <gmock/gmock.h>

#include "core/save/LogicAPI.h"
#include "desktop/standins/StandIns.h"
#include "engine/scene/Scenes.h"
#include "game/GameHost.h"
#include "match/data/MatchTables.h"

namespace gabblo {

/// The game, with empty scenes in place of the matches.
class MenuHost : public GameHost {
public:
    using GameHost::GameHost;

    /// Boots to the home screen.
    void Open();

    /// Likewise, for a player who has a name and has won that many levels.
    void OpenAsVeteran(int levelsWon = GameProgress::FeatureUnlockLevel);

    /// Loads the menu again, as a match does when it ends.
    void Reload();

    // These raise when it does not come about.
    void WaitFor(const std::string& path);
    void WaitUntilGone(const std::string& path);
    void WaitForText(const std::string& text);

    /// The component on the active object at `path`.
    template <class T>
    T& Get(const std::string& path) {
        WaitFor(path);
        return *Find(path)->Get<T>();
    }

    /// Lets animations settle first.
    void Picture(const std::string& name);
    int CountEvents(const std::string& name) const;
    void ExpectCleanLog() const;

    static GameSession& Session() { return *MatchTables::Shared().session; }

private:
    void WaitUntil(const std::function<bool()>& condition, const std::string& failure);
};

}  // namespace gabblo
