// What the library notes about the system when it is loaded.
#pragma once

namespace kvdocx::platform {

bool IsNtPlatform();

}  // namespace kvdocx::platform
