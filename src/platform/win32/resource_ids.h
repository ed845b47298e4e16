// Shared by the resource script and the code that loads from it.
#pragma once

#define KVDOCX_VERSION_STRING_ID 101
