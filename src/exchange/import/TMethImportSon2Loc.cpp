#include "exchange/import/TMethImportSon2Loc.h"

#include "base/QuarvoTexts.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DatabaseProject.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_DataSeqImportFilter.h"
#include "definitions/TQClass_DataSeqImportFiltersDefs.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "editors/objectdata/TDlgDizeBL.h"
#include "platform/DateTime.h"
#include "platform/SysUtils.h"
#include "queries/methods/TQClass_QueryMethod_ImportDataSequences.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/io/QuarvoFiles.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/QuarvoViewHandlers.h"
#include "runtime/ui/TQAction.h"
#include "shell/TDlgShowProtokoll.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/tree/TQOMDB_Database.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "shell/tree/TQOMDB_Objects.h"
#include "shell/tree/TQOMDB_Project.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace quarvo {

namespace {

const QString PileDrivingFilter = QStringLiteral("ROSTSOND");
constexpr int CanCreateOption = 2;
constexpr int GeneralDataTable = 1;

TQuarvoListView* NewList(QWidget* AParent, const QString& AName, bool AHeaders) {
    auto* View = new TQuarvoListView(AParent);
    View->setObjectName(AName);
    View->SetColumnCount(2);
    View->setRootIsDecorated(false);
    View->setHeaderHidden(!AHeaders);
    View->setColumnWidth(0, 260);
    View->setEditTriggers(QAbstractItemView::NoEditTriggers);
    View->setSelectionMode(QAbstractItemView::SingleSelection);
    return View;
}

} // namespace

TMethImportSon2Loc::TMethImportSon2Loc(QWidget* AOwner) : TManagementMethodForm(AOwner), FFilter(GetText(2206)) {
    setObjectName(QStringLiteral("MethImportSon2Loc"));
    LBHelp = AddLabel(QStringLiteral("LBHelp"), QString());

    auto* GBWhat = new QGroupBox(GetText(2452), this);
    GBWhat->setObjectName(QStringLiteral("GBWhat"));
    auto* What = new QVBoxLayout(GBWhat);
    auto* Buttons = new QHBoxLayout;
    BTFiles = new QPushButton(GetText(2189), GBWhat);
    BTFiles->setObjectName(QStringLiteral("BTFiles"));
    BTFolder = new QPushButton(GetText(2190), GBWhat);
    BTFolder->setObjectName(QStringLiteral("BTFolder"));
    for (QPushButton* Button : {BTFiles, BTFolder}) {
        Button->setAutoDefault(false);
        Buttons->addWidget(Button);
    }
    Buttons->addStretch(1);
    What->addLayout(Buttons);
    auto* ChoiceRow = new QHBoxLayout;
    ChoiceRow->addWidget(new QLabel(GetTextColon(2453), GBWhat));
    LBChoice = new QLabel(GetText(2454), GBWhat);
    LBChoice->setObjectName(QStringLiteral("LBChoice"));
    ChoiceRow->addWidget(LBChoice, 1);
    What->addLayout(ChoiceRow);
    Body->addWidget(GBWhat);
    connect(BTFiles, &QPushButton::clicked, this, [this] { GuardedCall([&] { BTFilesClick(); }); });
    connect(BTFolder, &QPushButton::clicked, this, [this] { GuardedCall([&] { BTFolderClick(); }); });

    GBInto = new QGroupBox(GetText(2589), this);
    GBInto->setObjectName(QStringLiteral("GBInto"));
    DescView = NewList(GBInto, QStringLiteral("DescView"), false);
    DescView->setSortingEnabled(true);
    DescView->sortByColumn(0, Qt::AscendingOrder);
    (new QVBoxLayout(GBInto))->addWidget(DescView);
    Body->addWidget(GBInto, 1);
    connect(DescView, &TQuarvoNodeView::NodeSelectionChanged, this, [this] {
        GuardedCall([&] {
            ImpDesc = DescView->SelectedDesc();
            SetControlStatus();
        });
    });

    auto* GBFilter = new QGroupBox(GetText(2581), this);
    GBFilter->setObjectName(QStringLiteral("GBFilter"));
    auto* Filter = new QVBoxLayout(GBFilter);
    FilterView = NewList(GBFilter, QStringLiteral("FilterView"), false);
    Filter->addWidget(FilterView);
    auto* ReductionRow = new QHBoxLayout;
    ReductionRow->addWidget(new QLabel(GetText(2245), GBFilter));
    SEReduction = new QSpinBox(GBFilter);
    SEReduction->setObjectName(QStringLiteral("SEReduction"));
    SEReduction->setRange(0, 500);
    SEReduction->setSingleStep(1);
    SEReduction->setValue(1);
    ReductionRow->addWidget(SEReduction);
    ReductionRow->addStretch(1);
    Filter->addLayout(ReductionRow);
    Body->addWidget(GBFilter, 1);
    connect(FilterView, &TQuarvoNodeView::NodeSelectionChanged, this,
            [this] { GuardedCall([&] { FilterSelected(); }); });

    GBLink = new QGroupBox(GetText(4140), this);
    GBLink->setObjectName(QStringLiteral("GBLink"));
    auto* Link = new QGridLayout(GBLink);
    ObjectLinkVarList = NewList(GBLink, QStringLiteral("ObjectLinkVarList"), true);
    ObjectLinkVarList->SetHeaderTexts({GetText(6301), GetText(6947)});
    ObjectLinkVarList->setColumnWidth(0, 190);
    Link->setContentsMargins(8, 6, 8, 6);
    Link->addWidget(ObjectLinkVarList, 0, 0, 3, 1);
    BTCheckLinks = new QPushButton(GetText(4045), GBLink);
    BTCheckLinks->setObjectName(QStringLiteral("BTCheckLinks"));
    BTCheckLinks->setAutoDefault(false);
    RBOverwrite = new QRadioButton(GetText(4046), GBLink);
    RBOverwrite->setObjectName(QStringLiteral("RBOverwrite"));
    RBOverwrite->setChecked(true);
    RBKeep = new QRadioButton(GetText(4072), GBLink);
    RBKeep->setObjectName(QStringLiteral("RBKeep"));
    Link->addWidget(BTCheckLinks, 0, 1);
    Link->addWidget(RBOverwrite, 1, 1);
    Link->addWidget(RBKeep, 2, 1, Qt::AlignTop);
    Body->addWidget(GBLink, 1);
    connect(ObjectLinkVarList, &TQuarvoNodeView::NodeSelectionChanged, this, [this] {
        GuardedCall([&] {
            ObjectLinkFieldName = ObjectLinkVarList->SelectedDesc();
            SetControlStatus();
        });
    });
    connect(BTCheckLinks, &QPushButton::clicked, this, [this] { GuardedCall([&] { BTCheckLinksClick(); }); });

    AddButtonPair(ButtonOK, QStringLiteral("ButtonOK"), 1688, ButtonClose, QStringLiteral("ButtonClose"), 1659, false,
                  [this] { GuardedCall([&] { ButtonOKClick(); }); });
    SetModeLayout();
    resize(560, 640);
    SetControlStatus();
}

int TMethImportSon2Loc::GetHelpID() {
    return ImportDataSeqType == TImportDataSeqType::ImportDataSeq_UpdateObjects ? 10809 : 2148;
}

bool TMethImportSon2Loc::PrepareNode() {
    TQOM_Elementar* Node = QOMClass();
    CurrentDatabase = Node ? Node->GetDatabase() : nullptr;
    CurrentQuery = nullptr;
    if (!CurrentDatabase) return false;
    if (auto* Query = dynamic_cast<TQOMDB_ObjectQuery*>(Node)) {
        ImportDataSeqType = TImportDataSeqType::ImportDataSeq_UpdateObjects;
        CurrentQuery = Query;
        const QString Chosen = ObjectLinkFieldName;
        ObjectLinkVarList->Clear();
        if (const TQClass_ObjectTypeDefinitions* Definitions = CurrentDatabase->ObjectTypeDefinitions()) {
            TLTO_TabSet Tables;
            Tables.Include(GeneralDataTable);
            Definitions->ListViewUI_GetFieldNamesExt(*ObjectLinkVarList->ListViewHandler(), QString(), Tables,
                                                     {TLTO_BuildFieldListOption::lbtvo_TextFieldsOnly}, 0);
        }
        ObjectLinkFieldName.clear();
        if (TQuarvoTreeNode* Item = Chosen.isEmpty() ? nullptr : ObjectLinkVarList->FindItemByDesc(Chosen)) {
            ObjectLinkVarList->SetCurrentNode(Item);
            ObjectLinkFieldName = Chosen;
        }
    } else if (dynamic_cast<TQOMDB_Objects*>(Node) || dynamic_cast<TQOMDB_Database*>(Node)) {
        ImportDataSeqType = TImportDataSeqType::ImportDataSeq_NewObjects;
        const QString Chosen = ImpDesc;
        FillObjectTypeList();
        ImpDesc.clear();
        if (TQuarvoTreeNode* Item = Chosen.isEmpty() ? nullptr : DescView->FindItemByDesc(Chosen)) {
            DescView->SetCurrentNode(Item);
            ImpDesc = Chosen;
        }
    } else {
        return false;
    }
    SetModeLayout();
    FillFilterList();
    return true;
}

void TMethImportSon2Loc::SetHelpCtrlClassMode(int AHelpMode) {
    FillFilterList();
    LBChoice->setText(QStringLiteral("C:\\ASCIIDATA\\"));
    const bool NewObjects = AHelpMode == 1;
    ImportDataSeqType =
        NewObjects ? TImportDataSeqType::ImportDataSeq_NewObjects : TImportDataSeqType::ImportDataSeq_UpdateObjects;
    SetModeLayout();
    if (NewObjects) FillObjectTypeList();
}

void TMethImportSon2Loc::FillObjectTypeList() {
    DescView->Clear();
    if (QuarvoObjectTypeDefinitions)
        QuarvoObjectTypeDefinitions->ListViewUI_GetObjectTypeNames(*DescView->ListViewHandler(), CanCreateOption,
                                                                   QString());
}

void TMethImportSon2Loc::SetModeLayout() {
    const bool Update = ImportDataSeqType == TImportDataSeqType::ImportDataSeq_UpdateObjects;
    const QString Caption = GetText(Update ? 4035 : 2586);
    setWindowTitle(Caption);
    TracingCaption->setText(Update ? Caption : GetText(2587));
    LBHelp->setText(Update ? GetText(4073) + QLatin1Char(' ') + GetText(4074) + QLatin1Char(' ') + GetText(4075)
                           : GetText(2588));
    GBLink->setVisible(Update);
    GBInto->setVisible(!Update);
}

void TMethImportSon2Loc::FillFilterList() {
    const QString Chosen = ImpFilt;
    FilterView->Clear();
    if (QuarvoDataSeqImportFilters) {
        TStringList Names;
        QuarvoDataSeqImportFilters->GetFilterNames(Names, true);
        FilterView->AddDescItems(Names);
    }
    ImpFilt.clear();
    if (TQuarvoTreeNode* Item = Chosen.isEmpty() ? nullptr : FilterView->FindItemByDesc(Chosen))
        FilterView->SetCurrentNode(Item);
    SetControlStatus();
}

void TMethImportSon2Loc::FilterSelected() {
    ImpFilt = FilterView->SelectedDesc();
    const TQClass_DataSeqImportFilter* Filter = QuarvoDataSeqImportFilters && !ImpFilt.isEmpty()
                                                    ? QuarvoDataSeqImportFilters->GetFilterByDescriptor(ImpFilt)
                                                    : nullptr;
    if (Filter) {
        const bool PileDriving = SameText(Filter->Descriptor(), PileDrivingFilter);
        FFilter = GetText(PileDriving ? 9091 : 2206);
        FileMask = PileDriving ? QStringLiteral("*.PID") : QStringLiteral("*.*");
        SEReduction->setValue(Filter->Reduction() >= 1 ? Filter->Reduction() : 1);
        if (Choose == ChooseFolder) ChooseFolderFiles(AnDir);
    }
    SetControlStatus();
}

void TMethImportSon2Loc::SetControlStatus() {
    if (!ButtonOK) return;
    LBChoice->setText(ImportChoiceText(Choose, FList, AnDir));
    const bool Chosen = Choose != ChooseNothing;
    if (ImportDataSeqType == TImportDataSeqType::ImportDataSeq_UpdateObjects) {
        ButtonOK->setEnabled(Chosen && !ObjectLinkFieldName.isEmpty() && !ImpFilt.isEmpty());
        BTCheckLinks->setEnabled(Chosen && !ObjectLinkFieldName.isEmpty());
    } else {
        ButtonOK->setEnabled(Chosen && !ImpDesc.isEmpty() && !ImpFilt.isEmpty());
        BTCheckLinks->setEnabled(false);
    }
}

void TMethImportSon2Loc::BTFilesClick() {
    if (!ChooseImportFiles(FFilter, AnDir, FList)) return;
    Choose = FList.Count() > 0 ? ChooseFiles : ChooseNothing;
    SetControlStatus();
}

void TMethImportSon2Loc::BTFolderClick() {
    QString Folder;
    if (!SelectFolder(GetText(1658), Folder, QStringLiteral("ImportDataSequences"))) return;
    ChooseFolderFiles(Folder);
}

void TMethImportSon2Loc::ChooseFolderFiles(const QString& AFolder) {
    AnDir = AFolder;
    FList.Clear();
    FindFilesByMasks(AFolder, FileMask, FList, false);
    Choose = FList.Count() > 0 ? ChooseFolder : ChooseNothing;
    SetControlStatus();
}

TQClass_DataSeqImportFilter* TMethImportSon2Loc::PrepareFilter() {
    TQClass_DataSeqImportFilter* Filter = QuarvoDataSeqImportFilters && !ImpFilt.isEmpty()
                                              ? QuarvoDataSeqImportFilters->GetFilterByDescriptor(ImpFilt)
                                              : nullptr;
    if (!Filter) return nullptr;
    if (SameText(Filter->Descriptor(), PileDrivingFilter)) {
        double BaseLine = 0.5;
        if (!ExecuteDizeBaseLineDialog(BaseLine, GetCenterPos())) return nullptr;
        Filter->DizeBaseLine = BaseLine;
    }
    // stored as typed, used as at least 1
    const int Reduction = SEReduction->value();
    Filter->SetReduction(qint16(Reduction));
    Filter->UsedReduction = qint16(qMax(1, Reduction));
    return Filter;
}

void TMethImportSon2Loc::ButtonOKClick() {
    if (!CurrentDatabase || Choose == ChooseNothing) return;
    if (ImportDataSeqType == TImportDataSeqType::ImportDataSeq_NewObjects) {
        ImportNewObjects();
        return;
    }
    // the query first: the filter is prepared (base line asked, reduction written) only for a run that reads
    TQClass_QQQuery* Query = ExecutedLinkQuery();
    if (!Query) return;
    TQClass_DataSeqImportFilter* Filter = PrepareFilter();
    if (!Filter) return;
    Filter->ImportDataSeqMode =
        RBKeep->isChecked() ? TImportDataSeqMode::idsqm_KeepExisting : TImportDataSeqMode::idsqm_OverwriteExisting;
    TStringList Protocol;
    UpdateObjects(*Query, Filter, Protocol);
    MsgDlgRes(2456, 4035, TMsgDlgType::mtInformation);
    ResetChoice();
}

void TMethImportSon2Loc::ImportNewObjects() {
    TQClass_DataSeqImportFilter* Filter = PrepareFilter();
    if (!Filter || ImpDesc.isEmpty()) return;
    TQOM_Elementar* Node = QOMClass();
    auto Group = CreateRoot<TQClass_QQQuery>();
    Group->SetQueryResultType(TQQ_QueryResultType::qqqrt_loc);
    Group->SetQueryExecuteType(TQQ_QueryExecuteType::qqqet_group);
    Group->SetQueryName(GetText(1597) + QLatin1Char(' ') + DateTimeToStr(Now()));
    TQClass_DatabaseProject* Project = Node ? Node->GetProjekt() : nullptr;
    const QString ProjectID = Project ? Project->DatabaseProject_ProjectID() : QString();
    TQClass_QueryMethod_ImportDataSequences::ExecuteImportNewObjects(*CurrentDatabase, *Group, FList, ProjectID,
                                                                     ImpDesc, *Filter);
    if (Node) {
        Node->AddObjectsQuery(*Group);
        if (TQOMDB_Project* ProjectNode = Node->GetProjektKnoten()) ProjectNode->CheckForNewLTP(ImpDesc);
    }
    MsgDlgRes(2456, 2586, TMsgDlgType::mtInformation);
    ResetChoice();
}

TQClass_QQQuery* TMethImportSon2Loc::ExecutedLinkQuery() {
    if (!CurrentQuery) return nullptr;
    TQClass_QQQuery* Query = CurrentQuery->ExecutedObjectQueryNeeded();
    if (!Query || !Query->IsExecuted() || ProgressCancelled) return nullptr;
    return Query;
}

void TMethImportSon2Loc::UpdateObjects(TQClass_QQQuery& AQuery, TQClass_DataSeqImportFilter* AFilter,
                                       TStringList& AProtocol) {
    TQClass_QueryMethod_ImportDataSequences::ExecuteUpdateObjects(*CurrentDatabase, AQuery, FList, AFilter, AProtocol,
                                                                  ObjectLinkFieldName);
}

void TMethImportSon2Loc::BTCheckLinksClick() {
    if (!CurrentDatabase || Choose == ChooseNothing || ObjectLinkFieldName.isEmpty()) return;
    TQClass_QQQuery* Query = ExecutedLinkQuery();
    if (!Query) return;
    TStringList Protocol;
    UpdateObjects(*Query, nullptr, Protocol);
    ShowProtokoll(Protocol, GetText(6634), GetTextColon(6634));
}

void TMethImportSon2Loc::ResetChoice() {
    Choose = ChooseNothing;
    FList.Clear();
    SetControlStatus();
}

void RegisterImportSon2LocWindow() {
    RegisterMethodWindowClass(QStringLiteral("TMethImportSon2Loc"),
                              [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TMethImportSon2Loc(AOwner); });
}

} // namespace quarvo
