/*
 * Forwards each getter to one shared UI-group row, which must not be null.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GameMain/Scripts/DataTable/DRUIGroup.h"

namespace Varnel::Data {

// One UIGroup row as the game reads it.
class UIGroupData {
public:
    explicit UIGroupData(std::shared_ptr<const DRUIGroup> row) : m_row(std::move(row)) {}

    int Id() const { return m_row->Id(); }
    const std::string& Name() const { return m_row->Name(); }
    int Depth() const { return m_row->Depth(); }

    // Returned by reference, so the row must outlive its use by the caller.
    const DRUIGroup& Row() const { return *m_row; }

private:
    std::shared_ptr<const DRUIGroup> m_row;
};

}  // namespace Varnel::Data
