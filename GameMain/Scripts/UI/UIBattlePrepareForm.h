#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "GameMain/Scripts/Level/WaveChestType.h"
#include "GameMain/Scripts/UI/UGuiFormEx.h"
#include "platform/engine/Handle.h"

namespace plat {
class Button;
class GameObject;
class Image;
class SkeletonGraphic;
class Text;
class Toggle;
class Transform;
struct Color;
}  // namespace plat

namespace Varnel {

namespace Data {
class UserData;
}

// The battle tab of the main screen: the chapter to fight, its chests, the current hero and the fight button.
class UIBattlePrepareForm : public UGuiFormEx {
    PLAT_COMPONENT("Varnel.UIBattlePrepareForm")
public:
    static constexpr const char* BATTLE_FORM_NAME = "UIMainForm_BattleTitle";
    static constexpr int FirstChestChapter = 5;

    struct ChestReward {
        WaveChestType type = WaveChestType::Coin;
        float amount = 0;
    };
    // One "kind_kind_amount" reward cell; none (logged) for a malformed cell or an unknown kind.
    static std::optional<ChestReward> ParseChestReward(const std::string& cell);
    // The chest at sibling index `index` given the chapter's rewards in table order.
    static ChestReward ChestAt(const std::vector<ChestReward>& rewards, std::size_t index);
    static bool CanClaim(int chapterDisplayNum, int maxChapter, int currentChapterMaxWave, int chestWave);
    // The chapter to show for a saved `maxChapter`: at least 1, at most the last chapter with a row.
    static int ShownMaxChapter(int maxChapter, int lastChapter);
    // An HTML colour (#rgb, #rgba, #rrggbb, #rrggbbaa or a name); opaque white when it does not parse.
    static plat::Color DifficultyColor(const std::string& text);
    static std::string ChestKey(int chapter, int wave);
    // The first-fight unlocks of the shop, the gear and the heroes.
    static void UnlockFunctionsAtFirstFight();

    int chapterDisplayNum = 1;
    plat::Button* fightButton() const { return FightBtn.get(); }

    void UpdateCurrentChapterText();
    void UpdateFightLocalText();
    void UpdateBattleButtonInteractable();

    void OnInit(void* userData) override;
    void OnOpen(void* userData) override;
    void OnClose(bool isShutdown, void* userData) override;

private:
    struct Chest {
        plat::Handle<plat::Toggle> toggle;
        plat::Handle<plat::Image> icon, rewardIcon;
        plat::Handle<plat::Text> waveText, rewardNum;
        plat::Handle<plat::GameObject> rewards, completeIcon;
        std::string key;
        int wave = 0;
        ChestReward reward;
        int listener = -1;
    };
    void ShowChapter();
    void SetUpChests();
    void ShowHeroPreview();
    void OnChestToggle(std::size_t index, bool isOn);
    void RefreshChestIcon(Chest& chest);
    void OnFightBtnClick();
    void OnLastChapterClick();
    void OnNextChapterClick();
    void ChangeChapter(int step);
    void OnMainFormToggles(void* sender, plat::GameEventArgs& e);
    int MaxChapterShown() const;
    Data::UserData* Profile() const;

    plat::Handle<plat::Button> FightBtn, LastChapterChooseButton, NextChapterChooseButton;
    plat::Handle<plat::Text> FightText, ChapterNumText, ChapterNameText, ChapterDifficultyText;
    plat::Handle<plat::Image> ChapterBg;
    plat::Handle<plat::GameObject> ChapterChest;
    plat::Handle<plat::Transform> adapt;
    plat::Handle<plat::SkeletonGraphic> HeroSpine;
    std::vector<Chest> m_chests;
    std::string m_grantingKey;  // a chest whose reward screen has not granted yet
    int m_openSerial = 0;       // tells a late grant which opening it belongs to
};

}  // namespace Varnel
