#include "platform/file.h"

#include "platform/win32/handles.h"

namespace kvdocx::platform {

uint64_t RemainingFileSize(KvFile file)
{
    LARGE_INTEGER position{};
    LARGE_INTEGER end{};
    if (!SetFilePointerEx(ToHandle(file), {}, &position, FILE_CURRENT) || !GetFileSizeEx(ToHandle(file), &end))
        return 0;
    return end.QuadPart > position.QuadPart ? static_cast<uint64_t>(end.QuadPart - position.QuadPart) : 0;
}

bool ReadAll(KvFile file, std::span<uint8_t> buffer)
{
    DWORD read = 0;
    return ReadFile(ToHandle(file), buffer.data(), buffer.size(), &read, nullptr) && read == buffer.size();
}

void TruncateAtPosition(KvFile file)
{
    SetEndOfFile(ToHandle(file));
}

bool WriteAll(KvFile file, ByteView bytes)
{
    DWORD written = 0;
    return WriteFile(ToHandle(file), bytes.data(), bytes.size(), &written, nullptr) && written == bytes.size();
}

}  // namespace kvdocx::platform
