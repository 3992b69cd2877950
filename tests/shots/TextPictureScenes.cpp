// The text pages of a text element (simple and formatted), the variable text page of a site-plan text, and the
// picture pages of a variable bar-code picture: data source, draw options and bar-code options.
#include "ShotScenes.h"

#include "document/TQClass_Graphic.h"
#include "document/TQClass_Picture.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "elements/TQClass_DrawText.h"
#include "elements/TQClass_DrawVarPicture.h"
#include "primitives/TQClass_TextOut.h"
#include "sections/siteplan/TQClass_SitePlan.h"
#include "sections/siteplan/TQClass_SitePlanScenes.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "ui/frames/TQ3PropertyFrame.h"
#include "ui/frames/TQuarvoFrameClasses.h"
#include "ui/frames/TQuarvoFrameHandler.h"

#include <QWidget>

#include <stdexcept>

namespace quarvo::shots {

namespace {

// The registry's page of the object, filled and drawn 320 pixels wide in a box.
QImage TextPagePicture(TQ_Quarvo* AObject, int AHeight = 0) {
    TQ3PropertyFrameClass Page = QuarvoFrameClasses().FindClass(AObject, AObject);
    if (!Page) throw std::runtime_error("no page of " + AObject->ClassName().toStdString());
    TQuarvoFrameHandler Handler;
    QWidget Area;
    Area.setAttribute(Qt::WA_DontShowOnScreen);
    TQ3PropertyFrame* Frame = Page->Create(&Area);
    Frame->setFrameShape(QFrame::Box);
    Frame->SetPropertyClassObject(AObject, &Handler);
    Frame->SetupEdits();
    Frame->resize(320, AHeight ? AHeight : Frame->height());
    Area.resize(Frame->size());
    Area.show();
    Settle();
    QImage Image = Picture(Area);
    Area.hide();
    return Image;
}

struct TTextLayout {
    TTextLayout() {
        RegisterProgramPropertyFrames();
        Layout->SetIsLayout(true);
        TQ_Quarvo& Objects = *Layout->GraphicObjects();
        Plain = Objects.AddClassToCollection<TQClass_DrawText>();
        Plain->SetElementPosition(200, 2300, 1400, 200);
        Plain->GetTextParams()->SetText(QStringLiteral("Borehole B1\rDrilled 2024"));
        Formatted = Objects.AddClassToCollection<TQClass_DrawText>();
        Formatted->SetElementPosition(200, 2600, 1400, 200);
        Formatted->GetTextParams()->SetAsRTF(true);
        Formatted->GetTextParams()->SetWordBreak(true);
        Formatted->GetTextParams()->SetText(
            QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Borehole {\\b B1}\\par Drilled 2024}"));
        Picture = Objects.AddClassToCollection<TQClass_DrawVarPicture>();
        Picture->SetElementPosition(200, 200, 800, 800);
        Picture->GetPicture()->PictureDataSource()->SetVarPictureSource(TGraphVarPictureSource::gvps_BarCode);
        Picture->GetPicture()->PictureDataSource()->SetPictureSourceMacro(QStringLiteral("$ARNUM$"));
    }
    std::unique_ptr<TQClass_Graphic> Layout = CreateRoot<TQClass_Graphic>();
    TQClass_DrawText* Plain = nullptr;
    TQClass_DrawText* Formatted = nullptr;
    TQClass_DrawVarPicture* Picture = nullptr;
};

} // namespace

QImage TextPagesScene(TShotSession& Session) {
    Session.MainWindow();
    TTextLayout L;
    return StackedPictures({TextPagePicture(L.Plain->GetTextParams(), 360),
                            TextPagePicture(L.Formatted->GetTextParams(), 360)});
}

QImage VariableTextPageScene(TShotSession& Session) {
    Session.MainWindow();
    TTextLayout L;
    auto* plan = L.Layout->GetObjectAs<TQClass_SitePlan>(9);
    if (!plan) throw std::runtime_error("no site plan");
    TQClass_SitePlanScene* scene = plan->GetSitePlanScenes()->AddScene(QStringLiteral("Text"), TQL_OType::QLOT_DrawText);
    auto* text = scene ? dynamic_cast<TQClass_TextOut*>(scene->GetSceneObject()) : nullptr;
    if (!text || !text->TextParams()) throw std::runtime_error("no site-plan text");
    text->TextParams()->SetText(QStringLiteral("$LONGNAME$\r$ARNUM$"));
    return TextPagePicture(text->TextParams(), 420);
}

QImage PicturePagesScene(TShotSession& Session) {
    Session.MainWindow();
    TTextLayout L;
    TQClass_Picture& picture = *L.Picture->GetPicture();
    return StackedPictures({TextPagePicture(picture.PictureDataSource()), TextPagePicture(picture.PictureDrawOptions()),
                            TextPagePicture(picture.PictureBarCodeOptions())});
}

} // namespace quarvo::shots
