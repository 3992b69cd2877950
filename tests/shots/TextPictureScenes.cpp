// The text pages of a text element (simple and formatted), the variable text page of a site-plan text, and the
// picture pages of a variable bar-code picture: data source, draw options and bar-code options; the document dialog
// of a variable picture on a demo borehole with an archived folder.
#include "ShotScenes.h"

#include "core/TQuarvoStream.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "database/object/TQClass_ObjectRegistry.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_Picture.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "elements/TQClass_DrawText.h"
#include "elements/TQClass_DrawVarPicture.h"
#include "pages/pictures/TDlgVarPictADC.h"
#include "primitives/TQClass_TextOut.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoNodeTreeModel.h"
#include "sections/siteplan/TQClass_SitePlan.h"
#include "sections/siteplan/TQClass_SitePlanScenes.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "ui/frames/TQ3PropertyFrame.h"
#include "ui/frames/TQuarvoFrameClasses.h"
#include "ui/frames/TQuarvoFrameHandler.h"
#include "shell/TQuarvoMethods.h"
#include "window/TGRF_MAIN.h"
#include "window/TGRF_Page.h"
#include "window/TQGPaintForm.h"

#include <QWidget>

#include <stdexcept>

namespace quarvo::shots {

namespace {

// The registry's page of the object, filled and drawn 320 pixels wide in a box.
QImage TextPagePicture(TQ_Quarvo* AObject, int AHeight = 0) {
    // The registry returns a class that serves as the factory of the page; null means that none is
    // registered for the object, and the exception names the object's class.
    TQ3PropertyFrameClass Page = QuarvoFrameClasses().FindClass(AObject, AObject);
    if (!Page) throw std::runtime_error("no page of " + AObject->ClassName().toStdString());
    // Declared before Area and so destroyed after it: the page is a child of Area and goes with
    // it, while the handler it was given still exists.
    TQuarvoFrameHandler Handler;
    QWidget Area;
    // With this attribute show() still lays out and prepares the widgets, but no window appears on
    // the screen.
    Area.setAttribute(Qt::WA_DontShowOnScreen);
    TQ3PropertyFrame* Frame = Page->Create(&Area);
    Frame->setFrameShape(QFrame::Box);
    // The object has to be attached before SetupEdits, which fills the page's controls from it.
    Frame->SetPropertyClassObject(AObject, &Handler);
    Frame->SetupEdits();
    // A height of 0 keeps the page's own height. With AHeight 420 the page becomes 320 by 420, and
    // Area takes the same size on the next line so that the picture has no margin.
    Frame->resize(320, AHeight ? AHeight : Frame->height());
    Area.resize(Frame->size());
    Area.show();
    Settle();
    QImage Image = Picture(Area);
    Area.hide();
    return Image;
}

// A layout with a plain text, a formatted text and a bar-code picture. The three raw pointers
// refer to elements in the collection of Layout, so they are valid only as long as this struct
// lives.
struct TTextLayout {
    TTextLayout() {
        // Done here because TextPagePicture finds its pages in the registry and throws when one is
        // absent.
        RegisterProgramPropertyFrames();
        Layout->SetIsLayout(true);
        TQ_Quarvo& Objects = *Layout->GraphicObjects();
        Plain = Objects.AddClassToCollection<TQClass_DrawText>();
        Plain->SetElementPosition(200, 2300, 1400, 200);
        Plain->GetTextParams()->SetText(QStringLiteral("Borehole B1\rDrilled 2024"));
        Formatted = Objects.AddClassToCollection<TQClass_DrawText>();
        Formatted->SetElementPosition(200, 2600, 1400, 200);
        // Marks the text as RTF, so that the markup assigned below is taken as formatting and not
        // as literal characters.
        Formatted->GetTextParams()->SetAsRTF(true);
        Formatted->GetTextParams()->SetWordBreak(true);
        // The doubled backslashes reach the RTF as single ones. Font sizes in RTF are half points,
        // so fs20 is 10 point; the inner braces limit the bold type to B1, and par ends the first
        // paragraph.
        Formatted->GetTextParams()->SetText(
            QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Borehole {\\b B1}\\par Drilled 2024}"));
        Picture = Objects.AddClassToCollection<TQClass_DrawVarPicture>();
        Picture->SetElementPosition(200, 200, 800, 800);
        Picture->GetPicture()->PictureDataSource()->SetVarPictureSource(TGraphVarPictureSource::gvps_BarCode);
        Picture->GetPicture()->PictureDataSource()->SetPictureSourceMacro(QStringLiteral("$ARNUM$"));
    }
    // The initialiser runs before the constructor body, which already needs the layout to add its
    // elements.
    std::unique_ptr<TQClass_Graphic> Layout = CreateRoot<TQClass_Graphic>();
    TQClass_DrawText* Plain = nullptr;
    TQClass_DrawText* Formatted = nullptr;
    TQClass_DrawVarPicture* Picture = nullptr;
};

} // namespace

// Both pages get the same fixed height of 360, so the simple and the formatted text can be
// compared one below the other. L lives until the stacked picture is complete.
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
    // A scene that was not added, a missing scene object and an object of another class all lead
    // to null here and to the one exception below.
    auto* text = scene ? dynamic_cast<TQClass_TextOut*>(scene->GetSceneObject()) : nullptr;
    if (!text || !text->TextParams()) throw std::runtime_error("no site-plan text");
    text->TextParams()->SetText(QStringLiteral("$LONGNAME$\r$ARNUM$"));
    return TextPagePicture(text->TextParams(), 420);
}

// The three pages belong to parts of the same picture object. No height is passed, so each page
// keeps its own.
QImage PicturePagesScene(TShotSession& Session) {
    Session.MainWindow();
    TTextLayout L;
    TQClass_Picture& picture = *L.Picture->GetPicture();
    return StackedPictures({TextPagePicture(picture.PictureDataSource()), TextPagePicture(picture.PictureDrawOptions()),
                            TextPagePicture(picture.PictureBarCodeOptions())});
}

// The document dialog of a variable picture on the demo borehole BH 2, whose archive holds two documents in the folder
// "Site photos" (added once a session), with one of them selected.
QImage ArchiveDocumentDialogScene(TShotSession& Session) {
    TGRF_MAIN& Graphic = OpenDemoLog(Session, 2);
    TQClass_GraphicElementar* element = nullptr;
    TAllElementsEnumerator all(Graphic.GetActGRFPage()->Graphic()->GraphicObjects());
    // Ends at the first element that has a data object. The test of element comes first, so the
    // enumerator is not moved on after a hit.
    while (!element && all.MoveNext())
        if (all.GetCurrent()->DATA_GetObject()) element = all.GetCurrent();
    if (!element) throw std::runtime_error("no element of the demo borehole");
    TQClass_Database* database = element->GetDATA_Database();
    if (!database) throw std::runtime_error("no database of the demo borehole");
    static bool added = false;
    // std::exchange returns the old value and sets the flag in one step: the first call sees false
    // and adds the documents, later calls see true and skip the block, so the folder does not get
    // them twice.
    if (!std::exchange(added, true)) {
        database->DOCUMENTS_CheckOrCreateDatabaseTables(TDDLAction::tddl_CheckOrCreate);
        TObjectLOCRegistry row;
        // Supplies the INVID of the borehole, which is used below for the document set and for
        // each item, so that both are linked to the same location.
        database->OBJECT_ReadLOCREG(QStringLiteral("DEMO01"), 2, row, QString());
        auto set = CreateRoot<TQClass_DocumentsOfObject>();
        set->PRJID = QStringLiteral("DEMO01");
        set->INVID = row.INVID;
        set->LinkType = TADC_TreeEntryType::AdcTet_Location;
        database->DOCUMENTS_ReadDocumentsOfObject(*set);
        for (const char* name : {"Drilling rig", "Core boxes 0-5 m"}) {
            auto item = CreateRoot<TQClass_DocumentItem>();
            item->SetADC_NAME(QLatin1String(name));
            item->SetADC_TYPE(QStringLiteral("TXT"));
            item->SetADCLink_PRJID(QStringLiteral("DEMO01"));
            item->SetADCLink_INVID(row.INVID);
            // The document's content is simply its own name. The stream must exist before the next
            // line, which takes the size from it: Drilling rig gives 12 bytes, as the terminating
            // zero is not part of a QByteArray built this way.
            item->ADC_DATA = std::make_unique<TQuarvoStream>(QByteArray(name));
            item->SetADC_SIZE(int(item->ADC_DATA->Size()));
            database->DOCUMENTS_AddDocumentToFolder(*item, *set, QStringLiteral("Site photos"));
        }
    }
    // a data source of the borehole's layout, as the log's document source makes one
    auto source = CreateRuntime<TQClass_PictureDataSource>(element);
    source->SetPictureADCLink(TGraphPictureADCLink::gpadcl_location);
    const QImage image = PictureOfModal([&] { ExecuteVarPictureDocumentDialog(*source, true); },
                                        [](QDialog& ADialog) {
                                            auto& dialog = dynamic_cast<TDlgVarPictADC&>(ADialog);
                                            // The caption must be one of the names added above; if
                                            // that name changes, this search has to change with
                                            // it.
                                            dialog.ADCTreeView->SetCurrentNode(
                                                dialog.ADCTreeView->FindNodeByCaption(QStringLiteral("Drilling rig"),
                                                                                      true, false));
                                            // Lets the dialog react to the new selection before
                                            // its picture is taken.
                                            Settle();
                                        });
    // The picture is already held in image, so the log window can be closed here, which keeps it
    // from staying open for the scenes that follow.
    QuarvoMethods->CloseQuarvoMethod(TMethodIdent::CWT_GrfMain);
    Settle();
    return image;
}

} // namespace quarvo::shots
