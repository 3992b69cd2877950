// The scenes of the object-type and data-type commands of the system tree: uninstalling and exporting object
// types, exporting and importing measurement data types, each over the installation's own system library.
#include "ShotScenes.h"

#include "editors/management/Meth_DataTypeExport.h"
#include "editors/management/Meth_LoctypeDelete.h"
#include "editors/management/Meth_LoctypeExport.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/TQuarvoOM.h"

namespace quarvo::shots {

namespace {

// The window of the class over the main window, filled by Fill, shown modally.
template <class T> QImage PictureOfTypeWindow(TShotSession& Session, const std::function<void(T&)>& Fill) {
    T Form(&Session.MainWindow());
    Fill(Form);
    return PictureOfModal([&] { ExecModal(Form); });
}

} // namespace

QImage ObjectTypeDeleteScene(TShotSession& Session) {
    return PictureOfTypeWindow<TLTDelete>(Session, [](TLTDelete& AForm) { AForm.SetHelpCtrlClassMode(); });
}

QImage ObjectTypeExportScene(TShotSession& Session) {
    return PictureOfTypeWindow<TLTExport>(Session, [](TLTExport& AForm) {
        AForm.m_SourceDesc = QStringLiteral("QVBORE");
        AForm.InitAfterShow();
    });
}

QImage DataTypeExportScene(TShotSession& Session) {
    return PictureOfTypeWindow<TDTExport>(Session, [](TDTExport& AForm) {
        AForm.m_SourceDesc = QStringLiteral("QGW");
        AForm.InitAfterShow();
    });
}

QImage DataTypeImportScene(TShotSession& Session) {
    return PictureOfTypeWindow<TDTImport>(Session, [](TDTImport& AForm) { AForm.SetControlStatus(); });
}

} // namespace quarvo::shots
