#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GameMain/Scripts/DataTable/DRCardLevel.h"

namespace Varnel::Data {

// One CardLevel row as the game reads it.
class CardLevelData {
public:
    explicit CardLevelData(std::shared_ptr<const DRCardLevel> row) : m_row(std::move(row)) {}

    int Id() const { return m_row->Id(); }
    int CardNum() const { return m_row->CardNum(); }

    const DRCardLevel& Row() const { return *m_row; }

private:
    std::shared_ptr<const DRCardLevel> m_row;
};

}  // namespace Varnel::Data
