/*
 * Loads a file into a global memory block and saves bytes to a file. Saving writes a draft beside
 * the target and renames it over the target, so a failed write leaves the old file as it was.
 * Devices and pipes are written directly instead.
 */
#include "block_files.h"

#include "failure.h"

#include <fstream>
#include <random>

namespace kvdocx::host {
namespace {

namespace fs = std::filesystem;

bool WriteInPlace(const fs::path& path, std::span<const char> bytes)
{
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a late error, such as a full disk, shows in good() below.
    file.close();
    return file.good();
}

bool WriteAndRename(const fs::path& path, const fs::file_status& old, std::span<const char> bytes)
{
    // The draft shares the target's directory because a rename cannot cross file systems.
    const fs::path draft = path.parent_path() / (".kvdocx-" + std::to_string(std::random_device()()));
    std::error_code error;
    if (WriteInPlace(draft, bytes)) {
        // A failure to copy the permissions does not stop the save: rename sets error anew.
        if (fs::exists(old))
            fs::permissions(draft, old.permissions(), error);
        fs::rename(draft, path, error);
        if (!error)
            return true;
    }
    fs::remove(draft, error);
    return false;
}

bool Save(const fs::path& path, std::span<const char> bytes)
{
    std::error_code error;
    const fs::file_status old = fs::status(path, error);
    // A device or a pipe must not be replaced, and neither must a link.
    if (fs::exists(old) && !fs::is_regular_file(old))
        return WriteInPlace(path, bytes);
    // Resolving links lets the rename replace the file a link points to and keep the link. A new
    // file has no canonical path, so path itself is used.
    const fs::path target = fs::canonical(path, error);
    return WriteAndRename(error ? path : target, old, bytes);
}

Failure Unreadable(const fs::path& path)
{
    return {KV_READ_FAILURE, "The file " + path.string() + " cannot be read."};
}

}  // namespace

Block LoadBlock(const fs::path& path)
{
    std::error_code error;
    const uintmax_t size = fs::file_size(path, error);
    if (error)
        throw Unreadable(path);
    Block block = Block::Allocate(size);
    // The lock keeps its own copy of the handle, so it can still unlock after block has been
    // handed to the caller.
    const BlockLock lock(block.Handle());
    // read fails if the file yields fewer bytes than its size promised.
    if (!std::ifstream(path, std::ios::binary).read(lock.Bytes().data(), static_cast<std::streamsize>(size)))
        throw Unreadable(path);
    return block;
}

void SaveBytes(const fs::path& path, std::span<const char> bytes)
{
    if (!Save(path, bytes))
        throw Failure{KV_WRITE_FAILURE, "The file " + path.string() + " cannot be written."};
}

}  // namespace kvdocx::host
