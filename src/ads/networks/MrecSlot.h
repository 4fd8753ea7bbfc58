#pragma once

#include "base/Action.h"
#include "sdk/AdTypes.h"

namespace gabblo {

/// A network's medium rectangle and the request that waits for it. A failed load destroys the view and is not retried.
/// Main thread only.
class MrecSlot {
public:
    virtual ~MrecSlot() = default;

    bool IsLoaded() const;
    AdPosition Position() const { return position; }

    /// Creates the view, hidden, or moves it.
    void Setup(AdPosition at);
    void Show(AdPosition at, Action onLoaded, Action onFail);

    // Each drops the callbacks of a waiting request. A hidden view stays loaded.
    void Hide();
    void Destroy();
    void ClearCallbacks() { request = {}; }

protected:
    explicit MrecSlot(AdPosition position) : position(position) {}

    virtual bool CanCreateView() const { return true; }
    virtual void CreateHiddenView() = 0;
    virtual void MoveView() = 0;
    virtual void SetViewShown(bool shown) = 0;
    virtual void DestroyView() = 0;

    void CreateIfMissing();
    void HandleLoaded();
    void HandleLoadFailed();

private:
    struct Request {
        Action onLoaded;
        Action onFail;
    };

    void Present();

    AdPosition position;
    Request request;
    bool isMrecCreated = false;
    bool isMrecLoaded = false;
    bool isMrecShowRequested = false;
};

}  // namespace gabblo
