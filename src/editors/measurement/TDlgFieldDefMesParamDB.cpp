/*
 * Compares one parameter field of a database with its counterpart in the system configuration,
 * property by property, and lets the user copy a system value to the database or edit the system
 * value. The constant table Rows drives it: BuildList chooses row numbers, AddGroup stores them in
 * the nodes, and the copy and edit code finds the row's description again by number.
 * ExecuteParamPropertiesDialog sets the objects before FormShow, and a null SysField makes the
 * first activation offer to add the field to the system configuration. Copies to the database are
 * prepared on a duplicate of FieldDef, while system edits change SysField in place and keep a
 * duplicate for undoing them.
 */
#include "editors/measurement/TDlgFieldDefMesParamDB.h"

#include "base/QuarvoTexts.h"
#include "core/QuarvoRegistry.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TQClass_MesValueExtensions.h"
#include "editors/measurement/DatabaseParameterImages.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "editors/measurement/TDlgSelectMethod.h"
#include "platform/Format.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/QuarvoShellDialogs.h"
#include "shell/QuarvoValueDialogs.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/controls/QuarvoCxTreeList.h"

#include <QApplication>
#include <QDrag>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMimeData>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace quarvo {

namespace {

using K = TParamPropertyKind;

// The numbers must run from 1 without a gap, because ParamPropertyRow uses the number minus one as
// index. The meaning of the fourth value depends on the kind: row 5 is a value row and reads
// property 10, row 10 is an option row and reads bit 5. The last two values tell the text editors
// whether a text is required and its maximum length.
constexpr std::array<TParamPropertyRow, 29> Rows = {{
    {1, 2854, K::ppk_Type, 2, true, -1},       {2, 7087, K::ppk_Length, 3, true, -1},
    {3, 7086, K::ppk_Decimals, 4, true, -1},   {4, 5236, K::ppk_Option, 12, false, -1},
    {5, 6317, K::ppk_Value, 10, false, 40},    {6, 8698, K::ppk_Option, 19, false, -1},
    {7, 7093, K::ppk_Value, 7, true, 140},     {8, 7785, K::ppk_Value, 11, false, 40},
    {9, 7786, K::ppk_Value, 12, false, 120},   {10, 7792, K::ppk_Option, 5, false, -1},
    {11, 2612, K::ppk_Option, 14, false, -1},  {12, 7057, K::ppk_Option, 11, false, -1},
    {13, 6146, K::ppk_Option, 22, false, -1},  {14, 7858, K::ppk_Option, 21, false, -1},
    {15, 7905, K::ppk_Option, 20, false, -1},  {16, 5832, K::ppk_Value, 8, false, 8},
    {17, 4658, K::ppk_InputType, 0, false, -1}, {18, 7788, K::ppk_Option, 2, false, -1},
    {19, 7056, K::ppk_Option, 13, false, -1},  {20, 7891, K::ppk_Value, 16, false, -1},
    {21, 3845, K::ppk_Method, 15, false, -1},  {22, 2778, K::ppk_Value, 17, false, -1},
    {23, 7095, K::ppk_Value, 18, false, -1},   {24, 7441, K::ppk_Value, 14, false, -1},
    {25, 8976, K::ppk_Option, 10, false, -1},  {26, 3928, K::ppk_Option, 23, false, -1},
    {27, 3930, K::ppk_Option, 24, false, -1},  {28, 8719, K::ppk_Option, 25, false, -1},
    {29, 3651, K::ppk_Option, 16, false, -1},
}};

// Rows whose property is neither copied nor edited.
bool IsInertRow(int ARow) { return ARow == 6 || ARow == 28; }

// The text of a value row's property; the long name for property 7.
QString PropertyText(const TQClass_FieldDef& AField, int AProperty) {
    // The code that writes property 7 treats it apart as well, because the localized strings of
    // the long name have to be set with it.
    return AProperty == 7 ? AField.Field_Long() : AField.GetPVString(AProperty);
}

bool MethodsAvailable() {
    // Decides both whether BuildList shows row 21 and whether EditSystemRow opens the method
    // selection.
    return QuarvoMesValueExtensions && QuarvoMesValueExtensions->Methods()->Count() > 0;
}

// The text inside the last square brackets of an entry, trimmed.
QString BracketContent(const QString& AEntry) {
    // Both searches start from the end, so "Colours [old] [AB12CD34]" gives "AB12CD34". Empty
    // brackets, as in the "no dictionary" entry of row 16, give an empty string, and so do missing
    // brackets or a last "]" that stands before the last "[".
    const qsizetype Open = AEntry.lastIndexOf(QLatin1Char('['));
    const qsizetype Close = AEntry.lastIndexOf(QLatin1Char(']'));
    if (Open < 0 || Close < Open) return QString();
    return Trim(AEntry.mid(Open + 1, Close - Open - 1));
}

// Starts a drag of the selected row and drops it through the dialog.
class TPropertyDragFilter : public QObject {
public:
    // The dialog is the parent, so Qt deletes the filter with it.
    explicit TPropertyDragFilter(TDlgFieldDefMesParamDB* ADialog) : QObject(ADialog), FDialog(ADialog) {}
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        TQuarvoCxTreeList* List = FDialog->PView;
        switch (Event->type()) {
        // The position is the base for the drag distance below. The event is passed on, so the
        // list can still select the pressed row.
        case QEvent::MouseButtonPress: FPressPos = static_cast<QMouseEvent*>(Event)->pos(); break;
        case QEvent::MouseMove: {
            auto* Mouse = static_cast<QMouseEvent*>(Event);
            // A drag needs the left button held, the platform's start distance and an enabled copy
            // button, which means a selected row whose values differ. Otherwise the move goes on
            // to the list.
            if (!(Mouse->buttons() & Qt::LeftButton) ||
                (Mouse->pos() - FPressPos).manhattanLength() < QApplication::startDragDistance() ||
                !FDialog->Btn_SysToDB->isEnabled())
                break;
            // The payload is empty because the drop copies the selected row and reads nothing from
            // the mime data. Qt deletes the drag object itself after exec.
            auto* Drag = new QDrag(List);
            auto* Mime = new QMimeData;
            Mime->setData(QStringLiteral("application/x-quarvo-parameter-property"), QByteArray());
            Drag->setMimeData(Mime);
            Drag->exec(Qt::CopyAction);
            return true;
        }
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* Move = static_cast<QDragMoveEvent*>(Event);
            // The node is looked up through column 0 of the row, while the column under the mouse
            // is passed separately. Below the last row the index is invalid and its column is -1,
            // which CanDropOn refuses.
            const QModelIndex Index = List->indexAt(Move->position().toPoint());
            if (FDialog->CanDropOn(List->NodeOfIndex(Index.siblingAtColumn(0)), Index.column()))
                Move->acceptProposedAction();
            else
                Move->ignore();
            return true;
        }
        case QEvent::Drop: {
            auto* Drop = static_cast<QDropEvent*>(Event);
            const QModelIndex Index = List->indexAt(Drop->position().toPoint());
            // The target is tested again at the drop itself; a refused drop is still consumed, so
            // the list does not move nodes on its own.
            if (FDialog->CanDropOn(List->NodeOfIndex(Index.siblingAtColumn(0)), Index.column())) {
                Drop->acceptProposedAction();
                GuardedCall([&] { FDialog->Btn_SysToDBClick(); });
            }
            return true;
        }
        default: break;
        }
        return QObject::eventFilter(Watched, Event);
    }

private:
    TDlgFieldDefMesParamDB* FDialog;
    QPoint FPressPos;
};

} // namespace

const std::array<TParamPropertyRow, 29>& ParamPropertyRows() { return Rows; }

const TParamPropertyRow* ParamPropertyRow(int ARow) {
    // Group headings carry the number 0 and therefore end up as null here, as does a number beyond
    // the table.
    return ARow >= 1 && ARow <= int(Rows.size()) ? &Rows[size_t(ARow - 1)] : nullptr;
}

QString ParamPropertyRowText(int ARow, const TQClass_FieldDef& AField) {
    // Both value columns get their text from here and AddGroup compares the two strings, so a
    // difference that does not show in the text does not count as one.
    const TParamPropertyRow* Row = ParamPropertyRow(ARow);
    if (!Row) return QString();
    switch (Row->Kind) {
    case K::ppk_Type: return AField.FieldTypeName();
    case K::ppk_Length: return QString::number(AField.Field_Len());
    case K::ppk_Decimals: return QString::number(AField.Field_Dec());
    case K::ppk_Option: return GetText(AField.GetOptionBit(Row->PropertyOrBit) ? 3025 : 3026);
    case K::ppk_Value: return PropertyText(AField, Row->PropertyOrBit);
    case K::ppk_InputType: return AField.DictionaryInputTypeDescription();
    case K::ppk_Method: return TQClass_MesValueExtensions::GetMethodNameByID(AField.Field_Met());
    }
    return QString();
}

void SaveSystemMeasurementDescription() {
    // An exception from saving passes through to the caller, which restores the state in memory.
    if (QuarvoMeasurementDescription) QuarvoMeasurementDescription->DESCRIPTION_SaveToFolder(SystemLibraryFolder());
}

// Members are initialised in the order of their declaration, so the three panels must be declared
// before the controls that take them as parents.
TDlgFieldDefMesParamDB::TDlgFieldDefMesParamDB(QWidget* AOwner)
    : TQuarvoDlgForm(AOwner), PNTop(NamedPanel(this, "PNTop")), Btn_SysToDB(new TQuarvoButton(PNTop)),
      Btn_EditSysParam(new TQuarvoButton(PNTop)), LBToDB(new TQuarvoLabel(PNTop)), LI1(new TQuarvoImage(PNTop)),
      LBSys(new TQuarvoLabel(PNTop)), PNView(NamedPanel(this, "PNView")), PNBottom(NamedPanel(this, "PNBottom")),
      ButtonHelp(new TQuarvoButton(PNBottom)), ButtonClose(new TQuarvoButton(PNBottom)),
      PView(new TQuarvoCxTreeList(PNView)) {
    setObjectName(QStringLiteral("DlgFieldDefMesParamDB"));
    const std::pair<QWidget*, const char*> Names[] = {
        {Btn_SysToDB, "Btn_SysToDB"}, {Btn_EditSysParam, "Btn_EditSysParam"}, {LBToDB, "LBToDB"}, {LI1, "LI1"},
        {LBSys, "LBSys"}, {ButtonHelp, "ButtonHelp"}, {ButtonClose, "ButtonClose"}, {PView, "PView"}};
    for (const auto& [Widget, Name] : Names) Widget->setObjectName(QLatin1String(Name));
    resize(620, 640);
    ButtonClose->setText(GetText(1659));
    ButtonHelp->setText(GetText(2684));
    if (PropertyImages) {
        Btn_SysToDB->setIcon(PropertyImages->value(ParameterImage::SysToDB));
        Btn_EditSysParam->setIcon(PropertyImages->value(ParameterImage::EditSys));
        LI1->SetImageFromImageList(*PropertyImages, ParameterImage::Differs);
    }
    Btn_SysToDB->setToolTip(GetText(5248));
    Btn_EditSysParam->setToolTip(GetText(5249));
    LBToDB->SetCaption(GetText(5256) + QLatin1Char(' ') + GetTextFmt(5257, {GetText(2425), GetText(2324)}));
    LBSys->SetCaption(GetText(5258) + QLatin1Char(' ') + GetTextFmt(5259, {GetText(2425)}));
    LBToDB->setWordWrap(true);
    LBSys->setWordWrap(true);

    PView->AlignMargins(PNView, 10, 0, 10, 5);
    // Column 0 holds the property, 1 the database value and 2 the system value. CanDropOn and the
    // double-click handler test these numbers, so a change of the order has to be made there too.
    PView->AddColumn(5882);
    PView->AddColumn(2324, 85);
    PView->AddColumn(2425, 85);
    PView->SimpleView();
    PView->header()->setStretchLastSection(true);
    PView->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    PView->setDragEnabled(true);
    PView->setAcceptDrops(true);
    PView->viewport()->setAcceptDrops(true);
    FDragFilter = new TPropertyDragFilter(this);
    // Qt item views receive mouse and drop events at their viewport, so a filter on PView itself
    // would miss them.
    PView->viewport()->installEventFilter(FDragFilter);

    auto* Layout = new QVBoxLayout(this);
    auto* TopLayout = new QGridLayout(PNTop);
    TopLayout->addWidget(Btn_SysToDB, 0, 0);
    auto* ToDBRow = new QHBoxLayout;
    ToDBRow->addWidget(LI1);
    ToDBRow->addWidget(LBToDB, 1);
    TopLayout->addLayout(ToDBRow, 0, 1);
    TopLayout->addWidget(Btn_EditSysParam, 1, 0);
    TopLayout->addWidget(LBSys, 1, 1);
    TopLayout->setColumnStretch(1, 1);
    Layout->addWidget(PNTop);
    Layout->addWidget(PNView, 1);
    auto* BottomLayout = new QHBoxLayout(PNBottom);
    BottomLayout->setContentsMargins(0, 0, 0, 0);
    BottomLayout->addWidget(ButtonHelp);
    BottomLayout->addStretch(1);
    BottomLayout->addWidget(ButtonClose);
    Layout->addWidget(PNBottom);

    connect(Btn_SysToDB, &QPushButton::clicked, this, [this] { GuardedCall([&] { Btn_SysToDBClick(); }); });
    connect(Btn_EditSysParam, &QPushButton::clicked, this, [this] { GuardedCall([&] { Btn_EditSysParamClick(); }); });
    // Changes are written as they are made, so there is nothing left to confirm on closing, and
    // ExecuteParamPropertiesDialog does not read this result.
    connect(ButtonClose, &QPushButton::clicked, this, [this] { done(11); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { GuardedCall([&] { CallHelp(); }); });
    // The connection belongs to the present selection model; a new model for the list would need a
    // new connection.
    connect(PView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { GuardedCall([&] { UpdateButtons(); }); });
    connect(PView, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& Index) {
        GuardedCall([&] {
            // A double-click edits in the system column alone, and under the same condition as the
            // button.
            if (Index.column() == 2 && Btn_EditSysParam->isEnabled()) Btn_EditSysParamClick();
        });
    });
}

TDlgFieldDefMesParamDB::~TDlgFieldDefMesParamDB() {
    // the filter goes before the list, which still sends events while it is taken down
    if (FDragFilter) PView->viewport()->removeEventFilter(FDragFilter);
}

void TDlgFieldDefMesParamDB::changeEvent(QEvent* Event) {
    TQuarvoDlgForm::changeEvent(Event);
    // Qt sends this event on losing activation too, hence the test for the active window. It
    // recurs with each activation; FormActivate lets the first one through.
    if (Event->type() == QEvent::ActivationChange && isActiveWindow())
        GuardedCall([&] { FormActivate(); });
}

void TDlgFieldDefMesParamDB::FormShow() {
    // FieldDef must be set before this call, otherwise title and list stay empty.
    if (!FieldDef) return;
    setWindowTitle(GetTextColon(5233) + QStringLiteral("  ") + FieldDef->Field_Long() + QStringLiteral(" [") +
                   FieldDef->Field_Name() + QLatin1Char(']'));
    BuildList();
    UpdateButtons();
}

void TDlgFieldDefMesParamDB::FormActivate() {
    if (!FFirstActivate) return;
    // Cleared before the call, because the messages shown there take the activation and give it
    // back, which would start the same question again.
    FFirstActivate = false;
    CheckCopyParamToSysConfig();
}

int TDlgFieldDefMesParamDB::RowNumber(const TQuarvoCxTreeListNode* ANode) {
    // No node and a group heading both give 0, so callers need a single test for less than 1.
    return ANode ? ANode->Values(3).toInt() : 0;
}

int TDlgFieldDefMesParamDB::SelectedRowNumber() const {
    return RowNumber(PView->Selected());
}

TQuarvoCxTreeListNode* TDlgFieldDefMesParamDB::FindRow(int ARow) const {
    if (ARow < 1) return nullptr;
    // A number from the table can be missing from the list, because BuildList leaves out rows that
    // the field does not use.
    for (TQuarvoCxTreeListNode* Node : PView->AllNodes())
        if (RowNumber(Node) == ARow) return Node;
    return nullptr;
}

bool TDlgFieldDefMesParamDB::SelectRow(int ARow) {
    TQuarvoCxTreeListNode* Node = FindRow(ARow);
    if (!Node) return false;
    // The old selection goes first, so that Selected returns this row.
    PView->clearSelection();
    Node->SetSelected(true);
    UpdateButtons();
    return true;
}

void TDlgFieldDefMesParamDB::AddGroup(quint16 ACaption, int AImage, const std::vector<int>& ARows) {
    TQuarvoCxTreeListNode* Group = PView->Root()->AddChild();
    Group->SetTexts(0, GetText(ACaption));
    Group->SetImageIndex(AImage);
    // Zero marks the node as a heading, for which the buttons stay off.
    Group->SetValues(3, 0);
    for (int Number : ARows) {
        const TParamPropertyRow* Row = ParamPropertyRow(Number);
        if (!Row) continue;
        TQuarvoCxTreeListNode* Node = Group->AddChild();
        Node->SetTexts(0, GetText(Row->Caption));
        const QString DBText = ParamPropertyRowText(Number, *FieldDef);
        Node->SetTexts(1, DBText);
        Node->SetValues(3, Number);
        if (SysField) {
            const QString SysText = ParamPropertyRowText(Number, *SysField);
            Node->SetTexts(2, SysText);
            // The image is also the state: UpdateButtons enables copying when it finds Differs
            // here. Changing the image for looks would change what can be copied.
            Node->SetImageIndex(SysText == DBText ? ParameterImage::Identical : ParameterImage::Differs);
        } else {
            // Without a system field there is nothing to compare, and the neutral image keeps
            // copying off.
            Node->SetTexts(2, QStringLiteral("-"));
            Node->SetImageIndex(ParameterImage::Neutral);
        }
    }
}

// Rebuilds the tree from the current field definitions. Clearing it drops the selection along with
// the nodes, so UpdateButtons has to run afterwards to bring the buttons in line.
void TDlgFieldDefMesParamDB::BuildList() {
    if (!FieldDef) return;
    // While this is set, both button handlers return at once, so they do not work on a half-built
    // list.
    FInSetup = true;
    PView->BeginUpdate();
    PView->Clear();
    const TQClass_FieldDef& F = *FieldDef;
    std::vector<int> Database = {1};
    if (F.Field_Len_Used()) Database.push_back(2);
    if (F.Field_NegativeAllowed_Used()) Database.push_back(4);
    AddGroup(2324, int(CPR_PropertiesImages::PR_DatabaseLink), Database);
    if (F.Field_Unit_Used()) AddGroup(6317, int(CPR_PropertiesImages::PR_LayerProperties), {5});
    std::vector<int> Display = {7};
    if (F.Field_Fmt_Used()) Display.push_back(8);
    AddGroup(2416, int(CPR_PropertiesImages::PR_Eye), Display);
    // The order of the numbers is the order on screen: a double field shows 9, 10, 11, 13, 14, 15,
    // and a text field has 29 in the place of 13.
    std::vector<int> Input = {9, 10, 11};
    if (F.IsDouble()) Input.push_back(13);
    if (F.FieldTypeType() == TQuarvoFieldType::quarft_Text) Input.push_back(29);
    Input.insert(Input.end(), {14, 15});
    AddGroup(5232, int(CPR_PropertiesImages::PR_Attributes), Input);
    if (F.Field_Dic_Used()) {
        std::vector<int> Dictionary = {16};
        if (F.IsDicField()) Dictionary.push_back(17);
        AddGroup(5832, int(CPR_PropertiesImages::PR_Legend), Dictionary);
    }
    std::vector<int> Special;
    if (F.Field_NegativeAllowed_Used()) Special.insert(Special.end(), {18, 19});
    Special.push_back(25);
    // Row 22 appears when the MESSTRS table has the column FIELD_DTL. A missing database,
    // structure list or table leaves the row out.
    const TQClass_TableStructure* Structures =
        DataBase && DataBase->DatabaseStructures()
            ? DataBase->DatabaseStructures()->TableStructureByDescriptor(QStringLiteral("MESSTRS"))
            : nullptr;
    if (Structures && Structures->GetFieldDefs()->HasField(QStringLiteral("FIELD_DTL"))) Special.push_back(22);
    if (LaboratorySwitchOn()) {
        Special.push_back(20);
        if (MethodsAvailable()) Special.push_back(21);
        Special.insert(Special.end(), {23, 24});
    }
    Special.insert(Special.end(), {26, 27, 28});
    AddGroup(1804, int(CPR_PropertiesImages::PR_Info2), Special);
    PView->EndUpdate();
    PView->expandAll();
    FInSetup = false;
}

void TDlgFieldDefMesParamDB::UpdateButtons() {
    // Both buttons are switched off first, so the early return leaves them off. Editing needs a
    // property row and a system field; copying also needs differing values.
    Btn_SysToDB->setEnabled(false);
    Btn_EditSysParam->setEnabled(false);
    const TQuarvoCxTreeListNode* Node = PView->Selected();
    if (RowNumber(Node) < 1 || !SysField) return;
    Btn_SysToDB->setEnabled(Node->ImageIndex() == ParameterImage::Differs);
    Btn_EditSysParam->setEnabled(true);
}

bool TDlgFieldDefMesParamDB::CanDropOn(const TQuarvoCxTreeListNode* ANode, int AColumn) const {
    if (!Btn_SysToDB->isEnabled()) return false;
    const TQuarvoCxTreeListNode* Selected = PView->Selected();
    // The target is the database cell of the selected row itself, so a drop does the same as the
    // copy button and cannot carry a value to another property.
    return Selected && ANode == Selected && AColumn == 1;
}

void TDlgFieldDefMesParamDB::CheckCopyParamToSysConfig() {
    // There is something to offer when the field is missing in the system configuration and both
    // the field and its data type are known.
    if (SysField || !FieldDef || !DataType) return;
    const QString Blank = QStringLiteral(" ");
    const QString Empty = QStringLiteral("\r\n\r\n");
    if (!SystemObjectsMayChange()) {
        MsgDlg(GetTextFmt(5260, {FieldDef->Field_Long()}) + Blank + GetText(5261) + Empty + GetText(2909),
               GetText(5233), TMsgDlgType::mtInformation);
        return;
    }
    if (!QuarvoMeasurementDescription) return;
    TQClass_MeasurementDataType* SysType = QuarvoMeasurementDescription->DATATYPE_COMPLEX_FindDataType(
        DataType->Descriptor());
    // If the system configuration knows the data type, it is extended by this one field; otherwise
    // the data type is added further down.
    if (SysType) {
        if (MsgDlgButtons(GetTextFmt(5260, {FieldDef->Field_Long()}) + Blank + GetText(5261) + Empty + GetText(5262),
                          GetText(5233), {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbYes,
                          TMsgDlgType::mtConfirmation) != mrYes)
            return;
        // Taken before the extension, so that a failure of the extension or of saving can be
        // undone in memory.
        const std::unique_ptr<TQ_Quarvo> Kept = SysType->MeasurementParameterGroups()->CreateCopy();
        try {
            // The extension takes a collection of fields, so the single field is copied into a
            // temporary one.
            auto Fields = CreateRoot<TQClass_FieldDefs>();
            Fields->AddClassToCollection<TQClass_FieldDef>()->AssignClass(FieldDef);
            QuarvoMeasurementDescription->DATATYPE_COMPLEX_ExtendDataType(*DataType, *SysType, Fields.get(), nullptr);
            SaveSystemMeasurementDescription();
            // SysField must point to the field inside the system configuration, not to the
            // temporary one, which is gone after this block.
            SysField = SysType->MESPARAM_DATTYPE_FindFieldDef(FieldDef->Field_Name());
        } catch (const std::exception& E) {
            // Memory goes back to the state before the extension, and the rebuilt list shows "-"
            // in the system column again.
            SysType->MeasurementParameterGroups()->AssignClass(Kept.get());
            SysField = nullptr;
            ShowApplicationException(E);
        }
        BuildList();
        UpdateButtons();
        return;
    }
    if (MsgDlgButtons(GetTextFmt(5269, {DataType->DisplayNameCLDefault()}) + Blank + GetText(5261) + Empty +
                          GetText(5268),
                      GetText(5233), {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbYes,
                      TMsgDlgType::mtConfirmation) != mrYes)
        return;
    try {
        // The source is the database's description or, without a database, the description that
        // contains the data type. With neither there is nothing to add from.
        const TQClass_MeasurementDescription* Source =
            DataBase ? DataBase->MeasurementDescription()
                     : DataType->GetParentClass<TQClass_MeasurementDescription>();
        if (!Source) return;
        QuarvoMeasurementDescription->DATATYPE_COMPLEX_AddToSystemConfiguration(*Source,
                                                                              *DataType->INFO_GetRootDataType());
        // The new field is looked up by descriptor and name after adding; if it is not found,
        // SysField stays null and the buttons stay off.
        if (TQClass_MeasurementDataType* Added =
                QuarvoMeasurementDescription->DATATYPE_COMPLEX_FindDataType(DataType->Descriptor()))
            SysField = Added->MESPARAM_DATTYPE_FindFieldDef(FieldDef->Field_Name());
    } catch (const std::exception& E) {
        ShowApplicationException(E);
    }
    BuildList();
    UpdateButtons();
}

void TDlgFieldDefMesParamDB::Btn_SysToDBClick() {
    if (FInSetup || !SysField || !FieldDef || !DataType) return;
    const int Number = SelectedRowNumber();
    const TParamPropertyRow* Row = ParamPropertyRow(Number);
    if (!Row || IsInertRow(Number)) return;
    // The new value goes into a duplicate, so the refusals below leave FieldDef as it was, and the
    // final update can be given the old and the new definition.
    std::unique_ptr<TQ_Quarvo> Copy = FieldDef->CreateCopy();
    auto* Work = dynamic_cast<TQClass_FieldDef*>(Copy.get());
    if (!Work) return;
    // lvDescription stands for a change of the stored field description alone, lvTable for one
    // that may also alter the column of the measurement table.
    enum { lvNone, lvDescription, lvTable } Level = lvNone;
    // a failed count may hide values: the column is treated as holding some
    const bool HoldsValues = FieldDef->ValueCount > 0 || FieldDef->ValueCount == -2;
    const QString Caption = GetText(5233);
    switch (Row->Kind) {
    case K::ppk_Type:
        // With values present, the one change of type let through is from integer to double. A
        // column without values may take another type.
        if (HoldsValues && !(FieldDef->IsIntField() && SysField->IsDouble())) {
            MsgDlg(GetTextFmt(5252, {FieldDef->Field_Long()}) + QStringLiteral("\r\n") + GetText(5254), Caption,
                   TMsgDlgType::mtInformation);
            return;
        }
        // Type, length and decimals are taken over together, as a length fits its own type. The
        // format is emptied before the overload without argument sets it, and a dictionary is kept
        // for character fields only.
        Work->SetField_Type(SysField->Field_Type());
        Work->SetField_Len(SysField->Field_Len());
        Work->SetField_Dec(SysField->Field_Dec());
        Work->SetField_Fmt(QString());
        Work->SetField_Fmt();
        if (!Work->IsCharField()) Work->SetField_Dic(QString());
        Level = lvTable;
        break;
    case K::ppk_Length:
    case K::ppk_Decimals:
        // Lengths and decimals of different types cannot be compared, so the type has to be copied
        // first.
        if (FieldDef->FieldTypeType() != SysField->FieldTypeType()) {
            MsgDlg(QStringLiteral("It is not possible to assign properties for different field data types."), Caption,
                   TMsgDlgType::mtInformation);
            return;
        }
        if (Row->Kind == K::ppk_Decimals) {
            Work->SetField_Dec(SysField->Field_Dec());
            Level = lvDescription;
        } else if (FieldDef->FieldTypeType() != TQuarvoFieldType::quarft_Text) {
            Work->SetField_Len(SysField->Field_Len());
            Level = lvDescription;
        } else {
            // Shortening could cut off stored text: from 20 to 10 is refused while the column
            // holds values and allowed when it is empty, and from 10 to 20 is allowed in both
            // cases.
            if (SysField->Field_Len() < FieldDef->Field_Len() && HoldsValues) {
                MsgDlg(GetTextFmt(5252, {FieldDef->Field_Long()}) + QStringLiteral("\r\n") + GetText(5255), Caption,
                       TMsgDlgType::mtInformation);
                return;
            }
            Work->SetField_Len(SysField->Field_Len());
            Level = lvTable;
        }
        break;
    case K::ppk_Option:
        Work->SetOptionBit(Row->PropertyOrBit, SysField->GetOptionBit(Row->PropertyOrBit));
        Level = lvDescription;
        break;
    case K::ppk_Value:
    case K::ppk_Method:
        if (Row->PropertyOrBit == 7) {
            const QString Long = SysField->Field_Long();
            Work->SetField_Long(Long);
            // The long name is also stored under the data type's language, so that the localized
            // strings agree with the plain name.
            if (TQClass_LocalizeStrings* Names = Work->Field_LongLocalizeStrings())
                Names->SetString(DataType->INFO_Language(), Long);
        } else {
            // Method rows come through here too, since their method is stored as property 15.
            Work->SetPVString(Row->PropertyOrBit, SysField->GetPVString(Row->PropertyOrBit));
        }
        Level = lvDescription;
        break;
    case K::ppk_InputType:
        Work->SetDictionaryInputTypeFromDescription(SysField->DictionaryInputTypeDescription());
        Level = lvDescription;
        break;
    }
    // Without a database the change is dropped together with the duplicate.
    if (Level == lvNone || !DataBase) return;
    // The column is altered before the description is updated, so if the alteration throws, the
    // description still matches the unchanged table. The table structure is deleted afterwards
    // because it would still describe the old column.
    if (Level == lvTable && DataType->Option_SDM()) {
        TQDOBASDatabase& Connection = DataBase->Connection();
        Connection.AlterTableModifyField(Connection.QDO_GetPrefixTabName(QStringLiteral("MES_") +
                                                                         DataType->INFO_TableTab01()),
                                         *Work);
        DataBase->DatabaseStructures()->DeleteTableStructure(DataType->INFO_TableTab01());
    }
    DataBase->MEASUREMENTS_MESSTRS_FIELDUPDATE(*DataType, FieldDef, *Work);
    BuildList();
    UpdateButtons();
}

// Edits one system property in place and returns true when a value was set, which tells the caller
// to save. Cancelling, invalid input and rows that cannot be edited return false and leave the
// field unchanged.
bool TDlgFieldDefMesParamDB::EditSystemRow(int ARow, const QPoint& APoint) {
    const TParamPropertyRow* Row = ParamPropertyRow(ARow);
    if (!Row || IsInertRow(ARow) || !SysField) return false;
    TQClass_FieldDef& S = *SysField;
    const QString Caption = GetText(Row->Caption);
    switch (Row->Kind) {
    case K::ppk_Type: {
        TStringList Types;
        TQClass_FieldDef::BuildFieldTypesList(Types);
        QStringList Choices;
        for (int i = 0; i < Types.Count(); ++i) Choices << Types.Strings(i);
        QString Name = S.FieldTypeName();
        if (!ExecuteStringDropDownDialog(Name, GetText(2854), Choices, APoint)) return false;
        S.SetFieldTypeName(Name);
        return true;
    }
    case K::ppk_Length: {
        if (!S.Field_Len_Used()) return false;
        int Length = S.Field_Len();
        // The spin limits cover the length alone; IsValidFieldLen checks it together with the
        // present decimals. A pair that does not fit is dropped without a message.
        if (!ExecuteIntegerSpinDialog(Length, GetText(7087), S.Field_Len_Min(), S.Field_Len_Max(), APoint) ||
            !S.IsValidFieldLen(Length, S.Field_Dec()))
            return false;
        S.SetField_Len(quint8(Length));
        return true;
    }
    case K::ppk_Decimals: {
        if (!S.Field_Dec_Used()) return false;
        int Decimals = S.Field_Dec();
        // Within 0 to 10 the decimals must also fit the present length, or the field stays as it
        // is.
        if (!ExecuteIntegerSpinDialog(Decimals, GetText(7086), 0, 10, APoint) ||
            !S.IsValidFieldLen(S.Field_Len(), Decimals))
            return false;
        S.SetField_Dec(quint8(Decimals));
        return true;
    }
    case K::ppk_Option: {
        bool Value = S.GetOptionBit(Row->PropertyOrBit);
        // The same answer as before counts as no edit, which spares the caller a save.
        if (!ExecuteYesNoDialog(Value, Caption, APoint) || Value == S.GetOptionBit(Row->PropertyOrBit)) return false;
        S.SetOptionBit(Row->PropertyOrBit, Value);
        return true;
    }
    case K::ppk_Value: {
        // Row 16 is a value row, but its value is a dictionary code, so it is picked from a list
        // instead of typed.
        if (ARow == 16) {
            TStringList Dictionaries;
            if (QuarvoDictionaryRegistration) QuarvoDictionaryRegistration->GetDictionaryNameDescList(Dictionaries);
            QStringList Choices;
            for (int i = 0; i < Dictionaries.Count(); ++i) Choices << Dictionaries.Strings(i);
            // The empty brackets turn this entry into an empty code, which removes the dictionary
            // from the field.
            Choices << QStringLiteral(" <") + GetText(2454) + QStringLiteral("> [ ]");
            QString Chosen;
            // Finds the entry to preselect by its code. A field without a dictionary matches the
            // entry added last; a code that is not in the list leaves the preselection empty.
            for (const QString& Entry : Choices)
                if (BracketContent(Entry) == S.Field_Dic()) Chosen = Entry;
            if (!ExecuteStringDropDownDialog(Chosen, GetText(5832), Choices, APoint)) return false;
            S.SetField_Dic(BracketContent(Chosen));
            return true;
        }
        QString Text = PropertyText(S, Row->PropertyOrBit);
        // Rows 22 and 23 get the memo editor, the others the text editor; both receive the same
        // limits from the table, for instance 140 characters and required for row 7.
        const bool Memo = ARow == 22 || ARow == 23;
        if (Memo ? !ExecuteMemoDialog(Text, Caption, Row->Required, APoint, Row->MaxLength)
                 : !ExecuteStringDialog(Text, Caption, Row->Required, APoint, Row->MaxLength))
            return false;
        if (Row->PropertyOrBit == 7) {
            S.SetField_Long(Text);
            // The typed text goes in through SetUIString, whereas copying to the database names
            // the data type's language.
            if (TQClass_LocalizeStrings* Names = S.Field_LongLocalizeStrings()) Names->SetUIString(Text);
        } else {
            S.SetPVString(Row->PropertyOrBit, Text);
        }
        return true;
    }
    case K::ppk_InputType: {
        TStringList Types;
        TQClass_FieldDef::BuildDictionaryInputTypeList(Types);
        QStringList Choices;
        for (int i = 0; i < Types.Count(); ++i) Choices << Types.Strings(i);
        QString Description = S.DictionaryInputTypeDescription();
        if (!ExecuteStringDropDownDialog(Description, GetText(4658), Choices, APoint)) return false;
        S.SetDictionaryInputTypeFromDescription(Description);
        return true;
    }
    case K::ppk_Method: {
        if (!MethodsAvailable()) return false;
        // A method number that is empty or not numeric becomes 0 for this lookup.
        TQClass_MesValueMethod* Method = QuarvoMesValueExtensions->Methods()->FindMethod(S.Field_Met().toInt());
        if (!ExecuteSelectMethodDialog(GetText(7828), Method) || !Method) return false;
        S.SetField_Met(QString::number(Method->Ident()));
        return true;
    }
    }
    return false;
}

void TDlgFieldDefMesParamDB::Btn_EditSysParamClick() {
    if (FInSetup || !SysField) return;
    if (!SystemObjectsMayChange()) {
        MsgDlg(GetText(5250) + QStringLiteral("\r\n") + GetText(2909), GetText(5249), TMsgDlgType::mtInformation);
        return;
    }
    const QPoint Point = PView->PopupPos(0);
    const QString Key = QStringLiteral("ChildWindows");
    const QString Section = QStringLiteral("DATATYPEMANAGER");
    // The question comes up while the stored value is 1. Yes writes 0, so later edits go ahead
    // without it; No leaves the 1, so the next edit asks again.
    if (UserRegReadInteger(Key, Section, QStringLiteral("ConfirmSysConfig"), 0) == 1) {
        if (MsgDlgButtonsPos(GetTextFmt(5272, {SysField->Field_Long()}) + QLatin1Char(' ') + GetText(5273) +
                                 QStringLiteral("\r\n\r\n") + GetText(5839),
                             GetText(5249), {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbYes, Point,
                             TMsgDlgType::mtConfirmation, 0) != mrYes)
            return;
        UserRegWriteInteger(Key, Section, QStringLiteral("ConfirmSysConfig"), 0);
    }
    // EditSystemRow changes the field itself, so the earlier state has to be copied before it
    // runs.
    const std::unique_ptr<TQ_Quarvo> Kept = SysField->CreateCopy();
    if (EditSystemRow(SelectedRowNumber(), Point)) {
        try {
            SaveSystemMeasurementDescription();
        } catch (...) {
            // A failed save puts the old values back and refreshes the list before the exception
            // goes on, so the screen does not show a value that was not stored.
            SysField->AssignClass(Kept.get());
            BuildList();
            UpdateButtons();
            throw;
        }
    }
    BuildList();
    UpdateButtons();
}

// The dialog borrows the four objects and does not delete them, so they must outlive the call.
// ASysField may be null, which leads to the offer to add the field, and without ADatabase no
// property is copied to a database.
void ExecuteParamPropertiesDialog(TQClass_MeasurementDataType* ADataType, TQClass_FieldDef* AFieldDef,
                                  TQClass_FieldDef* ASysField, TQClass_Database* ADatabase) {
    TDlgFieldDefMesParamDB Dialog(ApplicationMainForm);
    Dialog.DataType = ADataType;
    Dialog.FieldDef = AFieldDef;
    Dialog.SysField = ASysField;
    Dialog.DataBase = ADatabase;
    Dialog.MoveToParentCenter();
    // Called by hand once the objects are set, because it reads them for title and list. The
    // question about a missing system field follows with the first activation, when the dialog
    // runs.
    Dialog.FormShow();
    ExecModal(Dialog);
}

} // namespace quarvo
