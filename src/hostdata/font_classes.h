// A font's family and pitch, as the host and as WordprocessingML name them.
#pragma once

#include "foundation/vocabulary/enum_values.h"
#include "hostdata/format_records.h"

namespace kvdocx {

// Both in the order of their vocabulary.
inline constexpr std::array<uint8_t, FontFamilyNames.size()> FamilyBits = {0,
                                                                           PitchAndFamily::Decorative,
                                                                           PitchAndFamily::Modern,
                                                                           PitchAndFamily::Roman,
                                                                           PitchAndFamily::Script,
                                                                           PitchAndFamily::Swiss};
inline constexpr std::array<uint8_t, PitchNames.size()> PitchBits = {0, PitchAndFamily::Fixed,
                                                                     PitchAndFamily::Variable};

}  // namespace kvdocx
