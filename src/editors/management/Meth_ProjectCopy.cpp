/*
 * Copies one project, or all projects of a database, into a target database, with measurement
 * values and documents as options. In both windows PrepareNode takes the source from the tree
 * node, and OK does nothing without it. For the single copy, InitAfterShow then reads what the
 * source project holds and sets up the option nodes, whose state is passed on to the transfer
 * object. Both OK handlers open the target, make their checks, build an options word and describe
 * each project in a TProjectCopyRun for CopyProjectInOneTransaction. The single copy prepares new
 * project parameters, while the copy of all projects passes on those of each source project.
 */
#include "editors/management/Meth_ProjectCopy.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_ProjectParams.h"
#include "core/TQClass_StringList.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DatabaseProject.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "editors/management/Meth_ProjectCreate.h"
#include "editors/management/ProjectCopyRun.h"
#include "editors/management/TDlgShowCopyDiffs.h"
#include "editors/management/TDlg_ShowDataTypeDiffs.h"
#include "editors/management/TQClass_QuarvoObjectTransfer.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "platform/SysUtils.h"
#include "runtime/Q3_TCIdentifiers.h"
#include "runtime/io/TPTO_Protokoll.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/TQAction.h"
#include "shell/tree/TQOMDB_Database.h"
#include "shell/tree/TQOMDB_Databases.h"
#include "shell/tree/TQOMDB_Project.h"
#include "ui/controls/QE_DevExListViewHandler.h"
#include "ui/controls/QuarvoCxTreeList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quarvo {

namespace {

// The busy mouse pointer for the scope.
class TBusyPointer {
public:
    // Qt keeps override pointers on a stack, so each set needs exactly one restore. The destructor
    // gives it on every way out of the scope, early returns and exceptions included.
    TBusyPointer() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TBusyPointer() { QGuiApplication::restoreOverrideCursor(); }
    // A copied object would restore a second time and so take away the override of an enclosing
    // scope.
    TBusyPointer(const TBusyPointer&) = delete;
    TBusyPointer& operator=(const TBusyPointer&) = delete;
};

QLineEdit* NewEdit(QWidget* AParent, const char* AName, int AMaxLength) {
    auto* Edit = new QLineEdit(AParent);
    Edit->setObjectName(QLatin1String(AName));
    // The limit also holds for texts set by the program: Qt cuts off what setText passes beyond
    // it.
    Edit->setMaxLength(AMaxLength);
    return Edit;
}

QComboBox* NewList(QWidget* AParent, const char* AName) {
    auto* List = new QComboBox(AParent);
    List->setObjectName(QLatin1String(AName));
    // Without free typing the current text is either one of the entries or, at index -1, empty.
    // ListCode relies on this when it turns the text back into a code.
    List->setEditable(false);
    return List;
}

// The database node's database, its node expanded (which opens it); whether its connection was open before.
bool OpenTarget(TQOMDB_Database& ANode) {
    // Must be read before the expansion, which opens the database; afterwards the earlier state
    // could no longer be told. MeasurementOptions needs it.
    const bool WasOpen = ANode.DatabaseIsOpen();
    ANode.TreeViewUI_ExpandNode(false);
    return WasOpen;
}

// The measurement-value part of the options word, after the data-type check; false when the user cancelled it.
bool MeasurementOptions(TQClass_Database& ASource, TQClass_Database& ATarget, bool ATargetWasOpen,
                        const TStringList& AObjectTypes, quint16& AWord) {
    // The start value 448 is 256 + 128 + 64. The check below works on the options made from it and
    // may change them; if it leaves them alone the word comes back as 448, and a caller that also
    // copies documents adds 4 and gets 452.
    AWord = 448;
    // Only a target that was open before this run and is not empty loads its measurement system
    // data here, ahead of the comparison of data types.
    if (ATargetWasOpen && !ATarget.INFO_IsEmptyDatabase()) ATarget.MEASUREMENTS_LoadSystemData();
    TAddObjectOptions Options = TAddObjectOptions::FromUInt64(AWord);
    // After a cancel AWord still holds 448, so a caller must give up on false and not use the
    // word.
    if (!CheckDataTypeDiffs(ASource, ATarget, AObjectTypes, Options)) return false;
    AWord = quint16(Options.ToUInt64());
    return true;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Copy one project

TMethProjectCopy::TMethProjectCopy(QWidget* AOwner)
    : TManagementMethodForm(AOwner), FQuarvoObjectTransfer(CreateRoot<TQClass_QuarvoObjectTransfer>()) {
    setObjectName(QStringLiteral("MethProjectCopy"));
    resize(456, 615);
    setWindowTitle(GetText(2358));
    TracingCaption->setText(GetText(2359));
    SetMethodPicture(16);
    LBHelp = AddLabel(QStringLiteral("LBHelp"), GetText(1695));
    LBDB = AddLabel(QStringLiteral("LBDB"), GetTextColon(2361));
    DBCBox = NewList(this, "DBCBox");
    Body->addWidget(DBCBox);
    // The activated signal comes only from a choice by the user, not from setCurrentIndex.
    // PrepareNode therefore sets the target node itself as well as the shown entry.
    connect(DBCBox, &QComboBox::activated, this, [this](int) { GuardedCall([&] { DBCBoxChange(); }); });

    GBDefault = new QGroupBox(GetText(2044), this);
    GBDefault->setObjectName(QStringLiteral("GBDefault"));
    auto* Standard = new QFormLayout(GBDefault);
    EPrjName = NewEdit(GBDefault, "EPrjName", 40);
    EPrjAlias = NewEdit(GBDefault, "EPrjAlias", 40);
    EPrjAutor = NewEdit(GBDefault, "EPrjAutor", 20);
    Standard->addRow(GetText(2046), EPrjName);
    Standard->addRow(GetTextColon(2047), EPrjAlias);
    Standard->addRow(GetTextColon(2048), EPrjAutor);
    Body->addWidget(GBDefault);

    GBKovra = new QGroupBox(GetText(2044), this);
    GBKovra->setObjectName(QStringLiteral("GBKovra"));
    auto* Kovra = new QFormLayout(GBKovra);
    EDF_Name = NewEdit(GBKovra, "EDF_Name", 40);
    EDF_Report = NewEdit(GBKovra, "EDF_Report", 30);
    EDF_Title = NewEdit(GBKovra, "EDF_Title", 80);
    EDF_Client = NewEdit(GBKovra, "EDF_Client", 80);
    EDF_Autor = NewEdit(GBKovra, "EDF_Autor", 30);
    EDF_GeoPos = NewList(GBKovra, "EDF_GeoPos");
    EDF_BB_Client = NewList(GBKovra, "EDF_BB_Client");
    EDF_BB_Contr = NewList(GBKovra, "EDF_BB_Contr");
    EDF_BB_LTP = NewList(GBKovra, "EDF_BB_LTP");
    Kovra->addRow(GetTextColon(3361), EDF_Name);
    Kovra->addRow(GetTextColon(3362), EDF_Report);
    Kovra->addRow(GetTextColon(7742), EDF_Title);
    Kovra->addRow(GetTextColon(7743), EDF_BB_Client);
    Kovra->addRow(QString(), EDF_Client);
    Kovra->addRow(QStringLiteral("Contractor:"), EDF_BB_Contr);
    Kovra->addRow(QStringLiteral("LTP Standard:"), EDF_BB_LTP);
    Kovra->addRow(GetTextColon(7744), EDF_GeoPos);
    Kovra->addRow(GetTextColon(2048), EDF_Autor);
    GBKovra->setVisible(false);
    Body->addWidget(GBKovra);
    // Choosing a listed client copies its text into the free client field and locks that field;
    // choosing the blank entry empties and unlocks it. Since only a user's choice triggers this,
    // PrepareKovra can select a stored client without overwriting the stored free text.
    connect(EDF_BB_Client, &QComboBox::activated, this, [this](int) {
        GuardedCall([&] {
            EDF_Client->setText(EDF_BB_Client->currentText());
            EDF_Client->setEnabled(EDF_BB_Client->currentText().isEmpty());
        });
    });

    GpBCopyOptions = new QGroupBox(GetText(6611), this);
    GpBCopyOptions->setObjectName(QStringLiteral("GpBCopyOptions"));
    auto* Options = new QVBoxLayout(GpBCopyOptions);
    Options->setContentsMargins(8, 7, 8, 7);
    FOptionsTreeList = new TQuarvoCxTreeList(GpBCopyOptions);
    FOptionsTreeList->setObjectName(QStringLiteral("FOptionsTreeList"));
    FOptionsTreeList->AddColumn(1545);
    FOptionsTreeList->AddColumn(2806);
    // The hidden second column carries the code of each layer version, which ButtonOKClick reads
    // back; the visible first column has the text only.
    FOptionsTreeList->setColumnHidden(1, true);
    FOptionsTreeList->setHeaderHidden(true);
    FOptionsTreeList->Root()->SetCheckGroup(true);
    using enum CPR_PropertiesImages;
    FOptionNodeData = FOptionsTreeList->AddCheckItem(nullptr, 8725, int(I_LocHasINVADC), false);
    FOptionNodeData->SetCheckGroup(true);
    FOptionNodeMES = FOptionsTreeList->AddCheckItem(FOptionNodeData, 2441, int(PR_DatTypes), true);
    FOptionNodeADC = FOptionsTreeList->AddCheckItem(FOptionNodeData, 2857, int(PR_DocManager), true);
    FOptionNodeVersions = FOptionsTreeList->AddCheckItem(FOptionNodeData, 1158, int(PR_Boreholes), false);
    FOptionNodeVersions->SetCheckGroup(true);
    // Stays hidden until InitAfterShow has found layer versions in the source project.
    FOptionNodeVersions->SetVisible(false);
    FOptionNodeData->SetExpanded(true);
    Options->addWidget(FOptionsTreeList);
    // Connected after the nodes are created, so their start values do not reach the transfer from
    // here. RefreshDocumentsNode passes them on with its own call of OptionsChanged.
    connect(FOptionsTreeList, &TQuarvoCxTreeList::NodeCheckChanged, this,
            [this](TQuarvoCxTreeListNode*) { GuardedCall([&] { OptionsChanged(); }); });
    Body->addWidget(GpBCopyOptions, 1);
    AddButtonPair(ButtonOK, QStringLiteral("ButtonOK"), 1651, ButtonCancel, QStringLiteral("ButtonCancel"), 1652, false,
                  [this] { ButtonOKClick(); });
}

TMethProjectCopy::~TMethProjectCopy() = default;

bool TMethProjectCopy::Kovra() const {
    // False without a source database, so the default fields are the fallback. The answer decides
    // which group of fields is shown and which one OK reads.
    return SourceDatabase && SourceDatabase->HasKOVRAEProjectManager();
}

void TMethProjectCopy::OptionsChanged() {
    FQuarvoObjectTransfer->SetCopyDocuments(FOptionNodeADC->Checked());
    FQuarvoObjectTransfer->SetCopyMeasurements(FOptionNodeMES->Checked());
}

bool TMethProjectCopy::PrepareNode() {
    auto* Project = dynamic_cast<TQOMDB_Project*>(QOMClass());
    TQOMDB_Database* DatabaseNode = Project ? Project->GetDataBaseKnoten() : nullptr;
    auto* Root = DatabaseNode ? dynamic_cast<TQOMDB_Databases*>(DatabaseNode->ParentQuarvo) : nullptr;
    // All conditions are tested before the first member is set, so a refused node does not leave a
    // half-filled window state.
    if (!Root || !DatabaseNode->FDatabase || !Project->ProjectParams()) return false;
    SourceProjectNode = Project;
    SourceDatabase = DatabaseNode->FDatabase;
    DBSKnoten = Root;
    ProjectParams = CreateRoot<TQClass_ProjectParams>();
    ProjectParams->AssignClass(Project->ProjectParams());
    DBCBox->clear();
    for (TQ_Object* Item : Root->Items())
        if (auto* Node = dynamic_cast<TQOMDB_Database*>(Item); Node && Node->FDatabase)
            DBCBox->addItem(Node->FDatabase->DatabaseName());
    // Qt selects the first entry by itself when an empty list is filled; the reset makes sure that
    // only the match by name below selects one.
    DBCBox->setCurrentIndex(-1);
    for (int i = 0; i < DBCBox->count(); ++i)
        if (SameText(DBCBox->itemText(i), SourceDatabase->DatabaseName())) DBCBox->setCurrentIndex(i);
    // The source database is the preset target, so without another choice the project is
    // duplicated beside its original and OK asks for confirmation.
    DestQOMDB_Database = DatabaseNode;
    // The name fields take 40 characters. With a prefix of 7 characters, the blank and a project
    // name of 38, the proposal has 46 and loses its last 6.
    const QString CopyName = GetText(2362) + QLatin1Char(' ') + ProjectParams->PrjName();
    if (Kovra()) {
        GBKovra->setVisible(true);
        GBDefault->setVisible(false);
        EDF_Name->setText(CopyName);
        EDF_Autor->setText(ProjectParams->PrjAuthor());
        PrepareKovra();
    } else {
        GBKovra->setVisible(false);
        GBDefault->setVisible(true);
        // The default group needs less room than the other one, so the constructor's height is
        // lowered from 615 to 479.
        resize(width(), 615 - 136);
        EPrjName->setText(CopyName);
        EPrjAlias->setText(ProjectParams->PrjAlias());
        EPrjAutor->setText(ProjectParams->PrjAuthor());
    }
    return true;
}

// Fills the look-up lists first and only then selects the stored values, because a value can be
// selected only when its text is already an entry.
void TMethProjectCopy::PrepareKovra() {
    // the dictionaries of the project manager's look-up columns, as the project window takes them
    const TMethProjectCreate::TKovraDictionaries Dictionaries =
        TMethProjectCreate::LoadKovraDictionaries(*SourceDatabase);
    FGeoPosDictionary = Dictionaries.GeoPos;
    FClientDictionary = Dictionaries.Client;
    FContractorDictionary = Dictionaries.Contractor;
    FLTPDictionary = Dictionaries.LTP;
    const auto Fill = [](QComboBox* AList, const TQClass_Dictionary* ADictionary) {
        AList->clear();
        // A missing or empty dictionary leaves a cleared and disabled list, for which ListCode
        // yields no code.
        const bool Filled = ADictionary && ADictionary->Codes()->Count() > 0;
        AList->setEnabled(Filled);
        if (!Filled) return;
        TStringList Texts;
        ADictionary->GetDefaultLongs(Texts);
        // The blank first entry lets the user choose no value; ListCode turns it into an empty
        // code.
        AList->addItem(QString());
        for (int i = 0; i < Texts.Count(); ++i) AList->addItem(Texts.Strings(i));
    };
    Fill(EDF_GeoPos, FGeoPosDictionary);
    EDF_GeoPos->setEnabled(true);
    Fill(EDF_BB_Client, FClientDictionary);
    Fill(EDF_BB_Contr, FContractorDictionary);
    Fill(EDF_BB_LTP, FLTPDictionary);
    // the stored values; a value that cannot be read leaves its field empty
    try {
        const TQClass_StringList* Values = ProjectParams->EnhancedProjectParams();
        // The stored values are read by position: 0 report, 1 title, 2 client text, 3 position, 4
        // client, 5 contractor, 6 LTP. A shorter list, or none at all, gives empty strings for the
        // missing places.
        const auto Value = [Values](int i) { return Values && i < Values->Count() ? Values->GetString(i) : QString(); };
        EDF_Report->setText(Value(0));
        EDF_Title->setText(Value(1));
        EDF_Client->setText(Value(2));
        const auto Show = [](QComboBox* AList, const TQClass_Dictionary* ADictionary, const QString& ACode) {
            if (!ADictionary || ACode.isEmpty()) return;
            // The stored value is a code, while the list shows long texts, so the dictionary
            // translates first. A text that is not in the list gives index -1, which selects
            // nothing.
            AList->setCurrentIndex(AList->findText(ADictionary->SEARCH_DefaultLong(ACode, false)));
        };
        Show(EDF_GeoPos, FGeoPosDictionary, Value(3));
        Show(EDF_BB_Client, FClientDictionary, Value(4));
        Show(EDF_BB_Contr, FContractorDictionary, Value(5));
        if (Values && Values->Count() > 6) Show(EDF_BB_LTP, FLTPDictionary, Value(6));
    } catch (const std::exception&) {
    }
}

void TMethProjectCopy::DBCBoxChange() {
    // The target is found again by the shown name. If no node is found, ButtonOKClick returns
    // without copying.
    if (DBSKnoten) DestQOMDB_Database = DBSKnoten->FindDatabaseByName(DBCBox->currentText());
}

void TMethProjectCopy::RefreshDocumentsNode() {
    // Without documents in the source the option is switched off and locked, and its caption says
    // which case applies. The closing OptionsChanged brings the transfer in line with the nodes,
    // also when no check mark changed.
    const bool Documents = FQuarvoObjectTransfer->FSourceObjectsHasDocuments;
    FOptionNodeADC->SetEnabled(Documents);
    if (!Documents) FOptionNodeADC->SetChecked(false);
    FOptionNodeADC->SetTexts(0, GetText(2857) + QStringLiteral(" (") + GetText(Documents ? 2970 : 2969) +
                                    QLatin1Char(')'));
    EDF_Client->setEnabled(EDF_BB_Client->currentText().isEmpty());
    OptionsChanged();
}

void TMethProjectCopy::InitAfterShow() {
    // Runs once per window: a second pass would add the version rows again. Without a source,
    // FirstActivate stays set, so a later call can still do the work.
    if (!FirstActivate || !SourceDatabase) return;
    FirstActivate = false;
    TQClass_QuarvoObjectTransfer& Transfer = *FQuarvoObjectTransfer;
    const QString ProjectID = ProjectParams->PrjID();
    {
        // The inner scope gives the normal pointer back as soon as reading is over, before the
        // option rows are built.
        TBusyPointer Busy;
        try {
            // The types come first because the search for layer versions depends on them. If a
            // step throws, the later ones are skipped and their results keep the values they had;
            // the window then offers only what was read.
            SourceDatabase->OBJECTTYPE_GetObjectTypes(Transfer.FSourceObjectTypes, ProjectID);
            if (Transfer.FSourceObjectTypes.IndexOf(QStringLiteral("ABDBSEP3")) >= 0)
                CreateRoot<TQClass_DBData_Object>()->OBJECT_ReadSEP3LayerVersions(*SourceDatabase, ProjectID, -1,
                                                                                   Transfer.FVersionCodes, QString());
            if (SourceDatabase->HasDocumentTables())
                Transfer.FSourceObjectsHasDocuments = SourceDatabase->INFO_ProjektHasADC(ProjectID);
        } catch (const std::exception&) {
            // what could be read is shown
        }
    }
    RefreshDocumentsNode();
    for (int i = 0; i < Transfer.FVersionCodes.Count(); ++i) {
        TQuarvoCxTreeListNode* Row = FOptionNodeVersions->AddChild();
        const QString Code = Transfer.FVersionCodes.Strings(i);
        Row->SetTexts(0, Transfer.GetVersionLong(Code));
        Row->SetTexts(1, Code);
        Row->SetImageIndex(23);
        // Versions start checked, which means they are copied. Only those the user unchecks are
        // handed over for removal when OK is pressed.
        Row->SetChecked(true);
    }
    FOptionNodeVersions->SetVisible(Transfer.FVersionCodes.Count() > 0);
    if (Transfer.FVersionCodes.Count() > 0) FOptionNodeVersions->SetExpanded(true);
}

QString TMethProjectCopy::ListCode(const QComboBox* AList, const TQClass_Dictionary* ADictionary) {
    // The way back from a shown text to its code. A missing dictionary, a disabled list and the
    // blank entry all count as no value and give an empty string.
    if (!ADictionary || !AList->isEnabled() || AList->currentText().isEmpty()) return QString();
    return ADictionary->SEARCH_CodeStringByDefaultLong(AList->currentText());
}

// The questions and checks come before the copy run, and each refusal returns with the window
// still open, so the user can correct the input and try again.
void TMethProjectCopy::ButtonOKClick() {
    if (!SourceDatabase || !DestQOMDB_Database || !DestQOMDB_Database->FDatabase) return;
    TQOMDB_Database& TargetNode = *DestQOMDB_Database;
    const bool TargetWasOpen = OpenTarget(TargetNode);
    TQClass_Database& Target = *TargetNode.FDatabase;
    if (!Target.INFO_AllowProjectCreate()) {
        MsgDlgResFmt(2623, {Target.DatabaseName()}, 2358, TMsgDlgType::mtInformation);
        return;
    }
    TQClass_QuarvoObjectTransfer& Transfer = *FQuarvoObjectTransfer;
    // Both are needed: documents in the source and the option being on. The flag controls the
    // question about the target here and the options word further down.
    const bool CopyDocuments = Transfer.FSourceObjectsHasDocuments && Transfer.CopyDocuments();
    if (CopyDocuments && !Target.DOCUMENTS_CanUse() &&
        MsgDlgButtonsRes(2971, 2968, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbNo,
                         TMsgDlgType::mtConfirmation) != mrYes)
        return;
    // Databases are compared by name, ignoring case. The result decides between the question about
    // a copy beside the original, the GUID check against another database, and whether the project
    // keeps its GUID.
    const bool SameDatabase = SameText(Target.DatabaseName(), SourceDatabase->DatabaseName());
    if (SameDatabase && MsgDlgButtonsRes(2553, 2358, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbNo,
                                         TMsgDlgType::mtConfirmation) != mrYes)
        return;
    SourceProjectNode->TreeViewUI_ExpandNode(false);
    // The expansion above loads the project; if there is still none afterwards, nothing can be
    // copied.
    if (!SourceProjectNode->GetProjekt()) return;
    if (!SameDatabase && !CheckCopyGUIDs(*SourceDatabase, Target, ProjectParams->PrjID())) return;

    // the values of the new project
    const bool WithKovra = Kovra();
    QString Name, Author, Alias, GeoPos, Client, Contractor, LTP;
    bool ReplaceDetails = false;
    if (WithKovra) {
        GeoPos = ListCode(EDF_GeoPos, FGeoPosDictionary);
        Client = ListCode(EDF_BB_Client, FClientDictionary);
        Contractor = ListCode(EDF_BB_Contr, FContractorDictionary);
        LTP = ListCode(EDF_BB_LTP, FLTPDictionary);
        Name = EDF_Name->text();
        Author = EDF_Autor->text();
        // A no does not stop the copy. It only leaves out the replacement of the general data
        // after copying.
        ReplaceDetails = MsgDlgButtonsRes(3359, 2358, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbYes,
                                          TMsgDlgType::mtConfirmation) == mrYes;
    } else {
        Name = EPrjName->text();
        Author = EPrjAutor->text();
        Alias = EPrjAlias->text();
    }
    // The transfer outlives a failed attempt, so the list is emptied first; otherwise versions
    // unchecked in an earlier attempt would still be removed.
    Transfer.FRemoveLayerVersions.Clear();
    for (int i = 0; i < FOptionNodeVersions->Count(); ++i)
        if (!FOptionNodeVersions->Items(i)->Checked())
            Transfer.FRemoveLayerVersions.Add(FOptionNodeVersions->Items(i)->Texts(1));

    TBusyPointer Busy;
    // Stays 0 when no measurement values are copied. A cancel in the data-type check ends the
    // whole copy, not just the measurement part.
    AddObjectOptions = 0;
    if (Transfer.CopyMeasurements() &&
        !MeasurementOptions(*SourceDatabase, Target, TargetWasOpen, Transfer.FSourceObjectTypes, AddObjectOptions))
        return;
    auto Params = CreateRoot<TQClass_ProjectParams>();
    QString Error;
    // The project ID is generated by the target database, not taken from the source. Values of the
    // hidden group of fields go in empty, as nothing filled them. On refusal the database's own
    // error text is shown.
    if (!Target.PRJMAN_PrepareProjectParams(*Params, Target.PRJMAN_GeneratePrjID(), Name, Author, Alias,
                                            EDF_Report->text(), EDF_Title->text(), EDF_Client->text(), GeoPos, Client,
                                            Contractor, LTP, Error)) {
        MsgDlg(Error, GetText(2006), TMsgDlgType::mtWarning);
        return;
    }
    // across databases the copy is the same project; beside its original it is another one
    if (!SameDatabase) Params->SetPrjGUID(ProjectParams->PrjGUID());
    // Adds 4 to the word for documents: 0 becomes 4 when measurement values are off, 448 becomes
    // 452 when they are on and the check changed nothing.
    if (CopyDocuments) AddObjectOptions += 4;

    TProjectCopyRun Run;
    Run.Source = SourceDatabase;
    Run.Destination = &Target;
    Run.SourceProjectID = ProjectParams->PrjID();
    Run.ObjectTypes = Transfer.FSourceObjectTypes;
    Run.RemoveLayerVersions = Transfer.FRemoveLayerVersions;
    Run.OptionsWord = AddObjectOptions;
    Run.ExtendMeasurements = Transfer.CopyMeasurements();
    // Set only after a yes. The function receives the copied project and hands its parameters, not
    // those of the source, to the replacement.
    if (ReplaceDetails)
        Run.AfterCopy = [&Target](TQClass_DatabaseProject& AProject) {
            CreateRoot<TQClass_DBData_Object>()->OBJECT_ReplaceKOVRAEGeneralData(Target, *AProject.ProjectParams());
        };
    // Starts as false so that a run which ends without a result counts as not copied. The window
    // then stays open and the tree is left unchanged.
    bool Copied = false;
    RunWithProgress(2358, 1, {TQDActionOption::qdaOpt_AllowCancel},
                    [&] { Copied = CopyProjectInOneTransaction(Run, *Params); });
    if (!Copied) return;
    // The new node is added only after a successful copy, so the tree does not show a project that
    // is not there.
    TargetNode.AddProjektNode(*Params);
    done(mrOk);
}

// ---------------------------------------------------------------------------------------------------------------
// Copy all projects

TMethProjectCopyAll::TMethProjectCopyAll(QWidget* AOwner)
    : TManagementMethodForm(AOwner), FProtocol(std::make_unique<TPTO_Protokoll>()) {
    setObjectName(QStringLiteral("MethProjectCopyAll"));
    resize(529, 372);
    setWindowTitle(GetText(2558));
    TracingCaption->setText(GetText(2564));
    SetMethodPicture(61);
    AddLabel(QStringLiteral("LBHelp1"), GetText(2561));
    AddLabel(QStringLiteral("LBHelp2"), GetText(2562));
    AddLabel(QStringLiteral("LBHelp3"), GetText(2563));
    AddLabel(QStringLiteral("LBDB"), QStringLiteral("Target database:"));
    DBListView = new TQuarvoCxTreeList(this);
    DBListView->setObjectName(QStringLiteral("DBListView"));
    DBListView->SimpleView();
    DBListView->AddColumn(2361);
    DBListView->setHeaderHidden(true);
    DBListView->setRootIsDecorated(false);
    Body->addWidget(DBListView, 1);
    connect(DBListView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { GuardedCall([&] { DBListViewChange(); }); });
    GBOptions = new QGroupBox(GetText(6611), this);
    GBOptions->setObjectName(QStringLiteral("GBOptions"));
    auto* Options = new QVBoxLayout(GBOptions);
    CBxLOC = new QCheckBox(GetText(7373), GBOptions);
    CBxLOC->setObjectName(QStringLiteral("CBxLOC"));
    // Checked and locked because the objects themselves are part of every copy; the box only
    // informs, and ButtonOKClick does not read it.
    CBxLOC->setChecked(true);
    CBxLOC->setEnabled(false);
    CBxMES = new QCheckBox(GetText(7374), GBOptions);
    CBxMES->setObjectName(QStringLiteral("CBxMES"));
    CBxMES->setChecked(true);
    CBxADC = new QCheckBox(GetText(2968), GBOptions);
    CBxADC->setObjectName(QStringLiteral("CBxADC"));
    CBxADC->setChecked(true);
    for (QCheckBox* Box : {CBxLOC, CBxMES, CBxADC}) Options->addWidget(Box);
    Body->addWidget(GBOptions);
    AddButtonPair(ButtonOK, QStringLiteral("ButtonOK"), 1651, ButtonCancel, QStringLiteral("ButtonCancel"), 1652, false,
                  [this] { ButtonOKClick(); });
    // There is no target at the start; DBListViewChange enables OK once a usable database is
    // selected.
    ButtonOK->setEnabled(false);
}

TMethProjectCopyAll::~TMethProjectCopyAll() = default;

bool TMethProjectCopyAll::PrepareNode() {
    auto* Node = dynamic_cast<TQOMDB_Database*>(QOMClass());
    auto* Root = Node ? dynamic_cast<TQOMDB_Databases*>(Node->ParentQuarvo) : nullptr;
    if (!Root || !Node->FDatabase) return false;
    DBSKnoten = Root;
    SourceDB = Node;
    // The target is dropped together with the old list rows, and OK is locked again below, so an
    // earlier choice cannot be used with a new source.
    DestDB = nullptr;
    DBListView->Clear();
    Root->ListViewUI_AddDatabases(DBListView->ListViewHandler(), {}, Node->FDatabase->DatabaseName());
    CBxADC->setEnabled(Node->FDatabase->HasDocumentTables());
    CBxADC->setChecked(Node->FDatabase->HasDocumentTables());
    ButtonOK->setEnabled(false);
    return true;
}

void TMethProjectCopyAll::DBListViewChange() {
    TQuarvoCxTreeListNode* Row = DBListView->Selected();
    auto* Target = Row ? dynamic_cast<TQOMDB_Database*>(Row->Data()) : nullptr;
    if (!Target || !Target->FDatabase || !SourceDB || !SourceDB->FDatabase) return;
    DestDB = Target;
    const bool SourceDocuments = SourceDB->FDatabase->HasDocumentTables();
    // Documents can be copied only if the target can take them and the source has document tables.
    // The box is set anew at each change of target, so an earlier choice by the user is not kept.
    if (Target->FDatabase->DOCUMENTS_CanUse()) {
        CBxADC->setEnabled(SourceDocuments);
        CBxADC->setChecked(SourceDocuments);
    } else {
        CBxADC->setChecked(false);
        CBxADC->setEnabled(false);
    }
    ButtonOK->setEnabled(true);
}

void TMethProjectCopyAll::ButtonOKClick() {
    // Repeats the conditions of the selection, since the code below dereferences both databases.
    if (!SourceDB || !SourceDB->FDatabase || !DestDB || !DestDB->FDatabase) return;
    // The target is opened before its permission for new projects is asked. The earlier state goes
    // to MeasurementOptions.
    const bool TargetWasOpen = OpenTarget(*DestDB);
    TQClass_Database& Source = *SourceDB->FDatabase;
    TQClass_Database& Target = *DestDB->FDatabase;
    if (!Target.INFO_AllowProjectCreate()) {
        MsgDlgResFmt(2623, {Target.DatabaseName()}, 2558, TMsgDlgType::mtInformation);
        return;
    }
    // Count and protocol belong to one run; a failed run leaves the window open, and the next one
    // must not add to its figures.
    CopiedCount = 0;
    FProtocol->Clear();
    bool Failed = false;
    try {
        TBusyPointer Busy;
        SourceDB->TreeViewUI_ExpandNode(false);
        // The empty project ID stands where the single copy passes one project's ID; the types
        // below are read with an empty ID in the same way, for the database as a whole.
        if (!CheckCopyGUIDs(Source, Target, QString())) return;
        TStringList ObjectTypes;
        Source.OBJECTTYPE_GetObjectTypes(ObjectTypes, QString());
        AddObjectOptions = 0;
        // The data types are checked once, ahead of the loop, and all projects share the resulting
        // options word.
        if (CBxMES->isChecked() && !MeasurementOptions(Source, Target, TargetWasOpen, ObjectTypes, AddObjectOptions))
            return;
        if (CBxADC->isChecked()) AddObjectOptions += 4;
        // The projects are collected first because the progress display needs their number before
        // the loop begins.
        std::vector<TQOMDB_Project*> Projects;
        for (TQ_Object* Item : SourceDB->Items())
            if (auto* Project = dynamic_cast<TQOMDB_Project*>(Item)) Projects.push_back(Project);
        RunWithProgress(2558, int(Projects.size()), {TQDActionOption::qdaOpt_AllowCancel}, [&] {
            bool First = true;
            for (TQOMDB_Project* Node : Projects) {
                // Both conditions are tested between two projects. Projects that were copied
                // before a cancel or failure stay in the target and remain in the count.
                if (ProgressCancelled || Failed) break;
                if (QAction) QAction->SetActionTxtInc(Node->UserClassName());
                Node->TreeViewUI_ExpandNode(false);
                TQClass_DatabaseProject* Project = Node->GetProjekt();
                // A node without a project after the expansion is passed over before First is
                // cleared, so the next usable project still counts as the first one. After a
                // cancel, the test at the top of the loop then ends it.
                if (!Project || ProgressCancelled) continue;
                TProjectCopyRun Run;
                Run.Source = &Source;
                Run.Destination = &Target;
                Run.SourceProjectID = Project->DatabaseProject_ProjectID();
                Run.ObjectTypes = ObjectTypes;
                Run.OptionsWord = AddObjectOptions;
                // Only the first project that is really run asks for the measurement extension.
                // With three projects and the box checked, the values are true, false, false.
                Run.ExtendMeasurements = First && CBxMES->isChecked();
                First = false;
                // a failed project is rolled back and named in the protocol; the copy stops there
                try {
                    // Only a true result is counted; a run that comes back false adds nothing to
                    // the number in the closing message.
                    if (CopyProjectInOneTransaction(Run, *Project->ProjectParams())) ++CopiedCount;
                } catch (const std::exception& E) {
                    // Stops the loop at the next turn and skips the work at database level. An
                    // exception of a type not derived from std::exception does not arrive here but
                    // goes to the outer handler.
                    Failed = true;
                    FProtocol->Add(Project->ProjectName() + QStringLiteral(" (") + Run.SourceProjectID +
                                   QStringLiteral("): ") + QString::fromUtf8(E.what()));
                }
            }
            // Query definitions and documents of the database itself follow only after the project
            // loop ended without failure, and each of the two is left out after a cancel.
            if (Failed) return;
            if (!ProgressCancelled) Source.QUERY_CopyDatabaseDEFs(Target);
            if (!ProgressCancelled) Source.DOCUMENTS_CopyDataBaseADCs(Target);
        });
    } catch (...) {
        // an error outside the projects (a failed project is in the protocol) ends the window with OK
        DestDB->Close();
        // Both databases are closed here as on the normal path, then the exception goes on to the
        // caller, so neither the protocol nor the closing message below is shown.
        SourceDB->Close();
        done(mrOk);
        throw;
    }
    // Closed before the protocol and the message appear, so neither database stays open while the
    // user reads them.
    DestDB->Close();
    SourceDB->Close();
    if (FProtocol->GetCount() > 0) FProtocol->Show(GetText(2558), GetTextColon(1653));
    // The number is shown after a failure or cancel too and then tells how many projects were
    // copied up to that point.
    MsgDlgResFmt(2565, {CopiedCount}, 2558, TMsgDlgType::mtInformation);
    // after a failed project the window stays open
    if (!Failed) done(mrOk);
}

} // namespace quarvo
