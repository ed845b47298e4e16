// The input is a .docx, byte for byte.
#include "invariants.h"

using namespace kvdocx::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CheckImport(InputOf(data, size));
    return 0;
}
