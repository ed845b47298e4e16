#include "invariants.h"

#include "kvdocx_host.h"
#include "support/object_layouts.h"

namespace kvdocx::fuzz {

using namespace test;

namespace {

// The support code states its expectations through GoogleTest. Nothing catches what a failed one throws.
void ThrowOnFailure()
{
    GTEST_FLAG_SET(throw_on_failure, true);
}

bool HasEmbeddedObject(std::string_view block)
{
    return block.find(Pack(EmbeddedObjectHeader().classTag)) != block.npos;
}

}  // namespace

void CheckImport(std::string_view docx, const HostSettings& settings)
{
    ThrowOnFailure();
    const uint32_t blocks = KvGlobalCount();
    const Outcome imported = TryImport(docx, settings);
    EXPECT_EQ(KvGlobalCount(), blocks);
    if (imported.code != KV_SUCCESS)
        return;
    ImportedDocument::Read(imported.bytes);
    const uint16_t code = CheckExport(imported.bytes, settings);
    // The import passes a corrupt storage on as it is.
    if (code != KV_WRITE_FAILURE || !HasEmbeddedObject(imported.bytes))
        EXPECT_EQ(code, KV_SUCCESS);
}

uint16_t CheckExport(std::string_view block, const HostSettings& settings)
{
    ThrowOnFailure();
    const uint32_t blocks = KvGlobalCount();
    const Outcome exported = TryExport(block, settings);
    EXPECT_EQ(KvGlobalCount(), blocks);
    if (exported.code == KV_SUCCESS)
        EXPECT_TRUE(ExportedPackage(exported.bytes).Has(DocxBuilder::MainPart));
    return exported.code;
}

}  // namespace kvdocx::fuzz
