/*
 * Carries the result of a table load to event handlers; Create and Clear write the private fields,
 * and handlers read them through const accessors.
 */
#pragma once

#include <string>

#include "platform/framework/GameEventArgs.h"

namespace plat {

// A data-table file was read and all its rows parsed.
class LoadDataTableSuccessEventArgs : public GameEventArgs {
public:
    inline static const int EventId = IdFor<LoadDataTableSuccessEventArgs>();

    int Id() const override { return EventId; }
    // The reference is to this object's own string, which Clear empties, so copy it to keep the
    // name.
    const std::string& DataTableAssetName() const { return m_dataTableAssetName; }
    float Duration() const { return m_duration; }
    void* UserData() const { return m_userData; }

    static LoadDataTableSuccessEventArgs* Create(const std::string& dataTableAssetName, float duration,
                                                 void* userData);
    void Clear() override;

private:
    std::string m_dataTableAssetName;
    float m_duration = 0;
    void* m_userData = nullptr;
};

}  // namespace plat
