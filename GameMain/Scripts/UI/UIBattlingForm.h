#pragma once

#include <vector>

#include "GameMain/Scripts/UI/UGuiFormEx.h"
#include "GameMain/Scripts/Utility/BIorF.h"
#include "platform/engine/Handle.h"

namespace plat {
class Button;
class GameObject;
class Image;
class SkeletonGraphic;
class Text;
class Transform;
}  // namespace plat

namespace Varnel {

// The overlay of a running battle: wave and level progress, the enemy health taken, the ball counter, the
// speed toggle and the pause button. It follows the battle through its events only. While the player
// holds a skip-ad ticket it also offers one lucky bag per battle.
class UIBattlingForm : public UGuiFormEx {
    PLAT_COMPONENT("Varnel.UIBattlingForm")
public:
    static constexpr float HandleOffset = 17;
    static constexpr float MoveSeconds = 0.8f;

    // The counter after a collection: restarted by a get-all pick, never below 0.
    static float CountAfterCollect(float counter, float ballNum, bool isGetAllCards);
    static const char* SpeedText(bool isSpeedUp) { return isSpeedUp ? "x2" : "x1"; }

    int currentChapter = 1;
    int currentWave = 1;
    int waveNum = 1;
    int currentLevelIndex = 1;
    BIorF allBallNum;
    int currentWaveCollectedBallNum = 0;

    bool IsBossWave() const { return currentWave == waveNum; }
    float ProgressFill() const;
    float DotFill(int levelIndex) const;  // 1-based
    bool IsDotShown(int levelIndex) const;
    bool IsCupShown() const;
    bool IsWaveBarShown() const;
    bool IsWindShown() const;
    void AddBattlingFormBalls();

    void OnInit(void* userData) override;
    void OnOpen(void* userData) override;
    void OnClose(bool isShutdown, void* userData) override;
    // The wave text in the current language (after a language change from the pause's settings).
    void InitLocalization() { WriteWaveText(); }

private:
    void SetUp();
    void ResetBar();
    void ShowDots(int count);
    void MoveHandleTo(plat::Transform* target, float offset);
    void WriteWaveText();
    void WriteBallText();
    void WriteSpeedText();
    plat::Image* DotFillImage(int levelIndex) const;
    int LevelCount(int wave) const;

    void OnCollectedBall(void* sender, plat::GameEventArgs& e);
    void OnAddExtraBalls(void* sender, plat::GameEventArgs& e);
    void OnBattleTurnWin(void* sender, plat::GameEventArgs& e);
    void OnMoveHandle(void* sender, plat::GameEventArgs& e);
    void OnEnemyHealthChange(void* sender, plat::GameEventArgs& e);
    void OnWaveProcessChange(void* sender, plat::GameEventArgs& e);
    void OnHeroMove(void* sender, plat::GameEventArgs& e);
    void OnBattleStateChanged(void* sender, plat::GameEventArgs& e);
    void OnPauseBtnClick();
    void OnSpeedUpBtnClick();
    void OnLuckyBagBtnClick();

    plat::Handle<plat::Text> WaveText, AllBallNumText, CollectedBallNumText, SpeedRateText;
    plat::Handle<plat::Transform> Levels, Cup, Handle;
    plat::Handle<plat::GameObject> WaveBar;
    plat::Handle<plat::Image> ProgressImage;
    plat::Handle<plat::Button> PauseBtn, SpeedUpBtn, LuckyBagBtn;
    std::vector<int> m_luckyBagLevels;  // the bag's open data (chapter, level), kept while it may read it
    plat::Handle<plat::SkeletonGraphic> WindSpine;
};

}  // namespace Varnel
