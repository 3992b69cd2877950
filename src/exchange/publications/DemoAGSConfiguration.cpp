// The demo's AGS export configuration: a layout list whose report "AGSExport" holds one layout per AGS group, made as
// a user makes them. Each layout holds a multi-object frame with report elements: the first column of a report
// writes "DATA", its title the group's GROUP, HEADING, UNIT and TYPE rows, and each further column the quoted value
// of one heading through a text macro. An object type has its own tables, so a group has one report per table it
// is written from: the borehole type ("QVBORE") and the borehole log ("KA5LOKAT").
//
// Quotes: a text value goes through the macro language's Replace function, which doubles a double quote inside it.
// Replace gives the text of a dictionary code, so the codes (PA fields) and the numbers and dates are written as
// they stand; the demo's dictionaries and the formats hold no double quote.
#include "exchange/publications/DemoExchangeFiles.h"

#include "config/TQClass_QuarvoConfig.h"
#include "core/TQClass_StringList.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_LayoutList.h"
#include "document/TQClass_MObjectFrame.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "elements/TQClass_ReportCols.h"
#include "elements/TQClass_ReportDataSource.h"
#include "platform/Paths.h"
#include "primitives/TQClass_TextOut.h"
#include "reports/TQClass_DrawReport.h"
#include "reports/TQClass_Report.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <vector>

namespace quarvo {

namespace {

// The general data, layer and sample tables of the two object types.
const QString BoreholeHead = QStringLiteral("QVBHEAD");
const QString BoreholeLayers = QStringLiteral("QVBLAYER");
const QString BoreholeSamples = QStringLiteral("QVBSMPL");
const QString LogHead = QStringLiteral("QVBLHEAD");
const QString LogGroundDescription = QStringLiteral("QVBLGD");
// The main soil of a layer of the borehole log's ground description (standard 2), and the layer variables of its
// ground unit and of its whole description.
const QString MainSoil = QStringLiteral("UGL_0002_0001");
const QString GroundUnit = QStringLiteral("%LGROUNDUNIT");
const QString GroundDescription = QStringLiteral("%LGEOLDESC");

// A field of a line: the text in double quotes.
QString Quoted(const QString& AText) {
    return QLatin1Char('"') + AText + QLatin1Char('"');
}
// The format that doubles a double quote inside a text value.
const QString Doubled = QStringLiteral("@Replace('\"','\"\"')");
// The macro of a text field, a double quote inside doubled; with APrefix put before a value that is not empty.
QString TextMacro(const QString& AName, const QString& APrefix = QString()) {
    return QLatin1Char('$') + (APrefix.isEmpty() ? QString() : QLatin1Char('[') + APrefix + QLatin1Char(']')) + AName +
           Doubled + QLatin1Char('$');
}
// A text field.
QString Text(const QString& AName) {
    return Quoted(TextMacro(AName));
}
// A number with two decimals and a point.
QString TwoDecimals(const QString& AName) {
    return Quoted(QLatin1Char('$') + AName + QStringLiteral("@0.2DS.$"));
}
// The code of a dictionary field.
QString Code(const QString& AName) {
    return Quoted(QLatin1Char('$') + AName + QStringLiteral("@C$"));
}
// A date in the international form.
QString Date(const QString& AName) {
    return Quoted(QLatin1Char('$') + AName + QStringLiteral("@yyyy-mm-dd$"));
}
// The name of the object, as the DETL rows write it.
const QString LocationID = Text(QStringLiteral("LOCREGHD.LONGNAME"));

// A heading of a group with its unit and type.
struct THeading {
    const char* Name;
    const char* Unit;
    const char* Type;
};

// The GROUP, HEADING, UNIT and TYPE rows of a group, each field quoted, one row a line.
QString HeaderRows(const char* AGroup, const std::vector<THeading>& AHeadings) {
    QStringList heading{QStringLiteral("HEADING")}, unit{QStringLiteral("UNIT")}, type{QStringLiteral("TYPE")};
    for (const THeading& h : AHeadings) {
        heading << QLatin1String(h.Name);
        unit << QLatin1String(h.Unit);
        type << QLatin1String(h.Type);
    }
    QStringList rows{Quoted(QStringLiteral("GROUP")) + QStringLiteral(",") + Quoted(QLatin1String(AGroup))};
    for (const QStringList& row : {heading, unit, type}) {
        QStringList fields;
        for (const QString& field : row) fields << Quoted(field);
        rows << fields.join(QLatin1Char(','));
    }
    return rows.join(QChar(13));
}

// The layout of one group, named ADescription: its quick-view comments name the group and, with AFirstObject,
// restrict it to the export's current object. Its multi-object frame takes the objects of the export.
class TGroupLayout {
public:
    TGroupLayout(const char* AGroup, const QString& ADescription, std::vector<THeading> AHeadings, bool AFirstObject)
        : FHeader(HeaderRows(AGroup, AHeadings)), FLayout(CreateRoot<TQClass_Graphic>()) {
        FLayout->SetIsLayout(true);
        FLayout->SetDescription(ADescription);
        FLayout->QVConfig()->SetComments(QStringLiteral("AGSEXPORT=") + QLatin1String(AGroup) +
                                         (AFirstObject ? QStringLiteral("\r\nLOCATIONS=1") : QString()));
        FFrame = FLayout->GraphicObjects()->AddClassToCollection<TQClass_MObjectFrame>();
        FFrame->SetElementPosition(100, 100, 1900, 2800);
        FFrame->GetBasic()->SetLayer(1);
    }

    // A report over the table (a data source of the frame's objects) whose first column writes "DATA" and whose
    // further columns write AValues, one line per row of the table.
    TQClass_DrawReport& AddReport(const QString& ATable, const QStringList& AValues) {
        auto* element = FFrame->GroupObjects()->AddClassToCollection<TQClass_DrawReport>();
        element->SetBasicProperties(150, FNextY, 1800, 200, 1);
        FNextY += 250;
        TQClass_Report& report = *element->Report();
        report.GetReportDataSource()->SetDataSource(ATable);
        TQClass_ReportCols& columns = *report.GetReportCols();
        columns.FreeAll();
        QStringList texts{Quoted(QStringLiteral("DATA"))};
        texts << AValues;
        for (int i = 0; i < texts.size(); ++i) {
            auto* column = columns.AddClassToCollection<TQClass_ReportCol>();
            column->ColParams()->SetColumnWidth(quint16(i == 0 ? 100 : 300));
            if (i == 0) column->ColParams()->SetColumnTitle(FHeader);
            column->TextParams()->SetText(texts[i]);
            // a backslash of a value stays one; it would break the line otherwise
            column->TextParams()->SetIgnoreDBBackSlash(true);
        }
        return *element;
    }
    // A report of the abbreviations of one heading: one line per distinct code of the table, none for an empty code.
    void AddAbbreviations(const QString& ATable, const char* AHeading, const QString& ACodeMacro,
                          const QString& ADescriptionMacro) {
        // the brackets put the quotes around a code only when it has one, so that a line without code is empty
        TQClass_DrawReport& element =
            AddReport(ATable, {Quoted(QLatin1String(AHeading)), QStringLiteral("$[\"]") + ACodeMacro + QStringLiteral("[\"]$"),
                               QStringLiteral("$[\"]") + ADescriptionMacro + QStringLiteral("[\"]$")});
        TQClass_ReportDataSource& source = *element.Report()->GetReportDataSource();
        source.SetRemoveEmptyLines(true);
        source.SetEmptyCheckCol(2);
        source.SetRemoveLinesDistinct(true);
    }
    std::unique_ptr<TQClass_Graphic> Take() { return std::move(FLayout); }

private:
    QString FHeader;
    std::unique_ptr<TQClass_Graphic> FLayout;
    TQClass_MObjectFrame* FFrame = nullptr;
    int FNextY = 150;
};

std::unique_ptr<TQClass_Graphic> ProjectLayout() {
    TGroupLayout layout("PROJ", QStringLiteral("Project"),
                        {{"PROJ_ID", "", "ID"}, {"PROJ_NAME", "", "X"}, {"PROJ_CLNT", "", "X"}, {"PROJ_CONT", "", "X"}},
                        true);
    for (const QString& head : {BoreholeHead, LogHead})
        layout.AddReport(head, {Quoted(QStringLiteral("$%PRJ_ID$")), Text(QStringLiteral("PRJMGR.PRJ_NAME")),
                                Text(QStringLiteral("CLIENT")), Text(QStringLiteral("CONTRACT"))});
    return layout.Take();
}

std::unique_ptr<TQClass_Graphic> LocationLayout() {
    TGroupLayout layout("LOCA", QStringLiteral("Locations"),
                        {{"LOCA_ID", "", "ID"},
                         {"LOCA_TYPE", "", "PA"},
                         {"LOCA_NATE", "m", "2DP"},
                         {"LOCA_NATN", "m", "2DP"},
                         {"LOCA_GL", "m", "2DP"},
                         {"LOCA_FDEP", "m", "2DP"}},
                        false);
    for (const QString& head : {BoreholeHead, LogHead})
        layout.AddReport(head, {Text(QStringLiteral("LONGNAME")), Code(QStringLiteral("DRILLMTH")),
                                TwoDecimals(QStringLiteral("XCOORD")), TwoDecimals(QStringLiteral("YCOORD")),
                                TwoDecimals(QStringLiteral("ZCOORDB")), TwoDecimals(QStringLiteral("ZCOORDE"))});
    return layout.Take();
}

// The layers: the borehole type's layer table (its soil name the legend code, its geological unit the geology
// code) and the layers of the borehole log's ground description (the main soil the legend code, the ground unit the
// geology code, the description as the user wrote it).
std::unique_ptr<TQClass_Graphic> GeologyLayout() {
    TGroupLayout layout("GEOL", QStringLiteral("Geology"),
                        {{"LOCA_ID", "", "ID"},
                         {"GEOL_TOP", "m", "2DP"},
                         {"GEOL_BASE", "m", "2DP"},
                         {"GEOL_DESC", "", "X"},
                         {"GEOL_LEG", "", "PA"},
                         {"GEOL_GEOL", "", "PA"}},
                        false);
    layout.AddReport(BoreholeLayers,
                     {LocationID, TwoDecimals(QStringLiteral("%LBEGA")), TwoDecimals(QStringLiteral("%LENDA")),
                      Quoted(TextMacro(QStringLiteral("SOILNAME")) + TextMacro(QStringLiteral("SOILDESC"), QStringLiteral(", "))),
                      Code(QStringLiteral("SOILNAME")), Text(QStringLiteral("GEOLUNIT"))});
    layout.AddReport(LogGroundDescription,
                     {LocationID, TwoDecimals(QStringLiteral("%LBEGA")), TwoDecimals(QStringLiteral("%LENDA")),
                      Text(GroundDescription), Code(MainSoil), Text(GroundUnit)});
    return layout.Take();
}

std::unique_ptr<TQClass_Graphic> DetailLayout() {
    // the export writes the rows of this group itself, from the sub-layers of the ground descriptions
    auto layout = CreateRoot<TQClass_Graphic>();
    layout->SetIsLayout(true);
    layout->SetDescription(QStringLiteral("Layer descriptions"));
    layout->QVConfig()->SetComments(QStringLiteral("AGSEXPORT=DETL"));
    return layout;
}

std::unique_ptr<TQClass_Graphic> SampleLayout() {
    TGroupLayout layout("SAMP", QStringLiteral("Samples"),
                        {{"LOCA_ID", "", "ID"},
                         {"SAMP_TOP", "m", "2DP"},
                         {"SAMP_REF", "", "X"},
                         {"SAMP_TYPE", "", "PA"},
                         {"SAMP_ID", "", "ID"},
                         {"SAMP_BASE", "m", "2DP"},
                         {"SAMP_DTIM", "yyyy-mm-dd", "DT"}},
                        false);
    layout.AddReport(BoreholeSamples,
                     {LocationID, TwoDecimals(QStringLiteral("INVZBEG")), Text(QStringLiteral("INVNAME")),
                      Code(QStringLiteral("SMPKIND")), Text(QStringLiteral("INVID")), TwoDecimals(QStringLiteral("INVZEND")),
                      Date(QStringLiteral("SAMPLED"))});
    return layout.Take();
}

// Every code of the PA fields of the other groups with its text: the dictionary text of a dictionary code, the
// geological unit and the ground unit themselves.
std::unique_ptr<TQClass_Graphic> AbbreviationLayout() {
    TGroupLayout layout("ABBR", QStringLiteral("Abbreviations"),
                        {{"ABBR_HDNG", "", "X"}, {"ABBR_CODE", "", "X"}, {"ABBR_DESC", "", "X"}}, false);
    for (const QString& head : {BoreholeHead, LogHead})
        layout.AddAbbreviations(head, "LOCA_TYPE", QStringLiteral("DRILLMTH@C"), QStringLiteral("DRILLMTH") + Doubled);
    layout.AddAbbreviations(BoreholeLayers, "GEOL_LEG", QStringLiteral("SOILNAME@C"), QStringLiteral("SOILNAME") + Doubled);
    layout.AddAbbreviations(BoreholeLayers, "GEOL_GEOL", QStringLiteral("GEOLUNIT") + Doubled,
                            QStringLiteral("GEOLUNIT") + Doubled);
    layout.AddAbbreviations(LogGroundDescription, "GEOL_LEG", MainSoil + QStringLiteral("@C"), MainSoil + Doubled);
    layout.AddAbbreviations(LogGroundDescription, "GEOL_GEOL", GroundUnit + Doubled, GroundUnit + Doubled);
    layout.AddAbbreviations(BoreholeSamples, "SAMP_TYPE", QStringLiteral("SMPKIND@C"), QStringLiteral("SMPKIND") + Doubled);
    return layout.Take();
}

// A group of fixed rows, written once for the export's current object: one line of the general data whose text
// holds the rows.
std::unique_ptr<TQClass_Graphic> FixedLayout(const char* AGroup, const QString& ADescription,
                                             std::vector<THeading> AHeadings, const QList<QStringList>& ARows) {
    TGroupLayout layout(AGroup, ADescription, std::move(AHeadings), true);
    QStringList rows;
    for (const QStringList& row : ARows) {
        QStringList fields;
        for (const QString& field : row) fields << Quoted(field);
        rows << fields.join(QLatin1Char(','));
    }
    // the first column writes "DATA", the second the rest of the first row and the further rows
    const QString text = rows.join(QChar(13) + Quoted(QStringLiteral("DATA")) + QLatin1Char(','));
    for (const QString& head : {BoreholeHead, LogHead}) layout.AddReport(head, {text});
    return layout.Take();
}

// The units and types that the groups above and the export's own groups (TRAN, DETL) use.
std::unique_ptr<TQClass_Graphic> UnitLayout() {
    return FixedLayout("UNIT", QStringLiteral("Units"), {{"UNIT_UNIT", "", "X"}, {"UNIT_DESC", "", "X"}},
                       {{QStringLiteral("m"), QStringLiteral("metre")},
                        {QStringLiteral("yyyy-mm-dd"), QStringLiteral("year month day")}});
}

std::unique_ptr<TQClass_Graphic> TypeLayout() {
    return FixedLayout("TYPE", QStringLiteral("Data types"), {{"TYPE_TYPE", "", "X"}, {"TYPE_DESC", "", "X"}},
                       {{QStringLiteral("2DP"), QStringLiteral("Value; 2 decimal places")},
                        {QStringLiteral("DT"), QStringLiteral("Date time in international format")},
                        {QStringLiteral("ID"), QStringLiteral("Unique identifier")},
                        {QStringLiteral("PA"), QStringLiteral("Text listed in ABBR group")},
                        {QStringLiteral("X"), QStringLiteral("Text")}});
}

// The layout list of the configuration.
std::unique_ptr<TQClass_LayoutList> CreateDemoAGSConfiguration() {
    auto list = CreateRoot<TQClass_LayoutList>();
    auto* report = list->Reports()->AddClassToCollection<TQClass_LayoutReport>();
    report->NamedIDs()->SetName(QStringLiteral("AGSExport"));
    for (auto* make : {&ProjectLayout, &LocationLayout, &GeologyLayout, &DetailLayout, &SampleLayout,
                       &AbbreviationLayout, &UnitLayout, &TypeLayout})
        report->LayoutIDs()->AddID(quint32(list->AddLayout(make())));
    return list;
}

} // namespace

QString DemoAGSConfigurationFile() {
    return QuarvoConfig ? QuarvoConfig->GetConfigSystem()->ConfigFolder() + QStringLiteral("AGSExport.AED") : QString();
}

void AddDemoAGSConfiguration(TQClass_Database&, const QString&) {
    const QString file = DemoAGSConfigurationFile();
    if (file.isEmpty() || QFileInfo::exists(ResolveFileCase(file))) return;
    QDir().mkpath(QFileInfo(file).absolutePath());
    CreateDemoAGSConfiguration()->SaveQuarvoClassToFile(file);
}

} // namespace quarvo
