#include "GameMain/Scripts/Entity/EntityLogic/EntityLogicWithData.h"

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"

namespace Varnel {

void EntityLogicWithData::OnShow(void* userData) {
    plat::EntityLogic::OnShow(userData);
    // Records are handed over as untyped user data; only pooled EntityData records are accepted.
    auto* record = static_cast<plat::IReference*>(userData);
    auto* data = record && plat::ReferencePool::IsInUse(record) ? dynamic_cast<EntityData*>(record) : nullptr;
    if (!data) {
        m_EntityData = nullptr;
        plat::Log::Error("Entity data is invalid.");
        return;
    }
    m_EntityData = data;
    gameObject()->SetName(fmt::format("[Entity {}]", Id()));
    transform()->SetLocalPosition(data->Position);
    transform()->SetLocalRotationZ(data->RotationZ);
    transform()->SetLocalScale(data->Scale);
}

void EntityLogicWithData::OnHide(bool isShutdown, void* userData) {
    plat::EntityLogic::OnHide(isShutdown, userData);
    if (m_EntityData && plat::ReferencePool::IsInUse(m_EntityData))
        plat::ReferencePool::Release(m_EntityData);
    // The pool may hand the record to someone else now: this logic no longer sees it.
    m_EntityData = nullptr;
}

}  // namespace Varnel
