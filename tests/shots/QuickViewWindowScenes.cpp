// The quick view of the graphics window opened from the main window on the demo project's first borehole, over a
// quick-view configuration with one folder of three layouts: the folder's thumbnails, the dialog that renews a
// layout's preview picture (the command of its tool button on the shown layout), and the question how to save a
// changed layout.
#include "ShotScenes.h"

#include "core/TQClass_StringList.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_QuickViewLayout.h"
#include "document/TQClass_QuickViewLayouts.h"
#include "shell/TQuarvoMethods.h"
#include "shell/TQuarvoOM.h"
#include "shell/tree/TQOMDB_Object.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "window/DLG_GRF_SaveQVLayout.h"
#include "window/QV_ThumbView.h"
#include "window/TGRF_MAIN.h"

#include <QDir>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>

#include <functional>
#include <stdexcept>

namespace quarvo::shots {

namespace {

// Writes three layouts into a folder, makes the folder the quick view's only configured one, opens the quick view on
// the first demo borehole with that folder chosen and runs AWork on the window once every thumbnail is loaded. The configuration the session had is
// restored and the window closed afterwards, also when AWork raises.
QImage WithQuickView(TShotSession& Session, const std::function<QImage(TQuarvoOM&, TGRF_MAIN&)>& AWork) {
    TQuarvoOM& Window = Session.MainWindow();
    QTemporaryDir Folder;
    const char* Titles[] = {"Borehole log", "Well construction", "Sieve curves"};
    for (int i = 0; i < 3; ++i) {
        auto Layout = CreateRoot<TQClass_Graphic>();
        Layout->SetIsLayout(true);
        Layout->SetDescription(QLatin1String(Titles[i]));
        Layout->OBJECTS_AddText(Layout->GraphicObjects(), 300, 250, 1, QLatin1String(Titles[i]), 0, nullptr);
        Layout->OBJECTS_AddRectangle(Layout->GraphicObjects(), 300, 400, 600 + 300 * i, 1500, 1, nullptr);
        Layout->OBJECTS_AddRectangle(Layout->GraphicObjects(), 1100, 400, 600, 700 + 200 * i, 1, nullptr);
        Layout->SaveToFile(Folder.path() + QStringLiteral("/%1.QLO").arg(QLatin1String(Titles[i])));
    }
    auto Saved = CreateRoot<TQClass_QVLayoutsConfig>();
    Saved->REGRestore(QVLConfigRegOption::CRG_FullSave);
    auto Config = CreateRoot<TQClass_QVLayoutsConfig>();
    Config->LayoutLists()->FreeAll();
    Config->LayoutFolders()->FreeAll();
    Config->LayoutFolders()->AddString(Folder.path());
    Config->REGSave(QVLConfigRegOption::CRG_FullSave);
    ReplaceGlobalQVLayouts(nullptr);
    const auto Restore = qScopeGuard([&] {
        QuarvoMethods->CloseQuarvoMethod(TMethodIdent::CWT_GrfMain);
        Settle();
        ReplaceGlobalQVLayouts(nullptr);
        Saved->REGSave(QVLConfigRegOption::CRG_FullSave);
    });

    TQOMDB_Object* First = DemoBoreholes(Window).GetLocationNode(QStringLiteral("DEMO01"), 1);
    if (!First) throw std::runtime_error("no first borehole");
    First->TreeViewUI_SelectNode();
    Window.TB_QVClick();
    Settle();
    auto* Graphic = qobject_cast<TGRF_MAIN*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_GrfMain));
    if (!Graphic || !Graphic->QuickView_Visible()) throw std::runtime_error("the quick view did not open");
    // the demo's queries offer their favoured layouts first: "Show available layouts" leaves them for the tree
    if (GlobalQVLayouts && GlobalQVLayouts->ShowFavouredLayouts) {
        TGRF_Page* Page = Graphic->GetActGRFPage();
        if (!Page) throw std::runtime_error("the graphics window has no page");
        Graphic->QuickView_HandlePropChange(*Page, 285, nullptr, nullptr);
        Settle();
    }
    // the installation's own layout lists stand beside the folder: the folder is chosen in the tree
    if (TQClass_QVLayoutFolder* Own =
            GlobalQVLayouts ? GlobalQVLayouts->FindARootFolder(TQVLayoutFolderType::qvlft_folder, Folder.path())
                            : nullptr) {
        Own->TreeViewUI_SelectNode();
        Settle();
    }
    TQV_ThumbView& View = *Graphic->ThumbView();
    if (View.EntryCount() != 3) throw std::runtime_error("the quick view shows no folder of three layouts");
    // the background loader reads the layouts while the view paints
    QElapsedTimer Timer;
    Timer.start();
    const auto Loaded = [&] {
        for (int i = 0; i < View.EntryCount(); ++i)
            if (auto* Layout = dynamic_cast<TQClass_QVLayout*>(View.Entry(i)); Layout && !Layout->GGraphicCalculated)
                return false;
        return true;
    };
    while (!Loaded()) {
        if (Timer.elapsed() > 20000) throw std::runtime_error("the thumbnails were not loaded");
        View.viewport()->repaint();
        Settle();
        QThread::msleep(20);
    }
    Settle();
    return AWork(Window, *Graphic);
}

} // namespace

QImage QuickViewWindowScene(TShotSession& Session) {
    return WithQuickView(Session, [](TQuarvoOM& Window, TGRF_MAIN&) { return Picture(Window); });
}

QImage QuickViewMakeThumbScene(TShotSession& Session) {
    return WithQuickView(Session, [](TQuarvoOM&, TGRF_MAIN& Graphic) {
        Graphic.QuickView_ThumbsDblClick(0);
        Settle();
        if (!Graphic.CurrentQVLayout()) throw std::runtime_error("the quick view shows no layout");
        // the command of the tool button, which may sit in the bar's overflow menu at this width
        return PictureOfModal([&] { Graphic.QuickView_ExecuteCommand(912); });
    });
}

QImage QuickViewSaveQuestionScene(TShotSession& Session) {
    return WithQuickView(Session, [](TQuarvoOM&, TGRF_MAIN& Graphic) {
        auto* Layout = dynamic_cast<TQClass_QVLayout*>(Graphic.ThumbView()->Entry(1));
        if (!Layout) throw std::runtime_error("no layout in the folder");
        QString Name;
        return PictureOfModal(
            [&] { ExecuteSaveQVLayoutDlg(TQVLayoutSaveDlgType::qvldt_save, *Layout, Name, Graphic.GetCenterPos()); });
    });
}

} // namespace quarvo::shots
