#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "GameMain/Scripts/Extension/ShowResultHandlers.h"
#include "platform/core/ReferencePool.h"

namespace plat {
class GameEventArgs;
}

namespace Varnel {

class Item;
class ItemComponent;

// Shows items for one owner and hides everything it showed. Like the entity loader it hides on arrival
// only the shows it requested and then gave up, never another owner's.
class ItemLoader : public plat::IReference {
public:
    using ShowCallback = std::function<void(Item*)>;

    static ItemLoader* Create(void* owner);

    void* Owner() const { return m_owner; }
    // Shown without a logic.
    int ShowItem(int itemId, ShowCallback onShowSuccess = nullptr, void* userData = nullptr);
    int ShowItem(int itemId, const std::string& itemLogicType, ShowCallback onShowSuccess, void* userData);
    template <class T>
    int ShowItem(int itemId, ShowCallback onShowSuccess = nullptr, void* userData = nullptr) {
        return ShowItem(itemId, T::StaticTypeName(), std::move(onShowSuccess), userData);
    }
    bool HasItem(int serialId) const;
    Item* GetItem(int serialId) const;
    void HideItem(int serialId);
    void HideItem(Item* item);
    void HideAllItem();

    void OnShowItemSuccess(void* sender, plat::GameEventArgs& e);
    void OnShowItemFail(void* sender, plat::GameEventArgs& e);

    // Forgets the owner and what it holds. Shows given up while on their way stay watched: what arrives
    // for them is hidden (the owner is gone, nobody else would), and then the loader stops listening.
    void Clear() override;
    ~ItemLoader() override;

private:
    static ItemComponent* Items();
    void CancelPending(int serialId);
    void StopListening();
    ShowResultHandlers Handlers();
    void StopListeningWhenDone();

    std::map<int, Item*> m_dicSerial2Item;
    std::map<int, ShowCallback> m_dicCallback;
    std::set<int> m_cancelled;
    std::vector<int> m_tempList;
    void* m_owner = nullptr;
    bool m_listening = false;
    bool m_released = false;  // given back to the pool, listening only for its given-up shows
};

}  // namespace Varnel
