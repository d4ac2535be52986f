/*
 * Carries one effect type and one position to the handlers of its event id, in an object that
 * Create takes from the reference pool.
 */
#pragma once

#include "GameMain/Scripts/Data/Player/PlayerEnums.h"
#include "platform/engine/Vector2.h"
#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// An effect text is to appear at a position.
class TextAppearEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.TextAppearEventArgs");

    ::Varnel::Data::EnumEffectType EffectType{};
    plat::Vector2 Position;

    static TextAppearEventArgs* Create(::Varnel::Data::EnumEffectType effectType, plat::Vector2 position,
                                       void* /*userData*/ = nullptr) {
        auto* e = plat::ReferencePool::Acquire<TextAppearEventArgs>();
        e->EffectType = effectType;
        e->Position = position;
        return e;
    }

    int Id() const override { return EventId; }
    // Resets nothing: Create overwrites both fields on each use, so a field added later must be
    // set there too.
    void Clear() override {}
};

}  // namespace Varnel
