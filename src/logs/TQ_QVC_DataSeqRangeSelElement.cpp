/*
 * Gives the range element its four stored properties, with a default range of 0 to 100, and ties
 * its element reference to the run-time phase: InitRuntime creates the reference and DoneRuntime
 * drops it.
 */
#include "logs/TQ_QVC_DataSeqRangeSelElement.h"

#include "base/QuarvoTexts.h"
#include "core/TQ_Property.h"
#include "document/TQClass_QVC_Elements.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_QVC_DataSeqRangeSelElement)

TQClass_QVC_DataSeqRangeSelElement::~TQClass_QVC_DataSeqRangeSelElement() = default;

void TQClass_QVC_DataSeqRangeSelElement::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyString>(1)) SetElementName(QString());
    if (InitProperty<TQ_PropertyReal>(2)) SetUserFrom(0);
    if (InitProperty<TQ_PropertyReal>(3)) SetUserTo(100);
    if (InitProperty<TQ_PropertyString>(4)) SetFrameHTML(QString());
}

void TQClass_QVC_DataSeqRangeSelElement::InitRuntime() {
    inherited::InitRuntime();
    FQVC_ElementReference = CreateRuntime<TQClass_QVC_ElementReference>(this);
    StateIndex = 0;
}

void TQClass_QVC_DataSeqRangeSelElement::DoneRuntime() {
    // The reference was created with this object as its argument, so it goes before the inherited
    // part is shut down, the reverse of the order in InitRuntime.
    FQVC_ElementReference.reset();
    inherited::DoneRuntime();
}

void TQClass_QVC_DataSeqRangeSelElement::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(3674);
}

QString TQClass_QVC_DataSeqRangeSelElement::GetUserClassName() const {
    return GetText(1066) + QStringLiteral(" - ") + GetText(1148);
}

} // namespace quarvo
