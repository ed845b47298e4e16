// What the tests need from the system beyond what any host does. Each system has one source file for it.
#pragma once

#include "kvdocx.h"

#include <functional>
#include <string>

namespace kvdocx::test {

// -1 for a handle that is not valid.
int LockCount(KvGlobal block);

// Open for reading and writing.
class TemporaryFile {
public:
    explicit TemporaryFile(std::string_view content = {}, uint32_t position = 0);
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile();

    KvFile Handle() const { return handle_; }
    std::string Content() const;

private:
    KvFile handle_;
};

// A copy of the bytes that cannot be written, and that ends where its memory region ends.
class ReadOnlyMemory {
public:
    explicit ReadOnlyMemory(std::string_view bytes);
    ReadOnlyMemory(const ReadOnlyMemory&) = delete;
    ReadOnlyMemory& operator=(const ReadOnlyMemory&) = delete;
    ~ReadOnlyMemory();

    template <typename Value = void>
    Value* As() const
    {
        return static_cast<Value*>(data_);
    }

private:
    size_t size_;
    void* pages_;
    void* data_;
};

// What the host says about a text frame.
struct Measurement {
    bool measured = true;
    int32_t width = 0;  // in twips
    int32_t height = 0;
    int32_t minimumWidth = 0;  // in pixels; the two replace the size when both are positive
    int32_t minimumHeight = 0;
};

class MeasuringWindow {
public:
    // Gets the frame's content block.
    using Script = std::function<Measurement(KvGlobal content)>;

    explicit MeasuringWindow(Script script);
    explicit MeasuringWindow(Measurement answer) : MeasuringWindow([answer](KvGlobal) { return answer; }) {}
    MeasuringWindow(const MeasuringWindow&) = delete;
    MeasuringWindow& operator=(const MeasuringWindow&) = delete;
    ~MeasuringWindow();

    KvWindow Handle() const { return handle_; }

private:
    Script script_;
    Measurement last_;
    KvWindow handle_;
};

}  // namespace kvdocx::test
