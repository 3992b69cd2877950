// The pages of a grain-size analysis as the measurement editor's class editor shows them: the analysis page of a
// combined sieve and hydrometer analysis, the sieve analysis page with its masses, its sieve set and the residue
// grid, the hydrometer analysis page with its hydrometer, agent, masses and readings, the supplementary values, and
// the evaluation settings with their rule, area curves, bedding type and curve type.
#include "ShotScenes.h"

#include "charts/grain/TQ_GrainAddon.h"
#include "charts/grain/TQ_GrainAlluviumAnalysis.h"
#include "charts/grain/TQ_GrainChartSetup.h"
#include "charts/grain/TQ_GrainConfAreometers.h"
#include "charts/grain/TQ_GrainConfFilterSets.h"
#include "charts/grain/TQ_GrainConfIdents.h"
#include "charts/grain/TQ_GrainConfiguration.h"
#include "charts/grain/TQ_GrainFilterAnalysis.h"
#include "charts/grain/TQ_GrainMain.h"
#include "platform/DateTime.h"
#include "primitives/TQClass_PolyPoints.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "ui/frames/TQ3PropertyFrame.h"
#include "ui/frames/TQuarvoFrameClasses.h"
#include "ui/frames/TQuarvoFrameHandler.h"

#include <QScopeGuard>
#include <QWidget>

#include <memory>
#include <stdexcept>
#include <utility>

namespace quarvo::shots {

// Builds one combined grain analysis in memory and pictures five of its property pages as a single
// stacked image. A configuration made here takes the place of the global one while the analysis is
// filled, and a scope guard puts the program's back on leaving. The sieve part is filled and
// recalculated first, then the hydrometer part, then the supplementary values and the evaluation
// settings. In the last loop each of the five objects is looked up in the frame class registry,
// and the page found is created, bound and pictured off screen.
QImage GrainAnalysisPagesScene(TShotSession& Session) {
    Session.MainWindow();
    RegisterProgramPropertyFrames();
    // a configuration of its own with one sieve set, the program's given back afterwards
    auto Configuration = CreateRoot<TQClass_GrainConfiguration>();
    auto* Set = Configuration->GetFilterSets()->AddClassToCollection<TQClass_GrainConfFilterSet>();
    Set->SetFilterSetName(QStringLiteral("DIN 18123"));
    const double Sieves[] = {8, 2, 0.63, 0.2, 0.063};
    // A newly added set already holds one filter, so the first pass fills Filter(0) and the other
    // four append. Appending on all five passes would leave six filters, with an unfilled one at
    // the head.
    for (int i = 0; i < 5; ++i)
        (i == 0 ? Set->GetFilters()->Filter(0) : Set->GetFilters()->AddClassToCollection<TQClass_GrainConfFilter>())
            ->SetFilterDiameter(Sieves[i]);
    // Hydrometer, Agent and Areas are plain pointers into collections of Configuration, assigned
    // to the analysis further down, so they are valid only while Configuration lives.
    auto* Hydrometer = Configuration->GetAreometers()->AddClassToCollection<TQClass_GrainConfAreometer>();
    Hydrometer->SetName(QStringLiteral("H 152"));
    auto* Agent = Configuration->GetDispersions()->AddClassToCollection<TQClass_GrainConfDispersion>();
    Agent->SetName(QStringLiteral("Sodium pyrophosphate"));
    // The order counts: "DIN 4022" becomes item 0, which the evaluation settings pick by index
    // below.
    for (const char* Name : {"DIN 4022", "DIN EN ISO 14688"})
        Configuration->GetIdents()->AddClassToCollection<TQClass_GrainConfIdent>()->SetName(QLatin1String(Name));
    auto* Areas = Configuration->GetCurvesAreas()->AddClassToCollection<TQClass_GrainConfCurveAreas>();
    Areas->SetName(QStringLiteral("Filter sand"));
    TQClass_GrainConfiguration* Program = std::exchange(QuarvoGrainConfiguration, Configuration.get());
    // Locals are destroyed in reverse order: the sample goes first, then this guard resets the
    // global pointer, and only then is Configuration freed. The global thus never points at a
    // freed configuration, even when the page loop throws.
    const auto Restore = qScopeGuard([Program] { QuarvoGrainConfiguration = Program; });

    auto Sample = CreateRoot<TQClass_GrainMain>();
    Sample->SetAnalysisType(TTrialType::an_Combined);
    Sample->SetNumber(QStringLiteral("BH 1/2"));
    Sample->SetPerson(QStringLiteral("Soil laboratory"));
    Sample->SetExtractionType(QStringLiteral("Core sample"));
    Sample->SetCompleted(EncodeDate(2026, 5, 12));
    Sample->SetExtractionDate(EncodeDate(2026, 5, 4));
    Sample->SetRates(QStringLiteral("G, s, u'"));
    TQClass_GrainFilterAnalysis* Sieve = Sample->GetFilterAnalysis();
    // The name matches the configured set above; the analysis gets its own rows in the loop below,
    // with the same diameters.
    Sieve->GetFilterSet()->SetFilterSetName(QStringLiteral("DIN 18123"));
    // Six residues for five sieves, the last being what passed the finest one. They add up to
    // 179.5 against the 180 set as masses below, a difference of 0.5.
    const double Residues[] = {0, 24.6, 61.8, 48.2, 31.5, 13.4};
    for (int i = 0; i < 6; ++i) {
        auto* Row = Sieve->Filters()->AddClassToCollection<TQClass_GrainFilter>();
        // The sixth row has diameter 0 for the material below 0.063; the condition also keeps the
        // index inside the five entries of Sieves.
        Row->SetDiameter(i < 5 ? Sieves[i] : 0);
        Row->SetRemainder(Residues[i]);
    }
    // The three figures belong together: 180 dry plus 10 percent of 180 gives 198 wet. A change to
    // one needs the others adjusted.
    Sieve->SetWetWeight(198);
    Sieve->SetWetPercent(10);
    Sieve->SetProbeWeight(180);
    Sieve->SetNetWeight(180);
    // Called after the rows and masses are in place, since the recalculation works on them.
    Sieve->RecalcFilterData();

    TQClass_GrainAlluviumAnalysis* Sedimentation = Sample->GetAlluviumAnalysis();
    Sedimentation->GetAlluviumConf()->GetGrainConfAreometer()->AssignClass(Hydrometer);
    Sedimentation->GetAlluviumConf()->GetGrainConfDispersion()->AssignClass(Agent);
    Sedimentation->SetGrainDensity(2.65);
    // Date and time are added as days and a fraction of a day: 8:15 is 8.25 / 24 = 0.34375.
    Sedimentation->SetStartTime(EncodeDate(2026, 5, 6) + EncodeTime(8, 15, 0, 0));
    Sedimentation->SetPVReal(10, 58.4);
    Sedimentation->SetPVReal(11, 8.4);
    Sedimentation->SetMd(50);
    // The mass under water follows from the dry mass and the grain density set above: 50 * (2.65 -
    // 1) / 2.65 is about 31.13. A new density has to be changed in this line too.
    Sedimentation->SetMu(50 * 1.65 / 2.65);
    const double Minutes[] = {0.5, 1, 2, 5, 15, 45, 120};
    const double Readings[] = {27, 25, 23, 20, 16, 12, 9};
    TQClass_GrainAreometers* Rows = Sedimentation->Readings();
    for (int i = 0; i < 7; ++i) {
        // Rows that already exist are reused before new ones are added. With three present, passes
        // 0 to 2 fill those and passes 3 to 6 append four.
        auto* Row = i < Rows->Count() ? Rows->Reading(i) : Rows->AddClassToCollection<TQClass_GrainAreometer>();
        // Elapsed time is stored in days, so minutes are divided by 1440: 120 minutes become about
        // 0.0833.
        Row->SetTimeD(Minutes[i] / 1440);
        Row->SetR(Readings[i]);
        Row->SetT(19.5);
    }
    // Both recalculations wait for the start time, the masses and the readings, and the times are
    // brought up to date ahead of the results.
    Sedimentation->ReCalcTime();
    Sedimentation->ReCalc();

    TQClass_GrainAddon* Addon = Sample->GetGrainAddon();
    Addon->SetDg(0.8);
    Addon->SetFg(4);
    Addon->SetDs(3.2);
    Addon->SetKorngrp(QStringLiteral("3,15 - 5,6"));
    Addon->SetFlow(32);
    Addon->SetRoll(18);
    Addon->SetDIN18196(QStringLiteral("SU"));

    TQClass_GrainChartSetup* Evaluation = Sample->GetGrainChartSetup();
    Evaluation->GetIdent()->AssignClass(Configuration->GetIdents()->CollectionItemClass(0));
    Evaluation->SetShowCurveAreas(1);
    Evaluation->GetCurveAreas()->AssignClass(Areas);
    Evaluation->SetStorageTypeBeyer(1);
    Evaluation->GetPolyCurve()->SetPolyCurveType(TQuarvoPolyCurveType::tqpdt_spline);
    Evaluation->GetPolyCurve()->SetSplineQuality(12);

    TQuarvoFrameHandler Handler;
    QList<QImage> Pictures;
    // The casts give the braced list one element type, without which the loop could not deduce it.
    // The order here is the order in which the pictures are collected.
    for (TQ_Quarvo* Object : {static_cast<TQ_Quarvo*>(Sample.get()), static_cast<TQ_Quarvo*>(Sieve),
                               static_cast<TQ_Quarvo*>(Sedimentation), static_cast<TQ_Quarvo*>(Addon),
                               static_cast<TQ_Quarvo*>(Evaluation)}) {
        TQ3PropertyFrameClass Page = QuarvoFrameClasses().FindClass(Object, Object);
        // A class without a registered page stops the scene instead of leaving a gap in the
        // picture.
        if (!Page) throw std::runtime_error("no page of " + Object->ClassName().toStdString());
        QWidget Area;
        // With this attribute show() still lays out and prepares the widget for rendering, but no
        // window appears on the screen.
        Area.setAttribute(Qt::WA_DontShowOnScreen);
        TQ3PropertyFrame* Frame = Page->Create(&Area);
        Frame->setFrameShape(QFrame::Box);
        // The object is bound before SetupEdits, which needs it to fill the edits. The handler is
        // declared outside the loop and so outlives each frame.
        Frame->SetPropertyClassObject(Object, &Handler);
        Frame->SetupEdits();
        // Only the width is fixed; the height is read after SetupEdits, and Area then takes the
        // size of the frame so that nothing is cut off.
        Frame->resize(440, Frame->height());
        Area.resize(Frame->size());
        Area.show();
        Pictures << Picture(Area);
        Area.hide();
    }
    return StackedPictures(Pictures);
}

} // namespace quarvo::shots
