#pragma once

#include "platform/serial/Archive.h"

namespace Varnel::Data {

// A plain record kept for the profile's `equips` field, which holds no list.
class Equip {
public:
    int sid = 0;
    int cid = 0;  // an "Equip" row Id
    int level = 0;
    int quality = 0;

    Equip() = default;
    Equip(int sid, int cid, int level, int quality) : sid(sid), cid(cid), level(level), quality(quality) {}

    void Visit(plat::Archive& ar) {
        ar.Field("sid", sid);
        ar.Field("cid", cid);
        ar.Field("level", level);
        ar.Field("quality", quality);
    }
    bool operator==(const Equip&) const = default;
};

}  // namespace Varnel::Data
