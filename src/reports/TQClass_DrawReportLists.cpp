// The selection lists that the property pages of a report element offer: data sources, data types and layer
// tables, each entry an image of the property images, a tab and its text.
#include "reports/TQClass_DrawReport.h"

#include "base/QuarvoTexts.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "document/TQClass_QLLink.h"
#include "document/TQClass_QLQuerySettings.h"
#include "editors/measurement/TQClass_ListComparison.h"
#include "elements/TQClass_ReportDataSource.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/StringList.h"
#include "reports/TQClass_QVC_Reports.h"
#include "reports/TQClass_Report.h"
#include "reports/TQClass_ReportLaborLines.h"
#include "reports/TQClass_ReportStat.h"
#include "runtime/Q3_TCIdentifiers.h"
#include "tables/TQClass_Selectors.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

namespace quarvo {

namespace {

using enum CPR_PropertiesImages;

// The image is written as the decimal value of its enumerator, so renumbering CPR_PropertiesImages
// changes every string built here.
void AddEntry(TStringList& AList, CPR_PropertiesImages AImage, const QString& AText) {
    AList.Add(QString::number(int(AImage)) + QLatin1Char('\t') + AText);
}

QString Bracketed(int AText) {
    return QStringLiteral("(") + GetText(AText) + QStringLiteral(")");
}

// The token in square brackets follows the readable text after one blank: Token("Samples",
// "->SMPREP") gives "Samples [->SMPREP]".
QString Token(const QString& AText, const QString& AToken) {
    return AText + QStringLiteral(" [") + AToken + QStringLiteral("]");
}

} // namespace

// The index is ignored: each list gets text 2715, the same hint that BuildParameterTree sets for
// the trees.
QString TQClass_DrawReport::TabList_GetInfoHint(int) const {
    return GetText(2715);
}

// Gives null both when there is no first object and when its entry holds no loaded object, so
// callers need just one test before they read tables.
TQClass_QuarvoObject* TQClass_DrawReport::ListObject() {
    TQClass_LoadedQuarvoObject* loaded = GetDATA_FirstObject();
    return loaded ? loaded->LoadedObject : nullptr;
}

void TQClass_DrawReport::AddDataTypes(TStringList& AList) {
    if (const TQClass_MeasurementDescription* description = DATA_GetMeasurementDescription())
        description->GUI_BuildDataTypesList(QString(), AList,
                                            {TDataTypeListOption::datatlopt_ComplexDataTypes,
                                             TDataTypeListOption::datatlopt_AddImage});
}

// Nothing is added without a measurement description. With one, the entries for single tables also
// need a loaded object, while the closing "->INVREP" entry does not.
void TQClass_DrawReport::AddMeasurementDataSources(TStringList& AList) {
    const TQClass_MeasurementDescription* description = DATA_GetMeasurementDescription();
    if (!description) return;
    if (const TQClass_QuarvoObject* object = ListObject()) {
        // Type 31 is preferred and type 8 is the fallback. If neither exists, the lookup in the
        // loop fails for 8 and the "->FILREP" entry is left out.
        const int filters = object->TABLES_FindDataStructure(31) ? 31 : 8;
        for (const auto& [type, token] : {std::pair{9, QStringLiteral("->SMPREP")},
                                          std::pair{filters, QStringLiteral("->FILREP")},
                                          std::pair{1, QStringLiteral("->LOCREP")}}) {
            const TQClass_TableStructure* structure = object->TABLES_FindDataStructure(type);
            if (!structure) continue;
            const QString invType = structure->GetDescription()->Tab_InvestigationType();
            // A table can name an investigation type that the description does not hold; such a
            // table is skipped before its name is looked up.
            if (!description->InvTypes()->FindInvType(invType)) continue;
            const QString name = QStringLiteral("-}  ") + description->InvTypes()->GetInvTypeName(invType);
            AddEntry(AList, PR_SingleInv, Token(name, token));
            object->UGL_AddDescriptionTypesListToSamples(AList, name);
        }
    }
    AddEntry(AList, PR_SingleInv, Token(QStringLiteral("-}  ") + GetText(1038), QStringLiteral("->INVREP")));
}

// The order of the calls is the order of the entries in the list. ABasic adds just one entry, the
// "%DSSUMTAB" one; all other tables are the same for both callers. Without a loaded object the
// list stays as it is.
void TQClass_DrawReport::AddObjectTables(TStringList& AList, bool ABasic) {
    const TQClass_QuarvoObject* object = ListObject();
    if (!object) return;
    // Every call passes a fresh set, so one group of types is finished before the next begins.
    // Merging the calls into one set would leave the order to TABLES_AddTableNamesImages.
    const auto tables = [&](std::initializer_list<quint8> ATypes) {
        TLTO_TabSet set;
        for (quint8 type : ATypes) set.Include(type);
        object->TABLES_AddTableNamesImages(AList, set);
    };
    tables({18});
    object->LAYERS_AddTableNamesLV(AList, true);
    tables({1});
    tables({9});
    tables({8, 31});
    tables({3, 26});
    tables({4, 27});
    tables({5, 28});
    tables({6, 29});
    tables({7, 30});
    tables({15, 32});
    // A structure of type 6 brings nine numbered entries. The number is padded to four digits, so
    // n = 1 gives the token "ABRT0001" and n = 9 gives "ABRT0009".
    if (object->TABLES_FindDataStructure(6))
        for (int n = 1; n <= 9; ++n)
            AddEntry(AList, PR_Piezo,
                     Token(GetText(3248) + QLatin1Char(' ') + QString::number(n),
                           QStringLiteral("ABRT") + QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0'))));
    tables({16});
    tables({10});
    object->DATASEQ_AddTableNamesLV(AList);
    if (ABasic) AddEntry(AList, PR_SondSerie, Token(GetText(4363), QStringLiteral("%DSSUMTAB")));
    tables({22});
    object->HNM_AddTableNamesLV(AList);
    tables({12});
    tables({13});
    tables({14});
    object->DYNMESDATA_AddTableNames(AList);
}

void TQClass_DrawReport::AddObjectManagerQuery(TStringList& AList) {
    AddEntry(AList, PR_Query, Token(GetText(5884), QStringLiteral("->UTQREP")));
    DATA_AddQueryDataSources(AList);
}

// A basic report lists the object's tables ahead of the measurement sources. Any other report puts
// the measurement sources first and gets the object's tables only for a statistic.
void TQClass_DrawReport::AddDataSourceList(TStringList& AList, const TQClass_Report& AReport) {
    if (AReport.GetReportType() == TGrfReportType::grfrp_basic) {
        AddEntry(AList, PR_Borehole, Bracketed(1038));
        AddObjectTables(AList, true);
        AddMeasurementDataSources(AList);
        AddObjectManagerQuery(AList);
        return;
    }
    AddEntry(AList, PR_TreeLine, Bracketed(3343));
    AddMeasurementDataSources(AList);
    if (AReport.GetCalcReportType() == TGrfCalcReportType::grfcrp_Statistic) AddObjectTables(AList, false);
    AddObjectManagerQuery(AList);
}

// The class of PropQuarvo decides what is offered, and the first cast that succeeds wins. A class
// that no branch knows leaves the list unchanged, as does a missing report or element.
void TQClass_DrawReport::TabList_AddListItems(TQ_Quarvo* PropQuarvo, int PropID, TStringList& List) {
    const TQClass_Report* report = Report();
    if (!report || !PropQuarvo) return;
    const bool withDescription = DATA_GetMeasurementDescription() != nullptr;
    // The leading entry with text 3343 appears only together with data types; without a
    // description the list stays empty. The statistic branch differs, as it adds that entry in
    // either case.
    const auto dataTypesWithNone = [&] {
        if (!withDescription) return;
        AddEntry(List, PR_TreeLine, Bracketed(3343));
        AddDataTypes(List);
    };
    if (dynamic_cast<TQClass_ReportDataSource*>(PropQuarvo)) {
        if (PropID == 12)
            DATA_AddQueryDataSources(List);
        else
            AddDataSourceList(List, *report);
    } else if (dynamic_cast<TQClass_ReportStat*>(PropQuarvo)) {
        AddEntry(List, PR_TreeLine, Bracketed(3343));
        AddDataTypes(List);
    } else if (dynamic_cast<TQClass_Selector*>(PropQuarvo)) {
        AddEntry(List, PR_DatTypes, Bracketed(3325));
        AddDataTypes(List);
        if (report->CanUseLayerSelections())
            if (const TQClass_QuarvoObject* object = ListObject()) object->LAYERS_AddTableNamesLV(List, true);
    } else if (dynamic_cast<TQClass_ListComparison*>(PropQuarvo) ||
               dynamic_cast<TQClass_ReportLaborLineMesProg*>(PropQuarvo)) {
        dataTypesWithNone();
    } else if (dynamic_cast<TQClass_QVC_ListComparison*>(PropQuarvo)) {
        // Property 1 gets the same entries in the same order as a non-basic report in
        // AddDataSourceList, so a change to one of the two belongs in the other as well. Property
        // 2 gets data types, and other properties get nothing.
        if (PropID == 1) {
            AddEntry(List, PR_TreeLine, Bracketed(3343));
            AddMeasurementDataSources(List);
            if (report->GetCalcReportType() == TGrfCalcReportType::grfcrp_Statistic) AddObjectTables(List, false);
            AddObjectManagerQuery(List);
        } else if (PropID == 2) {
            dataTypesWithNone();
        }
    } else if (dynamic_cast<TQClass_QLQLSetting*>(PropQuarvo)) {
        PORTAL_AddLayoutQVCNames(PropQuarvo->GetParentClass<TQClass_QLLink>(), List);
    }
}

} // namespace quarvo
