// Adds runs to a paragraph, in the character format that is current.
#pragma once

#include "export/content/run_properties.h"

namespace kvdocx {

class RunWriter {
public:
    void StartParagraph(XmlNode paragraph, RunBase base);
    XmlNode Paragraph() const { return paragraph_.value(); }
    const HostCharacterFormat& Format() const { return format_; }
    void SetFormat(const HostCharacterFormat& format) { format_ = format; }

    XmlNode AddRun() const;
    // Text is collected until something else must be written.
    void AppendText(std::u16string_view text) { text_ += text; }
    std::optional<XmlNode> FlushRunText();
    // In the run of the text before it, if there is some.
    XmlNode AddToRun(ElementToken token);

private:
    std::optional<XmlNode> paragraph_;
    RunBase base_;
    HostCharacterFormat format_;
    std::u16string text_;
};

// Blanks at the ends of the text are kept.
void WritePreservedText(XmlNode run, ElementToken token, std::u16string_view text);

}  // namespace kvdocx
