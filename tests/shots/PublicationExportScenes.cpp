// The scenes of the AGS, SEP 1 and shape-file exports: each method's frame on the demo project's borehole query,
// the shape frame with the map preview of the boreholes and with their attribute table; the pages of transfer data, the report from a template and
// the ground-description export on the same query, and a report data source's line options.
#include "ShotScenes.h"

#include "base/QuarvoTexts.h"
#include "elements/TQClass_ReportDataSource.h"
#include "exchange/ODTTemplateFixture.h"
#include "exchange/publications/TQClass_PublicationMethodExportAGS.h"
#include "exchange/publications/TQClass_PublicationMethodExportSEP.h"
#include "exchange/publications/TQClass_PublicationMethodExportSHP.h"
#include "exchange/publications/TQClass_PublicationMethodCreateDatabaseReport.h"
#include "exchange/publications/TQClass_PublicationMethodSendData.h"
#include "exchange/publications/TQClass_QueryMethod_ExportGroundDescriptions.h"
#include "exchange/publications/TQFRM_PublicationMethodExportSHP.h"
#include "exchange/publications/TQFRM_ReportLineOptions.h"
#include "platform/Exceptions.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/TDlg_TGProp.h"
#include "shell/TQuarvoOM.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"

#include <QTemporaryDir>

namespace quarvo::shots {

namespace {

// The method on the demo boreholes, as the publication window's list makes it.
template <class T> std::unique_ptr<T> DemoMethod(TShotSession& Session, quint16 AName, quint16 AHint) {
    // AName and AHint are numbers of program texts, which GetText turns into the method's name and
    // hint. The method keeps a plain pointer to the borehole query node, which belongs to the
    // window's tree and must outlive the method. Database and QOMClass are set before InitMethod
    // so that it can rely on them; settings special to one scene are made by the caller
    // afterwards.
    TQOMDB_ObjectQuery& boreholes = DemoBoreholes(Session.MainWindow());
    auto method = CreateRoot<T>();
    method->SetQOMName(GetText(AName));
    method->SetMethodHint(GetText(AHint));
    method->Database = boreholes.GetDatabase();
    method->QOMClass = &boreholes;
    method->InitMethod();
    return method;
}

} // namespace

// The function keeps ownership of the method and lends a plain pointer to the picture call, so the
// method lives until the picture is done. The other scenes here that use FrameDialogPicture do the
// same.
QImage PublicationAGSExportScene(TShotSession& Session) {
    auto method = DemoMethod<TQClass_PublicationMethodExportAGS>(Session, 5416, 5418);
    return FrameDialogPicture(method.get());
}

QImage PublicationSEPExportScene(TShotSession& Session) {
    auto method = DemoMethod<TQClass_PublicationMethodExportSEP>(Session, 2374, 2376);
    return FrameDialogPicture(method.get());
}

QImage PublicationShapeExportScene(TShotSession& Session) {
    auto method = DemoMethod<TQClass_PublicationMethodExportSHP>(Session, 5754, 5755);
    return FrameDialogPicture(method.get());
}

// Opens the properties dialog itself instead of going through FrameDialogPicture, because it needs
// the second callback to turn to another tab while the dialog is open.
QImage PublicationShapeExportAttributesScene(TShotSession& Session) {
    auto method = DemoMethod<TQClass_PublicationMethodExportSHP>(Session, 5754, 5755);
    return PictureOfModal(
        [&] {
            ExecutePropertiesDialog(method.get(), QString(), nullptr, QPoint(0, 0), TEW_PosType::ewpt_TopLeft, {}, 1000,
                                    640, 260, nullptr, QEvent::None);
        },
        [](QDialog& ADialog) {
            TQFRM_PublicationMethodExportSHP* frame = nullptr;
            // findChildren searches the whole widget tree and also returns labels and other
            // classes derived from QFrame, so the dynamic_cast picks out the right one. Once a
            // frame is found, the test skips the rest and the first match stays.
            for (QFrame* child : ADialog.findChildren<QFrame*>())
                if (!frame) frame = dynamic_cast<TQFRM_PublicationMethodExportSHP*>(child);
            if (!frame) throw Exception(QStringLiteral("the dialog has no shape-export frame"));
            // Tab_Data has to be one of PageControl's own pages, since a tab widget can switch
            // just to those.
            frame->PageControl->setCurrentWidget(frame->Tab_Data);
        });
}

QImage PublicationSendDataScene(TShotSession& Session) {
    // DemoMethod has already run InitMethod at this point, so the two values below replace
    // whatever it set. FFolderName takes a full path, not a bare name.
    auto method = DemoMethod<TQClass_PublicationMethodSendData>(Session, 10441, 8305);
    method->FFolderName = QStringLiteral("/data/exchange/");
    method->FIncludeConfig = true;
    return FrameDialogPicture(method.get());
}

QImage PublicationDatabaseReportScene(TShotSession& Session) {
    auto method = DemoMethod<TQClass_PublicationMethodCreateDatabaseReport>(Session, 8386, 8303);
    // The folder must last until the picture is made, since the template lies in it and is removed
    // along with it.
    QTemporaryDir folder;
    if (!folder.isValid()) throw Exception(QStringLiteral("no temporary folder"));
    const QString file = folder.filePath(QStringLiteral("Borehole report.odt"));
    // The template has to be on disk before OpenDocument is called with the same path.
    test::WriteODTTemplate(file, test::ODTTemplateContent(true));
    method->FFileName = file;
    // Just a path for the report: this scene writes the template but no file under this name.
    method->FFileNameTarget = folder.filePath(QStringLiteral("Borehole report BH 1.odt"));
    method->FDoReplace = true;
    method->QuarvoODT()->OpenDocument(file);
    return FrameDialogPicture(method.get());
}

// The same text number is passed twice, so the method's name and hint read alike.
QImage PublicationGroundDescriptionsScene(TShotSession& Session) {
    auto method = DemoMethod<TQClass_PublicationMethodExportGroundDescriptions>(Session, 4294, 4294);
    return FrameDialogPicture(method.get());
}

// The frame is pictured on its own, without a modal run or the main window. It edits the line
// options that belong to source, so source is declared first and outlives it. The object is handed
// over before SetupEdits, which fills the edits from it.
QImage ReportLineOptionsScene(TShotSession&) {
    auto source = CreateRoot<TQClass_ReportDataSource>();
    source->SetRemoveEmptyLines(true);
    source->SetEmptyCheckCol(2);
    source->SetRemoveDuplicateLines(true);
    source->SetSampleGDConnect(TSampleGDConnect::sgdc_top);
    TQFRM_ReportLineOptions frame(nullptr);
    frame.SetPropertyClassObject(source->ReportLineOptions(), nullptr);
    frame.SetupEdits();
    return Picture(frame);
}

} // namespace quarvo::shots
