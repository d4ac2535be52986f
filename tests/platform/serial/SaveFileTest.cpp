/*
 * Checks how saves are encoded, written, rotated into a backup and recovered after damage. Most
 * tests write numbered documents through SaveFile, so the generation read back tells which write a
 * file holds. Damage is done to the bytes on disk, and a new SaveFile or KeyValueFile then opens
 * the path, so nothing the writer remembers can hide a fault. The backup is decoded straight from
 * its bytes, because a normal read prefers the main file. KeyValueFile is tested on top of the
 * same files, where a caller's default stands in for whatever cannot be loaded.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/core/Log.h"
#include "platform/serial/Checksum.h"
#include "platform/serial/KeyValueFile.h"
#include "platform/serial/SaveFile.h"
#include "support/TempFolder.h"
#include "support/TestFiles.h"

namespace fs = std::filesystem;

namespace {

// Directory order is unspecified, so callers rely on the number of files found, or index the
// result only when there is exactly one.
std::vector<fs::path> DamagedFiles(const fs::path& folder) {
    std::vector<fs::path> found;
    for (auto& e : fs::directory_iterator(folder)) {
        if (e.path().filename().string().find(".damaged-") != std::string::npos) found.push_back(e.path());
    }
    return found;
}

// A document that differs from the next only in its number, which is enough to tell main file and
// backup apart.
nlohmann::json Doc(int generation) {
    return {{"userData", {{"generation", generation}}}};
}

int Generation(const nlohmann::json& doc) {
    return doc.at("userData").at("generation").get<int>();
}

TEST(SaveFileFormat, EncodedFileDecodesAndCarriesVersionAndChecksum) {
    std::string payload = R"({"a":1})";
    std::string bytes = plat::SaveFile::Encode(payload);
    // rfind with position 0 matches only at the start, so this is a prefix test. The header holds
    // the format version, the payload's checksum in hex and its length: {"a":1} is 7 bytes.
    EXPECT_EQ(
        bytes.rfind("VARNELSAVE 1 " + plat::Checksum::ToHex(plat::Checksum::Fnv1a64(payload)) + " 7\n", 0),
        0u);
    std::string back, reason;
    ASSERT_TRUE(plat::SaveFile::Decode(bytes, back, reason)) << reason;
    EXPECT_EQ(back, payload);
}

TEST(SaveFileWrite, KeepsThePreviousSaveAsBackupAndLeavesNoTemporary) {
    TempFolder dir("varnel-serial");
    plat::SaveFile file(dir.Path() / "sub" / "userData.sav");  // folder created on demand
    ASSERT_TRUE(file.Write(Doc(1)));
    // The first write finds no earlier save, so there is nothing to keep as a backup.
    EXPECT_FALSE(fs::exists(file.BackupPath()));
    ASSERT_TRUE(file.Write(Doc(2)));
    // Only one earlier save is kept: after three writes the main file holds generation 3, the
    // backup 2, and generation 1 is gone.
    ASSERT_TRUE(file.Write(Doc(3)));
    EXPECT_FALSE(fs::exists(file.TempPath()));

    plat::SaveFile again(file.Path());
    auto read = again.Read();
    ASSERT_EQ(read.source, plat::SaveFile::Source::Main);
    EXPECT_EQ(Generation(read.document), 3);
    std::string payload, reason;
    // Decode checks the bytes and hands back the payload, or gives the reason for refusing them.
    ASSERT_TRUE(plat::SaveFile::Decode(ReadFileBytes(file.BackupPath()), payload, reason));
    EXPECT_EQ(Generation(nlohmann::json::parse(payload)), 2);
}

TEST(SaveFileRead, MissingFilesGiveNothingAndWriteNothing) {
    TempFolder dir("varnel-serial");
    plat::SaveFile file(dir.Path() / "userData.sav");
    auto read = file.Read();
    EXPECT_EQ(read.source, plat::SaveFile::Source::None);
    EXPECT_FALSE(read.Damaged());
    // A read must not create the file, a backup or a temporary.
    EXPECT_TRUE(fs::is_empty(dir.Path()));

    plat::KeyValueFile kv(dir.Path() / "userData.sav");
    EXPECT_EQ(kv.Load<int>("userData", 17), 17);
    EXPECT_EQ(kv.LastStatus(), plat::KeyValueFile::LoadStatus::Missing);
    EXPECT_TRUE(fs::is_empty(dir.Path()));
}

// Each way a save can be damaged: the damaged file is moved aside byte for byte, the backup is read, and
// the next write keeps that good backup rather than rotating the damage into it.
TEST(SaveFileRead, DamagedSaveIsKeptAsideAndTheBackupIsUsed) {
    struct Case {
        const char* name;
        // Takes the bytes of the good save and returns those to put in its place. Cases that
        // ignore the argument build a file from scratch.
        std::function<std::string(const std::string&)> damage;
    };
    const Case cases[] = {
        {"truncated", [](const std::string& b) { return b.substr(0, b.size() - 5); }},
        {"cut in the header", [](const std::string& b) { return b.substr(0, 12); }},
        {"bit flipped",
         [](const std::string& b) {
             std::string d = b;
             // One bit changes and the size does not, so the length in the header still matches
             // and cannot reveal the damage.
             d[d.size() - 3] ^= 0x04;
             return d;
         }},
        {"wrong checksum",
         [](const std::string& b) {
             std::string d = b;
             // In "VARNELSAVE 1 " the version is at index 11 and the space after it at 12, so at
             // becomes 13, the first digit of the checksum.
             auto at = d.find(' ', 11) + 1;
             // Choosing the new digit by the old one guarantees a change; always writing '0' would
             // do nothing when the digit was already 0.
             d[at] = d[at] == '0' ? '1' : '0';
             return d;
         }},
        {"not JSON",
         [](const std::string&) { return plat::SaveFile::Encode("{\"userData\": {\"generation\": 2"); }},
        {"JSON but not an object", [](const std::string&) { return plat::SaveFile::Encode("[1,2]"); }},
        {"no header at all",
         [](const std::string&) { return std::string(R"({"userData":{"generation":2}})"); }},
        {"empty", [](const std::string&) { return std::string(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir("varnel-serial");
        fs::path path = dir.Path() / "userData.sav";
        {
            plat::SaveFile writer(path);
            ASSERT_TRUE(writer.Write(Doc(1)));
            ASSERT_TRUE(writer.Write(Doc(2)));
        }
        // Kept so that the file moved aside can be compared with it byte for byte.
        std::string damaged = c.damage(ReadFileBytes(path));
        WriteFileBytes(path, damaged);

        plat::LogCapture log;
        plat::SaveFile file(path);
        auto read = file.Read();
        ASSERT_EQ(read.source, plat::SaveFile::Source::Backup);
        EXPECT_EQ(Generation(read.document), 1);
        EXPECT_TRUE(log.Contains(plat::LogLevel::Error, "is damaged"));
        auto aside = DamagedFiles(dir.Path());
        // Fatal on failure, because the next line indexes the first element.
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadFileBytes(aside[0]), damaged);
        // The damaged file was moved, not copied, so its old name is free for the next write.
        EXPECT_FALSE(fs::exists(path));

        ASSERT_TRUE(file.Write(Doc(3)));
        auto again = plat::SaveFile(path).Read();
        ASSERT_EQ(again.source, plat::SaveFile::Source::Main);
        EXPECT_EQ(Generation(again.document), 3);
        std::string payload, reason;
        ASSERT_TRUE(plat::SaveFile::Decode(ReadFileBytes(file.BackupPath()), payload, reason));
        // The write of generation 3 had no good main file to rotate, so the backup still holds
        // generation 1 and not the damage.
        EXPECT_EQ(Generation(nlohmann::json::parse(payload)), 1);
    }
}

TEST(SaveFileRead, BothDamagedGiveNothingAndBothAreKept) {
    TempFolder dir("varnel-serial");
    fs::path path = dir.Path() / "userData.sav";
    plat::SaveFile writer(path);
    ASSERT_TRUE(writer.Write(Doc(1)));
    ASSERT_TRUE(writer.Write(Doc(2)));
    WriteFileBytes(path, "garbage");
    WriteFileBytes(writer.BackupPath(), "more garbage");

    plat::LogCapture log;
    plat::KeyValueFile kv(path);
    // -1 is the caller's default, and the status below is what separates damage from a file that
    // never existed.
    EXPECT_EQ(kv.Load<int>("userData", -1), -1);
    EXPECT_EQ(kv.LastStatus(), plat::KeyValueFile::LoadStatus::Damaged);
    // Main file and backup each get a name of their own when moved aside, so neither replaces the
    // other.
    EXPECT_EQ(DamagedFiles(dir.Path()).size(), 2u);
}

TEST(SaveFileWrite, DamagedSaveFoundAtWriteTimeDoesNotReplaceTheBackup) {
    TempFolder dir("varnel-serial");
    fs::path path = dir.Path() / "userData.sav";
    {
        plat::SaveFile writer(path);
        ASSERT_TRUE(writer.Write(Doc(1)));
        ASSERT_TRUE(writer.Write(Doc(2)));
    }
    WriteFileBytes(path, "garbage");
    plat::LogCapture log;
    plat::SaveFile fresh(path);  // writes without having read
    // No read has found the damage yet, so Write itself has to check the existing file before it
    // lets it become the backup.
    ASSERT_TRUE(fresh.Write(Doc(3)));
    std::string payload, reason;
    ASSERT_TRUE(plat::SaveFile::Decode(ReadFileBytes(fresh.BackupPath()), payload, reason));
    EXPECT_EQ(Generation(nlohmann::json::parse(payload)), 1);
    EXPECT_EQ(DamagedFiles(dir.Path()).size(), 1u);
}

TEST(SaveFileRead, StaleTemporaryFromACrashIsIgnored) {
    TempFolder dir("varnel-serial");
    fs::path path = dir.Path() / "userData.sav";
    plat::SaveFile writer(path);
    ASSERT_TRUE(writer.Write(Doc(1)));
    // Stands for a write that stopped halfway. A read takes the main file and never the temporary,
    // which may be incomplete.
    WriteFileBytes(writer.TempPath(), "half a sa");
    auto read = plat::SaveFile(path).Read();
    ASSERT_EQ(read.source, plat::SaveFile::Source::Main);
    EXPECT_EQ(Generation(read.document), 1);
}

TEST(KeyValueFile, KeysAreKeptSideBySideAndAbsentKeysGiveTheDefault) {
    TempFolder dir("varnel-serial");
    fs::path path = dir.Path() / "kv.sav";
    {
        // The inner scope ends this object, so the values checked below come from the file. The
        // second Save must add its key without dropping the first.
        plat::KeyValueFile kv(path);
        int a = 5;
        std::string b = "five";
        ASSERT_TRUE(kv.Save("a", a));
        ASSERT_TRUE(kv.Save("b", b));
    }
    plat::KeyValueFile kv(path);
    EXPECT_EQ(kv.Load<int>("a", 0), 5);
    EXPECT_EQ(kv.Load<std::string>("b", ""), "five");
    EXPECT_EQ(kv.Load<int>("c", 9), 9);
    plat::LogCapture log;
    EXPECT_EQ(kv.Load<int>("b", 3), 3);  // wrong type: the default, with a warning
    EXPECT_TRUE(log.Contains(plat::LogLevel::Warning, "wrong type"));
}

}  // namespace
