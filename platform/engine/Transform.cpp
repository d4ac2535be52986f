/*
 * Computes 2D poses on demand: each world query walks the parent chain, and no world value is
 * cached. The local setters store a value and call OnChanged(), which raises the version and
 * touches the layout state, while the world setters convert into the parent's space and end in a
 * local setter. Parenting and sibling order are kept in the game objects' lists of owning
 * pointers, so a move hands ownership from one list to another before the pose is restored.
 */
#include "platform/engine/Transform.h"

#include "platform/core/Log.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Scene.h"
#include "platform/engine/TemplateReader.h"
#include "platform/engine/World.h"

namespace plat {

void Transform::OnChanged() {
    ++m_version;
    // A plain transform's pose is nothing a layout reads (rectangles follow rectangles): only the
    // generation moves. Hierarchy changes mark their objects themselves.
    RectTransform::MarkLayoutDirty(nullptr);
}

void Transform::SetLocalPosition(Vector3 p) {
    m_localPosition = p;
    OnChanged();
}

void Transform::SetLocalScale(Vector3 s) {
    m_localScale = s;
    OnChanged();
}

void Transform::SetLocalRotationZ(float degrees) {
    m_localEulerZ = degrees;
    OnChanged();
}

// Reads the position through the virtual localPosition(), so a subclass that derives it is
// respected. The parent's matrix stands on the left, so local values apply first: a child at x 3
// under an unrotated parent at x 10 with scale 2 lands at x 16.
Matrix2D Transform::localToWorldMatrix() const {
    const Vector3 lp = localPosition();
    Matrix2D local = Matrix2D::TRS({lp.x, lp.y}, m_localEulerZ, {m_localScale.x, m_localScale.y});
    Transform* p = parent();
    return p ? p->localToWorldMatrix() * local : local;
}

Vector3 Transform::position() const {
    const Matrix2D m = localToWorldMatrix();
    float z = 0.0f;
    // z is a plain sum along the chain, untouched by scale: local z 1 under a root at z 2 with
    // scale 3 gives 3, not 5.
    for (const Transform* t = this; t; t = t->parent()) z += t->localPosition().z;
    return {m.tx, m.ty, z};
}

void Transform::SetPosition(Vector3 p) {
    Transform* par = parent();
    if (!par) {
        SetLocalPosition(p);
        return;
    }
    const Vector2 local = par->worldToLocalMatrix().MultiplyPoint({p.x, p.y});
    // The parent's summed z is subtracted because position() adds it back.
    SetLocalPosition({local.x, local.y, p.z - par->position().z});
}

// Adds degrees up the chain without wrapping, so 270 under 180 reads as 450.
float Transform::rotationZ() const {
    float r = 0.0f;
    for (const Transform* t = this; t; t = t->parent()) r += t->m_localEulerZ;
    return r;
}

void Transform::SetRotationZ(float degrees) {
    Transform* par = parent();
    SetLocalRotationZ(par ? degrees - par->rotationZ() : degrees);
}

// Multiplies per axis and ignores rotation, so the skew of a rotated child under a non-uniformly
// scaled parent is not expressed here.
Vector3 Transform::lossyScale() const {
    Vector3 s = m_localScale;
    for (const Transform* t = parent(); t; t = t->parent()) s = Vector3::Scale(s, t->m_localScale);
    return s;
}

Vector3 Transform::right() const {
    const Vector2 v = localToWorldMatrix().MultiplyVector({1, 0});
    const float len = v.magnitude();
    // A zero scale can collapse the axis to length 0; the unrotated axis is then returned instead
    // of dividing by zero.
    return len > 0 ? Vector3(v.x / len, v.y / len, 0) : Vector3(1, 0, 0);
}

Vector3 Transform::up() const {
    const Vector2 v = localToWorldMatrix().MultiplyVector({0, 1});
    const float len = v.magnitude();
    return len > 0 ? Vector3(v.x / len, v.y / len, 0) : Vector3(0, 1, 0);
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    const Vector2 w = localToWorldMatrix().MultiplyPoint({local.x, local.y});
    // z is offset but never scaled, matching how position() sums it; InverseTransformPoint()
    // subtracts the same amount.
    return {w.x, w.y, position().z + local.z};
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Vector2 l = worldToLocalMatrix().MultiplyPoint({world.x, world.y});
    return {l.x, l.y, world.z - position().z};
}

Vector3 Transform::TransformVector(Vector3 local) const {
    const Vector2 w = localToWorldMatrix().MultiplyVector({local.x, local.y});
    return {w.x, w.y, local.z};
}

Vector3 Transform::InverseTransformVector(Vector3 world) const {
    const Vector2 l = worldToLocalMatrix().MultiplyVector({world.x, world.y});
    return {l.x, l.y, world.z};
}

Transform* Transform::parent() const {
    GameObject* p = gameObject()->parent();
    return p ? p->transform() : nullptr;
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent()) t = t->parent();
    return const_cast<Transform*>(t);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject* go = gameObject();
    // A destroyed parent counts as none, so the object becomes a scene root.
    if (newParent && newParent->IsDestroyed()) newParent = nullptr;
    GameObject* np = newParent ? newParent->gameObject() : nullptr;
    if (np == go->m_parent && (np || go->m_scene)) return;
    // IsChildOf() is true for the object itself, so this refuses self-parenting too. A cycle would
    // make every walk up the parents endless.
    if (newParent && newParent->IsChildOf(this)) {
        Log::Error("Can not parent '{}' under its own descendant '{}'.", go->name(), np->name());
        return;
    }
    // Taken before unlinking, because these are computed through the old parent chain.
    const Vector3 worldPos = position();
    const float worldRot = rotationZ();
    const Vector3 worldScale = lossyScale();

    // Holds ownership between the two lists; leaving the function while it is filled would destroy
    // the object.
    std::unique_ptr<GameObject> self;
    Scene* oldScene = go->m_scene;
    RectTransform::MarkLayoutDirty(go->m_parent);
    if (go->m_parent) {
        auto& sib = go->m_parent->m_children;
        for (size_t i = 0; i < sib.size(); ++i) {
            if (sib[i].get() == go) {
                self = std::move(sib[i]);
                sib.erase(sib.begin() + static_cast<long>(i));
                break;
            }
        }
    } else if (oldScene) {
        self = oldScene->Take(go);
    }
    // Found in neither list, the object has no owner to hand over, so its parent and scene stay as
    // they were.
    if (!self) return;

    Scene* scene = np ? np->m_scene : (oldScene ? oldScene : World::Instance().activeScene());
    go->m_parent = np;
    if (np) {
        np->m_children.push_back(std::move(self));
    } else {
        scene->Adopt(std::move(self));
    }
    struct Walk {
        static void Set(GameObject* o, Scene* s) {
            o->m_scene = s;
            for (auto& c : o->m_children) Set(c.get(), s);
        }
    };
    // Every object stores its own scene pointer, so the whole subtree has to be updated.
    Walk::Set(go, scene);

    // Needs m_parent to be the new one already, since both setters convert through parent(). World
    // scale 6 under a parent of scale 2 becomes local 3; under scale 0 the world value itself is
    // kept as the local one.
    if (worldPositionStays) {
        SetRotationZ(worldRot);
        Vector3 ps = np ? np->transform()->lossyScale() : Vector3::one();
        auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : a; };
        m_localScale = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y),
                        safeDiv(worldScale.z, ps.z)};
        SetPosition(worldPos);
    }
    GameObject::HierarchyChanged();
    go->RefreshActive(np ? np->m_activeInHierarchy : true);
    go->NotifyParentChanged();
    RectTransform::MarkLayoutDirty(go);
    // Needed even when the local values are kept: a new parent changes the world pose, and readers
    // of version() must notice.
    OnChanged();
}

int Transform::childCount() const {
    return static_cast<int>(gameObject()->m_children.size());
}

Transform* Transform::GetChild(int index) const {
    auto& ch = gameObject()->m_children;
    if (index < 0 || index >= static_cast<int>(ch.size())) {
        Log::Error("Transform child out of bounds: index {} of {} on '{}'.", index, ch.size(), name());
        return nullptr;
    }
    return ch[index]->transform();
}

int Transform::GetSiblingIndex() const {
    GameObject* go = gameObject();
    if (go->m_parent) {
        auto& sib = go->m_parent->m_children;
        for (size_t i = 0; i < sib.size(); ++i) {
            if (sib[i].get() == go) return static_cast<int>(i);
        }
    } else if (go->m_scene) {
        return go->m_scene->IndexOf(go);
    }
    return 0;
}

// Clamps the index into the list. `to` is the final place: moving A to 2 in A, B, C, D first
// leaves B, C, D and then gives B, C, A, D.
void Transform::SetSiblingIndex(int index) {
    GameObject* go = gameObject();
    auto move = [&](std::vector<std::unique_ptr<GameObject>>& list) {
        const int from = GetSiblingIndex();
        const int last = static_cast<int>(list.size()) - 1;
        const int to = index < 0 ? 0 : (index > last ? last : index);
        if (from == to) return;
        auto owned = std::move(list[from]);
        list.erase(list.begin() + from);
        list.insert(list.begin() + to, std::move(owned));
        GameObject::HierarchyChanged();
    };
    if (go->m_parent) {
        move(go->m_parent->m_children);
    } else if (go->m_scene) {
        move(go->m_scene->m_roots);
    }
    RectTransform::MarkLayoutDirty(go);
    OnChanged();
}

void Transform::SetAsLastSibling() {
    // Far beyond a real child count; the clamp turns it into the last index.
    SetSiblingIndex(1 << 30);
}
void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent()) {
        if (t == ancestor) return true;
    }
    return false;
}

// Empty parts are skipped, so "/A//B" equals "A/B", and an empty path returns this transform.
// There is no backtracking: if the first "A" has no "B", a second "A" is not tried.
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        const Transform* next = nullptr;
        for (auto& c : at->gameObject()->m_children) {
            if (c->name() == part) {
                next = c->transform();
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
    }
    return const_cast<Transform*>(at);
}

Transform* Transform::FindDeep(std::string_view name) const {
    for (auto& c : gameObject()->m_children) {
        if (c->name() == name) return c->transform();
        if (Transform* f = c->transform()->FindDeep(name)) return f;
    }
    return nullptr;
}

void Transform::DestroyAllChildren() {
    // Relies on Destroy() leaving m_children alone for now, as an erase here would invalidate the
    // loop.
    for (auto& c : gameObject()->m_children) Object::Destroy(c.get());
}

}  // namespace plat

namespace plat {

PLAT_REGISTER_COMPONENT(Transform);

void Transform::Fields(FieldVisitor& v) {
    v.Field("localPosition", m_localPosition);
    v.Field("localScale", m_localScale);
    v.Field("localRotationZ", m_localEulerZ);
    Component::Fields(v);
}

}  // namespace plat
