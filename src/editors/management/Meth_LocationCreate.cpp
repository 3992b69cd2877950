/*
 * Builds and runs a window that creates one object of a chosen type, either interactively or from
 * start parameters in an INI text. AssignStartParams has to come before PrepareNode, because the
 * flag it sets decides the panel shown and the creation path. PrepareNode finds the database and
 * fills the lists; CreateObject, reached from the OK button or from ExecuteWithoutShow, writes the
 * object and keeps its number and project. SelectNewObject looks up the tree node by these two.
 * For information objects TDigitizeData is shared state: computed numbers go into its FieldValues,
 * and the write reads them from there.
 */
#include "editors/management/Meth_LocationCreate.h"

#include "base/QuarvoIdentifiers.h"
#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoTexts.h"
#include "config/QuarvoIniFiles.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/TQClass_StringList.h"
#include "database/QDO_SQLClause.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DatabaseProject.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_InputMaskRegistration.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "platform/DateTime.h"
#include "platform/Messages.h"
#include "platform/SysUtils.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/QuarvoViewHandlers.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/tree/TQOMDB_Database.h"
#include "shell/tree/TQOMDB_Object.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "shell/tree/TQOMDB_Objects.h"
#include "shell/tree/TQOMDB_Project.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <limits>

namespace quarvo {

namespace {

// Option bits of an object type: offered for new objects, needs a link, allows standard measurement programs.
constexpr int OptionCanCreate = 2;
constexpr quint32 OptionMesPrograms = 1u << 4;
// The object type whose objects are made from a calculation template.
const QString CalculationActionType = QStringLiteral("Q1GRACTN");
// The core structure and table of information objects.
const QString InformationStructure = QStringLiteral("YOVAUSST");
// The window changes its height by these when the type panel goes and when the project list comes.
constexpr int TypePanelHeight = 170;
constexpr int ProjectListHeight = 70;
// Upper limit for the decimals of both coordinate boxes. A QDoubleSpinBox rounds its value to its
// decimals, so this also bounds the precision of the coordinates that are written.
constexpr int CoordinateDecimals = 10;

// Four is a minimum width, not a limit: 7 gives "0007", 12345 stays "12345".
QString FourDigits(int AValue) {
    return QStringLiteral("%1").arg(AValue, 4, 10, QLatin1Char('0'));
}

// A read-only list of one selectable row per item (its name, then its key) filling the group box.
TQuarvoListView* NewNameAndKeyList(QGroupBox* AGroup, const QString& AName) {
    // The key is not just for show: callers read it back with SubItem(Row, 0) or SelectedDesc to
    // learn which type or project a row stands for.
    auto* View = new TQuarvoListView(AGroup);
    View->setObjectName(AName);
    View->SetColumnCount(2);
    View->setRootIsDecorated(false);
    View->setHeaderHidden(true);
    View->setColumnWidth(0, 260);
    View->setEditTriggers(QAbstractItemView::NoEditTriggers);
    View->setSelectionMode(QAbstractItemView::SingleSelection);
    (new QVBoxLayout(AGroup))->addWidget(View);
    return View;
}

QString FieldValue(const TDigitizeData& AData, const QString& AName) {
    return AData.FieldValues.Values(AName);
}

} // namespace

// AData stays untouched when the switch is off or missing, since the function returns before the
// first assignment.
bool ReadCreateObjectStartParams(const QString& AIniText, TDigitizeData& AData) {
    TExtMemIniFile Ini;
    Ini.SetStringsFromString(AIniText);
    const QString Params = QStringLiteral("Params");
    const QString Apply = Ini.ReadString(Params, QStringLiteral("ApplyFieldValues"), QStringLiteral("0"));
    if (Apply != QLatin1String("1") && !SameText(Apply, QStringLiteral("True"))) return false;
    // Both coordinates are parsed before the texts are stored, so a bad number leaves DigPRJID,
    // DigName and the field values as they were. A bad YCOORD comes after DigXM has already been
    // replaced.
    AData.DigXM = TextToFloatStrict(Ini.ReadString(Params, QStringLiteral("XCOORD"), QStringLiteral("0")));
    AData.DigYM = TextToFloatStrict(Ini.ReadString(Params, QStringLiteral("YCOORD"), QStringLiteral("0")));
    AData.DigPRJID = Ini.ReadString(Params, QStringLiteral("PRJID"), QString());
    AData.DigName = Ini.ReadString(Params, QStringLiteral("Name"), QString());
    AData.ObjectTypeDescriptor = Ini.ReadString(Params, QStringLiteral("ObjectType"), QString());
    AData.FieldValues.Clear();
    Ini.ReadSectionValues(QStringLiteral("FieldValues"), AData.FieldValues);
    return true;
}

// With project "AB1234", year "2024", sheet 7 and running number 12 the result is
// "1234-9-0007-2024-0012". For "ALLAUS" the sheet number is ignored and the same call gives
// "A-2024-0012".
QString FormatInformationNumber(const QString& AProject, const QString& AYear, int AMapSheetNumber,
                                int ARunningNumber) {
    if (AProject == InformationProjectAll)
        return QStringLiteral("A-") + AYear + QLatin1Char('-') + FourDigits(ARunningNumber);
    return AProject.mid(2) + QStringLiteral("-9-") + FourDigits(AMapSheetNumber) + QLatin1Char('-') + AYear +
           QLatin1Char('-') + FourDigits(ARunningNumber);
}

void CreateObjectReplaceLines(const TDigitizeData& AData, const QString& AName, double AX, double AY,
                              TStringList& ALines) {
    ALines.Add(QStringLiteral("LONGNAME=") + AName);
    ALines.Add(QStringLiteral("XCOORD=") + FloatToStrPoint(AX));
    ALines.Add(QStringLiteral("YCOORD=") + FloatToStrPoint(AY));
    // These three lines are added whether or not the caller supplied a value. A supplied one
    // appears again in the loop below, which copies all field values.
    for (const char* Name : {"SHORTNAME", "ZCOORDB", "ZCOORDE"})
        ALines.Add(QLatin1String(Name) + QLatin1Char('=') + FieldValue(AData, QLatin1String(Name)));
    // For an information object this loop also carries the year, the running numbers and the
    // project id that MakeInformationNumber stored in FieldValues; they reach the database by no
    // other way in this class.
    for (int i = 0; i < AData.FieldValues.Count(); ++i) ALines.Add(AData.FieldValues.Strings(i));
}

// ---------------------------------------------------------------------------------------------------------------
// The window

TMethLocationCreate::TMethLocationCreate(QWidget* AOwner)
    : TManagementMethodForm(AOwner), FDBData_Object(CreateRoot<TQClass_DBData_Object>()),
      DigitizeData(std::make_unique<TDigitizeData>()) {
    // The mode is not known yet at this point, so the controls of both modes are built here and
    // PrepareNode later shows the panel that applies.
    setObjectName(QStringLiteral("MethLocationCreate"));
    setWindowTitle(GetText(2318));
    TracingCaption->setText(GetText(2327));
    SetMethodPicture(7);
    LBHelp = AddLabel(QStringLiteral("LBHelp"), GetText(2328));

    GBTypes = new QGroupBox(GetText(2329), this);
    GBTypes->setObjectName(QStringLiteral("GBTypes"));
    DescView = NewNameAndKeyList(GBTypes, QStringLiteral("DescView"));
    DescView->setSortingEnabled(true);
    DescView->sortByColumn(0, Qt::AscendingOrder);
    Body->addWidget(GBTypes, 1);

    // the measurement-program panel
    PNMesProg = new QWidget(this);
    PNMesProg->setObjectName(QStringLiteral("PNMesProg"));
    auto* MesLayout = new QVBoxLayout(PNMesProg);
    MesLayout->setContentsMargins(0, 0, 0, 0);
    auto* MesTop = new QHBoxLayout;
    MesProgIcon = new QLabel(PNMesProg);
    MesProgIcon->setFixedSize(48, 48);
    // Index 88 exists only in a list of at least 89 images; with a shorter list or none the label
    // keeps its place but stays empty.
    if (MethodImages48 && MethodImages48->size() > 88) MesProgIcon->setPixmap(MethodImages48->at(88).pixmap(48, 48));
    LBMesProgTitle = new QLabel(GetText(2686), PNMesProg);
    QFont TitleFont = LBMesProgTitle->font();
    TitleFont.setBold(true);
    TitleFont.setUnderline(true);
    LBMesProgTitle->setFont(TitleFont);
    MesTop->addWidget(MesProgIcon);
    MesTop->addWidget(LBMesProgTitle, 1);
    MesLayout->addLayout(MesTop);
    LBMesProgHelp = AddLabel(QStringLiteral("LBMesProgHelp"), GetText(2687), MesLayout);
    auto* MesGroup = new QGroupBox(PNMesProg);
    auto* MesGroupLayout = new QVBoxLayout(MesGroup);
    CBMessProg = new QCheckBox(GetText(2688), MesGroup);
    CBMessProg->setObjectName(QStringLiteral("CBMessProg"));
    LBMPE = new QLabel(MesGroup);
    LBMPE->setObjectName(QStringLiteral("LBMPE"));
    LBMPE->setWordWrap(true);
    MesGroupLayout->addWidget(CBMessProg);
    MesGroupLayout->addWidget(LBMPE);
    MesLayout->addWidget(MesGroup);
    Body->addWidget(PNMesProg);

    // the digitising panel
    PNDigitize = new QWidget(this);
    PNDigitize->setObjectName(QStringLiteral("PNDigitize"));
    auto* DigLayout = new QVBoxLayout(PNDigitize);
    DigLayout->setContentsMargins(0, 0, 0, 0);
    GBDest = new QGroupBox(GetTextColon(3345), PNDigitize);
    GBDest->setObjectName(QStringLiteral("GBDest"));
    PrjView = NewNameAndKeyList(GBDest, QStringLiteral("PrjView"));
    DigLayout->addWidget(GBDest, 1);
    PNInfo = new QWidget(PNDigitize);
    PNInfo->setObjectName(QStringLiteral("PNInfo"));
    auto* InfoLayout = new QVBoxLayout(PNInfo);
    InfoLayout->setContentsMargins(0, 0, 0, 0);
    LBDestInfo = AddLabel(QStringLiteral("LBDestInfo"), QString(), InfoLayout);
    DigLayout->addWidget(PNInfo);
    GBObject = new QGroupBox(GetTextColon(3346), PNDigitize);
    GBObject->setObjectName(QStringLiteral("GBObject"));
    auto* ObjectForm = new QFormLayout(GBObject);
    EDName = new QLineEdit(GBObject);
    EDName->setObjectName(QStringLiteral("EDName"));
    CBD_Year = new QComboBox(GBObject);
    CBD_Year->setObjectName(QStringLiteral("CBD_Year"));
    quint16 CurrentYear = 0;
    quint16 Month = 0;
    quint16 Day = 0;
    DecodeDate(Date(), CurrentYear, Month, Day);
    // up to the current year, which is chosen: an information number always carries a year
    for (int Year = InformationFirstYear; Year <= int(CurrentYear); ++Year) CBD_Year->addItem(QString::number(Year));
    CBD_Year->setCurrentIndex(CBD_Year->count() - 1);
    // Shown again by PrepareDigitizing, and only for information objects, because no other name
    // depends on a year.
    CBD_Year->hide();
    const auto Coordinate = [this](const QString& AName) {
        auto* Spin = new QDoubleSpinBox(GBObject);
        Spin->setObjectName(AName);
        Spin->setDecimals(CoordinateDecimals);
        // A QDoubleSpinBox accepts 0 to 99.99 by default and clamps setValue to that, so without
        // the wide range large or negative coordinates would be changed silently.
        Spin->setRange(-std::numeric_limits<double>::max(), std::numeric_limits<double>::max());
        return Spin;
    };
    Spin_X = Coordinate(QStringLiteral("Spin_X"));
    Spin_Y = Coordinate(QStringLiteral("Spin_Y"));
    ObjectForm->addRow(GetText(2046), EDName);
    ObjectForm->addRow(QString(), CBD_Year);
    ObjectForm->addRow(GetTextColon(2517), Spin_X);
    ObjectForm->addRow(GetTextColon(2518), Spin_Y);
    DigLayout->addWidget(GBObject);
    Body->addWidget(PNDigitize, 1);
    PNDigitize->hide();

    AddButtonPair(ButtonOK, QStringLiteral("ButtonOK"), 1651, ButtonCancel, QStringLiteral("ButtonCancel"), 1652, false,
                  [this] { ButtonOKClick(); });
    resize(520, 560);

    // The handlers are connected after the year list has been filled, because adding the first
    // year and choosing the last one change the combo box index and would otherwise run
    // CBD_YearChange during construction.
    connect(DescView, &TQuarvoNodeView::NodeSelectionChanged, this,
            [this] { GuardedCall([&] { DescViewSelectItem(); }); });
    connect(DescView, &TQuarvoNodeView::NodeDoubleClicked, this, [this] { GuardedCall([&] { ButtonOKClick(); }); });
    connect(CBD_Year, &QComboBox::currentIndexChanged, this, [this] { GuardedCall([&] { CBD_YearChange(); }); });
    connect(PrjView, &TQuarvoNodeView::NodeClicked, this, [this] { GuardedCall([&] { PrjViewClickAuskunft(); }); });
}

TMethLocationCreate::~TMethLocationCreate() = default;

// The dynamic_cast yields null for a null pointer as well as for another class, and the mode then
// stays as it was. A parse error leaves this method before VYRADigitize is assigned, so the mode
// is unchanged then too.
void TMethLocationCreate::AssignStartParams(TQ_Quarvo* Params) {
    // The parameter text travels in a string object (the window protocol hands over persisted objects).
    const auto* Text = dynamic_cast<const TQClass_String*>(Params);
    if (!Text) return;
    VYRADigitize = ReadCreateObjectStartParams(Text->StringValue(), *DigitizeData);
}

// Looks at the start parameter, not at the selected row. CreateDigitized instead compares the
// selected type with InformationObjectType, so the two tests answer different questions.
bool TMethLocationCreate::IsInformationMarker() const {
    return SameText(DigitizeData->ObjectTypeDescriptor, InformationObjectMarker);
}

QString TMethLocationCreate::SelectedObjectType() const {
    return DescView->SelectedDesc();
}

// The closing call to DescViewSelectItem brings the dependent controls up to date even when no row
// could be selected, for example when the list is empty or the last type is not offered.
void TMethLocationCreate::FillTypeList() {
    DescView->Clear();
    if (QuarvoObjectTypeDefinitions)
        QuarvoObjectTypeDefinitions->ListViewUI_GetObjectTypeNames(*DescView->ListViewHandler(), OptionCanCreate,
                                                                   QString());
    DescView->TrySelectItemByDesc(LastCreatedObjectType);
    DescViewSelectItem();
}

// The comparison is case-sensitive, unlike the SameText tests used for the marker and the special
// types.
TQuarvoTreeNode* TMethLocationCreate::TypeRow(const QString& ADescriptor) const {
    for (int i = 0; i < DescView->ItemCount(); ++i)
        if (TQuarvoListView::SubItem(DescView->Item(i), 0) == ADescriptor) return DescView->Item(i);
    return nullptr;
}

// FQueryNode is cleared first so that no node of an earlier start survives. In digitising mode it
// stays null until CreateDigitized obtains one after the write.
bool TMethLocationCreate::PrepareNode() {
    FQueryNode = nullptr;
    TQOM_Elementar* Node = QOMClass();
    Database = Node ? Node->GetDatabase() : nullptr;
    if (!Database) return false;
    return VYRADigitize ? PrepareDigitizing(Node) : PrepareInteractive(Node);
}

bool TMethLocationCreate::PrepareInteractive(TQOM_Elementar* ANode) {
    PNMesProg->show();
    PNDigitize->hide();
    PrjObj = ANode->GetProjekt();
    if (!PrjObj) return false;
    if (auto* Query = dynamic_cast<TQOMDB_ObjectQuery*>(ANode)) {
        FQueryNode = Query;
    } else if (auto* Objects = dynamic_cast<TQOMDB_Objects*>(ANode)) {
        // An objects node without children is expanded first, so that there are query nodes for
        // the next line to search.
        if (Objects->Count() == 0) Objects->TreeViewUI_ExpandNode(false);
        FQueryNode = Objects->GetDescLocQuery(QString());
    }
    // Reached with null when the start node is neither a query nor an objects node, or when the
    // objects node returned no query; without one the new object could not be selected later.
    if (!FQueryNode) return false;
    FillTypeList();
    return true;
}

// Always answers true: a missing type or project does not stop the window, because the user can
// still choose it in the lists that stay visible.
bool TMethLocationCreate::PrepareDigitizing(TQOM_Elementar* ANode) {
    PNDigitize->show();
    PNMesProg->hide();
    DBNode = ANode->GetDataBaseKnoten();
    FillTypeList();
    EDName->setText(DigitizeData->DigName);
    const QString& Type = DigitizeData->ObjectTypeDescriptor;
    if (!Type.isEmpty()) {
        // A type found in the list counts as decided by the caller, so the list is hidden and the
        // window shrinks. An unknown type leaves the list open with the preselection made by
        // FillTypeList.
        if (TQuarvoTreeNode* Row = TypeRow(Type)) {
            DescView->SetCurrentNode(Row);
            GBTypes->hide();
            resize(width(), height() - TypePanelHeight);
        }
    }
    PrjView->Clear();
    Database->PRJMAN_FillProjectListView(PrjView->ListViewHandler());
    const QString& Project = DigitizeData->DigPRJID;
    const auto ProjectRow = [this](const QString& AID) -> TQuarvoTreeNode* {
        for (int i = 0; i < PrjView->ItemCount(); ++i)
            if (TQuarvoListView::SubItem(PrjView->Item(i), 0) == AID) return PrjView->Item(i);
        return nullptr;
    };
    // Six characters mean exactly one project id; "AB1234,CD5678" has 13 and goes to the other
    // branch. An information object always gets the list, because its number depends on the
    // project chosen there.
    if (Project.size() == 6 && !IsInformationMarker()) {
        const TQuarvoTreeNode* Row = ProjectRow(Project);
        // An id that the database's project list does not contain is shown as it stands instead of
        // a name.
        LBDestInfo->setText(GetTextColon(3345) + QLatin1Char(' ') + (Row ? Row->Texts(0) : Project));
        GBDest->hide();
        PNInfo->show();
        FChooseProject = false;
    } else {
        FChooseProject = true;
        // Together with a hidden type list the height changes by -170 + 70, so the window ends up
        // 100 pixels lower.
        resize(width(), height() + ProjectListHeight);
        GBDest->show();
        PNInfo->hide();
        // The first id of a comma list becomes the preselection: "AB1234,CD5678" selects the row
        // of "AB1234" if there is one.
        const QString Preselect = Project.left(6);
        if (TQuarvoTreeNode* Row = ProjectRow(Preselect)) {
            LBDestInfo->setText(GetTextColon(3345) + QLatin1Char(' ') + Row->Texts(0));
            PrjView->SetCurrentNode(Row);
        } else {
            LBDestInfo->setText(GetTextColon(3345) + QLatin1Char(' ') + Preselect);
        }
        if (IsInformationMarker()) {
            CBD_Year->show();
            CBD_Year->setCurrentIndex(CBD_Year->count() - 1);
            // Has to follow the project preselection and the year, since the number is computed
            // from both. The field is then read-only because the name is derived, not typed.
            EDName->setText(BuildInformationNumber());
            EDName->setReadOnly(true);
        }
    }
    // DescViewSelectItem returns early when no type is selected, so the coordinates are set here
    // in any case.
    Spin_X->setValue(DigitizeData->DigXM);
    Spin_Y->setValue(DigitizeData->DigYM);
    Spin_X->setReadOnly(true);
    Spin_Y->setReadOnly(true);
    return true;
}

// Runs without a start node, so Database may still be null; UpdateMesProgInfo checks for that
// before using it.
void TMethLocationCreate::SetHelpCtrlClassMode() {
    PNMesProg->show();
    PNDigitize->hide();
    FillTypeList();
}

void TMethLocationCreate::DescViewSelectItem() {
    const QString Type = SelectedObjectType();
    if (VYRADigitize) {
        if (Type.isEmpty() || !QuarvoInputMaskRegistration) return;
        // A mask without decimal limits (0) keeps the full decimals: the given coordinates are not rounded.
        for (QDoubleSpinBox* Spin : {Spin_X, Spin_Y}) {
            const int Decimals = QuarvoInputMaskRegistration->PrimaryMaskFieldDecimals(
                Type, Spin == Spin_X ? QStringLiteral("XCOORD") : QStringLiteral("YCOORD"));
            // A mask limit of 3 gives 3 decimals, 12 is cut to 10, and 0 gives 10.
            Spin->setDecimals(Decimals > 0 ? qMin(Decimals, CoordinateDecimals) : CoordinateDecimals);
        }
        // Set again from DigitizeData because setDecimals rounds the value held by the box. After
        // a type with 2 decimals 4512.34567 would be 4512.35, and a later type with more decimals
        // could not bring the lost digits back.
        Spin_X->setValue(DigitizeData->DigXM);
        Spin_Y->setValue(DigitizeData->DigYM);
        return;
    }
    UpdateMesProgInfo(Type);
}

// Each test that fails explains itself in LBMPE and returns. The box is unticked and disabled
// first, so it can be ticked only after every test has passed; CreateInteractive relies on nothing
// but that tick.
void TMethLocationCreate::UpdateMesProgInfo(const QString& AType) {
    CBMessProg->setChecked(false);
    CBMessProg->setEnabled(false);
    if (AType.isEmpty()) {
        LBMPE->clear();
        return;
    }
    const TQClass_ObjectType* SystemType =
        QuarvoObjectTypeDefinitions ? QuarvoObjectTypeDefinitions->FindObjectType(AType, false) : nullptr;
    if (!SystemType || !(SystemType->Options() & OptionMesPrograms)) {
        LBMPE->setText(GetText(2691));
        return;
    }
    // A type that the database's own definitions already contain is not offered the programs
    // again.
    if (Database && Database->ObjectTypeDefinitions() &&
        Database->ObjectTypeDefinitions()->HasObjectType(AType, false)) {
        LBMPE->setText(GetText(2694));
        return;
    }
    const int SystemDataTypes = SystemType->SystemDataTypes() ? SystemType->SystemDataTypes()->Count() : 0;
    if (SystemDataTypes > 0) {
        LBMPE->setText(GetTextFmt(10474, {SystemDataTypes}));
        return;
    }
    const TQClass_MeasurementDescription* Own = Database ? Database->MeasurementDescription() : nullptr;
    const int Automatic = Own ? Own->DATATYPE_ROOT_ObjectTypeAutoCreateDataTypesCount(AType) : 0;
    // Dereferencing QuarvoObjectTypeDefinitions holds here because SystemType was found through
    // it; with a null pointer the method has already returned.
    const int All =
        QuarvoMeasurementDescription
            ? QuarvoMeasurementDescription->DATATYPE_ROOT_ObjectTypesDataTypesCount(*QuarvoObjectTypeDefinitions, AType)
            : 0;
    // With 3 automatic data types out of 5 the text receives both numbers and the box is ticked,
    // leaving the user to opt out. With 0 automatic ones the box stays disabled, however large the
    // total is.
    if (Automatic > 0) {
        LBMPE->setText(GetTextFmt(2692, {Automatic, All}));
        CBMessProg->setEnabled(true);
        CBMessProg->setChecked(true);
    } else {
        LBMPE->setText(GetText(2689));
    }
}

void TMethLocationCreate::CBD_YearChange() {
    if (VYRADigitize && IsInformationMarker() && Database) EDName->setText(BuildInformationNumber());
}

void TMethLocationCreate::PrjViewClickAuskunft() {
    if (!VYRADigitize || !IsInformationMarker() || !Database) return;
    const QString Project = PrjView->SelectedDesc();
    // The clicked project replaces the one from the start parameters, so it remains the fallback
    // if the list later has no selection.
    if (!Project.isEmpty()) DigitizeData->DigPRJID = Project;
    EDName->setText(BuildInformationNumber());
}

// Called for display when the window opens or the year or project changes, and once more during
// the write. A number on display is therefore a preview that the write may replace.
QString TMethLocationCreate::BuildInformationNumber() {
    if (!Database || !Database->ObjectTypeDefinitions() ||
        !Database->ObjectTypeDefinitions()->HasDefinitionsCoreStructure(InformationStructure))
        return QString();
    // The selected row takes precedence over the project from the start parameters.
    QString Project = PrjView->SelectedDesc();
    if (Project.isEmpty()) Project = DigitizeData->DigPRJID;
    return MakeInformationNumber(CBD_Year->currentText(), Project);
}

QString TMethLocationCreate::MakeInformationNumber(const QString& AYear, const QString& AProject) {
    TQDOBASDatabase& Connection = Database->Connection();
    const QString Table = Connection.QDO_GetPrefixTabName(QStringLiteral("LOC_") + InformationStructure);
    bool YearIsNumber = false;
    const int YearNumber = AYear.toInt(&YearIsNumber);
    // The next number is sought among rows of the same year only, so each year has its own
    // sequence. The year is bound as an integer when the text parses as one, otherwise as text.
    const int Running = Connection.GetFreeID(
        Table, QStringLiteral("LFD_NR"),
        QDO_ClauseWithValue({}, QStringLiteral("JAHR=%1"), YearIsNumber ? QVariant(YearNumber) : QVariant(AYear)));
    TStringList& Values = DigitizeData->FieldValues;
    Values.SetValues(QStringLiteral("JAHR"), AYear);
    Values.SetValues(QStringLiteral("LFD_NR"), QString::number(Running));
    int MapSheet = 0;
    if (AProject != InformationProjectAll) {
        const QString Key = AProject.mid(2);
        // A second sequence, independent of the year: it counts among rows with the same key,
        // which for "AB1234" is "1234".
        MapSheet = Connection.GetFreeID(Table, QStringLiteral("TK4_LFD"),
                                        QDO_ClauseWithValue({}, QStringLiteral("TK4=%1"), Key));
        Values.SetValues(QStringLiteral("TK4"), Key);
        Values.SetValues(QStringLiteral("TK4_LFD"), QString::number(MapSheet));
        DigitizeData->Typ = QStringLiteral("B");
    } else {
        DigitizeData->Typ = QStringLiteral("A");
    }
    const QString Number = FormatInformationNumber(AProject, AYear, MapSheet, Running);
    DigitizeData->AuskunftKennung = Number;
    // CreateDigitized reads PRJ_ID back as the project of the new object, so it has to match the
    // project used in the number.
    Values.SetValues(QStringLiteral("PRJ_ID"), AProject);
    Values.SetValues(QStringLiteral("SHORTNAME"), Number);
    // The field is set here as well as by the callers, because CreateDigitized only checks whether
    // the returned number is empty and then takes the name from EDName.
    EDName->setText(Number);
    return Number;
}

// ---------------------------------------------------------------------------------------------------------------
// Creating

void TMethLocationCreate::ButtonOKClick() {
    // The button is disabled while the object is being written and enabled again on both ways out,
    // so the user can try again after an error or a cancelled choice. The window closes only when
    // something was created.
    ButtonOK->setEnabled(false);
    bool Created = false;
    try {
        Created = CreateObject();
    } catch (...) {
        ButtonOK->setEnabled(true);
        throw;
    }
    ButtonOK->setEnabled(true);
    if (Created) done(mrOk);
}

bool TMethLocationCreate::CreateObject() {
    const QString Type = SelectedObjectType();
    if (Type.isEmpty() || !Database) return false;
    return VYRADigitize ? CreateDigitized(Type) : CreateInteractive(Type);
}

bool TMethLocationCreate::CreateInteractive(const QString& AType) {
    if (!PrjObj || !FQueryNode) return false;
    // The system library's definitions come first; those of the database are asked only when no
    // library is loaded.
    const TQClass_ObjectTypeDefinitions* Definitions =
        QuarvoObjectTypeDefinitions ? QuarvoObjectTypeDefinitions : Database->ObjectTypeDefinitions();
    TQClass_TableStructure* LinkStructure = nullptr;
    QString LinkInvType;
    QString Inv;
    QString InvT;
    const bool WithLink = Definitions && Definitions->ObjectTypeNeedLink(AType, LinkStructure, LinkInvType);
    if (WithLink) {
        const auto& Select = QuarvoUIBridge().UIOnSelectLinkObject;
        // A missing selection handler counts as a cancelled choice. Both this choice and the
        // template choice come before OBJECT_New, so abandoning them leaves nothing written.
        if (!Select || !Select(Database, LinkStructure, 0, LinkInvType, Inv, InvT)) return false;
    }
    QString ProjectID = PrjObj->DatabaseProject_ProjectID();
    if (SameText(AType, CalculationActionType)) {
        const auto& Template = QuarvoUIBridge().UIOnSelectOstrelTemplate;
        if (!Template || !Template(Database, ProjectID, AType)) return false;
    }
    CreatedLocID = FDBData_Object->OBJECT_New(*Database, AType, ProjectID, WithLink, Inv, InvT, true);
    if (TQOMDB_Project* ProjectNode = FQueryNode->GetProjektKnoten()) ProjectNode->CheckForNewLTP(AType);
    // Runs only after the object exists, and the dictionaries are loaded after the data types have
    // been added. If adding fails, the loading is skipped and creation still counts as successful.
    if (CBMessProg->isChecked()) {
        try {
            Database->MEASUREMENTS_AddLinkedObjectTypesMesProgDataTypes(AType);
            Database->DICTIONARY_LoadDataTypesDictionaries();
        } catch (const std::exception&) {
            // the object stays; its measurement data types can be made later in the configuration
        }
    }
    UsedPrjID = ProjectID;
    SelectNewObject();
    return true;
}

bool TMethLocationCreate::CreateDigitized(const QString& AType) {
    const bool Information = SameText(AType, InformationObjectType);
    QString Project;
    if (Information) {
        Project = PrjView->SelectedDesc();
        if (Project.isEmpty()) Project = DigitizeData->DigPRJID;
    } else {
        // A project list offered to the user (no single id given) decides, also over several given ids.
        Project = FChooseProject || DigitizeData->DigPRJID.isEmpty() ? PrjView->SelectedDesc() : DigitizeData->DigPRJID;
        // Nothing has been written at this point; answering false keeps the window open so that a
        // project can be selected.
        if (Project.isEmpty()) {
            MsgDlgRes(3378, 2318, TMsgDlgType::mtError);
            return false;
        }
    }
    // The database of the tree node is preferred, with the one from PrepareNode as fallback. The
    // connection comes from the same choice, so the unit is opened where the object is written.
    TQClass_Database& Target = DBNode && DBNode->GetDatabase() ? *DBNode->GetDatabase() : *Database;
    TQDOBASDatabase& Connection = Target.Connection();
    // The type's tables are made before the unit: a server that commits DDL at once would end it half way.
    if (Target.PROJECT_CanAddObjects(Project))
        Target.OBJECT_PrepareLinkedObjectTypes(
            AType, nullptr, Project, {TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries}, nullptr, nullptr);
    // The object, its given values and (for an information object) the running numbers it carries are one unit:
    // a failure leaves no object behind, and two users cannot take the same numbers.
    const QString UnitTable = Connection.QDO_GetPrefixTabName(
        Information ? QStringLiteral("LOC_") + InformationStructure : QStringLiteral("LOC_LOCREG"));
    Connection.QDO_FreeIDWrite(UnitTable, [&] {
        // The numbers are determined again inside the unit, because another user may have taken
        // the displayed ones since the window opened.
        if (Information) {
            // The number names its project; without the information table there is none, and the chosen project
            // and the name given stay.
            if (!BuildInformationNumber().isEmpty())
                Project = DigitizeData->FieldValues.Values(QStringLiteral("PRJ_ID"));
        }
        QString ProjectID = Project;
        const int Number = FDBData_Object->OBJECT_New(Target, AType, ProjectID);
        TStringList Lines;
        // EDName is read after the renumbering above, so it holds the final number. The
        // coordinates come from the boxes and thus carry the rounding of the type's mask.
        CreateObjectReplaceLines(*DigitizeData, EDName->text(), Spin_X->value(), Spin_Y->value(), Lines);
        FDBData_Object->OBJECT_ReplaceObjectGeneralData(Target, ProjectID, Number, Lines);
        // Both members are assigned last, so an error in either write leaves them at their former
        // values.
        CreatedLocID = Number;
        UsedPrjID = ProjectID;
    });
    // Needs the final project and object number, so it follows the unit, and it precedes the
    // notification so that the receiver finds Invid filled.
    if (Information) DigitizeData->Invid = BuildInvID(UsedPrjID, CreatedLocID, QStringLiteral("ASK"), 0);
    if (DBNode) FQueryNode = DBNode->PrepareUniqueAddLocation();
    // The receiver gets a plain pointer; the window keeps ownership, and the data ends with the
    // window.
    if (Information && DigitizeData->OnDigitizeReady) DigitizeData->OnDigitizeReady(DigitizeData.get());
    SelectNewObject();
    return true;
}

// NewObjectNode is cleared first because ExecuteModalOK takes a null there to mean that there is
// no node to open.
void TMethLocationCreate::SelectNewObject() {
    NewObjectNode = nullptr;
    if (!FQueryNode) return;
    // every query of the project that ran may list the new object ("All objects" beside the type's own)
    if (TQOMDB_Database* DatabaseNode = DBNode ? DBNode : FQueryNode->GetDataBaseKnoten())
        if (TQOMDB_Project* ProjectNode = DatabaseNode->SearchProjektKnoten(UsedPrjID))
            ProjectNode->RefreshOpenQuerys();
    if (TQClass_QQQuery* Query = FQueryNode->GetObjectQuery()) {
        // The query is marked as not executed before the refresh, so that its earlier result does
        // not stand and the new object can appear.
        Query->Executed = false;
        FQueryNode->Refresh(true, false);
    }
    NewObjectNode = FQueryNode->GetLocationNode(UsedPrjID, CreatedLocID);
    // The object exists even if the query does not list it; it is then just not selected, and
    // creation still succeeds.
    if (!NewObjectNode) return;
    // Set before the selection, so code that reacts to the selection already sees the mark.
    NewObjectNode->JustCreatedLoc = true;
    NewObjectNode->TreeViewUI_SelectNode();
}

bool TMethLocationCreate::ExecuteWithoutShow() {
    // Declared outside the guarded call: an exception there leaves it false, which makes the
    // window show. PrepareNode must have filled the lists before this runs.
    bool Created = false;
    const TQClass_QuarvoConfigSpecialFunctions* Special =
        QuarvoConfig ? QuarvoConfig->GetConfigSpecialFunctions() : nullptr;
    GuardedCall([&] {
        if (Special && Special->NetworkDOLK && DescView->ItemCount() == 1) {
            DescView->SetCurrentNode(DescView->Item(0));
            Created = CreateObject();
        }
        // Tried only if the first attempt created nothing, so one start never makes two objects.
        // An exception in the first attempt leaves the guarded block and skips this one too. A
        // comma means several projects, which needs the user's choice, as does an information
        // object.
        if (!Created && VYRADigitize && !IsInformationMarker() && !DigitizeData->DigPRJID.isEmpty() &&
            !DigitizeData->DigPRJID.contains(QLatin1Char(','))) {
            if (TQuarvoTreeNode* Row = TypeRow(DigitizeData->ObjectTypeDescriptor)) {
                DescView->SetCurrentNode(Row);
                Created = CreateObject();
            }
        }
    });
    return Created;
}

void TMethLocationCreate::ExecuteModalOK(bool& TreeFocus) {
    if (!NewObjectNode) {
        TreeFocus = true;
        return;
    }
    TreeFocus = false;
    // The message is posted, not sent, so the main window handles it from its queue after this
    // method has returned.
    if (ApplicationMainForm) PostMessage(ApplicationMainForm, QuarvoMQ3Message(), MQ3_EditNewObject, 0);
}

} // namespace quarvo
