// Turns a run's properties into the host's character format.
#pragma once

#include "hostdata/document_records.h"
#include "import/fonts/font_selector.h"

namespace kvdocx {

HostCharacterFormat BuildHostCharacterFormat(const RunProperties& run, const FontList& fonts,
                                             const FontSelection& selection);

}  // namespace kvdocx
