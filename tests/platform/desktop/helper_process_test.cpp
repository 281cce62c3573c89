/*
 * Runs short shell scripts as helper processes, and checks how lines pass to and from them and
 * what is left once the HelperProcess object is gone. Where a test looks for the process
 * afterwards, the script prints its id first, and an inner scope destroys the object.
 */
#include "platform/desktop/helper_process.hpp"

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

#include "support/engine_test.hpp"
#include "support/script.hpp"

namespace Platform {
namespace {

class HelperProcessTest : public ::testing::Test {
protected:
    std::filesystem::path Script(std::string_view body) {
        return Testing::WriteScript(directory.Path() / "helper", body);
    }
    static auto Soon() { return std::chrono::steady_clock::now() + std::chrono::seconds(30); }
    // Signal 0 sends nothing and tests whether the id exists. A process that has ended but wasn't
    // waited for still exists, so ESRCH also proves the wait.
    static bool Gone(pid_t id) { return kill(id, 0) != 0 && errno == ESRCH; }

    Testing::TemporaryDirectory directory;
};

TEST_F(HelperProcessTest, AnswersLineByLineAndEndsWithItsInput) {
    pid_t id = 0;
    {
        HelperProcess helper(Script("echo $$\nwhile IFS= read -r line; do echo \"got $line\"; done\n"));
        id = std::stoi(helper.ReadLine(Soon()).value());
        EXPECT_TRUE(helper.WriteLine("one"));
        EXPECT_TRUE(helper.WriteLine("two"));
        EXPECT_EQ(helper.ReadLine(Soon()), "got one");
        EXPECT_EQ(helper.ReadLine(Soon()), "got two");
    }
    EXPECT_TRUE(Gone(id)) << "ended and waited for";
}

TEST_F(HelperProcessTest, OneThatIsStuckOrKilledIsGoneWithItsObjectAndOneThatHasGoneIsNotWrittenTo) {
    for (const bool killed : {false, true}) {
        pid_t id = 0;
        {
            // exec puts sleep in the shell's place under the same id. Sleep doesn't read its
            // input, so closing that can't end it.
            HelperProcess helper(Script("echo $$\nexec sleep 1000\n"));
            id = std::stoi(helper.ReadLine(Soon()).value());
            if (killed) helper.Kill();
        }
        EXPECT_TRUE(Gone(id)) << killed;
    }
    HelperProcess gone(Script("exit 0\n"));
    EXPECT_EQ(gone.ReadLine(Soon()), std::nullopt);
    EXPECT_FALSE(gone.WriteLine("anyone?")) << "and this process is not ended by a broken pipe";
}

TEST_F(HelperProcessTest, HoldsNoFileOfThisProgramOpen) {
    // As a file that the game keeps open for good would be, were it opened without closing on a new program.
    constexpr int kKept = 50;
    const int file = open((directory.Path() / "kept").c_str(), O_WRONLY | O_CREAT, 0600);
    // The descriptor that dup2 makes stays open across exec, whatever the flags of the first one.
    // The script looks for the same number, 50.
    ASSERT_EQ(dup2(file, kKept), kKept);
    close(file);
    HelperProcess helper(Script("[ -e /proc/$$/fd/50 ] && echo held || echo free\n"));
    EXPECT_EQ(helper.ReadLine(Soon()), "free");
    close(kKept);
}

}  // namespace
}  // namespace Platform
