/*
 * Shows the outcome of a battle, grants its rewards and can grant them once more for a watched ad
 * or a skip-ad ticket. OnOpen copies the parameters, clears what the last opening left, works out
 * the reward table and calls RefreshUI, which pays out through SetRewardInfo before the player
 * touches the screen. The kept amounts and m_cells record what was given, and WatchAdSucceed uses
 * them to give the same again and double the shown numbers. CloseAndStop ends the screen and
 * reports the battle as stopped; m_isOpen, m_doubled and m_adToken guard against a second doubling
 * or a late ad answer.
 */
#include "GameMain/Scripts/UI/UISettlementForm.h"

#include <algorithm>
#include <memory>

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Data/DataBase.h"
#include "GameMain/Scripts/Data/Equip/DataEquip.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Data/Player/Equipment.h"
#include "GameMain/Scripts/Data/Wave/DataWave.h"
#include "GameMain/Scripts/Definition/Constant.h"
#include "GameMain/Scripts/Event/BattleStateChangedEventArgs.h"
#include "GameMain/Scripts/Event/WatchAdSucceedEventArgs.h"
#include "GameMain/Scripts/Managers/GameAnalyticsManager.h"
#include "GameMain/Scripts/UI/FormLookup.h"
#include "GameMain/Scripts/UI/ShortScreenFit.h"
#include "GameMain/Scripts/UI/UIBattle/BattleScreenKit.h"
#include "GameMain/Scripts/UI/UIOpenParam/UISettlementParam.h"
#include "GameMain/Scripts/Utility/BIorF.h"
#include "GameMain/Scripts/Utility/IntStringUtility.h"
#include "GameMain/Scripts/Utility/SpriteLoadManage.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "platform/core/DotNetFormat.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/ReferencePool.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TemplateReader.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/framework/config/ConfigManager.h"
#include "platform/skeleton/SkeletonGraphic.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UISettlementForm);

namespace {

// Gives 0 when there is no profile or no entry for the key, so callers can use the result as it
// stands.
float Bonus(Data::EquipBuffAward key) {
    Data::UserData* profile = BattleScreenKit::Profile();
    float value = 0;
    if (profile) profile->equipBuffAward.TryGetValue(key, value);
    return value;
}

float Uniform01() {
    return plat::Random::Global().Value();
}

}  // namespace

void UISettlementForm::OnInit(void* userData) {
    UGuiFormEx::OnInit(userData);
    UIBehavior* b = FormLookup::Behavior(gameObject());
    TitleText = b->FindTextMeshProUGUI("TitleText");
    WaveText = b->FindTextMeshProUGUI("WaveText");
    TipText = b->FindTextMeshProUGUI("TipText");
    CompleteText = b->FindTextMeshProUGUI("CompleteText");
    DoubleText = b->FindTextMeshProUGUI("DoubleText");
    CollectText = b->FindTextMeshProUGUI("CollectText");
    RewardContainer = b->FindTransForm("RewardContainer");
    Adapt = b->FindTransForm("Adapt");
    RewardInfo = b->FindGameObject("RewardInfo");
    WinSpine = b->FindGameObject("WinSpine");
    ticketInfo = b->FindGameObject("ticketInfo");
    rewardCell = b->FindGameObject("RewardCell");
    DoubleRewardBtn = b->FindButton("DoubleRewardBtn");
    // RewardCell is only the pattern for clones: it stays hidden, and CreateRewardCell switches
    // each copy on.
    FormLookup::SetActive(rewardCell, false);
    if (!rewardCell) plat::Log::Error("UISettlementForm: the reward cell template \"RewardCell\" is missing");
    if (plat::ConfigManager* config = GameEntry::Config())
        tryHeroWaveGroupId = config->GetInt(Constant::Config::BattleTryWave, 0);
}

// The steps depend on each other: ComputePlayerFailCount needs isWin and isLeave, ParseRewardData
// needs allWaveCount, and RefreshUI clears isTryHero, which AllWaveCount and the reward choice
// must read first.
void UISettlementForm::OnOpen(void* userData) {
    UGuiFormEx::OnOpen(userData);
    // An ad answer left from an earlier opening would find m_isOpen true and m_doubled false
    // again, so the flags alone could not turn it away.
    m_adToken.Invalidate();
    m_isOpen = true;
    m_doubled = false;
    // userData must be null or a UISettlementParam, as the cast checks nothing. The form takes it
    // over and returns it to the pool, so the caller must not use it afterwards. With null, the
    // fields keep their earlier values.
    if (auto* param = static_cast<UISettlementParam*>(userData)) {
        isWin = param->IsBattleSuccess;
        currentWave = param->CurrentWave;
        currentChapter = param->Chapter;
        isLeave = param->IsLeave;
        plat::ReferencePool::Release(param);
    }
    ShortScreenFit::Fit(Adapt.get(), true);
    ComputePlayerFailCount();
    FormLookup::SetActive(WinSpine, false);
    if (plat::Button* btn = DoubleRewardBtn.get())
        btn->onClick.AddListener(this, &UISettlementForm::OnAdBtnClick);
    m_rewardDic.clear();
    m_rewardCoinNum = 0;
    m_rewardExpNum = 0;
    m_epicKeyDropCount = 0;
    m_rareKeyDropCount = 0;
    m_bluePrintCountDict.clear();
    m_selectedEquipIdList.clear();
    // Cells of the last opening must go before RefreshUI adds new ones, or old rewards would be
    // shown and doubled again.
    ClearCells();
    allWaveCount = AllWaveCount();
    Data::UserData* profile = BattleScreenKit::Profile();
    const bool isTry = profile && profile->isTryHero;
    // Otherwise the table stays empty; RefreshUI tests the same condition and grants nothing.
    if (!isLeave && !isTry) ParseRewardData();
    RefreshUI();
    BattleScreenKit::RefreshAdTicket(ticketInfo.get());
}

// Also covers a close that did not come through CloseAndStop. The listener is removed to balance
// the one OnOpen adds.
void UISettlementForm::OnClose(bool isShutdown, void* userData) {
    m_isOpen = false;
    m_adToken.Invalidate();
    if (plat::Button* btn = DoubleRewardBtn.get())
        btn->onClick.RemoveListener(this, &UISettlementForm::OnAdBtnClick);
    UGuiFormEx::OnClose(isShutdown, userData);
}

// Gives at least 1 on every path, so neither the wave text nor the reward calculation receives a
// total of zero.
int UISettlementForm::AllWaveCount() const {
    auto* waves = Data::DataBase::GetModule<Data::DataWave>();
    if (!waves) return 1;
    Data::UserData* profile = BattleScreenKit::Profile();
    if (profile && profile->isTryHero) {
        int count = 0;
        // The highest WaveId counts as the total: ids 1, 2 and 5 in the group give 5, not 3.
        for (const auto& wave : waves->GetAllWaveData())
            if (wave && wave->GroupId() == tryHeroWaveGroupId) count = std::max(count, wave->WaveId());
        return std::max(1, count);
    }
    return std::max(1, waves->GetEachChapterWaveCount(profile ? profile->currentChapter : currentChapter));
}

// Counts defeats in the profile and gives help on the first two; wins and battles that were left
// do not count.
void UISettlementForm::ComputePlayerFailCount() {
    if (isWin || isLeave) return;
    Data::DataPlayer* player = BattleScreenKit::Player();
    Data::UserData* profile = BattleScreenKit::Profile();
    if (!player || !profile) return;
    profile->playerFailCount += 1;
    auto unlocked = [profile](Data::FunctionUnlockType type) {
        const auto* entry = profile->functionUnlockDic.Find(type);
        return entry && std::get<0>(*entry);
    };
    // The count is already raised, so a profile at 1 reaches 2 here. Equality makes this a single
    // chance: if Gear is unlocked by then, the piece is not given, and a third defeat does not
    // bring it either.
    if (profile->playerFailCount == 2 && !unlocked(Data::FunctionUnlockType::Gear)) {
        profile->functionUnlockDic.Set(Data::FunctionUnlockType::Gear, {true, false});
        player->AddEquipment(std::make_shared<Data::Equipment>(101, 1, 1, Data::EquipQuality::White, false));
    }
    // On the first defeat 0 becomes 1, Upgrade is unlocked and 160 coins are added.
    if (profile->playerFailCount == 1 && !unlocked(Data::FunctionUnlockType::Upgrade)) {
        profile->functionUnlockDic.Set(Data::FunctionUnlockType::Upgrade, {true, false});
        player->AddCoin(BIorF(160), "NewFunctionUnlock", "Unlock Upgrade", true);
    }
}

// On failure m_rewardDic stays empty, as OnOpen left it; the screen still opens, and SetRewardInfo
// still rolls for keys.
void UISettlementForm::ParseRewardData() {
    plat::Console::Log("currentChapter: {}", currentChapter);
    auto* waves = Data::DataBase::GetModule<Data::DataWave>();
    if (!waves) {
        plat::Console::LogError("dataWave is nil");
        return;
    }
    auto chapter = waves->GetChapterData(currentChapter);
    if (!chapter) {
        plat::Log::Error("UISettlementForm: chapter {} has no record; no chapter reward", currentChapter);
        return;
    }
    m_rewardDic = SettlementRewards::ParseRewardData(chapter->Reward(), isWin, currentWave, allWaveCount);
}

// Must run once per opening: besides setting texts it logs the result and grants the rewards, so a
// second call could pay out again.
void UISettlementForm::RefreshUI() {
    if (isWin) {
        BattleScreenKit::SetWord(TitleText.get(), WordIDs::UISettlementForm_Title_TitleText1);
        BattleScreenKit::SetWord(CompleteText.get(), WordIDs::UISettlementForm_ResultInfo_CompleteText1);
        if (plat::Text* t = WaveText.get()) t->gameObject()->SetActive(false);
        BattleScreenKit::PlaySound(EnumSound::Sound_UI_Win);
        FormLookup::SetActive(WinSpine, true);
        if (plat::GameObject* spine = WinSpine.get())
            if (auto* graphic = spine->GetComponent<plat::SkeletonGraphic>())
                graphic->state().SetAnimation(0, "turn", true);
    } else {
        BattleScreenKit::SetWord(TitleText.get(), WordIDs::UISettlementForm_Title_TitleText2);
        BattleScreenKit::SetWord(CompleteText.get(), WordIDs::UISettlementForm_ResultInfo_CompleteText2);
        // A win hides this text, so a loss has to show it again when the form is reused. A defeat
        // in wave 7 of 20 reads 7/20.
        if (plat::Text* t = WaveText.get()) {
            t->gameObject()->SetActive(true);
            BattleScreenKit::SetText(t, plat::NetFormat("{0}/{1}", currentWave, allWaveCount));
        }
        BattleScreenKit::PlaySound(EnumSound::Sound_UI_Lose);
    }
    if (GameAnalyticsManager* analytics = GameAnalyticsManager::Instance())
        analytics->LogMainLineEndProgression(currentChapter, isWin ? 1 : 0);
    Data::UserData* profile = BattleScreenKit::Profile();
    const bool isTry = profile && profile->isTryHero;
    const bool rewarded = !isLeave && !isTry;
    FormLookup::SetActive(RewardInfo, rewarded);
    if (plat::Button* btn = DoubleRewardBtn.get()) btn->gameObject()->SetActive(rewarded);
    if (rewarded) SetRewardInfo();
    // Cleared only after its last reader; the flag holds for this one settlement.
    if (profile) profile->isTryHero = false;
    // WatchAdSucceed switches the button off, so a reopened form must switch it back on.
    if (plat::Button* btn = DoubleRewardBtn.get()) btn->SetInteractable(true);
    BattleScreenKit::SetWord(TipText.get(), WordIDs::UISettlementForm_Adapt_TipText);
    BattleScreenKit::SetWord(DoubleText.get(), WordIDs::UISettlementForm_goin_DoubleText);
    BattleScreenKit::SetWord(CollectText.get(), WordIDs::UISettlementForm_RewardInfo_CollectText);
}

// Grants each entry and adds its cell in the same pass. BluePrint and Equip entries only set how
// much is drawn at random; types not handled here are passed over.
void UISettlementForm::SetRewardInfo() {
    Data::DataPlayer* player = BattleScreenKit::Player();
    for (const auto& [type, n] : m_rewardDic) {
        switch (type) {
            case RewardType::Coin: {
                const int coins = SettlementRewards::CoinReward(n, Bonus(Data::EquipBuffAward::Coin));
                // Kept with the bonus already included, so the doubling repeats the real payout:
                // 120 coins here bring another 120 and a cell of 240.
                m_rewardCoinNum = static_cast<float>(coins);
                if (player) player->AddCoin(BIorF(coins), "SettlementReward", "BattleWinReward", true);
                CreateRewardCell(RewardType::Coin, 0, coins, "MainForm", "icon_jinbi");
                break;
            }
            case RewardType::Exp:
                m_rewardExpNum = n;
                // The uncut value goes to the player, while the cell takes a whole number: 12.5
                // becomes 12.
                if (player) player->AddExp(n, "BattleWinReward", true);
                CreateRewardCell(RewardType::Exp, 0, static_cast<int>(n), "Community", "ui_exp");
                break;
            case RewardType::BluePrint:
                GetRandomBluePrint(n);
                break;
            case RewardType::Equip:
                GetRandomEquip(n);
                break;
            default:
                break;
        }
    }
    ComputeEquipBuffAward();
}

void UISettlementForm::GetRandomBluePrint(float count) {
    m_bluePrintCountDict.clear();
    const int draws = SettlementRewards::BluePrintDraws(count, Bonus(Data::EquipBuffAward::BluePrint));
    Data::UserData* profile = BattleScreenKit::Profile();
    for (int type : SettlementRewards::DrawBluePrints(draws, Uniform01)) {
        // Draws of 2, 1 and 2 add 2 to type 2 and 1 to type 1 in the profile, and the tally makes
        // two cells instead of three.
        ++m_bluePrintCountDict[type];
        if (profile) profile->bluePrintDic[static_cast<Data::BluePrintType>(type)] += 1.0f;
    }
    // The type becomes the cell's key, which UpdateRewardCellInfo reads to grant the same
    // blueprints again. It also ends the icon name, as in ui_equip_bluePrint_2.
    for (const auto& [type, n] : m_bluePrintCountDict)
        CreateRewardCell(RewardType::BluePrint, type, n, "Equip",
                         plat::NetFormat("ui_equip_bluePrint_{0}", type));
}

void UISettlementForm::GetRandomEquip(float count) {
    m_selectedEquipIdList.clear();
    auto* equips = Data::DataBase::GetModule<Data::DataEquip>();
    if (!equips) {
        plat::Log::Error("UISettlementForm: no equipment data; no equipment drops");
        return;
    }
    const std::vector<int> ids = equips->GetAllEquipData().Keys();
    const int draws = SettlementRewards::EquipDraws(count);
    std::vector<int> drawn;
    // The draw works on positions in ids, not on equipment ids. With ids 101, 102, 103 and
    // positions 2, 0, 2, the selected list is 103, 101, 103, and the cells show one piece of 101
    // and two of 103.
    const auto counts = SettlementRewards::DrawEquips(draws, static_cast<int>(ids.size()), Uniform01, &drawn);
    for (int index : drawn) m_selectedEquipIdList.push_back(ids[static_cast<std::size_t>(index)]);
    for (const auto& [index, n] : counts) {
        const int id = ids[static_cast<std::size_t>(index)];
        auto row = equips->GetEquipData(id);
        CreateRewardCell(RewardType::Equip, id, n, "Equip", row ? row->Icon() : std::string());
        GrantEquipment(id, n);
    }
}

// `count` new white pieces of equipment `id`, level 1, in the suit of their row.
void UISettlementForm::GrantEquipment(int id, int count) {
    Data::DataPlayer* player = BattleScreenKit::Player();
    auto* equips = Data::DataBase::GetModule<Data::DataEquip>();
    auto row = equips ? equips->GetEquipData(id) : nullptr;
    // Every piece gets its own Equipment object, so changing one leaves the others alone. Without
    // a player nothing is made; without a row the suit is 0.
    for (int i = 0; i < count && player; ++i)
        player->AddEquipment(std::make_shared<Data::Equipment>(id, 1, row ? row->SuitId() : 0,
                                                               Data::EquipQuality::White, false));
}

void UISettlementForm::ComputeEquipBuffAward() {
    // A single random value decides both kinds of key, so their results are tied together and not
    // rolled apart.
    const auto [epic, rare] = SettlementRewards::KeyDrops(Bonus(Data::EquipBuffAward::EpicKey),
                                                          Bonus(Data::EquipBuffAward::RareKey), Uniform01());
    // Kept for the double reward, which grants the same keys again.
    m_epicKeyDropCount = epic;
    m_rareKeyDropCount = rare;
    // Only a kind that dropped gets a cell, though the player calls below run with zero as well.
    if (epic > 0) CreateRewardCell(RewardType::EpicKey, 0, epic, "Shop", "ui_shop_key_2");
    if (rare > 0) CreateRewardCell(RewardType::RareKey, 0, rare, "Shop", "ui_shop_key_1");
    if (Data::DataPlayer* player = BattleScreenKit::Player()) {
        player->AddEpicKey(epic, "EquipBuffDrop");
        player->AddRareKey(rare, "EquipBuffDrop");
    }
}

// m_cells is more than a display list: blueprints and equipment are granted again from the key and
// count stored here. The key must therefore be the blueprint type or equipment id; the other kinds
// pass 0.
void UISettlementForm::CreateRewardCell(RewardType type, int key, int number, const char* atlas,
                                        const std::string& icon) {
    plat::GameObject* original = rewardCell.get();
    plat::Transform* container = RewardContainer.get();
    if (!original || !container) return;
    plat::GameObject* cell = plat::TemplateReader::Clone(*original, container);
    if (!cell) return;
    cell->SetActive(true);
    if (plat::Transform* t = cell->transform()->Find("Icon"))
        FormLookup::ShowSprite(t->gameObject()->GetComponent<plat::Image>(),
                               SpriteLoadManage::Sprite(atlas, icon));
    m_cells.push_back({type, key, number, cell});
    SetCellNumber(m_cells.back(), static_cast<float>(number));
}

// Changes the text only; cell.count keeps the single amount, on which the second grant relies.
void UISettlementForm::SetCellNumber(Cell& cell, float number) {
    BattleScreenKit::SetText(
        BattleScreenKit::TextAt(cell.object ? cell.object->transform() : nullptr, "RewardText"),
        IntStringUtility::BIorFToString3WithoutFloat(BIorF(number)));
}

void UISettlementForm::ClearCells() {
    for (Cell& cell : m_cells)
        if (plat::GameObject* go = cell.object.get()) plat::Object::Destroy(go);
    m_cells.clear();
}

// Returns one pair per cell in order of creation; a cell without a text gives an empty string, so
// positions still match m_cells.
std::vector<std::pair<RewardType, std::string>> UISettlementForm::CellTexts() const {
    std::vector<std::pair<RewardType, std::string>> texts;
    for (const Cell& cell : m_cells) {
        plat::Text* text =
            BattleScreenKit::TextAt(cell.object ? cell.object->transform() : nullptr, "RewardText");
        texts.emplace_back(cell.type, text ? text->text() : std::string());
    }
    return texts;
}

// Closing by a click forfeits only the doubling, as the rewards were granted at opening.
void UISettlementForm::OnPointerClick(plat::PointerEventData&) {
    CloseAndStop();
}

void UISettlementForm::CloseAndStop() {
    // The flag falls before Close, so a second click or repeated call stops here and the event is
    // not fired again for this opening.
    if (!m_isOpen) return;
    m_isOpen = false;
    Close();
    BattleScreenKit::Fire(this,
                          BattleStateChangedEventArgs::Create(BattleState::Battling, BattleState::Stop));
}

void UISettlementForm::OnAdBtnClick() {
    if (!m_isOpen || m_doubled || m_adToken.Pending()) return;
    BattleScreenKit::PlaySound(EnumSound::Sound_UI_Tap);
    // A spent ticket replaces the ad: the doubling happens at once and no ad is requested.
    if (BattleScreenKit::SpendSkipAdTicket()) {
        WatchAdSucceed();
        BattleScreenKit::RefreshAdTicket(ticketInfo.get());
        return;
    }
    BattleScreenKit::ShowVideoAd("SettleForm DoubleRewardAd", m_adToken.Request([this](bool watched) {
        // The answer comes later, so the state is checked anew: if the player has closed the
        // screen meanwhile, nothing is granted.
        if (!m_isOpen || m_doubled) return;
        if (watched) {
            WatchAdSucceed();
            BattleScreenKit::ReportAd(IAnalyticsClient::AdAction::RewardReceived, "Settlement");
        } else {
            BattleScreenKit::ReportAdNotWatched("Settlement");
        }
    }));
}

// Adds the kept amounts once more and leaves blueprints and equipment to UpdateRewardCellInfo.
// m_doubled is set first, so nothing set off by the event or the grants can start another
// doubling; closing comes last, once the cells are updated.
void UISettlementForm::WatchAdSucceed() {
    m_doubled = true;
    BattleScreenKit::Fire(this, WatchAdSucceedEventArgs::Create());
    Data::DataPlayer* player = BattleScreenKit::Player();
    if (player) {
        player->AddCoin(BIorF(m_rewardCoinNum), "SettlementAdReward", "BattleWinReward", true);
        player->AddExp(m_rewardExpNum, "BattleWinReward", true);
        player->AddEpicKey(m_epicKeyDropCount, "EquipBuffDrop");
        player->AddRareKey(m_rareKeyDropCount, "EquipBuffDrop");
    }
    UpdateRewardCellInfo();
    if (plat::Button* btn = DoubleRewardBtn.get()) btn->SetInteractable(false);
    CloseAndStop();
}

// The cells show the doubled amounts; blueprints and equipment are granted a second time here.
void UISettlementForm::UpdateRewardCellInfo() {
    // May run only once per opening, since it grants as well as draws. Coin, exp and key cells are
    // merely relabelled, because WatchAdSucceed has already added those amounts.
    Data::DataPlayer* player = BattleScreenKit::Player();
    for (Cell& cell : m_cells) {
        switch (cell.type) {
            case RewardType::Coin:
                SetCellNumber(cell, m_rewardCoinNum * 2);
                break;
            case RewardType::Exp:
                SetCellNumber(cell, m_rewardExpNum * 2);
                break;
            case RewardType::BluePrint:
                // Two blueprints of a type show 4, but only 2 are added, as the first 2 went into
                // the profile at opening.
                SetCellNumber(cell, static_cast<float>(cell.count * 2));
                if (player)
                    player->AddBluePrint(static_cast<float>(cell.count),
                                         static_cast<Data::BluePrintType>(cell.key), "SettlementAdReward",
                                         "AdRewardBluePrint", true);
                break;
            case RewardType::Equip: {
                SetCellNumber(cell, static_cast<float>(cell.count * 2));
                // The same id is granted again without a new draw: a cell of 3 pieces shows 6 and
                // adds 3.
                GrantEquipment(cell.key, cell.count);
                break;
            }
            case RewardType::EpicKey:
            case RewardType::RareKey:
                // The keys were granted twice: the cell says so.
                SetCellNumber(cell, static_cast<float>(cell.count * 2));
                break;
        }
    }
}

}  // namespace Varnel
