// The input is a host document block.
#include "invariants.h"

using namespace kvdocx::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CheckExport(InputOf(data, size), {.documentDirectory = size % 2 == 0 ? u"" : u"C:\\Docs\\"});
    return 0;
}
