/*
 * Ties a set of workshop ids to a category, a title, a cost and a required group. Columns gives a
 * visitor the six fields in cell order, and callers read them through const accessors. The ids are
 * not resolved or checked here.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/framework/datatable/DataTableRowOf.h"

namespace Varnel {

// Table WorkshopGroup. One workshop group.
class DRWorkshopGroup : public plat::DataTableRowOf<DRWorkshopGroup> {
public:
    static constexpr const char* TableName = "WorkshopGroup";
    static constexpr const char* TypeName = "Varnel.DRWorkshopGroup";
    static constexpr std::uint64_t IgnoredTextColumns = 0;

    int WorkshopCategory() const { return m_WorkshopCategory; }
    int NeedGroup() const { return m_NeedGroup; }
    const std::string& Title() const { return m_Title; }
    // Cost is a float with a separate integer CostExponent. This class does not combine them, so
    // reading Cost alone leaves the exponent out.
    float Cost() const { return m_Cost; }
    int CostExponent() const { return m_CostExponent; }
    const std::vector<int>& WorkshopIds() const { return m_WorkshopIds; }

private:
    friend class plat::DataTableRowOf<DRWorkshopGroup>;

    // The cells after Id, in file order.
    template <class Visitor>
    void Columns(Visitor& v) {
        v("WorkshopCategory", m_WorkshopCategory);
        v("NeedGroup", m_NeedGroup);
        v("Title", m_Title);
        v("Cost", m_Cost);
        v("CostExponent", m_CostExponent);
        v("WorkshopIds", m_WorkshopIds);
    }

    int m_WorkshopCategory = 0;
    int m_NeedGroup = 0;
    std::string m_Title;
    float m_Cost = 0;
    int m_CostExponent = 0;
    // Empty until a visitor fills it from the sixth cell, so callers should cope with a group
    // without workshops.
    std::vector<int> m_WorkshopIds;
};

}  // namespace Varnel
