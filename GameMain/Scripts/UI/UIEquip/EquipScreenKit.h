#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "GameMain/Scripts/Data/Equip/EquipEnums.h"
#include "GameMain/Scripts/Data/Player/PlayerEnums.h"

namespace plat {
class Sprite;
class Transform;
class UIModule;
}  // namespace plat

namespace Varnel {

class UGuiForm;

namespace Data {
class DataEquip;
class DataEquipLevel;
class DataEquipQuality;
class DataPlayer;
class Equipment;
class EquipLevelData;
class EquipQualityData;
}  // namespace Data

// What the equipment screens share: the data modules, an item's look in a cell, the level-up test, the
// refund of an item's upgrades and the part of a design.
class EquipScreenKit {
public:
    static Data::DataPlayer* Player();
    static Data::DataEquip* Equip();
    static Data::DataEquipLevel* Levels();
    static Data::DataEquipQuality* Qualities();
    static plat::UIModule* UI();

    // A sprite of the "Equip" atlas; null for an empty name.
    static const plat::Sprite* Sprite(const std::string& name);
    static std::shared_ptr<Data::EquipQualityData> Quality(const Data::Equipment& item);
    static std::shared_ptr<Data::EquipLevelData> LevelRow(int level);
    // The quality's level cap; 0 (logged) without a row, so a missing row never allows an upgrade.
    static int MaxLevel(const Data::Equipment& item);
    static std::optional<Data::EquipType> PartOf(const Data::Equipment& item);
    // "ATK", "DEF" or "HP" of a base attribute in the player's language; empty for another number.
    static std::string BaseAttrName(int type);
    static std::optional<Data::BluePrintType> BluePrintOf(const Data::Equipment& item);
    static float BluePrintsHeld(Data::BluePrintType type);
    // Below the quality's cap, with the coins (float half) and the part's blueprints of its level's row.
    static bool CanLevelUp(const Data::Equipment& item);
    // What the item's level-ups paid: nothing below level 2, else the sums of the rows 1 to level - 1.
    static std::pair<float, float> Refund(const Data::Equipment& item);
    // Pays the refund back as coins and blueprints of the item's part.
    static void PayRefund(const Data::Equipment& item, const char* reason);
    // The coins go back under `coinReason` when one is given, else under `reason` as the blueprints.
    static void PayBack(std::optional<Data::BluePrintType> kind, std::pair<float, float> amounts,
                        const char* reason, const char* coinReason = nullptr);

    // The item look of a cell: "Equipped" shown, its frame, icon and "Lv{0}" text.
    static void ShowItem(plat::Transform* cell, const Data::Equipment& item, const char* bgPath = "EquipBg",
                         const char* iconPath = "IconParent/EquipIcon",
                         const char* levelPath = "EquipLevelText");
    static void ShowItemAtLevel(plat::Transform* cell, const Data::Equipment& item, int level,
                                const char* bgPath, const char* iconPath, const char* levelPath);
    static void SetActive(plat::Transform* t, bool active);
    static void SetActive(plat::Transform* parent, const char* path, bool active);
    static void SetImage(plat::Transform* parent, const char* path, const plat::Sprite* sprite);
    static void SetText(plat::Transform* parent, const char* path, const std::string& text);
    static void OpenForm(int formId, void* userData = nullptr);
    // Closes a screen that cannot show anything; inside OnOpen the opening's fade-in would stop a close.
    static void CloseAfterOpening(UGuiForm* form);
};

}  // namespace Varnel
