/*
 * Tests the foundation that the services build on: the class registry, the file system, the JSON
 * parser and the work queue. The registry is static, so registrations made without an owner may be
 * seen by other tests, and those tied to an owner end with it. File tests work in the real folder
 * of a temporary data directory and check results both through the interface and on the disk.
 * Where work finishes on another thread, the test runs frames until the task reports that it is
 * done.
 */
#include <latch>

#include <nlohmann/json.hpp>

#include "sdk/services/foundation/errors.hpp"
#include "sdk/services/foundation/file_system.hpp"
#include "sdk/services/foundation/reflection_utility.hpp"
#include "sdk/services/foundation/work_queue.hpp"
#include "sdk/services/foundation_fixture.hpp"
#include "support/not_a_file.hpp"

namespace Testing::Shapes {

// These types stand outside the unnamed namespace because a test looks one up by its full name,
// Testing.Shapes.Square.
struct Shape {
    virtual ~Shape() = default;
    virtual int Corners() const = 0;
};
struct Labelled {
    virtual ~Labelled() = default;
    std::string label = "square";
};
struct Polygon : Shape {};
// Labelled comes first and has data, so the Shape part doesn't start at the object's address.
// Creating a Square as a Shape therefore needs a proper conversion, and a reinterpreted pointer
// would fail.
struct Square : Labelled, Polygon {
    int Corners() const override { return 4; }
};

namespace {

using namespace Tavrin;

TEST(ReflectionUtility, FindsClassesByBaseAndNameAndCreatesThemThroughAnyBase) {
    const Type* shape = &ReflectionUtility::RegisterInterface<Shape>();
    // Polygon doesn't implement Corners, so it is still abstract: absent from a plain query,
    // present when the filters ask for it, and impossible to create.
    const Type* polygon = &ReflectionUtility::Register<Polygon, Shape>();
    const Type* square = &ReflectionUtility::Register<Square, Labelled, Shape>().FormerlyKnownAs("Old.Box");
    // Registering the class again must not list it twice.
    ReflectionUtility::Register<Square, Shape>();

    EXPECT_THAT(ReflectionUtility::GetImplementingTypes<Shape>(), ElementsAre(square));
    EXPECT_THAT(
        ReflectionUtility::GetImplementingTypes<Shape>(TypeFilters::IncludeAbstract | TypeFilters::IncludeInterfaces),
        ElementsAre(shape, polygon, square));
    EXPECT_EQ(ReflectionUtility::GetType("Testing.Shapes.Square"), square);
    EXPECT_EQ(ReflectionUtility::GetType("Old.Box"), square);
    // Names must be given in full.
    EXPECT_EQ(ReflectionUtility::GetType("Square"), nullptr);

    EXPECT_EQ(ReflectionUtility::CreateInstance<Shape>(square)->Corners(), 4);
    EXPECT_EQ(ReflectionUtility::CreateInstance<Labelled>(square)->label, "square");
    // A base that the class wasn't registered with gives null, whereas creating an abstract class
    // throws.
    EXPECT_EQ(ReflectionUtility::CreateInstance<std::string>(square), nullptr);
    EXPECT_THROW(ReflectionUtility::CreateInstance<Shape>(polygon), std::logic_error);
}

TEST(ReflectionUtility, AClassRegisteredWithAnOwnerEndsWithIt) {
    struct Circle : Shape {
        // Without a default constructor the class can be created through the given factory alone.
        explicit Circle(int corners) : corners(corners) {}
        int Corners() const override { return corners; }
        int corners;
    };
    const Type* circle = nullptr;
    // The second round shows that the class can be registered again once its owner is gone, and
    // that the new factory replaces the old: it yields 2 corners, not 1.
    for (int corners = 1; corners <= 2; ++corners) {
        const Engine::Owner owner;
        circle =
            &ReflectionUtility::Register<Circle, Shape>(owner, [corners] { return std::make_shared<Circle>(corners); });
        // Contains rather than an exact list, as classes from other tests may be registered as
        // well.
        EXPECT_THAT(ReflectionUtility::GetImplementingTypes<Shape>(), Contains(circle));
        EXPECT_EQ(ReflectionUtility::CreateInstance<Shape>(circle)->Corners(), corners);
    }
    // The pointer to the type remains usable after the owner ends; it is the creation that is
    // refused.
    EXPECT_THAT(ReflectionUtility::GetImplementingTypes<Shape>(), ::testing::Not(Contains(circle)));
    EXPECT_THROW(ReflectionUtility::CreateInstance<Shape>(circle), std::logic_error);
}

class FileSystemTest : public FoundationTest {
protected:
    // Gives nullopt when nothing was thrown. An exception of another type passes through and fails
    // the test.
    static std::optional<FileOperationError> ErrorOf(const std::function<void()>& operation) {
        try {
            operation();
            return std::nullopt;
        } catch (const FileOperationException& error) {
            return error.Error();
        }
    }

    IFileSystem& files = IFileSystem::Default();
    TargetDirectory persistent = TargetDirectory::Persistent();
    std::string root = dataDirectory.Path() / "Tavrin";
};

TEST_F(FileSystemTest, WritesListsReadsAndDeletesInTheSdksFolder) {
    files.WriteTextFile("a/one.json", persistent, "old");
    // Replaces the old text. Reading it by lines drops the carriage return, keeps the blank line
    // and adds no empty line for the final break.
    files.WriteTextFile("a/one.json", persistent, "x\r\n\ny\n");
    files.WriteTextFile("a/note.txt", persistent, "");
    const auto written = files.WriteTextFileAsync("a/b/two.json", persistent, "2");
    ASSERT_TRUE(RunUntil([&] { return written.IsDone(); }));

    // The listing is sorted and stays in the folder itself, unless the second option asks for
    // subfolders as below.
    EXPECT_THAT(files.EnumerateFiles("a", persistent), ElementsAre(root + "/a/note.txt", root + "/a/one.json"));
    EXPECT_THAT(files.EnumerateFiles("a", persistent, {"*.json", true}),
                ElementsAre(root + "/a/b/two.json", root + "/a/one.json"));
    EXPECT_THAT(files.EnumerateFiles("missing", persistent), IsEmpty());
    EXPECT_THAT(files.ReadTextFileLines("a/one.json", persistent), ElementsAre("x", "", "y"));

    files.DeleteFile("a/one.json", persistent);
    const auto read = files.TryReadTextFileAsync("a/one.json", persistent);
    ASSERT_TRUE(RunUntil([&] { return read.IsDone(); }));
    // A missing file is an empty result here, where ReadTextFile throws.
    EXPECT_EQ(read.Result(), std::nullopt);
}

TEST_F(FileSystemTest, AFullDiskKeepsTheOldTextAndLeavesNoTemporaryFile) {
    // Also creates the folder, which the link below needs.
    files.WriteTextFile("save.json", persistent, "old");
    // Writing to /dev/full fails with ENOSPC on Linux. The link sits at the temporary name that a
    // write goes through, so the failure comes before the real file is replaced.
    std::filesystem::create_symlink("/dev/full", root + "/save.json.tmp");

    EXPECT_EQ(ErrorOf([&] { files.WriteTextFile("save.json", persistent, "new"); }), FileOperationError::NoDiskSpace);
    EXPECT_EQ(files.ReadTextFile("save.json", persistent), "old");
    EXPECT_FALSE(std::filesystem::exists(root + "/save.json.tmp"));
}

TEST_F(FileSystemTest, RefusesMissingLockedAndShippedFiles) {
    EXPECT_THAT([&] { files.ReadTextFile("none", persistent); },
                ::testing::ThrowsMessage<FileOperationException>(
                    StartsWith("File operation at " + root + "/none failed. Error: FileNotFound. Reason: ")));
    EXPECT_THROW(files.WriteTextFile("x", TargetDirectory::StreamingAssets(), ""), InvalidOperationException);

    const std::string log = root + "/logs/log.txt";
    // Sharing for reading alone keeps out a second writer for as long as this stream lives, hence
    // the reset before the next opening.
    auto writer = files.OpenWritingStream(log, FileMode::Create, FileShare::Read);
    writer->Write("a");
    EXPECT_EQ(ErrorOf([&] { files.OpenWritingStream(log, FileMode::Create, FileShare::Read); }),
              FileOperationError::SharingViolation);
    writer.reset();
    // The stream is a temporary and closes at the end of the statement, so the read that follows
    // sees ab.
    files.OpenWritingStream(log, FileMode::Append, FileShare::None)->Write("b");
    EXPECT_THAT(files.ReadTextFileLines(log), ElementsAre("ab"));

    // Refused at once, where a FIFO would hold up a writer.
    const std::string taken = root + "/taken.json";
    for (const NotAFile::Kind kind : NotAFile::kKinds) {
        const NotAFile inTheWay(taken, kind);
        // Some error must come, whichever it is.
        EXPECT_TRUE(ErrorOf([&] { files.OpenWritingStream(taken, FileMode::Open, FileShare::Read); }))
            << NotAFile::Name(kind);
        EXPECT_TRUE(inTheWay.IsIntact()) << NotAFile::Name(kind);
    }
}

TEST(ParseJson, RefusesDeepNestingButNotBracketsInsideTexts) {
    EXPECT_THROW(ParseJson(std::string(5000, '[') + std::string(5000, ']')), std::runtime_error);
    // A text that starts with an escaped quote, holds 5000 brackets and ends in an escaped
    // backslash. Counting depth must follow the escapes: taking the first quote for the end, or
    // the last one for escaped, would misjudge where the text stops.
    const std::string brackets = "[\"\\\"" + std::string(5000, '[') + "\\\\\"]";
    EXPECT_TRUE(ParseJson(brackets).is_array());
}

TEST(ParseJson, BuildsTheTreeThatTheLibraryWouldEvenWhereMembersRepeat) {
    // Includes 2^64 - 1, which fits neither a signed integer nor a double exactly, and members
    // repeated with values of another type.
    const char* kTexts[] = {
        "null",
        "true",
        "-3",
        "18446744073709551615",
        "2.5e3",
        R"("a\u00e9")",
        "[]",
        "{}",
        R"({"b": 1, "a": [1, {"c": null}, []], "d": {"e": {"f": "g"}}})",
        R"({"k": 1, "j": 2, "k": {"x": 1}, "j": [3]})",
        R"([{"k": 1, "k": 2}, {"k": 3}, [{"m": {}, "m": []}]])",
    };
    for (const char* text : kTexts) {
        const Json parsed = ParseJson(text);
        EXPECT_EQ(parsed, Json::parse(text)) << text;
        // The library holds 1 and 1.0 to be equal, so comparing the written text also catches a
        // number stored as another type.
        EXPECT_EQ(parsed.dump(), Json::parse(text).dump()) << text;
    }
    for (const char* text : {"", "{", R"({"a" 1})", "[1,]", "{} x"}) {
        EXPECT_THROW(ParseJson(text), Json::parse_error) << text;
    }
}

using WorkQueueTest = FoundationTest;

TEST_F(WorkQueueTest, AStalledJobHoldsUpNoFrameAndTheRestFollowInOrderEvenAfterQuitting) {
    std::latch disk(1);
    std::string done;
    {
        // The inner scope ends the queue while the latch and the string that its jobs use still
        // exist.
        Tavrin::WorkQueue queue;
        queue.Post([&] { disk.wait(); });
        queue.Post([&] { done += 'a'; });
        const auto answer = queue.Run([&] { return done += 'b'; });
        // The latch is released further down by this same thread, so a job run on the main thread
        // would hang here.
        RunFrames(2);
        EXPECT_TRUE(queue.IsBusy());
        disk.count_down();
        ASSERT_TRUE(RunUntil([&] { return answer.IsDone(); }));
        // The job's result is a copy of the string, taken after a and b were added in the order of
        // posting.
        EXPECT_EQ(answer.Result(), "ab");

        runtime->Quit();
        // Posted after quitting, the job must still run. The queue's destructor at the end of the
        // scope has to wait for it, or the string below would lack its c.
        queue.Post([&] { done += 'c'; });
    }
    EXPECT_EQ(done, "abc");
}

}  // namespace
}  // namespace Testing::Shapes
