/*
 * Reads one function row through a shared const pointer that must not be null. Types and values
 * come out as the row's plain integers, unchecked.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GameMain/Scripts/DataTable/DRFunction.h"

namespace Varnel::Data {

// One Function row as the game reads it.
class FunctionData {
public:
    explicit FunctionData(std::shared_ptr<const DRFunction> row) : m_row(std::move(row)) {}

    int Id() const { return m_row->Id(); }
    const std::string& Function() const { return m_row->Function(); }
    int Type() const { return m_row->Type(); }
    int Value() const { return m_row->Value(); }
    int RewardType() const { return m_row->RewardType(); }
    int RewardValue() const { return m_row->RewardValue(); }

    // The reference stays valid only as long as the row has an owner.
    const DRFunction& Row() const { return *m_row; }

private:
    std::shared_ptr<const DRFunction> m_row;
};

}  // namespace Varnel::Data
