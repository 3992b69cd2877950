// The checks of the site object under edit before the object data editor posts a record: layer depths and the
// layer-query syntax, the borehole-database layer rules, depth pairs, installations, groundwater, drilling and profile
// dates, interpretation groups, the customer checks and the object type's plausibility rules.
#include "objects/site/TQClass_QuarvoEditObject.h"

#include "base/NumericHelpers.h"
#include "base/QuarvoDateTexts.h"
#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "core/TTQ_ValidInfo.h"
#include "database/object/TQClass_Database.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "platform/SysUtils.h"
#include "queries/TQClass_MacroParser.h"
#include "queries/layerqueries/TSVQ_LayerQueries.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Plausibilities.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <array>
#include <initializer_list>

namespace quarvo {

namespace {

// The record under validation with the fields to check. A rule reads fields by name; a field the table lacks reads
// as missing (-1), and a rule that checks such a field, or one Fields does not list, is skipped.
class TRecordCheck {
public:
    TRecordCheck(const TQClass_TableStructure& AStructure, const TQClass_Record& ARecord, const TQClass_IDList* AFields,
                 TTQ_ValidInfo& AValidInfo)
        : Fields(*AStructure.GetFieldDefs()), Record(ARecord), FFields(AFields), Info(AValidInfo) {}

    int Index(const QString& AName) const { return Fields.FindFieldIndex(AName); }
    bool Has(const QString& AName) const { return Index(AName) >= 0; }
    bool Listed(const QString& AName) const {
        const int index = Index(AName);
        return index >= 0 && FFields && FFields->HasID(quint32(index));
    }
    QString Value(const QString& AName) const {
        const int index = Index(AName);
        return index >= 0 ? Record.GetValue(index) : QString();
    }
    double Number(const QString& AName) const { return TextToFloatOrNaN(Value(AName)); }
    // The date of the field as stored (dd.mm.yyyy); 0 when it is empty or reads as no date.
    TDateTime DateOf(const QString& AName) const { return DMYTextToDate(Value(AName)); }
    // The field's dictionary when it is loaded.
    const TQClass_Dictionary* Dictionary(const QString& AName) const {
        const int index = Index(AName);
        return index >= 0 ? FindLoadedDictionary(Fields.GetFieldDictionaryDesc(index)) : nullptr;
    }
    // Always true, so that a rule can end with "return Fail(...)".
    bool Fail(const QString& AFocus, const QString& AMessage) const {
        Info.IsValid = false;
        Info.InFieldIndex = Index(AFocus);
        Info.ErrorMessage = AMessage;
        return true;
    }

    const TQClass_FieldDefs& Fields;
    const TQClass_Record& Record;

private:
    const TQClass_IDList* FFields;
    TTQ_ValidInfo& Info;
};

QString Name(const char* AName) {
    return QLatin1String(AName);
}
QString Numbered(const char* APrefix, int ANumber) {
    return QLatin1String(APrefix) + QString::number(ANumber);
}

// From must not exceed to, checked when either field is listed; 1650 on the to-field.
bool DepthPairFails(const TRecordCheck& ACheck, const char* AFrom, const char* ATo) {
    const QString from = Name(AFrom);
    const QString to = Name(ATo);
    if (!ACheck.Has(from) || !ACheck.Has(to) || (!ACheck.Listed(from) && !ACheck.Listed(to))) return false;
    return CompareFloatNaN(ACheck.Number(from), ACheck.Number(to), 0) > 0 && ACheck.Fail(to, GetText(1650));
}

// Table type 6: depths and width of an installation unless its code is a well-design point; a record that
// measurements or documents hang on keeps a measuring-point code. The code questions need the code field's
// dictionary: without a loaded one the code is no well-design point and the measuring-point rule is not applied.
bool InstallationFails(const TRecordCheck& ACheck) {
    const QString code = ACheck.Value(Name("ELCODE"));
    const TQClass_Dictionary* dictionary = ACheck.Dictionary(Name("ELCODE"));
    if (!(dictionary && dictionary->CODEIsWellDesignPoint(code))) {
        if (DepthPairFails(ACheck, "ELBEG", "ELEND")) return true;
        if (ACheck.Listed(Name("ELWIDE")) && ACheck.Value(Name("ELWIDE")).isEmpty())
            return ACheck.Fail(Name("ELWIDE"), GetText(1648));
    }
    const TRecordLockType lock = ACheck.Record.RecordLockType;
    if ((lock == TRecordLockType::rlockt_HasMeasurements || lock == TRecordLockType::rlockt_HasDocuments) &&
        ACheck.Listed(Name("ELCODE")) && dictionary && !dictionary->CODEIsMeasurementPointCode(code))
        return ACheck.Fail(Name("ELCODE"),
                           GetTextFmt(2683, {GetText(lock == TRecordLockType::rlockt_HasMeasurements ? 2441 : 2857)}));
    return false;
}

// "S3GRUNDW": a groundwater level met in the line is given in it too.
bool GroundwaterFails(const TRecordCheck& ACheck) {
    if (!ACheck.Listed(Name("GW")) || !ACheck.Value(Name("GW")).isEmpty()) return false;
    for (const char* name : {"GWF", "GWS", "GWV"})
        if (!ACheck.Value(Name(name)).isEmpty()) return ACheck.Fail(Name("GW"), GetText(9000));
    return false;
}

// Table type 1: the drilling dates and, for the two profile structures, the date of the borehole profile.
bool DatesFail(const TRecordCheck& ACheck, const QString& AStructureDesc) {
    const QString start = Name("BZEITA");
    const QString end = Name("BZEITE");
    const TDateTime today = Date();
    const TDateTime startDate = ACheck.Has(start) ? ACheck.DateOf(start) : 0;
    const TDateTime endDate = ACheck.Has(end) ? ACheck.DateOf(end) : 0;
    if ((ACheck.Listed(start) || ACheck.Listed(end)) && startDate != 0 && endDate != 0 && endDate < startDate)
        return ACheck.Fail(end, GetText(2595));
    if (ACheck.Listed(start) && startDate > today) return ACheck.Fail(start, GetText(1852));
    if (!SameText(AStructureDesc, QLatin1String("ABDBSEP3")) && !SameText(AStructureDesc, QLatin1String("KEVNHA")))
        return false;
    const bool hasDatum = ACheck.Has(Name("DATUM"));
    const QString profile = hasDatum ? Name("DATUM") : Name("BEDAT");
    if (!ACheck.Listed(profile)) return false;
    const TDateTime profileDate = ACheck.DateOf(profile);
    if (profileDate == 0) return false;
    if (profileDate > today) return ACheck.Fail(profile, GetText(1852));
    if ((startDate != 0 && profileDate < startDate) || (endDate != 0 && profileDate < endDate))
        return ACheck.Fail(profile, GetText(hasDatum ? 2596 : 9139));
    return false;
}

// The customer checks of the edition: the elevation source, a free archive number and unique coordinates.
// Database errors pass to the caller.
bool CustomerChecksFail(const TRecordCheck& ACheck, TQClass_Database& ADatabase, const QString& AObjectDescriptor,
                        const QString& AINVID) {
    if (ACheck.Listed(Name("HFIND")) && ACheck.Value(Name("HFIND")) == QLatin1String("D"))
        return ACheck.Fail(Name("HFIND"), GetText(1908));
    if (ACheck.Listed(Name("ARNUM")) && ACheck.Has(Name("TK25")) && ACheck.Has(Name("ARFACHEXT")) &&
        !ACheck.Value(Name("ARNUM")).isEmpty() &&
        ADatabase.OBJECT_HasARNUM(AObjectDescriptor, AINVID, ACheck.Value(Name("TK25")),
                                  ACheck.Value(Name("ARFACHEXT")), TextToIntOrZero(ACheck.Value(Name("ARNUM")))))
        return ACheck.Fail(Name("ARNUM"), GetText(9129) + QLatin1Char(' '));
    const QString x = Name("XCOORD");
    const QString y = Name("YCOORD");
    if (ACheck.Has(x) && ACheck.Has(y) && (ACheck.Listed(x) || ACheck.Listed(y)) && !qIsNaN(ACheck.Number(x)) &&
        !qIsNaN(ACheck.Number(y))) {
        QString other;
        if (ADatabase.OBJECT_HasDuplicateCoordinates(AINVID, ACheck.Number(x), ACheck.Number(y), other))
            return ACheck.Fail(x, GetTextFmt(1625, {other}));
    }
    return false;
}

// ---- the borehole-database layer rules

// One component part: its code, intensity (secondary components), code type and weight.
struct TComponentSlot {
    QString Code;
    QString Intensity;
    int CodeType = 0;
    int Weight = 0;
};

// The highest code type from 3 to 8 that the code has in the field's dictionary; 0 without.
int ComponentCodeType(const TRecordCheck& ACheck, const QString& AField, const QString& ACode) {
    const TQClass_Dictionary* dictionary = ACheck.Dictionary(AField);
    if (!dictionary || ACode.isEmpty()) return 0;
    for (quint32 type = 8; type >= 3; --type)
        if (dictionary->TYPES_CodeHasType(ACode, type)) return int(type);
    return 0;
}

// Two filled entries with the same code (without regard to case).
template <std::size_t N> bool HasDuplicateCodes(const std::array<TComponentSlot, N>& ASlots) {
    for (std::size_t i = 0; i < N; ++i)
        for (std::size_t j = i + 1; j < N; ++j)
            if (!ASlots[i].Code.isEmpty() && SameText(ASlots[i].Code, ASlots[j].Code)) return true;
    return false;
}

// A filled entry after an empty one, or an intensity without its entry, among the entries from AFirst on.
template <std::size_t N> bool HasGap(const std::array<TComponentSlot, N>& ASlots, std::size_t AFirst) {
    bool empty = false;
    for (std::size_t i = AFirst; i < N; ++i) {
        if (ASlots[i].Code.isEmpty())
            empty = true;
        else if (empty)
            return true;
    }
    return false;
}
template <std::size_t N> bool HasLoneIntensity(const std::array<TComponentSlot, N>& ASlots, std::size_t AFirst) {
    for (std::size_t i = AFirst; i < N; ++i)
        if (ASlots[i].Code.isEmpty() && !ASlots[i].Intensity.isEmpty()) return true;
    return false;
}

bool ComponentsFail(const TRecordCheck& ACheck) {
    const QString focus = Name("HBS1");
    std::array<TComponentSlot, 7> parts;
    int sum = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        TComponentSlot& part = parts[i];
        const QString field = i < 2 ? Numbered("HBS", int(i) + 1) : Numbered("NBS", int(i) - 1);
        part.Code = ACheck.Value(field);
        if (i >= 2) part.Intensity = ACheck.Value(Numbered("A", int(i) - 1));
        part.CodeType = ComponentCodeType(ACheck, field, part.Code);
        if (part.Code.isEmpty()) continue;
        if (i < 2)
            part.Weight = 40;
        else if (part.Intensity == QLatin1String("-") || part.Intensity == QLatin1String("2"))
            part.Weight = 1;
        else if (part.Intensity == QLatin1String("+") || part.Intensity == QLatin1String("4"))
            part.Weight = 30;
        else
            part.Weight = 15;
        sum += part.Weight;
    }
    if (HasDuplicateCodes(parts)) return ACheck.Fail(focus, GetText(4438));
    if (HasGap(parts, 2)) return ACheck.Fail(focus, GetText(4439));
    if (HasLoneIntensity(parts, 2)) return ACheck.Fail(focus, GetText(4440));
    for (std::size_t i = 0; i < parts.size(); ++i)
        for (std::size_t j = i + 1; j < parts.size(); ++j) {
            const int low = std::min(parts[i].CodeType, parts[j].CodeType);
            const int high = std::max(parts[i].CodeType, parts[j].CodeType);
            if (low >= 3 && low % 2 == 1 && high == low + 1)
                return ACheck.Fail(focus, GetTextFmt(4442, {parts[i].Code, parts[j].Code}));
        }
    if (sum > 100) return ACheck.Fail(focus, GetText(4443));
    return false;
}

bool FeaturesFail(const TRecordCheck& ACheck) {
    const QString focus = Name("MERKM1");
    std::array<TComponentSlot, 5> features;
    for (std::size_t i = 0; i < features.size(); ++i) {
        features[i].Code = ACheck.Value(Numbered("MERKM", int(i) + 1));
        features[i].Intensity = ACheck.Value(Numbered("MA", int(i) + 1));
    }
    if (HasDuplicateCodes(features)) return ACheck.Fail(focus, GetText(9003));
    if (HasGap(features, 0)) return ACheck.Fail(focus, GetText(4437));
    if (HasLoneIntensity(features, 0)) return ACheck.Fail(focus, GetText(4441));
    return false;
}

// The index of the record in its table (an editing copy stands for the stored record its tag points to); -1 when
// it is in none.
int StoredRecordIndex(const TQClass_Table* ATable, const TQClass_Record* ARecord) {
    if (!ARecord->ParentTable() && ARecord->QuarvoTag)
        ARecord = dynamic_cast<const TQClass_Record*>(static_cast<TObject*>(ARecord->QuarvoTag));
    for (int i = 0; ATable && ARecord && i < ATable->RecordCount(); ++i)
        if (ATable->GetRecord(i) == ARecord) return i;
    return -1;
}

} // namespace

bool TQClass_QuarvoEditObject::VukeLayerRulesFail(const TQClass_Table& ATable, const TQClass_TableStructure& AStructure,
                                                  const TQClass_Record& ARecord, const TQClass_IDList* Fields,
                                                  TTQ_ValidInfo& ValidInfo) {
    const TRecordCheck check(AStructure, ARecord, Fields, ValidInfo);
    const QString hbs1 = Name("HBS1");
    const int counter = TextToIntOrZero(check.Value(Name("LAYERCNTR")));
    bool isW = false;
    bool isK = false;
    bool isABF = false;
    bool hasRegStrat = false;
    LAYERS_GetVUKESchichtInfo(&ARecord, &AStructure, isW, isK, isABF, hasRegStrat);
    if (check.Listed(hbs1)) {
        if (isW && StoredRecordIndex(&ATable, &ARecord) != 0)
            return check.Fail(hbs1, GetTextFmt(4436, {check.Value(hbs1)}));
        if ((isW || isK) && counter > 0) return check.Fail(hbs1, GetTextFmt(2819, {check.Value(hbs1)}));
    }
    if (check.Listed(Name("F2")) && check.Has(Name("F1")) && !check.Value(Name("F1")).isEmpty() &&
        check.Value(Name("F1")) == check.Value(Name("F2")))
        return check.Fail(Name("F2"), GetText(9002));
    if (check.Listed(hbs1) && ComponentsFail(check)) return true;
    if (check.Listed(Name("MERKM1")) && FeaturesFail(check)) return true;
    if (isABF && check.Listed(Name("ABFOLGE")) && counter > 0 &&
        counter < TABLES_GetTypeDependedRecordCount(AStructure.GetStructureDescriptor(),
                                                    TextToIntOrZero(check.Value(Name("LAYERID")))))
        return check.Fail(Name("ABFOLGE"), GetText(4444));
    if (check.Listed(Name("CHRSTRAT"))) {
        int codeCount = 0;
        bool alterOK = true;
        LAYERS_GetVUKERegStratClassData(check.Value(Name("CHRSTRAT")),
                                        check.Fields.GetFieldDictionaryDesc(Name("CHRSTRAT")), codeCount, alterOK);
        if (codeCount >= 3) return check.Fail(Name("CHRSTRAT"), GetText(4445));
    }
    return false;
}

void TQClass_QuarvoEditObject::Edit_ValidateRecordContent(TQClass_Table* ValidateTable, TQClass_Record* ValidateRecord,
                                                          TQClass_IDList* Fields, TTQ_ValidInfo& ValidInfo) {
    if (!ValidateTable || !ValidateRecord) return;
    const TQClass_TableStructure* structure = ValidateTable->TableStructure();
    const QString structureDesc = structure->GetStructureDescriptor();
    const int tableType = structure->GetDescription()->Tab_Type();
    const TRecordCheck check(*structure, *ValidateRecord, Fields, ValidInfo);

    // 1. layer data: the depths, then the layer-query syntax of the object type
    if (tableType == 2 || tableType == 19) {
        Edit_ValidateLayerDepths(structure, ValidateRecord, Fields, ValidInfo);
        if (!ValidInfo.IsValid) return;
        if (QuarvoLayerQueries && QuarvoLayerQueries->GetSyntaxOperationID(ObjectDescriptor(), structureDesc) != -1 &&
            TABLES_FindTable(structureDesc)) {
            const QString message = QuarvoLayerQueries->SVQMain_CheckSchichtSyntaxQLS(
                SVQ_GetLayerQueryInfo(structureDesc), *ValidateTable, *ValidateRecord);
            if (!message.isEmpty()) {
                ValidInfo.IsValid = false;
                ValidInfo.ErrorMessage = message;
                const QString field = LastBracketContent(message, QLatin1Char('['), QLatin1Char(']'));
                if (!field.isEmpty()) {
                    ValidInfo.InFieldIndex = check.Index(field);
                    ValidInfo.ErrorMessage = CopyBeforeCharOrTab(message, QLatin1Char('['), true);
                }
                return;
            }
        }
    }
    // 2. the layer tables of the borehole database
    if (IsVukeObjectType(structureDesc) &&
        VukeLayerRulesFail(*ValidateTable, *structure, *ValidateRecord, Fields, ValidInfo))
        return;
    // 3. depth pairs
    const std::pair<const char*, const char*>* pair = nullptr;
    static constexpr std::pair<int, std::pair<const char*, const char*>> pairs[] = {{9, {"INVZBEG", "INVZEND"}},
                                                                                    {4, {"BLBEG", "BLEND"}},
                                                                                    {15, {"SPBEG", "SPEND"}},
                                                                                    {5, {"VFBEG", "VFEND"}},
                                                                                    {7, {"ELBEG", "ELEND"}}};
    for (const auto& [type, names] : pairs)
        if (type == tableType) pair = &names;
    if (pair && DepthPairFails(check, pair->first, pair->second)) return;
    // 4. to 7. installations, groundwater, dates, interpretation groups
    if (tableType == 6 && InstallationFails(check)) return;
    if (SameText(structureDesc, QLatin1String("S3GRUNDW")) && GroundwaterFails(check)) return;
    if (tableType == 1 && DatesFail(check, structureDesc)) return;
    if (tableType == 18 && SameText(structureDesc, QLatin1String("S3SCHTIT")) && check.Listed(Name("INTGRUPPE")) &&
        check.Value(Name("INTGRUPPE")) == QLatin1String("ERST")) {
        check.Fail(Name("INTGRUPPE"), GetText(4454));
        return;
    }
    // 8. the customer checks
    if (RUNTIME_LocEditROTEX())
        if (TQClass_Database* database = ParentDatabase();
            database && CustomerChecksFail(check, *database, ObjectDescriptor(), Params()->INVID()))
            return;
    // 9. the object type's rules
    Edit_ValidateRecordPlausibilities(ValidateTable, ValidateRecord, ValidInfo, TPlausiType::pt_Error);
}

void TQClass_QuarvoEditObject::Edit_ValidateRecordPlausibilities(TQClass_Table* ValidateTable,
                                                                 TQClass_Record* AValidateRecord,
                                                                 TTQ_ValidInfo& AValidInfo, TPlausiType PlausiType) {
    if (!ValidateTable || !AValidateRecord) return;
    auto rules = CreateRoot<TQClass_Plausibilities>();
    if (!QuarvoObjectTypeDefinitions ||
        !QuarvoObjectTypeDefinitions->GetObjectPlausibilities(ValidateTable->StructureDescriptor(), rules.get()))
        return;
    auto parser = CreateRoot<TQClass_MacroParser>();
    parser->DataBaseUserName = GetObjectOwner();
    parser->ObjectTypeDefinitions = QuarvoObjectDefinitions();
    parser->OnGetQuarvoObject = [this](TObject*, const QString&) -> TQ_Quarvo* { return this; };
    parser->OnGetQuarvoObjectDescriptor = [this](TObject*, const QString&) { return ObjectDescriptor(); };
    parser->InitializePlausibilities(rules.get(), {PlausiType});
    parser->CalculateRecordPlausibilities(AValidateRecord, {});
    if (PlausiType == TPlausiType::pt_Message) AValidInfo.IsWarning = true;
    parser->SetPlausibilityValidInfo(AValidInfo);
}

} // namespace quarvo
