/*
 * Checks how the SDK's records are written to and read from JSON, how delayed calls and timestamps
 * behave, and how the consent object answers. The record tests work on plain values and need no
 * chain. The delayed-call test builds its own chain, because coroutines advance when the loop is
 * stepped. The consent tests run once per delivery, since their answers may start on a worker
 * thread and still have to reach the caller through the main-thread queue.
 */
#include "KestrunSDK/KestrunSDKGoogleUMP.h"
#include "KestrunSDK/base/KestrunSDKBase.h"
#include "KestrunSDK/bean/KestrunAdFailedInfo.h"
#include "KestrunSDK/bean/SimpleAdCallbackFailInfo.h"
#include "tests/game/sdk/SdkFixture.h"

using namespace sdktest;
using namespace KestrunSDKNS;

namespace {

TEST(SdkRecordsTest, CustomEventWritesOnlyWhatIsSet) {
    CustomEvent e;
    e.eventName = "eventName";
    // A tag of three spaces counts as not set and its key is left out of the text, just like the
    // two fields that have not been assigned yet.
    e.eventTag = "   ";
    EXPECT_EQ(e.ToJson(), R"({"eventName":"eventName"})");
    e.partnerParameter = nlohmann::ordered_json{{"k1", "v1"}};
    e.revenue = nlohmann::ordered_json{{"k2", 0.1}};
    EXPECT_EQ(e.ToJson(), R"({"eventName":"eventName","partnerParameter":{"k1":"v1"},"revenue":{"k2":0.1}})");
}

TEST(SdkRecordsTest, EmptyAttributionWritesAllFiveKeys) {
    EXPECT_EQ(AttributionInfo().ToJson(),
              R"({"attrid":"","network":"","campaign":"","adgroup":"","creative":""})");
}

// The two failure records differ in more than their key names: errorCode is a number, while code
// is text, so "-1" must stay a string. Giving both the same type would break the reading of one of
// them.
TEST(SdkRecordsTest, FailureCodesKeepTheirWireTypes) {
    KestrunAdFailedInfo failed;
    ASSERT_TRUE(plat::JsonRead(R"({"unitId":"u","errorCode":204,"errorMsg":"m"})", failed));
    EXPECT_EQ(failed.errorCode, 204);
    SimpleAdCallbackFailInfo play;
    ASSERT_TRUE(plat::JsonRead(R"({"unitId":"u","code":"-1","message":"m"})", play));
    EXPECT_EQ(play.code, "-1");
    // A payload with some keys only keeps the defaults of the others.
    KestrunAdFailedInfo partial;
    ASSERT_TRUE(plat::JsonRead(R"({"unitId":"p"})", partial));
    EXPECT_EQ(partial.errorCode, 0);
}

TEST(SdkRecordsTest, TimestampsAreSixtyFourBitsPast2038) {
    // The value is above 2147483647, the largest signed 32-bit number, so a narrowing anywhere on
    // the way to the result would change it.
    const auto after2038 = plat::DateTime::FromUnixSeconds(4102444800LL);  // 2100-01-01
    EXPECT_EQ(KestrunSDKBase::ToTimestamp(after2038), 4102444800LL);
    EXPECT_GT(KestrunSDKBase::NowTimestamp(), 1700000000LL);
}

TEST(SdkRecordsTest, DelayedCallsOnFramesAndRealTime) {
    SdkChain chain(Delivery::Sync);
    plat::GameObject* host = plat::GameObject::Create("host");
    auto* component = host->AddComponent<KestrunSDKNS::KestrunSDKCallback>();
    int soon = 0, real = 0;
    // This delay has to end within two steps although the time scale is 0, so it must not wait on
    // the scaled game clock.
    component->StartCoroutine(KestrunSDKBase::DelayedCall(
        0.005, [&] { ++soon; }, false));
    component->StartCoroutine(KestrunSDKBase::DelayedCall(
        2.0, [&] { ++real; }, true));
    chain.loop.SetTimeScale(0.0f);
    chain.loop.Step();
    chain.loop.Step();
    EXPECT_EQ(soon, 1);
    // With frames of 1/60 s, 2 + 110 steps are about 1.87 s, just short of the 2 s delay. The next
    // 20 bring the total to 132 steps, or 2.2 s, and the call must have run once.
    chain.Frames(110);
    EXPECT_EQ(real, 0);
    chain.Frames(20);
    EXPECT_EQ(real, 1) << "the paused game clock held back a real-time delay";
}

class ConsentTest : public ::testing::TestWithParam<Delivery> {
protected:
    SdkChain chain{GetParam()};
};

INSTANTIATE_TEST_SUITE_P(Delivery, ConsentTest, ::testing::Values(Delivery::Sync, Delivery::Thread),
                         DeliveryName);

TEST_P(ConsentTest, InstanceIsMadeOnItsOwnObjectKeptAcrossLoads) {
    KestrunSDKGoogleUMP* ump = KestrunSDKGoogleUMP::instance();
    ASSERT_NE(ump, nullptr);
    EXPECT_EQ(ump->gameObject()->name(), "KestrunSDKGoogleUMP");
    // A scene load must not take the object with it: the same pointer is returned afterwards, and
    // the object can still be found by name.
    plat::World::Instance().LoadScene("Assets/GameMain/Scenes/Shell/Shell.scene");
    EXPECT_EQ(KestrunSDKGoogleUMP::instance(), ump);
    EXPECT_EQ(plat::GameObject::Find("KestrunSDKGoogleUMP"), ump->gameObject());
}

TEST_P(ConsentTest, AFailedHostCallAnswersFalse) {
    // Removing the host class makes the calls below fail. The consent object has to turn that
    // failure into a default answer and must not let it out to the caller.
    plat::HostInterop::Instance().UnregisterClass(KestrunSDKGoogleUMP::className);
    EXPECT_FALSE(KestrunSDKGoogleUMP::instance()->isPrivacyOptionsRequired());
    EXPECT_EQ(KestrunSDKGoogleUMP::instance()->GetUMPParameters(), "");
}

TEST_P(ConsentTest, AGatherFailureReachesTheFailureActionOnTheMainThread) {
    // Changes a copy of the current settings and sets it back, so the fields not named here keep
    // their values. The delivery is set by hand because this test passes no configuration text,
    // which is where the chain normally states it.
    auto settings = chain.sdk->settings();
    settings.consent = plat::DesktopSdkSettings::Consent::Fail;
    settings.delivery = GetParam() == Delivery::Thread ? plat::DesktopSdkSettings::Delivery::Thread
                                                       : plat::DesktopSdkSettings::Delivery::Sync;
    chain.sdk->SetSettings(settings);
    const auto mainThread = std::this_thread::get_id();
    int code = 0;
    std::string message;
    bool started = false, succeeded = false;
    // A default thread id equals that of no running thread, so the last check also fails if the
    // failure action did not run.
    std::thread::id answeredOn;
    KestrunSDKGoogleUMP::instance()->DoInit([&] { started = true; }, [&] { succeeded = true; },
                                            [&](int c, const std::string& m) {
                                                code = c;
                                                message = m;
                                                answeredOn = std::this_thread::get_id();
                                            });
    // Never inside the call: the answers come through the main-thread queue.
    EXPECT_FALSE(started);
    // Any code other than 0 ends the wait. By then the started action must have run too, because a
    // failed gather still reports its start.
    ASSERT_TRUE(chain.RunUntil([&] { return code != 0; }));
    EXPECT_TRUE(started);
    EXPECT_FALSE(succeeded);
    EXPECT_EQ(code, 3);
    EXPECT_EQ(message, "consent could not be gathered");
    EXPECT_EQ(answeredOn, mainThread);
}

}  // namespace
