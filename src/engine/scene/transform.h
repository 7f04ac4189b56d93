#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/maths/maths.h"
#include "engine/scene/component.h"

namespace Engine {

/// An object's place in the hierarchy and in space. Every scene object has exactly one, and goes with it.
class Transform final : public Component {
public:
    [[nodiscard]] Handle<Transform> Parent() const { return m_parent; }
    [[nodiscard]] Handle<Transform> Root();
    /// Makes this the last child of `parent` and moves it to that scene; a null parent makes it a root of the scene
    /// that it is in. Throws when `parent` is below it or is being destroyed.
    void SetParent(Handle<Transform> parent, bool keepWorldPlacement = true);
    /// True for the transform itself too.
    [[nodiscard]] bool IsInside(const Transform& ancestor) const noexcept;

    /// Good until the hierarchy changes: copy it before doing anything that runs callbacks.
    [[nodiscard]] std::span<Transform* const> Children() const noexcept { return m_children; }
    [[nodiscard]] int ChildCount() const noexcept { return static_cast<int>(m_children.size()); }
    /// Throws when there is no such child.
    [[nodiscard]] Handle<Transform> Child(int index) const;
    /// The first descendant at a path such as "arm/hand", active or not. The empty path gives this transform.
    [[nodiscard]] Handle<Transform> Find(std::string_view path);
    /// The names from the root down, joined by "/".
    [[nodiscard]] std::string Path() const;

    /// Among the parent's children, or the scene's roots.
    [[nodiscard]] int SiblingIndex() const;
    /// An index out of range means the last place.
    void SetSiblingIndex(int index);

    [[nodiscard]] Vector3 LocalPosition() const noexcept { return m_position; }
    [[nodiscard]] Quaternion LocalRotation() const noexcept { return m_rotation; }
    [[nodiscard]] Vector3 LocalScale() const noexcept { return m_scale; }
    [[nodiscard]] Vector3 LocalEulerAngles() const { return ToEuler(m_rotation); }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalScale(Vector3 scale);
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    /// `rotation` must have unit length.
    void SetLocalPlacement(Vector3 position, Quaternion rotation, Vector3 scale);

    [[nodiscard]] Vector3 Position() const { return LocalToWorld()[3]; }
    [[nodiscard]] Quaternion Rotation() const;
    [[nodiscard]] Vector3 EulerAngles() const { return ToEuler(Rotation()); }
    /// Exact unless a rotated child sits under an unevenly scaled parent.
    [[nodiscard]] Vector3 WorldScale() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 degrees) { SetRotation(FromEuler(degrees)); }

    [[nodiscard]] Vector3 Right() const { return Rotation() * kRight; }
    [[nodiscard]] Vector3 Up() const { return Rotation() * kUp; }
    [[nodiscard]] Vector3 Forward() const { return Rotation() * kForward; }
    /// Turns it the shortest way that points its up axis along `up`. A zero vector turns it upright.
    void SetUp(Vector3 up) { SetRotation(up == Vector3(0.0f) ? kIdentityRotation : FromToRotation(kUp, up)); }
    void LookAt(Vector3 target, Vector3 up = kUp) { SetRotation(LookRotation(target - Position(), up)); }

    /// Worked out when asked for, and kept until this transform or one above it changes.
    [[nodiscard]] const Matrix4& LocalToWorld() const;
    /// An axis scaled to nothing maps to nothing.
    [[nodiscard]] Matrix4 WorldToLocal() const;
    [[nodiscard]] Vector3 PointToWorld(Vector3 local) const { return MapPoint(LocalToWorld(), local); }
    [[nodiscard]] Vector3 PointToLocal(Vector3 world) const { return MapPoint(WorldToLocal(), world); }
    [[nodiscard]] Vector3 DirectionToWorld(Vector3 local) const { return Rotation() * local; }
    [[nodiscard]] Vector3 DirectionToLocal(Vector3 world) const { return glm::conjugate(Rotation()) * world; }

    /// From now on the object's components get `OnTransformChanged`.
    void Watch() noexcept { m_watched = true; }

private:
    friend SceneObject;

    Transform() = default;

    void TearDown() override;

    /// The parent's children or the scene's roots; null for the root of a template.
    [[nodiscard]] std::vector<Transform*>* Siblings() const;
    void Unlink();
    void Invalidate();

    Vector3 m_position{0.0f};
    Quaternion m_rotation = kIdentityRotation;
    Vector3 m_scale{1.0f};
    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
    mutable Matrix4 m_localToWorld{1.0f};
    /// Whatever is below a stale transform is stale too.
    mutable bool m_stale = true;
    bool m_watched = false;
};

}  // namespace Engine
