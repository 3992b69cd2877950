// The macro trees of a report element's property pages: which fields, measurement parameters and calculated values
// the edited object of the report definition may use.
#include "reports/TQClass_DrawReport.h"

#include "base/QuarvoTexts.h"
#include "core/TQClass_QuarvoTree.h"
#include "definitions/QuarvoRuntimeCalculatedParams.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "document/TQClass_QLConditionLinks.h"
#include "document/TQClass_QLLink.h"
#include "document/TQClass_QLQuerySettings.h"
#include "editors/measurement/TQClass_ListComparison.h"
#include "elements/TQClass_QReportCells.h"
#include "elements/TQClass_ReportDataSource.h"
#include "elements/TQClass_ReportStatParams.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "primitives/TQClass_TextOut.h"
#include "reports/TQClass_PlausiCalculator.h"
#include "reports/TQClass_Report.h"
#include "reports/TQClass_ReportGrainConfig.h"
#include "reports/TQClass_ReportLabor.h"
#include "reports/TQClass_ReportLaborLines.h"
#include "reports/TQClass_ReportStat.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Plausibilities.h"
#include "tables/TQClass_Selectors.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

namespace quarvo {

namespace {

using enum TLTO_BuildFieldListOption;
using TOptions = TLTO_BuildFieldListOptions;

// AddQueryTemplateStructures and BuildInvTypeParameters are given their options as an int. The
// cast keeps only the low bits of the 64-bit set, so an option placed at bit 32 or above would be
// lost on the way.
int Bits(TOptions AOptions) {
    return int(AOptions.ToUInt64());
}

// The group "Calculated parameters" (3308) of the macro group descriptor with one entry.
void AddCalculatedEntry(TQClass_QuarvoTree* ATree, quint16 AText, const QString& AMacro) {
    TQClass_QuarvoTreeNode* group = ATree->AddNameDescriptorNode(nullptr, quint16(3308), QStringLiteral("CALCPARS"),
                                                                  46, nullptr);
    ATree->AddNameDescriptorNode(group, AText, AMacro, 110, nullptr);
}

// The grain-size macros of the grain calculation, one "CALCPARS" group per table, each entry captioned by its text.
void AddGrainParameters(TQClass_QuarvoTree* ATree) {
    // A span does not own its elements, so the tables returned by the functions below have to
    // outlive the loop that reads them.
    struct TGroup {
        quint16 Text;
        int Image;
        std::span<const TLTO_RuntimeCalculatedParam> Params;
    };
    const TGroup groups[] = {
        {3308, 307, GrainResultRuntimeCalculatedParams()},
        {5695, 288, GrainSieveRuntimeCalculatedParams()},
        {5413, 288, GrainSieveRuntimeCalculatedParams2()},
        {5427, 290, GrainAreometerRuntimeCalculatedParams()},
        {5674, 379, GrainFilterRuntimeCalculatedParams()},
    };
    for (const TGroup& group : groups) {
        TQClass_QuarvoTreeNode* node =
            ATree->AddNameDescriptorNode(nullptr, group.Text, QStringLiteral("CALCPARS"), group.Image, nullptr);
        for (const TLTO_RuntimeCalculatedParam& param : group.Params)
            ATree->AddNameDescriptorNode(node, param.LongnameRes, param.MacroVarName, 274, nullptr);
    }
}

// The comparison lists of the data types the laboratory report's measurement programs use. The tree is built from
// the description's own collection, so that its nodes point at data types that outlive the tree, and then the data
// types of no program are taken out again.
void AddProgramComparisonLists(TQClass_QuarvoTree& ATree, const TQClass_MeasurementDataTypes& ADataTypes,
                               const TQClass_ReportLabor& ALabor) {
    // Both sides of the later comparison are put in upper case, so a program that names its data
    // type "abc" keeps the node of a type described as "Abc".
    QSet<QString> programTypes;
    const TQClass_ReportLaborLines* lines = ALabor.LaborLines();
    // Only lines that are measurement programs and carry program data count. If the report has no
    // lines, the set stays empty and all data type nodes are removed below.
    for (int i = 0; lines && i < lines->Count(); ++i)
        if (const TQClass_ReportLaborLine* line = lines->Line(i);
            line && line->LineType() == TQReportLaborLine::rplb_MesProg && line->LineMesProg())
            programTypes.insert(line->LineMesProg()->DatType().toUpper());
    ADataTypes.COMPLISTS_BuildParameters(ATree);
    // The walk ends at the last top-level node, whose children are then treated as the data type
    // nodes. It relies on the build having just appended that node, so nothing else may be added
    // at the top level in between.
    TQClass_QuarvoTreeNode* root = ATree.RootNode();
    while (root && root->GetNextSibling()) root = root->GetNextSibling();
    if (!root) return;
    // The next sibling is fetched before the current node may be deleted, because a deleted node
    // can no longer be asked for it.
    for (TQClass_QuarvoTreeNode* typeNode = root->GetFirstChild(); typeNode;) {
        TQClass_QuarvoTreeNode* next = typeNode->GetNextSibling();
        const auto* type = dynamic_cast<const TQClass_MeasurementDataType*>(typeNode->Data());
        // A node whose data is not a measurement data type goes as well, since it cannot be
        // matched with any program.
        if (!type || !programTypes.contains(type->Descriptor().toUpper())) typeNode->Delete();
        typeNode = next;
    }
}

} // namespace

// Adds the fields of the report's data source in two steps: the source is reduced to a table type,
// then the switch picks the builder for that type. Master parameters follow at the end if
// AAddStammOverMes is set. They come without that flag only when the type is 1.
// AAppendStammTabDesc affects the master parameters alone and AAddTableOptions only the default
// case.
void TQClass_DrawReport::AddFinalDescParameters(TQClass_QuarvoTree* ATree, TLTO_BuildFieldListOptions AAddTableOptions,
                                                bool AAddStammOverMes, bool AAppendStammTabDesc) {
    TQClass_ObjectTypeDefinitions* definitions = DATA_GetObjectTypeDefinitions();
    const TQClass_Report* report = Report();
    if (!ATree || !definitions || !report) return;
    const QString objectType = INFO_GetLTPDesc();
    TOptions masterOptions{lbtvo_addallheadtables, lbtvo_addsummaryheadtable};
    if (AAppendStammTabDesc) masterOptions.Include(lbtvo_AppendTabDesc);
    // The empty table description and the two -1 values ask for no particular table; which head
    // tables appear is governed by masterOptions. Every path through this method runs it at most
    // once.
    const auto master = [&] {
        definitions->BuildObjectTypeParameters(ATree, nullptr, objectType, QString(), -1, -1, masterOptions, QString());
    };
    // The summary has no table type to look up, so it is handled before the source is resolved.
    // Without a loaded object its node is not created, but the master parameters can still be
    // added.
    if (report->IsDataSequenceSummaryReport()) {
        TQClass_LoadedQuarvoObject* loaded = DATA_GetObject();
        if (const TQClass_QuarvoObject* object = loaded ? loaded->LoadedObject : nullptr) {
            TQClass_QuarvoTreeNode* node = ATree->AddNameDescriptorNode(
                nullptr, quint16(4363), QString(ReportDataToken::DataSequenceSummary), 9, nullptr);
            const std::unique_ptr<TQClass_Table> summary = object->DATASEQ_CreateSummaryTable(false, INFO_UnitSystem());
            if (const TQClass_TableStructure* structure = summary ? summary->TableStructure() : nullptr)
                structure->GetFieldDefs()->AddFieldNamesToTree(ATree, node, TOptions(), QString());
        }
        if (AAddStammOverMes) master();
        return;
    }
    // The full description is kept beside the shortened one because the dynamic measurement and
    // data sequence cases need it, while the structure lookup and the default case work with the
    // table part.
    const QString desc = GetFinalLogDataSourceDesc(report->GetReportDataSource()->DataSource());
    // the table without the query or selection part the description may carry after a ":"
    const QString tableDesc = GetFinalLogDataTableDesc(report->GetReportDataSource()->DataSource());
    // Type 1 is also the result when the lookup finds no structure, so an unknown source ends up
    // offering the master parameters. The two special report kinds are tested first and never
    // reach the lookup.
    int tableType = 1;
    if (report->IsDataSequenceReport()) {
        tableType = 11;
    } else if (report->IsDynamicMeasurementReport()) {
        tableType = 37;
    } else if (const TQClass_TableStructure* structure =
                   definitions->FindObjectTypeDataStructure(objectType, tableDesc)) {
        tableType = structure->GetDescription()->Tab_Type();
    }
    // Only the default case passes these values on. Table type 2 gives 1 and 2, type 31 gives 12
    // and 255, and a type not named here keeps 255 for both.
    int valueType1 = 255;
    int valueType2 = 255;
    if (tableType == 2 || tableType == 19) {
        valueType1 = 1;
        valueType2 = 2;
    } else if (tableType == 8 || tableType == 31) {
        valueType1 = 12;
    } else if (tableType == 9) {
        valueType1 = 4;
    }
    TQClass_LoadedQuarvoObject* loaded = DATA_GetObject();
    const TQClass_QuarvoObject* object = loaded ? loaded->LoadedObject : nullptr;
    switch (tableType) {
    // Returns instead of breaking, because the shared step after the switch would add the master
    // parameters a second time when AAddStammOverMes is set.
    case 1:
        master();
        return;
    case 37:
        if (object) object->DYNMESDATA_BuildParameters(ATree, nullptr, TOptions(), desc);
        break;
    // If the object type has sequence types, the parameters are built for the named sequence;
    // otherwise the plain fields of the sequence table are offered. Without a structure of type 11
    // neither is added.
    case 11:
        if (const TQClass_TableStructure* sequences =
                definitions->FindObjectTypeDataStructure(objectType, 11, false, -1)) {
            // The types are loaded before the next line asks whether there are any, as the answer
            // chooses the branch.
            definitions->LoadDataSequenceTypes();
            if (definitions->HasObjectTypeDataSequenceTypes(objectType)) {
                // The name is whatever follows the token, found without regard to case. If a token
                // of six characters starts at position 0, the name begins at position 6. Without
                // the token the name stays empty.
                const int at = desc.indexOf(ReportDataToken::DataSequenceReport, 0, Qt::CaseInsensitive);
                const QString name = at >= 0 ? desc.mid(at + ReportDataToken::DataSequenceReport.size()) : QString();
                definitions->BuildDataSequenceParameters(ATree, name, objectType, INFO_UnitSystem(), sequences);
            } else {
                definitions->BuildObjectTypeParameters(ATree, nullptr, objectType,
                                                       sequences->GetDescription()->Tab_Desc(), -1, -1,
                                                       {lbtvo_addsingletable}, QString());
            }
        }
        break;
    default: {
        // The caller's options are extended, not replaced, so that lbtvo_addsingletable limits the
        // call to the table named by tableDesc while the caller's extra head tables stay
        // requested.
        TOptions options = AAddTableOptions;
        options.Include(lbtvo_addsingletable);
        definitions->BuildObjectTypeParameters(ATree, nullptr, objectType, tableDesc, valueType1, valueType2,
                                               options, QString());
        // Two table types bring a companion: 19 adds the fields of 18, and 23 adds those of 22.
        // The companion is built with lbtvo_AppendTabDesc, which this method does not add for the
        // main table. A companion that the object type does not have is skipped.
        for (const auto& [type, companion] : {std::pair{19, 18}, std::pair{23, 22}})
            if (tableType == type)
                if (const TQClass_TableStructure* structure =
                        definitions->FindObjectTypeDataStructure(objectType, companion, false, -1))
                    definitions->BuildObjectTypeParameters(ATree, nullptr, objectType,
                                                           structure->GetDescription()->Tab_Desc(), -1, -1,
                                                           {lbtvo_addsingletable, lbtvo_AppendTabDesc}, QString());
        break;
    }
    }
    if (AAddStammOverMes) master();
}

// Offers what a column of the report can show. Query reports are served from the query templates
// and leave early; the rest split by report kind. AEdited matters only for a laboratory report
// that is not based on a query, and AAppendStammTabDesc only where AddFinalDescParameters is
// called.
void TQClass_DrawReport::AddColumnParameters(TQClass_QuarvoTree* ATree, TQ_Quarvo* AEdited, bool AAddStammOverMes,
                                             bool AAppendStammTabDesc) {
    TQClass_Report* report = Report();
    if (!report || !ATree) return;
    const QString source = report->GetReportDataSource()->DataSource();
    const auto templates = [&](TOptions AOptions) { AddQueryTemplateStructures(source, ATree, Bits(AOptions)); };
    if (report->IsReportQuery()) {
        if (report->IsListComparison()) {
            templates({lbtvo_DatTypeTabsExcluse, lbtvo_AppendTabDesc});
            report->GetListComparison()->BuildListComparisonParameters(ATree);
        } else if (report->IsReportStatistic()) {
            // In a query the two sources exclude each other: a statistic merged over all objects
            // offers its own parameters, any other one the template fields. Outside a query the
            // statistic's parameters are always added and merging only drops the source fields.
            if (IsMergeAllMFrameObjectsStatistic())
                report->GetReportStat()->BuildReportStatParameters(ATree);
            else
                templates({lbtvo_DatTypeTabsExcluse, lbtvo_AppendTabDesc});
        } else if (report->IsLaborReport()) {
            templates({lbtvo_AppendTabDesc, lbtvo_AppendDatTypeDesc});
            report->GetReportLabor()->AddLaborParameters(*ATree);
        } else {
            templates({lbtvo_AppendTabDesc, lbtvo_AppendDatTypeDesc});
        }
        return;
    }
    // Stays empty unless master data is wanted, so that withTable then yields exactly the options
    // it is given.
    TOptions tableOptions;
    if (AAddStammOverMes) tableOptions = {lbtvo_AddHeadTablesForPRBAndFil, lbtvo_AddTableLocvars};
    // Starts from a copy of tableOptions on each call, so options added for one report kind do not
    // leak into another call.
    const auto withTable = [&](std::initializer_list<TLTO_BuildFieldListOption> AMore) {
        TOptions options = tableOptions;
        for (TLTO_BuildFieldListOption option : AMore) options.Include(option);
        return Bits(options);
    };
    const int invType = int(GetDataSourceInvType());
    // A report without measurements has no investigation type to build from, so its fields come
    // from the resolved table. The branches below may therefore assume a measurement report.
    if (!report->IsMessReport()) {
        AddFinalDescParameters(ATree, tableOptions, AAddStammOverMes, AAppendStammTabDesc);
    } else if (report->IsListComparison()) {
        BuildInvTypeParameters(ATree, invType, withTable({lbtvo_AddInvTables, lbtvo_AddMesswerteHeader}));
        report->GetListComparison()->BuildListComparisonParameters(ATree);
    } else if (report->IsReportStatistic()) {
        if (!IsMergeAllMFrameObjectsStatistic()) {
            // A statistic that combines base and query data reads its fields from the resolved
            // table, although the report counts as a measurement report.
            if (report->GetReportDataSource()->IsReportBaseAndQueryStatistic())
                AddFinalDescParameters(ATree, tableOptions, AAddStammOverMes, AAppendStammTabDesc);
            else
                BuildInvTypeParameters(ATree, invType, withTable({lbtvo_AddInvTables}));
        }
        report->GetReportStat()->BuildReportStatParameters(ATree);
    } else if (report->IsLaborReport()) {
        // The edited element is asked for an enclosing line text. Inside one, the measured values
        // and their header are offered; elsewhere the laboratory parameters and the comparison
        // lists take their place. Neither call uses tableOptions, so AAddStammOverMes has no
        // effect here.
        const bool inLineText = AEdited && AEdited->GetParentClass<TQClass_ReportLaborLineText>();
        if (inLineText) {
            BuildInvTypeParameters(ATree, invType,
                                   Bits({lbtvo_AddInvTables, lbtvo_AddHeadTablesForPRBAndFil, lbtvo_AddMesswerte,
                                         lbtvo_AddMesswerteHeader}));
        } else {
            BuildInvTypeParameters(ATree, invType, Bits({lbtvo_AddInvTables, lbtvo_AddHeadTablesForPRBAndFil}));
            report->GetReportLabor()->AddLaborParameters(*ATree);
            if (const TQClass_MeasurementDescription* description = DATA_GetMeasurementDescription())
                if (const TQClass_MeasurementDataTypes* types = description->DataTypes())
                    AddProgramComparisonLists(*ATree, *types, *report->GetReportLabor());
        }
    } else if (report->IsPlausiReport()) {
        BuildInvTypeParameters(ATree, invType,
                               withTable({lbtvo_AddInvTables, lbtvo_AddMesswerte, lbtvo_AddMesswerteHeader}));
        report->GetPlausiCalculator()->BuildPlausiCalculatorParameters(ATree);
    } else {
        BuildInvTypeParameters(ATree, invType,
                               withTable({lbtvo_AddInvTables, lbtvo_AddMesswerte, lbtvo_AddMesswerteHeader}));
    }
}

// Fills the tree by the class of the edited element. The first cast that succeeds decides, so a
// class derived from another one tested here has to be placed ahead of its base. PropID is read
// only for the portal report. The result is true on every path, also when nothing was added, so it
// does not tell whether the tree has entries.
bool TQClass_DrawReport::BuildParameterTree(TQ_Quarvo* PropQuarvo, int PropID, TQClass_QuarvoTree* Tree,
                                            QString& InfoHint) {
    // Set before the checks, so the caller gets the hint even when the tree stays empty.
    InfoHint = GetText(2715);
    TQClass_Report* report = Report();
    if (!Tree || !PropQuarvo || !report || !DATA_GetElementOrDBQuarvoObject()) return true;
    const QString source = report->GetReportDataSource()->DataSource();
    const bool query = report->IsReportQuery();
    const auto templates = [&](TOptions AOptions) { AddQueryTemplateStructures(source, Tree, Bits(AOptions)); };
    // The plain form of the column parameters, with no master data added on top and no table
    // descriptions appended to it.
    const auto columns = [&] { AddColumnParameters(Tree, PropQuarvo, false, false); };
    TQClass_ObjectTypeDefinitions* definitions = DATA_GetObjectTypeDefinitions();
    const auto objectTypeParameters = [&] {
        if (definitions)
            definitions->BuildObjectTypeParameters(Tree, nullptr, INFO_GetLTPDesc(), QString(), 3, -1, {lbtvo_locvars},
                                                   QString());
    };
    // A selector gets up to two parts: the fields of the report's source and, unless it selects a
    // data type, the fields of the table that its selection object stands for. The second part is
    // added for query reports too.
    if (auto* selector = dynamic_cast<TQClass_Selector*>(PropQuarvo)) {
        if (query) {
            templates({lbtvo_AppendTabDesc, lbtvo_AppendDatTypeDesc});
        } else if (!report->GetReportDataSource()->HasMessReportDesc()) {
            AddFinalDescParameters(Tree, {}, false, false);
        } else if (const TQClass_MeasurementDescription* description = DATA_GetMeasurementDescription()) {
            description->GUI_BuildSelectorParameters(Tree, nullptr, selector->SelectionObject());
        }
        if (!selector->IsDataTypeSelection() && definitions)
            definitions->BuildObjectTypeParameters(Tree, nullptr, INFO_GetLTPDesc(),
                                                   definitions->GroundDescription_GetSelection(
                                                       selector->SelectionObject()),
                                                   -1, -1, {lbtvo_addsingletable}, QString());
    } else if (dynamic_cast<TQClass_TableSelection*>(PropQuarvo)) {
        // The last argument of AddFinalDescParameters shows only when the source resolves to table
        // type 1, because the master parameters are not requested for other types.
        if (query)
            templates({lbtvo_AppendTabDesc, lbtvo_AppendDatTypeDesc});
        else if (report->GetReportDataSource()->HasMessReportDesc())
            BuildInvTypeParameters(Tree, int(GetDataSourceInvType()),
                                   Bits({lbtvo_AddInvTables, lbtvo_AddMesswerte, lbtvo_AddMesswerteHeader}));
        else
            AddFinalDescParameters(Tree, {}, false, true);
    } else if (dynamic_cast<TQClass_TextParams*>(PropQuarvo)) {
        // The only place that asks for master data on top of the column fields with table
        // descriptions appended, so a text can use more than a condition or a link on the same
        // report.
        AddColumnParameters(Tree, PropQuarvo, true, true);
        AddCalculatedEntry(Tree, 4662, QStringLiteral("%ROWNUMBER"));
    } else if (auto* design = dynamic_cast<TQClass_QReportCellDesign*>(PropQuarvo)) {
        // A result condition tests the finished cell, so the cell text is its sole operand; any
        // other condition of the design works on the record's fields.
        if (design->CellConditionType() == Tcdtype::tcd_resultcondition)
            AddCalculatedEntry(Tree, 3439, QStringLiteral("%CELLTEXT"));
        else
            AddColumnParameters(Tree, PropQuarvo, false, false);
    } else if (auto* condition = dynamic_cast<TQClass_QLConditionLink*>(PropQuarvo)) {
        // A record condition is evaluated on fields and gets the column parameters. For other
        // kinds the condition link supplies its own entries.
        if (condition->ConditionLinkType() == Tcltype::tcl_recordcondition)
            columns();
        else
            condition->BuildCellTextParameters(Tree);
    } else if (dynamic_cast<TQClass_QLGetPortalPage*>(PropQuarvo) ||
               dynamic_cast<TQClass_QLGetPortalData*>(PropQuarvo)) {
        columns();
        PORTAL_AddPortalInformation(Tree, 1);
    } else if (auto* portalReport = dynamic_cast<TQClass_QLGetPortalReport*>(PropQuarvo)) {
        columns();
        // Property 1 gets portal information of kind 2, where the page and data branch above uses
        // kind 1. Every other property lists the report names instead.
        if (PropID == 1)
            PORTAL_AddPortalInformation(Tree, 2);
        else
            portalReport->AddReportNames(Tree);
    } else if (dynamic_cast<TQClass_QLObjectID*>(PropQuarvo)) {
        columns();
        objectTypeParameters();
    } else if (dynamic_cast<TQClass_QLQuery*>(PropQuarvo)) {
        PORTAL_AddLayoutQueryNames(PropQuarvo->GetParentClass<TQClass_QLLink>(), Tree);
    } else if (dynamic_cast<TQClass_QLQueryParam*>(PropQuarvo) ||
               dynamic_cast<TQClass_QLQLSettingParam*>(PropQuarvo)) {
        // The object type's parameters come first here, while the object ID branch puts them after
        // the columns; the call order sets the order in the tree.
        objectTypeParameters();
        columns();
    } else if (dynamic_cast<TQClass_QLGoToURL*>(PropQuarvo) || dynamic_cast<TQClass_QLLink*>(PropQuarvo) ||
               dynamic_cast<TQClass_QLShowDocument*>(PropQuarvo)) {
        columns();
    } else if (dynamic_cast<TQClass_ListComparisonParam*>(PropQuarvo)) {
        // A comparison parameter has to be numeric, hence the option for number fields in both
        // cases. Without a query the fields come from the data type of the comparison's base, so a
        // missing comparison, base or data type leaves the tree empty.
        if (query) {
            templates({lbtvo_DatTypeTabsOnly, lbtvo_AppendDatTypeDesc, lbtvo_NumberFieldsOnly});
        } else if (const TQClass_MeasurementDescription* description = DATA_GetMeasurementDescription()) {
            const TQClass_ListComparison* comparison = report->GetListComparison();
            const TQClass_ListComparisonBase* base = comparison ? comparison->GetBase() : nullptr;
            if (const TQClass_MeasurementDataType* type =
                    base ? description->DATATYPE_COMPLEX_FindDataType(base->DataType()) : nullptr)
                type->BuildParameters(Tree, nullptr, QString(), {lbtvo_AppendDatTypeDesc, lbtvo_NumberFieldsOnly});
        }
    } else if (dynamic_cast<TQClass_ReportStatParam*>(PropQuarvo)) {
        // A statistic over base and query data may use fields of any table of its source.
        // Otherwise the choice narrows to measured values: data type tables in a query, the
        // investigation type's values outside one.
        if (report->GetReportDataSource()->IsReportBaseAndQueryStatistic()) {
            if (query)
                templates({lbtvo_AppendTabDesc, lbtvo_AppendDatTypeDesc, lbtvo_NumberFieldsOnly});
            else
                AddFinalDescParameters(Tree, {}, false, false);
        } else if (query) {
            templates({lbtvo_DatTypeTabsOnly, lbtvo_AppendDatTypeDesc, lbtvo_NumberFieldsOnly});
        } else {
            BuildInvTypeParameters(Tree, int(GetDataSourceInvType()), Bits({lbtvo_AddMesswerte}));
        }
    } else if (dynamic_cast<TQClass_ReportLaborLineParam*>(PropQuarvo)) {
        if (query)
            templates({lbtvo_DatTypeTabsOnly, lbtvo_AppendDatTypeDesc});
        else
            BuildInvTypeParameters(Tree, int(GetDataSourceInvType()), Bits({lbtvo_AddMesswerte, lbtvo_AddMesswerteHeader}));
    } else if (dynamic_cast<TQClass_ReportYearStat*>(PropQuarvo)) {
        // Takes the values of the investigation type without testing for a query, unlike the
        // statistic parameter above.
        BuildInvTypeParameters(Tree, int(GetDataSourceInvType()), Bits({lbtvo_AddMesswerte}));
    } else if (dynamic_cast<TQClass_ReportGrainConfigMain*>(PropQuarvo)) {
        AddGrainParameters(Tree);
    } else if (dynamic_cast<TQClass_Plausibility*>(PropQuarvo)) {
        // A plausibility can relate master data to measured values, so both sets are built, the
        // source and master fields ahead of those of the investigation type.
        AddFinalDescParameters(Tree, {}, true, true);
        BuildInvTypeParameters(Tree, int(GetDataSourceInvType()),
                               Bits({lbtvo_AddInvTables, lbtvo_AddMesswerte, lbtvo_AddMesswerteHeader}));
    }
    return true;
}

} // namespace quarvo
