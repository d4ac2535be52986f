/*
 * Fills one card cell of a draw result from a card id, leaving the card's look to CardSkillKit and
 * setting only the new mark itself.
 */
#include "GameMain/Scripts/UI/UICardSkill/UICardSkillGachaCell.h"

#include "GameMain/Scripts/Data/Card/DataCard.h"
#include "GameMain/Scripts/UI/UICardSkill/CardSkillKit.h"
#include "GameMain/Scripts/UI/UIUpgrade/UpgradeScreenKit.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "platform/engine/GameObject.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UICardSkillGachaCell);

void UICardSkillGachaCell::ConfigureCell(int cardSkillId, bool isNew) {
    UIBehavior* b = UpgradeScreenKit::Finder(gameObject());
    dataPlayer = CardSkillKit::Player();
    dataCard = CardSkillKit::Cards();
    cardSkillData = dataCard ? dataCard->GetCardData(cardSkillId) : nullptr;
    // An id without card data leaves the artwork and level text untouched, but the new mark is
    // still set from the caller's flag.
    if (cardSkillData) CardSkillKit::ShowCard(b, *cardSkillData, "contentBg", "textBg", "icon", "levelText");
    UpgradeScreenKit::SetActive(b->FindGameObject("newIcon"), isNew);
}

}  // namespace Varnel
