/*
 * Reports a finished load through a pooled event. Create takes an instance from ReferencePool and
 * sets all its fields, and Clear empties them so that a reused instance carries nothing from an
 * earlier load.
 */
#pragma once

#include <string>

#include "platform/framework/event/GameEventArgs.h"

namespace plat {

// A data-table file was read and all its rows parsed.
class LoadDataTableSuccessEventArgs : public GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("plat.LoadDataTableSuccessEventArgs");

    int Id() const override { return EventId; }
    // The reference points into the event, so copy the name if it is needed after Clear.
    const std::string& DataTableAssetName() const { return m_dataTableAssetName; }
    float Duration() const { return m_duration; }
    void* UserData() const { return m_userData; }

    static LoadDataTableSuccessEventArgs* Create(const std::string& dataTableAssetName, float duration,
                                                 void* userData) {
        auto* e = ReferencePool::Acquire<LoadDataTableSuccessEventArgs>();
        e->m_dataTableAssetName = dataTableAssetName;
        e->m_duration = duration;
        e->m_userData = userData;
        return e;
    }
    void Clear() override {
        m_dataTableAssetName.clear();
        m_duration = 0;
        // Only the pointer is dropped; the event does not own what it points to.
        m_userData = nullptr;
    }

private:
    std::string m_dataTableAssetName;
    float m_duration = 0;
    void* m_userData = nullptr;
};

}  // namespace plat
