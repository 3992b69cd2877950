// GWATER_: the groundwater pictures of a site object from every place an object type keeps groundwater data (a
// general-data field, sign fields of the general data, groundwater tables of the four calculation types, special
// tables and fields of particular object types, codes in a layer description), the highest groundwater level and
// the groundwater tables a drawing element can choose.
#include "objects/site/TQClass_QuarvoObject.h"

#include "base/QuarvoDateTexts.h"
#include "base/QuarvoNumberTexts.h"
#include "definitions/TDictionaryParseHelper.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "dictionaries/TQClass_DictionaryCode.h"
#include "queries/layerqueries/SV_GraphicPics.h"
#include "platform/DateTime.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/Q3_TCConstants.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

namespace quarvo {

namespace {

// Collects the groundwater pictures of one object in a TSVO_GWaterPics list.
// GWATER_CalculatePictures tries the sources in a fixed order: a general-data field named between
// dollar signs, the sign fields, a calculation registered for the source table, the automatic
// calculation, and last the fixed object types or the layer codes. A source that returns early
// keeps the later ones from running, while the sign-field pictures stay in the list whatever
// follows. TGWaterTable reads the tables by field name and treats an absent table or field as
// empty, and TGWaterBuilder turns the values into pictures. GWATER_GetHighestValue runs the same
// path over a list of its own.
const QChar CR(13);

// Two decimals with the locale's decimal separator.
QString TwoDecimals(double AValue) {
    return FloatToStrF(AValue, TFloatFormat::ffFixed, 15, 2);
}

// The definition of a code of the field's dictionary in the language; none without a loaded dictionary, the code
// or a definition.
const TQClass_DictionaryCodeDef* CodeDefinition(const TQClass_FieldDef* AField, const QString& ACode,
                                                quint16 ALanguage) {
    const TQClass_Dictionary* dictionary = AField ? FindLoadedDictionary(AField->Field_Dic()) : nullptr;
    const TQClass_DictionaryCode* code = dictionary ? dictionary->SEARCH_SearchCode(ACode, true) : nullptr;
    return code ? code->CodeDefs()->FindCodeDef(ALanguage) : nullptr;
}

// 0 stands for no definition or no graphic. GWTYPE and R1WaterLevels still add a picture with kind
// 0, whereas OENORM leaves such a record out.
quint8 GraphicTypeOf(const TQClass_DictionaryCodeDef* ADefinition) {
    return ADefinition && ADefinition->Graphic() ? quint8(ADefinition->Graphic()->GraphicType()) : 0;
}

// The sign's background colour, -1 for none or white.
int ColourOf(const TQClass_DictionaryCodeDef* ADefinition) {
    // White counts as no colour of its own, so 0xFFFFFF and a missing sign both give -1.
    if (!ADefinition || !ADefinition->Sign() || ADefinition->Sign()->BackColor() == 0xFFFFFF) return -1;
    return int(ADefinition->Sign()->BackColor());
}

// Reads one table for the calculations: its fields by name, values as texts.
class TGWaterTable {
public:
    // ATable may be null. Count, HasRecords and Field then answer 0, false and -1, so loops over
    // the records simply do not run. Record and Language dereference the table without a check and
    // may only be called once a record is known to exist.
    explicit TGWaterTable(const TQClass_Table* ATable) : FTable(ATable) {}
    bool HasRecords() const { return FTable && FTable->RecordCount() > 0; }
    int Count() const { return FTable ? FTable->RecordCount() : 0; }
    int Field(const char* AName) const { return FTable ? FTable->FindFieldIndex(QLatin1String(AName)) : -1; }
    // An index of -1 from Field gives a null definition, so a picture can be added without one.
    TQClass_FieldDef* FieldDef(int AIndex) const {
        return AIndex >= 0 ? FTable->TableStructure()->GetFieldDefs()->FieldDef(AIndex) : nullptr;
    }
    const TQClass_Record* Record(int AIndex) const { return FTable->GetRecord(AIndex); }
    // A field that is not in the table reads as empty. Callers can therefore pass the -1 of Field
    // straight on and need one test for both cases.
    QString Value(int ARecord, int AField) const {
        return AField >= 0 ? FTable->GetRecord(ARecord)->GetValue(AField) : QString();
    }
    // A carriage return and the display date, then two blanks (or, without date, a carriage return), the time and
    // the time's unit; empty when the record has neither.
    QString DateTimeText(int ARecord, int ADateField, int ATimeField, const QString& ATimeUnit) const {
        // With date D, time 14:30 and unit h the result is a carriage return, D, two blanks and
        // 14:30h. With the time alone it is a carriage return and 14:30h. An absent date field
        // never reaches GetValueDateDisplay, because Value already reads it as empty.
        QString text;
        if (!Value(ARecord, ADateField).isEmpty()) text = CR + Record(ARecord)->GetValueDateDisplay(ADateField);
        if (!Value(ARecord, ATimeField).isEmpty())
            text += (text.isEmpty() ? QString(CR) : QStringLiteral("  ")) + Value(ARecord, ATimeField) + ATimeUnit;
        return text;
    }
    quint16 Language() const { return FTable->TableStructure()->GetDescription()->Tab_Language(); }
    const TQClass_Table* Table() const { return FTable; }

private:
    // Not owned; the reader must not outlive the table.
    const TQClass_Table* FTable;
};

// Appends pictures to a list it only refers to, so the list must outlive the builder. The object
// type matters to GW alone, which chooses its kinds by it.
class TGWaterBuilder {
public:
    TGWaterBuilder(TSVO_GWaterPics& APics, const QString& AObjectType) : FPics(APics), FObjectType(AObjectType) {}

    // The list takes over the picture. The reference is taken before the move, because the unique
    // pointer is empty afterwards, and callers use it to fill in the texts and the colour. ARecord
    // is -1 for a value of the general data, which belongs to no table record.
    TSVO_GWaterPic& Add(double ADepth, quint8 AKind, int ARecord, TQClass_FieldDef* AField) {
        auto picture = std::make_unique<TSVO_GWaterPic>();
        picture->LG = ADepth;
        picture->GWType = AKind;
        picture->SNumb = ARecord;
        picture->DBFieldDef = AField;
        TSVO_GWaterPic& result = *picture;
        FPics.Insert(std::move(picture));
        return result;
    }
    // A picture of the table field when it has a value: the depth as the record reads it.
    TSVO_GWaterPic* AddField(const TGWaterTable& ATable, int ARecord, int AField, quint8 AKind) {
        // An empty value or an absent field adds nothing and gives null, so the result must be
        // tested before a text is set.
        if (ATable.Value(ARecord, AField).isEmpty()) return nullptr;
        return &Add(ATable.Record(ARecord)->GetValueReal(AField), AKind, ARecord, ATable.FieldDef(AField));
    }

    void Calculate(TGWaterCalculation AType, const TGWaterTable& ATable);
    void GWTYPE(const TGWaterTable& ATable);
    void DrillWaterlevels(const TGWaterTable& ATable);
    void GW(const TGWaterTable& ATable);
    void OENORM(const TGWaterTable& ATable);
    void R1WaterLevels(const TGWaterTable& ALevels, const TGWaterTable& ARegister);
    void BAAquifers(const TGWaterTable& ATable);

private:
    TSVO_GWaterPics& FPics;
    QString FObjectType;
};

void TGWaterBuilder::Calculate(TGWaterCalculation AType, const TGWaterTable& ATable) {
    // The four calculations rely on this test: behind it the table exists, so they can ask it for
    // its language and its records.
    if (!ATable.HasRecords()) return;
    switch (AType) {
    case TGWaterCalculation::GWaterCalculation_GWTYPE:
        GWTYPE(ATable);
        break;
    case TGWaterCalculation::GWaterCalculation_DrillWaterlevels:
        DrillWaterlevels(ATable);
        break;
    case TGWaterCalculation::GWaterCalculation_GW:
        GW(ATable);
        break;
    case TGWaterCalculation::GWaterCalculation_OENORM:
        OENORM(ATable);
        break;
    // A calculation type without a method here adds no picture.
    default:
        break;
    }
}

// One picture for each record with a depth in WDSTGW; its kind is the graphic type of the code in
// GWTYPE. Both fields must exist, while date and time are optional.
void TGWaterBuilder::GWTYPE(const TGWaterTable& ATable) {
    const int type = ATable.Field("GWTYPE");
    const int depth = ATable.Field("WDSTGW");
    if (type < 0 || depth < 0) return;
    const int date = ATable.Field("WDTGW");
    const int time = ATable.Field("WTMGW");
    for (int i = 0; i < ATable.Count(); ++i) {
        // A code without definition or graphic gives kind 0, and the picture is added all the
        // same.
        const quint8 kind =
            GraphicTypeOf(CodeDefinition(ATable.FieldDef(type), ATable.Value(i, type), ATable.Language()));
        TSVO_GWaterPic* picture = AddField(ATable, i, depth, kind);
        if (!picture) continue;
        QString text = date >= 0 ? ATable.Record(i)->GetValueDateDisplay(date) : QString();
        // The blank is added even when date and time are both empty. The text is therefore tested
        // trimmed, or such a record would get a line holding only a blank.
        if (time >= 0) text += QLatin1Char(' ') + ATable.Value(i, time);
        if (!Trim(text).isEmpty()) picture->Txt = CR + text;
    }
}

// Shows the drilling progress day by day. The pictures lie at borehole depths, not at water
// levels; the water levels appear only as text in Txt2. All of them use kinds 8 and 9, which
// GWATER_GetHighestValue does not look for.
void TGWaterBuilder::DrillWaterlevels(const TGWaterTable& ATable) {
    const int date = ATable.Field("DRILLDATE");
    const int start = ATable.Field("WLSTART");
    const int end = ATable.Field("WLEND");
    const int borehole = ATable.Field("BHDEPTH");
    if (date < 0 || start < 0 || end < 0 || borehole < 0) return;
    TQClass_FieldDef* field = ATable.FieldDef(start);
    // The borehole depth reached by the last record that had one, where the next record starts.
    // Say the first record has WLSTART 3.1, BHDEPTH 10 and WLEND 4.5: it gives kind 8 at 0 with
    // 3.10, kind 8 at 10 with 4.50 and kind 9 at 10. A second record with WLSTART 4.2 then begins
    // at 10 with 4.20. The records must be in drilling order for this.
    double depth = 0;
    for (int i = 0; i < ATable.Count(); ++i) {
        // A record without date is passed over whole and leaves the running depth as it was.
        if (ATable.Value(i, date).isEmpty()) continue;
        const TQClass_Record* record = ATable.Record(i);
        TSVO_GWaterPic& first = Add(depth, 8, i, field);
        // a literal "/" between day and month, whatever the locale's date separator
        first.Txt = CR + FormatDateValue(record->GetValueDate(date), QStringLiteral("DD/MM"));
        first.Txt2 = TwoDecimals(record->GetValueReal(start));
        // Without a borehole depth only the start picture is added, and the next record starts at
        // the same depth again.
        if (ATable.Value(i, borehole).isEmpty()) continue;
        depth = record->GetValueReal(borehole);
        Add(depth, 8, i, field).Txt2 = TwoDecimals(record->GetValueReal(end));
        Add(depth, 9, i, field);
    }
}

// Each record can give up to nine pictures, one for each filled depth field of the list below.
// They share the record's date, time and comment.
void TGWaterBuilder::GW(const TGWaterTable& ATable) {
    // These two object types draw most of the same fields with other kinds, taken from the OwnKind
    // column.
    const bool ownKinds =
        SameText(FObjectType, QLatin1String("Q3BORLOG")) || SameText(FObjectType, QLatin1String("ARCOBJCT"));
    struct TKind {
        const char* Field;
        quint8 Kind;
        quint8 OwnKind;
    };
    // The order matters: GWF and GWS stand before GW, so that textShown is already set when GW is
    // reached. Rows with two equal numbers have the same kind for all object types.
    static constexpr TKind kinds[] = {{"GWF", 2, 18},    {"GWS", 3, 17},    {"GW", 1, 16},
                                      {"GWV", 7, 7},     {"GWR", 4, 15},    {"GWAP", 19, 19},
                                      {"GWKLW", 14, 14}, {"GWSWS", 11, 11}, {"GWSWV", 12, 12}};
    const int date = ATable.Field("GWDATUM");
    const int time = ATable.Field("GWZEIT");
    int comment = ATable.Field("GWCOMS");
    // COMMENTS is read only when the table has no field GWCOMS, not when GWCOMS is merely empty.
    // With neither field the comment text is empty.
    if (comment < 0) comment = ATable.Field("COMMENTS");
    // Every picture refers to the field GW, also when its depth comes from another field. The
    // definition is null when the table has no GW.
    TQClass_FieldDef* depthField = ATable.FieldDef(ATable.Field("GW"));
    for (int i = 0; i < ATable.Count(); ++i) {
        const QString text = ATable.DateTimeText(i, date, time, QStringLiteral("h"));
        const QString commentText = ATable.Value(i, comment);
        const QString text2 = commentText.isEmpty() ? QString() : CR + commentText;
        bool textShown = false; // by "GWF" or "GWS"
        for (const TKind& kind : kinds) {
            const int field = ATable.Field(kind.Field);
            if (field < 0 || ATable.Value(i, field).isEmpty()) continue;
            TSVO_GWaterPic& picture =
                Add(ATable.Record(i)->GetValueReal(field), ownKinds ? kind.OwnKind : kind.Kind, i, depthField);
            // Tested on Kind and not on the kind drawn, so the rule holds for the object types
            // with kinds of their own too.
            const bool mainLevel = kind.Kind == 3 || kind.Kind == 1; // "GWS", "GW"
            // Keeps the same date from being written several times. With GWF 4.0, GWS 3.2, GW 3.0
            // and a date, only the picture at 4.0 gets date and comment. Without GWF the one of
            // GWS gets them and GW goes without. The other fields, such as GWV or GWR, are not
            // held back.
            if (mainLevel && textShown) continue;
            picture.Txt = text;
            picture.Txt2 = text2;
            // Only a date or time sets the flag. A record with nothing but a comment shows the
            // comment at each of its pictures.
            if ((kind.Kind == 2 || kind.Kind == 3) && !text.isEmpty()) textShown = true;
        }
    }
}

// The code in GWART decides which kinds the depths GWTIEFEA and GWTIEFEZ get. A record gives one
// picture for A and, for some graphic types, a second for Z.
void TGWaterBuilder::OENORM(const TGWaterTable& ATable) {
    const int kind = ATable.Field("GWART");
    const int depthA = ATable.Field("GWTIEFEA");
    const int depthZ = ATable.Field("GWTIEFEZ");
    // Without the dictionary of GWART no code has a graphic type, so no record could give a
    // picture. The test on kind must come first, because FieldDef gives null for -1.
    if (kind < 0 || depthA < 0 || !FindLoadedDictionary(ATable.FieldDef(kind)->Field_Dic())) return;
    TQClass_FieldDef* field = ATable.FieldDef(depthA);
    // the date and time of the suffix: "GWDATUM" + A, "GWUHRZEIT" + A
    const auto textOf = [&](int ARecord, const char* ASuffix) {
        // The joined name lives until the end of the statement, long enough for the look-up by its
        // character pointer.
        const int date = ATable.Field(QByteArray("GWDATUM").append(ASuffix).constData());
        const int time = ATable.Field(QByteArray("GWUHRZEIT").append(ASuffix).constData());
        return ATable.DateTimeText(ARecord, date, time, QString());
    };
    for (int i = 0; i < ATable.Count(); ++i) {
        const TQClass_DictionaryCodeDef* definition =
            CodeDefinition(ATable.FieldDef(kind), ATable.Value(i, kind), ATable.Language());
        if (!definition) continue;
        const double a = ATable.Record(i)->GetValueReal(depthA);
        const bool hasZ = !ATable.Value(i, depthZ).isEmpty();
        // The 0 only fills the gap: kindZ may be worked out from it, but the Z picture also
        // requires hasZ.
        const double z = hasZ ? ATable.Record(i)->GetValueReal(depthZ) : 0;
        int kindA = 0;
        int kindZ = 0;
        // Types 1 and 4 show A only, even when Z has a value. Types 2, 3, 11 and 12 show A with
        // kind 1 and Z with the type itself. For 7, 13 and 14 the type goes to A and the
        // comparison of the depths chooses Z: type 13 with A 5.0 gives Z kind 2 at 6.0, but kind 3
        // at 3.5. Any other type skips the record.
        switch (GraphicTypeOf(definition)) {
        case 1:
            kindA = 1;
            break;
        case 2:
        case 3:
        case 11:
        case 12:
            kindA = 1;
            kindZ = GraphicTypeOf(definition);
            break;
        case 4:
            kindA = 4;
            break;
        case 7:
        case 13:
        case 14:
            kindA = GraphicTypeOf(definition);
            kindZ = z >= a ? 2 : 3;
            break;
        default:
            continue;
        }
        Add(a, quint8(kindA), i, field).Txt = textOf(i, "A");
        if (kindZ != 0 && hasZ) Add(z, quint8(kindZ), i, field).Txt = textOf(i, "Z");
    }
}

// Reads two tables one after the other. ALevels gives up to four pictures for each record,
// ARegister one for each record with the kind, text and colour of its dictionary code.
void TGWaterBuilder::R1WaterLevels(const TGWaterTable& ALevels, const TGWaterTable& ARegister) {
    const int date = ALevels.Field("DRILLDATE");
    const std::pair<const char*, quint8> levels[] = {{"WLSTART", 1}, {"WLUP", 3}, {"WLDOWN", 2}, {"WLEND", 4}};
    for (int i = 0; i < ALevels.Count(); ++i) {
        // The date is taken as the record's plain value here, not in the display form that
        // DateTimeText uses. All levels of the record share it.
        const QString text = ALevels.Value(i, date).isEmpty() ? QString() : CR + ALevels.Value(i, date);
        for (const auto& [name, kind] : levels)
            if (TSVO_GWaterPic* picture = AddField(ALevels, i, ALevels.Field(name), kind)) picture->Txt = text;
    }
    const int level = ARegister.Field("WATLEVEL");
    const int start = ARegister.Field("WLSTART");
    // Ends only the register part; the pictures of the level table are already in the list. The
    // index tests come before FieldDef(level) is dereferenced.
    if (!ARegister.HasRecords() || level < 0 || start < 0 || !ARegister.FieldDef(level)->IsDicField()) return;
    const int date2 = ARegister.Field("WATDATE");
    for (int i = 0; i < ARegister.Count(); ++i) {
        const QString code = ARegister.Value(i, level);
        const TQClass_DictionaryCodeDef* definition =
            CodeDefinition(ARegister.FieldDef(level), code, ARegister.Language());
        // The depth comes from WLSTART, while the picture refers to WATLEVEL, the field that holds
        // the code.
        TSVO_GWaterPic& picture =
            Add(ARegister.Record(i)->GetValueReal(start), GraphicTypeOf(definition), i, ARegister.FieldDef(level));
        // A code without definition is shown as it was entered, with kind 0 and no colour.
        picture.Txt = definition ? definition->Long() : code;
        picture.GWColor = ColourOf(definition);
        if (!ARegister.Value(i, date2).isEmpty()) picture.Txt2 = CR + ARegister.Value(i, date2);
    }
}

// A record can give two pictures: kind 10 where water was struck and kind 1 at the water level.
// Both refer to the field WATLEVEL.
void TGWaterBuilder::BAAquifers(const TGWaterTable& ATable) {
    const int struck = ATable.Field("WATSTRUCK");
    const int level = ATable.Field("WATLEVEL");
    const int tds = ATable.Field("TDS");
    const int yield = ATable.Field("EYIELD");
    TQClass_FieldDef* field = ATable.FieldDef(level);
    for (int i = 0; i < ATable.Count(); ++i) {
        if (!ATable.Value(i, struck).isEmpty()) {
            TSVO_GWaterPic& picture = Add(ATable.Record(i)->GetValueReal(struck), 10, i, field);
            // TDS and yield each add a line of their own to the struck picture; without WATSTRUCK
            // they are not shown at all.
            if (!ATable.Value(i, tds).isEmpty())
                picture.Txt +=
                    CR + QStringLiteral("TDS: ") + ATable.Record(i)->GetValueRealDisplay(tds) + QStringLiteral(" mg/l");
            if (!ATable.Value(i, yield).isEmpty())
                picture.Txt += CR + QStringLiteral("Yield: ") + ATable.Record(i)->GetValueRealDisplay(yield) +
                               QStringLiteral(" m³/h");
        }
        if (!ATable.Value(i, level).isEmpty()) Add(ATable.Record(i)->GetValueReal(level), 1, i, field);
    }
}

// The groundwater codes in the coded fields behind the depth-to field, each with its depth in parentheses.
void AddLayerCodePictures(const TQClass_Table* table, TGWaterBuilder& builder) {
    // The registration is dereferenced for the parser and for the translation below, so without it
    // there is nothing to read.
    if (!table || !QuarvoDictionaryRegistration) return;
    const TQClass_TableStructure* structure = table->TableStructure();
    const TQClass_FieldDefs* fields = structure->GetFieldDefs();
    const int depthTo = structure->GetDepthToFldNr();
    if (depthTo < 0) return;
    const quint16 language = structure->GetDescription()->Tab_Language();
    for (int r = 0; r < table->RecordCount(); ++r) {
        const TQClass_Record* record = table->GetRecord(r);
        // Starts behind the depth-to field; coded fields up to and including it are not searched.
        for (int i = depthTo + 1; i < fields->Count(); ++i) {
            const TQClass_FieldDef* field = fields->FieldDef(i);
            if (record->GetValue(i).isEmpty() || !FindLoadedDictionary(field->Field_Dic())) continue;
            TDictionaryParseHelper parser(*QuarvoDictionaryRegistration, record->GetValue(i), field->Field_Dic(),
                                          structure->IsSEPCompatible(i), structure->GetSEPDefWB(i));
            // A field can hold several codes, so each turn takes the next cut. NextCut stands at
            // the top so that both continue statements still move on; a cut code of 1 or less ends
            // the field.
            for (;;) {
                parser.NextCut();
                if (parser.CutCode <= 1) break;
                if (!parser.FinalDictionary) continue;
                double depth = 0;
                int kind = 0;
                qint64 colour = -1;
                QString longText;
                QString addition;
                QString statement;
                // A cut that does not translate to groundwater gives no picture, and the search
                // goes on with the next one.
                if (!QuarvoDictionaryRegistration->TRANSLATE_GroundWater(language, parser, depth, kind, colour,
                                                                         longText, addition, statement))
                    continue;
                // The depth is the one translated from the code, not the layer's depth-to value;
                // the depth-to field is only the field the picture refers to.
                TSVO_GWaterPic& picture = builder.Add(depth, quint8(kind), r, fields->FieldDef(depthTo));
                // White becomes -1, the same rule as in ColourOf.
                picture.GWColor = colour == 0xFFFFFF ? -1 : int(colour);
                picture.GWTypeText = longText;
                picture.Txt = addition;
            }
        }
    }
}

} // namespace

// Gives the row of the automatic calculation for this object type, compared without regard to
// case, or -1. With several rows for one type the first counts.
int TQClass_QuarvoObject::GWATER_FindAutoCalculation() const {
    const QString descriptor = ObjectDescriptor();
    const auto& rows = GWaterAutoCalculations();
    for (int i = 0; i < int(rows.size()); ++i)
        if (SameText(rows[size_t(i)].ObjectTypeDescriptor, descriptor)) return i;
    return -1;
}

// Returns whether there are pictures. Apart from the dollar field this is judged by the count of
// GWPics, which is not cleared here, so callers should pass an empty list. DetectedDrawType stays
// 0 unless a calculation registered for the source table sets it.
bool TQClass_QuarvoObject::GWATER_CalculatePictures(const QString& ADataSource, TSVO_GWaterPics& GWPics,
                                                    int& DetectedDrawType,
                                                    const CWB_GWSet& RemoveGWaterFromFieldContent) {
    (void)RemoveGWaterFromFieldContent; // every caller passes the empty set
    DetectedDrawType = 0;
    const QString objectType = ObjectDescriptor();
    TGWaterBuilder builder(GWPics, objectType);

    // a general-data field in dollar signs
    if (ADataSource.count(QLatin1Char('$')) == 2 && ADataSource.startsWith(QLatin1Char('$')) &&
        ADataSource.endsWith(QLatin1Char('$'))) {
        // For $GW$ this takes two characters from position 1, that is GW. The field's number
        // becomes a single picture of kind 1, and no other source is read.
        const QString name = ADataSource.mid(1, ADataSource.size() - 2);
        bool ok = false;
        const double depth = TryTextToFloat(GENDATA_GetFieldContent(name), ok);
        if (!ok) return false;
        builder.Add(depth, 1, -1, GENDATA_FindField(name));
        return true;
    }

    // the sign fields of the general data
    const TQClass_ObjectTypeDefinitions* definitions = QuarvoObjectDefinitions();
    if (!definitions) return false;
    for (TQClass_TableStructure* structure : definitions->ObjectTypeDataStructures(objectType, 1)) {
        const TQClass_FieldDefs* fields = structure->GetFieldDefs();
        // The first two fields of each structure are not considered.
        for (int i = 2; i < fields->Count(); ++i) {
            TQClass_FieldDef* field = fields->FieldDef(i);
            // The sign level is also the kind of the picture. A field used for two levels gives
            // two pictures at the same depth.
            for (int level = 1; level <= 3; ++level) {
                if (!field->UseForSign(level)) continue;
                bool ok = false;
                const double depth = TryTextToFloat(GENDATA_GetFieldContent(field->Field_Name()), ok);
                // Contents that are no number add nothing. What is added here stays in the list,
                // so the result can be true even when the later sources find nothing.
                if (ok) builder.Add(depth, quint8(level), -1, field);
            }
        }
    }

    // a calculation of the object type for the source table
    const TQClass_ObjectType* type = definitions->FindObjectType(objectType, false);
    if (const TObjectTypeGWaterCalculation* calculation =
            type ? type->ObjectTypeGWaterCalculations()->FindCalculation(ADataSource) : nullptr) {
        // A source table that the object lacks adds no picture, yet the draw type is still set.
        // Either way the automatic calculation and the fixed object types are not reached.
        builder.Calculate(calculation->CalculationType, TGWaterTable(TABLES_FindTable(ADataSource)));
        // The calculation type is the index into this list, so its entries must stand in the order
        // of the enumeration.
        DetectedDrawType = GWaterCalculations()[size_t(calculation->CalculationType)].DrawType;
        return GWPics.Count() > 0;
    }

    // the automatic calculation; layer codes follow only with a SEP1-compatible layer table
    if (const int row = GWATER_FindAutoCalculation(); row >= 0) {
        const TGWaterAutoCalculation& automatic = GWaterAutoCalculations()[size_t(row)];
        // Reads the table named in the automatic row; ADataSource plays no part in it.
        builder.Calculate(automatic.CalculationType, TGWaterTable(TABLES_FindTable(automatic.TableDescriptor)));
        const TQClass_TableStructure* layers = TABLES_FindDataStructure(2);
        // The layer table is looked for as type 2 first and as type 19 only when there is none.
        if (!layers) layers = TABLES_FindDataStructure(19);
        // Otherwise the code runs on, and the layer codes are added to the pictures of the
        // automatic calculation unless one of the named object types applies.
        if (!layers || !layers->GetDescription()->IsSEP1Compatible()) return GWPics.Count() > 0;
    }

    // the fixed object types
    const auto table = [this](const char* ADescriptor) {
        return TGWaterTable(TABLES_FindTable(QLatin1String(ADescriptor)));
    };
    const auto generalData = [&](const char* AField, const char* ADate, quint8 AKind) {
        bool ok = false; // a general-data value that is no number gives no picture
        const double depth = TryTextToFloat(GENDATA_GetFieldContent(QLatin1String(AField)), ok);
        if (!ok) return;
        TSVO_GWaterPic& picture = builder.Add(depth, AKind, -1, GENDATA_FindField(QLatin1String(AField)));
        // A null ADate means that the value has no date field.
        const QString date = ADate ? GENDATA_GetFieldContent(QLatin1String(ADate)) : QString();
        if (!date.isEmpty()) picture.Txt = CR + date;
    };
    if (SameText(objectType, QLatin1String("BMLLOCAT"))) {
        const TGWaterTable levels = table("BMLWATLV");
        const std::tuple<const char*, const char*, quint8> fields[] = {{"ENTRYDEPTH", "ENTRYDATE", 1},
                                                                       {"WLEND", "WLENDDATE", 6}};
        // Each record can give two pictures, the entry depth with kind 1 and the end level with
        // kind 6, each with its own date.
        for (int i = 0; i < levels.Count(); ++i)
            for (const auto& [name, dateName, kind] : fields) {
                TSVO_GWaterPic* picture = builder.AddField(levels, i, levels.Field(name), kind);
                const int date = levels.Field(dateName);
                if (picture && !levels.Value(i, date).isEmpty())
                    picture->Txt = CR + levels.Record(i)->GetValueDateDisplay(date);
            }
    } else if (SameText(objectType, QLatin1String("R1BORLOG"))) {
        builder.R1WaterLevels(table("R1WATLEV"), table("R1WATREG"));
    } else if (SameText(objectType, QLatin1String("Z1BORLOG"))) {
        // Only WLSTART is shown, as kind 1, with the date as its plain value.
        const TGWaterTable levels = table("Z1WATLEV");
        const int date = levels.Field("DRILLDATE");
        for (int i = 0; i < levels.Count(); ++i)
            if (TSVO_GWaterPic* picture = builder.AddField(levels, i, levels.Field("WLSTART"), 1))
                if (!levels.Value(i, date).isEmpty()) picture->Txt = CR + levels.Value(i, date);
    } else if (SameText(objectType, QLatin1String("BABORLOG"))) {
        builder.BAAquifers(table("BAAQUDET"));
    } else if (SameText(objectType, QLatin1String("ZMBORLOG"))) {
        // Kind 4 lets this value serve GWATER_GetHighestValue when there is no picture of kind 1;
        // kind 10 in the next line is not considered there.
        generalData("WASTATIC", "TESTDATE", 4);
        generalData("WASUPMAIN", nullptr, 10);
    } else if (SameText(objectType, QLatin1String("VARNOBAY"))) {
        generalData("GWEIN", "GWEINDAT", 1);
        generalData("GWEND", "GWENDDAT", 4);
    } else if (SameText(objectType, QLatin1String("VUKEGEOA"))) {
        generalData("GW", "GWDATUM", 1);
        generalData("OBGW", "OBGWDATUM", 4);
    } else {
        // Other object types have groundwater only as codes in the source table. No table under
        // that name adds nothing.
        AddLayerCodePictures(TABLES_FindTable(ADataSource), builder);
    }
    return GWPics.Count() > 0;
}

// The result goes by kind and list order, and depths are not compared. With kind 4 at 2.0 and kind
// 1 at 5.0 it gives 5.0. GW is 0 whenever the result is false.
bool TQClass_QuarvoObject::GWATER_GetHighestValue(const QString& GWTab, double& GW) {
    GW = 0;
    TSVO_GWaterPics pictures;
    int drawType = 0;
    if (!GWATER_CalculatePictures(GWTab, pictures, drawType, CWB_GWSet())) return false;
    // The list is searched completely for kind 1 before kind 4 gets its turn.
    for (quint8 kind : {quint8(1), quint8(4)})
        for (int i = 0; i < pictures.Count(); ++i)
            if (pictures.At(i)->GWType == kind) {
                GW = pictures.At(i)->LG;
                return true;
            }
    return false;
}

// Offers the tables that GWATER_CalculatePictures can find as a registered calculation. Entries
// are appended in the form of a display name followed by the descriptor in square brackets.
void TQClass_QuarvoObject::GWATER_AddTableNames(TStringList& AList) const {
    const TQClass_ObjectTypeDefinitions* definitions = QuarvoObjectDefinitions();
    const TQClass_ObjectType* type = definitions ? definitions->FindObjectType(ObjectDescriptor(), false) : nullptr;
    if (!type) return;
    const TObjectTypeGWaterCalculations& calculations = *type->ObjectTypeGWaterCalculations();
    for (int i = 0; i < calculations.Count(); ++i) {
        const QString descriptor = calculations.At(i)->TableDesciptor;
        // A calculation whose table has no structure in this object is left out.
        if (const TQClass_TableStructure* structure = TABLES_FindDataStructure(descriptor))
            AList.Add(structure->GetDescription()->DisplayNameIPLocalized() + QStringLiteral(" [") + descriptor +
                      QLatin1Char(']'));
    }
}

} // namespace quarvo
