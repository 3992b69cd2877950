// The scenes of the measurement-data import window on the demo project's well screens: the data source step with a
// text file read, the measuring-point links made automatically, the preview of the execution step, and the dialog
// that chooses the parts of a loaded configuration. Then the window's other modes on the demo project: samples of
// the boreholes, new objects at the objects node and updates of the boreholes' general data.
#include "ShotScenes.h"

#include "config/TQClass_ProjectParams.h"
#include "exchange/import/DLG_QMesImport_LoadConfig.h"
#include "exchange/import/QuarvoImportFilePreview.h"
#include "exchange/import/TMeth_Import_MeasurementData.h"
#include "exchange/import/TQClass_QMesImportLinks.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/TQuarvoOM.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "shell/tree/TQOMDB_Objects.h"
#include "shell/tree/TQOMDB_Project.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QCoreApplication>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <stdexcept>

namespace quarvo::shots {

namespace {

// The window at the screens with a text file of readings of its first two points (or its one) read; AStep then shows a
// step.
QImage ImportWindowPicture(TShotSession& ASession, const std::function<void(TMeth_Import_MeasurementData&)>& AStep) {
    TQuarvoOM& Window = ASession.MainWindow();
    DemoScreens(Window).TreeViewUI_SelectNode();
    QTemporaryDir Folder;
    return PictureOfModal(
        [&] {
            Window.QOM_StartMethod(TMethodIdent::CWT_ImportMeasurementData, -1, QPoint(0, 0), TEW_PosType::ewpt_TopLeft,
                                   {}, nullptr);
        },
        [&](QDialog& ADialog) {
            auto* Import = qobject_cast<TMeth_Import_MeasurementData*>(&ADialog);
            if (!Import) throw std::runtime_error("the import window did not open");
            const TStringList& Points = Import->MesImport().MesPointLink()->INVIDs();
            if (Points.Count() == 0) throw std::runtime_error("the demo project has no well screen");
            const QByteArray A = Points.Strings(0).toUtf8();
            const QByteArray B = Points.Strings(Points.Count() > 1 ? 1 : 0).toUtf8();
            const QString Path = Folder.filePath(QStringLiteral("levels.csv"));
            QFile File(Path);
            if (!File.open(QIODevice::WriteOnly)) throw std::runtime_error("the text file could not be written");
            File.write("WELL;SMPDATE;DEPTHW;LEVELW\r\n" + A + ";01.05.2031;1,5;10,5\r\n" + B + ";02.05.2031;4;8\r\n" +
                       A + ";03.05.2031;1,75;10,25\r\nF9;01.05.2031;1;1\r\n" + B + ";03.05.2031;;\r\n");
            File.close();
            Import->FImportFilePreview->SetImportFile(Path);
            Import->FImportFilePreview->SetImportTable(QStringLiteral(";"));
            if (AStep) AStep(*Import);
        });
}

// The window opened by the command at the node with the text (";" separated) read; AStep then shows a step.
QImage ModePicture(TQuarvoOM& AWindow, TQOM_Elementar& ANode, TMethodIdent ACommand, const QByteArray& AText,
                   const std::function<void(TMeth_Import_MeasurementData&)>& AStep) {
    ANode.TreeViewUI_SelectNode();
    QTemporaryDir Folder;
    const QString Path = Folder.filePath(QStringLiteral("rows.csv"));
    QFile File(Path);
    if (!File.open(QIODevice::WriteOnly)) throw std::runtime_error("the text file could not be written");
    File.write(AText);
    File.close();
    // the closed window goes at once: a sample import takes its temporary data type out of the database then
    const auto Delete = qScopeGuard([] { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); });
    return PictureOfModal(
        [&] {
            AWindow.QOM_StartMethod(ACommand, -1, QPoint(0, 0), TEW_PosType::ewpt_TopLeft, {}, nullptr);
        },
        [&](QDialog& ADialog) {
            auto* Import = qobject_cast<TMeth_Import_MeasurementData*>(&ADialog);
            if (!Import) throw std::runtime_error("the import window did not open");
            Import->FImportFilePreview->SetImportFile(Path);
            Import->FImportFilePreview->SetImportTable(QStringLiteral(";"));
            AStep(*Import);
        });
}

void LinkParameters(TMeth_Import_MeasurementData& AImport, const QString& AType) {
    AImport.TB_ParameterLink->click();
    if (const int Entry = AImport.CBDataObjectType->findData(AType); Entry >= 0)
        AImport.CBDataObjectType->setCurrentIndex(Entry);
    AImport.BTParameterAuto->click();
}

void LinkAll(TMeth_Import_MeasurementData& AImport) {
    AImport.TB_MesPointLink->click();
    AImport.BTMesPointAuto->click();
    AImport.TB_ParameterLink->click();
    const int Levels = AImport.CBDataObjectType->findData(QStringLiteral("GWL"));
    if (Levels >= 0) AImport.CBDataObjectType->setCurrentIndex(Levels);
    AImport.BTParameterAuto->click();
}

} // namespace

QImage MeasurementImportSourceScene(TShotSession& Session) {
    return ImportWindowPicture(Session, {});
}

QImage MeasurementImportLinksScene(TShotSession& Session) {
    return ImportWindowPicture(Session, [](TMeth_Import_MeasurementData& AImport) {
        LinkAll(AImport);
        AImport.TB_MesPointLink->click();
    });
}

QImage MeasurementImportPreviewScene(TShotSession& Session) {
    return ImportWindowPicture(Session, [](TMeth_Import_MeasurementData& AImport) {
        LinkAll(AImport);
        AImport.TB_Execute->click();
    });
}

QImage ImportLoadConfigScene(TShotSession&) {
    const auto Job = CreateRoot<TQClass_QMesImport>();
    return PictureOfModal([&] { ExecuteLoadConfigDialog(*Job); });
}

QImage SampleImportPreviewScene(TShotSession& Session) {
    return ModePicture(Session.MainWindow(), DemoBoreholes(Session.MainWindow()), TMethodIdent::CWT_ImportMeasurementData,
                       "BORE;INVZBEG;INVZEND;INVNAME\r\nBH 1;1;2;S1\r\nBH 1;3;4.5;S2\r\nBH 2;1;2;S1\r\nBH 9;5;6;S3\r\n",
                       [](TMeth_Import_MeasurementData& AImport) {
                           AImport.TB_MesPointLink->click();
                           AImport.BTMesPointAuto->click();
                           LinkParameters(AImport, QStringLiteral("$SI"));
                           AImport.TB_Execute->click();
                       });
}

QImage NewObjectsImportPreviewScene(TShotSession& Session) {
    TQOM_Elementar* Objects = DemoProject(Session.MainWindow()).GetLocationsNode();
    if (!Objects) throw std::runtime_error("the demo project has no objects node");
    return ModePicture(Session.MainWindow(), *Objects, TMethodIdent::CWT_ImportGeneralData,
                       "LONGNAME;SHORTNAME\r\nBH 10;B10\r\nBH 11;B11\r\nBH 12;B12\r\n",
                       [](TMeth_Import_MeasurementData& AImport) {
                           LinkParameters(AImport, QStringLiteral("QVBORE"));
                           AImport.TB_Execute->click();
                       });
}

QImage UpdateObjectsImportLinksScene(TShotSession& Session) {
    return ModePicture(Session.MainWindow(), DemoBoreholes(Session.MainWindow()), TMethodIdent::CWT_ImportGeneralData,
                       "NAME;CLIENT\r\nBH 1;Town works\r\nBH 2;Town works\r\nBH 9;County\r\n",
                       [](TMeth_Import_MeasurementData& AImport) {
                           AImport.TB_MesPointLink->click();
                           if (const int Entry = AImport.CBMesPointLinkDBField->findData(QStringLiteral("LONGNAME"));
                               Entry >= 0)
                               AImport.CBMesPointLinkDBField->setCurrentIndex(Entry);
                       });
}

} // namespace quarvo::shots
