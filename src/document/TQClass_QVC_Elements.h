// The quick-view configuration classes of single elements: the content of a text element (499), the parameter of a
// quick-view selector (500) and the print page start number of a variable text (491), with the references that bind
// a text configuration to one element (1049, 1050).
//
// A reference points at its element without owning it. Every reference that points at an element is released (reads
// none again) when that element is deleted by the user or freed by any path, through
// QVC_ReleaseElementReferences, which the bound elements call; nothing else ever dereferences a released pointer.
#pragma once

#include "document/TQClass_QVC_Elementar.h"

#include <memory>

namespace quarvo {

class TQ_Object;

// Class 1049: 1 ReferenceName. The bound element and a part of it (or none) are run-time references, never stored.
class TQClass_QVC_ElementReference : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QVC_ElementReference, TQ_Quarvo)
public:
    ~TQClass_QVC_ElementReference() override;
    void InitProperties() override;
    void InitRuntime() override;
    // Copies both run-time references of another reference.
    void AssignRuntime(TQ_Quarvo* Source) override;

    QString ReferenceName() const { return GetPVString(1); }
    void SetReferenceName(const QString& Value) { SetPVString(1, Value); }

    TQ_Quarvo* ElementarReference() const { return FElementarReference; }
    TQ_Quarvo* DetailReference() const { return FDetailReference; }
    // Binds the two references (either may be none).
    void SetReferences(TQ_Quarvo* AElementarReference, TQ_Quarvo* ADetailReference);

    // Called by QVC_ReleaseElementReferences: a reference to AObject becomes none.
    void ReleaseReferenceTo(const TQ_Quarvo* AObject);

private:
    TQ_Quarvo* FElementarReference = nullptr;
    TQ_Quarvo* FDetailReference = nullptr;
};

// Class 1050: a collection of TQClass_QVC_ElementReference.
class TQClass_QVC_ElementReferences : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QVC_ElementReferences, TQ_Quarvo)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;

    TQClass_QVC_ElementReference* Reference(int Index) const;
    // Appends an item of that name bound to the two references.
    TQClass_QVC_ElementReference* AddReference(const QString& AReferenceName, TQ_Quarvo* AElementarReference,
                                               TQ_Quarvo* ADetailReference);
    // Empties AList and adds every item's name with the item as the line's object, in one update (ended also on
    // failure).
    void BuildList(TStringList& AList) const;
};

// Class 499: 1 ElementName, 2 Text, 3 AsRTF. Text 3622 "Content for text elements", image 21, change message 202.
// Its run-time QVC_ElementReference binds it to one text element; until it is bound no element takes it.
class TQClass_QVC_TextSelElement : public TQClass_QVC_Elementar {
    QUARVO_CLASS(TQClass_QVC_TextSelElement, TQClass_QVC_Elementar)
public:
    ~TQClass_QVC_TextSelElement() override;
    void InitProperties() override;
    void InitRuntime() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 21; }
    quint16 GetClassChangeMsg() const override { return 202; }

    QString ElementName() const { return GetPVString(1); }
    void SetElementName(const QString& Value) { SetPVString(1, Value); }
    QString Text() const { return GetPVString(2); }
    void SetText(const QString& Value) { SetPVString(2, Value); }
    bool AsRTF() const { return GetPVBoolean(3); }
    void SetAsRTF(bool Value) { SetPVBoolean(3, Value); }

    // None before InitRuntime.
    TQClass_QVC_ElementReference* QVC_ElementReference() const { return FQVC_ElementReference.get(); }
    // True when the run-time reference is bound to AElement (never for none).
    bool References(const TQ_Quarvo* AElement) const;
    // Binds to the entry: ElementName becomes its name and the run-time reference a copy of it.
    void BindReference(const TQClass_QVC_ElementReference& AReference);
    // The text as the property page writes it: a rich text unchanged, a plain one with trailing blanks removed and
    // CR LF reduced to CR.
    void SetEditedText(const QString& Value);

private:
    std::unique_ptr<TQClass_QVC_ElementReference> FQVC_ElementReference;
};

// Class 500: 1 SelectorName, 2 Param, 3 FrameHTML. Text 3663 "Selection parameter", image 119, change message 203.
class TQClass_QVC_SelectionSelElement : public TQClass_QVC_Elementar {
    QUARVO_CLASS(TQClass_QVC_SelectionSelElement, TQClass_QVC_Elementar)
public:
    void InitProperties() override;
    void InitRuntime() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 119; }
    quint16 GetClassChangeMsg() const override { return 203; }
    // Value 3.
    QString GetPortalFrameHTML() override { return FrameHTML(); }
    void SetPortalFrameHTML(const QString& AValue) override { SetFrameHTML(AValue); }

    QString SelectorName() const { return GetPVString(1); }
    void SetSelectorName(const QString& Value) { SetPVString(1, Value); }
    QString Param() const { return GetPVString(2); }
    void SetParam(const QString& Value) { SetPVString(2, Value); }
    QString FrameHTML() const { return GetPVString(3); }
    void SetFrameHTML(const QString& Value) { SetPVString(3, Value); }

    // The selector the quick view found (not owned); none after InitRuntime.
    TQ_Quarvo* SelectorInstance = nullptr;
};

// Class 491: 1 StartNumber (16 bits, 1). Text 3615 "Page print number", image 58, change message 202.
class TQClass_QVC_PrintPageStartNumber : public TQClass_QVC_Elementar {
    QUARVO_CLASS(TQClass_QVC_PrintPageStartNumber, TQClass_QVC_Elementar)
public:
    void InitProperties() override;
    void InitRuntime() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 58; }
    quint16 GetClassChangeMsg() const override { return 202; }

    quint16 StartNumber() const { return GetPVWord16(1); }
    void SetStartNumber(quint16 Value) { SetPVWord16(1, Value); }
};

// Every element reference bound to AObject (as element or as detail) reads none afterwards. Bound elements call it
// when they are deleted or freed; nothing happens for an object no reference points at.
void QVC_ReleaseElementReferences(const TQ_Quarvo* AObject);

} // namespace quarvo
