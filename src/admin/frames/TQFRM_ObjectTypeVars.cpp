/*
 * Edits the variables of an object type through an in-memory table shown in a grid. Setting an
 * object copies the collection into the table, and each record's QuarvoTag points to its variable;
 * posting, deleting or moving a row copies the whole table back. That write-back replaces the
 * variables, so the translations box, which works directly on the focused row's variable, has to
 * be dropped before it. The comparison grid shares the filling but connects no events, and a
 * separate small frame shows one variable in plain controls.
 */
#include "admin/frames/TQFRM_ObjectTypeVars.h"

#include "admin/frames/TQFRM_ObjectTypeFrameKit.h"
#include "ui/frames/FrameSetupScope.h"

#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "core/TQClass_TranslationTypes.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_ObjectTypeVars.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/controls/QuarvoCxEdit.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/dialogs/TQFRM_LocalizeStrings.h"
#include "ui/frames/TQuarvoFrameHandler.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableView.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQFRM_ObjectTypeVarsGridBase)
QUARVO_FRAME_CLASS_IMPL(TQFRM_ObjectTypeVars)
QUARVO_FRAME_CLASS_IMPL(TQFRM_ObjectTypeVarsCompare)
QUARVO_FRAME_CLASS_IMPL(TQFRM_ObjectTypeVar)

namespace {

// LOCVARS: 0 VAR_DESC, 1 VAR_NAME, 2 VAR_OPT, 3 VAR_VALUE, 4 VAR_LANG.
constexpr int FieldDesc = 0;
constexpr int FieldName = 1;
constexpr int FieldType = 2;
constexpr int FieldLanguage = 4;
// The variable properties that the table fields 0 to 4 take, in field order.
const QList<int> VarProperties{1, 2, 3, 4, 6};
// The order in which the grid shows the fields.
constexpr quint32 ShownFields[] = {2, 0, 1, 4, 3};

// The captions are UTF-8 bytes and go through QString::fromUtf8 when the dictionary is built,
// which keeps their umlauts intact.
struct TVarTypeEntry {
    int Code;
    const char* Caption;
};

// The variable kinds in the order in which the type dictionary lists them.
constexpr TVarTypeEntry VarTypes[] = {
    {1, "Berechneter Parameter für Schichtdaten"},
    {2, "Berechneter Text aus Schichtsignatur"},
    {3, "Berechneter System-Parameter"},
    {4, "Berechneter Parameter für Probendaten"},
    {5, "Log: Standard-Klartext"},
    {6, "Log: Standard-Normtext"},
    {7, "Well: Standard-Bohrlochtext"},
    {8, "Well: Standard-Verfüllungstext"},
    {9, "Well: Standard-Rohretext"},
    {10, "Well: Standard-Sondereinbautentext"},
    {11, "Well: Standard-Filtertext"},
    {12, "Berechneter Parameter für Rohre"},
    {13, "Variablen für AutoBuild von GeolDesc"},
    {14, "Log: Standard-Kodierungstext"},
    {15, "Makros MIT Überschreiben von Datenfeldinhalten"},
    {18, "Formeln MIT Überschreiben von Datenfeldinhalten"},
    {24, "Makros OHNE Überschreiben von Datenfeldinhalten"},
    {25, "Formeln OHNE Überschreiben von Datenfeldinhalten"},
    {28, "Makros GENERELLES Überschreiben von Datenfeldinhalten"},
    {29, "Formeln GENERELLES Überschreiben von Datenfeldinhalten"},
    {16, "Feld-Reihenfolge im Datengitter"},
    {17, "Maske abhängig von Datenfeldinhalten"},
    {19, "Statuszeile im Messwerteditor für Messpunktzuordnung LOC"},
    {20, "Statuszeile im Messwerteditor für Messpunktzuordnung FIL"},
    {21, "Statuszeile im Messwerteditor für Messpunktzuordnung PRB"},
    {22, "Interne Laufzeitvariable für Translate"},
    {23, "Messprogramm für Lokation"},
    {27, "SQL-Order für eine LOC-Tabelle"},
    {30, "Aktion bei Feldänderung"},
};

// Builds one dictionary line from code, tab and caption: code 5 gives "5", a tab and "Log:
// Standard-Klartext".
QString DictionaryLine(int ACode, const QString& ACaption) {
    return QString::number(ACode) + QLatin1Char('\t') + ACaption;
}

// No record, an empty field and text that is no number all give 0. No kind has that code, so such
// a row counts neither as text nor as calculated.
int RecordVarType(const TQClass_Record* ARecord) {
    return ARecord ? ARecord->GetValue(FieldType).trimmed().toInt() : 0;
}

} // namespace

bool ObjectTypeVarIsTextType(int AVarType) {
    // Kind 14 stands apart from the range 5 to 11; 12 and 13 between them carry no language.
    return (AVarType >= 5 && AVarType <= 11) || AVarType == 14;
}

bool ObjectTypeVarIsCalculatedType(int AVarType) {
    return (AVarType >= 1 && AVarType <= 4) || AVarType == 12;
}

void CreateObjectTypeVarDictionaries() {
    if (!QuarvoDictionaryRegistration) return;
    TStringList types;
    // The lines follow the table and not the codes, so 18 is added before 16.
    for (const TVarTypeEntry& entry : VarTypes) types.Add(DictionaryLine(entry.Code, QString::fromUtf8(entry.Caption)));
    QuarvoDictionaryRegistration->CreateInMemDic(QStringLiteral("%IMDVTY"), QString(), 0, types);
    TStringList languages;
    languages.Add(DictionaryLine(0, QStringLiteral("Standardsprache der Objektart")));
    // The null test is part of the loop condition: without translation types the dictionary still
    // gets its entry 0.
    for (int i = 0; GlobalTranslationTypes && i < GlobalTranslationTypes->Count(); ++i)
        if (const auto* type =
                dynamic_cast<const TQClass_TranslationType*>(GlobalTranslationTypes->CollectionItemClass(i)))
            languages.Add(DictionaryLine(type->TranslationID(), type->TranslationName()));
    QuarvoDictionaryRegistration->CreateInMemDic(QStringLiteral("%IMDVTL"), QString(), 0, languages);
}

// ---- the shared grid ----

TQFRM_ObjectTypeVarsGridBase::TQFRM_ObjectTypeVarsGridBase(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), pan_Client(new TQuarvoPanel(this)) {
    // The panel is only prepared here. Each derived frame puts it into its own layout, the editor
    // beside the buttons and the comparison alone.
    pan_Client->setObjectName(QStringLiteral("pan_Client"));
    pan_Client->SetPanelStyle(TQuarvoPanelStyle::qps_WithoutBorder);
    auto* client = new QVBoxLayout(pan_Client);
    client->setContentsMargins(6, 6, 6, 6);
    SetAlignClient(true);
}

TQFRM_ObjectTypeVarsGridBase::~TQFRM_ObjectTypeVarsGridBase() {
    FreeGrid();
}

TQClass_ObjectTypeVars* TQFRM_ObjectTypeVarsGridBase::ObjectTypeVars() const {
    return dynamic_cast<TQClass_ObjectTypeVars*>(FPropQuarvo);
}

// The grid has to let go of its views and be deleted before the table they point into. Both
// pointers are null afterwards, so a second call does nothing; the destructors rely on this, since
// the editor's and the base's both call it.
void TQFRM_ObjectTypeVarsGridBase::FreeGrid() {
    if (Grid) Grid->ReleaseViews();
    delete Grid;
    Grid = nullptr;
    FTable.reset();
}

void TQFRM_ObjectTypeVarsGridBase::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // A frame can be given another object later, so the grid and table of the previous one go
    // before new ones are made.
    FreeGrid();
    CreateObjectTypeVarDictionaries();
    FTable = TQClass_Table::CreateFromSystemStructure(QStringLiteral("LOCVARS"));
    // The kind and the language are chosen by their captions from the two dictionaries; the codes are stored.
    for (const int field : {FieldType, FieldLanguage})
        if (TQClass_FieldDef* def = FTable->TableStructure()->FieldDefs()->FieldDef(field))
            def->SetDictionaryInputType(TVAL_InpFldType::TVKK_NoEditC);
    Grid = new TQuarvoCxGrid(pan_Client);
    Grid->setObjectName(QStringLiteral("Grid"));
    pan_Client->layout()->addWidget(Grid);
    // This virtual call comes before the table is filled and the view initialized, so the editor's
    // handlers are in place for the first events. The comparison view inherits the empty version.
    ConnectGridEvents();
    // Each of the five properties goes into the field at the same position in the list: property 6
    // is fifth and lands in field 4, VAR_LANG.
    FTable->CollectionClassToTable(ObjectTypeVars(), VarProperties);
    // A variable named only by its translations shows that name: the write-back takes this field as the name in
    // the interface language, which must not become empty.
    for (int i = 0; i < FTable->RecordCount(); ++i)
        if (TQClass_Record* record = FTable->GetRecord(i); record->GetValue(FieldName).isEmpty())
            if (const auto* var =
                    dynamic_cast<const TQClass_ObjectTypeVar*>(static_cast<TQ_Quarvo*>(record->QuarvoTag)))
                record->SetValue(FieldName, var->DisplayNameCLDefault());
    TQuarvoCxTableView* view = Grid->QuarvoRootLevelView();
    // The columns are set before Initialize, in display order: the kind (field 2) comes first and
    // the value (field 3) last.
    for (const quint32 field : ShownFields) view->FieldList()->AddID(field);
    view->Initialize(FTable.get(), true);
    view->MainView()->resizeColumnsToContents();
    view->MainView()->horizontalHeader()->setStretchLastSection(true);
    Grid->WithoutCustomization();
    Grid->BeginDataEdit();
}

// ---- the editor ----

TQFRM_ObjectTypeVars::TQFRM_ObjectTypeVars(QWidget* AOwner)
    : TQFRM_ObjectTypeVarsGridBase(AOwner), pan_Right(new TQuarvoPanel(this)),
      Btn_Delete(new TQuarvoSpeedButton(pan_Right)), Btn_MoveUp(new TQuarvoSpeedButton(pan_Right)),
      Btn_MoveDown(new TQuarvoSpeedButton(pan_Right)), pan_Bottom(new TQuarvoPanel(this)),
      grp_Localize(new TQuarvoGroupBox(pan_Bottom)), pan_Localize(new TQuarvoPanel(grp_Localize)) {
    pan_Right->setObjectName(QStringLiteral("pan_Right"));
    Btn_Delete->setObjectName(QStringLiteral("Btn_Delete"));
    Btn_MoveUp->setObjectName(QStringLiteral("Btn_MoveUp"));
    Btn_MoveDown->setObjectName(QStringLiteral("Btn_MoveDown"));
    pan_Bottom->setObjectName(QStringLiteral("pan_Bottom"));
    grp_Localize->setObjectName(QStringLiteral("grp_Localize"));
    pan_Localize->setObjectName(QStringLiteral("pan_Localize"));
    for (TQuarvoPanel* panel : {pan_Right, pan_Bottom, pan_Localize})
        panel->SetPanelStyle(TQuarvoPanelStyle::qps_WithoutBorder);
    Btn_Delete->SetImageIndex(93);
    Btn_MoveUp->SetImageIndex(597);
    Btn_MoveDown->SetImageIndex(162);
    grp_Localize->setTitle(GetText(1880));

    auto* right = new QVBoxLayout(pan_Right);
    right->setContentsMargins(0, 6, 6, 0);
    right->addWidget(Btn_Delete);
    right->addWidget(Btn_MoveUp);
    right->addWidget(Btn_MoveDown);
    right->addStretch(1);
    auto* localize = new QVBoxLayout(pan_Localize);
    localize->setContentsMargins(0, 0, 0, 0);
    auto* group = new QVBoxLayout(grp_Localize);
    group->addWidget(pan_Localize);
    auto* bottom = new QVBoxLayout(pan_Bottom);
    bottom->setContentsMargins(6, 0, 6, 6);
    bottom->addWidget(grp_Localize);
    pan_Bottom->setMinimumHeight(160);
    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(pan_Client, 1);
    top->addWidget(pan_Right);
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    // The grid with its buttons gets two thirds of the spare height and the translations one
    // third.
    frame->addLayout(top, 2);
    frame->addWidget(pan_Bottom, 1);

    connect(Btn_Delete, &QToolButton::clicked, this, [this] { GuardedCall([this] { Btn_DeleteClick(); }); });
    connect(Btn_MoveUp, &QToolButton::clicked, this, [this] { GuardedCall([this] { Btn_MoveUpClick(); }); });
    connect(Btn_MoveDown, &QToolButton::clicked, this, [this] { GuardedCall([this] { Btn_MoveDownClick(); }); });
}

TQFRM_ObjectTypeVars::~TQFRM_ObjectTypeVars() {
    // The grid's handlers call methods of this class, so the grid goes while this part of the
    // object still exists. The base destructor then finds nothing left to free.
    FreeSubFrameLoc();
    FreeGrid();
}

void TQFRM_ObjectTypeVars::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    // The box still refers to a variable of the previous object and goes before that object is
    // replaced.
    FreeSubFrameLoc();
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    FInSetup = false;
    // Builds the translations box for the row that has the focus once the grid is filled; an empty
    // grid gets none.
    if (Grid) FocusedRecordChanged(Grid->FocusedQuarvoRecord());
}

void TQFRM_ObjectTypeVars::ConnectGridEvents() {
    Grid->QGrid_OnFocusedRecordChanged = [this](TObject*, TQClass_Table*, TQClass_Record* ARecord, int) {
        GuardedCall([&] { FocusedRecordChanged(ARecord); });
    };
    Grid->QGrid_OnAfterInsertRecord = [this](TObject*, TQClass_Table*, TQClass_Record* ARecord, bool) {
        GuardedCall([&] { AfterInsertRecord(ARecord); });
    };
    // The answer goes back through the reference Allow, which the grid reads after the call.
    Grid->QGrid_OnCanEditCell = [this](TObject*, TQClass_Table*, TQClass_Record* ARecord, int AFieldIndex,
                                       bool& Allow) { Allow = CanEditCell(ARecord, AFieldIndex); };
    Grid->QGrid_OnCellDrawOptions = [this](TQuarvoCxTableView*, TQClass_Record* ARecord, TQClass_FieldDef*,
                                           int AFieldIndex, bool, TColor&, TColor&, QString&,
                                           TQuarvoCxFontStyles& AFontStyle) {
        // Bold is added to the style the grid passes in; colours and text stay as they are.
        if (CellBold(ARecord, AFieldIndex)) AFontStyle.Include(TQuarvoCxFontStyle::fsBold);
    };
    Grid->QGrid_OnRecordPost = [this](TObject*, TQClass_Table*, TQClass_Record*, TQuarvoRecord_PostType) {
        GuardedCall([&] { RecordPosted(); });
    };
}

void TQFRM_ObjectTypeVars::FreeSubFrameLoc() {
    if (!SubFrameLoc) return;
    // The translations grid may be the sender of the event that drops it: it goes once that event is over, or with
    // its panel when the frame goes first.
    SubFrameLoc->hide();
    // The old frame lives on until its deferred deletion, and a new one may be created under the
    // same name before that. Clearing the name keeps a lookup by name from finding the old one.
    SubFrameLoc->setObjectName(QString());
    SubFrameLoc->deleteLater();
    SubFrameLoc = nullptr;
}

void TQFRM_ObjectTypeVars::FocusedRecordChanged(TQClass_Record* ARecord) {
    if (!ARecord) return;
    FreeSubFrameLoc();
    // A row whose tag is empty or no variable leaves the panel empty, since the previous box is
    // already gone.
    auto* var = dynamic_cast<TQClass_ObjectTypeVar*>(static_cast<TQ_Quarvo*>(ARecord->QuarvoTag));
    if (!var || !var->DisplayName_LocalizeStrings()) return;
    SubFrameLoc = static_cast<TQFRM_LocalizeStrings*>(
        CreateSubFrame(TQFRM_LocalizeStrings::Class(), pan_Localize, QStringLiteral("SubFrameLoc"), 0, 0));
    pan_Localize->layout()->addWidget(SubFrameLoc);
    // The new box works on the variable's own translations, not on a copy, so it must not outlive
    // that variable.
    SubFrameLoc->SetPropertyClassObject(var->DisplayName_LocalizeStrings(), ParentFrameHandler());
    SubFrameLoc->SetupEdits();
    SubFrameLoc->show();
}

void TQFRM_ObjectTypeVars::AfterInsertRecord(TQClass_Record* ARecord) {
    TQClass_ObjectTypeVars* vars = ObjectTypeVars();
    if (!vars || !ARecord) return;
    // The tag ties the new row to its variable. The write-back copies each variable from its
    // record's tag, and FocusedRecordChanged finds the translations through it.
    ARecord->QuarvoTag = vars->AddClassToCollection(TQClass_ObjectTypeVar::Class());
}

bool TQFRM_ObjectTypeVars::CanEditCell(const TQClass_Record* ARecord, int AFieldIndex) const {
    // For a row of kind 5 the language can be edited; for kind 1, or a new row without a kind, it
    // is locked while the other cells stay open.
    return AFieldIndex != FieldLanguage || ObjectTypeVarIsTextType(RecordVarType(ARecord));
}

bool TQFRM_ObjectTypeVars::CellBold(const TQClass_Record* ARecord, int AFieldIndex) const {
    return (AFieldIndex == FieldDesc || AFieldIndex == FieldName) &&
           ObjectTypeVarIsCalculatedType(RecordVarType(ARecord));
}

void TQFRM_ObjectTypeVars::RecordPosted() {
    // The write-back frees the variable whose translations the box shows, so the box goes first.
    // It is made again by the next FocusedRecordChanged that brings a record.
    FreeSubFrameLoc();
    WriteTableBack();
}

void TQFRM_ObjectTypeVars::WriteTableBack() {
    // Without a table or an object there is nothing to write, and the call does nothing.
    if (FTable && ObjectTypeVars()) FTable->CollectionTableToClass(ObjectTypeVars(), VarProperties);
}

void TQFRM_ObjectTypeVars::WriteTableBackAndRebind() {
    // the write-back frees every variable and tags the rows with copies: the translations box must not keep the
    // translations of a freed one, so it is made again for the focused row's copy
    FreeSubFrameLoc();
    WriteTableBack();
    if (Grid) FocusedRecordChanged(Grid->FocusedQuarvoRecord());
}

void TQFRM_ObjectTypeVars::Btn_DeleteClick() {
    if (!Grid || !FTable) return;
    if (const TQClass_Record* record = Grid->FocusedQuarvoRecord()) {
        // A pending edit of the row is dropped, not posted, because the row is about to go. The
        // edit must end before its record is deleted.
        Grid->CancelDataEdit(false);
        FTable->DeleteRecord(record->RecordIndex());
        // The view has to learn of the missing row before the focused record is asked for again in
        // the rebind.
        Grid->QuarvoRootLevelView()->DataChanged();
    }
    WriteTableBackAndRebind();
}

void TQFRM_ObjectTypeVars::MoveFocusedRecord(int ADelta) {
    if (!Grid || !FTable) return;
    if (const TQClass_Record* record = Grid->FocusedQuarvoRecord()) {
        // Unlike deletion, a move keeps what was typed: the edit is posted first, and that already
        // writes the table back once through RecordPosted. The index is read after it.
        Grid->PostDataEdit();
        const int index = record->RecordIndex();
        const int target = index + ADelta;
        // With three rows, moving row 0 up gives -1 and moving row 2 down gives 3; both fall
        // outside and leave the order alone, though the write-back below still runs.
        if (target >= 0 && target < FTable->RecordCount()) {
            FTable->TableData()->MoveItem(index, target);
            Grid->QuarvoRootLevelView()->DataChanged();
            // The focus follows the record to its new place, so repeated clicks carry the same row
            // further.
            Grid->SetFocusedQuarvoRecordIndex(target);
        }
    }
    WriteTableBackAndRebind();
}

bool TQFRM_ObjectTypeVars::FrameIsValid(bool) {
    // Posting the open row runs RecordPosted, which brings its last changes into the collection
    // before the frame is left.
    if (Grid) Grid->PostDataEdit();
    return true;
}

// ---- the comparison view ----

TQFRM_ObjectTypeVarsCompare::TQFRM_ObjectTypeVarsCompare(QWidget* AOwner) : TQFRM_ObjectTypeVarsGridBase(AOwner) {
    // The shared grid panel fills the whole frame. With no event handlers connected, changes in
    // the table do not reach the collection.
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->addWidget(pan_Client);
}

// ---- one variable of a comparison ----

TQFRM_ObjectTypeVar::TQFRM_ObjectTypeVar(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), lbl_Desc(new TQuarvoLabel(this)), tbx_Desc(new TQuarvoEdit(this)),
      lbl_TabName(new TQuarvoLabel(this)), tbx_TabName(new TQuarvoEdit(this)), lbl_Type(new TQuarvoLabel(this)),
      tbx_Type(new TQuarvoNumericEdit(this)), lbl_Language(new TQuarvoLabel(this)),
      tbx_Language(new TQuarvoNumericEdit(this)), lbl_Value(new TQuarvoLabel(this)), mem_Value(new TQuarvoMemo(this)) {
    const std::pair<const char*, QWidget*> named[] = {{"lbl_Desc", lbl_Desc},         {"tbx_Desc", tbx_Desc},
                                                      {"lbl_TabName", lbl_TabName},   {"tbx_TabName", tbx_TabName},
                                                      {"lbl_Type", lbl_Type},         {"tbx_Type", tbx_Type},
                                                      {"lbl_Language", lbl_Language}, {"tbx_Language", tbx_Language},
                                                      {"lbl_Value", lbl_Value},       {"mem_Value", mem_Value}};
    for (const auto& [name, widget] : named) widget->setObjectName(QLatin1String(name));
    lbl_Desc->SetCaption(GetTextColon(1201));
    lbl_TabName->SetCaption(GetTextColon(8124));
    lbl_Type->SetCaption(GetTextColon(2854));
    lbl_Language->SetCaption(GetTextColon(4982));
    lbl_Value->SetCaption(GetTextColon(5734));
    // This is the limit for typing; SetupEdits sets it anew for each variable.
    tbx_Desc->setMaxLength(8);
    LayOutLabelledRows(this, {{lbl_Desc, tbx_Desc},
                              {lbl_TabName, tbx_TabName},
                              {lbl_Type, tbx_Type},
                              {lbl_Language, tbx_Language},
                              {lbl_Value, mem_Value}});
    SetAlignClient(true);
}

void TQFRM_ObjectTypeVar::SetupEdits() {
    const auto* var = dynamic_cast<const TQClass_ObjectTypeVar*>(FPropQuarvo);
    if (!var) return;
    // Marks the frame as in setup while the controls are filled, until the method returns.
    const TFrameSetupScope Setup(FInSetup);
    // A descriptor stored longer than the edit's limit is shown whole: the limit only restricts typing.
    tbx_Desc->setMaxLength(std::max(8, int(var->Descriptor().size())));
    tbx_Desc->setText(var->Descriptor());
    tbx_TabName->setText(var->DisplayNameCLDefault());
    // Kind and language appear here as their bare codes, not as the dictionary captions that the
    // grid shows.
    tbx_Type->setText(QString::number(var->VarType()));
    tbx_Language->setText(QString::number(var->VarLanguage()));
    mem_Value->setPlainText(var->ObjectTypeVarValue());
}

} // namespace quarvo
