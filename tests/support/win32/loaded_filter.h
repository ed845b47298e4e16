// On Windows the tests reach the filter as the real host does, through LoadLibrary.
#pragma once

namespace kvdocx::test {

constexpr const char* FilterFileName = "kvdocx.dll";

// The next call of an export loads the DLL again.
void UnloadFilter();

}  // namespace kvdocx::test
