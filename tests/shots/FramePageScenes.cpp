// The pages of object frames and their scales: the vertical scale page of a frame linked to a demo borehole (its
// "read from" list holds the borehole's general-data fields), the interval and page-break pop-ups, and the
// single-object frame page with the demo project's boreholes above the multi-object frame's list of them.
#include "ShotScenes.h"

#include "document/TQClass_Graphic.h"
#include "document/TQClass_MObjectFrame.h"
#include "document/TQClass_SObjectFrame.h"
#include "document/TQClass_ScaleParams.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "pages/frames/TFRM_DLG_ScaleRange.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "shell/TQuarvoOM.h"
#include "shell/tree/TQOMDB_Object.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "ui/frames/TQ3PropertyFrame.h"
#include "ui/frames/TQuarvoFrameClasses.h"
#include "ui/frames/TQuarvoFrameHandler.h"

#include <QWidget>

#include <stdexcept>

namespace quarvo::shots {

namespace {

// The registry's page of the object, filled and drawn 320 pixels wide in a box.
QImage PagePicture(TQ_Quarvo* AObject) {
    TQ3PropertyFrameClass Page = QuarvoFrameClasses().FindClass(AObject, AObject);
    if (!Page) throw std::runtime_error("no page of " + AObject->ClassName().toStdString());
    TQuarvoFrameHandler Handler;
    QWidget Area;
    Area.setAttribute(Qt::WA_DontShowOnScreen);
    TQ3PropertyFrame* Frame = Page->Create(&Area);
    Frame->setFrameShape(QFrame::Box);
    Frame->SetPropertyClassObject(AObject, &Handler);
    Frame->SetupEdits();
    Frame->resize(320, Frame->height());
    Area.resize(Frame->size());
    Area.show();
    Settle();
    QImage Image = Picture(Area);
    Area.hide();
    return Image;
}

// A layout with a single-object frame linked to the first demo borehole and a multi-object frame holding all of
// them.
struct TDemoFrames {
    explicit TDemoFrames(TShotSession& Session) {
        RegisterProgramPropertyFrames();
        TQOMDB_ObjectQuery& Boreholes = DemoBoreholes(Session.MainWindow());
        auto* First = dynamic_cast<TQOMDB_Object*>(Boreholes.CollectionItemClass(0));
        if (!First) throw std::runtime_error("no demo borehole");
        Layout->SetIsLayout(true);
        Single = Layout->GraphicObjects()->AddClassToCollection<TQClass_SObjectFrame>();
        Single->SetElementPosition(100, 100, 1000, 2000);
        if (!Single->DATA_ConnectDataClass(First, nullptr, 0)) throw std::runtime_error("the frame takes no object");
        Multi = Layout->GraphicObjects()->AddClassToCollection<TQClass_MObjectFrame>();
        Multi->SetElementPosition(1100, 100, 800, 2000);
        if (!Multi->DATA_ConnectDataClass(&Boreholes, nullptr, 0)) throw std::runtime_error("no objects in the list");
    }
    std::unique_ptr<TQClass_Graphic> Layout = CreateRoot<TQClass_Graphic>();
    TQClass_SObjectFrame* Single = nullptr;
    TQClass_MObjectFrame* Multi = nullptr;
};

} // namespace

QImage ScalePageScene(TShotSession& Session) {
    TDemoFrames Frames(Session);
    TQClass_ScaleParams* Scale = Frames.Single->INFO_GetScaleParams();
    Scale->SetScale(200);
    Scale->SetAutoRange(false);
    Scale->SetRangeFrom(0);
    Scale->SetRangeTo(12.5);
    Scale->SetUserBreak(true);
    Scale->SetUserBreakBy(10);
    return PagePicture(Scale);
}

QImage ScaleRangeDialogScene(TShotSession& Session) {
    Session.MainWindow();
    return PictureOfModal([] {
        bool Automatic = false;
        double Von = 2;
        double Bis = 12.5;
        ExecuteScaleRangeDialog(20, Automatic, Von, Bis, 1, QPoint(200, 200));
    });
}

QImage PageWrapDialogScene(TShotSession& Session) {
    Session.MainWindow();
    return PictureOfModal([] {
        bool Wrap = true;
        double Bei = 10;
        ExecutePageWrapDialog(Wrap, Bei, QPoint(200, 200));
    });
}

QImage ObjectFramePagesScene(TShotSession& Session) {
    TDemoFrames Frames(Session);
    return StackedPictures({PagePicture(Frames.Single->FrameParams()), PagePicture(Frames.Multi->FrameParams())});
}

} // namespace quarvo::shots
