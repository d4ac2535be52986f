#pragma once

#include <string>

namespace Varnel {

// The build information, read from JSON by property name (missing keys keep these defaults; an absent
// text is an empty string).
class BuildInfo {
public:
    std::string GameVersion;
    int InternalGameVersion = 0;
    std::string CheckVersionUrl;  // one placeholder: the platform folder name
    std::string WindowsAppUrl;
    std::string MacOSAppUrl;
    std::string IOSAppUrl;
    std::string AndroidAppUrl;

    template <class V>
    void JsonFields(V& v) {
        v("GameVersion", GameVersion);
        v("InternalGameVersion", InternalGameVersion);
        v("CheckVersionUrl", CheckVersionUrl);
        v("WindowsAppUrl", WindowsAppUrl);
        v("MacOSAppUrl", MacOSAppUrl);
        v("IOSAppUrl", IOSAppUrl);
        v("AndroidAppUrl", AndroidAppUrl);
    }
};

}  // namespace Varnel
