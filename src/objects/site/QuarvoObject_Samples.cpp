// Samples of a site object by depth, layer and inventory id, and what the layer-query engine needs of the object.
#include "objects/site/TQClass_QuarvoObject.h"

#include "base/QuarvoLanguages.h"
#include "base/QuarvoNumberTexts.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_ObjectTypeVars.h"
#include "queries/layerqueries/SV_GraphicPics.h"
#include "platform/SysUtils.h"
#include "queries/layerqueries/TSVQ_LayerQueries.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_TableStructure.h"

#include <QStringList>

namespace quarvo {

namespace {

// Selects rows of the object's sample table by depth interval or by layer and copies them into a
// separate table, finds single samples by inventory id, and prepares texts and object data for
// layer queries. The layer overload reduces a layer to its depth interval and hands over to the
// depth overload, and the condition lookup runs through the inventory-id lookup. Depths are stored
// as text and become NaN when they can't be read, which the interval test uses to drop such rows.
constexpr int SampleType = 9;
// Field positions count from 0, so these are the third and the fifth field of a sample record. A
// change in the field order of the sample structure needs a change here too.
constexpr int SampleInvIDField = 2;
constexpr int SampleDepthField = 4;

} // namespace

// ---- samples

std::unique_ptr<TQClass_Table> TQClass_QuarvoObject::SAMPLES_CreateSampleList(double Von, double Bis,
                                                                              const QString& SampleTypes) const {
    // The caller owns the returned table. Null stands for no sample table, no records and no match
    // alike, so a list that does come back holds at least one sample.
    const TQClass_Table* samples = TABLES_FindTableByType(SampleType);
    if (!samples || samples->RecordCount() == 0) return nullptr;
    const TQClass_TableStructure* structure = samples->TableStructure();
    auto result = CreateRoot<TQClass_Table>();
    result->TableStructure()->AssignClass(structure);
    QStringList types;
    // Blanks around the parts and empty parts are dropped: "A, ,B" gives A and B, and a text of
    // mere commas sets no filter.
    for (const QString& part : SampleTypes.split(QLatin1Char(',')))
        if (const QString type = Trim(part); !type.isEmpty()) types.append(type);
    const int typeField = structure->GetFieldDefs()->GetFirstPrimarySignField();
    for (int i = 0; i < samples->RecordCount(); ++i) {
        const TQClass_Record* sample = samples->GetRecord(i);
        const double depth = TextToFloatOrNaN(sample->GetValue(SampleDepthField));
        // The interval is open above and closed below: with Von 2 and Bis 5 a sample at 2 is left
        // out and one at 5 is taken, so adjoining intervals don't share a sample. The test is
        // written as a negation because a NaN depth or limit makes the comparison false and the
        // record must then be skipped.
        if (!(Von < depth && depth <= Bis)) continue;
        // Once a type is named, a sample without a type is left out, and so is the whole table if
        // its structure has no primary sign field. Letter case counts.
        if (!types.isEmpty()) {
            const QString type = typeField >= 0 ? sample->GetValue(typeField) : QString();
            if (type.isEmpty() || !types.contains(type)) continue;
        }
        result->TableData()->AppendRecord()->AssignValues(sample);
    }
    if (result->RecordCount() == 0) return nullptr;
    return result;
}

std::unique_ptr<TQClass_Table> TQClass_QuarvoObject::SAMPLES_CreateSampleList(const QString& Desc, int RecordIndex,
                                                                              int LayerID) const {
    // The layer reaches from the end depth of the record before it to its own. With layers ending
    // at 1.5 and 4.0, index 1 searches above 1.5 up to 4.0, and index 0 starts at 0.0.
    const TQClass_TableStructure* structure = TABLES_FindDataStructure(Desc);
    const TQClass_Record* layer = structure ? TABLES_GetRecord(Desc, RecordIndex, LayerID) : nullptr;
    if (!layer) return nullptr;
    const int toField = structure->GetDepthToFldNr();
    // A missing or unreadable end depth gives NaN. As a limit it fails the interval test for every
    // sample, so the list becomes null.
    const auto depthTo = [&](const TQClass_Record* ARecord) {
        return toField >= 0 ? TextToFloatOrNaN(ARecord->GetValue(toField)) : qQNaN();
    };
    const TQClass_Record* previous = RecordIndex > 0 ? TABLES_GetRecord(Desc, RecordIndex - 1, LayerID) : nullptr;
    return SAMPLES_CreateSampleList(previous ? depthTo(previous) : 0.0, depthTo(layer), QString());
}

TQClass_Record* TQClass_QuarvoObject::SAMPLES_FindSampleByInvID(const QString& AINVID) const {
    TQClass_Record* record = nullptr;
    TQClass_TableStructure* structure = nullptr;
    return SAMPLES_FindSampleByInvID(AINVID, record, structure) ? record : nullptr;
}

bool TQClass_QuarvoObject::SAMPLES_FindSampleByInvID(const QString& SearchInvID, TQClass_Record*& ARecord,
                                                     TQClass_TableStructure*& AStructure) const {
    const TQClass_Table* samples = TABLES_FindTableByType(SampleType);
    // The out parameters are written on a hit alone; after false the caller's values are
    // unchanged.
    TQClass_TableStructure* structure = samples ? TABLES_FindDataStructure(samples->TableDescriptor()) : nullptr;
    if (!structure) return false;
    // The comparison is exact, and the first of several records with the same id wins. The record
    // handed out is the one in the sample table, so a change to it changes the object's data.
    for (int i = 0; i < samples->RecordCount(); ++i)
        if (TQClass_Record* sample = samples->GetRecord(i); sample->GetValue(SampleInvIDField) == SearchInvID) {
            ARecord = sample;
            AStructure = structure;
            return true;
        }
    return false;
}

bool TQClass_QuarvoObject::SAMPLES_GetSampleCondition(const QString& INVID, TQClass_Record*& SampleRecord,
                                                      int& SMPCONDField, int& SMPCONDValue) const {
    const TQClass_Table* samples = TABLES_FindTableByType(SampleType);
    const int field = samples ? samples->FindFieldIndex(QStringLiteral("SMP_COND")) : -1;
    if (field < 0) return false;
    // The field index is set before the sample is searched. For an unknown id the result is false
    // with SMPCONDField already filled, while SampleRecord and SMPCONDValue keep their values.
    SMPCONDField = field;
    TQClass_TableStructure* structure = nullptr;
    if (!SAMPLES_FindSampleByInvID(INVID, SampleRecord, structure)) return false;
    SMPCONDValue = TextToIntOrZero(SampleRecord->GetValue(field));
    return true;
}

QString TQClass_QuarvoObject::SAMPLES_CreateDefaultTranslation() const {
    // The structure is enough here, so the text is available for an object without samples. A
    // depth field called DEPTH would give $DEPTH$.
    const TQClass_TableStructure* structure = TABLES_FindDataStructure(SampleType);
    const TQClass_FieldDef* depth = structure ? structure->GetFieldDefs()->FieldDef(SampleDepthField) : nullptr;
    return depth ? QLatin1Char('$') + depth->Field_Name() + QLatin1Char('$') : QString();
}

// ---- layer queries

bool TQClass_QuarvoObject::SVQ_CalcQLQTexte(const QString& ATXFormel, const TSVO_LayerPics* ALayerPics,
                                            TSVO_LayerTexts& AResTexte) {
    if (!ALayerPics || ALayerPics->Count() == 0) return false;
    // One variable set and one empty structure serve the whole loop. The layer values in vars are
    // set anew before each translation, otherwise a text would be made with those of the picture
    // before it.
    TLTO_CalculatedLocTypeVars vars;
    auto structure = CreateRoot<TQClass_TableStructure>();
    const double elevation = GENDATA_GetElevation();
    for (int i = 0; i < ALayerPics->Count(); ++i) {
        const TSVO_LayerPic* picture = ALayerPics->At(i);
        auto text = std::make_unique<TSVO_LayerText>(picture->LG, nullptr);
        if (TQClass_Record* params = picture->QLQParams.get()) {
            vars.SetLAYERInfo(TextToFloatOrNaN(params->GetValue(3)), TextToFloatOrNaN(params->GetValue(4)), elevation,
                              1.0, 2);
            int valueKind = 0;
            text->TheText = TRANSLATE_RecordData(ATXFormel, GlobalTranslationLanguage, CurrentUnitSystem, params,
                                                 structure.get(), &vars, valueKind, QString(), {});
        }
        // The insertion stands outside the parameter test, so a picture without parameters still
        // gets its entry, with the text left unset.
        AResTexte.Insert(std::move(text));
    }
    return AResTexte.Count() > 0;
}

TQuarvoObjectLayerQueryInfo TQClass_QuarvoObject::SVQ_GetLayerQueryInfo(const QString& LayerTableDesc) {
    TQuarvoObjectLayerQueryInfo info;
    info.ObjectID = int(ObjectID());
    info.ObjectDescriptor = ObjectDescriptor();
    info.BoreholeElevation = GENDATA_GetElevation();
    QString source = LayerTableDesc;
    // For this object type a filled GISGW field overrides the table the caller asked for.
    if (SameText(info.ObjectDescriptor, QLatin1String("PUSNSTV2")) &&
        !GENDATA_GetFieldContent(QStringLiteral("GISGW")).isEmpty())
        source = QStringLiteral("$GISGW$");
    double level = 0;
    // A level of 0 can be a real result or the start value, so HasGroundWaterLevel has to be
    // tested before GroundWaterLevel is used.
    info.HasGroundWaterLevel = GWATER_GetHighestValue(source, level);
    info.GroundWaterLevel = level;
    // The callback keeps a bare pointer to this object, so it must not be called after the object
    // is gone.
    info.OnTranslateRecordData = [this](const QString& AMacro, int ALanguage, const QString& AUnitSystem,
                                        TQClass_Record* ARecord, TQClass_TableStructure* AStructure,
                                        const TLTO_CalculatedLocTypeVars* AVars, int& AValueKind,
                                        const QString& APredefinedINVID, TSVO_TransOpts AOptions) {
        return TRANSLATE_RecordData(AMacro, ALanguage, AUnitSystem, ARecord, AStructure, AVars, AValueKind,
                                    APredefinedINVID, AOptions);
    };
    return info;
}

} // namespace quarvo
