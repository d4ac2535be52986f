#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "platform/engine/Application.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

using namespace plat;

namespace {

std::vector<std::string> g_heard;

class PauseListener : public Component {
    PLAT_COMPONENT("Test.PauseListener")

public:
    std::string label;

protected:
    void OnApplicationPause(bool paused) override {
        g_heard.push_back(label + (paused ? ":pause" : ":resume"));
    }
};

class ApplicationPauseTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Application::Reset();
        g_heard.clear();
    }
    void TearDown() override {
        Application::Reset();
        EngineTest::TearDown();
    }
    static PauseListener* Listener(const std::string& label) {
        auto* l = GameObject::Create(label)->AddComponent<PauseListener>();
        l->label = label;
        return l;
    }
};

}  // namespace

// A report reaches the running components once, in the next frame; repeats and a report undone within
// the same frame change nothing; disabled components and inactive objects hear nothing.
TEST_F(ApplicationPauseTest, EachChangeReachesTheRunningComponentsOnce) {
    Listener("a");
    Listener("off")->SetEnabled(false);
    Listener("hidden")->gameObject()->SetActive(false);
    Frame();

    Application::QueuePause(true);
    Application::QueuePause(true);
    EXPECT_TRUE(g_heard.empty()) << "delivered in the frame, not at the report";
    EXPECT_FALSE(Application::isPaused());
    Frame();
    EXPECT_EQ(g_heard, (std::vector<std::string>{"a:pause"}));
    EXPECT_TRUE(Application::isPaused());

    Application::QueuePause(true);  // still in the background
    Frame();
    Application::QueuePause(false);
    Application::QueuePause(true);  // back and away again before a frame: no change
    Frame();
    EXPECT_EQ(g_heard, (std::vector<std::string>{"a:pause"}));

    Application::QueuePause(false);
    Frame();
    EXPECT_EQ(g_heard, (std::vector<std::string>{"a:pause", "a:resume"}));
    EXPECT_FALSE(Application::isPaused());
}

// A hook that destroys another listener in the same delivery does not call into the destroyed one.
TEST_F(ApplicationPauseTest, AListenerDestroyedDuringTheDeliveryIsSkipped) {
    class Destroyer : public Component {
        PLAT_COMPONENT("Test.PauseDestroyer")

    public:
        GameObject* victim = nullptr;

    protected:
        void OnApplicationPause(bool) override {
            if (victim) Object::DestroyImmediate(victim);
            victim = nullptr;
            g_heard.push_back("destroyer");
        }
    };
    auto* destroyer = GameObject::Create("destroyer")->AddComponent<Destroyer>();
    destroyer->victim = Listener("victim")->gameObject();
    Frame();
    Application::QueuePause(true);
    Frame();
    EXPECT_EQ(g_heard, (std::vector<std::string>{"destroyer"}));
}
