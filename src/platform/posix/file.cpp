/*
 * Moves whole buffers through a file descriptor and works out sizes from its current position.
 * Reading and writing share one loop, which takes the system call as an argument.
 */
#include "platform/file.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace kvdocx::platform {
namespace {

bool TransferAll(KvFile file, auto bytes, auto transfer)
{
    // An empty buffer succeeds without a system call.
    while (!bytes.empty()) {
        const ssize_t done = transfer(file, bytes.data(), bytes.size());
        // A pipe may take or give less than was asked, so the loop goes on with the rest. A count
        // of 0, such as the end of the file, fails; a call that a signal interrupted is repeated.
        if (done > 0)
            bytes = bytes.subspan(static_cast<size_t>(done));
        else if (done == 0 || errno != EINTR)
            return false;
    }
    return true;
}

}  // namespace

uint64_t RemainingFileSize(KvFile file)
{
    struct stat status {};
    const off_t position = lseek(file, 0, SEEK_CUR);
    // 0 stands for a failed query, as on a pipe, as well as for a position at or past the end.
    if (position < 0 || fstat(file, &status) != 0 || status.st_size <= position)
        return 0;
    return static_cast<uint64_t>(status.st_size - position);
}

bool ReadAll(KvFile file, std::span<uint8_t> buffer)
{
    return TransferAll(file, buffer, read);
}

void TruncateAtPosition(KvFile file)
{
    // A pipe has no position, and can be written all the same.
    if (const off_t position = lseek(file, 0, SEEK_CUR); position >= 0) {
        [[maybe_unused]] const int status = ftruncate(file, position);
    }
}

bool WriteAll(KvFile file, ByteView bytes)
{
    return TransferAll(file, bytes, write);
}

}  // namespace kvdocx::platform
