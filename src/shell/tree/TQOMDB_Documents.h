// The documents sub-tree of a tree node: one documents node ("Documents"), which owns the document set of its owner
// node, and below it one element per folder or document of the set's folder tree, all added at once. Expanding them
// is always allowed: their children exist from the start.
#pragma once

#include "shell/TQOM_Elementar.h"

#include <memory>

namespace quarvo {

class TQClass_DocumentStructureNode;

class TQOMDB_Documents : public TQOM_Elementar {
    QUARVO_CLASS(TQOMDB_Documents, TQOM_Elementar)
public:
    ~TQOMDB_Documents() override;
    void InitRuntime() override;
    // Text 2857 "Documents".
    QString GetUserClassName() const override;
    // The number of documents, a blank and text 4005.
    QString GetDetails() const override;
    int GetImageIndex() const override { return 157; }
    void ExpandingEvent(bool& AllowExpansion) override { AllowExpansion = true; }
    // The document manager; publication when the documents hold a graphic document.
    void GetMethodList() override;
    bool Publication_CanSHPExport() const override;
    TQClass_DocumentsOfObject* GetADCObjects() const override { return ADCObjects.get(); }
    // The documents below the structure's root.
    bool GetADCIds(TStringList* AList, bool AGraphicsOnly) const override;

    // Adds an element for every node of the folder tree below its root, depth first in child order, with their tree
    // nodes. With AHideEmptyAutoFolders a folder that takes documents into its physical folder only and holds no
    // document is left out with everything below it.
    void AddDocumentElements(bool AHideEmptyAutoFolders);

    std::unique_ptr<TQClass_DocumentsOfObject> ADCObjects;
};

class TQOMDB_DocumentElement : public TQOM_Elementar {
    QUARVO_CLASS(TQOMDB_DocumentElement, TQOM_Elementar)
public:
    // DefaultMethod := CWT_ADCPreview.
    void InitRuntime() override;
    // The structure node's image; 0 without one.
    int GetImageIndex() const override;
    // A folder: its name; otherwise the document's ADC_NAME.
    QString GetUserClassName() const override;
    // A document: its type's name.
    QString GetHint() const override;
    QString GetDetails() const override { return GetHint(); }
    void ExpandingEvent(bool& AllowExpansion) override { AllowExpansion = true; }
    bool Publication_CanSHPExport() const override;
    // A document: its document commands; then for every element the document manager.
    void GetMethodList() override;
    bool IsReadOnly() const;
    void CloseADCData() override;
    TQClass_DocumentItem* GetADCObject() const override;
    TQClass_DocumentsOfObject* GetADCObjects() const override;
    // A folder: the documents in it; a document: its own id (graphic documents only on request).
    bool GetADCIds(TStringList* AList, bool AGraphicsOnly) const override;
    bool IsDocument() const override;
    bool IsDocumentFolder() const override;
    int ADC_ID() const override;
    // The owner of the documents node above (the nearest other node) rebuilds its documents sub-tree, this element
    // included, when the database shows documents on nodes of the owner's kind. Nothing without a database.
    void RefreshDocuments() override;
    // The element itself when it is a folder, else the element above when that is a folder; null otherwise.
    TQOMDB_DocumentElement* GetDocumentFolder();

    TQClass_DocumentStructureNode* DocumentStructureNode = nullptr;
};

} // namespace quarvo
