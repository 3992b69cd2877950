// The selection sub-tree below a database node: objects, measuring points and documents handed to the object
// manager to be shown as a set. The containers ("Object choice", "Individual objects", "Group objects") add no
// children themselves: the database node fills them. Selected objects and measuring points are shown by ordinary
// query nodes below them; selected documents by a document group with one element per document.
//
// A document element owns its run-time document item; the containers own nothing but their child nodes.
#pragma once

#include "shell/TQOM_Elementar.h"

#include <memory>

namespace quarvo {

class TQClass_DocumentItem;

class TQOMDB_ObjectsSelection : public TQOM_Elementar {
    QUARVO_CLASS(TQOMDB_ObjectsSelection, TQOM_Elementar)
public:
    // Text 3027 "Object choice"; image 238.
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 238; }
};

class TQOMDB_ObjectsSelectionSingle : public TQOM_Elementar {
    QUARVO_CLASS(TQOMDB_ObjectsSelectionSingle, TQOM_Elementar)
public:
    // Text 3028 "Individual objects"; image 240.
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 240; }
};

class TQOMDB_ObjectsSelectionGroup : public TQOM_Elementar {
    QUARVO_CLASS(TQOMDB_ObjectsSelectionGroup, TQOM_Elementar)
public:
    // Text 3029 "Group objects"; image 241.
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 241; }
};

class TQOMDB_ObjectsSelectionDocElement;

// A group of selected documents, named by the database node.
class TQOMDB_ObjectsSelectionDoc : public TQOM_Elementar {
    QUARVO_CLASS(TQOMDB_ObjectsSelectionDoc, TQOM_Elementar)
public:
    QString GetUserClassName() const override { return QOMName; }
    int GetImageIndex() const override { return 129; }
    // The first child element whose document has the id; null when there is none.
    TQOMDB_ObjectsSelectionDocElement* HasADCID(int ADocumentID) const;

    QString QOMName;
};

// One selected document.
class TQOMDB_ObjectsSelectionDocElement : public TQOM_Elementar {
    QUARVO_CLASS(TQOMDB_ObjectsSelectionDocElement, TQOM_Elementar)
public:
    ~TQOMDB_ObjectsSelectionDocElement() override;
    // The document's tree image; 228 without a document.
    int GetImageIndex() const override;
    // The document's ADC_NAME; empty without a document.
    QString GetUserClassName() const override;
    // The document's type name; empty without a document.
    QString GetHint() const override;
    // With a document: its document commands; nothing else.
    void GetMethodList() override;
    // The document's loaded content and prepared form freed.
    void CloseADCData() override;
    bool IsDocument() const override { return ADCObject != nullptr; }
    int ADC_ID() const override;
    TQClass_DocumentItem* GetADCObject() const override { return ADCObject.get(); }

    std::unique_ptr<TQClass_DocumentItem> ADCObject;
};

} // namespace quarvo
