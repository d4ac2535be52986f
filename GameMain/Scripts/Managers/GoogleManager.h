#pragma once

#include <string>

#include "platform/core/Coroutine.h"
#include "platform/engine/Component.h"

// Asks the app store for its in-app review flow and launches it when granted. This build runs where no
// store exists: every request ends with the flow's "no store" error, logged, and launches nothing. A
// scene singleton; nothing in the game calls it.
class GoogleManager : public plat::Component {
    PLAT_COMPONENT("GoogleManager")

public:
    // The review flow's error for a device without the store.
    static constexpr const char* NoStoreError = "PlayStoreNotFound";

    ~GoogleManager() override;
    static GoogleManager* Instance() { return s_instance; }

    // Starts the routine form.
    void OpenReview();
    // The callback form; returns at once.
    void RequireRate();

    // How many review flows were launched (none without a store).
    int launches() const { return m_launches; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static plat::Coroutine Google_Review(GoogleManager* self);
    // A request of the store's review flow: answers after a frame, with an error name or "" for granted.
    static std::string RequestReviewFlow();

    static GoogleManager* s_instance;
    int m_launches = 0;
};
