/*
 * Links quick-view configuration objects to the elements they point at and holds the editable
 * settings for text, selections and the first page number. A table shared by all references
 * records which reference points at which object; SetReferences is the one place that changes the
 * pointers and this table together. Before a referenced object dies, QVC_ReleaseElementReferences
 * has to run for it, because the references hold plain pointers. Names and values are properties,
 * while bindings and states are run-time data that InitRuntime resets.
 */
#include "document/TQClass_QVC_Elements.h"

#include "base/QuarvoTexts.h"
#include "core/TQ_Property.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"

#include <QMultiHash>
#include <QScopeGuard>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_QVC_ElementReference)
QUARVO_CLASS_IMPL(TQClass_QVC_ElementReferences)
QUARVO_CLASS_IMPL(TQClass_QVC_TextSelElement)
QUARVO_CLASS_IMPL(TQClass_QVC_SelectionSelElement)
QUARVO_CLASS_IMPL(TQClass_QVC_PrintPageStartNumber)

namespace {

// The bound references by the object they point at (as element or as detail); an entry lives exactly as long as
// the binding.
QMultiHash<const TQ_Quarvo*, TQClass_QVC_ElementReference*>& BoundReferences() {
    static QMultiHash<const TQ_Quarvo*, TQClass_QVC_ElementReference*> References;
    return References;
}

// Removing a pair that is not in the table does nothing, so unbinding twice is harmless when
// element and detail are the same object.
void Unbind(const TQ_Quarvo* AObject, TQClass_QVC_ElementReference* AReference) {
    if (AObject) BoundReferences().remove(AObject, AReference);
}

// Keeps one entry per pair of object and reference. With the same object as element and detail,
// the second call finds the entry and adds none.
void Bind(const TQ_Quarvo* AObject, TQClass_QVC_ElementReference* AReference) {
    if (AObject && !BoundReferences().contains(AObject, AReference)) BoundReferences().insert(AObject, AReference);
}

} // namespace

void QVC_ReleaseElementReferences(const TQ_Quarvo* AObject) {
    if (!AObject) return;
    // values() returns a separate list. Each release below removes entries from the table, which
    // would invalidate an iteration over the table itself.
    const QList<TQClass_QVC_ElementReference*> references = BoundReferences().values(AObject);
    for (TQClass_QVC_ElementReference* reference : references) reference->ReleaseReferenceTo(AObject);
}

// ---- TQClass_QVC_ElementReference

TQClass_QVC_ElementReference::~TQClass_QVC_ElementReference() {
    // Takes this reference out of the table; otherwise a later release of the element would call a
    // destroyed object.
    SetReferences(nullptr, nullptr);
}

void TQClass_QVC_ElementReference::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyString>(1)) SetReferenceName(QString());
}

void TQClass_QVC_ElementReference::InitRuntime() {
    inherited::InitRuntime();
    SetReferences(nullptr, nullptr);
}

void TQClass_QVC_ElementReference::AssignRuntime(TQ_Quarvo* Source) {
    inherited::AssignRuntime(Source);
    // The copy gets table entries of its own, so releasing the element clears source and copy
    // alike. A source of another class leaves the present binding as it is.
    if (const auto* source = dynamic_cast<const TQClass_QVC_ElementReference*>(Source))
        SetReferences(source->FElementarReference, source->FDetailReference);
}

// Both old entries go before the new ones are made. Changing from element A, detail B to element
// B, no detail removes A and B, then enters B. If the new element were entered before the old
// detail was removed, that removal would delete the entry for B while the pointer stays set.
void TQClass_QVC_ElementReference::SetReferences(TQ_Quarvo* AElementarReference, TQ_Quarvo* ADetailReference) {
    Unbind(FElementarReference, this);
    Unbind(FDetailReference, this);
    FElementarReference = AElementarReference;
    FDetailReference = ADetailReference;
    Bind(FElementarReference, this);
    Bind(FDetailReference, this);
}

// Clears just the side that points at AObject: releasing the detail keeps the element bound. If
// both sides point at it, both become null.
void TQClass_QVC_ElementReference::ReleaseReferenceTo(const TQ_Quarvo* AObject) {
    SetReferences(FElementarReference == AObject ? nullptr : FElementarReference,
                  FDetailReference == AObject ? nullptr : FDetailReference);
}

// ---- TQClass_QVC_ElementReferences

void TQClass_QVC_ElementReferences::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_QVC_ElementReference::Class());
}

void TQClass_QVC_ElementReferences::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_QVC_ElementReference::Class();
}

TQClass_QVC_ElementReference* TQClass_QVC_ElementReferences::Reference(int Index) const {
    return dynamic_cast<TQClass_QVC_ElementReference*>(CollectionItemClass(Index));
}

// Names are not compared with those already present, so adding the same name twice gives two
// references.
TQClass_QVC_ElementReference* TQClass_QVC_ElementReferences::AddReference(const QString& AReferenceName,
                                                                          TQ_Quarvo* AElementarReference,
                                                                          TQ_Quarvo* ADetailReference) {
    auto* reference = AddClassToCollection<TQClass_QVC_ElementReference>();
    reference->SetReferenceName(AReferenceName);
    reference->SetReferences(AElementarReference, ADetailReference);
    return reference;
}

void TQClass_QVC_ElementReferences::BuildList(TStringList& AList) const {
    AList.BeginUpdate();
    // EndUpdate also runs when an exception leaves the loop, which keeps the Begin and End calls
    // paired.
    const auto endUpdate = qScopeGuard([&] { AList.EndUpdate(); });
    AList.Clear();
    // Items of another class are skipped, so a list position may differ from the collection index.
    // The list's objects are the references themselves, not copies, and callers should use them to
    // get back to an item.
    for (int i = 0; i < Count(); ++i)
        if (TQClass_QVC_ElementReference* reference = Reference(i))
            AList.AddObject(reference->ReferenceName(), reference);
}

// ---- TQClass_QVC_TextSelElement

TQClass_QVC_TextSelElement::~TQClass_QVC_TextSelElement() = default;

void TQClass_QVC_TextSelElement::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyString>(1)) SetElementName(QString());
    if (InitProperty<TQ_PropertyString>(2)) SetText(QString());
    if (InitProperty<TQ_PropertyByte>(3)) SetAsRTF(false);
}

void TQClass_QVC_TextSelElement::InitRuntime() {
    inherited::InitRuntime();
    // This element has its own reference object, so its binding does not depend on the life of the
    // reference it was taken from.
    FQVC_ElementReference = CreateRuntime<TQClass_QVC_ElementReference>(this);
    StateIndex = 0;
}

void TQClass_QVC_TextSelElement::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(3663);
}

QString TQClass_QVC_TextSelElement::GetUserClassName() const {
    return GetText(3622);
}

// Compares the element side alone; a detail does not count. The null test keeps an unbound
// reference, whose element is null, from matching a null argument.
bool TQClass_QVC_TextSelElement::References(const TQ_Quarvo* AElement) const {
    return AElement && FQVC_ElementReference && FQVC_ElementReference->ElementarReference() == AElement;
}

// The name is kept in the property even when there is no run-time reference to bind. Otherwise the
// pointers are copied through SetReferences, which enters this element's own reference in the
// table.
void TQClass_QVC_TextSelElement::BindReference(const TQClass_QVC_ElementReference& AReference) {
    SetElementName(AReference.ReferenceName());
    if (!FQVC_ElementReference) return;
    FQVC_ElementReference->SetReferenceName(AReference.ReferenceName());
    FQVC_ElementReference->SetReferences(AReference.ElementarReference(), AReference.DetailReference());
}

// RTF is stored unchanged. Plain text loses its trailing white space, and each CR LF pair becomes
// a single CR: "A", CR LF, "B", two blanks is stored as "A", CR, "B". A lone LF inside the text
// stays.
void TQClass_QVC_TextSelElement::SetEditedText(const QString& Value) {
    if (AsRTF()) {
        SetText(Value);
        return;
    }
    QString text = TrimRight(Value);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    SetText(text);
}

// ---- TQClass_QVC_SelectionSelElement

void TQClass_QVC_SelectionSelElement::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyString>(1)) SetSelectorName(QString());
    if (InitProperty<TQ_PropertyString>(2)) SetParam(QString());
    if (InitProperty<TQ_PropertyString>(3)) SetFrameHTML(QString());
}

void TQClass_QVC_SelectionSelElement::InitRuntime() {
    inherited::InitRuntime();
    SelectorInstance = nullptr;
    StateIndex = 0;
}

void TQClass_QVC_SelectionSelElement::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(4276);
}

QString TQClass_QVC_SelectionSelElement::GetUserClassName() const {
    return GetText(3663);
}

// ---- TQClass_QVC_PrintPageStartNumber

void TQClass_QVC_PrintPageStartNumber::InitProperties() {
    inherited::InitProperties();
    // Numbering starts at 1 by default; the 16-bit property limits the number to 0 to 65535.
    if (InitProperty<TQ_PropertyWord16>(1)) SetStartNumber(1);
}

void TQClass_QVC_PrintPageStartNumber::InitRuntime() {
    inherited::InitRuntime();
    StateIndex = 0;
}

void TQClass_QVC_PrintPageStartNumber::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(3666);
}

QString TQClass_QVC_PrintPageStartNumber::GetUserClassName() const {
    return GetText(3615);
}

} // namespace quarvo
