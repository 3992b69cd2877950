/*
 * Builds the conversion window and carries out its run, from the source node's projects down to
 * single objects. A drop on the source field sets the source database, a chosen text file sets the
 * project ids and the report folder, and the start button needs both. ConvertProjects then filters
 * and copies project by project, and ConvertProject hands each listed object to ConvertObject,
 * which loads, converts and adds it. The current conversion, the statistic and the protocol lines
 * are fields shared by these steps, so projects and objects have to run one after the other. The
 * statistic and the lines start afresh for each project, while the conversion stays until an
 * object of another type arrives.
 */
#include "plugins/customer/Meth_DBImportQueries.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoDateTexts.h"
#include "base/QuarvoIdentifiers.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_ProjectParams.h"
#include "config/TQClass_QuarvoConfig.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DatabaseProject.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "editors/management/TreeNodeDrop.h"
#include "exchange/conversion/TQClass_ObjectConvertConfig.h"
#include "exchange/conversion/TQClass_QuarvoObjectConverter.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "platform/Paths.h"
#include "platform/SysUtils.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/io/QuarvoFiles.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/TQAction.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/tree/TQOMDB_Database.h"
#include "shell/tree/TQOMDB_Project.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

#include <QCheckBox>
#include <QEvent>
#include <QFileInfo>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace quarvo {

namespace {

// The linked types, the dictionaries and the converter's initialisation all take the type from
// here, so the three cannot drift apart.
const QString DestinationObjectType = QStringLiteral("ABDBSEP3");

// The non-empty lines of a memo.
QStringList MemoLines(const QPlainTextEdit* AMemo) {
    // Lines are trimmed as well, so a memo holding " B1* ", a blank line and "B2" yields "B1*" and
    // "B2".
    QStringList Lines;
    for (const QString& Line : AMemo->toPlainText().split(QLatin1Char('\n')))
        if (!Line.trimmed().isEmpty()) Lines << Line.trimmed();
    return Lines;
}

// Compares whole entries, without wildcards: a project is excluded by its full id, unlike the
// object names, which are matched against patterns.
bool ContainsIgnoringCase(const QStringList& AList, const QString& AText) {
    return AList.contains(AText, Qt::CaseInsensitive);
}

// The progress display is optional; without it the run goes on silently.
void BusyText(const QString& AText) {
    if (QAction) QAction->SetActionTxtInc(AText);
}

void StopBusy() {
    if (QAction) QAction->Stop();
}

} // namespace

// The order matters: first the controls, then the conversion, then the texts and start values that
// write into those controls. An error while the conversion is loaded leaves the constructor, so no
// window exists without a current conversion.
TImportQueriesDlg::TImportQueriesDlg(QWidget* AOwner) : TManagementMethodForm(AOwner) {
    setObjectName(QStringLiteral("ImportQueriesDlg"));
    resize(423, 542);
    // The ids of the list file are to be found by IndexOf in ConvertProject whatever their case.
    FPrjIdList.SetCaseSensitive(false);
    SetMethodPicture(32);

    Edt_SrcDatabase = new QLineEdit(this);
    Edt_SrcDatabase->setObjectName(QStringLiteral("Edt_SrcDatabase"));
    // The field is read-only but takes drops: its text is set by a dropped tree node, never typed,
    // and so agrees with FSrcDatabase.
    Edt_SrcDatabase->setReadOnly(true);
    Edt_SrcDatabase->setAcceptDrops(true);
    Edt_SrcDatabase->installEventFilter(this);
    AddLabel(QStringLiteral("LBHelp"), QString());
    AddLabel(QStringLiteral("LabDatabase"), QString());
    Body->addWidget(Edt_SrcDatabase);

    GBWhat = new QGroupBox(this);
    GBWhat->setObjectName(QStringLiteral("GBWhat"));
    auto* What = new QGridLayout(GBWhat);
    Btn_DB = new QPushButton(GBWhat);
    Btn_DB->setObjectName(QStringLiteral("Btn_DB"));
    Btn_DB->setText(QStringLiteral("..."));
    Lab_Auswahl = new QLabel(GBWhat);
    Lab_Auswahl->setObjectName(QStringLiteral("Lab_Auswahl"));
    Lab_Auswahl->setWordWrap(true);
    Lab_Selected = new QLabel(GBWhat);
    Lab_Selected->setObjectName(QStringLiteral("Lab_Selected"));
    What->addWidget(Btn_DB, 0, 0);
    What->addWidget(Lab_Auswahl, 0, 1);
    What->addWidget(Lab_Selected, 1, 1);
    // Both helpers below advance this counter by reference. Rows 0 and 1 are taken already, the
    // five edits fill rows 2 to 6, the two memos with their labels rows 7 to 10, and the check
    // boxes land in row 11. A control added in between moves the later ones down by itself.
    int Row = 2;
    const auto AddEdit = [&](const char* ALabelName, const char* AEditName) {
        auto* Label = new QLabel(GBWhat);
        Label->setObjectName(QLatin1String(ALabelName));
        auto* Edit = new QLineEdit(GBWhat);
        Edit->setObjectName(QLatin1String(AEditName));
        What->addWidget(Label, Row, 0);
        What->addWidget(Edit, Row, 1);
        ++Row;
        return Edit;
    };
    Edt_Praefix = AddEdit("Lab_Praefix", "Edt_Praefix");
    Edt_Projekt = AddEdit("Lab_Projekt", "Edt_Projekt");
    Edt_ProjektExclude = AddEdit("Lab_PrjExclude", "Edt_ProjektExclude");
    Edt_LocidStart = AddEdit("Lab_StartLocid", "Edt_LocidStart");
    Edt_LocidEnd = AddEdit("Lab_EndLocid", "Edt_LocidEnd");
    const auto AddMemo = [&](const char* ALabelName, const char* AMemoName) {
        auto* Label = new QLabel(GBWhat);
        Label->setObjectName(QLatin1String(ALabelName));
        auto* Memo = new QPlainTextEdit(GBWhat);
        Memo->setObjectName(QLatin1String(AMemoName));
        Memo->setMaximumHeight(60);
        What->addWidget(Label, Row++, 0, 1, 2);
        What->addWidget(Memo, Row++, 0, 1, 2);
        return Memo;
    };
    Mem_Excludes = AddMemo("Lab_Excludes", "Mem_Excludes");
    Mem_ExcludePrj = AddMemo("Lab_ExcludesPrj", "Mem_ExcludePrj");
    auto* Checks = new QHBoxLayout;
    const auto AddCheck = [&](QWidget* AParent, const char* AName, bool AChecked) {
        auto* Box = new QCheckBox(AParent);
        Box->setObjectName(QLatin1String(AName));
        Box->setChecked(AChecked);
        return Box;
    };
    CBx_Casing = AddCheck(GBWhat, "CBx_Casing", true);
    CBx_Sampling = AddCheck(GBWhat, "CBx_Sampling", true);
    CBx_DataSequences = AddCheck(GBWhat, "CBx_DataSequences", true);
    Checks->addWidget(CBx_Casing);
    Checks->addWidget(CBx_Sampling);
    Checks->addWidget(CBx_DataSequences);
    What->addLayout(Checks, Row++, 0, 1, 2);
    What->setColumnStretch(1, 1);
    Body->addWidget(GBWhat);

    GpBCopyOptions = new QGroupBox(this);
    GpBCopyOptions->setObjectName(QStringLiteral("GpBCopyOptions"));
    auto* Copy = new QVBoxLayout(GpBCopyOptions);
    CBxMES = AddCheck(GpBCopyOptions, "CBxMES", false);
    CBxADC = AddCheck(GpBCopyOptions, "CBxADC", false);
    Copy->addWidget(CBxMES);
    Copy->addWidget(CBxADC);
    Body->addWidget(GpBCopyOptions);
    Body->addStretch(1);

    Btn_OK = AddButton(QStringLiteral("Btn_OK"), 0);
    Btn_End = AddButton(QStringLiteral("Btn_End"), 0);
    if (ButtonHelp) ButtonHelp->hide();

    // The handlers run inside GuardedCall because Qt does not support exceptions that leave a
    // slot, and a run passes its errors on by throwing.
    connect(Btn_DB, &QPushButton::clicked, this, [this] { GuardedCall([&] { Btn_DBClick(); }); });
    connect(Btn_OK, &QPushButton::clicked, this, [this] { GuardedCall([&] { Btn_OKClick(); }); });
    connect(Btn_End, &QPushButton::clicked, this, [this] { GuardedCall([&] { Btn_EndClick(); }); });
    for (QLineEdit* Edit : {Edt_Projekt, Edt_ProjektExclude, Edt_LocidStart, Edt_LocidEnd})
        connect(Edit, &QLineEdit::textChanged, this, [this] { SetControls(); });

    // the conversion of the network's object type
    FDBData_Object = CreateRoot<TQClass_DBData_Object>();
    FObjectConvertConfig = CreateRoot<TQClass_ObjectConvertConfig>();
    try {
        FObjectConvertConfig->LoadStandard();
    } catch (const std::exception& E) {
        ReRaiseWithMessageRes(E, 1, 6100, {}, TQuarvoErrorCategorie::EC_Unknown, -1);
    }
    // The objects choose their conversion by their own type later, but one is needed now: it
    // supplies the options that SetQueryFile and Btn_OKClick write to before any object has been
    // read.
    const QString ObjectType = NetworkObjectType();
    TQClass_ObjectConversion* Conversion = FObjectConvertConfig->GetObjectConversion(ObjectType);
    if (!Conversion) throw EQuarvoError::CreateResFmt(6097, {ObjectType});
    UseConversion(Conversion);

    CreateHintsAndTags();
    Edt_Praefix->setText(QStringLiteral("BL"));
    Edt_LocidStart->setText(QStringLiteral("0"));
    Edt_LocidEnd->setText(QStringLiteral("10000"));
    Lab_Auswahl->setText(QLatin1Char('<') + GetText(2454) + QLatin1Char('>'));
    SetControls();
    // the first object of the first run looks up the conversion of its own type
    FUsedLoctype.clear();
}

// Defined here, where the classes held by the unique_ptr members are complete; the header only
// declares them forward.
TImportQueriesDlg::~TImportQueriesDlg() = default;

void TImportQueriesDlg::CreateHintsAndTags() {
    if (!Edt_SrcDatabase) return; // the base's call, before the controls exist
    setWindowTitle(QStringLiteral("SEP1-SEP3-Konvertierung"));
    QFont Bold = TracingCaption->font();
    Bold.setBold(true);
    Bold.setUnderline(true);
    TracingCaption->setFont(Bold);
    TracingCaption->setText(QStringLiteral("SEP1-SEP3-Konvertierung auf DB-Ebene"));
    // Labels are found by object name, so a name here has to equal the one given in the
    // constructor; a label that is not found is passed over without an error.
    const auto SetLabel = [this](const char* AName, const QString& AText) {
        if (auto* Label = findChild<QLabel*>(QLatin1String(AName))) Label->setText(AText);
    };
    SetLabel("LBHelp", QStringLiteral("Wählen Sie eine Datenbank aus, deren Projekte bzw. Abfragen nach SEP3 "
                                      "kovertiert werden sollen."));
    SetLabel("LabDatabase", GetText(7667));
    SetLabel("Lab_Praefix", GetText(7842));
    SetLabel("Lab_Projekt", QStringLiteral("nur dieses Projekt:"));
    SetLabel("Lab_PrjExclude", QStringLiteral("dieses Projekt nicht:"));
    SetLabel("Lab_StartLocid", QStringLiteral("Start LOCID"));
    SetLabel("Lab_EndLocid", QStringLiteral("End LOCID"));
    SetLabel("Lab_Excludes", QStringLiteral("Auszuschließende Bohrungen (Namens-Wildcard)"));
    SetLabel("Lab_ExcludesPrj", QStringLiteral("Auszuschließende Projekte (PRJ_ID)"));
    CBx_Casing->setText(QStringLiteral("Ausbaudaten"));
    CBx_Sampling->setText(QStringLiteral("Probendaten"));
    CBx_DataSequences->setText(QStringLiteral("Sondierungsdaten"));
    GpBCopyOptions->setTitle(GetText(6611));
    CBxMES->setText(GetText(7374));
    CBxADC->setText(GetText(2968));
    Btn_OK->setText(QStringLiteral("Starten"));
    Btn_End->setText(QStringLiteral("Beenden"));
}

// The switches are tested one after the other without an else, so the last one that is on wins:
// with NetworkWUSK and NetworkDOLK both on the result is "KEVNHA". With no switch on, or without a
// configuration, the first value stays.
QString TImportQueriesDlg::NetworkObjectType() {
    QString Type = QStringLiteral("SSGBENV1");
    const TQClass_QuarvoConfigSpecialFunctions* Special =
        QuarvoConfig ? QuarvoConfig->GetConfigSpecialFunctions() : nullptr;
    if (!Special) return Type;
    if (Special->NetworkWUSK) Type = QStringLiteral("SSGMVPST");
    if (Special->NetworkKolven) Type = QStringLiteral("SSGYOVBL");
    if (Special->NetworkWESKB) Type = QStringLiteral("PUSNSTV2");
    if (Special->NetworkDOLK) Type = QStringLiteral("KEVNHA");
    return Type;
}

// The conversion and the three pointers taken from it change together, so that an object is never
// converted with the options of one type and the transformers of another.
void TImportQueriesDlg::UseConversion(TQClass_ObjectConversion* AConversion) {
    FObjectConversion = AConversion;
    FObjectConvertOptions = AConversion->ObjectConvertOptions();
    FDictTransformer = AConversion->GenCodeTransformer();
    FSvzTransformer = AConversion->SvzCodeTransformer();
}

// Later database nodes are accepted too but change nothing, so a selection moved in the tree
// cannot redirect a window already in use.
bool TImportQueriesDlg::PrepareNode() {
    auto* Node = dynamic_cast<TQOMDB_Database*>(QOMClass());
    if (!Node) return false;
    if (!FDstDBNode) {
        FDstDBNode = Node;
        FDstDatabase = Node->FDatabase;
    }
    return true;
}

// A list file is required even when Edt_Projekt names a single project, since the file also fixes
// the report folder.
void TImportQueriesDlg::SetControls() {
    Btn_OK->setEnabled(!FQueryFile.isEmpty() && !Edt_SrcDatabase->text().isEmpty());
}

// Asking for the node's own command restricts the sources to nodes on which this window could be
// started itself. GetMethodList is called ahead of the question because HasMethodInList looks into
// the node's list.
bool TImportQueriesDlg::Edt_SrcDatabaseDragOver(QObject* ASource) const {
    TQOM_Elementar* Node = DraggedTreeNode(ASource);
    if (!Node) return false;
    Node->GetMethodList();
    return Node->HasMethodInList(TMethodIdent::CWT_ImportQueries);
}

// Repeats the test of the drag, so a drop that was not announced by an accepted drag is held to
// the same rule. Database and database node are both asked of the dropped node; without a database
// the text becomes empty and the start button stays disabled.
void TImportQueriesDlg::Edt_SrcDatabaseDragDrop(QObject* ASource) {
    if (!Edt_SrcDatabaseDragOver(ASource)) return;
    TQOM_Elementar* Node = DraggedTreeNode(ASource);
    FSrcDatabase = Node->GetDatabase();
    FSrcDBNode = Node->GetDataBaseKnoten();
    Edt_SrcDatabase->setText(FSrcDatabase ? FSrcDatabase->DatabaseName() : QString());
    SetControls();
}

// Only events of the source field are offered to the drop handling. A handled one ends here with
// true, and everything else goes on to the base class.
bool TImportQueriesDlg::eventFilter(QObject* AWatched, QEvent* AEvent) {
    if (AWatched == Edt_SrcDatabase &&
        HandleTreeNodeDrop(
            AEvent, [this](QObject* ASource) { return Edt_SrcDatabaseDragOver(ASource); },
            [this](QObject* ASource, QEvent*) { Edt_SrcDatabaseDragDrop(ASource); }))
        return true;
    return TManagementMethodForm::eventFilter(AWatched, AEvent);
}

void TImportQueriesDlg::Btn_DBClick() {
    TEIO_OpenName Dialog;
    Dialog.Filters.Add(QStringLiteral("Abfragedefinition ") + GetText(8619));
    Dialog.FileName = FQueryFile;
    if (!Dialog.Execute(this)) return;
    SetQueryFile(Dialog.FileName);
}

void TImportQueriesDlg::SetQueryFile(const QString& AFileName) {
    TStringList Lines;
    // Loading comes before any field changes, so an exception here leaves the former file, folder
    // and ids in force.
    Lines.LoadFromFile(AFileName);
    FQueryFile = AFileName;
    FListPath = IncludeTrailingPathDelimiter(QFileInfo(AFileName).absolutePath());
    if (FObjectConvertOptions) FObjectConvertOptions->SetReportPath(FListPath);
    Lab_Auswahl->setText(AFileName);
    FPrjIdList.Clear();
    // Every line goes into the list, including the first two, which are read below as a table and
    // a column name.
    for (int i = 0; i < Lines.Count(); ++i) FPrjIdList.Add(Lines.Strings(i));
    Lab_Selected->clear();
    // The label counts the ids without the two heading lines: a file of five lines gives
    // "table.column: 3". With two lines or fewer the label stays empty, yet the lines still act as
    // a filter in ConvertProject.
    if (FPrjIdList.Count() > 2) {
        FAskTab = FPrjIdList.Strings(0);
        FAskCol = FPrjIdList.Strings(1);
        Lab_Selected->setText(FAskTab + QLatin1Char('.') + FAskCol + QStringLiteral(": ") +
                              QString::number(FPrjIdList.Count() - 2) + QLatin1Char(' ') + GetText(2991));
    }
    SetControls();
}

void TImportQueriesDlg::Btn_OKClick() {
    FStart = Now();
    // The destination has to know the measurement data types before ConvertObject adds objects
    // together with their measurements. Within one and the same database there is nothing to carry
    // over, so the step is left out.
    if (CBxMES->isChecked() && FDstDatabase && FSrcDatabase && FDstDatabase != FSrcDatabase) {
        FDstDatabase->STRUCTURE_PrepareDatabase();
        FDstDatabase->MEASUREMENTS_AddDataTypes(*FSrcDatabase, QString());
    }
    if (FObjectConvertOptions) {
        FObjectConvertOptions->SetCasing(CBx_Casing->isChecked());
        FObjectConvertOptions->SetSampling(CBx_Sampling->isChecked());
        FObjectConvertOptions->SetDataSequences(CBx_DataSequences->isChecked());
    }
    ConvertProjects();
}

void TImportQueriesDlg::Btn_EndClick() {
    // The close request is posted rather than carried out, so this click handler has returned
    // before the window goes away.
    PostToMainWindow(MQ3_TryCloseMethod, LPARAM(MIdent));
}

// " 12 " gives 12, while an empty text or "12a" gives -1. ConvertObject applies a bound only from
// 0 upwards, so -1, like any negative number typed in, means no limit on that side.
int TImportQueriesDlg::BoundOf(const QString& AText) {
    bool Ok = false;
    const int Value = AText.trimmed().toInt(&Ok);
    return Ok ? Value : -1;
}

QString TImportQueriesDlg::ProtocolFileName(const QString& AProjectID) {
    return ValidFileName(AProjectID) + QStringLiteral(".txt");
}

// The position is the object's index in the project's location list, counted from 0, and not its
// LOCID: the third object of project "ABC" gives "ABC_2.txt".
QString TImportQueriesDlg::ErrorFileName(const QString& AProjectID, int APosition) {
    return ValidFileName(AProjectID) + QLatin1Char('_') + QString::number(APosition) + QStringLiteral(".txt");
}

void TImportQueriesDlg::ConvertProjects() {
    if (!FSrcDBNode || !FSrcDatabase || !FDstDatabase) return;
    const int StartBound = BoundOf(Edt_LocidStart->text());
    const int EndBound = BoundOf(Edt_LocidEnd->text());
    // Only a text of exactly six characters counts as a single project; any other length leaves
    // the ids of the file in force. The replacement is made in the field itself, so the file's ids
    // return only when a file is set again.
    if (Edt_Projekt->text().size() == 6) {
        FPrjIdList.Clear();
        FPrjIdList.Add(Edt_Projekt->text().toUpper());
    }
    if (QuarvoDictionaryRegistration) QuarvoDictionaryRegistration->SEP3_PrepareDicsForConv();
    // The node is expanded before its Items are read below, since the run takes its projects from
    // the child nodes of the tree.
    FSrcDBNode->TreeViewUI_ExpandNode(false);
    auto SrcProjects = CreateRoot<TQClass_ProjectList>();
    auto DstProjects = CreateRoot<TQClass_ProjectList>();
    FSrcDatabase->PRJMAN_ReadProjectList(*SrcProjects, true, true);
    FDstDatabase->PRJMAN_ReadProjectList(*DstProjects, true, true);
    // Applies when no list file has been set; the reports then go into the folder of the
    // destination's database file.
    if (FListPath.isEmpty())
        FListPath =
            IncludeTrailingPathDelimiter(QFileInfo(FDstDatabase->Connection().DesktopDBFileName()).absolutePath());
    // the children as they are now: the run adds none to the source node
    std::vector<TQOMDB_Project*> Projects;
    for (TQ_Object* Child : FSrcDBNode->Items())
        if (auto* Project = dynamic_cast<TQOMDB_Project*>(Child)) Projects.push_back(Project);
    if (QAction) QAction->Start(2558, FSrcDBNode->Count() + 1, {TQDActionOption::qdaOpt_AllowCancel});
    // The progress display started above has to be stopped on an error too, before the exception
    // travels on to the guarded call.
    try {
        bool Stop = false;
        for (TQOMDB_Project* Node : Projects) {
            // Cancelling takes effect between projects here and between objects in ConvertProject;
            // an object once begun is finished.
            if (ProgressCancelled || Stop) break;
            ConvertProject(*Node, *DstProjects, StartBound, EndBound, Stop);
        }
    } catch (...) {
        StopBusy();
        throw;
    }
    StopBusy();
}

// A project passes the filters first and is created in the destination only after them, so a
// project filtered out leaves no trace there. The protocol is written last, after the destination
// project has been closed.
void TImportQueriesDlg::ConvertProject(TQOMDB_Project& ANode, const TQClass_ProjectList& ADstProjects, int AStartBound,
                                       int AEndBound, bool& AStop) {
    // P1, P2
    BusyText(ANode.GetUserClassName());
    ANode.TreeViewUI_ExpandNode(false);
    const QString ProjectID = ANode.PRJ_ID();
    // P3 to P6
    if (FPrjIdList.Count() > 0 && FPrjIdList.IndexOf(ProjectID) < 0) return;
    if (ContainsIgnoringCase(MemoLines(Mem_ExcludePrj), ProjectID)) return;
    if (ProjectID == Edt_ProjektExclude->text().toUpper()) return;
    // The destination's projects were read once before the run, so projects created during the run
    // do not appear in this list.
    if (ADstProjects.FindProjectParams(ProjectID)) return;
    // P7
    FStatistic.Reset();
    FStatistic.PrjStart = Now();
    FConvLines.Clear();
    TQClass_DatabaseProject* NewProject = FDstDatabase->PROJECT_Add();
    // Tells the exits below whether the inner progress display is running, so that each of them
    // stops it just once and leaves the outer one of ConvertProjects alone.
    bool NestedBusy = false;
    int Objects = 0;
    try {
        TQClass_ProjectParams& Params = *NewProject->ProjectParams();
        Params.AssignClass(ANode.ProjectParams());
        // Set after the copy, because the parameters come from the source project while the new
        // one belongs to the destination database.
        Params.SetPrjDatabaseName(FDstDatabase->DatabaseName());
        FDstDatabase->PROJECT_Create(Params);
        FDstDatabase->PROJECT_Open(*NewProject);
        FDstDatabase->OBJECT_PrepareLinkedObjectTypes(DestinationObjectType, nullptr, ProjectID, {}, nullptr, nullptr);
        FDstDatabase->DICTIONARY_LoadObjectTypeDictionaries(
            DestinationObjectType, {TDictionaryLoadOption::dilopt_CheckObjectTypeInstalled}, nullptr, nullptr);
        // A cancel during the preparation ends the run through AStop and writes no protocol. A
        // cancel in the object loop further down takes another way: the project is closed normally
        // and the protocol covers the objects done so far.
        if (ProgressCancelled) {
            FDstDatabase->PROJECT_Close(*NewProject);
            AStop = true;
            return;
        }
        // P8
        if (QAction) {
            QAction->Start(ANode.GetUserClassName(), 0, {TQDActionOption::qdaOpt_AllowCancel});
            NestedBusy = true;
        }
        auto List = CreateRoot<TQClass_Table>();
        FSrcDatabase->PROJECT_GetLocationList(ProjectID, *List);
        // A source project without objects still exists in the destination afterwards, but gets no
        // protocol.
        if (List->RecordCount() == 0) {
            if (NestedBusy) StopBusy();
            FDstDatabase->PROJECT_Close(*NewProject);
            return;
        }
        // The inner display was started with 0, before the number of objects was known.
        if (QAction) QAction->SetMax(List->RecordCount());
        for (int i = 0; i < List->RecordCount() && !ProgressCancelled; ++i) {
            const TQClass_Record& R = *List->GetRecord(i);
            // The count takes in objects that failed, because ConvertObject returns true for them
            // as well. Of 10 rows with 3 outside the bounds and 2 failing in the conversion, 7 are
            // counted.
            if (ConvertObject(*NewProject, ProjectID, i, R.GetValueInt(QStringLiteral("LOCID")),
                              R.GetValue(QStringLiteral("LOCTYPE")), R.GetValue(QStringLiteral("LONGNAME")),
                              AStartBound, AEndBound))
                ++Objects;
        }
        // P9
        if (NestedBusy) StopBusy();
        // Cleared before the close, so that an exception from PROJECT_Close does not make the
        // handler stop the outer display as well.
        NestedBusy = false;
        FDstDatabase->PROJECT_Close(*NewProject);
        NewProject = nullptr;
    } catch (...) {
        if (NestedBusy) StopBusy();
        if (NewProject) FDstDatabase->PROJECT_Close(*NewProject);
        FConvLines.Clear();
        throw;
    }
    // Reached only when the object loop has ended without an exception. The figures for layers and
    // sublayers come from the converter by way of FStatistic, the number of objects from the loop;
    // below the rule of 30 equals signs follow the converter's own lines.
    TStringList Protocol;
    Protocol.Add(QStringLiteral("S3ConvProtokoll: 1.1"));
    Protocol.Add(QStringLiteral("Start: ") + DateTimeToText(FStatistic.PrjStart));
    Protocol.Add(QStringLiteral("Ende:  ") + DateTimeToText(Now()));
    Protocol.Add(QStringLiteral("Anzahl der Bohrungen:  ") + QString::number(Objects));
    Protocol.Add(QStringLiteral("Schichtanzahl: \t") + QString::number(FStatistic.LayerCnt));
    Protocol.Add(QStringLiteral("davon \t") + QString::number(FStatistic.succLayerCnt) + QStringLiteral(" OK"));
    Protocol.Add(QStringLiteral("und \t") + QString::number(FStatistic.ErrLayerCnt) + QStringLiteral(" fehlerhaft."));
    Protocol.Add(QString());
    Protocol.Add(QStringLiteral("Subschichten: \t") + QString::number(FStatistic.SubLayerCnt));
    Protocol.Add(QStringLiteral("davon \t") + QString::number(FStatistic.succSubLayerCnt) + QStringLiteral(" OK"));
    Protocol.Add(QStringLiteral("und \t") + QString::number(FStatistic.ErrSubLayerCnt) +
                 QStringLiteral(" fehlerhaft."));
    Protocol.Add(QString(30, QLatin1Char('=')));
    Protocol.Add(QString());
    for (int i = 0; i < FConvLines.Count(); ++i) Protocol.Add(FConvLines.Strings(i));
    FConvLines.Clear();
    Protocol.SaveToFile(FListPath + ProtocolFileName(ProjectID));
}

// The cheap tests on number, type and name come first and return false, so an object passed over
// is never loaded. From the conversion on the result is true, whether or not it succeeds.
bool TImportQueriesDlg::ConvertObject(TQClass_DatabaseProject& ANewProject, const QString& AProjectID, int APosition,
                                      int AObjectID, const QString& AObjectType, const QString& ALongName,
                                      int AStartBound, int AEndBound) {
    // O1: the numbers compare as signed 16-bit values
    const qint16 Number = qint16(AObjectID);
    if (AStartBound >= 0 && Number < AStartBound) return false;
    if (AEndBound >= 0 && Number > AEndBound) return false;
    // O2
    if (AObjectType.compare(FUsedLoctype, Qt::CaseInsensitive) != 0) {
        TQClass_ObjectConversion* Conversion = FObjectConvertConfig->GetObjectConversion(AObjectType);
        if (!Conversion) return false;
        FUsedLoctype = AObjectType;
        UseConversion(Conversion);
    }
    // O3
    BusyText(ALongName);
    // The patterns are tested against the name from the location list, not the substitute name
    // formed below: "B1*" excludes "B12", and "B?" excludes "B7" but not "B12".
    for (const QString& Pattern : MemoLines(Mem_Excludes))
        if (MatchWildcard(ALongName, Pattern, QLatin1Char('*'), QLatin1Char('?'), false)) return false;
    // O4
    auto Source = TQClass_QuarvoObject::Database_Create(FSrcDatabase);
    // Loading stands outside the try blocks, so an error here ends the whole run, whereas a failed
    // conversion or add costs only this object.
    FDBData_Object->OBJECT_LoadData(*FSrcDatabase, *Source, AProjectID, AObjectID);
    TStringList ErrLines;
    // O5
    QString Name = ALongName;
    // The substitute name serves only the heading of the error file. BPKTKARTE "1234", LFD_ARNUM
    // "7" and ARFACH "X" give "1234/0007/X"; without ARFACH the LONGNAME field of the loaded
    // object is taken.
    if (Name.isEmpty()) {
        const QString Fach = Source->GENDATA_GetFieldContent(QStringLiteral("ARFACH"));
        if (!Fach.isEmpty())
            Name = Source->GENDATA_GetFieldContent(QStringLiteral("BPKTKARTE")) + QLatin1Char('/') +
                   QStringLiteral("%1").arg(
                       StrToInt(Source->GENDATA_GetFieldContent(QStringLiteral("LFD_ARNUM")).trimmed()), 4, 10,
                       QLatin1Char('0')) +
                   QLatin1Char('/') + Fach;
        else
            Name = Source->GENDATA_GetFieldContent(QStringLiteral("LONGNAME"));
    }
    // Prepared in advance but written only by WriteErrorFile, so an object that succeeds leaves no
    // file.
    ErrLines.Add(QStringLiteral("aktuelle Bohrung: ") + Name);
    // O6
    auto Converter = CreateRuntime<TQClass_QuarvoObjectConverter>(FDstDatabase);
    // A failure in this block returns at once, so a half-converted object never reaches
    // OBJECT_Add.
    try {
        Converter->CONVERT_InitTransformer(FDictTransformer);
        Converter->RUNTIME_InitialisationNewInProject(ANewProject.ProjectParams()->PrjGUID(), AProjectID, 0,
                                                      FDstDatabase->ObjectTypeDefinitions(), DestinationObjectType);
        Converter->CONVERT_SEPToSEP3(*Source, FConvLines, FStatistic, FObjectConvertOptions, FSvzTransformer);
    } catch (const std::exception& E) {
        WriteErrorFile(AProjectID, APosition, ErrLines, E);
        return true;
    }
    // O7
    try {
        // The converter was initialised with the object number 0. The source's number is set here
        // and kept by ObjectOption_UseObjectID, so the object has the same LOCID in both
        // databases; documents and measurements go along only when their boxes are ticked.
        Converter->Params()->SetLocationID(Source->Params()->LocationID());
        TAddObjectOptions Options{TAddObjectOption::ObjectOption_UseObjectID};
        if (CBxADC->isChecked()) Options.Include(TAddObjectOption::DocumentOption_HandleDocuments);
        if (CBxMES->isChecked()) Options.Include(TAddObjectOption::MeasurementOption_HandleMeasurements);
        const TFormulaCalculationOptions Formulas{TFormulaCalculationOption::trecfcopt_ObjectTable,
                                                  TFormulaCalculationOption::trecfcopt_ObjectIgnoreEventFields};
        TStringList SourceTypes;
        SourceTypes.Add(Source->ObjectDescriptor());
        FDBData_Object->OBJECT_Add(FSrcDatabase, *FDstDatabase, *Converter, AProjectID, Options, Formulas, SourceTypes);
    } catch (const std::exception& E) {
        // Uses the same file name as a failed conversion; the two cannot collide, because a failed
        // conversion has already returned.
        WriteErrorFile(AProjectID, APosition, ErrLines, E);
    }
    // O8
    return true;
}

// Appends to the caller's lines, below the object's name, and so changes AErrLines. A later run
// over the same project and position writes to the same file name.
void TImportQueriesDlg::WriteErrorFile(const QString& AProjectID, int APosition, TStringList& AErrLines,
                                       const std::exception& E) {
    AErrLines.Add(QString());
    ErrorLinesToStrings(E, AErrLines);
    AErrLines.SaveToFile(FListPath + ErrorFileName(AProjectID, APosition));
}

// The class by name; the command's row in the method table offers it only while DBSep3Convert is on.
void RegisterImportQueriesClass() {
    // The window is created through this function by its class name, so that string has to stay
    // the same even if the C++ class is renamed.
    RegisterMethodWindowClass(QStringLiteral("TImportQueriesDlg"),
                              [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TImportQueriesDlg(AOwner); });
}

} // namespace quarvo
