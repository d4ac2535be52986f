// The updatable mode against a hostile or stalled server: what it declares bounds what it may cost.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>

#include "platform/framework/resource/VersionList.h"
#include "platform/framework/web/HttpClient.h"

using namespace plat;

namespace {

// Packs text into the byte vector that Inflate takes, so a test can start from readable content.
std::vector<std::uint8_t> Zipped(const std::string& text) {
    return Deflate(text.data(), text.size());
}

TEST(ResourceInflate, TheDeclaredLengthAndAMaximumBoundWhatIsInflated) {
    const std::string text = "DefaultConfig\t1\n";
    EXPECT_TRUE(Inflate(Zipped(text), static_cast<std::int64_t>(text.size())));

    // A bomb: 64 MiB of zeros packs into a few KiB.
    const std::string zeros(64u << 20, '\0');
    // The packed form is made once and shared by the cases below, so the declared length is what
    // differs between them.
    auto bomb = Zipped(zeros);
    // Checks the sample itself: if 64 MiB of zeros did not pack below 1 MiB, the cases would not
    // show a small input with a huge output.
    ASSERT_LT(bomb.size(), 1u << 20);
    // The real size is 67108864 bytes. Declaring 1048576 is too short and 67108865 is one byte too
    // long, and both must fail, so being near or below the true length is not enough.
    struct Case {
        const char* what;
        std::int64_t declared;
    } cases[] = {
        {"declared as 2 GiB, above the maximum", 2ll << 30},
        {"declared as 2^31-1", (1ll << 31) - 1},
        {"declared shorter than it inflates", 1 << 20},
        {"declared longer than it inflates", (64ll << 20) + 1},
        {"negative", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(Inflate(bomb, c.declared));
    }
    // The text is 16 bytes long, so this refusal comes from the claim and not from the amount of
    // data.
    EXPECT_FALSE(Inflate(Zipped(text), (1ll << 31) - 1)) << "a tiny list that claims 2 GiB";
    auto cut = Zipped(text);
    // The declared length is right here; the missing half of the stream has to be noticed by
    // itself.
    cut.resize(cut.size() / 2);
    EXPECT_FALSE(Inflate(cut, static_cast<std::int64_t>(text.size())));
    EXPECT_GE(VersionList::MaxResourceLength, 64ll << 20);

    std::string error;
    // 4294967296 is 2^32, which cut to 32 bits would become 0 and look harmless. The message is
    // checked too, so a refusal for the odd digests would not pass.
    std::string list = R"({"InternalResourceVersion":1,"Resources":[{"Name":"a.txt","Length":4294967296,)"
                       R"("Sha256":"x","ZipLength":10,"ZipSha256":"y"}]})";
    EXPECT_FALSE(VersionList::Parse(list, &error));
    EXPECT_NE(error.find("impossible length"), std::string::npos) << error;
}

// A version past the 32 bits is refused, naming it, instead of being cut to some other version (and stored).
TEST(VersionListParse, AnInternalResourceVersionOutOfRangeIsRefused) {
    // The version is spliced in as raw text, so a test can write numbers that no int can hold.
    auto list = [](const std::string& version) {
        return R"({"InternalResourceVersion":)" + version + R"(,"Resources":[]})";
    };
    // 2147483648 and -2147483649 lie one step outside the int range. 18446744073709551615 would
    // read as -1 in a signed 64-bit integer, so the message must still show the digits as written.
    for (const char* version : {"99999999999999", "2147483648", "-2147483649", "18446744073709551615"}) {
        SCOPED_TRACE(version);
        std::string error;
        EXPECT_FALSE(VersionList::Parse(list(version), &error));
        EXPECT_NE(error.find(std::string("InternalResourceVersion ") + version + " is out of range"),
                  std::string::npos)
            << error;
    }
    // The lowest int is written as a subtraction because 2147483648 itself does not fit an int
    // before the minus sign applies.
    for (int version : {2147483647, -2147483647 - 1, 0, 7}) {
        std::string error;
        auto parsed = VersionList::Parse(list(std::to_string(version)), &error);
        ASSERT_TRUE(parsed) << error;
        EXPECT_EQ(parsed->InternalResourceVersion, version);
    }
}

// A server that takes the connection and never answers.
class StalledServer {
public:
    // The zeroed address leaves the port at 0, so the system picks a free one and getsockname
    // reads it back. Nothing calls accept: the listen backlog completes the connection, and the
    // client then waits for an answer.
    StalledServer() {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(m_fd, 4);
        socklen_t size = sizeof address;
        ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &size);
        m_port = ntohs(address.sin_port);
    }
    ~StalledServer() { ::close(m_fd); }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/VersionList.dat"; }

private:
    int m_fd = -1;
    int m_port = 0;
};

// The client is held by pointer so its destruction can be timed, while the server, declared first,
// keeps its socket open throughout.
TEST(HttpClient, QuittingDuringAStalledTransferDoesNotWaitForIt) {
    StalledServer server;
    auto client = std::make_unique<HttpClient>();
    HttpClient::Request request;
    request.url = server.Url();
    request.timeoutSeconds = 30;
    client->Submit(request);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // the transfer is under way
    // One request must still be pending; had it already failed, a quick shutdown would prove
    // nothing.
    EXPECT_EQ(client->Pending(), 1u);
    auto start = std::chrono::steady_clock::now();
    client.reset();
    auto waited = std::chrono::steady_clock::now() - start;
    // Far below the transfer's 30 s; a frame or so on a quiet machine.
    EXPECT_LT(waited, std::chrono::seconds(2));
}

}  // namespace
