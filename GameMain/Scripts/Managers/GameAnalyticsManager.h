#pragma once

#include <memory>
#include <string>

#include "GameMain/Scripts/Data/Level/LevelEnums.h"
#include "GameMain/Scripts/Data/Player/PlayerEnums.h"
#include "GameMain/Scripts/Managers/IAnalyticsClient.h"
#include "platform/engine/Component.h"

// Turns the game's happenings into analytics events: chapter results, every gain and spend of the main
// currencies, and design events for guide steps and hero, upgrade and equipment actions. A scene
// singleton: the first instance is the static one, a later duplicate destroys its own object.
class GameAnalyticsManager : public plat::Component {
    PLAT_COMPONENT("GameAnalyticsManager")

public:
    ~GameAnalyticsManager() override;

    // Null until a scene holds the component; callers skip reporting then.
    static GameAnalyticsManager* Instance() { return s_instance; }

    // The sink events go to; a null sink until the game sets one.
    void SetClient(std::unique_ptr<IAnalyticsClient> client);
    IAnalyticsClient& Client() { return *m_client; }

    void LogMainLineEndProgression(int chapterId, int status);
    void LogMainLineProgression(int chapter, int wave);
    void LogDungeonStartProgression(Varnel::Data::LevelType levelType, int tier, int level, int subLevel);
    void LogDungeonEndProgression(Varnel::Data::LevelType levelType, int tier, int level, int subLevel);

    // flowType 1 is a source (gain), 2 a sink (spend); the amount is always positive.
    void LogCoinResource(int flowType, float amount, const std::string& itemType, const std::string& itemId);
    void LogGemResource(int flowType, int amount, const std::string& itemType, const std::string& itemId);
    void LogAdTicketResource(int flowType, int amount, const std::string& itemType,
                             const std::string& itemId);
    void LogHeroTokenResource(int flowType, int amount, const std::string& itemType,
                              const std::string& itemId);
    void LogUnlockCardResource(int flowType, int amount, const std::string& itemType,
                               const std::string& itemId);
    void LogBluePrintResource(int flowType, float amount, const std::string& itemType,
                              const std::string& itemId);

    void LogGuideDesign(const std::string& name, int stepNum);
    void LogHeroUpgradeDesign(int heroId, int heroLv);
    void LogHeroSkillUnlockDesign(int heroId, int skillId, int heroLv);
    void LogHeroUnlockDesign(int heroId, Varnel::Data::HeroUnlockType heroUnlockType);
    void LogShopPurchaseDesign(int shopItemId);
    void LogUpgradeDesign(int upgradeId);
    void LogEquipEquipDesign(int equipId, int equipLv, int equipQuality);
    void LogUpgradeEquipDesign(int equipId, int equipLv, int equipQuality);
    void LogMergeEquipDesign(int equipId, int equipLv, int equipQuality);

    static const char* HeroUnlockTypeName(Varnel::Data::HeroUnlockType type);

    // Set in the scene: events go to analytics.jsonl in the user data folder.
    bool fileSink = false;

protected:
    void Fields(plat::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Resource(int flowType, const char* method, const char* currency, float amount,
                  const std::string& amountText, const std::string& itemType, const std::string& itemId);
    void DungeonProgression(const char* method, IAnalyticsClient::ProgressionStatus status,
                            Varnel::Data::LevelType levelType, int tier, int level, int subLevel);

    static GameAnalyticsManager* s_instance;
    std::unique_ptr<IAnalyticsClient> m_client;
};
