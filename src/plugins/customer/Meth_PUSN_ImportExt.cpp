#include "plugins/customer/Meth_PUSN_ImportExt.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DatabaseProject.h"
#include "database/object/TQClass_QuarvoApplication.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/Format.h"
#include "platform/SysUtils.h"
#include "runtime/io/TPTO_Protokoll.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/TQAction.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/tree/TQOMDB_Database.h"
#include "shell/tree/TQOMDB_Databases.h"
#include "shell/tree/TQOMDB_Project.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

namespace quarvo {

namespace {

bool IsPUSNBoreholeType(const QString& AObjectType) {
    return SameText(AObjectType, QLatin1String("PUSNSTV1")) || SameText(AObjectType, QLatin1String("PUSNSTV2"));
}

// The database node of the database in the tree; none when the tree does not show it.
TQOMDB_Database* DatabaseNode(const QString& ADatabaseName) {
    return QOMDB_DatabasesRoot ? QOMDB_DatabasesRoot->FindDatabaseByName(ADatabaseName) : nullptr;
}

} // namespace

QString PUSN_TargetProjectID(const QString& ATK25, bool& AIsSheet) {
    const QString Sheet = ATK25.trimmed();
    AIsSheet = !Sheet.isEmpty() && Sheet.size() <= 4 && std::all_of(Sheet.begin(), Sheet.end(), [](QChar C) {
        return C >= QLatin1Char('0') && C <= QLatin1Char('9');
    });
    return QStringLiteral("MB") + (AIsSheet ? Sheet.rightJustified(4, QLatin1Char('0')) : Sheet);
}

QString PUSN_LinePrefix(const QString& ALongName, int AObjectID, const QString& AObjectType) {
    return ALongName + QStringLiteral(" [") + QString::number(AObjectID).rightJustified(4, QLatin1Char('0')) +
           QStringLiteral("][") + AObjectType + QStringLiteral("]: ");
}

TPUSN_ImpExt::TPUSN_ImpExt(QWidget* AOwner) : TQuarvoMethodForm(AOwner) {
    setObjectName(QStringLiteral("PUSN_ImpExt"));
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(48, 48);
    LBHelp = new QLabel(this);
    LBHelp->setObjectName(QStringLiteral("LBHelp"));
    LBHelp->setWordWrap(true);
    LBDB = new QLabel(this);
    LBDB->setObjectName(QStringLiteral("LBDB"));
    PrjList = new TQuarvoListBox(this);
    PrjList->setObjectName(QStringLiteral("PrjList"));
    ButtonOK = new QPushButton(this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setDefault(true);
    ButtonCancel = new QPushButton(this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    ButtonCancel->setAutoDefault(false);

    auto* Main = new QHBoxLayout(this);
    auto* Left = new QVBoxLayout;
    Left->addWidget(Image1);
    Left->addStretch(1);
    Main->addLayout(Left);
    auto* Right = new QVBoxLayout;
    Right->addWidget(LBHelp);
    Right->addWidget(LBDB);
    Right->addWidget(PrjList, 1);
    auto* Buttons = new QHBoxLayout;
    Buttons->addStretch(1);
    Buttons->addWidget(ButtonOK);
    Buttons->addWidget(ButtonCancel);
    Right->addLayout(Buttons);
    Main->addLayout(Right, 1);
    setFixedSize(501, 182);

    connect(PrjList, &QListWidget::itemSelectionChanged, this, [this] { GuardedCall([&] { PrjListClick(); }); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { GuardedCall([&] { ButtonOKClick(); }); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });

    InitMethodForm();
    CreateHintsAndTags();
}

TPUSN_ImpExt::~TPUSN_ImpExt() {
    DoneMethodForm();
}

void TPUSN_ImpExt::CreateHintsAndTags() {
    if (!ButtonOK) return;
    setWindowTitle(GetText(9016));
    LBHelp->setText(GetText(2695));
    LBDB->setText(GetTextColon(2591));
    ButtonOK->setText(GetText(1651));
    ButtonCancel->setText(GetText(1652));
}

void TPUSN_ImpExt::InitMethodForm() {
    if (!ButtonOK) return;
    if (MethodImages48 && 20 < MethodImages48->size()) Image1->setPixmap(MethodImages48->at(20).pixmap(48, 48));
    FDestination = nullptr;
    ButtonOK->setEnabled(false);
    FDBData_Object = CreateRoot<TQClass_DBData_Object>();
}

void TPUSN_ImpExt::DoneMethodForm() {
    FLines.clear();
    if (PrjList) PrjList->clear();
    FDBData_Object.reset();
}

bool TPUSN_ImpExt::PrepareNode() {
    auto* Node = dynamic_cast<TQOMDB_Database*>(QOMClass());
    if (!Node) return false;
    FDestination = Node;
    FLines.clear();
    PrjList->clear();
    TQClass_Databases* Databases = QuarvoApplication ? QuarvoApplication->Databases() : nullptr;
    for (int i = 0; Databases && i < Databases->Count(); ++i) {
        TQClass_Database* Database = Databases->Database(i);
        if (!Database || Database == Node->FDatabase) continue;
        TQClass_DatabaseProjectsCache* Cache = Database->DatabaseProjectsCache();
        for (int j = 0; Cache && j < Cache->Count(); ++j) {
            TQClass_DatabaseProject* Project = Cache->Project(j);
            if (!Project) continue;
            PrjList->addItem(Project->DatabaseProject_ProjectID() + QStringLiteral("  ") + Project->ProjectName());
            FLines.append({Database, Project});
        }
    }
    PrjList->clearSelection();
    PrjList->setCurrentRow(-1);
    return true;
}

void TPUSN_ImpExt::PrjListClick() {
    if (!PrjList->selectedItems().isEmpty()) ButtonOK->setEnabled(true);
}

void TPUSN_ImpExt::ButtonOKClick() {
    const int Row = PrjList->currentRow();
    if (!FDestination || !FDestination->FDatabase || Row < 0 || Row >= FLines.size()) return;
    const TProjectLine Line = FLines.at(Row);
    // the line's project must still be one of its database's opened projects
    TQClass_DatabaseProjectsCache* Cache = Line.Database ? Line.Database->DatabaseProjectsCache() : nullptr;
    bool Opened = false;
    for (int i = 0; Cache && i < Cache->Count() && !Opened; ++i) Opened = Cache->Project(i) == Line.Project;
    if (!Opened) return;

    TPTO_Protokoll Protocol;
    const QString SourceID = Line.Project->DatabaseProject_ProjectID();
    Protocol.Add(QStringLiteral("Import von \"[") + SourceID + QStringLiteral("] ") + Line.Project->ProjectName() +
                 QStringLiteral("\":"));
    Protocol.AddUnderEmptyLine(QLatin1Char('_'));
    ImportProject(*Line.Database, *Line.Project, Protocol);
    if (TQOMDB_Database* SourceNode = DatabaseNode(Line.Database->DatabaseName()))
        if (TQOMDB_Project* ProjectNode = SourceNode->SearchProjektKnoten(SourceID)) ProjectNode->RefreshOpenQuerys();
    Protocol.Show(GetText(9016), GetText(1653));
}

void TPUSN_ImpExt::ImportProject(TQClass_Database& ASource, TQClass_DatabaseProject& AProject,
                                 TPTO_Protokoll& AProtocol) {
    TQClass_Database& Destination = *FDestination->FDatabase;
    auto List = CreateRoot<TQClass_Table>();
    if (QAction) QAction->Start(9016, 0, {TQDActionOption::qdaOpt_AllowCancel});
    QSet<QString> TargetProjects;
    TStringList ErrorLines;
    try {
        ASource.PROJECT_GetLocationList(AProject.DatabaseProject_ProjectID(), *List);
        AProtocol.Add(Format(QStringLiteral("Das Projekt enthält %d Lokation(en)."), {List->RecordCount()}));
        AProtocol.AddEmptyLine();
        AProtocol.Add(QStringLiteral("Einzelaufstellung:"));
        AProtocol.AddUnderEmptyLine(QLatin1Char('_'));
        if (QAction) QAction->SetMax(List->RecordCount());
        // the archive's project nodes are looked up below its node
        FDestination->TreeViewUI_ExpandNode(false);
        for (int i = 0; i < List->RecordCount() && !ProgressCancelled; ++i) {
            const TQClass_Record* Row = List->GetRecord(i);
            const QString LongName = Row->GetValue(QStringLiteral("LONGNAME"));
            const QString ObjectType = Row->GetValue(QStringLiteral("LOCTYPE"));
            const QString ProjectID = Row->GetValue(QStringLiteral("PRJ_ID"));
            const int ObjectID = StrToIntDef(Row->GetValue(QStringLiteral("LOCID")), 0);
            const QString Prefix = PUSN_LinePrefix(LongName, ObjectID, ObjectType);
            if (QAction) QAction->SetActionTxtInc(LongName);
            if (!IsPUSNBoreholeType(ObjectType)) {
                AProtocol.Add(Prefix + QStringLiteral("Aufschlusstyp ist nicht PUSN2 oder PUSN1"));
                continue;
            }
            auto Object = TQClass_QuarvoObject::Database_Create(&ASource);
            FDBData_Object->OBJECT_LoadData(ASource, *Object, ProjectID, ObjectID);
            const QString Ident = Object->GENDATA_GetFieldContent(QStringLiteral("GA_IDENT"));
            if (!Ident.trimmed().isEmpty()) {
                AProtocol.Add(Prefix + QStringLiteral("Bohrung hat bereits GA_IDENT: ") + Ident);
                continue;
            }
            const QString Sheet = Object->GENDATA_GetFieldContent(QStringLiteral("TK25"));
            if (Sheet.trimmed().isEmpty()) {
                AProtocol.Add(Prefix + QStringLiteral("TK25 ist nicht ausgefüllt."));
                continue;
            }
            if (Object->GENDATA_GetEPSG() == 0) {
                AProtocol.Add(Prefix + QStringLiteral("Koordinatensystem ist nicht ausgefüllt."));
                continue;
            }
            bool IsSheet = false;
            const QString TargetID = PUSN_TargetProjectID(Sheet, IsSheet);
            TQOMDB_Project* TargetNode = IsSheet ? FDestination->SearchProjektKnoten(TargetID) : nullptr;
            if (!TargetNode) {
                AProtocol.Add(Prefix + QStringLiteral("Koordinaten eventuell fehlerhaft, berechnete PRJID=") +
                              TargetID);
                continue;
            }
            // a project that cannot be opened is reported like one that gives no project
            TQClass_DatabaseProject* Target = nullptr;
            try {
                TargetNode->TreeViewUI_ExpandNode(false);
                if (TQClass_DatabaseProjectsCache* Cache = Destination.DatabaseProjectsCache())
                    Target = Cache->FindProject(TargetID);
            } catch (const std::exception&) {
                Target = nullptr;
            }
            if (!Target) {
                AProtocol.Add(Prefix + QStringLiteral("Zielprojekt ") + TargetID +
                              QStringLiteral(" konnte nicht geöffnet werden."));
                continue;
            }
            Destination.OBJECTTYPE_CheckObjectTypeLOCTables(QStringLiteral("PUSNSTV2"));
            // from another database OBJECT_Add writes a new object of the archive's definitions of the same type
            const QString Stored = FDBData_Object->OBJECT_Add(
                nullptr, Destination, *Object, TargetID, TAddObjectOptions{TAddObjectOption::ObjectOption_RemoveLink},
                TFormulaCalculationOptions{TFormulaCalculationOption::trecfcopt_ObjectTable,
                                           TFormulaCalculationOption::trecfcopt_ObjectNewGUIDs,
                                           TFormulaCalculationOption::trecfcopt_ObjectIgnoreEventFields},
                TStringList());
            TargetProjects.insert(Stored.isEmpty() ? TargetID : Stored);
            AProtocol.Add(Prefix + QStringLiteral("wurde importiert nach: ") + TargetID);
            FDBData_Object->OBJECT_Delete(
                ASource, ProjectID, ObjectID,
                TPJ_DeleteObjectOptions{TPJ_DeleteObjectOption::doopt_CheckRemoveObjectFromGroups});
        }
    } catch (const std::exception& E) {
        ErrorLinesToStringsReversed(E, ErrorLines);
    }
    if (QAction) QAction->Stop();
    for (int i = 0; i < ErrorLines.Count(); ++i) AProtocol.Add(ErrorLines.Strings(i));
    // the archive's projects show the added boreholes on their next expansion
    for (const QString& ID : TargetProjects)
        if (TQOMDB_Project* Node = FDestination->SearchProjektKnoten(ID)) Node->RefreshOpenQuerys();
}

void RegisterPUSNImportCommand() {
    RegisterMethodWindowClass(QStringLiteral("TPUSN_ImpExt"),
                              [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TPUSN_ImpExt(AOwner); });
}

} // namespace quarvo
