// The classification of a layer query over the layer tables of every borehole of a project, read with one statement
// per project id and evaluated in one batch, against the run over each borehole loaded on its own, on each database
// system: a table of classifications, some of which need the loaded objects (a token the object translates, a
// groundwater rule).
#include "DatabaseObjectTestSupport.h"

#include "config/TQClass_ProjectParams.h"
#include "core/TQClass_StringList.h"
#include "database/QDO_SQLText.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "dictionaries/SEP3TestDictionaries.h"
#include "objects/SiteObjectFixture.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "queries/layerqueries/TQ_SVQ_Clausel.h"
#include "queries/layerqueries/TQ_SVQ_Execute.h"
#include "queries/layerqueries/TQ_SVQ_Layer.h"
#include "queries/layerqueries/TQ_SVQ_LayerQuery.h"
#include "queries/layerqueries/TSVQ_CalculatedLayers.h"
#include "queries/methods/ProjectLayerClassification.h"
#include "queries/methods/QueryMethodRun.h"
#include "support/GlobalDefinitions.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Both ids belong to one project: SetUp files SecondID under the project parameters of Project.
// The batch run is given Project alone and still has to reach the borehole stored under SecondID.
const QString Project = QStringLiteral("P00001");
const QString SecondID = QStringLiteral("P00002");
const QString Type = QLatin1String(SiteObjectFixture::ObjectType);

// One row of the layer table as the test writes it. An empty From and a To of 0 are both stored as
// NULL, so a real depth of 0 cannot be expressed in To. The record number is not part of the row;
// Rows derives it from the position in the list.
struct TLayerRow {
    int LayerID;
    int Counter;
    QVariant From;
    double To;
    const char* Petro;
};

// Every entry of a run with its sub-layers, one line each: record, depths, true and failing layers, true clauses.
QStringList DescribeEntries(const TSVO_QSchichten& AEntries) {
    // The entries become plain text so that two runs can be compared as string lists, where a
    // mismatch shows the borehole, record and layer it concerns.
    QStringList lines;
    const auto line = [&](const TSVO_QSSchicht& AEntry) {
        QStringList layers;
        // A layer prints as its id, then + or -, then ! if it failed: "1+ 2-!" means layer 1 is
        // true, while layer 2 is not true and raised an error.
        for (const TSVQ_CalculatedSingleLayer* layer : AEntry.CalcLay->CalculatedLayers)
            layers << QStringLiteral("%1%2%3").arg(layer->LayerID).arg(layer->LayerTrue ? "+" : "-").arg(
                          layer->LayerErr ? "!" : "");
        // The last two texts go in through one arg call, which Qt fills in a single pass, so a
        // percent sign inside the layer text cannot be taken for a placeholder.
        lines << QStringLiteral("%1 %2 %3-%4: %5 | %6")
                     .arg(AEntry.IsSub ? "sub" : "main")
                     .arg(AEntry.RECID)
                     .arg(AEntry.HG)
                     .arg(AEntry.LG)
                     .arg(layers.join(QLatin1Char(' ')), AEntry.CalcLay->TrueClausels.GetAsString(QLatin1Char(',')));
    };
    // Each main entry is followed directly by its sub-layers, so the position of a line also shows
    // which main layer a sub-layer was attached to.
    for (const TSVO_QMSchicht* entry : AEntries.Schichten) {
        line(*entry->MSchicht);
        for (const TSVO_QSSchicht* sub : entry->SubSchichten) line(*sub);
    }
    return lines;
}

// Stores one set of boreholes and offers two ways to classify them, ObjectByObject as the
// reference and ProjectAtOnce as the run under test. Both return the same text form, so a test can
// compare them directly.
class ProjectLayerClassificationTest : public SystemStructuresDatabaseTest {
protected:
    void SetUp() override {
        SystemStructuresDatabaseTest::SetUp();
        // When the base class has stopped its set-up, there is no database to build on and the
        // rest is left out.
        if (SetUpStopped()) return;
        ASSERT_TRUE(Folder.isValid());
        // The global is a raw pointer, so the owner returned by CreateRoot has to give the object
        // up; otherwise it would be destroyed at the end of this statement. The next line already
        // works through the global.
        QuarvoDictionaryRegistration = CreateRoot<TQClass_DictionaryRegistration>().release();
        LoadSEP3Dictionaries(*QuarvoDictionaryRegistration, Folder.path());
        SiteObjectFixture fixture;
        // PETRO gets its dictionary before the definitions are made global below, so whatever is
        // handed over there already carries the link.
        fixture.Definitions()
            .FindObjectTypeDataStructure(Type, QStringLiteral("LAYERS"))
            ->GetFieldDefs()
            ->FindFieldDef(QStringLiteral("PETRO"))
            ->SetField_Dic(QStringLiteral("S3PETRO"));
        SetGlobalObjectTypeDefinitions(fixture.Definitions());
        Database = CreateRoot<TQClass_Database>();
        // The order of these steps matters: the physical link comes first, then its connection is
        // opened, and the structure is prepared on the open connection.
        Database->INIT_CreatePhysicalLink(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("MYDB"));
        OpenSecondConnection(Database->Connection(), SecondConnectionString());
        Database->STRUCTURE_PrepareDatabase();
        // A single parameter entry carries both ids. Without SecondID in its list, nothing here
        // would tie borehole 3 to this project.
        auto* params = Database->ProjectList()->AddClassToCollection<TQClass_ProjectParams>();
        params->SetPrjID(Project);
        params->SetPrjGUID(QStringLiteral("{G1}"));
        params->PrjIDs()->AddString(SecondID);
        Database->OBJECT_PrepareLinkedObjectTypes(Type, nullptr, Project, {}, {}, {});

        // boreholes of the project under both its ids: with sub-layers, main layers only, none at all; an object of
        // another type whose rows in the layer table are never classified
        Borehole(Project, 1, {{0, 0, {}, 2, "S"}, {1, 0, {}, 4, "fS,u"}, {2, 0, {}, 8, "S"},
                              {2, 1, 5.0, 6, "fS"}, {2, 2, {}, 0, "G"}, {3, 0, {}, 10, "G"}});
        Borehole(Project, 2, {{0, 0, {}, 3, "G,mS"}, {1, 0, {}, 6, "S"}, {2, 0, {}, 7, ""}, {3, 0, {}, 9, "fS,u"}});
        // A borehole without layer rows still gets a header line with its result code in the
        // reference run, so the batch has to report it too, although the layer table holds nothing
        // for it.
        Borehole(Project, 4, {});
        Borehole(Project, 5, {{0, 0, {}, 1.5, "mS-gS,u2"}, {0, 1, {}, 0, "S"}, {1, 0, {}, 5, "S"}});
        // The number 3 is missing under Project and used under the second id. The expected order
        // is 1, 2, 4, 5, 3, so results sorted by object number alone would not match.
        Borehole(SecondID, 3, {{0, 0, {}, 2, "fS,u"}, {1, 0, {}, 4, "S"}, {1, 1, 2.5, 3, "G"}});
        // Object 6 shares the project id and the layer table with the boreholes. A batch that went
        // by the layer rows without looking at the type would add a line "P00001/6" and differ
        // from the reference.
        Register(Project, 6, QStringLiteral("OTHERBOR"));
        Rows(Project, 6, {{0, 0, {}, 4, "S"}});
    }
    void TearDown() override {
        // The database object goes first, while what the base class set up still exists.
        Database.reset();
        SystemStructuresDatabaseTest::TearDown();
    }

    void Register(const QString& AProjectID, int AObjectID, const QString& AType) {
        // The inventory id is the project id followed by the number padded to four digits, so
        // object 1 of P00001 gets "P000010001BRG000". Objects under both project ids carry the
        // same project GUID, the one set in the project parameters.
        Insert(QStringLiteral("LOC_LOCREG"),
               QStringLiteral("PRJ_ID, LOCID, LOCTYPE, INVID, OPT_PARAM, PHYSFILE, ProjectGUID, LONGNAME"),
               {AProjectID, AObjectID, AType, AProjectID + QStringLiteral("%1BRG000").arg(AObjectID, 4, 10, QChar(u'0')),
                0, QStringLiteral("20240131"), QStringLiteral("{G1}"), QStringLiteral("B%1").arg(AObjectID)});
    }
    void Rows(const QString& AProjectID, int AObjectID, std::initializer_list<TLayerRow> ARows) {
        int recid = 0;
        // written in another order than they are read
        std::vector<TLayerRow> rows(ARows);
        // The list is inserted back to front, but record numbers follow the list order: with six
        // rows the last is written first as record 6 and the first is written last as record 1. A
        // read that relied on insertion order would therefore see the layers upside down.
        for (auto row = rows.rbegin(); row != rows.rend(); ++row)
            Insert(QStringLiteral("LOC_LAYERS"),
                   QStringLiteral("PRJ_ID, LOCID, RECID, LAYERID, LAYERCNTR, DEPTHFROM, DEPTHTO, PETRO"),
                   {AProjectID, AObjectID, int(rows.size()) - recid++, row->LayerID, row->Counter, row->From,
                    row->To == 0 ? QVariant() : QVariant(row->To), QString::fromLatin1(row->Petro)});
    }
    void Borehole(const QString& AProjectID, int AObjectID, std::initializer_list<TLayerRow> ARows) {
        Register(AProjectID, AObjectID, Type);
        Rows(AProjectID, AObjectID, ARows);
    }

    // "project/number: code" and the entries of each borehole, classified one loaded borehole at a time.
    QStringList ObjectByObject(TQClass_SVQ_LayerQuery& AQuery, int AOperationID) {
        QStringList result;
        auto loader = CreateRoot<TQClass_DBData_Object>();
        // This list has to match the boreholes of the queried type created in SetUp, in the order
        // the batch reports them: the project's own id first, then the second one. A borehole
        // added in SetUp must be added here as well, and the expected number of reads changes with
        // it.
        for (const auto& [projectID, objectID] :
             std::vector<std::pair<QString, int>>{{Project, 1}, {Project, 2}, {Project, 4}, {Project, 5}, {SecondID, 3}}) {
            // Each round starts with a new object, so nothing loaded for one borehole can reach
            // the next, although loader and query are shared.
            auto object = TQClass_QuarvoObject::Database_Create(Database.get());
            loader->OBJECT_LoadData(*Database, *object, projectID, objectID, QueryMethodTabSet({1, 2, 16, 18, 19}), {},
                                    {}, QString());
            // Stands in when the object has no LAYERS table, so the classification still runs and
            // yields a result code for a borehole without layers.
            auto empty = CreateRoot<TQClass_Table>();
            const TQClass_Table* layers = object->TABLES_FindTable(QStringLiteral("LAYERS"));
            // The query is shared by all boreholes, so it has to be set up with the layer
            // information of the current object before each classification.
            AQuery.SVQMain_InitLayerQueryExecute(object->SVQ_GetLayerQueryInfo(QStringLiteral("LAYERS")));
            TSVO_QSchichten entries;
            const TSVQ_ClassError error =
                AQuery.CalcClassification(AOperationID, layers ? *layers : *empty, nullptr, false, 0, 0, true, entries);
            result << QStringLiteral("%1/%2: %3").arg(projectID).arg(objectID).arg(int(error));
            result << DescribeEntries(entries);
        }
        return result;
    }
    QStringList ProjectAtOnce(TQClass_SVQ_LayerQuery& AQuery, int AOperationID) {
        QStringList result;
        // Results are collected in the order the callback is called, which makes that order part
        // of the comparison. The entries are turned into text inside the callback, so no reference
        // to them is kept after it returns.
        ClassifyProjectLayers(*Database, Project, AQuery, AOperationID, QStringLiteral("LAYERS"),
                              [&](const QString& AProjectID, int AObjectID, const TQClass_Table&,
                                  TSVQ_ClassError AError, TSVO_QSchichten& AEntries) {
                                  result << QStringLiteral("%1/%2: %3").arg(AProjectID).arg(AObjectID).arg(int(AError));
                                  result << DescribeEntries(AEntries);
                              });
        return result;
    }
    // Counts the logged statements that read the layer table; the inserts from SetUp name the
    // table but hold no SELECT. The count covers the whole log, so callers have to compare two
    // readings.
    static qsizetype LayerReads() {
        const QStringList lines = LogLines();
        return std::count_if(lines.begin(), lines.end(), [](const QString& ALine) {
            return ALine.contains(QLatin1String("SELECT"), Qt::CaseInsensitive) &&
                   ALine.contains(QLatin1String("LOC_LAYERS"), Qt::CaseInsensitive);
        });
    }

    QTemporaryDir Folder;
    std::unique_ptr<TQClass_Database> Database;
};

// One query definition to run both ways. NeedsObjects serves twice: as the expected answer of
// LayerClassificationNeedsObjects and to choose the expected number of layer reads.
struct TClassificationCase {
    const char* Name;
    // the clauses (on PETRO) and layers of the query; the classification of every layer
    std::function<void(TQClass_SVQ_LayerQuery&)> Build;
    bool NeedsObjects;
};

// Adds a clause on PETRO whose name is its own definition. The returned pointer lets a case change
// single settings afterwards, such as the field or the code position.
TQClass_SVQ_Clausel* Clause(TQClass_SVQ_LayerQuery& AQuery, const char* ADef) {
    auto* clause = AQuery.Definitions()->Clausels()->AddClassToCollection<TQClass_SVQ_Clausel>();
    clause->SetClauselName(QString::fromLatin1(ADef));
    clause->SetClauselField(QStringLiteral("PETRO"));
    clause->ClauselDef()->SetSingleDef(QString::fromLatin1(ADef));
    return clause;
}

// The definition also serves as the name, so two layers with the same text share a name; the
// described results tell them apart by LayerID.
TQClass_SVQ_Layer* Layer(TQClass_SVQ_LayerQuery& AQuery, const char* ADef) {
    auto* layer = AQuery.Definitions()->Layers()->AddClassToCollection<TQClass_SVQ_Layer>();
    layer->SetLayerName(QString::fromLatin1(ADef));
    layer->SetLayerDef(QString::fromLatin1(ADef));
    return layer;
}

} // namespace

TEST_P(ProjectLayerClassificationTest, EveryBoreholeGetsWhatItsOwnRunGives) {
    const TClassificationCase cases[] = {
        {"one clause", [](TQClass_SVQ_LayerQuery& Q) {
             Clause(Q, "S");
             Layer(Q, "$1:");
         }, false},
        {"clauses combined",
         [](TQClass_SVQ_LayerQuery& Q) {
             Clause(Q, "S");
             Clause(Q, "G");
             Clause(Q, "fS");
             Layer(Q, "$1: AND NOT $3:");
             Layer(Q, "$2: OR $3:");
             Layer(Q, "NOT $1: AND $0:");
         },
         false},
        {"sub-layer and search rules",
         [](TQClass_SVQ_LayerQuery& Q) {
             Clause(Q, "S");
             Clause(Q, "G");
             // The first two layers have the same definition and differ just in their sub-layer
             // rule, so a batch that ignored the rule would give both the same result. The stored
             // boreholes include main layers with and without sub-layers.
             Layer(Q, "$1:")->LayerSearch()->SetLayerSub(TSVQ_LayerSub::qsu_must);
             Layer(Q, "$1:")->LayerSearch()->SetLayerSub(TSVQ_LayerSub::qsu_ohne);
             Layer(Q, "$2:")->LayerSearch()->SetLayerSearch(TSVQ_LayerSearch::qls_subonly);
         },
         false},
        {"code positions and an unknown field",
         [](TQClass_SVQ_LayerQuery& Q) {
             Clause(Q, "u")->ClauselTreePos()->SetClauselTreePosition(TSVQ_CodePosTree::qcpt_attr);
             // The second clause is moved to a field the inserted rows do not supply. No
             // particular outcome is fixed here; both runs have to treat it alike.
             Clause(Q, "S")->SetClauselField(QStringLiteral("NOFIELD"));
             Layer(Q, "$1:");
             Layer(Q, "$2:");
         },
         false},
        {"a definition that raises",
         [](TQClass_SVQ_LayerQuery& Q) {
             Clause(Q, "S");
             // The parentheses are never closed, while the next layer is well formed. The
             // comparison thus covers the error marks and result code as well as what becomes of a
             // sound layer beside a failing one.
             Layer(Q, "$1: AND (((");
             Layer(Q, "$1:");
         }, false},
        {"a token the object translates",
         [](TQClass_SVQ_LayerQuery& Q) {
             Clause(Q, "S");
             Layer(Q, "$1: AND $DEPTHTO$ > 4");
         }, true},
        {"a groundwater rule",
         [](TQClass_SVQ_LayerQuery& Q) {
             Clause(Q, "S");
             Layer(Q, "$1:")->LayerGroundWater()->SetGroundWater(TSVQ_GrundWasser::qlw_oben);
         },
         true},
    };
    for (const TClassificationCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Every case builds its own query, so clauses, layers and results of an earlier case
        // cannot leak in. The stored rows are shared by all cases, which only read them.
        auto query = CreateRoot<TQClass_SVQ_LayerQuery>();
        query->SetObjectTypeDesc(Type);
        c.Build(*query);
        QStringList ids;
        // The classification takes its layers as a list of ids, so the ids are gathered after
        // Build has added them all. A case with three layers hands over three ids joined by
        // commas.
        for (int i = 0; i < query->Definitions()->Layers()->Count(); ++i)
            ids << QString::number(query->Definitions()->Layers()->Layer(i)->LayerID());
        auto* all = query->Execute()->Classifications()->AddClassToCollection<TQClass_SVQ_Operation>();
        all->IDs()->SetSeparatedIDs(ids.join(QLatin1Char(',')), QLatin1Char(','), false, false);
        const int id = all->OperationID();
        EXPECT_EQ(LayerClassificationNeedsObjects(*query, id), c.NeedsObjects);

        const QStringList expected = ObjectByObject(*query, id);
        // Taken after the reference run, whose own layer reads would otherwise be counted. The
        // difference is then 2 for the two project ids, or 5 when each of the five boreholes has
        // to be loaded.
        const qsizetype readsBefore = LayerReads();
        const QStringList atOnce = ProjectAtOnce(*query, id);
        EXPECT_EQ(atOnce, expected);
        // without the objects one statement per project id reads the layers; else each object is loaded
        EXPECT_EQ(LayerReads() - readsBefore, c.NeedsObjects ? 5 : 2);
        // Checked after both runs and in every case, so a definition that raises must not leave
        // the query marked as running either.
        EXPECT_FALSE(query->Running());
    }
}

// A TEST_P body runs only for the parameters it is instantiated with, so this line is what makes
// the test above run at all.
QUARVO_INSTANTIATE_DATABASES(ProjectLayerClassificationTest);
