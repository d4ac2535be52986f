#include "GameMain/Scripts/Managers/PublisherSdkObjects.h"

#include "GameMain/Scripts/Base/DevTools.h"
#include "GameMain/Scripts/Managers/TovikKestrunSDK.h"
#include "KestrunSDK/KestrunSDK.h"
#include "KestrunSDK/demo/KestrunSDKDemo.h"
#include "platform/engine/GameObject.h"

void PublisherSdkObjects::Create() {
    plat::GameObject::Create(SdkObjectName)->AddComponent<KestrunSDKNS::KestrunSDK>();
    plat::GameObject::Create(AdManagerObjectName)->AddComponent<TovikKestrunSDK>();
    // The SDK test panel is a developer page: only with the developer tools.
    if (Varnel::DevTools::Enabled()) KestrunSDKNS::KestrunSDKDemo::AddOpener();
}
