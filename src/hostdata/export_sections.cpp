/*
 * Lists the sections of the body with the header and footer stories that they have to name. The
 * section marks give the sections, and LinkFollower finds the stories that a format borrows from
 * others. The list is then adapted to a format in which a section inherits what it does not name:
 * missing stories are made explicit, repeated ones dropped and frequent ones shared. These passes
 * run in this order, as each works on the result of the one before. The sections point into the
 * document and to the empty story, so both must outlive the list.
 */
#include "hostdata/export_sections.h"

#include "foundation/error.h"

#include <unordered_map>

namespace kvdocx {
namespace {

// Follows the links between section formats, each link once.
class LinkFollower {
public:
    explicit LinkFollower(const std::vector<HostSectionFormat>& formats) : formats_(formats), ends_(formats.size()) {}

    // Section numbers start at 1. A mark or link with 0 or a number past the end raises an error
    // here, which End relies on, as it does not check its index.
    const HostSectionFormat& Format(uint16_t number) const
    {
        if (number == 0 || number > formats_.size())
            RaiseError(ResultCode::InconsistentData);
        return formats_[number - 1];
    }

    // Null for a chain that ends at no story or runs in a circle.
    const HostTextBlock* StoryOf(uint16_t number, HeaderFooterKind kind)
    {
        std::vector<uint16_t> chain;
        // Stops at a format without a link or at one whose end is known. With links 3 to 2 to 1,
        // the chain is 3, 2 and the story is that of 1; a second call for 3 stops at once.
        for (; Format(number).fixed.links[kind] != 0 && !End(number, kind); number = Format(number).fixed.links[kind]) {
            // Marks the format as visited. A circle comes back to it, finds an end that is set but
            // null, and so stops with no story.
            End(number, kind) = nullptr;
            chain.push_back(number);
        }
        const HostTextBlock* story = End(number, kind).value_or(Format(number).stories[kind].get());
        for (const uint16_t passed : chain)
            End(passed, kind) = story;
        return story;
    }

private:
    using ChainEnd = std::optional<const HostTextBlock*>;

    ChainEnd& End(uint16_t number, HeaderFooterKind kind) { return ends_[number - 1][kind]; }

    const std::vector<HostSectionFormat>& formats_;
    std::vector<PerHeaderFooter<ChainEnd>> ends_;
};

void SetTitlePage(ExportSection& section)
{
    section.titlePage = section.stories[FirstPageHeader] || section.stories[FirstPageFooter];
}

ExportSection OnlySection(const HostSectionFormat& format)
{
    ExportSection section{&format};
    for (const HeaderFooterKind kind : HeaderFooterKinds)
        section.stories[kind] = format.stories[kind].get();
    SetTitlePage(section);
    return section;
}

void AddSection(std::vector<ExportSection>& sections, LinkFollower& links, size_t block, const HostSectionMark& mark)
{
    ExportSection section{&links.Format(mark.section), block, mark.first};
    const HostSectionFixedPart& fixed = section.format->fixed;
    for (const HeaderFooterKind kind : HeaderFooterKinds) {
        section.stories[kind] = links.StoryOf(mark.section, kind);
        // Inheriting applies only to a format without a link for this kind. The section before
        // still has its full stories at this point, so one story can pass through several
        // sections.
        const bool inherits = fixed.links[kind] == 0 && (fixed.options & HostSectionFixedPart::InheritsStory << kind);
        if (!section.stories[kind] && inherits && !sections.empty())
            section.stories[kind] = sections.back().stories[kind];
    }
    // Comes after the loop, because an inherited first-page story calls for a title page as well.
    SetTitlePage(section);
    sections.push_back(section);
}

std::vector<ExportSection> SectionsOfMarks(const HostDocument& document)
{
    LinkFollower links(document.sectionFormats);
    std::vector<ExportSection> sections;
    for (size_t block = 0; block < document.content.blocks.size(); ++block) {
        std::span<const HostSectionMark> marks = document.content.blocks[block].sectionMarks;
        if (marks.empty() || marks.front().first != 1 || marks.front().last == 0)
            RaiseError(ResultCode::InconsistentData);
        // A block that begins with the format of the last section continues it. Blocks with the
        // marks 1, 2 and 2, 3 give three sections, and the third starts in the second block.
        if (!sections.empty() && sections.back().format == &links.Format(marks.front().section))
            marks = marks.subspan(1);
        for (const HostSectionMark& mark : marks)
            AddSection(sections, links, block, mark);
    }
    return sections;
}

// Makes up for the stories that a section lacks: without this it would show those of the section before.
void CompleteStories(std::vector<ExportSection>& sections, HeaderFooterKind kind, const HostTextBlock* emptyStory)
{
    const auto isReal = [&](const HostTextBlock* story) { return story && story != emptyStory; };
    const ExportSection* previous = nullptr;
    bool firstPageIsCopy = false;
    for (ExportSection& section : sections) {
        const HostTextBlock*& story = section.stories[kind];
        const HostTextBlock*& firstPage = section.stories[FirstPageKind(kind)];
        // Consecutive sections of one format inherit everything. "previous" stays on the first of
        // them, which still has its stories for the comparison below.
        if (previous && previous->format == section.format) {
            story = firstPage = nullptr;
            continue;
        }
        if (!story && previous && isReal(previous->stories[kind]))
            story = emptyStory;
        if (section.titlePage) {
            // A title page without a story of this kind would inherit the copy that an earlier
            // section made of its default story.
            if (!firstPage && firstPageIsCopy)
                firstPage = emptyStory;
            // A title page that has, say, only a header for its first page still shows the default
            // footer there, so that one is copied. If the next title page has neither footer, both
            // become the empty story and the copy ends.
            firstPageIsCopy = !isReal(firstPage) && isReal(story);
            if (firstPageIsCopy)
                firstPage = story;
        }
        previous = &section;
    }
}

void DropRepeatedStories(std::vector<ExportSection>& sections, HeaderFooterKind kind)
{
    // What a section shows if it names nothing. The stories A, A, none, B, A become A, none, none,
    // B, A.
    const HostTextBlock* inForce = nullptr;
    for (ExportSection& section : sections) {
        const HostTextBlock*& story = section.stories[kind];
        if (story == inForce)
            story = nullptr;
        else if (story)
            inForce = story;
    }
}

// A story that returns after another gets a new part, but only so often: sections that take turns would multiply it.
void ShareFrequentStories(std::vector<ExportSection>& sections, HeaderFooterKind kind, const HostTextBlock* emptyStory)
{
    constexpr size_t MaxPartsOfStory = 8;
    std::unordered_map<const HostTextBlock*, std::vector<size_t>> sectionsWithPart;
    for (size_t index = 0; index < sections.size(); ++index) {
        const HostTextBlock*& story = sections[index].stories[kind];
        if (!story || story == emptyStory)
            continue;
        if (std::vector<size_t>& earlier = sectionsWithPart[story]; earlier.size() < MaxPartsOfStory) {
            earlier.push_back(index);
        } else {
            // The list stops growing at eight, so further sections refer to the eighth. If A and B
            // alternate from section 0, the eighth A is in section 14, and sections 16 and 18
            // share its part.
            sections[index].sharesPartOf[kind] = earlier.back();
            story = nullptr;
        }
    }
}

}  // namespace

std::vector<ExportSection> BuildSectionList(const HostDocument& document, const HostTextBlock& emptyStory)
{
    // Expects at least one block and one section format. If the first block has marks,
    // SectionsOfMarks demands them of the others too.
    const bool marked = document.version >= HostVersion1500 && !document.content.blocks.front().sectionMarks.empty();
    auto sections = marked ? SectionsOfMarks(document) : std::vector{OnlySection(document.sectionFormats.front())};
    // Each call also settles the matching first-page kind. It must precede the dropping, which
    // clears the stories that it compares.
    CompleteStories(sections, DefaultHeader, &emptyStory);
    CompleteStories(sections, DefaultFooter, &emptyStory);
    for (const HeaderFooterKind kind : HeaderFooterKinds) {
        DropRepeatedStories(sections, kind);
        ShareFrequentStories(sections, kind, &emptyStory);
    }
    return sections;
}

}  // namespace kvdocx
