// Reads the w:ffData of a form field.
#pragma once

#include "foundation/sax_dispatcher.h"
#include "hostdata/form_field_record.h"

namespace kvdocx {

class FormFieldReader {
public:
    explicit FormFieldReader(SaxDispatcher& sax) : sax_(sax) {}

    // Accepts the w:fldChar that begins a field.
    void StartField();
    const FormFieldRecord& Record() const { return record_; }
    void Clear() { record_ = {}; }

private:
    void OnFieldCharChild();
    void OnFormFieldDataChild();
    void ReadHelp(FormFieldRecord::Help& help);
    void OnCheckBoxChild();
    void OnDropDownChild();
    void OnTextInputChild();

    SaxDispatcher& sax_;
    FormFieldRecord record_;
};

}  // namespace kvdocx
