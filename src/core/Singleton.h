#pragma once

#include <string>

#include "core/TypeName.h"
#include "engine/scene/World.h"

// Components of which there is one. Main thread only. A class that overrides `OnCreate` calls its base first:
//
//     void Director::OnCreate() {
//         SceneSingleton::OnCreate();
//         if (!IsInstance()) return;
//         ...
namespace gabblo {

/// The first copy to be created is the instance for as long as it lives; a later one destroys its own object.
template <class T>
class SceneSingleton : public Component {
public:
    /// Null while there is none. Never creates one.
    static T* Instance() { return static_cast<T*>(instance.Get()); }

protected:
    void OnCreate() override {
        if (!instance) instance = this;
        if (!IsInstance()) Owner().Destroy();
    }

    /// False for a later copy, whose other hooks still run until the end of the frame.
    bool IsInstance() const { return instance.Get() == this; }

    static void Store(T* component) { instance = component; }

private:
    static inline Handle<Component> instance;
};

/// Likewise, but the instance outlives its scene.
template <class T>
class PersistentSingleton : public SceneSingleton<T> {
protected:
    void OnCreate() override {
        SceneSingleton<T>::OnCreate();
        if (this->IsInstance()) this->Owner().KeepAcrossScenes();
    }
};

namespace Tandrex::Framework {

/// A scene singleton that is found even before its creation hook has run.
template <class T>
class SingletonNormal : public SceneSingleton<T> {
public:
    static T* Instance() {
        if (!SceneSingleton<T>::Instance()) SceneSingleton<T>::Store(World::FindFirst<T>());
        return SceneSingleton<T>::Instance();
    }
};

/// A persistent singleton that is created on first use.
template <class T>
class SingletonDontDestroy : public PersistentSingleton<T> {
public:
    /// Never null.
    static T* Instance() {
        if (!Existing()) {
            Object& object = World::PersistentRoot().AddChild(std::string(TypeName<T>()) + "_Singleton");
            SceneSingleton<T>::Store(&object.Add<T>());
        }
        return Existing();
    }

    /// Null while there is none. Never creates one.
    static T* Existing() { return SceneSingleton<T>::Instance(); }
};

}  // namespace Tandrex::Framework

namespace ZELQ::Ads {

using Tandrex::Framework::SingletonNormal;

/// Created on first use, but never again during shutdown.
template <class T>
class SingletonDontDestroy : public Tandrex::Framework::SingletonDontDestroy<T> {
public:
    /// Null once the application is quitting.
    static T* Instance() {
        const bool applicationIsQuitting = !World::Exists() || quittingWorld;
        return applicationIsQuitting ? nullptr : Tandrex::Framework::SingletonDontDestroy<T>::Instance();
    }

protected:
    void OnApplicationQuit() override { quittingWorld = World::PersistentRoot(); }

private:
    // A handle rather than a flag, so that an engine started later in the process begins afresh.
    static inline Handle<Object> quittingWorld;
};

}  // namespace ZELQ::Ads
}  // namespace gabblo
