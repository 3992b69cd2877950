/*
 * Builds the property pages of an XML export template: document, node, attribute, key-list
 * configuration and transform item. Each page creates its controls in a column, fills them in
 * SetupEdits under the setup flag, and lets its change handlers write single values back to the
 * object shown. Several handlers then refresh the class name or report a PropertyChange, which has
 * to come after the value is stored. The transform page offers only the methods that fit the
 * item's place and the object type of its document. SetHelpCtrlClassMode puts sample values into
 * the controls without touching an object.
 */
#include "admin/frames/TQFRM_XML_TemplatePages.h"

#include "admin/frames/TQFRM_XML_PageLayout.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "exchange/publications/TQClass_XML_Document.h"
#include "exchange/publications/TQClass_XML_KeyLists.h"
#include "platform/Exceptions.h"
#include "platform/StringList.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/TQFRM_Collection.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace quarvo {

using namespace xmlpages;
using enum TTransformItemType;

QUARVO_FRAME_CLASS_IMPL(TQFRM_XML_Document)
QUARVO_FRAME_CLASS_IMPL(TQFRM_XML_Node)
QUARVO_FRAME_CLASS_IMPL(TQFRM_XML_Attribute)
QUARVO_FRAME_CLASS_IMPL(TQFRM_XML_KeyListConfig)
QUARVO_FRAME_CLASS_IMPL(TQFRM_XML_TransformItem)

namespace {

// Object type descriptors that unlock extra transform methods. They are compared exactly, upper
// and lower case included, and the first one also serves as the sample on the document page.
const QString SEP3Descriptor = QStringLiteral("ABDBSEP3");
const QString SaxonyDescriptor = QStringLiteral("SNUISAG");

// The first line whose last bracket content equals the descriptor exactly; -1 for none or an empty descriptor.
int LineOfDescriptor(const QComboBox& ACombo, const QString& ADescriptor) {
    // Needed because a line without brackets has an empty bracket content: an empty descriptor
    // would otherwise match the first such line.
    if (ADescriptor.isEmpty()) return -1;
    for (int i = 0; i < ACombo.count(); ++i)
        if (LastBracketContent(ACombo.itemText(i)) == ADescriptor) return i;
    return -1;
}

} // namespace

// ---- the template document

TQFRM_XML_Document::TQFRM_XML_Document(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    // MakeColumn comes first since it creates FramePanel, and the helpers below take the column's
    // parent widget as parent of their controls.
    QVBoxLayout* column = MakeColumn(this, FramePanel);
    Edit_DisplayName = AddCaptioned<TQuarvoEdit>(column, LB_DisplayName, "LB_DisplayName", LabelText(5723),
                                                 "Edit_DisplayName");
    Cbx_LTDesc = AddCaptioned<TQuarvoCBDropDown>(column, LB_ObjectType, "LB_ObjectType", LabelText(5724), "Cbx_LTDesc");
    Edit_FileExtension = AddCaptioned<TQuarvoEdit>(column, LB_FileExtension, "LB_FileExtension", LabelText(11120),
                                                   "Edit_FileExtension");
    Cbx_WriteBOM = AddControl<TQuarvoCheckBox>(column, "Cbx_WriteBOM");
    Cbx_WriteBOM->setText(GetText(11121));
    Memo1 = AddCaptioned<TQuarvoMemo>(column, LB_Description, "LB_Description", LabelText(3491), "Memo1");
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    BtnEdit_PostProcXSLTFile = AddCaptioned<TQuarvoButtonEdit>(column, LB_PostProcessing, "LB_PostProcessing",
                                                               LabelText(11016), "BtnEdit_PostProcXSLTFile");
    BtnEdit_PostProcXSLTFile->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_3Dots);
    column->addStretch(1);
    // letters and digits only: a dot or any other key is discarded
    Edit_FileExtension->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z0-9]*")), Edit_FileExtension));

    // Without loaded definitions the combo box stays empty, and SetupEdits then finds no line for
    // any stored descriptor.
    if (QuarvoObjectTypeDefinitions) {
        TStringList names;
        QuarvoObjectTypeDefinitions->GetObjectTypeNames(names, -1, -1, true, QString());
        for (int i = 0; i < names.Count(); ++i) Cbx_LTDesc->addItem(names[i]);
    }
    // Qt makes the first line current when lines are added to an empty combo box, so the choice is
    // taken back here.
    Cbx_LTDesc->setCurrentIndex(-1);

    connect(Edit_DisplayName, &QLineEdit::textChanged, this, Guarded(FInSetup, [this] { Edit_DisplayNameChange(); }));
    // QComboBox emits activated for a user's choice and not for setCurrentIndex, so selecting a
    // line from code does not reach this handler.
    connect(Cbx_LTDesc, &QComboBox::activated, this, Guarded(FInSetup, [this] { Cbx_LTDescChange(); }));
    connect(Edit_FileExtension, &QLineEdit::textChanged, this,
            Guarded(FInSetup, [this] { Edit_FileExtensionChange(); }));
    connect(Cbx_WriteBOM, &QCheckBox::clicked, this, Guarded(FInSetup, [this] { Cbx_WriteBOMClick(); }));
    connect(Memo1, &QPlainTextEdit::textChanged, this, Guarded(FInSetup, [this] { Memo1Change(); }));
    connect(BtnEdit_PostProcXSLTFile, &QLineEdit::textChanged, this,
            Guarded(FInSetup, [this] { BtnEdit_PostProcXSLTFileChange(); }));
    // A button click comes from the user, so it needs the exception guard but not the test of the
    // setup flag.
    connect(BtnEdit_PostProcXSLTFile, &TQuarvoButtonEdit::ButtonClick, this,
            [this] { GuardedCall([this] { BtnEdit_PostProcXSLTFileButtonClick(); }); });
    // Cleared last, once the controls are built and connected, so that the guarded handlers start
    // to respond.
    FInSetup = false;
}

TQClass_XML_Document* TQFRM_XML_Document::Document() const {
    return dynamic_cast<TQClass_XML_Document*>(GetPropertyClassObject());
}

void TQFRM_XML_Document::SetupEdits() {
    TQClass_XML_Document* document = Document();
    if (!document) return;
    // Without the flag each setText below would run its change handler, write the value back and
    // report a change although the user did nothing.
    TSetupScope setup(FInSetup);
    Edit_DisplayName->setText(document->DisplayName());
    // A descriptor missing from the list gives -1 and an empty selection. The document keeps its
    // stored descriptor until the user picks a line.
    Cbx_LTDesc->setCurrentIndex(LineOfDescriptor(*Cbx_LTDesc, document->OTDescriptor()));
    Edit_FileExtension->setText(document->DefaultFileExtension());
    Cbx_WriteBOM->setChecked(document->WriteBOM());
    Memo1->setPlainText(document->Description());
    // Path value 7 holds the post-processing file; BtnEdit_PostProcXSLTFileChange writes to the
    // same number.
    BtnEdit_PostProcXSLTFile->setText(document->GetPVPathString(7));
}

// Leaving the mode puts no old values back: with false only the inherited part runs, and
// SetupEdits has to fill the page again.
void TQFRM_XML_Document::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // Keeps the sample values out of a document that may be set on the page.
    TSetupScope setup(FInSetup);
    Edit_DisplayName->setText(QStringLiteral("Borehole data exchange 1.3"));
    const int line = LineOfDescriptor(*Cbx_LTDesc, SEP3Descriptor);
    // The list may lack this object type, for instance when no definitions are loaded; the bare
    // descriptor is then shown as text.
    if (line >= 0) Cbx_LTDesc->setCurrentIndex(line);
    else Cbx_LTDesc->setEditText(SEP3Descriptor);
    Edit_FileExtension->setText(QStringLiteral("xml"));
    Memo1->setPlainText(QStringLiteral("Export of boreholes in the XML borehole data exchange format, version 1.3"));
}

void TQFRM_XML_Document::Edit_DisplayNameChange() {
    TQClass_XML_Document* document = Document();
    if (!document) return;
    // Stored before the two calls below, so that whoever reads the name on refresh gets the new
    // one. The other handlers of this page only store their value.
    document->SetDisplayName(Edit_DisplayName->text());
    RefreshClassName();
    PropertyChange(208);
}

// Stores the descriptor and not the whole line: "Borehole [ABDBSEP3]" is kept as "ABDBSEP3".
// OfferedTransformItemTypes reads this value to decide which methods a transform item may use.
void TQFRM_XML_Document::Cbx_LTDescChange() {
    if (TQClass_XML_Document* document = Document())
        document->SetOTDescriptor(LastBracketContent(Cbx_LTDesc->currentText()));
}

void TQFRM_XML_Document::Edit_FileExtensionChange() {
    if (TQClass_XML_Document* document = Document()) document->SetDefaultFileExtension(Edit_FileExtension->text());
}

void TQFRM_XML_Document::Cbx_WriteBOMClick() {
    if (TQClass_XML_Document* document = Document()) document->SetWriteBOM(Cbx_WriteBOM->isChecked());
}

void TQFRM_XML_Document::Memo1Change() {
    if (TQClass_XML_Document* document = Document()) document->SetDescription(Memo1->toPlainText());
}

void TQFRM_XML_Document::BtnEdit_PostProcXSLTFileChange() {
    if (TQClass_XML_Document* document = Document())
        document->SetPVPathString(7, BtnEdit_PostProcXSLTFile->text());
}

void TQFRM_XML_Document::BtnEdit_PostProcXSLTFileButtonClick() {
    QString fileName = BtnEdit_PostProcXSLTFile->text();
    // Nothing is stored here directly. The setText emits textChanged, and
    // BtnEdit_PostProcXSLTFileChange stores the path; a cancelled dialog leaves both as they were.
    if (ExecuteOpenDialog(GetText(XMLPostProcessingFilterText), fileName, QString()))
        BtnEdit_PostProcXSLTFile->setText(fileName);
}

// ---- the node

TQFRM_XML_Node::TQFRM_XML_Node(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    QVBoxLayout* column = MakeColumn(this, FramePanel);
    // Takes back the margins of MakeColumn so that the list of subnodes reaches the edges; the
    // upper panel brings its own margins.
    column->setContentsMargins(0, 0, 0, 0);
    pan_Top = Named(new TQuarvoPanel(FramePanel), "pan_Top");
    pan_Top->SetPanelStyle(TQuarvoPanelStyle::qps_WithoutBorder);
    column->addWidget(pan_Top);
    auto* top = new QVBoxLayout(pan_Top);
    top->setContentsMargins(8, 8, 8, 3);
    top->setSpacing(3);
    Edit_XMLTag = AddCaptioned<TQuarvoEdit>(top, LB1, "LB1", LabelText(3979), "Edit_XMLTag");
    Edit_XMLText = AddCaptioned<TQuarvoEdit>(top, LB2, "LB2", LabelText(1008), "Edit_XMLText");
    LBSubNodes = AddLabel(top, "LBSubNodes", GetText(5849));
    pan_Client = Named(new TQuarvoPanel(FramePanel), "pan_Client");
    pan_Client->SetPanelStyle(TQuarvoPanelStyle::qps_WithoutBorder);
    // The stretch of 1 gives the spare height to the panel with the subnodes.
    column->addWidget(pan_Client, 1);
    // The cast relies on CreateSubFrame creating an object of the class passed to it, so the two
    // class names must stay the same.
    CollectionFrame = static_cast<TQFRM_Collection*>(
        CreateSubFrame(TQFRM_Collection::Class(), pan_Client, QStringLiteral("CollectionFrame"), 0, 0));
    auto* client = new QVBoxLayout(pan_Client);
    client->setContentsMargins(0, 0, 0, 0);
    client->addWidget(CollectionFrame);
    CollectionFrame->ClientAlignFramePanel();
    SetAlignClient(true);

    connect(Edit_XMLTag, &QLineEdit::textChanged, this, Guarded(FInSetup, [this] { Edit_XMLTagChange(); }));
    connect(Edit_XMLText, &QLineEdit::textChanged, this, Guarded(FInSetup, [this] { Edit_XMLTextChange(); }));
    FInSetup = false;
}

TQClass_XML_Node* TQFRM_XML_Node::Node() const {
    return dynamic_cast<TQClass_XML_Node*>(GetPropertyClassObject());
}

// The inherited call comes first because Node() reads the object it sets. The embedded list then
// gets the subnodes of the new node, or null without a node, so it does not go on showing those of
// the previous one.
void TQFRM_XML_Node::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    TQClass_XML_Node* node = Node();
    CollectionFrame->SetPropertyClassObject(node ? node->XML_Nodes() : nullptr, AParentFrameHandler);
}

void TQFRM_XML_Node::SetupEdits() {
    TQClass_XML_Node* node = Node();
    if (!node) return;
    {
        // The scope covers the two edits of this page and ends before the embedded frame fills
        // itself.
        TSetupScope setup(FInSetup);
        Edit_XMLTag->setText(node->TagName());
        Edit_XMLText->setText(node->NodeText());
    }
    CollectionFrame->SetupEdits();
}

void TQFRM_XML_Node::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    TSetupScope setup(FInSetup);
    // Only the tag gets a sample; the text edit is left as it is.
    Edit_XMLTag->setText(QStringLiteral("Borehole"));
}

void TQFRM_XML_Node::Edit_XMLTagChange() {
    TQClass_XML_Node* node = Node();
    if (!node) return;
    // The tag is stored before the class name is refreshed. Edit_XMLTextChange leaves that refresh
    // out and only reports the change.
    node->SetTagName(Edit_XMLTag->text());
    RefreshClassName();
    PropertyChange(320);
}

void TQFRM_XML_Node::Edit_XMLTextChange() {
    TQClass_XML_Node* node = Node();
    if (!node) return;
    node->SetNodeText(Edit_XMLText->text());
    PropertyChange(320);
}

// ---- the attribute

TQFRM_XML_Attribute::TQFRM_XML_Attribute(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    QVBoxLayout* column = MakeColumn(this, FramePanel);
    Edit_AttributeName = AddCaptioned<TQuarvoEdit>(column, LB1, "LB1", LabelText(2051), "Edit_AttributeName");
    Edit_AttributeContent = AddCaptioned<TQuarvoEdit>(column, LB2, "LB2", LabelText(3980), "Edit_AttributeContent");
    column->addStretch(1);
    connect(Edit_AttributeName, &QLineEdit::textChanged, this,
            Guarded(FInSetup, [this] { Edit_AttributeNameChange(); }));
    connect(Edit_AttributeContent, &QLineEdit::textChanged, this,
            Guarded(FInSetup, [this] { Edit_AttributeContentChange(); }));
    FInSetup = false;
}

TQClass_XML_Attribute* TQFRM_XML_Attribute::Attribute() const {
    return dynamic_cast<TQClass_XML_Attribute*>(GetPropertyClassObject());
}

void TQFRM_XML_Attribute::SetupEdits() {
    TQClass_XML_Attribute* attribute = Attribute();
    if (!attribute) return;
    // Keeps both setText calls from writing the values straight back to the attribute.
    TSetupScope setup(FInSetup);
    Edit_AttributeName->setText(attribute->Name());
    Edit_AttributeContent->setText(attribute->Content());
}

void TQFRM_XML_Attribute::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // The sample is a namespace declaration, with the prefix in the name and the address in the
    // content.
    TSetupScope setup(FInSetup);
    Edit_AttributeName->setText(QStringLiteral("xmlns:iso19155"));
    Edit_AttributeContent->setText(QStringLiteral("http://standards.iso.org/iso/19155"));
}

void TQFRM_XML_Attribute::Edit_AttributeNameChange() {
    TQClass_XML_Attribute* attribute = Attribute();
    if (!attribute) return;
    // A new name also refreshes the class name, while new content in the method below only reports
    // a change.
    attribute->SetName(Edit_AttributeName->text());
    RefreshClassName();
    PropertyChange(320);
}

void TQFRM_XML_Attribute::Edit_AttributeContentChange() {
    TQClass_XML_Attribute* attribute = Attribute();
    if (!attribute) return;
    attribute->SetContent(Edit_AttributeContent->text());
    PropertyChange(320);
}

// ---- the key-list configuration

TQFRM_XML_KeyListConfig::TQFRM_XML_KeyListConfig(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    QVBoxLayout* column = MakeColumn(this, FramePanel);
    BtnEdit_FileName = AddCaptioned<TQuarvoButtonEdit>(column, LB1, "LB1", LabelText(8284), "BtnEdit_FileName");
    BtnEdit_FileName->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_3Dots);
    BtnEdit_FileName->Notify()->SetCheckMethod(TSimpleCheckMethod::scm_FileName);
    Cbx_TableNames = AddCaptioned<TQuarvoCBDropDown>(column, LB2, "LB2", LabelText(1173), "Cbx_TableNames");
    Edit_FldSourceKey = AddCaptioned<TQuarvoEdit>(column, LB3, "LB3", LabelText(8285), "Edit_FldSourceKey");
    Edit_FldDestKey = AddCaptioned<TQuarvoEdit>(column, LB4, "LB4", LabelText(8286), "Edit_FldDestKey");
    Edit_FldListDescriptor = AddCaptioned<TQuarvoEdit>(column, LB5, "LB5", LabelText(8287), "Edit_FldListDescriptor");
    column->addStretch(1);
    // the tab key passes the three field edits by
    for (QWidget* edit : {static_cast<QWidget*>(Edit_FldSourceKey), static_cast<QWidget*>(Edit_FldDestKey),
                          static_cast<QWidget*>(Edit_FldListDescriptor)})
        edit->setFocusPolicy(Qt::ClickFocus);

    connect(BtnEdit_FileName, &QLineEdit::textChanged, this, Guarded(FInSetup, [this] { BtnEdit_FileNameChange(); }));
    connect(BtnEdit_FileName, &TQuarvoButtonEdit::ButtonClick, this,
            [this] { GuardedCall([this] { BtnEdit_FileNameButtonClick(); }); });
    // The signal currentTextChanged covers typed text as well as a picked line. It also fires when
    // code empties or fills the combo box, which is why ReloadTableNames sets the setup flag.
    connect(Cbx_TableNames, &QComboBox::currentTextChanged, this,
            Guarded(FInSetup, [this] { Cbx_TableNamesChange(); }));
    connect(Edit_FldSourceKey, &QLineEdit::textChanged, this, Guarded(FInSetup, [this] { Edit_FldSourceKeyChange(); }));
    connect(Edit_FldDestKey, &QLineEdit::textChanged, this, Guarded(FInSetup, [this] { Edit_FldDestKeyChange(); }));
    connect(Edit_FldListDescriptor, &QLineEdit::textChanged, this,
            Guarded(FInSetup, [this] { Edit_FldListDescriptorChange(); }));
    FInSetup = false;
}

TQClass_XML_KeyListConfig* TQFRM_XML_KeyListConfig::Config() const {
    return dynamic_cast<TQClass_XML_KeyListConfig*>(GetPropertyClassObject());
}

// Fills the combo box with the tables of the configured database and selects the stored one. It
// sets the setup flag itself and lets errors of GetTableNames pass to the caller.
void TQFRM_XML_KeyListConfig::ReloadTableNames() {
    TQClass_XML_KeyListConfig* config = Config();
    if (!config) return;
    // Must be set before clear(): the emptied text would otherwise run Cbx_TableNamesChange and
    // overwrite the stored table name.
    TSetupScope setup(FInSetup);
    Cbx_TableNames->clear();
    TStringList names;
    try {
        config->GetTableNames(names, true);
    } catch (...) {
        // The combo box is already empty at this point, so the stored name is put back as text
        // before the error goes on. The page then still shows what the configuration holds.
        Cbx_TableNames->setEditText(config->KeyTableName());
        throw;
    }
    for (int i = 0; i < names.Count(); ++i) Cbx_TableNames->addItem(names[i]);
    const QString stored = config->KeyTableName();
    // Compares the whole name with its case, so a stored "keys" does not select a table "Keys".
    int line = Cbx_TableNames->findText(stored, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    // A stored name that the database does not list gets a line of its own at the end. With tables
    // "A" and "B" and "C" stored, "C" is added as the third line and line becomes 2.
    if (line < 0 && !stored.isEmpty()) {
        Cbx_TableNames->addItem(stored);
        line = Cbx_TableNames->count() - 1;
    }
    Cbx_TableNames->setCurrentIndex(line);
    if (line < 0) Cbx_TableNames->setEditText(stored);
}

void TQFRM_XML_KeyListConfig::SetupEdits() {
    TQClass_XML_KeyListConfig* config = Config();
    if (!config) return;
    {
        // Ends before ReloadTableNames, which opens a scope of its own. The edits are filled
        // first, so they show their values even if the database cannot be read.
        TSetupScope setup(FInSetup);
        BtnEdit_FileName->setText(config->GetPVPathString(1));
        Cbx_TableNames->setEditText(config->KeyTableName());
        Edit_FldSourceKey->setText(config->Fld_SourceKey());
        Edit_FldDestKey->setText(config->Fld_DestKey());
        Edit_FldListDescriptor->setText(config->Fld_ListDescriptor());
    }
    // An unreadable database must not stop the page from opening, so the error is shown as a
    // message and the page stays usable with the stored values.
    try {
        ReloadTableNames();
    } catch (const Exception& E) {
        MsgDlg(E.Message, QString(), TMsgDlgType::mtCustom);
    } catch (const std::exception& E) {
        MsgDlg(QString::fromLocal8Bit(E.what()), QString(), TMsgDlgType::mtCustom);
    }
}

void TQFRM_XML_KeyListConfig::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // The sample table name goes into the combo box as text, and the flag keeps it from being
    // stored.
    TSetupScope setup(FInSetup);
    Cbx_TableNames->setEditText(QStringLiteral("SEP3_BML_Keylist"));
    Edit_FldSourceKey->setText(QStringLiteral("SEP3_Key"));
    Edit_FldDestKey->setText(QStringLiteral("BML_Key"));
    Edit_FldListDescriptor->setText(QStringLiteral("BML_ListName"));
}

void TQFRM_XML_KeyListConfig::BtnEdit_FileNameChange() {
    TQClass_XML_KeyListConfig* config = Config();
    if (!config) return;
    // The path is stored on every change, also while it is half typed.
    config->SetPVPathString(1, BtnEdit_FileName->text());
    // Tests the path as the configuration returns it, not the typed text. Until it names an
    // existing file there is no reload and no change report, which spares an attempt to open the
    // database at each key.
    if (!QFileInfo(config->GetPVPathString(1)).isFile()) return;
    // If this throws, the PropertyChange below is skipped, but the path is already stored.
    ReloadTableNames();
    PropertyChange(320);
}

void TQFRM_XML_KeyListConfig::BtnEdit_FileNameButtonClick() {
    QString fileName = BtnEdit_FileName->text();
    // The setText runs BtnEdit_FileNameChange, which stores the path and reloads the tables.
    // Choosing the same file again changes no text and so reloads nothing.
    if (ExecuteOpenDialog(GetText(XMLKeyListDatabaseFilterText), fileName, QString()))
        BtnEdit_FileName->setText(fileName);
}

void TQFRM_XML_KeyListConfig::Cbx_TableNamesChange() {
    // Stores the name as shown, whether picked or typed, without checking that the table exists.
    if (TQClass_XML_KeyListConfig* config = Config()) config->SetKeyTableName(Cbx_TableNames->currentText());
}

void TQFRM_XML_KeyListConfig::Edit_FldSourceKeyChange() {
    TQClass_XML_KeyListConfig* config = Config();
    if (!config) return;
    // Stored as typed, without a check against the fields of the table; the two handlers below
    // work the same way.
    config->SetFld_SourceKey(Edit_FldSourceKey->text());
    PropertyChange(320);
}

void TQFRM_XML_KeyListConfig::Edit_FldDestKeyChange() {
    TQClass_XML_KeyListConfig* config = Config();
    if (!config) return;
    config->SetFld_DestKey(Edit_FldDestKey->text());
    PropertyChange(320);
}

void TQFRM_XML_KeyListConfig::Edit_FldListDescriptorChange() {
    TQClass_XML_KeyListConfig* config = Config();
    if (!config) return;
    config->SetFld_ListDescriptor(Edit_FldListDescriptor->text());
    PropertyChange(320);
}

// ---- the transform item's method

bool TransformItemTypeOffered(TTransformItemType AType, bool UnderAttribute, bool SEP3Template, bool SaxonyTemplate) {
    // Types without a case of their own are offered everywhere. Under an attribute of a SEP3
    // template, for example, Transform_Table and Transform_LithoSEP3 are refused, while
    // Transform_ColorSEP3 and Transform_GeneseSEP3 are offered.
    switch (AType) {
    case Transform_Table:
    case Transform_LayerGenerator:
    case Transform_SubLayer:
    case Transform_SingleLayerQuery: return !UnderAttribute;
    case Transform_LithoSEP3: return SEP3Template && !UnderAttribute;
    case Transform_LithoSachsen: return SaxonyTemplate;
    case Transform_ColorSEP3:
    case Transform_GeneseSEP3: return SEP3Template;
    default: return true;
    }
}

std::vector<TTransformItemType> OfferedTransformItemTypes(const TQClass_XML_TransformItem& AItem) {
    const bool underAttribute = AItem.HasAsParent(TQClass_XML_Attribute::ClassNumber);
    // An item outside a document gives null, and both template flags below are then false. At most
    // one of them can be true, since one descriptor is compared with two different texts.
    const auto* document = AItem.GetParentClass<TQClass_XML_Document>();
    const QString descriptor = document ? document->OTDescriptor() : QString();
    const bool sep3 = document && descriptor == SEP3Descriptor;
    const bool saxony = document && descriptor == SaxonyDescriptor;
    std::vector<TTransformItemType> offered;
    // Keeps the order of TransformItemTypes, which thereby becomes the order of the lines in the
    // combo box.
    for (const TTransformItemTypeInfo& row : TransformItemTypes)
        if (TransformItemTypeOffered(row.Type, underAttribute, sep3, saxony)) offered.push_back(row.Type);
    return offered;
}

TQFRM_XML_TransformItem::TQFRM_XML_TransformItem(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    QVBoxLayout* column = MakeColumn(this, FramePanel);
    CB_TransformType = AddCaptioned<TQuarvoCBDropDownList>(column, LB1, "LB1", LabelText(5736), "CB_TransformType");
    CB1 = AddControl<TQuarvoCheckBox>(column, "CB1");
    CB1->setText(QStringLiteral("use for export"));
    CB1->setVisible(false);
    column->addStretch(1);
    connect(CB_TransformType, &QComboBox::currentTextChanged, this,
            Guarded(FInSetup, [this] { CB_TransformTypeChange(); }));
    connect(CB1, &QCheckBox::clicked, this, Guarded(FInSetup, [this] { CB1Click(); }));
    FInSetup = false;
}

TQClass_XML_TransformItem* TQFRM_XML_TransformItem::Item() const {
    return dynamic_cast<TQClass_XML_TransformItem*>(GetPropertyClassObject());
}

void TQFRM_XML_TransformItem::SetupEdits() {
    TQClass_XML_TransformItem* item = Item();
    if (!item) return;
    // Needed here above all: the first line added to the empty combo box becomes current and emits
    // currentTextChanged, which would set the item to the first offered method.
    TSetupScope setup(FInSetup);
    CB_TransformType->clear();
    // Stays -1 when the item's method is not offered here, for example after the object type of
    // the document was changed. The combo box then shows no choice, and the item keeps its method.
    int current = -1;
    for (TTransformItemType type : OfferedTransformItemTypes(*item)) {
        // The count before adding is the index the new line will get: with two lines present, the
        // third gets index 2.
        if (type == item->TransformType()) current = CB_TransformType->count();
        CB_TransformType->addItem(GetText(FindTransformItemType(type)->Caption));
    }
    CB_TransformType->setCurrentIndex(current);
    CB1->setChecked(item->UseForExport());
}

void TQFRM_XML_TransformItem::CB_TransformTypeChange() {
    TQClass_XML_TransformItem* item = Item();
    if (!item) return;
    const QString text = CB_TransformType->currentText();
    // The lines carry only captions, so the type is found again by its text, ignoring case. The
    // first matching row is taken, so captions offered together must differ in more than case. A
    // text without a match changes nothing.
    for (const TTransformItemTypeInfo& row : TransformItemTypes) {
        if (GetText(row.Caption).compare(text, Qt::CaseInsensitive) != 0) continue;
        // The type is set first, because the image, the name and the child nodes are refreshed
        // from the item afterwards.
        item->SetTransformType(row.Type);
        RefreshClassImage();
        RefreshClassName();
        item->TreeViewUI_RefreshChildNodes(false);
        PropertyChange(320);
        return;
    }
}

void TQFRM_XML_TransformItem::CB1Click() {
    if (TQClass_XML_TransformItem* item = Item()) item->SetUseForExport(CB1->isChecked());
}

// Registers the page classes defined above; a page class added here needs its own line.
void RegisterXMLTemplatePages() {
    RegisterPropertyFrameClass(TQFRM_XML_Document::Class());
    RegisterPropertyFrameClass(TQFRM_XML_Node::Class());
    RegisterPropertyFrameClass(TQFRM_XML_Attribute::Class());
    RegisterPropertyFrameClass(TQFRM_XML_KeyListConfig::Class());
    RegisterPropertyFrameClass(TQFRM_XML_TransformItem::Class());
}

} // namespace quarvo
