// Content controls and custom XML wrap content at every level and mean nothing to the host.
#pragma once

#include "foundation/sax_dispatcher.h"

namespace kvdocx {

// Accepts the current element if it is such a wrapper, and hands what it holds back to the same handler.
inline bool EnterWrapper(SaxDispatcher& sax, Handler content)
{
    const ElementToken token = sax.WordElement();
    const bool wraps =
        token == ElementToken::sdt || token == ElementToken::sdtContent || token == ElementToken::customXml;
    if (wraps)
        sax.EnterElement(content);
    return wraps;
}

}  // namespace kvdocx
