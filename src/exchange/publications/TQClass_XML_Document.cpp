/*
 * Holds the tree of an XML export template, writes it into an element tree and loads templates and
 * their configuration. Classes set up their properties in InitProperties under fixed numbers, and
 * the typed accessors read them back by the same numbers, so the two have to agree. Writing goes
 * from the document to its root node, and from there each node appends itself and then its
 * sub-nodes recursively. The document also keeps the run-time state that nodes share, such as the
 * site object, the export errors and the nodes taken out of the tree; nodes reach it through their
 * chain of parents.
 */
#include "exchange/publications/TQClass_XML_Document.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "core/QuarvoStreams.h"
#include "core/TQ_Property.h"
#include "core/TQuarvoStream.h"
#include "core/TTQ_ValidInfo.h"
#include "definitions/TQClass_ObjectTypeVars.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/ScopedValue.h"
#include "platform/XmlTree.h"
#include "runtime/io/QuarvoFileDialogs.h"

#include <QFileInfo>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_XML_Attribute)
QUARVO_CLASS_IMPL(TQClass_XML_Attributes)
QUARVO_CLASS_IMPL(TQClass_XML_Node)
QUARVO_CLASS_IMPL(TQClass_XML_Nodes)
QUARVO_CLASS_IMPL(TQClass_XML_ExportError)
QUARVO_CLASS_IMPL(TQClass_XML_ExportErrorList)
QUARVO_CLASS_IMPL(TQClass_XML_Document)
QUARVO_CLASS_IMPL(TQClass_XML_Documents)
QUARVO_CLASS_IMPL(TQClass_XML_TemplateConfig)

using enum TTransformItemType;

namespace {

// Takes whole code points, hence the range above 0xFFFF. The colon is left out on purpose:
// IsValidXMLName splits a name at its colon and tests both parts with this set.
bool IsNameStartChar(char32_t C) {
    return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || C == '_' || (C >= 0xC0 && C <= 0xD6) ||
           (C >= 0xD8 && C <= 0xF6) || (C >= 0xF8 && C <= 0x2FF) || (C >= 0x370 && C <= 0x37D) ||
           (C >= 0x37F && C <= 0x1FFF) || (C >= 0x200C && C <= 0x200D) || (C >= 0x2070 && C <= 0x218F) ||
           (C >= 0x2C00 && C <= 0x2FEF) || (C >= 0x3001 && C <= 0xD7FF) || (C >= 0xF900 && C <= 0xFDCF) ||
           (C >= 0xFDF0 && C <= 0xFFFD) || (C >= 0x10000 && C <= 0xEFFFF);
}

// Digits, "-" and "." count from the second character on, so "a2" passes and "2a" fails.
bool IsNameChar(char32_t C) {
    return IsNameStartChar(C) || C == '-' || C == '.' || (C >= '0' && C <= '9') || C == 0xB7 ||
           (C >= 0x300 && C <= 0x36F) || (C >= 0x203F && C <= 0x2040);
}

// A name without colon.
bool IsNCName(const QList<uint>& AChars, qsizetype AFrom, qsizetype ATo) {
    // The range test comes first and keeps AChars[AFrom] within the list. It also refuses an empty
    // part: ":pos" arrives as 0 to 0 and "gml:" as 4 to 4.
    if (AFrom >= ATo || !IsNameStartChar(AChars[AFrom])) return false;
    for (qsizetype i = AFrom + 1; i < ATo; ++i)
        if (!IsNameChar(AChars[i])) return false;
    return true;
}

void CheckXMLName(const QString& AName) {
    // the element tree's writer writes any name it is given: a bad one would make a malformed file
    if (!IsValidXMLName(AName))
        throw EQuarvoError::CreateStr(QStringLiteral("\"%1\" is not a valid XML name.").arg(AName),
                                      TQuarvoErrorCategorie::EC_IOError);
}

} // namespace

bool IsValidXMLName(const QString& AName) {
    // In UTF-16 a character above 0xFFFF is two surrogates, which lie outside the allowed ranges;
    // as UCS-4 it is one value that can match.
    const QList<uint> Chars = AName.toUcs4();
    const qsizetype Colon = Chars.indexOf(uint(':'));
    // An empty name has no colon either and ends here as an empty range, which gives false.
    if (Colon < 0) return IsNCName(Chars, 0, Chars.size());
    // One prefix at most: "a:b:c" is refused. For "gml:pos" the colon is at 3, so the parts tested
    // below are 0 to 3 and 4 to 7.
    if (Chars.indexOf(uint(':'), Colon + 1) >= 0) return false;
    return IsNCName(Chars, 0, Colon) && IsNCName(Chars, Colon + 1, Chars.size());
}

// ---------------------------------------------------------------------------------------------------------------
// Attributes

void TQClass_XML_Attribute::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitProperty<TQ_PropertyString>(2);
    InitQuarvoClass(TQClass_XML_TransformItem::Class(), 3, 1);
}

void TQClass_XML_Attribute::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(5556);
}

TQClass_XML_TransformItem* TQClass_XML_Attribute::TransformItem() const {
    return GetObjectAs<TQClass_XML_TransformItem>(3);
}

void TQClass_XML_Attributes::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_XML_Attribute::Class());
}

void TQClass_XML_Attributes::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(5554);
}

QString TQClass_XML_Attributes::GetUserClassName() const {
    return GetText(2751);
}

void TQClass_XML_Attributes::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    // The same class is handed to LoadClassCollection in InitProperties, and Attribute casts to
    // it; a change of the element class has to be made in all three places.
    CollectionOptions.CollectionClass = TQClass_XML_Attribute::Class();
    CollectionOptions.CollectionFrameOption = {TCollectionFrameOption::tcfb_allbuttons,
                                               TCollectionFrameOption::tcfb_hideworkbutton};
    CollectionOptions.HintRes = 3256;
}

TQClass_XML_Attribute* TQClass_XML_Attributes::Attribute(int AIndex) const {
    // An entry that is missing or of another class comes back as null, which is why the loops over
    // the attributes test each pointer before using it.
    return dynamic_cast<TQClass_XML_Attribute*>(CollectionItemClass(AIndex));
}

// ---------------------------------------------------------------------------------------------------------------
// Nodes

void TQClass_XML_Node::InitProperties() {
    inherited::InitProperties();
    // The default name is set just when InitProperty returns true; setting it regardless would
    // overwrite a name the node already has.
    if (InitProperty<TQ_PropertyString>(1)) SetTagName(GetText(1042));
    InitProperty<TQ_PropertyString>(2);
    // The last argument is the place among the children, not the property number: the transform
    // item has number 5 but comes first, then the attributes, then the sub-nodes.
    InitQuarvoClass(TQClass_XML_Attributes::Class(), 3, 2);
    InitQuarvoClass(TQClass_XML_Nodes::Class(), 4, 3);
    InitQuarvoClass(TQClass_XML_TransformItem::Class(), 5, 1);
}

void TQClass_XML_Node::InitRuntime() {
    inherited::InitRuntime();
    AttributesFinished = false;
    WasTransformed = false;
    WasDeleted = false;
}

void TQClass_XML_Node::AfterInitProperties() {
    inherited::AfterInitProperties();
    // A copy of the type is kept, since the item's own type can still be edited. Without an item
    // the node is bound to no transformation.
    FBoundTransformType = XML_TransformItem() ? XML_TransformItem()->TransformType() : Transform_Nothing;
}

void TQClass_XML_Node::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(5552);
}

QString TQClass_XML_Node::GetUserClassName() const {
    // A node "name" with the text "abc" shows as "name (abc)". With a transformation set, the text
    // is left out of the caption.
    if (XML_TransformItem()->TransformType() == Transform_Nothing && !NodeText().isEmpty())
        return TagName() + QStringLiteral(" (") + NodeText() + QLatin1Char(')');
    return TagName();
}

int TQClass_XML_Node::GetImageIndex() const {
    // Uses the item's present type, not the bound one, so the image follows an edit. The relation
    // is tested first: a plain node directly below a table node that repeats its sub-nodes gets
    // 428 although its own type is Transform_Nothing, while a table node that repeats nothing
    // itself gets 427.
    const TTransformItemType Type = XML_TransformItem()->TransformType();
    if (RelationType() == TRelationType::OneToMany || Type == Transform_LithoSEP3 ||
        Type == Transform_LayerGenerator || Type == Transform_SubLayer || Type == Transform_PiezoGenerator ||
        Type == Transform_Piezo)
        return 428;
    return Type == Transform_Nothing ? 274 : 427;
}

TXmlNode* TQClass_XML_Node::TQStoreXML(TXmlNode* ParentNode) {
    const TQClass_XML_Attributes* Attributes = XML_Attributes();
    const TQClass_XML_Nodes* Nodes = XML_Nodes();
    // Sub-nodes are counted, not looked into: a node whose one sub-node is empty still writes an
    // element, without content. A node that writes nothing returns before its names are checked,
    // so a bad name there raises no error.
    if (!ParentNode || (NodeText().isEmpty() && Attributes->Count() == 0 && Nodes->Count() == 0)) return nullptr;
    // All names of this node are checked before AddChild, so a bad one throws before its element
    // is added. Sub-nodes are checked in their own call, when the elements of their ancestors are
    // already in the tree; after an exception the tree is therefore incomplete.
    CheckXMLName(TagName());
    for (int i = 0; i < Attributes->Count(); ++i)
        if (const TQClass_XML_Attribute* Attribute = Attributes->Attribute(i)) CheckXMLName(Attribute->Name());
    TXmlNode* Element = ParentNode->AddChild(TagName());
    Element->Text = NodeText();
    for (int i = 0; i < Attributes->Count(); ++i)
        if (const TQClass_XML_Attribute* Attribute = Attributes->Attribute(i))
            Element->SetAttribute(Attribute->Name(), Attribute->Content());
    for (int i = 0; i < Nodes->Count(); ++i)
        if (TQClass_XML_Node* Node = Nodes->Node(i)) Node->TQStoreXML(Element);
    // The new element, or null when the node had nothing to write; calls for sub-nodes ignore the
    // result.
    return Element;
}

void TQClass_XML_Node::TreeViewUI_CreateChildNodes() {
    // The attributes appear as one collection entry, while the sub-nodes are added directly,
    // without an entry for their collection.
    TreeViewUI_AddChildClass(XML_TransformItem());
    TreeViewUI_AddChildClass(XML_Attributes());
    TQClass_XML_Nodes* Nodes = XML_Nodes();
    for (int i = 0; i < Nodes->Count(); ++i)
        if (TQClass_XML_Node* Node = Nodes->Node(i)) TreeViewUI_AddChildClass(Node);
}

bool TQClass_XML_Node::ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) {
    // Looks at emptiness alone; the characters of the name are checked in TQStoreXML. ValidInfo is
    // left untouched when the name is accepted.
    if (!TagName().isEmpty()) return true;
    ValidInfo.IsValid = false;
    ValidInfo.ErrorNumber = 5726;
    ValidInfo.ErrorMessage = GetText(5726);
    return false;
}

TQClass_XML_Attributes* TQClass_XML_Node::XML_Attributes() const {
    return GetObjectAs<TQClass_XML_Attributes>(3);
}

TQClass_XML_Nodes* TQClass_XML_Node::XML_Nodes() const {
    return GetObjectAs<TQClass_XML_Nodes>(4);
}

TQClass_XML_TransformItem* TQClass_XML_Node::XML_TransformItem() const {
    return GetObjectAs<TQClass_XML_TransformItem>(5);
}

void TQClass_XML_Node::SetAttributContent(const QString& AName, const QString& AContent) {
    TQClass_XML_Attributes* Attributes = XML_Attributes();
    for (int i = 0; i < Attributes->Count(); ++i)
        if (TQClass_XML_Attribute* Attribute = Attributes->Attribute(i); Attribute && Attribute->Name() == AName) {
            // The first match ends the search, so a further attribute of the same name keeps its
            // content.
            Attribute->SetContent(AContent);
            return;
        }
    auto* Attribute = Attributes->AddClassToCollection<TQClass_XML_Attribute>();
    Attribute->SetName(AName);
    Attribute->SetContent(AContent);
}

TRelationType TQClass_XML_Node::RelationType() const {
    // The type is tested before the table settings are read, so a generator type left over in an
    // item of another type does not count.
    const auto RepeatsBy = [](const TQClass_XML_Node* ANode, TGeneratorType AGenerator) {
        const TQClass_XML_TransformItem* Item = ANode->XML_TransformItem();
        return Item->TransformType() == Transform_Table &&
               Item->XML_TransformItem_Table()->GeneratorType() == AGenerator;
    };
    if (RepeatsBy(this, TGeneratorType::gt_multiplyMyself)) return TRelationType::OneToMany;
    // Only the nearest enclosing node matters. If table node T repeats its sub-nodes, its child A
    // is OneToMany, A's child B is OneToOne, and so is T itself unless its own enclosing node
    // repeats it.
    const auto* Enclosing = GetParentClass<TQClass_XML_Node>();
    if (Enclosing && RepeatsBy(Enclosing, TGeneratorType::gt_multiplySubnodes)) return TRelationType::OneToMany;
    return TRelationType::OneToOne;
}

TQClass_QuarvoObject* TQClass_XML_Node::LocObj() const {
    // Null both for a node outside a document and for a document that holds no site object.
    const auto* Enclosing = Document();
    return Enclosing ? Enclosing->LocObj() : nullptr;
}

TQClass_XML_Document* TQClass_XML_Node::Document() const {
    return GetParentClass<TQClass_XML_Document>();
}

TQClass_XML_Node* TQClass_XML_Node::EnclosingNode() const {
    return GetParentClass<TQClass_XML_Node>();
}

void TQClass_XML_Node::OptimizeMemory() {
    // Only the items of attributes are released; the node's own transform item is left as it is,
    // at every level of the recursion.
    TQClass_XML_Attributes* Attributes = XML_Attributes();
    for (int i = 0; i < Attributes->Count(); ++i)
        if (TQClass_XML_Attribute* Attribute = Attributes->Attribute(i)) Attribute->TransformItem()->OptimizeMemory();
    TQClass_XML_Nodes* Nodes = XML_Nodes();
    for (int i = 0; i < Nodes->Count(); ++i)
        if (TQClass_XML_Node* Node = Nodes->Node(i)) Node->OptimizeMemory();
}

void TQClass_XML_Nodes::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_XML_Node::Class());
}

void TQClass_XML_Nodes::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_XML_Node::Class();
    CollectionOptions.CollectionFrameOption = {TCollectionFrameOption::tcfb_allbuttons,
                                               TCollectionFrameOption::tcfb_hideworkbutton,
                                               TCollectionFrameOption::tcfb_SearchPanel};
    CollectionOptions.HintRes = 3256;
}

TQClass_XML_Node* TQClass_XML_Nodes::Node(int AIndex) const {
    return dynamic_cast<TQClass_XML_Node*>(CollectionItemClass(AIndex));
}

TQClass_XML_Node* TQClass_XML_Nodes::AddNode(const QString& ATagName) {
    auto* Node = AddClassToCollection<TQClass_XML_Node>();
    // Replaces the default tag name that the node received in InitProperties.
    Node->SetTagName(ATagName);
    return Node;
}

// ---------------------------------------------------------------------------------------------------------------
// Export errors

void TQClass_XML_ExportError::InitProperties() {
    inherited::InitProperties();
    // Gives an error that has not been filled in yet a defined type; AddExportError then sets the
    // real one.
    if (InitProperty<TQ_PropertyByte>(1)) SetErrorType(TExportErrorType::eet_unknown);
    InitProperty<TQ_PropertyString>(2);
    InitProperty<TQ_PropertyString>(3);
}

void TQClass_XML_ExportErrorList::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_XML_ExportError::Class());
}

void TQClass_XML_ExportErrorList::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_XML_ExportError::Class();
}

TQClass_XML_ExportError* TQClass_XML_ExportErrorList::Error(int AIndex) const {
    return dynamic_cast<TQClass_XML_ExportError*>(CollectionItemClass(AIndex));
}

void TQClass_XML_ExportErrorList::AddExportError(TExportErrorType AErrorType, const QString& ANodeName,
                                                 const QString& ADescription) {
    auto* Error = AddClassToCollection<TQClass_XML_ExportError>();
    Error->SetErrorType(AErrorType);
    Error->SetNodeName(ANodeName);
    Error->SetDescription(ADescription);
}

// ---------------------------------------------------------------------------------------------------------------
// The template

void TQClass_XML_Document::TLocObjDeleter::operator()(TQClass_QuarvoObject* AObject) const {
    // The header merely forward-declares this class, and deleting an incomplete type could skip
    // its destructor. The delete therefore stands here, where the class's header is included.
    delete AObject;
}

void TQClass_XML_Document::TCalcVarsDeleter::operator()(TLTO_CalculatedLocTypeVars* AVars) const {
    delete AVars;
}

TQClass_XML_Document::~TQClass_XML_Document() {
    // The callback goes first, so the releases below cannot reach its target. The parked nodes
    // follow while the variables, the error list and the site object still exist. Left to C++,
    // members would go in reverse order of declaration, with FCalcVars before the nodes and the
    // callback after all of these.
    OnTransformationFinished = nullptr;
    FRemovedNodes.clear();
    FCalcVars.reset();
    FExportErrors.reset();
    FLocObj.reset();
}

void TQClass_XML_Document::SetLocObj(std::unique_ptr<TQClass_QuarvoObject> AObject) {
    // The argument has the standard deleter; the converting constructor of TLocObjDeleter makes
    // this assignment possible. Pointers obtained earlier from LocObj are invalid afterwards, and
    // a null argument leaves the document without a site object.
    FLocObj = std::move(AObject);
}

void TQClass_XML_Document::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_XML_KeyListConfig::Class(), 5, 1);
    InitQuarvoClass(TQClass_XML_Node::Class(), 1, 2);
    for (int Number : {2, 3, 4, 7}) InitProperty<TQ_PropertyString>(Number);
    // As with the tag name, the defaults depend on the result of InitProperty, so an existing
    // extension or BOM setting is kept.
    if (InitProperty<TQ_PropertyString>(8)) SetDefaultFileExtension(QStringLiteral("xml"));
    if (InitProperty<TQ_PropertyByte>(9)) SetWriteBOM(true);
}

void TQClass_XML_Document::InitRuntime() {
    inherited::InitRuntime();
    // Assigning a new object and a new error list frees the previous ones, so HasError starts as
    // false. FDatabase, FCalcVars, OutFileName and the callback are not reset here.
    FLocObj = TQClass_QuarvoObject::Empty_Create();
    FExportErrors = CreateRuntimeClass<TQClass_XML_ExportErrorList>();
    FRemovedNodes.clear();
    TabsetToLoad = {quint8(1)};
    ExternalTableNames.Clear();
    RowNumber = -1;
}

void TQClass_XML_Document::AssignRuntime(TQ_Quarvo* Source) {
    inherited::AssignRuntime(Source);
    const auto* Document = dynamic_cast<const TQClass_XML_Document*>(Source);
    // A source of another class contributes just what the inherited method takes over.
    if (!Document) return;
    TabsetToLoad = Document->TabsetToLoad;
    ExternalTableNames.Assign(Document->ExternalTableNames);
    // The pointer is shared, not owned. The site object, the errors, the calculated variables and
    // the parked nodes have a single owner and stay with the source.
    FDatabase = Document->FDatabase;
}

void TQClass_XML_Document::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(5547);
}

bool TQClass_XML_Document::ExportQuarvoClass() {
    QString FileName;
    if (!ExecuteSaveDialogFilter(GetText(XMLTemplateFileFilterText), FileName, QString(), false)) return false;
    SaveQuarvoClassToFile(FileName);
    return true;
}

TXmlNode* TQClass_XML_Document::TQStoreXML(TXmlNode* ParentNode) {
    // Null when the root node has no text, attributes or sub-nodes; the parent then gets no
    // element at all.
    return RootNode()->TQStoreXML(ParentNode);
}

void TQClass_XML_Document::TreeViewUI_CreateChildNodes() {
    TreeViewUI_AddChildClass(KeyListConfig());
    TreeViewUI_AddChildClass(RootNode());
}

void TQClass_XML_Document::BeforeConnectFrame() {
    inherited::BeforeConnectFrame();
    // PrepareDocument sets the database as well, so the current one is passed back in to keep it.
    PrepareDocument(false, FDatabase);
}

TSTMIdf TQClass_XML_Document::GetStmIdf(quint16& OldStreamClassID) const {
    return StreamIdentifierRecord(TStreamIdentifier::stmid_XMLDocumentTemplate, OldStreamClassID);
}

TQClass_XML_Node* TQClass_XML_Document::RootNode() const {
    return GetObjectAs<TQClass_XML_Node>(1);
}

TQClass_XML_KeyListConfig* TQClass_XML_Document::KeyListConfig() const {
    return GetObjectAs<TQClass_XML_KeyListConfig>(5);
}

void TQClass_XML_Document::AddExportError(TExportErrorType AErrorType, const QString& ANodeName,
                                          const QString& ADescription) {
    // The list exists from InitRuntime until the destructor releases it; outside that time the
    // error is dropped.
    if (FExportErrors) FExportErrors->AddExportError(AErrorType, ANodeName, ADescription);
}

void TQClass_XML_Document::AddNodeToFreeList(std::unique_ptr<TQClass_XML_Node> ANode) {
    // A node can be taken out while one of its own methods is still running, so it is kept alive
    // here instead of being deleted at once. InitRuntime and the destructor empty the list. Null
    // is ignored, so RemovedNodeCount counts real nodes.
    if (ANode) FRemovedNodes.push_back(std::move(ANode));
}

// ---------------------------------------------------------------------------------------------------------------
// The templates and their configuration

void TQClass_XML_Documents::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_XML_Document::Class());
}

void TQClass_XML_Documents::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(5510);
}

QString TQClass_XML_Documents::GetUserClassName() const {
    return GetText(5722);
}

void TQClass_XML_Documents::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_XML_Document::Class();
    CollectionOptions.CollectionFrameOption = {TCollectionFrameOption::tcfb_SpecialButtonSet};
    CollectionOptions.HintRes = 3256;
}

std::unique_ptr<TQ_Quarvo> TQClass_XML_Documents::ImportQuarvoClass() {
    QString FileName;
    // Cancelling returns before a template is created. The loading itself is in
    // ImportTemplateFile, which needs no dialog and can be called with a known path.
    if (!ExecuteOpenDialog(GetText(XMLTemplateFileFilterText), FileName, QString())) return nullptr;
    return ImportTemplateFile(FileName);
}

std::unique_ptr<TQClass_XML_Document> TQClass_XML_Documents::ImportTemplateFile(const QString& AFileName) {
    auto Document = CreateRoot<TQClass_XML_Document>();
    Document->LoadQuarvoClassFromFile(AFileName, true);
    // Set after the load, because the stored template brings its own display name, which would
    // otherwise replace this one. completeBaseName cuts off just the last extension:
    // "Layers.v2.qtx" gives "Layers.v2".
    Document->SetDisplayName(QFileInfo(AFileName).completeBaseName());
    return Document;
}

TQClass_XML_Document* TQClass_XML_Documents::Document(int AIndex) const {
    return dynamic_cast<TQClass_XML_Document*>(CollectionItemClass(AIndex));
}

TQClass_XML_Document* TQClass_XML_Documents::FindDocument(const QString& ADisplayName) const {
    // Nothing here makes display names unique, and two imported files of the same name give the
    // same one; the order of the list then decides.
    for (int i = 0; i < Count(); ++i)
        if (TQClass_XML_Document* Item = Document(i); Item && Item->DisplayName() == ADisplayName) return Item;
    return nullptr;
}

void TQClass_XML_TemplateConfig::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_XML_Documents::Class(), 1, 1);
}

void TQClass_XML_TemplateConfig::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(5511);
}

QString TQClass_XML_TemplateConfig::GetUserClassName() const {
    return GetText(5725);
}

TSTMIdf TQClass_XML_TemplateConfig::GetStmIdf(quint16& OldStreamClassID) const {
    return StreamIdentifierRecord(TStreamIdentifier::stmid_XMLTemplateConfiguration, OldStreamClassID);
}

void TQClass_XML_TemplateConfig::LoadQuarvoClassFromStream(TQuarvoStream& S) {
    quint16 OldStreamClassID = 0;
    // The header has to be read first, since the version in it decides how the texts that follow
    // are read. The major version is the low byte: 0x0201 has major 1 and gives mode 0, 0x0303 has
    // major 3 and gives mode 3.
    const quint16 Version = S.CheckStream(GetStmIdf(OldStreamClassID));
    // files of major version 0 and 1 hold one-byte texts
    ScopedValue<quint8> Mode(StreamStringMode, (Version & 0xFF) <= 1 ? quint8(0) : quint8(3));
    // Has to run while Mode is in scope: its destructor puts the former string mode back when the
    // method is left, by return or by exception.
    inherited::LoadQuarvoClassFromStream(S);
}

TQClass_XML_Documents* TQClass_XML_TemplateConfig::XML_Documents() const {
    return GetObjectAs<TQClass_XML_Documents>(1);
}

} // namespace quarvo
