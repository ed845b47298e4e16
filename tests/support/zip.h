// Just enough ZIP to make the filter's input and to check its output.
#pragma once

#include <map>
#include <string>

namespace kvdocx::test {

// Contents by entry name, such as "word/document.xml".
using ZipEntries = std::map<std::string, std::string>;

// The entries are stored, not deflated, so a test can find and damage their bytes.
std::string Zip(const ZipEntries& entries);
// Fails the test on an unsound archive.
ZipEntries Unzip(std::string_view archive);

}  // namespace kvdocx::test
