// What ends the program early.
#pragma once

#include <string>

namespace kvdocx::host {

constexpr int UsageError = 64;

struct Failure {
    int status;  // a result code of the filter, or UsageError
    std::string sentence;
};

}  // namespace kvdocx::host
