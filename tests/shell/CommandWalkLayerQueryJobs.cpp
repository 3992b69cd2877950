#include "shell/CommandWalkJobs.h"

#include "queries/ui/TMethClassAndCalc.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/TDlgShowProtokoll.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>

namespace quarvo::test {

namespace {

// The name the walk gives the run of the classification.
const QString RunName = QStringLiteral("Walk main soils");

// The demo's one layer query.
QJsonObject DemoLayerQuery(const TWalkJobContext& AContext) {
    QFile File(AContext.DemoSource);
    if (!File.open(QIODevice::ReadOnly)) return {};
    return QJsonDocument::fromJson(File.readAll())
        .object()
        .value(QStringLiteral("layerQueries"))
        .toArray()
        .first()
        .toObject();
}

QString Row(const QString& AObject, double AFrom, double ATo, int AClass) {
    return QStringLiteral("%1|%2|%3|%4").arg(AObject).arg(AFrom, 0, 'f', 2).arg(ATo, 0, 'f', 2).arg(AClass);
}

// The run of the demo's classification over the borehole logs: the run's row in QLQ_EXECUTE with the walk's name
// as its comment, the query's file and its classification; and in QLQ_LAYER, read by sqlite3
// ("object|from|to|class"), a row of class n for each layer of a borehole log whose main soil the query's n-th
// class names (each layer's top the bottom of the one above), and a row of class 0 for each sub-layer, whose ground
// type names no main soil (a sub-layer "at" a depth reaching to its layer's bottom).
bool CheckClassification(const TWalkJobContext& AContext, QString& AWhat) {
    const QJsonObject Query = DemoLayerQuery(AContext);
    QStringList Codes;
    for (const QJsonValue Layer : Query.value(QStringLiteral("layers")).toArray())
        Codes << Layer.toObject().value(QStringLiteral("codes")).toString();
    QStringList Expected;
    for (const QJsonValue Object : DemoObjects(AContext, QStringLiteral("KA5LOKAT"))) {
        double Top = 0;
        for (const QJsonValue Borehole : Object.toObject().value(QStringLiteral("tables")).toObject().value(QStringLiteral("QVBLGD")).toArray())
            for (const QJsonValue LayerValue : Borehole.toObject().value(QStringLiteral("layers")).toArray()) {
                const QJsonObject Layer = LayerValue.toObject();
                const double Bottom = Layer.value(QStringLiteral("bottom")).toDouble();
                const qsizetype Class =
                    Codes.indexOf(Layer.value(QStringLiteral("properties")).toObject().value(QStringLiteral("1")).toString());
                const QString Name = Object.toObject().value(QStringLiteral("name")).toString();
                if (Class >= 0) Expected << Row(Name, Top, Bottom, int(Class) + 1);
                for (const QJsonValue SubValue : Layer.value(QStringLiteral("subLayers")).toArray()) {
                    const QJsonObject Sub = SubValue.toObject();
                    const bool At = Sub.contains(QStringLiteral("at"));
                    Expected << Row(Name, Sub.value(QLatin1String(At ? "at" : "from")).toDouble(),
                                    At ? Bottom : Sub.value(QStringLiteral("to")).toDouble(), 0);
                }
                Top = Bottom;
            }
    }
    if (!Expect(!Expected.isEmpty(), AWhat, QStringLiteral("no layer of the demo's borehole logs has a class")))
        return false;
    const QStringList Rows = Python(
        QStringLiteral("import sqlite3,sys\n"
                       "c=sqlite3.connect(sys.argv[1])\n"
                       "def table(end):\n"
                       "    return [n for (n,) in c.execute(\"SELECT name FROM sqlite_master WHERE type='table' AND \"\n"
                       "                                    \"upper(name) LIKE ?\", ('%'+end,))][0]\n"
                       "runs=list(c.execute('SELECT QLQ_ID, QLQ_NAME, OP_NAME FROM '+table('QLQ_EXECUTE')+' WHERE OP_COMMENT = ?', (sys.argv[2],)))\n"
                       "print('runs %d' % len(runs))\n"
                       "print('%s|%s' % (runs[0][1].replace('\\\\','/').split('/')[-1], runs[0][2]))\n"
                       "for r in c.execute('SELECT h.LONGNAME, l.DEPTHFROM, l.DEPTHTO, l.RES_ID FROM '+table('QLQ_LAYER')+' l '\n"
                       "                   'JOIN QUARVO_LOC_LOCREG h ON h.PRJ_ID = l.PRJ_ID AND h.LOCID = l.LOCID '\n"
                       "                   'WHERE l.QLQ_ID = ? ORDER BY h.LONGNAME, l.DEPTHTO', (runs[0][0],)):\n"
                       "    print('%s|%.2f|%.2f|%d' % r)"),
        {AContext.DatabaseFile, RunName});
    const QString Run = Query.value(QStringLiteral("file")).toString() + QStringLiteral(".QLQ|") +
                        Query.value(QStringLiteral("classification")).toString();
    if (!Expect(Rows.value(0) == QStringLiteral("runs 1") && Rows.value(1) == Run, AWhat,
                QStringLiteral("the walk's database holds ") + Rows.join(QLatin1Char('/'))))
        return false;
    if (!ExpectRows(Rows.mid(2), Expected, QStringLiteral("QLQ_LAYER"),
                    QStringLiteral("rows of QLQ_LAYER read by sqlite3 (object|from|to|class)"), AWhat))
        return false;
    AWhat = QStringLiteral("one run \"") + RunName + QStringLiteral("\" of ") + Run + QStringLiteral(" in QLQ_EXECUTE, ") + AWhat;
    return true;
}

} // namespace

std::vector<TWalkJob> LayerQueryJobs() {
    return {
        {"CWT_CalcSyn", BoreholeLogQuery, "Classification of the borehole logs by the demo's layer query",
         [](QDialog& ADialog, const TWalkJobContext& AContext) -> std::optional<int> {
             // the protocol of the run
             if (qobject_cast<TDlgShowProtokoll*>(&ADialog)) return mrOk;
             auto* Form = dynamic_cast<TMethClassAndCalc*>(&ADialog);
             if (!Form) return std::nullopt;
             Form->show();
             QCoreApplication::processEvents();
             if (!Form->SelectMethod(5)) return mrCancel;
             // the registry's entry "name [index]"
             Form->COB_QLQ1->setCurrentIndex(Form->COB_QLQ1->findText(
                 DemoLayerQuery(AContext).value(QStringLiteral("file")).toString() + QStringLiteral(" ["),
                 Qt::MatchStartsWith));
             Form->ED_QLQ1->setText(RunName);
             // the run alone: no object query of its objects
             Form->CB_QLQLocQ1->setChecked(false);
             if (Form->ButtonExecute->isEnabled()) Form->ButtonExecute->click();
             Form->hide();
             return mrCancel;
         },
         &CheckClassification},
    };
}

} // namespace quarvo::test
