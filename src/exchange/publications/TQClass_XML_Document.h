// The XML export templates: a template (class 677) is a tree of element templates (675) with their attributes
// (673), each owning a transform item; all templates of an installation live in the template configuration (657,
// the file "XMLTemplates.qxc"), a single template travels as a "*.qtx" file.
//
// Writing a node tree (TQStoreXML): a node with an empty text, no attribute and no sub-node writes nothing; any
// other node appends an element named TagName with its text, its attributes in order and its sub-nodes in order.
// Names are written as the template holds them (namespace prefixes included), but a tag or attribute name that XML
// cannot carry raises EQuarvoError naming it, so that no malformed file is written.
//
// Loading a template or a configuration of another kind or a newer version fails with the header check's messages
// (1633, 1627). A configuration of major version 0 or 1 holds one-byte texts; the string mode of the stream reader
// is back to UTF-16 after its load, also when the load fails.
#pragma once

#include "core/QuarvoClassFiles.h"
#include "core/TQ_Quarvo.h"
#include "exchange/publications/TQClass_XML_TransformItem.h"
#include "platform/EnumSet.h"
#include "platform/StringList.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace quarvo {

class TLTO_CalculatedLocTypeVars;
class TQClass_Database;
class TQClass_QuarvoObject;
class TQClass_Table;
class TQClass_XML_Document;
class TXmlNode;

// The file filter of template files (8423).
inline constexpr quint16 XMLTemplateFileFilterText = 8423;

// How a node relates to the records of its table.
enum class TRelationType : quint8 { OneToOne, OneToMany };

enum class TExportErrorType : quint8 {
    eet_unknown = 0,
    eet_Sep3Litho = 1,
    eet_XMLTransform = 2,
    eet_MemoryFail = 3,
    eet_APIError = 4,
    eet_DBObjAlreadyExists = 5,
    eet_Sep3Genese = 6,
    eet_Sep3Farbe = 7,
};

// Class 673 (help 5556): 1 Name, 2 Content, 3 TransformItem. Shows its Name; image 265.
class TQClass_XML_Attribute : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_XML_Attribute, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 673;
    void InitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override { return Name(); }
    int GetImageIndex() const override { return 265; }

    QString Name() const { return GetPVString(1); }
    void SetName(const QString& Value) { SetPVString(1, Value); }
    QString Content() const { return GetPVString(2); }
    void SetContent(const QString& Value) { SetPVString(2, Value); }
    TQClass_XML_TransformItem* TransformItem() const;
};

// Class 674 ("Attribute", 2751; image 264; help 5554): the attributes of a node, in order.
class TQClass_XML_Attributes : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_XML_Attributes, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 674;
    void InitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 264; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_XML_Attribute* Attribute(int AIndex) const;
};

class TQClass_XML_Nodes;

// Class 675 (help 5552): 1 TagName (text 1042 at creation), 2 NodeText, 3 XML_Attributes, 4 XML_Nodes,
// 5 XML_TransformItem. Run-time flags (reset when made or copied): AttributesFinished, WasTransformed, WasDeleted.
class TQClass_XML_Node : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_XML_Node, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 675;
    void InitProperties() override;
    void InitRuntime() override;
    // Takes the item's type as the node's bound transformation.
    void AfterInitProperties() override;
    void InitHelp() override;
    // The tag name; for a node without transformation and with a text, "tag (text)".
    QString GetUserClassName() const override;
    int GetImageIndex() const override;
    TXmlNode* TQStoreXML(TXmlNode* ParentNode) override;
    // The transform item, the attribute collection, then the sub-nodes in order.
    void TreeViewUI_CreateChildNodes() override;
    // False with 5726 when the tag name is empty.
    bool ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) override;

    QString TagName() const { return GetPVString(1); }
    void SetTagName(const QString& Value) { SetPVString(1, Value); }
    QString NodeText() const { return GetPVString(2); }
    void SetNodeText(const QString& Value) { SetPVString(2, Value); }
    TQClass_XML_Attributes* XML_Attributes() const;
    TQClass_XML_Nodes* XML_Nodes() const;
    TQClass_XML_TransformItem* XML_TransformItem() const;

    // The attribute whose Name equals AName exactly (appended when there is none) takes the content.
    void SetAttributContent(const QString& AName, const QString& AContent);
    // OneToMany for a table node repeating itself, or below a table node repeating its sub-nodes.
    TRelationType RelationType() const;
    // The site object of the nearest enclosing document; none.
    TQClass_QuarvoObject* LocObj() const;
    bool Deleted() const { return WasDeleted; }
    // The type the node's transformation was bound to when it was made (a later change of the type does not
    // rebind it).
    TTransformItemType BoundTransformType() const { return FBoundTransformType; }
    // The items of the attributes of the whole subtree release what their type does not use.
    void OptimizeMemory();
    // The nearest enclosing document and node; none.
    TQClass_XML_Document* Document() const;
    TQClass_XML_Node* EnclosingNode() const;

    // ---- the run (TQClass_XML_Run.cpp). A node's own failure never leaves these: it becomes the node's text.
    // The node's item, each attribute's item, then every sub-node: key lists loaded, needed tables registered. Does
    // nothing without a document database with object-type definitions; DoRaiseExceptions raises configuration
    // errors of the key lists and dictionaries.
    void PrepareTransformItems(bool DoRaiseExceptions);
    // The structure pass: table nodes expanded into one node per record. False without a site object, when the
    // node is no table node that expanded, or when its expansion failed (then an empty text records the failure).
    bool TransformStructure(TCallParam AParam);
    void TransformSubStructures(TCallParam AParam);
    // The self pass: the bound transformation, then sub-nodes and attributes as the type says; once per node.
    void TransformSelf(TCallParam AParam);
    void TransformSubNodes(TCallParam AParam);
    void TransformAttributes(TCallParam AParam);
    // The table node's expansion over the records of its table (after its record condition); true when it
    // expanded. A missing table removes the node when CheckRecordCount is set.
    bool TransformTable(TCallParam AParam);
    // One copy of this node per record at its place, in record order, each transformed with its record; this
    // node itself is taken out with RemoveSelf. Nothing without records, enclosing node or document.
    void MultiplyMyself(TCallParam AParam, TQClass_Table* ATable, bool RemoveSelf);
    // Every direct sub-node once per record: the sub-node itself for the first record, appended copies for the
    // others.
    void MultiplySubnodes(TCallParam AParam, TQClass_Table* ATable);
    // Takes the node out of its parent's sub-nodes and parks it in the document (freed with it); false, and
    // nothing changed, without enclosing node or document.
    bool DeleteFromParent();

    // ---- the generators (TQClass_XML_Generators.cpp)
    void GenerateLayers(TCallParam AParam);
    void GenerateSubLayers(TCallParam AParam);
    void GeneratePiezometers(TCallParam AParam);
    void GeneratePiezoRecords(TCallParam AParam);
    void GenerateLithoSEP3(TCallParam AParam);
    void GenerateLithoSachsen(TCallParam AParam);
    void TransformColorSEP3(TCallParam AParam);
    void TransformGeneseSEP3(TCallParam AParam);

    bool AttributesFinished = false;
    bool WasTransformed = false;
    bool WasDeleted = false;

private:
    TTransformItemType FBoundTransformType = TTransformItemType::Transform_Nothing;
};

// Class 676 (image 275): the sub-elements of a node, in order.
class TQClass_XML_Nodes : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_XML_Nodes, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 676;
    void InitProperties() override;
    int GetImageIndex() const override { return 275; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_XML_Node* Node(int AIndex) const;
    TQClass_XML_Node* AddNode(const QString& ATagName);
};

// Class 1034: 1 ErrorType (eet_unknown), 2 NodeName, 3 Description.
class TQClass_XML_ExportError : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_XML_ExportError, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1034;
    void InitProperties() override;
    TExportErrorType ErrorType() const { return TExportErrorType(GetPVByte(1)); }
    void SetErrorType(TExportErrorType Value) { SetPVByte(1, quint8(Value)); }
    QString NodeName() const { return GetPVString(2); }
    void SetNodeName(const QString& Value) { SetPVString(2, Value); }
    QString Description() const { return GetPVString(3); }
    void SetDescription(const QString& Value) { SetPVString(3, Value); }
};

// Class 1035: the export errors of one run, in the order they occurred.
class TQClass_XML_ExportErrorList : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_XML_ExportErrorList, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1035;
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_XML_ExportError* Error(int AIndex) const;
    void AddExportError(TExportErrorType AErrorType, const QString& ANodeName, const QString& ADescription);
};

// Class 677 (image 263; help 5547): 1 RootNode, 2 DisplayName, 3 OTDescriptor, 4 Description, 5 KeyListConfig,
// 7 PostProcXSLT, 8 DefaultFileExtension ("xml"), 9 WriteBOM (true); the key-list configuration comes first in the
// child order. The stream identifier "Quarvo20-QuarvoXMLDocumentTemplate" 1.1.
class TQClass_XML_Document : public TQ_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TQClass_XML_Document, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 677;
    ~TQClass_XML_Document() override;
    void InitProperties() override;
    void InitRuntime() override;
    void AssignRuntime(TQ_Quarvo* Source) override;
    void InitHelp() override;
    QString GetUserClassName() const override { return DisplayName(); }
    int GetImageIndex() const override { return 263; }
    // Asks for a file name (filter 8423); false when cancelled; else writes the template file.
    bool ExportQuarvoClass() override;
    // Writes the root node below the parent (the document node makes it the document element).
    TXmlNode* TQStoreXML(TXmlNode* ParentNode) override;
    // The key-list configuration, then the root node.
    void TreeViewUI_CreateChildNodes() override;
    // The template editor's page: the document prepared for its database (PrepareDocument) without raising the
    // errors of its configuration, which the export and the preview raise.
    void BeforeConnectFrame() override;
    TSTMIdf GetStmIdf(quint16& OldStreamClassID) const override;

    TQClass_XML_Node* RootNode() const;
    TQClass_XML_KeyListConfig* KeyListConfig() const;
    QString DisplayName() const { return GetPVString(2); }
    void SetDisplayName(const QString& Value) { SetPVString(2, Value); }
    QString OTDescriptor() const { return GetPVString(3); }
    void SetOTDescriptor(const QString& Value) { SetPVString(3, Value); }
    QString Description() const { return GetPVString(4); }
    void SetDescription(const QString& Value) { SetPVString(4, Value); }
    QString PostProcXSLT() const { return GetPVString(7); }
    void SetPostProcXSLT(const QString& Value) { SetPVString(7, Value); }
    QString DefaultFileExtension() const { return GetPVString(8); }
    void SetDefaultFileExtension(const QString& Value) { SetPVString(8, Value); }
    bool WriteBOM() const { return GetPVBoolean(9); }
    void SetWriteBOM(bool Value) { SetPVBoolean(9, Value); }

    // ---- run-time state (not stored)
    TQClass_QuarvoObject* LocObj() const { return FLocObj.get(); }
    // The site object whose data the run reads (loaded for the document's database); the old one is freed.
    void SetLocObj(std::unique_ptr<TQClass_QuarvoObject> AObject);
    TQClass_XML_ExportErrorList* ExportErrors() const { return FExportErrors.get(); }
    bool HasError() const { return FExportErrors && FExportErrors->Count() > 0; }
    void AddExportError(TExportErrorType AErrorType, const QString& ANodeName, const QString& ADescription);
    TQClass_Database* Database() const { return FDatabase; }
    void SetDatabase(TQClass_Database* Value) { FDatabase = Value; }
    // The table types the export loads for each object; {1} at first.
    EnumSet<quint8, 0, 255> TabsetToLoad;
    // Database tables outside the object type that the template reads.
    TStringList ExternalTableNames;
    TQ_Quarvo* QueryResultSource = nullptr;
    // The run's calculated variables; none outside a run.
    TLTO_CalculatedLocTypeVars* CalcVars() const { return FCalcVars.get(); }
    QString OutFileName;
    int RowNumber = -1;
    std::function<void(TQClass_XML_Document* Sender)> OnTransformationFinished;
    // Parks a node taken out of the tree; it is freed with the document.
    void AddNodeToFreeList(std::unique_ptr<TQClass_XML_Node> ANode);
    int RemovedNodeCount() const { return int(FRemovedNodes.size()); }

    // ---- the run (TQClass_XML_Run.cpp)
    // Sets the database and prepares the root node's subtree (PrepareTransformItems).
    void PrepareDocument(bool DoRaiseExceptions, TQClass_Database* ADatabase);
    // A type above 255 is ignored.
    void RegisterNeededTableType(int ATableType);
    // Listed once (without regard to case), and only when the database has a table of that name.
    void RegisterNeededExternalTable(const QString& ATableName);
    // Fills the tree for the site object: external tables, the structure pass, the self pass. The decimal separator
    // is "." during the run and restored on every exit; failures outside the nodes' own handlers pass on.
    void RunTransformation();
    void InitCalcVars();
    void FreeCalcVarsAndFireFinishEvent();
    // The listed external tables the object lacks: a structure of table type 16 each, filled with the rows of the
    // object's project and location (both bound).
    void LoadExternalTables();
    // "PRJ_ID=", "LOCID=", then the errors in order.
    std::unique_ptr<TStringList> CreateSummaryErrorReport() const;

private:
    // frees the site object where its class is known
    struct TLocObjDeleter {
        TLocObjDeleter() = default;
        TLocObjDeleter(std::default_delete<TQClass_QuarvoObject>) {}
        void operator()(TQClass_QuarvoObject* AObject) const;
    };
    std::unique_ptr<TQClass_QuarvoObject, TLocObjDeleter> FLocObj;
    std::unique_ptr<TQClass_XML_ExportErrorList> FExportErrors;
    std::vector<std::unique_ptr<TQClass_XML_Node>> FRemovedNodes;
    struct TCalcVarsDeleter {
        void operator()(TLTO_CalculatedLocTypeVars* AVars) const;
    };
    std::unique_ptr<TLTO_CalculatedLocTypeVars, TCalcVarsDeleter> FCalcVars;
    TQClass_Database* FDatabase = nullptr;
};

// Class 656 ("XML templates", 5722; image 270; help 5510): the templates in their stored order.
class TQClass_XML_Documents : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_XML_Documents, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 656;
    void InitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 270; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    // Asks for a template file (filter 8423); none when cancelled; else the template loaded from it, named after
    // the file without folder and extension. The caller owns it.
    std::unique_ptr<TQ_Quarvo> ImportQuarvoClass() override;
    // The template loaded from the file and named after it (the load's errors pass on).
    static std::unique_ptr<TQClass_XML_Document> ImportTemplateFile(const QString& AFileName);

    TQClass_XML_Document* Document(int AIndex) const;
    // The first template whose DisplayName equals the name; none.
    TQClass_XML_Document* FindDocument(const QString& ADisplayName) const;
};

// Class 657 ("Settings for XML templates", 5725; image 33; help 5511): 1 XML_Documents. The stream identifier
// "Quarvo20-QuarvoXMLTemplateConfiguration" 3.3.
class TQClass_XML_TemplateConfig : public TQ_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TQClass_XML_TemplateConfig, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 657;
    void InitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 33; }
    TSTMIdf GetStmIdf(quint16& OldStreamClassID) const override;
    // Files of major version 0 and 1 are read with one-byte texts; the string mode is restored on every exit.
    void LoadQuarvoClassFromStream(TQuarvoStream& S) override;

    TQClass_XML_Documents* XML_Documents() const;
};

// Whether the text is an XML name (a namespace prefix allowed: "gml:pos", "xmlns:gml").
bool IsValidXMLName(const QString& AName);

} // namespace quarvo
