// The option dialogs of the graphics window (snap, preferences on the undo page, the section tool on the
// perimeter), the export options in their help picture, the pages of a favoured layout, a condition link and the
// web settings, and the object link dialog over a legend's group.
#include "ShotScenes.h"

#include "document/TQClass_Graphic.h"
#include "document/TQClass_PortalConfig.h"
#include "document/TQClass_QLConditionLinks.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_GraphicElementar.h"
#include "elements/TQClass_DrawText.h"
#include "pages/graphic/dialogs/DLG_GRF_EditorOptions.h"
#include "pages/graphic/dialogs/DLG_GRF_ExportBild.h"
#include "pages/graphic/dialogs/TFRM_DLG_GraphicObjectLink.h"
#include "primitives/TQL_EditorOptions.h"
#include "queries/objectqueries/TQClass_FavouredLayouts.h"
#include "shell/TQuarvoOM.h"

#include <QDialog>

#include <stdexcept>

namespace quarvo::shots {

// Pictures option dialogs and option pages of the graphics window with values fixed in each scene.
// Each scene first asks the session for the main window. Dialogs with an execute function run
// through PictureOfModal, in two scenes with a second callable that adjusts the open dialog before
// the picture. Objects edited on a property page are created as roots, filled and passed to
// FrameDialogPicture, and remain owned by the scene until it returns. Two scenes need more
// preparation: the section tool takes its value from a global variable, and the object link needs
// a real group.
QImage SnapDialogScene(TShotSession& Session) {
    Session.MainWindow();
    int Distance = 30;
    return PictureOfModal([&] { ExecuteObjectSnapDialog(Distance, QPoint(400, 300)); });
}

QImage PreferencesDialogScene(TShotSession& Session) {
    TQuarvoOM& Window = Session.MainWindow();
    // The second callable switches the dialog to the undo page, as it would otherwise be pictured
    // in the state it opens in. Its unchecked cast relies on the dialog class that
    // ExecuteEnvironmentDialog opens.
    return PictureOfModal([&] { ExecuteEnvironmentDialog(&Window, 4, 3 * 1024 * 1024); },
                          [](QDialog& ADialog) { static_cast<TDLG_GRF_Umgebung&>(ADialog).SetHelpCtrlClassMode(2); });
}

QImage SectionToolDialogScene(TShotSession& Session) {
    Session.MainWindow();
    // The execute function receives only a position, so the setting reaches the dialog through
    // this global. The old value is kept here and written back after the dialog has closed, which
    // also undoes a change made by the dialog itself.
    const int Held = SectionToolConnectionBorder;
    SectionToolConnectionBorder = 4;
    // This local hides the helper function Picture for the rest of the scene.
    QImage Picture = PictureOfModal([] { ExecuteSectionToolConfigDialog(QPoint(400, 300)); });
    SectionToolConnectionBorder = Held;
    return Picture;
}

QImage ExportOptionsDialogScene(TShotSession& Session) {
    Session.MainWindow();
    // The parameters keep the values of their default construction; the variable has to outlive
    // the modal call that refers to it.
    TQL_ExportParams Params;
    return PictureOfModal([&] { ExecuteExportOptionsDialog(Params); },
                          [](QDialog& ADialog) { static_cast<TDLG_GRF_ExportBild&>(ADialog).SetHelpCtrlClassMode(); });
}

QImage FavouredLayoutPageScene(TShotSession& Session) {
    Session.MainWindow();
    auto Favoured = CreateRoot<TQClass_FavouredLayout>();
    // The path is stored with its macro unexpanded, so the picture does not depend on where the
    // program is installed.
    Favoured->SetFavLayoutFile(QStringLiteral("$%QUARVOROOT$/Layouts/Borehole logs.QLL"));
    Favoured->SetFavLayoutName(QStringLiteral("Log 1:100"));
    Favoured->SetIsStartLayout(true);
    return FrameDialogPicture(Favoured.get());
}

QImage ConditionLinkPageScene(TShotSession& Session) {
    Session.MainWindow();
    auto Links = CreateRoot<TQClass_QLConditionLinks>();
    // The link returned belongs to the collection, so Links has to live until the picture is
    // taken. The condition is a strict comparison: 10.5 meets it, 10 does not.
    TQClass_QLConditionLink* Link = Links->AddConditionLink(Tcltype::tcl_resultcondition, QStringLiteral("$VALUE$ > 10"));
    Link->SetConditionLinkName(QStringLiteral("High values"));
    Link->SetCellTextFormat(2);
    Link->SetFontColor(0x0000FF);
    return FrameDialogPicture(Link);
}

QImage WebConfigPageScene(TShotSession& Session) {
    Session.MainWindow();
    auto Web = CreateRoot<TQClass_QLGraphicWebConfig>();
    Web->SetResolution(1200);
    Web->SetRefreshIntervall(60);
    // White whichever end of the number holds the red part.
    Web->SetBKColor(0xFFFFFF);
    Web->SetHTMLTemplateFile(QStringLiteral("portal.html"));
    return FrameDialogPicture(Web.get());
}

QImage ObjectLinkDialogScene(TShotSession& Session) {
    Session.MainWindow();
    auto Layout = CreateRoot<TQClass_Graphic>();
    Layout->SetIsLayout(true);
    // Text and element name are the same, so an entry can be recognised by either.
    for (const char* Name : {"Legend", "Title", "Scale bar"})
        Layout->OBJECTS_AddText(Layout->GraphicObjects(), 400, 300, 1, QLatin1String(Name), 0, nullptr)
            ->GetBasic()
            ->SetElementName(QLatin1String(Name));
    // The flags are set directly on the elements, without the layout noticing. The next call tells
    // it that the selection changed, which has to happen before the group is made from it.
    for (int i = 0; i < Layout->GraphicObjects()->Count(); ++i)
        Layout->GraphicObjects()->ElementAt(i)->SetSelectionFlag(true);
    Layout->Q4_SelectionChangedSelectUnknown();
    TRect Area;
    Layout->CreateGroup(Area);
    // Grouping replaces the three texts with one group element, which is now element 0 of the
    // layout. The texts are reached through the group's own collection.
    TQClass_GraphicObjects* Group = TQClass_GraphicObjects::GroupObjectsOf(Layout->GraphicObjects()->ElementAt(0));
    // Covers both an element 0 that is no group and a group without members, before its first
    // member is used below.
    if (!Group || Group->Count() == 0) throw std::runtime_error("no group");
    // Names one of the three grouped texts, so the dialog opens with a link that has a target.
    QString Name = QStringLiteral("Title");
    return PictureOfModal([&] {
        // The dialog is limited to text elements and gets a member of the group, not the group
        // element, so that it works from inside the group.
        ExecuteGraphicObjectLinkDialog(Name, QStringLiteral("Graphic element:"), {TQL_OType::QLOT_DrawText},
                                       Group->ElementAt(0), QPoint(200, 200), 260);
    });
}

} // namespace quarvo::shots
