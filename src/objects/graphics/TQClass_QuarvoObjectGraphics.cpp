/*
 * Turns the layer data of an object into what a log drawing shows: texts per layer and component,
 * and pictures with signs and sub-pictures. The data comes as a table or as a ground description,
 * and texts and pictures have a branch for each. For texts a macro is translated per record, its
 * marked sections being repeated for the components. For pictures a record is cut into sign parts,
 * which are arranged into a layer sign; sub-pictures are then reduced, and background colours of a
 * second run can be merged in. Two further methods copy project data into the object.
 */
#include "objects/graphics/TQClass_QuarvoObjectGraphics.h"
#include "queries/layerqueries/TQClass_LogLayerQueryGeothermic.h"

#include "base/QuarvoLanguages.h"
#include "base/NumericHelpers.h"
#include "base/QuarvoNumberTexts.h"
#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "core/TQClass_TranslationTypes.h"
#include "database/object/TQClass_Database.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_ObjectTypeVars.h"
#include "definitions/TSGN_SgnReg.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "dictionaries/grounddescription/TQClass_UGL_Conf.h"
#include "dictionaries/grounddescription/TQClass_UGL_ObjectGroundDescription.h"
#include "queries/layerqueries/SV_GraphicPics.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/DateTime.h"
#include "platform/SysUtils.h"
#include "runtime/text/QuarvoMacros.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <cmath>
#include <functional>
#include <vector>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_QuarvoObjectGraphics)

namespace {

constexpr QChar SectionMark(0x00A7);

// Results from these table types keep their record order; the callers sort those of other types by
// bottom depth.
bool IsLayerTableType(int ATableType) {
    return ATableType == 2 || ATableType == 19 || ATableType == 40;
}

// The macro with every section between two marks replaced by AReplace of its inner text; an empty section vanishes,
// a lone mark stays. The search goes on behind each replacement, so a mark that a replacement brings is no section.
QString ReplaceSections(QString AMacro, const std::function<QString(const QString& AInner)>& AReplace) {
    qsizetype from = 0;
    for (;;) {
        const qsizetype open = AMacro.indexOf(SectionMark, from);
        if (open < 0) break;
        const qsizetype close = AMacro.indexOf(SectionMark, open + 1);
        if (close < 0) break;
        const QString inner = AMacro.mid(open + 1, close - open - 1);
        const QString replacement = inner.isEmpty() ? QString() : AReplace(inner);
        AMacro.replace(open, close - open + 1, replacement);
        // For a§x§b with x replaced by yy, open is 1, the macro becomes ayyb and the search
        // resumes at index 3, on the b.
        from = open + replacement.size();
    }
    return AMacro;
}

// The ground unit and the description of a main layer for the layer variables "%LGROUNDUNIT" and "%LGEOLDESC";
// nothing for none.
void SetGroundDescriptionVars(TLTO_CalculatedLocTypeVars& AVars, const TQClass_UGL_Layer* ALayer) {
    // Without a layer both variables are overwritten with empty text, so the values of the layer
    // before do not linger in the shared variables.
    AVars.SetLAYERGroundDescription(ALayer ? ALayer->GroundUnit() : QString(),
                                    ALayer ? ALayer->DescriptionWithoutLF() : QString());
}

// The layer texts of a ground description that belongs to a table: one text per layer in the range, at its bottom
// and without record, the sections of the macro repeated for its sub-layers. Each layer and sub-layer is read
// through one runtime record of the borehole's layer table with the fields of its special styles; the layer-query
// values follow the last field.
void GroundDescriptionTexts(TQClass_QuarvoObject& AQuarvoObject, TQClass_UGL_Borehole& ABorehole, int ATranslationID,
                            const QString& AUnitSystem, double AVon, double ABis, bool AAuto,
                            TSVO_TransOpts ATransOpts, const QString& AMacro, double AAngleFactor,
                            TSVO_LayerTexts& AResTxte, TSVO_SubLayerTexts* AResSubs) {
    const auto* owner = ABorehole.GetParentClass<TQClass_Table>();
    const TQClass_UGL_LayerData* layerData = ABorehole.LayerData();
    // A ground description without a parent table or without layer data adds no texts.
    if (!owner || !layerData) return;
    const std::unique_ptr<TQClass_TableStructure> structure = ABorehole.CreateLayerTableStructure();
    if (!structure) return;
    TQClass_FieldDefs* fields = structure->GetFieldDefs();
    // The style fields must be in place before the field count is taken below; otherwise the
    // layer-query values would land on them.
    ABorehole.AddSpecialTranslationStyleFields(*fields);
    const int depthFrom = structure->GetDepthFromFldNr();
    const int depthTo = structure->GetDepthToFldNr();
    const int descriptionField = fields->FindFieldIndex(QStringLiteral("GEOLDESC"));
    const int groundUnitField = fields->FindFieldIndex(QStringLiteral("GROUNDUNIT"));
    const int unitSymbolField = fields->FindFieldIndex(QStringLiteral("UNITSYMBOL"));
    // With 12 fields the ID, name and result of the layer query go to the indices 12, 13 and 14,
    // behind the defined fields.
    const int queryValues = fields->Count();
    // only the styles the macro names are generated; an item names its field after a condition, a prefix or a
    // percent sign too
    TStringList named;
    ExtractMacros(AMacro, named, nullptr, true);
    const auto isNamed = [&](const QString& AName) {
        for (int n = 0; n < named.Count(); ++n) {
            QString entry = named.Strings(n);
            if (entry.startsWith(QLatin1Char('%'))) entry.remove(0, 1);
            if (entry.compare(AName, Qt::CaseInsensitive) == 0) return true;
        }
        // Catches names that stand behind a dollar sign in the macro text. This is a plain
        // substring test, so a longer name that begins with AName matches too; the cost is just a
        // style generated without need.
        return AMacro.contains(QLatin1Char('$') + AName, Qt::CaseInsensitive);
    };
    // Pairs the field index with its style, so that the lookup by name is done once and not for
    // each layer.
    QList<std::pair<int, const TQClass_UGL_Conf_TransStyleSheets*>> styles;
    for (int i = 0; i < fields->Count(); ++i) {
        const QString name = fields->FieldDef(i)->Field_Name();
        if (!isNamed(name)) continue;
        if (const TQClass_UGL_Conf_TransStyleSheets* style = ABorehole.FindSpecialTranslationStyle(name))
            styles.append({i, style});
    }
    // The number of decimals comes from the parent table's own depth-to field, not from the
    // structure created above; without such a field it is 2.
    const TQClass_FieldDef* ownerDepthTo = owner->TableStructure()->GetDepthToFld();
    const int decimals = ownerDepthTo ? ownerDepthTo->GetLayoutUnitSystemDisplayDecimals() : 2;
    const double elevation = AQuarvoObject.GENDATA_GetElevation();
    TLTO_CalculatedLocTypeVars vars;
    // One record serves all layers and sub-layers in turn. Whatever fill wrote last is what
    // translate reads, so each translation needs the matching fill before it.
    const std::unique_ptr<TQClass_Record> record = CreateRoot<TQClass_Record>();
    auto set = [&](int AField, const QString& AValue) {
        // A negative index means that the structure lacks the field; the value is then dropped.
        if (AField >= 0) record->SetValue(AField, AValue);
    };
    // the record of a layer (ASubLayer none) or of a sub-layer of it
    auto fill = [&](TQClass_UGL_Layer& ALayer, TQClass_UGL_SubLayer* ASubLayer) {
        // The style sheet works on the sub-layer when there is one, else on the layer itself.
        TQ_Quarvo* item = ASubLayer ? static_cast<TQ_Quarvo*>(ASubLayer) : &ALayer;
        const TQClass_UGL_Description* description = ASubLayer ? ASubLayer->UGL_Description() : ALayer.UGL_Description();
        set(depthFrom, FloatToStrFixedPoint(ASubLayer ? ASubLayer->TopCalculated() : ALayer.Top(), decimals));
        set(depthTo, FloatToStrFixedPoint(ASubLayer ? ASubLayer->BottomCalculated() : ALayer.Bottom(), decimals));
        set(descriptionField, ASubLayer ? ASubLayer->Description() : ALayer.Description());
        set(groundUnitField, ASubLayer ? QString() : ALayer.GroundUnit());
        set(unitSymbolField, ASubLayer ? QString() : ALayer.UnitSymbol());
        set(queryValues, description ? description->QLQ_ID : QString());
        set(queryValues + 1, description ? description->QLQ_NAME : QString());
        set(queryValues + 2, description ? description->QLQ_RESULT : QString());
        for (const auto& [field, style] : styles) {
            // Starts empty and is stored in any case, so a skipped or failed generation clears the
            // text that an earlier layer left in the shared record.
            QString text;
            if (!ALayer.RuntimeEmptySampleLayer) {
                try {
                    text = ABorehole.XSLGenerateDescription(item, ASubLayer ? style->SubLayerXSL() : style->MainLayerXSL(),
                                                            style->TranslateTRC());
                } catch (const EQuarvoError&) {
                    // a failing style sheet leaves its field empty in the drawing
                }
            }
            set(field, text);
        }
    };
    auto translate = [&](const QString& AText) {
        int kind = 0;
        // The variables are passed by pointer, so a translation sees the layer values set last.
        return AQuarvoObject.TRANSLATE_RecordData(AText, ATranslationID, AUnitSystem, record.get(), structure.get(),
                                                  &vars, kind, QString(), ATransOpts);
    };
    for (int i = 0; i < layerData->LayerCount(); ++i) {
        TQClass_UGL_Layer* layer = layerData->Layer(i);
        double top = 0;
        double bottom = 0;
        // The two locals serve this check alone; the text below takes its depths from the layer
        // itself.
        if (!layer || !layer->CheckInsertToGraphic(AAuto, AVon, ABis, top, bottom)) continue;
        // Set before the sections are replaced, because the translations of the sub-layers read
        // these variables too and see the depths of their main layer.
        vars.SetLAYERInfo(layer->Top(), layer->Bottom(), elevation, AAngleFactor, decimals);
        SetGroundDescriptionVars(vars, layer);
        const TQClass_UGL_SubLayers* subLayers = layer->UGL_SubLayers();
        // Sections are handled in one of two ways. Without AResSubs the sub-layer texts are joined
        // and stay inside the layer text; with it they become entries of their own and the section
        // vanishes from the layer text.
        const QString rest = ReplaceSections(AMacro, [&](const QString& AInner) {
            QString replacement;
            for (int s = 0; subLayers && s < subLayers->Count(); ++s) {
                TQClass_UGL_SubLayer* subLayer = subLayers->SubLayer(s);
                if (!subLayer) continue;
                fill(*layer, subLayer);
                QString text = translate(AInner);
                if (!AResSubs) {
                    replacement += text;
                    continue;
                }
                while (text.startsWith(QLatin1Char('\r'))) text.remove(0, 1);
                // A text that consisted of carriage returns alone is empty by now and makes no
                // entry.
                if (text.isEmpty()) continue;
                auto sub = std::make_unique<TSVO_SubLayerText>();
                sub->HG = subLayer->TopCalculated();
                sub->LG = subLayer->BottomCalculated();
                // The text stands at the remark depth but is sorted by the top of the sub-layer,
                // so the order follows the layering even where the remark depths do not.
                sub->BeiTiefe = subLayer->RemarkDepth();
                sub->SortTiefe = subLayer->TopCalculated();
                sub->TheText = text;
                AResSubs->Insert(std::move(sub));
            }
            return replacement;
        });
        // The sections have left the values of the last sub-layer in the shared record. It must be
        // filled with the main layer again before the rest of the macro is translated.
        fill(*layer, nullptr);
        // The record pointer stays empty because the runtime record is reused and gone when this
        // function returns.
        auto text = std::make_unique<TSVO_LayerText>(layer->Bottom(), nullptr);
        text->TheText = translate(rest);
        AResTxte.Insert(std::move(text));
    }
}

// A project field of the general data: made when missing (text 254, long name "Project: " + the text), its
// content overwritten.
struct TProjectField {
    QString Name;      // behind "%Project_"
    quint16 Text = 0;  // the long name's text; 0: the name itself
    QString Value;
    QString Dictionary;
};

void AddProjectField(TQClass_TableStructure& AGeneral, const TProjectField& AField) {
    const QString name = QStringLiteral("%Project_") + AField.Name;
    TQClass_FieldDefs* fields = AGeneral.GetFieldDefs();
    // An existing field keeps its definition and names; its content is written later by the
    // caller.
    if (fields->FindFieldIndex(name) >= 0) return;
    const QString longName =
        GetTextColon(2084) + QLatin1Char(' ') + (AField.Text ? GetText(AField.Text) : AField.Name);
    TQClass_FieldDef* field = fields->AddField(name, QStringLiteral("C"), 254, 0, fields->Count() + 1, 0, longName);
    if (!AField.Dictionary.isEmpty()) field->SetField_Dic(AField.Dictionary);
    // A field without a text number is known just by its own name, so there is nothing to
    // translate.
    if (!AField.Text) return;
    TQClass_LocalizeStrings* names = field->Field_LongLocalizeStrings();
    if (!names) return;
    // Walks the enum as numbers from German to Lithuanian and stores a long name for each language
    // that has both texts.
    for (int language = int(TResourceLanguage::gstr_german); language <= int(TResourceLanguage::gstr_lithuanian);
         ++language) {
        const auto resource = static_cast<TResourceLanguage>(language);
        const QString project = GetTextOfLanguage(2084, resource);
        const QString text = GetTextOfLanguage(AField.Text, resource);
        // With one of the two texts missing no name is stored, rather than half of one.
        if (!project.isEmpty() && !text.isEmpty()) names->SetString(resource, project + QLatin1Char(' ') + text);
    }
}

double NumberOrNaN(const TQClass_Record& ARecord, int AField) {
    // NaN marks a missing field, so that it cannot be mistaken for the depth 0.
    return AField < 0 ? std::nan("") : TextToFloatOrNaN(ARecord.GetValue(AField));
}

} // namespace

// ---- preparing a loaded object

void TQClass_QuarvoObjectGraphics::GENDATA_AddProjectInfo(TQClass_QuarvoObject& AQuarvoObject,
                                                          TQClass_Database& ADatabase) {
    // the project fields join the object's own general-data structure
    AQuarvoObject.TakeOwnObjectTypeDefinitions();
    const TQClass_DatabaseProjectsCache* projects = ADatabase.DatabaseProjectsCache();
    // The object's project ID selects the project. Without a project or a general-data structure
    // nothing is added, though the object has taken its own definitions by then.
    const TQClass_DatabaseProject* project =
        projects ? projects->FindProject(AQuarvoObject.Params()->ProjectID()) : nullptr;
    TQClass_TableStructure* general = AQuarvoObject.TABLES_FindGenDataStructure();
    if (!project || !general) return;
    const TQClass_ProjectParams& params = *project->ProjectParams();
    // These five exist for any project. The number is the text that makes up the long name, and a
    // creation date of 0 becomes an empty value.
    std::vector<TProjectField> fields = {
        {QStringLiteral("PRJ_ID"), 2050, params.PrjID(), {}},
        {QStringLiteral("PRJ_NAME"), 2051, params.PrjName(), {}},
        {QStringLiteral("PRJ_ALIAS"), 2052, params.PrjAlias(), {}},
        {QStringLiteral("PRJ_USER"), 2048, params.PrjAuthor(), {}},
        {QStringLiteral("PRJ_DATE"), 2053,
         params.PrjCreateDate() == 0 ? QString() : FormatDateTime(QStringLiteral("dd.mm.yyyy"), params.PrjCreateDate()),
         {}},
    };
    // An exception ends just the collecting of the extended parameters: fields pushed before it
    // stay in the list and are still added below.
    try {
        const TQClass_StringList* extended = params.EnhancedProjectParams();
        // An index behind the end of the list gives an empty text, so the field is still made,
        // without content.
        auto parameter = [extended](int AIndex) {
            return extended && AIndex < extended->Count() ? extended->GetString(AIndex) : QString();
        };
        const TQClass_TableStructures* structures = ADatabase.DatabaseStructures();
        const TQClass_TableStructure* manager =
            structures ? structures->TableStructureByDescriptor(QStringLiteral("PRJMGR")) : nullptr;
        // Two layouts of the extended parameters are possible. The first has four fixed fields
        // with known texts; the second takes its fields from the project manager's structure.
        if (manager && manager->GetFieldDefs()->HasExtendPrMgr_KovraE()) {
            fields.push_back({QStringLiteral("PRJ_REPORT"), 3362, parameter(0), {}});
            fields.push_back({QStringLiteral("PRJ_TITLE"), 7742, parameter(1), {}});
            fields.push_back({QStringLiteral("PRJ_CLIENT"), 7743, parameter(2), {}});
            fields.push_back({QStringLiteral("PRJ_GEOPOS"), 7744, parameter(3), QStringLiteral("Q1GEOZON")});
        } else if (manager) {
            const TQClass_FieldDefs* managerFields = manager->GetFieldDefs();
            // The fields behind PRJ_PATH match the extended parameters by position. With PRJ_PATH
            // at index 6, field 7 gets parameter 0 and field 8 parameter 1.
            const int path = managerFields->FindFieldIndex(QStringLiteral("PRJ_PATH"));
            for (int i = path + 1; i < managerFields->Count(); ++i)
                fields.push_back({managerFields->FieldDef(i)->Field_Name(), 0, parameter(i - path - 1), {}});
        }
    } catch (const std::exception&) {
        // the extended parameters are left out
    }
    // The order matters: first the fields join the structure, then the table's own structure
    // follows, and last the contents are set, which needs the fields to be there.
    for (const TProjectField& field : fields) AddProjectField(*general, field);
    // A table that carries a structure object of its own would not know the new fields, so the
    // extended structure is assigned to it.
    if (TQClass_Table* table = AQuarvoObject.TABLES_FindTable(general->GetStructureDescriptor());
        table && table->GetObjectAs<TQClass_TableStructure>(1))
        table->TableStructure()->AssignClass(general);
    // Runs over the whole list, so fields that existed before get the current project values as
    // well.
    for (const TProjectField& field : fields)
        AQuarvoObject.GENDATA_SetFieldContent(QStringLiteral("%Project_") + field.Name, field.Value, true);
}

// Lets the class data of the tables prepare itself and then provides a project-manager table with
// one record. It stops early when the project is not found or the table already has records, so a
// repeated call adds no second record.
void TQClass_QuarvoObjectGraphics::CLASSDATA_PrepareForGraphic(TQClass_QuarvoObject& AQuarvoObject,
                                                               TQClass_Database& ADatabase,
                                                               const QString& AUnitSystem) {
    // the graphic's structures join the object's own definitions
    AQuarvoObject.TakeOwnObjectTypeDefinitions();
    for (TQClass_Table* table : AQuarvoObject.ObjectDataTables())
        if (table && !table->EmptyTableClassData())
            if (TQ_Quarvo* classData = table->TableClassData())
                classData->QObjectClassData_PrepareForGraphic(&ADatabase, AUnitSystem);

    TQClass_DatabaseProject* project = ADatabase.PROJECT_Needed(AQuarvoObject.Params()->ProjectID());
    if (!project) return;
    const TQClass_ProjectParams& params = *project->ProjectParams();
    // The kind of project manager decides on the descriptor here and, at the end, on whether the
    // extended parameters are written.
    const bool extended = ADatabase.HasKOVRAEProjectManager();
    const QString descriptor = extended ? QStringLiteral("PRJMGR_KovraE") : QStringLiteral("PRJMGR");
    TQClass_TableStructure* structure = AQuarvoObject.TABLES_FindDataStructure(descriptor);
    // The structure is made just when the object has none, and then filled with the fields of the
    // system structure of the same descriptor.
    if (!structure) {
        TQClass_ObjectTypeDefinitions* definitions = AQuarvoObject.QuarvoObjectDefinitions();
        // The language number is limited to 0 to 12 before it becomes an enum value: -1 gives 0
        // and 20 gives 12. The unlimited number goes into the structure.
        structure = definitions->AddStructure_PrepareForGraphic(AQuarvoObject.ObjectDescriptor(), descriptor,
                                                                GetTextOfLanguage(10097, TResourceLanguage(
                                                                    qBound(0, AQuarvoObject.GetLanguageID(), 12))),
                                                                16, quint16(AQuarvoObject.GetLanguageID()), 0);
        if (const TQClass_TableStructure* system = GetSystemStructure(descriptor))
            structure->GetFieldDefs()->AddCollectionClassItems(system->GetFieldDefs());
    }
    TQClass_Table* table = AQuarvoObject.TABLES_TableNeeded(descriptor);
    // Existing project records are left as they are, even if the project has changed since.
    if (!table || table->RecordCount() > 0) return;
    TQClass_Record* record = table->AppendObjectRecord();
    auto set = [&](const char* AName, const QString& AValue) {
        // Names that the table does not have are skipped, so the same list of calls serves both
        // structures.
        if (const int index = table->FindFieldIndex(QLatin1String(AName)); index >= 0) record->SetValue(index, AValue);
    };
    set("PRJ_ID", AQuarvoObject.Params()->ProjectID());
    set("PRJ_NAME", params.PrjName());
    set("PRJ_ALIAS", params.PrjAlias());
    set("PRJ_OPT", QString::number(params.PrjOptions()));
    set("PRJ_USER", params.PrjAuthor());
    set("PRJ_DATE", params.PrjCreateDate() == 0 ? QString() : DateToStr(params.PrjCreateDate()));
    if (!extended) return;
    const TQClass_StringList* values = params.EnhancedProjectParams();
    const char* names[] = {"PRJ_REPORT", "PRJ_TITLE", "PRJ_CLIENT", "PRJ_GEOPOS", "PRJ_KXCLNT", "PRJ_KXCONT", "PRJ_KXLTP"};
    // Names and values match by position, and the shorter list ends the loop: four values fill
    // PRJ_REPORT to PRJ_GEOPOS and leave the other three fields unset.
    for (int i = 0; values && i < 7 && i < values->Count(); ++i) set(names[i], values->GetString(i));
}

// ---- layer texts

void TQClass_QuarvoObjectGraphics::ForEachLayer(
    const TQClass_Table& ATable,
    const std::function<void(TQClass_Record& ARecord, double ATop, double ABottom, bool ACounts)>& AVisit) {
    const TQClass_TableStructure* structure = ATable.TableStructure();
    const TQClass_TableDescription* description = structure->GetDescription();
    // Both depths live on from record to record: the range check is entered with top at the bottom
    // of the record before, and with 0 for the first one.
    double top = 0;
    double bottom = 0;
    const int count = ATable.GetTypeDependedRecordCount(-1);
    for (int i = 0; i < count; ++i) {
        TQClass_Record* record = ATable.FindTypeDependedRecord(i);
        // An index without a record leaves the running depths untouched.
        if (!record) continue;
        const bool counts = ATable.CheckLayerRecordRange(
            record, i, description->NullBasedLayers(), description->IsLayerDataTableWithComponents(),
            structure->GetDepthFromFldNr(), structure->GetDepthToFldNr(), top, bottom);
        // Records that do not count are visited too, with ACounts false. The texts ignore the
        // flag, while the pictures leave such records out.
        AVisit(*record, top, bottom, counts);
        // The bottom becomes the next top even after a record that did not count.
        top = bottom;
    }
}

// Gives nullptr when the data source is missing or is not a table, for instance a ground
// description.
TQClass_Table* TQClass_QuarvoObjectGraphics::LayerTable(const TQClass_QuarvoObject& AQuarvoObject,
                                                        const QString& ADataSource) {
    return dynamic_cast<TQClass_Table*>(AQuarvoObject.TABLES_FindLayerDataClass(ADataSource));
}

// The counterpart of LayerTable: the same lookup, but it gives a result just for a ground
// description. Callers use the outcome to choose their branch.
TQClass_UGL_Borehole* TQClass_QuarvoObjectGraphics::GroundDescription(const TQClass_QuarvoObject& AQuarvoObject,
                                                                      const QString& ADataSource) {
    return dynamic_cast<TQClass_UGL_Borehole*>(AQuarvoObject.TABLES_FindLayerDataClass(ADataSource));
}

bool TQClass_QuarvoObjectGraphics::LayerRangeOverlap(double A, double B, double C, double D, double& ALow,
                                                     double& AHigh) {
    // Forwarded so that drawing and geothermic layer query share one rule for overlapping ranges.
    return TQClass_LogLayerQueryGeothermic::LayerRangeOverlap(A, B, C, D, ALow, AHigh);
}

void TQClass_QuarvoObjectGraphics::LAYERS_CalculateMacro(TQClass_QuarvoObject& AQuarvoObject, TQClass_Table* ADataTable,
                                                         const QString& ATabDesc, int ATranslationID,
                                                         const QString& AUnitSystem, double AVon, double ABis,
                                                         bool AAuto, TSVO_TransOpts ATransOpts, const QString& AMacro,
                                                         double AAngleFactor, TSVO_LayerTexts& AResTxte,
                                                         TSVO_SubLayerTexts* AResSubs) {
    // A table passed in takes precedence. Without one the data source decides, and a ground
    // description takes its own path and returns. With one, ATabDesc serves below to find the
    // ground description behind the table.
    if (!ADataTable)
        if (auto* borehole = dynamic_cast<TQClass_UGL_Borehole*>(AQuarvoObject.TABLES_FindLayerDataClass(ATabDesc))) {
            GroundDescriptionTexts(AQuarvoObject, *borehole, ATranslationID, AUnitSystem, AVon, ABis, AAuto, ATransOpts,
                                   AMacro, AAngleFactor, AResTxte, AResSubs);
            return;
        }
    TQClass_Table* table = ADataTable ? ADataTable : LayerTable(AQuarvoObject, ATabDesc);
    if (!table) return;
    const TQClass_TableStructure* structure = table->TableStructure();
    const TQClass_FieldDef* depthToField = structure->GetDepthToFld();
    const int decimals = depthToField ? depthToField->GetLayoutUnitSystemDisplayDecimals() : 2;
    const double elevation = AQuarvoObject.GENDATA_GetElevation();
    // the object's own language, which each record's translation would look up again
    const int language = ATranslationID == GlobalTranslationLanguage ? AQuarvoObject.GetLanguageID() : ATranslationID;
    TLTO_CalculatedLocTypeVars vars;
    // a layer table made from a ground description (TQClass_UGL_LayerData::CreateQuarvoLayerTable) names the main
    // layer of each record by its index in the layer id
    const TQClass_UGL_Borehole* borehole = ADataTable ? GroundDescription(AQuarvoObject, ATabDesc) : nullptr;
    const TQClass_UGL_LayerData* layers = borehole ? borehole->LayerData() : nullptr;
    const int layerID = structure->GetDepthLayerIDFld();
    // every existing record gets its text, whether it counts or not
    ForEachLayer(*table, [&](TQClass_Record& ARecord, double ATop, double ABottom, bool) {
        double low = 0;
        double high = 0;
        // The overlap decides just whether the layer gets a text. The text keeps the full depths
        // of the layer, so low and high are not used further.
        if (!AAuto && !LayerRangeOverlap(ATop, ABottom, AVon, ABis, low, high)) return;
        vars.SetLAYERInfo(ATop, ABottom, elevation, AAngleFactor, decimals);
        // The depths and the ground description must be in the variables before the macro is
        // calculated, since it reads them through a pointer. Without an ID field the ground
        // description variables are left alone.
        if (layers && layerID >= 0)
            SetGroundDescriptionVars(vars, layers->Layer(TextToIntOrZero(ARecord.GetValue(layerID))));
        LAYERS_CalculateRecordMacro(AQuarvoObject, *table, ARecord, ATop, ABottom, AMacro, language, AUnitSystem,
                                    &vars, ATransOpts, AResTxte, AResSubs);
    });
    // Texts of the other table types were added in record order, which need not be the depth
    // order.
    if (!IsLayerTableType(structure->GetDescription()->Tab_Type())) AResTxte.SortUp();
}

// Adds one text for the layer. The sections are replaced first, each with the component records it
// needs, and the resulting macro is then translated with the main record. Component texts that
// stay inline therefore pass through this second translation as well.
void TQClass_QuarvoObjectGraphics::LAYERS_CalculateRecordMacro(
    TQClass_QuarvoObject& AQuarvoObject, TQClass_Table& ATable, TQClass_Record& ARecord, double AHG, double ALG,
    const QString& AMacro, int ATranslationID, const QString& AUnitSystem, const TLTO_CalculatedLocTypeVars* ACalcVars,
    TSVO_TransOpts ATransOpts, TSVO_LayerTexts& AResTxte, TSVO_SubLayerTexts* AResSubs) {
    TQClass_TableStructure* structure = ATable.TableStructure();
    auto translate = [&](const QString& AText, TQClass_Record* ARecordToUse) {
        int kind = 0;
        return AQuarvoObject.TRANSLATE_RecordData(AText, ATranslationID, AUnitSystem, ARecordToUse, structure,
                                                  ACalcVars, kind, QString(), ATransOpts);
    };
    // Sections are repeated per component just for tables that have components and both the layer
    // ID and the counter field.
    const bool components = structure->GetDescription()->IsLayerDataTableWithComponents();
    const int idField = structure->GetDepthLayerIDFld();
    const int counterField = structure->GetDepthLayerCntFld();
    const int depthFrom = structure->GetDepthFromFldNr();
    const int depthTo = structure->GetDepthToFldNr();
    // the text of a component, with its place in the layer
    auto addSub = [&](const TQClass_Record& AComponent, QString AText) {
        while (AText.startsWith(QLatin1Char('\r'))) AText.remove(0, 1);
        // A component whose text was nothing but carriage returns gets no entry.
        if (AText.isEmpty()) return;
        auto sub = std::make_unique<TSVO_SubLayerText>();
        const double from = NumberOrNaN(AComponent, depthFrom);
        const double to = NumberOrNaN(AComponent, depthTo);
        const bool hasFrom = !std::isnan(from);
        const bool hasTo = !std::isnan(to);
        // A component without a depth of its own borrows the missing bound from its layer.
        sub->HG = hasFrom ? from : AHG;
        sub->LG = hasTo ? to : ALG;
        if (hasFrom && hasTo) {
            // With both depths the text stands in the middle and is sorted by the top: a component
            // from 3 to 5 stands at 4 and is sorted by 3.
            sub->BeiTiefe = from + (to - from) / 2;
            sub->SortTiefe = from;
        } else if (!hasFrom && !hasTo) {
            // Without any depth the component is placed at the top of its layer.
            sub->BeiTiefe = AHG;
            sub->SortTiefe = AHG;
        } else {
            double depth = hasFrom ? from : to;
            // A single depth on the layer's bottom is also where the next layer begins. Moving it
            // up a little, from 6 to 5.999, sorts the text before those of the next layer.
            if (depth == ALG) depth -= 0.001;
            sub->BeiTiefe = depth;
            sub->SortTiefe = depth;
        }
        sub->TheText = AText;
        AResSubs->Insert(std::move(sub));
    };

    const QString macro = ReplaceSections(AMacro, [&](const QString& AInner) {
        // Without components a section is simply translated once with the main record.
        if (!components || idField < 0 || counterField < 0) return translate(AInner, &ARecord);
        QString replacement;
        const int layer = TextToIntOrZero(ARecord.GetValue(idField));
        // Searches the whole table, since nothing here relies on the components standing directly
        // behind their layer.
        for (int i = 0; i < ATable.RecordCount(); ++i) {
            TQClass_Record* component = ATable.GetRecord(i);
            // Counter 0 marks the main record itself. For layer 3 the records (ID 3, counter 0),
            // (3, 1), (3, 2) and (4, 1) yield the second and the third.
            if (TextToIntOrZero(component->GetValue(counterField)) == 0 ||
                TextToIntOrZero(component->GetValue(idField)) != layer)
                continue;
            const QString text = translate(AInner, component);
            if (text.isEmpty()) continue;
            if (AResSubs)
                addSub(*component, text);
            else
                replacement += text;
        }
        return replacement;
    });
    // The text refers to the record without owning it, so the record has to outlive it. A layer
    // whose text turns out empty still gets its entry.
    auto text = std::make_unique<TSVO_LayerText>(ALG, &ARecord);
    text->TheText = translate(macro, &ARecord);
    AResTxte.Insert(std::move(text));
}

// The variant for a single record outside a drawing: it works out the depths itself, uses the
// angle factor 1 and returns the text instead of collecting it. A missing table or record gives an
// empty text.
QString TQClass_QuarvoObjectGraphics::LAYERS_CalculateRecordMacro(TQClass_QuarvoObject& AQuarvoObject,
                                                                 TFieldUnitType AFieldUnitType,
                                                                 const QString& AUnitSystem, TQClass_Table* ATable,
                                                                 TQClass_Record* ARecord, const QString& AMacro,
                                                                 int ATranslationID, TSVO_TransOpts ATransOpts) {
    if (!ATable || !ARecord) return QString();
    double top = 0;
    double bottom = 0;
    ATable->GetLayerTopBottom(ARecord, top, bottom);
    const TQClass_FieldDef* depthTo = ATable->TableStructure()->GetDepthToFld();
    TLTO_CalculatedLocTypeVars vars;
    vars.SetLAYERInfo(top, bottom, AQuarvoObject.GENDATA_GetElevation(), 1.0,
                      depthTo ? depthTo->GetNumericDisplayDecimals(AFieldUnitType, AUnitSystem) : 2);
    TSVO_LayerTexts texts;
    // Without a list for components their texts are joined into the layer text, so the one entry
    // holds everything.
    LAYERS_CalculateRecordMacro(AQuarvoObject, *ATable, *ARecord, top, bottom, AMacro, ATranslationID, AUnitSystem,
                                &vars, ATransOpts, texts, nullptr);
    return texts.Count() > 0 ? texts.At(0)->TheText : QString();
}

// ---- layer signs

void TQClass_QuarvoObjectGraphics::LAYERS_LayerSignFromParts(const TWBO_GAnteile& AParts, const QString& ASignTable,
                                                            TLayerSignType ASignType, TLayerSign& ASign) {
    // The parts are expected by falling OriZahl, as AddAnteil inserts them. Three passes follow:
    // main signs with their arrangement codes, sub signs from the weaker parts, and overlay signs.
    // Each sign list has a fixed size, and what does not fit is dropped.
    ASign.Reset();
    const bool columns =
        ASignType == TLayerSignType::dlogst_maincols || ASignType == TLayerSignType::dlogst_mainprozent;
    // The first sign number alone decides. Overlay parts are kept out of the main signs and picked
    // up in the last pass.
    auto isOverlay = [&](const TWBO_GA& APart) {
        const int type = SignTypeByNumber(ASignTable, APart.SignNo1);
        return type == 10 || type == 11;
    };
    // A percentage of 100 makes a part main whatever its intensity, so a part can be main and
    // strong at once.
    auto isMain = [](const TWBO_GA& APart) { return APart.Intensity == 10 || APart.SignProz == 100; };
    auto isStrong = [](const TWBO_GA& APart) { return APart.Intensity >= 11 && APart.Intensity <= 14; };

    // main signs, with the OriZahl of each position taken
    std::vector<int> positions;
    // The number of positions grows with each call, even when no new slot is filled. It therefore
    // counts the places taken, and MainSignsC the slots in use.
    auto addMain = [&](int AIndex, const TWBO_GA& APart) {
        // A first part with OriZahl 14 and sign number 0 holds colours without a sign. The next
        // sign moves into its slot and keeps those colours: if sign 5 follows, slot 0 gets index 5
        // and MainSignsC stays 1.
        if (ASign.MainSignsC > 0 && positions.front() == 14 && ASign.MainSigns[0].Index == 0) {
            ASign.MainSigns[0].Index = AIndex;
            ASign.MainSigns[0].Quantity = 0;
        } else if (ASign.MainSignsC < 4) {
            ASign.MainSigns[ASign.MainSignsC++] = {AIndex, 0, APart.BackC, APart.SignC, APart.RelWide, APart.RelStart};
        }
        positions.push_back(APart.OriZahl);
    };
    bool strongSeen = false;
    bool category12Seen = false;
    for (int i = 0; i < AParts.Count() && positions.size() < 4; ++i) {
        const TWBO_GA& part = *AParts.At(i);
        if (isOverlay(part)) continue;
        // Column types take main and strong parts alike. Otherwise intensity 11 or 12 shuts out
        // later main parts, and 12 also later strong ones: from 12, 11, 10 just the 12 is taken,
        // from 11, 10 just the 11, but from 13, 10 both.
        const bool taken = (columns && (isMain(part) || isStrong(part))) || (isMain(part) && !strongSeen) ||
                           (isStrong(part) && !category12Seen);
        if (!taken) continue;
        addMain(part.SignNo1, part);
        // The second sign number takes a place of its own and is dropped when the four places are
        // used up.
        if (part.SignNo2 > 0 && positions.size() < 4) addMain(part.SignNo2, part);
        // The legend gets one entry per part, even if the part brought two signs.
        if (ASign.MainLegendSignsC < 4) part.ToLegendSign(ASign.MainLegendSigns[ASign.MainLegendSignsC++]);
        // The flags are set after the part was taken, so it shuts out later parts and not itself.
        if (part.Intensity == 11 || part.Intensity == 12) strongSeen = true;
        if (part.Intensity == 12) category12Seen = true;
    }

    // arrangement codes
    int start = 0;
    // A first part with OriZahl 13 gets a code of its own, and the others are arranged as if it
    // were not there: of three signs, the last two go through the case for two.
    if (!positions.empty() && positions.front() == 13 && ASign.MainSignsC > 0) {
        ASign.MainSigns[0].Quantity = 5;
        start = 1;
    }
    auto quantity = [&](int AIndex) -> quint8& { return ASign.MainSigns[start + AIndex].Quantity; };
    // Outside the column types the signs A, B, C end up as A, C, B. The codes move along, but both
    // are 4, so just the signs change places.
    auto swapSecondAndThird = [&] {
        if (!columns) std::swap(ASign.MainSigns[start + 1], ASign.MainSigns[start + 2]);
    };
    switch (ASign.MainSignsC - start) {
    case 1:
        quantity(0) = 1;
        break;
    case 2: {
        const size_t second = size_t(start + 1);
        // An OriZahl of 10 or more at the second place gives both signs the code 3; a lower one
        // gives 2 to the first and 4 to the second.
        const bool strongSecond = second < positions.size() && positions[second] >= 10;
        quantity(0) = strongSecond ? 3 : 2;
        quantity(1) = strongSecond ? 3 : 4;
        break;
    }
    case 3:
        quantity(0) = 3;
        quantity(1) = 4;
        quantity(2) = 4;
        swapSecondAndThird();
        break;
    case 4:
        if (start != 0) break;
        for (int i = 0; i < 4; ++i) quantity(i) = 4;
        swapSecondAndThird();
        break;
    default:
        break;
    }

    // sub signs
    if (!category12Seen)
        for (int i = 0; i < AParts.Count(); ++i) {
            // This pass runs just when no part of intensity 12 was taken; such a part suppresses
            // the sub signs altogether.
            const TWBO_GA& part = *AParts.At(i);
            if (part.Intensity >= 10 || part.SignProz == 0) continue;
            // A weak part with exactly 100 percent qualifies as a main sign above, so it is listed
            // here just when a part of intensity 11 or 12 was taken.
            if (part.SignProz > 100 || (part.SignProz == 100 && !strongSeen)) continue;
            if (ASign.SubSignsC < 6) part.ToSubSign(ASign.SubSigns[ASign.SubSignsC++]);
            if (ASign.SubLegendSignsC < 6) part.ToLegendSign(ASign.SubLegendSigns[ASign.SubLegendSignsC++]);
        }

    // overlay signs
    for (int i = 0; i < AParts.Count(); ++i) {
        const TWBO_GA& part = *AParts.At(i);
        // Overlays are stored as bare sign numbers, at most four of them, and just from parts that
        // count as main.
        if (isOverlay(part) && isMain(part) && ASign.AddSignsC < 4) ASign.AddSigns[ASign.AddSignsC++] = part.SignNo1;
    }
}

// Both results are reset first, so a record without sign parts leaves an empty sign and not the
// one of the call before. The consistency references are handed to the cutting step and do not
// depend on a sign being formed.
void TQClass_QuarvoObjectGraphics::LAYERS_CalculateLayerSign(TQClass_QuarvoObject& AQuarvoObject,
                                                            const TQClass_Record* ARecord,
                                                            const TQClass_TableStructure* AStructure, quint8 ATRCDrv,
                                                            quint8 ATextTRC, quint8 ALevel, TLayerSignType ASignType,
                                                            TLayerSign& ASign, TConsistencyRefs& ARefs) {
    ARefs = TConsistencyRefs{};
    ASign.Reset();
    TWBO_GAnteile parts;
    AQuarvoObject.LAYERS_CalulateRecordSignParts(ARecord, AStructure, ATRCDrv, ATextTRC, ALevel, parts, ARefs);
    if (parts.Count() == 0) return;
    // Without the translation types the sign table has no name, and the parts are still arranged.
    const QString signTable = GlobalTranslationTypes ? GlobalTranslationTypes->GetSignTable(ATRCDrv) : QString();
    LAYERS_LayerSignFromParts(parts, signTable, ASignType, ASign);
}

// ---- layer pictures

void TQClass_QuarvoObjectGraphics::GroundTypeLayerSign(TQClass_QuarvoObject& AQuarvoObject,
                                                       const TQClass_UGL_GroundType& AGroundType,
                                                       const TSVO_PictureSettings& ASettings, quint8 ALevel,
                                                       TLayerSign& ASign, TConsistencyRefs& ARefs) {
    ASign.Reset();
    ARefs = {};
    // A ground type has no table record, so a temporary structure and record are made for it. Both
    // are owned here and must live until the sign is calculated, as they are passed on as plain
    // pointers.
    std::unique_ptr<TQClass_TableStructure> structure;
    std::unique_ptr<TQClass_Record> record;
    // When they cannot be made, the caller gets the empty sign and references set above.
    if (!AGroundType.CreateStructureAndRuntimeRecord(structure, record) || !structure || !record) return;
    LAYERS_CalculateLayerSign(AQuarvoObject, record.get(), structure.get(), ASettings.ATRCDrv, ASettings.TextTrc,
                              ALevel, ASettings.BSDrawTrc, ASign, ARefs);
}

// Adds to APictures without clearing it, and reads range, translation and sign type from its
// Settings, which must be set beforehand. The result tells whether the list holds pictures,
// including those it had before the call.
bool TQClass_QuarvoObjectGraphics::LAYERS_CalculateTablePictures(TQClass_QuarvoObject& AQuarvoObject,
                                                                const QString& ATabDesc, quint8 ALevel,
                                                                TSVO_LayerPics& APictures, qint32& ABreakProz) {
    // Stays at 60 just when no layer data is found: a ground description sets 73, and a table
    // calculates its own value.
    ABreakProz = 60;
    const TSVO_PictureSettings& settings = APictures.Settings;
    // The ground description is tried first and has its own way of making pictures; the reduction
    // of the sub-pictures is shared with the tables.
    if (const TQClass_UGL_Borehole* borehole = GroundDescription(AQuarvoObject, ATabDesc)) {
        ABreakProz = 73;
        GroundDescriptionPictures(AQuarvoObject, *borehole, ALevel, APictures);
        ReduceSubPictures(APictures);
        return APictures.Count() > 0;
    }
    TQClass_Table* table = LayerTable(AQuarvoObject, ATabDesc);
    if (!table) return APictures.Count() > 0;
    const TQClass_TableStructure* structure = table->TableStructure();
    const TQClass_TableDescription* description = structure->GetDescription();
    ABreakProz = structure->CalcBreakProz(ALevel);
    const int depthTo = structure->GetDepthToFldNr();
    const int idField = structure->GetDepthLayerIDFld();
    auto sign = [&](const TQClass_Record* ARecord, TLayerSign& ASign, TConsistencyRefs& ARefs) {
        LAYERS_CalculateLayerSign(AQuarvoObject, ARecord, structure, settings.ATRCDrv, settings.TextTrc, ALevel,
                                  settings.BSDrawTrc, ASign, ARefs);
    };
    // the intermediate layers of VARNOBAY: the code behind the depth-to field tells how a layer is drawn
    const TQClass_Dictionary* layerKinds = nullptr;
    // For other objects layerKinds stays empty, which switches off the intermediate layers below.
    // The bounds check comes first because the code is read from the field one behind the depth-to
    // field.
    if (SameText(AQuarvoObject.ObjectDescriptor(), QStringLiteral("VARNOBAY")) && depthTo >= 0 &&
        depthTo + 1 < structure->GetFieldDefs()->Count() && QuarvoDictionaryRegistration)
        layerKinds = QuarvoDictionaryRegistration->GetDictionaryByDescriptor(
            structure->GetFieldDefs()->FieldDef(depthTo + 1)->Field_Dic());
    auto graphicOf = [&](const TQClass_Record& ARecord) -> const TQClass_DictionaryCodeGraphic* {
        // Uses layerKinds without a check, so this may be called just when the dictionary was
        // found; both calls below depend on that.
        const TQClass_DictionaryCode* code = layerKinds->Codes()->FindCode(ARecord.GetValue(depthTo + 1), false);
        const TQClass_DictionaryCodeDef* def = code ? code->CodeDefs()->FindCodeDef(settings.ATRCDrv) : nullptr;
        return def ? def->Graphic() : nullptr;
    };
    const int shareField = table->FindFieldIndex(QStringLiteral("SBESTPROZ"));
    const int orderField = table->FindFieldIndex(QStringLiteral("SBESTFOLGE"));

    ForEachLayer(*table, [&](TQClass_Record& ALayer, double ATop, double ABottom, bool ACounts) {
        TQClass_Record* record = &ALayer;
        // With AutoRange the overlap is not evaluated and these full bounds remain; otherwise the
        // overlap supplies the bounds of the picture.
        double low = ATop;
        double high = ABottom;
        if (ACounts &&
            (settings.AutoRange || LayerRangeOverlap(ATop, ABottom, settings.Von, settings.Bis, low, high))) {
            auto picture = std::make_unique<TSVO_LayerPic>(low, high);
            sign(record, picture->FillSign, picture->Konsistenz);
            if (const TQClass_DictionaryCodeGraphic* graphic = layerKinds ? graphicOf(*record) : nullptr) {
                const int type = graphic->GraphicType();
                // A graphic type above 3 has no draw type here, so the picture keeps its default,
                // but its components are still collected.
                if (type <= 3) picture->DrawType = static_cast<TSVO_LayerDrawType>(type);
                if (type != 0)
                    for (int r = 0; r < table->RecordCount(); ++r) {
                        TQClass_Record* other = table->GetRecord(r);
                        const TQClass_DictionaryCodeGraphic* otherGraphic = other == record ? nullptr : graphicOf(*other);
                        if (!otherGraphic || (otherGraphic->GraphicType() != 1 && otherGraphic->GraphicType() != 2) ||
                            TextToIntOrZero(other->GetValue(idField)) != TextToIntOrZero(record->GetValue(idField)))
                            continue;
                        auto component = std::make_unique<TSVO_ComponentPic>();
                        component->DrawType = otherGraphic->GraphicType() == 1 ? TSVO_ComponentDrawType::svocdt_symbol
                                                                               : TSVO_ComponentDrawType::svocdt_layer;
                        // Components keep their own depths and are not cut to the range of the
                        // drawing.
                        table->GetLayerTopBottom(other, component->HG, component->LG);
                        component->SymbolNr = otherGraphic->SymbolNumber();
                        TConsistencyRefs refs;
                        sign(other, component->FillSign, refs);
                        component->BuildLegendTextFromFillSign();
                        int share = 0;
                        // Just a whole number from 0 to 100 is accepted. An empty field, other
                        // text or 120 gives -1, the mark for an unknown share.
                        const bool known = shareField >= 0 && TryStrToInt(other->GetValue(shareField), share) &&
                                           share >= 0 && share <= 100;
                        component->Anteil = known ? share : -1;
                        component->Folge = orderField >= 0 ? TextToIntOrZero(other->GetValue(orderField)) : 0;
                        // The list is made with the first component, so a layer without components
                        // has none. The share must be set before the insertion, because the list
                        // is sorted by it.
                        picture->SubPicsNeeded().Insert(std::move(component));
                    }
            }
            APictures.Add(std::move(picture));
        }
    });
    if (!IsLayerTableType(description->Tab_Type())) {
        // Sorting has to come first, as AdjustHG takes each top from the bottom of the picture
        // before it.
        APictures.SortUp();
        APictures.AdjustHG();
    }
    ReduceSubPictures(APictures);
    return APictures.Count() > 0;
}

// Drops small shares, then surplus components, then scales the rest. With a minimum of 10, a
// maximum count of 2 and the shares 60, 30, 20 and 5, the 5 falls out, 60 and 30 remain and become
// 67 and 33. Since the list is sorted by falling share, the cut hits the smallest and the unknown
// ones.
void TQClass_QuarvoObjectGraphics::ReduceSubPictures(TSVO_LayerPics& APictures) {
    for (TSVO_LayerPic* picture : APictures)
        if (picture->SubPics && picture->SubPics->Count() > 0 &&
            picture->SubPics->EntferneAnteile(APictures.MinInterPercent) > 0) {
            picture->SubPics->Truncate(APictures.MaxInterCount);
            picture->SubPics->NormiereZu100();
        }
}

// Makes one picture per layer that has ground types. One ground type puts its sign on the picture
// itself; several turn it into an interbedded layer with a sub-picture for each, whose shares the
// caller then evens out: three give 33 each.
void TQClass_QuarvoObjectGraphics::GroundDescriptionPictures(TQClass_QuarvoObject& AQuarvoObject,
                                                             const TQClass_UGL_Borehole& ABorehole, quint8 ALevel,
                                                             TSVO_LayerPics& APictures) {
    const TSVO_PictureSettings& settings = APictures.Settings;
    const TQClass_UGL_LayerData* layerData = ABorehole.LayerData();
    for (int l = 0; layerData && l < layerData->LayerCount(); ++l) {
        const TQClass_UGL_Layer* layer = layerData->Layer(l);
        if (!layer) continue;
        // These bounds stay in force with AutoRange; otherwise the overlap replaces them, and the
        // sub-pictures get the same ones.
        double low = layer->Top();
        double high = layer->Bottom();
        if (!settings.AutoRange &&
            !LayerRangeOverlap(layer->Top(), layer->Bottom(), settings.Von, settings.Bis, low, high))
            continue;
        const TQClass_UGL_Description* description = layer->UGL_Description();
        const TQClass_UGL_GroundTypes* types = description ? description->UGL_GroundTypes() : nullptr;
        // Without ground types the loop below does not run and the layer gets no picture.
        const int count = types ? types->Count() : 0;
        // Empty until the first ground type has made the picture; the loop uses this to tell the
        // first type from the rest, and addSubPicture needs it set.
        TSVO_LayerPic* picture = nullptr;
        // an interbedded layer shows each ground type as a sub-picture of the layer's range
        auto addSubPicture = [&](const TLayerSign& ASign) {
            auto sub = std::make_unique<TSVO_ComponentPic>();
            sub->DrawType = TSVO_ComponentDrawType::svocdt_layer;
            sub->HG = low;
            sub->LG = high;
            sub->FillSign = ASign;
            if (ASign.MainLegendSignsC > 0) sub->LegendText = ASign.MainLegendSigns[0].LegendText;
            // Ground types carry no percentage, so the share is unknown and later counts as an
            // equal part.
            sub->Anteil = -1;
            picture->SubPicsNeeded().Insert(std::move(sub));
        };
        for (int g = 0; g < count; ++g) {
            TLayerSign sign;
            TConsistencyRefs refs{};
            // A missing ground type still takes part, with an empty sign, so it counts towards the
            // interbedding.
            if (const TQClass_UGL_GroundType* type = types->GroundType(g))
                GroundTypeLayerSign(AQuarvoObject, *type, settings, ALevel, sign, refs);
            if (picture) {
                addSubPicture(sign);
                continue;
            }
            auto made = std::make_unique<TSVO_LayerPic>(low, high);
            made->FillSign = sign;
            made->Konsistenz = refs;
            // Noted before the ownership passes to the list, because made is empty after Add.
            picture = made.get();
            APictures.Add(std::move(made));
            if (count > 1) {
                picture->DrawType = TSVO_LayerDrawType::svoldt_interbedding;
                // With several ground types the sign of the first moves from the layer into a
                // sub-picture like the others. The consistency references of the first type stay
                // on the layer.
                picture->FillSign.Reset();
                addSubPicture(sign);
            }
        }
    }
}

// Combines two runs over the same layers: signs from SignLevel and background colours from
// BackColorLevel. Pictures and sub-pictures are matched by index, so both runs have to produce the
// same sequence.
bool TQClass_QuarvoObjectGraphics::LAYERS_CalculateMergedTablePictures(TQClass_QuarvoObject& AQuarvoObject,
                                                                      const QString& ATabDesc,
                                                                      TSVO_LayerPics& AResDINPic) {
    const TSVO_PictureSettings& settings = AResDINPic.Settings;
    // Without merging a single run with MergeLevel gives signs and colours together.
    if (!settings.DoMerge)
        return LAYERS_CalculateTablePictures(AQuarvoObject, ATabDesc, settings.MergeLevel, AResDINPic,
                                             AResDINPic.BreakProz);
    const bool made =
        LAYERS_CalculateTablePictures(AQuarvoObject, ATabDesc, settings.SignLevel, AResDINPic, AResDINPic.BreakProz);
    if (!made) return false;
    TSVO_LayerPics backs;
    // The second run must work with the same range and the same limits for sub-pictures, otherwise
    // the indices would not belong to the same layers.
    backs.AssignProperties(AResDINPic);
    // A local value takes the break percentage of the second run, so that the one from the sign
    // run stays in the result.
    qint32 breakProz = 0;
    LAYERS_CalculateTablePictures(AQuarvoObject, ATabDesc, settings.BackColorLevel, backs, breakProz);
    for (int i = 0; i < AResDINPic.Count(); ++i) {
        TSVO_LayerPic* picture = AResDINPic.At(i);
        const TSVO_LayerPic* back = i < backs.Count() ? backs.At(i) : nullptr;
        // A picture without a counterpart gets a white background.
        picture->FillSign.MergeSignAndBackColor(back ? back->FillSign.GetMainBackColor() : LayerSignWhite);
        // Sub-pictures are merged just when both runs have some; otherwise they keep the colours
        // of the sign run.
        if (!picture->SubPics || picture->SubPics->Count() == 0 || !back || !back->SubPics ||
            back->SubPics->Count() == 0)
            continue;
        // Sub-pictures beyond the end of the shorter background list become white, like the layers
        // above.
        for (int j = 0; j < picture->SubPics->Count(); ++j)
            picture->SubPics->At(j)->FillSign.MergeSignAndBackColor(
                j < back->SubPics->Count() ? back->SubPics->At(j)->FillSign.GetMainBackColor() : LayerSignWhite);
    }
    return made;
}

} // namespace quarvo
