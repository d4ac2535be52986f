/*
 * Describes one Card row and its mix of text, integer and float cells. Columns offers the members
 * by name and reference to a visitor, which can fill them; the public getters only read.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/framework/datatable/DataTableRowOf.h"

namespace Varnel {

// Table Card. One card skill: its effect, quality, owner, costs and draw weight.
class DRCard : public plat::DataTableRowOf<DRCard> {
public:
    static constexpr const char* TableName = "Card";
    static constexpr const char* TypeName = "Varnel.DRCard";
    // Zero marks no text column as ignored.
    static constexpr std::uint64_t IgnoredTextColumns = 0;

    const std::string& Type() const { return m_Type; }
    const std::string& Name() const { return m_Name; }
    const std::string& CardName() const { return m_CardName; }
    const std::string& Desc() const { return m_Desc; }
    int Qulity() const { return m_Qulity; }
    int Chara() const { return m_Chara; }
    int MaxLevel() const { return m_MaxLevel; }
    int CostBasic() const { return m_CostBasic; }
    int CostAdd() const { return m_CostAdd; }
    int CalcuType() const { return m_CalcuType; }
    float EffectValue() const { return m_EffectValue; }
    const std::string& Icon() const { return m_Icon; }
    int Weight() const { return m_Weight; }

private:
    // Lets the base class template call the private Columns.
    friend class plat::DataTableRowOf<DRCard>;

    // The cells after Id, in file order.
    template <class Visitor>
    void Columns(Visitor& v) {
        v("Type", m_Type);
        v("Name", m_Name);
        v("CardName", m_CardName);
        v("Desc", m_Desc);
        // Six integers follow one another from here to CalcuType. Swapping two of them would still
        // compile, but each would receive the other's cell.
        v("Qulity", m_Qulity);
        v("Chara", m_Chara);
        v("MaxLevel", m_MaxLevel);
        v("CostBasic", m_CostBasic);
        v("CostAdd", m_CostAdd);
        v("CalcuType", m_CalcuType);
        // The one float among the numbers; the visitor sees the member's type, so changing it
        // changes what is asked of the visitor.
        v("EffectValue", m_EffectValue);
        v("Icon", m_Icon);
        v("Weight", m_Weight);
    }

    std::string m_Type;
    std::string m_Name;
    std::string m_CardName;
    std::string m_Desc;
    // Numbers start at zero so that a row not yet filled holds defined values.
    int m_Qulity = 0;
    int m_Chara = 0;
    int m_MaxLevel = 0;
    int m_CostBasic = 0;
    int m_CostAdd = 0;
    int m_CalcuType = 0;
    float m_EffectValue = 0;
    std::string m_Icon;
    int m_Weight = 0;
};

}  // namespace Varnel
