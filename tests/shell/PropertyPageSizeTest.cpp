// The pages of the program's frame registry at their opening size: each is made once in a frame handler's page area
// before the area shows (as the properties dialog makes its first page), bound to a new object of its key class,
// filled and shown offscreen. Neither the page nor the panel holding its controls may open smaller than the least size
// its layout needs; pages placed without a layout keep their designed sizes and are not judged.
#include "core/TQ_ClassRegistry.h"
#include "core/TQ_Quarvo.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "support/QuarvoTest.h"
#include "ui/frames/TQ3PropertyFrame.h"
#include "ui/frames/TQuarvoFrameClasses.h"
#include "ui/frames/TQuarvoFrameHandler.h"

#include <QCoreApplication>
#include <QSet>

#include <gtest/gtest.h>

#include <memory>

using namespace quarvo;

namespace {

// A page area as the properties dialog has it: a panel with the scroll box the pages stand in.
struct TPageArea {
    TPageArea() {
        Form.resize(420, 500);
        Panel = new TQuarvoPanel(&Form);
        FillParent(&Form, Panel);
        Box = new TQuarvoScrollBox(Panel);
        FillParent(Panel, Box);
        Handler.InitTreeViewLink(nullptr, nullptr, Panel, Box);
    }
    ~TPageArea() {
        Handler.ClearFrames();
        Handler.DoneTreeViewLink();
    }
    QWidget Form;
    TQuarvoPanel* Panel;
    TQuarvoScrollBox* Box;
    TQuarvoFrameHandler Handler;
};

QString SizeText(const QSize& ASize) {
    return QStringLiteral("%1 x %2").arg(ASize.width()).arg(ASize.height());
}

} // namespace

TEST_F(QuarvoTest, NoPageOfTheFrameRegistryOpensSmallerThanItsLayoutNeeds) {
    RegisterProgramPropertyFrames();
    const TQuarvoFrameClasses& Classes = QuarvoFrameClasses();
    QSet<TQ3PropertyFrameClass> Registered, Made;
    QStringList TooSmall;
    for (int i = 0; i < Classes.Count(); ++i) {
        const TQuarvoFrameClass* Pair = Classes.At(i);
        Registered.insert(Pair->TheFrame);
        if (Made.contains(Pair->TheFrame) || !Pair->TheType || !Pair->TheType->NewBare) continue;
        SCOPED_TRACE(Pair->TheFrame->Name.toStdString());
        std::unique_ptr<TQ_Quarvo> Object = CreateRoot(Pair->TheType);
        Made.insert(Pair->TheFrame);
        TPageArea Area;
        int DesignWidth = 0;
        try {
            Area.Handler.AddPropertyFrame(Area.Box->widget(), Object.get(), Pair->TheFrame, DesignWidth);
        } catch (const std::exception&) {
            // filling needs data that a new object lacks: the page is judged as it stands
        }
        // made before the area shows, as the properties dialog makes its first page; the controls settle their
        // least sizes on their first layout
        Area.Form.show();
        for (int Round = 0; Round < 5; ++Round) QCoreApplication::processEvents();
        // the page, and the panel that holds its controls: each at least as large as its layout needs
        const auto Judge = [&](const QWidget* AWidget, const QString& AName) {
            if (!AWidget || !AWidget->layout()) return;
            const QSize Least = AWidget->minimumSizeHint().expandedTo(AWidget->minimumSize());
            if (AWidget->width() < Least.width() || AWidget->height() < Least.height())
                TooSmall << AName + QStringLiteral(": ") + SizeText(AWidget->size()) + QStringLiteral(" for ") +
                                SizeText(Least);
        };
        for (TQuarvoCaptionPanel* Caption : Area.Handler.ActivePropertyFrames()) {
            const TQ3PropertyFrame* Page = TQuarvoFrameHandler::PanelFrame(Caption);
            if (!Page) continue;
            Judge(Page, Pair->TheFrame->Name);
            Judge(Page->findChild<QWidget*>(QStringLiteral("FramePanel"), Qt::FindDirectChildrenOnly),
                  Pair->TheFrame->Name + QStringLiteral(".FramePanel"));
        }
    }
    EXPECT_EQ(Made, Registered) << "every page is made through one of its keys";
    EXPECT_TRUE(TooSmall.isEmpty()) << TooSmall.join(QLatin1Char('\n')).toStdString();
}
