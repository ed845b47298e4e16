// What the name of a face says about its font.
#pragma once

#include "hostdata/format_records.h"

namespace kvdocx {

// Gives symbol fonts their character set, and turns a suffix such as " Cyr" into one.
void NormalizeFontEntry(FontRecord& font);

}  // namespace kvdocx
