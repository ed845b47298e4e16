// The strings of the host's information block.
#pragma once

#include "kvdocx.h"

#include <string>
#include <vector>

namespace kvdocx::platform {

std::u16string ReadHostText(KvText text);
// Strings back to back, up to the first empty one.
std::vector<std::u16string> ReadHostTextList(KvText text);

}  // namespace kvdocx::platform
