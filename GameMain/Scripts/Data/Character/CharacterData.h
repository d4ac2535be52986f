/*
 * Wraps one shared, read-only hero row and hands out its cells in the types callers work with.
 * Numeric stats are cast to float, name and career go through the text lookup, and list cells are
 * returned as raw text for DataCharacter to split. Nothing is cached, so each call reads the row
 * again. The three skill projectile getters share one parsing method, so they succeed or fall back
 * to 0 together.
 */
#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "GameMain/Scripts/Data/DataText.h"
#include "GameMain/Scripts/DataTable/DRCharactor.h"

namespace Varnel::Data {

// One hero: base stats, the "|" lists of its cards, skills, talents and bonuses, its entities and sounds.
class CharacterData {
public:
    // The getters dereference the row without a check, so it must not be null.
    explicit CharacterData(std::shared_ptr<const DRCharactor> row) : m_row(std::move(row)) {}

    int Id() const { return m_row->Id(); }
    // Looked up through DataText on each call and returned by value, unlike the getters that hand
    // out references.
    std::string Name() const { return DataText::Localized(m_row->Name()); }
    float Attack() const { return static_cast<float>(m_row->ATK()); }
    float Defense() const { return static_cast<float>(m_row->DEF()); }
    float HP() const { return static_cast<float>(m_row->HP()); }
    float Speed() const { return static_cast<float>(m_row->SPEED()); }
    int Crd() const { return m_row->CRD(); }
    std::string Career() const { return DataText::Localized(m_row->Career()); }
    // The reference is good while something keeps the row alive; copy the text to hold it longer
    // than this object.
    const std::string& Description() const { return m_row->CareerDesc(); }
    const std::string& Card() const { return m_row->Card(); }
    const std::string& Skill() const { return m_row->Skill(); }
    const std::string& Talent() const { return m_row->Talent(); }
    // PermaCard and PermaCardCost are matched by position: "4|7" with "100|250" prices card 4 at
    // 100 and card 7 at 250.
    const std::string& PermaCard() const { return m_row->PermaCard(); }
    const std::string& PermaCardCost() const { return m_row->PermaCardCost(); }
    const std::string& AllHero() const { return m_row->AllHero(); }
    const std::string& AllHeroCost() const { return m_row->AllHeroCost(); }
    int UltimateCard() const { return m_row->UltimateCard(); }
    int UltimateCardCost() const { return m_row->UltimateCardCost(); }
    const std::string& SelfAttr() const { return m_row->SelfAttri(); }
    const std::string& SelfAttrCost() const { return m_row->SelfAttriCost(); }
    int UnlockCard() const { return m_row->UnlockCard(); }
    // Read from the UnlockDiamond column, which has no UnlockCardCost name in the row.
    int UnlockCardCost() const { return m_row->UnlockDiamond(); }
    int EntityId() const { return m_row->EntityId(); }
    int BallisticEntityId() const { return m_row->BallisticEntityId(); }
    // Parses the whole cell and keeps one of its ids. A single bad piece zeroes the lot: "12|x|14"
    // gives 0 here too, although 12 is readable.
    int Skill1BallisticIdEntityId() const { return std::get<0>(CharacterSkillBallisticId()); }
    int Skill2BallisticIdEntityId() const { return std::get<1>(CharacterSkillBallisticId()); }
    int Skill3BallisticIdEntityId() const { return std::get<2>(CharacterSkillBallisticId()); }
    float AttackDistance() const { return m_row->AttackDistance(); }
    const std::string& UnitIcon() const { return m_row->UnitIcon(); }
    int PetId() const { return m_row->PetId(); }
    int PetEntityId() const { return m_row->PetEntityId(); }
    const std::string& SkeletonDataAsset() const { return m_row->SkeletonDataAsset(); }
    const std::string& AtkSfx() const { return m_row->AtkSfx(); }
    const std::string& HitSfx() const { return m_row->HitSfx(); }
    const std::string& RageAtkSfx() const { return m_row->RageAtkSfx(); }
    const std::string& RageHitSfx() const { return m_row->RageHitSfx(); }
    const std::string& PetEnterSfx() const { return m_row->PetEnterSfx(); }
    const std::string& PetHitSfx() const { return m_row->PetHitSfx(); }
    float ProjectileSpeed() const { return m_row->ProjectileSpeed(); }

    // The projectiles of skills 1 to 3 from the SkillBallisticId cell; (0, 0, 0) unless it holds three ids.
    std::tuple<int, int, int> CharacterSkillBallisticId() const;

    const DRCharactor& Row() const { return *m_row; }

private:
    std::shared_ptr<const DRCharactor> m_row;
};

}  // namespace Varnel::Data
