// The macro trees of a report element's property pages: which fields, measurement parameters and calculated values
// the edited object of the report definition may use.
#include "reports/TQClass_DrawReport.h"

#include "base/QuarvoTexts.h"
#include "core/TQClass_QuarvoTree.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "document/TQClass_QLLink.h"
#include "editors/measurement/TQClass_ListComparison.h"
#include "elements/TQClass_QReportCells.h"
#include "elements/TQClass_ReportDataSource.h"
#include "elements/TQClass_ReportStatParams.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "primitives/TQClass_TextOut.h"
#include "reports/TQClass_PlausiCalculator.h"
#include "reports/TQClass_Report.h"
#include "reports/TQClass_ReportLabor.h"
#include "reports/TQClass_ReportLaborLines.h"
#include "reports/TQClass_ReportStat.h"
#include "tables/TQClass_Plausibilities.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

namespace quarvo {

namespace {

using enum TLTO_BuildFieldListOption;
using TOptions = TLTO_BuildFieldListOptions;

int Bits(TOptions AOptions) {
    return int(AOptions.ToUInt64());
}

// The group "Calculated parameters" (3308) of the macro group descriptor with one entry.
void AddCalculatedEntry(TQClass_QuarvoTree* ATree, quint16 AText, const QString& AMacro) {
    TQClass_QuarvoTreeNode* group = ATree->AddNameDescriptorNode(nullptr, quint16(3308), QStringLiteral("CALCPARS"),
                                                                  46, nullptr);
    ATree->AddNameDescriptorNode(group, AText, AMacro, 110, nullptr);
}

} // namespace

void TQClass_DrawReport::AddFinalDescParameters(TQClass_QuarvoTree* ATree, TLTO_BuildFieldListOptions AAddTableOptions,
                                                bool AAddStammOverMes, bool AAppendStammTabDesc) {
    const TQClass_ObjectTypeDefinitions* definitions = DATA_GetObjectTypeDefinitions();
    const TQClass_Report* report = Report();
    if (!ATree || !definitions || !report) return;
    const QString objectType = INFO_GetLTPDesc();
    TOptions masterOptions{lbtvo_addallheadtables, lbtvo_addsummaryheadtable};
    if (AAppendStammTabDesc) masterOptions.Include(lbtvo_AppendTabDesc);
    const auto master = [&] {
        definitions->BuildObjectTypeParameters(ATree, nullptr, objectType, QString(), -1, -1, masterOptions, QString());
    };
    if (report->IsDataSequenceSummaryReport()) {
        // the summary table's own fields are not offered yet: it is built with the report data of its kind
        if (AAddStammOverMes) master();
        return;
    }
    const QString desc = GetFinalLogDataSourceDesc(report->GetReportDataSource()->DataSource());
    int tableType = 1;
    if (report->IsDataSequenceReport()) {
        tableType = 11;
    } else if (report->IsDynamicMeasurementReport()) {
        tableType = 37;
    } else if (const TQClass_TableStructure* structure = definitions->FindObjectTypeDataStructure(objectType, desc)) {
        tableType = structure->GetDescription()->Tab_Type();
    }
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
    case 1:
        master();
        return;
    case 37:
        if (object) object->DYNMESDATA_BuildParameters(ATree, nullptr, TOptions(), desc);
        break;
    case 11:
        if (const TQClass_TableStructure* sequences =
                definitions->FindObjectTypeDataStructure(objectType, 11, false, -1))
            definitions->BuildObjectTypeParameters(ATree, nullptr, objectType,
                                                   sequences->GetDescription()->Tab_Desc(), -1, -1,
                                                   {lbtvo_addsingletable}, QString());
        break;
    default: {
        TOptions options = AAddTableOptions;
        options.Include(lbtvo_addsingletable);
        definitions->BuildObjectTypeParameters(ATree, nullptr, objectType, desc, valueType1, valueType2, options,
                                               QString());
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
    TOptions tableOptions;
    if (AAddStammOverMes) tableOptions = {lbtvo_AddHeadTablesForPRBAndFil, lbtvo_AddTableLocvars};
    const auto withTable = [&](std::initializer_list<TLTO_BuildFieldListOption> AMore) {
        TOptions options = tableOptions;
        for (TLTO_BuildFieldListOption option : AMore) options.Include(option);
        return Bits(options);
    };
    const int invType = int(GetDataSourceInvType());
    if (!report->IsMessReport()) {
        AddFinalDescParameters(ATree, tableOptions, AAddStammOverMes, AAppendStammTabDesc);
    } else if (report->IsListComparison()) {
        BuildInvTypeParameters(ATree, invType, withTable({lbtvo_AddInvTables, lbtvo_AddMesswerteHeader}));
        report->GetListComparison()->BuildListComparisonParameters(ATree);
    } else if (report->IsReportStatistic()) {
        if (!IsMergeAllMFrameObjectsStatistic()) {
            if (report->GetReportDataSource()->IsReportBaseAndQueryStatistic())
                AddFinalDescParameters(ATree, tableOptions, AAddStammOverMes, AAppendStammTabDesc);
            else
                BuildInvTypeParameters(ATree, invType, withTable({lbtvo_AddInvTables}));
        }
        report->GetReportStat()->BuildReportStatParameters(ATree);
    } else if (report->IsLaborReport()) {
        const bool inLineText = AEdited && AEdited->GetParentClass<TQClass_ReportLaborLineText>();
        if (inLineText) {
            BuildInvTypeParameters(ATree, invType,
                                   Bits({lbtvo_AddInvTables, lbtvo_AddHeadTablesForPRBAndFil, lbtvo_AddMesswerte,
                                         lbtvo_AddMesswerteHeader}));
        } else {
            BuildInvTypeParameters(ATree, invType, Bits({lbtvo_AddInvTables, lbtvo_AddHeadTablesForPRBAndFil}));
            report->GetReportLabor()->AddLaborParameters(*ATree);
            // the comparison lists of the program's data types are not offered yet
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

bool TQClass_DrawReport::BuildParameterTree(TQ_Quarvo* PropQuarvo, int PropID, TQClass_QuarvoTree* Tree,
                                            QString& InfoHint) {
    InfoHint = GetText(2715);
    TQClass_Report* report = Report();
    if (!Tree || !PropQuarvo || !report || !DATA_GetElementOrDBQuarvoObject()) return true;
    const QString source = report->GetReportDataSource()->DataSource();
    const bool query = report->IsReportQuery();
    const auto templates = [&](TOptions AOptions) { AddQueryTemplateStructures(source, Tree, Bits(AOptions)); };
    if (dynamic_cast<TQClass_TableSelection*>(PropQuarvo)) {
        if (query)
            templates({lbtvo_AppendTabDesc, lbtvo_AppendDatTypeDesc});
        else if (report->GetReportDataSource()->HasMessReportDesc())
            BuildInvTypeParameters(Tree, int(GetDataSourceInvType()),
                                   Bits({lbtvo_AddInvTables, lbtvo_AddMesswerte, lbtvo_AddMesswerteHeader}));
        else
            AddFinalDescParameters(Tree, {}, false, true);
    } else if (dynamic_cast<TQClass_TextParams*>(PropQuarvo)) {
        AddColumnParameters(Tree, PropQuarvo, true, true);
        AddCalculatedEntry(Tree, 4662, QStringLiteral("%ROWNUMBER"));
    } else if (auto* design = dynamic_cast<TQClass_QReportCellDesign*>(PropQuarvo)) {
        if (design->CellConditionType() == Tcdtype::tcd_resultcondition)
            AddCalculatedEntry(Tree, 3439, QStringLiteral("%CELLTEXT"));
        else
            AddColumnParameters(Tree, PropQuarvo, false, false);
    } else if (dynamic_cast<TQClass_QLGoToURL*>(PropQuarvo) || dynamic_cast<TQClass_QLLink*>(PropQuarvo) ||
               dynamic_cast<TQClass_QLShowDocument*>(PropQuarvo)) {
        AddColumnParameters(Tree, PropQuarvo, false, false);
    } else if (dynamic_cast<TQClass_ReportStatParam*>(PropQuarvo)) {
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
        BuildInvTypeParameters(Tree, int(GetDataSourceInvType()), Bits({lbtvo_AddMesswerte}));
    } else if (dynamic_cast<TQClass_Plausibility*>(PropQuarvo)) {
        AddFinalDescParameters(Tree, {}, true, true);
        BuildInvTypeParameters(Tree, int(GetDataSourceInvType()),
                               Bits({lbtvo_AddInvTables, lbtvo_AddMesswerte, lbtvo_AddMesswerteHeader}));
    }
    (void)PropID;
    return true;
}

} // namespace quarvo
