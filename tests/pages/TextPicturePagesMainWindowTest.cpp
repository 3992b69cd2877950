// The text and picture pages in the graphics window of the real main window, on a layout of B1 whose single-object
// frame holds a text element and a variable picture: the text's parameters switch to formatted text and are asked
// before they go back; the picture's document search runs the document dialog on B1's archive with a folder and a
// document, and stores what is chosen there with its level.
#include "pages/MainWindowPages.h"

#include "base/QuarvoTexts.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "database/object/TQClass_ObjectRegistry.h"
#include "document/TQClass_Picture.h"
#include "document/TQClass_SObjectFrame.h"
#include "elements/TQClass_DrawText.h"
#include "elements/TQClass_DrawVarPicture.h"
#include "pages/pictures/TDlgVarPictADC.h"
#include "pages/pictures/TQFRM_PicturePages.h"
#include "pages/texts/TQFRM_TextPages.h"
#include "primitives/TQClass_TextOut.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoNodeTreeModel.h"
#include "ui/controls/QuarvoEditControls.h"
#include "window/TGRF_MAIN.h"
#include "window/TQGPaintForm.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

class TextPicturePagesMainWindowTest : public TestBoreholeColumnsTest {
protected:
    // B1 with, when asked, the document tables and a document "Core box" in its folder "Photos"; its layout with
    // the text and the variable picture opened in the graphics window.
    void Open(bool AWithDocuments) {
        const int b1 = AddB1([](TQClass_QuarvoObject&) {});
        if (AWithDocuments) ArchiveDocument(b1);
        Surface = &OpenList(b1, WriteList(QStringLiteral("B1 text and picture"), [](TQClass_SObjectFrame& AFrame) {
            auto* text = AFrame.GroupObjects()->AddClassToCollection<TQClass_DrawText>();
            Place(*text, 920, 600);
            text->GetTextParams()->SetText(QStringLiteral("Line 1\rLine 2"));
            auto* picture = AFrame.GroupObjects()->AddClassToCollection<TQClass_DrawVarPicture>();
            Place(*picture, 1600, 600);
            picture->GetPicture()->PictureDataSource()->SetVarPictureSource(TGraphVarPictureSource::gvps_adc);
        }));
        Graphic = qobject_cast<TGRF_MAIN*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_GrfMain));
        ASSERT_NE(Graphic, nullptr);
        Handler = Graphic->GraphicFrameHandler();
        Graphic->Props_Show();
        Graphic->installEventFilter(&Codes);
    }
    void ArchiveDocument(int AObject) {
        TQClass_Database& database = Database();
        database.DOCUMENTS_CheckOrCreateDatabaseTables(TDDLAction::tddl_CheckOrCreate);
        TObjectLOCRegistry row;
        database.OBJECT_ReadLOCREG(EditorProjectID, AObject, row, QString());
        auto set = CreateRoot<TQClass_DocumentsOfObject>();
        set->PRJID = EditorProjectID;
        set->INVID = row.INVID;
        set->LinkType = TADC_TreeEntryType::AdcTet_Location;
        database.DOCUMENTS_ReadDocumentsOfObject(*set);
        auto item = CreateRoot<TQClass_DocumentItem>();
        item->SetADC_NAME(QStringLiteral("Core box"));
        item->SetADC_TYPE(QStringLiteral("TXT"));
        item->SetADCLink_PRJID(EditorProjectID);
        item->SetADCLink_INVID(row.INVID);
        item->ADC_DATA = std::make_unique<TQuarvoStream>(QByteArray("core box 1"));
        item->SetADC_SIZE(int(item->ADC_DATA->Size()));
        database.DOCUMENTS_AddDocumentToFolder(*item, *set, QStringLiteral("Photos"));
    }
    // The element selected in the layout, then the node of AObject in the property tree; its page of class F.
    template <class F> F* ShowPage(TQClass_GraphicElementar* AElement, TQ_Quarvo* AObject) {
        Surface->SetSelectionToThisElement(AElement);
        Graphic->CheckPropsElement();
        QCoreApplication::processEvents();
        EXPECT_EQ(Handler->PropertyObject(), AElement);
        Handler->DoTVSelectNodeByObject(AObject);
        QCoreApplication::processEvents();
        return ShownPage<F>(*Graphic, AObject);
    }
    // The page of the data source's node, selected again.
    TQFRM_VarPicture* Reselected(TQClass_PictureDataSource& ASource) {
        Handler->DoTVSelectNodeByObject(&ASource);
        QCoreApplication::processEvents();
        return ShownPage<TQFRM_VarPicture>(*Graphic, &ASource);
    }
    // The search button of the variable picture's page; AInspect gets the document dialog, shown, and answers it.
    // Whether the dialog came.
    bool SearchDocument(TQFRM_VarPicture& APage, const std::function<int(TDlgVarPictADC&)>& AInspect) {
        bool came = false;
        ExecModalHandler = [&](QDialog& ADialog) {
            auto* dialog = qobject_cast<TDlgVarPictADC*>(&ADialog);
            if (!dialog) {
                Shown << DialogText(ADialog);
                return int(mrCancel);
            }
            came = true;
            dialog->show();
            QCoreApplication::processEvents();
            const int answer = AInspect(*dialog);
            dialog->hide();
            return answer;
        };
        APage.BTADC->click();
        QCoreApplication::processEvents();
        return came;
    }
    static TQuarvoTreeNode* NodeCaptioned(const TDlgVarPictADC& ADialog, const QString& ACaption) {
        TQuarvoTreeNode* found = nullptr;
        ADialog.ADCTreeView->NodeModel()->ForEach([&](TQuarvoTreeNode* ANode) {
            if (!found && ANode->Texts(0) == ACaption) found = ANode;
        });
        return found;
    }
    // The captions in display order, each indented by its level.
    static QStringList TreeLines(const TDlgVarPictADC& ADialog) {
        QStringList lines;
        ADialog.ADCTreeView->NodeModel()->ForEach([&](TQuarvoTreeNode* ANode) {
            lines << QString(ANode->Level() * 2, QLatin1Char(' ')) + ANode->Texts(0);
        });
        return lines;
    }
    static void Select(TDlgVarPictADC& ADialog, TQuarvoTreeNode* ANode) {
        ASSERT_NE(ANode, nullptr);
        ADialog.ADCTreeView->SetCurrentNode(ANode);
        QCoreApplication::processEvents();
    }

    TQGPaintForm* Surface = nullptr;
    TGRF_MAIN* Graphic = nullptr;
    TQuarvoFrameHandler* Handler = nullptr;
    TChangeCodes Codes;
};

TEST_F(TextPicturePagesMainWindowTest, TheTextTurnsFormattedWithWordWrapAndGoesBackOnlyOnYes) {
    Open(false);
    ASSERT_FALSE(HasFatalFailure());
    auto* text = Find<TQClass_DrawText>();
    ASSERT_NE(text, nullptr);
    TQClass_TextParams& params = *text->GetTextParams();
    auto* page = ShowPage<TQFRM_RTFSimpleText>(text, &params);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->TextMemo->toPlainText().split(QLatin1Char('\n')), (QStringList{"Line 1", "Line 2"}));
    EXPECT_TRUE(page->RBSimple->isChecked());

    Codes.Codes.clear();
    page->RBRTF->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(params.AsRTF());
    EXPECT_TRUE(params.WordBreak());
    EXPECT_TRUE(page->CBWordBreak->isChecked());
    EXPECT_TRUE(text->GetBasic()->Style() & 8);
    EXPECT_TRUE(Codes.Codes.contains(202)) << Codes.Codes.size();
    const QString formatted = params.Text();

    // "simple text" asks first; No keeps the formatted text, the kind and the panels
    QStringList asked;
    ExecModalHandler = [&](QDialog& ADialog) {
        asked << ADialog.windowTitle() + QLatin1Char('|') + DialogText(ADialog);
        return int(mrNo);
    };
    Codes.Codes.clear();
    page->RBSimple->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].startsWith(GetText(1732))) << asked[0].toStdString();
    EXPECT_TRUE(asked[0].simplified().contains(GetText(3698))) << asked[0].toStdString();
    EXPECT_TRUE(params.AsRTF());
    EXPECT_EQ(params.Text(), formatted);
    EXPECT_TRUE(page->RBRTF->isChecked());
    EXPECT_TRUE(page->TextMemo->isHidden() || !page->TextMemo->isVisibleTo(page));
    EXPECT_TRUE(Codes.Codes.isEmpty());
}

TEST_F(TextPicturePagesMainWindowTest, TheDocumentDialogShowsTheBoreholesArchiveAndStoresTheChoiceWithItsLevel) {
    Open(true);
    ASSERT_FALSE(HasFatalFailure());
    auto* picture = Find<TQClass_DrawVarPicture>();
    ASSERT_NE(picture, nullptr);
    TQClass_PictureDataSource& source = *picture->GetPicture()->PictureDataSource();
    auto* page = ShowPage<TQFRM_VarPicture>(picture, &source);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->RBADC->isChecked());
    ASSERT_TRUE(page->BTADC->isEnabled());

    // the object level: B1 as root, the folder and the document below; the root gives no name
    const QString documents = GetText(2857);
    ASSERT_TRUE(SearchDocument(*page, [&](TDlgVarPictADC& D) {
        EXPECT_TRUE(D.PNSel->isVisible());
        EXPECT_TRUE(D.RBADCLoc->isChecked());
        for (QRadioButton* level : {D.RBADCInv, D.RBADCLoc, D.RBADCPrj, D.RBADCDB}) EXPECT_TRUE(level->isEnabled());
        EXPECT_EQ(TreeLines(D), (QStringList{"B1", "  " + documents, "    Photos", "      Core box"}));
        TQuarvoTreeNode* root = D.ADCTreeView->TopLevelNode(0);
        EXPECT_EQ(D.ADCTreeView->Selected(), root);
        EXPECT_EQ(root->ImageIndex(), 97);
        EXPECT_FALSE(D.ButtonOK->isEnabled());
        // a double click on the root does not close the dialog
        emit D.ADCTreeView->NodeDoubleClicked(root);
        EXPECT_TRUE(D.isVisible());
        EXPECT_EQ(D.result(), 0);
        Select(D, NodeCaptioned(D, QStringLiteral("Photos")));
        EXPECT_TRUE(D.ButtonOK->isEnabled());
        EXPECT_EQ(D.SelectionName(), "\\\\" + documents + "\\Photos\\");
        Select(D, NodeCaptioned(D, QStringLiteral("Core box")));
        EXPECT_EQ(D.SelectionName(), QStringLiteral("Core box"));
        Select(D, root);
        EXPECT_FALSE(D.ButtonOK->isEnabled());
        Select(D, NodeCaptioned(D, QStringLiteral("Core box")));
        D.ButtonOK->click();
        return D.result();
    }));
    EXPECT_EQ(source.PictureSourceMacro(), QStringLiteral("Core box"));
    EXPECT_EQ(source.PictureADCLink(), TGraphPictureADCLink::gpadcl_location);
    EXPECT_TRUE(Codes.Codes.contains(203));
    // the tree is rebuilt after the change: the page comes anew for the data source
    page = Reselected(source);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->EDMacro->text(), QStringLiteral("Core box"));

    // the other levels: the measuring point (B1 has none, so the object's archive), then project and database, whose
    // owners hold no documents; the folder stored with the database level
    struct Level {
        QRadioButton* TDlgVarPictADC::*Button;
        QStringList Lines;
        int Image;
    };
    const Level levels[] = {
        {&TDlgVarPictADC::RBADCInv, {"B1", "  " + documents, "    Photos", "      Core box"}, 98},
        {&TDlgVarPictADC::RBADCPrj, {"Test site", "  " + documents}, 99},
        {&TDlgVarPictADC::RBADCDB, {"Site", "  " + documents}, 25}};
    ASSERT_TRUE(SearchDocument(*page, [&](TDlgVarPictADC& D) {
        for (const Level& level : levels) {
            (D.*level.Button)->click();
            QCoreApplication::processEvents();
            EXPECT_EQ(TreeLines(D), level.Lines) << level.Image;
            EXPECT_EQ(D.ADCTreeView->TopLevelNode(0)->ImageIndex(), level.Image);
            EXPECT_FALSE(D.ButtonOK->isEnabled());
        }
        Select(D, NodeCaptioned(D, documents));
        D.ButtonOK->click();
        return D.result();
    }));
    EXPECT_EQ(source.PictureSourceMacro(), "\\\\" + documents + "\\");
    EXPECT_EQ(source.PictureADCLink(), TGraphPictureADCLink::gpadcl_database);

    // Cancel stores nothing and posts nothing
    page = Reselected(source);
    ASSERT_NE(page, nullptr);
    Codes.Codes.clear();
    ASSERT_TRUE(SearchDocument(*page, [&](TDlgVarPictADC& D) {
        EXPECT_TRUE(D.RBADCDB->isChecked());
        D.RBADCLoc->click();
        Select(D, NodeCaptioned(D, QStringLiteral("Core box")));
        D.ButtonCancel->click();
        return D.result();
    }));
    EXPECT_EQ(source.PictureSourceMacro(), "\\\\" + documents + "\\");
    EXPECT_EQ(source.PictureADCLink(), TGraphPictureADCLink::gpadcl_database);
    EXPECT_TRUE(Codes.Codes.isEmpty());
    EXPECT_TRUE(Shown.isEmpty()) << Shown.join(QLatin1Char('\n')).toStdString();
}

} // namespace
} // namespace quarvo::test
