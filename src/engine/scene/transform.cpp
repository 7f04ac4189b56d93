/*
 * Keeps the tree of transforms and works out world placement from local placement. Position,
 * rotation and scale are stored relative to the parent; the world matrix is a cache that
 * `Invalidate` marks stale downwards and `LocalToWorld` rebuilds on demand, upwards first. The
 * local and world setters all end in `SetLocalPlacement`, which invalidates only on a real change.
 * `SetParent` checks a move and adjusts the local values, then leaves the relinking to the owner's
 * `Relink`.
 */
#include "engine/scene/transform.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "base/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

/// Walks of the hierarchy recurse, so its depth must be one that the stack can take.
constexpr int kMostLevels = 500;

/// Both count the transform itself.
int LevelsAbove(const Transform* transform) {
    int levels = 0;
    for (; transform; transform = transform->Parent().Get()) {
        ++levels;
    }
    return levels;
}

// A leaf counts as 1, so a transform with one child and one grandchild gives 3.
int LevelsBelow(const Transform& transform) {
    int levels = 0;
    for (const Transform* child : transform.Children()) {
        levels = std::max(levels, LevelsBelow(*child));
    }
    return levels + 1;
}

/// 1 / x for each axis, and 0 where x is.
Vector3 Reciprocal(Vector3 scale) {
    // A plain division would give infinity for a flat axis, and infinity times zero is NaN, which
    // would spread through the matrices.
    const auto invert = [](float x) { return x == 0.0f ? 0.0f : 1.0f / x; };
    return {invert(scale.x), invert(scale.y), invert(scale.z)};
}

}  // namespace

Handle<Transform> Transform::Root() {
    return m_parent ? m_parent->Root() : this;
}

bool Transform::IsInside(const Transform& ancestor) const noexcept {
    return this == &ancestor || (m_parent && m_parent->IsInside(ancestor));
}

// Every check comes before the first change, so a throw leaves the hierarchy and the placement as
// they were. Naming the present parent again returns early and keeps the place among the siblings.
void Transform::SetParent(Handle<Transform> handle, bool keepWorldPlacement) {
    Transform* parent = handle.Get();
    if (parent == m_parent) {
        return;
    }
    // A cycle would make the walks up through the parents endless. `IsInside` is true for the
    // transform itself, so this also refuses it as its own parent.
    if (parent && parent->IsInside(*this)) {
        throw std::invalid_argument(fmt::format("'{}' cannot be put inside itself", Name()));
    }
    // A callback of an object that is being destroyed may have destroyed the scene around it.
    Scene* scene = (parent ? parent : this)->m_owner->m_scene;
    if (m_owner->IsDying() || (parent && parent->m_owner->IsDying()) || (scene && !scene->IsAlive())) {
        throw std::logic_error(fmt::format("'{}' or its new parent is being destroyed", Name()));
    }
    // The sum is the depth of the deepest transform after the move: a parent on level 3 and a
    // subtree of 2 levels give 5. Exactly 500 is still allowed.
    if (parent && LevelsAbove(parent) + LevelsBelow(*this) > kMostLevels) {
        throw std::length_error(fmt::format("'{}' would make a hierarchy deeper than {} levels", Name(), kMostLevels));
    }

    // This must precede `Relink`, because `Position`, `Rotation` and `WorldScale` still read
    // through the old parent. A transform at world x = 5 going under an unrotated, unscaled parent
    // at x = 2 gets local x = 3. On an axis where the new parent's scale is 0, the local scale
    // becomes 0.
    if (keepWorldPlacement) {
        const Vector3 position = parent ? parent->PointToLocal(Position()) : Position();
        const Quaternion rotation = parent ? glm::conjugate(parent->Rotation()) * Rotation() : Rotation();
        const Vector3 scale = parent ? WorldScale() * Reciprocal(parent->WorldScale()) : WorldScale();
        SetLocalPlacement(position, Normalized(rotation), scale);
    }
    m_owner->Relink(parent, scene);
}

Handle<Transform> Transform::Child(int index) const {
    if (index < 0 || index >= ChildCount()) {
        throw std::out_of_range(fmt::format("'{}' has no child {}", Name(), index));
    }
    return m_children[index];
}

// Backtracks: if the first child named "arm" has no "hand", "arm/hand" is still looked for in the
// next "arm". A trailing slash leaves an empty rest, so "arm/" finds the same as "arm".
Handle<Transform> Transform::Find(std::string_view path) {
    if (path.empty()) {
        return this;
    }
    const std::size_t slash = path.find('/');
    const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    for (Transform* child : m_children) {
        if (const auto found = child->Name() == path.substr(0, slash) ? child->Find(rest) : nullptr) {
            return found;
        }
    }
    return nullptr;
}

std::string Transform::Path() const {
    return m_parent ? m_parent->Path() + "/" + Name() : Name();
}

std::vector<Transform*>* Transform::Siblings() const {
    if (m_parent) {
        return &m_parent->m_children;
    }
    return m_owner->m_scene ? &m_owner->m_scene->m_roots : nullptr;
}

int Transform::SiblingIndex() const {
    const std::vector<Transform*>* siblings = Siblings();
    return siblings ? static_cast<int>(std::ranges::find(*siblings, this) - siblings->begin()) : 0;
}

void Transform::SetSiblingIndex(int index) {
    std::vector<Transform*>* siblings = Siblings();
    if (!siblings) {
        return;
    }
    // Removed first, so the index counts places among the others: moving A to 1 in A, B, C gives
    // B, A, C. A negative index turns into a huge unsigned number, which `std::min` cuts to the
    // last place.
    std::erase(*siblings, this);
    siblings->insert(siblings->begin() + std::min(static_cast<std::size_t>(index), siblings->size()), this);
    if (m_parent) {
        m_parent->m_owner->Tell(&Component::OnChildrenChanged);
    }
}

void Transform::Unlink() {
    // From the back: that is where objects are when a parent or a scene goes.
    if (std::vector<Transform*>* siblings = Siblings()) {
        // The base of a reverse iterator lies one past its element, hence the `std::next`. The
        // transform must be in the list, or this would step beyond `rend`. `m_parent` is cleared
        // only afterwards, since `Siblings` depends on it.
        siblings->erase(std::next(std::find(siblings->rbegin(), siblings->rend(), this)).base());
    }
    m_parent = nullptr;
}

void Transform::TearDown() {
    DestroyNow(Owner());
}

void Transform::Invalidate() {
    // A stale transform has a stale subtree, so the walk can stop here. Watchers thus hear of the
    // first change after the matrix was read, not of each one: two moves without a read between
    // them bring one callback.
    if (std::exchange(m_stale, true)) {
        return;
    }
    if (m_watched) {
        for (Component* component : m_owner->m_components) {
            Base::Guarded([&] { component->OnTransformChanged(); });
        }
    }
    for (Transform* child : m_children) {
        child->Invalidate();
    }
}

void Transform::SetLocalPosition(Vector3 position) {
    SetLocalPlacement(position, m_rotation, m_scale);
}

void Transform::SetLocalRotation(Quaternion rotation) {
    SetLocalPlacement(m_position, Normalized(rotation), m_scale);
}

void Transform::SetLocalScale(Vector3 scale) {
    SetLocalPlacement(m_position, m_rotation, scale);
}

void Transform::SetLocalPlacement(Vector3 position, Quaternion rotation, Vector3 scale) {
    if (position != m_position || rotation != m_rotation || scale != m_scale) {
        m_position = position;
        m_rotation = rotation;
        m_scale = scale;
        Invalidate();
    }
}

Quaternion Transform::Rotation() const {
    return m_parent ? m_parent->Rotation() * m_rotation : m_rotation;
}

Vector3 Transform::WorldScale() const {
    if (!m_parent) {
        return m_scale;
    }
    // Taking the world rotation off the matrix leaves the scale on the diagonal, sign included: 2
    // under a parent of 3 gives 6.
    const glm::mat3 unrotated = glm::mat3_cast(glm::conjugate(Rotation())) * glm::mat3(LocalToWorld());
    return {unrotated[0][0], unrotated[1][1], unrotated[2][2]};
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(m_parent ? m_parent->PointToLocal(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
    SetLocalRotation(m_parent ? glm::conjugate(m_parent->Rotation()) * rotation : rotation);
}

const Matrix4& Transform::LocalToWorld() const {
    // The parent's matrix is refreshed in the same call, so no fresh transform is left under a
    // stale one.
    if (std::exchange(m_stale, false)) {
        const Matrix4 local = Compose(m_position, m_rotation, m_scale);
        m_localToWorld = m_parent ? m_parent->LocalToWorld() * local : local;
    }
    return m_localToWorld;
}

Matrix4 Transform::WorldToLocal() const {
    const Vector3 origin{0.0f};
    // Undoes translation, rotation and scale in reverse order: with position x = 4 and scale 2,
    // the point x = 10 maps to 3. A general matrix inverse would fail for a scale of 0.
    const Matrix4 inverse =
        Compose(origin, kIdentityRotation, Reciprocal(m_scale)) *
        Compose(glm::conjugate(m_rotation) * -m_position, glm::conjugate(m_rotation), Vector3(1.0f));
    return m_parent ? inverse * m_parent->WorldToLocal() : inverse;
}

}  // namespace Engine
