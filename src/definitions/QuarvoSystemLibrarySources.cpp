/*
 * Generates the files of the system library from a folder of JSON sources. GenerateSystemLibrary
 * sets the order: object types with their tables come first, since the masks are checked against
 * those tables, then masks, measurements, import filters, dictionaries and data-sequence types,
 * and finally the generators registered in SystemLibraryGenerators. Each part reads its sources in
 * file-name order, fills the program's own classes and lets them save themselves; the import
 * filters are instead written byte by byte. Object types and measurement parameters share
 * AddField, so both follow the same field rules. Errors are raised as exceptions and end the run,
 * with the files written so far left in place.
 */
#include "definitions/QuarvoSystemLibrarySources.h"

#include "core/QuarvoClassFiles.h"
#include "core/QuarvoStreams.h"
#include "core/TQClass_StringList.h"
#include "core/TQuarvoStream.h"
#include "definitions/QuarvoSystemLibraryMaskSources.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "dictionaries/TQClass_DictionaryCode.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "platform/Exceptions.h"
#include "platform/Paths.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_ParameterViews.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace quarvo {

namespace {

// A word of option bits from a list of bit numbers.
quint32 OptionBits(const QJsonValue& ABits) {
    // The list [0, 3] gives 1 + 8 = 9. Entries that are not whole numbers become -1 and are
    // ignored like numbers outside 0 to 31, because shifting a 32-bit value by 32 or more is
    // undefined. Repeated numbers change nothing, and an absent list gives 0.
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
    // The field joins the collection before it is filled, so an error below leaves a half-filled
    // field behind. The callers let the error through, and the collection is then given up with
    // its owner.
    auto* field = AFields.AddClassToCollection<TQClass_FieldDef>();
    field->SetField_Name(ARow.value(QLatin1String("name")).toString());
    field->SetField_Type(ARow.value(QLatin1String("type")).toString());
    field->SetField_Len(quint8(ARow.value(QLatin1String("length")).toInt()));
    field->SetField_Dec(quint8(ARow.value(QLatin1String("decimals")).toInt()));
    // The new field is already counted here, so numbering starts at 1: the first field gets 1, the
    // third gets 3.
    field->SetField_Cnt(quint16(AFields.Count()));
    // Field options are written as one number, unlike the bit lists that OptionBits reads for
    // tables and object types. It is read as a 64-bit integer because a word with bit 31 set, such
    // as 2147483648, does not fit an int and would read as 0.
    field->SetField_Opt(quint32(ARow.value(QLatin1String("options")).toInteger()));
    field->SetField_Unit(ARow.value(QLatin1String("unit")).toString());
    field->SetField_Dic(ARow.value(QLatin1String("dictionary")).toString());
    SetNames(field->Field_LongLocalizeStrings(), ARow.value(QLatin1String("en")).toString(),
             ARow.value(QLatin1String("de")).toString());
    // The check runs once name, type, length and decimals are set. Its error is raised again with
    // the field name, and the callers that wrap errors add the source file in front of that.
    try {
        field->CheckBasicProperties();
    } catch (const std::exception& E) {
        throw Exception(QStringLiteral("field %1: %2").arg(field->Field_Name(), QString::fromUtf8(E.what())));
    }
    // The call without an argument comes first, so that a "format" given in the source can replace
    // its result; in the other order the source's format could be lost.
    field->SetField_Fmt();
    // a numeric field with a unit is written in unit-system form, N(20,4), and carries its display format
    if (const QString format = ARow.value(QLatin1String("format")).toString(); !format.isEmpty())
        field->SetField_Fmt(format);
    // display units: the unit, its format and the unit systems (identifiers) it serves
    for (const QJsonValue& viewValue : ARow.value(QLatin1String("views")).toArray()) {
        const QJsonObject viewRow = viewValue.toObject();
        auto* view = field->Field_ParameterViews()->AddClassToCollection<TQClass_ParameterView>();
        view->SetUnitSymbol(viewRow.value(QLatin1String("unit")).toString());
        view->SetFormat(viewRow.value(QLatin1String("format")).toString());
        for (const QJsonValue& system : viewRow.value(QLatin1String("unitSystems")).toArray())
            view->UnitSystems()->AddString(system.toString());
    }
}

// A table row with nothing but its descriptor: a table that another object type's source defines and this type
// shares (one structure, one physical table).
bool IsSharedTableReference(const QJsonObject& ATable) {
    // The size test makes the difference: {"descriptor": "T"} is a reference, whereas the same row
    // with any further key, even an empty "fields" list, is taken as a definition of the table.
    return ATable.size() == 1 && ATable.contains(QLatin1String("descriptor"));
}

void AddTable(TQClass_ObjectTypeDefinitions& ADefinitions, TQClass_ObjectType& AObjectType, const QJsonObject& ATable) {
    const QString descriptor = ATable.value(QLatin1String("descriptor")).toString();
    // The structure is created in the definitions, where the other object types and the masks find
    // it by its descriptor. The object type itself receives just the descriptor, at the end of
    // this method.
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

// The shared tables an object type names, resolved once every source is read: (object type, table descriptor).
using TSharedTableReferences = std::vector<std::pair<QString, QString>>;

void AddObjectType(TQClass_ObjectTypeDefinitions& ADefinitions, const QJsonObject& ASource,
                   TSharedTableReferences& AReferences) {
    // The object type is added at once, and AddObjectTypesFromSources later finds it again by its
    // descriptor to attach the shared tables.
    auto* objectType = ADefinitions.ObjectTypes()->AddClassToCollection<TQClass_ObjectType>();
    objectType->SetDescriptor(ASource.value(QLatin1String("descriptor")).toString());
    objectType->SetOptions(OptionBits(ASource.value(QLatin1String("options"))));
    SetNames(objectType->DisplayName_LocalizeStrings(), ASource.value(QLatin1String("names")).toObject());
    for (const QJsonValue& dictionary : ASource.value(QLatin1String("dictionaries")).toArray())
        objectType->ObjectTypeDictionaries()->AddString(dictionary.toString());
    for (const QJsonValue& value : ASource.value(QLatin1String("tables")).toArray()) {
        const QJsonObject table = value.toObject();
        // A reference is only noted here, because the source that defines the table may come later
        // in file-name order. AddObjectTypesFromSources resolves the notes after its last source.
        if (IsSharedTableReference(table))
            AReferences.emplace_back(objectType->Descriptor(), table.value(QLatin1String("descriptor")).toString());
        else
            AddTable(ADefinitions, *objectType, table);
    }
}

// One filter: TSVO_SEPFltr (2005) with its header as desc9 and a TColl (50) of TSVO_SEPEntry (2004), five bytes each.
void WriteImportFilter(TSWriter& W, const QJsonObject& AFilter) {
    // The conversion gives one byte per character, so the limit of 9 below counts bytes as well as
    // characters.
    const QByteArray header = AFilter.value(QLatin1String("header")).toString().toLatin1();
    if (header.size() > 9) throw Exception(QStringLiteral("header %1: more than 9 characters").arg(header));
    const QJsonArray entries = AFilter.value(QLatin1String("entries")).toArray();
    W.WriteWord(2005);
    // The header has a fixed width without a length in front, so a short one is filled with zero
    // bytes: "ABC" is followed by six of them. A longer one would shift everything after it, which
    // is why it is refused above.
    W.WriteBytes(header.leftJustified(9, '\0'));
    W.WriteWord(50);
    // The count precedes the entries, so it has to match the records written below. An entry that
    // fails raises instead of being skipped, which would leave the count too high.
    W.WriteUInt32(quint32(entries.size()));
    for (const QJsonValue& entry : entries) {
        const QJsonArray numbers = entry.toArray();
        if (numbers.size() != 5) throw Exception(QStringLiteral("header %1: an entry is not five numbers").arg(header));
        W.WriteWord(2004);
        for (const QJsonValue& number : numbers) {
            // A text, a fraction or a number too large for an int turns into -1 and is refused
            // together with real negatives. The bounds 0 and 255 themselves are accepted.
            const int n = number.toInt(-1);
            if (n < 0 || n > 255) throw Exception(QStringLiteral("header %1: an entry number is not 0-255").arg(header));
            W.WriteByte(quint8(n));
        }
    }
}

// Writes the file whole or not at all.
void WriteFile(const QString& AFileName, const QByteArray& ABytes) {
    // An Exception from the save becomes an EFCreateError that names the file, and its own text is
    // dropped. Exceptions of other types pass through unchanged.
    try {
        SaveFileReplacing(AFileName, ABytes);
    } catch (const Exception&) {
        throw EFCreateError(QStringLiteral("Cannot create the file \"%1\"").arg(AFileName));
    }
}

// The whole number AName of a source row, 0 when absent; one outside 0 to AMaximum raises.
int SourceNumber(const QJsonObject& ARow, const char* AName, int AMaximum) {
    // Absent and wrong are kept apart: a missing key gives 0, but null or a text is present,
    // converts to -1 and raises.
    const QJsonValue value = ARow.value(QLatin1String(AName));
    if (value.isUndefined()) return 0;
    // The value is read as a double so that a fraction can be noticed: with a maximum of 255, 255
    // is returned, while 256 and 12.5 both raise. The range check also keeps the final conversion
    // to int within bounds for the maxima used here.
    const double number = value.toDouble(-1);
    if (!(number >= 0 && number <= AMaximum) || number != std::floor(number))
        throw Exception(QStringLiteral("\"%1\" of 0 to %2 expected").arg(QLatin1String(AName)).arg(AMaximum));
    return int(number);
}

// The fill and the drawing of a code in the standard of the definition: the row's "sign" and "graphic" objects.
void SetCodeDrawing(TQClass_DictionaryCodeDef& ADefinition, const QJsonObject& ARow) {
    // Without a "sign" object the definition keeps its fill as it was created. With one, every
    // property is set: absent numbers become 0 and an absent "transparent" becomes false, while
    // absent colours keep their current value.
    if (const QJsonValue value = ARow.value(QLatin1String("sign")); !value.isUndefined()) {
        const QJsonObject source = value.toObject();
        TQClass_DictionaryCodeSign& sign = *ADefinition.Sign();
        sign.SetIntensity(quint8(SourceNumber(source, "intensity", 255)));
        sign.SetSign1(quint16(SourceNumber(source, "sign1", 65535)));
        sign.SetSign2(quint16(SourceNumber(source, "sign2", 65535)));
        // This inner "sign" is the colour of the sign, not the enclosing object of the same name.
        // The current colour is passed as the default, so leaving the key out changes nothing.
        sign.SetSignColor(SourceColor(source.value(QLatin1String("sign")), sign.SignColor()));
        sign.SetBackColor(SourceColor(source.value(QLatin1String("back")), sign.BackColor()));
        sign.SetTransparent(source.value(QLatin1String("transparent")).toBool());
    }
    // Here too an absent object leaves the definition alone, while a present one overwrites all
    // five numbers, with 0 for those it does not name.
    if (const QJsonValue value = ARow.value(QLatin1String("graphic")); !value.isUndefined()) {
        const QJsonObject source = value.toObject();
        TQClass_DictionaryCodeGraphic& graphic = *ADefinition.Graphic();
        graphic.SetGraphicType(quint16(SourceNumber(source, "type", 65535)));
        graphic.SetSymbolNumber(quint16(SourceNumber(source, "symbol", 65535)));
        graphic.SetLineStyle(quint8(SourceNumber(source, "lineStyle", 255)));
        graphic.SetDrawOrder(quint8(SourceNumber(source, "order", 255)));
        graphic.SetTextAlign(quint8(SourceNumber(source, "textAlign", 255)));
    }
}

// One dictionary source: its registration item and its dictionary file (descriptor + ".QSD").
void AddDictionary(TQClass_DictionaryRegistration& ARegistration, const QJsonObject& ASource,
                   const QString& ADestination) {
    const QString descriptor = ASource.value(QLatin1String("descriptor")).toString();
    // The same descriptor keys the registration item and names the dictionary file, so it is
    // checked before either is made.
    if (descriptor.isEmpty() || descriptor.size() > 8) throw Exception(QStringLiteral("descriptor of 1 to 8 characters"));
    const quint32 options = OptionBits(ASource.value(QLatin1String("options")));
    const auto standard = quint16(ASource.value(QLatin1String("standard")).toInt());
    const QString delimiters = ASource.value(QLatin1String("delimiters")).toString();
    auto names = CreateRoot<TQClass_LocalizeStrings>();
    // The names are collected in a temporary object that is passed to the registration and
    // released when this method ends.
    SetNames(names.get(), ASource.value(QLatin1String("names")).toObject());
    TQClass_DictionaryRegistrationItem* item =
        ARegistration.AddRegistrationItem(descriptor, delimiters, options, standard, *names, QString());

    auto dictionary = CreateRoot<TQClass_Dictionary>();
    TQClass_DictionaryDescription& description = *dictionary->Description();
    description.SetDescriptor(descriptor);
    // The display name is taken from the registration item just created, and descriptor, options,
    // standard and delimiters come from the same variables, so the registration and the dictionary
    // file agree.
    description.SetDisplayName(item->DisplayNameCLDefault());
    description.SetDefaultStandard(standard);
    description.SetOptions(options);
    description.SetDelimiters(delimiters);
    TQClass_DictionaryCodes& codes = *dictionary->Codes();
    for (const QJsonValue& value : ASource.value(QLatin1String("codes")).toArray()) {
        const QJsonObject row = value.toObject();
        const QString english = row.value(QLatin1String("en")).toString();
        // The code is created with its English text; the German one follows through the localized
        // strings of its default definition, which also receives the fill and the drawing.
        TQClass_DictionaryCode* code = codes.CODE_Add(row.value(QLatin1String("code")).toString(), english, QString());
        TQClass_DictionaryCodeDef& definition = *code->CodeDefs()->DefaultCodeDef();
        SetNames(definition.Long_LocalizeStrings(), english, row.value(QLatin1String("de")).toString());
        SetCodeDrawing(definition, row);
    }
    // The refresh comes after the last code has been added and before the save, so it covers the
    // complete list.
    dictionary->REFRESH_CodesRuntimes();
    // The name is appended directly to the folder, so ADestination must end with a path delimiter;
    // GenerateDictionaries sees to that.
    dictionary->SaveQuarvoClassToFile(ADestination + descriptor + QStringLiteral(".QSD"));
}

} // namespace

TColor SourceColor(const QJsonValue& AValue, TColor ADefault) {
    // Only a missing key falls back to the default. A null, a number or an empty text is treated
    // as a wrong colour and raises.
    if (AValue.isUndefined()) return ADefault;
    const QString text = AValue.toString();
    bool ok = false;
    const uint rgb = text.startsWith(QLatin1Char('#')) && text.size() == 7 ? text.mid(1).toUInt(&ok, 16) : 0;
    if (!ok) throw Exception(QStringLiteral("colour \"%1\" is not #RRGGBB").arg(text));
    // TColor holds red in the lowest byte, so red and blue change places while green stays:
    // "#FF8000" is read as 0xFF8000 and returned as 0x0080FF.
    return ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
}

QJsonObject ReadJsonSource(const QString& AFileName) {
    QFile file(AFileName);
    // Errors of this method begin with the file name, so callers can leave the call outside their
    // own wrapping.
    if (!file.open(QIODevice::ReadOnly)) throw Exception(AFileName + QStringLiteral(": ") + file.errorString());
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    // The top level must be an object. A valid document that holds an array is refused too,
    // because the callers look up their data by key.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        throw Exception(AFileName + QStringLiteral(": ") + error.errorString());
    return document.object();
}

void GenerateDictionaries(const QString& ASourceFolder, const QString& ADestinationFolder) {
    const QDir folder(IncludeTrailingPathDelimiter(ASourceFolder) + QStringLiteral("dictionaries"));
    const QString destination = IncludeTrailingPathDelimiter(ADestinationFolder);
    auto registration = CreateRoot<TQClass_DictionaryRegistration>();
    // Each dictionary file is written as soon as its source is read, and the registration after
    // the loop. An error therefore leaves the dictionaries written so far but no newly saved
    // registration.
    for (const QString& name : folder.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        const QString fileName = folder.filePath(name);
        try {
            AddDictionary(*registration, ReadJsonSource(fileName), destination);
        } catch (const std::exception& E) {
            throw Exception(fileName + QStringLiteral(": ") + QString::fromUtf8(E.what()));
        }
    }
    // The items were added in the order of the source file names, which need not match their
    // descriptors, so they are sorted before the save.
    registration->SortRegistrationItems();
    registration->SaveDictionaryRegistration(destination);
}

QByteArray ImportExportFiltersFromSources(const QString& ASourceFolder) {
    const QString fileName = IncludeTrailingPathDelimiter(ASourceFolder) + QStringLiteral("importfilters.json");
    const QJsonArray filters = ReadJsonSource(fileName).value(QLatin1String("filters")).toArray();
    // LoadImportExportFilters checks this identifier and version when it reads the file, so they
    // come from the shared stream table instead of being written out here.
    const TSTMIdf& idf = StreamIdentifier(TStreamIdentifier::stmid_IXFLTS).Idf;
    TQuarvoStream stream;
    TSWriter writer(stream);
    // the root TSVO_SEPFltrs: its identifier as a single-byte text, the version, then its TColl body
    writer.WriteWord(2006);
    writer.WriteSTM_ID(idf.STM_ID);
    writer.WriteByte(idf.STM_SVHi);
    writer.WriteByte(idf.STM_SVLo);
    // The root is itself the collection, so its count follows the version directly, without the
    // class number 50 that WriteImportFilter puts before its entries. A source without "filters"
    // gives a count of 0 and a file with no filters.
    writer.WriteUInt32(quint32(filters.size()));
    try {
        for (const QJsonValue& filter : filters) WriteImportFilter(writer, filter.toObject());
    } catch (const std::exception& E) {
        throw Exception(fileName + QStringLiteral(": ") + QString::fromUtf8(E.what()));
    }
    // The bytes are returned only after every filter has been written; an error above discards the
    // partial stream.
    return stream.Bytes();
}

namespace {

void AddMeasurementDataType(TQClass_MeasurementDataTypes& ADataTypes, const QJsonObject& ASource) {
    auto* dataType = ADataTypes.AddClassToCollection<TQClass_MeasurementDataType>();
    dataType->SetDescriptor(ASource.value(QLatin1String("descriptor")).toString());
    dataType->SetGUID(ASource.value(QLatin1String("guid")).toString());
    dataType->SetOptions(OptionBits(ASource.value(QLatin1String("options"))));
    SetNames(dataType->DisplayName_LocalizeStrings(), ASource.value(QLatin1String("names")).toObject());
    for (const QJsonValue& groupValue : ASource.value(QLatin1String("groups")).toArray()) {
        const QJsonObject groupSource = groupValue.toObject();
        auto* group = dataType->MeasurementParameterGroups()->AddClassToCollection<TQClass_MeasurementParameterGroup>();
        // The group's descriptor must be set before the parameters are added, because each
        // parameter copies it as its field group.
        group->SetDescriptor(groupSource.value(QLatin1String("descriptor")).toString());
        group->SetMeasurementGroupOptions(OptionBits(groupSource.value(QLatin1String("options"))));
        SetNames(group->DisplayName_LocalizeStrings(), groupSource.value(QLatin1String("names")).toObject());
        TQClass_FieldDefs& params = *group->ParamDefs();
        for (const QJsonValue& row : groupSource.value(QLatin1String("parameters")).toArray()) {
            AddField(params, row.toObject());
            // AddField appends, so the parameter just added is the last one: after the third,
            // Count is 3 and the index is 2. Its number, set in AddField, is 3 and starts again at
            // 1 in the next group.
            params.FieldDef(params.Count() - 1)->SetField_Grp(group->Descriptor());
        }
    }
    for (const QJsonValue& programValue : ASource.value(QLatin1String("programs")).toArray()) {
        const QJsonObject programSource = programValue.toObject();
        auto* program = dataType->MesPrograms()->AddClassToCollection<TQClass_MesProgram>();
        program->SetName(programSource.value(QLatin1String("name")).toString());
        program->SetStandard(programSource.value(QLatin1String("standard")).toBool());
        for (const QJsonValue& field : programSource.value(QLatin1String("fields")).toArray())
            program->FieldList()->AddString(field.toString());
    }
    // the sub data types, in their data-type groups
    for (const QJsonValue& groupValue : ASource.value(QLatin1String("dataTypeGroups")).toArray()) {
        const QJsonObject groupSource = groupValue.toObject();
        auto* group = dataType->MeasurementDataTypeGroups()->AddClassToCollection<TQClass_MeasurementDataTypeGroup>();
        group->SetGUID(groupSource.value(QLatin1String("guid")).toString());
        group->SetName(groupSource.value(QLatin1String("name")).toString());
        for (const QJsonValue& subValue : groupSource.value(QLatin1String("dataTypes")).toArray())
            AddMeasurementDataType(*group->MeasurementDataTypes(), subValue.toObject());
    }
}

} // namespace

void AddMeasurementsFromSources(TQClass_MeasurementDescription& ADescription, const QString& ASourceFolder) {
    const QDir folder(IncludeTrailingPathDelimiter(ASourceFolder) + QStringLiteral("measurements"));
    const QString invTypesFile = folder.filePath(QStringLiteral("investigationtypes.json"));
    // This source is required and is read first; without it the read raises before any data type
    // is added.
    const QJsonObject invTypes = ReadJsonSource(invTypesFile);
    for (const QJsonValue& value : invTypes.value(QLatin1String("investigationTypes")).toArray()) {
        const QJsonObject source = value.toObject();
        auto* invType = ADescription.InvTypes()->AddClassToCollection<TQClass_MeasurementInvType>();
        invType->SetDescriptor(source.value(QLatin1String("descriptor")).toString());
        // The options of an investigation type come from "register" as one plain number, not as a
        // list of bit numbers as in the data types.
        invType->SetOptions(quint32(source.value(QLatin1String("register")).toInt()));
        SetNames(invType->DisplayName_LocalizeStrings(), source.value(QLatin1String("names")).toObject());
        for (const QJsonValue& dataType : source.value(QLatin1String("dataTypes")).toArray())
            invType->DataTypes()->AddString(dataType.toString());
    }
    const QStringList files = folder.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    for (const QString& name : files) {
        const QString fileName = folder.filePath(name);
        // Both paths are built by the same folder object, so a plain text comparison is enough to
        // pass over the file already read above.
        if (fileName == invTypesFile) continue;
        try {
            AddMeasurementDataType(*ADescription.DataTypes(), ReadJsonSource(fileName));
        } catch (const std::exception& E) {
            throw Exception(fileName + QStringLiteral(": ") + QString::fromUtf8(E.what()));
        }
    }
    // numbered as the loader's repair numbers them, so that a load changes nothing
    ADescription.COMPLEX_PARAMID_RepairAll();
}

void AddObjectTypesFromSources(TQClass_ObjectTypeDefinitions& ADefinitions, const QString& ASourceFolder) {
    const QDir folder(IncludeTrailingPathDelimiter(ASourceFolder) + QStringLiteral("objecttypes"));
    const QStringList files = folder.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    // The notes are collected across all sources. If object type A in a.json names table T that
    // b.json defines, T is still unknown while a.json is being read.
    TSharedTableReferences references;
    for (const QString& name : files) {
        const QString fileName = folder.filePath(name);
        const QJsonObject source = ReadJsonSource(fileName);
        try {
            AddObjectType(ADefinitions, source, references);
        } catch (const std::exception& E) {
            throw Exception(fileName + QStringLiteral(": ") + QString::fromUtf8(E.what()));
        }
    }
    // shared tables follow the type's own tables, in the order the source names them
    for (const auto& [objectType, table] : references) {
        // By now each source has been read, so a table not found here is defined nowhere. The
        // error names the object type and the table, since the source file is no longer at hand.
        if (!ADefinitions.FindDefinitionsCoreStructure(table))
            throw Exception(QStringLiteral("object type %1: no source defines the table %2").arg(objectType, table));
        // The object type was added by the same call of AddObjectType that noted the reference, so
        // the lookup finds it by that descriptor.
        ADefinitions.FindObjectType(objectType, false)->AddCoreTableDescriptor(table);
    }
}

// The data-sequence types of the object types, one source per object type, as descriptor + "_SNDTYPES.SYS".
void GenerateDataSequenceTypes(const QString& ASourceFolder, const QString& ADestinationFolder) {
    const QDir folder(IncludeTrailingPathDelimiter(ASourceFolder) + QStringLiteral("datasequencetypes"));
    const QStringList files = folder.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    for (const QString& name : files) {
        const QJsonObject source = ReadJsonSource(folder.filePath(name));
        auto holder = CreateRoot<TQClass_DataSequenceTypesHolder>();
        // Ties each JSON key to the list it fills, so that one loop serves the three kinds. The
        // lists belong to the holder, which is new for each source and lives until its file is
        // saved.
        const std::pair<const char*, TQClass_DataSequenceTypes*> kinds[] = {
            {"soundings", holder->DataSequenceTypesCPT()},
            {"designProfiles", holder->DataSequenceTypesDP()},
            {"generalData", holder->DataSequenceTypesGD()}};
        for (const auto& [key, types] : kinds)
            for (const QJsonValue typeValue : source.value(QLatin1String(key)).toArray()) {
                const QJsonObject typeSource = typeValue.toObject();
                auto* type = types->AddClassToCollection<TQClass_DataSequenceType>();
                type->SetName(typeSource.value(QStringLiteral("name")).toString());
                type->SetDSTypeGUID(typeSource.value(QStringLiteral("guid")).toString());
                TQClass_FieldDef* field = type->FieldDef();
                // The field name and the type double are the same for each data-sequence type; the
                // source supplies only decimals and unit.
                field->SetField_Name(QStringLiteral("SNDVALUE"));
                field->SetFieldTypeType(TQuarvoFieldType::quarft_Double);
                field->SetField_Dec(quint8(typeSource.value(QStringLiteral("decimals")).toInt()));
                field->SetField_Unit(typeSource.value(QStringLiteral("unit")).toString());
                for (const QJsonValue nameValue : typeSource.value(QStringLiteral("names")).toArray()) {
                    const QJsonObject nameSource = nameValue.toObject();
                    auto* sndName = type->DataSequenceNameObjs()->AddClassToCollection<TQClass_DataSequenceNameObj>();
                    sndName->SetSNDName(nameSource.value(QStringLiteral("sndName")).toString());
                    sndName->SetDisplayName(nameSource.value(QStringLiteral("displayName")).toString());
                    sndName->SetParDesc(nameSource.value(QStringLiteral("parDesc")).toString());
                    sndName->SetFDBB_ID(nameSource.value(QStringLiteral("fdbbId")).toString());
                }
            }
        // The folder and the file name are joined without a delimiter, so ADestinationFolder must
        // already end with one. GenerateSystemLibrary passes it in that form.
        holder->SaveToClassXMLFile(ADestinationFolder + source.value(QStringLiteral("descriptor")).toString() +
                                   QStringLiteral("_SNDTYPES.SYS"));
    }
}

std::vector<TSystemLibraryGenerator>& SystemLibraryGenerators() {
    // The list is created at the first call. Code that registers a generator during static
    // initialization therefore finds it ready, whatever the order in which the translation units
    // are initialized.
    static std::vector<TSystemLibraryGenerator> generators;
    return generators;
}

void GenerateSystemLibrary(const QString& ASourceFolder, const QString& ADestinationFolder) {
    auto definitions = CreateRoot<TQClass_ObjectTypeDefinitions>();
    // The object types are read before the destination folder is created, so an error in one of
    // their sources leaves the disk untouched.
    AddObjectTypesFromSources(*definitions, ASourceFolder);
    // as a load has them: the page and date variables are kept through the save
    definitions->AddRuntimeObjectTypeVars();
    const QString destination = IncludeTrailingPathDelimiter(ADestinationFolder);
    // mkpath also creates missing parent folders and succeeds when the folder already exists, so a
    // library can be generated again in the same place.
    if (!QDir().mkpath(destination))
        throw EFCreateError(QStringLiteral("Cannot create the folder \"%1\"").arg(destination));
    definitions->SaveUpdates(destination);
    // The masks need the definitions with the shared tables resolved, and a destination folder
    // that exists; both are settled above.
    GenerateInputMasks(*definitions, ASourceFolder, destination);
    auto measurements = CreateRoot<TQClass_MeasurementDescription>();
    AddMeasurementsFromSources(*measurements, ASourceFolder);
    measurements->SaveQuarvoClassToFile(destination + QStringLiteral("INVDEF.SYS"));
    // The bytes are complete before WriteFile is called, so an error in the filter source leaves
    // an existing IMEXFLTR.SYS as it was.
    WriteFile(destination + QStringLiteral("IMEXFLTR.SYS"), ImportExportFiltersFromSources(ASourceFolder));
    GenerateDictionaries(ASourceFolder, destination);
    GenerateDataSequenceTypes(ASourceFolder, destination);
    // Registered generators run last, in the order of registration. They can rely on the files
    // written above and receive the destination with its trailing delimiter.
    for (const TSystemLibraryGenerator& generator : SystemLibraryGenerators()) generator(ASourceFolder, destination);
}

} // namespace quarvo
