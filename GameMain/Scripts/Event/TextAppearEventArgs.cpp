/*
 * Builds a pooled event from an effect type and a position; the third argument is ignored, so
 * nothing passed there reaches a handler.
 */
#include "GameMain/Scripts/Event/TextAppearEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

TextAppearEventArgs* TextAppearEventArgs::Create(::Varnel::Data::EnumEffectType effectType,
                                                 plat::Vector2 position, void* /*userData*/) {
    auto* e = plat::ReferencePool::Acquire<TextAppearEventArgs>();
    e->EffectType = effectType;
    e->Position = position;
    return e;
}

}  // namespace Varnel
