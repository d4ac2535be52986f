/*
 * Looks up the player and card modules and turns their data into what the card-skill pages show: a
 * price, a slot count and the parts of a card's cell. It holds no state, so a caller gets the
 * values of the moment and must ask again after a change. Without a player, the entry lookup and
 * the capacity fall back to defaults.
 */
#include "GameMain/Scripts/UI/UICardSkill/CardSkillKit.h"

#include <algorithm>

#include "GameMain/Scripts/Data/Card/DataCard.h"
#include "GameMain/Scripts/Data/DataText.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Extension/DataExtension.h"
#include "GameMain/Scripts/UI/UIUpgrade/UpgradeScreenKit.h"
#include "GameMain/Scripts/Utility/SpriteLoadManage.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "platform/core/DotNetFormat.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Image.h"

namespace Varnel {

using namespace Data;

DataPlayer* CardSkillKit::Player() {
    return FindData<DataPlayer>();
}

DataCard* CardSkillKit::Cards() {
    return FindData<DataCard>();
}

std::tuple<bool, int, int> CardSkillKit::Entry(int cardId) {
    DataPlayer* player = Player();
    const auto* entry = player ? player->userData->CollectedCardSkills.Find(cardId) : nullptr;
    // The entry is returned by value, so changing the result leaves the collection as it was; an
    // upgrade has to write it back with Set.
    return entry ? *entry : std::tuple<bool, int, int>{true, 1, 0};
}

// The count includes the lock entry itself: two entries cost 50, three cost 100, five cost 50 << 3
// = 400. The max keeps the shift from going negative, so zero or one entry also costs 50.
long long CardSkillKit::SlotPrice(int slotEntries) {
    return 50LL << std::max(0, slotEntries - 2);
}

int CardSkillKit::SlotCapacity() {
    DataPlayer* player = Player();
    if (!player) return 0;
    int capacity = 0;
    for (const auto& slot : player->userData->cardSkillSlots)
        capacity += slot.skillSlotState != SkillSlotState::Lock;
    return capacity;
}

const plat::Sprite* CardSkillKit::Icon(const CardData& card) {
    return SpriteLoadManage::Sprite("CardSkillIcon", card.Icon());
}

void CardSkillKit::ShowCard(UIBehavior* cell, const CardData& card, const char* bg, const char* banner,
                            const char* icon, const char* levelText) {
    if (!cell) return;
    const auto rarity = static_cast<Quality>(card.Rarity());
    if (plat::Image* image = bg ? cell->FindImage(bg) : nullptr)
        image->SetSprite(DataCard::CardQualityBg(rarity));
    if (plat::Image* image = banner ? cell->FindImage(banner) : nullptr)
        image->SetSprite(DataCard::CardQualityLevelBg(rarity));
    if (plat::Image* image = icon ? cell->FindImage(icon) : nullptr) image->SetSprite(Icon(card));
    // Entry gives level 1 for a card that is not collected, so its cell shows level 1.
    if (levelText)
        UpgradeScreenKit::SetText(cell->FindTextMeshProUGUI(levelText),
                                  LevelText(std::get<1>(Entry(card.Id()))));
}

std::string CardSkillKit::LevelText(int level) {
    return plat::NetFormat(Data::DataText::Dictionary("Cards.Level"), level);
}

}  // namespace Varnel
