// The tables of TQClass_UGL_ObjectGroundDescription.h: the layer table of a borehole (one record per main layer and
// per sub-layer), the one-record table of a depth selection, the run-time structure and record of a ground type
// with its property values, their dictionary check, the ground type's input mask and the AGS legend classes.
#include "dictionaries/grounddescription/TQClass_UGL_ObjectGroundDescription.h"

#include "base/QuarvoLanguages.h"
#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "core/TTQ_ValidInfo.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_Mask.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "dictionaries/grounddescription/IUGLGroundDescriptionObject.h"
#include "dictionaries/grounddescription/TQClass_UGL_Conf.h"
#include "platform/Format.h"
#include "platform/Paths.h"
#include "platform/SysUtils.h"
#include "queries/layerqueries/TQ_SVQ_LayerQuery.h"
#include "queries/layerqueries/TSVQ_LayerQueries.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "tables/QuarvoRecordConditions.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <QFileInfo>

namespace quarvo {

namespace {

// The positions of the layer table that this file fills; the first six are those of "LOCDEPTN".
constexpr int LayerFieldDepthFrom = 4;
// These positions are fixed numbers, not look-ups by name, so the structure built by
// CreateLayerTableStructure has to keep its depth, description, ground unit and unit symbol fields
// at 4 to 8. Inserting a field before them there would send the values of FillOutLayerRecord into
// the wrong columns.
constexpr int LayerFieldDepthTo = 5;
constexpr int LayerFieldDescription = 6;
constexpr int LayerFieldGroundUnit = 7;
constexpr int LayerFieldUnitSymbol = 8;

// Writes the non-empty values of the ground type into the fields APrefix + the property number (four digits).
void WritePropertyFields(const TQClass_UGL_GroundType* AType, const QString& APrefix, const TQClass_Table& ATable,
                         TQClass_Record& ARecord) {
    // A missing ground type gives a null list, and the loop then ends before its first step, so
    // callers may pass the result of MainGroundType unchecked.
    const TQClass_UGL_Properties* values = AType ? AType->UGL_Properties() : nullptr;
    for (int i = 0; values && i < values->Count(); ++i) {
        const TQClass_UGL_Property* value = values->Property(i);
        if (!value || value->PropValue().isEmpty()) continue;
        // The prefix already holds the standard, so property 345 of standard 12 goes into the
        // field UGL_0012_0345. A property for which the table has no such field is left out
        // without an error.
        const int field = ATable.FindFieldIndex(APrefix + IntToStrZeroPad(value->PropertyGUID(), 4));
        if (field >= 0) ARecord.SetValue(field, value->PropValue());
    }
}

// The tag of a layer record: the description as the persisted object it is, so that readers of the tag take it back
// as a TQ_Quarvo.
void* TagOf(const TQClass_UGL_Description* ADescription) {
    // The cast to the base class has to come before the conversion to void pointer: a reader can
    // only cast a void pointer back to the exact type it was made from. The tag is a plain pointer
    // without ownership, so it is valid only as long as the description lives.
    return static_cast<TQ_Quarvo*>(const_cast<TQClass_UGL_Description*>(ADescription));
}

// Gives -1 both for a missing field list and for an unknown name, so callers can treat any
// negative result as nothing to read or write.
int StructureFieldIndex(const TQClass_TableStructure& AStructure, const QString& AName) {
    int index = -1;
    const TQClass_FieldDefs* fields = AStructure.GetFieldDefs();
    return fields && fields->FindFieldDef(AName, index) ? index : -1;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Descriptions

QString TQClass_UGL_Description::AGSLegendNumber() const {
    // A classification result such as 12.3 yields the legend number 12. InitRuntime clears
    // QLQ_RESULT, so there is nothing to cut until a classification has filled it.
    return CopyBeforeChar(QLQ_RESULT, QLatin1Char('.'), false);
}

// ---------------------------------------------------------------------------------------------------------------
// The layer table of a borehole

std::unique_ptr<TQClass_TableStructure> TQClass_UGL_Borehole::CreateLayerTableStructure() const {
    // Without a configuration for this borehole there is no structure, and the caller gets null.
    // The depth field definition of the borehole is handed over here, while CalulateLayerSelection
    // below passes null in its place.
    const TQClass_UGL_Conf* conf = UGL_Config();
    return conf ? conf->CreateLayerTableStructure(false, DepthFieldDef(false)) : nullptr;
}

// The record needs no structure of its own here because the fields are addressed by the constants
// at the top. Depths are written with two decimals and a point, independent of the user's locale,
// so that a depth of 1.5 reads 1.50.
void TQClass_UGL_Borehole::FillOutLayerRecord(const TQClass_UGL_Layer& ALayer, TQClass_Record& ARecord) const {
    ARecord.SetValueReal(LayerFieldDepthFrom, ALayer.Top(), 2, QLatin1Char('.'));
    ARecord.SetValueReal(LayerFieldDepthTo, ALayer.Bottom(), 2, QLatin1Char('.'));
    ARecord.SetValue(LayerFieldDescription, ALayer.Description());
    ARecord.SetValue(LayerFieldGroundUnit, ALayer.GroundUnit());
    ARecord.SetValue(LayerFieldUnitSymbol, ALayer.UnitSymbol());
}

// Tests one main layer against a condition: the layer found for BottomDepth is turned into a
// single record, and the expression is evaluated on it. Without a layer at that depth, a
// configuration or a structure the answer is false, the same as for a condition that does not
// match.
bool TQClass_UGL_Borehole::CalulateLayerSelection(double BottomDepth, const QString& Expression) const {
    const TQClass_UGL_LayerData* layerData = LayerData();
    const TQClass_UGL_Layer* layer = layerData ? layerData->FindMainLayerByDepth(BottomDepth) : nullptr;
    const TQClass_UGL_Conf* conf = UGL_Config();
    if (!layer || !conf) return false;
    const std::unique_ptr<TQClass_TableStructure> structure = conf->CreateLayerTableStructure(false, nullptr);
    if (!structure) return false;
    const std::unique_ptr<TQClass_Record> record = CreateRoot<TQClass_Record>();
    // The record has to be filled before the condition runs, and the structure has to live until
    // the call returns, since its field definitions give the names in the expression their
    // positions.
    FillOutLayerRecord(*layer, *record);
    return RecordMatchesCondition(Expression, record.get(), structure->GetFieldDefs());
}

// Builds one record per main layer, followed directly by the records of its sub-layers, so the
// order in the table is the order of the model. Without a borehole above this layer data, or
// without its configuration, the table is left as it was.
void TQClass_UGL_LayerData::CreateQuarvoLayerTable(TQClass_Table& ALayerTable, const QString& ADescriptionTypeDesc,
                                                   bool AForAGSLegend) {
    const auto* borehole = GetParentClass<TQClass_UGL_Borehole>();
    const TQClass_UGL_Conf* conf = borehole ? borehole->UGL_Config() : nullptr;
    if (!conf) return;
    // The table receives a copy of the generated structure, as the generated one is destroyed at
    // the end of this statement. The field positions below are therefore read from the table's own
    // structure.
    if (const std::unique_ptr<TQClass_TableStructure> structure = conf->CreateLayerTableStructure(true, nullptr))
        ALayerTable.TableStructure()->AssignClass(structure.get());
    // AGSLegendClassification calls this method again with AForAGSLegend set to true. This test
    // ends the recursion; without it the two methods would call each other endlessly.
    if (!AForAGSLegend) AGSLegendClassification();
    const TQClass_TableStructure* structure = ALayerTable.TableStructure();
    const int depthFrom = structure->GetDepthFromFldNr();
    const int depthTo = structure->GetDepthToFldNr();
    const int layerID = structure->GetDepthLayerIDFld();
    const int layerCounter = structure->GetDepthLayerCntFld();
    // The standard number comes from UGL_StandardID, which resolves it through the description
    // type where needed, and not from the stored StandardID, which can be 0.
    const QString prefix = QStringLiteral("UGL_") + IntToStrZeroPad(borehole->UGL_StandardID(), 4) + QLatin1Char('_');
    for (int l = 0; l < LayerCount(); ++l) {
        const TQClass_UGL_Layer* layer = Layer(l);
        if (!layer) continue;
        TQClass_Record* record = ALayerTable.AppendRecord();
        // The pair of layer ID and counter identifies a record: the ID is the zero-based index of
        // the main layer, and counter 0 marks the main layer itself. The layer at index 2 with two
        // sub-layers gives 2/0, 2/1 and 2/2.
        record->SetValue(layerID, QString::number(l));
        record->SetValue(layerCounter, QStringLiteral("0"));
        record->SetValueReal(depthTo, layer->Bottom(), 2, QLatin1Char('.'));
        const TQClass_UGL_Description* description = layer->UGL_Description();
        record->QuarvoTag = TagOf(description);
        // An interbedded layer has at least two ground types, and the fields have room for one
        // value per property, so its property fields stay empty. The tag still leads to the
        // description.
        if (description && !description->IsInterbedded())
            WritePropertyFields(description->MainGroundType(), prefix, ALayerTable, *record);
        const TQClass_UGL_SubLayers* subLayers = layer->UGL_SubLayers();
        for (int j = 0; subLayers && j < subLayers->Count(); ++j) {
            const TQClass_UGL_SubLayer* subLayer = subLayers->SubLayer(j);
            if (!subLayer) continue;
            TQClass_Record* subRecord = ALayerTable.AppendRecord();
            subRecord->SetValue(layerID, QString::number(l));
            // Counting starts at 1 because 0 is taken by the main layer. A skipped null entry
            // leaves a gap in the counter instead of shifting the later sub-layers.
            subRecord->SetValue(layerCounter, QString::number(j + 1));
            // An undefined depth leaves its field empty, which keeps it apart from a real depth of
            // 0.00.
            if (subLayer->TopDefined()) subRecord->SetValueReal(depthFrom, subLayer->Top(), 2, QLatin1Char('.'));
            if (subLayer->BottomDefined())
                subRecord->SetValueReal(depthTo, subLayer->Bottom(), 2, QLatin1Char('.'));
            const TQClass_UGL_Description* subDescription = subLayer->UGL_Description();
            subRecord->QuarvoTag = TagOf(subDescription);
            if (subDescription) WritePropertyFields(subDescription->MainGroundType(), prefix, ALayerTable, *subRecord);
        }
    }
    Q_UNUSED(ADescriptionTypeDesc);
}

// Runs the AGS legend query over a temporary layer table whose records are tagged with the
// descriptions. The table is dropped at the end, so what remains of the run is what has been
// stored in the descriptions. A missing query file, query manager or ground description object
// ends it quietly.
void TQClass_UGL_LayerData::AGSLegendClassification() {
    const auto* borehole = GetParentClass<TQClass_UGL_Borehole>();
    if (!borehole || !borehole->GroundDescriptionObject()) return;
    const QString file = ResolveFileCase(SystemLibraryFolder() + QStringLiteral("AGSLEGEND") + QStringLiteral(".QLQ"));
    if (!QFileInfo::exists(file) || !QuarvoLayerQueries) return;
    // The classification never raises: a query that fails to load or run leaves the descriptions without classes.
    try {
        TQClass_SVQ_LayerQuery* query = QuarvoLayerQueries->LoadLayerQuery(file, false);
        if (!query) return;
        auto table = CreateRoot<TQClass_Table>();
        // Passing true fills the table without starting another classification. This has to come
        // before the next step, which reads the descriptor of the table after it has received its
        // structure.
        CreateQuarvoLayerTable(*table, QString(), true);
        query->SVQMain_InitLayerQueryExecute(borehole->GroundDescriptionObject()->SVQ_GetLayerQueryInfo(table->TableDescriptor()));
        query->SVQMain_CalcClassificationSign(TSVQ_Operation::qlqo_class, *table, 0, 0, true, 1, nullptr, nullptr,
                                              nullptr);
    } catch (...) {
    }
}

// ---------------------------------------------------------------------------------------------------------------
// The run-time structure and record of a ground type

std::unique_ptr<TQClass_TableStructure> TQClass_UGL_GroundType::GroundTypeTableStructureNeeded() const {
    const TQClass_UGL_Conf_GroundType* configured = UGL_Conf_GroundType();
    const auto* conf = configured ? configured->GetParentClass<TQClass_UGL_Conf>() : nullptr;
    const TQClass_TableStructure* system = GetSystemStructure(QStringLiteral("LOCDEPTN"));
    if (!conf || !system) return nullptr;
    auto structure = CreateRuntime<TQClass_TableStructure>();
    // The system structure is copied and the property fields are added to the copy. The shared
    // original stays unchanged, and the depth fields keep their places ahead of the property
    // fields.
    structure->AssignClass(system);
    TQClass_TableDescription& description = *structure->GetDescription();
    description.SetTab_Desc(conf->ConfDescriptor);
    if (TQClass_LocalizeStrings* names = description.DisplayName_LocalizeStrings())
        names->SetString(TResourceLanguage::gstr_automatic, conf->ConfDescriptor);
    description.SetTab_Opt(1280);
    description.SetTab_Type(2);
    const auto* standard = configured->GetParentClass<TQClass_UGL_Conf_Standard>();
    // Without a standard above the configured ground type the language falls back to 9.
    description.SetTab_Language(quint16(standard ? standard->ClassLanguage() : 9));
    const TQClass_UGL_Conf_PropertyLinks* links = configured->UGL_Conf_PropertyLinks();
    for (int i = 0; links && i < links->Count(); ++i) {
        const TQClass_UGL_Conf_PropertyLink* link = links->PropertyLink(i);
        const TQClass_UGL_Conf_Property* property = link ? link->UGL_Conf_Property() : nullptr;
        if (!property) continue;
        // The field carries the structure name of the link, and the methods that fill and read the
        // record search for the same name. Changing the name on one side alone would make those
        // values disappear without an error.
        TQClass_FieldDef* field = structure->GetFieldDefs()->AddTextFieldDef(link->StructureFieldName(), 254,
                                                                             property->Name());
        if (!field) continue;
        field->SetField_Dic(property->Dictionary());
        // A property without a dictionary gets option 0, one with a dictionary gets 4.
        // CheckProperties later asks the field for its dictionary and skips the property if there
        // is none.
        field->SetField_Opt(property->Dictionary().isEmpty() ? 0 : 4);
    }
    return structure;
}

// Turns the property values into a record of the given structure, with the depths of the layer or
// sub-layer around it. FromRuntimeStructureRecord is the way back for the property values; the
// depths are not read back.
std::unique_ptr<TQClass_Record> TQClass_UGL_GroundType::CreateRuntimeStructureRecord(
    const TQClass_TableStructure& TableStructure) const {
    auto record = CreateRoot<TQClass_Record>();
    // The sub-layer has to be tested first. A sub-layer lies inside a layer, so a search for a
    // parent layer would succeed for its ground types as well and put the depth of the main layer
    // into the record.
    if (const auto* subLayer = GetParentClass<TQClass_UGL_SubLayer>()) {
        record->SetValueReal(TableStructure.GetDepthFromFldNr(), subLayer->Top(), 2, QLatin1Char('.'));
        record->SetValueReal(TableStructure.GetDepthToFldNr(), subLayer->Bottom(), 2, QLatin1Char('.'));
    } else if (const auto* layer = GetParentClass<TQClass_UGL_Layer>()) {
        // For a main layer only the lower depth is written, and the upper depth field stays empty.
        record->SetValueReal(TableStructure.GetDepthToFldNr(), layer->Bottom(), 2, QLatin1Char('.'));
    } else {
        // A ground type outside any layer gives a record that is present but empty: neither depths
        // nor property values are filled in.
        return record;
    }
    const TQClass_UGL_Properties* values = UGL_Properties();
    for (int i = 0; values && i < values->Count(); ++i)
        if (const TQClass_UGL_Property* value = values->Property(i))
            if (const int field = StructureFieldIndex(TableStructure, value->StructureFieldName()); field >= 0)
                record->SetValue(field, value->PropValue());
    return record;
}

// Property values are overwritten with the contents of the record, empty ones included. A property
// for which the structure has no field keeps its old value, and no properties are added or
// removed.
void TQClass_UGL_GroundType::FromRuntimeStructureRecord(const TQClass_TableStructure& TableStructure,
                                                        const TQClass_Record& ARecord) {
    const TQClass_UGL_Properties* values = UGL_Properties();
    for (int i = 0; values && i < values->Count(); ++i)
        if (TQClass_UGL_Property* value = values->Property(i))
            if (const int field = StructureFieldIndex(TableStructure, value->StructureFieldName()); field >= 0)
                value->SetPropValue(ARecord.GetValue(field));
}

bool TQClass_UGL_GroundType::CreateStructureAndRuntimeRecord(std::unique_ptr<TQClass_TableStructure>& TableStructure,
                                                             std::unique_ptr<TQClass_Record>& RuntimeRecord) const {
    // Both outputs are replaced in any case. The return value speaks for both, because a record is
    // created exactly when there is a structure; on false both pointers are null.
    TableStructure = GroundTypeTableStructureNeeded();
    RuntimeRecord = TableStructure ? CreateRuntimeStructureRecord(*TableStructure) : nullptr;
    return TableStructure != nullptr;
}

// Computes the display text of the ground type and keeps it in FRuntimeClassNameDescription. A
// caller may hand in a record, for example with values not yet stored; with null the record is
// built from the current property values.
void TQClass_UGL_GroundType::CreateClassNameDescriptionRecord(TQClass_Record* ARecord) const {
    const TQClass_UGL_Conf_GroundType* configured = UGL_Conf_GroundType();
    const TQClass_LocalizeStrings* names = configured ? configured->Name_LocalizeStrings() : nullptr;
    const QString name =
        names ? names->GetLocalizeString(TBuildLocalizeStringType::BuildLocalizeDataInputString, DataInputLanguage)
              : QString();
    // The plain name is stored before the early exits, so it stays as the result when the
    // configuration, the structure or the ground description object is missing.
    FRuntimeClassNameDescription = name;
    if (!configured) return;
    const std::unique_ptr<TQClass_TableStructure> structure = GroundTypeTableStructureNeeded();
    IUGLGroundDescriptionObject* object = nullptr;
    if (!structure || !ParentSupports(object)) return;
    // The pointer is declared outside the condition so that a record created here still exists
    // during the translation below.
    std::unique_ptr<TQClass_Record> runtime;
    if (!ARecord) runtime = CreateRuntimeStructureRecord(*structure);
    const QString text = object->TRANSLATE_RecordData(configured->ClassNameDescriptionMacro(),
                                                      DataPreviewTranslationType, CurrentUnitSystem,
                                                      ARecord ? ARecord : runtime.get(), structure.get(), {});
    // A macro that yields no text, for instance because its properties are still empty, falls back
    // to the configured name, so the node does not appear without a caption.
    FRuntimeClassNameDescription = text.isEmpty() ? name : text;
}

QString TQClass_UGL_GroundType::UGLClassData() const {
    // Ground type 12 becomes the letter U, a tab and 12. CheckProperties uses this text to
    // restrict a dictionary to the nodes of this ground type.
    return QStringLiteral("U\t") + QString::number(GroundTypeID());
}

// Checks the values one after the other and stops at the first failure, with ValidInfo describing
// that property. Without a structure there is nothing to check against and the result is true.
bool TQClass_UGL_GroundType::CheckProperties(TTQ_ValidInfo& ValidInfo) const {
    const std::unique_ptr<TQClass_TableStructure> structure = GroundTypeTableStructureNeeded();
    if (!structure) return true;
    const TQClass_UGL_Properties* values = UGL_Properties();
    const auto* subLayer = GetParentClass<TQClass_UGL_SubLayer>();
    const auto* layer = GetParentClass<TQClass_UGL_Layer>();
    for (int i = 0; values && i < values->Count(); ++i) {
        const TQClass_UGL_Property* value = values->Property(i);
        const TQClass_FieldDef* field =
            value ? structure->GetFieldDefs()->FindFieldDef(value->StructureFieldName()) : nullptr;
        QString dictionary;
        // Properties without a field or without a dictionary are skipped here, so the required
        // flag has an effect in this method only for dictionary properties.
        if (!field || !field->DICT_GetDictDesc(dictionary)) continue;
        // The same ValidInfo serves the whole loop. Clearing it first keeps depths, restrictions
        // and messages of the previous property out of this check.
        ValidInfo.Clear();
        ValidInfo.InvalidClass = const_cast<TQClass_UGL_GroundType*>(this);
        ValidInfo.InLayerValidType = TTG_ValidLayerType::rt_sep3;
        ValidInfo.InFieldDictionary = dictionary;
        ValidInfo.InFieldMaxLen = field->Field_Len();
        bool required = false;
        // The parent decides which of the two required flags applies: a property can be mandatory
        // in a main layer and optional in a sub-layer, or the other way round.
        if (subLayer) {
            ValidInfo.InLayerTop = subLayer->Top();
            ValidInfo.InLayerBottom = subLayer->Bottom();
            ValidInfo.InLayerSubLayer = true;
            required = value->SubRequired();
        } else {
            if (layer) {
                ValidInfo.InLayerTop = layer->Top();
                ValidInfo.InLayerBottom = layer->Bottom();
            }
            ValidInfo.InLayerSubLayer = false;
            required = value->MainRequired();
        }
        ValidInfo.InFieldDictionaryRestriction.ClassNodes = UGLClassData();
        // The class node restriction makes sense only in a dictionary with a tree, so it is
        // removed for a loaded one without. If the dictionary is not loaded, its form is unknown
        // here and the restriction stays.
        if (const TQClass_Dictionary* loaded = FindLoadedDictionary(dictionary); loaded && !loaded->TREE_HasTree())
            ValidInfo.InFieldDictionaryRestriction.ClassNodes.clear();
        if (!value->PropValue().isEmpty()) {
            // Without a dictionary registration a filled value is accepted unchecked, whereas the
            // required test further down works without it.
            if (QuarvoDictionaryRegistration &&
                !QuarvoDictionaryRegistration->ValidateDictionary(int(TVAL_InpFldType::TVQC_Multi), value->PropValue(),
                                                                  ValidInfo)) {
                ValidInfo.IsValid = false;
                ValidInfo.ErrorMessage = ValidInfo.ValidMessageByErrorNumber();
                return false;
            }
        } else if (required) {
            ValidInfo.IsValid = false;
            ValidInfo.ErrorMessage = Format(GetText(5878), {value->PropertyName()});
            return false;
        }
    }
    return true;
}

// ---------------------------------------------------------------------------------------------------------------
// The input mask of a ground type

std::unique_ptr<TQClass_Mask> TQClass_UGL_GroundType::InputMaskNeeded(bool AForSubLayer, int LabelWidth) const {
    // Lays the mask out row by row: an optional header, then a label and an edit field per visible
    // property. Rows are 25 apart and start at 10, so row 0 lies at 10 and row 2 at 60. An unknown
    // ground type gives null.
    const TQClass_UGL_Conf_GroundType* configured = UGL_Conf_GroundType();
    if (!configured) return nullptr;
    auto mask = CreateRoot<TQClass_Mask>();
    mask->SetDescriptor(QStringLiteral("$_UGLRT"));
    mask->SetName(configured->Name());
    mask->CaptionLocalizeStrings()->SetString(TResourceLanguage::gstr_english, configured->Name());
    auto* page = mask->MaskPages()->AddClassToCollection<TQClass_MaskPage>();
    page->CaptionLocalizeStrings()->SetString(TResourceLanguage::gstr_english, GetText(1342));
    TQClass_MaskItems* items = page->MaskItems();
    const TQClass_UGL_Conf_PropertyLinks* links = configured->UGL_Conf_PropertyLinks();
    const TQClass_UGL_Conf_MaskHeaders* headers = configured->MaskHeaders();
    int row = 0;
    for (int i = 0; links && i < links->Count(); ++i) {
        const TQClass_UGL_Conf_PropertyLink* link = links->PropertyLink(i);
        // Visibility is kept separately for main layers and sub-layers, so the two masks of one
        // ground type can differ. A hidden property uses up no row.
        if (!link || !(AForSubLayer ? link->SubVisible() : link->MainVisible())) continue;
        const TQClass_UGL_Conf_Property* property = link->UGL_Conf_Property();
        if (!property) continue;
        for (int h = 0; headers && h < headers->Count(); ++h) {
            const auto* header = dynamic_cast<const TQClass_UGL_Conf_MaskHeader*>(headers->At(h));
            // A header belongs to the property whose PropertyID equals its GUID, and it is placed
            // directly above that property. The loop ends at the first match, so one property
            // never gets two headers.
            if (!header || header->GUID() != property->PropertyID() || !header->MaskItem_Label()) continue;
            auto* label = static_cast<TQClass_MaskItem_Label*>(items->AddClassCopyToCollection(header->MaskItem_Label()));
            // The position is set on the copy that was added to the mask, not on the label in the
            // configuration. The width covers label, gap and edit field: both the header and the
            // edit field end at LabelWidth + 220.
            label->Position()->SetBounds(10, row * 25 + 10, LabelWidth + 210, 20);
            label->IsGroundDescriptionHeader = true;
            ++row;
            break;
        }
        auto* label = items->AddClassToCollection<TQClass_MaskItem_Label>();
        label->Position()->SetBounds(10, row * 25 + 10, LabelWidth, 20);
        if (const TQClass_LocalizeStrings* names = property->Name_LocalizeStrings())
            label->LabelLocalizeStrings()->AssignClass(names);
        // This has to follow the assignment above, which would otherwise overwrite it. The English
        // entry then holds the text of the current user interface language, or the plain property
        // name if there are no localized names.
        label->LabelLocalizeStrings()->SetString(
            TResourceLanguage::gstr_english,
            property->Name_LocalizeStrings()
                ? property->Name_LocalizeStrings()->GetLocalizeString(TBuildLocalizeStringType::BuildLocalizeUIString,
                                                                      CurrentUILanguage)
                : property->Name());
        label->UGLPropertyGUID = QString::number(property->PropertyID());
        auto* edit = items->AddClassToCollection<TQClass_MaskItem_Edit>();
        edit->Position()->SetBounds(LabelWidth + 20, row * 25 + 10, 200, 20);
        // The edit field is tied to the record by the same structure name that
        // GroundTypeTableStructureNeeded gives the field, so mask, structure and record must use
        // the same link.
        edit->SetFieldName(link->StructureFieldName());
        edit->SetEnabled(true);
        if (property->Dictionary().isEmpty()) {
            edit->SetValidationType(TVAL_VType::VNoV);
        } else {
            edit->SetValidationType(TVAL_VType::VDictV);
            edit->EditValidDictionary()->SetDictionaryInputType(TVAL_InpFldType::TVQC_Multi);
        }
        ++row;
    }
    // Both sizes are cut to 16 bits, so LabelWidth has to stay well below 32767. With four rows
    // the height is 140, which leaves 35 below the last row ending at 105.
    mask->SetWidth(qint16(LabelWidth + 240));
    mask->SetHeight(qint16(row * 25 + 40));
    return mask;
}

} // namespace quarvo
