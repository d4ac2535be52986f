// Saves and settings files that a hostile or unlucky user put in place: each is damage (moved aside, the
// backup read), never a crash, a hang, an unbounded read or a write through a planted link.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/core/JsonReader.h"
#include "platform/core/Log.h"
#include "platform/framework/setting/SettingStore.h"
#include "platform/serial/KeyValueFile.h"
#include "platform/serial/SaveFile.h"
#include "support/TempFolder.h"
#include "support/TestFiles.h"

namespace fs = std::filesystem;

namespace {

// Wraps inner in depth arrays, so Nested(2) gives [[1]]. The depth must not be negative, since it
// becomes a string length.
std::string Nested(int depth, std::string_view inner = "1") {
    return std::string(depth, '[') + std::string(inner) + std::string(depth, ']');
}

// Adds 1 for each entry whose name contains ".damaged-", the mark of a file moved aside. It looks
// at this folder only, not below it.
int CountDamaged(const fs::path& folder) {
    int n = 0;
    for (auto& e : fs::directory_iterator(folder))
        n += e.path().filename().string().find(".damaged-") != std::string::npos;
    return n;
}

// The generation number is the only content, so reading it back tells which of the two files a
// document came from.
nlohmann::json Doc(int generation) {
    return {{"userData", {{"generation", generation}}}};
}

// The at() calls throw when a key is absent, so a document of the wrong shape fails the test
// instead of passing with a default.
int Generation(const nlohmann::json& doc) {
    return doc.at("userData").at("generation").get<int>();
}

// A good save (generation 2) with a good backup (generation 1) in a fresh folder.
fs::path TwoGenerations(const TempFolder& dir) {
    fs::path path = dir.Path() / "userData.sav";
    plat::SaveFile writer(path);
    // EXPECT and not ASSERT, because a fatal assertion can only be used in a function that returns
    // void. The second write turns generation 1 into the backup.
    EXPECT_TRUE(writer.Write(Doc(1)));
    EXPECT_TRUE(writer.Write(Doc(2)));
    return path;
}

// Each case replaces the good main file, reads it through a new SaveFile, then saves again. Both
// halves matter: recovery has to work once, and the save after it must leave a main file that can
// be read.
TEST(SaveFileHostile, EachHostileSaveIsDamageAndTheBackupIsRead) {
    struct Case {
        const char* name;
        // Called with the path of a good save that already exists. A plant either overwrites it or
        // removes it first.
        std::function<void(const fs::path&)> plant;
        const char* reason;  // in the logged error
    };
    const Case cases[] = {
        {"nested 100,000 deep with a valid checksum",
         [](const fs::path& p) {
             // Encode computes the checksum over this very payload, so the header is valid and the
             // refusal can only come from the nesting.
             WriteFileBytes(
                 p, plat::SaveFile::Encode(R"({"userData":{"generation":2},"x":)" + Nested(100000) + "}"));
         },
         "too deeply nested"},
        {"an unknown key nested deep inside the record",
         [](const fs::path& p) {
             WriteFileBytes(
                 p, plat::SaveFile::Encode(R"({"userData":{"generation":2,"x":)" + Nested(5000) + "}}"));
         },
         "too deeply nested"},
        {"a repeated userData key",
         [](const fs::path& p) {
             // The JSON library by itself would keep one of the two values without complaint. Here
             // the ambiguity has to be refused, so neither 7 nor 2 may be read.
             WriteFileBytes(
                 p, plat::SaveFile::Encode(R"({"userData":{"generation":7},"userData":{"generation":2}})"));
         },
         "repeated"},
        {"JSON that does not parse, with the parser's place",
         [](const fs::path& p) {
             // The payload is 29 bytes long and both closing braces are absent, so the parser runs
             // out of input at byte 30.
             WriteFileBytes(p, plat::SaveFile::Encode(R"({"userData": {"generation": 2)"));
         },
         "at byte 30"},
        {"a FIFO",
         [](const fs::path& p) {
             // The good save has to go first, because mkfifo fails when the name is taken.
             fs::remove(p);
             // Opening a FIFO for reading normally blocks until a writer appears, and none ever
             // does here, so the kind of file has to be checked without waiting on it. A failed
             // ASSERT leaves only this lambda, not the whole test.
             ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0);
         },
         "not a regular file"},
        {"a link to an endless device",
         [](const fs::path& p) {
             fs::remove(p);
             // A read of this device never reaches an end, so reading until end of file would not
             // return.
             fs::create_symlink("/dev/zero", p);
         },
         "not a regular file"},
        {"larger than the limit",
         [](const fs::path& p) {
             WriteFileBytes(p, "VARNELSAVE");
             // One byte past the limit, the smallest size that counts as too large.
             fs::resize_file(p, plat::SaveFile::MaxBytes + 1);  // sparse: costs no disk
         },
         "larger than"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir("varnel-hostile");
        fs::path path = TwoGenerations(dir);
        c.plant(path);

        // Set up before the read, so that the errors logged during it are captured.
        plat::LogCapture log;
        plat::SaveFile file(path);
        auto read = file.Read();
        // Fatal on failure, because without a document from the backup Generation below would
        // throw.
        ASSERT_EQ(read.source, plat::SaveFile::Source::Backup);
        EXPECT_EQ(Generation(read.document), 1);
        EXPECT_TRUE(log.Contains(plat::LogLevel::Error, "is damaged"));
        EXPECT_TRUE(log.Contains(plat::LogLevel::Error, c.reason));
        // Exactly one: the main file was moved aside and the good backup was left where it was.
        EXPECT_EQ(CountDamaged(dir.Path()), 1);
        // The next save is written and read back; the good backup survives it.
        ASSERT_TRUE(file.Write(read.document));
        // A new SaveFile reads from the disk, so nothing remembered by the one that wrote can
        // help.
        auto again = plat::SaveFile(path).Read();
        ASSERT_EQ(again.source, plat::SaveFile::Source::Main);
        EXPECT_EQ(Generation(again.document), 1);
    }
}

TEST(SaveFileHostile, AnEntryThatMustBeAnObjectAndIsNotIsDamage) {
    for (const char* entry : {"5", "[]", "\"text\"", "null"}) {
        SCOPED_TRACE(entry);
        TempFolder dir("varnel-hostile");
        fs::path path = TwoGenerations(dir);
        // The checksum is right and the JSON parses; only the kind of the userData value is wrong.
        // The null case shows that a key with a null value is not treated as an absent key.
        WriteFileBytes(path, plat::SaveFile::Encode(std::string(R"({"userData":)") + entry + "}"));
        plat::LogCapture log;
        plat::KeyValueFile kv(path);
        // The rule is set before the first lookup, so that the load it causes already applies it
        // and falls back to the backup.
        kv.RequireObject("userData");
        EXPECT_TRUE(kv.HasKey("userData"));
        EXPECT_EQ(kv.LastStatus(), plat::KeyValueFile::LoadStatus::LoadedFromBackup);
        EXPECT_TRUE(log.Contains(plat::LogLevel::Error, "\"userData\" is not an object"));
        // Two saves later the good backup is still the one read.
        int value = 3;
        // Saving another key has to carry along the userData recovered from the backup. By the
        // second save the first one may have become the backup itself, and it must still hold
        // generation 1.
        ASSERT_TRUE(kv.Save("other", value));
        ASSERT_TRUE(kv.Save("other", value));
        std::string payload, reason;
        ASSERT_TRUE(plat::SaveFile::Decode(ReadFileBytes(path.string() + ".bak"), payload, reason));
        EXPECT_EQ(nlohmann::json::parse(payload).at("userData").at("generation"), 1);
    }
}

TEST(SaveFileHostile, ASaveOfANewerFormatIsLeftUntouchedAndNotWrittenOver) {
    TempFolder dir("varnel-hostile");
    fs::path path = TwoGenerations(dir);
    // "VARNELSAVE 1" is 12 characters long. Swapping just those keeps the rest of the header and
    // the payload as they were, so the version is the only difference.
    std::string newer = "VARNELSAVE 9" + ReadFileBytes(path).substr(12);
    WriteFileBytes(path, newer);

    plat::LogCapture log;
    plat::KeyValueFile kv(path);
    int generation = 0;
    EXPECT_TRUE(kv.HasKey("userData"));  // the backup, of this game's format
    EXPECT_EQ(kv.LastStatus(), plat::KeyValueFile::LoadStatus::LoadedFromBackup);
    EXPECT_TRUE(log.Contains(plat::LogLevel::Error, "newer version of the game"));
    // A newer format is reported as such and not as damage, which is why the file is also not
    // moved aside.
    EXPECT_FALSE(log.Contains("is damaged"));
    // The save is refused although the backup was loaded, since writing would replace data that
    // this format cannot read.
    EXPECT_FALSE(kv.Save("userData", generation));
    EXPECT_EQ(ReadFileBytes(path), newer);
    EXPECT_EQ(CountDamaged(dir.Path()), 0);

    // Without a backup there is nothing to fall back to: the key is absent, and the status tells
    // this apart from a missing or damaged file.
    fs::remove(path.string() + ".bak");
    plat::KeyValueFile alone(path);
    EXPECT_FALSE(alone.HasKey("userData"));
    EXPECT_EQ(alone.LastStatus(), plat::KeyValueFile::LoadStatus::NewerFormat);
    EXPECT_EQ(ReadFileBytes(path), newer);
}

// A link planted at the temporary name must not carry the save to where it points.
TEST(SaveFileHostile, ALinkAtTheTemporaryIsNeverWrittenThrough) {
    TempFolder dir("varnel-hostile");
    fs::path path = TwoGenerations(dir), outside = dir.Path() / "outside.txt";
    WriteFileBytes(outside, "untouched");
    plat::SaveFile file(path);
    // An ordinary open for writing would follow this link and overwrite outside.txt. The write
    // must still succeed, with the link out of the way.
    fs::create_symlink(outside, file.TempPath());
    ASSERT_TRUE(file.Write(Doc(3)));
    EXPECT_EQ(ReadFileBytes(outside), "untouched");
    EXPECT_EQ(Generation(plat::SaveFile(path).Read().document), 3);
}

TEST(SettingStoreHostile, DeepSettingsAreDamageAndTheBackupIsLoaded) {
    TempFolder dir("varnel-hostile");
    fs::path path = dir.Path() / "settings.json";
    {
        // The inner scope ends this store before the file is tampered with. The two saves leave
        // volume 5 in the main file and 4 in the backup.
        plat::SettingStore store(path);
        store.SetInt("volume", 4);
        ASSERT_TRUE(store.Save());
        store.SetInt("volume", 5);
        ASSERT_TRUE(store.Save());
    }
    WriteFileBytes(path, plat::SaveFile::Encode(R"({"volume":5,"x":)" + Nested(100000) + "}"));
    plat::LogCapture log;
    plat::SettingStore store(path);
    // 4 can only come from the backup: 5 would mean the damaged file was accepted, and 0 that
    // nothing was loaded.
    EXPECT_EQ(store.GetInt("volume", 0), 4);
    EXPECT_TRUE(log.Contains(plat::LogLevel::Error, "too deeply nested"));
    ASSERT_TRUE(store.Save());

    // The settings' temporary is created exclusively too.
    fs::path outside = dir.Path() / "outside.txt";
    WriteFileBytes(outside, "untouched");
    fs::create_symlink(outside, path.string() + ".tmp");
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(ReadFileBytes(outside), "untouched");
}

TEST(JsonReader, BoundsDepthAndReportsTheParsersPlace) {
    nlohmann::json out;
    std::string error;
    // The limit is inclusive: MaxDepth levels parse and one more is refused, with the output left
    // null.
    EXPECT_TRUE(plat::JsonReader::Parse(Nested(plat::JsonReader::MaxDepth), out, error)) << error;
    EXPECT_FALSE(plat::JsonReader::Parse(Nested(plat::JsonReader::MaxDepth + 1), out, error));
    EXPECT_NE(error.find("too deeply nested"), std::string::npos);
    EXPECT_TRUE(out.is_null());
    std::string objects;
    // These objects are never closed, yet the error must name the depth. The limit therefore has
    // to act during the parse, before the end of the input is reached.
    for (int i = 0; i < 200000; ++i) objects += "{\"a\":";
    EXPECT_FALSE(plat::JsonReader::Parse(objects, out, error));
    EXPECT_NE(error.find("too deeply nested"), std::string::npos);

    EXPECT_FALSE(plat::JsonReader::Parse("{\"a\": tru}", out, error));
    EXPECT_NE(error.find("at byte"), std::string::npos) << error;
    EXPECT_TRUE(plat::JsonReader::Parse(R"({"a":1,"a":2})", out, error));  // repeats allowed unless refused
    // The repeat sits in an inner object, so the check has to cover every level and not just the
    // top one.
    EXPECT_FALSE(plat::JsonReader::Parse(R"({"b":{"a":1,"a":2}})", out, error, {.refuseRepeatedKeys = true}));
    EXPECT_NE(error.find("\"a\" is repeated"), std::string::npos) << error;
}

}  // namespace
