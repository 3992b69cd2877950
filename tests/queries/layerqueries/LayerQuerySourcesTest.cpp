// Layer queries from their readable sources: the layers' ids, given or by position, and the system library's
// legend query written by the library's generator.
#include "core/TQClass_StringList.h"
#include "definitions/QuarvoSystemLibrarySources.h"
#include "queries/layerqueries/LayerQuerySources.h"
#include "queries/layerqueries/TQ_SVQ_Clausel.h"
#include "queries/layerqueries/TQ_SVQ_Execute.h"
#include "queries/layerqueries/TQ_SVQ_Layer.h"
#include "queries/layerqueries/TQ_SVQ_LayerQuery.h"
#include "support/QuarvoTest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Builds layer queries in two ways and compares what they hold: from short JSON texts, and from a
// class file generated out of the library sources. Both tests turn the query into a list of
// strings through the helper Layers, one per layer plus a last one with the classification's ids,
// so a single comparison covers ids, clauses and definitions.
class LayerQuerySourcesTest : public QuarvoTest {};

// Qt answers malformed text with an empty object, so a slip in a test's JSON shows up as missing
// keys, not as a parse error.
QJsonObject Source(const char* AJson) {
    return QJsonDocument::fromJson(AJson).object();
}

// "id name condition" of each layer and its clause, and the classification's ids.
QStringList Layers(const TQClass_SVQ_LayerQuery& AQuery) {
    QStringList layers;
    for (int i = 0; i < AQuery.Definitions()->Layers()->Count(); ++i) {
        const auto* layer = dynamic_cast<const TQClass_SVQ_Layer*>(AQuery.Definitions()->Layers()->Items()[size_t(i)]);
        // Layer and clause are paired by equal id, so a clause stored under another id leaves
        // field and definition empty in the string.
        const auto* clause = AQuery.FindClausel(layer->LayerID());
        // The last four values go in through one arg call, so a percent sign inside a name or
        // definition is not taken for a place marker.
        layers << QStringLiteral("%1 %2 %3=%4 %5")
                      .arg(layer->LayerID())
                      .arg(layer->LayerName(), clause ? clause->ClauselField() : QString(),
                           clause ? clause->ClauselDef()->SingleDef() : QString(), layer->LayerDef());
    }
    const TQClass_SVQ_Operation* classification = AQuery.FindClassification(1);
    layers << (classification ? classification->IDs()->GetSeparatedIDs(QLatin1Char(',')) : QString());
    return layers;
}

TEST_F(LayerQuerySourcesTest, LayersTakeTheirGivenIdOrTheirPositionAndAnIdTwiceRaises) {
    const std::unique_ptr<TQClass_SVQ_LayerQuery> query = LayerQueryFromSource(
        Source(R"({"file": "Q", "objectType": "KA5LOKAT", "signs": "QUARDEF", "field": "F", "classification": "C",
                   "layers": [{"id": 501, "name": "Gravel", "codes": "G"}, {"name": "Sand", "codes": "S"}]})"),
        QStringLiteral("q.json"));
    EXPECT_EQ(query->ObjectTypeDesc(), QStringLiteral("KA5LOKAT"));
    // The first layer keeps 501. The second gives no id and takes its position, 2, and the layer
    // definitions and the classification follow these ids.
    EXPECT_EQ(Layers(*query), (QStringList{"501 Gravel F=G $501:", "2 Sand F=S $2:", "501,2"}));
    // In the first text B falls back to position 2, which A has already taken. In the second 70000
    // does not fit into 16 bits, and the third has no layers at all.
    for (const char* bad : {R"({"file": "Q", "layers": [{"id": 2, "name": "A"}, {"name": "B"}]})",
                            R"({"file": "Q", "layers": [{"id": 70000, "name": "A"}]})", R"({"file": "Q", "layers": []})"})
        try {
            LayerQueryFromSource(Source(bad), QStringLiteral("bad.json"));
            // Reached when nothing was thrown; the failure is not fatal, so the remaining texts
            // still run.
            ADD_FAILURE() << bad;
        } catch (const Exception& E) {
            EXPECT_TRUE(E.Message.startsWith(QStringLiteral("bad.json: "))) << E.Message.toStdString();
        }
}

TEST_F(LayerQuerySourcesTest, TheSystemLibraryGetsItsLegendQueryForTheAGSExport) {
    QTemporaryDir folder;
    // The library is generated into a temporary folder, which is removed with its files when the
    // test ends, and must be there before the query can be loaded.
    GenerateSystemLibrary(QStringLiteral(QUARVO_SOURCE_DIR "/resources/syslib"), folder.path());
    auto query = CreateRoot<TQClass_SVQ_LayerQuery>();
    query->LoadQuarvoClassFromFile(folder.filePath(QStringLiteral("AGSLEGEND.QLQ")), true);
    EXPECT_EQ(query->ObjectTypeDesc(), QStringLiteral("KA5LOKAT"));
    EXPECT_EQ(Layers(*query), (QStringList{"1 Gravel UGL_0002_0001=G $1:", "2 Sand UGL_0002_0001=S $2:",
                                           "3 Silt UGL_0002_0001=U $3:", "4 Clay UGL_0002_0001=T $4:", "1,2,3,4"}));
}

} // namespace
