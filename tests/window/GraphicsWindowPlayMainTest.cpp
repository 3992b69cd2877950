// Playing the archive document of a variable picture from the graphics window started from the real main window:
// code 17 places a media player over the element and hands it to the surface; a file that is no medium goes to the
// bridge's display handler and leaves no player behind; the window keeps one player at a time and frees it when it
// closes (code 18).
#include "editors/EditorTestSupport.h"

#include "database/object/TQClass_DocumentsOfObject.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_Picture.h"
#include "document/TQClass_SObjectFrame.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "elements/TQClass_DrawVarPicture.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "window/TGRF_MAIN.h"
#include "window/TGRF_Page.h"
#include "window/TGraphMPlay.h"
#include "window/TQGPaintForm.h"

#include <QFile>
#include <QScopeGuard>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

class GraphicsWindowPlayMainTest : public EditorTest {
protected:
    void TearDown() override {
        QuarvoUIBridge().UIOnDisplayDocument = nullptr;
        EditorTest::TearDown();
    }
    TGRF_MAIN* Graphic() const {
        return qobject_cast<TGRF_MAIN*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_GrfMain));
    }
    // The window in the editing layout with a layout whose single-object frame holds a variable picture.
    TGRF_MAIN* OpenWithPicture() {
        StartGraphicsAt(Borehole(1));
        TGRF_MAIN* W = Graphic();
        if (!W) return nullptr;
        auto Layout = CreateRoot<TQClass_Graphic>();
        Layout->SetIsLayout(true);
        auto* Frame = Layout->GraphicObjects()->AddClassToCollection<TQClass_SObjectFrame>();
        Frame->SetElementPosition(100, 100, 1500, 1500);
        Frame->GroupObjects()->AddClassToCollection<TQClass_DrawVarPicture>()->SetElementPosition(300, 300, 900, 900);
        const QString Path = FTempFolder.path() + QStringLiteral("/Picture.QLO");
        Layout->SaveToFile(Path);
        W->LoadFile(Path, true, false, true);
        QCoreApplication::processEvents();
        return W;
    }
};

TEST_F(GraphicsWindowPlayMainTest, ADocumentThatIsNoMediumGoesToTheDisplayHandlerAndOnePlayerStaysAtATime) {
    TGRF_MAIN* W = OpenWithPicture();
    ASSERT_NE(W, nullptr) << Shown.join(QLatin1Char('\n')).toStdString();
    TQGPaintForm& S = *W->GetActGRFPage()->GRFWin;
    auto* Frame = dynamic_cast<TQClass_SObjectFrame*>(S.Graphic()->GraphicObjects()->ElementAt(0));
    ASSERT_NE(Frame, nullptr);
    // the frame takes the borehole, so the picture knows its database
    auto Objects = CreateRoot<TQClass_QQResult>();
    Borehole(1).AddObjectsToQueryResult(*Objects, false);
    Frame->DATA_ConnectDataClassCalc(Objects.get(), nullptr, 0);
    auto* Picture = dynamic_cast<TQClass_DrawVarPicture*>(Frame->GroupObjects()->ElementAt(0));
    ASSERT_NE(Picture, nullptr);
    ASSERT_NE(Picture->GetDATA_Database(), nullptr);
    // the picture's current archive document: a linked file that holds text
    const QString File = FTempFolder.path() + QStringLiteral("/note.wav");
    {
        QFile Out(File);
        ASSERT_TRUE(Out.open(QIODevice::WriteOnly));
        Out.write("plain text, no sound");
    }
    auto Document = CreateRuntime<TQClass_DocumentItem>();
    Document->SetADC_NAME(QStringLiteral("note"));
    Document->SetADC_TYPE(QStringLiteral("wav"));
    Document->SetADC_FILE(File);
    Picture->GetDataSource()->CurrentADCObject = Document.get();
    const auto Unlink = qScopeGuard([Picture] { Picture->GetDataSource()->ClearADCObject(); });
    QStringList Displayed;
    QuarvoUIBridge().UIOnDisplayDocument = [&](const QString& AFileName, TQ_Quarvo* AItem) {
        Displayed << AFileName;
        EXPECT_EQ(AItem, Document.get());
        return true;
    };
    S.FRightElement = TQGPaintForm::IdentityOf(Picture);
    ASSERT_TRUE(S.DOCUMENTS_CanPlaySelectedElement());

    W->HandleGraphicMessage(17, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(Displayed, QStringList({File}));
    EXPECT_EQ(W->GraphMPlay(), nullptr) << "a player that could not open the file is freed";
    EXPECT_TRUE(QFile::exists(File)) << "a linked file is no temporary copy";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(W->findChildren<TGraphMPlay*>().isEmpty());

    // one player at a time; closing it lets the window free it
    W->NewGraphMPlay();
    TGraphMPlay* Second = W->NewGraphMPlay();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(W->findChildren<TGraphMPlay*>(), QList<TGraphMPlay*>({Second}));
    Second->MsgWinHandle = W;
    Second->show();
    Second->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(W->GraphMPlay(), nullptr) << "code 18 freed the player";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(W->findChildren<TGraphMPlay*>().isEmpty());
}

} // namespace
} // namespace quarvo::test
