#include <gtest/gtest.h>

#include <string>

#include "GameMain/Scripts/BuiltinData/BuiltinDataComponent.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace {

std::shared_ptr<plat::TextAsset> Text(const std::string& s) {
    return std::make_shared<plat::TextAsset>(std::vector<std::uint8_t>(s.begin(), s.end()));
}

class BuiltinDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::World::Instance().SetActiveScene(plat::World::Instance().CreateScene("t"));
        builtin = plat::GameObject::Create("entry")->AddComponent<Varnel::BuiltinDataComponent>();
    }
    void TearDown() override { plat::World::Instance().Reset(); }
    Varnel::BuiltinDataComponent* builtin = nullptr;
};

TEST_F(BuiltinDataTest, ParsesEveryKeyOfTheBuildInformation) {
    builtin->m_BuildInfoTextAsset = Text(R"({"GameVersion":"1.2.0","InternalGameVersion":37,
        "CheckVersionUrl":"https://example.invalid/{0}/version.txt","WindowsAppUrl":"w","MacOSAppUrl":"m",
        "IOSAppUrl":"i","AndroidAppUrl":"a","Unknown":5})");
    builtin->InitBuildInfo();
    const Varnel::BuildInfo* info = builtin->GetBuildInfo();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->GameVersion, "1.2.0");
    EXPECT_EQ(info->InternalGameVersion, 37);
    EXPECT_EQ(info->CheckVersionUrl, "https://example.invalid/{0}/version.txt");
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
    EXPECT_FALSE(log.Contains(plat::LogLevel::Warning, "Parse default dictionary failure."));
}

}  // namespace
