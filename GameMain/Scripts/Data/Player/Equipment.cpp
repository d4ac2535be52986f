/*
 * Builds an owned item with a new random identity and maps its six fields to named archive
 * entries, so a loaded item gets its instanceId from the archive.
 */
#include "GameMain/Scripts/Data/Player/Equipment.h"

#include "GameMain/Scripts/Data/Player/Guid.h"

namespace Varnel::Data {

Equipment::Equipment(int id, int level, int suitId, EquipQuality quality, bool isEquipped)
    : id(id),
      level(level),
      suitId(suitId),
      quality(quality),
      isEquipped(isEquipped),
      instanceId(Guid::NewText()) {}

// The quoted names are the keys of existing saves, so they must stay unchanged.
void Equipment::Visit(plat::Archive& ar) {
    ar.Field("id", id);
    ar.Field("level", level);
    ar.Field("suitId", suitId);
    ar.Field("quality", quality);
    ar.Field("isEquipped", isEquipped);
    ar.Field("instanceId", instanceId);
}

}  // namespace Varnel::Data
