/*
 * Checks the life of the SDK facade: finding a configuration, starting once, and passing pauses,
 * events, remote configuration and attribution on. Most tests add a facade with or without a
 * configuration text, step the chain's loop until hasInit is set, and then read the SDK's call
 * record. With no text given, the facade searches the streaming folder, trying
 * KestrunSDKConfig.txt, then KestrunSDKConfig.json, then KestrunSDKConfig. Without a usable
 * configuration it does not start, which the pause tests use to look at the time before the start.
 */
#include <fstream>

#include "platform/engine/Application.h"
#include "support/HostileFiles.h"
#include "tests/game/sdk/SdkFixture.h"

using namespace sdktest;
using KestrunSDKNS::AttributionInfo;
using KestrunSDKNS::InitSuccessResult;
using KestrunSDKNS::KestrunSDK;

namespace {

class SdkFacadeTest : public ::testing::TestWithParam<Delivery> {
protected:
    SdkChain chain{GetParam()};

    // Waits at most 120 frames and returns the facade whether or not the start report came. The
    // `extra` pairs are added to the end of the chain's configuration text.
    KestrunSDK* Started(const std::string& extra = "") {
        KestrunSDK* facade = chain.AddFacade(chain.Config(extra));
        chain.RunUntil([&] { return facade->hasInit; }, 120);
        return facade;
    }
    // Streaming() has to be called first, because opening a file does not create its folder.
    // Binary mode keeps line feeds exactly as given, which the tests on trimming rely on.
    void WriteStreaming(const char* name, const std::string& text) {
        std::ofstream(chain.dir.Path() / "streaming" / name, std::ios::binary) << text;
    }
    // The chain starts with the search pointed at a folder it does not create. This makes a real
    // one inside the test's temporary folder and points the search there, so it must run before
    // the facade is added.
    std::filesystem::path Streaming() {
        std::filesystem::create_directories(chain.dir.Path() / "streaming");
        KestrunSDKNS::KestrunSDKConfig::SetStreamingAssetsPath(chain.dir.Path() / "streaming");
        return chain.dir.Path() / "streaming";
    }
    // The configuration texts as the SDK received them, one per init call. Comparing the whole
    // list checks the text and also that init was called exactly once.
    std::vector<std::string> InitTexts() const {
        std::vector<std::string> texts;
        for (auto& c : chain.sdk->Calls())
            if (c.method == "init") texts.push_back(plat::HostString(c.args[0]));
        return texts;
    }
};

INSTANTIATE_TEST_SUITE_P(Delivery, SdkFacadeTest, ::testing::Values(Delivery::Sync, Delivery::Thread),
                         DeliveryName);

TEST_P(SdkFacadeTest, StartSubscribersEarlyLateAndReplaced) {
    KestrunSDK* facade = chain.AddFacade(chain.Config());
    int first = 0, second = 0, late = 0;
    // Replaced before the start report arrives, so this action must not run: there is one slot,
    // not a list of subscribers.
    facade->setInitSuccessDelegate([&](const InitSuccessResult&) { ++first; });
    facade->setInitSuccessDelegate([&](const InitSuccessResult& r) {
        ++second;
        EXPECT_TRUE(r.isSuccess);
    });
    ASSERT_TRUE(chain.RunUntil([&] { return facade->hasInit; }));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // Set after the start, so it must be called inside this very call. No frame is stepped before
    // the check.
    facade->setInitSuccessDelegate([&](const InitSuccessResult&) { ++late; });
    EXPECT_EQ(late, 1);
    chain.Frames(10);
    EXPECT_EQ(chain.sdk->InitReports(), 1);
    EXPECT_EQ(second, 1);
}

TEST_P(SdkFacadeTest, ASecondFacadeDestroysItsObjectAndStartsNothing) {
    KestrunSDK* facade = Started();
    plat::GameObject* other = plat::GameObject::Create("KestrunSDK2");
    // The handle turns null once the object is destroyed, whereas the raw pointer would be left
    // dangling and could not be tested.
    plat::Handle<plat::GameObject> otherHandle(other);
    other->AddComponent<KestrunSDK>();
    chain.Frames(3);
    EXPECT_EQ(otherHandle.get(), nullptr);
    EXPECT_EQ(KestrunSDK::instance(), facade);
    auto names = chain.sdk->CallNames();
    // The count is still 1 from the first facade, so the second one must step aside before it
    // reaches the SDK.
    EXPECT_EQ(std::count(names.begin(), names.end(), "init"), 1);
}

TEST_P(SdkFacadeTest, AnExistingReceiverChildIsReused) {
    plat::GameObject* object = plat::GameObject::Create("KestrunSDK");
    // The child exists before the facade component is added. The facade has to find it by name and
    // put its callback component on it; making another would give a child count of 2.
    plat::GameObject::Create(KestrunSDK::ReceiverName, object->transform());
    object->AddComponent<KestrunSDK>()->configTextAndroid = chain.Config();
    chain.Frames(2);
    EXPECT_EQ(object->transform()->childCount(), 1);
    EXPECT_NE(
        object->transform()->GetChild(0)->gameObject()->GetComponent<KestrunSDKNS::KestrunSDKCallback>(),
        nullptr);
}

TEST_P(SdkFacadeTest, AJsonLookingFileIsPassedOverForTheNextName) {
    Streaming();
    // The text begins and ends with a brace, so it is refused and the search goes on to the next
    // name.
    WriteStreaming("KestrunSDKConfig.txt", "{\"appKey\": \"x\"}");
    WriteStreaming("KestrunSDKConfig.json", "  appKey=opaque;\ndelivery=sync\n  ");
    KestrunSDK* facade = chain.AddFacade(std::nullopt);
    ASSERT_TRUE(chain.RunUntil([&] { return facade->hasInit; }));
    // Taken from the second file, as one line with the ends trimmed.
    EXPECT_EQ(InitTexts(), std::vector<std::string>{"appKey=opaque;delivery=sync"});
}

TEST_P(SdkFacadeTest, ABlankFirstFileEndsTheSearchWithoutStarting) {
    Streaming();
    // Blank is treated differently from refused: a file of white space ends the search, so the
    // usable .json file next to it must not be read.
    WriteStreaming("KestrunSDKConfig.txt", "  \n\t ");
    WriteStreaming("KestrunSDKConfig.json", "appKey=never");
    KestrunSDK* facade = chain.AddFacade(std::nullopt);
    chain.Frames(30);
    EXPECT_FALSE(facade->hasInit);
    EXPECT_TRUE(InitTexts().empty());
}

// The configuration is read as every outside file is: a FIFO, a device behind a link or a file past the
// limit is passed over at once, saying why, for the next name, instead of blocking or filling the game.
TEST_P(SdkFacadeTest, AFifoOrAnOversizedFileIsPassedOverForTheNextName) {
    const std::filesystem::path folder = Streaming();
    MakeFifo(folder / "KestrunSDKConfig.txt");
    // One byte past the limit, the smallest size that must be refused. A sparse file has that
    // length without its content being written to disk.
    MakeSparseFile(folder / "KestrunSDKConfig.json", KestrunSDKNS::KestrunSDKConfig::MaxBytes + 1);
    WriteStreaming("KestrunSDKConfig", "appKey=third;delivery=sync");
    // Has to exist before the facade is added, or the lines logged during the search would be
    // missed.
    plat::LogCapture log;
    KestrunSDK* facade = chain.AddFacade(std::nullopt);
    // Opening a FIFO for reading normally blocks until a writer opens it, which would hang the
    // whole test run. The helper frees such a wait and reports it, so false means that the search
    // did not block.
    EXPECT_FALSE(RunFreeingFifos([&] { chain.RunUntil([&] { return facade->hasInit; }, 120); },
                                 {folder / "KestrunSDKConfig.txt"}))
        << "the search waited for a writer";
    EXPECT_TRUE(facade->hasInit);
    EXPECT_EQ(InitTexts(), std::vector<std::string>{"appKey=third;delivery=sync"});
    EXPECT_TRUE(log.Contains("KestrunSDKConfig.txt is passed over: not a regular file"));
    EXPECT_TRUE(log.Contains("KestrunSDKConfig.json is passed over: larger than"));
}

TEST_P(SdkFacadeTest, AnEndlessDeviceBehindALinkIsPassedOverForTheNextName) {
    const std::filesystem::path folder = Streaming();
    // Reading to the end of such a file would not finish, so the search has to judge the kind of
    // file behind the link before it reads any content.
    MakeEndlessLink(folder / "KestrunSDKConfig.txt");
    WriteStreaming("KestrunSDKConfig.json", "appKey=next;delivery=sync");
    plat::LogCapture log;
    KestrunSDK* facade = chain.AddFacade(std::nullopt);
    ASSERT_TRUE(chain.RunUntil([&] { return facade->hasInit; }, 120));
    EXPECT_EQ(InitTexts(), std::vector<std::string>{"appKey=next;delivery=sync"});
    EXPECT_TRUE(log.Contains("KestrunSDKConfig.txt is passed over: not a regular file"));
}

TEST_P(SdkFacadeTest, LineFeedsAreRemovedAndOtherCharactersKept) {
    // Both line feeds go, while the carriage return and the space before "c" stay: "a=1;\r\nb=2;\n
    // c=3" becomes "a=1;\rb=2; c=3".
    EXPECT_EQ(KestrunSDKNS::KestrunSDKConfig::Accept("a=1;\r\nb=2;\n c=3"),
              std::optional<std::string>("a=1;\rb=2; c=3"));
    // One brace is enough to refuse a text, whether it opens the text or closes it.
    EXPECT_EQ(KestrunSDKNS::KestrunSDKConfig::Accept("{x"), std::nullopt);
    EXPECT_EQ(KestrunSDKNS::KestrunSDKConfig::Accept("x}"), std::nullopt);
}

TEST_P(SdkFacadeTest, IntoGameEventKeepsItsKeyOrderAndBlanksBecomeEmpty) {
    KestrunSDK* facade = Started();
    facade->UploadIntoGame("s1", "server1", "n1", "   ");
    auto calls = chain.sdk->Calls();
    // Checked with an assertion that stops the test, because the next line reads the first
    // argument of this same call. The role name of three spaces must arrive as an empty string
    // with its key kept.
    ASSERT_EQ(calls.back().method, "log");
    EXPECT_EQ(
        plat::HostString(calls.back().args[0]),
        R"({"eventName":"CLIENT_INTO_GAME","params":{"server_id":"s1","server_name":"server1","role_id":"n1","role_name":""}})");
}

TEST_P(SdkFacadeTest, PauseBeforeTheStartReportSendsNothing) {
    KestrunSDK* facade = chain.AddFacade(std::nullopt);  // never starts
    chain.Frames(5);
    // Called directly, without the engine, so that the facade's own check of the start is what
    // holds the calls back.
    facade->OnApplicationPause(true);
    facade->OnApplicationPause(false);
    auto names = chain.sdk->CallNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "onPause"), 0);
    KestrunSDK* started = facade;
    // The same facade can be started later by giving it a text and calling Init() by hand. The
    // count of 1 afterwards shows that the early pause was dropped and not saved up for the start.
    started->configTextAndroid = chain.Config();
    started->Init();
    ASSERT_TRUE(chain.RunUntil([&] { return started->hasInit; }));
    started->OnApplicationPause(true);
    names = chain.sdk->CallNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "onPause"), 1);
    EXPECT_EQ(chain.sdk->ContractViolations(), 0);
}

// The platform's pause reports (a minimised window, the app sent to the background) reach the SDK
// through the engine, only once it has started, one call for each change.
TEST_P(SdkFacadeTest, TheApplicationsPauseAndResumeReachTheSdkOnceItStarted) {
    // The application's pause state is shared by the whole process, so it is reset here and again
    // at the end to keep it out of other tests.
    plat::Application::Reset();
    KestrunSDK* facade = chain.AddFacade(std::nullopt);
    chain.Frames(2);
    // Fetches the call names anew on every use, so each check sees the calls made up to that
    // moment.
    auto count = [&](const char* name) {
        auto names = chain.sdk->CallNames();
        return std::count(names.begin(), names.end(), name);
    };
    // A pause is queued and takes effect while frames are stepped, which is why frames follow
    // every QueuePause before a count is read.
    plat::Application::QueuePause(true);
    chain.Frames(2);
    plat::Application::QueuePause(false);
    chain.Frames(2);
    EXPECT_EQ(count("onPause") + count("onResume"), 0);

    facade->configTextAndroid = chain.Config();
    facade->Init();
    ASSERT_TRUE(chain.RunUntil([&] { return facade->hasInit; }));
    plat::Application::QueuePause(true);
    chain.Frames(2);
    EXPECT_EQ(count("onPause"), 1);
    // A second report of the same state is no change, so the count must stay at 1.
    plat::Application::QueuePause(true);
    chain.Frames(2);
    EXPECT_EQ(count("onPause"), 1) << "still in the background";
    plat::Application::QueuePause(false);
    chain.Frames(2);
    EXPECT_EQ(count("onResume"), 1);
    EXPECT_EQ(chain.sdk->ContractViolations(), 0);
    plat::Application::Reset();
}

TEST_P(SdkFacadeTest, RemoteConfigurationReadersBeforeAndAfterTheFirstResult) {
    KestrunSDK* facade = chain.AddFacade(std::nullopt);
    int early = 0, late = 0;
    // Registered before any result, this reader stays registered and is called for both results,
    // ending at 2. The one added between them ends at 1; being called at registration and again
    // for the second result would make it 2.
    facade->getRemoteConfigAsync([&](const OnlineConfigResult&) { ++early; });
    OnlineConfigResult r;
    r.isSuccess = true;
    facade->fetchComplete(r);
    facade->getRemoteConfigAsync([&](const OnlineConfigResult&) { ++late; });
    facade->fetchComplete(r);
    EXPECT_EQ(early, 2);
    EXPECT_EQ(late, 1);
    ASSERT_TRUE(facade->getRemoteConfigSync().has_value());
}

TEST_P(SdkFacadeTest, AttributionIsDeliveredOnceToTheFirstListener) {
    KestrunSDK* facade = Started("attribution=1");
    // Gives the attribution time to arrive while nobody is listening. The listener set below must
    // then get it inside the registering call, as no frame runs before the check.
    chain.Frames(5);
    int first = 0, second = 0;
    facade->SetAttributionInfoListener([&](const AttributionInfo& info) {
        ++first;
        EXPECT_EQ(info.network, "organic");
    });
    EXPECT_EQ(first, 1);
    facade->SetAttributionInfoListener([&](const AttributionInfo&) { ++second; });
    // A second attribution after the delivery reaches neither listener: the first has had its one
    // call, and the second came too late for it.
    plat::HostInterop::Deliver(KestrunSDK::ReceiverName, "setAttributionInfo",
                               std::string(R"({"network":"later"})"));
    chain.Frames(3);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    // The attribution was stored for later runs.
    EXPECT_NE(plat::PlayerPrefs::GetString(KestrunSDKNS::AttributionHelper::PrefsKey), "");
}

}  // namespace
