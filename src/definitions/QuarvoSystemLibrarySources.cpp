#include "definitions/QuarvoSystemLibrarySources.h"

#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "platform/Exceptions.h"
#include "platform/Paths.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace quarvo {

namespace {

// A word of option bits from a list of bit numbers.
quint32 OptionBits(const QJsonValue& ABits) {
    quint32 bits = 0;
    for (const QJsonValue& bit : ABits.toArray())
        if (const int n = bit.toInt(-1); n >= 0 && n < 32) bits |= 1u << n;
    return bits;
}

// The English and German texts of a "names" object (or of a field row's "en" and "de").
void SetNames(TQClass_LocalizeStrings* ANames, const QString& AEnglish, const QString& AGerman) {
    ANames->SetString(TResourceLanguage::gstr_english, AEnglish);
    ANames->SetString(TResourceLanguage::gstr_german, AGerman);
}

void SetNames(TQClass_LocalizeStrings* ANames, const QJsonObject& ANamesObject) {
    SetNames(ANames, ANamesObject.value(QLatin1String("en")).toString(),
             ANamesObject.value(QLatin1String("de")).toString());
}

void AddField(TQClass_FieldDefs& AFields, const QJsonObject& ARow) {
    auto* field = AFields.AddClassToCollection<TQClass_FieldDef>();
    field->SetField_Name(ARow.value(QLatin1String("name")).toString());
    field->SetField_Type(ARow.value(QLatin1String("type")).toString());
    field->SetField_Len(quint8(ARow.value(QLatin1String("length")).toInt()));
    field->SetField_Dec(quint8(ARow.value(QLatin1String("decimals")).toInt()));
    field->SetField_Cnt(quint16(AFields.Count()));
    field->SetField_Opt(quint32(ARow.value(QLatin1String("options")).toInteger()));
    field->SetField_Unit(ARow.value(QLatin1String("unit")).toString());
    SetNames(field->Field_LongLocalizeStrings(), ARow.value(QLatin1String("en")).toString(),
             ARow.value(QLatin1String("de")).toString());
    try {
        field->CheckBasicProperties();
    } catch (const std::exception& E) {
        throw Exception(QStringLiteral("field %1: %2").arg(field->Field_Name(), QString::fromUtf8(E.what())));
    }
    field->SetField_Fmt();
    // a numeric field with a unit is written in unit-system form, N(20,4), and carries its display format
    if (const QString format = ARow.value(QLatin1String("format")).toString(); !format.isEmpty())
        field->SetField_Fmt(format);
}

void AddTable(TQClass_ObjectTypeDefinitions& ADefinitions, TQClass_ObjectType& AObjectType, const QJsonObject& ATable) {
    const QString descriptor = ATable.value(QLatin1String("descriptor")).toString();
    TQClass_TableStructure* structure = ADefinitions.AddCoreTableStructure(descriptor);
    TQClass_TableDescription* description = structure->GetDescription();
    description->SetTab_Type(quint16(ATable.value(QLatin1String("type")).toInt()));
    description->SetTab_Opt(OptionBits(ATable.value(QLatin1String("options"))));
    description->SetTab_InvestigationType(ATable.value(QLatin1String("investigationType")).toString());
    SetNames(description->DisplayName_LocalizeStrings(), ATable.value(QLatin1String("names")).toObject());
    for (const QJsonValue& row : ATable.value(QLatin1String("fields")).toArray())
        AddField(*structure->GetFieldDefs(), row.toObject());
    AObjectType.AddCoreTableDescriptor(descriptor);
}

void AddObjectType(TQClass_ObjectTypeDefinitions& ADefinitions, const QJsonObject& ASource) {
    auto* objectType = ADefinitions.ObjectTypes()->AddClassToCollection<TQClass_ObjectType>();
    objectType->SetDescriptor(ASource.value(QLatin1String("descriptor")).toString());
    objectType->SetOptions(OptionBits(ASource.value(QLatin1String("options"))));
    SetNames(objectType->DisplayName_LocalizeStrings(), ASource.value(QLatin1String("names")).toObject());
    for (const QJsonValue& table : ASource.value(QLatin1String("tables")).toArray())
        AddTable(ADefinitions, *objectType, table.toObject());
}

} // namespace

void AddObjectTypesFromSources(TQClass_ObjectTypeDefinitions& ADefinitions, const QString& ASourceFolder) {
    const QDir folder(IncludeTrailingPathDelimiter(ASourceFolder) + QStringLiteral("objecttypes"));
    const QStringList files = folder.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    for (const QString& name : files) {
        const QString fileName = folder.filePath(name);
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly)) throw Exception(fileName + QStringLiteral(": ") + file.errorString());
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
        if (error.error != QJsonParseError::NoError || !document.isObject())
            throw Exception(fileName + QStringLiteral(": ") + error.errorString());
        try {
            AddObjectType(ADefinitions, document.object());
        } catch (const std::exception& E) {
            throw Exception(fileName + QStringLiteral(": ") + QString::fromUtf8(E.what()));
        }
    }
}

void GenerateSystemLibrary(const QString& ASourceFolder, const QString& ADestinationFolder) {
    auto definitions = CreateRoot<TQClass_ObjectTypeDefinitions>();
    AddObjectTypesFromSources(*definitions, ASourceFolder);
    // as a load has them: the page and date variables are kept through the save
    definitions->AddRuntimeObjectTypeVars();
    const QString destination = IncludeTrailingPathDelimiter(ADestinationFolder);
    if (!QDir().mkpath(destination))
        throw EFCreateError(QStringLiteral("Cannot create the folder \"%1\"").arg(destination));
    definitions->SaveUpdates(destination);
}

} // namespace quarvo
