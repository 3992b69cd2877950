// The grain-size configuration's commands and the Koehn analysis page: the properties dialog on the sieve set "DIN"
// and on a hydrometer with its picture, the import window after a file that is no configuration was chosen, and the page of a Koehn analysis with residues;
// and the test setting pages of a time line's regression.
#include "ShotScenes.h"

#include "analyses/grain/TFunc_EditGrainConfiguration.h"
#include "base/EQuarvoError.h"
#include "charts/grain/TQ_GrainConfAreometers.h"
#include "charts/grain/TQ_GrainConfFilterSets.h"
#include "charts/grain/TQ_GrainConfiguration.h"
#include "charts/grain/TQ_GrainFilterAnalysis.h"
#include "charts/grain/TQ_GrainMain.h"
#include "charts/timelines/TQClass_QDTimeLineGenerator.h"
#include "charts/timelines/TQClass_RegressionMesValueEvents.h"
#include "charts/timelines/TQClass_RegressionSettings.h"
#include "config/TQClass_QuarvoConfig.h"
#include "pages/grain/TQFRM_GrainKoehnAnalysis.h"
#include "platform/ScopedValue.h"
#include "shell/TDlg_TGProp.h"
#include "shell/TQuarvoOM.h"
#include "shell/tree/TQOMSY_System.h"
#include "ui/frames/TQuarvoClassEditPanel.h"
#include "ui/frames/TQuarvoFrameHandler.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

namespace quarvo::shots {

namespace {

// Adds a named set with exactly the given meshes, in the given order, and returns it. The set
// stays in the shared configuration, so each scene that calls this has to free it again.
TQClass_GrainConfFilterSet* AddSieveSet(TQClass_GrainConfFilterSets* ASets, const QString& AName,
                                        std::initializer_list<double> AMeshes) {
    auto* Set = ASets->AddClassToCollection<TQClass_GrainConfFilterSet>();
    Set->SetFilterSetName(AName);
    TQClass_GrainConfFilters* Filters = Set->GetFilters();
    // Whatever filters a new set brings along are removed, so that only AMeshes remain.
    Filters->FreeAll();
    for (double Mesh : AMeshes) Filters->AddClassToCollection<TQClass_GrainConfFilter>()->SetFilterDiameter(Mesh);
    return Set;
}

// Gives the program's configuration as a reference, so callers need no null check: a missing one
// throws here.
TQClass_GrainConfiguration& Configuration() {
    if (!QuarvoGrainConfiguration) throw EQuarvoError::CreateStr(QStringLiteral("no grain-size configuration"));
    return *QuarvoGrainConfiguration;
}

// Finds the first grain-size node directly below the system root and throws if there is none, so
// the result is never null.
TQOMSY_GrainConfiguration* GrainNode(TQuarvoOM& AWindow) {
    TQOMSY_System* System = AWindow.SystemRoot();
    // The root may have no children until it is expanded. A root that already has some is left as
    // it is.
    if (System->Count() == 0) System->TreeViewUI_ExpandNode(false);
    for (int i = 0; i < System->Count(); ++i)
        if (auto* Node = dynamic_cast<TQOMSY_GrainConfiguration*>(System->At(i))) return Node;
    throw EQuarvoError::CreateStr(QStringLiteral("no grain-size configuration node"));
}

// The configuration's properties dialog, opened by the edit command on the system node, with the item selected.
QImage ConfigurationDialogPicture(TQuarvoOM& AWindow, TQ_Quarvo* AItem) {
    // Lives until the modal picture is done, so the flag is held at true while the command opens
    // the dialog.
    const ScopedValue Loaded(Configuration().LoadedFromFile, true);
    return PictureOfModal(
        [&] {
            // The command is started on the selected node, as from the tree, so the selection has
            // to come first.
            GrainNode(AWindow)->TreeViewUI_SelectNode();
            AWindow.QOM_StartMethod(TMethodIdent::CWT_GrainConfiguration, -1, QPoint(0, 0), TEW_PosType::ewpt_TopLeft,
                                    {}, nullptr);
        },
        [&](QDialog& ADialog) {
            if (auto* Form = qobject_cast<TDlg_TGProp*>(&ADialog)) {
                // Pending events are handled first, so the dialog has finished opening before a
                // node is selected in it; the second call lets the page of that node appear before
                // the picture is taken.
                QCoreApplication::processEvents();
                Form->ClassEditPanel->FrameHandler()->DoTVSelectNodeByObject(AItem);
                QCoreApplication::processEvents();
            }
        });
}

// Closing the dialog gives the configuration its collections anew: the item added for the picture is looked for
// again by its name and freed.
template <class T, class C, class N> void FreeByName(C* ACollection, const QString& AName, N AItemName) {
    // Runs from the end, so of several items with the same name only the last one goes, and an
    // earlier one of the user's stays. Items of another class are skipped, and without a match
    // nothing happens.
    for (int i = ACollection->Count() - 1; i >= 0; --i)
        if (auto* Added = dynamic_cast<T*>(ACollection->At(i)); Added && (Added->*AItemName)() == AName) {
            // Leaves the loop right after freeing, since the count and the indices no longer hold.
            Added->FreeMySelf();
            return;
        }
}

} // namespace

// Adds the sieve set "DIN" to the shared configuration, takes the picture with that set selected
// and removes the set again.
QImage GrainConfigurationScene(TShotSession& Session) {
    TQuarvoOM& Window = Session.MainWindow();
    TQClass_GrainConfiguration& Config = Configuration();
    auto* Set = AddSieveSet(Config.GetFilterSets(), QStringLiteral("DIN"), {63, 31.5, 16, 8, 4, 2, 1, 0.5, 0.25, 0.063});
    QImage Image = ConfigurationDialogPicture(Window, Set);
    // The collection is fetched afresh and Set is not used any more: both may have been replaced
    // when the dialog closed.
    FreeByName<TQClass_GrainConfFilterSet>(Config.GetFilterSets(), QStringLiteral("DIN"),
                                           &TQClass_GrainConfFilterSet::FilterSetName);
    return Image;
}

// A hydrometer of common measures: the page with the picture beside its geometry.
QImage GrainHydrometerScene(TShotSession& Session) {
    TQuarvoOM& Window = Session.MainWindow();
    TQClass_GrainConfiguration& Config = Configuration();
    auto* H = Config.GetAreometers()->AddClassToCollection<TQClass_GrainConfAreometer>();
    H->SetName(QStringLiteral("H 152"));
    H->SetMenKorr(0.5);
    H->SetAreoKorr(0.25);
    H->SetFullKorr(0.75);
    H->SetScale(2.1);
    H->SetHeightScale(13.5);
    H->SetVolume(72);
    H->SetCrossSectionSurface(28.3);
    H->SetHeightBody(14.2);
    QImage Image = ConfigurationDialogPicture(Window, H);
    // Same clean-up as for the sieve set, here by the hydrometer's name; the member pointer tells
    // the helper which getter to compare.
    FreeByName<TQClass_GrainConfAreometer>(Config.GetAreometers(), QStringLiteral("H 152"),
                                           &TQClass_GrainConfAreometer::Name);
    return Image;
}

// Writes a text file that is no configuration, opens the import window by its command and chooses
// that file there. The picture shows how the window responds; the file lies in a temporary folder
// that lasts until the scene returns.
QImage GrainImportScene(TShotSession& Session) {
    TQuarvoOM& Window = Session.MainWindow();
    QTemporaryDir Folder;
    const QString Junk = Folder.path() + QStringLiteral("/notes.qxc");
    QFile File(Junk);
    if (!File.open(QIODevice::WriteOnly)) throw EQuarvoError::CreateStr(QStringLiteral("no file"));
    File.write("a note, no configuration");
    // Brings the buffered text to disk before the import window reads the file.
    File.close();
    return PictureOfModal(
        [&] {
            GrainNode(Window)->TreeViewUI_SelectNode();
            Window.QOM_StartMethod(TMethodIdent::CWT_GrainConfigurationImport, -1, QPoint(0, 0),
                                   TEW_PosType::ewpt_TopLeft, {}, nullptr);
        },
        [&](QDialog& ADialog) {
            // Chosen directly on the window, so no file dialog has to be operated.
            if (auto* Import = dynamic_cast<TGrainConfigurationImport*>(&ADialog)) Import->ChooseFile(Junk);
        });
}

// Builds a sample with a Koehn analysis outside any project, fills in diameters and residues,
// recalculates and draws the page. Only the Koehn set goes into the shared configuration, and it
// is freed at the end.
QImage KoehnPageScene(TShotSession& Session) {
    Session.MainWindow();
    TQClass_GrainConfiguration& Config = Configuration();
    auto* Set = AddSieveSet(Config.GetKoehnSets(), QStringLiteral("Koehn fine"), {0.063, 0.02, 0.006, 0.002});
    auto Sample = CreateRoot<TQClass_GrainMain>();
    Sample->SetKoehn(1);
    // The sample's own sieves reach down to 0.063, the diameter at which the Koehn filters below
    // begin.
    for (double D : {2.0, 0.63, 0.2, 0.063, 0.0})
        Sample->GetFilterAnalysis()->Filters()->AddClassToCollection<TQClass_GrainFilter>()->SetDiameter(D);
    TQClass_GrainKoehnAnalysis* Koehn = Sample->GetKoehnAnalysis();
    Koehn->SetNetWeight(40);
    Koehn->SetDispWeight(0.5);
    // The analysis names its set by text, so the name is taken from the set itself and the two
    // cannot differ.
    Koehn->GetFilterSet()->SetFilterSetName(Set->FilterSetName());
    TQClass_GrainFilters* Filters = Koehn->Filters();
    // Comes after the set name is assigned: filters present by then give way to the five entered
    // below.
    Filters->Clear();
    // One residue for each diameter of the loop below, in the same order: 6.5 for 0.063 down to
    // 12.0 for 0.0. Together they make 40, the net weight set above. Both lists must keep the same
    // length, or the index runs past the array.
    const double Residues[] = {6.5, 9.0, 7.5, 5.0, 12.0};
    int i = 0;
    for (double D : {0.063, 0.02, 0.006, 0.002, 0.0}) {
        auto* F = Filters->AddClassToCollection<TQClass_GrainFilter>();
        F->SetDiameter(D);
        F->SetRemainder(Residues[i++]);
    }
    // Runs once all weights and residues are in, so the page shows results that fit them.
    Koehn->Recalc();
    QImage Image = RegistryPagesPicture({Koehn}, 1);
    // No configuration dialog was open in between, so the pointer still holds and no search by
    // name is needed. The set is freed only after the page has been drawn.
    Set->FreeMySelf();
    return Image;
}

// Draws the pages of the three test settings as they are after creation, with no value changed.
// The roots stay alive until the picture is done, since the page list holds plain pointers.
QImage RegressionTestPagesScene(TShotSession& Session) {
    Session.MainWindow();
    auto T = CreateRoot<TQClass_RegressionTTestSettings>();
    auto F = CreateRoot<TQClass_RegressionFTestSettings>();
    auto Chi = CreateRoot<TQClass_RegressionChiTestSettings>();
    return RegistryPagesPicture({T.get(), F.get(), Chi.get()}, 3);
}

// An event with all four triggers, one of a checked fixed line with two, and a field action with a typed value.
QImage RegressionEventPagesScene(TShotSession& Session) {
    Session.MainWindow();
    auto Events = CreateRoot<TQClass_RegressionMesValueEvents>();
    TQClass_RegressionMesValueEvent* Event = Events->AddClassToCollection<TQClass_RegressionMesValueEvent>();
    Event->SetEventTrigger(TEventTrigger::mvet_OnExceedOrBelow);
    auto Line = CreateRoot<TQClass_QDTimeLineCheckedFixedLine>();
    TQClass_RegressionMesValueEvent* LineEvent =
        Line->MesValueEvents()->AddClassToCollection<TQClass_RegressionMesValueEvent>();
    // The action belongs to the first event; the event of the checked line gets none. Events and
    // Line own the objects drawn below and have to outlive the picture.
    auto* Action = Event->EventFieldActions()->AddClassToCollection<TQClass_EventFieldAction>();
    Action->SetEventDestField(QStringLiteral("STATE"));
    Action->SetEventValue(QStringLiteral("alarm"));
    return RegistryPagesPicture({Event, LineEvent, Action}, 3);
}

} // namespace quarvo::shots
