/* kvdocx: converts between .docx and the document block of the Korvella word-processing component.
 *
 * Calls run on the calling thread and are self-contained. A call that fails leaves every output as it was, but for a
 * file that an export could not write in full. */
#ifndef KVDOCX_H
#define KVDOCX_H

#include <stdint.h>

#ifdef _WIN32
#define KV_CALL __stdcall
#else
#define KV_CALL
#endif

#ifndef KV_API
#define KV_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* A movable global memory block, 0 for none: an HGLOBAL on Windows, elsewhere a handle from kvdocx_host.h. */
typedef uint32_t KvGlobal;
/* An open file: a HANDLE on Windows, elsewhere a descriptor. */
typedef int32_t KvFile;
/* A window, 0 for none: an HWND on Windows, elsewhere a handle from kvdocx_host.h. */
typedef uint32_t KvWindow;
/* NUL-terminated UTF-16, 0 for none: a pointer where pointers have 32 bits, elsewhere a KvGlobal that holds it. */
typedef uint32_t KvText;

#define KV_NO_FILE (-1)
#define KV_NO_PAGE_COLOR 0x80000000u

enum { KV_LOWEST_HOST_VERSION = 1400, KV_HIGHEST_HOST_VERSION = 1500 };

/* What KV_Import and KV_Export return. */
enum {
    KV_SUCCESS = 0,
    KV_BAD_INPUT = 1,
    KV_INCONSISTENT_DATA = 2,
    KV_OUT_OF_MEMORY = 3,
    KV_READ_FAILURE = 4,
    KV_WRITE_FAILURE = 5,
    KV_INTERNAL_FAILURE = 9,
    KV_UNSUPPORTED_VERSION = 10
};

/* The bits of HostInfoBlock.OptionFlags. */
enum {
    KV_OPTION_EXCHANGE_TITLE = 0x80,    /* the title travels in TitleHandle */
    KV_OPTION_HYPERLINK_FIELDS = 0x400, /* HYPERLINK fields become hyperlinks */
    KV_OPTION_IGNORE_OLE = 0x10000,     /* embedded objects become their preview pictures */
    KV_OPTION_STORE_FIELDS = 0x80000    /* the fields of SupportedFieldNames are kept as fields */
};

#pragma pack(push, 1)

typedef struct FilterInfo {
    uint32_t Size; /* set by the caller; no more than this is written */
    uint32_t LowestHostVersion;
    uint32_t HighestHostVersion;
    uint32_t FixedValue;
    uint16_t FixedWords[4];
    uint8_t Reserved[32];
} FilterInfo;

/* The host's settings, 450 bytes. Lengths are in twips.
 * The import writes the page, its colour and the title. The export reads them, and takes the document's own value
 * for a size of 0, a negative margin, KV_NO_PAGE_COLOR and an empty title. */
typedef struct HostInfoBlock {
    uint16_t HostVersion; /* import */
    uint8_t Reserved1[2];
    KvText LinkDirectory;     /* import: absolute link targets, and those under the document's own base, go into it */
    KvText DocumentDirectory; /* import: the base of relative links */
    int32_t PageWidth;
    int32_t PageHeight;
    int16_t MarginLeft;
    int16_t MarginTop;
    int16_t MarginRight;
    int16_t MarginBottom;
    KvGlobal TitleHandle; /* with KV_OPTION_EXCHANGE_TITLE the import frees it and leaves a new one, or 0 */
    uint32_t PageColor;   /* 0x00BBGGRR; the export takes any other value above 0xFFFFFF for none */
    uint32_t Cleared;     /* the import writes 0 */
    uint8_t Reserved2[142];
    uint32_t OptionFlags;
    uint8_t Reserved3[8];
    KvText DocumentUrl; /* import: the last resort for the base of relative links */
    uint8_t Reserved4[20];
    uint16_t CountryCode; /* the host's telephone country code, which the filter does not read */
    uint8_t Reserved5[4];
    KvWindow HostWindow; /* import: measures text frames */
    uint8_t Reserved6[26];
    KvText SupportedFieldNames; /* import: names back to back, ended by an empty one; 0 for the default set */
    uint8_t Reserved7[192];
} HostInfoBlock;

#pragma pack(pop)

/* Turns a .docx into a host document block.
 *
 * The input is the first that is given of: memory; file, from its position to its end; pointer, to the end of its
 * memory region. The low word of *result is the host version, unless info is given. On success *result is the new
 * block, which the caller frees. The last argument is ignored. */
KV_API uint16_t KV_CALL KV_Import(KvGlobal memory, KvFile file, const void* pointer, uint32_t* result,
                                  HostInfoBlock* info, uint32_t unused);

/* Turns a host document block into a .docx.
 *
 * With KV_NO_FILE, *result becomes a new block that the caller frees. Otherwise the file is cut at its position and
 * the package written there. *size becomes the size of the package. options may be null. */
KV_API uint16_t KV_CALL KV_Export(KvGlobal document, KvFile file, KvGlobal* result, const HostInfoBlock* options,
                                  uint32_t* size);

/* Fills as much of the record as its Size allows. */
KV_API void KV_CALL GetFilterInfo(FilterInfo* info);

#ifdef __cplusplus
}
#endif

#endif
