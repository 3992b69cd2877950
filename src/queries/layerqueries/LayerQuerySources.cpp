/*
 * Turns JSON descriptions of layer queries into query objects and saves them as .QLQ files.
 * GenerateLayerQueries walks the source folder and hands each parsed object to
 * LayerQueryFromSource, which builds the whole query in memory and returns it owned by the caller.
 * A layer, its condition and the classification are tied together by the id alone, so all three
 * are filled from one checked number.
 */
#include "queries/layerqueries/LayerQuerySources.h"

#include "core/TQClass_StringList.h"
#include "definitions/QuarvoSystemLibrarySources.h"
#include "platform/Exceptions.h"
#include "platform/Paths.h"
#include "queries/layerqueries/TQ_SVQ_Clausel.h"
#include "queries/layerqueries/TQ_SVQ_Execute.h"
#include "queries/layerqueries/TQ_SVQ_Layer.h"
#include "queries/layerqueries/TQ_SVQ_LayerQuery.h"

#include <QDir>
#include <QJsonArray>
#include <QSet>
#include <QStringList>

namespace quarvo {

std::unique_ptr<TQClass_SVQ_LayerQuery> LayerQueryFromSource(const QJsonObject& ASource, const QString& AFileName) {
    const auto text = [&](const char* AKey) { return ASource.value(QLatin1String(AKey)).toString(); };
    const auto fail = [&](const QString& AWhat) { return Exception(AFileName + QStringLiteral(": ") + AWhat); };
    const QJsonArray layers = ASource.value(QLatin1String("layers")).toArray();
    // A missing key and a value of the wrong type both read as empty, so this test also catches a
    // "layers" that is not an array.
    if (text("file").isEmpty() || layers.isEmpty()) throw fail(QStringLiteral("a layer query needs a file and layers"));
    auto query = CreateRoot<TQClass_SVQ_LayerQuery>();
    query->SetObjectTypeDesc(text("objectType"));
    query->SetSignDesc(text("signs"));
    QStringList ids;
    QSet<int> taken;
    for (const QJsonValue& layerValue : layers) {
        const QJsonObject layerSource = layerValue.toObject();
        const QString name = layerSource.value(QLatin1String("name")).toString();
        // The position is used when the id is missing or not a whole number. It takes no account
        // of given ids: a first layer with id 2 and a second without one both get 2, which the
        // next check rejects.
        const int number = layerSource.value(QLatin1String("id")).toInt(int(ids.size()) + 1);
        if (number < 1 || number > 65535 || taken.contains(number))
            throw fail(QStringLiteral("the layer %1 has the id %2, outside 1 to 65535 or given twice").arg(name).arg(number));
        taken.insert(number);
        // The range check makes this narrowing exact; without it 65537 would become 1.
        const auto id = quint16(number);
        auto* clause = query->Definitions()->Clausels()->AddClassToCollection<TQClass_SVQ_Clausel>();
        clause->SetClauselID(id);
        clause->SetClauselName(name);
        clause->SetClauselField(text("field"));
        clause->ClauselDef()->SetSingleDef(layerSource.value(QLatin1String("codes")).toString());
        auto* layer = query->Definitions()->Layers()->AddClassToCollection<TQClass_SVQ_Layer>();
        layer->SetLayerID(id);
        layer->SetLayerName(name);
        // For id 3 the text is "$3:", naming the condition added above under the same id.
        layer->SetLayerDef(QStringLiteral("$%1:").arg(id));
        ids << QString::number(id);
    }
    auto* classification = query->Execute()->Classifications()->AddClassToCollection<TQClass_SVQ_Operation>();
    classification->SetOperationID(1);
    classification->SetOperationName(text("classification"));
    classification->IDs()->SetSeparatedIDs(ids.join(QLatin1Char(',')), QLatin1Char(','), true, false);
    return query;
}

void GenerateLayerQueries(const QString& ASourceFolder, const QString& ADestinationFolder) {
    const QDir folder(IncludeTrailingPathDelimiter(ASourceFolder) + QStringLiteral("layerqueries"));
    if (!folder.exists()) return;
    const QString destination = IncludeTrailingPathDelimiter(ADestinationFolder);
    for (const QString& name : folder.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        const QString fileName = folder.filePath(name);
        const QJsonObject source = ReadJsonSource(fileName);
        // An error in a source ends the loop, with the files of the sources before it in name
        // order already written.
        LayerQueryFromSource(source, fileName)
            ->SaveQuarvoClassToFile(destination + source.value(QLatin1String("file")).toString() + QStringLiteral(".QLQ"));
    }
}

} // namespace quarvo
