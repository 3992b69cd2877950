// The dialogs of the graphics window for layout lists and the small dialogs: the layout selection with the preview
// of a report's layout and with the thumbnails of a folder, the editor of a layout collection, the fill-pattern dialog, the choice of a replacement for
// a missing linked database, and the media player without a medium.
#include "ShotScenes.h"

#include "base/QuarvoTexts.h"
#include "document/QuickViewTreeFixture.h"
#include "runtime/ui/QuarvoNodeTreeModel.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "shell/TQuarvoMethods.h"
#include "shell/TQuarvoOM.h"
#include "window/DLG_GRF_ChooseLinkDB.h"
#include "window/DLG_GRF_LayoutSelect.h"
#include "window/DLG_GRF_Raster.h"
#include "window/TGRF_MAIN.h"
#include "window/QV_ThumbView.h"
#include "window/TGraphMPlay.h"

#include <QTemporaryDir>

#include <stdexcept>

namespace quarvo::shots {

namespace {

// Three sheets of coloured boxes and the report "Print" of the second and the first.
std::unique_ptr<TQClass_LayoutList> SheetList() {
    auto List = CreateRoot<TQClass_LayoutList>();
    const TColor Fills[] = {0x3050C0, 0x30A050, 0xC08030};
    int Id = 0;
    for (const char* Name : {"Borehole sheet", "Groundwater sheet", "Site plan sheet"}) {
        // Id is still zero-based here and picks the fill; the second argument runs 2, 3, 2 over
        // the three sheets.
        auto Layout = test::QuickViewTestLayout(QString::fromLatin1(Name), 2 + Id % 2, Fills[Id]);
        // The increment comes before the conversion, so the sheets get the list IDs 1, 2 and 3,
        // and the next pass sees the raised Id.
        Layout->SetLListID(quint16(++Id));
        // Inserting at the current count appends, which keeps the sheets in the order of their
        // names above. The list takes over the layout.
        List->AtInsertLayout(List->LayoutCount(), std::move(Layout));
    }
    auto* Report = List->Reports()->AddClassToCollection<TQClass_LayoutReport>();
    Report->NamedIDs()->SetName(QStringLiteral("Print"));
    // These are list IDs, not positions: 2 is "Groundwater sheet" and 1 is "Borehole sheet", so
    // the report's order differs from the list's.
    Report->LayoutIDs()->AddIDs({2, 1});
    List->SetClassFileName(QStringLiteral("Site sheets.QLL"));
    return List;
}

} // namespace

// The first callable opens the modal dialog, the second brings it into the wanted state for the
// picture. The list is a local of the scene because the dialog works on it by reference until the
// call returns.
QImage LayoutSelectionDialogScene(TShotSession& Session) {
    Session.MainWindow();
    auto List = SheetList();
    int Id = -1;
    int Report = -1;
    return PictureOfModal([&] { SelectLayoutFromLayoutList(*List, Id, Report, QPoint(0, 0)); },
                          [](QDialog& ADialog) {
                              // The cast is unchecked and relies on SelectLayoutFromLayoutList
                              // opening exactly this dialog class.
                              auto& Dialog = static_cast<TDlg_Grf_SelectLayoutFromLayoutList&>(ADialog);
                              TQuarvoTreeNode* Print =
                                  Dialog.LLTV->FindNodeByCaption(QStringLiteral("Print"), true, false);
                              if (!Print) throw std::runtime_error("no report folder in the tree");
                              // A child of the report folder is selected, not the folder, because
                              // the preview belongs to a single layout.
                              Dialog.LLTV->SetCurrentNode(Print->Items(0));
                              // The change handler is called directly, so the picture does not
                              // depend on whether setting the node from code raises it.
                              Dialog.LLTVChange();
                          });
}

// Differs from the preview scene in selecting a folder itself, which makes the dialog show
// thumbnails.
QImage LayoutSelectionThumbnailsScene(TShotSession& Session) {
    Session.MainWindow();
    auto List = SheetList();
    int Id = -1;
    int Report = -1;
    return PictureOfModal([&] { SelectLayoutFromLayoutList(*List, Id, Report, QPoint(0, 0)); },
                          [](QDialog& ADialog) {
                              auto& Dialog = static_cast<TDlg_Grf_SelectLayoutFromLayoutList&>(ADialog);
                              // This folder's caption is a program text and is therefore fetched
                              // by its number; "Print" in the scene above is the list's own data
                              // and can be searched literally.
                              TQuarvoTreeNode* All = Dialog.LLTV->FindNodeByCaption(GetText(3514), true, false);
                              if (!All) throw std::runtime_error("no folder of all layouts in the tree");
                              Dialog.LLTV->SetCurrentNode(All);
                              Dialog.LLTVChange();
                              // the second sheet chosen in the thumbnails
                              Dialog.QVThumbView->setCurrentIndex(Dialog.QVThumbView->model()->index(1, 0));
                          });
}

QImage LayoutCollectionEditorScene(TShotSession& Session) {
    TQuarvoOM& Window = Session.MainWindow();
    RegisterProgramPropertyFrames();
    // The folder and the file in it are deleted when this object goes out of scope, which is after
    // the graphics window has been closed.
    QTemporaryDir Folder;
    const QString File = Folder.path() + QStringLiteral("/Site sheets.QLC");
    // The list is a temporary that is gone after this statement; the editor gets its content from
    // the saved file.
    SheetList()->SaveTOQLR(File);
    Window.QOM_StartMethod(TMethodIdent::CWT_GrfMain, -1, QPoint(0, 0), TEW_PosType::ewpt_TopLeft, {}, nullptr);
    Settle();
    // The window is looked up after Settle has let its opening finish. The cast yields null both
    // for a missing form and for one of another class, so a single check covers the two.
    auto* Graphic = qobject_cast<TGRF_MAIN*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_GrfMain));
    if (!Graphic) throw std::runtime_error("the graphics window did not open");
    const QImage Image = PictureOfModal([&] { Graphic->EditQLC(File); });
    // The image is already taken at this point. Closing the window and settling again keeps it
    // from staying open into a later scene.
    QuarvoMethods->CloseQuarvoMethod(TMethodIdent::CWT_GrfMain);
    Settle();
    return Image;
}

QImage FillPatternDialogScene(TShotSession& Session) {
    Session.MainWindow();
    return PictureOfModal([] {
        qint32 Index = 4;
        // The low byte of a colour is red: 0x0000C0 is a dark red, and 0xC0FFFF, with full red and
        // green and less blue, a light yellow.
        TColor Sign = 0x0000C0;
        TColor Back = 0xC0FFFF;
        ExecuteRasterDlg(Index, Sign, Back, QPoint(400, 300));
    });
}

QImage LinkDatabaseChoiceScene(TShotSession& Session) {
    Session.MainWindow();
    return PictureOfModal([] {
        QString Name = QStringLiteral("Old site");
        // The message is put together from two program texts with a blank between them, the first
        // with the database name filled in. Name starts with that same missing database.
        ChooseGraphicLinkDatabase(GetTextFmt(4589, {QStringLiteral("Old site")}) + QLatin1Char(' ') + GetText(4590),
                                  Name);
    });
}

QImage MediaPlayerScene(TShotSession& Session) {
    Session.MainWindow();
    // The player is shown without a modal loop, so it is pictured directly and destroyed on
    // return.
    TGraphMPlay Player;
    Player.show();
    return Picture(Player);
}

} // namespace quarvo::shots
