// The scenes of the AGS, SEP 1 and shape-file exports: each method's frame on the demo project's borehole query,
// the shape frame with the map preview of the boreholes.
#include "ShotScenes.h"

#include "base/QuarvoTexts.h"
#include "exchange/publications/TQClass_PublicationMethodExportAGS.h"
#include "exchange/publications/TQClass_PublicationMethodExportSEP.h"
#include "exchange/publications/TQClass_PublicationMethodExportSHP.h"
#include "shell/TQuarvoOM.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"

namespace quarvo::shots {

namespace {

// The method on the demo boreholes, as the publication window's list makes it.
template <class T> std::unique_ptr<T> DemoMethod(TShotSession& Session, quint16 AName, quint16 AHint) {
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

} // namespace quarvo::shots
