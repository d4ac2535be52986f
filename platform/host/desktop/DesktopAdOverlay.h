#pragma once

#include <functional>
#include <string>

#include "platform/engine/Component.h"

namespace plat {

class Button;
class Image;
class Text;

// The desktop SDK's full-screen ad: a dark screen over every canvas with a title, a countdown on real
// time and a close button. A rewarded video earns its reward when the countdown ends (the close button
// stays available throughout, so the player can give up); an interstitial shows its skip button after
// its skip time.
class DesktopAdOverlay : public Component {
    PLAT_COMPONENT("DesktopAdOverlay")

public:
    enum class Kind { RewardedVideo, Interstitial };
    static constexpr const char* ObjectName = "DesktopAdOverlay";
    static constexpr int SortingOrder = 32000;

    // Makes the overlay on a root object of its own, kept across scene loads.
    static DesktopAdOverlay* Open(Kind kind, std::string placement, float seconds);

    // The overlay's words come from the application's dictionary under these keys ("{0}" is the seconds
    // left); a key the lookup does not answer (the empty text) shows the English word.
    using Words = std::function<std::string(const std::string& key)>;
    static void SetWords(Words words);
    static std::string Word(const std::string& key);
    static constexpr const char* RewardedVideoKey = "Ad.RewardedVideo";
    static constexpr const char* AdvertisementKey = "Ad.Advertisement";
    static constexpr const char* TestAdKey = "Ad.TestAd";
    static constexpr const char* RewardInKey = "Ad.RewardIn";
    static constexpr const char* RewardEarnedKey = "Ad.RewardEarned";
    static constexpr const char* SkipInKey = "Ad.SkipIn";
    static constexpr const char* SkipAdKey = "Ad.SkipAd";
    // A placement's title for the player is the word under this prefix + the placement; a placement
    // without one reads as the test ad. The placement itself only goes to the log.
    static constexpr const char* PlacementKeyPrefix = "Ad.Placement.";
    static std::string PlacementTitle(const std::string& placement);

    // When a rewarded video has run to its end (once).
    std::function<void()> onCompleted;
    // When the player closes the overlay; the overlay is gone afterwards.
    std::function<void()> onClosed;

    Kind kind() const { return m_kind; }
    bool completed() const { return m_completed; }
    float remaining() const;
    Button* closeButton() const { return m_close; }
    // The close button, as a tap on it does (when it is shown).
    void Close();

protected:
    void Update() override;

private:
    void Build();
    void Refresh();

    Kind m_kind = Kind::RewardedVideo;
    std::string m_placement;
    float m_seconds = 0.0f;
    float m_elapsed = 0.0f;
    bool m_completed = false;
    bool m_closed = false;
    Text* m_title = nullptr;
    Text* m_countdown = nullptr;
    Image* m_progress = nullptr;
    Button* m_close = nullptr;
    Text* m_closeLabel = nullptr;
};

}  // namespace plat
