/*
 * Checks the file helpers against real files, pipes and descriptors. ReadWholeFile has two forms,
 * one that reports an error number and one that reports its text, and both are tried on failing
 * paths. The descriptor tests follow who owns a number and when it is closed. Where data exceeds
 * what a pipe can hold, a second thread works the other end, since one thread alone would block.
 */
#include <gtest/gtest.h>
#include <wx/filefn.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <thread>

#include "TempDir.h"
#include "app/PosixFile.h"

namespace {

// Asks for the descriptor's flags, which fails for a number that is not open and changes nothing
// otherwise.
bool IsOpenDescriptor(int fd) { return fcntl(fd, F_GETFD) != -1; }

TEST(PosixFile, ReadWholeFileReadsEveryByte)
{
    TempDir dir;
    std::string big;
    // A period of 251 does not divide the usual buffer sizes, so a block that is lost, repeated or
    // swapped changes the result.
    for (int i = 0; i < 200000; ++i)
        big += static_cast<char>(i % 251); // NUL bytes and all, past one read's buffer
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"short", "Nome;Quantita\r\n"},
        {"larger than a buffer", big},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const wxString path = dir.File(c.name);
        WriteFileBytes(path, c.bytes);
        // Filled beforehand to show that reading replaces the contents and does not append to
        // them, even for an empty file.
        std::string bytes = "left over";
        wxString error;
        EXPECT_TRUE(ReadWholeFile(path, bytes, error));
        EXPECT_EQ(bytes, c.bytes);
        EXPECT_EQ(error, "");
    }
}

TEST(PosixFile, ReadWholeFileReadsPastASizeOfZero)
{
    // The kernel's files say they are empty; a pipe has no size at all.
    std::string bytes;
    int error = 0;
    ASSERT_TRUE(ReadWholeFile(std::string("/proc/self/status"), bytes, error));
    EXPECT_NE(bytes.find("Pid:"), std::string::npos);

    TempDir dir;
    const std::string fifo(dir.File("fifo").fn_str());
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string sent(100000, 'p');
    // Opening a pipe by name waits for the other end, so writer and reader need a thread each. The
    // descriptor closes when the lambda ends, and only that gives the reader its end of file.
    std::thread writer([&] {
        const UniqueFd fd(open(fifo.c_str(), O_WRONLY | O_CLOEXEC));
        WriteAll(fd.Get(), sent.data(), sent.size());
    });
    EXPECT_TRUE(ReadWholeFile(fifo, bytes, error));
    writer.join();
    EXPECT_EQ(bytes, sent);
}

TEST(PosixFile, ReadWholeFileSaysWhyNot)
{
    TempDir dir;
    wxMkdir(dir.File("folder"));
    WriteFileBytes(dir.File("plain"), "x");
    const struct {
        const char* name;
        wxString path;
        int error;
    } cases[] = {
        {"a missing file", dir.File("missing.csv"), ENOENT},
        {"a folder, which opens but cannot be read", dir.File("folder"), EISDIR},
        {"a path through a file", dir.File("plain/x"), ENOTDIR},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Old contents must not survive a failure, or a caller could take them for what the file
        // holds.
        std::string bytes = "stale";
        int number = 0;
        EXPECT_FALSE(ReadWholeFile(std::string(c.path.fn_str()), bytes, number));
        EXPECT_EQ(number, c.error);
        EXPECT_EQ(bytes, "");
        wxString text;
        EXPECT_FALSE(ReadWholeFile(c.path, bytes, text));
        EXPECT_EQ(text, wxString::FromUTF8(std::strerror(c.error)));
    }
}

TEST(PosixFile, ParentFolderOfAPath)
{
    const struct {
        const char* path;
        const char* folder;
    } cases[] = {
        {"job.zvt", "."},
        {"/job.zvt", "/"},
        {"/home/anna/job.zvt", "/home/anna"},
        {"lavori/job.zvt", "lavori"},
        {"/home/anna/", "/home/anna"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParentFolder(c.path), c.folder) << c.path;
}

TEST(PosixFile, UniqueFdClosesWhatItHoldsOnce)
{
    // The bare number is kept so that the descriptor can still be checked after its owner is gone.
    int fd = open("/dev/null", O_RDONLY | O_CLOEXEC);
    {
        UniqueFd owner(fd);
        EXPECT_TRUE(owner.IsOpen());
        UniqueFd moved(std::move(owner));
        // The moved-from owner must be empty, or both destructors would close the same number.
        EXPECT_FALSE(owner.IsOpen());
        EXPECT_EQ(moved.Get(), fd);
        EXPECT_TRUE(IsOpenDescriptor(fd));
    }
    EXPECT_FALSE(IsOpenDescriptor(fd));

    // Taking another descriptor closes the one held; released, it stays open.
    fd = open("/dev/null", O_RDONLY | O_CLOEXEC);
    // Opened while the first is still held, so the two numbers differ. Nothing is opened between a
    // close and its check, because the system could hand out the same number again.
    const int other = open("/dev/null", O_RDONLY | O_CLOEXEC);
    UniqueFd owner(fd);
    owner = UniqueFd(other);
    EXPECT_FALSE(IsOpenDescriptor(fd));
    EXPECT_EQ(owner.Release(), other);
    EXPECT_FALSE(owner.IsOpen());
    EXPECT_TRUE(IsOpenDescriptor(other));
    EXPECT_TRUE(UniqueFd(other).Close());
    EXPECT_FALSE(IsOpenDescriptor(other));
}

TEST(PosixFile, WriteAllFillsAPipeBeyondItsBufferOrFails)
{
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    UniqueFd reader(ends[0]);
    UniqueFd writer(ends[1]);
    const std::string sent(1 << 20, 'w'); // many times what the pipe holds
    std::string received;
    // Without this thread WriteAll would wait for ever once the pipe is full. The loop ends when
    // read returns 0, after the write end is closed.
    std::thread drain([&] {
        char buffer[4096];
        for (ssize_t n; (n = read(reader.Get(), buffer, sizeof buffer)) > 0;)
            received.append(buffer, static_cast<std::size_t>(n));
    });
    EXPECT_TRUE(WriteAll(writer.Get(), sent.data(), sent.size()));
    // Has to come before the join: while the write end is open the reader never sees the end, and
    // the join would not return.
    writer.Reset();
    drain.join();
    EXPECT_EQ(received, sent);

    const UniqueFd readOnly(open("/dev/null", O_RDONLY | O_CLOEXEC));
    // Cleared first, so that EBADF can only come from the write to a descriptor opened for
    // reading.
    errno = 0;
    EXPECT_FALSE(WriteAll(readOnly.Get(), "x", 1));
    EXPECT_EQ(errno, EBADF);
}

} // namespace
