/*
 * Runs the game and its playtest driver as separate processes and checks what they keep, what they
 * refuse and what they leave untouched. Most tests spoil one thing, such as an option, an address
 * or a file in the data directory, then start the game without a display and read its log. The
 * lack of a display is a backstop: a start that passes the other checks ends at "No display"
 * instead of opening a window. Because that also ends with status 1, the text of the message is
 * what tells a refusal apart. Snapshots from before and after show that a refused start wrote
 * nothing, and spoilt files are put back so that the next case begins with a whole save.
 */
#include <algorithm>
#include <functional>
#include <iostream>
#include <map>
#include <variant>

#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/storage/files.hpp"
#include "support/file_flag.hpp"
#include "support/matchers.hpp"
#include "support/not_a_file.hpp"
#include "support/scenario.hpp"

namespace {

using namespace Engine;
using namespace Testing::Matchers;
using Programs = Testing::Scenario;

TEST_F(Programs, TheStoreKeepsItsTypesAcrossAKill) {
    // The three values differ in type although two look alike: 5 is a whole number, 5.0 is not,
    // and "5 x" is text that begins with a digit. The short wait lets the program run on a little
    // before it is killed.
    for (const char* command : {"set A 5", "set B 5.0", "set C \"5 x\"", "wait 0.1"}) Do(command);
    Kill();
    EXPECT_EQ(Saved<int>("A"), 5);
    // Asking for the wrong type throws, while a key that was never set answers with no value.
    EXPECT_THROW(Saved<int>("B"), DataError);
    EXPECT_EQ(Saved<std::string>("C"), "5 x");
    EXPECT_EQ(Saved<int>("D"), std::nullopt);
    // An unknown command, an absent or unreadable number, a list as a value and a wait for
    // something that doesn't appear must each be reported as failed.
    for (const char* command : {"fly", "wait", "wait soon", "set A [1]", "until nothing 0.1"})
        EXPECT_FALSE(Try(command));
}

/// Runs the game with no display, which it needs only once its data directory has passed. Answers its exit status.
int RunWithoutDisplay(const std::vector<std::string>& arguments, const std::filesystem::path& runtimeDirectory,
                      const std::filesystem::path& log) {
    // Neither X11 nor Wayland can be reached: DISPLAY is removed, and the Wayland name points at a
    // socket that doesn't exist in the given directory. SDL_VIDEODRIVER goes too, since a driver
    // chosen there, such as a dummy one, could open without any display.
    std::vector<std::string> line{"env",
                                  "-u",
                                  "DISPLAY",
                                  "-u",
                                  "SDL_VIDEODRIVER",
                                  "WAYLAND_DISPLAY=none",
                                  "XDG_RUNTIME_DIR=" + runtimeDirectory.string(),
                                  Files::ProgramDirectory() / "showroom-sprint"};
    line.insert(line.end(), arguments.begin(), arguments.end());
    // env replaces itself with the game, so the status that comes back is the game's own.
    return Testing::ChildProcess(line, log).Finish();
}

TEST_F(Programs, TheGameRefusesInOneLineWhatItCannotStartWith) {
    // Any command will do here. It starts a program on the fixture's data directory, which is then
    // in use when the "Another copy" case tries it.
    Do("get A");
    const Testing::TemporaryDirectory scratch;
    const std::string free = scratch.Path() / "data";
    // Nothing can be created below /dev/null, whoever runs the test, as it isn't a folder. The
    // last case has nothing wrong but the display and shows how far a good start gets.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--data-dir", free, "--colour"}, "--colour"},
        {{"--data-dir", free, "--size", "big"}, "--size"},
        {{"--data-dir", "/dev/null/data"}, "Cannot write"},
        {{"--data-dir", dataDirectory.Path()}, "Another copy"},
        {{"--data-dir", free}, "No display"},
    };
    for (const auto& [arguments, reason] : cases) {
        const auto log = scratch.Path() / reason;
        EXPECT_EQ(RunWithoutDisplay(arguments, free, log), 1);
        const std::string message = Files::Read(log);
        EXPECT_THAT(message, HasSubstr(reason));
        // One line break means the whole message is a single line.
        EXPECT_EQ(std::ranges::count(message, '\n'), 1) << message;
    }
}

TEST_F(Programs, BothProgramsRefuseInOneLineAServerAddressThatCanNeverWork) {
    const Testing::TemporaryDirectory scratch;
    const std::string data = scratch.Path() / "data";
    const auto playtest = [&](const std::string& option, const std::string& address, const std::filesystem::path& log) {
        return Testing::ChildProcess({Files::ProgramDirectory() / "playtest", "--data-dir", data, option, address}, log)
            .Finish();
    };
    // A label of a host name may have at most 63 characters, so 64 is the shortest that is too
    // long.
    const std::string longLabel = "http://" + std::string(64, 'a') + ".example.com";
    // The ports lie outside 1 to 65535. The others break the host name, leave it out, leave a
    // bracket open, or use a scheme other than HTTP. The last has a letter outside ASCII; its
    // encoded form is among the good addresses below.
    const std::string bad[] = {"http://127.0.0.1:99999",
                               "http://127.0.0.1:-1",
                               "http://127.0.0.1:0",
                               "http://127.0.0.1\r\n",
                               "http://events example.com",
                               "http://[::1",
                               "http://",
                               "http://ev<nts.example.com",
                               "http://events%.example.com",
                               "http://events..example.com",
                               longLabel,
                               "ftp://events.example.com",
                               "https://b\u00fccher.example"};
    for (const char* option : {"--liveops-url", "--analytics-url"}) {
        for (const std::string& address : bad) {
            SCOPED_TRACE(option + (" " + address));
            const auto log = scratch.Path() / "refused";
            // Both programs add to the same log, so it has to be removed before each address or
            // older lines would be counted.
            remove(log);
            EXPECT_EQ(RunWithoutDisplay({"--data-dir", data, option, address}, scratch.Path(), log), 1);
            // The driver answers 2 for a bad option where the game answers 1.
            EXPECT_EQ(playtest(option, address, log), 2);
            const std::string message = Files::Read(log);
            EXPECT_THAT(message, AllOf(HasSubstr("showroom-sprint: " + std::string(option) + ": "),
                                       HasSubstr("playtest: " + std::string(option) + ": ")));
            // Two line breaks, one from each program.
            EXPECT_EQ(std::ranges::count(message, '\n'), 2) << message;
        }
    }

    // The game gets as far as its window, and the driver plays on.
    const char* good[] = {"http://127.0.0.1:8080", "https://events.example.com",
                          "http://[::1]:8080",     "https://events.example.com/api/v1",
                          "http://localhost.",     "https://xn--bcher-kva.example"};
    for (const char* option : {"--liveops-url", "--analytics-url"}) {
        for (const char* address : good) {
            SCOPED_TRACE(fmt::format("{} {}", option, address));
            const auto log = scratch.Path() / "accepted";
            remove(log);
            // Status 1 is expected for a good address too, so the message checked next is what
            // shows that the address was accepted.
            EXPECT_EQ(RunWithoutDisplay({"--data-dir", data, option, address}, scratch.Path(), log), 1);
            EXPECT_THAT(Files::Read(log), HasSubstr("No display"));
            EXPECT_EQ(playtest(option, address, log), 0) << Files::Read(log);
        }
    }
}

/// Every name under a directory with its kind, time and, for a plain file, its contents. Opens nothing else.
std::map<std::string, std::string> Snapshot(const std::filesystem::path& directory) {
    // Keyed by the path relative to the directory, so two snapshots compare equal only if the same
    // names are there with the same descriptions.
    std::map<std::string, std::string> entries;
    // Without this option, a folder whose rights were taken away would end the walk with an
    // exception.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(
             directory, std::filesystem::directory_options::skip_permission_denied)) {
        // Looks at a link itself and not at its target, so a link to a device is noted as a link
        // and not opened.
        const auto status = entry.symlink_status();
        std::string& described = entries[entry.path().lexically_relative(directory)];
        described = std::to_string(static_cast<int>(status.type())) + " " +
                    std::to_string(std::filesystem::last_write_time(entry.path()).time_since_epoch().count());
        // Opening a FIFO to read would block until somebody writes to it.
        if (status.type() != std::filesystem::file_type::regular) continue;
        try {
            described += " " + Files::Read(entry.path());
        } catch (const std::filesystem::filesystem_error&) {
            // A file without rights gets a fixed word in place of its contents, so it still
            // compares equal to itself later.
            described += " unreadable";
        }
    }
    return entries;
}

TEST_F(Programs, AFileOfTheSaveThatCannotBeReadEndsTheStartAndNothingIsWritten) {
    namespace fs = std::filesystem;
    Do("play 1 sell");
    Quit();
    const fs::path data = dataDirectory.Path();
    // The cases below spoil these files, so the test means little unless playing has really
    // written them.
    ASSERT_TRUE(exists(data / "game_data.json") && exists(data / "Tavrin/Analytics/analytics-database.json"));
    create_directories(data / "Tavrin/varix");
    // An ASSERT needs a function that returns nothing. If it fails, it leaves just this lambda,
    // and the case goes on.
    const auto fifo = [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); };
    const auto folder = [](const fs::path& file) { create_directory(file); };
    const auto device = [](const fs::path& file) { create_symlink("/dev/null", file); };
    const auto nothingMayRead = [](const fs::path& file) { permissions(file, fs::perms::none); };
    struct Case {
        const char* file;
        // Either puts something else at the path, which must be free by then, or takes the rights
        // from what is there.
        std::function<void(const fs::path&)> spoil;
        const char* reason;
        bool takesRights = false;  ///< Root reads whatever the rights say, so it can't meet this one.
    };
    const Case cases[] = {
        {"game_data.json", fifo, "it is a FIFO, not a file"},
        {"game_data.json", folder, "it is a folder, not a file"},
        {"game_data.json", nothingMayRead, "Permission denied", true},
        {"store.sqlite", nothingMayRead, "Permission denied", true},
        {"store.sqlite-wal", folder, "it is a folder, not a file"},
        {"Tavrin/Analytics/analytics-database.json", device, "it is a device, not a file"},
        {"Tavrin/Analytics", nothingMayRead, "Permission denied", true},
        {"Tavrin/varix/remote-config-cache.json", fifo, "it is a FIFO, not a file"},
        {"Tavrin/TavrinAnalytics/FailedEvents/events_1.json", fifo, "it is a FIFO, not a file"},
        {"analytics.jsonl.tmp", fifo, "it is a FIFO, not a file"},
    };
    const Testing::TemporaryDirectory scratch;
    for (const auto& [file, spoil, reason, takesRights] : cases) {
        SCOPED_TRACE(fmt::format("{}: {}", file, reason));
        // Checked before anything is touched, so a skipped case needs no clean-up.
        if (takesRights && geteuid() == 0) {
            std::cout << "Not tried as root, which may read anything: " << file << " without rights\n";
            continue;
        }
        const fs::path path = data / file;
        // Decides whether there is something to put back. For a folder or an absent file it is
        // false, and nothing is read.
        const bool wasFile = is_regular_file(symlink_status(path));
        const std::string kept = wasFile ? Files::Read(path) : "";
        create_directories(path.parent_path());
        // Taking away rights needs the file itself to stay, while another kind of entry needs its
        // place. Removing what isn't there does no harm.
        if (!takesRights) remove(path);
        spoil(path);
        // Taken after the spoiling, so the comparison covers what the start does and not what the
        // test did.
        const auto before = Snapshot(data);
        // The log lies outside the data directory, or it would show up in the snapshot. Several
        // cases share a file name, so the old log is removed first.
        const auto log = scratch.Path() / path.filename();
        remove(log);
        EXPECT_EQ(RunWithoutDisplay({"--data-dir", data}, scratch.Path(), log), 1);
        const std::string message = Files::Read(log);
        EXPECT_THAT(message, HasSubstr(path.string() + ": " + reason));
        EXPECT_EQ(std::ranges::count(message, '\n'), 1) << message;
        EXPECT_EQ(Snapshot(data), before);
        if (takesRights) {
            // Gives the owner full rights, which suits files and folders alike, so the next case
            // can read and replace them.
            permissions(path, fs::perms::owner_all);
        } else {
            // Removes a FIFO, a folder or a link in the same way; for a link, the target stays.
            remove_all(path);
            if (wasFile) Files::Replace(path, kept);
        }
    }
    // Whole again, it is the same save.
    EXPECT_EQ(Saved<int>("LoopingLevels"), 1);
}

/// Starts the game and the playtest driver on a data directory that both must refuse at once, each in one line that
/// names the file and gives the reason, leaving everything in it as it was.
void ExpectRefused(const std::filesystem::path& data, const std::filesystem::path& file, const std::string& reason) {
    // The caller must have spoilt the directory already, as this is the state that has to last.
    const auto before = Snapshot(data);
    const Testing::TemporaryDirectory scratch;
    // Each program gets its own log, so each can be held to exactly one line.
    const auto gameLog = scratch.Path() / "game";
    EXPECT_EQ(RunWithoutDisplay({"--data-dir", data}, scratch.Path(), gameLog), 1);
    const auto driverLog = scratch.Path() / "driver";
    const std::vector<std::string> driver{Files::ProgramDirectory() / "playtest", "--data-dir", data};
    EXPECT_EQ(Testing::ChildProcess(driver, driverLog).Finish(), 2);
    for (const auto& log : {gameLog, driverLog}) {
        const std::string message = Files::Read(log);
        // The game would also answer 1 for want of a display, so it is the file and reason in the
        // message that prove the refusal.
        EXPECT_THAT(message, HasSubstr(file.string() + ": " + reason));
        EXPECT_EQ(std::ranges::count(message, '\n'), 1) << message;
    }
    EXPECT_EQ(Snapshot(data), before);
}

TEST_F(Programs, NothingThatTheGameOrItsStoreOpensInTheDataDirectoryHoldsUpTheStart) {
    Do("play 1 sell");
    Quit();
    const std::filesystem::path data = dataDirectory.Path();
    // What the store's library opens beside it, the lock, and what is written into as a stored event is replaced.
    Files::Replace(data / "Tavrin/TavrinAnalytics/FailedEvents/events_1.json", "");
    const char* files[] = {"store.sqlite-journal", "store.sqlite-wal", "store.sqlite-shm", "lock",
                           "Tavrin/TavrinAnalytics/FailedEvents/events_1.json.tmp"};
    for (const char* file : files) {
        for (const auto kind : Testing::NotAFile::kKinds) {
            SCOPED_TRACE(fmt::format("{}: {}", file, Testing::NotAFile::Name(kind)));
            // The store's side files may or may not be left after a clean quit, so whether there
            // is a file to put back is found out each time.
            const bool wasFile = is_regular_file(data / file);
            const std::string kept = wasFile ? Files::Read(data / file) : "";
            // The place must be free before something that isn't a file can be put there.
            std::filesystem::remove(data / file);
            {
                // Lives in its own block, so it is gone before the kept file returns to the same
                // path.
                const Testing::NotAFile spoilt(data / file, kind);
                ExpectRefused(data, data / file, fmt::format("it is {}, not a file", Testing::NotAFile::Name(kind)));
                // The snapshot doesn't open what isn't a plain file, so the object is asked as
                // well whether it was left alone.
                EXPECT_TRUE(spoilt.IsIntact());
            }
            if (wasFile) Files::Replace(data / file, kept);
        }
    }
    EXPECT_EQ(Saved<int>("LoopingLevels"), 1);
}

TEST_F(Programs, WhatTheGameCouldReadButNeverReplaceEndsTheStartAndNothingIsWritten) {
    namespace fs = std::filesystem;
    using Flag = Testing::FileFlag::Kind;
    Do("play 1 sell");
    Quit();
    const fs::path data = dataDirectory.Path();
    ASSERT_TRUE(exists(data / "game_data.json") && exists(data / "Tavrin/Analytics/analytics-database.json"));
    struct Case {
        const char* file;  ///< Empty for the data directory itself.
        // Holds either a flag on the file or the rights to leave it with. The loop tells the two
        // apart and undoes them differently.
        std::variant<Flag, fs::perms> spoil;
        const char* reason;
    };
    // The folder can still be listed and entered, but nothing in it can be created, renamed or
    // removed.
    constexpr auto readOnly = fs::perms::owner_read | fs::perms::owner_exec;
    // The reasons follow how a file is saved. One that is replaced whole depends on its folder as
    // well, while the store, the analytics log and the lock are written in place and must be
    // writable themselves. For a folder, the message speaks of what is in it.
    const Case cases[] = {
        {"game_data.json", Flag::Immutable, "it is immutable, so it can't be replaced"},
        {"Tavrin/Analytics/analytics-database.json", Flag::AppendOnly, "it is append-only, so it can't be replaced"},
        {"", Flag::AppendOnly, "it is append-only, so nothing in it can be replaced"},
        {"Tavrin", Flag::Immutable, "it is immutable, so nothing in it can be replaced"},
        {"store.sqlite", Flag::AppendOnly, "it is append-only, so it can't be written"},
        {"analytics.jsonl", Flag::AppendOnly, "it is append-only, so it can't be written"},
        {"lock", Flag::Immutable, "it is immutable, so it can't be written"},
        // As a folder or file of another user, which root can't meet.
        {"Tavrin", readOnly, "nothing in it can be replaced: Permission denied"},
        {"Tavrin/Analytics", readOnly, "nothing in it can be replaced: Permission denied"},
        {"store.sqlite", fs::perms::owner_read, "it can't be written: Permission denied"},
        {"lock", fs::perms::owner_read, "it can't be written: Permission denied"},
    };
    for (const auto& [file, spoil, reason] : cases) {
        // Joining an empty name would add a slash to the end of the path, and the message would no
        // longer match.
        const fs::path path = *file ? data / file : data;
        SCOPED_TRACE(fmt::format("{}: {}", path.string(), reason));
        if (const Flag* flag = std::get_if<Flag>(&spoil)) {
            const Testing::FileFlag spoilt(path, *flag);
            // Setting such a flag takes special rights and a file system that knows it, so where
            // it can't be set the case is passed over with a note.
            if (!spoilt.IsSet()) {
                std::cout << "Not tried where no flag can be set: " << reason << '\n';
                continue;
            }
            ExpectRefused(data, path, reason);
            continue;
        }
        // Stands after the flags on purpose: they bind root too, while plain rights don't.
        if (geteuid() == 0) {
            std::cout << "Not tried as root, which may write anywhere: " << path << " without rights\n";
            continue;
        }
        // The old rights are put back exactly. ExpectRefused doesn't throw on a failed check, so a
        // failure still reaches that line.
        const fs::perms rights = status(path).permissions();
        permissions(path, std::get<fs::perms>(spoil));
        ExpectRefused(data, path, reason);
        permissions(path, rights);
    }
    // Whole again, it is the same save.
    EXPECT_EQ(Saved<int>("LoopingLevels"), 1);
    // A file replaced whole needs no right to be written itself.
    permissions(data / "game_data.json", fs::perms::owner_read);
    const std::string saved = Files::Read(data / "game_data.json");
    Do("play 1 sell");
    Quit();
    // Changed contents show that the second play was saved in spite of the read-only file.
    EXPECT_NE(Files::Read(data / "game_data.json"), saved);
}

}  // namespace
