/*
 * Wraps one table row and forwards every getter to it, so nothing is parsed or stored a second
 * time. The row must not be null, since the getters dereference it unchecked.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GameMain/Scripts/DataTable/DRDiverLevel.h"

namespace Varnel::Data {

// One DiverLevel row as the game reads it.
class DiverLevelData {
public:
    explicit DiverLevelData(std::shared_ptr<const DRDiverLevel> row) : m_row(std::move(row)) {}

    int Id() const { return m_row->Id(); }
    const std::string& Name() const { return m_row->Name(); }
    int AttributeType() const { return m_row->AttributeType(); }
    float AttributeValue() const { return m_row->AttributeValue(); }
    int UnlockLevel() const { return m_row->UnlockLevel(); }
    int ShowLevel() const { return m_row->ShowLevel(); }
    int Cost() const { return m_row->Cost(); }

    const DRDiverLevel& Row() const { return *m_row; }

private:
    // Shared ownership keeps the row alive for as long as the record holds it.
    std::shared_ptr<const DRDiverLevel> m_row;
};

}  // namespace Varnel::Data
