// The frames of the AGS, SEP 1 and shape-file exports in "Publish and export" of the running program: the TRAN grid
// and its edition, the group list, single files at an object node, cancelled target dialogs, and the map preview
// with its attribute table.
#include "core/QuarvoRegistry.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_LayoutList.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "exchange/AGSSiteFixture.h"
#include "exchange/publications/TMeth_Publication.h"
#include "exchange/publications/TQClass_PublicationMethodExportAGS.h"
#include "exchange/publications/TQClass_PublicationMethodExportSEP.h"
#include "exchange/publications/TQClass_PublicationMethodExportSHP.h"
#include "exchange/publications/TQFRM_PublicationMethodExportAGS.h"
#include "exchange/publications/TQFRM_PublicationMethodExportSEP.h"
#include "exchange/publications/TQFRM_PublicationMethodExportSHP.h"
#include "map/kernel/IGIS_Viewer.h"
#include "map/kernel/TGIS_LayerVector.h"
#include "map/layers/TQClass_VYRA_LayerElementar.h"
#include "map/model/ui/TQuarvo_GisViewerWnd.h"
#include "runtime/ui/QuarvoControls.h"
#include "support/PropertiesDialogRunner.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableView.h"

#include "base/QuarvoTexts.h"

#include <QAbstractItemModel>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

// Drives the export frames as a user would and checks what they show and what they pass to their
// export method. RunWindow installs a handler in place of the modal loop, starts the publication
// method at a node and hands the window to the test's callback. There Select picks an export by
// its caption, and FindFrame then finds the frame by its type among all descendants, giving null
// if there is none. Other dialogs are recorded in Messages and cancelled, so a test can count
// them. The SEP test does without the window and hosts its frame alone.
template <class T> T* FindFrame(QWidget& AWidget) {
    for (QFrame* child : AWidget.findChildren<QFrame*>())
        if (auto* frame = dynamic_cast<T*>(child)) return frame;
    return nullptr;
}

// The editor fixture with ground descriptions (so that the AGS export is offered) and positions for the map.
class ExportFramesTest : public AGSSiteTest {
protected:
    void SetUp() override {
        AGSSiteTest::SetUp();
        // A fatal failure in the base only returns from the base's function, so it has to be asked
        // for here before the database is used.
        if (HasFatalFailure()) return;
        PlaceFixtureBoreholes(Database());
    }
    // Starts "Publish and export" at the node and hands the shown window to ADrive; every other window is recorded
    // as "caption|text" and cancelled.
    void RunWindow(TQOM_Elementar& ANode, const std::function<void(TMeth_Publication&)>& ADrive) {
        // Serves nested dialogs too: a message or file dialog opened by a click inside ADrive
        // comes back to this handler, is recorded and gets a cancel.
        ExecModalHandler = [&](QDialog& D) {
            auto* form = dynamic_cast<TMeth_Publication*>(&D);
            if (!form) {
                Messages << MessageRecord(D);
                return mrCancel;
            }
            // The handler stands in for exec, which would have shown the window. Without this call
            // the isVisible checks in the callbacks would be false for each control.
            form->show();
            QCoreApplication::processEvents();
            ADrive(*form);
            form->hide();
            return mrCancel;
        };
        ANode.TreeViewUI_SelectNode();
        Window->QOM_StartMethod(TMethodIdent::CWT_Publication, -1, QPoint(0, 0), TEW_PosType::ewpt_TopLeft, {}, nullptr);
        QCoreApplication::processEvents();
    }
    // A failed ASSERT leaves only this helper, and the caller goes on. That is why the callers
    // check the frame for null right after it.
    static void Select(TMeth_Publication& AForm, quint16 ACaption) {
        TQuarvoTreeNode* item = AForm.MethodListView->FindItemByCaption(GetText(ACaption), false);
        ASSERT_NE(item, nullptr) << GetText(ACaption).toStdString();
        AForm.MethodListView->SetCurrentNode(item);
        QCoreApplication::processEvents();
    }
    // Reads the display text of the first row's sixth column from the grid's model, so a test sees
    // what is on the screen and not just what the record holds.
    static QString EditionShown(TQFRM_PublicationMethodExportAGS& AFrame) {
        QTableView* view = AFrame.FQuarvoCxGrid->QuarvoRootLevelView()->MainView();
        return view->model()->index(0, 5).data(Qt::DisplayRole).toString();
    }
    // Gives the top-level nodes in list order, each with its check state: "DETL+" is checked,
    // "DETL-" is not.
    static QStringList Groups(const TQuarvoCxTreeList& AList) {
        QStringList groups;
        for (int i = 0; i < AList.Root()->Count(); ++i)
            groups << AList.Root()->Items(i)->Texts(0) + (AList.Root()->Items(i)->Checked() ? "+" : "-");
        return groups;
    }
    QStringList Messages;
    QTemporaryDir Out;
};

TEST_F(ExportFramesTest, TheAGSFrameShowsTheEditionAtOnceListsTheGroupsAndACancelledDialogWritesNothing) {
    // The edition comes from the marker in the file name: "4-1" turns the grid's 4.0 into 4.1 as
    // soon as the path is entered.
    const QString config = Out.filePath(QStringLiteral("Site AGSExport_4-1.AED"));
    {
        auto list = CreateRoot<TQClass_LayoutList>();
        auto* report = list->Reports()->AddClassToCollection<TQClass_LayoutReport>();
        report->NamedIDs()->SetName(QStringLiteral("AGSExport"));
        auto layout = CreateRoot<TQClass_Graphic>();
        // The comment of the layout ties it to the group LOCA. It is set before the layout is
        // moved into the list, after which the local pointer is empty.
        layout->QVConfig()->SetComments(QStringLiteral("AGSEXPORT=LOCA"));
        report->LayoutIDs()->AddID(quint32(list->AddLayout(std::move(layout))));
        list->SaveQuarvoClassToFile(config);
    }
    // Declared outside the callback because it is read after the window has closed.
    bool ran = false;
    RunWindow(Query(), [&](TMeth_Publication& form) {
        Select(form, 5416);
        auto* frame = FindFrame<TQFRM_PublicationMethodExportAGS>(form);
        ASSERT_NE(frame, nullptr);
        TQuarvoCxTableView* view = frame->FQuarvoCxGrid->QuarvoRootLevelView();
        EXPECT_EQ(EditionShown(*frame), QStringLiteral("4.0"));
        for (const char* hidden : {"TRAN_DATE", "TRAN_DLIM", "TRAN_RCON"})
            EXPECT_FALSE(view->IsColumnVisible(QLatin1String(hidden))) << hidden;
        EXPECT_TRUE(view->IsColumnVisible(QStringLiteral("TRAN_AGS")));
        EXPECT_EQ(view->MainView()->columnWidth(0), 70);
        EXPECT_TRUE(frame->CBSingleFiles->isEnabled());
        EXPECT_EQ(frame->ddl_DescriptionTypes->itemText(0), GetText(2665));
        EXPECT_EQ(frame->ddl_DescriptionTypes->count(), 2) << "first borehole log and the standard's field type";
        EXPECT_FALSE(frame->pan_Tree->isVisible());

        frame->Edit_AGSConfigFile->setText(config);
        EXPECT_EQ(EditionShown(*frame), QStringLiteral("4.1"));
        frame->Edit_AGSConfigFile->setText(Out.filePath(QStringLiteral("other.AED")));
        EXPECT_EQ(EditionShown(*frame), QStringLiteral("4.1")) << "a name without a marker keeps the edition";
        // The path is put back because the last part of the test expects exactly this file as the
        // last one used.
        frame->Edit_AGSConfigFile->setText(config);

        frame->cbx_UseBlockList->click();
        EXPECT_TRUE(frame->pan_Tree->isVisible());
        EXPECT_EQ(Groups(*frame->FQuarvoCxTreeList), (QStringList{"DETL+", "GEOL+", "LOCA+", "TRAN+"}));
        auto* method = dynamic_cast<TQClass_PublicationMethodExportAGS*>(form.SelectedMethod());
        ASSERT_NE(method, nullptr);
        TQuarvoCxTreeListNode* detl = frame->FQuarvoCxTreeList->Root()->Items(0);
        // Setting the mark is followed by a direct call of the frame's handler, which takes DETL
        // out of the method's block list and leaves the other three.
        detl->SetChecked(false);
        frame->OnNodeCheckChangedTreeList(detl);
        EXPECT_EQ(method->BlockList()->ToQStringList(), (QStringList{"GEOL", "LOCA", "TRAN"}));
        // reading the method into the frame again keeps the user's choice
        frame->SetupEdits();
        EXPECT_EQ(method->BlockList()->ToQStringList(), (QStringList{"GEOL", "LOCA", "TRAN"}));
        // The tree is checked next to the block list, since SetupEdits fills the tree anew and
        // could have ticked DETL again.
        EXPECT_EQ(Groups(*frame->FQuarvoCxTreeList), (QStringList{"DETL-", "GEOL+", "LOCA+", "TRAN+"}));

        // This hook fires when an export begins, so ran staying false proves that neither click on
        // OK got that far.
        method->FExportProgressBegin = [&](int) { ran = true; };
        QCoreApplication::processEvents();
        // A click on a disabled button does nothing, and the checks below would then fail for a
        // misleading reason.
        ASSERT_TRUE(form.Btn_Ok->isEnabled());
        // Reads the stored setting at each call, so the same lambda shows it empty after the first
        // click and filled after the second.
        const auto lastUsed = [] {
            return UserRegReadString(QStringLiteral("ChildWindows"), QStringLiteral("AGSExport"),
                                     QStringLiteral("LastUsedConfig"), QString());
        };
        // the required producer, status and recipient are empty: the grid's message, no dialog
        form.Btn_Ok->click();
        EXPECT_TRUE(method->FCancel);
        EXPECT_EQ(Messages.size(), 1);
        EXPECT_TRUE(lastUsed().isEmpty());
        // Any text will do for the three required fields; the second click then passes the grid's
        // check and reaches the file dialog, which makes the second message.
        for (int field : {2, 3, 6}) method->TRANRecord()->SetValue(field, QStringLiteral("x"));
        form.Btn_Ok->click();
        EXPECT_TRUE(method->FCancel) << "the file dialog was cancelled";
        EXPECT_EQ(Messages.size(), 2);
        EXPECT_EQ(lastUsed(), config) << "written before the dialog";
    });
    EXPECT_FALSE(ran);
    EXPECT_EQ(Messages.size(), 2) << Messages.join(QLatin1Char('\n')).toStdString();
}

TEST_F(ExportFramesTest, AtAnObjectNodeSingleFilesAreOff) {
    // The only difference from the test above is the start node: at the query the box for single
    // files is enabled, at a single borehole it is not.
    RunWindow(Borehole(1), [&](TMeth_Publication& form) {
        Select(form, 5416);
        auto* frame = FindFrame<TQFRM_PublicationMethodExportAGS>(form);
        ASSERT_NE(frame, nullptr);
        EXPECT_FALSE(frame->CBSingleFiles->isEnabled());
    });
}

TEST_F(ExportFramesTest, ACancelledSEPFolderDialogStartsNoRunAndShowsNothing) {
    auto method = CreateRoot<TQClass_PublicationMethodExportSEP>();
    method->Database = &Database();
    method->QOMClass = &Query();
    QWidget host;
    // The host owns the frame as its parent. It is declared after the method and so destroyed
    // before it, which means the frame never outlives the object it edits.
    auto* frame = new TQFRM_PublicationMethodExportSEP(&host);
    // The frame needs its object first, because SetupEdits takes the shown values from it.
    frame->SetPropertyClassObject(method.get(), nullptr);
    frame->SetupEdits();
    EXPECT_TRUE(frame->RBSingleFile->isChecked());
    // Uses click and not setChecked, because only a click sends Qt's clicked signal as a user's
    // action does.
    frame->RBCatalog->click();
    EXPECT_EQ(method->GetExportType(), TExportSEPType::texpst_Catalog);
    frame->RBSingleFile->click();
    EXPECT_EQ(method->GetExportType(), TExportSEPType::texpst_SingleFiles);
    bool ran = false;
    method->FExportProgressBegin = [&](int) { ran = true; };
    ExecModalHandler = [&](QDialog& D) {
        Messages << MessageRecord(D);
        return mrCancel;
    };
    method->FCancel = true; // left from a cancelled run before
    method->Run();
    EXPECT_FALSE(ran);
    // Differs from the AGS frame, where a cancelled dialog leaves the flag true: here it is false
    // even though the folder dialog was just cancelled.
    EXPECT_FALSE(method->FCancel) << "a new run does not inherit the cancel of the one before";
    ASSERT_EQ(Messages.size(), 1) << "only the folder dialog: " << Messages.join(QLatin1Char('\n')).toStdString();
}

TEST_F(ExportFramesTest, TheShapeFramePreviewsTheBoreholesWithTheirAttributes) {
    RunWindow(Query(), [&](TMeth_Publication& form) {
        Select(form, 5754);
        auto* shape = FindFrame<TQFRM_PublicationMethodExportSHP>(form);
        ASSERT_NE(shape, nullptr);
        EXPECT_EQ(shape->LBHint->Caption(), GetText(5755));
        EXPECT_EQ(shape->FGIS->Viewer()->Items(), 1);
        ASSERT_NE(shape->DBGrid1->model(), nullptr);
        // One row for each of the three boreholes of the fixture.
        EXPECT_EQ(shape->DBGrid1->model()->rowCount(), 3);
        // the attribute table shows every field of the layer, named as the file names it
        const TGIS_LayerVector* layer = shape->Method()->ResultLayer()->AsVectorLayer();
        ASSERT_NE(layer, nullptr);
        // The layer's names are turned into file names first, and hidden columns are skipped. The
        // two lists then agree only if no field is missing, added or out of order.
        QStringList fields, shown;
        for (int i = 0; i < layer->FieldCount(); ++i)
            fields << TQClass_PublicationMethodExportSHP::FileFieldName(layer->FieldInfo(i).Name);
        for (int i = 0; i < shape->DBGrid1->model()->columnCount(); ++i)
            if (!shape->DBGrid1->isColumnHidden(i))
                shown << shape->DBGrid1->model()->headerData(i, Qt::Horizontal).toString();
        EXPECT_EQ(shown, fields);
        // Checked separately because the comparison above would also pass if the field were
        // missing on both sides.
        EXPECT_TRUE(shown.contains(QStringLiteral("LONGNAME"))) << shown.join(QLatin1Char(',')).toStdString();
        EXPECT_FALSE(shape->LB_ProcessPreview->isVisible());
        QCoreApplication::processEvents();
        EXPECT_TRUE(form.Btn_Ok->isEnabled());
    });
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join(QLatin1Char('\n')).toStdString();
}

} // namespace
} // namespace quarvo::test
