/*
 * Implements the scene tree and the space it spans. Parents own their children through unique
 * pointers, and each object caches whether it is active in the hierarchy, so changes of parent or
 * of the active flag go through RefreshActive. Sizes and matrices are not cached: they are worked
 * out from the ancestors at every call. Destroy only marks an object in the World, and so the tree
 * stays whole during the call.
 */
#include "engine/scene/Object.h"

#include <algorithm>

#include "engine/flow/Tween.h"
#include "engine/scene/World.h"

namespace gabblo {

Object::Object(std::string name, Object* parent)
    : name(std::move(name)), parent(parent), activeInHierarchy(!parent || parent->activeInHierarchy) {}

Object::~Object() {
    // Runs before the members are destroyed, so handles to this object already read as null while
    // its components and children go.
    Expire();
}

Object& Object::AddChild(std::string childName) {
    return *children.emplace_back(new Object(std::move(childName), this));
}

Object& Object::Instantiate(const Template& build, std::string childName) {
    Object& child = AddChild(std::move(childName));
    try {
        World::Build(child, build);
    } catch (...) {
        // A half-built child is hidden at once, since Destroy only marks it, and the caller still
        // gets the error.
        child.SetActive(false);
        child.Destroy();
        throw;
    }
    return child;
}

std::vector<Object*> Object::Children() const {
    std::vector<Object*> all;
    all.reserve(children.size());
    for (const auto& child : children) all.push_back(child.get());
    return all;
}

// With ActiveOnly, an inactive child hides its whole subtree from the search. This object's own
// name is not compared.
Object* Object::Find(std::string_view descendantName, Search search) const {
    for (const auto& child : children) {
        if (search == Search::ActiveOnly && !child->activeInHierarchy) continue;
        if (child->name == descendantName) return child.get();
        if (Object* found = child->Find(descendantName, search)) return found;
    }
    return nullptr;
}

bool Object::Contains(const Object& other) const {
    return &other == this || (other.parent && Contains(*other.parent));
}

void Object::Walk(Search search, const std::function<void(const Object&)>& visit) const {
    if (search == Search::ActiveOnly && !activeInHierarchy) return;
    visit(*this);
    for (const auto& child : children) child->Walk(search, visit);
}

// Needs a parent. The pointer is moved out before the erase, which would otherwise destroy the
// object. The parent field stays as it was, which the sibling methods rely on to put the object
// back.
std::unique_ptr<Object> Object::Detach() {
    const auto place = std::ranges::find(parent->children, this, &std::unique_ptr<Object>::get);
    std::unique_ptr<Object> self = std::move(*place);
    parent->children.erase(place);
    return self;
}

void Object::SetParent(Object& newParent) {
    // Covers the object itself and its descendants; either would make a cycle cut off from the
    // scene.
    if (Contains(newParent)) throw std::logic_error("\"" + name + "\" cannot be put under itself.");
    newParent.children.push_back(Detach());
    parent = &newParent;
    // The new parent may differ in being active, so the cached flag has to be worked out again.
    RefreshActive();
}

void Object::SetAsFirstSibling() {
    std::unique_ptr<Object> self = Detach();
    parent->children.insert(parent->children.begin(), std::move(self));
}

void Object::SetAsLastSibling() {
    parent->children.push_back(Detach());
}

void Object::KeepAcrossScenes() {
    SetParent(World::PersistentRoot());
}

void Object::Destroy() {
    World::Get().marked.emplace_back(this);
}

void Object::DestroyAfter(float gameSeconds) {
    Tweens::After(*this, gameSeconds, [this] { Destroy(); });
}

void Object::SetActive(bool value) {
    active = value;
    RefreshActive();
}

void Object::RefreshActive() {
    // The whole subtree changes first, so that every hook sees the final state.
    std::vector<Component*> affected;
    const auto update = [&affected](auto& self, Object& object) -> void {
        const bool now = object.active && (!object.parent || object.parent->activeInHierarchy);
        // Stops where the result is unchanged, because everything below depends only on it.
        // Showing a panel therefore leaves a child that was hidden by itself, and that child's
        // subtree, untouched.
        if (std::exchange(object.activeInHierarchy, now) == now) return;
        for (const auto& component : object.components) affected.push_back(component.get());
        for (const auto& child : object.children) self(self, *child);
    };
    update(update, *this);
    for (Component* component : affected) component->RefreshEnabled();
}

void Object::Attach(std::unique_ptr<Component> component) {
    // Set before Register, because the creation hook may run in there and ask for its owner.
    component->owner = this;
    World::Get().Register(*components.emplace_back(std::move(component)));
}

Vec2 Object::Size() const {
    const Vec2 stretch = rect.anchorMax - rect.anchorMin;
    // With a parent 800 wide, anchors at 0 and 1 and a sizeDelta of -20, the width is 800 * 1 - 20
    // = 780. Where the anchors meet, sizeDelta is the whole size and the parent is not asked.
    return parent && stretch != Vec2(0) ? parent->Size() * stretch + rect.sizeDelta : rect.sizeDelta;
}

Rect Object::LocalRect() const {
    const Vec2 size = Size();
    // A width of 100 with the pivot at 0.25 runs from -25 to 75.
    return {-rect.pivot * size, (1.0f - rect.pivot) * size};
}

Rect Object::WorldRect() const {
    const Rect local = LocalRect();
    const Mat4 matrix = WorldMatrix();
    // Starts inside out, so that the first corner replaces both ends. All four corners are needed
    // because a rotation can make any of them the outermost.
    Rect box{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const Vec2& corner : {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
        const Vec2 point = matrix * Vec4(corner, 0, 1);
        box = {glm::min(box.min, point), glm::max(box.max, point)};
    }
    return box;
}

Vec3 Object::AnchorOffset() const {
    if (!parent) return {};
    // Measured from the parent's pivot, which is the origin of its space. With both anchors at 1,
    // the parent's pivot at 0.5 and its width 800, the offset is 0.5 * 800 = 400, plus
    // anchoredPosition.
    const Vec2 fromPivot = glm::mix(rect.anchorMin, rect.anchorMax, rect.pivot) - parent->rect.pivot;
    return {rect.anchoredPosition + (fromPivot == Vec2(0) ? Vec2(0) : fromPivot * parent->Size()), 0};
}

Mat4 Object::LocalMatrix() const {
    const glm::mat3 turn = glm::mat3_cast(localRotation);
    // Scales first, then turns, then moves.
    return {Vec4(turn[0] * localScale.x, 0), Vec4(turn[1] * localScale.y, 0), Vec4(turn[2] * localScale.z, 0),
            Vec4(localPosition + AnchorOffset(), 1)};
}

Mat4 Object::WorldMatrix() const {
    return parent ? parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

Vec3 Object::ToWorld(Vec3 localPoint) const {
    return WorldMatrix() * Vec4(localPoint, 1);
}

Vec3 Object::ToLocal(Vec3 worldPoint) const {
    return glm::inverse(WorldMatrix()) * Vec4(worldPoint, 1);
}

Vec3 Object::Position() const {
    return ToWorld({});
}

Quat Object::Rotation() const {
    return parent ? parent->Rotation() * localRotation : localRotation;
}

void Object::SetPosition(Vec3 position) {
    // Needs a parent. The anchor offset is taken off because LocalMatrix adds it again.
    localPosition = parent->ToLocal(position) - AnchorOffset();
}

void Object::SetRotation(Quat rotation) {
    localRotation = glm::inverse(parent->Rotation()) * rotation;
}

}  // namespace gabblo
