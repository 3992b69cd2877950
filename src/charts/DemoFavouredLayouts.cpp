#include "charts/DemoFavouredLayouts.h"

#include "base/QuarvoRootPath.h"
#include "charts/ChartDemoLayouts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_PrjDefItems.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "logs/LogDemoLayouts.h"
#include "platform/StringList.h"
#include "queries/objectqueries/TQClass_FavouredLayouts.h"
#include "queries/objectqueries/TQClass_QQConfig.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

#include <QDir>
#include <QFileInfo>

#include <functional>
#include <vector>

namespace quarvo {

namespace {

// The object type of the demo's boreholes and the measuring-point types of their well screens and samples.
constexpr const char* BoreholeType = "QVBORE";
constexpr const char* WellScreenType = "FIL";
constexpr const char* SampleType = "PRB";
// The kind of LINK_ReadLinkObjects that lists the well screens.
constexpr int WellScreenLinks = 3;

// A favoured layout: a layout of a list (by its name) or a layout file (no name).
struct TDemoLayout {
    const char* File;
    const char* Name;
};
constexpr TDemoLayout BoreholeLog{DemoLayoutListFileName, DemoBoreholeLogName};
constexpr TDemoLayout WellLog{DemoLayoutListFileName, DemoWellLogName};
constexpr TDemoLayout WaterLevels{DemoChartListFileName, DemoWaterLevelsName};
constexpr TDemoLayout Piper{DemoChartListFileName, DemoPiperName};
constexpr TDemoLayout GrainSize{DemoGrainSizeFileName, nullptr};
using TDemoLayouts = std::vector<TDemoLayout>;

// Appends the layouts of the folder to the list, their files named as the favoured-layout page stores them (through
// the path macro when they lie in the program-data folder).
void AddLayouts(TQClass_FavouredLayouts& AList, const QString& AFolder, const TDemoLayouts& ALayouts) {
    for (const TDemoLayout& Layout : ALayouts) {
        auto* Item = AList.AddClassToCollection<TQClass_FavouredLayout>();
        Item->SetFavLayoutFile(InsertQuarvoRootPath(QDir(AFolder).filePath(QLatin1String(Layout.File))));
        if (Layout.Name) Item->SetFavLayoutName(QStringLiteral("LAYOUT:") + QLatin1String(Layout.Name));
    }
}

void SetFavouredLayouts(TQClass_QQQuery& AQuery, const QString& AFolder, const TDemoLayouts& AForQuery,
                        const TDemoLayouts& AForResults) {
    TQClass_FavouredQueryLayouts& Favoured = *AQuery.FavouredQueryLayouts();
    AddLayouts(*Favoured.QueryLayouts(), AFolder, AForQuery);
    AddLayouts(*Favoured.ResultLayouts(), AFolder, AForResults);
}

// A system query that replaces a default query of the project: its file, the default query's selection and the
// favoured layouts.
struct TReplacingQuery {
    const char* File;
    QString Name;
    std::function<void(TQClass_QQQuery&)> Init;
    TDemoLayouts ForQuery, ForResults;
};

// Writes the query, executable below a project's queries, unless its file exists or the type is missing (no name).
void WriteReplacingQuery(const TReplacingQuery& AQuery, const QString& AQueryFolder, const QString& ALayoutFolder) {
    const QString FileName = AQueryFolder + QLatin1String(AQuery.File);
    if (AQuery.Name.isEmpty() || QFileInfo::exists(FileName)) return;
    auto Query = CreateRoot<TQClass_QQQuery>();
    AQuery.Init(*Query);
    Query->SetQueryName(AQuery.Name);
    Query->SetQueryType(TQQ_QueryType::qqqqt_SysExecute);
    Query->GetQueryConfig()->ConfigSysExecute()->SetParentNodeType(TQQ_QueryParentNodeType::qqqn_ProjectQueries);
    Query->SetReplaceDefaultQuarvoQuery(true);
    Query->SetDefaultQuarvoQueryName(AQuery.Name);
    SetFavouredLayouts(*Query, ALayoutFolder, AQuery.ForQuery, AQuery.ForResults);
    QDir().mkpath(AQueryFolder);
    Query->SaveQuarvoClassToFile(FileName);
}

// The object group of the project's objects that have a well screen, in the order of their numbers; nothing
// without one.
void AddWellsGroup(TQClass_Database& ADatabase, const QString& AProjectID, const QString& AFolder) {
    TStringList Screens;
    ADatabase.LINK_ReadLinkObjects(WellScreenLinks, -1, QLatin1String(WellScreenType), Screens);
    auto Objects = CreateRoot<TQClass_Table>();
    ADatabase.PROJECT_GetLocationList(AProjectID, *Objects);
    auto Group = CreateRoot<TQClass_QQQuery>();
    Group->SetQueryResultType(TQQ_QueryResultType::qqqrt_loc);
    Group->SetQueryExecuteType(TQQ_QueryExecuteType::qqqet_group);
    Group->SetQueryName(QLatin1String(DemoWellsGroupName));
    for (int i = 0; i < Objects->RecordCount(); ++i) {
        const TQClass_Record& Object = *Objects->GetRecord(i);
        const int Number = Object.GetValue(QStringLiteral("LOCID")).toInt();
        // a row ends with the screen's key in brackets: the project id (6 characters), the object number (4), ...
        const QString Key = QLatin1Char('[') + AProjectID + QStringLiteral("%1").arg(Number, 4, 10, QLatin1Char('0'));
        bool HasScreen = false;
        for (int s = 0; s < Screens.Count() && !HasScreen; ++s) HasScreen = Screens[s].contains(Key);
        if (HasScreen)
            ADatabase.QUERY_CheckAddGroupLocationObject(*Group, AProjectID, Number,
                                                        Object.GetValue(QStringLiteral("LONGNAME")));
    }
    if (Group->QueryResult()->Objects()->Count() == 0) return;
    const TDemoLayouts WellLayouts{WellLog, WaterLevels, Piper, BoreholeLog};
    SetFavouredLayouts(*Group, AFolder, WellLayouts, WellLayouts);
    auto Stored = CreateRoot<TQClass_PrjDefItems>();
    ADatabase.QUERY_AddQuery(*Group, AProjectID, *Stored);
}

} // namespace

void AddDemoFavouredLayouts(TQClass_Database& ADatabase, const QString& AProjectID) {
    const QString Folder = DemoDatabaseFolder(ADatabase);
    if (Folder.isEmpty() || !QuarvoConfig) return;
    const QString TableSet = QLatin1String(QuarvoTableSet);
    const TQClass_ObjectType* Borehole =
        ADatabase.QueryObjectTypeDefinitions()->FindObjectType(QLatin1String(BoreholeType), false);
    const TQClass_MeasurementInvTypes& InvTypes = *ADatabase.QueryMeasurementDescription()->InvTypes();
    const TQClass_MeasurementInvType* Screen = InvTypes.FindInvType(QLatin1String(WellScreenType));
    const TQClass_MeasurementInvType* Sample = InvTypes.FindInvType(QLatin1String(SampleType));
    const auto InvTypeQuery = [&](const TQClass_MeasurementInvType* AType) {
        return [AType, TableSet](TQClass_QQQuery& AQuery) {
            AQuery.InitInvTypeQuery(AType->Descriptor(), AType->GetRegTyp(), TableSet);
        };
    };
    const TReplacingQuery Replacing[] = {
        {DemoBoreholeQueryFileName, Borehole ? Borehole->DisplayNameCLDefault() : QString(),
         [&](TQClass_QQQuery& AQuery) { AQuery.InitLocTypeQuery(QLatin1String(BoreholeType), TableSet); },
         {BoreholeLog},
         {BoreholeLog}},
        {DemoWellScreenQueryFileName, Screen ? Screen->DisplayNameCLDefault() : QString(), InvTypeQuery(Screen),
         {WaterLevels, Piper},
         {WaterLevels, Piper}},
        // a frame of every sample would show the curves of the first three only: none for the query
        {DemoSampleQueryFileName, Sample ? Sample->DisplayNameCLDefault() : QString(), InvTypeQuery(Sample), {},
         {GrainSize}},
    };
    const QString QueryFolder = QuarvoConfig->GetConfigSystem()->QueryDefFolder();
    for (const TReplacingQuery& Query : Replacing) WriteReplacingQuery(Query, QueryFolder, Folder);
    AddWellsGroup(ADatabase, AProjectID, Folder);
}

} // namespace quarvo
