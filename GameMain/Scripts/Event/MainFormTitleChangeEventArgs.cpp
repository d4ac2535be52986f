/*
 * Stores the opened page and a copy of its title string in a pooled record, then returns it.
 */
#include "GameMain/Scripts/Event/MainFormTitleChangeEventArgs.h"

#include "platform/core/ReferencePool.h"

MainFormTitleChangeEventArgs* MainFormTitleChangeEventArgs::Create(
    ::Varnel::MainFormToggleType mainFormPageType, const std::string& singleTitle) {
    auto* e = plat::ReferencePool::Acquire<MainFormTitleChangeEventArgs>();
    e->MainFormPageType = mainFormPageType;
    e->SingleTitle = singleTitle;
    return e;
}
