// The pages of a grain-size analysis as the measurement editor's class editor shows them: the analysis page of a
// sieve analysis and the sieve analysis page with its masses, its sieve set and the residue grid.
#include "ShotScenes.h"

#include "charts/grain/TQ_GrainConfFilterSets.h"
#include "charts/grain/TQ_GrainConfiguration.h"
#include "charts/grain/TQ_GrainFilterAnalysis.h"
#include "charts/grain/TQ_GrainMain.h"
#include "platform/DateTime.h"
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

QImage GrainAnalysisPagesScene(TShotSession& Session) {
    Session.MainWindow();
    RegisterProgramPropertyFrames();
    // a configuration of its own with one sieve set, the program's given back afterwards
    auto Configuration = CreateRoot<TQClass_GrainConfiguration>();
    auto* Set = Configuration->GetFilterSets()->AddClassToCollection<TQClass_GrainConfFilterSet>();
    Set->SetFilterSetName(QStringLiteral("DIN 18123"));
    const double Sieves[] = {8, 2, 0.63, 0.2, 0.063};
    for (int i = 0; i < 5; ++i)
        (i == 0 ? Set->GetFilters()->Filter(0) : Set->GetFilters()->AddClassToCollection<TQClass_GrainConfFilter>())
            ->SetFilterDiameter(Sieves[i]);
    TQClass_GrainConfiguration* Program = std::exchange(QuarvoGrainConfiguration, Configuration.get());
    const auto Restore = qScopeGuard([Program] { QuarvoGrainConfiguration = Program; });

    auto Sample = CreateRoot<TQClass_GrainMain>();
    Sample->SetAnalysisType(TTrialType::an_Filter);
    Sample->SetNumber(QStringLiteral("BH 1/2"));
    Sample->SetPerson(QStringLiteral("Soil laboratory"));
    Sample->SetExtractionType(QStringLiteral("Core sample"));
    Sample->SetCompleted(EncodeDate(2026, 5, 12));
    Sample->SetExtractionDate(EncodeDate(2026, 5, 4));
    Sample->SetRates(QStringLiteral("G, s, u'"));
    TQClass_GrainFilterAnalysis* Sieve = Sample->GetFilterAnalysis();
    Sieve->GetFilterSet()->SetFilterSetName(QStringLiteral("DIN 18123"));
    const double Residues[] = {0, 24.6, 61.8, 48.2, 31.5, 13.4};
    for (int i = 0; i < 6; ++i) {
        auto* Row = Sieve->Filters()->AddClassToCollection<TQClass_GrainFilter>();
        Row->SetDiameter(i < 5 ? Sieves[i] : 0);
        Row->SetRemainder(Residues[i]);
    }
    Sieve->SetWetWeight(198);
    Sieve->SetWetPercent(10);
    Sieve->SetProbeWeight(180);
    Sieve->SetNetWeight(180);
    Sieve->RecalcFilterData();

    TQuarvoFrameHandler Handler;
    QList<QImage> Pictures;
    for (TQ_Quarvo* Object : {static_cast<TQ_Quarvo*>(Sample.get()), static_cast<TQ_Quarvo*>(Sieve)}) {
        TQ3PropertyFrameClass Page = QuarvoFrameClasses().FindClass(Object, Object);
        if (!Page) throw std::runtime_error("no page of " + Object->ClassName().toStdString());
        QWidget Area;
        Area.setAttribute(Qt::WA_DontShowOnScreen);
        TQ3PropertyFrame* Frame = Page->Create(&Area);
        Frame->setFrameShape(QFrame::Box);
        Frame->SetPropertyClassObject(Object, &Handler);
        Frame->SetupEdits();
        Frame->resize(440, Frame->height());
        Area.resize(Frame->size());
        Area.show();
        Pictures << Picture(Area);
        Area.hide();
    }
    return StackedPictures(Pictures);
}

} // namespace quarvo::shots
