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

// The AGS export of the borehole logs into one file: the TRAN group and one DETL row per sub-layer, read by
// python3's csv: "object|top|base|description" as the demo's sub-layers give them ("at" a depth: top and base alike).
bool CheckAGSExport(const TWalkJobContext& AContext, QString& AWhat) {
    QStringList Expected;
    for (const QJsonValue Object : DemoObjects(AContext, QStringLiteral("KA5LOKAT")))
        for (const QJsonValue Layer : DemoGroundLayers(Object))
            for (const QJsonValue SubValue : Layer.toObject().value(QStringLiteral("subLayers")).toArray()) {
                const QJsonObject Sub = SubValue.toObject();
                const bool At = Sub.contains(QStringLiteral("at"));
                Expected << QStringList{Object.toObject().value(QStringLiteral("name")).toString(),
                                        Depth(Sub.value(QLatin1String(At ? "at" : "from")).toDouble()),
                                        Depth(Sub.value(QLatin1String(At ? "at" : "to")).toDouble()),
                                        Sub.value(QStringLiteral("description")).toString()}
                                .join(QLatin1Char('|'));
            }
    if (!Expect(!Expected.isEmpty(), AWhat, QStringLiteral("the demo's source has no sub-layers of a borehole log")))
        return false;
    const QString File = AContext.Folder + QStringLiteral("borehole-logs.ags");
    const QStringList Read = Python(QStringLiteral("import csv,sys\n"
                                                   "group=None; groups=[]\n"
                                                   "for r in csv.reader(open(sys.argv[1],encoding='cp1252',newline='')):\n"
                                                   "    if not r: continue\n"
                                                   "    if r[0]=='GROUP': group=r[1]; groups.append(group)\n"
                                                   "    elif r[0]=='DATA' and group=='DETL': print('|'.join(r[1:5]))\n"
                                                   "print('groups '+','.join(groups))"),
                                    {File});
    if (!Expect(Read.value(Read.size() - 1) == QStringLiteral("groups TRAN,DETL"), AWhat,
                QStringLiteral("borehole-logs.ags reads ") + Read.join(QLatin1Char('/'))))
        return false;
    if (!ExpectRows(Read.mid(0, Read.size() - 1), Expected, QStringLiteral("borehole-logs.ags"),
                    QStringLiteral("DETL rows read by csv (object|top|base|description)"), AWhat))
        return false;
    AWhat = QStringLiteral("borehole-logs.ags read by python3 csv: the groups TRAN,DETL, ") + AWhat;
    return true;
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

// The description type of an export page chosen by its name.
void ChooseDescriptionType(QComboBox& ABox) {
    const int Index = ABox.findText(FieldDescription);
    if (Index >= 0) ABox.setCurrentIndex(Index);
}

} // namespace

std::vector<TWalkJob> GroundDescriptionJobs() {
    return {
        {"CWT_Publication", BoreholeLogQuery, "Export to AGS-format of the borehole logs",
         PublicationJob(5416, QStringLiteral("borehole-logs.ags"),
                        [](TMeth_Publication&, QWidget& APanel, const TWalkJobContext&) {
                            auto* Frame = FindFrame<TQFRM_PublicationMethodExportAGS>(APanel);
                            if (!Frame) return;
                            Frame->Edit_AGSConfigFile->setText(DemoAGSConfigurationFile());
                            ChooseDescriptionType(*Frame->ddl_DescriptionTypes);
                            // the transfer's required fields: producer, status and recipient
                            if (TQClass_Record* Tran = Frame->Method() ? Frame->Method()->TRANRecord() : nullptr) {
                                Tran->SetValue(QStringLiteral("TRAN_PROD"), QStringLiteral("J. Weber"));
                                Tran->SetValue(QStringLiteral("TRAN_STAT"), QStringLiteral("Draft"));
                                Tran->SetValue(QStringLiteral("TRAN_RECV"), QStringLiteral("Fulda Meadow Waterworks"));
                            }
                        }),
         &CheckAGSExport},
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
