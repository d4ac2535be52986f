/*
 * Gives access to one guide step through getters that forward to a shared, non-null row. DataGuide
 * reads the id, group and previous group from here to build its indexes.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GameMain/Scripts/DataTable/DRGuide.h"

namespace Varnel::Data {

// One Guide row as the game reads it.
class GuideData {
public:
    explicit GuideData(std::shared_ptr<const DRGuide> row) : m_row(std::move(row)) {}

    // DataGuide sorts the steps of a group by this id, and its lookup by group index returns a
    // step only for ids above 0.
    int Id() const { return m_row->Id(); }
    int Group() const { return m_row->Group(); }
    // DataGuide keeps the value of the first row it meets in a group; later rows of that group do
    // not change it.
    int PrevGroup() const { return m_row->PrevGroup(); }
    int GuideType() const { return m_row->GuideType(); }
    int ToNext() const { return m_row->ToNext(); }
    int FinishMark() const { return m_row->FinishMark(); }
    int DialogId() const { return m_row->DialogId(); }
    const std::string& GuideDes() const { return m_row->GuideDes(); }
    int GuideDesPositionY() const { return m_row->GuideDesPositionY(); }
    int RectWidth() const { return m_row->RectWidth(); }
    int RectHeight() const { return m_row->RectHeight(); }
    const std::string& Form() const { return m_row->Form(); }
    int FuncId() const { return m_row->FuncId(); }
    float DelayTime() const { return m_row->DelayTime(); }
    int Skip() const { return m_row->Skip(); }
    int FigerOffsetX() const { return m_row->FigerOffsetX(); }

    const DRGuide& Row() const { return *m_row; }

private:
    std::shared_ptr<const DRGuide> m_row;
};

}  // namespace Varnel::Data
