#include "shell/CommandWalkJobs.h"

#include "exchange/publications/DemoExchangeFiles.h"
#include "exchange/publications/TMeth_Publication.h"
#include "exchange/publications/TQClass_PublicationMethodExportAGS.h"
#include "exchange/publications/TQFRM_PublicationMethodExportAGS.h"
#include "exchange/publications/TQFRM_PublicationMethodExportGroundDescriptions.h"
#include "runtime/ui/QuarvoControls.h"
#include "tables/TQClass_Record.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonObject>

namespace quarvo::test {

namespace {

// The description type of the demo's ground descriptions, as the export pages list it (standard and type).
const QString FieldDescription = QStringLiteral("Soil and rock field description");

// Per borehole log of the demo's source its ground description's rows ("QVBLGD"), the first borehole's layers.
QJsonArray DemoGroundLayers(const QJsonValue& AObject) {
    return AObject.toObject()
        .value(QStringLiteral("tables"))
        .toObject()
        .value(QStringLiteral("QVBLGD"))
        .toArray()
        .first()
        .toObject()
        .value(QStringLiteral("layers"))
        .toArray();
}

QString Depth(double AValue) {
    return QString::number(AValue, 'f', 2);
}

// The description type of an export page chosen by its name.
void ChooseDescriptionType(QComboBox& ABox) {
    const int Index = ABox.findText(FieldDescription);
    if (Index >= 0) ABox.setCurrentIndex(Index);
}

// The groups of an AGS file with their row counts ("TRAN:1,PROJ:1,..."), read by tests/scripts/check_ags.py
// (python3), which checks the rules of AGS 4 that a file can be checked by alone: true when the file passes them
// all; else AWhat names the broken rules.
bool CheckAGSRules(const QString& AFile, QString& AGroups, QString& AWhat) {
    const QStringList Read = PythonScript(QStringLiteral("check_ags.py"), {AFile});
    const QString Name = QFileInfo(AFile).fileName();
    AGroups = Read.value(Read.size() - 1).section(QLatin1Char(' '), 1);
    if (!Expect(Read.value(Read.size() - 1).startsWith(QStringLiteral("groups ")), AWhat,
                Name + QStringLiteral(" is not read by check_ags.py: ") + Read.join(QLatin1Char('/'))))
        return false;
    return Expect(Read.size() == 1, AWhat,
                  Name + QStringLiteral(" breaks the AGS rules: ") + Read.mid(0, Read.size() - 1).join(QStringLiteral("; ")));
}

// The names of the groups of check_ags.py's list, in file order, with a row count where the list gives one: AGroups
// holds exactly these groups in this order, and these counts.
bool ExpectGroups(const QString& AGroups, const QList<std::pair<QString, int>>& AExpected, const QString& AFile,
                  QString& AWhat) {
    const QStringList Groups = AGroups.split(QLatin1Char(','));
    bool Same = Groups.size() == AExpected.size();
    for (qsizetype i = 0; Same && i < Groups.size(); ++i)
        Same = Groups[i].section(QLatin1Char(':'), 0, 0) == AExpected[i].first &&
               (AExpected[i].second < 0 || Groups[i].section(QLatin1Char(':'), 1).toInt() == AExpected[i].second);
    QStringList Wanted;
    for (const auto& [Group, Rows] : AExpected)
        Wanted << (Rows < 0 ? Group : Group + QLatin1Char(':') + QString::number(Rows));
    return Expect(Same, AWhat, AFile + QStringLiteral(" holds the groups ") + AGroups + QStringLiteral(", not ") +
                                   Wanted.join(QLatin1Char(',')));
}

// The DATA rows of the group, read by python3's csv (tests/scripts/ags_rows.py), the values of the headings joined
// by "|".
QStringList AGSRows(const QString& AFile, const QString& AGroup, const QStringList& AHeadings) {
    return PythonScript(QStringLiteral("ags_rows.py"), {AFile, AGroup, AHeadings.join(QLatin1Char(','))});
}

QString Text(const QJsonObject& ARow, const char* AField) {
    return ARow.value(QLatin1String(AField)).toString();
}
QString Number(const QJsonObject& ARow, const char* AField) {
    return ARow.contains(QLatin1String(AField)) ? Depth(ARow.value(QLatin1String(AField)).toDouble()) : QString();
}

// The general data of an object of the demo's source.
QJsonObject GeneralData(const QJsonObject& AObject) {
    const QJsonObject Tables = AObject.value(QStringLiteral("tables")).toObject();
    return Tables.value(Tables.contains(QStringLiteral("QVBHEAD")) ? QStringLiteral("QVBHEAD") : QStringLiteral("QVBLHEAD"))
        .toArray()
        .first()
        .toObject();
}

// What the demo's source gives for the AGS groups of the objects: LOCA "id|type|easting|northing|ground
// level|final depth", GEOL "id|top|base|legend code|geology code" (a borehole's layers reach from the layer above to
// their depth, their soil name and geological unit; a borehole log's layers are those of its ground description,
// their main soil the legend code, their ground unit the geology code), SAMP "id|top|reference|type" and DETL
// "id|top|base|description" (sub-layers "at" a depth: top and base alike).
struct TDemoAGSRows {
    QStringList Locations, Layers, Samples, Details;
};
TDemoAGSRows DemoAGSRows(const QJsonArray& AObjects) {
    TDemoAGSRows Rows;
    for (const QJsonValue ObjectValue : AObjects) {
        const QJsonObject Object = ObjectValue.toObject();
        const QString Name = Object.value(QStringLiteral("name")).toString();
        const QJsonObject Head = GeneralData(Object);
        Rows.Locations << QStringList{Name, Text(Head, "DRILLMTH"), Number(Head, "XCOORD"), Number(Head, "YCOORD"),
                                      Number(Head, "ZCOORDB"), Number(Head, "ZCOORDE")}
                              .join(QLatin1Char('|'));
        const QJsonObject Tables = Object.value(QStringLiteral("tables")).toObject();
        double Top = 0;
        for (const QJsonValue LayerValue : Tables.value(QStringLiteral("QVBLAYER")).toArray()) {
            const QJsonObject Layer = LayerValue.toObject();
            Rows.Layers << QStringList{Name, Depth(Top), Number(Layer, "DEPTH"), Text(Layer, "SOILNAME"),
                                       Text(Layer, "GEOLUNIT")}
                               .join(QLatin1Char('|'));
            Top = Layer.value(QStringLiteral("DEPTH")).toDouble();
        }
        Top = 0;
        for (const QJsonValue LayerValue : DemoGroundLayers(Object)) {
            const QJsonObject Layer = LayerValue.toObject();
            const QString Soil = Layer.value(QStringLiteral("properties")).toObject().value(QStringLiteral("1")).toString();
            Rows.Layers << QStringList{Name, Depth(Top), Number(Layer, "bottom"), Soil, Text(Layer, "groundUnit")}
                               .join(QLatin1Char('|'));
            Top = Layer.value(QStringLiteral("bottom")).toDouble();
            for (const QJsonValue SubValue : Layer.value(QStringLiteral("subLayers")).toArray()) {
                const QJsonObject Sub = SubValue.toObject();
                const bool At = Sub.contains(QStringLiteral("at"));
                Rows.Details << QStringList{Name, Number(Sub, At ? "at" : "from"), Number(Sub, At ? "at" : "to"),
                                            Text(Sub, "description")}
                                    .join(QLatin1Char('|'));
            }
        }
        for (const QJsonValue SampleValue : Tables.value(QStringLiteral("QVBSMPL")).toArray()) {
            const QJsonObject Sample = SampleValue.toObject();
            Rows.Samples << QStringList{Name, Number(Sample, "INVZBEG"), Text(Sample, "INVNAME"), Text(Sample, "SMPKIND")}
                                .join(QLatin1Char('|'));
        }
    }
    return Rows;
}

// An AGS file of the demo's objects: it passes the rules of check_ags.py, holds exactly the groups of its objects
// (TRAN, PROJ and LOCA, GEOL, DETL when they have ground descriptions, SAMP when they have samples, ABBR, UNIT and
// TYPE), and its LOCA, GEOL, SAMP and DETL rows, read by python3's csv, are the source's. AWhat: the file's groups
// with their row counts.
bool CheckDemoAGSFile(const QString& AFile, const QJsonArray& AObjects, QString& AWhat) {
    const QString Name = QFileInfo(AFile).fileName();
    QString Groups;
    if (!CheckAGSRules(AFile, Groups, AWhat)) return false;
    const TDemoAGSRows Rows = DemoAGSRows(AObjects);
    QList<std::pair<QString, int>> Expected{{QStringLiteral("TRAN"), 1}, {QStringLiteral("PROJ"), 1},
                                            {QStringLiteral("LOCA"), int(Rows.Locations.size())},
                                            {QStringLiteral("GEOL"), int(Rows.Layers.size())}};
    if (!Rows.Details.isEmpty()) Expected.append({QStringLiteral("DETL"), int(Rows.Details.size())});
    if (!Rows.Samples.isEmpty()) Expected.append({QStringLiteral("SAMP"), int(Rows.Samples.size())});
    Expected.append({{QStringLiteral("ABBR"), -1}, {QStringLiteral("UNIT"), 2}, {QStringLiteral("TYPE"), 5}});
    if (!ExpectGroups(Groups, Expected, Name, AWhat)) return false;
    const struct {
        const char* Group;
        QStringList Headings;
        const QStringList& Rows;
    } Checked[] = {
        {"LOCA", {"LOCA_ID", "LOCA_TYPE", "LOCA_NATE", "LOCA_NATN", "LOCA_GL", "LOCA_FDEP"}, Rows.Locations},
        {"GEOL", {"LOCA_ID", "GEOL_TOP", "GEOL_BASE", "GEOL_LEG", "GEOL_GEOL"}, Rows.Layers},
        {"SAMP", {"LOCA_ID", "SAMP_TOP", "SAMP_REF", "SAMP_TYPE"}, Rows.Samples},
        {"DETL", {"LOCA_ID", "DETL_TOP", "DETL_BASE", "DETL_DESC"}, Rows.Details},
    };
    for (const auto& Group : Checked) {
        QString Found;
        if (!ExpectRows(AGSRows(AFile, QLatin1String(Group.Group), Group.Headings), Group.Rows, Name,
                        QLatin1String(Group.Group) + QStringLiteral(" rows"), Found))
            return Expect(false, AWhat, Found);
    }
    AWhat = Name + QStringLiteral(" passes check_ags.py, groups ") + Groups;
    return true;
}

// The AGS export of a demo query's objects into one file: checked as above.
std::function<bool(const TWalkJobContext&, QString&)> AGSFileCheck(QString AFile, QString AObjectType,
                                                                   QStringList ANames = {}) {
    return [AFile, AObjectType, ANames](const TWalkJobContext& AContext, QString& AWhat) {
        QJsonArray Objects;
        for (const QJsonValue Object : DemoObjects(AContext, AObjectType))
            if (ANames.isEmpty() || ANames.contains(Object.toObject().value(QStringLiteral("name")).toString()))
                Objects.append(Object);
        if (!Expect(!Objects.isEmpty(), AWhat, QStringLiteral("the demo's source has no such object"))) return false;
        return CheckDemoAGSFile(AContext.Folder + AFile, Objects, AWhat);
    };
}

// The AGS export of the borehole query into separate files: one file per object, named after it, each checked as
// above with the object alone.
bool CheckAGSSingleFiles(const TWalkJobContext& AContext, QString& AWhat) {
    const QString Folder = AContext.Folder + QStringLiteral("ags-boreholes/");
    const QJsonArray Objects = DemoObjects(AContext);
    QStringList Expected;
    for (const QJsonValue Object : Objects) Expected << Object.toObject().value(QStringLiteral("name")).toString() + QStringLiteral(".AGS");
    QStringList Files = QDir(Folder).entryList(QDir::Files, QDir::Name);
    Expected.sort();
    if (!Expect(Files == Expected, AWhat,
                QStringLiteral("ags-boreholes/ holds ") + Files.join(QLatin1Char(',')) + QStringLiteral(", not ") +
                    Expected.join(QLatin1Char(','))))
        return false;
    QStringList Read;
    for (const QJsonValue Object : Objects) {
        QString What;
        if (!CheckDemoAGSFile(Folder + Object.toObject().value(QStringLiteral("name")).toString() + QStringLiteral(".AGS"),
                              QJsonArray{Object}, What))
            return Expect(false, AWhat, What);
        Read << What;
    }
    AWhat = QStringLiteral("ags-boreholes/: ") + Read.join(QStringLiteral("; "));
    return true;
}

// The user's inputs in the AGS export's frame: the demo's configuration, the description type of the demo's ground
// descriptions, the transfer's required fields (producer, status and recipient) and a remark with a double quote,
// and with ASingleFiles a click on "separate files".
TPublicationDrive AGSExportDrive(bool ASingleFiles = false) {
    return [ASingleFiles](TMeth_Publication&, QWidget& APanel, const TWalkJobContext& AContext) {
        auto* Frame = FindFrame<TQFRM_PublicationMethodExportAGS>(APanel);
        if (!Frame) return;
        Frame->Edit_AGSConfigFile->setText(DemoAGSConfigurationFile());
        ChooseDescriptionType(*Frame->ddl_DescriptionTypes);
        if (TQClass_Record* Tran = Frame->Method() ? Frame->Method()->TRANRecord() : nullptr) {
            Tran->SetValue(QStringLiteral("TRAN_PROD"), QStringLiteral("J. Weber"));
            Tran->SetValue(QStringLiteral("TRAN_STAT"), QStringLiteral("Draft"));
            Tran->SetValue(QStringLiteral("TRAN_RECV"), QStringLiteral("Fulda Meadow Waterworks"));
            Tran->SetValue(QStringLiteral("TRAN_REM"), QStringLiteral("Cores of 4\" diameter"));
        }
        if (ASingleFiles) {
            QDir().mkpath(AContext.Folder + QStringLiteral("ags-boreholes"));
            Frame->CBSingleFiles->click();
        }
    };
}

// The export of the ground descriptions into the database's table of the ground-description table: one row per
// layer of each borehole log, read by sqlite3 ("object|from|to|ground unit|description"), the demo's layers with
// the top of each the bottom of the one above.
bool CheckGroundDescriptionExport(const TWalkJobContext& AContext, QString& AWhat) {
    QStringList Expected;
    for (const QJsonValue Object : DemoObjects(AContext, QStringLiteral("KA5LOKAT"))) {
        double Top = 0;
        for (const QJsonValue LayerValue : DemoGroundLayers(Object)) {
            const QJsonObject Layer = LayerValue.toObject();
            const double Bottom = Layer.value(QStringLiteral("bottom")).toDouble();
            Expected << QStringList{Object.toObject().value(QStringLiteral("name")).toString(), Depth(Top), Depth(Bottom),
                                    Layer.value(QStringLiteral("groundUnit")).toString(),
                                    Layer.value(QStringLiteral("description")).toString()}
                            .join(QLatin1Char('|'));
            Top = Bottom;
        }
    }
    const QStringList Rows = Python(
        QStringLiteral("import sqlite3,sys\n"
                       "c=sqlite3.connect(sys.argv[1])\n"
                       "t=[n for (n,) in c.execute(\"SELECT name FROM sqlite_master WHERE type='table' AND \"\n"
                       "                           \"upper(name) LIKE '%EXP_QVBLGD'\")]\n"
                       "print('tables '+','.join(t))\n"
                       "for r in c.execute('SELECT h.LONGNAME, e.DEPTHFROM, e.DEPTHTO, e.GROUNDUNIT, e.GEOLDESC FROM '+t[0]+' e '\n"
                       "                   'JOIN QUARVO_LOC_LOCREG h ON h.PRJ_ID = e.PRJ_ID AND h.LOCID = e.LOCID ORDER BY e.RECID'):\n"
                       "    print('%s|%.2f|%.2f|%s|%s' % r)"),
        {AContext.DatabaseFile});
    if (!Expect(Rows.value(0).startsWith(QStringLiteral("tables ")) && !Rows.value(0).contains(QLatin1Char(',')), AWhat,
                QStringLiteral("the walk's database holds ") + Rows.join(QLatin1Char('/'))))
        return false;
    if (!ExpectRows(Rows.mid(1), Expected, Rows.value(0).mid(7),
                    QStringLiteral("rows of ") + Rows.value(0).mid(7) +
                        QStringLiteral(" read by sqlite3 (object|from|to|ground unit|description)"),
                    AWhat))
        return false;
    return true;
}

} // namespace

std::vector<TWalkJob> GroundDescriptionJobs() {
    const QStringList BoreholeQuery = BoreholeLogQuery.mid(0, 4) + QStringList{QStringLiteral("Borehole")};
    return {
        {"CWT_Publication", BoreholeQuery, "Export to AGS-format of the borehole query",
         PublicationJob(5416, QStringLiteral("boreholes.ags"), AGSExportDrive()),
         AGSFileCheck(QStringLiteral("boreholes.ags"), QStringLiteral("QVBORE"))},
        {"CWT_Publication", BoreholeQuery, "Export to AGS-format of the borehole query as separate files",
         PublicationJob(5416, QStringLiteral("ags-boreholes/"), AGSExportDrive(true)), &CheckAGSSingleFiles},
        {"CWT_Publication", BoreholeQuery + QStringList{QStringLiteral("BH 1")}, "Export to AGS-format of BH 1",
         PublicationJob(5416, QStringLiteral("bh1.ags"), AGSExportDrive()),
         AGSFileCheck(QStringLiteral("bh1.ags"), QStringLiteral("QVBORE"), {QStringLiteral("BH 1")})},
        {"CWT_Publication", BoreholeLogQuery, "Export to AGS-format of the borehole logs",
         PublicationJob(5416, QStringLiteral("borehole-logs.ags"), AGSExportDrive()),
         AGSFileCheck(QStringLiteral("borehole-logs.ags"), QStringLiteral("KA5LOKAT"))},
        {"CWT_Publication", BoreholeLogQuery, "Export ground descriptions of the borehole logs",
         PublicationJob(4294, QString(),
                        [](TMeth_Publication&, QWidget& APanel, const TWalkJobContext&) {
                            if (auto* Frame = FindFrame<TQFRM_PublicationMethodExportGroundDescriptions>(APanel))
                                ChooseDescriptionType(*Frame->ddl_DescriptionTypes);
                        }),
         &CheckGroundDescriptionExport},
    };
}

} // namespace quarvo::test
