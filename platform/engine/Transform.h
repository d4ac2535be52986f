#pragma once

#include <cstdint>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Matrix2D.h"
#include "platform/engine/Vector3.h"

namespace plat {

// Position, rotation (about z, in degrees) and non-uniform scale of an object relative to its parent,
// and the navigation of the hierarchy.
class Transform : public Component {
    PLAT_COMPONENT("Transform")
public:
    // Local values.
    virtual Vector3 localPosition() const { return m_localPosition; }
    virtual void SetLocalPosition(Vector3 p);
    Vector3 localScale() const { return m_localScale; }
    void SetLocalScale(Vector3 s);
    float localRotationZ() const { return m_localEulerZ; }
    void SetLocalRotationZ(float degrees);
    Vector3 localEulerAngles() const { return {0.0f, 0.0f, m_localEulerZ}; }
    void SetLocalEulerAngles(Vector3 e) { SetLocalRotationZ(e.z); }

    // World values.
    Vector3 position() const;
    void SetPosition(Vector3 p);
    float rotationZ() const;
    void SetRotationZ(float degrees);
    Vector3 eulerAngles() const { return {0.0f, 0.0f, rotationZ()}; }
    void SetEulerAngles(Vector3 e) { SetRotationZ(e.z); }
    Vector3 lossyScale() const;
    Vector3 right() const;
    Vector3 up() const;
    void Translate(Vector3 delta) { SetPosition(position() + delta); }

    Matrix2D localToWorldMatrix() const;
    Matrix2D worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformVector(Vector3 local) const;
    Vector3 InverseTransformVector(Vector3 world) const;

    // Hierarchy.
    Transform* parent() const;
    Transform* root() const;
    // `worldPositionStays`: keep the world position, rotation and scale; else keep the local values.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    Transform* GetChild(int index) const;  // null (with an error) out of range
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsChildOf(const Transform* ancestor) const;  // true for itself too
    // A relative path of child names, "A/B/C", inactive children included; the first child of a name wins.
    Transform* Find(std::string_view path) const;
    // The first descendant of that name in depth-first order, inactive ones included; not this object.
    Transform* FindDeep(std::string_view name) const;
    // Deferred destruction of every child.
    void DestroyAllChildren();

    void Fields(FieldVisitor& v) override;

    // Grows with every change of this transform's local values, rectangle or parent, so that a reader
    // (the physics' transform sync) can tell an untouched transform without reading its pose.
    std::uint32_t version() const { return m_version; }

protected:
    std::uint32_t m_version = 0;
    Vector3 m_localPosition;
    Vector3 m_localScale = Vector3::one();
    float m_localEulerZ = 0.0f;
    friend class GameObject;
    // Called when this transform moved, resized or changed parent; rect transforms mark layout dirty.
    virtual void OnChanged();
};

}  // namespace plat

#include "platform/engine/RectTransform.h"
