/*
 * Writes the objects of a tree node as AGS files, built as quoted, comma-separated text lines.
 * Execute takes over automation values and calls DoExport, which obtains the node's query and
 * hands it to ExportToFiles. There a pass collects the lines of one file: the TRAN group from an
 * in-memory record, DETL from the layer data, the other groups from the layouts of the chosen
 * configuration file. The lines are then saved and checked for missing groups and unknown
 * locations. InitRuntime and AfterInitProperties must run first, since they create the block list
 * and the TRAN record that the export reads.
 */
#include "exchange/publications/TQClass_PublicationMethodExportAGS.h"

#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/QuarvoRegistry.h"
#include "database/object/TQClass_Database.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "dictionaries/grounddescription/TQClass_UGL_ObjectGroundDescription.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_LayoutList.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/CodePages.h"
#include "platform/DateTime.h"
#include "base/EQuarvoError.h"
#include "platform/Exceptions.h"
#include "platform/FormatSettings.h"
#include "platform/Paths.h"
#include "platform/SysUtils.h"
#include "queries/layerqueries/TQ_SVQ_Execute.h"
#include "queries/layerqueries/TQ_SVQ_LayerQuery.h"
#include "queries/layerqueries/TSVQ_CalculatedLayers.h"
#include "queries/layerqueries/TSVQ_LayerQueries.h"
#include "config/TQClass_ProjectParams.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "runtime/io/QuarvoFiles.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/TQAction.h"
#include "shell/TQOM_Elementar.h"
#include "shell/tree/TQOMDB_Object.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QSet>

#include <cmath>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_PublicationMethodExportAGS)

namespace {

const QString AGSReportName = QStringLiteral("AGSExport");
// SetAGSVersion looks for this text in the configuration's file name to tell edition 4.1 from 4.0.
const QString EditionMarker41 = QStringLiteral("AGSExport_4-1");
// AfterInitProperties gives the edition field this dictionary name and registers the dictionary
// under it, so both uses must keep the same text.
const QString EditionDictionary = QStringLiteral("%IMDAEV");
const QString RegistrySubKey = QStringLiteral("ChildWindows");
const QString RegistrySection = QStringLiteral("AGSExport");
const QString RegistryValue = QStringLiteral("LastUsedConfig");

// The field options of the TRAN table.
constexpr quint32 HasIndex = 1u << 0;
constexpr quint32 IsRequired = 1u << 5;
// Besides being a field option, this bit is the mark by which AfterInitProperties finds the field
// that gets the edition dictionary.
constexpr quint32 DictionaryDropDown = 1u << 6;
constexpr quint32 DictionaryCodeToDB = 1u << 17;

// A name trimmed and, when it begins with "**", without its leading asterisks.
QString BareGroupName(const QString& AName) {
    QString name = Trim(AName);
    // Two asterisks are needed before any is cut, but then the whole run goes: "**GEOL" and
    // "***GEOL" both give "GEOL", while "*GEOL" stays as it is.
    if (!name.startsWith(QLatin1String("**"))) return name;
    int i = 0;
    while (i < name.size() && name[i] == QLatin1Char('*')) ++i;
    return name.mid(i);
}

// The layouts of the report "AGSExport" in report order (ids without a layout skipped); 3304 without the report.
std::vector<TQClass_Graphic*> ReportLayouts(const TQClass_LayoutList& AList, bool ARaise) {
    // The pointers come from AList and are not owned here, so the list has to outlive the returned
    // vector.
    std::vector<TQClass_Graphic*> layouts;
    TQClass_LayoutReports* reports = AList.Reports();
    TQClass_LayoutReport* report = reports ? reports->GetReportByName(AGSReportName) : nullptr;
    if (!report) {
        // The export cannot go on without the report and asks for the error; PrepareBlockList
        // passes false and then simply gets no layout names.
        if (ARaise) throw EQuarvoError::CreateResFmt(3304, {AGSReportName});
        return layouts;
    }
    const TQClass_IDList* ids = report->LayoutIDs();
    for (int i = 0; ids && i < ids->Count(); ++i)
        if (TQClass_Graphic* layout = AList.GetLayoutByLListID(int(ids->GetID(i)), false)) layouts.push_back(layout);
    return layouts;
}

// A comment parameter of the layout's quick-view configuration; empty without one.
QString LayoutParam(const TQClass_Graphic& ALayout, const QString& AName) {
    const TQClass_GraphicQVConfig* config = ALayout.QVConfig();
    return config ? config->GetCommentParam(AName) : QString();
}

// The current AGS description type, cleared on every way out of its scope.
class TDescriptionTypeScope {
public:
    explicit TDescriptionTypeScope(const QString& AValue) { UGL_AGSExportDescriptionType = AValue; }
    // The global is cleared, not set back to an earlier value, so two of these scopes must not be
    // nested.
    ~TDescriptionTypeScope() { UGL_AGSExportDescriptionType.clear(); }
    // A copy would clear the global at its own end while the first scope was still in use.
    TDescriptionTypeScope(const TDescriptionTypeScope&) = delete;
    TDescriptionTypeScope& operator=(const TDescriptionTypeScope&) = delete;
};

} // namespace

// All bytes are built before the disk is touched. QSaveFile writes to a temporary file and
// replaces the target at commit, so a failed write leaves an existing export file as it was. Each
// line, the last one included, ends with CR LF on every platform.
void SaveLinesAnsi(const TStringList& ALines, const QString& AFileName) {
    QByteArray bytes;
    for (int i = 0; i < ALines.Count(); ++i) {
        bytes += EncodeAnsi(ALines.Strings(i), SystemAnsiCodePage());
        bytes += "\r\n";
    }
    QSaveFile file(ResolveFileCase(AFileName));
    if (!file.open(QIODevice::WriteOnly)) throw EFCreateError(QStringLiteral("Cannot create file \"%1\". %2")
                                                                  .arg(AFileName, file.errorString()));
    if (file.write(bytes) != bytes.size() || !file.commit()) throw EWriteError(QStringLiteral("Stream write error"));
}

// A quote inside the value is doubled so that it does not end the field: 5" pipe becomes "5""
// pipe". AGSFields turns it back.
QString AGSQuoted(const QString& AValue) {
    QString value = AValue;
    value.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + value + QLatin1Char('"');
}

// Empty fields are quoted too, so a row keeps its number of columns: the fields UNIT, empty and m
// give "UNIT","","m".
QString AGSLine(const QStringList& AFields) {
    QStringList quoted;
    quoted.reserve(AFields.size());
    for (const QString& field : AFields) quoted << AGSQuoted(field);
    return quoted.join(QLatin1Char(','));
}

// The two decimals match the type 2DP that AddGroupDETL declares for its depth columns. A NaN or
// infinite depth becomes the text NAN.
QString AGSDepth(double AValue) {
    return std::isfinite(AValue) ? FloatToStrFixedPoint(AValue, 2) : QStringLiteral("NAN");
}

// The counterpart of AGSLine, which also accepts fields without quotes: "a""b",c gives a"b and c.
// An empty line gives one empty field, not an empty list.
QStringList AGSFields(const QString& ALine) {
    QStringList fields;
    qsizetype i = 0;
    const qsizetype n = ALine.size();
    // The bound includes n so that a comma at the very end still yields its empty last field: for
    // "x," the second turn starts at i = 2 = n, adds an empty text and leaves through the break.
    while (i <= n) {
        QString field;
        if (i < n && ALine[i] == QLatin1Char('"')) {
            ++i;
            while (i < n) {
                if (ALine[i] == QLatin1Char('"')) {
                    if (i + 1 < n && ALine[i + 1] == QLatin1Char('"')) {
                        field += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += ALine[i++];
            }
        }
        // The search starts behind the closing quote, so commas inside a quoted part do not split
        // the field. Text between that quote and the next comma is appended; an unquoted field is
        // taken whole by this step.
        const qsizetype comma = ALine.indexOf(QLatin1Char(','), i);
        field += ALine.mid(i, comma < 0 ? -1 : comma - i);
        fields << field;
        if (comma < 0) break;
        i = comma + 1;
    }
    return fields;
}

// One pass over the lines tracks the current group and the column of its LOCA_ID; the judgement
// follows at the end, because rows may name a location before the LOCA group that defines it has
// been read.
QStringList AGSFileProblems(const TStringList& ALines) {
    QStringList groups;
    QSet<QString> locations;
    // the locations named by the rows of the other groups, with the group, in file order
    std::vector<std::pair<QString, QString>> named;
    QString group;
    int locationField = -1;
    for (int i = 0; i < ALines.Count(); ++i) {
        const QStringList fields = AGSFields(ALines.Strings(i));
        // QStringList::value gives an empty text for an index the row does not have, so blank or
        // short lines need no length check here or below.
        const QString kind = fields.value(0);
        if (kind == QLatin1String("GROUP")) {
            group = fields.value(1);
            groups << group;
            // The column belongs to the heading of one group. Kept over, it would pick a wrong
            // field from the rows of a next group that has no LOCA_ID.
            locationField = -1;
        } else if (kind == QLatin1String("HEADING")) {
            // The index also fits the DATA rows, as both kinds begin with their keyword. It is -1
            // without a LOCA_ID, and index 0 is the keyword itself, hence the test for a column
            // above 0.
            locationField = int(fields.indexOf(QStringLiteral("LOCA_ID")));
        } else if (kind == QLatin1String("DATA") && locationField > 0) {
            const QString location = fields.value(locationField);
            if (group == QLatin1String("LOCA"))
                locations.insert(location);
            else
                named.emplace_back(group, location);
        }
    }
    QStringList problems;
    QStringList missing;
    for (const char* required : {"PROJ", "TRAN", "UNIT", "TYPE"})
        if (!groups.contains(QLatin1String(required))) missing << QLatin1String(required);
    if (!missing.isEmpty())
        problems << GetTextFmt(11201, {missing.join(QStringLiteral(", "))});
    // A location is reported once per group: three GEOL rows for a BH2 that LOCA lacks give one
    // problem, and DETL rows for BH2 give a second one.
    QSet<std::pair<QString, QString>> reported;
    for (const auto& [childGroup, location] : named) {
        if (locations.contains(location) || reported.contains({childGroup, location})) continue;
        reported.insert({childGroup, location});
        problems << GetTextFmt(11202, {location, childGroup});
    }
    return problems;
}

// ---------------------------------------------------------------------------------------------------------------

TQClass_PublicationMethodExportAGS::~TQClass_PublicationMethodExportAGS() = default;

void TQClass_PublicationMethodExportAGS::InitRuntime() {
    inherited::InitRuntime();
    FExportFileName.clear();
    FDescriptionTypeDesc.clear();
    FTRANTable.reset();
    FTRAN_TABLE_Record_Intf = nullptr;
    // With -1 no description type is chosen, which keeps GetExecuteEnabled false until an index is
    // set.
    FDescriptionItemIndex = -1;
    FUseBlockList = false;
    FBlockList = std::make_unique<TStringList>();
    // The duplicates setting takes effect in a sorted list only. PrepareBlockList relies on it,
    // since a layout may bring a name such as GEOL that has been added already.
    FBlockList->SetSorted(true);
    FBlockList->SetDuplicates(TDuplicates::dupIgnore);
    const QString fallback =
        (QuarvoConfig && QuarvoConfig->GetConfigSystem() ? QuarvoConfig->GetConfigSystem()->ConfigFolder() : QString()) + AGSReportName + QStringLiteral(".AED");
    // A failing registry read must not keep the method from starting, so the default file takes
    // the place of the one used last.
    try {
        FUsedConfigFile = UserRegReadString(RegistrySubKey, RegistrySection, RegistryValue, fallback);
    } catch (const std::exception&) {
        FUsedConfigFile = fallback;
    }
}

void TQClass_PublicationMethodExportAGS::AfterInitProperties() {
    inherited::AfterInitProperties();
    FTRANTable = CreateRuntimeClass<TQClass_Table>();
    TQClass_TableStructure* structure = FTRANTable->TableStructure();
    structure->GetDescription()->SetTab_Desc(QStringLiteral("TRAN"));
    TQClass_FieldDefs* fields = structure->GetFieldDefs();
    struct TTranField {
        const char* Name;
        const char* Type;
        int Len;
        int Cnt;
        quint32 Opt;
        const char* Long;
    };
    // The order of these entries fixes the column numbers 0 to 9 used by the SetValue calls below,
    // by SetAGSVersion and by AddGroupTRAN. A field moved or inserted here shifts them all.
    static const TTranField tranFields[] = {
        {"TRAN_ISNO", "C", 255, 0, IsRequired, "Issue sequence reference"},
        {"TRAN_DATE", "D", 10, 0, HasIndex, "Date of production of data file"},
        {"TRAN_PROD", "C", 255, 2, IsRequired, "Data file producer"},
        {"TRAN_STAT", "C", 255, 3, IsRequired, "Status of data within submission"},
        {"TRAN_DESC", "C", 255, 4, 0, "Description of data transfered"},
        {"TRAN_AGS", "C", 255, 5, IsRequired | DictionaryDropDown | DictionaryCodeToDB, "AGS Edition Reference"},
        {"TRAN_RECV", "C", 255, 6, IsRequired, "Data file recipient"},
        {"TRAN_DLIM", "C", 255, 7, 0, "Record Link data type Delimiter"},
        {"TRAN_RCON", "C", 255, 8, 0, "Concatenator"},
        {"TRAN_REM", "C", 255, 9, 0, "Remarks"},
    };
    for (const TTranField& f : tranFields) {
        TQClass_FieldDef* field = fields->AddField(QLatin1String(f.Name), QLatin1String(f.Type), f.Len, 0, f.Cnt,
                                                   f.Opt, QLatin1String(f.Long));
        if (f.Opt & DictionaryDropDown) field->SetField_Dic(EditionDictionary);
    }
    // The record is appended after all fields exist and before SetAGSVersion, which does nothing
    // without a record.
    FTRAN_TABLE_Record_Intf = FTRANTable->AppendRecord();
    FTRAN_TABLE_Record_Intf->SetValue(0, QStringLiteral("0"));
    FTRAN_TABLE_Record_Intf->SetValueDate(1, Now());
    FTRAN_TABLE_Record_Intf->SetValue(7, QStringLiteral("|"));
    FTRAN_TABLE_Record_Intf->SetValue(8, QStringLiteral("+"));
    SetAGSVersion(FUsedConfigFile);
    if (QuarvoDictionaryRegistration) {
        TStringList editions;
        editions.Add(QStringLiteral("4.0\t4.0"));
        editions.Add(QStringLiteral("4.1\t4.1"));
        QuarvoDictionaryRegistration->CreateInMemDic(EditionDictionary, QString(), 0, editions);
    }
}

QString TQClass_PublicationMethodExportAGS::GetUserClassName() const {
    return GetText(5416);
}

// The mode decides whether ExportToFiles is given the ids of one object or takes the whole result.
// A node of neither kind leaves the mode unchanged.
void TQClass_PublicationMethodExportAGS::InitMethod() {
    if (dynamic_cast<TQOMDB_ObjectQuery*>(QOMClass)) FExportMode = TExportMode::em_Query;
    else if (dynamic_cast<TQOMDB_Object*>(QOMClass)) FExportMode = TExportMode::em_singleObject;
}

bool TQClass_PublicationMethodExportAGS::GetExecuteEnabled() const {
    // The file is looked up on disk at each call, so a configuration that has gone since it was
    // chosen disables the run.
    return QFileInfo::exists(ResolveFileCase(FUsedConfigFile)) && FDescriptionItemIndex >= 0;
}

void TQClass_PublicationMethodExportAGS::SetAGSVersion(const QString& AFileName) {
    if (!FTRAN_TABLE_Record_Intf) return;
    // The edition is read off the file name alone, and case matters: AGSExport_4-1.AED gives 4.1,
    // while AGSExport.AED and agsexport_4-1.aed give 4.0.
    FTRAN_TABLE_Record_Intf->SetValue(5, AFileName.contains(EditionMarker41, Qt::CaseSensitive) ? QStringLiteral("4.1")
                                                                                                : QStringLiteral("4.0"));
}

// Three groups are listed whatever the configuration holds; the layouts of the file named at the
// time of the call add theirs. Names are stored without leading double asterisks, which
// IsGroupEnabled counts on.
void TQClass_PublicationMethodExportAGS::PrepareBlockList() {
    FBlockList->Clear();
    FBlockList->Add(QStringLiteral("GEOL"));
    FBlockList->Add(QStringLiteral("DETL"));
    FBlockList->Add(QStringLiteral("TRAN"));
    auto list = CreateRoot<TQClass_LayoutList>();
    list->LoadQuarvoClassFromFile(ResolveFileCase(FUsedConfigFile), true);
    for (TQClass_Graphic* layout : ReportLayouts(*list, false)) {
        const QString name = BareGroupName(LayoutParam(*layout, QStringLiteral("AGSEXPORT")));
        if (!name.isEmpty()) FBlockList->Add(name);
    }
}

// With FUseBlockList set, a group is written when the list holds its name. "**GEOL" is not found
// as written and is looked up again as "GEOL". Without the switch every group passes.
bool TQClass_PublicationMethodExportAGS::IsGroupEnabled(const QString& AName) const {
    if (!FUseBlockList) return true;
    if (FBlockList->IndexOf(AName) >= 0) return true;
    return Trim(AName).startsWith(QLatin1String("**")) && FBlockList->IndexOf(BareGroupName(AName)) >= 0;
}

void TQClass_PublicationMethodExportAGS::Execute() {
    // A cancel set before the start ends the run here; the loops further down watch
    // ProgressCancelled instead.
    if (FCancel) return;
    if (InAutomationMode()) {
        TStringList params;
        // The start text consists of lines such as FileName=site.ags. Its values replace the file,
        // description type, configuration and TRAN entries set on the method before.
        params.SetText(AutomationParams());
        FExportFileName = params.Values(QStringLiteral("FileName"));
        FDescriptionTypeDesc = params.Values(QStringLiteral("DescriptionType"));
        FUsedConfigFile = params.Values(QStringLiteral("AGSConfig"));
        for (const char* name : {"TRAN_PROD", "TRAN_STAT", "TRAN_DESC", "TRAN_RECV", "TRAN_REM"})
            FTRAN_TABLE_Record_Intf->SetValue(QLatin1String(name), params.Values(QLatin1String(name)));
    }
    DoExport(FExportFileName);
}

// The progress-end event fires before a result message is shown, and also when an exception passes
// through to the caller.
void TQClass_PublicationMethodExportAGS::DoExport(const QString& AFileName) {
    FExportFileName = AFileName;
    if (FExportProgressBegin) FExportProgressBegin(100);
    QString warning;
    try {
        TQClass_QQQuery* query = nullptr;
        if (QOMClass) {
            QOMClass->TreeViewUI_ExpandNode(false);
            query = QOMClass->ExecutedObjectQueryNeeded();
        }
        const TQClass_QQResult* result = query ? query->QueryResult() : nullptr;
        // ExportToFiles reads the first result object without asking for the count, so an empty
        // result has to end here.
        if (!result || result->Objects()->Count() == 0) {
            if (FExportProgressEnd) FExportProgressEnd(this);
            MsgDlgRes(1662, 3189, TMsgDlgType::mtInformation);
            return;
        }
        if (query->IsExecuted() && !ProgressCancelled) {
            if (FExportMode == TExportMode::em_singleObject)
                warning = ExportToFiles(*query, QOMClass->PRJ_ID(), QOMClass->LOC_ID());
            else
                warning = ExportToFiles(*query, QString(), 0);
        }
    } catch (...) {
        if (FExportProgressEnd) FExportProgressEnd(this);
        throw;
    }
    if (FExportProgressEnd) FExportProgressEnd(this);
    if (!warning.isEmpty())
        MsgDlg(warning, GetText(5417), TMsgDlgType::mtWarning);
    else if (!InAutomationMode())
        MsgDlgRes(2410, 2135, TMsgDlgType::mtInformation);
}

// Returns the collected warnings as one text, empty when there are none. The caller must pass a
// query whose result holds at least one object.
QString TQClass_PublicationMethodExportAGS::ExportToFiles(TQClass_QQQuery& AQuery, const QString& AProjectID,
                                                          int AObjectID) {
    const TDescriptionTypeScope descriptionType(CopyAfterChar(FDescriptionTypeDesc, QLatin1Char(':'), false));
    auto list = CreateRoot<TQClass_LayoutList>();
    list->LoadQuarvoClassFromFile(ResolveFileCase(FUsedConfigFile), true);
    const std::vector<TQClass_Graphic*> layouts = ReportLayouts(*list, true);

    TQClass_QQResult& result = *AQuery.QueryResult();
    // This result takes over the projects but holds one object at a time, and is refilled in each
    // pass; a layout is given either this one or the full result.
    auto working = CreateRoot<TQClass_QQResult>();
    working->Projects()->AssignClass(result.Projects());
    // In query mode, three objects give three files with FUseSingleFiles and one common file
    // without it. In single-object mode the loop visits all objects too, but skips those whose
    // project or location id differs, before any file is made for them.
    const bool perObject = FUseSingleFiles || FExportMode == TExportMode::em_singleObject;
    const int objectCount = result.Objects()->Count();
    const int passes = perObject ? objectCount : 1;
    QString warning;
    QStringList fileProblems;
    // a name written before in this run gets the object's position, so no file replaces another of the same run
    QSet<QString> writtenNames;
    // the layouts are loaded once for all passes: each gets the description type appended to its data sources
    // once, not once more for every file
    std::vector<bool> datasourceSet(layouts.size(), false);
    for (int i = 0; i < passes; ++i) {
        const TQClass_QQResultObject* object = result.Objects()->ResultObject(i);
        working->Objects()->Clear();
        working->Objects()->AddLocationObject(object->ObjectIdent(), object->VisName());
        if (FExportMode == TExportMode::em_singleObject &&
            (object->LocationID() != AObjectID || object->PRJID() != AProjectID))
            continue;
        if (FExportProgressEvent) FExportProgressEvent(i, passes + 1, object->VisName());
        TQClass_QQResult& passResult = perObject ? *working : result;

        TStringList lines;
        if (IsGroupEnabled(QStringLiteral("TRAN"))) AddGroupTRAN(lines);
        for (int k = 0; k < int(layouts.size()); ++k) {
            TQClass_Graphic& layout = *layouts[k];
            if (FExportProgressEvent)
                FExportProgressEvent(0, int(layouts.size()) + 1, GetTextColon(5417) + QLatin1Char(' ') + layout.Description());
            QString token;
            // Lock and release use the same token, and the release stands on the normal and on the
            // exception path. A new way out of this block needs it as well.
            TQAction::ProgressOwnerLock(true, token);
            try {
                const QString group = LayoutParam(layout, QStringLiteral("AGSEXPORT"));
                // DETL rows are made here from the layer data, so the layout only marks the
                // group's place in the file. The call is made even when the group is disabled: its
                // rows are then dropped, but its warning still counts.
                if (SameText(group, QStringLiteral("DETL"))) {
                    const QString detlWarning = AddGroupDETL(lines, passResult);
                    // The first DETL warning of the run is kept, so many objects with the same
                    // trouble do not repeat it.
                    if (warning.isEmpty()) warning = detlWarning;
                } else if (IsGroupEnabled(group)) {
                    if (!datasourceSet[k]) layout.ExportAGSSetDatasource(UGL_AGSExportDescriptionType);
                    datasourceSet[k] = true;
                    // A layout with LOCATIONS set to 1 gets the one-object result even in a common
                    // file. There the only pass has i = 0, so that is the first object.
                    layout.SetQueryResultToLayout(LayoutParam(layout, QStringLiteral("LOCATIONS")) == QLatin1String("1")
                                                      ? *working
                                                      : passResult);
                    layout.ExportAGS(lines, QString());
                }
            } catch (...) {
                layout.SetObjectToFirstFrame(nullptr);
                TQAction::ProgressOwnerLock(false, token);
                throw;
            }
            // The layouts serve all passes, so each one lets go of its object before the next pass
            // refills the one-object result.
            layout.SetObjectToFirstFrame(nullptr);
            TQAction::ProgressOwnerLock(false, token);
            if (ProgressCancelled) break;
        }
        QString fileName = FExportFileName;
        if (FUseSingleFiles) {
            QString name = ValidFileName(object->VisName());
            // Names are compared in lower case, as a file system may treat BH1 and bh1 as the same
            // file. If the first object is BH1 and the third is bh1, the third is written as "bh1
            // (3).AGS".
            if (writtenNames.contains(name.toLower())) name += QStringLiteral(" (%1)").arg(i + 1);
            writtenNames.insert(name.toLower());
            // With single files FExportFileName serves as a prefix, so a folder needs its closing
            // separator: "out/" and BH1 give "out/BH1.AGS".
            fileName = FExportFileName + name + QStringLiteral(".AGS");
        }
        SaveLinesAnsi(lines, fileName);
        // The check comes after saving: a file with problems is still written, and its problems
        // are listed under its name.
        const QStringList problems = AGSFileProblems(lines);
        if (!problems.isEmpty()) fileProblems << QFileInfo(fileName).fileName() + QLatin1Char(':') << problems;
        if (ProgressCancelled) break;
    }
    if (!fileProblems.isEmpty())
        warning += (warning.isEmpty() ? QString() : QStringLiteral("\r\n\r\n")) + fileProblems.join(QStringLiteral("\r\n"));
    return warning;
}

void TQClass_PublicationMethodExportAGS::AddGroupTRAN(TStringList& ALines) const {
    const TQClass_Record& record = *FTRAN_TABLE_Record_Intf;
    ALines.Add(AGSLine({QStringLiteral("GROUP"), QStringLiteral("TRAN")}));
    QStringList heading{QStringLiteral("HEADING")};
    // The heading follows the table's field definitions, but the UNIT and TYPE rows below are
    // fixed lists of the keyword and ten entries. A change to the fields must be made there too.
    for (int i = 0; i < 10; ++i) heading << FTRANTable->TableStructure()->GetFieldDefs()->FieldDef(i)->Field_Name();
    ALines.Add(AGSLine(heading));
    ALines.Add(AGSLine({QStringLiteral("UNIT"), QString(), QStringLiteral("yyyy-mm-dd"), QString(), QString(), QString(),
                        QString(), QString(), QString(), QString(), QString()}));
    ALines.Add(AGSLine({QStringLiteral("TYPE"), QStringLiteral("X"), QStringLiteral("DT"), QStringLiteral("X"),
                        QStringLiteral("X"), QStringLiteral("X"), QStringLiteral("X"), QStringLiteral("X"),
                        QStringLiteral("X"), QStringLiteral("X"), QStringLiteral("X")}));
    QStringList data{QStringLiteral("DATA"), record.GetValue(0)};
    const TDateTime date = record.GetValueDate(1);
    // A date of 0 stands for no date and leaves the field empty. The format has to agree with the
    // one named in the UNIT row.
    data << (date != 0 ? FormatDateTime(QStringLiteral("yyyy-mm-dd"), date, FormatSettings) : QString());
    for (int i = 2; i < 10; ++i) data << record.GetValue(i);
    ALines.Add(AGSLine(data));
}

QString TQClass_PublicationMethodExportAGS::AddGroupDETL(TStringList& ALines, const TQClass_QQResult& AResult) {
    const bool enabled = IsGroupEnabled(QStringLiteral("DETL"));
    // Rows are gathered apart from the file's lines, so that the header can still be left out when
    // no object yields a row.
    TStringList local;
    if (enabled) {
        local.Add(AGSLine({QStringLiteral("GROUP"), QStringLiteral("DETL")}));
        local.Add(AGSLine({QStringLiteral("HEADING"), QStringLiteral("LOCA_ID"), QStringLiteral("DETL_TOP"),
                           QStringLiteral("DETL_BASE"), QStringLiteral("DETL_DESC")}));
        local.Add(AGSLine({QStringLiteral("UNIT"), QString(), QStringLiteral("m"), QStringLiteral("m"), QString()}));
        local.Add(AGSLine({QStringLiteral("TYPE"), QStringLiteral("ID"), QStringLiteral("2DP"), QStringLiteral("2DP"),
                           QStringLiteral("X")}));
    }
    QString warning;
    const TQClass_QQResultObjects* objects = AResult.Objects();
    for (int i = 0; i < objects->Count() && !ProgressCancelled; ++i) {
        const TQClass_QQResultObject* resultObject = objects->ResultObject(i);
        auto object = TQClass_QuarvoObject::Database_Create(Database);
        TLTO_TabSet skip;
        skip.Include(11);
        DBData_Object()->OBJECT_LoadData(*Database, *object, resultObject->PRJID(), resultObject->LocationID(), {}, skip);
        const QString rowsWarning = AddDETLRows(local, *object, FDescriptionTypeDesc);
        // Only the first object with a warning is reported, introduced by text 1792; the rows of
        // the later objects are still added.
        if (!rowsWarning.isEmpty() && warning.isEmpty())
            warning = GetText(1792) + QStringLiteral("\r\n\r\n") + rowsWarning;
    }
    // The header takes four lines (GROUP, HEADING, UNIT, TYPE), so a fifth means at least one row.
    // A disabled group has no header lines, and its count says nothing, hence the separate test.
    // The empty line sets the group off from the one before.
    if (enabled && local.Count() > 4) {
        ALines.Add(QString());
        ALines.AddStrings(local);
    }
    return warning;
}

QString TQClass_PublicationMethodExportAGS::AddDETLRows(TStringList& ALines, TQClass_QuarvoObject& AObject,
                                                        const QString& ADescriptionType) {
    auto* borehole = dynamic_cast<TQClass_UGL_Borehole*>(AObject.TABLES_FindLayerDataClass(ADescriptionType));
    // An object without a borehole of this description type, or without layers, adds no rows and
    // gives no warning.
    if (!borehole || !borehole->LayerData() || borehole->LayerData()->LayerCount() == 0) return QString();
    // A warning from the legend calculation does not stop the rows; it is only handed back at the
    // end.
    const QString warning = CalcLegendUnits(AObject, ADescriptionType);
    // This name fills LOCA_ID. AGSFileProblems compares it with the rows of the LOCA group, so a
    // different name there is reported as an unknown location.
    const QString longName = AObject.GENDATA_GetFieldContent(QStringLiteral("LONGNAME"));
    const TQClass_UGL_LayerData& layers = *borehole->LayerData();
    for (int l = 0; l < layers.LayerCount(); ++l) {
        const TQClass_UGL_Layer* layer = layers.Layer(l);
        const TQClass_UGL_SubLayers* subLayers = layer ? layer->UGL_SubLayers() : nullptr;
        for (int s = 0; subLayers && s < subLayers->Count(); ++s) {
            const TQClass_UGL_SubLayer* subLayer = subLayers->SubLayer(s);
            if (!subLayer) continue;
            const double top = subLayer->TopCalculated();
            // A sublayer defined at a single depth has no thickness: at 3.2 both DETL_TOP and
            // DETL_BASE become 3.20.
            const double base = subLayer->AtDefined() ? top : subLayer->BottomCalculated();
            // a lone line feed (as text editors here write them) would end the AGS line inside the field
            const QString description = subLayer->DescriptionWithoutLF().replace(QLatin1Char('\n'), QLatin1Char(' '));
            ALines.Add(AGSLine({QStringLiteral("DATA"), longName, AGSDepth(top), AGSDepth(base), description}));
        }
    }
    return warning;
}

// Runs the layer query of a system library file over the object's ground description and returns a
// problem text, empty when there is nothing to report. Standard exceptions are turned into such a
// text too, so the DETL rows are still written.
QString TQClass_PublicationMethodExportAGS::CalcLegendUnits(TQClass_QuarvoObject& AObject,
                                                            const QString& ADescriptionType) {
    const QString file = SystemLibraryFolder() + QStringLiteral("AGSLEGEND.QLQ");
    if (!QFileInfo::exists(ResolveFileCase(file))) return GetTextFmt(3692, {file});
    // 0 means success, and 1 is set here when the query cannot be loaded or raises. Other values
    // come from the calculation itself and are turned into a text id at the end.
    int kind = 0;
    try {
        TQClass_SVQ_LayerQuery* query =
            QuarvoLayerQueries ? QuarvoLayerQueries->LoadLayerQuery(ResolveFileCase(file), true) : nullptr;
        if (!query) {
            kind = 1;
        } else {
            auto table = CreateRoot<TQClass_Table>();
            // The table has to be prepared first, because the query is then initialised from its
            // descriptor and calculates on its contents.
            AObject.SVQ_GroundDescriptionPrepareTable(ADescriptionType, *table);
            query->SVQMain_InitLayerQueryExecute(AObject.SVQ_GetLayerQueryInfo(table->TableDescriptor()));
            kind = int(query->SVQMain_CalcClassificationSign(TSVQ_Operation::qlqo_class, *table, 0, 0, true, 1, nullptr,
                                                             nullptr, nullptr));
        }
    } catch (const std::exception&) {
        kind = 1;
    }
    if (kind == 0) return QString();
    int problem = 0;
    int solution = 0;
    GetCalculatedLayerTextIDs(kind, false, problem, solution);
    // A problem id of 0 means there is no text for this kind, and the caller then sees no warning.
    return problem ? GetText(quint16(problem)) : QString();
}

} // namespace quarvo
