/*
 * Runs the built game as a child process with options that print what it has registered or built,
 * and checks the exit code and the printed text. Each test goes through one helper, which gathers
 * the whole output before anything is compared. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <memory>
#include <set>
#include <sstream>
#include <string>

namespace {

// The exit code stays -1 when the process could not be started or did not end by a normal exit.
struct VarnelRun {
    int exitCode = -1;
    std::string out;
};

// The arguments go to the shell as they are, so callers quote their own paths; error output is
// merged into the same text, which lets a test search for error messages too.
VarnelRun RunVarnel(const std::string& arguments) {
    std::string command = std::string("'") + VARNEL_EXECUTABLE + "' " + arguments + " 2>&1";
    VarnelRun run;
    // The pointer closes the pipe if appending to the output throws.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return run;
    char buffer[4096];
    size_t n = 0;
    while ((n = fread(buffer, 1, sizeof buffer, pipe.get())) > 0) run.out.append(buffer, n);
    // Releasing the handle first leaves this as the only close; the pointer would otherwise close
    // it again on return. The status is available only from this call.
    int status = pclose(pipe.release());
    // The wait status is an encoded value, and its exit code means something only after a normal
    // exit.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace

// The physics and skeleton components register themselves from their own object files; the game binary
// must hold them although no game code names them.
TEST(Registration, TheGameMakesAPhysicsBodyFromATemplate) {
    VarnelRun run = RunVarnel(std::string("--content '") + VARNEL_SOURCE_DIR +
                              "' --instantiate tests/data/engine/PhysicsBall.json");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    // The newline at the end pins the full component list: a further component after the collider
    // would break the match.
    EXPECT_NE(run.out.find("Ball Transform Rigidbody2D CircleCollider2D\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Ball/Rim Transform EdgeCollider2D\n"), std::string::npos) << run.out;
}

TEST(Registration, TheGameListsEveryPlatformComponent) {
    VarnelRun run = RunVarnel("--list-types");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    for (const char* type :
         {"Rigidbody2D", "BoxCollider2D", "CapsuleCollider2D", "CircleCollider2D", "EdgeCollider2D",
          "PolygonCollider2D", "Animator", "SkeletonAnimation", "SkeletonGraphic", "UIForm", "Entity"}) {
        // With the newline a name must end its line, so a longer name that merely begins with it
        // does not count.
        EXPECT_NE(run.out.find(std::string(type) + "\n"), std::string::npos) << type;
    }
}

// Every type lists its template fields once: a name listed twice would leave its second member unread.
TEST(Registration, EveryComponentListsEachFieldOnce) {
    VarnelRun run = RunVarnel("--list-fields");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    std::istringstream lines(run.out);
    int types = 0;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string type, field;
        words >> type;
        std::set<std::string> seen;
        while (words >> field)
            EXPECT_TRUE(seen.insert(field).second) << type << " lists " << field << " twice";
        // The set holds the names after the first word of the line, which is the type itself.
        EXPECT_TRUE(seen.count("enabled")) << type << " does not reach the component's own fields";
        ++types;
    }
    // Without a minimum, an empty listing would pass, as the loop would have checked nothing.
    EXPECT_GT(types, 50);
    EXPECT_NE(run.out.find("\nRigidbody2D bodyType mass gravityScale drag linearDrag"), std::string::npos)
        << run.out;
}

TEST(Registration, AnUnknownComponentFailsTheTemplate) {
    VarnelRun run = RunVarnel(std::string("--content '") + VARNEL_SOURCE_DIR +
                              "' --instantiate tests/data/engine/UnknownComponent.json");
    EXPECT_EQ(run.exitCode, 1) << run.out;
    // The exit code alone could come from another failure; the message ties it to the unknown
    // type.
    EXPECT_NE(run.out.find("unknown component type \"Rigidbody3D\""), std::string::npos) << run.out;
}
