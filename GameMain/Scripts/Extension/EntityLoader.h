#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "GameMain/Scripts/Extension/ShowResultHandlers.h"
#include "platform/core/ReferencePool.h"

namespace plat {
class Entity;
class EntityModule;
class GameEventArgs;
}  // namespace plat

namespace Varnel {

// Shows entities for one owner and hides everything it showed. Each show answers at a later dispatch
// through the owner's callback. The loader only ever hides entities it requested: an entity that another
// loader asked for is none of its business, and one it cancelled before it arrived is hidden on arrival.
class EntityLoader : public plat::IReference {
public:
    using ShowCallback = std::function<void(plat::Entity*)>;

    static EntityLoader* Create(void* owner);

    void* Owner() const { return m_owner; }
    int ShowEntity(int entityId, const std::string& entityLogicType, ShowCallback onShowSuccess = nullptr,
                   void* userData = nullptr);
    // Under a serial id the caller took itself.
    int ShowEntity(int entityId, int serialId, const std::string& entityLogicType, ShowCallback onShowSuccess,
                   void* userData);
    template <class T>
    int ShowEntity(int entityId, ShowCallback onShowSuccess = nullptr, void* userData = nullptr) {
        return ShowEntity(entityId, T::StaticTypeName(), std::move(onShowSuccess), userData);
    }
    bool HasEntity(int serialId) const;
    plat::Entity* GetEntity(int serialId) const;
    const std::map<int, plat::Entity*>& GetAllEntities() const { return m_dicSerial2Entity; }
    void HideEntity(int serialId);
    void HideEntity(plat::Entity* entity);
    void HideAllEntity();

    void OnShowEntitySuccess(void* sender, plat::GameEventArgs& e);
    void OnShowEntityFail(void* sender, plat::GameEventArgs& e);

    // Forgets the owner and what it holds. Shows given up while on their way stay watched: what arrives
    // for them is hidden (the owner is gone, nobody else would), and then the loader stops listening.
    void Clear() override;
    ~EntityLoader() override;

private:
    static plat::EntityModule& Entities();
    void CancelPending(int serialId);
    void StopListening();
    ShowResultHandlers Handlers();
    void StopListeningWhenDone();

    std::map<int, plat::Entity*> m_dicSerial2Entity;
    std::map<int, ShowCallback> m_dicCallback;
    std::set<int> m_cancelled;  // own shows given up before they arrived
    std::vector<int> m_tempList;
    void* m_owner = nullptr;
    bool m_listening = false;
    bool m_released = false;  // given back to the pool, listening only for its given-up shows
};

}  // namespace Varnel
