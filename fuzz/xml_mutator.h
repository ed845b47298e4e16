// Changes XML an element or a value at a time. Changing bytes would nearly always end the parse there.
#pragma once

#include <random>
#include <string>
#include <vector>

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t room);

namespace kvdocx::fuzz {

class Random {
public:
    explicit Random(unsigned seed) : engine_(seed) {}

    size_t Below(size_t limit) { return engine_() % limit; }
    bool OneIn(size_t chances) { return Below(chances) == 0; }
    auto Pick(const auto& choices) { return choices[Below(std::size(choices))]; }

private:
    std::mt19937 engine_;
};

// Views into the XML.
struct XmlElement {
    std::string_view name;
    std::string_view parentName;
    std::string_view startTag;
    std::string_view whole;
};

// Good for one change.
class XmlMutator {
public:
    XmlMutator(std::string& xml, Random& random);

    void Mutate();
    // Copies one of the donor's elements, mostly to a place where it belongs.
    void Graft(std::string_view donor);

private:
    void Remove();
    void Repeat();
    void Copy();
    void Wrap();
    void AddElement();
    void AddAttribute();
    void ChangeValue();
    void ChangeText();

    void Insert(const XmlElement& beside, const std::string& xml);
    void Replace(std::string_view piece, const std::string& replacement);
    std::string NewValue(std::string_view old);

    std::string& xml_;
    Random& random_;
    std::vector<XmlElement> elements_;  // without the root
};

}  // namespace kvdocx::fuzz
