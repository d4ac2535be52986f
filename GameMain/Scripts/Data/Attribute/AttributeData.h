/*
 * Read-only view of one shared table row, which must not be null because every getter dereferences
 * it.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GameMain/Scripts/Data/DataText.h"
#include "GameMain/Scripts/DataTable/DRAttribute.h"

namespace Varnel::Data {

// One Attribute row as the game reads it.
class AttributeData {
public:
    explicit AttributeData(std::shared_ptr<const DRAttribute> row) : m_row(std::move(row)) {}

    int Id() const { return m_row->Id(); }
    // Looked up in the dictionary on each call and so returned by value; the other texts are the
    // row's own strings.
    std::string Name() const { return DataText::Dictionary(m_row->Name()); }
    const std::string& Des() const { return m_row->Des(); }
    const std::string& Icon() const { return m_row->Icon(); }
    const std::string& Atlas() const { return m_row->Atlas(); }

    const DRAttribute& Row() const { return *m_row; }

private:
    std::shared_ptr<const DRAttribute> m_row;
};

}  // namespace Varnel::Data
