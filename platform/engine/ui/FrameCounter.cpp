/*
 * Measures the frame rate over a sliding window of one second and shows it in a small overlay.
 * Show builds a new object tree on each call and returns its overlay; frames then have to be
 * reported through AddFrame, which feeds the meter and refreshes the label at intervals. As the
 * window is one second long, the number of frames in it is the rate.
 */
#include "platform/engine/ui/FrameCounter.h"

#include <algorithm>
#include <cstdio>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace plat {

PLAT_REGISTER_COMPONENT(FrameCounterOverlay);

void FrameRateMeter::Add(double now, float seconds) {
    // Times must not run backwards, since trimming stops at the first frame that is recent enough.
    // At now = 5.0 a frame that ended at 4.0 is dropped and one that ended at 4.1 stays.
    m_frames.emplace_back(now, seconds);
    while (!m_frames.empty() && m_frames.front().first <= now - 1.0) m_frames.pop_front();
}

float FrameRateMeter::LongestMilliseconds() const {
    float longest = 0.0f;
    for (const auto& frame : m_frames) longest = std::max(longest, frame.second);
    return longest * 1000.0f;
}

std::string FrameRateMeter::Text() const {
    char text[64];
    std::snprintf(text, sizeof text, "%d fps  max %.1f ms", FramesPerSecond(), LongestMilliseconds());
    return text;
}

FrameCounterOverlay* FrameCounterOverlay::Show() {
    GameObject* root = GameObject::Create(ObjectName, nullptr, true);
    World::Instance().DontDestroyOnLoad(root);
    root->AddComponent<Canvas>()->SetSortingOrder(SortingOrder);
    root->AddComponent<CanvasScaler>();
    auto* overlay = root->AddComponent<FrameCounterOverlay>();
    GameObject* back = GameObject::Create("Back", root->transform(), true);
    RectTransform* rt = back->rectTransform();
    // Anchors and pivot share the top-left corner, so (6, -6) means 6 units in from the left and 6
    // down from the top.
    rt->SetAnchorMin({0, 1});
    rt->SetAnchorMax({0, 1});
    rt->SetPivot({0, 1});
    rt->SetAnchoredPosition({6, -6});
    rt->SetSizeDelta({250, 36});
    auto* image = back->AddComponent<Image>();
    image->color = Color(0, 0, 0, 0.55f);
    image->raycastTarget = false;
    GameObject* label = GameObject::Create("Text", back->transform(), true);
    RectTransform* lt = label->rectTransform();
    // Anchors spread over the parent with a zero size delta make the label as large as its
    // background.
    lt->SetAnchorMin({0, 0});
    lt->SetAnchorMax({1, 1});
    lt->SetSizeDelta({0, 0});
    overlay->m_text = label->AddComponent<plat::Text>();
    overlay->m_text->SetFontSize(22);
    overlay->m_text->SetAlignment(TextAlignment::Center);
    overlay->m_text->color = Color(0.6f, 1.0f, 0.6f, 1.0f);
    overlay->m_text->raycastTarget = false;
    return overlay;
}

void FrameCounterOverlay::AddFrame(double now, float seconds) {
    m_meter.Add(now, seconds);
    // The label changes a few times a second: a new text every frame would cost a text layout each.
    if (m_text && (m_shownAt < 0 || now - m_shownAt >= 0.25)) {
        m_text->SetText(m_meter.Text());
        // The negative initial value lets the first frame fill the label at once.
        m_shownAt = now;
    }
}

}  // namespace plat
