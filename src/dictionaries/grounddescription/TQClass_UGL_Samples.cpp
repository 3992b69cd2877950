// The samples of TQClass_UGL_ObjectGroundDescription.h: kept in step with the object's sample table, renamed with
// the object, looked up by depth for reports, and prepared for graphics as sample logs (the sample layers of a
// borehole at absolute depths, with gap layers between the samples) and as sample descriptions in the sample tables.
#include "dictionaries/grounddescription/TQClass_UGL_ObjectGroundDescription.h"

#include "base/NumericHelpers.h"
#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoTexts.h"
#include "dictionaries/grounddescription/IUGLGroundDescriptionObject.h"
#include "dictionaries/grounddescription/TQClass_UGL_Conf.h"
#include "platform/StringList.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_TableStructure.h"

namespace quarvo {

namespace {

// The positions of the sample table that a sample is read from.
constexpr int SampleFieldTop = 3;    // INVZBEG
constexpr int SampleFieldBottom = 4; // INVZEND
constexpr int SampleFieldName = 5;   // INVNAME
constexpr int SampleFieldType = 7;
// The position of the sample id in the tables that get sample descriptions.
constexpr int SampleFieldINVID = 2;

// The descriptor of the general sample log. The log of one description type appends a colon and
// its macro: macro "X" gives "%Q1SMPGD:X".
const QString SampleLogDescriptor = QStringLiteral("%Q1SMPGD");
const QString SampleDescriptionField = QStringLiteral("%SMPDESC");

// The table's structure becomes a copy of AStructure unless it is that structure already.
void TakeStructure(TQClass_Table* ATable, const TQClass_TableStructure& AStructure) {
    // The pointer comparison avoids assigning a structure to itself. A missing table is accepted,
    // so callers can pass the result of a search directly.
    if (ATable && ATable->TableStructure() != &AStructure) ATable->TableStructure()->AssignClass(&AStructure);
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// The samples in step with the sample table

void TQClass_UGL_Borehole::UGL_PrepareSamples() {
    // Brings the samples into line with the object's list in three steps: drop those no longer
    // listed, add the new ones, then refresh depths, name and type from the records. Samples that
    // stay keep their object and with it their layer data.
    IUGLGroundDescriptionObject* object = GroundDescriptionObject();
    TQClass_UGL_Samples* samples = Samples();
    if (!object || !samples) return;
    const TQClass_UGL_Conf_Standard* standard = UGL_Config_Standard();
    // Without a configured standard or sample settings the type filter passed on is empty.
    const QString types =
        standard && standard->UGL_Conf_Samples() ? standard->UGL_Conf_Samples()->SampleTypes() : QString();
    TStringList listed; // without regard to case, as the sample ids of the table are compared
    object->INVID_PrepareINVIDs(9, QString(), types, QStringLiteral("TESTTYPE"), false, QString(), listed);
    bool changed = false;
    // Runs backwards because freeing an item moves the later ones down. Going forwards would skip
    // the item after each removed one.
    for (int i = samples->Count() - 1; i >= 0; --i)
        if (TQClass_UGL_Sample* sample = samples->Sample(i); sample && listed.IndexOf(sample->INVID()) < 0) {
            samples->FreeCollectionItem(sample);
            changed = true;
        }
    for (int i = 0; i < listed.Count(); ++i) {
        const QString invid = listed.Strings(i);
        TQClass_UGL_Sample* sample = nullptr;
        for (int s = 0; s < samples->Count() && !sample; ++s)
            if (samples->Sample(s) && samples->Sample(s)->INVID() == invid) sample = samples->Sample(s);
        if (!sample) {
            sample = samples->AddClassToCollection<TQClass_UGL_Sample>();
            sample->SetINVID(invid);
            changed = true;
        }
        // The listed id may carry its table record as an object. Without one the sample keeps the
        // values it had.
        if (const auto* record = dynamic_cast<const TQClass_Record*>(listed.Objects(i))) {
            sample->SampleType = record->GetValue(SampleFieldType);
            sample->SampleName = record->GetValue(SampleFieldName);
            sample->SampleTop = record->GetValueReal(SampleFieldTop);
            sample->SampleBottom = record->GetValueReal(SampleFieldBottom);
        }
    }
    // Sorted after the refresh, so the order rests on the current values, and also when no sample
    // was added or removed.
    samples->SortUp(false);
    // Only added or removed samples mark the table data as updated. Refreshed depths, names and
    // types alone do not.
    if (!changed) return;
    if (TQClass_Table* table = object->TABLES_FindTable(UGL_Config_Descriptor()); table && table->TableData())
        table->TableData()->WasUpdateC = true;
}

void TQClass_UGL_Samples::ChangeINVID(const QString& NewPRJID, int NewLOCID) {
    // Replaces the first ten characters of each id and keeps the next six. Example: project
    // "NEWPRJ" and location 12 turn "OLDPRJ0007000003" into "NEWPRJ0012000003". An id of ten
    // characters or fewer has no tail to keep.
    for (int i = 0; i < Count(); ++i)
        if (TQClass_UGL_Sample* sample = Sample(i))
            sample->SetINVID(NewPRJID + IntToStrZeroPad(NewLOCID, 4) + sample->INVID().mid(10, 6));
}

void TQClass_UGL_Boreholes::ChangeSamplesINVID(const QString& ANewPRJID, int ANewLOCID) {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_UGL_Borehole* borehole = Borehole(i); borehole && borehole->Samples())
            borehole->Samples()->ChangeINVID(ANewPRJID, ANewLOCID);
}

// ---------------------------------------------------------------------------------------------------------------
// Look-ups for reports

TQClass_UGL_Layer* TQClass_UGL_SampleData::FindLayerByFromDepth(const QString& invid, double ADepth,
                                                                bool AtTopOnly) const {
    // Returns the first match in sample and layer order, or null. The search goes on to further
    // samples with the same id when one has no matching layer.
    const TQClass_UGL_Samples* samples = UGL_Samples();
    for (int i = 0; samples && i < samples->Count(); ++i) {
        const TQClass_UGL_Sample* sample = samples->Sample(i);
        if (!sample || sample->INVID().compare(invid, Qt::CaseInsensitive) != 0 || !sample->LayerData()) continue;
        for (int l = 0; l < sample->LayerData()->LayerCount(); ++l) {
            TQClass_UGL_Layer* layer = sample->LayerData()->Layer(l);
            if (!layer) continue;
            const double top = layer->TopSampleLayer();
            // A layer includes its top but not its bottom, so a depth on a boundary belongs to the
            // lower layer. With layers 1.0 to 2.0 and 2.0 to 3.5, depth 2.0 finds the second and
            // 3.5 finds none. With AtTopOnly a depth of 1.5 finds nothing, because only equal tops
            // count.
            if (AtTopOnly ? CompareFloatNaN(top, ADepth, 0) == 0
                          : CompareFloatNaN(top, ADepth, 0) <= 0 && CompareFloatNaN(ADepth, layer->BottomSampleLayer(), 0) < 0)
                return layer;
        }
    }
    return nullptr;
}

void TQClass_UGL_SampleData::ResetWasAddedToReportFlag() {
    const TQClass_UGL_Samples* samples = UGL_Samples();
    // Clears the mark on the layers of all samples, so that none still counts as already added to
    // a report.
    for (int i = 0; samples && i < samples->Count(); ++i)
        if (const TQClass_UGL_Sample* sample = samples->Sample(i); sample && sample->LayerData())
            for (int l = 0; l < sample->LayerData()->LayerCount(); ++l)
                if (TQClass_UGL_Layer* layer = sample->LayerData()->Layer(l)) layer->WasAddedToReport = false;
}

// ---------------------------------------------------------------------------------------------------------------
// Sample logs and sample descriptions for graphics

void TQClass_UGL_Borehole::AppendSampleLayers(TQClass_UGL_Layers& ALayers) const {
    const TQClass_UGL_Samples* samples = Samples();
    // The depth down to which the log is filled, starting at the surface. Gap layers receive only
    // a bottom, and their top follows from the layer before. Example: sample layers 1.0 to 2.0 and
    // 3.0 to 3.5 give a gap down to 1.0, a layer to 2.0, a gap to 3.0 and a layer to 3.5.
    double reached = 0;
    for (int i = 0; samples && i < samples->Count(); ++i) {
        const TQClass_UGL_Sample* sample = samples->Sample(i);
        const TQClass_UGL_LayerData* layerData = sample ? sample->LayerData() : nullptr;
        for (int l = 0; layerData && l < layerData->LayerCount(); ++l) {
            const TQClass_UGL_Layer* layer = layerData->Layer(l);
            if (!layer) continue;
            const double top = layer->TopSampleLayer();
            const double bottom = layer->BottomSampleLayer();
            // A layer that ends within the filled part is left out, which keeps the bottoms
            // strictly increasing. One that only starts there is added without a gap and reaches
            // from the filled depth to its own bottom.
            if (CompareFloatNaN(bottom, reached, 0) <= 0) continue;
            if (CompareFloatNaN(reached, top, 0) < 0) {
                auto* gap = ALayers.AddClassToCollection<TQClass_UGL_Layer>();
                gap->SetBottom(top);
                gap->RuntimeEmptySampleLayer = true;
            }
            // The log gets its own copy, so setting the absolute bottom does not touch the
            // sample's layer.
            auto* copy = static_cast<TQClass_UGL_Layer*>(ALayers.AddClassCopyToCollection(layer));
            copy->SetBottom(bottom);
            reached = bottom;
        }
    }
}

void TQClass_UGL_Borehole::CreateSampleBorelog_PrepareForGraphic(const QString& ADescriptor, bool AIsFirstBorelog) {
    IUGLGroundDescriptionObject* object = GroundDescriptionObject();
    const TQClass_TableStructure* source = object ? object->TABLES_FindDataStructure(ADescriptor) : nullptr;
    // Without the ground description's structure there are no fields to copy, so no log is made.
    if (!source) return;
    auto makeLog = [&](const QString& ALogDescriptor, const QString& ADisplayName) {
        // The structure is added and given the ground description's fields before the table is
        // requested under the same descriptor.
        if (TQClass_TableStructure* structure = object->OBJECTTYPECHANGE_AddStructure_PrepareForGraphic(
                ALogDescriptor, ADisplayName, 40, 9, 1281);
            structure && structure->GetFieldDefs() && source->GetFieldDefs())
            structure->GetFieldDefs()->AssignClass(source->GetFieldDefs());
        TQClass_Table* table = object->TABLES_TableNeeded(ALogDescriptor);
        auto* log = table ? dynamic_cast<TQClass_UGL_Borehole*>(table->TableClassData()) : nullptr;
        if (!log || !log->LayerData() || !log->LayerData()->UGL_Layers()) return;
        // The log takes over the standard and description type of this borehole, and remembers the
        // descriptor of the ground description it came from.
        log->SetStandardID(StandardID());
        log->SetDescriptionTypeMacro(DescriptionTypeMacro());
        log->SetSampleGD_Config_Descriptor(ADescriptor);
        // a second preparation of the same object makes the log afresh
        log->LayerData()->UGL_Layers()->FreeAll();
        AppendSampleLayers(*log->LayerData()->UGL_Layers());
    };
    // The general log is made once per object, from the first borehole. Each borehole with a
    // description type also makes a log of its own, so the first one may make two.
    if (AIsFirstBorelog) makeLog(SampleLogDescriptor, QStringLiteral("Sample ground descriptions"));
    if (!DescriptionTypeMacro().isEmpty()) {
        const TQClass_UGL_Conf_DescriptionType* type = UGL_Config_DescriptionType();
        makeLog(SampleLogDescriptor + QLatin1Char(':') + DescriptionTypeMacro(),
                QStringLiteral("Sample ground descriptions ") + (type ? type->DescriptionTypeFullName() : QString()));
    }
}

void TQClass_UGL_Borehole::WriteSampleDescriptions(const QString& AStructureDescriptor) const {
    IUGLGroundDescriptionObject* object = GroundDescriptionObject();
    TQClass_TableStructure* structure = object ? object->TABLES_FindDataStructure(AStructureDescriptor) : nullptr;
    if (!structure || !structure->GetFieldDefs()) return;
    // The field is added only once, since several boreholes may write to the same structure.
    if (!structure->GetFieldDefs()->FindFieldDef(SampleDescriptionField))
        structure->GetFieldDefs()->AddMemoFieldDef(SampleDescriptionField, QStringLiteral("Ground description"));
    TQClass_Table* table = object->TABLES_FindTable(AStructureDescriptor);
    // The table must take over the extended structure before the field index is looked up,
    // otherwise the new field might not be found in it.
    TakeStructure(table, *structure);
    const TQClass_UGL_Samples* samples = Samples();
    if (!table || !samples) return;
    const int field = table->FindFieldIndex(SampleDescriptionField);
    for (int i = 0; i < samples->Count(); ++i) {
        const TQClass_UGL_Sample* sample = samples->Sample(i);
        if (!sample) continue;
        TQClass_Record* record = nullptr;
        // The first record with the sample's id gets the text. Samples without a record are passed
        // over.
        for (int r = 0; r < table->RecordCount() && !record; ++r)
            if (table->GetRecord(r)->GetValue(SampleFieldINVID) == sample->INVID()) record = table->GetRecord(r);
        if (!record) continue;
        QString text;
        const TQClass_UGL_LayerData* layerData = sample->LayerData();
        for (int l = 0; layerData && l < layerData->LayerCount(); ++l) {
            const TQClass_UGL_Layer* layer = layerData->Layer(l);
            if (!layer) continue;
            // Each layer ends with a full stop and a space separates the layers: "Sand" and "Clay"
            // give "Sand. Clay.". A sample without layers writes an empty text, replacing what the
            // field held.
            if (!text.isEmpty()) text += QLatin1Char(' ');
            text += layer->DescriptionWithoutLF() + QLatin1Char('.');
        }
        record->SetValue(field, text);
    }
}

void TQClass_UGL_Borehole::CreateSampleDescriptions_PrepareForGraphic(bool AIsFirstBorelog) {
    IUGLGroundDescriptionObject* object = GroundDescriptionObject();
    const QString sampleTable = object ? object->TABLES_FindDataStructureDesc(9, false) : QString();
    if (sampleTable.isEmpty()) return;
    // With an export description type set, only a borehole of exactly that type writes, whatever
    // its position. Its texts go to the sample table and the general log, and the logs per
    // description type get none.
    if (!UGL_AGSExportDescriptionType.isEmpty()) {
        if (DescriptionTypeMacro() != UGL_AGSExportDescriptionType) return;
        WriteSampleDescriptions(sampleTable);
        WriteSampleDescriptions(SampleLogDescriptor);
        return;
    }
    // Otherwise the first borehole supplies the texts of the shared tables, and each borehole with
    // a description type fills its own log.
    if (AIsFirstBorelog) {
        WriteSampleDescriptions(sampleTable);
        WriteSampleDescriptions(SampleLogDescriptor);
    }
    if (!DescriptionTypeMacro().isEmpty())
        WriteSampleDescriptions(SampleLogDescriptor + QLatin1Char(':') + DescriptionTypeMacro());
}

void TQClass_UGL_ObjectGroundDescription::QObjectClassData_PrepareForGraphic(TQ_Quarvo*, const QString&) {
    IUGLGroundDescriptionObject* object = nullptr;
    if (!ParentSupports(object)) return;
    QString descriptor;
    const TQ_Quarvo* classData = object->TABLES_FindTableClassData(GroundDescriptionClassID, descriptor);
    TQClass_TableStructure* structure = classData ? object->TABLES_FindDataStructure(descriptor) : nullptr;
    if (!structure || !structure->GetFieldDefs()) return;
    TQClass_FieldDefs& fields = *structure->GetFieldDefs();
    // Fields are added to the structure only where missing, so a repeated preparation does not add
    // UNITSYMBOL twice.
    if (!fields.FindFieldDef(QStringLiteral("UNITSYMBOL")))
        fields.AddTextFieldDef(QStringLiteral("UNITSYMBOL"), 254, GetText(2073));
    TQClass_UGL_Boreholes* boreholes = UGL_Boreholes();
    // All boreholes add their translation fields before the second loop starts, because the sample
    // logs copy the field definitions from this structure. Merging the two loops would give the
    // first logs an incomplete set.
    for (int i = 0; boreholes && i < boreholes->Count(); ++i)
        if (const TQClass_UGL_Borehole* borehole = boreholes->Borehole(i))
            borehole->AddSpecialTranslationStyleFields(fields);
    TakeStructure(object->TABLES_FindTable(descriptor), *structure);
    for (int i = 0; boreholes && i < boreholes->Count(); ++i)
        if (TQClass_UGL_Borehole* borehole = boreholes->Borehole(i)) {
            // The logs come first: WriteSampleDescriptions returns without writing when the
            // structure of a log does not exist yet.
            borehole->CreateSampleBorelog_PrepareForGraphic(descriptor, i == 0);
            borehole->CreateSampleDescriptions_PrepareForGraphic(i == 0);
        }
}

} // namespace quarvo
