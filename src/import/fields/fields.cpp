/*
 * Turns fields and hyperlinks into markers on the story's runs, or leaves their result as plain
 * text. A complex field gathers its instruction from "begin" on, is analysed at "separate" or
 * "end", and is closed at "end"; w:fldSimple and w:hyperlink do the same around the content of one
 * element. The stack in open_ decides what is hidden, and Story::currentMarker holds the marker
 * that new runs get, 0 for none. Markers do not nest, so a field opens one only while
 * currentMarker is 0. The scanner must have finished the story first, because its verdict on
 * broken fields is read at each "begin".
 */
#include "import/fields/fields.h"

#include "hostdata/field_data.h"

namespace kvdocx {
namespace {

// With storing off no type is enabled. A given list of names replaces the default, which is every
// type but a few that get their own treatment.
std::bitset<FieldTypeCount> ReadEnabledFieldTypes(const ImportOptions& options)
{
    using enum FieldType;
    std::bitset<FieldTypeCount> enabled;
    if (!options.storeFields)
        return enabled;
    if (options.supportedFieldNames) {
        for (const std::u16string& name : *options.supportedFieldNames)
            enabled.set(static_cast<size_t>(FindFieldType(ToUpperAscii(TrimSpaces(name)))));
    } else {
        enabled.set();
        for (const FieldType type : {Page, Symbol, IncludePicture, Hyperlink})
            enabled.reset(static_cast<size_t>(type));
    }
    // Comes last so that a list cannot enable these types by naming them. It also clears the
    // Unknown bit that a name not found may have set above.
    for (const FieldType type : {Unknown, Embed, Private})
        enabled.reset(static_cast<size_t>(type));
    return enabled;
}

// A word that is no keyword is the name of a bookmark, and stays as the argument of a reference.
FieldType TakeKeyword(std::u16string_view& instruction)
{
    SkipPrefix(instruction, u"\\");
    // An equals sign is a keyword by itself, so "=SUM(A1)" gives "=". Otherwise the word ends at a
    // space, a backslash or a quote, so "PAGE\* roman" gives "PAGE" and leaves "\* roman".
    const std::u16string_view keyword =
        instruction.substr(0, instruction.starts_with(u'=') ? 1 : instruction.find_first_of(u" \\\""));
    const FieldType type = FindFieldType(ToUpperAscii(keyword));
    if (type == FieldType::Unknown)
        return keyword.empty() ? type : FieldType::Ref;
    instruction = TrimSpaces(instruction.substr(keyword.size()));
    return type;
}

}  // namespace

// The later initialisers read use_, so it must stay the first member declared.
Fields::Fields(const Dependencies& dependencies)
    : use_(dependencies), storedTypes_(ReadEnabledFieldTypes(use_.options)),
      open_(use_.story, use_.options.storeFields), formField_(use_.sax)
{
}

void Fields::OnFieldChar()
{
    const auto type = use_.sax.ReadEnum<FieldCharType>(AttributeToken::fldCharType);
    if (type == FieldCharType::begin)
        return BeginField();
    OpenFieldEntry* field = open_.Top();
    if (!type || !field || field->isSimple)
        return;
    // A field that goes straight from "begin" to "end" is analysed here too, with hasResult false,
    // before it is closed below.
    if (field->inInstruction)
        StartResult(*field, type == FieldCharType::separate);
    if (type == FieldCharType::end)
        EndField();
}

void Fields::BeginField()
{
    const uint32_t ordinal = use_.sax.Ordinal();
    // The ordinal is the key shared with the scanner, so both passes must count the same elements
    // alike.
    const OpenFieldEntry& field = open_.PushField({.inInstruction = true,
                                                   .isStray = use_.scanner.IsStray(ordinal),
                                                   .neverEnds = use_.scanner.NeverEnds(ordinal)});
    // A field nested in a running instruction is ignored, and so does not overwrite the form data
    // that the outer field still needs when its instruction ends.
    if (!field.ignored)
        formField_.StartField();
}

// An instruction with no field open, as where a tracked deletion took away the field around it, is nobody's and
// is left out.
void Fields::OnInstructionText()
{
    const OpenFieldEntry* field = open_.Top();
    if (!field)
        return;
    if (field->inInstruction)
        use_.sax.EnterTextElement(Bind<&Fields::AppendInstruction>(this));
    else
        use_.sax.EnterTextElement(Bind<&TextWriter::InsertText>(&use_.text));
}

void Fields::OnSimpleField(Handler content)
{
    OpenFieldEntry& field =
        open_.PushField({.instruction = std::u16string(use_.sax.ReadText(AttributeToken::instr)), .isSimple = true});
    // There is no w:fldChar to read form data from, and the record of an earlier field must not
    // leak into this one.
    if (!field.ignored)
        formField_.Clear();
    StartResult(field, true);
    EnterContent(field, content);
}

void Fields::StartResult(OpenFieldEntry& field, bool hasResult)
{
    field.inInstruction = false;
    field.resultStart = use_.story.model.Length();
    // Ends the hiding of the instruction before the analysis runs. The second call below is needed
    // because the analysis may have set dropsResult.
    open_.Update();
    if (!field.ignored)
        AnalyseFieldInstruction(field, hasResult);
    open_.Update();
}

void Fields::AnalyseFieldInstruction(OpenFieldEntry& field, bool hasResult)
{
    std::u16string_view instruction = TrimSpaces(field.instruction);
    field.type = TakeKeyword(instruction);
    // Storing goes first, so a type enabled by the options never reaches the special cases below.
    if (StoreField(field, instruction))
        return;
    switch (field.type) {
    case FieldType::Page:
        // In a header or footer the result is dropped just when a page number took its place, and
        // otherwise stays as text. In other stories it is dropped either way.
        field.dropsResult = use_.points.InsertPageNumber(instruction) || use_.story.mode != StoryMode::HeaderFooter;
        break;
    case FieldType::Symbol: field.dropsResult = use_.symbols.ParseSymbolField(instruction); break;
    case FieldType::Hyperlink:
        // Without a result there is no text for the link to cover.
        if (use_.options.hyperlinkFields && hasResult && use_.story.currentMarker == 0)
            OpenMarker(field, MakeHyperlinkFromField(instruction, use_.links));
        break;
    default: break;
    }
}

bool Fields::StoreField(OpenFieldEntry& field, std::u16string_view instruction)
{
    // The entry's guess from the time it was pushed becomes final now that the type is known.
    // Fields nested later read it to learn whether they lie inside a stored one.
    field.mayBeStored =
        field.mayBeStored && use_.story.currentMarker == 0 && storedTypes_[static_cast<size_t>(field.type)];
    if (!field.mayBeStored)
        return false;
    const bool isForm = IsFormField(field.type);
    // The host makes a bookmark of a form field's name by itself.
    if (isForm)
        use_.points.RemoveBookmarkByName(formField_.Record().name);
    OpenMarker(field, {HostMarkerKind::Field, isForm ? formField_.Record().BuildFormFieldData(field.type)
                                                     : BuildFieldData(field.type, instruction)});
    // True even if no marker could be added: the field has been dealt with, and its result stays
    // as text.
    return true;
}

// Without a marker, as when the story holds all that it can, the result stays as plain text.
void Fields::OpenMarker(OpenFieldEntry& field, const LinkMarker& marker)
{
    const uint32_t id = marker.text.empty() ? 0 : use_.story.model.markerEntries.Add(marker.kind, marker.text);
    field.ownsMarker = id != 0;
    if (field.ownsMarker)
        use_.story.currentMarker = id;
}

void Fields::OnHyperlink(Handler content)
{
    OpenFieldEntry& field = open_.PushField({.type = FieldType::Hyperlink});
    // Checked before reading, so that a link inside a stored field or another marker adds only its
    // text.
    const bool mayLink = !field.ignored && !field.insideStored && use_.story.currentMarker == 0;
    if (const auto link = mayLink ? HyperlinkElement::Read(use_.sax, use_.opc) : std::nullopt) {
        if (!StoreField(field, field.mayBeStored ? link->Instruction() : u""))
            OpenMarker(field, link->Marker(use_.links));
    }
    EnterContent(field, content);
}

void Fields::EnterContent(const OpenFieldEntry& field, Handler content)
{
    // The end handler is passed in both cases, since the entry pushed for this element must be
    // popped even if its content is left out.
    use_.sax.EnterElement(field.ignored || field.dropsResult ? Handler() : content, Bind<&Fields::EndElement>(this));
}

// A stray "begin" inside a w:hyperlink or a w:fldSimple must not keep it open.
void Fields::EndElement()
{
    while (open_.Top() && open_.Top()->isStray)
        open_.Pop();
    EndField();
}

void Fields::EndField()
{
    const OpenFieldEntry* field = open_.Top();
    if (!field)
        return;
    if (field->ownsMarker) {
        const bool needsOnlyOneRun = field->type == FieldType::Hyperlink || IsFormField(field->type);
        // The flush must come while currentMarker is still set, so that the last text of the
        // result gets the marker.
        use_.text.FlushRun(needsOnlyOneRun ? Flush::IfText : Flush::Forced);
        // The text has not grown since the result began, so no run carries the marker yet.
        if (needsOnlyOneRun && field->resultStart == use_.story.model.Length())
            GiveMarkerARun();
        use_.story.currentMarker = 0;
    }
    open_.Pop();
}

// Of two empty runs in a row only one would stay.
void Fields::GiveMarkerARun()
{
    TextModel& model = use_.story.model;
    if (model.LastRunIsEmpty()) {
        uint32_t& marker = model.runs.back().attributes.marker;
        // An empty run that is free, or already has this marker, can take it. One with another
        // marker keeps its own, and the space added below separates it from the new run.
        if (marker == 0 || marker == use_.story.currentMarker) {
            marker = use_.story.currentMarker;
            return;
        }
        model.text += u' ';
    }
    use_.text.FlushRun(Flush::Forced);
}

void Fields::EndStory()
{
    // Also ends any hiding of text, so a broken field cannot affect the next story.
    open_.Clear();
    use_.points.EndStory();
}

}  // namespace kvdocx
