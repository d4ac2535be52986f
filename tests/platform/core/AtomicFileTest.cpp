/*
 * Tests replacing a file as a whole by way of a temporary beside it. The cases cover growing and
 * shrinking content, a symbolic link that occupies the temporary's name, and a parent folder that
 * can not be created. After a refusal, the files already there must hold their old bytes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/core/AtomicFile.h"
#include "support/TempFolder.h"
#include "support/TestFiles.h"

namespace fs = std::filesystem;

namespace {

TEST(AtomicFile, ReplaceWritesWholeFilesAndLeavesNoTemporary) {
    TempFolder dir("varnel-atomic");
    // The folder "nested" does not exist yet, so the replacement has to create it.
    fs::path target = dir.Path() / "nested" / "list.json";
    std::string error;
    ASSERT_TRUE(plat::AtomicFile::Replace(target, "first", &error)) << error;
    EXPECT_EQ(ReadFileBytes(target), "first");
    ASSERT_TRUE(plat::AtomicFile::Replace(target, std::string(100000, 'x'), &error)) << error;
    EXPECT_EQ(ReadFileBytes(target), std::string(100000, 'x'));
    // Empty content leaves a file of 0 bytes; it does not delete the target.
    ASSERT_TRUE(plat::AtomicFile::Replace(target, "", &error)) << error;
    EXPECT_TRUE(fs::exists(target));
    EXPECT_EQ(fs::file_size(target), 0u);
    EXPECT_FALSE(fs::exists(target.string() + ".tmp"));
}

// A link planted where the temporary goes must not carry the bytes to where it points.
TEST(AtomicFile, ReplaceRefusesALinkInPlaceOfTheTemporary) {
    TempFolder dir("varnel-atomic");
    fs::path target = dir.Path() / "data.bin", outside = dir.Path() / "outside.txt";
    WriteFileBytes(outside, "untouched");
    WriteFileBytes(target, "old");
    // The temporary's name is the target's name plus ".tmp", so the link sits exactly there.
    fs::create_symlink(outside, target.string() + ".tmp");
    std::string error;
    EXPECT_FALSE(plat::AtomicFile::Replace(target, "new", &error));
    EXPECT_NE(error.find(target.string()), std::string::npos) << error;
    EXPECT_EQ(ReadFileBytes(outside), "untouched");
    EXPECT_EQ(ReadFileBytes(target), "old");
}

TEST(AtomicFile, AFolderThatCanNotBeMadeFailsWithTheReason) {
    TempFolder dir("varnel-atomic");
    fs::path blocker = dir.Path() / "blocker";
    WriteFileBytes(blocker, "a file, not a folder");
    std::string error;
    // A regular file stands where the folder would go, so creating anything below it fails.
    EXPECT_FALSE(plat::AtomicFile::Replace(blocker / "data.bin", "new", &error));
    EXPECT_NE(error.find("Not a directory"), std::string::npos) << error;
    std::string durable;
    EXPECT_FALSE(plat::AtomicFile::WriteDurable(blocker / "other", "x", durable));
    // Here the error is the bare system reason, while the replacement above may put more text
    // around it.
    EXPECT_EQ(durable, "Not a directory");
    EXPECT_EQ(ReadFileBytes(blocker), "a file, not a folder");
}

}  // namespace
