// Writes the w:ffData of a form field.
#pragma once

#include "foundation/xml_writer.h"
#include "hostdata/form_field_record.h"

namespace kvdocx {

void WriteFormFieldData(XmlNode fieldChar, FieldType type, const FormFieldRecord& field);

}  // namespace kvdocx
