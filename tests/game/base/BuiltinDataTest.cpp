/*
 * These tests drive the component that turns built-in text into build information and dictionary
 * entries, and the static reader that loads such text from disk. The fixture hangs one component
 * on an object in a fresh scene; a test assigns a text asset, calls the matching Init method, then
 * inspects the result and the captured log. A log capture has to exist before the call whose
 * messages it checks. The last test bypasses the component instance and reads real files below a
 * temporary content root.
 */
#include <gtest/gtest.h>

#include <string>

#include "GameMain/Scripts/BuiltinData/BuiltinDataComponent.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "support/HostileFiles.h"
#include "support/TempFolder.h"
#include "support/TestFiles.h"

namespace {

// Copies the bytes of the string without a terminating zero, so an empty string gives an asset
// that exists but holds no bytes. That is a different input from a null asset, and the tests below
// use both.
std::shared_ptr<plat::TextAsset> Text(const std::string& s) {
    return std::make_shared<plat::TextAsset>(std::vector<std::uint8_t>(s.begin(), s.end()));
}

class BuiltinDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::World::Instance().SetActiveScene(plat::World::Instance().CreateScene("t"));
        builtin = plat::GameObject::Create("entry")->AddComponent<Varnel::BuiltinDataComponent>();
    }
    // The world is a process-wide singleton, so it is reset after each test to keep one test's
    // scene from reaching the next. The raw pointer below does not own the component and must not
    // be used after this.
    void TearDown() override { plat::World::Instance().Reset(); }
    Varnel::BuiltinDataComponent* builtin = nullptr;
};

TEST_F(BuiltinDataTest, ParsesEveryKeyOfTheBuildInformation) {
    // The text also carries a key named Unknown with a number in it, so the parse has to succeed
    // despite a key that is not checked below. The {0} in the address must come through literally,
    // not filled in.
    builtin->m_BuildInfoTextAsset = Text(R"({"GameVersion":"1.2.0","InternalGameVersion":37,
        "CheckVersionUrl":"https://example.invalid/{0}/version.txt","WindowsAppUrl":"w","MacOSAppUrl":"m",
        "IOSAppUrl":"i","AndroidAppUrl":"a","Unknown":5})");
    builtin->InitBuildInfo();
    const Varnel::BuildInfo* info = builtin->GetBuildInfo();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->GameVersion, "1.2.0");
    EXPECT_EQ(info->InternalGameVersion, 37);
    EXPECT_EQ(info->CheckVersionUrl, "https://example.invalid/{0}/version.txt");
    // Each address is a different letter, so one comparison covers four fields: "w" + "m" + "i" +
    // "a" gives "wmia", and swapping any two fields would change the string.
    EXPECT_EQ(info->WindowsAppUrl + info->MacOSAppUrl + info->IOSAppUrl + info->AndroidAppUrl, "wmia");
}

TEST_F(BuiltinDataTest, EmptyObjectGivesDefaultsWithoutAWarning) {
    plat::LogCapture log;
    builtin->m_BuildInfoTextAsset = Text("{}");
    builtin->InitBuildInfo();
    ASSERT_NE(builtin->GetBuildInfo(), nullptr);
    EXPECT_EQ(builtin->GetBuildInfo()->InternalGameVersion, 0);
    EXPECT_TRUE(builtin->GetBuildInfo()->GameVersion.empty());
    EXPECT_FALSE(log.Contains(plat::LogLevel::Warning, "Parse build info failure."));
}

TEST_F(BuiltinDataTest, MissingEmptyOrBrokenBuildInformationLeavesItNull) {
    // Two outcomes are told apart. A null asset and an empty one count as absent and log at Info
    // level; text that is present but unusable logs a Warning. The last case is well-formed JSON,
    // yet an array where an object is needed, so it fails like the truncated text.
    struct Case {
        std::shared_ptr<plat::TextAsset> asset;
        plat::LogLevel level;
        const char* message;
    } cases[] = {
        {nullptr, plat::LogLevel::Info, "Build info can not be found or empty."},
        {Text(""), plat::LogLevel::Info, "Build info can not be found or empty."},
        {Text("{\"GameVersion\":"), plat::LogLevel::Warning, "Parse build info failure."},
        {Text("[1,2]"), plat::LogLevel::Warning, "Parse build info failure."},
    };
    for (auto& c : cases) {
        // A new capture for each case keeps an earlier message from satisfying a later check,
        // which matters because neighbouring cases expect the same text.
        plat::LogCapture log;
        builtin->m_BuildInfoTextAsset = c.asset;
        builtin->InitBuildInfo();
        EXPECT_EQ(builtin->GetBuildInfo(), nullptr) << c.message;
        EXPECT_TRUE(log.Contains(c.level, c.message)) << c.message;
    }
}

TEST_F(BuiltinDataTest, AnEmptyDefaultDictionaryIsReportedAndAddsNothing) {
    plat::LogCapture log;
    builtin->m_DefaultDictionaryTextAsset = Text("");
    builtin->InitDefaultDictionary();
    EXPECT_TRUE(log.Contains(plat::LogLevel::Info, "Default dictionary can not be found or empty."));
    // Empty text has to be turned away before parsing, so the parse warning must not follow the
    // Info message.
    EXPECT_FALSE(log.Contains(plat::LogLevel::Warning, "Parse default dictionary failure."));
}

// The built-in texts are read as every outside file is: a FIFO, a device behind a link or a file past the
// limit is refused at once, saying why, instead of blocking the start or filling the memory.
TEST_F(BuiltinDataTest, TextAssetsAreReadOnlyFromRegularFilesUpToTheLimit) {
    TempFolder root("varnel-builtin");
    plat::Paths::SetContentRoot(root.Path());
    const std::filesystem::path folder = root.Path() / "Assets/GameMain/BuiltinData";
    WriteFileBytes(folder / "BuildInfo.json", R"({"GameVersion":"1.2.0"})");
    // Reading a good file first shows that the relative path resolves against the content root, so
    // the null results further down come from the kind or size of the file and not from a wrong
    // path.
    auto good = Varnel::BuiltinDataComponent::ReadTextAsset("Assets/GameMain/BuiltinData/BuildInfo.json");
    ASSERT_NE(good, nullptr);
    EXPECT_EQ(good->Text(), R"({"GameVersion":"1.2.0"})");

    MakeFifo(folder / "Fifo.json");
    MakeEndlessLink(folder / "Zero.json");
    // One byte past the limit is the smallest size that must be refused. A sparse file reports
    // that size without its contents being written out.
    MakeSparseFile(folder / "Large.json", Varnel::BuiltinDataComponent::MaxTextAssetBytes + 1);
    const std::pair<const char*, const char*> hostile[] = {{"Fifo.json", "not a regular file"},
                                                           {"Zero.json", "not a regular file"},
                                                           {"Large.json", "larger than"}};
    for (const auto& [name, why] : hostile) {
        SCOPED_TRACE(name);
        plat::LogCapture log;
        const std::string asset = std::string("Assets/GameMain/BuiltinData/") + name;
        // Declared outside the lambda so that the result outlives the guarded call and can be
        // checked after it.
        std::shared_ptr<plat::TextAsset> read;
        // Opening a FIFO for reading normally blocks until a writer appears. The helper is handed
        // the FIFO's path so that a stuck read can be released, and a true result means it was
        // needed; the test then fails instead of hanging.
        EXPECT_FALSE(RunFreeingFifos([&] { read = Varnel::BuiltinDataComponent::ReadTextAsset(asset); },
                                     {folder / "Fifo.json"}))
            << "the read waited for a writer";
        EXPECT_EQ(read, nullptr);
        EXPECT_TRUE(log.Contains(plat::LogLevel::Warning,
                                 "Built-in text asset '" + asset + "' can not be read: " + why));
    }
    // The content root is static state, so it is put back to an empty path before the temporary
    // folder goes away.
    plat::Paths::SetContentRoot({});
}

}  // namespace
