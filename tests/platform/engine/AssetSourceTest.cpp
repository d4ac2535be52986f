// Assets read from a folder are read as every outside file is: only regular files of a sane size.
#include <gtest/gtest.h>

#include "platform/core/FileReader.h"
#include "platform/engine/AssetSource.h"
#include "support/HostileFiles.h"
#include "support/TempFolder.h"
#include "support/TestFiles.h"

using namespace plat;

TEST(FolderAssetSource, ReadsTextOnlyFromRegularFilesUpToTheLimit) {
    TempFolder dir("varnel-asset-source");
    FolderAssetSource source(dir.Path().string());
    WriteFileBytes(dir.Path() / "Good.json", "{\"name\": \"Good\"}");
    // A plain open of a FIFO for reading waits until a writer opens it, so a careless read would
    // hang here.
    MakeFifo(dir.Path() / "Fifo.json");
    MakeEndlessLink(dir.Path() / "Zero.json");
    // One byte past the limit, the smallest size that must be refused; being sparse, the file need
    // not fill the disk.
    MakeSparseFile(dir.Path() / "Large.json", FileReader::MaxContentBytes + 1);
    EXPECT_EQ(source.ReadText("Good.json"), std::optional<std::string>("{\"name\": \"Good\"}"));
    // True would mean that a read got stuck on the FIFO and had to be freed, so the reads must end
    // unaided.
    EXPECT_FALSE(RunFreeingFifos(
        [&] {
            for (const char* name : {"Fifo.json", "Zero.json", "Large.json"}) {
                SCOPED_TRACE(name);
                EXPECT_FALSE(source.ReadText(name).has_value());
            }
        },
        {dir.Path() / "Fifo.json"}))
        << "the read waited for a writer";
}
