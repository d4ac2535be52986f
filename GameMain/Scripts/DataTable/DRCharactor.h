/*
 * Describes one Charactor row, from base stats to sounds. The base class template gets at the
 * members through Columns, the one place that hands them out for writing; everything public is a
 * const getter. Cells are kept as they come, so text cells are not split or localized here. A new
 * column needs a member, a getter and an entry in Columns at its place in the file.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/framework/datatable/DataTableRowOf.h"

namespace Varnel {

// Table Charactor. One hero: base stats, cards, talents, skills, pages, entities and sounds.
class DRCharactor : public plat::DataTableRowOf<DRCharactor> {
public:
    static constexpr const char* TableName = "Charactor";
    static constexpr const char* TypeName = "Varnel.DRCharactor";
    // Text column 3 is marked as ignored and has no entry in Columns.
    static constexpr std::uint64_t IgnoredTextColumns = plat::TextColumns({3});

    // The text getters return references into the row, valid only while the row exists.
    const std::string& Name() const { return m_Name; }
    int ATK() const { return m_ATK; }
    int HP() const { return m_HP; }
    int DEF() const { return m_DEF; }
    int SPEED() const { return m_SPEED; }
    int CRD() const { return m_CRD; }
    const std::string& Career() const { return m_Career; }
    const std::string& CareerDesc() const { return m_CareerDesc; }
    const std::string& Card() const { return m_Card; }
    const std::string& Talent() const { return m_Talent; }
    const std::string& Skill() const { return m_Skill; }
    const std::string& PermaCard() const { return m_PermaCard; }
    // This cost is text, as are AllHeroCost and SelfAttriCost, whereas UltimateCardCost is a plain
    // integer.
    const std::string& PermaCardCost() const { return m_PermaCardCost; }
    const std::string& AllHero() const { return m_AllHero; }
    const std::string& AllHeroCost() const { return m_AllHeroCost; }
    int UltimateCard() const { return m_UltimateCard; }
    int UltimateCardCost() const { return m_UltimateCardCost; }
    const std::string& SelfAttri() const { return m_SelfAttri; }
    const std::string& SelfAttriCost() const { return m_SelfAttriCost; }
    int UnlockCard() const { return m_UnlockCard; }
    int UnlockDiamond() const { return m_UnlockDiamond; }
    int EntityId() const { return m_EntityId; }
    int BallisticEntityId() const { return m_BallisticEntityId; }
    const std::string& SkillBallisticId() const { return m_SkillBallisticId; }
    float AttackDistance() const { return m_AttackDistance; }
    const std::string& UnitIcon() const { return m_UnitIcon; }
    int PetId() const { return m_PetId; }
    int PetEntityId() const { return m_PetEntityId; }
    const std::string& SkeletonDataAsset() const { return m_SkeletonDataAsset; }
    const std::string& AtkSfx() const { return m_AtkSfx; }
    const std::string& HitSfx() const { return m_HitSfx; }
    const std::string& RageAtkSfx() const { return m_RageAtkSfx; }
    const std::string& RageHitSfx() const { return m_RageHitSfx; }
    const std::string& PetEnterSfx() const { return m_PetEnterSfx; }
    const std::string& PetAtkSfx() const { return m_PetAtkSfx; }
    const std::string& PetHitSfx() const { return m_PetHitSfx; }
    float ProjectileSpeed() const { return m_ProjectileSpeed; }

private:
    // Lets the base class template call the private Columns.
    friend class plat::DataTableRowOf<DRCharactor>;

    // The cells after Id, in file order.
    template <class Visitor>
    void Columns(Visitor& v) {
        v("Name", m_Name);
        // The five stats are all integers, so a swapped pair would compile and quietly exchange
        // their values.
        v("ATK", m_ATK);
        v("HP", m_HP);
        v("DEF", m_DEF);
        v("SPEED", m_SPEED);
        v("CRD", m_CRD);
        v("Career", m_Career);
        v("CareerDesc", m_CareerDesc);
        v("Card", m_Card);
        v("Talent", m_Talent);
        v("Skill", m_Skill);
        v("PermaCard", m_PermaCard);
        v("PermaCardCost", m_PermaCardCost);
        v("AllHero", m_AllHero);
        v("AllHeroCost", m_AllHeroCost);
        // Two integers stand between text cells here; moving them would make the visitor meet a
        // different type at that place in the row.
        v("UltimateCard", m_UltimateCard);
        v("UltimateCardCost", m_UltimateCardCost);
        v("SelfAttri", m_SelfAttri);
        v("SelfAttriCost", m_SelfAttriCost);
        // Four integers in a row, up to BallisticEntityId, where only the order tells the cells
        // apart.
        v("UnlockCard", m_UnlockCard);
        v("UnlockDiamond", m_UnlockDiamond);
        v("EntityId", m_EntityId);
        v("BallisticEntityId", m_BallisticEntityId);
        // Text, unlike the integer BallisticEntityId before it.
        v("SkillBallisticId", m_SkillBallisticId);
        v("AttackDistance", m_AttackDistance);
        v("UnitIcon", m_UnitIcon);
        v("PetId", m_PetId);
        v("PetEntityId", m_PetEntityId);
        // Eight text cells run from here to PetHitSfx, and no type difference would reveal a wrong
        // order among them.
        v("SkeletonDataAsset", m_SkeletonDataAsset);
        v("AtkSfx", m_AtkSfx);
        v("HitSfx", m_HitSfx);
        v("RageAtkSfx", m_RageAtkSfx);
        v("RageHitSfx", m_RageHitSfx);
        v("PetEnterSfx", m_PetEnterSfx);
        v("PetAtkSfx", m_PetAtkSfx);
        v("PetHitSfx", m_PetHitSfx);
        // The last cell of the row, and a float like AttackDistance.
        v("ProjectileSpeed", m_ProjectileSpeed);
    }

    // Text members need no initializer, since a std::string starts out empty.
    std::string m_Name;
    // The explicit zeros matter for the numbers: without them, a default-initialized row would
    // hold indeterminate values until it is filled.
    int m_ATK = 0;
    int m_HP = 0;
    int m_DEF = 0;
    int m_SPEED = 0;
    int m_CRD = 0;
    std::string m_Career;
    std::string m_CareerDesc;
    std::string m_Card;
    std::string m_Talent;
    std::string m_Skill;
    std::string m_PermaCard;
    std::string m_PermaCardCost;
    std::string m_AllHero;
    std::string m_AllHeroCost;
    // The integer type has to agree with the cell, because Columns passes this very member to the
    // visitor.
    int m_UltimateCard = 0;
    int m_UltimateCardCost = 0;
    std::string m_SelfAttri;
    std::string m_SelfAttriCost;
    int m_UnlockCard = 0;
    int m_UnlockDiamond = 0;
    int m_EntityId = 0;
    int m_BallisticEntityId = 0;
    std::string m_SkillBallisticId;
    // A float, so fractions in the cell can be kept.
    float m_AttackDistance = 0;
    std::string m_UnitIcon;
    int m_PetId = 0;
    int m_PetEntityId = 0;
    std::string m_SkeletonDataAsset;
    std::string m_AtkSfx;
    std::string m_HitSfx;
    std::string m_RageAtkSfx;
    std::string m_RageHitSfx;
    std::string m_PetEnterSfx;
    std::string m_PetAtkSfx;
    std::string m_PetHitSfx;
    // Declared last to mirror Columns; the reading order itself comes from Columns, not from the
    // declarations.
    float m_ProjectileSpeed = 0;
};

}  // namespace Varnel
