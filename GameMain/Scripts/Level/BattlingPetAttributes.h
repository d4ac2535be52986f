/*
 * Supplies the contents of a pet record as two macros that each take another macro, X, and call it
 * once per entry, so one list can be expanded into several kinds of code. The first list passes a
 * type and an attribute name, the second a kind, a mutator name and the attribute that the mutator
 * writes. The two must agree: an attribute has to be in the first list before a mutator can name
 * it. This list stands apart from the unit's, so an entry added to one does not appear in the
 * other; BaseAttack and MaxHealthAddition, for example, exist just for units.
 */
#pragma once

// Every attribute of a pet record, in declaration order, and every mutator with the attribute it writes;
// the same conventions as the unit record's list (BattlingUnitAttributes.h).

#define VARNEL_BATTLING_PET_ATTRIBUTES(X) \
    X(int, UnitId)                        \
    X(int, PetId)                         \
    X(float, Attack)                      \
    X(float, MaxHealth)                   \
    X(float, Health)                      \
    X(float, PetMaxHealth)                \
    X(float, PetHealth)                   \
    X(float, MoveSpeed)                   \
    X(float, Defense)                     \
    X(float, BaseAttackSpeed)             \
    X(float, AttackSpeed)                 \
    X(float, AttackRange)                 \
    X(float, RotateSpeed)                 \
    X(float, ProjectileSpeed)             \
    X(float, AreaDamageRadius)            \
    X(float, CriticalChance)              \
    X(float, CriticalDamage)              \
    X(float, CriticalFactor)              \
    X(float, RicochetChance)              \
    X(float, RicochetCount)               \
    X(float, MultishotChance)             \
    X(int, MultishotCount)                \
    X(float, HealthRegen)                 \
    X(float, DefensePercentage)           \
    X(float, BlockDamage)                 \
    X(float, KnockbackChance)             \
    X(float, KnockbackForce)              \
    X(float, ReviveChance)                \
    X(float, SplashDamage)                \
    X(float, ShieldCD)                    \
    X(float, ShieldRate)                  \
    X(float, BombCDTime)                  \
    X(float, BombArea)                    \
    X(float, BombDamage)                  \
    X(float, StunCD)                      \
    X(float, StunDuration)                \
    X(float, PoisonCD)                    \
    X(float, PoisonDamage)                \
    X(float, TeamHealCD)                  \
    X(float, TeamHealPower)               \
    X(int, CharacterType)                 \
    X(bool, IsBoss)                       \
    X(int, EntityId)                      \
    X(int, BallisticEntityId)             \
    X(int, Skill1BallisticIdEntityId)     \
    X(int, Skill2BallisticIdEntityId)     \
    X(int, Skill3BallisticIdEntityId)     \
    X(int, FireSoundId)                   \
    X(int, HitSoundID)                    \
    X(float, Scale)                       \
    X(float, EvasionChance)               \
    X(float, DamageReduction)             \
    X(float, AttackTwiceChance)           \
    X(bool, IsDoubleDamage)               \
    X(float, ProjectileNumber)            \
    X(bool, IsFury)                       \
    X(float, StartingBallsNum)            \
    X(float, LifeStealAmount)             \
    X(float, DropBallChance)              \
    X(float, MoreBallsNum)                \
    X(float, AttackAddedNextWave)         \
    X(float, ReloadBulletNum)             \
    X(float, MagazineSize)                \
    X(float, HeadShotChance)              \
    X(float, RageLifeSteal)               \
    X(float, RageAttackCount)             \
    X(float, RagePower)                   \
    X(float, RagingAxe)                   \
    X(float, ExtraLife)                   \
    X(bool, IsUnitMelee)                  \
    X(float, OverDriveAttackAdded)        \
    X(float, ArmorPierceChance)           \
    X(float, BonusMultiplierWaveCount)    \
    X(float, UpgradeMultiplierCount)      \
    X(bool, IsAttackArcherFirst)          \
    X(bool, IsSplitShot)                  \
    X(bool, IsRainOfArrows)               \
    X(bool, IsThrowDynamite)              \
    X(float, ReturnDamagePercentage)      \
    X(float, MeleeAttackBonus)            \
    X(bool, IsRageDecreasedCoolDown)      \
    X(float, DanceOfAxeChance)            \
    X(float, DanceOfAxeDamage)            \
    X(float, BulletStormChance)           \
    X(float, ThrowDynamiteChance)         \
    X(float, DynamiteDamagePercentage)    \
    X(float, PowerShotChance)             \
    X(float, PowerShotDamage)             \
    X(float, RainOfArrowsChance)          \
    X(float, RainOfArrowsDamage)          \
    X(int, PetCount)                      \
    X(float, PetCritChance)               \
    X(float, CallOfBeastChance)           \
    X(int, CallOfBeastTurnCount)          \
    X(float, CallOfBeastDamage)           \
    X(bool, IsBlock)                      \
    X(float, SpellMasteryChance)          \
    X(float, SpellMasteryDamageAddition)  \
    X(float, FireBladeAppearChance)       \
    X(float, FireBladeDamageAddition)     \
    X(float, FireShiedAppearChance)       \
    X(float, FireShiedDamageAddition)     \
    X(int, FireShiedAbsorbAttackCount)    \
    X(float, FireWaveAppearChance)        \
    X(float, FireWaveDamagePercentage)    \
    X(float, BurnDamageAddition)          \
    X(float, SunnaSplashRadius)           \
    X(float, BearBleedAddition)

// The third argument, not the mutator's name, decides what is written: SetEvasion writes
// EvasionChance and SetStartingBalls writes StartingBallsNum. Two entries are not plain stores.
// SetHealth is capped by the MaxHealth of that moment, so with MaxHealth 100 a call with 130
// stores 100; raise MaxHealth first when both grow. AddPetCount takes a difference, not a total: a
// count of 1 becomes 3 after a call with 2. Attributes without an entry, such as UnitId or
// EntityId, get no mutator from this list. Each line but the last must end in a backslash, or the
// list stops there.
#define VARNEL_BATTLING_PET_MUTATORS(X)                                 \
    X(Store, SetAttack, Attack)                                         \
    X(Store, SetMaxHealth, MaxHealth)                                   \
    X(ClampToMaxHealth, SetHealth, Health)                              \
    X(Store, SetAttackRange, AttackRange)                               \
    X(Store, SetAttackSpeed, AttackSpeed)                               \
    X(Store, SetCriticalChance, CriticalChance)                         \
    X(Store, SetCriticalFactor, CriticalFactor)                         \
    X(Store, SetRicochetChance, RicochetChance)                         \
    X(Store, SetDefense, Defense)                                       \
    X(Store, SetMoveSpeed, MoveSpeed)                                   \
    X(Store, SetDamageReduction, DamageReduction)                       \
    X(Store, SetEvasion, EvasionChance)                                 \
    X(Store, SetAttackTwiceChance, AttackTwiceChance)                   \
    X(Store, SetDoubleDamage, IsDoubleDamage)                           \
    X(Store, SetProjectileNumber, ProjectileNumber)                     \
    X(Store, SetFury, IsFury)                                           \
    X(Store, SetStartingBalls, StartingBallsNum)                        \
    X(Store, SetRicochetCount, RicochetCount)                           \
    X(Store, SetLifeStealAmount, LifeStealAmount)                       \
    X(Store, SetDropBallChance, DropBallChance)                         \
    X(Store, SetMoreBallsNum, MoreBallsNum)                             \
    X(Store, SetAttackAddedNextWave, AttackAddedNextWave)               \
    X(Store, SetReloadBulletNum, ReloadBulletNum)                       \
    X(Store, SetMagazineSize, MagazineSize)                             \
    X(Store, SetHeadShotChance, HeadShotChance)                         \
    X(Store, SetRageLifeSteal, RageLifeSteal)                           \
    X(Store, SetRageAttackCount, RageAttackCount)                       \
    X(Store, SetRagePower, RagePower)                                   \
    X(Store, SetRagingAxe, RagingAxe)                                   \
    X(Store, SetExtraLife, ExtraLife)                                   \
    X(Store, SetUnitMelee, IsUnitMelee)                                 \
    X(Store, SetOverDriveAttackAdded, OverDriveAttackAdded)             \
    X(Store, SetArmorPierceChance, ArmorPierceChance)                   \
    X(Store, SetBonusMultiplierWaveCount, BonusMultiplierWaveCount)     \
    X(Store, SetUpgradeMultiplier, UpgradeMultiplierCount)              \
    X(Store, SetAttackArcherFirst, IsAttackArcherFirst)                 \
    X(Store, SetSplitShot, IsSplitShot)                                 \
    X(Store, SetRainOfArrows, IsRainOfArrows)                           \
    X(Store, SetReturnDamagePercentage, ReturnDamagePercentage)         \
    X(Store, SetMeleeAttackBonus, MeleeAttackBonus)                     \
    X(Store, SetRageDecreasedCoolDown, IsRageDecreasedCoolDown)         \
    X(Store, SetDanceOfAxeChance, DanceOfAxeChance)                     \
    X(Store, SetDanceOfAxeDamage, DanceOfAxeDamage)                     \
    X(Store, SetBulletStormChance, BulletStormChance)                   \
    X(Store, SetThrowDynamiteChance, ThrowDynamiteChance)               \
    X(Store, SetDynamiteDamagePercentage, DynamiteDamagePercentage)     \
    X(Store, SetPowerShotChance, PowerShotChance)                       \
    X(Store, SetPowerShotDamage, PowerShotDamage)                       \
    X(Store, SetRainOfArrowsChance, RainOfArrowsChance)                 \
    X(Store, SetRainOfArrowsDamage, RainOfArrowsDamage)                 \
    X(Add, AddPetCount, PetCount)                                       \
    X(Store, SetCallOfBeastChance, CallOfBeastChance)                   \
    X(Store, SetCallOfBeastDamage, CallOfBeastDamage)                   \
    X(Store, SetBlock, IsBlock)                                         \
    X(Store, SetSpellMasteryChance, SpellMasteryChance)                 \
    X(Store, SetSpellMasteryDamageAddition, SpellMasteryDamageAddition) \
    X(Store, SetFireBladeAppearChance, FireBladeAppearChance)           \
    X(Store, SetFireBladeDamagePercentage, FireBladeDamageAddition)     \
    X(Store, SetFireShiedAppearChance, FireShiedAppearChance)           \
    X(Store, SetFireShiedDamagePercentage, FireShiedDamageAddition)     \
    X(Store, SetFireBladeAbsorbAttackCount, FireShiedAbsorbAttackCount) \
    X(Store, SetFireWaveAppearChance, FireWaveAppearChance)             \
    X(Store, SetFireWaveDamagePercentage, FireWaveDamagePercentage)     \
    X(Store, SetBurnDamageAddition, BurnDamageAddition)                 \
    X(Store, SetSunnaSplashRadius, SunnaSplashRadius)                   \
    X(Store, SetBearBleedAddition, BearBleedAddition)
