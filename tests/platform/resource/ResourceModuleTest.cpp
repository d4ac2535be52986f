/*
 * Exercises resource loading from a packaged folder, and then the update path that fetches newer
 * files from a local HTTP server into a writable folder. Publish builds a version list and serves
 * it with its packed files; RunUpdate drives a Fixture through checking the version, fetching the
 * list, checking the resources and updating them, and returns what was observed. Answers arrive
 * during frames, so a test has to pump the registry before it looks at results. The update tests
 * change one part of what is published or expected and then look at the outcome and the folder on
 * disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/core/Log.h"
#include "platform/core/SafeResourcePath.h"
#include "platform/core/Sha256.h"
#include "platform/framework/ModuleRegistry.h"
#include "platform/framework/event/EventPool.h"
#include "platform/framework/resource/ResourceEvents.h"
#include "platform/framework/resource/ResourceModule.h"
#include "platform/framework/web/HttpClient.h"
#include "support/LoopbackHttpServer.h"
#include "support/TestFiles.h"

namespace fs = std::filesystem;
using namespace plat;

namespace {

// Gives a test an empty folder of its own. The process id keeps runs side by side apart, and
// anything left under the same name is deleted first, so two calls with one name in a process
// would wipe each other's files.
fs::path FreshDir(const std::string& name) {
    fs::path dir = fs::temp_directory_path() / ("varnel-resource-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// The registry is declared first because the two references are initialised from it, in
// declaration order. They point into this registry, so they are valid just as long as the fixture
// is.
struct Fixture {
    ModuleRegistry registry;
    ResourceModule& resources = registry.Get<ResourceModule>();
    EventPool& events = registry.Get<EventPool>();
    void Frame() { registry.Update(1.0f / 60, 1.0f / 60); }
    // Frames until `done` or a bound is reached; downloads finish on another thread.
    template <class F>
    void FramesUntil(F done, int maxFrames = 2000) {
        // At 2 ms or more per round, 2000 frames give a download at least 4 seconds. Running out
        // of frames is not reported here, so the caller has to check its own flag afterwards.
        for (int i = 0; i < maxFrames && !done(); ++i) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
};

}  // namespace

TEST(ResourceModule, LoadAnswersAtALaterUpdateAndNamesMissingAssets) {
    fs::path root = FreshDir("load");
    WriteFileBytes(root / "Assets/GameMain/Configs/DefaultConfig.txt", "Key\tValue\n");
    Fixture f;
    f.resources.SetReadOnlyPath(root);
    std::string text, failedName;
    // Starts as Success so that the NotExist expected below can have come from the failure
    // callback alone.
    LoadResourceStatus failedStatus = LoadResourceStatus::Success;
    LoadAssetCallbacks callbacks;
    callbacks.success = [&](const std::string&, std::shared_ptr<Asset> asset, float, void*) {
        text = std::dynamic_pointer_cast<TextAsset>(asset)->Text();
    };
    // Both failing requests write the same two variables, so what remains is the last answer.
    // Expecting the outside name below therefore also checks that answers come in the order of the
    // requests.
    callbacks.failure = [&](const std::string& name, LoadResourceStatus status, const std::string&, void*) {
        failedName = name;
        failedStatus = status;
    };
    f.resources.LoadAsset("Assets/GameMain/Configs/DefaultConfig.txt", callbacks);
    f.resources.LoadAsset("Assets/GameMain/Configs/Missing.txt", callbacks);
    // A name that climbs out of the folder gets the same status as a missing file, NotExist.
    f.resources.LoadAsset("../outside.txt", callbacks);
    EXPECT_TRUE(text.empty()) << "never answered inside the request";
    f.Frame();
    EXPECT_EQ(text, "Key\tValue\n");
    EXPECT_EQ(failedStatus, LoadResourceStatus::NotExist);
    EXPECT_EQ(failedName, "../outside.txt");
}

// One registered decoder gets a file it can turn into an asset and a file it rejects, which covers
// both ways out of a decoder.
TEST(ResourceModule, DecodersAreChosenByExtension) {
    fs::path root = FreshDir("decode");
    WriteFileBytes(root / "Assets/GameMain/A.upper", "abc");
    WriteFileBytes(root / "Assets/GameMain/B.upper", "");
    // Registration goes through the class, before the fixture and its module are created, so it is
    // not tied to one module instance.
    ResourceModule::RegisterDecoder(
        ".upper",
        [](ResourceModule&, const std::string&, std::vector<std::uint8_t> bytes,
           std::string& error) -> std::shared_ptr<Asset> {
            // A decoder reports failure by filling the error and returning null; the empty B.upper
            // takes this way and ends in the failure callback.
            if (bytes.empty()) {
                error = "empty";
                return nullptr;
            }
            std::string s(bytes.begin(), bytes.end());
            for (char& c : s) c = static_cast<char>(std::toupper(c));
            return std::make_shared<AssetOf<std::string>>(std::make_shared<std::string>(s));
        });
    Fixture f;
    f.resources.SetReadOnlyPath(root);
    std::string got;
    LoadResourceStatus status = LoadResourceStatus::Success;
    LoadAssetCallbacks callbacks;
    callbacks.success = [&](const std::string&, std::shared_ptr<Asset> a, float, void*) {
        // The value is asked for as std::string, the same type the decoder wrapped in AssetOf.
        got = *AssetValue<std::string>(a);
    };
    callbacks.failure = [&](const std::string&, LoadResourceStatus s, const std::string&, void*) {
        status = s;
    };
    f.resources.LoadAsset("Assets/GameMain/A.upper", callbacks);
    f.resources.LoadAsset("Assets/GameMain/B.upper", callbacks);
    f.Frame();
    EXPECT_EQ(got, "ABC");
    // B.upper exists but does not decode, so its status is AssetError and not the NotExist of a
    // missing file.
    EXPECT_EQ(status, LoadResourceStatus::AssetError);
}

// The refused names cover an empty name, absolute paths, dot segments, empty segments, a
// backslash, a drive prefix and a trailing slash. A single letter without a folder is still a
// plain name.
TEST(SafeResourcePath, OnlyPlainRelativeNamesAreAccepted) {
    struct Case {
        const char* name;
        bool safe;
    } cases[] = {
        {"Assets/GameMain/Configs/DefaultConfig.txt", true},
        {"a", true},
        {"", false},
        {"/etc/passwd", false},
        {"../x", false},
        {"Assets/../../x", false},
        {"Assets/./x", false},
        {"Assets//x", false},
        {"Assets\\x", false},
        {"C:x", false},
        {"Assets/x/", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsSafeResourceName(c.name), c.safe) << c.name;
    // The explicit length of 3 keeps the zero byte inside the string. Passed as a C string the
    // name would end after "a" and look acceptable.
    EXPECT_FALSE(IsSafeResourceName(std::string("a\0b", 3)));
}

// The requested name is plain and would pass the name check, so the refusal has to come from
// looking at the folders on disk.
TEST(SafeResourcePath, ALinkOnTheWayIsRefused) {
    fs::path root = FreshDir("link");
    fs::path outside = FreshDir("link-outside");
    fs::create_directory_symlink(outside, root / "Assets");
    std::string why;
    EXPECT_FALSE(ConfinedPath(root, "Assets/x.txt", &why).has_value());
    EXPECT_NE(why.find("symbolic link"), std::string::npos);
    // Nothing named Other exists yet, and that is accepted: a file about to be written has no
    // folder at first.
    EXPECT_TRUE(ConfinedPath(root, "Other/x.txt").has_value());
}

// Checks the address rule alone, without opening a connection. Plain http passes for the three
// spellings of the local machine, but not for a private-network address, and a loopback host does
// not make another scheme acceptable.
TEST(HttpClient, OnlyHttpsOrLoopbackHttpIsFetched) {
    struct Case {
        const char* url;
        bool allowed;
    } cases[] = {
        {"https://example.invalid/version.json", true},
        {"http://127.0.0.1:8080/v", true},
        {"http://localhost/v", true},
        {"http://[::1]:9/v", true},
        {"http://example.invalid/v", false},
        {"http://10.0.0.1/v", false},
        {"file:///etc/passwd", false},
        {"ftp://127.0.0.1/v", false},
        {"not a url", false},
    };
    for (const Case& c : cases) EXPECT_EQ(HttpClient::IsAllowedUrl(c.url), c.allowed) << c.url;
}

// ---- The updatable path, end to end against a local server ----------------------------------------------

namespace {

// What a client is told about a version: length and hash describe the JSON text of the list,
// zipLength and zipHash describe its packed bytes. RunUpdate hands these four to
// UpdateVersionList, so changing one makes the expectation disagree with what is served.
struct Published {
    VersionList list;
    std::string zippedList;
    int length = 0, hash = 0, zipLength = 0, zipHash = 0;
};

// Returns the packed bytes as a string, the form in which the tests serve, hash and cut them.
std::string Zip(const std::string& text) {
    auto z = Deflate(text.data(), text.size());
    return std::string(z.begin(), z.end());
}

// Describes the content twice, before and after packing, with a length and a digest for each. The
// entry is put into group "0", the group that RunUpdate later asks to have updated.
VersionListEntry EntryFor(const std::string& name, const std::string& content) {
    std::string zipped = Zip(content);
    VersionListEntry e;
    e.Name = name;
    e.Length = static_cast<std::int64_t>(content.size());
    e.Sha256 = Sha256::HexOf(content);
    e.ZipLength = static_cast<std::int64_t>(zipped.size());
    e.ZipSha256 = Sha256::HexOf(zipped);
    e.Groups = {"0"};
    return e;
}

// Serves each file packed, under its name plus ".z", and then the list that describes them. A body
// in servedInstead replaces what is sent, while the entry still describes the true content; that
// gap is how a test fakes a damaged download.
Published Publish(LoopbackHttpServer& server, int version,
                  const std::vector<std::pair<std::string, std::string>>& files,
                  const std::map<std::string, std::string>& servedInstead = {}) {
    Published p;
    p.list.InternalResourceVersion = version;
    for (const auto& [name, content] : files) {
        p.list.Resources.push_back(EntryFor(name, content));
        auto instead = servedInstead.find(name);
        server.Serve("/" + name + ".z", instead != servedInstead.end() ? instead->second : Zip(content));
    }
    std::string json = p.list.ToJson();
    p.zippedList = Zip(json);
    p.length = static_cast<int>(json.size());
    p.hash = HashCodeOf(json.data(), json.size());
    p.zipLength = static_cast<int>(p.zippedList.size());
    p.zipHash = HashCodeOf(p.zippedList.data(), p.zippedList.size());
    // The longest name is 13 characters, 8 hex digits and 4 for the extension, 26 with the closing
    // zero, so 40 is enough.
    char name[40];
    // The hash of the unpacked JSON is part of the name. The cast makes a negative hash print as
    // its 32-bit pattern, so -1 gives ffffffff.
    std::snprintf(name, sizeof(name), "/VersionList.%08x.dat", static_cast<unsigned>(p.hash));
    server.Serve(name, p.zippedList);
    return p;
}

// Collects the outcome of one run. The result flag means something only once updated is true,
// since it is also false when the update was never reached.
struct UpdateRun {
    bool listOk = false, listFailed = false, checked = false, updated = false, result = false;
    int failures = 0, successes = 0, starts = 0;
    std::string lastError;
};

// Takes a fixture whose paths, mode and address are already set through the whole update. Each
// step is started after the previous one has answered, and a wait that runs out leaves its flag
// false for the test to find.
UpdateRun RunUpdate(Fixture& f, const Published& p) {
    UpdateRun run;
    // Counts the events of single files. It writes through a pointer into the result, so both must
    // exist for as long as frames are delivered.
    struct Listener {
        UpdateRun* run;
        void OnStart(void*, GameEventArgs&) { ++run->starts; }
        void OnSuccess(void*, GameEventArgs&) { ++run->successes; }
        void OnFailure(void*, GameEventArgs& e) {
            ++run->failures;
            run->lastError = static_cast<ResourceUpdateFailureEventArgs&>(e).ErrorMessage;
        }
    } listener{&run};
    f.events.Subscribe(ResourceUpdateStartEventArgs::EventId,
                       EventHandler::Of(&listener, &Listener::OnStart));
    f.events.Subscribe(ResourceUpdateSuccessEventArgs::EventId,
                       EventHandler::Of(&listener, &Listener::OnSuccess));
    f.events.Subscribe(ResourceUpdateFailureEventArgs::EventId,
                       EventHandler::Of(&listener, &Listener::OnFailure));
    // The helper expects a writable folder that does not hold this version yet; otherwise there
    // would be nothing to update.
    EXPECT_EQ(f.resources.CheckVersionList(p.list.InternalResourceVersion),
              CheckVersionListResult::NeedUpdate);
    UpdateVersionListCallbacks callbacks;
    callbacks.success = [&](const std::string&, const std::string&) { run.listOk = true; };
    callbacks.failure = [&](const std::string&, const std::string& error) {
        run.listFailed = true;
        run.lastError = error;
    };
    f.resources.UpdateVersionList(p.length, p.hash, p.zipLength, p.zipHash, callbacks);
    f.FramesUntil([&] { return run.listOk || run.listFailed; });
    // After a refused list the later steps are skipped, so checked and updated stay false.
    if (run.listOk) {
        f.resources.CheckResources([&](int, int, int, std::int64_t, std::int64_t) { run.checked = true; });
        f.FramesUntil([&] { return run.checked; });
        f.resources.UpdateResources("0", [&](const ResourceGroup&, bool ok) {
            run.updated = true;
            run.result = ok;
        });
        f.FramesUntil([&] { return run.updated; });
        f.Frame();  // deliver the last events
    }
    // The listener is a local and the event pool outlives it, so it has to be unsubscribed before
    // returning.
    f.events.UnsubscribeOwner(&listener);
    return run;
}

}  // namespace

// The packaged folder holds an older copy of one of the two published files, so reading "new
// config" at the end proves the writable folder takes precedence.
TEST(ResourceUpdate, AGoodUpdateIsVerifiedAppliedAndReadInsteadOfThePackagedFile) {
    LoopbackHttpServer server;
    fs::path root = FreshDir("update-ro"), rw = FreshDir("update-rw");
    WriteFileBytes(root / "Assets/GameMain/Configs/DefaultConfig.txt", "old");
    Published p = Publish(server, 5,
                          {{"Assets/GameMain/Configs/DefaultConfig.txt", "new config"},
                           {"Assets/GameMain/Localization/English/Dictionaries/Default.json", "[]"}});
    Fixture f;
    f.resources.SetReadOnlyPath(root);
    f.resources.SetReadWritePath(rw);
    f.resources.SetResourceMode(ResourceMode::Updatable);
    f.resources.SetUpdatePrefixUri(server.BaseUrl());
    UpdateRun run = RunUpdate(f, p);
    ASSERT_TRUE(run.listOk) << run.lastError;
    EXPECT_TRUE(run.result);
    // Two files were published, and neither matches something already present, so there are two
    // successes.
    EXPECT_EQ(run.successes, 2);
    EXPECT_EQ(run.failures, 0);
    EXPECT_TRUE(f.resources.GetResourceGroup("0")->Ready());
    EXPECT_EQ(ReadFileBytes(rw / "Assets/GameMain/Configs/DefaultConfig.txt"), "new config");
    EXPECT_EQ(ReadFileBytes(root / "Assets/GameMain/Configs/DefaultConfig.txt"), "old")
        << "packaged content untouched";

    std::string loaded;
    LoadAssetCallbacks callbacks;
    callbacks.success = [&](const std::string&, std::shared_ptr<Asset> a, float, void*) {
        loaded = std::dynamic_pointer_cast<TextAsset>(a)->Text();
    };
    f.resources.LoadAsset("Assets/GameMain/Configs/DefaultConfig.txt", callbacks);
    f.Frame();
    EXPECT_EQ(loaded, "new config");

    // A second start sees the stored list and needs no update.
    Fixture again;
    // This fixture gets no server address and no packaged folder, so Updated can be answered only
    // from what the first run stored in the writable folder.
    again.resources.SetReadWritePath(rw);
    again.resources.SetResourceMode(ResourceMode::Updatable);
    EXPECT_EQ(again.resources.CheckVersionList(5), CheckVersionListResult::Updated);
}

// The list is correct in all three cases and just the file body is wrong: a valid archive of other
// text, the first 5 bytes of the right one, and the right one with 8 bytes added.
TEST(ResourceUpdate, TamperedOrWrongLengthResourcesAreRefusedRetriedAndNeverWritten) {
    struct Case {
        const char* what;
        std::string served;
    } cases[] = {
        {"tampered", Zip("evil config")},  // a valid archive of other content: the digest catches it
        {"truncated", Zip("new config").substr(0, 5)},
        {"longer", Zip("new config") + "trailing"},
    };
    for (const Case& c : cases) {
        // Server, folders and fixture are new for each case, so request counts and stored files do
        // not carry over.
        LoopbackHttpServer server;
        fs::path root = FreshDir(std::string("bad-ro-") + c.what),
                 rw = FreshDir(std::string("bad-rw-") + c.what);
        const std::string name = "Assets/GameMain/Configs/DefaultConfig.txt";
        Published p = Publish(server, 6, {{name, "new config"}}, {{name, c.served}});
        Fixture f;
        LogCapture log;
        f.resources.SetReadOnlyPath(root);
        f.resources.SetReadWritePath(rw);
        f.resources.SetResourceMode(ResourceMode::Updatable);
        f.resources.SetUpdatePrefixUri(server.BaseUrl());
        UpdateRun run = RunUpdate(f, p);
        ASSERT_TRUE(run.listOk) << c.what;
        // Giving up still calls the completion callback, with false, so a caller waiting for the
        // end is not left hanging.
        EXPECT_TRUE(run.updated) << c.what;
        EXPECT_FALSE(run.result) << c.what;
        // The retry count is the total number of attempts, the first included: a count of 3 would
        // mean 3 starts, 3 failures and 3 requests, not 4.
        EXPECT_EQ(run.failures, f.resources.UpdateRetryCount()) << c.what;
        EXPECT_EQ(run.starts, f.resources.UpdateRetryCount()) << c.what;
        EXPECT_EQ(server.RequestCount("/" + name + ".z"), f.resources.UpdateRetryCount()) << c.what;
        EXPECT_FALSE(fs::exists(rw / name)) << c.what;
        EXPECT_FALSE(fs::exists(rw / "LocalVersionList.json"))
            << c.what << ": no list names an unverified file";
    }
}

// One bad name must spoil the list as a whole, although its first entry is good and could be
// fetched.
TEST(ResourceUpdate, AVersionListNamingAPathOutsideTheFolderIsRefusedWhole) {
    LoopbackHttpServer server;
    fs::path rw = FreshDir("escape-rw");
    Published p = Publish(server, 7, {{"Assets/ok.txt", "ok"}});
    // Re-publish a list whose second entry climbs out of the folder.
    VersionList evil = p.list;
    // The entry is built as a valid one and renamed afterwards, so its lengths and digests hold
    // and the name is the one thing to object to.
    evil.Resources.push_back(EntryFor("Assets/ok.txt", "x"));
    evil.Resources.back().Name = "../../escaped.txt";
    std::string json = evil.ToJson();
    std::string zipped = Zip(json);
    char path[40];
    std::snprintf(path, sizeof(path), "/VersionList.%08x.dat",
                  static_cast<unsigned>(HashCodeOf(json.data(), json.size())));
    server.Serve(path, zipped);
    // The expected values are recomputed for the altered list, so it passes the length and hash
    // checks and the refusal comes from reading its content. The version number stays 7.
    Published bad = p;
    bad.length = static_cast<int>(json.size());
    bad.hash = HashCodeOf(json.data(), json.size());
    bad.zipLength = static_cast<int>(zipped.size());
    bad.zipHash = HashCodeOf(zipped.data(), zipped.size());

    Fixture f;
    f.resources.SetReadWritePath(rw);
    f.resources.SetResourceMode(ResourceMode::Updatable);
    f.resources.SetUpdatePrefixUri(server.BaseUrl());
    UpdateRun run = RunUpdate(f, bad);
    EXPECT_TRUE(run.listFailed);
    EXPECT_NE(run.lastError.find("unsafe resource name"), std::string::npos) << run.lastError;
    // Two steps up from the writable folder is where the name would have landed.
    EXPECT_FALSE(fs::exists(rw.parent_path().parent_path() / "escaped.txt"));
    // Still empty: neither the good entry nor the list itself was stored.
    EXPECT_TRUE(fs::is_empty(rw));
}

TEST(ResourceUpdate, AVersionListThatDoesNotMatchItsHashCodesIsRefused) {
    LoopbackHttpServer server;
    Published p = Publish(server, 8, {{"Assets/ok.txt", "ok"}});
    Published wrong = p;
    // Flipping one bit makes the expected packed hash wrong. The file name is built from the other
    // hash, so the list is still found and the comparison has to refuse it.
    wrong.zipHash ^= 1;
    Fixture f;
    f.resources.SetReadWritePath(FreshDir("hash-rw"));
    f.resources.SetResourceMode(ResourceMode::Updatable);
    f.resources.SetUpdatePrefixUri(server.BaseUrl());
    UpdateRun run = RunUpdate(f, wrong);
    EXPECT_TRUE(run.listFailed);
    EXPECT_NE(run.lastError.find("hash code"), std::string::npos) << run.lastError;
}
