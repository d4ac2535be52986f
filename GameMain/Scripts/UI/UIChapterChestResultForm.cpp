/*
 * Shows the content of one chapter chest and pays it to the player at the moment the form opens,
 * not when it is closed. The opening parameter carries the chest type, the amount and an optional
 * callback. The icon lookup doubles as the test for a supported type, so an unsupported chest pays
 * nothing. A click on the form only closes it.
 */
#include "GameMain/Scripts/UI/UIChapterChestResultForm.h"

#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Extension/DataExtension.h"
#include "GameMain/Scripts/UI/FormLookup.h"
#include "GameMain/Scripts/UI/UIOpenParam/UIChapterChestResultParam.h"
#include "GameMain/Scripts/UI/UIText.h"
#include "GameMain/Scripts/Utility/SpriteLoadManage.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "platform/core/DotNetFormat.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UIChapterChestResultForm);

// The epic key's sprite is "ui_epicKey" everywhere (shop, goods, chests): one name, one spelling.
const char* UIChapterChestResultForm::IconOf(WaveChestType type) {
    switch (type) {
        case WaveChestType::Coin:
            return "ui_coin";
        case WaveChestType::Gem:
            return "ui_gem";
        case WaveChestType::Epickey:
            return "ui_epicKey";
        default:
            return nullptr;
    }
}

// Returns 0 for a type without a title, which OnOpen turns into an empty text and does not look up
// as a word.
int UIChapterChestResultForm::TitleWordOf(WaveChestType type) {
    switch (type) {
        case WaveChestType::Coin:
            return static_cast<int>(WordIDs::ShopItem_Name_1001);
        case WaveChestType::Gem:
            return static_cast<int>(WordIDs::ShopItem_Name_3001);
        case WaveChestType::Epickey:
            return static_cast<int>(WordIDs::DailyShop_Name_8003);
        default:
            return 0;
    }
}

void UIChapterChestResultForm::OnInit(void* userData) {
    UGuiFormEx::OnInit(userData);
    UIBehavior* b = FormLookup::Behavior(gameObject());
    RewardIcon = b->FindImage("RewardIcon");
    RewardNum = b->FindTextMeshProUGUI("RewardNum");
    RewardTitle = b->FindTextMeshProUGUI("RewardTitle");
    SkipAllText = b->FindTextMeshProUGUI("SkipAllText");
    RemaingText = b->FindTextMeshProUGUI("RemaingText");
    SkipAllBtn = b->FindGameObject("SkipAllBtn");
    ItemRemaining = b->FindGameObject("ItemRemaining");
    // Both objects are hidden once, and nothing in this form shows them again, though OnOpen still
    // fills their texts.
    for (auto* go : {SkipAllBtn.get(), ItemRemaining.get()})
        if (go) go->SetActive(false);
}

void UIChapterChestResultForm::OnOpen(void* userData) {
    UGuiFormEx::OnOpen(userData);
    // The cast is unchecked, so whoever opens this form must pass a UIChapterChestResultParam or
    // null. Null ends the opening with an error, before any payout or text.
    auto* param = static_cast<UIChapterChestResultParam*>(userData);
    if (!param) {
        plat::Log::Error("UIChapterChestResultForm: opened without a chest.");
        return;
    }
    // Type and count are copied up front, so nothing after the callback below has to read the
    // parameter again.
    const WaveChestType type = param->WaveChestType;
    const float count = param->WaveChestCount;
    const char* icon = IconOf(type);
    if (!icon) {
        plat::Log::Error("UIChapterChestResultForm: chest type {} is not a coin, gem or key chest.",
                         static_cast<int>(type));
    } else {
        FormLookup::ShowSprite(RewardIcon.get(), SpriteLoadManage::Sprite("Shop", icon));
        if (auto* player = FindData<Data::DataPlayer>()) {
            // Needs no default case, because types without an icon were turned away above. Coins
            // go in as a BIorF, while gems and keys are whole numbers and the cast drops any
            // fraction.
            switch (type) {
                case WaveChestType::Coin:
                    player->AddCoin(BIorF(count), "ChapterChest", "ChapterChestReward", true);
                    break;
                case WaveChestType::Gem:
                    player->AddGem(static_cast<int>(count), "ChapterChest", "ChapterChestReward", true);
                    break;
                case WaveChestType::Epickey:
                    player->AddEpicKey(static_cast<int>(count), "ChapterChestReward");
                    break;
            }
            // Runs after the balance has changed, so the callback sees the new amount, and is
            // skipped if there is no player to pay. Moving it into a local keeps it alive during
            // the call, even if the call disposes of the parameter.
            if (auto granted = std::move(param->Granted)) granted();
        }
    }
    // The texts are filled even for an unsupported type, which then shows its amount with an empty
    // title.
    if (plat::Text* t = RewardNum.get()) t->SetText(plat::NetFormat("x{0}", count));
    int title = TitleWordOf(type);
    UIText::Set(RewardTitle.get(), title ? UIText::Word(static_cast<WordIDs>(title)) : std::string());
    UIText::SetWord(SkipAllText.get(), WordIDs::UIChapterChestResultForm_SkipAllBtn_SkipAllText);
    UIText::SetWord(RemaingText.get(), WordIDs::UIChapterChestResultForm_ItemRemaining_RemaingText);
}

// Closing early loses nothing, since the reward was already credited in OnOpen.
void UIChapterChestResultForm::OnPointerClick(plat::PointerEventData&) {
    Close();
}

}  // namespace Varnel
