#pragma once

#include <cstdint>
#include <string>

#include "platform/framework/datatable/DataTableRowOf.h"

namespace Varnel {

// Table AssetsPath. One asset: the path under which the framework loads it, by asset id.
class DRAssetsPath : public plat::DataTableRowOf<DRAssetsPath> {
public:
    static constexpr const char* TableName = "AssetsPath";
    static constexpr const char* TypeName = "Varnel.DRAssetsPath";
    static constexpr std::uint64_t IgnoredTextColumns = plat::TextColumns({2});

    const std::string& AssetPath() const { return m_AssetPath; }
    const std::string& ResourceGroupIndexs() const { return m_ResourceGroupIndexs; }

private:
    friend class plat::DataTableRowOf<DRAssetsPath>;

    // The cells after Id, in file order.
    template <class Visitor>
    void Columns(Visitor& v) {
        v("AssetPath", m_AssetPath);
        v("ResourceGroupIndexs", m_ResourceGroupIndexs);
    }

    std::string m_AssetPath;
    std::string m_ResourceGroupIndexs;
};

}  // namespace Varnel
