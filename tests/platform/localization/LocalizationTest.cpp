/*
 * Tests text lookup from the locale up to loaded dictionaries: locale strings, ids and names
 * mapped to a Language, the LocalizationPackage with its texts per language and its fallback, and
 * the LocalizationModule, which loads dictionaries through the resource module and reports the
 * outcome as events. The package is one shared instance, so its tests reset it before and after
 * use. The module test has its own registry and temporary files, and has to update the registry
 * before it looks at the results.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/framework/ModuleRegistry.h"
#include "platform/framework/event/EventPool.h"
#include "platform/framework/localization/Language.h"
#include "platform/framework/localization/LocalizationEvents.h"
#include "platform/framework/localization/LocalizationModule.h"
#include "platform/framework/localization/LocalizationPackage.h"
#include "platform/framework/resource/ResourceModule.h"

using namespace plat;

TEST(Language, SystemLanguageFollowsTheLocale) {
    struct Case {
        const char* locale;
        Language language;
    } cases[] = {
        {"fr_FR.UTF-8", Language::French},
        {"de_DE", Language::German},
        {"zh_TW.UTF-8", Language::ChineseTraditional},
        {"zh_CN", Language::ChineseSimplified},
        {"zh", Language::ChineseSimplified},
        {"hi_IN", Language::Hindi},
        {"ar_EG.UTF-8@x", Language::Arabic},
        {"C", Language::Unspecified},
        {"POSIX", Language::Unspecified},
        {"", Language::Unspecified},
    };
    // Encoding and modifier suffixes do not matter, and the region counts for Chinese: zh_TW is
    // traditional, while zh_CN and a bare zh are simplified. C and POSIX name no language.
    for (const Case& c : cases) EXPECT_EQ(LanguageFromLocale(c.locale), c.language) << c.locale;
    EXPECT_STREQ(LanguageName(Language::ChineseSimplified), "ChineseSimplified");
    EXPECT_EQ(LanguageFromId(99), Language::Unspecified);
    EXPECT_EQ(LanguageFromName("Hindi"), Language::Hindi);
}

TEST(LocalizationPackage, MissingTextsFallBackWithOneWarningPerLanguage) {
    LocalizationPackage& p = LocalizationPackage::Instance();
    p.Reset();
    // The list order is also the stepping order, and the last argument names the fallback
    // language.
    p.Configure({{10, "English"}, {14, "French"}, {42, "Hindi"}}, 10);
    p.SetTextNames({{30, "UIAgreementForm_titleBg_title"}});
    p.SetText(10, 30, "Terms");
    p.SetText(10, 31, "Accept");
    p.SetText(14, 30, "Conditions");
    p.SetCurrentLanguage(14);
    LogCapture log;
    EXPECT_EQ(p.GetText(30), "Conditions");
    // French has no text 31, so the English one is given. Reading it twice must still log a single
    // warning.
    EXPECT_EQ(p.GetText(31), "Accept");
    EXPECT_EQ(p.GetText(31), "Accept");
    EXPECT_EQ(log.Count("fall back"), 1);
    EXPECT_EQ(p.GetText("UIAgreementForm_titleBg_title"), "Conditions");
    // An unknown name comes back as it is, not as an empty text.
    EXPECT_EQ(p.GetText("NoSuchName"), "NoSuchName");
    p.SetCurrentLanguage(99);
    EXPECT_EQ(p.CurrentLanguage(), 10) << "an unsupported language gives the fallback";
    // The current language is 10, the first in the list: the next is 14, and the previous wraps
    // round to 42, the last.
    EXPECT_EQ(p.NextLanguage(), 14);
    EXPECT_EQ(p.PreviousLanguage(), 42) << "stepping wraps around";
    p.Reset();
}

TEST(LocalizationPackage, LoadReadsEachLanguageFileAndSkipsBadEntries) {
    LocalizationPackage& p = LocalizationPackage::Instance();
    p.Reset();
    p.Configure({{10, "English"}, {1, "Arabic"}, {40, "ChineseSimplified"}}, 10);
    std::map<std::string, std::string> files = {
        {"T/English.json", R"({"0":"OK","5":"Five","x":"bad id","6":7})"},
        {"T/Arabic.json", "not json"},
    };
    LogCapture log;
    // Load gets its files through a callback, so the test needs none on disk; nullopt stands for a
    // file that does not exist.
    int read = p.Load(
        [&](const std::string& path) -> std::optional<std::string> {
            auto it = files.find(path);
            if (it == files.end()) return std::nullopt;
            return it->second;
        },
        "T");
    // Only English counts. Its entry "x" has no numeric id and entry 6 is not a string, yet those
    // two are skipped without losing the rest of the file.
    EXPECT_EQ(read, 1);
    EXPECT_EQ(p.GetText(5), "Five");
    EXPECT_FALSE(p.HasText(10, 6));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "T/Arabic.json"));
    EXPECT_TRUE(log.Contains("T/ChineseSimplified.json"));
    p.Reset();
}

namespace {
struct PlainHelper : ILocalizationHelper {
    bool ParseData(LocalizationModule& l, const std::string& text, void*) override {
        // "key=value" lines
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = text.find('\n', start);
            // The last line may lack a newline; its end is then the text's end, and start moves
            // past the size and stops the loop.
            if (end == std::string::npos) end = text.size();
            std::string line = text.substr(start, end - start);
            std::size_t eq = line.find('=');
            // Splits at the first '=', so a value may contain more of them. Lines without one are
            // skipped, but a key that AddRawString refuses fails the whole dictionary.
            if (eq != std::string::npos && !l.AddRawString(line.substr(0, eq), line.substr(eq + 1)))
                return false;
            start = end + 1;
        }
        return true;
    }
};
struct Seen {
    std::vector<std::string> ok, failed;
    void OnOk(void*, GameEventArgs& e) {
        // The cast holds because this handler is subscribed under the success event's id only;
        // OnFailed relies on the same rule.
        ok.push_back(static_cast<LoadDictionarySuccessEventArgs&>(e).DictionaryAssetName);
    }
    void OnFailed(void*, GameEventArgs& e) {
        failed.push_back(static_cast<LoadDictionaryFailureEventArgs&>(e).DictionaryAssetName);
    }
};
}  // namespace

TEST(LocalizationModule, DictionariesLoadThroughTheResourceModuleAndRefuseDuplicateKeys) {
    namespace fs = std::filesystem;
    fs::path root = fs::temp_directory_path() / ("varnel-dict-" + std::to_string(::getpid()));
    fs::create_directories(root / "Assets");
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is loaded.
    std::ofstream(root / "Assets/Good.txt") << "Hello=Hi {0}\nBye=Bye";
    std::ofstream(root / "Assets/Dup.txt") << "Hello=Again";
    ModuleRegistry registry;
    registry.Get<ResourceModule>().SetReadOnlyPath(root);
    auto& l = registry.Get<LocalizationModule>();
    auto& events = registry.Get<EventPool>();
    l.SetHelper(std::make_shared<PlainHelper>());
    Seen seen;
    events.Subscribe(LoadDictionarySuccessEventArgs::EventId, EventHandler::Of(&seen, &Seen::OnOk));
    events.Subscribe(LoadDictionaryFailureEventArgs::EventId, EventHandler::Of(&seen, &Seen::OnFailed));
    l.ReadData("Assets/Good.txt");
    l.ReadData("Assets/Dup.txt");
    l.ReadData("Assets/Missing.txt");
    // Gives the loads and the events they raise time to arrive before the checks.
    for (int i = 0; i < 3; ++i) registry.Update(0.016f, 0.016f);
    EXPECT_EQ(seen.ok, std::vector<std::string>{"Assets/Good.txt"});
    EXPECT_EQ(seen.failed, (std::vector<std::string>{"Assets/Dup.txt", "Assets/Missing.txt"}));
    // Also shows that the refused duplicate did not replace the first "Hello".
    EXPECT_EQ(l.GetString("Hello", 3), "Hi 3");
    EXPECT_EQ(l.GetString("Absent"), "<NoKey>Absent");
    EXPECT_FALSE(l.AddRawString("", "x"));
    // The handlers point at seen, which is destroyed before the registry because it was declared
    // later.
    events.UnsubscribeOwner(&seen);
}
