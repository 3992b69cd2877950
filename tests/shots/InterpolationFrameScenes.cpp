// The property frames of the surface-interpolation settings, one below the other: a monitoring set, a computation
// with two data sources, a data source, an output theme, a difference computation and a script of the
// interpolation program with its text in the monospaced memo.
#include "ShotScenes.h"

#include "map/ui/interpolation/TQClass_CommandScript.h"
#include "map/ui/interpolation/TQ_InterpolSrfDatasource.h"
#include "map/ui/interpolation/TQ_InterpolSrfMonitoring.h"
#include "map/ui/interpolation/TQ_InterpolSrfProcess.h"
#include "map/ui/interpolation/TQ_InterpolSrfSubProcDifference.h"
#include "map/ui/interpolation/TQ_InterpolSrfTheme.h"
#include "map/ui/interpolation/TQ_InterpolationExport.h"
#include "shell/QuarvoPropertyFrameRegistration.h"

namespace quarvo::shots {

// Fills one object for each settings page and takes a dialog picture of each. The objects are
// separate roots, apart from the script, which lives in a collection of its exporter, so no page
// needs a complete project around it.
QImage InterpolationFramesScene(TShotSession& Session) {
    // Called only for its effect; the window it returns is not used here.
    Session.MainWindow();
    RegisterProgramPropertyFrames();
    auto monitoring = CreateRoot<TQClass_InterpolSrfMonitoring>();
    monitoring->SetDatabase(QStringLiteral("Demo project"));
    monitoring->SetMonitoringPath(QStringLiteral("/data/monitoring"));
    monitoring->SetDataPath(QStringLiteral("/data/monitoring/grids"));
    auto process = CreateRoot<TQClass_InterpolSrfProcess>();
    process->SetName(QStringLiteral("Groundwater levels"));
    process->SetTyp(QStringLiteral("GW"));
    process->SetBlankFile(QStringLiteral("/data/monitoring/site.bln"));
    auto levels = CreateRoot<TQClass_InterpolSrfDatasource>();
    levels->SetName(QStringLiteral("Wells"));
    levels->SetObjectType(QStringLiteral("Groundwater well"));
    levels->SetMespointTab(QStringLiteral("MST"));
    levels->SetMespointIdentField(QStringLiteral("INVID"));
    levels->SetDataParameter(QStringLiteral("Water level"));
    levels->SetFileName(QStringLiteral("/data/monitoring/wells.txt"));
    // The process gets an entry of its own, assigned from levels after all setters of levels have
    // run. Levels stays a separate object and is pictured on its own page further down.
    process->Datasources()->AddClassToCollection<TQClass_InterpolSrfDatasource>()->AssignClass(levels.get());
    // The second source needs nothing but a file name, so the setter is chained to the new entry
    // and no pointer is kept.
    process->Datasources()->AddClassToCollection<TQClass_InterpolSrfDatasource>()->SetFileName(
        QStringLiteral("/data/monitoring/surface-waters.txt"));
    auto theme = CreateRoot<TQClass_InterpolSrfTheme>();
    theme->SetName(QStringLiteral("Isolines 0.5 m"));
    theme->SetTyp(QStringLiteral("Contour"));
    theme->SetLVL(QStringLiteral("levels.lvl"));
    theme->SetGTL(QStringLiteral("wells.grd"));
    theme->SetGTL2(QStringLiteral("waters.grd"));
    theme->SetDatName(QStringLiteral("levels"));
    theme->SetLabelTyp(QStringLiteral("Standard"));
    auto difference = CreateRoot<TQClass_InterpolSrfSubProcDifference>();
    difference->SetName(QStringLiteral("Change since 2019"));
    difference->SetBlankFile(QStringLiteral("/data/monitoring/site.bln"));
    auto exporter = CreateRoot<TQClass_InterpolationExport>();
    // A plain pointer to an entry that the exporter's collection holds: exporter has to stay alive
    // until the last picture is taken, though it is not pictured itself.
    auto* script = exporter->Scripts()->AddClassToCollection<TQClass_CommandScript>();
    script->SetDisplayName(QStringLiteral("Isolines"));
    script->SetDescriptionText(QStringLiteral("Calculate Isolines (distance = 1m)"));
    // The line breaks give the memo four lines, two of them indented, so that the picture shows
    // how it treats spacing.
    script->SetScript(QStringLiteral("Sub Main()\n  Dim App As Object\n  ' contours every metre\nEnd Sub"));
    // The elements of a braced list are evaluated from left to right, so the dialogs run one after
    // the other in the order of this list. A new page goes where its picture should be made.
    return StackedPictures({FrameDialogPicture(monitoring.get()), FrameDialogPicture(process.get()),
                            FrameDialogPicture(levels.get()), FrameDialogPicture(theme.get()),
                            FrameDialogPicture(difference.get()), FrameDialogPicture(script)});
}

} // namespace quarvo::shots
