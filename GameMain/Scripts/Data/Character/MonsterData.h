/*
 * Wraps one shared, read-only monster row and forwards its cells without parsing or caching them;
 * the row must not be null.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GameMain/Scripts/DataTable/DRMonster.h"

namespace Varnel::Data {

// One Monster row as the game reads it.
class MonsterData {
public:
    explicit MonsterData(std::shared_ptr<const DRMonster> row) : m_row(std::move(row)) {}

    int Id() const { return m_row->Id(); }
    // Returned as it stands in the row, without the text lookup that hero names go through.
    const std::string& Name() const { return m_row->Name(); }
    int Type() const { return m_row->Type(); }
    float Attack() const { return m_row->ATK(); }
    float HP() const { return m_row->HP(); }
    float Defense() const { return m_row->DEF(); }
    float Speed() const { return m_row->Speed(); }
    // A "|" list of card and level pairs such as "12_2|15_1"; DataCharacter::GetMonsterBuff does
    // the parsing.
    const std::string& Buff() const { return m_row->BUFF(); }
    int EntityId() const { return m_row->EntityId(); }
    int BallisticEntityId() const { return m_row->BallisticEntityId(); }
    float AttackDistance() const { return m_row->AttackDistance(); }
    const std::string& MonsterSkinName() const { return m_row->MonsterSkinName(); }
    const std::string& BallisticSkinName() const { return m_row->BallisticSkinName(); }
    const std::string& atkSfx() const { return m_row->AtkSfx(); }
    const std::string& hitSfx() const { return m_row->HitSfx(); }
    float ProjectileSpeed() const { return m_row->ProjectileSpeed(); }

    const DRMonster& Row() const { return *m_row; }

private:
    // Shared ownership keeps the row alive as long as this record, and const keeps it from being
    // changed here.
    std::shared_ptr<const DRMonster> m_row;
};

}  // namespace Varnel::Data
