// The attribute record of a line or polyline element (class 510): the values of the document's attribute definition
// for that element, kept, cleared and stored by the element. The record's fields come from the document.
//
// Nothing here raises: an object without its record reads as empty and clears as a no-op.
#pragma once

#include "core/TQ_Quarvo.h"

#include <memory>

namespace quarvo {

class TQClass_Record;

// Class 510: 1 AttributeRecord (TQClass_Record). "Attribute" (2751).
class TQClass_GraphicElementAttributes : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_GraphicElementAttributes, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 510;

    // Run-time only: the attribute kind the record was filled for (1 polygon, 2 open line); copied by assigning.
    qint32 AttributeType = 0;

    void InitProperties() override;
    void InitRuntime() override;
    void AssignRuntime(TQ_Quarvo* Source) override;
    QString GetUserClassName() const override;
    // No clipboard format of its own.
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;

    TQClass_Record* AttributeRecord() const;
    // The record holds no value.
    bool IsEmpty() const;
    void Clear();
    // When the stored kind differs from ACurrentType the record is emptied; then the kind becomes ACurrentType.
    void CheckType(int ACurrentType);
};

// Around storing an element with an attribute object: an empty one is taken out of AOwner's children into ASaved,
// so that it is not stored, and put back afterwards. Nothing happens without an attribute object.
void SetAsideEmptyAttributes(TQ_Quarvo& AOwner, TQClass_GraphicElementAttributes* AAttributes,
                             std::unique_ptr<TQ_Object>& ASaved);
void PutBackAttributes(TQ_Quarvo& AOwner, std::unique_ptr<TQ_Object>& ASaved);

} // namespace quarvo
