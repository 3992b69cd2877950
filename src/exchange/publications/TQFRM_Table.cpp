/*
 * Fills four property frames from the object each is bound to and writes edits back only in the
 * project options frame. Each frame fetches its object with a dynamic_cast on every use, so
 * SetupEdits and the edit handlers stop early on null. The table frame builds a new grid per
 * SetupEdits and hands it to the virtual PrepareGrid before loading, which is where the comparison
 * frame hooks in its cell colours. Those colours and the single record view find the other side of
 * a comparison through the same static Partner function. RegisterTableFrames must run before the
 * frames can be looked up by class.
 */
#include "exchange/publications/TQFRM_Table.h"

#include "base/QuarvoTexts.h"
#include "core/QuarvoCollections.h"
#include "core/TQ_QuarvoCompare.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableView.h"

#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQFRM_Table)
QUARVO_FRAME_CLASS_IMPL(TQFRM_TableCompareView)
QUARVO_FRAME_CLASS_IMPL(TQFRM_SingleRecordView)
QUARVO_FRAME_CLASS_IMPL(TQfrm_TableExtOption_MainTab)

namespace {

constexpr int FieldImage = 423;
constexpr int DifferentFieldImage = 452;

// Puts a borderless panel into a margin-free layout on the owner, so that it fills the frame. It
// installs the owner's layout, and a widget holds only one, so it can serve an owner only once.
// The constructors call it from their initialiser lists, when the frame's base is already built.
TQuarvoPanel* ClientPanel(QWidget* AOwner, const char* AName) {
    auto* Panel = new TQuarvoPanel(AOwner);
    Panel->setObjectName(QLatin1String(AName));
    Panel->SetPanelStyle(TQuarvoPanelStyle::qps_WithoutBorder);
    auto* Layout = new QVBoxLayout(AOwner);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->addWidget(Panel);
    return Panel;
}

} // namespace

// ---- the table

TQFRM_Table::TQFRM_Table(QWidget* AOwner) : TQ3PropertyFrame(AOwner), GridPanel(ClientPanel(this, "GridPanel")) {
    SetAlignClient(true);
    auto* Layout = new QVBoxLayout(GridPanel);
    Layout->setContentsMargins(3, 3, 3, 3);
    resize(500, 300);
}

// Releases the grid here because the QWidget base destructor would otherwise delete it as a child
// without the ReleaseViews call.
TQFRM_Table::~TQFRM_Table() {
    ReleaseGrid();
}

TQClass_Table* TQFRM_Table::Table() const {
    return dynamic_cast<TQClass_Table*>(GetPropertyClassObject());
}

// The views are released while the grid still exists, then the grid is deleted, which also takes
// it out of the panel's layout. Resetting the pointer makes a second call do nothing, as when
// SetupEdits found no table and the destructor follows.
void TQFRM_Table::ReleaseGrid() {
    if (!EditGrid) return;
    EditGrid->ReleaseViews();
    delete EditGrid;
    EditGrid = nullptr;
}

// The old grid goes before the table is checked, so a frame that loses its table ends up empty
// instead of showing the previous one.
void TQFRM_Table::SetupEdits() {
    ReleaseGrid();
    TQClass_Table* Shown = Table();
    if (!Shown) return;
    EditGrid = new TQuarvoCxGrid(GridPanel);
    EditGrid->setObjectName(QStringLiteral("EditGrid"));
    GridPanel->layout()->addWidget(EditGrid);
    // Has to precede Initialize, so that a derived frame's drawing callback is already in place
    // when the view gets its table.
    PrepareGrid(*EditGrid);
    TQuarvoCxTableView* View = EditGrid->QuarvoRootLevelView();
    View->Initialize(Shown, true);
    View->SetHeaderUnits(true);
    // Comes after the units are switched on, because the column widths take the header text into
    // account too.
    View->MainView()->resizeColumnsToContents();
    EditGrid->show();
}

// ---- the compared table

TColor TableCompareCellColor(const TQClass_Record& ARecord, int AFieldIndex) {
    // An equal record gets one colour for all its cells without looking up a partner. Otherwise
    // the field is compared as text: "Sand" against "sand" counts as equal, "1.0" against "1" as
    // different. Without a partner the other value is empty, so filled cells show as different and
    // empty ones as equal.
    if (ARecord.Compare_GetCompareState() == TClassCompareState::ccmpst_SameClass) return TableCompareSameRecordColor;
    const TQClass_Record* Partner = TQFRM_SingleRecordView::Partner(ARecord);
    const QString Other = Partner ? Partner->GetValue(AFieldIndex) : QString();
    return ARecord.GetValue(AFieldIndex).compare(Other, Qt::CaseInsensitive) == 0 ? TableCompareEqualValueColor
                                                                                  : TableCompareDifferentValueColor;
}

TQFRM_TableCompareView::TQFRM_TableCompareView(QWidget* AOwner) : TQFRM_Table(AOwner) {}

void TQFRM_TableCompareView::PrepareGrid(TQuarvoCxGrid& AGrid) {
    // The callback captures nothing, so it does not depend on the frame's lifetime. It sets only
    // the background, and a cell without a record keeps the one it was given.
    AGrid.QGrid_OnCellDrawOptions = [](TQuarvoCxTableView*, TQClass_Record* ARecord, TQClass_FieldDef*, int AFieldIndex,
                                       bool, TColor& ABackground, TColor&, QString&, TQuarvoCxFontStyles&) {
        if (ARecord) ABackground = TableCompareCellColor(*ARecord, AFieldIndex);
    };
}

// ---- one record

TQFRM_SingleRecordView::TQFRM_SingleRecordView(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FRecordView(new TQuarvoCxTreeList(ClientPanel(this, "FramePanel"))) {
    SetAlignClient(true);
    FRecordView->setObjectName(QStringLiteral("FRecordView"));
    // The tree's parent is the panel made in the initialiser list, which has no layout of its own
    // yet.
    FRecordView->parentWidget()->setLayout(new QVBoxLayout);
    FRecordView->parentWidget()->layout()->setContentsMargins(0, 0, 0, 0);
    FRecordView->parentWidget()->layout()->addWidget(FRecordView);
    FRecordView->SetImages(PropertyImages);
    FRecordView->setRootIsDecorated(false);
    // The column order matters: SetupEdits writes the field name to column 0 and the value to
    // column 1.
    FRecordView->AddColumn(quint16(6947), 150);
    FRecordView->AddColumn(quint16(1292), 270);
    FRecordView->header()->setStretchLastSection(true);
    FRecordView->SimpleView();
    resize(450, 300);
}

TQClass_Record* TQFRM_SingleRecordView::Record() const {
    return dynamic_cast<TQClass_Record*>(GetPropertyClassObject());
}

// Returns null both when the record carries no comparison information and when the compared object
// is not a record, so callers must test the result.
TQClass_Record* TQFRM_SingleRecordView::Partner(const TQClass_Record& ARecord) {
    const TQ_QuarvoCompare* Info = ARecord.Compare_CompareInfo();
    return Info ? dynamic_cast<TQClass_Record*>(Info->FCompareResultClass) : nullptr;
}

void TQFRM_SingleRecordView::SetupEdits() {
    FRecordView->Clear();
    TQClass_Record* Shown = Record();
    if (!Shown) return;
    TQClass_Record* Other = Partner(*Shown);
    // Collects the names of both records before any row is made. With fields A, B in the record
    // and B, C in the partner, the rows are A, B, C, and C has an empty value because the record
    // lacks it. A missing partner or structure simply adds no names.
    QStringList Names;
    for (const TQClass_Record* Source : {static_cast<const TQClass_Record*>(Shown), static_cast<const TQClass_Record*>(Other)}) {
        const TQClass_TableStructure* Structure = Source ? Source->TableStructure() : nullptr;
        const TQClass_FieldDefs* Fields = Structure ? Structure->GetFieldDefs() : nullptr;
        for (int i = 0; Fields && i < Fields->Count(); ++i) {
            const QString Name = Fields->FieldDef(i)->Field_Name();
            if (!Names.contains(Name)) Names << Name;
        }
    }
    FRecordView->BeginUpdate();
    for (const QString& Name : Names) {
        TQuarvoCxTreeListNode* Row = FRecordView->Root()->AddChild();
        Row->SetImageIndex(FieldImage);
        Row->SetTexts(0, Name);
        // The value is looked up by name, since a name that came from the partner may have no
        // index in this record; a negative index stands for that.
        const int Index = Shown->FindFieldIndex(Name);
        Row->SetTexts(1, Index >= 0 ? Shown->GetValue(Index) : QString());
    }
    if (ShowCompareFrame() && Other) {
        TQuarvoIntegerCollection Different;
        Shown->Compare_GetDifferentFields(Other, Different);
        Other->Compare_GetDifferentFields(Shown, Different);
        for (const int Index : Different)
            if (TQuarvoCxTreeListNode* Row = FRecordView->Root()->Items(Index))
                Row->SetImageIndex(DifferentFieldImage);
    }
    FRecordView->EndUpdate();
}

// ---- the project options of a table description

TQfrm_TableExtOption_MainTab::TQfrm_TableExtOption_MainTab(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), CBShowProjects(new TQuarvoCheckBox(this)), LBProjectNameField(new TQuarvoLabel(this)),
      EDProjectNameField(new TQuarvoEdit(this)) {
    CBShowProjects->setObjectName(QStringLiteral("CBShowProjects"));
    EDProjectNameField->setObjectName(QStringLiteral("EDProjectNameField"));
    CBShowProjects->setText(GetText(10495));
    LBProjectNameField->SetCaption(GetTextColon(10494));
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(8, 8, 8, 8);
    Layout->addWidget(CBShowProjects);
    Layout->addWidget(LBProjectNameField);
    Layout->addWidget(EDProjectNameField);
    Layout->addStretch(1);
    // The clicked signal comes from user action and not from setChecked, whereas textChanged below
    // is also emitted by setText. Filling the edit therefore reaches its handler, which has to
    // check FInSetup.
    connect(CBShowProjects, &QCheckBox::clicked, this, [this] { GuardedCall([&] { CBShowProjectsClick(); }); });
    connect(EDProjectNameField, &QLineEdit::textChanged, this,
            [this] { GuardedCall([&] { EDProjectNameFieldChange(); }); });
    resize(400, 110);
}

TQClass_TableExtOption_MainTab* TQfrm_TableExtOption_MainTab::Options() const {
    return dynamic_cast<TQClass_TableExtOption_MainTab*>(GetPropertyClassObject());
}

void TQfrm_TableExtOption_MainTab::SetupEdits() {
    const TQClass_TableExtOption_MainTab* Shown = Options();
    if (!Shown) return;
    // Without the flag, setText would run EDProjectNameFieldChange and write to the object while
    // the frame is only being filled.
    FInSetup = true;
    CBShowProjects->setChecked(Shown->ShowProjectsInUniqueLocationIDDatabases());
    EDProjectNameField->setText(Shown->ProjectNameField());
    FInSetup = false;
    EDProjectNameField->setEnabled(Shown->ShowProjectsInUniqueLocationIDDatabases());
}

void TQfrm_TableExtOption_MainTab::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
}

// Stores the state at once and lets the name edit follow it. Clearing the box disables the edit
// but leaves its text as it is.
void TQfrm_TableExtOption_MainTab::CBShowProjectsClick() {
    TQClass_TableExtOption_MainTab* Edited = Options();
    if (FInSetup || !Edited) return;
    Edited->SetShowProjectsInUniqueLocationIDDatabases(CBShowProjects->isChecked());
    EDProjectNameField->setEnabled(CBShowProjects->isChecked());
}

// Runs on every change of the text, so the object receives each intermediate state while the user
// types.
void TQfrm_TableExtOption_MainTab::EDProjectNameFieldChange() {
    TQClass_TableExtOption_MainTab* Edited = Options();
    if (FInSetup || !Edited) return;
    Edited->SetProjectNameField(EDProjectNameField->text());
}

void RegisterTableFrames() {
    for (TQ3PropertyFrameClass Frame : {TQFRM_Table::Class(), TQFRM_TableCompareView::Class(),
                                        TQFRM_SingleRecordView::Class(), TQfrm_TableExtOption_MainTab::Class()})
        RegisterPropertyFrameClass(Frame);
}

} // namespace quarvo
