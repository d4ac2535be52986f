/*
 * Builds a full-screen test ad from scene objects and runs its countdown. Open creates the root,
 * fills in the component's fields, then calls Build for the widgets and Refresh for their first
 * state. Update then advances the clock, reports completion of a rewarded video once and refreshes
 * the widgets, until Close destroys the root and reports the closing.
 */
#include "platform/host/desktop/DesktopAdOverlay.h"

#include <cmath>
#include <map>

#include "platform/core/DotNetFormat.h"
#include "platform/core/Log.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/GraphicRaycaster.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace plat {

PLAT_REGISTER_COMPONENT(DesktopAdOverlay);

namespace {

// Equal anchors give a fixed box of `size` around a point; anchors {0,0} to {1,1} with zero size
// stretch the object over its parent.
RectTransform* Place(GameObject* o, Vector2 anchorMin, Vector2 anchorMax, Vector2 position, Vector2 size) {
    RectTransform* rt = o->rectTransform();
    rt->SetAnchorMin(anchorMin);
    rt->SetAnchorMax(anchorMax);
    rt->SetAnchoredPosition(position);
    rt->SetSizeDelta(size);
    return rt;
}

Text* MakeText(Transform* parent, const char* name, Vector2 position, Vector2 size, float fontSize) {
    GameObject* o = GameObject::Create(name, parent, true);
    Place(o, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    auto* text = o->AddComponent<Text>();
    text->SetFontSize(fontSize);
    text->SetAlignment(TextAlignment::Center);
    text->color = Color::white();
    return text;
}

DesktopAdOverlay::Words& InstalledWords() {
    static DesktopAdOverlay::Words words;
    return words;
}

}  // namespace

// Countdown texts are looked up again at each Refresh, so new words reach an open overlay there;
// its title and placement text were set once in Build.
void DesktopAdOverlay::SetWords(Words words) {
    InstalledWords() = std::move(words);
}

// Three steps: the installed lookup, the English table when that is absent or answers empty, and
// the key itself when the table lacks it.
std::string DesktopAdOverlay::Word(const std::string& key) {
    static const std::map<std::string, std::string> english = {
        {RewardedVideoKey, "Rewarded video"},
        {AdvertisementKey, "Advertisement"},
        {TestAdKey, "Desktop test ad"},
        {RewardInKey, "Reward in {0} s"},
        {RewardEarnedKey, "Reward earned! Tap X to close"},
        {SkipInKey, "Skip in {0} s"},
        {SkipAdKey, "Skip ad"}};
    if (const Words& words = InstalledWords()) {
        std::string text = words(key);
        if (!text.empty()) return text;
    }
    const auto it = english.find(key);
    return it != english.end() ? it->second : key;
}

std::string DesktopAdOverlay::PlacementTitle(const std::string& placement) {
    if (const Words& words = InstalledWords(); words && !placement.empty()) {
        std::string title = words(PlacementKeyPrefix + placement);
        if (!title.empty()) return title;
    }
    return Word(TestAdKey);
}

DesktopAdOverlay* DesktopAdOverlay::Open(Kind kind, std::string placement, float seconds) {
    Log::Info("Desktop ad ({}) for placement '{}'.",
              kind == Kind::RewardedVideo ? "rewarded video" : "interstitial", placement);
    GameObject* root = GameObject::Create(ObjectName, nullptr, true);
    World::Instance().DontDestroyOnLoad(root);
    auto* canvas = root->AddComponent<Canvas>();
    canvas->SetSortingOrder(SortingOrder);
    root->AddComponent<CanvasScaler>();
    root->AddComponent<GraphicRaycaster>();
    auto* overlay = root->AddComponent<DesktopAdOverlay>();
    // The component is added first and filled in afterwards, so Build must wait until kind and
    // placement are set. Neither Build nor Refresh runs a callback, which lets the caller assign
    // onCompleted and onClosed after Open returns.
    overlay->m_kind = kind;
    overlay->m_placement = std::move(placement);
    overlay->m_seconds = seconds;
    overlay->Build();
    overlay->Refresh();
    return overlay;
}

void DesktopAdOverlay::Build() {
    Transform* root = gameObject()->transform();
    GameObject* background = GameObject::Create("Background", root, true);
    Place(background, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    // Takes every tap, so nothing under the ad can be pressed.
    background->AddComponent<Image>()->color = Color(0.05f, 0.06f, 0.1f, 0.96f);

    GameObject* screen = GameObject::Create("Screen", root, true);
    Place(screen, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 60}, {640, 420});
    screen->AddComponent<Image>()->color =
        m_kind == Kind::RewardedVideo ? Color(0.16f, 0.34f, 0.62f, 1.0f) : Color(0.52f, 0.24f, 0.5f, 1.0f);

    m_title = MakeText(root, "Title", {0, 380}, {700, 90}, 52);
    m_title->SetText(Word(m_kind == Kind::RewardedVideo ? RewardedVideoKey : AdvertisementKey));
    Text* placement = MakeText(root, "Placement", {0, 60}, {600, 80}, 34);
    placement->SetText(PlacementTitle(m_placement));
    m_countdown = MakeText(root, "Countdown", {0, -240}, {700, 80}, 44);

    GameObject* bar = GameObject::Create("ProgressBack", root, true);
    Place(bar, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -330}, {600, 24});
    bar->AddComponent<Image>()->color = Color(0.25f, 0.25f, 0.3f, 1.0f);
    GameObject* fill = GameObject::Create("Progress", bar->transform(), true);
    Place(fill, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    m_progress = fill->AddComponent<Image>();
    m_progress->color = Color(0.98f, 0.8f, 0.2f, 1.0f);
    m_progress->type = Image::Type::Filled;
    m_progress->fillMethod = Image::FillMethod::Horizontal;

    GameObject* close = GameObject::Create("CloseButton", root, true);
    Place(close, {1, 1}, {1, 1}, {-90, -150}, {120, 120});
    auto* closeImage = close->AddComponent<Image>();
    closeImage->color = Color(0.85f, 0.2f, 0.2f, 1.0f);
    m_close = close->AddComponent<Button>();
    m_close->SetTargetGraphic(closeImage);
    m_close->onClick.AddListener([this] { Close(); });
    m_closeLabel = MakeText(close->transform(), "Label", {0, 0}, {120, 120}, 56);
    // Replaces the fixed box MakeText gave the label with one stretched over the button.
    Place(m_closeLabel->gameObject(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
}

float DesktopAdOverlay::remaining() const {
    return std::max(0.0f, m_seconds - m_elapsed);
}

void DesktopAdOverlay::Refresh() {
    // Rounded up so that 4.2 seconds left reads as 5, and 0 is reached only when the time is
    // really over.
    const int left = static_cast<int>(std::ceil(remaining()));
    const bool closeShown = m_kind == Kind::RewardedVideo || remaining() <= 0.0f;
    m_close->gameObject()->SetActive(closeShown);
    // With 3 of 15 seconds elapsed the bar is filled to 0.2. A length of zero counts as finished,
    // which also avoids dividing by it.
    m_progress->SetFillAmount(m_seconds > 0.0f ? m_elapsed / m_seconds : 1.0f);
    if (m_kind == Kind::RewardedVideo) {
        m_closeLabel->SetText("X");
        m_countdown->SetText(m_completed ? Word(RewardEarnedKey) : NetFormat(Word(RewardInKey), left));
    } else {
        m_closeLabel->SetText(">>");
        m_countdown->SetText(remaining() > 0.0f ? NetFormat(Word(SkipInKey), left) : Word(SkipAdKey));
    }
}

void DesktopAdOverlay::Update() {
    if (m_closed) return;
    // Capped at the full length, so remaining() ends at exactly 0 and the bar at exactly 1.
    m_elapsed = std::min(m_seconds, m_elapsed + World::Instance().time().realElapsed);
    if (m_kind == Kind::RewardedVideo && !m_completed && remaining() <= 0.0f) {
        // Set before the callback so the reward is reported once, and before Refresh so the earned
        // text appears in the same update.
        m_completed = true;
        if (onCompleted) onCompleted();
    }
    Refresh();
}

// A rewarded video may be closed early, which gives onClosed without onCompleted; an interstitial
// ignores the call until its skip time has run out. Repeated calls do nothing.
void DesktopAdOverlay::Close() {
    if (m_closed) return;
    if (m_kind == Kind::Interstitial && remaining() > 0.0f) return;
    m_closed = true;
    // Moved into a local so the callback can still run after Destroy without relying on the
    // component's own field.
    auto closed = std::move(onClosed);
    Object::Destroy(gameObject());
    if (closed) closed();
}

}  // namespace plat
