#pragma once

#include <string>
#include <string_view>

namespace Tavrin {

enum class FileMode { CreateNew, Create, Open, OpenOrCreate, Truncate, Append };

/// Whether other writers opened the same way may have the file open at once.
enum class FileShare { None, Read, ReadWrite };

/// An open file, closed when the writer ends. Failures are `FileOperationException`s. What is no regular file, such as
/// a FIFO or a device, is refused at once.
class FileWriter {
public:
    FileWriter(std::string path, FileMode mode, FileShare share);
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;
    ~FileWriter();

    /// A write that fails takes back what it had written, where the system lets it.
    void Write(std::string_view text);
    /// Unlike the destructor, reports a write that the system gives up on only now.
    void Close();

private:
    [[noreturn]] void Fail(int systemError) const;

    std::string path_;
    int descriptor_;
};

}  // namespace Tavrin
