/*
 * Supplies the rules an editor needs while a site object's tables are being changed. Before input
 * it decides whether a field is open and which dictionary entries fit; after input it derives
 * dependent fields, runs formulas and reports which dictionaries to refresh. Derived field values
 * mostly pass through SetCalculated, which also collects the changed field indexes for the caller.
 * The coordinate lookups remember their last input and outcome in REM_ members, and the edit rules
 * read one of these back. Further methods complete inserted, posted and scanned records, move
 * between versions, and prepare and write back data sequence tables.
 */
#include "objects/site/TQClass_QuarvoEditObject.h"

#include "base/EQuarvoError.h"
#include "base/NumericHelpers.h"
#include "base/QuarvoDateTexts.h"
#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/TQClass_StringList.h"
#include "core/TTQ_ValidInfo.h"
#include "database/object/TQClass_Database.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_InputMaskRegistration.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "definitions/TQClass_ObjectTypeVars.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "objects/site/QuarvoDataSequenceFields.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/Q3_TCConstants.h"
#include "runtime/QuarvoGeometry.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "tables/QuarvoRecordConditions.h"
#include "tables/TQClass_CodeScanConfig.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_FieldDependencies.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <initializer_list>

namespace quarvo {

using namespace dataseq;

QUARVO_CLASS_IMPL(TQClass_QuarvoEditObject)

namespace {

// Compares without regard to case, so field and structure names match however they are written.
bool IsOneOf(const QString& AName, std::initializer_list<const char*> ANames) {
    for (const char* name : ANames)
        if (SameText(AName, QLatin1String(name))) return true;
    return false;
}

const TQClass_QuarvoConfigSpecialFunctions* SpecialFunctions() {
    // Without a configuration this is null, and the three network switches below then read as off.
    return QuarvoConfig ? QuarvoConfig->GetConfigSpecialFunctions() : nullptr;
}
bool NetworkTARV() {
    return SpecialFunctions() && SpecialFunctions()->NetworkTARV;
}
bool NetworkWESKB() {
    return SpecialFunctions() && SpecialFunctions()->NetworkWESKB;
}
bool NetworkDOLK() {
    return SpecialFunctions() && SpecialFunctions()->NetworkDOLK;
}

// A number other than 0 (an empty or unreadable value is none).
bool NonZero(double AValue) {
    // NaN compares as unequal to 0, so without the first test a missing number would count as a
    // value.
    return !qIsNaN(AValue) && AValue != 0;
}

// The field-name chains of the structure in the program's definitions; none without them.
std::unique_ptr<TQClass_FieldDependencyDefs> FieldDependencyDefs(const QString& AStructureDesc) {
    if (!QuarvoObjectTypeDefinitions) return nullptr;
    auto defs = CreateRuntime<TQClass_FieldDependencyDefs>();
    // A failed fill drops the half-made object, so the caller sees the same null as without
    // definitions.
    if (!QuarvoObjectTypeDefinitions->GetObjectFieldDependencyDefs(AStructureDesc, defs.get())) return nullptr;
    return defs;
}

// Each chain's field names, in chain order.
template <class F> void ForEachDependencyChain(const QString& AStructureDesc, F AVisit) {
    const auto defs = FieldDependencyDefs(AStructureDesc);
    // The null test is part of the loop condition: a structure without chains makes no visit at
    // all.
    for (int i = 0; defs && i < defs->Count(); ++i) {
        const auto* def = dynamic_cast<const TQClass_FieldDependencyDef*>(defs->CollectionItemClass(i));
        if (!def) continue;
        TStringList names;
        def->GetFieldNames(names);
        AVisit(names);
    }
}

} // namespace

TQClass_QuarvoEditObject::~TQClass_QuarvoEditObject() = default;

void TQClass_QuarvoEditObject::InitRuntime() {
    inherited::InitRuntime();
    // Drops the empty table made by Edit_PrepareDataSequenceTable; pointers to it end here.
    FEditEmptyDataSequence.reset();
}

// Writes a derived value by field name and notes the field's index for the caller. A null record
// or a field the structure lacks is passed over silently, so callers can name fields that only
// some structures have. A null list means that the caller does not track changes.
void TQClass_QuarvoEditObject::SetCalculated(TQClass_Record* ARecord, const QString& AFieldName, const QString& AValue,
                                             TQClass_IDList* ACalculatedFields) const {
    const int index = ARecord ? ARecord->FindFieldIndex(AFieldName) : -1;
    if (index < 0) return;
    ARecord->SetValue(index, AValue);
    // The index is known to be 0 or more here, so the cast to unsigned cannot wrap. Adding only
    // new ids keeps a field written twice from being listed twice.
    if (ACalculatedFields) ACalculatedFields->AddNotExistingID(quint32(index));
}

// ---- fields

bool TQClass_QuarvoEditObject::Edit_CanEditField(TQClass_Record* EditRecord, int FieldIndex) {
    const TQClass_TableStructure* structure = EditRecord ? EditRecord->TableStructure() : nullptr;
    if (!structure) return true;
    const TQClass_FieldDef* field = structure->GetFieldDefs()->FieldDef(FieldIndex);
    if (!field) return true;
    const QString name = field->Field_Name();
    const QString structureDesc = structure->GetStructureDescriptor();
    const TQClass_TableDescription* description = structure->GetDescription();
    const auto is = [&](std::initializer_list<const char*> ANames) { return IsOneOf(name, ANames); };
    const auto value = [&](const char* AName) { return EditRecord->GetValue(QLatin1String(AName)); };

    // The lock depends on the stored general-data content, so the field stays open for as long as
    // it is empty.
    if (field->Field_Def() == QLatin1String("$%ReadOnlyAfterCreate$") && !GENDATA_GetFieldContent(name).isEmpty())
        return false;
    if (SameText(structureDesc, QLatin1String("ABDBSEP3"))) {
        // Each text field is locked while its key field has content: AUFGEB can be typed freely
        // until AUFGEBSL is filled, and opens again once the key is cleared.
        const std::pair<const char*, const char*> pairs[] = {
            {"GEMEINDE", "GEMEINDESL"}, {"PROJEKT", "PROJEKTSL"}, {"AUFGEB", "AUFGEBSL"}, {"BFIRMA", "BFIRMASL"}};
        for (const auto& [text, key] : pairs)
            if (SameText(name, QLatin1String(text)) && !GENDATA_GetFieldContent(QLatin1String(key)).isEmpty())
                return false;
    }
    // Column 2 holds the number that Edit_FieldContentChanged also passes to LAYERS_SetIntGruppe.
    // While classes exist for it, a new group would no longer fit them, so the group is locked.
    if (description->Tab_Type() == 18 && is({"INTGRUPPE"}) &&
        LAYERS_TableHasIntKlassen(TextToIntOrZero(EditRecord->GetValue(2))))
        return false;
    if (SameText(structureDesc, QLatin1String("S3SCHTIT")) && is({"INTGRUPPE"}) &&
        (SameText(value("INTGRUPPE"), QLatin1String("ERST")) || value("INTNEU") == QLatin1String("3")))
        return false;
    // A class is chosen within a group (the dictionary restriction uses the group as the code's
    // beginning), so it stays locked until the group is filled.
    if (description->IsLayerDataTable() && is({"INTKLASSE"}) &&
        (value("INTGRUPPE").isEmpty() ||
         (SameText(structureDesc, QLatin1String("S3SCHDAT")) && SameText(value("INTGRUPPE"), QLatin1String("ERST")))))
        return false;
    if (IsOneOf(structureDesc, {"TARVSD", "NIFASD"})) {
        // A negative index means the structure has no such counter field, and the rule is skipped.
        // With a counter of 0 and column 7 filled, only DEPTHTO and PETBEM stay open.
        const int counter = structure->GetDepthLayerCntFld();
        if (counter >= 0 && TextToIntOrZero(EditRecord->GetValue(counter)) == 0 && !EditRecord->GetValue(7).isEmpty() &&
            !is({"DEPTHTO", "PETBEM"}))
            return false;
    }
    if (SameText(structureDesc, QLatin1String("ABDBTARV"))) {
        const QString epsg = GENDATA_GetFieldContent(QStringLiteral("EPSG"));
        // While EPSG is empty both coordinate pairs are open. Afterwards only the pair in the
        // stored system is: 25832 (UTM zone 32N) opens XUTM32N and YUTM32N, 31467 (Gauss-Krüger
        // zone 3) opens XCOORD and YCOORD. CoordinatesChanged sets EPSG to the system it converted
        // from.
        if (is({"XUTM32N", "YUTM32N"})) return epsg.isEmpty() || epsg == QLatin1String("25832");
        if (is({"XCOORD", "YCOORD"})) return epsg.isEmpty() || epsg == QLatin1String("31467");
    }
    if (SameText(structureDesc, QLatin1String("PUSNSTV2")) && is({"TK25"})) return false;
    if (NetworkWESKB() && SameText(structureDesc, QLatin1String("PUS2SVST")) && is({"ERFNAME", "ERFDAT"})) return false;
    if (IsVukeObjectType(structureDesc)) {
        // The three tests add up, and a field must pass each one that applies. With code type 1
        // and column 44 filled, the lists {DEPTHTO, HBS1, BEMERKUNG} and {ABFOLGE, BEMERKUNG}
        // share just BEMERKUNG, so that is the one field left open.
        if (EditRecord->GetValueHasCodeType(QStringLiteral("HBS1"), 1) && !is({"DEPTHTO", "HBS1", "BEMERKUNG"}))
            return false;
        if (EditRecord->GetValueHasCodeType(QStringLiteral("HBS1"), 2) &&
            !is({"DEPTHTO", "HBS1", "BEMERKUNG", "CHRSTRAT", "REG", "KOPP"}))
            return false;
        if (!EditRecord->GetValue(44).isEmpty() && !is({"ABFOLGE", "BEMERKUNG"})) return false;
    }
    if (RUNTIME_LocEditROTEX()) {
        if (is({"HFIND"}) && GENDATA_HasFieldContent(QStringLiteral("HFIND"), QStringLiteral("D"))) return false;
        if (is({"GEMSCHL"}) && GENDATA_GetFieldContent(QStringLiteral("GEMSCHL")).startsWith(QLatin1String("15")))
            return false;
        // The field is filled by the lookup in CustomerLookups. It opens for typing by hand only
        // after that lookup has failed and set the flag.
        if (is({"GEMARKUNG"}) && !REM_ROTEX_CalcGemError) return false;
    }
    return true;
}

// Gathers up to three kinds of restriction: input category, beginning of the code, and class
// nodes. Several steps write ClassNodes and each replaces what was there, so their order is their
// priority: the visible condition at the end beats the dependency chains, which beat the ground
// description, which beats the strata rule. Returns true when at least one restriction holds;
// without a record structure it returns false, although the input category may be filled by then.
bool TQClass_QuarvoEditObject::Edit_GetDictionaryRestriction(TQClass_Record* AEditRecord, int AFieldIndex,
                                                             const QString& ADefaultClassName,
                                                             TDictionaryQueryRestriction& ADictionaryQueryRestriction) {
    TDictionaryQueryRestriction& restriction = ADictionaryQueryRestriction;
    restriction.Clear();
    if (QuarvoObjectTypeDefinitions)
        QuarvoObjectTypeDefinitions->ObjectTypeInputCategoryInfo(ObjectDescriptor(), restriction.InputCategory,
                                                                 restriction.InputCategoryName);
    const TQClass_TableStructure* structure = AEditRecord ? AEditRecord->TableStructure() : nullptr;
    if (!structure) return false;
    const TQClass_FieldDefs* fields = structure->GetFieldDefs();
    const TQClass_FieldDef* field = fields->FieldDef(AFieldIndex);
    const QString name = field ? field->Field_Name() : QString();
    const QString structureDesc = structure->GetStructureDescriptor();
    const TQClass_TableDescription* description = structure->GetDescription();
    const QString dictionaryDesc = field ? fields->GetFieldDictionaryDesc(AFieldIndex) : QString();

    // An empty group gives an empty beginning, which counts as no restriction in the result.
    if (description->IsLayerDataTable() && SameText(name, QLatin1String("INTKLASSE")) &&
        fields->HasField(QStringLiteral("INTGRUPPE")))
        restriction.CodeStartsWith = AEditRecord->GetValue(QStringLiteral("INTGRUPPE"));
    if (IsVukeObjectType(structureDesc) && SameText(name, QLatin1String("REG")) &&
        fields->HasField(QStringLiteral("CHRSTRAT"))) {
        // The call needs both variables as outputs; only the returned class nodes are used here.
        int codeCount = 0;
        bool alterOK = false;
        restriction.ClassNodes = LAYERS_GetVUKERegStratClassData(AEditRecord->GetValue(QStringLiteral("CHRSTRAT")),
                                                                 QString(), codeCount, alterOK);
    }
    if (description->IsObjectGroundDescription()) {
        restriction.ClassNodes = ADefaultClassName;
        const TQClass_Dictionary* dictionary = FindLoadedDictionary(dictionaryDesc);
        // Class nodes are places in a dictionary's tree, so a loaded dictionary without a tree
        // gets none. One that is not loaded keeps the default.
        if (dictionary && !dictionary->TREE_HasTree()) restriction.ClassNodes.clear();
    }
    ForEachDependencyChain(structureDesc, [&](const TStringList& ANames) {
        // Starts at 1 because the first field of a chain depends on nothing. In a chain A, B, C
        // the entries for C are restricted by the value of B, not of A.
        for (int p = 1; p < ANames.Count(); ++p) {
            if (!SameText(ANames.Strings(p), name)) continue;
            const QString previous = ANames.Strings(p - 1);
            // For table type 1 the previous value comes from the general data, for other types
            // from the record being edited.
            const QString value =
                description->Tab_Type() == 1 ? GENDATA_GetFieldContent(previous) : AEditRecord->GetValue(previous);
            // When several chains contain the field, the last match decides, even if its
            // restriction is empty.
            restriction.ClassNodes = FieldDependencyRestriction(value);
        }
    });
    if (QuarvoDictionaryRegistration && !dictionaryDesc.isEmpty()) {
        const TQClass_DictionaryRegistrationItem* item =
            QuarvoDictionaryRegistration->GetRegistrationItemByDescriptor(dictionaryDesc);
        const TQClass_DRI_DBOption* option = item && item->IsDatabaseDictionary() ? item->DRI_DBOption() : nullptr;
        const QString condition = option ? option->VisibleCondition() : QString();
        // A failed condition replaces the nodes gathered so far with a fixed text. As this is not
        // empty, the method reports a restriction.
        if (!condition.isEmpty() && !RecordMatchesCondition(condition, AEditRecord, fields))
            restriction.ClassNodes = QStringLiteral("VisibleConditionFalse");
    }
    return !restriction.ClassNodes.isEmpty() || !restriction.CodeStartsWith.isEmpty() ||
           !restriction.InputCategory.isEmpty();
}

// Keeps the two coordinate systems in step by deriving one pair from the other. A pair counts only
// when both of its numbers are present and not 0, so a half-typed position converts nothing. The
// Gauss-Krüger pair is tried first. EPSG is set to the system of the source pair, which in turn
// steers the coordinate rule in Edit_CanEditField.
void TQClass_QuarvoEditObject::CoordinatesChanged(TQClass_Record* ARecord, TQClass_IDList* ACalculatedFields) {
    const double x = GENDATA_GetX();
    const double y = GENDATA_GetY();
    if (NonZero(x) && NonZero(y)) {
        double easting = 0;
        double northing = 0;
        GKZone3ToUTM32(x, y, easting, northing);
        SetCalculated(ARecord, QStringLiteral("EPSG"), QStringLiteral("31467"), ACalculatedFields);
        SetCalculated(ARecord, QStringLiteral("XUTM32N"), FloatToStrFixedPoint(easting, 3), ACalculatedFields);
        SetCalculated(ARecord, QStringLiteral("YUTM32N"), FloatToStrFixedPoint(northing, 3), ACalculatedFields);
        return;
    }
    const double utmX = GENDATA_GetFieldContentReal(QStringLiteral("XUTM32N"));
    const double utmY = GENDATA_GetFieldContentReal(QStringLiteral("YUTM32N"));
    // Neither pair is complete, so EPSG and the coordinates stay as they are.
    if (!NonZero(utmX) || !NonZero(utmY)) return;
    double easting = 0;
    double northing = 0;
    UTM32ToGKZone3(utmX, utmY, easting, northing);
    SetCalculated(ARecord, QStringLiteral("EPSG"), QStringLiteral("25832"), ACalculatedFields);
    // Gauss-Krüger values are written with two decimals, that is to the centimetre; the UTM values
    // above get three.
    SetCalculated(ARecord, QStringLiteral("XCOORD"), FloatToStrFixedPoint(easting, 2), ACalculatedFields);
    SetCalculated(ARecord, QStringLiteral("YCOORD"), FloatToStrFixedPoint(northing, 2), ACalculatedFields);
}

// Fills fields from the database after a coordinate, height or number field has changed. Does
// nothing without a database. A failed query is not raised to the editor but returned as one line
// of text in ACalculationMessage, so input can go on. When several steps leave a message, the last
// one stays.
void TQClass_QuarvoEditObject::CustomerLookups(TQClass_Record* ARecord, const QString& AFieldName, double AX, double AY,
                                               TQClass_IDList* ACalculatedFields, QString& ACalculationMessage) {
    TQClass_Database* database = ParentDatabase();
    if (!database) return;
    const auto has = [&](const char* AName) { return ARecord->HasField(QLatin1String(AName)); };
    // The queries run only when the position differs from the one last looked up, so confirming a
    // field without a change asks nothing again.
    if (IsOneOf(AFieldName, {"XCOORD", "YCOORD"}) && NonZero(GENDATA_GetX()) && NonZero(GENDATA_GetY()) &&
        (CompareFloatNaN(AX, REM_CurrentXCoord, 0) != 0 || CompareFloatNaN(AY, REM_CurrentYCoord, 0) != 0)) {
        // Remembered before the queries run: a failed one is not repeated until the coordinates
        // change once more.
        REM_CurrentXCoord = AX;
        REM_CurrentYCoord = AY;
        const QString x = FloatToStrPoint(AX);
        const QString y = FloatToStrPoint(AY);
        // The structure is asked first, so no query is sent for a result that has no field to go
        // to.
        if (has("GEMARKUNG")) {
            try {
                SetCalculated(ARecord, QStringLiteral("GEMARKUNG"), database->ROTEX_GetGemarkung(x, y),
                              ACalculatedFields);
                // Reached only when the query did not throw. Clearing the flag makes
                // Edit_CanEditField lock GEMARKUNG again.
                REM_ROTEX_CalcGemError = false;
            } catch (const std::exception& E) {
                ACalculationMessage = ErrorMessageAsOneLine(E);
                // Opens GEMARKUNG for typing by hand, since no looked-up value is at hand.
                REM_ROTEX_CalcGemError = true;
            }
        }
        if (has("ZCOORDB")) {
            try {
                QString note;
                const double height = database->ROTEX_GetHoehe(x, y, note);
                // An equal height needs neither a question nor a write.
                if (CompareFloatNaN(height, GENDATA_GetElevation(), 0) != 0) {
                    // A note from the query takes the place of the question: it is shown as the
                    // message and the height is not taken over. Only without a note is the user
                    // asked, with No as the default button.
                    if (!note.isEmpty()) {
                        ACalculationMessage = note;
                    } else if (MsgDlgButtonsResFmt(9131, {height}, 9130, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo},
                                                   TMsgDlgBtn::mbNo, TMsgDlgType::mtConfirmation) == mrYes) {
                        SetCalculated(ARecord, QStringLiteral("ZCOORDB"), FloatToStrFixedPoint(height, 2),
                                      ACalculatedFields);
                        // Kept so that a later edit of ZCOORDB can be told from the height
                        // accepted here.
                        REM_CurrentZCoordB = height;
                        SetCalculated(ARecord, QStringLiteral("HFIND"), QStringLiteral("D"), ACalculatedFields);
                    }
                }
            } catch (const std::exception& E) {
                ACalculationMessage = ErrorMessageAsOneLine(E);
            }
        }
    }
    // HFIND "D" marks a height taken from the lookup. Once the height differs from the accepted
    // one the mark no longer holds and is cleared, which also lifts the lock on HFIND in
    // Edit_CanEditField.
    if (SameText(AFieldName, QLatin1String("ZCOORDB")) &&
        CompareFloatNaN(GENDATA_GetElevation(), REM_CurrentZCoordB, 0) != 0 &&
        ARecord->GetValue(QStringLiteral("HFIND")) == QLatin1String("D"))
        SetCalculated(ARecord, QStringLiteral("HFIND"), QString(), ACalculatedFields);
    if (IsOneOf(AFieldName, {"TK25", "ARFACHEXT"}) && has("ARNUM")) {
        const QString tk25 = GENDATA_GetFieldContent(QStringLiteral("TK25"));
        const QString extension = GENDATA_GetFieldContent(QStringLiteral("ARFACHEXT"));
        // Going back to the loaded sheet and extension restores the loaded number instead of
        // drawing another. An object loaded with extension "A" and number 7 gets a new number on a
        // change to "B", and 7 again on the change back to "A". Both loaded values must be filled
        // for this.
        if (!REM_LoadARFACHExt.isEmpty() && !REM_LoadTK25.isEmpty() && REM_LoadARFACHExt == extension &&
            REM_LoadTK25 == tk25) {
            SetCalculated(ARecord, QStringLiteral("ARNUM"), REM_LoadARNUM, ACalculatedFields);
            return;
        }
        try {
            const QString previous = ARecord->GetValue(QStringLiteral("ARNUM"));
            const QString next =
                QString::number(database->OBJECT_GetNextARNUM(ObjectDescriptor(), Params()->INVID(), tk25, extension));
            SetCalculated(ARecord, QStringLiteral("ARNUM"), next, ACalculatedFields);
            // The previous number was read before the write above, so the user is told only of a
            // real change.
            if (NetworkDOLK() && next != previous) ACalculationMessage = GetText(9316);
        } catch (const std::exception& E) {
            ACalculationMessage = ErrorMessageAsOneLine(E);
        }
    }
}

// Runs after a field has been edited and brings everything that depends on it up to date. The
// order matters: the date is normalised first, then come coordinates, layer groups and lookups,
// and the formulas run after them so that they work on the derived values. Last, the fields whose
// dictionary choice depends on the edited one are listed for a refresh.
void TQClass_QuarvoEditObject::Edit_FieldContentChanged(TQClass_Table* AEditTable, TQClass_Record* AEditRecord,
                                                        int AFieldIndex, TQClass_IDList* ACalculatedFields,
                                                        TQClass_IDList* ADictionaryRefreshFields,
                                                        QString& ACalculationMessage) {
    const TQClass_TableStructure* structure = AEditTable ? AEditTable->TableStructure() : nullptr;
    if (!structure || !AEditRecord) return;
    const TQClass_FieldDefs* fields = structure->GetFieldDefs();
    const TQClass_FieldDef* field = fields->FieldDef(AFieldIndex);
    if (!field) return;
    const QString name = field->Field_Name();
    const QString structureDesc = structure->GetStructureDescriptor();
    const int tableType = structure->GetDescription()->Tab_Type();

    // a date typed in a short form is stored as dd.mm.yyyy, the form that stored dates and their readers keep
    if (field->Field_Type() == QLatin1String("D")) {
        const QString text = AEditRecord->GetValue(AFieldIndex);
        // Text that is no valid date is left as typed, without a message from here.
        if (!text.isEmpty() && IsValidDateText(text)) {
            const QString dmy = DateTextByFormatToDMY(text, StandardDateFormat, QLatin1Char('.'));
            // Writes only on a real difference, so a date already in the stored form is not
            // reported as calculated.
            if (!dmy.isEmpty() && dmy != text) SetCalculated(AEditRecord, name, dmy, ACalculatedFields);
        }
    }
    if (NetworkTARV() && IsOneOf(name, {"XCOORD", "YCOORD", "XUTM32N", "YUTM32N"}))
        CoordinatesChanged(AEditRecord, ACalculatedFields);
    if (tableType == 18 && SameText(name, QLatin1String("INTGRUPPE")) &&
        fields->HasField(QStringLiteral("INTGRUPPE"))) {
        const QString group = AEditRecord->GetValue(AFieldIndex);
        // Passes the new group on to the layers, using the number in column 2 as their key.
        LAYERS_SetIntGruppe(TextToIntOrZero(AEditRecord->GetValue(2)), group);
        const QString intNeu = AEditRecord->GetValue(QStringLiteral("INTNEU"));
        // Only an unset INTNEU is raised: "" or "0" becomes "2", while "3" stays. The group ERST
        // leaves it untouched.
        if (SameText(structureDesc, QLatin1String("S3SCHTIT")) && !SameText(group, QLatin1String("ERST")) &&
            (intNeu.isEmpty() || intNeu.startsWith(QLatin1Char('0'))))
            SetCalculated(AEditRecord, QStringLiteral("INTNEU"), QStringLiteral("2"), ACalculatedFields);
    }
    if (RUNTIME_LocEditROTEX())
        CustomerLookups(AEditRecord, name, GENDATA_GetX(), GENDATA_GetY(), ACalculatedFields, ACalculationMessage);
    // The same lookups, but with the position taken from RECHTS and HOCH instead of the general X
    // and Y.
    if (RUNTIME_LocEditROTEX_SEP3())
        CustomerLookups(AEditRecord, name, GENDATA_GetFieldContentReal(QStringLiteral("RECHTS")),
                        GENDATA_GetFieldContentReal(QStringLiteral("HOCH")), ACalculatedFields, ACalculationMessage);
    if (IsVukeObjectType(structureDesc)) {
        // A default for an empty field only: a CHRSTRAT the user has already chosen is not
        // overwritten.
        if (SameText(name, QLatin1String("HBS1")) && fields->HasField(QStringLiteral("CHRSTRAT")) &&
            AEditRecord->GetValueHasCodeType(QStringLiteral("HBS1"), 9) &&
            AEditRecord->GetValue(QStringLiteral("CHRSTRAT")).isEmpty())
            SetCalculated(AEditRecord, QStringLiteral("CHRSTRAT"), QStringLiteral("QHO"), ACalculatedFields);
        if (SameText(name, QLatin1String("ABFOLGE"))) {
            // the main layer's bottom goes into both depths, as the borehole database has it
            double from = 0;
            double to = 0;
            // The call returns both depths; the upper one is not used further.
            LAYERS_GetMainFromTo(AEditTable, TextToIntOrZero(AEditRecord->GetValue(QStringLiteral("LAYERID"))),
                                 QString(), from, to);
            SetCalculated(AEditRecord, QStringLiteral("DEPTHFROM"), FloatToStrFixedPoint(to, 2), ACalculatedFields);
            SetCalculated(AEditRecord, QStringLiteral("DEPTHTO"), FloatToStrFixedPoint(to, 2), ACalculatedFields);
        }
    }
    TABLES_CalculateRecordFormulas(AEditTable, AEditRecord, AFieldIndex, ACalculatedFields,
                                   {TFormulaCalculationOption::trecfcopt_ObjectTable,
                                    TFormulaCalculationOption::trecfcopt_ObjectEdit});
    if (ADictionaryRefreshFields)
        ForEachDependencyChain(structureDesc, [&](const TStringList& ANames) {
            // Lists every field behind the edited one, not just the next: in a chain A, B, C a
            // change of A refreshes B and C, a change of B just C. The edited field itself is left
            // out, because the flag is set in the branch that adds nothing. Names the table does
            // not have are skipped.
            bool after = false;
            for (int p = 0; p < ANames.Count(); ++p) {
                if (after) {
                    const int index = fields->FindFieldIndex(ANames.Strings(p));
                    if (index >= 0) ADictionaryRefreshFields->AddNotExistingID(quint32(index));
                } else {
                    after = SameText(ANames.Strings(p), name);
                }
            }
        });
}

// ---- records

void TQClass_QuarvoEditObject::Edit_AfterInsertRecord(TQClass_Table* AEditTable, TQClass_Record* ANewRecord,
                                                      bool DuplicatedRecord) {
    const TQClass_TableStructure* structure = AEditTable ? AEditTable->TableStructure() : nullptr;
    if (!structure || !ANewRecord) return;
    // Done for duplicates too, as a copy would otherwise carry the id of its source.
    if (structure->GetDescription()->Tab_Type() == 9) ANewRecord->SetValue(2, TABLES_GetNewInvID(AEditTable, 2));
    if (!DuplicatedRecord) return;
    // The index -1 stands for no particular edited field, and the null list means that nobody
    // tracks the changes.
    TABLES_CalculateRecordFormulas(AEditTable, ANewRecord, -1, nullptr,
                                   {TFormulaCalculationOption::trecfcopt_OnRecordDuplicate,
                                    TFormulaCalculationOption::trecfcopt_ObjectTable,
                                    TFormulaCalculationOption::trecfcopt_ObjectEdit});
    if (IsSampleObjectTypeB(structure->GetStructureDescriptor())) {
        // Comes after the formulas, so a new test id replaces whatever they left in INVNAME. An
        // empty id changes nothing.
        const QString testID = AEditTable->Edit_GetNewQ1TestID(ANewRecord);
        if (!testID.isEmpty()) ANewRecord->SetValue(QStringLiteral("INVNAME"), testID);
    }
}

// Keeps INVID in line with the element code when a record of table type 6 is posted: a measurement
// point has an id, other codes have none. The new id is drawn from the target table, which is type
// 29 for a well with versions and the well's type 6 table otherwise. The edited table itself
// serves just for the type check.
void TQClass_QuarvoEditObject::Edit_RecordPost(TQClass_Table* AEditTable, TQClass_Record* AEditRecord) {
    const TQClass_TableStructure* structure = AEditTable ? AEditTable->TableStructure() : nullptr;
    if (!structure || !AEditRecord || structure->GetDescription()->Tab_Type() != 6) return;
    TQClass_Table* target = WELL_HasVersions() ? TABLES_FindTableByType(29) : TABLES_FindWellTableByType(6);
    if (!target || !QuarvoDictionaryRegistration) return;
    const QString dictionary =
        target->TableStructure()->GetFieldDefs()->GetFieldDictionaryDesc(QStringLiteral("ELCODE"));
    // the codes are judged only by their loaded dictionary: without it the ids stay as they are
    if (dictionary.isEmpty() || !QuarvoDictionaryRegistration->GetDictionaryByDescriptor(dictionary)) return;
    const QString code = AEditRecord->GetValue(QStringLiteral("ELCODE"));
    if (QuarvoDictionaryRegistration->CODEIsMeasurementPointCode(code, dictionary)) {
        // An id already present is kept, so posting the same measurement point again does not
        // renumber it.
        if (AEditRecord->GetValue(QStringLiteral("INVID")).isEmpty())
            AEditRecord->SetValue(QStringLiteral("INVID"), TABLES_GetNewInvID(target));
    } else {
        // The code is no measurement point, or no longer one, so an earlier id is removed.
        AEditRecord->SetValue(QStringLiteral("INVID"), QString());
    }
}

// Fills a new record from a scanned code, as configured for the structure. Returns false when the
// structure has no scan configuration; SelectFieldIndex and RecordComplete are then left
// unchanged, so the caller must not rely on them.
bool TQClass_QuarvoEditObject::Edit_NewCodeScanRecord(TQClass_Table* EditTable, TQClass_Record* EditRecord,
                                                      const QString& ACodeScan, int& SelectFieldIndex,
                                                      bool& RecordComplete) {
    const TQClass_TableStructure* structure = EditTable ? EditTable->TableStructure() : nullptr;
    if (!structure || !EditRecord) return false;
    const TQClass_CodeScanConfig* config =
        QuarvoObjectDefinitions()->GetCodeScanSupport(structure->GetStructureDescriptor());
    if (!config) return false;
    const int codeField = EditTable->FindFieldIndex(config->NewRecordCodeField());
    // If the configured field is missing, the code is not written to the record and the index -1
    // goes on to the formulas.
    if (codeField >= 0) EditRecord->SetValue(codeField, ACodeScan);
    // Table type 1 is also read through the general data, so the code is set there as well as in
    // the record.
    if (structure->GetDescription()->Tab_Type() == 1)
        GENDATA_SetFieldContent(config->NewRecordCodeField(), ACodeScan, true);
    SelectFieldIndex = EditTable->FindFieldIndex(config->NewRecordSelectField());
    RecordComplete = config->NewRecordComplete();
    // Runs once the code is in the record, so that formulas can build on it.
    TABLES_CalculateRecordFormulas(EditTable, EditRecord, codeField, nullptr,
                                   {TFormulaCalculationOption::trecfcopt_ObjectCodeScanRecord,
                                    TFormulaCalculationOption::trecfcopt_ObjectEdit});
    return true;
}

// ---- versions

TQClass_Table* TQClass_QuarvoEditObject::EDIT_PrepareVersion(TCategorieTableType ACategorieTableType, int& AVersion,
                                                             int& AVersionRecordIndex) {
    if (AVersion == -1) {
        AVersion = CATTABS_GetFirstVersion(ACategorieTableType);
        if (AVersion == -1) AVersion = SameText(ObjectDescriptor(), QLatin1String("PUSNSTV2")) ? 1 : 0;
    }
    return CATTABS_VersionNeeded(ACategorieTableType, AVersion, AVersionRecordIndex);
}

TQClass_Table* TQClass_QuarvoEditObject::EDIT_PrepareVersion(TCategorieTableType ACategorieTableType, int& AVersion) {
    // For callers that do not need the position of the version's record.
    int recordIndex = -1;
    return EDIT_PrepareVersion(ACategorieTableType, AVersion, recordIndex);
}

// Moves to another version, or creates one, and returns its number, or -1 when there is no such
// version. VersionRecordIndex is read as the starting position for previous and next, and is
// handed to CATTABS_VersionNeeded for the version reached.
int TQClass_QuarvoEditObject::EDIT_NavigateVersion(TCategorieTableType ACategorieTableType,
                                                   TEditorNavigation Navigation, int& VersionRecordIndex) {
    const TQClass_Table* master = CATTABS_FindMasterTable(ACategorieTableType);
    if (!master) return -1;
    int version = -1;
    if (Navigation == TEditorNavigation::engd_Create) {
        version = CATTABS_GetNewVersionNumber(ACategorieTableType);
    } else {
        int index = -1;
        switch (Navigation) {
        case TEditorNavigation::engd_GotoFirst:
            index = 0;
            break;
        case TEditorNavigation::engd_GotoLast:
            // With an empty master table this gives -1, which the range check below turns down.
            index = master->RecordCount() - 1;
            break;
        case TEditorNavigation::engd_GotoPrev:
            index = VersionRecordIndex - 1;
            break;
        case TEditorNavigation::engd_GotoNext:
            index = VersionRecordIndex + 1;
            break;
        default:
            return -1;
        }
        // The ends do not wrap around: with 3 records, next from index 2 gives 3 and the method
        // returns -1. VersionRecordIndex keeps its old value then.
        if (index < 0 || index >= master->RecordCount()) return -1;
        // The index is a position in the master table, while the version is the number stored in
        // that record; the two need not be equal.
        version =
            master->GetRecord(index)->GetValueInt(CategorieTableDefs()[size_t(ACategorieTableType)].MasterTableIDField);
    }
    if (version < 0 || !CATTABS_VersionNeeded(ACategorieTableType, version, VersionRecordIndex)) return -1;
    return version;
}

// ---- data sequences and design profiles

TQClass_Table* TQClass_QuarvoEditObject::Edit_FindDataSequenceTable(TSVO_SndListType ASndListType,
                                                                    const QString& ADataSeqDesc) const {
    if (ADataSeqDesc.isEmpty()) return nullptr;
    // For a design profile the descriptor need only be filled; it does not choose the table, as
    // there is one profile table in editing.
    if (ASndListType == TSVO_SndListType::sndlt_dp) return EditDesignProfileTable();
    return DATASEQ_GetTable(ADataSeqDesc);
}

// Gives the editor a table for a data sequence even when none is stored yet. In that case an empty
// table with the right structure is made and owned by this object. It is not entered among the
// object's sequences here; that is the task of Edit_CreateDataSequenceTable.
TQClass_Table* TQClass_QuarvoEditObject::Edit_PrepareDataSequenceTable(TSVO_SndListType ASndListType,
                                                                       const QString& ADataSeqDesc) {
    TQClass_TableStructure* source = nullptr;
    if (ASndListType == TSVO_SndListType::sndlt_dp)
        source = EditDesignProfileTable() ? EditDesignProfileTable()->TableStructure() : nullptr;
    else
        source = TABLES_FindDataStructure(ValuesType);
    // Without a structure to copy there is nothing to edit, so this comes before the search for a
    // stored table.
    if (!source) return nullptr;
    TQClass_Table* table = Edit_FindDataSequenceTable(ASndListType, ADataSeqDesc);
    if (!table) {
        // Replaces the empty table of an earlier call, so a pointer returned for that one is no
        // longer valid.
        FEditEmptyDataSequence = CreateRuntime<TQClass_Table>(this);
        FEditEmptyDataSequence->TableStructure()->AssignClass(source);
        table = FEditEmptyDataSequence.get();
    }
    // the depth header goes into the table's own structure: the source is the object type's, shared by every
    // object of the type
    if (TQClass_FieldDef* depth = table->TableStructure()->GetFieldDefs()->FindFieldDef(QStringLiteral("DEPTH"))) {
        const QString header = DATASEQ_GetUniplotParamDescriptionHeader(ADataSeqDesc);
        // An empty header leaves the field's own long name in place.
        if (!header.isEmpty()) {
            depth->SetField_Long(header);
            // The localised names get the same header; otherwise they would keep the general text
            // of the structure.
            if (TQClass_LocalizeStrings* names = depth->Field_LongLocalizeStrings()) names->SetupNew(header);
        }
    }
    DATASEQ_PrepareEditStructure(*table, ADataSeqDesc);
    return table;
}

// Makes sure that the table for a sequence exists under the given name. A design profile is found
// by its name alone, so the descriptor is not used for it.
void TQClass_QuarvoEditObject::Edit_CreateDataSequenceTable(TSVO_SndListType ASndListType, const QString& ADataSeqDesc,
                                                            const QString& ADataSeqName) {
    if (ASndListType == TSVO_SndListType::sndlt_dp) {
        DATASEQ_PrepareDesignProfileTable(ADataSeqName);
        return;
    }
    // Sequences of the gds list get a marked name: "Kf" is registered as "_GDS:Kf".
    const QString name =
        ASndListType == TSVO_SndListType::sndlt_gds ? QStringLiteral("_GDS:") + ADataSeqName : ADataSeqName;
    // An existing table keeps its data; just its register entry is checked against the name.
    if (DATASEQ_GetTable(ADataSeqDesc))
        DATASEQ_CheckRegister(ADataSeqDesc, name);
    else
        DATASEQ_CreateDataTable(ADataSeqDesc, name);
}

// Carries edited sequence data on to where it is kept. Returns at once when the table has no
// deleted, updated or inserted records. An edited design profile is first split into its three
// sequences; for other tables the edited sequence itself is the one written.
void TQClass_QuarvoEditObject::Edit_CheckDataSequenceUpdate(TQClass_Table* AEditTable, const QString& ADataSeqDesc) {
    if (!AEditTable || !AEditTable->TableData()->RecordIDs_HasDelUpdIns()) return;
    QStringList written;
    if (AEditTable == EditDesignProfileTable()) {
        const QString profile = AEditTable->TableStructure()->GetDescription()->DisplayNameCLDefault();
        // Each pair joins a name prefix with the profile column that supplies the values. For a
        // profile named "P1", column 4 goes to "_DPBE:P1", column 5 to "_DPLE:P1" and column 6 to
        // "_DPHE:P1".
        const std::pair<const char*, int> estimates[] = {{"_DPBE:", 4}, {"_DPLE:", 5}, {"_DPHE:", 6}};
        for (const auto& [prefix, column] : estimates) {
            TQClass_Table* sequence = DATASEQ_TableNeeded(QLatin1String(prefix) + profile);
            if (!sequence) continue;
            // The sequence is rebuilt from all rows rather than patched, so rows deleted from the
            // profile vanish here too.
            sequence->ClearRecords();
            for (int i = 0; i < AEditTable->RecordCount(); ++i) {
                const TQClass_Record* row = AEditTable->GetRecord(i);
                TQClass_Record* record = sequence->TableData()->AppendRecord();
                record->SetValue(FieldDEPTH, row->GetValue(FieldDEPTH));
                record->SetValue(FieldSNDVALUE, row->GetValue(column));
            }
            written << sequence->TableDescriptor();
        }
    } else {
        written << ADataSeqDesc;
    }
    // The rest concerns sequences kept as blobs: their register records are marked as updated so
    // that the change is seen there. A sequence without a register record is skipped.
    if (!DATASEQ_HasBlobs()) return;
    for (const QString& descriptor : written)
        if (TQClass_Record* registerRecord = DATASEQ_ReturnSndRegRecord(descriptor))
            registerRecord->SetRecordState(TRecordState::trst_update);
}

// A register record can be edited when its structure exists and an input mask is registered for
// it. RegisterStructure is set in either case, so it may hold a structure although the answer is
// false.
bool TQClass_QuarvoEditObject::Edit_CanEditDataSequenceRegisterRecord(
    TQClass_TableStructure*& RegisterStructure) const {
    RegisterStructure = TABLES_FindDataStructure(RegisterType);
    return RegisterStructure && QuarvoInputMaskRegistration &&
           QuarvoInputMaskRegistration->GetRegistrationItemByDescriptor(RegisterStructure->GetStructureDescriptor());
}

bool TQClass_QuarvoEditObject::Edit_CanEditDataSequenceRegisterRecord() const {
    TQClass_TableStructure* structure = nullptr;
    return Edit_CanEditDataSequenceRegisterRecord(structure);
}

// ---- input mask

bool TQClass_QuarvoEditObject::GENDATA_SetMaskFromLocVars() {
    const TQClass_ObjectTypeVars* vars =
        QuarvoObjectTypeDefinitions ? QuarvoObjectTypeDefinitions->FindObjectTypeVars(ObjectDescriptor()) : nullptr;
    if (!vars || !QuarvoInputMaskRegistration) return false;
    for (int i = 0; i < vars->Count(); ++i) {
        const auto* var = dynamic_cast<const TQClass_ObjectTypeVar*>(vars->CollectionItemClass(i));
        if (!var || var->VarType() != 17) continue;
        // the display name names a general-data field: a name of no field would match an empty value
        if (!GENDATA_HasField(var->DisplayNameCLDefault())) continue;
        if (!SameText(GENDATA_GetFieldContent(var->DisplayNameCLDefault()), var->ObjectTypeVarValue())) continue;
        try {
            QuarvoInputMaskRegistration->TryLoadQuarvoMask(TQuarvoMaskType::qmaskt_GeneralData, var->Descriptor());
        } catch (const std::exception&) {
            // If the chosen mask cannot be loaded, the object type's primary mask is prepared
            // instead. The result is still true, as a mask has been set; an error from this second
            // step is passed on to the caller.
            QuarvoInputMaskRegistration->PrepareSpecificMask(ObjectDescriptor(), TQuarvoMaskType::qmaskt_GeneralData,
                                                             QString(), {TSpecificMaskOption::smo_Primary});
        }
        return true;
    }
    return false;
}

} // namespace quarvo
