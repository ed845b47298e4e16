/*
 * Implements the test support with POSIX calls. A temporary file loses its name as soon as it is
 * open, guarded memory comes from page protection, and a measuring window is a callback registered
 * with the host. The callback reaches its object through the context pointer, and its answer to a
 * size limit query comes from the last measurement.
 */
#include "support/test_system.h"

#include "kvdocx_host.h"
#include "support/binary.h"

#include <filesystem>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kvdocx::test {
namespace {

size_t PageSize()
{
    return static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

}  // namespace

int LockCount(KvGlobal block)
{
    return KvGlobalLockCount(block);
}

TemporaryFile::TemporaryFile(std::string_view content, uint32_t position)
{
    std::string path = std::filesystem::temp_directory_path() / "kvdocx-XXXXXX";
    handle_ = mkstemp(path.data());
    // The open descriptor keeps the nameless file alive, so closing it is all the cleanup there
    // is.
    unlink(path.c_str());
    Require(handle_ >= 0 && (content.empty() || write(handle_, content.data(), content.size()) == std::ssize(content)),
            "cannot write a temporary file");
    // Writing moved the offset to the end of the content; the reader must start at the requested
    // position.
    lseek(handle_, position, SEEK_SET);
}

TemporaryFile::~TemporaryFile()
{
    close(handle_);
}

std::string TemporaryFile::Content() const
{
    struct stat status {};
    fstat(handle_, &status);
    std::string content(status.st_size, '\0');
    // pread takes its own offset, so a test can look at the content without moving the position
    // that Handle() shares.
    Require(pread(handle_, content.data(), content.size(), 0) == status.st_size, "cannot read a temporary file");
    return content;
}

// An inaccessible page follows the bytes.
ReadOnlyMemory::ReadOnlyMemory(std::string_view bytes)
    : size_((bytes.size() / PageSize() + 2) * PageSize()),
      pages_(mmap(nullptr, size_, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0))
{
    // The last page stays PROT_NONE. With 4096-byte pages, 10 bytes give a size_ of 8192, 4096
    // readable bytes and data_ at offset 4086, so reading an 11th byte faults.
    const size_t readable = size_ - PageSize();
    Require(mprotect(pages_, readable, PROT_READ | PROT_WRITE) == 0, "cannot map memory");
    data_ = static_cast<char*>(pages_) + readable - bytes.size();
    bytes.copy(As<char>(), bytes.size());
    mprotect(pages_, readable, PROT_READ);
}

ReadOnlyMemory::~ReadOnlyMemory()
{
    munmap(pages_, size_);
}

MeasuringWindow::MeasuringWindow(Script script) : script_(std::move(script))
{
    const auto procedure = [](void* context, uint32_t message, KvGlobal block, void* data) -> uint32_t {
        auto& window = *static_cast<MeasuringWindow*>(context);
        if (message == KV_MESSAGE_GET_MIN_MAX_INFO) {
            static_cast<KvMinMaxInfo*>(data)->minTrackSize = {window.last_.minimumWidth, window.last_.minimumHeight};
            return 0;
        }
        // The answer is kept because a later KV_MESSAGE_GET_MIN_MAX_INFO carries no block to run
        // the script on.
        window.last_ = window.script_(block);
        *static_cast<KvRect*>(data) = {0, 0, window.last_.width, window.last_.height};
        return window.last_.measured;
    };
    handle_ = KvRegisterWindow(procedure, this);
}

MeasuringWindow::~MeasuringWindow()
{
    KvUnregisterWindow(handle_);
}

}  // namespace kvdocx::test
