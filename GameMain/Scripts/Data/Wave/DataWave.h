#pragma once

#include <memory>
#include <vector>

#include "GameMain/Scripts/Data/DataBase.h"
#include "GameMain/Scripts/Data/Wave/ChapterChestData.h"
#include "GameMain/Scripts/Data/Wave/ChapterData.h"
#include "GameMain/Scripts/Data/Wave/WaveData.h"

namespace Varnel::Data {

// Chapters, their chests and the waves of the wave groups they play: the course of a chapter.
class DataWave : public DataBase {
public:
    std::shared_ptr<WaveData> GetWaveData(int id) const { return FindRecord(dicWaveData, id); }
    std::vector<std::shared_ptr<WaveData>> GetAllWaveData() const { return dicWaveData.Values(); }
    std::shared_ptr<ChapterData> GetChapterData(int id) const { return FindRecord(dicChapterData, id); }
    std::vector<std::shared_ptr<ChapterData>> GetAllChapterData() const { return dicChapterData.Values(); }
    std::shared_ptr<ChapterChestData> GetChapterChestData(int id) const {
        return FindRecord(dicChapterChestData, id);
    }
    int GetEachChapterWaveCount(int chapterId) const;
    int GetCurrentWaveLevelCount(int waveId, int currentChapter) const;
    std::vector<int> GetIds(int chapterId) const;
    std::vector<std::shared_ptr<WaveData>> GetWaveDataByWaveId(int waveId, int chapterId) const;
    std::vector<std::shared_ptr<ChapterChestData>> GetChapterChestDataByChapterId(int chapterId) const;
    // Layout number to draw weight; malformed pieces are logged and skipped.
    plat::OrderedDictionary<int, int> ParseCupIdStr(int id) const;
    int GetFirstChapterIdByGroupId(int groupId) const;

protected:
    void OnPreload() override;
    void OnLoad() override;

private:
    // The wave group of a chapter; false (logged) for an unknown chapter.
    bool ChapterGroup(int chapterId, int& groupId, const char* caller) const;

    DataTableRef<DRWave> drWave;
    RecordDic<WaveData> dicWaveData;
    DataTableRef<DRChapter> drChapter;
    RecordDic<ChapterData> dicChapterData;
    DataTableRef<DRChapterChest> drChapterChest;
    RecordDic<ChapterChestData> dicChapterChestData;
};

}  // namespace Varnel::Data
