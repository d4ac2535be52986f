#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "GameMain/Scripts/Entity/EntityData/EntityDataAttackText.h"
#include "GameMain/Scripts/Extension/EntityLogicEx.h"
#include "GameMain/Scripts/Level/IPause.h"
#include "platform/engine/Color.h"
#include "platform/engine/Vector3.h"

namespace plat {
class WorldText;
}

namespace Varnel {

// The look of one kind of combat text.
struct AttackTextStyle {
    plat::Color Color;
    float FontSize = 5.0f;
    std::function<std::string(const BIorF&)> TextFormat;
};

// A number or word above a unit: styled by kind, lifted, faded, then hidden.
class EntityAttackText : public EntityLogicEx, public IPause {
    PLAT_COMPONENT("Varnel.EntityAttackText")
public:
    static constexpr plat::Color HealColor{0.2f, 0.8f, 0.2f, 1};
    static constexpr plat::Color CriticalColor{0.8f, 0.2f, 0.2f, 1};
    static constexpr plat::Color SkillColor{1, 0.8f, 0.2f, 1};
    static constexpr plat::Color DamageColor{1, 1, 1, 1};
    static constexpr float TextFontSize = 4;
    static constexpr float NumberFontSize = 5;
    static constexpr float TextFlyTextHeight = 1.2f;
    static constexpr const char* CriticalText = "{0}!";
    static constexpr const char* HealText = "+{0}";
    static constexpr const char* MissText = "Miss!";
    static constexpr const char* AbsorbText = "Absorb";
    static constexpr const char* BlockText = "Block!";
    static constexpr const char* ReloadText = "Reload!";
    static constexpr const char* FuryText = "Fury!";
    static constexpr const char* HeadShotText = "Headshot!";
    static constexpr const char* MultiAttackText = "Multi-attack!";
    static constexpr const char* DualAttackText = "DualAttack!";
    static constexpr const char* DoubleShotText = "DoubleShot!";

    EntityAttackText();
    ~EntityAttackText() override;
    void OnInit(void* userData) override;
    void OnShow(void* userData) override;
    void OnHide(bool isShutdown, void* userData) override;
    void Pause() override;
    void Resume(float) override {}
    void SpeedUp(float) override {}
    void PlayAnim();

    // How long a text of `type` stays: its rise, pop and fade.
    static float Lifetime(EnumAttackTextType type);
    static bool Pops(EnumAttackTextType type);

    EntityDataAttackText* entityDataAttackText = nullptr;
    bool IsPause = false;
    float speedUpRate = 1.0f;
    int fontLanguage = -1;  // the language whose font the text carries
    plat::WorldText* attackText = nullptr;
    plat::GameObject* criticalBurst = nullptr;  // the text's child "Burst", shown behind a critical hit
    // The text starts above its unit's bar, a lane higher for each text of the same unit still in the air,
    // so that numbers neither cover the bar nor one another.
    static constexpr float BarClearance = 0.38f;
    static constexpr float LaneHeight = 0.46f;
    static constexpr int Lanes = 4;
    int StackLane() const;
    void Forget();
    static std::vector<EntityAttackText*>& Shown();  // the texts in the air, for their lanes
    int lane = -1;                                   // the lane of this show; -1 while hidden
    // The text's scale in the template: the pop grows from it and a reused text returns to it.
    plat::Vector3 textScale = plat::Vector3::one();
    EnumAttackTextType attackType = EnumAttackTextType::Normal;
    std::map<EnumAttackTextType, AttackTextStyle> attackTextStyles;
};

}  // namespace Varnel
