// Expanding an object-query node of the object manager with 9,999 result objects (the most a project holds).
//
// ExpandObjectQuery: the all-objects query node of a project with 9,999 objects in its object register (SQLite,
// the main window not shown) refreshed and expanded again, so every iteration runs the query, frees the object
// nodes of the previous one and adds one object node with its node of the tree view's model per result object.
//
// FillTreeWidgetItems, the reference: the same 9,999 object names, read once, put straight into a QTreeWidget as
// one QTreeWidgetItem each below an expanded parent item, with the object picture, after the previous items were
// freed.
//
// After the table one line gives the time of the expansion divided by the time of the reference ("ratio to
// QTreeWidgetItem = N.NN"); the goal is under 3. The two run as nine repetitions in random order and their medians
// are compared, so that a change of the machine's load meets both sides alike (flags on the command line override
// these).
//
// Instruction counts, steadier than times on a busy machine: each round is one call of ExpandRound or FillRound, so
// the command line (one line)
//   valgrind --tool=callgrind --toggle-collect='*ExpandRound*' --toggle-collect='*FillRound*'
//       bench_objectnodes --benchmark_min_time=0.01 --benchmark_repetitions=2
// counts as many rounds of each (three here; callgrind_annotate --inclusive=yes lists both functions, and the
// 29,997 QTreeWidgetItem constructions below FillRound give the number).
#include "BenchRatios.h"

#include "config/TQClass_DatabaseSettings.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "platform/Exceptions.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "runtime/text/TQClass_StringResources.h"
#include "runtime/ui/QuarvoImages.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/TQuarvoOM.h"
#include "shell/tree/TQOMDB_Database.h"
#include "shell/tree/TQOMDB_Databases.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "shell/tree/TQOMDB_Objects.h"
#include "shell/tree/TQOMDB_Project.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <cstdio>
#include <memory>

using namespace quarvo;

namespace {

// The most objects one project holds: an object's number has four digits in its id.
constexpr int ObjectCount = 9999;
const QString ProjectID = QStringLiteral("PRJ001");

struct TObjectManagerFixture {
    QTemporaryDir Folder;
    std::unique_ptr<TQuarvoOM> Window;
    TQOMDB_ObjectQuery* AllObjects = nullptr;
    QStringList Names;
    // The reference: a tree of its own whose parent item holds one item per name from the start, so that every
    // round, the first one too, frees the items of the one before.
    std::unique_ptr<QTreeWidget> ReferenceTree;
    QTreeWidgetItem* ReferenceParent = nullptr;
    QIcon ObjectIcon;
};

// One QTreeWidgetItem per name below the parent, with the icon, added in one go; the parent expanded.
void AddReferenceItems(QTreeWidgetItem& Parent, const QStringList& Names, const QIcon& Icon) {
    QList<QTreeWidgetItem*> Items;
    Items.reserve(Names.size());
    for (const QString& Name : Names) {
        auto* Item = new QTreeWidgetItem(QStringList{Name});
        Item->setIcon(0, Icon);
        Items << Item;
    }
    Parent.addChildren(Items);
    Parent.setExpanded(true);
}

// The main window over one SQLite database "Site" with one project of ObjectCount objects; null when it could not
// be built (the reason is printed).
TObjectManagerFixture* ObjectManager() {
    static TObjectManagerFixture* Fixture = []() -> TObjectManagerFixture* {
        auto F = std::make_unique<TObjectManagerFixture>();
        try {
            QDir(F->Folder.path()).mkpath(QStringLiteral("CONFIG"));
            const QString File = F->Folder.filePath(QStringLiteral("Site.db"));
            QFile(File).open(QIODevice::WriteOnly);
            auto Settings = CreateRoot<TQClass_DatabaseSettings>();
            Settings->SetConnectionString(TQDO_DataBaseType::FDC_DataBase,
                                          QStringLiteral("DriverID=SQLite;Database=") + File);
            Settings->SaveQuarvoClassToFile(F->Folder.filePath(QStringLiteral("CONFIG/Site.CON")));

            F->Window = std::make_unique<TQuarvoOM>(QStringList{QStringLiteral("-af") + F->Folder.path()});
            QuarvoMethodHandler->RegisterMethodClasses(nullptr);
            TQOMDB_Databases& Root = *F->Window->DatabaseRoot();
            Root.TreeViewUI_ExpandNode(false);
            TQOMDB_Database* Site = Root.FindDatabaseByName(QStringLiteral("Site"));
            if (!Site) throw Exception(QStringLiteral("no database node Site"));
            Site->TreeViewUI_ExpandNode(false);
            QString Error;
            if (!Site->CreateProject(ProjectID, QStringLiteral("Harbour"), QStringLiteral("Ann"), {}, {}, {}, {}, {},
                                     {}, {}, {}, Error))
                throw Exception(Error);

            TQDOBASDatabase& Connection = Site->FDatabase->Connection();
            // Register rows as the program writes them: with the project's GUID, by which the register is loaded.
            const QString Register = Connection.QDO_GetSchemaPrefixTabName(QStringLiteral("LOC_LOCREG"));
            const QString ProjectGUID = Site->FDatabase->GetProjectGUID(ProjectID);
            Connection.QDO_BeginTransaction();
            for (int i = 1; i <= ObjectCount; ++i)
                Connection.QDO_ExecDirect(QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, LONGNAME, INVID, ProjectGUID) "
                                                         "VALUES ('%2', %3, 'B%4', '%2%5???000', '%6')")
                                              .arg(Register, ProjectID)
                                              .arg(i)
                                              .arg(i, 5, 10, QLatin1Char('0'))
                                              .arg(i, 4, 10, QLatin1Char('0'))
                                              .arg(ProjectGUID));
            Connection.QDO_CommitTransaction();

            TQOMDB_Project* Project = Site->SearchProjektKnoten(ProjectID);
            if (!Project) throw Exception(QStringLiteral("no project node"));
            Project->TreeViewUI_ExpandNode(false);
            auto* Objects = dynamic_cast<TQOMDB_Objects*>(Project->GetLocationsNode());
            if (!Objects) throw Exception(QStringLiteral("no objects node"));
            Objects->TreeViewUI_ExpandNode(false);
            F->AllObjects = Objects->GetDescLocQuery({});
            if (!F->AllObjects) throw Exception(QStringLiteral("no all-objects query node"));
            F->AllObjects->TreeViewUI_ExpandNode(false);
            for (TQ_Object* Item : F->AllObjects->Items())
                F->Names << static_cast<TQ_Quarvo*>(Item)->UserClassName();
            if (F->Names.size() != ObjectCount)
                throw Exception(QStringLiteral("%1 object nodes instead of %2").arg(F->Names.size()).arg(ObjectCount));

            if (GLOBAL_Images && GLOBAL_Images->VIL_PropertyImages_Classic.size() > 232)
                F->ObjectIcon = GLOBAL_Images->VIL_PropertyImages_Classic.at(232);
            F->ReferenceTree = std::make_unique<QTreeWidget>();
            F->ReferenceParent =
                new QTreeWidgetItem(F->ReferenceTree.get(), QStringList{QStringLiteral("All objects")});
            AddReferenceItems(*F->ReferenceParent, F->Names, F->ObjectIcon);
        } catch (const std::exception& E) {
            std::fprintf(stderr, "object manager fixture: %s\n", E.what());
            return nullptr;
        }
        return F.release();
    }();
    return Fixture;
}

// One round of each benchmark, kept out of line so that an instruction count (callgrind --toggle-collect) can take
// the rounds alone, without the fixture.
[[gnu::noinline]] void ExpandRound(TObjectManagerFixture& F) {
    F.AllObjects->Refresh(true, false);
}

[[gnu::noinline]] void FillRound(TObjectManagerFixture& F) {
    qDeleteAll(F.ReferenceParent->takeChildren());
    AddReferenceItems(*F.ReferenceParent, F.Names, F.ObjectIcon);
}

void ExpandObjectQuery(benchmark::State& state) {
    TObjectManagerFixture* F = ObjectManager();
    if (!F) {
        state.SkipWithError("no fixture");
        return;
    }
    for (auto _ : state) {
        ExpandRound(*F);
        if (F->AllObjects->Count() != ObjectCount) {
            state.SkipWithError("wrong number of object nodes");
            return;
        }
    }
}

void FillTreeWidgetItems(benchmark::State& state) {
    TObjectManagerFixture* F = ObjectManager();
    if (!F) {
        state.SkipWithError("no fixture");
        return;
    }
    for (auto _ : state) {
        FillRound(*F);
        benchmark::DoNotOptimize(F->ReferenceParent->childCount());
    }
}

} // namespace

BENCHMARK(ExpandObjectQuery)->Name("ObjectNodes/ExpandObjectQuery")->Unit(benchmark::kMillisecond);
BENCHMARK(FillTreeWidgetItems)->Name("ObjectNodes/QTreeWidgetItem")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // The main window writes its registry file and settings below the user folders: a private set for the run.
    QTemporaryDir Home(QDir::tempPath() + QStringLiteral("/quarvo-bench-XXXXXX"));
    for (const char* Var : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
        const QString Dir = Home.path() + QLatin1Char('/') + QString::fromLatin1(Var).toLower();
        QDir().mkpath(Dir);
        qputenv(Var, Dir.toLocal8Bit());
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication App(argc, argv);
    bench::RegisterAllClassIds();
    LoadStringResources();
    return bench::RunWithRatios(argc, argv,
                                {{"ObjectNodes/ExpandObjectQuery", "ObjectNodes/QTreeWidgetItem", "QTreeWidgetItem"}},
                                {"--benchmark_repetitions=9", "--benchmark_enable_random_interleaving=true",
                                 "--benchmark_report_aggregates_only=true"});
}
