// The documents of one owner (the database, a project, an object or a measuring point): the archived document items
// with their loaded content and the folder tree they are arranged in (class numbers 944 node, 945 nodes, 946 tree;
// the tree is stored as class stream "Quarvo-ADCSTRUC"). The database's DOCUMENTS_ operations read and write them;
// reading document lists, preparing content for display and the archive's commands come with the document archive.
//
// No query raises: a missing item, set or node gives none, 0, an empty text or false. Packing and unpacking raise
// the ZIP layer's errors (an archive without entries: 2916).
#pragma once

#include "base/Q3_TC.h"
#include "core/QuarvoGuardedPtr.h"
#include "core/TQ_Quarvo.h"

#include "core/TQuarvoStream.h"
#include "database/object/TADCPrepareData.h"
#include "database/object/TADC_VYRAMapInfo.h"
#include "platform/DateTime.h"
#include "tables/TQClass_Record.h"

#include <QIcon>
#include <QString>

#include <memory>
#include <optional>

class QPaintDevice;
class QPainter;

namespace quarvo {

class TADCAliasNames;
class TQClass_DocumentsOfObject;
class TQuarvoNodeTreeModel;
class TQuarvoTreeNode;
class TQClass_IDList;
class TQClass_StringList;
class TStringList;

// The depth range of a document, when known (top and bottom depth).
// The depth range of a core photo; a depth without a number is none and is stored as an empty field.
struct TADC_DepthInfo {
    std::optional<double> DepthTop;
    std::optional<double> DepthBottom;
};

// "URL", "NULL" or "ADCL" (without regard to case): a type without content of its own.
bool IsUANType(const QString& ACode);
// SHP, DXF, GRD, ECW, IMG, CSV, MIF, KML, GML or GEOJSON (without regard to case).
bool IsGISFileType(const QString& ACode);

// One archived document: 1 ADC_ID, 2 ADC_NAME, 3 ADC_TYPE (the file extension, or "URL", "ADCL", "NULL"),
// 4 ADC_DESC (the document-description object type), 5 ADC_OPT (bit 0: the content is stored packed, bit 1:
// read-only, bit 2: not to be edited in an embedded editor), 6 ADC_FILE (the linked file; empty when the content is
// stored in the database), 7 ADC_DATETIME, 8 ADC_SIZE (bytes as stored), 9 ADC_GUID, 10 ADCLink_DatabaseName, 11
// ADCLink_PRJID, 12 ADCLink_INVID (the inventory id, or "PROJECT" / "DATABASE").
class TQClass_DocumentItem : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DocumentItem, TQ_Quarvo)
public:
    ~TQClass_DocumentItem() override;
    void InitProperties() override;
    // Copies the print-icon flag, a copy of the loaded content (when the source has one) and of the description
    // record (none when the source has none); display object, icon and the optional records are not copied.
    void AssignRuntime(TQ_Quarvo* Source) override;

    int ADC_ID() const { return GetPVInt32(1); }
    void SetADC_ID(int Value) { SetPVInt32(1, Value); }
    QString ADC_NAME() const { return GetPVString(2); }
    void SetADC_NAME(const QString& Value) { SetPVString(2, Value); }
    QString ADC_TYPE() const { return GetPVString(3); }
    void SetADC_TYPE(const QString& Value) { SetPVString(3, Value); }
    QString ADC_DESC() const { return GetPVString(4); }
    void SetADC_DESC(const QString& Value) { SetPVString(4, Value); }
    int ADC_OPT() const { return GetPVInt32(5); }
    void SetADC_OPT(int Value) { SetPVInt32(5, Value); }
    QString ADC_FILE() const { return GetPVString(6); }
    void SetADC_FILE(const QString& Value) { SetPVString(6, Value); }
    TDateTime ADC_DATETIME() const { return GetPVTDateTime(7); }
    void SetADC_DATETIME(TDateTime Value) { SetPVTDateTime(7, Value); }
    int ADC_SIZE() const { return GetPVInt32(8); }
    void SetADC_SIZE(int Value) { SetPVInt32(8, Value); }
    QString ADC_GUID() const { return GetPVString(9); }
    void SetADC_GUID(const QString& Value) { SetPVString(9, Value); }
    QString ADCLink_DatabaseName() const { return GetPVString(10); }
    void SetADCLink_DatabaseName(const QString& Value) { SetPVString(10, Value); }
    QString ADCLink_PRJID() const { return GetPVString(11); }
    void SetADCLink_PRJID(const QString& Value) { SetPVString(11, Value); }
    QString ADCLink_INVID() const { return GetPVString(12); }
    void SetADCLink_INVID(const QString& Value) { SetPVString(12, Value); }

    // Bit 0 of ADC_OPT.
    bool DataCompressed() const { return (ADC_OPT() & 1) != 0; }
    void SetDataCompressed(bool Value);
    // Bit 2 of ADC_OPT.
    bool NoOLEEdit() const { return (ADC_OPT() & 4) != 0; }
    // URL, ADCL or NULL.
    bool IsUAN() const { return IsUANType(ADC_TYPE()); }
    // ADC_FILE is empty and the item is not URL, ADCL or NULL: the content lives in the database.
    bool StoredInDB() const { return ADC_FILE().isEmpty() && !IsUAN(); }
    // Neither kept in the database nor URL, ADCL or NULL: ADC_FILE names a file.
    bool IsLinkToFile() const { return !StoredInDB() && !IsUAN(); }
    // A kind the program shows itself: metafiles, pictures, graphic documents, RTF and QGM.
    bool IsQuarvoInternal() const;
    // Opened through the desktop: not shown by the program itself, not NULL and not ADCL.
    bool DoShowWithExplorer() const { return !IsQuarvoInternal() && !IsNULL() && !IsADCL(); }

    // ---- names and levels; ARealFileName is ADC_FILE with its aliases resolved ----
    QString GetStoredFileName() const { return ADC_FILE(); }
    // Text 2324 for content in the database, "-" for NULL, ADC_FILE for ADCL, else ARealFileName.
    QString GetFileNameString(const QString& ARealFileName) const;
    // A file-dialog filter of one entry: "<type name> (*.<type>)|*.<type>".
    QString GetFileSaveFilter() const;
    // ADC_SIZE for content in the database, -1 for URL, ADCL and NULL, else the size of the file (-1 without one).
    qint64 GetSize(const QString& ARealFileName) const;
    // "-" for a size of -1, else the size div 1024 + 1 in decimal.
    QString GetSizeString(const QString& ARealFileName) const;
    // "-" for URL, ADCL and NULL; else GetLastDate as date and time, text 2893 when it is no date.
    QString GetLastDateString(const QString& ARealFileName) const;
    // Empty for a database-level item, else ADCLink_PRJID.
    QString GetQuarvoProjectID() const;
    // ADCLink_PRJID for a project- or database-level item, else ADCLink_INVID.
    QString GetINVID_PRJID() const;
    // All properties back to their defaults, the content and display object cleared, the description record freed.
    void ResetDocumentItem();
    // ADC_NAME + "." + ADC_TYPE; "DATA." + ADC_TYPE for an empty name.
    QString GetZipName() const;
    // ADC_DATA becomes a ZIP archive of one deflated entry (GetZipName) with the former content; ADC_SIZE the
    // archive's size and DataCompressed true. Returns the size before packing. Needs loaded content.
    int ZipData();
    // ADC_DATA becomes the first entry of the archive it holds. With AWithObjParams ADC_SIZE becomes the new size
    // and DataCompressed false; without, both keep describing the stored form. Needs loaded content. Any failure
    // (no archive, an archive without entries) raises the error with the line 2916 added, category
    // EC_DataStructureError, and leaves ADC_DATA as it was.
    void UnZip(bool AWithObjParams);
    // The share saved by packing in percent, one decimal, halves to even; 0 for an original size of 0.
    static double ZipProzent(int AOriSize, int AZipSize);
    // Frees ADC_DATA.
    void UnLoadData();
    // Frees the owned display object and lets go of a shown one (which stays alive).
    void UnPrepareData() { ReleasePreparedData(); }
    // UnLoadData, then UnPrepareData.
    void ClearData();
    // ADC_DATA becomes a new stream with the whole content of the source's (empty when the source has none).
    void CopyADC_DATA(const TQClass_DocumentItem& ASourceADCObject);
    // The display object is a graphic document (class 135) or a map (class 684).
    bool IsPreparedQuarvoGraphic() const;
    bool IsPreparedVYRAMap() const;
    // The pixel size of a prepared picture container, else -1 and -1; whether neither is -1.
    bool GetImageSize(int& AWidth, int& AHeight) const;
    // Draws the display object into ADestRect of the painter's device: a picture (fitted with AFit), a graphic
    // (keeping its aspect with AFit), a map (with APixelsPerInch, AClipRect and ADC_VYRAMapInfo; its own answer);
    // the text of an information record, broken at word boundaries, unless ADisplayInGraph (false either way).
    // Whether something was drawn; false without a display object.
    bool StrBlt(QPainter* ADrawDC, const TRect& ADestRect, const TRect& AClipRect, bool AFit, bool ADisplayInGraph,
                int APixelsPerInch);
    // The paint device filled white, then the display object fitted into it (StrBlt with its horizontal dpi).
    void DrawPreview(QPaintDevice& APaintBox);
    // The map information, made once and connected to the layout; an existing one stays as it is.
    void VYRA_CreateMapInfo(TObject* AMapLayout);
    // The part of ADC_FILE before the first "|", trimmed (all of it without one): for a document link the name of
    // the document it points to.
    QString GetParentDocumentName() const;
    // Moves the link to the project ANewPrjID: an inventory id (not "PROJECT" or "DATABASE") takes the new project id
    // in front of its last ten characters and, unless ANewLocID is -1, the object number ANewLocID (four digits).
    void ChangeADCLink(const QString& ANewPrjID, int ANewLocID);

    // The last-change time: ADC_DATETIME for a document kept in the database, 0 for URL, ADCL and NULL, else the
    // last-modified time of the file ARealFileName (0 when there is no such file).
    TDateTime GetLastDate(const QString& ARealFileName) const;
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

    // Run-time only: the loaded content (none while not loaded), the row of the description table and the depth
    // range; all owned by the item.
    std::unique_ptr<TQuarvoStream> ADC_DATA;
    std::unique_ptr<TQClass_Record> ADC_DESCRecord;
    std::unique_ptr<TADC_DepthInfo> ADC_DepthInfo;
    // Run-time only: the map information of a stored map shown in a layout, made by the picture element that
    // shows the map; none otherwise.
    std::unique_ptr<TADC_VYRAMapInfo> ADC_VYRAMapInfo;
    // Run-time only, set by the preparation for display: the display object (a picture container, a graphic, a map
    // or an information record), the shell's icon of the type and the positions of a borehole image.
    std::unique_ptr<TObject> ADC_PRDATA;
    // Run-time only: a display object that the document shows without owning it (the map window's own map, shown
    // in a layout), held while it lives; the owned ADC_PRDATA is then none. A freed object leaves the document
    // without a display object.
    TGuardedPtr<TObject> ADC_SharedPRDATA;
    // The display object: the owned one, else the shown one while it lives; none when there is neither.
    TObject* PreparedData() const { return ADC_PRDATA ? ADC_PRDATA.get() : ADC_SharedPRDATA.get(); }
    // Shows the object without owning it, in place of any display object; an object that cannot be guarded
    // (IQuarvoLifeToken) is not taken: false, and the document is left without a display object.
    bool ShowSharedPreparedData(TObject* AObject);
    // Frees the owned display object and lets go of a shown one.
    void ReleasePreparedData();
    QIcon ADC_ICON;
    // Run-time only: the icon is printed too (set by a picture element).
    bool ADC_PRINTICON = false;
    // Run-time only: while set, the preparation leaves a document that cannot be drawn without an information record.
    bool ADC_CreateFromURL = false;
    std::unique_ptr<TADCPicLogInfo> ADC_PicLogInfo;
};

// The items of a document set (an owning list).
class TQClass_DocumentItems : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DocumentItems, TQ_Quarvo)
public:
    TQClass_DocumentItem* Item(int AIndex) const;
    // A new empty item appended to the list.
    TQClass_DocumentItem* AddItem();
    // The ADC_NAME of the item at AIndex; empty when there is none.
    QString GetDocumentName(int AIndex) const;
    // A new item of that name appended to the list.
    TQClass_DocumentItem* AddDocumentName(const QString& AName);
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
    // The first direct child folder of that name (without regard to case); none when there is none.
    TQClass_DocumentStructureNode* FindChildFolder(const QString& AFolderName) const;
    TQClass_DocumentStructureNode* ChildNode(int AIndex) const;
    int ChildCount() const;

    // NodeName as an integer; 0 when it is none.
    int DocumentID() const;
    void SetDocumentID(int Value) { SetNodeName(QString::number(Value)); }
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
    // set holds, with AGraphicsOnly only graphic documents of type QGF (any case), appended to the list when one is
    // given; whether there was one. False for other nodes.
    bool GetFolderDocumentsList(TStringList* AList, bool AGraphicsOnly) const;
    // The folder reference of the node in the tree that holds it; empty without a tree or for a document node.
    QString FullFolderName() const;
    // The first direct child whose document's file has the file-name part of AFileName (both without their folder,
    // without regard to case); none when there is none.
    TQClass_DocumentStructureNode* FindDocumentByFileName(const QString& AFileName) const;
    // Every entry of AFileNames that a direct child document already links to is taken out of the list; its file-name
    // part, each followed by CR LF, is ARemovedNames. Whether one was taken out.
    bool RemoveExistingFileLinks(TStringList& AFileNames, QString& ARemovedNames) const;

    // ---- rights and names derived from the set that holds the node
    // The nearest folder among the node itself and its ancestors; none when there is none.
    TQClass_DocumentStructureNode* Folder() const;
    // The ADC_NAME of a document node's item; empty otherwise.
    QString DocumentName() const;
    // The set's flag of that name; false without a set.
    bool FolderStructureReadOnly() const;
    // Not read-only, the folders may be changed, and the folder is the user's own (no automatic link).
    bool CanModifyFolder() const;
    // Not read-only.
    bool CanAddDocumentToFolder() const;
    // Not read-only and not an automatic link.
    bool CanModifyDocument() const;
    // Copies the source type and the physical folder.
    void AssignRuntime(TQ_Quarvo* Source) override;
    // Frees every descendant linked automatically to a physical folder, with its subtree.
    void RemoveAutoLinkNodes();

    // Run-time only: where the folder came from, and the physical folder an automatic link shows.
    TADC_StructureNodeSourceType NodeSourceType = TADC_StructureNodeSourceType::AdcNode_User;
    QString PhysicalFolder;
};

class TQClass_DocumentStructureNodes : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DocumentStructureNodes, TQ_Quarvo)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
};

// The folder tree of a document set: 1 RootNode, a folder named with text 2857 "Documents".
class TQClass_DocumentStructure : public TQ_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TQClass_DocumentStructure, TQ_Quarvo)
public:
    void InitProperties() override;
    TSTMIdf GetStmIdf(quint16& OldStreamClassID) const override;
    // The header checked against "Quarvo-ADCSTRUC" 2.2 (1633, 1627); a major version above 1 reads the current
    // format (the root then takes the name of the interface language), else the legacy document tree is converted
    // (entry 1 the root, children by ascending sort id; the stored names kept). A failure leaves the tree as it was.
    void LoadQuarvoClassFromStream(TQuarvoStream& S) override;
    // Storing writes a copy of the root without the automatically linked folders (they are made anew from the
    // default tree); a user folder that is also linked is written as a plain folder. The shown tree is put back
    // afterwards, also when storing failed.
    void BeforeTQStore() override;
    void AfterTQStore() override;
    TQClass_DocumentStructureNode* GetRootNode() const;
    // A fresh root folder (text 2857), every other node gone.
    void ResetStructure();
    // The folder named AFolderName (without regard to case; the root too) visited last in pre-order from the root;
    // the search does not go inside a folder that matched. None when there is none.
    TQClass_DocumentStructureNode* FindFolder(const QString& AFolderName) const;
    // The folders of the path (parts separated by "\", empty parts skipped, one leading and one trailing "$"
    // removed from each) below the root, reused or created with ANodeSourceType; the parts whose zero-based numbers
    // the alias's remove list of the level holds (when the first part names an alias of AAliasNames) create no
    // folder. An automatic link gives each folder without a physical folder the path up to it (AConfigPhysicalPath
    // when given), resolved through the aliases. The last folder; none when no part made one.
    TQClass_DocumentStructureNode* AddPath(const QString& APathName, TADC_TreeEntryType ALinkType,
                                           const TADCAliasNames* AAliasNames,
                                           TADC_StructureNodeSourceType ANodeSourceType,
                                           const QString& AConfigPhysicalPath = QString());
    // The folder reference of a folder node: "\" + the folder names from the root, each after a "\", + "\" (for
    // example "\\Documents\Photos\"); empty for other nodes.
    QString GetFullFolderName(const TQClass_DocumentStructureNode& ANode) const;
    // The document node of that id visited last in pre-order; none when there is none.
    TQClass_DocumentStructureNode* FindDocument(int ADocumentID) const;
    // One line per folder in and below ANode in pre-order: its path ("\Documents\Photos" for the folder Photos
    // below the root "Documents") with the node as the line's object.
    void CreateFolderList(const TQClass_DocumentStructureNode& ANode, TStringList& AList) const;
    // The folder reference of a folder, "@doc" + the id for a document node, empty otherwise.
    QString GetADCFinderID(const TQClass_DocumentStructureNode& ANode) const;
    // The ids of the document nodes of the subtree in pre-order, appended.
    void GetChildDocuments(const TQClass_DocumentStructureNode& AParentNode, TQClass_IDList& AIDList) const;
    // The documents that a folder reference names: "\\Documents\Photos\" the whole folder, with AWildCardSupport
    // "...\*.jpg" those matching the mask, else "...\Site.jpg" the first of that name; copies appended to
    // ADocumentItems when given (the direct document children in order, until one without a document in the set).
    // Whole-folder and mask references answer true, also for a folder that does not exist; an exact name answers
    // true only without ADocumentItems and only when the document is there. False for a text that is no reference.
    bool GetFolderDocuments(const QString& ASearchFolder, TQClass_DocumentItems* ADocumentItems,
                            bool AWildCardSupport) const;
    // The children ordered by their keys ("/" + the folder reference for a folder, the document's name for a
    // document; locale order without regard to case, equal keys keep their order) and numbered 1, 2, ...
    void SortChilds(TQClass_DocumentStructureNode& AParentNode);
    // SortChilds of every node, parents before children.
    void SortStructure();
    // Every document node whose id the change information's id map holds as a name takes the mapped id.
    void ChangeInternalDocumentLinks(TQ_Quarvo* ChangeInfo) override;
    // A new folder (document node) as the last child of the parent.
    TQClass_DocumentStructureNode* AddFolder(TQClass_DocumentStructureNode& AParentNode, const QString& AFolderName);
    TQClass_DocumentStructureNode* AddDocument(TQClass_DocumentStructureNode& AParentNode, int ADocumentID);

    // Run-time: the tree is not stored yet (true on creation); its users mark changes of the tree and of names.
    bool NewDocTree = true;
    bool DocTreeChanged = false;
    bool DocNameChanged = false;

private:
    // The shown root while its copy is stored.
    std::unique_ptr<TQ_Object> FShownRoot;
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
    // The first item whose ADC_NAME equals the name without regard to case; a PDF is compared with the name cut at
    // its first "|" and trimmed. None when no item matches.
    TQClass_DocumentItem* FindFirstDokumentByName(const QString& AName) const;
    // The folder reference of the folder holding the document's node; empty when the document has no node.
    QString GetFullDocumentPath(int ADocumentID) const;
    // Whether the set holds a document of the source item's name and type (without regard to case) in the folder
    // ASourceADCPath ("\\" + the root's name + "\" + the path with AAddRootPath); then ADestinationADC_ID is its id
    // and ADocumentIsUpdated whether the source is newer. The out values stay unchanged otherwise.
    bool HasDocument(const QString& ASourceADCPath, const TQClass_DocumentItem& ASourceADCObject,
                     int& ADestinationADC_ID, bool& ADocumentIsUpdated, bool AAddRootPath) const;
    // The document at a path of folders below the root and a document name ("Photos\\Core 1"; leading backslashes
    // dropped): the first folder of that reference in pre-order, then its direct document children in order until
    // one whose item the set does not hold; the first whose name equals the last part without regard to case. None
    // for an empty text or a folder that does not exist; a name without folder is looked for in the root.
    TQClass_DocumentItem* FindDocumentFullPath(const QString& AFullPathDocument) const;
    // The folder search of the tree (GetFolderDocuments without a list and without masks) for that path below the
    // root: a document name answers whether it is there; a path ending in a backslash names a whole folder and answers as
    // the folder search does. False for an empty text.
    bool HasDocumentFullPath(const QString& AFullPathDocument) const;
    // The folders of a folder reference ("\\" + the root's name + "\" + the path; the root's name and leading
    // backslashes dropped) created below the root; the last of them, or the root when the path names none.
    TQClass_DocumentStructureNode* AddFullDocumentPath(const QString& ADocumentPath);
    // The link rule of TQClass_DocumentItem::ChangeADCLink applied to PRJID and INVID.
    void ChangeADCLink(const QString& ANewPrjID, int ANewLocID);
    // Completes and cleans the tree: the folders of the default tree (lines "key=parent=name[=physical folder]";
    // folders with a physical folder on every call as automatic links unless AllowEditAutoDocuments, the others
    // only into an empty tree), document nodes without an item freed, and a node for every item without one (a
    // linked file in the folders of its path, else the root); a tree that got nodes is sorted.
    void CheckDocumentStructure(const TADCAliasNames* AAliasNames, const TStringList* ADefaultTree);

    // ---- the set in a tree view
    // The node of the document in the folder tree; none when it has none.
    TQClass_DocumentStructureNode* FindDocumentNode(int ADocumentID) const;
    // The folder tree added to the model from its root, which becomes a child of AParentNode (a top-level node
    // without one): a folder captioned with its name, a document with its item's ADC_NAME, other nodes without
    // caption; a document node whose item the set does not hold is left out with what lies below it. Each tree
    // node carries its structure node as data and shows image 157 for the root, else the structure node's image.
    void GenTree(TQuarvoNodeTreeModel& ATreeView, TQuarvoTreeNode* AParentNode);
    // The image of TreeNode by level: 25 database, 99 project, 231 an object with documents (232 without), 244 a
    // measuring point with documents (245 without), 0 otherwise. Nothing without TreeNode.
    void SetRootImageIndex();
    // ---- owner keys, deleting, default folders
    // The object number: characters 7 to 10 of INVID; -1 when they are no number ("PROJECT", "DATABASE").
    int GetLOCID() const;
    // Takes the item's document node out of the tree (the siblings renumbered) and frees the item. Nothing for an
    // item that is not one of the set's own.
    void DeleteADCObject(TQClass_DocumentItem* AItem);
    // The folders of the default tree (lines "key=parent=name[=physical folder]", the first line the root): a
    // folder with a physical folder as an automatic link on every call unless AllowEditAutoDocuments, the others
    // (and, with AllowEditAutoDocuments, the linked ones too) as user folders only into a tree without folders or
    // documents. An unreadable line is skipped; an unreadable parent line, a parent beyond the last line or a line
    // already on the path ends the path there.
    void ApplyDefaultTree(const TStringList& ADefaultTree, const TADCAliasNames* AAliasNames);

    TADC_TreeEntryType LinkType = TADC_TreeEntryType::AdcTet_Unknown;
    QString PRJID;
    QString INVID;
    bool DocumentsReadOnly = false;
    bool FolderStructureReadOnly = false;
    bool AllowEditAutoDocuments = false;
    // The tree node that shows the documents; not owned.
    TQ_Quarvo* DocOwner = nullptr;
    // The node of a tree view that shows the set; not owned.
    TQuarvoTreeNode* TreeNode = nullptr;
};

// The document sets of several owners (an owning list).
class TQClass_DocumentsOfObjects : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DocumentsOfObjects, TQ_Quarvo)
public:
    TQClass_DocumentsOfObject* Set(int AIndex) const;
    // The first set whose PRJID and INVID equal the keys exactly; none when there is none.
    TQClass_DocumentsOfObject* FindADCObjects(const QString& APrjID, const QString& AINVID) const;
    // A new set with the keys, appended.
    TQClass_DocumentsOfObject* AddDocumentsOfObject(const QString& APrjID, const QString& AINVID);
    // A new set when no set has the keys; none (and nothing added) when one has.
    TQClass_DocumentsOfObject* AddDistinctADCObjects(const QString& APrjID, const QString& AINVID);
    // The set whose keys are the source keys moved with ChangeADCLink (ADstPrjID, ADstLocID); none when there is none.
    TQClass_DocumentsOfObject* FindDestinationADCObjects(const QString& ASrcPrjID, const QString& ASrcINVID,
                                                         const QString& ADstPrjID, int ADstLocID) const;

    // ---- the cache of loaded contents by document id
    // The first item with that id, the sets searched in order; none when there is none.
    TQClass_DocumentItem* FindADCObject(int ADocumentID) const;
    // Copies AItem's loaded content into the collection's item of the same id when that one has none; content
    // already there is never overwritten.
    void CacheADCData(const TQClass_DocumentItem& AItem) const;
    // Copies the content of the collection's item of the same id into AItem when AItem has none and that one has.
    void FindCachedADCDATA(TQClass_DocumentItem& AItem) const;
};

// What a copy of documents changed (class number 821): 1 DstDatabasename, 2 SrcProjectID, 3 DstProjectID,
// 4 SrcObjectID, 5 DstObjectID, 6 ADCIDMap (lines "old id=new id"). Graphics, maps and folder trees rewrite their
// document references through it.
class TQClass_DocumentLinksChangeInfo : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DocumentLinksChangeInfo, TQ_Quarvo)
public:
    void InitProperties() override;
    QString DstDatabasename() const { return GetPVString(1); }
    void SetDstDatabasename(const QString& Value) { SetPVString(1, Value); }
    QString SrcProjectID() const { return GetPVString(2); }
    void SetSrcProjectID(const QString& Value) { SetPVString(2, Value); }
    QString DstProjectID() const { return GetPVString(3); }
    void SetDstProjectID(const QString& Value) { SetPVString(3, Value); }
    int SrcObjectID() const { return GetPVInt32(4); }
    void SetSrcObjectID(int Value) { SetPVInt32(4, Value); }
    int DstObjectID() const { return GetPVInt32(5); }
    void SetDstObjectID(int Value) { SetPVInt32(5, Value); }
    TQClass_StringList* ADCIDMap() const;
    // The new id of the old one; -1 when the map has none.
    int NewDocumentID(int AOldID) const;
};

} // namespace quarvo
