#pragma once

#include <cstdint>
#include <string>

#include "platform/framework/datatable/DataTableRowOf.h"

namespace Varnel {

// Table Entity. One entity: its template asset and entity group.
class DREntity : public plat::DataTableRowOf<DREntity> {
public:
    static constexpr const char* TableName = "Entity";
    static constexpr const char* TypeName = "Varnel.DREntity";
    static constexpr std::uint64_t IgnoredTextColumns = plat::TextColumns({2});

    const std::string& Name() const { return m_Name; }
    int AssetId() const { return m_AssetId; }
    int EntityGroupId() const { return m_EntityGroupId; }

private:
    friend class plat::DataTableRowOf<DREntity>;

    // The cells after Id, in file order.
    template <class Visitor>
    void Columns(Visitor& v) {
        v("Name", m_Name);
        v("AssetId", m_AssetId);
        v("EntityGroupId", m_EntityGroupId);
    }

    std::string m_Name;
    int m_AssetId = 0;
    int m_EntityGroupId = 0;
};

}  // namespace Varnel
