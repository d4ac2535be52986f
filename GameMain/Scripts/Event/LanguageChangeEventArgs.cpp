/*
 * Returns a pooled signal without the new language, and ignores the userData argument.
 */
#include "GameMain/Scripts/Event/LanguageChangeEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

LanguageChangeEventArgs* LanguageChangeEventArgs::Create(void* /*userData*/) {
    return plat::ReferencePool::Acquire<LanguageChangeEventArgs>();
}

}  // namespace Varnel
