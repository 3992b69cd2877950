// The property pages of graphic elements and of the graphic document, each on a small built layout: the base page
// of a text, the position page and coordinate dialog of a rectangle, the font page of a red text, the axis page,
// the document page, its paper sizes with a size the system lacks, and a layout snippet.
#include "ShotScenes.h"

#include "definitions/TQClass_Font.h"
#include "document/TQClass_EmbeddedLayouts.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_GraphicPage.h"
#include "document/TQClass_PageParams.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "elements/TQClass_DrawText.h"
#include "logs/TQClass_ValueAxis.h"
#include "pages/graphic/TQFRM_BasicRectPos.h"
#include "pages/graphic/TQFRM_ElementarBasic.h"
#include "pages/graphic/TQFRM_EmbeddedLayout.h"
#include "pages/graphic/TQFRM_FontPages.h"
#include "pages/graphic/TQFRM_GraphicPages.h"
#include "pages/graphic/TQFRM_LinePages.h"
#include "shell/TQuarvoOM.h"

#include <QCoreApplication>
#include <QVBoxLayout>

namespace quarvo::shots {

namespace {

// Pictures single property pages of graphic elements, each bound to an object built for that
// scene. SceneLayout supplies a layout with a text as element 0 and a rectangle as element 1, and
// the scenes fetch them by these positions. PagePicture creates the page class given as template
// argument, binds it and grabs its window. The pages work on plain pointers, so each scene keeps
// the owning object in a local until the picture is returned. The coordinate dialog is no page and
// is filled and shown by its own scene.
std::unique_ptr<TQClass_Graphic> SceneLayout() {
    auto Layout = CreateRoot<TQClass_Graphic>();
    Layout->SetIsLayout(true);
    Layout->SetDescription(QStringLiteral("Site plan"));
    // The text has to be added before the rectangle, as the scenes rely on its index 0.
    TQClass_DrawText* Text =
        Layout->OBJECTS_AddText(Layout->GraphicObjects(), 400, 300, 1, QStringLiteral("Site plan"), 0, nullptr);
    Text->GetBasic()->SetElementName(QStringLiteral("Title"));
    Text->GetBasic()->SetStyle(31);
    // The four coordinates are repeated in RectPosDialogScene and have to be changed there as
    // well.
    Layout->OBJECTS_AddRectangle(Layout->GraphicObjects(), 300, 500, 1250, 840, 1, nullptr)->GetBasic()->SetStyle(31);
    return Layout;
}

// The frame of the class, bound to the object, in a window of its own.
template <class F> QImage PagePicture(TShotSession& Session, TQ_Quarvo* AObject, int AHeight) {
    // The Qt::Window flag makes this a window of its own although it has a parent. It lives on the
    // stack and leaves the parent's child list when destroyed, so the main window does not delete
    // it again.
    QWidget Host(&Session.MainWindow(), Qt::Window);
    auto* Column = new QVBoxLayout(&Host);
    // Created with new but owned by Host, which deletes the frame and the column with itself.
    auto* Frame = new F(&Host);
    Column->addWidget(Frame);
    // Binding comes before SetupEdits, which fills the edits from the object. The pages here run
    // without a frame handler.
    Frame->SetPropertyClassObject(AObject, nullptr);
    Frame->SetupEdits();
    // The width is the same for these pages; the height comes from the scene, as the pages differ
    // in length.
    Host.resize(320, AHeight);
    Host.show();
    // Lets pending layout and paint events run, so that the grab shows the finished page.
    Settle();
    return Host.grab().toImage();
}

} // namespace

QImage ElementBasePageScene(TShotSession& Session) {
    auto Layout = SceneLayout();
    return PagePicture<TQFRM_ElementarBasic>(Session, Layout->GraphicObjects()->ElementAt(0), 260);
}

// Binds the basic part of the rectangle, which holds the position, where the base page scene binds
// the element itself.
QImage ElementPositionPageScene(TShotSession& Session) {
    auto Layout = SceneLayout();
    return PagePicture<TQFRM_BasicRectPos>(Session, Layout->GraphicObjects()->ElementAt(1)->GetBasic(), 520);
}

QImage RectPosDialogScene(TShotSession& Session) {
    auto Layout = SceneLayout();
    TQClass_GraphicElementar* Box = Layout->GraphicObjects()->ElementAt(1);
    TGRF_BasicRectPos Dialog(&Session.MainWindow());
    // The dialog keeps plain pointers to the layout and the box. Layout is declared first and
    // therefore destroyed after the dialog.
    Dialog.TheGraphic = Layout.get();
    Dialog.Elementar = Box;
    // These values match the rectangle made in SceneLayout; they are handed over by hand, not read
    // from the box.
    Dialog.X1 = 300;
    Dialog.Y1 = 500;
    Dialog.X2 = 1250;
    Dialog.Y2 = 840;
    // Called explicitly once the fields are set, because the dialog takes its state from them and
    // is shown here outside its usual modal run.
    Dialog.FormActivate();
    Dialog.show();
    Settle();
    return Dialog.grab().toImage();
}

QImage FontPageScene(TShotSession& Session) {
    auto Layout = SceneLayout();
    // The cast rests on SceneLayout adding the text first; with another element at index 0 there
    // would be no font to fetch.
    TQClass_Font* Font = dynamic_cast<TQClass_DrawText*>(Layout->GraphicObjects()->ElementAt(0))->GetFont();
    // Red, since the low byte of the colour is the red part; read as RGB the same number would be
    // blue.
    Font->SetFontColor(0x0000FF);
    Font->SetFontSize(20);
    Font->SetFontBold(true);
    return PagePicture<TQFRM_Font>(Session, Font, 520);
}

QImage AxisPageScene(TShotSession& Session) {
    // The axis stands alone, without a layout, and the page shows the values it has on creation.
    auto Axis = CreateRoot<TQClass_Axis>();
    return PagePicture<TQFRM_Axis>(Session, Axis.get(), 560);
}

QImage GraphicDocumentPageScene(TShotSession& Session) {
    auto Layout = SceneLayout();
    // The thumbnail is made before the page is bound, so that the page finds a stored one.
    Layout->QView_MakeStoredThumb();
    return PagePicture<TQFRM_Graphic>(Session, Layout.get(), 480);
}

QImage PaperSizesPageScene(TShotSession& Session) {
    auto Layout = SceneLayout();
    // The sizes belong to the page parameters of the layout, which must stay alive while the page
    // shows them.
    TQClass_PaperSizes* Sizes = Layout->GraphicPage()->PageParams()->PaperSizes();
    Sizes->AddPaperSize(QStringLiteral("Board"), 33, 44);
    return PagePicture<TQFRM_Graphic_PaperSizes>(Session, Sizes, 520);
}

QImage LayoutSnippetPageScene(TShotSession& Session) {
    auto Layout = SceneLayout();
    // Switched on first, before the configuration of the snippets is fetched and filled.
    Layout->GraphicExtConfig()->SetEnableEmbeddedLayouts(true);
    auto* Snippet = Layout->GraphicExtConfig()
                        ->EmbeddedLayoutsConfig()
                        ->EmbeddedLayouts()
                        ->AddClassToCollection<TQClass_EmbeddedLayout>();
    Snippet->SetName(QStringLiteral("Title block"));
    Snippet->SetLayoutFileName(QStringLiteral("TitleBlock.qlo"));
    // The message is only set as text. The scene neither creates nor loads TitleBlock.qlo.
    Snippet->CurrentMessage = QStringLiteral("The layout snippet was loaded.");
    return PagePicture<TQFRM_EmbeddedLayout>(Session, Snippet, 420);
}

} // namespace quarvo::shots
