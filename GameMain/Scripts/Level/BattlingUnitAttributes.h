/*
 * Describes the unit record as data: two macros hand their entries one by one to a macro X chosen
 * by the user, and BattlingUnit passes both of them to VARNEL_UNIT_RECORD_MEMBERS to get its
 * members. An attribute such as MagazineSize becomes the field m_MagazineSize and the getter
 * MagazineSize(), which BattlingUnit.cpp uses by name, so renaming an entry means changing that
 * code too. The order of the entries is visible outside, because the full text prints them in it.
 * No // comment may stand inside a list: the backslash joins the lines first, and the comment
 * would swallow the entries after it.
 */
#pragma once

// Every attribute of a unit record, in declaration order, and every mutator with the attribute it writes.
// This is the one list: the record's fields, getters, mutators, copy, text forms and the tests that cover
// every attribute are all made from it.
//
// X(type, Attribute)
// X(kind, Mutator, Attribute): Store replaces the value, Add adds to it, ClampToMaxHealth stores at most
// MaxHealth (NaN gives MaxHealth).

#define VARNEL_BATTLING_UNIT_ATTRIBUTES(X)              \
    X(int, UnitId)                                      \
    X(int, PetId)                                       \
    X(float, Attack)                                    \
    X(float, BaseAttack)                                \
    X(float, AttackAddition)                            \
    X(float, MaxHealth)                                 \
    X(float, BaseMaxHealth)                             \
    X(float, MaxHealthAddition)                         \
    X(float, Health)                                    \
    X(float, PetMaxHealth)                              \
    X(float, PetHealth)                                 \
    X(float, MoveSpeed)                                 \
    X(float, BaseMoveSpeed)                             \
    X(float, MoveSpeedAddition)                         \
    X(float, Defense)                                   \
    X(float, BaseAttackSpeed)                           \
    X(float, AttackSpeed)                               \
    X(float, AttackRange)                               \
    X(float, RotateSpeed)                               \
    X(float, ProjectileSpeed)                           \
    X(float, AreaDamageRadius)                          \
    X(float, CriticalChance)                            \
    X(float, PetCriticalChance)                         \
    X(float, CriticalDamage)                            \
    X(float, CriticalFactor)                            \
    X(float, RicochetChance)                            \
    X(float, RicochetCount)                             \
    X(float, MultishotChance)                           \
    X(int, MultishotCount)                              \
    X(float, HealthRegen)                               \
    X(float, DefensePercentage)                         \
    X(float, BlockDamage)                               \
    X(float, KnockbackChance)                           \
    X(float, KnockbackForce)                            \
    X(float, ReviveChance)                              \
    X(float, SplashDamage)                              \
    X(float, ShieldCD)                                  \
    X(float, ShieldRate)                                \
    X(float, BombCDTime)                                \
    X(float, BombArea)                                  \
    X(float, BombDamage)                                \
    X(float, StunCD)                                    \
    X(float, StunDuration)                              \
    X(float, PoisonCD)                                  \
    X(float, PoisonDamage)                              \
    X(float, TeamHealCD)                                \
    X(float, TeamHealPower)                             \
    X(int, CharacterType)                               \
    X(bool, IsBoss)                                     \
    X(int, EntityId)                                    \
    X(int, BallisticEntityId)                           \
    X(int, Skill1BallisticIdEntityId)                   \
    X(int, Skill2BallisticIdEntityId)                   \
    X(int, Skill3BallisticIdEntityId)                   \
    X(int, FireSoundId)                                 \
    X(int, HitSoundID)                                  \
    X(float, Scale)                                     \
    X(float, EvasionChance)                             \
    X(float, DamageReduction)                           \
    X(float, AttackTwiceChance)                         \
    X(bool, IsDoubleDamage)                             \
    X(float, ProjectileNumber)                          \
    X(bool, IsFury)                                     \
    X(float, StartingBallsNum)                          \
    X(float, LifeStealAmount)                           \
    X(float, DropBallChance)                            \
    X(float, MoreBallsNum)                              \
    X(float, AttackAddedNextWave)                       \
    X(float, ReloadBulletNum)                           \
    X(float, MagazineSize)                              \
    X(float, HeadShotChance)                            \
    X(float, RageLifeSteal)                             \
    X(float, RageAttackCount)                           \
    X(float, RagePower)                                 \
    X(float, RagePowerAttackAddition)                   \
    X(float, RagingAxe)                                 \
    X(float, ExtraLife)                                 \
    X(bool, IsUnitMelee)                                \
    X(float, OverDriveAttackAdded)                      \
    X(float, ArmorPierceChance)                         \
    X(float, ArmorPenetration)                          \
    X(float, BonusMultiplierWaveCount)                  \
    X(float, UpgradeMultiplierCount)                    \
    X(bool, IsAttackArcherFirst)                        \
    X(bool, IsSplitShot)                                \
    X(float, SplitShotDamageAddition)                   \
    X(bool, IsRainOfArrows)                             \
    X(bool, IsThrowDynamite)                            \
    X(float, ReturnDamagePercentage)                    \
    X(float, MeleeAttackBonus)                          \
    X(bool, IsMeleeMauler)                              \
    X(bool, IsRageDecreasedCoolDown)                    \
    X(float, DanceOfAxeChance)                          \
    X(float, DanceOfAxeDamage)                          \
    X(float, BulletStormChance)                         \
    X(float, ThrowDynamiteChance)                       \
    X(float, DynamiteDamagePercentage)                  \
    X(float, PowerShotChance)                           \
    X(float, PowerShotDamage)                           \
    X(float, RainOfArrowsChance)                        \
    X(float, RainOfArrowsDamage)                        \
    X(int, PetCount)                                    \
    X(float, PetCritChance)                             \
    X(float, CallOfBeastChance)                         \
    X(float, WildRoarChance)                            \
    X(float, WildRoarDamageAddition)                    \
    X(int, CallOfBeastTurnCount)                        \
    X(float, CallOfBeastDamageAddition)                 \
    X(bool, IsBlock)                                    \
    X(float, SpellMasteryChance)                        \
    X(float, SpellMasteryDamageAddition)                \
    X(float, FireBladeAppearChance)                     \
    X(float, FireBladeDamageAddition)                   \
    X(float, FireShiedAppearChance)                     \
    X(float, FireShiedDamageAddition)                   \
    X(bool, IsVolatileFireShied)                        \
    X(int, FireShiedAbsorbAttackCount)                  \
    X(float, FireWaveAppearChance)                      \
    X(float, FireWaveDamagePercentage)                  \
    X(float, BurnDamageAddition)                        \
    X(float, SunnaSplashRadius)                         \
    X(float, BearBleedAddition)                         \
    X(bool, IsDiagonalShot)                             \
    X(bool, IsMulticast)                                \
    X(float, AttackForBossAddition)                     \
    X(bool, IsBlockFirstAttackEachWave)                 \
    X(float, BlockFirstAttackCountEachWave)             \
    X(bool, IsHealEachEndWave)                          \
    X(float, HealAdditionEachEndWave)                   \
    X(bool, IsAddAttackEachWaveFirstAttack)             \
    X(bool, IsAddCritChanceEachWaveEnd)                 \
    X(float, AttackAdditionEachWaveFirstAttack)         \
    X(float, CritChanceEachWaveEndAddition)             \
    X(float, AttackCountCirt)                           \
    X(bool, IsAddAttackWhenFullUp)                      \
    X(float, AttackAdditionWhenFullHp)                  \
    X(bool, IsHealOnKill)                               \
    X(float, HealOnKillPercentage)                      \
    X(bool, IsAttackEachKill)                           \
    X(float, AttackEachKillAddition)                    \
    X(float, AttackEachKillAdditionMax)                 \
    X(float, AttackEachKillCount)                       \
    X(bool, IsDamageReductionWhenHpLow)                 \
    X(float, DamageReductionPercentWhenHpLow)           \
    X(float, HpCriticalValue)                           \
    X(bool, IsCritEachSpecificalAttack)                 \
    X(bool, IsHealAfterKillFixedEnemy)                  \
    X(float, HealAmountAfterKillFixedEnemy)             \
    X(float, KillAmountAfterKillFixedEnemy)             \
    X(bool, IsAddMaxHealthAfterKillFixedEnemy)          \
    X(float, AddMaxHealthAmountAfterKillFixedEnemy)     \
    X(float, AddMaxHealthKillAmountAfterKillFixedEnemy) \
    X(float, BluePrintAwardAddition)                    \
    X(float, CoinAwardAddition)                         \
    X(float, EpicKeyDropChance)                         \
    X(float, RareKeyDropChance)                         \
    X(float, SkillSelectStartCount)                     \
    X(float, SkillsDiscount)                            \
    X(float, ExtraSkillSelectChance)                    \
    X(float, FreeSkillRefreshCount)                     \
    X(bool, IsSkillSelectStart)                         \
    X(bool, IsFreeSkillRefresh)                         \
    X(float, ExtraBallsAtChapterStart)                  \
    X(float, ExtraBallsAfterWave)                       \
    X(float, BallInCupAddedNum)                         \
    X(float, ReviveCount)                               \
    X(float, ReviveWithHpAmount)                        \
    X(float, BearExtraLife)                             \
    X(bool, IsAddAttackWhenHpAbove)                     \
    X(float, HpCriticalWhenAbove)                       \
    X(float, AttackAdditionWhenHpAbove)

// A switch and its amounts are separate entries, and a store writes one attribute:
// SetHealAdditionEachEndWave does not turn on IsHealEachEndWave, so a caller that wants both must
// call both. The same goes for base, addition and current values; SetBaseAttack does not recompute
// Attack. SetMaxHealth leaves Health alone: lowering the maximum from 100 to 80 keeps a health of
// 100 until the next SetHealth, which caps it at 80. Attributes without an entry, such as
// EntityId, ProjectileSpeed and KnockbackForce, get no mutator here; the constructors set those
// three.
#define VARNEL_BATTLING_UNIT_MUTATORS(X)                                                           \
    X(Store, SetAttack, Attack)                                                                    \
    X(Store, SetBaseAttack, BaseAttack)                                                            \
    X(Store, SetMaxHealth, MaxHealth)                                                              \
    X(Store, SetBaseMaxHealth, BaseMaxHealth)                                                      \
    X(Store, SetMaxHealthAddition, MaxHealthAddition)                                              \
    X(ClampToMaxHealth, SetHealth, Health)                                                         \
    X(Store, SetAttackRange, AttackRange)                                                          \
    X(Store, SetAttackSpeed, AttackSpeed)                                                          \
    X(Store, SetCriticalChance, CriticalChance)                                                    \
    X(Store, SetPetCriticalChance, PetCritChance)                                                  \
    X(Store, SetCriticalFactor, CriticalFactor)                                                    \
    X(Store, SetRicochetChance, RicochetChance)                                                    \
    X(Store, SetDefense, Defense)                                                                  \
    X(Store, SetMoveSpeed, MoveSpeed)                                                              \
    X(Store, SetBaseMoveSpeed, BaseMoveSpeed)                                                      \
    X(Store, SetMoveSpeedAddition, MoveSpeedAddition)                                              \
    X(Store, SetDamageReduction, DamageReduction)                                                  \
    X(Store, SetEvasion, EvasionChance)                                                            \
    X(Store, SetAttackTwiceChance, AttackTwiceChance)                                              \
    X(Store, SetDoubleDamage, IsDoubleDamage)                                                      \
    X(Store, SetProjectileNumber, ProjectileNumber)                                                \
    X(Store, SetFury, IsFury)                                                                      \
    X(Store, SetStartingBalls, StartingBallsNum)                                                   \
    X(Store, SetRicochetCount, RicochetCount)                                                      \
    X(Store, SetLifeStealAmount, LifeStealAmount)                                                  \
    X(Store, SetDropBallChance, DropBallChance)                                                    \
    X(Store, SetMoreBallsNum, MoreBallsNum)                                                        \
    X(Store, SetAttackAddedNextWave, AttackAddedNextWave)                                          \
    X(Store, SetReloadBulletNum, ReloadBulletNum)                                                  \
    X(Store, SetMagazineSize, MagazineSize)                                                        \
    X(Store, SetHeadShotChance, HeadShotChance)                                                    \
    X(Store, SetRageLifeSteal, RageLifeSteal)                                                      \
    X(Store, SetRageAttackCount, RageAttackCount)                                                  \
    X(Store, SetRagePower, RagePower)                                                              \
    X(Store, SetRagePowerAttackAddition, RagePowerAttackAddition)                                  \
    X(Store, SetRagingAxe, RagingAxe)                                                              \
    X(Store, SetExtraLife, ExtraLife)                                                              \
    X(Store, SetUnitMelee, IsUnitMelee)                                                            \
    X(Store, SetOverDriveAttackAdded, OverDriveAttackAdded)                                        \
    X(Store, SetArmorPierceChance, ArmorPierceChance)                                              \
    X(Store, SetArmorPenetration, ArmorPenetration)                                                \
    X(Store, SetBonusMultiplierWaveCount, BonusMultiplierWaveCount)                                \
    X(Store, SetUpgradeMultiplier, UpgradeMultiplierCount)                                         \
    X(Store, SetAttackArcherFirst, IsAttackArcherFirst)                                            \
    X(Store, SetSplitShot, IsSplitShot)                                                            \
    X(Store, SetSplitShotDamage, SplitShotDamageAddition)                                          \
    X(Store, SetRainOfArrows, IsRainOfArrows)                                                      \
    X(Store, SetReturnDamagePercentage, ReturnDamagePercentage)                                    \
    X(Store, SetMeleeAttackBonus, MeleeAttackBonus)                                                \
    X(Store, SetMeleeMauler, IsMeleeMauler)                                                        \
    X(Store, SetRageDecreasedCoolDown, IsRageDecreasedCoolDown)                                    \
    X(Store, SetDanceOfAxeChance, DanceOfAxeChance)                                                \
    X(Store, SetDanceOfAxeDamage, DanceOfAxeDamage)                                                \
    X(Store, SetBulletStormChance, BulletStormChance)                                              \
    X(Store, SetThrowDynamiteChance, ThrowDynamiteChance)                                          \
    X(Store, SetDynamiteDamagePercentage, DynamiteDamagePercentage)                                \
    X(Store, SetPowerShotChance, PowerShotChance)                                                  \
    X(Store, SetPowerShotDamage, PowerShotDamage)                                                  \
    X(Store, SetRainOfArrowsChance, RainOfArrowsChance)                                            \
    X(Store, SetRainOfArrowsDamage, RainOfArrowsDamage)                                            \
    X(Add, AddPetCount, PetCount)                                                                  \
    X(Store, SetCallOfBeastChance, CallOfBeastChance)                                              \
    X(Store, SetWildRoarChance, WildRoarChance)                                                    \
    X(Store, SetWildRoarDamageAddition, WildRoarDamageAddition)                                    \
    X(Store, SetCallOfBeastDamageAddition, CallOfBeastDamageAddition)                              \
    X(Store, SetBlock, IsBlock)                                                                    \
    X(Store, SetSpellMasteryChance, SpellMasteryChance)                                            \
    X(Store, SetSpellMasteryDamageAddition, SpellMasteryDamageAddition)                            \
    X(Store, SetFireBladeAppearChance, FireBladeAppearChance)                                      \
    X(Store, SetFireBladeDamagePercentage, FireBladeDamageAddition)                                \
    X(Store, SetFireShiedAppearChance, FireShiedAppearChance)                                      \
    X(Store, SetFireShiedDamagePercentage, FireShiedDamageAddition)                                \
    X(Store, SetVolatileFireShied, IsVolatileFireShied)                                            \
    X(Store, SetFireBladeAbsorbAttackCount, FireShiedAbsorbAttackCount)                            \
    X(Store, SetFireWaveAppearChance, FireWaveAppearChance)                                        \
    X(Store, SetFireWaveDamagePercentage, FireWaveDamagePercentage)                                \
    X(Store, SetBurnDamageAddition, BurnDamageAddition)                                            \
    X(Store, SetSunnaSplashRadius, SunnaSplashRadius)                                              \
    X(Store, SetBearBleedAddition, BearBleedAddition)                                              \
    X(Store, SetAttackAddition, AttackAddition)                                                    \
    X(Store, SetDiagonalShot, IsDiagonalShot)                                                      \
    X(Store, SetMulticast, IsMulticast)                                                            \
    X(Store, SetAttackForBossAddition, AttackForBossAddition)                                      \
    X(Store, SetBlockFirstAttackEachWave, IsBlockFirstAttackEachWave)                              \
    X(Store, SetBlockFirstAttackCountEachWave, BlockFirstAttackCountEachWave)                      \
    X(Store, SetHealEachEndWave, IsHealEachEndWave)                                                \
    X(Store, SetHealAdditionEachEndWave, HealAdditionEachEndWave)                                  \
    X(Store, SetAddAttackEachWaveFirstAttack, IsAddAttackEachWaveFirstAttack)                      \
    X(Store, SetAttackAdditionEachWaveFirstAttack, AttackAdditionEachWaveFirstAttack)              \
    X(Store, SetAddCritChanceEachWaveEnd, IsAddCritChanceEachWaveEnd)                              \
    X(Store, SetCritChanceAdditionEachWaveEnd, CritChanceEachWaveEndAddition)                      \
    X(Store, SetAttackCountCirt, AttackCountCirt)                                                  \
    X(Store, SetAttackAdditionWhenFullHp, AttackAdditionWhenFullHp)                                \
    X(Store, SetAttackWhenFullHp, IsAddAttackWhenFullUp)                                           \
    X(Store, SetAttackWhenHpAbove, IsAddAttackWhenHpAbove)                                         \
    X(Store, SetWhenHpCriticalAbove, HpCriticalWhenAbove)                                          \
    X(Store, SetAttackAdditionWhenHpAbove, AttackAdditionWhenHpAbove)                              \
    X(Store, SetHealOnKill, IsHealOnKill)                                                          \
    X(Store, SetHealOnKillPercentage, HealOnKillPercentage)                                        \
    X(Store, SetAttackEachKill, IsAttackEachKill)                                                  \
    X(Store, SetAttackEachKillAddition, AttackEachKillAddition)                                    \
    X(Store, SetAttackAdditionEachKillMax, AttackEachKillAdditionMax)                              \
    X(Store, SetDamageReductionWhenHpLow, IsDamageReductionWhenHpLow)                              \
    X(Store, SetDamageReductionPercentWhenHpLow, DamageReductionPercentWhenHpLow)                  \
    X(Store, SetHpCriticalValue, HpCriticalValue)                                                  \
    X(Store, SetCritEachSpecificalAttack, IsCritEachSpecificalAttack)                              \
    X(Store, SetHealAfterKillFixedEnemy, IsHealAfterKillFixedEnemy)                                \
    X(Store, SetHealAmountAfterKillFixedEnemy, HealAmountAfterKillFixedEnemy)                      \
    X(Store, SetKillAmountAfterKillFixedEnemy, KillAmountAfterKillFixedEnemy)                      \
    X(Store, SetMaxHealthAfterKillFixedEnemy, IsAddMaxHealthAfterKillFixedEnemy)                   \
    X(Store, SetMaxHealthAmountAfterKillFixedEnemy, AddMaxHealthAmountAfterKillFixedEnemy)         \
    X(Store, SetMaxHealthKillAmountAfterKillFixedEnemy, AddMaxHealthKillAmountAfterKillFixedEnemy) \
    X(Store, SetBluePrintAwardAddition, BluePrintAwardAddition)                                    \
    X(Store, SetCoinAwardAddition, CoinAwardAddition)                                              \
    X(Store, SetEpicKeyDropChance, EpicKeyDropChance)                                              \
    X(Store, SetRareKeyDropChance, RareKeyDropChance)                                              \
    X(Store, SetSkillSelectStartCount, SkillSelectStartCount)                                      \
    X(Store, SetSkillSelectStart, IsSkillSelectStart)                                              \
    X(Store, SetSkillsDiscount, SkillsDiscount)                                                    \
    X(Store, SetExtraSkillSelectChance, ExtraSkillSelectChance)                                    \
    X(Store, SetFreeSkillRefreshCount, FreeSkillRefreshCount)                                      \
    X(Store, SetFreeSkillRefresh, IsFreeSkillRefresh)                                              \
    X(Store, SetExtraBallsAtChapterStart, ExtraBallsAtChapterStart)                                \
    X(Store, SetExtraBallsAfterWave, ExtraBallsAfterWave)                                          \
    X(Store, SetBallsInCup, BallInCupAddedNum)                                                     \
    X(Store, SetReviveCount, ReviveCount)                                                          \
    X(Store, SetReviveWithHpAmount, ReviveWithHpAmount)                                            \
    X(Store, SetBearExtraLife, BearExtraLife)
