// The documents of one owner (the database, a project, an object or a measuring point) as the object manager shows
// them: the archived document items and the folder tree they are arranged in. This is the small form that the
// document nodes of the object manager need; reading the documents from the archive tables, storing the folder
// tree and the archive's commands come with the document archive.
//
// No operation raises: a missing item, set or node gives none, 0, an empty text or false.
#pragma once

#include "base/Q3_TC.h"
#include "core/TQ_Quarvo.h"

#include <QString>

namespace quarvo {

class TQClass_DocumentsOfObject;
class TStringList;

// One archived document: 1 ADC_ID, 2 ADC_NAME, 3 ADC_TYPE (the file extension, or "URL", "ADCL", "NULL"), 5 ADC_OPT
// (bit 1: read-only), 6 ADC_FILE (the linked file; empty when the content is stored in the database), 8 ADC_SIZE,
// 10 ADCLink_DatabaseName.
class TQClass_DocumentItem : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DocumentItem, TQ_Quarvo)
public:
    void InitProperties() override;

    int ADC_ID() const { return GetPVInt32(1); }
    void SetADC_ID(int Value) { SetPVInt32(1, Value); }
    QString ADC_NAME() const { return GetPVString(2); }
    void SetADC_NAME(const QString& Value) { SetPVString(2, Value); }
    QString ADC_TYPE() const { return GetPVString(3); }
    void SetADC_TYPE(const QString& Value) { SetPVString(3, Value); }
    int ADC_OPT() const { return GetPVInt32(5); }
    void SetADC_OPT(int Value) { SetPVInt32(5, Value); }
    QString ADC_FILE() const { return GetPVString(6); }
    void SetADC_FILE(const QString& Value) { SetPVString(6, Value); }
    QString ADCLink_DatabaseName() const { return GetPVString(10); }
    void SetADCLink_DatabaseName(const QString& Value) { SetPVString(10, Value); }

    // Bit 1 of ADC_OPT.
    bool IsReadOnly() const;
    void SetIsReadOnly(bool Value);
    // ADC_TYPE equals the code (without regard to case).
    bool IsFileType(const QString& ACode) const;
    bool IsNULL() const { return IsFileType(QStringLiteral("NULL")); }
    bool IsADCL() const { return IsFileType(QStringLiteral("ADCL")); }
    bool IsURL() const { return IsFileType(QStringLiteral("URL")); }
    bool IsPDF() const { return IsFileType(QStringLiteral("PDF")); }
    bool IsRTF() const { return IsFileType(QStringLiteral("RTF")); }
    // A map stored in the archive: "QGM".
    bool IsVYRAMap() const { return IsFileType(QStringLiteral("QGM")); }
    // One of MP4, MPG, AVI, MOV, MPEG, VOB, WMF, ASF, MKV, WEBM, in exact case.
    bool IsVideo() const;
    // Text 2920 for NULL, 2198 for ADCL, 4958 for QGM; otherwise the file type's description.
    QString GetDocumentTypeName() const;
    // The tree image of the document's kind, stored in the database or linked to a file.
    int GetTreeViewImageIndex() const;
};

// The items of a document set (an owning list).
class TQClass_DocumentItems : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DocumentItems, TQ_Quarvo)
public:
    TQClass_DocumentItem* Item(int AIndex) const;
};

class TQClass_DocumentStructureNodes;

enum class TADC_StructureNodeSourceType : quint8 { AdcNode_User, AdcNode_AutoLink, AdcNode_UserWithAutoLink };
QUARVO_ENUM_RANGE(TADC_StructureNodeSourceType, AdcNode_User, AdcNode_UserWithAutoLink)

// A folder or a document reference of a folder tree: 1 NodeType, 2 NodeName (the folder name, or the document id
// in decimal), 3 ChildNodes.
class TQClass_DocumentStructureNode : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DocumentStructureNode, TQ_Quarvo)
public:
    void InitProperties() override;
    // A folder: 520 when linked to a physical folder, else 129; a document: its item's tree image, 0 without one.
    int GetImageIndex() const override;

    TADC_TreeEntryType GetNodeType() const { return static_cast<TADC_TreeEntryType>(GetPVByte(1)); }
    void SetNodeType(TADC_TreeEntryType Value) { SetPVByte(1, quint8(Value)); }
    QString NodeName() const { return GetPVString(2); }
    void SetNodeName(const QString& Value) { SetPVString(2, Value); }
    TQClass_DocumentStructureNodes* ChildNodes() const;
    TQClass_DocumentStructureNode* ChildNode(int AIndex) const;
    int ChildCount() const;

    // NodeName as an integer; 0 when it is none.
    int DocumentID() const;
    // The nearest document set among the ancestors.
    TQClass_DocumentsOfObject* DocumentsOfObject() const;
    // A document node's item in the set; none otherwise.
    TQClass_DocumentItem* GetDocumentItem() const;
    // The set's documents are read-only, or the node's document is.
    bool GetIsReadOnly() const;
    // Documents added here go into the linked physical folder only.
    bool AddDocumentToPhysicalFolderOnly() const;
    // GetFolderDocumentsList without a list, all documents.
    bool FolderContainsDocuments() const;
    // A folder inside a set: the ids (decimal) of the document nodes of its subtree in pre-order whose document the
    // set holds, with AGraphicsOnly only graphic documents (QLO, QGF, QLL), appended to the list when one is given;
    // whether there was one. False for other nodes.
    bool GetFolderDocumentsList(TStringList* AList, bool AGraphicsOnly) const;

    // Run-time only.
    TADC_StructureNodeSourceType NodeSourceType = TADC_StructureNodeSourceType::AdcNode_User;
};

class TQClass_DocumentStructureNodes : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DocumentStructureNodes, TQ_Quarvo)
};

// The folder tree of a document set: 1 RootNode, a folder named with text 2857 "Documents".
class TQClass_DocumentStructure : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DocumentStructure, TQ_Quarvo)
public:
    void InitProperties() override;
    TQClass_DocumentStructureNode* GetRootNode() const;
    // A new folder (document node) as the last child of the parent.
    TQClass_DocumentStructureNode* AddFolder(TQClass_DocumentStructureNode& AParentNode, const QString& AFolderName);
    TQClass_DocumentStructureNode* AddDocument(TQClass_DocumentStructureNode& AParentNode, int ADocumentID);
};

// The document set of one owner: 1 DocumentItems, 2 DocumentStructure, with the run-time keys of its owner.
class TQClass_DocumentsOfObject : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DocumentsOfObject, TQ_Quarvo)
public:
    void InitProperties() override;
    TQClass_DocumentItems* GetDocumentItems() const;
    TQClass_DocumentStructure* GetDocumentStructure() const;
    // The item with that id; none when the set has none.
    TQClass_DocumentItem* FindADCObjectByID(int ADocumentID) const;

    TADC_TreeEntryType LinkType = TADC_TreeEntryType::AdcTet_Unknown;
    QString PRJID;
    QString INVID;
    bool DocumentsReadOnly = false;
    bool FolderStructureReadOnly = false;
    bool AllowEditAutoDocuments = false;
    // The tree node that shows the documents; not owned.
    TQ_Quarvo* DocOwner = nullptr;
};

} // namespace quarvo
