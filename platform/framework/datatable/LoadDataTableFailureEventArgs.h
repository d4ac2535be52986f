#pragma once

#include <string>

#include "platform/framework/event/GameEventArgs.h"

namespace plat {

// A data-table file could not be read, or one of its rows did not parse; the error names the file, the
// row and the column.
class LoadDataTableFailureEventArgs : public GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("plat.LoadDataTableFailureEventArgs");

    int Id() const override { return EventId; }
    const std::string& DataTableAssetName() const { return m_dataTableAssetName; }
    const std::string& ErrorMessage() const { return m_errorMessage; }
    void* UserData() const { return m_userData; }

    static LoadDataTableFailureEventArgs* Create(const std::string& dataTableAssetName,
                                                 const std::string& errorMessage, void* userData) {
        auto* e = ReferencePool::Acquire<LoadDataTableFailureEventArgs>();
        e->m_dataTableAssetName = dataTableAssetName;
        e->m_errorMessage = errorMessage;
        e->m_userData = userData;
        return e;
    }
    void Clear() override {
        m_dataTableAssetName.clear();
        m_errorMessage.clear();
        m_userData = nullptr;
    }

private:
    std::string m_dataTableAssetName;
    std::string m_errorMessage;
    void* m_userData = nullptr;
};

}  // namespace plat
