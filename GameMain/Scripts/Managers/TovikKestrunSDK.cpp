#include "GameMain/Scripts/Managers/TovikKestrunSDK.h"

#include "platform/core/Log.h"

TovikKestrunSDK* TovikKestrunSDK::Instance() {
    static TovikKestrunSDK instance;
    return &instance;
}

void TovikKestrunSDK::ShowVideoAd(std::function<void(bool)> watchAdCallBack, const std::string& info,
                                  const std::string&, const std::string&) {
    plat::Log::Info("No rewarded video available for '{}'", info);
    if (watchAdCallBack) watchAdCallBack(false);
}
