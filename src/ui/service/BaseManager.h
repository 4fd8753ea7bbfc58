#pragma once

#include "engine/scene/Component.h"

namespace gabblo {

/// A base for components that gather the children of a group when they are created.
class BaseManager : public Component {
public:
    Handle<Object> Group;  ///< its own object when left empty

protected:
    void OnCreate() override {
        if (!Group) Group = Owner();
        GetAllChilds();
    }

    virtual void GetAllChilds() {}
};

}  // namespace gabblo
