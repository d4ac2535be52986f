/*
 * Puts plain getters over one shared pool-parameter row, which is read again on each call and must
 * not be null.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GameMain/Scripts/DataTable/DRPoolParam.h"

namespace Varnel::Data {

// One PoolParam row as the game reads it.
class PoolParamData {
public:
    explicit PoolParamData(std::shared_ptr<const DRPoolParam> row) : m_row(std::move(row)) {}

    int Id() const { return m_row->Id(); }
    const std::string& GroupName() const { return m_row->GroupName(); }
    float InstanceAutoReleaseInterval() const { return m_row->InstanceAutoReleaseInterval(); }
    int InstanceCapacity() const { return m_row->InstanceCapacity(); }
    float InstanceExpireTime() const { return m_row->InstanceExpireTime(); }
    int InstancePriority() const { return m_row->InstancePriority(); }

    // The reference does not extend the row's life, so keep this record, or another owner of the
    // row, while using it.
    const DRPoolParam& Row() const { return *m_row; }

private:
    std::shared_ptr<const DRPoolParam> m_row;
};

}  // namespace Varnel::Data
