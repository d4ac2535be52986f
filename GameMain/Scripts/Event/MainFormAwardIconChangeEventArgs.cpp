/*
 * Records which main-screen page opened and the names of its three award icons in a pooled record.
 */
#include "GameMain/Scripts/Event/MainFormAwardIconChangeEventArgs.h"

#include "platform/core/ReferencePool.h"

MainFormAwardIconChangeEventArgs* MainFormAwardIconChangeEventArgs::Create(
    ::Varnel::MainFormToggleType mainFormPageType, const std::string& potionIconName,
    const std::string& crownIconName, const std::string& goldIconName) {
    auto* e = plat::ReferencePool::Acquire<MainFormAwardIconChangeEventArgs>();
    e->MainFormPageType = mainFormPageType;
    // The names are copied, so the caller's strings may go away afterwards.
    e->PotionIconName = potionIconName;
    e->CrownIconName = crownIconName;
    e->GoldIconName = goldIconName;
    return e;
}
