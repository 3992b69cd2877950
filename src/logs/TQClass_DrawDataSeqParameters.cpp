// The parameter lists that the property pages of the data-sequence column offer: the data sequences, sample,
// layer and general-data fields of the edited series' object, the object-type parameters of its macros and
// selectors, and the list entries of selectors and parameters. Without an object every list stays empty and the page
// shows the hint 2715.
#include "logs/TQClass_DrawDataSeq.h"

#include "base/QuarvoTexts.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "elements/TQClass_QReportCells.h"
#include "logs/TQClass_AngleParam.h"
#include "logs/TQClass_DataSeqSerieParams.h"
#include "logs/TQClass_DataSeqSeries.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/StringList.h"
#include "runtime/Q3_TCIdentifiers.h"
#include "tables/TQClass_Selectors.h"

namespace quarvo {

namespace {

// Text numbers for GetText. Those used in this source for list entries are put in parentheses
// where they are added, except TextListNone, which appears as it is.
constexpr quint16 TextAutomatic = 1038;
constexpr quint16 TextNone = 1810;
constexpr quint16 TextListNone = 1326;
constexpr quint16 TextNotChosen = 3343;
constexpr quint16 HintNoObject = 2715;
constexpr quint16 TextAllDataTypes = 3325;
// Table types travel through AddParameterList as decimal text in ATable and are turned back with
// toInt, so 9 is passed as "9".
constexpr int SampleTableType = 9;
constexpr int LayerTableType = 2;

} // namespace

// The int argument is ignored: every list gets the same hint, the one BuildParameterTree also
// reports.
QString TQClass_DrawDataSequence::TabList_GetInfoHint(int) const {
    return GetText(HintNoObject);
}

QString TQClass_DrawDataSequence::GetEmptyParameterTVName() const {
    return QLatin1Char('(') + GetText(TextAutomatic) + QLatin1Char(')');
}

// Finds the object whose fields are offered and tells where the series takes its parameter from.
// Both flags are cleared first, so a missing series or parameter definition leaves them false. The
// result is null when there is no entry at the index or the entry holds no loaded object.
TQClass_QuarvoObject* TQClass_DrawDataSequence::ParameterContext(TQ_Quarvo* AEdited, bool& AFromQuery,
                                                                 bool& AFromMeasurement) {
    AFromQuery = false;
    AFromMeasurement = false;
    auto* serie = AEdited ? AEdited->GetParentClassSelf<TQClass_DataSeqSerie>() : nullptr;
    int index = 0;
    if (serie) {
        // MFrameObjIndex counts from 1 and DATA_GetObject from 0, so 3 becomes 2. A series showing
        // all objects is represented by the first one, as is an edited item without a series. The
        // cast comes before the subtraction, so an index of 0 gives -1.
        index = serie->ShowAllMFrameObjects() ? 0 : int(serie->MFrameObjIndex()) - 1;
        AFromQuery = serie->ParamDef() && serie->ParamDef()->ParamFromQuery();
        AFromMeasurement = serie->ParamDef() && serie->ParamDef()->ParamFromMeasurement();
    }
    TQClass_LoadedQuarvoObject* entry = DATA_GetObject(index);
    return entry ? entry->LoadedObject : nullptr;
}

// Adds one kind of list to the tree. What ATable means depends on AList: a table type as text, a
// query name, a selection object or a data type. Several kinds ignore APrefix or AOptions. A kind
// that needs the object's definitions or the measurement description adds nothing when that is
// null.
void TQClass_DrawDataSequence::AddParameterList(TQClass_QuarvoObject& AObject, TDataSeqParamList AList,
                                                quint32 AOptions, TQClass_QuarvoTree* ATree, const QString& APrefix,
                                                const QString& ATable) {
    const auto options = TLTO_BuildFieldListOptions::FromUInt64(AOptions);
    const TQClass_ObjectTypeDefinitions* definitions = AObject.QuarvoObjectDefinitions();
    const QString type = AObject.ObjectDescriptor();
    const TQClass_MeasurementDescription* description = DATA_GetMeasurementDescription();
    switch (AList) {
    case TDataSeqParamList::dspl_DataSequences:
        AObject.DATASEQ_BuildParameters(ATree, nullptr, options, INFO_UnitSystem());
        break;
    case TDataSeqParamList::dspl_SampleFields: {
        QString investigationType;
        // The call needs a string to refer to; it starts empty and is not read afterwards.
        AObject.DATASEQ_BuildSampleParameters(ATree, nullptr, investigationType);
        break;
    }
    case TDataSeqParamList::dspl_LayerFields:
        AObject.DATASEQ_BuildLayerParameters(ATree, nullptr);
        break;
    case TDataSeqParamList::dspl_ObjectTypeParameters:
    case TDataSeqParamList::dspl_GeneralData:
        // General data and object-type parameters take the same path and differ only in the
        // options, prefix and table the caller passes.
        if (definitions) definitions->BuildObjectTypeParameters(ATree, nullptr, type, ATable, -1, -1, options, APrefix);
        break;
    case TDataSeqParamList::dspl_InvTypeParameters: {
        // the object type's lists also without a measurement description; with one, and asked for, the measurement
        // parameters of the inventory type follow
        const QString invType =
            definitions ? definitions->BuildInvTypeParameters(ATree, type, ATable.toInt(), options) : QString();
        // Here the raw bits of AOptions count, not the converted set. For 416 (0x1A0) and 384
        // (0x180) both 0x80 and 0x100 are set, so the measurement parameters follow with 0x4100,
        // which is the 16640 used for the plain measurement lists. Without 0x100 it would be
        // 0x4000. Null definitions leave invType empty and end the case here.
        if (description && !invType.isEmpty() && (AOptions & 0x80))
            description->GUI_COMPLEX_BuildParameters(
                ATree, nullptr, invType, QString(),
                TLTO_BuildFieldListOptions::FromUInt64((AOptions & 0x100) ? 0x4100u : 0x4000u));
        break;
    }
    case TDataSeqParamList::dspl_QueryStructures:
        // ATable names the frame's source query
        AddQueryTemplateStructures(ATable, ATree, int(AOptions));
        break;
    case TDataSeqParamList::dspl_Measurement:
        // ATable is the table type; an object without an inventory type of that table has no such parameters
        if (const QString invType = AObject.INVID_GetTableInvType(ATable.toInt()); description && !invType.isEmpty())
            description->GUI_COMPLEX_BuildParameters(ATree, nullptr, invType, APrefix, options);
        break;
    case TDataSeqParamList::dspl_MesSelector:
        // Neither prefix nor options reach this list; only the selection object in ATable matters.
        if (description) description->GUI_BuildSelectorParameters(ATree, nullptr, ATable);
        break;
    case TDataSeqParamList::dspl_MesDataType:
        // The lookup result is null both without a description and for an unknown data type, so
        // one test covers both.
        if (const TQClass_MeasurementDataType* dataType =
                description ? description->DATATYPE_COMPLEX_FindDataType(ATable) : nullptr)
            dataType->BuildParameters(ATree, nullptr, APrefix, options);
        break;
    }
}

// Fills the tree according to the class of the edited item. The first matching cast wins, so a
// class derived from one tested here must be tested before its base. The result is true even when
// nothing was added, and InfoHint is set even when lists follow.
bool TQClass_DrawDataSequence::BuildParameterTree(TQ_Quarvo* PropQuarvo, int PropID, TQClass_QuarvoTree* Tree,
                                                  QString& InfoHint) {
    InfoHint = GetText(HintNoObject);
    bool fromQuery = false;
    bool fromMeasurement = false;
    TQClass_QuarvoObject* object = ParameterContext(PropQuarvo, fromQuery, fromMeasurement);
    // ParameterContext accepts a null item and may still return the first object, so PropQuarvo
    // needs its own test before it is used below.
    if (!object || !PropQuarvo) return true;
    auto* serie = PropQuarvo->GetParentClassSelf<TQClass_DataSeqSerie>();
    // Both names stay empty without a series or parameter definition. The query name serves
    // selectors, macros and tables; a series parameter uses its own instead.
    const QString serieParam = serie && serie->ParamDef() ? serie->ParamDef()->ParamName() : QString();
    const QString serieQuery = serie && serie->ParamDef() ? serie->ParamDef()->QueryName() : QString();
    auto queryStructures = [&](const QString& AQueryName) {
        AddParameterList(*object, TDataSeqParamList::dspl_QueryStructures, 18432, Tree, QString(), AQueryName);
    };
    auto list = [&](TDataSeqParamList AList, quint32 AOptions, const QString& APrefix = QString(),
                    const QString& ATable = QString()) {
        AddParameterList(*object, AList, AOptions, Tree, APrefix, ATable);
    };
    // the filter table of the object: 8, or 31 with well versions
    const QString filterTableType = QString::number(object->WELL_GetFILTabType());
    // Lists the measurement parameters of the sample, filter and object tables in turn, each under
    // its own tag as prefix. A table for which the object has no inventory type is skipped in
    // AddParameterList.
    auto measurementParameters = [&] {
        list(TDataSeqParamList::dspl_Measurement, 16640, DataSeqTagMESSamples, QString::number(SampleTableType));
        list(TDataSeqParamList::dspl_Measurement, 16640, DataSeqTagMESFilters, filterTableType);
        list(TDataSeqParamList::dspl_Measurement, 16640, DataSeqTagMESObject, QStringLiteral("1"));
    };
    if (auto* selector = dynamic_cast<TQClass_Selector*>(PropQuarvo)) {
        // With a query as source, only the query's structures are offered, since the object's own
        // fields do not apply.
        if (fromQuery) {
            queryStructures(serieQuery);
        } else {
            list(TDataSeqParamList::dspl_MesSelector, 16640, QString(), selector->SelectionObject());
            if (!selector->IsDataTypeSelection()) {
                // a selection of the ground description lists the ground-description table
                const TQClass_ObjectTypeDefinitions* definitions = object->QuarvoObjectDefinitions();
                // The fallback to the plain selection object only avoids using null definitions;
                // AddParameterList adds nothing for this kind without them.
                list(TDataSeqParamList::dspl_ObjectTypeParameters, 33554433, QString(),
                     definitions ? definitions->GroundDescription_GetSelection(selector->SelectionObject())
                                 : selector->SelectionObject());
            }
        }
    } else if (dynamic_cast<TQClass_DataSeqCurveLegend*>(PropQuarvo)) {
        list(TDataSeqParamList::dspl_DataSequences, 0);
    } else if (dynamic_cast<TQClass_AngleParam*>(PropQuarvo)) {
        // The series parameter name is cut by position: four characters of prefix, then three of
        // data type. "ABCDxyz1" would give "ABCD" and "xyz". A name of four characters or fewer
        // gives an empty data type, so code that builds these names must keep this layout.
        if (!serieParam.isEmpty())
            list(TDataSeqParamList::dspl_MesDataType, 16640, serieParam.left(4), serieParam.mid(4, 3));
    } else if (auto* param = dynamic_cast<TQClass_DataSeqParam*>(PropQuarvo)) {
        // These two properties take a narrower choice: no data sequences, layer fields or general
        // data.
        if (PropID == 10 || PropID == 13) {
            if (fromQuery) {
                queryStructures(param->QueryName());
            } else {
                list(TDataSeqParamList::dspl_SampleFields, 0);
                measurementParameters();
            }
        } else if (fromQuery) {
            // Whether a query is the source is decided by the series' parameter definition, but
            // the query name comes from the edited parameter itself.
            queryStructures(param->QueryName());
        } else {
            // A parameter below a link asks for the data sequences with bit 0x20000, any other
            // with 0x40000; the remaining lists are the same for both.
            const bool second = param->GetParentClass<TQClass_DataSeqLink>() != nullptr;
            list(TDataSeqParamList::dspl_DataSequences, second ? 131072 : 262144);
            list(TDataSeqParamList::dspl_SampleFields, 0);
            measurementParameters();
            list(TDataSeqParamList::dspl_LayerFields, 0);
            list(TDataSeqParamList::dspl_GeneralData, 8390658, DataSeqTagGeneralData);
        }
    } else if (dynamic_cast<TQClass_LegendMacro*>(PropQuarvo)) {
        // The object-type parameters come first whatever the source; only what follows depends on
        // the query.
        list(TDataSeqParamList::dspl_ObjectTypeParameters, 2054);
        if (fromQuery)
            queryStructures(serieQuery);
        else
            AddMesParam(Tree);
    } else if (auto* table = dynamic_cast<TQClass_DataSeqTable*>(PropQuarvo); table && table->OptionalMacroAllowed()) {
        list(TDataSeqParamList::dspl_ObjectTypeParameters, 2054);
        if (fromQuery) {
            queryStructures(serieQuery);
        } else {
            // All three calls carry 0x80, so measurement parameters can follow each table's list.
            // The sample and filter tables also set 0x20, which the object table leaves out.
            list(TDataSeqParamList::dspl_InvTypeParameters, 416, QString(), QString::number(SampleTableType));
            list(TDataSeqParamList::dspl_InvTypeParameters, 416, QString(), filterTableType);
            list(TDataSeqParamList::dspl_InvTypeParameters, 384, QString(), QStringLiteral("1"));
        }
    }
    return true;
}

// Fills the flat list of a selector or a series parameter; other items add nothing. Unlike the
// tree, part of it works without an object: the data types and the query sources do not come from
// it.
void TQClass_DrawDataSequence::TabList_AddListItems(TQ_Quarvo* PropQuarvo, int, TStringList& List) {
    bool fromQuery = false;
    bool fromMeasurement = false;
    TQClass_QuarvoObject* object = ParameterContext(PropQuarvo, fromQuery, fromMeasurement);
    if (dynamic_cast<TQClass_Selector*>(PropQuarvo)) {
        if (fromMeasurement) {
            TabList_AddListItem(List, QLatin1Char('(') + GetText(TextAllDataTypes) + QLatin1Char(')'),
                                quint16(CPR_PropertiesImages::PR_DatTypes));
            if (const TQClass_MeasurementDescription* description = DATA_GetMeasurementDescription())
                description->GUI_BuildDataTypesList(QString(), List,
                                                    TDataTypeListOptions{TDataTypeListOption::datatlopt_AddImage});
        }
        if (object) {
            // The placeholder is added only to a list still empty, so it does not appear below the
            // data types. It must precede the layer tables to stand first.
            if (List.Count() == 0)
                TabList_AddListItem(List, QLatin1Char('(') + GetText(TextNotChosen) + QLatin1Char(')'),
                                    quint16(CPR_PropertiesImages::PR_TreeLine));
            TLTO_TabSet layers;
            // The set holds just the layer table type, which limits the added names to that table.
            layers.Include(quint8(LayerTableType));
            object->TABLES_AddTableNamesImages(List, layers);
        }
    } else if (dynamic_cast<TQClass_DataSeqParam*>(PropQuarvo)) {
        // The entry for no source goes in first, so it stays available when there are no query
        // sources.
        TabList_AddListItem(List, GetText(TextListNone), quint16(CPR_PropertiesImages::PR_TreeLine));
        DATA_AddQueryDataSources(List);
    }
}

} // namespace quarvo
