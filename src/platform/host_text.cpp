#include "platform/host_text.h"

#include "platform/byte_reader.h"
#include "platform/global_memory.h"

namespace kvdocx::platform {
namespace {

constexpr bool TextIsPointer = sizeof(void*) == sizeof(KvText);

// The units of a text field: behind a pointer they are trusted, in a block they end with the block.
class TextSource {
public:
    explicit TextSource(KvText text) : block_(TextIsPointer ? 0 : text), reader_(block_.Bytes())
    {
        if constexpr (TextIsPointer)
            pointer_ = reinterpret_cast<const char16_t*>(uintptr_t{text});
    }

    std::u16string NextString()
    {
        std::u16string text;
        while (const char16_t unit = NextUnit())
            text += unit;
        return text;
    }

private:
    char16_t NextUnit()
    {
        if (pointer_)
            return *pointer_++;
        return reader_.Has(sizeof(char16_t)) ? reader_.Read<char16_t>() : u'\0';
    }

    LockedGlobal block_;
    ByteReader reader_;
    const char16_t* pointer_ = nullptr;
};

}  // namespace

std::u16string ReadHostText(KvText text)
{
    return TextSource(text).NextString();
}

std::vector<std::u16string> ReadHostTextList(KvText text)
{
    TextSource source(text);
    std::vector<std::u16string> list;
    for (auto item = source.NextString(); !item.empty(); item = source.NextString())
        list.push_back(std::move(item));
    return list;
}

}  // namespace kvdocx::platform
