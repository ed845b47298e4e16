// One small document that uses every feature of the filter.
#pragma once

#include "support/docx_builder.h"

namespace kvdocx::test {

DocxBuilder EveryFeatureDocument();

}  // namespace kvdocx::test
