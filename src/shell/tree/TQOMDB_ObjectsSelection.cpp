/*
 * Answers the tree's questions about captions, images, hints and commands in the selection
 * sub-tree. Two containers and their root take their captions from fixed text numbers, while a
 * document element passes its questions on to the ADCObject it holds. As that pointer may be null,
 * it is tested before each use, with image 228, an empty text or id 0 as the fallback.
 */
#include "shell/tree/TQOMDB_ObjectsSelection.h"

#include "base/QuarvoTexts.h"
#include "database/object/TQClass_DocumentsOfObject.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQOMDB_ObjectsSelection)
QUARVO_CLASS_IMPL(TQOMDB_ObjectsSelectionSingle)
QUARVO_CLASS_IMPL(TQOMDB_ObjectsSelectionGroup)
QUARVO_CLASS_IMPL(TQOMDB_ObjectsSelectionDoc)
QUARVO_CLASS_IMPL(TQOMDB_ObjectsSelectionDocElement)

QString TQOMDB_ObjectsSelection::GetUserClassName() const {
    return GetText(3027);
}

QString TQOMDB_ObjectsSelectionSingle::GetUserClassName() const {
    return GetText(3028);
}

QString TQOMDB_ObjectsSelectionGroup::GetUserClassName() const {
    return GetText(3029);
}

TQOMDB_ObjectsSelectionDocElement* TQOMDB_ObjectsSelectionDoc::HasADCID(int ADocumentID) const {
    // The ADCObject test matters besides the id comparison: an element without a document reports
    // id 0, so a search for 0 would otherwise return an empty element.
    for (TQ_Object* Item : Items())
        if (auto* Element = dynamic_cast<TQOMDB_ObjectsSelectionDocElement*>(Item);
            Element && Element->ADCObject && Element->ADC_ID() == ADocumentID)
            return Element;
    return nullptr;
}

// Defined here because the header only forward-declares TQClass_DocumentItem, and the unique_ptr
// needs the complete type to delete it.
TQOMDB_ObjectsSelectionDocElement::~TQOMDB_ObjectsSelectionDocElement() = default;

int TQOMDB_ObjectsSelectionDocElement::GetImageIndex() const {
    return ADCObject ? ADCObject->GetTreeViewImageIndex() : 228;
}

QString TQOMDB_ObjectsSelectionDocElement::GetUserClassName() const {
    return ADCObject ? ADCObject->ADC_NAME() : QString();
}

QString TQOMDB_ObjectsSelectionDocElement::GetHint() const {
    return ADCObject ? ADCObject->GetDocumentTypeName() : QString();
}

void TQOMDB_ObjectsSelectionDocElement::GetMethodList() {
    inherited::GetMethodList();
    if (ADCObject) CheckADCPreviewOrSpecialMethod(*ADCObject);
}

void TQOMDB_ObjectsSelectionDocElement::CloseADCData() {
    // The loaded content and the prepared form, as a document element of a documents sub-tree frees them: the
    // preview prepares the document afresh, and a display that shows the prepared form keeps its own.
    if (ADCObject) ADCObject->ClearData();
}

int TQOMDB_ObjectsSelectionDocElement::ADC_ID() const {
    return ADCObject ? ADCObject->ADC_ID() : 0;
}

} // namespace quarvo
