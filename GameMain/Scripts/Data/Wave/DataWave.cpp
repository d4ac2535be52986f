/*
 * Loads the Wave, Chapter and ChapterChest tables and answers questions about the course of a
 * chapter. OnPreload requests the tables and OnLoad then indexes them into the dictionaries that
 * the queries scan. Waves hang on a wave group rather than on a chapter, so the wave queries first
 * turn the chapter id into a group id through ChapterGroup. Chests carry the chapter id themselves
 * and skip that step.
 */
#include "GameMain/Scripts/Data/Wave/DataWave.h"

#include <algorithm>

#include "GameMain/Scripts/Data/CellText.h"
#include "platform/core/Log.h"

namespace Varnel::Data {

namespace {

plat::TypeRegistration<DataWave, ::Data> s_registration("Varnel.Data.DataWave");

// The chapter that a group without a chapter of its own falls back to.
constexpr int kFallbackChapterId = 11;

}  // namespace

void DataWave::OnPreload() {
    LoadDataTable("Wave");
    LoadDataTable("Chapter");
    LoadDataTable("ChapterChest");
}

void DataWave::OnLoad() {
    // IndexTable fills the dictionary and hands back the table reference; the text is its message
    // for a missing table.
    drWave = IndexTable<DRWave>(dicWaveData, "Can not get data table Wave");
    drChapter = IndexTable<DRChapter>(dicChapterData, "Can not get data table Chapter");
    drChapterChest = IndexTable<DRChapterChest>(dicChapterChestData, "Can not get data table ChapterChest");
}

// On failure groupId keeps its old value, so callers must test the result before they filter by
// it. The caller argument serves only the log line.
bool DataWave::ChapterGroup(int chapterId, int& groupId, const char* caller) const {
    auto chapter = GetChapterData(chapterId);
    if (!chapter) {
        plat::Console::LogError("{}: no chapter {}.", caller, chapterId);
        return false;
    }
    groupId = chapter->GroupId();
    return true;
}

// Takes the highest WaveId in the group, not the number of rows: rows with wave ids 1, 1 and 4
// give 4. An unknown chapter or a group without rows gives 1.
int DataWave::GetEachChapterWaveCount(int chapterId) const {
    int groupId = 0;
    if (!ChapterGroup(chapterId, groupId, "GetEachChapterWaveCount")) return 1;
    int waves = 1;
    for (const auto& [id, wave] : dicWaveData) {
        if (wave->GroupId() == groupId) waves = std::max(waves, wave->WaveId());
    }
    return waves;
}

// Counts the rows that share group and wave id, so wave ids 1, 1 and 4 give 2 for wave 1. An
// unknown chapter gives 0.
int DataWave::GetCurrentWaveLevelCount(int waveId, int currentChapter) const {
    int groupId = 0;
    if (!ChapterGroup(currentChapter, groupId, "GetCurrentWaveLevelCount")) return 0;
    int levels = 0;
    for (const auto& [id, wave] : dicWaveData) {
        if (wave->GroupId() == groupId && wave->WaveId() == waveId) ++levels;
    }
    return levels;
}

std::vector<int> DataWave::GetIds(int chapterId) const {
    std::vector<int> ids;
    int groupId = 0;
    if (!ChapterGroup(chapterId, groupId, "GetIds")) return ids;
    for (const auto& [id, wave] : dicWaveData) {
        if (wave->GroupId() == groupId) ids.push_back(id);
    }
    return ids;
}

// The returned pointers share the records held in the dictionary; no record is copied.
std::vector<std::shared_ptr<WaveData>> DataWave::GetWaveDataByWaveId(int waveId, int chapterId) const {
    std::vector<std::shared_ptr<WaveData>> rows;
    int groupId = 0;
    if (!ChapterGroup(chapterId, groupId, "GetWaveDataByWaveId")) return rows;
    for (const auto& [id, wave] : dicWaveData) {
        if (wave->GroupId() == groupId && wave->WaveId() == waveId) rows.push_back(wave);
    }
    return rows;
}

// Compares the chapter id directly, so an unknown chapter yields an empty list without a log
// entry.
std::vector<std::shared_ptr<ChapterChestData>> DataWave::GetChapterChestDataByChapterId(int chapterId) const {
    std::vector<std::shared_ptr<ChapterChestData>> chests;
    for (const auto& [id, chest] : dicChapterChestData) {
        if (chest->ChapterId() == chapterId) chests.push_back(chest);
    }
    return chests;
}

plat::OrderedDictionary<int, int> DataWave::ParseCupIdStr(int id) const {
    plat::OrderedDictionary<int, int> layouts;
    auto chapter = GetChapterData(id);
    if (!chapter) {
        plat::Console::LogError("ParseCupIdStr: no chapter {}.", id);
        return layouts;
    }
    // A cell "3_50|4_20" splits at "|" into two pieces and gives 3 -> 50 and 4 -> 20.
    for (const auto& piece : CellText::Split(chapter->CupId(), '|')) {
        int layout = 0, weight = 0;
        auto parts = CellText::Split(piece, '_');
        // A piece needs at least a layout and a weight; what follows a second "_" is not read.
        if (parts.size() < 2 || !CellText::TryParseInt(parts[0], layout) ||
            !CellText::TryParseInt(parts[1], weight)) {
            plat::Console::LogError("CupId of chapter {} holds '{}', which is no layout_weight pair.", id,
                                    piece);
            // One bad piece costs only itself; the pieces after it are still read.
            continue;
        }
        layouts.Set(layout, weight);
    }
    return layouts;
}

// Several chapters may share a group; the first one in dictionary order wins.
int DataWave::GetFirstChapterIdByGroupId(int groupId) const {
    for (const auto& [id, chapter] : dicChapterData) {
        if (chapter->GroupId() == groupId) return id;
    }
    // The fallback chapter only serves when it exists; otherwise the first chapter does.
    if (dicChapterData.ContainsKey(kFallbackChapterId)) return kFallbackChapterId;
    auto first = dicChapterData.begin();
    if (first == dicChapterData.end()) {
        plat::Console::LogError("GetFirstChapterIdByGroupId: no chapter at all for group {}.", groupId);
        // Zero is returned only when the chapter dictionary is empty.
        return 0;
    }
    plat::Console::LogWarning("GetFirstChapterIdByGroupId: no chapter plays group {}; chapter {} stands in.",
                              groupId, first->first);
    return first->first;
}

}  // namespace Varnel::Data
