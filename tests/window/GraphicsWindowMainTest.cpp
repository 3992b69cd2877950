// The graphics window started from the real main window: command 44 at a borehole, the main window's file
// hand-over (code 16) into the open window and at the start of a new one, and following the tree.
#include "editors/EditorTestSupport.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/TQuarvoStream.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_LayoutList.h"
#include "window/TGRF_MAIN.h"
#include "window/TGRF_Page.h"
#include "window/TQGPaintForm.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

class GraphicsWindowMainTest : public EditorTest {
protected:
    TGRF_MAIN* Graphic() const {
        return qobject_cast<TGRF_MAIN*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_GrfMain));
    }
    // A layout with one rectangle in the fixture's folder.
    QString WriteLayout(const QString& AName) const {
        auto Layout = CreateRoot<TQClass_Graphic>();
        Layout->SetIsLayout(true);
        Layout->OBJECTS_AddRectangle(Layout->GraphicObjects(), 500, 500, 1000, 1000, 1, nullptr);
        const QString Path = FTempFolder.path() + QLatin1Char('/') + AName;
        Layout->SaveToFile(Path);
        return Path;
    }
    QString ActiveFile() const {
        const TGRF_Page* Page = Graphic()->GetActGRFPage();
        return Page && Page->Graphic() && !Page->Graphic()->IsNewGraph ? Page->Graphic()->GetShortFileName()
                                                                       : QString();
    }
};

TEST_F(GraphicsWindowMainTest, TheCommandOpensTheWindowDockedAndItTakesHandedOverFiles) {
    StartAt(Borehole(1), TMethodIdent::CWT_GrfMain);
    TGRF_MAIN* Window44 = Graphic();
    ASSERT_NE(Window44, nullptr) << Shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(Window44->isVisible());
    EXPECT_FALSE(Window44->isWindow()) << "not docked";
    EXPECT_EQ(Window44->windowTitle(), GetText(3606));
    EXPECT_EQ(Window44->GRFPages().Count(), 1);
    EXPECT_EQ(Window44->QOMClass(), &Borehole(1));

    // a layout dropped on the main window opens on a new page after the active one
    const QString First = WriteLayout(QStringLiteral("First.QLO"));
    Window->QOM_CheckDragDropFromExplorer({First});
    QCoreApplication::processEvents();
    EXPECT_EQ(Graphic(), Window44) << "a second window";
    EXPECT_EQ(Window44->GRFPages().Count(), 2);
    EXPECT_EQ(Window44->ActivePageIndex(), 1);
    EXPECT_EQ(ActiveFile(), QStringLiteral("First.QLO"));
    EXPECT_EQ(QuarvoConfig->GraphicHistoryList.Count(), 1);

    // the window follows the tree and keeps its pages
    Borehole(2).TreeViewUI_SelectNode();
    QCoreApplication::processEvents();
    EXPECT_EQ(Window44->QOMClass(), &Borehole(2));
    EXPECT_EQ(Window44->GRFPages().Count(), 2);
}

// "Save As" from the File menu of the window: the caption names the file the page shows from now on, for a layout
// as for a layout list.
TEST_F(GraphicsWindowMainTest, SaveAsUnderANewNameGivesTheCaptionTheNewFile) {
    StartAt(Borehole(1), TMethodIdent::CWT_GrfMain);
    TGRF_MAIN* Window44 = Graphic();
    ASSERT_NE(Window44, nullptr);
    auto List = CreateRoot<TQClass_LayoutList>();
    auto Sheet = CreateRoot<TQClass_Graphic>();
    Sheet->SetIsLayout(true);
    Sheet->SetDescription(QStringLiteral("Sheet A"));
    Sheet->SetLListID(1);
    List->AtInsertLayout(0, std::move(Sheet));
    List->SaveQuarvoClassToFile(FTempFolder.path() + QStringLiteral("/Lists.QLL"));
    const struct {
        QString From, To;
    } Cases[] = {{WriteLayout(QStringLiteral("First.QLO")), QStringLiteral("Second.QLO")},
                 {FTempFolder.path() + QStringLiteral("/Lists.QLL"), QStringLiteral("Copy.QLL")}};
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.To.toStdString());
        Window->QOM_CheckDragDropFromExplorer({C.From});
        QCoreApplication::processEvents();
        ASSERT_TRUE(Window44->CaptionText().contains(C.From)) << Window44->CaptionText().toStdString();
        const QString Target = FTempFolder.path() + QLatin1Char('/') + C.To;
        const TExecModalHandler Previous = ExecModalHandler;
        ExecModalHandler = [&](QDialog& ADialog) {
            auto* Files = qobject_cast<QFileDialog*>(&ADialog);
            if (!Files) return int(mrCancel);
            Files->selectFile(Target);
            return int(QDialog::Accepted);
        };
        auto* FileButton = Window44->findChild<QToolButton*>(QStringLiteral("MenuBarButton0"));
        auto* FileMenu = Window44->findChild<QMenu*>(QStringLiteral("PUFile"));
        ASSERT_TRUE(FileButton && FileMenu);
        QTest::mouseClick(FileButton, Qt::LeftButton);
        QCoreApplication::processEvents();
        ASSERT_TRUE(FileMenu->isVisible());
        QAction* SaveAs = nullptr;
        for (QAction* Item : FileMenu->actions())
            if (Item->objectName() == QLatin1String("CmdFileSaveAs")) SaveAs = Item;
        ASSERT_NE(SaveAs, nullptr);
        QTest::mouseClick(FileMenu, Qt::LeftButton, {}, FileMenu->actionGeometry(SaveAs).center());
        QCoreApplication::processEvents();
        ExecModalHandler = Previous;
        EXPECT_TRUE(QFileInfo::exists(Target));
        EXPECT_TRUE(Window44->CaptionText().contains(Target)) << Window44->CaptionText().toStdString();
        EXPECT_FALSE(Window44->CaptionText().contains(C.From)) << Window44->CaptionText().toStdString();
    }
}

TEST_F(GraphicsWindowMainTest, ArchiveDocumentsOpenOnceAndOnlyFromOpenDatabases) {
    StartAt(Borehole(1), TMethodIdent::CWT_GrfMain);
    TGRF_MAIN* Window44 = Graphic();
    ASSERT_NE(Window44, nullptr);
    const auto Document = [](const QString& ADatabase, int AID) {
        auto Layout = CreateRoot<TQClass_Graphic>();
        Layout->SetIsLayout(true);
        Layout->SetDescription(QStringLiteral("Archived"));
        auto Item = CreateRoot<TQClass_DocumentItem>();
        Item->SetADC_ID(AID);
        Item->SetADC_NAME(QStringLiteral("Sheet %1").arg(AID));
        Item->SetADC_TYPE(QStringLiteral("QLO"));
        Item->SetADCLink_DatabaseName(ADatabase);
        Item->ADC_DATA = std::make_unique<TQuarvoStream>();
        Layout->SaveQuarvoClassToStream(*Item->ADC_DATA);
        return Item;
    };
    // the empty first page takes the document
    auto First = Document(QStringLiteral("Site"), 7);
    EXPECT_TRUE(Window44->ADCLoadDocument(First.get(), nullptr));
    ASSERT_EQ(Window44->GRFPages().Count(), 1);
    const TGRF_Page* Page = Window44->GRFPages().Page(0);
    ASSERT_TRUE(Page->ADCObject);
    EXPECT_EQ(Page->Graphic()->Description(), QStringLiteral("Archived"));
    EXPECT_EQ(Window44->PageCt()->tabText(0), QStringLiteral("Sheet 7"));
    // the same document again: its page is activated, nothing is loaded
    Window44->DoFileNew(false);
    EXPECT_EQ(Window44->ADCLoadDocumentSurface(First.get(), nullptr), nullptr);
    EXPECT_EQ(Window44->ActivePageIndex(), 0);
    EXPECT_EQ(Window44->GRFPages().Count(), 2);
    // a database that is not open leaves an empty archive page and no error
    auto Closed = Document(QStringLiteral("Nowhere"), 8);
    EXPECT_NO_THROW(EXPECT_FALSE(Window44->ADCLoadDocumentSurface(Closed.get(), nullptr)));
    EXPECT_EQ(Window44->GRFPages().Count(), 3);
    EXPECT_TRUE(Window44->GetActGRFPage()->ADCObject);
    EXPECT_FALSE(Window44->GetActGRFPage()->GRFWin->Graphic_HasElements());
    // a graphic instance handed over with its document is shown as it is: the window owns it from the call on; the
    // empty archive page takes it
    auto Instance = CreateRoot<TQClass_Graphic>();
    Instance->SetDescription(QStringLiteral("Instance"));
    const TQClass_Graphic* Handed = Instance.get();
    auto WithInstance = Document(QStringLiteral("Site"), 9);
    TQGPaintForm* Surface = Window44->ADCLoadDocumentSurface(WithInstance.get(), std::move(Instance));
    ASSERT_NE(Surface, nullptr);
    EXPECT_EQ(Surface->Graphic(), Handed);
    EXPECT_EQ(Window44->GRFPages().Count(), 3);
    EXPECT_EQ(Window44->GetActGRFPage()->ADCObject->ADC_ID(), 9);
    // handed over for a document that a page shows already: that page is activated, the instance is freed
    EXPECT_EQ(Window44->ADCLoadDocumentSurface(First.get(), CreateRoot<TQClass_Graphic>()), nullptr);
    EXPECT_EQ(Window44->ActivePageIndex(), 0);
    EXPECT_EQ(Window44->GRFPages().Count(), 3);
}

TEST_F(GraphicsWindowMainTest, CommandParametersNamingTheCrossSectionZoomReachTheWindow) {
    StartAt(Borehole(1), TMethodIdent::CWT_GrfMain);
    ASSERT_NE(Graphic(), nullptr);
    EXPECT_NO_THROW(InternalExecuteMethodParams(2, QStringLiteral("[Method]\r\nName=zoomcrosssection\r\n")));
    EXPECT_EQ(Graphic()->GRFPages().Count(), 1);
    // any other request asks for the quick view, which is not there yet: a clear error, no pretended success
    EXPECT_THROW(InternalExecuteMethodParams(2, QStringLiteral("[Method]\r\nName=Layout\r\n")), EQuarvoError);
}

TEST_F(GraphicsWindowMainTest, AHandedOverFileStartsTheWindowInTheEditingLayout) {
    const QString File = WriteLayout(QStringLiteral("Start.QLO"));
    Window->QOM_CheckDragDropFromExplorer({File});
    QCoreApplication::processEvents();
    TGRF_MAIN* Window44 = Graphic();
    ASSERT_NE(Window44, nullptr) << Shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(Window44->StartWithQV);
    EXPECT_TRUE(Window44->PageCt()->isVisible());
    // the start file goes into the first page
    EXPECT_EQ(Window44->GRFPages().Count(), 1);
    EXPECT_EQ(ActiveFile(), QStringLiteral("Start.QLO"));
}

// The close button of the window's icon in the main window's bar: the changed drawing of the first page asks once
// whether to save it, and No closes the window.
TEST_F(GraphicsWindowMainTest, ClosingTheWindowAsksOnceForItsChangedDrawing) {
    StartAt(Borehole(1), TMethodIdent::CWT_GrfMain);
    TGRF_MAIN* Window44 = Graphic();
    ASSERT_NE(Window44, nullptr) << Shown.join(QLatin1Char('\n')).toStdString();
    if (Window44->QuickView_Visible()) Window->TB_GraphClick();
    QCoreApplication::processEvents();
    ASSERT_EQ(Window44->GRFPages().Count(), 1);
    Window44->GRFPages().Page(0)->Graphic()->IsBadGraph = true;
    QAbstractButton* Close = nullptr;
    for (QAbstractButton* Button : Window->findChildren<QAbstractButton*>(QStringLiteral("ActiveMethodClose")))
        if (Button->property("QuarvoTag").toInt() == -int(TMethodIdent::CWT_GrfMain)) Close = Button;
    ASSERT_NE(Close, nullptr);
    QStringList Asked;
    ExecModalHandler = [&](QDialog& Dialog) {
        Asked << DialogText(Dialog);
        return int(mrNo);
    };
    QTest::mouseClick(Close, Qt::LeftButton);
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    FreeReleasedForms();
    EXPECT_EQ(Asked.size(), 1) << Asked.join(QStringLiteral("\n---\n")).toStdString();
    if (!Asked.isEmpty()) {
        EXPECT_TRUE(Asked[0].contains(GetText(3570))) << Asked[0].toStdString();
    }
    EXPECT_EQ(Graphic(), nullptr) << "No closes the window";
}

} // namespace
} // namespace quarvo::test
