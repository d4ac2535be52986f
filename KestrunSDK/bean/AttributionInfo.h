/*
 * Moves install attribution between JSON text and plain strings, with JsonFields as the one key
 * list behind both directions.
 */
#pragma once

#include <string>

#include "platform/core/JsonFields.h"

namespace KestrunSDKNS {

// Install attribution; also the text stored under "kestrun_plexa_attr_on".
struct AttributionInfo {
    std::string attrid;
    std::string network;
    std::string campaign;
    std::string adgroup;
    std::string creative;

    // Starts from a default object, so a field the reader does not set stays empty.
    static AttributionInfo FromJson(const std::string& str) {
        AttributionInfo r;
        plat::JsonRead(str, r, "AttributionInfo");
        return r;
    }
    std::string ToJson() const { return plat::JsonWrite(*this); }

    // These keys are the stored format: with a renamed key, text saved earlier no longer matches.
    template <class V>
    void JsonFields(V& v) {
        v("attrid", attrid);
        v("network", network);
        v("campaign", campaign);
        v("adgroup", adgroup);
        v("creative", creative);
    }
};

}  // namespace KestrunSDKNS
