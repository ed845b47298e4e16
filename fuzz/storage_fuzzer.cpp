// The input is the compound file of an embedded object.
#include "hostdata/ole_preview.h"
#include "platform/ole_storage.h"
#include "support/ole_fixtures.h"

using namespace kvdocx;
using test::Require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    constexpr uint16_t Extent = 1000;
    const ByteView storage(data, size);
    // Most mutated bytes may fail to load, and that is accepted; the demand for a picture holds
    // once an object does load.
    if (platform::LoadStoredObject(storage))
        Require(!DescribeOleObject(storage, Extent, Extent).metafile.empty(), "an object has no picture");

    const std::string rectangle = test::RectangleMetafile(Extent, Extent);
    const Bytes metafile(rectangle.begin(), rectangle.end());
    // An empty result means the storage was refused, which is no breach. If it was rebuilt,
    // loading it again must return the same metafile byte for byte.
    if (const auto rebuilt = platform::CachePresentation(storage, {metafile, Extent, Extent})) {
        const auto object = platform::LoadStoredObject(*rebuilt);
        Require(object && object->metafile == metafile, "a cached picture does not come back");
    }
    return 0;
}
