/*
 * Writes a draft as the host's binary block and reads it back as a document. The draft can be
 * changed before it is written, so a case needs to state only what differs from a valid one. Some
 * tests look at the merged page settings or at the error for a defect; others build the section
 * list and trace which header each section refers to. Section numbers, links and block positions
 * count from one.
 */
#include "hostdata/host_document.h"

#include "hostdata/export_sections.h"
#include "result_of.h"

#include <gtest/gtest.h>

namespace kvdocx {
namespace {

// A document of one empty block, to be changed before it is written.
struct Draft {
    HostDocumentHeader header{.version = HostVersion1500, .blockCount = 1};
    HostTextBlock body = DefaultTextBlock();
    DocumentPropertiesRecord properties;
    std::vector<HostSectionFormat> sections;

    // Its header is the text, unless that is empty.
    HostSectionFormat& AddSection(std::u16string_view headerText = {}, uint16_t link = 0)
    {
        // The reference returned points into the vector, so it holds only until the next section
        // is added.
        HostSectionFormat& section = sections.emplace_back();
        // A link gives the number of the section whose header is shown; 0 stands for no link.
        section.fixed.links[DefaultHeader] = link;
        if (!headerText.empty()) {
            section.stories[DefaultHeader] = std::make_unique<HostTextBlock>(DefaultTextBlock());
            section.stories[DefaultHeader]->text = headerText;
        }
        // The size after adding is the new section's number. All marks cover the draft's one
        // block.
        body.sectionMarks.push_back({static_cast<uint16_t>(sections.size()), 1, 1});
        return section;
    }

    Bytes Write() const
    {
        // The parts have no names or offsets in the block, so they must be written in the order in
        // which they are read.
        return BuildBytes([&](ByteWriter& out) {
            out.Write(header);
            body.Write(out);
            properties.Serialize(out);
            out.Write(static_cast<uint16_t>(sections.size()));
            for (const HostSectionFormat& section : sections)
                section.Write(out, header.version);
        });
    }

    // One character for each section: its header's text, 0 for the empty story, a dash for none.
    std::u16string Headers(HeaderFooterKind kind = DefaultHeader) const
    {
        const Bytes block = Write();
        const HostDocument document(block, {});
        const HostTextBlock emptyStory{.text = u"0"};
        std::u16string headers;
        // A dash means that the section writes no reference of its own, which is not the same as
        // an empty header: that one ends the header shown before.
        for (const ExportSection& section : BuildSectionList(document, emptyStory))
            headers += section.stories[kind] ? section.stories[kind]->text : u"-";
        return headers;
    }
};

TEST(HostIntake, TheDefaultBlockHas246Bytes)
{
    EXPECT_EQ(MeasureBytes([](ByteWriter& out) { DefaultTextBlock().Write(out); }), 246U);
}

TEST(HostIntake, OptionsHoldOverTheDocumentAndThatOverTheDefaults)
{
    Draft draft;
    // The width of 5000 yields to the 4000 of the options, the height stays, and the left and
    // bottom margins, set nowhere, take the defaults. A top margin of 0 counts as set. The right
    // margin of 7 comes from the section itself.
    draft.properties.header.page = {.width = 5000, .height = 6000, .topMargin = 0};
    draft.properties.header.background = 0x01FFFFFF;
    // Of two texts of equal excessive length the title is cut, while the base location is dropped
    // altogether.
    draft.properties.SetTitle(std::u16string(40000, u't'));
    draft.properties.SetBaseLocation(std::u16string(40000, u'b'));
    draft.AddSection(u"A").fixed.page.rightMargin = 7;
    const Bytes block = draft.Write();

    const HostDocument document(block, {.page = {.width = 4000}});
    const HostSectionFixedPart& section = document.sectionFormats.front().fixed;
    const auto [width, height, left, top, right, bottom] = section.page;
    EXPECT_EQ(std::vector<int>({width, height, left, top, right, bottom}), std::vector({4000, 6000, 1800, 0, 7, 1440}));
    EXPECT_TRUE(section.distances[DefaultHeader] == 567 && section.distances[DefaultFooter] == 720);
    EXPECT_TRUE(document.properties.header.background == NoPageColour);
    EXPECT_EQ(document.properties.title.size(), 32766U);
    EXPECT_EQ(document.properties.baseLocation, u"");
}

TEST(HostIntake, EachDefectHasItsResult)
{
    using enum ResultCode;
    // Each function does one piece of damage to a draft that is valid otherwise. The last one adds
    // a second section that links to a third, which does not exist. A version above the known ones
    // has its own result, apart from one that is too low.
    const std::pair<void (*)(Draft&), ResultCode> cases[] = {
        {[](Draft& d) { d.header.version = 1501; }, UnsupportedVersion},
        {[](Draft& d) { d.header.version = 1399; }, BadInput},
        {[](Draft& d) { d.body.runs.clear(); }, BadInput},
        {[](Draft& d) { d.body.runs[0].formatIndex = 2; }, InternalFailure},
        {[](Draft& d) { d.body.runs[0].first = 0; }, InternalFailure},
        {[](Draft& d) { d.body.runs[0].length = 2; }, InternalFailure},
        {[](Draft& d) { d.body.paragraphs[0].last = 2; }, InternalFailure},
        {[](Draft& d) { d.sections.clear(); }, InternalFailure},
        {[](Draft& d) { d.body.sectionMarks[0].section = 2; }, InconsistentData},
        {[](Draft& d) { d.body.sectionMarks[0].first = 2; }, InconsistentData},
        {[](Draft& d) { d.AddSection({}, 3); }, InconsistentData},
    };
    for (const auto& [damage, result] : cases) {
        Draft draft;
        draft.AddSection();
        damage(draft);
        // Building the headers both reads the block and lists its sections, so a defect is found
        // in whichever step notices it.
        EXPECT_EQ(ResultOf([&] { draft.Headers(); }), result);
    }
}

TEST(HostIntake, ABlockCutShortIsRefused)
{
    Draft draft;
    // Strings, a style and a header are filled in so that the cuts also fall inside these parts.
    draft.body.strings = draft.properties.strings = {u"prefix"};
    draft.properties.styles = {{.name = u"Normal"}};
    draft.AddSection(u"A");
    const Bytes block = draft.Write();
    EXPECT_EQ(HostDocument(block, {}).properties.strings, draft.properties.strings);
    // Every shorter length is tried. Each prefix gets a buffer of exactly its size, so reading on
    // would leave the allocation.
    for (size_t size = 0; size < block.size(); ++size) {
        const ResultCode result = ResultOf([&] { HostDocument(Bytes(block.data(), block.data() + size), {}); });
        EXPECT_EQ(result, size <= sizeof(HostDocumentHeader) ? ResultCode::BadInput : ResultCode::InternalFailure);
    }
}

TEST(ExportSections, ReferToAHeaderOnlyWhereItChanges)
{
    Draft draft;
    // Section 2 links to the A already shown and section 3 inherits it, so neither refers to it
    // again. Section 4 has no header and must end A with the empty story, which section 5 carries
    // on. Section 6 reaches A through section 2 and has to name it anew.
    draft.AddSection(u"A");
    draft.AddSection({}, 1);
    draft.AddSection().fixed.options = HostSectionFixedPart::InheritsStory;
    draft.AddSection();
    draft.AddSection();
    draft.AddSection({}, 2);
    EXPECT_EQ(draft.Headers(), u"A--0-A");
    // Written for the lowest version, the same draft gives a single section.
    draft.header.version = KV_LOWEST_HOST_VERSION;
    EXPECT_EQ(draft.Headers(), u"A");
}

TEST(ExportSections, LinksInACircleLeadToNoHeader)
{
    Draft draft;
    // Sections 1 to 3 end up going round between 2 and 3, and section 4 links to itself. A link
    // outweighs a section's own header, so none of the texts appears.
    draft.AddSection(u"A", 2);
    draft.AddSection(u"B", 3);
    draft.AddSection(u"C", 2);
    draft.AddSection(u"D", 4);
    EXPECT_EQ(draft.Headers(), u"----");
}

TEST(ExportSections, ATitlePageWithoutItsOwnHeaderShowsTheDefaultOne)
{
    Draft draft;
    // The first page footer gives each section a title page but no header for it. The first
    // section then shows its default header A; the second has none and shows the empty story.
    for (const auto* header : {u"A", u""})
        draft.AddSection(header).stories[FirstPageFooter] = std::make_unique<HostTextBlock>(DefaultTextBlock());
    EXPECT_EQ(draft.Headers(FirstPageHeader), u"A0");
}

}  // namespace
}  // namespace kvdocx
