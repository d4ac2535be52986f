/*
 * Describes a payment by amount and place, optionally with a room and a quality; the longer Create
 * builds on the shorter.
 */
#pragma once

#include "GameMain/Scripts/Entity/EntityData/EntityData.h"

namespace Varnel {

// Show-record of a payment pop-up (no logic reads it).
class EntityDataPayMoney : public EntityData {
public:
    int PayValue = 0;
    int RoomSid = 0;
    int Quality = 0;

    static EntityDataPayMoney* Create(int payValue, plat::Vector3 position, void* /*userData*/ = nullptr) {
        auto* d = plat::ReferencePool::Acquire<EntityDataPayMoney>();
        d->PayValue = payValue;
        d->Position = position;
        return d;
    }
    // The int in second place selects this overload, where the short form has a position. Amount
    // and position are set there, room and quality here.
    static EntityDataPayMoney* Create(int payValue, int roomSid, plat::Vector3 position, int quality,
                                      void* userData = nullptr) {
        EntityDataPayMoney* d = Create(payValue, position, userData);
        d->RoomSid = roomSid;
        d->Quality = quality;
        return d;
    }
    void Clear() override {
        EntityData::Clear();
        PayValue = 0;
    }
};

}  // namespace Varnel
