#pragma once

#include "GameMain/Scripts/Base/GameEntry.h"
#include "framework-additions/data/DataComponent.h"

namespace Varnel {

// A data module, or null when the data component is gone or has no module of that type (at shutdown,
// in small test set-ups), for code that must not throw.
template <class T>
T* FindData() {
    ::DataComponent* data = GameEntry::Data();
    return data && data->HasData<T>() ? data->GetData<T>() : nullptr;
}

}  // namespace Varnel
