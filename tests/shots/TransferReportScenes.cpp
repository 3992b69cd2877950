// The scenes of the transfer-data, report and ground-description pages on the demo project's borehole query, and
// of a report data source's line options.
#include "ShotScenes.h"

#include "base/QuarvoTexts.h"
#include "elements/TQClass_ReportDataSource.h"
#include "exchange/ODTTemplateFixture.h"
#include "exchange/publications/TQClass_PublicationMethodCreateDatabaseReport.h"
#include "exchange/publications/TQClass_PublicationMethodSendData.h"
#include "exchange/publications/TQClass_QueryMethod_ExportGroundDescriptions.h"
#include "exchange/publications/TQFRM_ReportLineOptions.h"
#include "platform/Exceptions.h"
#include "shell/TQuarvoOM.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"

#include <QTemporaryDir>

namespace quarvo::shots {

namespace {

// Builds a publication method on the demo borehole query. T must offer the members used here;
// AName and AHint are numbers of program texts that GetText resolves. The caller owns the method,
// but its QOMClass points to the query node of the main window and must not outlive it.
template <class T> std::unique_ptr<T> BoreholeMethod(TShotSession& Session, quint16 AName, quint16 AHint) {
    TQOMDB_ObjectQuery& boreholes = DemoBoreholes(Session.MainWindow());
    auto method = CreateRoot<T>();
    method->SetQOMName(GetText(AName));
    method->SetMethodHint(GetText(AHint));
    method->Database = boreholes.GetDatabase();
    method->QOMClass = &boreholes;
    // Comes after the database and the query are set, so that the initialisation finds both in
    // place.
    method->InitMethod();
    return method;
}

} // namespace

// The options are set after BoreholeMethod has run InitMethod, so the initialisation cannot
// overwrite them.
QImage PublicationSendDataScene(TShotSession& Session) {
    auto method = BoreholeMethod<TQClass_PublicationMethodSendData>(Session, 10441, 8305);
    method->FFolderName = QStringLiteral("/data/exchange/");
    method->FIncludeConfig = true;
    return FrameDialogPicture(method.get());
}

QImage PublicationDatabaseReportScene(TShotSession& Session) {
    auto method = BoreholeMethod<TQClass_PublicationMethodCreateDatabaseReport>(Session, 8386, 8303);
    // Holds the template while the method has it open and the page is drawn; the folder and its
    // content are deleted when the scene ends.
    QTemporaryDir folder;
    if (!folder.isValid()) throw Exception(QStringLiteral("no temporary folder"));
    const QString file = folder.filePath(QStringLiteral("Borehole report.odt"));
    // The template must be on the disk before OpenDocument below reads it.
    test::WriteODTTemplate(file, test::ODTTemplateContent(true));
    method->FFileName = file;
    method->FFileNameTarget = folder.filePath(QStringLiteral("Borehole report BH 1.odt"));
    method->FDoReplace = true;
    method->QuarvoODT()->OpenDocument(file);
    return FrameDialogPicture(method.get());
}

// The same text number serves as name and as hint.
QImage PublicationGroundDescriptionsScene(TShotSession& Session) {
    auto method = BoreholeMethod<TQClass_PublicationMethodExportGroundDescriptions>(Session, 4294, 4294);
    return FrameDialogPicture(method.get());
}

// Needs neither the session nor a database: the data source stands alone, and the frame has no
// parent and gets no handler.
QImage ReportLineOptionsScene(TShotSession&) {
    auto source = CreateRoot<TQClass_ReportDataSource>();
    source->SetRemoveEmptyLines(true);
    source->SetEmptyCheckCol(2);
    source->SetRemoveDuplicateLines(true);
    source->SetSampleGDConnect(TSampleGDConnect::sgdc_top);
    TQFRM_ReportLineOptions frame(nullptr);
    // The options are set on the source beforehand, so SetupEdits has the final values to show.
    frame.SetPropertyClassObject(source->ReportLineOptions(), nullptr);
    frame.SetupEdits();
    return Picture(frame);
}

} // namespace quarvo::shots
