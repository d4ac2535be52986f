#include "GameMain/Scripts/Managers/PublisherSdkObjects.h"

#include <memory>

#include "GameMain/Scripts/Base/DevTools.h"
#include "GameMain/Scripts/Managers/FileAnalyticsClient.h"
#include "GameMain/Scripts/Managers/GameAnalyticsManager.h"
#include "GameMain/Scripts/Managers/TovikKestrunSDK.h"
#include "KestrunSDK/KestrunSDK.h"
#include "KestrunSDK/demo/KestrunSDKDemo.h"
#include "platform/core/Paths.h"
#include "platform/engine/GameObject.h"

void PublisherSdkObjects::Create() {
    plat::GameObject::Create(SdkObjectName)->AddComponent<KestrunSDKNS::KestrunSDK>();
    plat::GameObject* analyticsObject = plat::GameObject::Create(AnalyticsObjectName);
    auto* analytics = analyticsObject->AddComponent<GameAnalyticsManager>();
    analytics->SetClient(std::make_unique<FileAnalyticsClient>(plat::Paths::UserDataDir() /
                                                               FileAnalyticsClient::DefaultFileName));
    plat::GameObject::Create(AdManagerObjectName)->AddComponent<TovikKestrunSDK>();
    // The SDK test panel is a developer page: only with the developer tools.
    if (Varnel::DevTools::Enabled()) KestrunSDKNS::KestrunSDKDemo::AddOpener();
}
