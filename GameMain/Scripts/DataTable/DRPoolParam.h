/*
 * Holds one row of pool settings as plain values that callers can only read. The base class
 * reaches the private Columns through friendship and gives it a visitor, which gets each field by
 * reference under its column name. The accessors then return those fields unchanged.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/framework/datatable/DataTableRowOf.h"

namespace Varnel {

// Table PoolParam. Object-pool settings shared by entity groups and item groups.
class DRPoolParam : public plat::DataTableRowOf<DRPoolParam> {
public:
    static constexpr const char* TableName = "PoolParam";
    static constexpr const char* TypeName = "Varnel.DRPoolParam";
    static constexpr std::uint64_t IgnoredTextColumns = plat::TextColumns({2});

    const std::string& GroupName() const { return m_GroupName; }
    float InstanceAutoReleaseInterval() const { return m_InstanceAutoReleaseInterval; }
    int InstanceCapacity() const { return m_InstanceCapacity; }
    float InstanceExpireTime() const { return m_InstanceExpireTime; }
    int InstancePriority() const { return m_InstancePriority; }

private:
    friend class plat::DataTableRowOf<DRPoolParam>;

    // The cells after Id, in file order.
    template <class Visitor>
    void Columns(Visitor& v) {
        // The order of these calls ties cells to fields: GroupName is the first cell after Id and
        // InstancePriority the fifth. Swapping the two float columns would still compile but
        // exchange their values.
        v("GroupName", m_GroupName);
        v("InstanceAutoReleaseInterval", m_InstanceAutoReleaseInterval);
        v("InstanceCapacity", m_InstanceCapacity);
        v("InstanceExpireTime", m_InstanceExpireTime);
        v("InstancePriority", m_InstancePriority);
    }

    std::string m_GroupName;
    float m_InstanceAutoReleaseInterval = 0;
    int m_InstanceCapacity = 0;
    float m_InstanceExpireTime = 0;
    int m_InstancePriority = 0;
};

}  // namespace Varnel
