/*
 * Wraps one shared, read-only DRWave row and passes its cells on unchanged; DataWave filters these
 * records by GroupId and WaveId.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GameMain/Scripts/DataTable/DRWave.h"

namespace Varnel::Data {

// One Wave row as the game reads it.
class WaveData {
public:
    // The row must not be null, because each getter dereferences it without a check.
    explicit WaveData(std::shared_ptr<const DRWave> row) : m_row(std::move(row)) {}

    int Id() const { return m_row->Id(); }
    int WaveId() const { return m_row->WaveId(); }
    int LevelId() const { return m_row->LevelId(); }
    int GroupId() const { return m_row->GroupId(); }
    int IsCup() const { return m_row->IsCup(); }
    float Multiple() const { return m_row->Multiple(); }
    const std::string& Monster() const { return m_row->Monster(); }

    const DRWave& Row() const { return *m_row; }

private:
    std::shared_ptr<const DRWave> m_row;
};

}  // namespace Varnel::Data
