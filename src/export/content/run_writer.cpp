/*
 * Writes the collected text as runs of the current paragraph, each with the current format, and
 * places other run elements after text that is still pending.
 */
#include "export/content/run_writer.h"

namespace kvdocx {

// Pending text isn't written here; flush it first, or it ends up in the new paragraph.
void RunWriter::StartParagraph(XmlNode paragraph, RunBase base)
{
    paragraph_ = paragraph;
    base_ = base;
}

XmlNode RunWriter::AddRun() const
{
    const XmlNode run = Paragraph().AddChild(ElementToken::r);
    const XmlNode properties = run.AddChild(ElementToken::rPr);
    WriteRunProperties(properties, format_, base_);
    properties.DiscardIfEmpty();
    return run;
}

std::optional<XmlNode> RunWriter::FlushRunText()
{
    if (text_.empty())
        return std::nullopt;
    const XmlNode run = AddRun();
    WritePreservedText(run, ElementToken::t, text_);
    text_.clear();
    return run;
}

XmlNode RunWriter::AddToRun(ElementToken token)
{
    // The new element joins the run of the flushed text, which keeps the two in order.
    const auto run = FlushRunText();
    return (run ? *run : AddRun()).AddChild(token);
}

void WritePreservedText(XmlNode run, ElementToken token, std::u16string_view text)
{
    // Without this attribute a reader may drop leading and trailing spaces.
    run.AddChild(token).SetAttribute(NamespaceId::Xml, AttributeToken::space, "preserve").SetText(text);
}

}  // namespace kvdocx
