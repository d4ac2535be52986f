#pragma once

#include <string>

namespace Varnel {

// The remote version record fetched by the updatable start-up; JSON keys are the property names.
class VersionInfo {
public:
    bool ForceUpdateGame = false;  // not acted upon
    std::string LatestGameVersion;
    int InternalGameVersion = 0;
    int InternalResourceVersion = 0;
    std::string UpdatePrefixUri;
    int VersionListLength = 0;
    int VersionListHashCode = 0;
    int VersionListZipLength = 0;
    int VersionListZipHashCode = 0;

    template <class V>
    void JsonFields(V& v) {
        v("ForceUpdateGame", ForceUpdateGame);
        v("LatestGameVersion", LatestGameVersion);
        v("InternalGameVersion", InternalGameVersion);
        v("InternalResourceVersion", InternalResourceVersion);
        v("UpdatePrefixUri", UpdatePrefixUri);
        v("VersionListLength", VersionListLength);
        v("VersionListHashCode", VersionListHashCode);
        v("VersionListZipLength", VersionListZipLength);
        v("VersionListZipHashCode", VersionListZipHashCode);
    }
};

}  // namespace Varnel
