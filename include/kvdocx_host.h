/* What Windows gives a host and the filter in common, for systems without it: global memory, a window that measures
 * text frames, font signatures and the wait cursor. Both link the library kvdocx_host. All functions are thread-safe.
 */
#ifndef KVDOCX_HOST_H
#define KVDOCX_HOST_H

#include "kvdocx.h"

#include <uchar.h>

#ifdef __cplusplus
extern "C" {
#endif

/* A zero-filled block, or 0 when there is no memory. */
KvGlobal KvGlobalAlloc(uint32_t size);
void KvGlobalFree(KvGlobal block);
/* For an invalid handle these give 0, null, nothing and -1. An empty block cannot be locked. */
uint32_t KvGlobalSize(KvGlobal block);
void* KvGlobalLock(KvGlobal block);
void KvGlobalUnlock(KvGlobal block);
int32_t KvGlobalLockCount(KvGlobal block);
/* The number of blocks that exist. */
uint32_t KvGlobalCount(void);

enum {
    /* block is the content of a text frame. Fill the KvRect in data with the room that it needs, in twips, and return
     * a value whose low word is not 0. */
    KV_MESSAGE_MEASURE_FRAME = 1300,
    /* Follows a measurement. A positive minTrackSize of the KvMinMaxInfo in data, in pixels, replaces its result. */
    KV_MESSAGE_GET_MIN_MAX_INFO = 0x24
};

typedef struct KvRect {
    int32_t left, top, right, bottom;
} KvRect;

typedef struct KvPoint {
    int32_t x, y;
} KvPoint;

typedef struct KvMinMaxInfo {
    KvPoint reserved, maxSize, maxPosition, minTrackSize, maxTrackSize;
} KvMinMaxInfo;

typedef uint32_t (*KvWindowProcedure)(void* context, uint32_t message, KvGlobal block, void* data);

/* The handle for HostInfoBlock.HostWindow, or 0 when there is no memory. */
KvWindow KvRegisterWindow(KvWindowProcedure procedure, void* context);
void KvUnregisterWindow(KvWindow window);
int KvIsWindow(KvWindow window);
uint32_t KvSendMessage(KvWindow window, uint32_t message, KvGlobal block, void* data);

/* The Unicode subsets and code pages that a font covers, as in its OS/2 table. */
typedef struct KvFontSignature {
    uint32_t unicodeSubsets[4];
    uint32_t codePages[2];
} KvFontSignature;

/* No font has a signature until the host sets one; null removes it. Both return 0 for failure. */
int KvSetFontSignature(const char16_t* face, const KvFontSignature* signature);
int KvGetFontSignature(const char16_t* face, KvFontSignature* signature);

/* Adds to the number of running conversions and returns it; a host may ask with 0 and show a wait cursor. */
int32_t KvAddToWaitCursor(int32_t change);

#ifdef __cplusplus
}
#endif

#endif
