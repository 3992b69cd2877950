// The object converter's life cycle, its transformer, the configurable conversion and the field transfer.
#include "exchange/conversion/TQClass_QuarvoObjectConverter.h"

#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "dictionaries/TQClass_DictCodeTransformer.h"
#include "exchange/conversion/TQClass_ObjectConvertConfig.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_QuarvoObjectConverter)

QString ConversionTypeName(TConversionType AType) {
    // The default also catches a kind added to the enumeration later, so a new kind shows "SEP1 ->
    // SEP3" until it gets a case of its own.
    switch (AType) {
    case TConversionType::tcvMvp_Sep3: return QStringLiteral("WUSK MP -> SEP3");
    case TConversionType::tcvPeko_Sep3: return QStringLiteral("SH -> SEP3");
    case TConversionType::tcvSah_Sep3: return QStringLiteral("SEP1/ROTEX -> SEP3");
    case TConversionType::tcvSep1_Vuke: return QStringLiteral("SEP1 -> VUKE");
    default: return QStringLiteral("SEP1 -> SEP3");
    }
}

TSEPSourceForm SEPSourceForm(const QString& AObjectDescriptor) {
    using enum TSEPSourceForm;
    // The table is built on the first call and kept. No descriptor occurs twice, so the order of
    // the entries does not matter; a new one must not repeat an existing descriptor, as the first
    // match wins.
    static const std::pair<const char*, TSEPSourceForm> Forms[] = {
        {"SSGKRZV1", sfSEP1}, {"SSGSTDV1", sfSEP1}, {"SSGBENV1", sfSEP1}, {"BWSTDLOC", sfSEP1},
        {"GIROXPSD", sfSEP1}, {"SSGD4022", sfSEP1}, {"SHSTDAGD", sfSH},   {"SSGMVPST", sfMV},
        {"SSGYOVBL", sfYOV},  {"KEVNHA", sfKEV},    {"PUSNSTV2", sfPUSN}, {"ABDBSEP3", sfSEP3},
    };
    for (const auto& [Descriptor, Form] : Forms)
        if (SameText(AObjectDescriptor, QLatin1String(Descriptor))) return Form;
    return sfOther;
}

TQClass_QuarvoObjectConverter::~TQClass_QuarvoObjectConverter() = default;

void TQClass_QuarvoObjectConverter::CONVERT_InitTransformer(const TQClass_DictCodeTransformer* ATransformer) {
    // The old copy is freed before ATransformer is read, so the argument must not be the
    // converter's own DictTransformer().
    FDictTransformer.reset();
    if (!ATransformer) return;
    auto Copy = CreateRoot<TQClass_DictCodeTransformer>();
    // The copy is completed in a local object. If AssignClass raises, the converter is left
    // without a transformer rather than with a half-filled one.
    Copy->AssignClass(ATransformer);
    FDictTransformer = std::move(Copy);
}

void TQClass_QuarvoObjectConverter::CONVERT_ObjectConvert(const TQClass_QuarvoObject& SourceObject,
                                                          const TQClass_ObjectConversion& AObjConversion) {
    TStringList Handled;
    // TransferWithTransformer reads the member and takes no transformer as an argument, so this
    // must come before the general data.
    CONVERT_InitTransformer(AObjConversion.GenCodeTransformer());

    // the general data
    const TQClass_TableStructure* SourceGeneral = SourceObject.TABLES_FindGenDataStructure();
    const TQClass_TableStructure* OwnGeneral = TABLES_FindGenDataStructure();
    if (SourceGeneral && OwnGeneral) {
        const QString SourceDesc = SourceGeneral->StructureDescriptor();
        const QString OwnDesc = OwnGeneral->StructureDescriptor();
        // The copy has to come first: the transfer adds no records but fills those already in the
        // destination. A dictionary then writes over what the copy brought, unless it asks for an
        // empty destination field.
        TABLES_AssignDataByFieldName(SourceObject, SourceDesc, OwnDesc, nullptr);
        TransferWithTransformer(SourceObject.TABLES_FindTable(SourceDesc), TABLES_FindTable(OwnDesc), false);
    }

    // the tables of equal descriptor, copied as they are
    if (const TQClass_ObjectTypeDefinitions* Definitions = QuarvoObjectDefinitions()) {
        QStringList Descriptors;
        for (TQClass_TableStructure* Structure : Definitions->DefinitionsDataStructures()) {
            const int Type = Structure->GetDescription()->Tab_Type();
            // Types 2 and 19 are left to the list of types further down; type 1 does not occur
            // there either.
            if (Type == 1 || Type == 2 || Type == 19) continue;
            Descriptors << Structure->StructureDescriptor();
        }
        for (const QString& Descriptor : Descriptors) {
            if (!SourceObject.TABLES_FindTable(Descriptor)) continue;
            if (TABLES_HasDataStructure(Descriptor)) TABLES_AssignDataByFieldName(SourceObject, Descriptor, Descriptor, nullptr);
            // The later loop tests its destination descriptor against this list, so a table copied
            // here is neither copied again nor sent through a table transformer.
            Handled.Add(Descriptor);
        }
    }

    // the tables by type; the first table transformer found replaces the general one for the later types
    const std::pair<int, int> Types[] = {{4, 4}, {5, 5}, {6, 6}, {8, 8},  {7, 7},
                                         {10, 10}, {11, 11}, {9, 9}, {2, 2}, {19, 2}};
    for (const auto& [SourceType, DestType] : Types) {
        const QString SourceDesc = SourceObject.TABLES_FindDataStructureDesc(SourceType);
        QString DestDesc = TABLES_FindDataStructureDesc(DestType);
        if (SourceDesc.isEmpty() || DestDesc.isEmpty()) continue;
        // For type 19 the type 2 descriptor found above serves only as a condition: a converter
        // without a type 2 structure has already skipped this pair. The data then go to the fixed
        // table instead.
        if (SourceType == 19) {
            DestDesc = QStringLiteral("KEVSCHS3");
            if (!TABLES_HasDataStructure(DestDesc)) continue;
        }
        if (Handled.IndexOf(DestDesc) >= 0) continue;
        const TQClass_Table* SourceTable = SourceObject.TABLES_FindTable(SourceDesc);
        // An empty source table ends the step before TABLES_TableNeeded is asked for a
        // destination.
        if (!SourceTable || SourceTable->RecordCount() == 0) continue;
        TQClass_Table* DestTable = TABLES_TableNeeded(DestDesc);
        if (!DestTable) continue;
        TABLES_AssignDataByFieldName(SourceObject, SourceDesc, DestDesc, nullptr);
        // A destination without a transformer of its own keeps the plain copy; the transformer
        // left from an earlier type is not applied to it.
        if (const TQClass_DictCodeTransformers* Transformers = AObjConversion.DictTransformers())
            if (const TQClass_DictCodeTransformer* Found = Transformers->GetDictTransformer(DestDesc)) {
                CONVERT_InitTransformer(Found);
                TransferWithTransformer(SourceTable, TABLES_FindTable(DestDesc), false);
            }
    }
}

void TQClass_QuarvoObjectConverter::TransferWithTransformer(const TQClass_Table* ASource, TQClass_Table* ADest,
                                                            bool AQualifiedOnly) {
    if (!FDictTransformer || !ASource || ASource->RecordCount() == 0 || !ADest) return;
    const QString SourceDesc = ASource->TableDescriptor();
    const QString DestDesc = ADest->TableDescriptor();
    const TQClass_DictCodeTransformDictionaries* Dictionaries = FDictTransformer->DictCodeTransformDictionaries();
    const int DictionaryCount = Dictionaries ? Dictionaries->Count() : 0;
    const QString Separator = QStringLiteral(", ");
    // Three source records and two destination records give two transfers. Within a record the
    // dictionaries run in order, and a later one sees what an earlier one wrote.
    for (int i = 0; i < ASource->RecordCount() && i < ADest->RecordCount(); ++i) {
        const TQClass_Record* S = ASource->GetRecord(i);
        TQClass_Record* D = ADest->GetRecord(i);
        // These two values are set on every call and before the dictionaries, which may therefore
        // replace them.
        if (DestDesc == QLatin1String("S3SNDREG")) {
            D->SetValueInt(2, 1);
            D->SetValue(3, QStringLiteral("Messung"));
        }
        for (int k = 0; k < DictionaryCount; ++k) {
            const TQClass_DictCodeTransformDictionary* Dictionary = Dictionaries->Dictionary(k);
            if (!Dictionary) continue;
            // A dictionary applies if it names the destination itself or if the whole transformer
            // is meant for it. This comparison respects case, unlike that of the table prefix
            // below.
            if (Dictionary->InputTableName() != DestDesc && FDictTransformer->DstTabName() != DestDesc) continue;
            const int DestField = ADest->FindFieldIndex(Dictionary->OutputFieldName());
            const QString InputFieldName = Dictionary->InputFieldName();
            QString SourceFieldName = InputFieldName;
            // With the source table "SSGSVGEO", the name "SSGSVGEO.ZUSATZ" leads to the field
            // "ZUSATZ"; a prefix naming another table skips the dictionary in both modes.
            if (const qsizetype Point = InputFieldName.indexOf(QLatin1Char('.')); Point >= 0) {
                if (!SameText(InputFieldName.left(Point), SourceDesc)) continue;
                SourceFieldName = InputFieldName.mid(Point + 1);
            } else if (AQualifiedOnly) {
                continue;
            }
            const QString DefaultValue = Dictionary->DefaultValue();
            // a rule may name a field longer than a stored structure keeps it ("DATENSICHERH" of the standard rules)
            const int SourceField = ASource->FindFieldIndex(TQClass_FieldDef::StoredFieldName(SourceFieldName));
            // The default goes in as it stands, without the codes, the test for an empty
            // destination or the linked action. A source without "BOHRVERF" thus gives "BVER" the
            // value "UN".
            if (SourceField < 0) {
                if (!DefaultValue.isEmpty()) D->SetValue(DestField, DefaultValue);
                continue;
            }
            QString Value = S->GetValue(SourceField);
            const QString Current = D->GetValue(DestField);
            if (Dictionary->NeedDestEmpty() && !Current.isEmpty()) continue;
            // The default steps in before the coding, so it is itself handed to TranformCode: an
            // empty "KOORDFIN" goes in as "UN".
            if (Value.isEmpty() && !DefaultValue.isEmpty()) Value = DefaultValue;

            QString Written;
            const TQClass_DictCodeTransformItems* Items = Dictionary->DictCodeTransformItems();
            if (Items && Items->Count() > 0) {
                QString Result;
                QString AlternativeField;
                bool UseTags = false;
                // The field name is passed with its table prefix, if it has one, and not in the
                // shortened form used to find the source field.
                FDictTransformer->TranformCode(InputFieldName, Value, Result, AlternativeField, UseTags);
                // Without a result the field stays as it is, but its content still counts as
                // written, so the linked action below can run.
                if (Result.isEmpty()) {
                    Written = Current;
                } else if (AlternativeField.isEmpty()) {
                    // With AppendContent, "A" in the field and the result "B" give "A, B";
                    // otherwise "B" replaces "A".
                    Written = Dictionary->AppendContent() && !Current.isEmpty() ? Current + Separator + Result : Result;
                    D->SetValue(DestField, Written);
                } else {
                    // The result belongs in another field, so the dictionary's own output field
                    // gets at most its default. The other field is extended whatever AppendContent
                    // says: with tags, "x" from "BRGART" added to "y" gives "y, BRGART: x".
                    if (Current.isEmpty() && !DefaultValue.isEmpty()) D->SetValue(DestField, DefaultValue);
                    if (UseTags) Result = InputFieldName + QStringLiteral(": ") + Result;
                    const int Alternative = ADest->FindFieldIndex(AlternativeField);
                    const QString There = D->GetValue(Alternative);
                    Written = There.isEmpty() ? Result : There + Separator + Result;
                    D->SetValue(Alternative, Written);
                }
            } else {
                // A dictionary without items takes the value over uncoded. Without AppendContent
                // even an empty value replaces the content, so a field filled by the copy can end
                // up empty.
                Written = Dictionary->AppendContent() && !Current.isEmpty() ? Current + Separator + Value : Value;
                D->SetValue(DestField, Written);
            }

            const QString LinkedAction = Dictionary->LinkedAction();
            if (Written.isEmpty() || LinkedAction.isEmpty()) continue;
            // The split is at the first "=", so "A=B=C" sets field "A" to "B=C", and "A" alone
            // empties that field. This runs after the dictionary's own write and wins if both name
            // the same field.
            const qsizetype Equals = LinkedAction.indexOf(QLatin1Char('='));
            const QString LinkedField = Equals < 0 ? LinkedAction : LinkedAction.left(Equals);
            const QString LinkedValue = Equals < 0 ? QString() : LinkedAction.mid(Equals + 1);
            if (const int Field = ADest->FindFieldIndex(LinkedField); Field >= 0) D->SetValue(Field, LinkedValue);
        }
    }
}

} // namespace quarvo
