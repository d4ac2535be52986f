/*
 * Keeps the Function table together with the records built from it. OnLoad fills the dictionary
 * and OnUnload empties it, so lookups find functions only in between.
 */
#pragma once

#include <memory>

#include "GameMain/Scripts/Data/DataBase.h"
#include "GameMain/Scripts/Data/Function/FunctionData.h"
#include "GameMain/Scripts/Data/Function/FunctionEnums.h"

namespace Varnel::Data {

// The unlockable functions and their rewards.
class DataFunction : public DataBase {
public:
    std::shared_ptr<FunctionData> GetFunctionData(int id) const { return FindRecord(dicFunctionData, id); }
    // This is the module's own dictionary, not a copy: OnUnload empties it under a caller that
    // still holds the reference.
    const RecordDic<FunctionData>& GetAllData() const { return dicFunctionData; }

protected:
    void OnPreload() override;
    void OnLoad() override;
    void OnUnload() override;

private:
    DataTableRef<DRFunction> drFunction;
    RecordDic<FunctionData> dicFunctionData;
};

}  // namespace Varnel::Data
