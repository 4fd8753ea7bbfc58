#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/scene/Handle.h"

namespace gabblo {

class Component;
class Object;

/// Builds under the object it is given and fills in components' designer fields. Creation hooks run once it returns.
using Template = std::function<void(Object&)>;

/// Where a UI object sits in its parent's rectangle. Anchors and pivot are shares from the bottom-left corner.
struct RectTransform {
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 anchoredPosition;  ///< of the pivot, from the anchors
    Vec2 sizeDelta;         ///< added to the size of the space between the anchors
};

enum class Search { ActiveOnly, IncludeInactive };

/// A node of a scene. It owns its children and its components; everyone else holds a `Handle`.
class Object final : public Tracked {
public:
    ~Object();

    std::string name;
    Vec3 localPosition;  ///< on top of where `rect` puts it
    Quat localRotation{1, 0, 0, 0};
    Vec3 localScale{1};
    RectTransform rect;

    // The tree. Children are drawn in order, the last on top.

    Object& AddChild(std::string childName);

    /// A new child built by `build`, whose creation hooks have run unless an outer template is still being built.
    Object& Instantiate(const Template& build, std::string childName = {});

    /// Null only for the root of a scene.
    Object* Parent() const { return parent; }
    std::vector<Object*> Children() const;

    /// Visits the children in order; `visit` must not add, remove or reorder them.
    template <class Visit>
    void ForEachChild(Visit&& visit) const {
        for (const auto& child : children) visit(*child);
    }

    /// The first descendant of that name, depth first.
    Object* Find(std::string_view descendantName, Search search = Search::IncludeInactive) const;

    /// True for this object and everything below it.
    bool Contains(const Object& other) const;

    /// Keeps the local values, and becomes the last child.
    void SetParent(Object& newParent);
    void SetAsFirstSibling();
    void SetAsLastSibling();

    /// Moves it out of its scene, to live until the application ends.
    void KeepAcrossScenes();

    /// At the end of the frame, with everything below it.
    void Destroy();
    void DestroyAfter(float gameSeconds);

    void SetActive(bool value);
    bool IsActiveSelf() const { return active; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }

    // Components.

    /// Outside a template, the component's creation hook runs within this call.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// This object's, or else the nearest ancestor's.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }

    /// This object's and its descendants', depth first.
    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<T*> all;
        Walk(search, [&](const Object& object) {
            for (const auto& component : object.components) {
                if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
            }
        });
        return all;
    }

    template <class T>
    T* GetInChildren(Search search = Search::ActiveOnly) const {
        const std::vector<T*> all = GetAllInChildren<T>(search);
        return all.empty() ? nullptr : all.front();
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // Space. Under a screen canvas, world space is screen pixels.

    Vec3 Position() const;
    Quat Rotation() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetScale(float scale) { localScale = Vec3(scale); }
    Vec3 Forward() const { return Rotation() * worldForward; }
    Vec3 Right() const { return Rotation() * worldRight; }
    Vec3 Up() const { return Rotation() * worldUp; }

    Mat4 LocalMatrix() const;
    Mat4 WorldMatrix() const;
    Vec3 ToWorld(Vec3 localPoint) const;
    Vec3 ToLocal(Vec3 worldPoint) const;

    /// The UI rectangle in its own units, with the origin at the pivot.
    Vec2 Size() const;
    Rect LocalRect() const;

    /// The box around the UI rectangle in world space.
    Rect WorldRect() const;

private:
    friend class World;

    Object(std::string name, Object* parent);

    void Attach(std::unique_ptr<Component> component);
    std::unique_ptr<Object> Detach();
    void RefreshActive();
    void Walk(Search search, const std::function<void(const Object&)>& visit) const;
    Vec3 AnchorOffset() const;

    Object* parent;
    std::vector<std::unique_ptr<Object>> children;
    std::vector<std::unique_ptr<Component>> components;
    bool active = true;
    bool activeInHierarchy;
};

}  // namespace gabblo
