#include "shell/CommandWalkJobs.h"

#include "base/QuarvoTexts.h"
#include "exchange/import/QuarvoImportFilePreview.h"
#include "exchange/import/TMethImportDocuments.h"
#include "exchange/import/TMethImportSon2Loc.h"
#include "exchange/import/TMethImport_SEP1.h"
#include "exchange/import/TMeth_ImportObjectGroup.h"
#include "exchange/import/TMeth_Import_MeasurementData.h"
#include "exchange/publications/PublicationCommands.h"
#include "exchange/publications/TMeth_Publication.h"
#include "exchange/publications/TQFRM_PublicationMethodExportMES.h"
#include "exchange/publications/TQFRM_PublicationMethodSendData.h"
#include "exchange/publications/TQFRM_Publication.h"
#include "exchange/publications/TQFRM_PublicationMethodExportXML.h"
#include "exchange/publications/DemoExchangeFiles.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoNodeTreeModel.h"
#include "shell/MethodTestSupport.h"
#include "shell/TDlgShowProtokoll.h"
#include "shell/TQuarvoOM.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProcess>
#include <QPlainTextEdit>
#include <QPushButton>

#include <memory>

namespace quarvo::test {

namespace {

const QStringList BoreholeQuery = {QStringLiteral("Databases"), QStringLiteral("Demo"), QStringLiteral("Demo"),
                                   QStringLiteral("Objects"), QStringLiteral("Borehole")};
const QStringList ObjectsNode = {QStringLiteral("Databases"), QStringLiteral("Demo"), QStringLiteral("Demo"),
                                 QStringLiteral("Objects")};
const QStringList SEPQuery = {QStringLiteral("Databases"), QStringLiteral("Demo"), QStringLiteral("Demo"),
                              QStringLiteral("Objects"), QStringLiteral("SEP 1 borehole")};
const QStringList ScreenQuery = {QStringLiteral("Databases"), QStringLiteral("Demo"), QStringLiteral("Demo"),
                                 QStringLiteral("Measurement points"), QStringLiteral("Well screen")};

// Whether the object of the demo's source is of the borehole type, whose query the borehole jobs run on.
bool OfBoreholeType(const QJsonValue& AObject) {
    return AObject.toObject().value(QStringLiteral("objectType")).toString() == QLatin1String("QVBORE");
}

// The object names of the demo's boreholes, in the source's order.
QStringList DemoObjectNames(const TWalkJobContext& AContext) {
    QFile File(AContext.DemoSource);
    if (!File.open(QIODevice::ReadOnly)) return {};
    QStringList Names;
    for (const QJsonValue Object : QJsonDocument::fromJson(File.readAll()).object().value(QStringLiteral("objects")).toArray())
        if (OfBoreholeType(Object)) Names << Object.toObject().value(QStringLiteral("name")).toString();
    return Names;
}

// The number of layers of the demo's objects and the sum of their depths, "count|sum" (two decimals).
QString DemoLayerSummary(const TWalkJobContext& AContext) {
    QFile File(AContext.DemoSource);
    if (!File.open(QIODevice::ReadOnly)) return {};
    int Count = 0;
    double Sum = 0;
    for (const QJsonValue Object : QJsonDocument::fromJson(File.readAll()).object().value(QStringLiteral("objects")).toArray())
        for (const QJsonValue Layer : !OfBoreholeType(Object) ? QJsonArray() :
             Object.toObject().value(QStringLiteral("tables")).toObject().value(QStringLiteral("QVBLAYER")).toArray()) {
            ++Count;
            Sum += Layer.toObject().value(QStringLiteral("DEPTH")).toDouble();
        }
    return QStringLiteral("%1|%2").arg(Count).arg(Sum, 0, 'f', 2);
}

// The rows ("date|value|...") of the demo's measurements of the data type.
QStringList DemoMeasurements(const TWalkJobContext& AContext, const QString& ADataType) {
    QFile File(AContext.DemoSource);
    if (!File.open(QIODevice::ReadOnly)) return {};
    QStringList Rows;
    for (const QJsonValue Entry :
         QJsonDocument::fromJson(File.readAll()).object().value(QStringLiteral("measurements")).toArray()) {
        if (Entry.toObject().value(QStringLiteral("dataType")).toString() != ADataType) continue;
        for (const QJsonValue Values : Entry.toObject().value(QStringLiteral("values")).toArray()) {
            QStringList Row;
            for (const QJsonValue Value : Values.toArray())
                Row << (Value.isString() ? Value.toString() : QString::number(Value.toDouble()));
            Rows << Row.join(QLatin1Char('|'));
        }
    }
    return Rows;
}

} // namespace

std::function<std::optional<int>(QDialog&, const TWalkJobContext&)> PublicationJob(QString AMethod, QString ATarget,
                                                                                    TPublicationDrive ADrive) {
    return [AMethod, ATarget, ADrive](QDialog& ADialog, const TWalkJobContext& AContext) -> std::optional<int> {
        if (auto* Files = qobject_cast<QFileDialog*>(&ADialog)) {
            QString Target = AContext.Folder + ATarget;
            if (Target.endsWith(QLatin1Char('/'))) Target.chop(1);
            if (Files->fileMode() == QFileDialog::Directory) Files->setDirectory(Target);
            Files->selectFile(Target);
            return int(QDialog::Accepted);
        }
        auto* Form = dynamic_cast<TMeth_Publication*>(&ADialog);
        if (!Form) return mrOk;
        Form->show();
        QCoreApplication::processEvents();
        TQuarvoTreeNode* Item = Form->MethodListView->FindItemByCaption(AMethod, false);
        if (!Item) {
            Form->hide();
            return mrCancel;
        }
        Form->MethodListView->SetCurrentNode(Item);
        QCoreApplication::processEvents();
        if (QWidget* Panel = Form->PNClass) ADrive(*Form, *Panel, AContext);
        QCoreApplication::processEvents();
        if (Form->Btn_Ok->isEnabled()) Form->Btn_Ok->click();
        QCoreApplication::processEvents();
        Form->hide();
        return Form->result() == mrNone ? mrOk : Form->result();
    };
}

std::function<std::optional<int>(QDialog&, const TWalkJobContext&)> PublicationJob(int AMethodText, QString ATarget,
                                                                                    TPublicationDrive ADrive) {
    return PublicationJob(GetText(AMethodText), std::move(ATarget), std::move(ADrive));
}

namespace {

// A press on the widget, as the mouse gives it.
void Press(QWidget* AWidget) {
    QMouseEvent Press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(AWidget, &Press);
}

// The lines a program printed; "failed: " and its error output when it did not end well.
QStringList Run(const QString& AProgram, const QStringList& AArguments) {
    QProcess Process;
    Process.start(AProgram, AArguments);
    if (!Process.waitForFinished(60000) || Process.exitStatus() != QProcess::NormalExit || Process.exitCode() != 0)
        return {QStringLiteral("failed: ") + QString::fromUtf8(Process.readAllStandardError()).simplified()};
    return QString::fromUtf8(Process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

bool Failed(const QStringList& ALines) {
    return ALines.size() == 1 && ALines.first().startsWith(QStringLiteral("failed: "));
}

// The transfer of the borehole query: an archive of a new project database holding the query's objects.
bool CheckTransfer(const TWalkJobContext& AContext, QString& AWhat) {
    const QString Archive = AContext.Folder + QStringLiteral("Borehole.ZIP");
    const QStringList Entries = Python(QStringLiteral("import zipfile,sys\n"
                                                      "for n in zipfile.ZipFile(sys.argv[1]).namelist(): print(n)"),
                                       {Archive});
    if (!Expect(Entries == QStringList{QStringLiteral("Borehole.sqlite")}, AWhat,
                QStringLiteral("the archive lists: ") + Entries.join(QLatin1Char(','))))
        return false;
    const QString Unpacked = AContext.Folder + QStringLiteral("transfer/");
    const QStringList Unpack = Python(QStringLiteral("import zipfile,sys\nzipfile.ZipFile(sys.argv[1]).extractall(sys.argv[2])"),
                                      {Archive, Unpacked});
    if (!Expect(!Failed(Unpack), AWhat, Unpack.join(QLatin1Char(' ')))) return false;
    const QString Database = Unpacked + QStringLiteral("Borehole.sqlite");
    const QStringList Names = Python(QStringLiteral("import sqlite3,sys\n"
                                                    "for r in sqlite3.connect(sys.argv[1]).execute("
                                                    "'SELECT LONGNAME FROM QUARVO_LOC_QVBHEAD ORDER BY LONGNAME'): print(r[0])"),
                                     {Database});
    if (!Expect(Names == DemoObjectNames(AContext), AWhat,
                QStringLiteral("the unpacked database holds: ") + Names.join(QLatin1Char(','))))
        return false;
    // the layers with their depths, as the demo gives them
    const QStringList Layers = Python(QStringLiteral("import sqlite3,sys\n"
                                                     "for r in sqlite3.connect(sys.argv[1]).execute("
                                                     "'SELECT COUNT(*), ROUND(SUM(DEPTH), 2) FROM QUARVO_LOC_QVBLAYER'):"
                                                     " print('%d|%.2f' % r)"),
                                      {Database});
    const QString DemoLayers = DemoLayerSummary(AContext);
    if (!Expect(Layers == QStringList{DemoLayers}, AWhat,
                QStringLiteral("the unpacked layers (count|depth sum) are ") + Layers.join(QLatin1Char(',')) +
                    QStringLiteral(", the demo's ") + DemoLayers))
        return false;
    AWhat = QStringLiteral("Borehole.ZIP unpacked by zipfile: Borehole.sqlite; read by sqlite3: objects ") +
            Names.join(QLatin1Char(',')) + QStringLiteral(", layers (count|depth sum) ") + DemoLayers;
    return true;
}

// The shape file of the borehole query: one point per object, with the object's name, in the objects' coordinate
// system (EPSG 25832), which its projection file names.
bool CheckShapeFile(const TWalkJobContext& AContext, QString& AWhat) {
    const QString File = AContext.Folder + QStringLiteral("boreholes.shp");
    const QStringList Summary = Run(QStringLiteral("ogrinfo"), {QStringLiteral("-ro"), QStringLiteral("-al"),
                                                                QStringLiteral("-so"), File});
    const QStringList Count = Summary.filter(QStringLiteral("Feature Count:"));
    const QStringList Names = DemoObjectNames(AContext);
    if (!Expect(Count == QStringList{QStringLiteral("Feature Count: %1").arg(Names.size())}, AWhat,
                QStringLiteral("ogrinfo: ") + Summary.join(QLatin1Char('|'))))
        return false;
    if (!Expect(Summary.filter(QStringLiteral("Geometry: Point")).size() == 1, AWhat,
                QStringLiteral("ogrinfo: ") + Summary.join(QLatin1Char('|'))))
        return false;
    // the system of the layer, which ogrinfo reads from boreholes.prj
    const QString System = QStringLiteral("ETRS89 / UTM zone 32N");
    if (!Expect(QFileInfo::exists(AContext.Folder + QStringLiteral("boreholes.prj")) &&
                    Summary.filter(QStringLiteral("PROJCRS[\"") + System + QLatin1Char('"')).size() == 1 &&
                    Summary.filter(QStringLiteral("ID[\"EPSG\",25832]]")).size() == 1,
                AWhat, QStringLiteral("ogrinfo reads no system EPSG 25832: ") + Summary.join(QLatin1Char('|'))))
        return false;
    const QStringList Features = Run(QStringLiteral("ogrinfo"), {QStringLiteral("-ro"), QStringLiteral("-al"),
                                                                 QStringLiteral("-q"), File});
    QStringList Missing;
    for (const QString& Name : Names)
        if (Features.filter(QStringLiteral(" = ") + Name).isEmpty()) Missing << Name;
    if (!Expect(Missing.isEmpty(), AWhat, QStringLiteral("ogrinfo lists no feature of ") + Missing.join(QLatin1Char(','))))
        return false;
    AWhat = QStringLiteral("boreholes.shp read by ogrinfo: %1 points, named ").arg(Names.size()) +
            Names.join(QLatin1Char(',')) + QStringLiteral("; boreholes.prj: ") + System + QStringLiteral(" (EPSG 25832)");
    return true;
}

} // namespace

QJsonArray DemoObjects(const TWalkJobContext& AContext, const QString& AObjectType) {
    QFile File(AContext.DemoSource);
    if (!File.open(QIODevice::ReadOnly)) return {};
    QJsonArray Objects;
    for (const QJsonValue Object : QJsonDocument::fromJson(File.readAll()).object().value(QStringLiteral("objects")).toArray())
        if (Object.toObject().value(QStringLiteral("objectType")).toString() == AObjectType) Objects.append(Object);
    return Objects;
}

namespace {

// The general data of an object of the demo's source.
QJsonObject DemoGeneralData(const QJsonValue& AObject) {
    return AObject.toObject()
        .value(QStringLiteral("tables"))
        .toObject()
        .value(QStringLiteral("QVBHEAD"))
        .toArray()
        .first()
        .toObject();
}

} // namespace

bool ExpectRows(QStringList ARead, QStringList AExpected, const QString& AFile, const QString& AReadBy, QString& AWhat) {
    ARead.sort();
    AExpected.sort();
    if (!Expect(ARead == AExpected, AWhat,
                AFile + QStringLiteral(" hold ") + ARead.join(QLatin1Char('/')) + QStringLiteral(", not ") +
                    AExpected.join(QLatin1Char('/'))))
        return false;
    AWhat = QStringLiteral("%1 ").arg(ARead.size()) + AReadBy + QStringLiteral(": ") + ARead.join(QLatin1Char(','));
    return true;
}

namespace {

// The XML export of the borehole query with the demo's template: one well-formed file per borehole, read by
// xmllint, holding the borehole's name, its number of layers and the depth of its last layer as the demo gives them.
bool CheckXMLExport(const TWalkJobContext& AContext, QString& AWhat) {
    const QJsonArray Objects = DemoObjects(AContext);
    if (Objects.isEmpty()) return Expect(false, AWhat, QStringLiteral("the demo's source is unreadable"));
    QStringList Expected;
    for (const QJsonValue Object : Objects) {
        if (Object.toObject().value(QStringLiteral("objectType")).toString() != QLatin1String("QVBORE")) continue;
        const QJsonArray Layers =
            Object.toObject().value(QStringLiteral("tables")).toObject().value(QStringLiteral("QVBLAYER")).toArray();
        Expected << QStringLiteral("%1|%2|%3")
                        .arg(Object.toObject().value(QStringLiteral("name")).toString())
                        .arg(Layers.size())
                        .arg(Layers.isEmpty() ? 0.0 : Layers.last().toObject().value(QStringLiteral("DEPTH")).toDouble());
    }
    const QDir Folder(AContext.Folder + QStringLiteral("xml"));
    QStringList Read;
    for (const QString& Name : Folder.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name)) {
        const QString File = Folder.filePath(Name);
        const QStringList Lines = Run(
            QStringLiteral("xmllint"),
            {QStringLiteral("--xpath"),
             QStringLiteral("concat(/borehole/name,'|',count(/borehole/layer),'|',/borehole/layer[last()]/depth)"), File});
        if (!Expect(Lines.size() == 1 && !Failed(Lines), AWhat, QStringLiteral("xmllint on ") + Name + QStringLiteral(": ") +
                                                                    Lines.join(QLatin1Char('|'))))
            return false;
        QStringList Fields = Lines.first().split(QLatin1Char('|'));
        if (Fields.size() == 3) Fields[2] = QString::number(QString(Fields[2]).replace(QLatin1Char(','), QLatin1Char('.')).toDouble());
        Read << Fields.join(QLatin1Char('|'));
    }
    return ExpectRows(Read, Expected, QStringLiteral("the XML files"),
                      QStringLiteral("files read by xmllint (name|layers|last depth)"), AWhat);
}

// The demo's publication on the borehole query: its SQL element's selection saved as delimited text in the walk's
// folder, read by python3's csv: one row per borehole of the demo with its final depth.
bool CheckPublicationRun(const TWalkJobContext& AContext, QString& AWhat) {
    const QJsonArray Objects = DemoObjects(AContext);
    if (Objects.isEmpty()) return Expect(false, AWhat, QStringLiteral("the demo's source is unreadable"));
    QStringList Expected;
    for (const QJsonValue Object : Objects) {
        const QJsonObject Head = DemoGeneralData(Object);
        Expected << Head.value(QStringLiteral("LONGNAME")).toString() + QLatin1Char('|') +
                        QString::number(Head.value(QStringLiteral("ZCOORDE")).toDouble());
    }
    const QString File = AContext.Folder + QStringLiteral("Borehole list.csv");
    const QStringList Rows = Python(
        QStringLiteral("import csv,sys\n"
                       "text=open(sys.argv[1],encoding='utf-8-sig',newline='').read()\n"
                       "rows=list(csv.reader(text.splitlines(),dialect=csv.Sniffer().sniff(text.splitlines()[0])))\n"
                       "for r in rows[1:]: print(r[0]+'|'+str(float(r[1].replace(',','.'))).removesuffix('.0'))"),
        {File});
    return ExpectRows(Rows, Expected, QStringLiteral("Borehole list.csv"),
                      QStringLiteral("rows of Borehole list.csv read by csv (name|depth)"), AWhat);
}

// The workbook of the well screen's groundwater levels: a heading and one row per measurement of the demo.
bool CheckLevelWorkbook(const TWalkJobContext& AContext, QString& AWhat) {
    const QStringList Rows = Python(
        QStringLiteral("import openpyxl,sys\n"
                       "for row in openpyxl.load_workbook(sys.argv[1]).worksheets[0].iter_rows(values_only=True):\n"
                       "    print('|'.join('' if v is None else str(v) for v in row))"),
        {AContext.Folder + QStringLiteral("levels.xlsx")});
    const QStringList Demo = DemoMeasurements(AContext, QStringLiteral("GWL"));
    if (!Expect(!Failed(Rows) && Rows.size() == Demo.size(), AWhat,
                QStringLiteral("openpyxl reads %1 rows: ").arg(Rows.size()) + Rows.mid(0, 3).join(QLatin1Char('/'))))
        return false;
    // each demo measurement in its row: the well screen, the date with the demo's time, the depth and the level
    for (int i = 0; i < Demo.size(); ++i) {
        QStringList Values = Demo[i].split(QLatin1Char('|'));
        Values[0] += QStringLiteral(" 08:00:00");
        Values.prepend(QStringLiteral("GWM 1 F1"));
        for (const QString& Value : Values)
            if (!Expect(Rows[i].split(QLatin1Char('|')).contains(Value), AWhat,
                        QStringLiteral("row %1 \"%2\" lacks %3").arg(i + 1).arg(Rows[i], Value)))
                return false;
    }
    AWhat = QStringLiteral("levels.xlsx read by openpyxl: %1 rows of GWM 1 F1 with the demo's dates, depths and levels")
                .arg(Demo.size());
    return true;
}

// The document import at the borehole query: the sample folder's photo "BH 1.jpg" as a document of BH 1 in the
// folder "Photos", of the system library's document description (registered through the window's button when the
// demo database does not know it yet). The protocol is kept.
std::optional<int> AnswerDocumentImport(QDialog& ADialog, const TWalkJobContext& AContext) {
    if (auto* Files = qobject_cast<QFileDialog*>(&ADialog)) {
        QString Folder = AContext.Samples + QStringLiteral("documents");
        Files->setDirectory(Folder);
        Files->selectFile(Folder);
        return int(QDialog::Accepted);
    }
    if (ADialog.objectName() == QLatin1String("DlgRegisterDocumentTypes")) {
        auto* List = ADialog.findChild<TQuarvoListView*>();
        for (int i = 0; List && i < List->ItemCount(); ++i)
            if (TQuarvoListView::SubItem(List->Item(i), 0) == QLatin1String("QVDOCDSC"))
                List->Item(i)->SetCheckState(Qt::Checked);
        return int(QDialog::Accepted);
    }
    if (qobject_cast<TDlgShowProtokoll*>(&ADialog)) return mrOk;
    auto* Form = dynamic_cast<TMethImportDocuments*>(&ADialog);
    if (!Form) return std::nullopt;
    Form->show();
    QCoreApplication::processEvents();
    Form->tbx_FileType->setText(QStringLiteral("jpg"));
    Form->SetFileType(QStringLiteral("jpg"));
    Form->btn_Folder->click();
    if (!Form->DescView->FindItemByDesc(QStringLiteral("QVDOCDSC"))) Form->btn_RegisterDocDescr->click();
    if (TQuarvoTreeNode* Item = Form->DescView->FindItemByDesc(QStringLiteral("QVDOCDSC")))
        Form->DescView->SetCurrentNode(Item);
    Form->cbx_UserDefinedFields->setChecked(false);
    Form->tbx_Path->setText(QStringLiteral("Photos"));
    QCoreApplication::processEvents();
    if (Form->ButtonOK->isEnabled()) Form->ButtonOK->click();
    QCoreApplication::processEvents();
    Form->hide();
    return Form->result() == mrNone ? mrCancel : Form->result();
}

// The documents of the walk's database after two imports of the photo: one document of BH 1, holding the sample's
// bytes, and none of the other objects.
bool CheckDocumentImport(const TWalkJobContext& AContext, QString& AWhat) {
    const QStringList Documents = Python(
        QStringLiteral("import sqlite3,sys\n"
                       "photo=open(sys.argv[2],'rb').read()\n"
                       "for r in sqlite3.connect(sys.argv[1]).execute("
                       "'SELECT h.LONGNAME, d.ADC_NAME, d.ADC_SIZE, d.ADC_DATA FROM QUARVO_ADC_ADCLINK l "
                       "JOIN QUARVO_ADC_ADCDATA d ON d.ADC_ID = l.ADC_ID JOIN QUARVO_LOC_LOCREG h ON h.INVID = l.INVID "
                       "ORDER BY h.LONGNAME'):\n"
                       "    print('%s|%s|%d|%s' % (r[0], r[1], r[2], 'same bytes' if r[3] == photo else 'other bytes'))"),
        {AContext.DatabaseFile, AContext.Samples + QStringLiteral("documents/BH 1.jpg")});
    const QString Expected = QStringLiteral("BH 1|Document|%1|same bytes")
                                 .arg(QFileInfo(AContext.Samples + QStringLiteral("documents/BH 1.jpg")).size());
    if (!Expect(Documents == QStringList{Expected}, AWhat,
                QStringLiteral("the documents of the objects are ") + Documents.join(QLatin1Char(',')) +
                    QStringLiteral(", not ") + Expected))
        return false;
    AWhat = QStringLiteral("imported twice (the second run keeps the present document); read by sqlite3: ") + Expected;
    return true;
}

// The object-group import at the database's objects: the sample list of four names, one of them no object of the
// demo, linked by the name, made the group "Sample group"; the import's question is answered Yes.
std::optional<int> AnswerObjectGroupImport(QDialog& ADialog, const TWalkJobContext& AContext) {
    auto* Form = dynamic_cast<TMeth_ImportObjectGroup*>(&ADialog);
    if (!Form) return DialogText(ADialog).contains(GetText(8932)) ? std::optional<int>(mrYes) : std::nullopt;
    Form->show();
    QCoreApplication::processEvents();
    Form->ImportFilePreview()->SetImportFile(AContext.Samples + QStringLiteral("object-group.csv"));
    Form->ImportFilePreview()->SetImportTable(QStringLiteral(";"));
    Form->Btn_ObjectLink->click();
    Form->BTObjectLinkAuto->click();
    Form->Btn_Execute->click();
    Form->EDGroupName->setText(QStringLiteral("Sample group"));
    Form->BTExecuteNow->click();
    QCoreApplication::processEvents();
    Form->hide();
    return mrOk;
}

// Two imports make two groups "Sample group" (each run makes a new group), each holding the three objects of the
// list that the demo has; the list's fourth name finds nothing. The groups are read with sqlite3, their stored
// queries with the class-stream reader of the tests.
bool CheckObjectGroupImport(const TWalkJobContext& AContext, QString& AWhat) {
    const QStringList Groups = Python(
        QStringLiteral("import sqlite3,subprocess,sys,tempfile\n"
                       "c=sqlite3.connect(sys.argv[1])\n"
                       "names=dict(c.execute('SELECT INVID, LONGNAME FROM QUARVO_LOC_LOCREG'))\n"
                       "for gid,data in c.execute(\"SELECT OBJ_ID, OBJ_DATA FROM QUARVO_SYS_PRJDEFS \"\n"
                       "                           \"WHERE OBJ_DESC='LOCGROUP' AND OBJ_NAME='Sample group' ORDER BY OBJ_ID\"):\n"
                       "    with tempfile.NamedTemporaryFile() as f:\n"
                       "        f.write(data); f.flush()\n"
                       "        dump=subprocess.run([sys.executable, sys.argv[2], f.name], capture_output=True, text=True, check=True).stdout\n"
                       "    print(','.join(sorted(n for n in names.values() if 'value=\"'+n+'\"' in dump)))"),
        {AContext.DatabaseFile, QStringLiteral(QUARVO_SOURCE_DIR "/tests/scripts/classstream_dump.py")});
    const QString Members = QStringLiteral("BH 1,BH 3,GWM 1");
    if (!Expect(Groups == QStringList{Members, Members}, AWhat,
                QStringLiteral("the groups \"Sample group\" hold: ") + Groups.join(QLatin1Char('/'))))
        return false;
    AWhat = QStringLiteral("imported twice, two groups \"Sample group\" (each run makes a new group); read by sqlite3 "
                           "and the class-stream reader, each holds ") +
            Members + QStringLiteral(", the unknown BH 9 none");
    return true;
}

// The measurement import at the well screen's query: the sample file read (the table of a workbook, or the text
// file with the separator ";", its dates as "yyyy-MM-dd"), the measuring points and the parameters of the
// groundwater levels linked automatically, and Perform import answered Yes. From the second run on, the existing
// records are searched (by the sample date) and refreshed, as a user repeating an import asks for.
std::function<std::optional<int>(QDialog&, const TWalkJobContext&)> MeasurementImportJob(QString ASample,
                                                                                          QString ATable) {
    auto Runs = std::make_shared<int>(0);
    return [ASample, ATable, Runs](QDialog& ADialog, const TWalkJobContext& AContext) -> std::optional<int> {
        auto* Form = qobject_cast<TMeth_Import_MeasurementData*>(&ADialog);
        if (!Form) return qobject_cast<QFileDialog*>(&ADialog) ? std::nullopt : std::optional<int>(mrYes);
        const bool Repeat = (*Runs)++ > 0;
        Form->show();
        QCoreApplication::processEvents();
        Form->FImportFilePreview->SetImportFile(AContext.Samples + ASample);
        // a workbook is opened in the background: its sheets are listed when it is read
        QElapsedTimer Opening;
        Opening.start();
        while (Form->FImportFilePreview->TableList->count() == 0 && Opening.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        Form->FImportFilePreview->SetImportTable(ATable);
        Form->FImportFilePreview->EditDateFormat()->setText(QStringLiteral("yyyy-MM-dd"));
        Form->TB_MesPointLink->click();
        Form->BTMesPointAuto->click();
        Form->TB_ParameterLink->click();
        const int Entry = Form->CBDataObjectType->findData(QStringLiteral("GWL"));
        if (Entry >= 0) Form->CBDataObjectType->setCurrentIndex(Entry);
        Form->BTParameterAuto->click();
        Form->TB_Execute->click();
        Form->CBUpdateRecords->setChecked(Repeat);
        Form->BTExecuteNow->click();
        QCoreApplication::processEvents();
        Form->hide();
        return mrOk;
    };
}

// The groundwater levels of the well screen in the walk's database, read by sqlite3: the numbers of records in the
// register and in the values table ("register|values"), then "date|depth|level" of each record after the demo's
// last one (2026-04-21), in date order.
QStringList ImportedLevels(const TWalkJobContext& AContext) {
    return Python(QStringLiteral("import sqlite3,sys\n"
                                 "c=sqlite3.connect(sys.argv[1])\n"
                                 "reg=c.execute(\"SELECT COUNT(*) FROM QUARVO_MES_MESREG WHERE DAT_TYPE='GWL' AND "
                                 "INVID='DEMO010006FIL001'\").fetchone()[0]\n"
                                 "val=c.execute(\"SELECT COUNT(*) FROM QUARVO_MES_GWLTAB01 WHERE INVID='DEMO010006FIL001'\")"
                                 ".fetchone()[0]\n"
                                 "print('%d|%d' % (reg, val))\n"
                                 "for d,w,l in c.execute(\"SELECT SMPDATE, DEPTHW, LEVELW FROM QUARVO_MES_GWLTAB01 WHERE "
                                 "INVID='DEMO010006FIL001' AND SMPDATE > '2026-04-22' ORDER BY SMPDATE\"):\n"
                                 "    print('%s|%s|%s' % (d[:10], '' if w is None else w, '' if l is None else l))"),
                  {AContext.DatabaseFile});
}

// Two runs of the three sample levels: the first adds them, the second (searching the existing records by their
// date) finds them and adds none.
bool CheckLevelImport(const TWalkJobContext& AContext, QString& AWhat) {
    const int Demo = int(DemoMeasurements(AContext, QStringLiteral("GWL")).size());
    const QStringList Expected = {QStringLiteral("%1|%1").arg(Demo + 3), QStringLiteral("2026-04-28|2.58|161.62"),
                                  QStringLiteral("2026-05-05|2.63|161.57"), QStringLiteral("2026-05-12|2.69|161.51")};
    const QStringList Levels = ImportedLevels(AContext);
    if (!Expect(Levels == Expected, AWhat,
                QStringLiteral("the well screen holds ") + Levels.join(QLatin1Char('/')) + QStringLiteral(", not ") +
                    Expected.join(QLatin1Char('/'))))
        return false;
    AWhat = QStringLiteral("imported twice, the second run searching the records by date adds none; read by sqlite3: "
                           "%1 register rows and value rows (the demo's %2 and 3 new): ")
                .arg(Demo + 3)
                .arg(Demo) +
            Expected.mid(1).join(QLatin1Char(','));
    return true;
}

// The file's three rows after the earlier job's: each record is written whole with its register row, the value
// that reads as no number ("two metres") written empty as the preview marked it, the row's other value kept.
bool CheckBadRowImport(const TWalkJobContext& AContext, QString& AWhat) {
    const int Demo = int(DemoMeasurements(AContext, QStringLiteral("GWL")).size());
    const QStringList Expected = {QStringLiteral("%1|%1").arg(Demo + 6),   QStringLiteral("2026-04-28|2.58|161.62"),
                                  QStringLiteral("2026-05-05|2.63|161.57"), QStringLiteral("2026-05-12|2.69|161.51"),
                                  QStringLiteral("2026-05-19|2.71|161.49"), QStringLiteral("2026-05-26||161.45"),
                                  QStringLiteral("2026-06-02|2.8|161.4")};
    const QStringList Levels = ImportedLevels(AContext);
    if (!Expect(Levels == Expected, AWhat,
                QStringLiteral("the well screen holds ") + Levels.join(QLatin1Char('/')) + QStringLiteral(", not ") +
                    Expected.join(QLatin1Char('/'))))
        return false;
    AWhat = QStringLiteral("read by sqlite3: %1 register rows and value rows; the bad depth written empty: ")
                .arg(Demo + 6) +
            Expected.mid(4).join(QLatin1Char(','));
    return true;
}

// The workbook's two rows after the text files' six: its date cells and numbers as they are.
bool CheckWorkbookImport(const TWalkJobContext& AContext, QString& AWhat) {
    const int Demo = int(DemoMeasurements(AContext, QStringLiteral("GWL")).size());
    const QStringList Levels = ImportedLevels(AContext);
    const QStringList Expected = {QStringLiteral("2026-06-09|2.84|161.36"), QStringLiteral("2026-06-16|2.88|161.32")};
    if (!Expect(Levels.value(0) == QStringLiteral("%1|%1").arg(Demo + 8) && Levels.mid(7) == Expected, AWhat,
                QStringLiteral("the well screen holds ") + Levels.join(QLatin1Char('/'))))
        return false;
    AWhat = QStringLiteral("read by sqlite3: %1 register rows and value rows, the workbook's ").arg(Demo + 8) +
            Expected.join(QLatin1Char(','));
    return true;
}

// The general-data import at the borehole query: the sample rows find their boreholes by the name (the general
// data's LONGNAME), the columns link to the fields of the same names, and Perform import is answered Yes.
std::optional<int> AnswerGeneralDataImport(QDialog& ADialog, const TWalkJobContext& AContext) {
    auto* Form = qobject_cast<TMeth_Import_MeasurementData*>(&ADialog);
    if (!Form) return qobject_cast<QFileDialog*>(&ADialog) ? std::nullopt : std::optional<int>(mrYes);
    Form->show();
    QCoreApplication::processEvents();
    Form->FImportFilePreview->SetImportFile(AContext.Samples + QStringLiteral("borehole-updates.csv"));
    Form->FImportFilePreview->SetImportTable(QStringLiteral(";"));
    Form->TB_MesPointLink->click();
    const int LongName = Form->CBMesPointLinkDBField->findData(QStringLiteral("LONGNAME"));
    if (LongName >= 0) Form->CBMesPointLinkDBField->setCurrentIndex(LongName);
    Form->TB_ParameterLink->click();
    Form->BTParameterAuto->click();
    Form->TB_Execute->click();
    Form->BTExecuteNow->click();
    QCoreApplication::processEvents();
    Form->hide();
    return mrOk;
}

// After two runs the six objects are still six, BH 1 and BH 2 hold the file's rest levels and remarks, the others
// the demo's.
bool CheckGeneralDataImport(const TWalkJobContext& AContext, QString& AWhat) {
    const QStringList Rows = Python(QStringLiteral("import sqlite3,sys\n"
                                                   "for r in sqlite3.connect(sys.argv[1]).execute("
                                                   "'SELECT LONGNAME, GWREST, REMARKS FROM QUARVO_LOC_QVBHEAD ORDER BY LONGNAME'):\n"
                                                   "    print('%s|%s|%s' % tuple('' if v is None else ('%g' % v if isinstance(v, float) else v) for v in r))"),
                                    {AContext.DatabaseFile});
    QFile File(AContext.DemoSource);
    QStringList Expected;
    if (File.open(QIODevice::ReadOnly))
        for (const QJsonValue Object :
             QJsonDocument::fromJson(File.readAll()).object().value(QStringLiteral("objects")).toArray()) {
            if (!OfBoreholeType(Object)) continue;
            const QJsonObject Head = DemoGeneralData(Object);
            const QString Name = Head.value(QStringLiteral("LONGNAME")).toString();
            const bool Updated = Name == QLatin1String("BH 1") || Name == QLatin1String("BH 2");
            Expected << Name + QLatin1Char('|') +
                            (Updated ? (Name == QLatin1String("BH 1") ? QStringLiteral("3.35") : QStringLiteral("3.05"))
                                     : QString::number(Head.value(QStringLiteral("GWREST")).toDouble())) +
                            QLatin1Char('|') +
                            (Updated ? QStringLiteral("Rest level measured again on 2026-05-04.")
                                     : Head.value(QStringLiteral("REMARKS")).toString());
        }
    if (!Expect(Rows == Expected, AWhat,
                QStringLiteral("the boreholes hold ") + Rows.join(QLatin1Char('/')) + QStringLiteral(", not ") +
                    Expected.join(QLatin1Char('/'))))
        return false;
    AWhat = QStringLiteral("imported twice (the second run finds nothing to change), still %1 objects; read by "
                           "sqlite3: ")
                .arg(Rows.size()) +
            Rows.mid(0, 2).join(QLatin1Char(',')) + QStringLiteral(", the others as the demo gives them");
    return true;
}

// The SEP 1 borehole of the demo's source (the object of the SEP 1 object type): its name and its layers' depths,
// "name|depth,depth,...".
QString DemoSEPBorehole(const TWalkJobContext& AContext) {
    for (const QJsonValue Object : DemoObjects(AContext, QStringLiteral("QVSEP"))) {
        const QJsonObject Tables = Object.toObject().value(QStringLiteral("tables")).toObject();
        QStringList Depths;
        for (const QJsonValue Layer : Tables.value(QStringLiteral("QVSEPLY")).toArray())
            Depths << QString::number(Layer.toObject().value(QStringLiteral("DEPTH")).toDouble());
        return Object.toObject().value(QStringLiteral("name")).toString() + QLatin1Char('|') + Depths.join(QLatin1Char(','));
    }
    return {};
}

// The SEP 1 export of the SEP 1 boreholes' query as single files into the folder "sep": one file per object, read
// as fixed columns (the short name in columns 14 to 23 of the second line, the layer lines numbered from 100 with
// the text from column 14, each layer closed by "$" and beginning with its depth).
bool CheckSEPExport(const TWalkJobContext& AContext, QString& AWhat) {
    const QStringList Files = QDir(AContext.Folder + QStringLiteral("sep")).entryList(QDir::Files, QDir::Name);
    if (!Expect(Files == QStringList{QStringLiteral("00001.HY")}, AWhat,
                QStringLiteral("the folder sep holds ") + Files.join(QLatin1Char(','))))
        return false;
    const QStringList Read = Python(QStringLiteral("import sys\n"
                                                   "lines=open(sys.argv[1],encoding='cp1252').read().splitlines()\n"
                                                   "name=lines[1][13:23].strip()\n"
                                                   "text=''.join(l[13:] for l in lines[1:] if l[10:13].isdigit() and int(l[10:13])>=100)\n"
                                                   "depths=[str(float(t.split('/')[0])).removesuffix('.0') for t in text.split('$') if t]\n"
                                                   "print(name+'|'+','.join(depths))"),
                                    {AContext.Folder + QStringLiteral("sep/00001.HY")});
    const QString Expected = DemoSEPBorehole(AContext);
    if (!Expect(Read == QStringList{Expected}, AWhat,
                QStringLiteral("00001.HY reads ") + Read.join(QLatin1Char('/')) + QStringLiteral(", not ") + Expected))
        return false;
    AWhat = QStringLiteral("sep/00001.HY read by python3 as fixed columns: name and layer depths ") + Expected;
    return true;
}

// The SEP 1 export of the boreholes' query as single files into the folder "sep-boreholes": the boreholes' type has
// a SEP 1 filter but no layer table in SEP form, and the export writes for each object what the SEP writer gives
// for it, its header lines alone. Read as fixed columns: one file per borehole, the name in columns 14 to 29 of
// the second line, and no layer line (numbered from 100 in columns 11 to 13).
bool CheckBoreholeSEPExport(const TWalkJobContext& AContext, QString& AWhat) {
    const QJsonArray Boreholes = DemoObjects(AContext);
    QStringList Names;
    QStringList Expected;
    for (int i = 0; i < Boreholes.size(); ++i) {
        Names << QStringLiteral("%1.HY").arg(i + 1, 5, 10, QLatin1Char('0'));
        Expected << Boreholes.at(i).toObject().value(QStringLiteral("name")).toString() + QStringLiteral("|0");
    }
    const QString Folder = AContext.Folder + QStringLiteral("sep-boreholes/");
    const QStringList Files = QDir(Folder).entryList(QDir::Files, QDir::Name);
    if (!Expect(!Names.isEmpty() && Files == Names, AWhat,
                QStringLiteral("the folder sep-boreholes holds ") + Files.join(QLatin1Char(','))))
        return false;
    QStringList Paths;
    for (const QString& Name : Files) Paths << Folder + Name;
    const QStringList Read = Python(QStringLiteral("import sys\n"
                                                   "for f in sys.argv[1:]:\n"
                                                   "    lines=open(f,encoding='cp1252').read().splitlines()\n"
                                                   "    layers=[l for l in lines[1:] if l[10:13].isdigit() and int(l[10:13])>=100]\n"
                                                   "    print(lines[1][13:29].strip()+'|'+str(len(layers)))"),
                                    Paths);
    if (!ExpectRows(Read, Expected, QStringLiteral("sep-boreholes"),
                    QStringLiteral("files read by python3 as fixed columns (name|layer lines)"), AWhat))
        return false;
    AWhat = QStringLiteral("header lines only, as the SEP writer gives them for a type without a SEP layer table: ") +
            AWhat;
    return true;
}

// The answers of an import window's job: a file or folder dialog gets the sample (a folder also as the dialog's
// folder), the window of TForm is filled in by AFill and its OK pressed; any message after the run is answered OK.
template <class TForm>
std::function<std::optional<int>(QDialog&, const TWalkJobContext&)> ImportWindowJob(QString ASample,
                                                                                    std::function<void(TForm&)> AFill) {
    return [ASample, AFill](QDialog& ADialog, const TWalkJobContext& AContext) -> std::optional<int> {
        if (auto* Files = qobject_cast<QFileDialog*>(&ADialog)) {
            const QString Sample = AContext.Samples + ASample;
            if (QFileInfo(Sample).isDir()) Files->setDirectory(Sample);
            Files->selectFile(Sample);
            return int(QDialog::Accepted);
        }
        auto* Form = dynamic_cast<TForm*>(&ADialog);
        if (!Form) return qobject_cast<TQuarvoMethodForm*>(&ADialog) ? std::nullopt : std::optional<int>(mrOk);
        Form->show();
        QCoreApplication::processEvents();
        AFill(*Form);
        QCoreApplication::processEvents();
        if (Form->ButtonOK->isEnabled()) Form->ButtonOK->click();
        QCoreApplication::processEvents();
        Form->hide();
        return mrOk;
    };
}

// The SEP 1 import at the demo's objects: the sample file chosen with "Chosen files", the SEP 1 object type, then
// Import.
std::function<std::optional<int>(QDialog&, const TWalkJobContext&)> SEPImportJob(QString ASample) {
    return ImportWindowJob<TMethImport_SEP1>(std::move(ASample), [](TMethImport_SEP1& AForm) {
        AForm.BTFiles->click();
        if (TQuarvoTreeNode* Item = AForm.DescView->FindItemByDesc(QStringLiteral("QVSEP")))
            AForm.DescView->SetCurrentNode(Item);
    });
}

// The SEP 1 boreholes of the walk's database, "name|layers" in name order, and their register rows.
QStringList SEPBoreholes(const TWalkJobContext& AContext) {
    return Python(QStringLiteral("import sqlite3,sys\n"
                                 "c=sqlite3.connect(sys.argv[1])\n"
                                 "print(c.execute(\"SELECT COUNT(*) FROM QUARVO_LOC_LOCREG WHERE LOCTYPE='QVSEP'\").fetchone()[0])\n"
                                 "for n,l,d in c.execute('SELECT h.LONGNAME, COUNT(l.RECID), ROUND(SUM(l.DEPTH), 2) FROM "
                                 "QUARVO_LOC_QVSEPHD h LEFT JOIN QUARVO_LOC_QVSEPLY l ON l.LOCID = h.LOCID AND l.PRJ_ID = h.PRJ_ID "
                                 "GROUP BY h.PRJ_ID, h.LOCID ORDER BY h.LONGNAME, h.LOCID'):\n"
                                 "    print('%s|%d|%s' % (n, l, d))"),
                  {AContext.DatabaseFile});
}

// Two imports of the sample give two new objects (every SEP 1 file becomes a new object), each with the file's
// four layers; the demo's own SEP 1 borehole stays as it was.
const QStringList SEPImported = {QStringLiteral("3"), QStringLiteral("BH 6|4|20.1"),
                                 QStringLiteral("BH 7 north of the well field|4|17.2"),
                                 QStringLiteral("BH 7 north of the well field|4|17.2")};

bool CheckSEPImport(const TWalkJobContext& AContext, QString& AWhat) {
    const QStringList Rows = SEPBoreholes(AContext);
    if (!Expect(Rows == SEPImported, AWhat,
                QStringLiteral("the SEP 1 boreholes are ") + Rows.join(QLatin1Char('/')) + QStringLiteral(", not ") +
                    SEPImported.join(QLatin1Char('/'))))
        return false;
    AWhat = QStringLiteral("imported twice, each run a new object; read by sqlite3 (name|layers|depth sum): ") +
            Rows.mid(1).join(QLatin1Char(','));
    return true;
}

// The file whose last layer row lacks its closing "$" is refused as damaged: no object of it is written.
bool CheckSEPBadRowImport(const TWalkJobContext& AContext, QString& AWhat) {
    const QStringList Rows = SEPBoreholes(AContext);
    if (!Expect(Rows == SEPImported, AWhat,
                QStringLiteral("after the damaged file the SEP 1 boreholes are ") + Rows.join(QLatin1Char('/'))))
        return false;
    AWhat = QStringLiteral("the error window names the damaged file; read by sqlite3 the database holds the same %1 "
                           "SEP 1 boreholes with their layers as before")
                .arg(Rows.value(0));
    return true;
}

// The sounding import at the SEP 1 boreholes' query: the sample folder (its file "BH 6.txt") chosen with "Entire
// folder", linked to the objects by their name (LONGNAME), read with the free user format, existing sequences
// overwritten (the window's default).
std::function<std::optional<int>(QDialog&, const TWalkJobContext&)> SoundingImportJob(QString AFolder) {
    return ImportWindowJob<TMethImportSon2Loc>(std::move(AFolder), [](TMethImportSon2Loc& AForm) {
        if (TQuarvoTreeNode* Item = AForm.ObjectLinkVarList->FindItemByDesc(QStringLiteral("LONGNAME")))
            AForm.ObjectLinkVarList->SetCurrentNode(Item);
        if (TQuarvoTreeNode* Item = AForm.FilterView->FindItemByDesc(QStringLiteral("SONDUSER")))
            AForm.FilterView->SetCurrentNode(Item);
        AForm.BTFolder->click();
    });
}

// The data sequences of the walk's database, "object|sequence|records|depths of the records without value|first
// depth-last depth|sum of the values".
QStringList Soundings(const TWalkJobContext& AContext) {
    return Python(QStringLiteral("import sqlite3,sys\n"
                                 "c=sqlite3.connect(sys.argv[1])\n"
                                 "for p,o,i,n,s in c.execute('SELECT r.PRJ_ID, r.LOCID, r.SNDID, h.LONGNAME, r.SNDNAME FROM "
                                 "QUARVO_LOC_QVSEPSR r JOIN QUARVO_LOC_QVSEPHD h ON h.PRJ_ID = r.PRJ_ID AND h.LOCID = r.LOCID "
                                 "ORDER BY h.LONGNAME, r.SNDID'):\n"
                                 "    v=c.execute('SELECT DEPTH, SNDVALUE FROM QUARVO_LOC_QVSEPSV WHERE PRJ_ID=? AND LOCID=? AND "
                                 "SNDID=? ORDER BY DEPTH', (p, o, i)).fetchall()\n"
                                 "    gaps=','.join('%g' % d for d,x in v if x in (None, ''))\n"
                                 "    total=round(sum(float(x) for d,x in v if x not in (None, '')), 4)\n"
                                 "    print('%s|%s|%d|%s|%g-%g|%g' % (n, s, len(v), gaps, v[0][0], v[-1][0], total))"),
                  {AContext.DatabaseFile});
}

// The same of a sample sounding file as the import reads a plain text file: the rows whose first number token is a
// depth (the title line has none); a row without a number after its depth marks a gap in the curve, a record
// without value 0.01 m below the last record.
QString SampleSounding(const TWalkJobContext& AContext, const QString& AFile) {
    return Python(QStringLiteral("import re,sys\n"
                                 "rows=[]\n"
                                 "for l in open(sys.argv[1]).read().splitlines():\n"
                                 "    t=re.findall(r'[-0-9][-+0-9.DE]*', l) if re.match(r'[ \\t;+0-9-]', l) else []\n"
                                 "    if not t: continue\n"
                                 "    if len(t) > 1: rows.append((float(t[0]), float(t[1])))\n"
                                 "    elif rows and rows[-1][1] is not None: rows.append((round(rows[-1][0] + 0.01, 4), None))\n"
                                 "gaps=','.join('%g' % d for d,v in rows if v is None)\n"
                                 "print('%d|%s|%g-%g|%g' % (len(rows), gaps, rows[0][0], rows[-1][0], "
                                 "round(sum(v for d,v in rows if v is not None), 4)))"),
                  {AContext.Samples + AFile})
        .value(0);
}

// BH 6's one sequence as the import reads the sample ("object|sequence|records|depths without value|depths|sum"),
// the sample's reading holding AMark; AWhat the report followed by the rows read.
bool ExpectSounding(const TWalkJobContext& AContext, const QString& ASample, const QString& AMark,
                    const QString& AReport, QString& AWhat) {
    const QStringList Rows = Soundings(AContext);
    const QStringList Expected = {QStringLiteral("BH 6|Series 1|") + SampleSounding(AContext, ASample)};
    if (!Expect(Rows == Expected && Expected.first().contains(AMark), AWhat,
                QStringLiteral("the soundings are ") + Rows.join(QLatin1Char('/')) + QStringLiteral(", not ") +
                    Expected.join(QLatin1Char('/'))))
        return false;
    AWhat = AReport + QStringLiteral("; read by sqlite3 (object|sequence|records|depths without value|depths|sum): ") +
            Rows.join(QLatin1Char(','));
    return true;
}

// Two imports of the sample give BH 6 one sequence with the file's eight values: the second run overwrites the
// sequence of the same name.
bool CheckSoundingImport(const TWalkJobContext& AContext, QString& AWhat) {
    return ExpectSounding(AContext, QStringLiteral("soundings/BH 6.txt"), QStringLiteral("|8||"),
                          QStringLiteral("imported twice, the second run overwriting the sequence"), AWhat);
}

// The file with one row whose value is no number ("n/a"): the sequence is overwritten with the file's rows, that
// row a gap record (without value, 0.01 m below the record before it).
bool CheckSoundingBadRowImport(const TWalkJobContext& AContext, QString& AWhat) {
    return ExpectSounding(AContext, QStringLiteral("soundings-bad-row/BH 6.txt"), QStringLiteral("|8|0.81|"),
                          QStringLiteral("the row \"1.00 n/a\" a gap record at 0.81 m, the others kept"), AWhat);
}

} // namespace

bool Expect(bool ACondition, QString& AWhat, const QString& AFailure) {
    if (!ACondition) AWhat = AFailure;
    return ACondition;
}

QStringList Python(const QString& AProgram, const QStringList& AArguments) {
    return Run(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), AProgram} + AArguments);
}

QStringList PythonScript(const QString& AScript, const QStringList& AArguments) {
    return Run(QStringLiteral("/usr/bin/python3"),
               QStringList{QStringLiteral(QUARVO_SOURCE_DIR "/tests/scripts/") + AScript} + AArguments);
}

namespace {

// The export and import jobs of the demo project.
const std::vector<TWalkJob>& ExchangeJobs() {
    static const std::vector<TWalkJob> Jobs = {
        {"CWT_Publication", BoreholeQuery, "Transfer data of the borehole query",
         PublicationJob(10441, QString(),
                        [](TMeth_Publication&, QWidget& APanel, const TWalkJobContext&) {
                            // the target folder is chosen by a press on its label
                            if (auto* Frame = FindFrame<TQFRM_PublicationMethodSendData>(APanel))
                                Press(Frame->lbl_FolderName);
                        }),
         &CheckTransfer},
        {"CWT_Publication", BoreholeQuery, "Export shape files of the borehole query",
         PublicationJob(5754, QStringLiteral("boreholes.shp"), [](TMeth_Publication&, QWidget&, const TWalkJobContext&) {}),
         &CheckShapeFile},
        {"CWT_Publication", ScreenQuery, "Export measurement data of the well screen to a workbook",
         PublicationJob(7206, QString(),
                        [](TMeth_Publication&, QWidget& APanel, const TWalkJobContext& AContext) {
                            auto* Frame = FindFrame<TQFRM_PublicationMethodExportMES>(APanel);
                            if (!Frame) return;
                            for (int i = 0; i < Frame->cbDataTypes->count(); ++i)
                                if (Frame->cbDataTypes->itemText(i).endsWith(QStringLiteral("[GWL]")))
                                    Frame->cbDataTypes->setCurrentIndex(i);
                            Frame->RB_Excel->click();
                            Frame->bteOptDestFile_Excel->setText(AContext.Folder + QStringLiteral("levels.xlsx"));
                            Frame->cbOpExcelStart->setChecked(false);
                        }),
         &CheckLevelWorkbook},
        {"CWT_Publication", BoreholeQuery, "XML export of the borehole query with the demo's template",
         PublicationJob(5703, QString(),
                        [](TMeth_Publication&, QWidget& APanel, const TWalkJobContext& AContext) {
                            auto* Frame = FindFrame<TQFRM_PublicationMethodExportXML>(APanel);
                            if (!Frame) return;
                            QDir().mkpath(AContext.Folder + QStringLiteral("xml"));
                            Frame->Edit_Destpath->setText(AContext.Folder + QStringLiteral("xml"));
                            Frame->CB_Docs->setCurrentIndex(Frame->CB_Docs->findText(DemoXMLTemplateName()));
                            Frame->RB_ExportToFiles->click();
                        }),
         &CheckXMLExport},
        {"CWT_Publication", SEPQuery, "SEP1 export of the SEP 1 boreholes as single files",
         PublicationJob(2374, QStringLiteral("sep"),
                        [](TMeth_Publication&, QWidget&, const TWalkJobContext& AContext) {
                            QDir().mkpath(AContext.Folder + QStringLiteral("sep"));
                        }),
         &CheckSEPExport},
        {"CWT_Publication", BoreholeQuery, "SEP1 export of the boreholes as single files",
         PublicationJob(2374, QStringLiteral("sep-boreholes"),
                        [](TMeth_Publication&, QWidget&, const TWalkJobContext& AContext) {
                            QDir().mkpath(AContext.Folder + QStringLiteral("sep-boreholes"));
                        }),
         &CheckBoreholeSEPExport},
        {"CWT_ImportMeasurementData", ScreenQuery, "Import the sample groundwater levels (delimited text), twice",
         MeasurementImportJob(QStringLiteral("groundwater-levels.csv"), QStringLiteral(";")), &CheckLevelImport,
         nullptr, 2},
        {"CWT_ImportMeasurementData", ScreenQuery, "Import groundwater levels with one bad row",
         MeasurementImportJob(QStringLiteral("groundwater-levels-bad-row.csv"), QStringLiteral(";")), &CheckBadRowImport},
        {"CWT_ImportMeasurementData", ScreenQuery, "Import the sample groundwater levels (workbook)",
         MeasurementImportJob(QStringLiteral("groundwater-levels.xlsx"), QStringLiteral("Levels")), &CheckWorkbookImport},
        {"CWT_ImportGeneralData", BoreholeQuery, "Update the boreholes' general data from the sample file, twice",
         &AnswerGeneralDataImport, &CheckGeneralDataImport, nullptr, 2},
        {"CWT_ImportSondis", SEPQuery, "Import the sample sounding of BH 6 into its data sequences, twice",
         SoundingImportJob(QStringLiteral("soundings")), &CheckSoundingImport, nullptr, 2},
        {"CWT_ImportSondis", SEPQuery, "Import a sounding of BH 6 with one bad row",
         SoundingImportJob(QStringLiteral("soundings-bad-row")), &CheckSoundingBadRowImport},
        {"CWT_ImportObjectGroup", {QStringLiteral("Databases"), QStringLiteral("Demo"), QStringLiteral("Objects")},
         "Import the sample object group, twice", &AnswerObjectGroupImport, &CheckObjectGroupImport, nullptr, 2},
        {"CWT_DocumentImport", BoreholeQuery, "Import the sample photo of BH 1 as a document, twice",
         &AnswerDocumentImport, &CheckDocumentImport, nullptr, 2},
        {"CWT_ImportSEP", ObjectsNode, "Import the sample SEP 1 file, twice", SEPImportJob(QStringLiteral("sep1-borehole.hy")),
         &CheckSEPImport, nullptr, 2},
        {"CWT_ImportSEP", ObjectsNode, "Import an SEP 1 file whose last layer row is cut off",
         SEPImportJob(QStringLiteral("sep1-borehole-bad-row.hy")), &CheckSEPBadRowImport, nullptr, 1, 2074},
        {"CWT_Publication", BoreholeQuery, "The demo's publication on the borehole query (it closes the database)",
         PublicationJob(DemoPublicationName(), QString(),
                        [](TMeth_Publication&, QWidget& APanel, const TWalkJobContext& AContext) {
                            if (auto* Frame = FindFrame<TQFRM_PublicationElementSaveData_Options>(APanel))
                                Frame->EDFile->setText(AContext.Folder + QStringLiteral("Borehole list.csv"));
                        }),
         &CheckPublicationRun},
    };
    return Jobs;
}

// The name of the demo publication's file ("Demo.QPC"), while the walk's window runs.
QString DemoPublicationFileName() {
    return QFileInfo(DemoPublicationFile()).fileName();
}

// The demo's publication deleted in the system tree with Yes: its file goes from the walk's copy of the
// installation (the user's stays, as the test checks). It runs last, after the job that runs the publication.
TWalkJob DeletePublicationJob() {
    TWalkJob Job{"CWT_DeletePublication",
                 {QStringLiteral("System configuration"), QStringLiteral("Publications"),
                  QFileInfo(DemoPublicationFileName()).completeBaseName()},
                 "Delete the demo's publication in the walk's copy",
                 [](QDialog& ADialog, const TWalkJobContext&) -> std::optional<int> {
                     auto* Form = dynamic_cast<TMeth_DeletePublication*>(&ADialog);
                     if (!Form) return std::nullopt;
                     Form->show();
                     QCoreApplication::processEvents();
                     Form->ButtonYes->click();
                     Form->hide();
                     return Form->result() == mrNone ? mrCancel : Form->result();
                 },
                 [](const TWalkJobContext& AContext, QString& AWhat) {
                     const QString File = QFileInfo(AContext.DatabaseFile).path() + QStringLiteral("/CONFIG/") +
                                          DemoPublicationFileName();
                     if (!Expect(!QFileInfo::exists(File), AWhat, File + QStringLiteral(" is still there")))
                         return false;
                     AWhat = QStringLiteral("its file CONFIG/") + DemoPublicationFileName() +
                             QStringLiteral(" is gone from the walk's copy");
                     return true;
                 },
                 nullptr, 1};
    return Job;
}

} // namespace

const std::vector<TWalkJob>& WalkJobs() {
    static const std::vector<TWalkJob> Jobs = [] {
        std::vector<TWalkJob> All = ExchangeJobs();
        // the ground-description jobs before the demo's publication, which closes the database
        const std::vector<TWalkJob> Ground = GroundDescriptionJobs();
        All.insert(All.end() - 1, Ground.begin(), Ground.end());
        const std::vector<TWalkJob> Layers = LayerQueryJobs();
        All.insert(All.end() - 1, Layers.begin(), Layers.end());
        for (TWalkJob& Job : TransferAndComparisonJobs()) All.push_back(std::move(Job));
        All.push_back(DeletePublicationJob());
        return All;
    }();
    return Jobs;
}

void RunWalkJobs(TCommandWalk& AWalk, TQuarvoOM& AWindow, const TWalkJobContext& AContext) {
    for (const TWalkJob& Job : WalkJobs()) RunWalkJob(AWalk, AWindow, AContext, Job);
}

void RunWalkJob(TCommandWalk& AWalk, TQuarvoOM& AWindow, const TWalkJobContext& AContext, const TWalkJob& Job) {
    {
        TMethodIdent Command = TMethodIdent::CWT_Unknown;
        for (int i = 0; i < 256; ++i)
            if (CommandName(TMethodIdent(i)) == QLatin1String(Job.Command)) Command = TMethodIdent(i);
        TWalkRow Row;
        if (Job.NotReachable) {
            Row = {QString(), Job.NodePath.join(QStringLiteral(" > ")), QLatin1String(Job.Command),
                   TWalkOutcome::Disabled, QLatin1String(Job.Name) + QStringLiteral(": ") + QLatin1String(Job.NotReachable)};
        } else {
            const auto Answer = Job.Answer;
            TCommandWalk::TJobDrive Drive;
            if (Job.Drive) Drive = [&] { Job.Drive(AWalk, AWindow, AContext); };
            // the system tree's nodes are found there, the others in the database tree
            TQuarvoTreeView* Tree = AWindow.DatabaseTree();
            if (!Job.NodePath.isEmpty() && Job.NodePath.first() != Tree->TopLevelNode(0)->Texts(0))
                Tree = AWindow.SystemTree();
            for (int Run = 0; Run < Job.Runs && (Run == 0 || Row.Outcome != TWalkOutcome::Failed); ++Run)
                Row = AWalk.RunJob(
                    Tree, Job.NodePath, Command,
                    [&](QDialog& ADialog) { return Answer ? Answer(ADialog, AContext) : std::nullopt; }, Drive);
            QString What;
            if (Job.ExpectedError && Row.Outcome == TWalkOutcome::Failed &&
                Row.Detail.startsWith(QStringLiteral("error window: ") +
                                      GetText(quint16(Job.ExpectedError)).section(QStringLiteral("%s"), 0, 0)))
                Row.Outcome = TWalkOutcome::Finished;
            if (Row.Outcome == TWalkOutcome::Failed) {
                Row.Detail = QLatin1String(Job.Name) + QStringLiteral(": ") + Row.Detail;
            } else if (Job.Check(AContext, What)) {
                Row.Outcome = TWalkOutcome::Done;
                Row.Detail = QLatin1String(Job.Name) + QStringLiteral(": ") + What;
            } else {
                Row.Outcome = TWalkOutcome::Failed;
                Row.Detail = QLatin1String(Job.Name) + QStringLiteral(": ") + What + QStringLiteral(" (") + Row.Detail +
                             QLatin1Char(')');
            }
        }
        AWalk.AddRow(Row);
    }
}

} // namespace quarvo::test
