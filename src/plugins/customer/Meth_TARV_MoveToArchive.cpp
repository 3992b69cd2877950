/*
 * Moves boreholes from a working database into the archive project of their map sheet. PrepareNode
 * finds the query node the run depends on, and ButtonOKClick walks the result list of that query
 * or takes the single object node it was started on. MoveObjectToArchive checks one loaded
 * borehole, adds it to the archive, removes it from the working database and updates the tree. It
 * returns false for a borehole that is refused, which lets the run go on, and throws when a move
 * fails, which ends the run with an entry in the protocol. FTouchedProjects gathers the projects
 * whose open queries are refreshed at the end.
 */
#include "plugins/customer/Meth_TARV_MoveToArchive.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoDateTexts.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "database/QDO_SQLClause.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "editors/objectdata/QuarvoGaussKrueger.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/DateTime.h"
#include "platform/SysUtils.h"
#include "plugins/customer/ArchiveRun.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "runtime/io/TPTO_Protokoll.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/TQAction.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/tree/TQOMDB_Database.h"
#include "shell/tree/TQOMDB_Databases.h"
#include "shell/tree/TQOMDB_Object.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "shell/tree/TQOMDB_Project.h"
#include <QCoreApplication>
#include <algorithm>

namespace quarvo {

namespace {

constexpr quint16 CaptionText = 9114;
constexpr int MethodImage = 83;
constexpr quint16 WindowCaptionText = 9119;
const QString KeyField = QStringLiteral("DVIDNR");
const QString ArchiveTable = QStringLiteral("LOC_TARVSTM");

// The node itself is taken when it is a query; otherwise the parents are climbed and the nearest
// query above wins. A null node or one without a query above it gives null.
TQOMDB_ObjectQuery* QueryNodeOf(TQOM_Elementar* ANode) {
    if (auto* Query = dynamic_cast<TQOMDB_ObjectQuery*>(ANode)) return Query;
    for (TQ_Quarvo* Parent = ANode ? ANode->ParentQuarvo : nullptr; Parent; Parent = Parent->ParentQuarvo)
        if (auto* Query = dynamic_cast<TQOMDB_ObjectQuery*>(Parent)) return Query;
    return nullptr;
}

} // namespace

// For "TK5413" the pieces are "TK54", "K541" and "5413", so the result is 5413. A piece of zeros
// is passed over like one with letters, which keeps 0 free to mean that there is no sheet.
int TK25SheetOfProjectID(const QString& AProjectID) {
    // read in decimal only: a piece such as "X541" is no sheet number, though the platform's integer reading
    // would take it as a hexadecimal one
    for (int Start = 0; Start < 3; ++Start) {
        const QString Piece = AProjectID.mid(Start, 4);
        // Near the end of a short id mid() returns fewer than four characters; such a piece is no
        // sheet number either.
        if (Piece.size() != 4 || !std::all_of(Piece.begin(), Piece.end(),
                                              [](QChar C) { return C >= QLatin1Char('0') && C <= QLatin1Char('9'); }))
            continue;
        if (const int Sheet = Piece.toInt(); Sheet != 0) return Sheet;
    }
    return 0;
}

int TK25SheetOfPosition(double AEasting, double ANorthing) {
    return TopographicSheetNumber(AEasting, ANorthing);
}

QString TK25ProjectID(int ASheet) {
    return QStringLiteral("TK") + QString::number(ASheet);
}

TMeth_TARV_MoveToArchive::TMeth_TARV_MoveToArchive(QWidget* AOwner)
    : TArchiveMethodForm(AOwner, QStringLiteral("Meth_TARV_MoveToArchive"), QSize(501, 193)) {
    // Called here and not left to the base class constructor, from which the overrides of this
    // class would not be reached.
    CreateHintsAndTags();
    InitMethodForm();
}

void TMeth_TARV_MoveToArchive::CreateHintsAndTags() {
    setWindowTitle(GetText(WindowCaptionText));
    SetFrameTexts(GetText(9120), 1652);
}

void TMeth_TARV_MoveToArchive::InitMethodForm() {
    InitFrame(MethodImage);
    DestDB = nullptr;
    TheQueryNode = nullptr;
}

// The starting node must be an object or an object query, and a query must be found at or above
// it: the run selects that node, reads its result list and reaches the working database's node
// through it.
bool TMeth_TARV_MoveToArchive::PrepareNode() {
    TQOM_Elementar* Node = QOMClass();
    if (!dynamic_cast<TQOMDB_Object*>(Node) && !dynamic_cast<TQOMDB_ObjectQuery*>(Node)) return false;
    TheQueryNode = QueryNodeOf(Node);
    if (!TheQueryNode) return false;
    return AcceptArchiveNode(SourceDB);
}

void TMeth_TARV_MoveToArchive::DBListViewClick() {
    DestDB = ChosenTarget();
}

// The tree returns to the query node, which is still there after the run even if the object node
// it was started on is gone.
void TMeth_TARV_MoveToArchive::ExecuteModalOK(bool& TreeFocus) {
    if (TheQueryNode) TheQueryNode->TreeViewUI_SelectNode();
    TreeFocus = true;
}

void TMeth_TARV_MoveToArchive::ButtonOKClick() {
    if (!TheQueryNode) return;
    const bool Ran = RunIntoTarget(DestDB, SourceDB, WindowCaptionText, [this](TPTO_Protokoll& Protocol) {
        // The form's list may still hold the projects of an earlier click, so it is emptied before
        // the first move.
        FTouchedProjects.clear();
        Protocol.Add(QStringLiteral("Übernahme in den Archivbestand am ") + DateTimeToText(Now()));
        ArchiveAddSection(Protocol, QStringLiteral("Ausgewählte Archivdatenbank: ") + FTarget->DatabaseName());
        // The flag is shared with the progress display; one left over from an earlier cancel would
        // end the loop below before its first object.
        ProgressCancelled = false;
        if (QAction) QAction->Start(CaptionText, 100, {TQDActionOption::qdaOpt_AllowCancel});
        // Loads a borehole afresh from the working database; the caller owns the result, which
        // stays alive through its move.
        const auto Load = [&](const QString& AProjectID, int AObjectID) {
            auto Source = TQClass_QuarvoObject::Database_Create(SourceDB);
            FDBData_Object->OBJECT_LoadData(*SourceDB, *Source, AProjectID, AObjectID);
            return Source;
        };
        // An exception from any borehole ends the loop and is written to the protocol. Boreholes
        // moved before it are not taken back here.
        try {
            // a move of an earlier run that ended on the way is finished or undone first
            FDBData_Object->OBJECT_FinishMoves(*SourceDB, *FTarget);
            if (DBKnoten == TheQueryNode) {
                TQClass_QQQuery* Query = TheQueryNode->ExecutedObjectQueryNeeded();
                if (Query && Query->IsExecuted() && !ProgressCancelled && Query->QueryResult()) {
                    if (QAction) QAction->SetMax(Query->QueryResult()->Objects()->Count() + 1);
                    int Position = 0;
                    // The result list shrinks during the loop, so the result and its count are
                    // read again in each round. With A, B and C in the list, moving A puts B at
                    // position 0; if B is refused, Position becomes 1, where C now stands.
                    while (!ProgressCancelled && Query->QueryResult() &&
                           Position < Query->QueryResult()->Objects()->Count()) {
                        const TQClass_QQResultObject* Object = Query->QueryResult()->Objects()->ResultObject(Position);
                        // Both ids are taken out before the move, because the list entry behind
                        // Object goes away when the borehole is moved. Object must not be used
                        // after that call.
                        const QString ProjectID = Object->PRJID();
                        const int ObjectID = Object->LocationID();
                        if (QAction) QAction->SetActionTxtInc(Object->VisName());
                        auto Source = Load(ProjectID, ObjectID);
                        // a moved object leaves the result list
                        if (!MoveObjectToArchive(*Source)) ++Position;
                        // Pending events are handled between two boreholes, so that the display is
                        // repainted and a click on cancel can take effect before the next one.
                        QCoreApplication::processEvents();
                    }
                }
            } else if (auto* Node = dynamic_cast<TQOMDB_Object*>(DBKnoten)) {
                if (QAction) QAction->SetActionTxtInc(Node->UserClassName());
                // Node is read for the last time here: a successful move removes the object's
                // nodes from the tree.
                auto Source = Load(Node->PRJ_ID(), Node->LOC_ID());
                // The selection leaves the object node before the move can delete it.
                TheQueryNode->TreeViewUI_SelectNode();
                MoveObjectToArchive(*Source);
                // The form's own node pointer is redirected too, since the object node may no
                // longer exist. This holds for a refused borehole as well.
                DBKnoten = TheQueryNode;
            }
            TQOMDB_Databases* Root = nullptr;
            // Climbs from the target to the node that holds the databases, because the touched
            // projects lie in both the working and the archive database. Without such a node
            // nothing is refreshed.
            for (TQ_Quarvo* Parent = DestDB->ParentQuarvo; Parent && !Root; Parent = Parent->ParentQuarvo)
                Root = dynamic_cast<TQOMDB_Databases*>(Parent);
            for (const QString& ProjectID : FTouchedProjects)
                if (TQOMDB_Project* Project = Root ? Root->SearchProjektKnoten(ProjectID) : nullptr)
                    Project->RefreshOpenQuerys();
        } catch (const std::exception& E) {
            ArchiveProtocolError(Protocol, E);
        }
        // Placed after the catch block, so that the progress display also ends when a borehole has
        // failed.
        if (QAction) QAction->Stop();
    });
    // The window closes only when the run took place; otherwise it stays open for another choice.
    if (Ran) done(mrOk);
}

// The tests come first, and nothing is written to either database until they have passed. ASource
// must be a loaded object of the working database, and a run must be in progress because FProtocol
// and DestDB are used without a test.
bool TMeth_TARV_MoveToArchive::MoveObjectToArchive(TQClass_QuarvoObject& ASource) {
    TPTO_Protokoll& Protocol = *FProtocol;
    TQClass_Database& Target = *DestDB->GetDatabase();
    Protocol.Add(QStringLiteral("DVIDNR: ") + ASource.GENDATA_GetFieldContent(KeyField).trimmed() +
                 QStringLiteral("  (") + ASource.GENDATA_GetLongName() + QLatin1Char(')'));
    const QString Number = ASource.GENDATA_GetFieldContent(QStringLiteral("ARNUM")).trimmed();
    if (Number.isEmpty()) {
        ArchiveAddSection(Protocol, QStringLiteral("Die Bohrung enthält keine Archivnummer!"));
        return false;
    }
    const int Sheet = TK25SheetOfProjectID(ASource.ProjectID());
    if (Sheet == 0) {
        ArchiveAddSection(Protocol,
                          QStringLiteral("Die Bohrung stammt nicht aus einem Projekt mit einer TK25-Blattnummer!"));
        return false;
    }
    // The sheet is worked out a second time from the coordinates. A borehole of project "TK5413"
    // whose position gives 5414 is refused, so that it cannot be filed under the wrong sheet.
    if (TK25SheetOfPosition(ASource.GENDATA_GetX(), ASource.GENDATA_GetY()) != Sheet) {
        ArchiveAddSection(
            Protocol, QStringLiteral("Die Koordinaten der Bohrung liegen nicht auf der TK25 des aktuellen Projektes!"));
        return false;
    }
    // The target id is built from the number and not copied from the source project: both "5413"
    // and "TK5413" lead to "TK5413".
    const QString ProjectID = TK25ProjectID(Sheet);
    TQOMDB_Project* ProjectNode = DestDB->SearchProjektKnoten(ProjectID);
    if (!ProjectNode) {
        ArchiveAddSection(Protocol, QStringLiteral("In der Archivdatenbank konnte kein Zielprojekt mit der Kennung ") +
                                        ProjectID + QStringLiteral(" gefunden werden!"));
        return false;
    }
    // The node is expanded before it is asked for its parameters and database; if either is still
    // missing, the project counts as not opened.
    ProjectNode->TreeViewUI_ExpandNode(false);
    if (!ProjectNode->ProjectParams() || !ProjectNode->GetDatabase()) {
        ArchiveAddSection(Protocol, QStringLiteral("Das Zielprojekt ") + ProjectID +
                                        QStringLiteral(" konnte nicht geöffnet werden!"));
        return false;
    }
    // the project id and the archive number bound as values; a number that is none counts as present nowhere
    bool IsNumber = false;
    const double Archive = Number.toDouble(&IsNumber);
    TQDO_SQLClause Condition = QDO_ClauseWithValue({}, QStringLiteral("PRJ_ID = %1"), ProjectID);
    Condition = QDO_ClauseAnd(Condition, QDO_ClauseWithValue({}, QStringLiteral("ARNUM = %1"), Archive));
    // The number test stands first, so the count is not queried with the 0 that a failed
    // conversion leaves in Archive. The same archive number in another project does not stand in
    // the way, since the condition names the project too.
    if (IsNumber && Target.Connection().GetRecordCountPrefix(ArchiveTable, QStringLiteral("ARNUM"), Condition) > 0) {
        ArchiveAddSection(Protocol, QStringLiteral("Die Archivnummer ") + Number +
                                        QStringLiteral(" ist im Zielprojekt mit der Kennung ") + ProjectID +
                                        QStringLiteral(" bereits vorhanden!"));
        return false;
    }
    // Source and target project both change, one losing and one gaining a borehole. The comparison
    // ignores case, so "tk5413" and "TK5413" are entered once.
    for (const QString& Id : {ASource.ProjectID(), ProjectID})
        if (!FTouchedProjects.contains(Id, Qt::CaseInsensitive)) FTouchedProjects << Id;
    std::sort(FTouchedProjects.begin(), FTouchedProjects.end());
    Target.OBJECTTYPE_CheckObjectTypeLOCTables(QStringLiteral("ABDBTARV"));
    // The old ids are kept in variables of their own, because the removal and the tree update
    // after it still have to name the borehole as it was in the working database.
    const QString SourceProject = ASource.ProjectID();
    const int SourceObject = int(ASource.ObjectID());
    TStringList Types;
    Types.Add(ASource.ObjectDescriptor());
    ASource.QOMClassName = ASource.GENDATA_GetLongName();
    // the add and the deletion from the working database are tied by job marks: a move that ends on the way is
    // finished or undone by the next run (OBJECT_FinishMoves), so that the object never stays in both databases
    const bool Moved = FDBData_Object->OBJECT_MoveToDatabase(
        *SourceDB, Target, SourceProject, SourceObject, {TPJ_DeleteObjectOption::doopt_CheckRemoveObjectFromGroups},
        [&](const std::function<void(const QString&, int)>& AInTransaction) {
            FDBData_Object->OBJECT_Add(SourceDB, Target, ASource, ProjectID, TAddObjectOptions::FromUInt64(69),
                                       TFormulaCalculationOptions::FromUInt64(16), Types, AInTransaction);
        });
    // A failed move is an error and not a refusal: the exception leaves the loop of ButtonOKClick,
    // so no further borehole is tried.
    if (!Moved) throw EQuarvoError::CreateRes(2014);
    // the object's nodes and result objects go everywhere below the working database
    if (TQOMDB_Database* DatabaseNode = TheQueryNode->GetDataBaseKnoten())
        DatabaseNode->ObjectWasDeleted(SourceProject, SourceObject);
    // the moved object: the one of the target project with the archive number, checked absent before; its DVIDNR
    // is written again so that its general data counts as changed
    auto Query = CreateRoot<TQClass_QQQuery>();
    // The lookup goes by archive number over the whole target database, so it can also return
    // boreholes of other projects. The loop below keeps the one whose project id matches, without
    // regard to case or surrounding blanks.
    ArchiveLookup(*Query, Target, ArchiveTable, QStringLiteral("ARNUM"), QVariant(Archive));
    int Added = -1;
    for (int i = 0; Query->QueryResult() && i < Query->QueryResult()->Objects()->Count(); ++i)
        if (SameText(Query->QueryResult()->Objects()->ResultObject(i)->PRJID().trimmed(), ProjectID))
            Added = Query->QueryResult()->Objects()->ResultObject(i)->LocationID();
    // Added stays at -1 when no result belongs to the target project; without an object id there
    // is nothing to reload.
    if (Added < 0) throw EQuarvoError::CreateRes(2014);
    auto Reloaded = TQClass_QuarvoObject::Database_Create(&Target);
    TLTO_TabSet Main;
    Main.Include(1);
    // Only the table type put into Main is loaded, as just the general data is written again.
    FDBData_Object->OBJECT_LoadData(Target, *Reloaded, ProjectID, Added, Main, {});
    const QString DVIDNR = ASource.GENDATA_GetFieldContent(KeyField);
    Reloaded->GENDATA_SetFieldContent(KeyField, QString(), true);
    Reloaded->GENDATA_SetFieldContent(KeyField, DVIDNR, true);
    FDBData_Object->OBJECT_SaveData(Target, *Reloaded, {TPJO_SaveLOCOption::slo_CalcUpdateFlags});
    Protocol.Add(QStringLiteral("Übertragung erfolgreich."));
    Protocol.AddUnderEmptyLine(QLatin1Char('_'));
    return true;
}

void RegisterTARVMoveToArchiveClass() {
    RegisterMethodWindowClass(QStringLiteral("TMeth_TARV_MoveToArchive"), [](QWidget* AOwner) -> TQuarvoMethodForm* {
        return new TMeth_TARV_MoveToArchive(AOwner);
    });
}

} // namespace quarvo
