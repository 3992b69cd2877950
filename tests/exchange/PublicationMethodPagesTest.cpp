// The pages of the transfer-data, report and ground-description methods and of a report data source's line
// options: found through the frame registry; the line options written by each control; the ground-description page
// in "Publish and export" of the running program handing the chosen description type to the export.
#include "elements/TQClass_ReportDataSource.h"
#include "exchange/AGSSiteFixture.h"
#include "exchange/BoundFrame.h"
#include "exchange/publications/TMeth_Publication.h"
#include "exchange/publications/TQClass_PublicationMethodCreateDatabaseReport.h"
#include "exchange/publications/TQClass_PublicationMethodSendData.h"
#include "exchange/publications/TQClass_QueryMethod_ExportGroundDescriptions.h"
#include "exchange/publications/TQFRM_PublicationMethodCreateDatabaseReport.h"
#include "exchange/publications/TQFRM_PublicationMethodExportGroundDescriptions.h"
#include "exchange/publications/TQFRM_PublicationMethodSendData.h"
#include "exchange/publications/TQFRM_ReportLineOptions.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "support/PropertiesDialogRunner.h"
#include "support/QuarvoTest.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/TQuarvoFrameClasses.h"

#include "base/QuarvoTexts.h"

#include <QPushButton>
#include <QSpinBox>

#include <functional>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

class PublicationMethodPagesTest : public QuarvoTest {};

TEST_F(PublicationMethodPagesTest, TheFourPagesComeFromTheFrameRegistry) {
    // The registry is filled before the lookups. FindClass then gets just the object, with a null
    // second argument, so the class of the object alone has to lead to the page.
    RegisterProgramPropertyFrames();
    auto send = CreateRoot<TQClass_PublicationMethodSendData>();
    auto report = CreateRoot<TQClass_PublicationMethodCreateDatabaseReport>();
    auto ground = CreateRoot<TQClass_PublicationMethodExportGroundDescriptions>();
    auto source = CreateRoot<TQClass_ReportDataSource>();
    EXPECT_EQ(QuarvoFrameClasses().FindClass(send.get(), nullptr), TQFRM_PublicationMethodSendData::Class());
    EXPECT_EQ(QuarvoFrameClasses().FindClass(report.get(), nullptr), TQFRM_PublicationMethodCreateDatabaseReport::Class());
    EXPECT_EQ(QuarvoFrameClasses().FindClass(ground.get(), nullptr),
              TQFRM_PublicationMethodExportGroundDescriptions::Class());
    // This page belongs to the line options inside the data source, so it is looked up by that
    // sub-object and not by the root.
    EXPECT_EQ(QuarvoFrameClasses().FindClass(source->ReportLineOptions(), nullptr), TQFRM_ReportLineOptions::Class());
}

TEST_F(PublicationMethodPagesTest, EachLineOptionControlWritesItsPropertyOfTheDataSource) {
    auto source = CreateRoot<TQClass_ReportDataSource>();
    // The column is stored from zero and shown from one. It is set before the page is bound, so
    // the first value shown, 1, comes from the stored 0.
    source->SetEmptyCheckCol(0);
    auto page = BoundFrame<TQFRM_ReportLineOptions>(source->ReportLineOptions());
    EXPECT_EQ(page->EDCheckCol->value(), 1) << "column 0 shows as 1";
    EXPECT_EQ(page->EDCheckCol->minimum(), 1);
    EXPECT_EQ(page->EDCheckCol->maximum(), 255);
    EXPECT_FALSE(page->EDCheckCol->isEnabled()) << "until empty lines are removed";
    // Edit works one control of the page and Stored reads the result back from the data source.
    // Control only names the case in a failure message.
    struct Case {
        const char* Control;
        std::function<void()> Edit;
        std::function<bool()> Stored;
    };
    // The order matters at the end of the test: the first case switches the removal of empty lines
    // on, and no later case clicks that box again. The spin box's largest value, 255, must be
    // stored as column 254. The lambdas capture the page and the source by reference, so they can
    // run only while both are alive.
    const std::vector<Case> cases = {
        {"CBCheckEmpty", [&] { page->CBCheckEmpty->click(); }, [&] { return source->RemoveEmptyLines(); }},
        {"EDCheckCol", [&] { page->EDCheckCol->setValue(255); }, [&] { return source->EmptyCheckCol() == 254; }},
        {"CBRemIL", [&] { page->CBRemIL->click(); }, [&] { return source->RemoveDuplicateLines(); }},
        {"cbx_RemoveLinesDistinct", [&] { page->cbx_RemoveLinesDistinct->click(); },
         [&] { return source->RemoveLinesDistinct(); }},
        {"CBRemWMes", [&] { page->CBRemWMes->click(); }, [&] { return source->RemoveEmptyMeasurementLines(); }},
        {"RBTop", [&] { page->RBTop->click(); },
         [&] { return source->SampleGDConnect() == TSampleGDConnect::sgdc_top; }},
        {"RBAll", [&] { page->RBAll->click(); },
         [&] { return source->SampleGDConnect() == TSampleGDConnect::sgdc_all; }},
    };
    for (const Case& c : cases) {
        c.Edit();
        EXPECT_TRUE(c.Stored()) << c.Control;
    }
    EXPECT_TRUE(page->EDCheckCol->isEnabled());
    // The second click on the same box takes the option back and must disable the column box with
    // it.
    page->CBCheckEmpty->click();
    EXPECT_FALSE(source->RemoveEmptyLines());
    EXPECT_FALSE(page->EDCheckCol->isEnabled());
    // Switching the option off must not lose the column: after the edits are set up again, the
    // stored 254 still shows as 255.
    page->SetupEdits();
    EXPECT_EQ(page->EDCheckCol->value(), 255);
}

// Returns the first frame of type T at any depth below the widget, or null. The search asks Qt for
// QFrame children and narrows them by dynamic_cast, so T needs no meta-object of its own but must
// derive from QFrame. The frame stays owned by its parent.
template <class T> T* FindFrame(QWidget& AWidget) {
    for (QFrame* child : AWidget.findChildren<QFrame*>())
        if (auto* frame = dynamic_cast<T*>(child)) return frame;
    return nullptr;
}

class GroundDescriptionPageTest : public AGSSiteTest {};

TEST_F(GroundDescriptionPageTest, TheChosenDescriptionTypeGoesIntoTheExportAndTheRunEndsWithItsMessage) {
    QStringList messages;
    QString descriptor;
    // The handler answers both kinds of dialog: the publication form is operated step by step, and
    // another dialog is recorded as a message and answered with OK. The casts to int give all
    // returns one type, which the deduced return type of the lambda requires.
    ExecModalHandler = [&](QDialog& D) {
        auto* form = dynamic_cast<TMeth_Publication*>(&D);
        if (!form) {
            messages << MessageRecord(D);
            return int(mrOk);
        }
        // Since the handler stands in for the modal loop, the form is shown and its events are
        // processed by hand before its tree is used.
        form->show();
        QCoreApplication::processEvents();
        TQuarvoTreeNode* item = form->MethodListView->FindItemByCaption(GetText(4294), false);
        EXPECT_NE(item, nullptr);
        // ASSERT_NE cannot be used here, because it returns without a value and this lambda must
        // return an int. The check is therefore followed by a return of its own, which keeps the
        // null pointer from being used.
        if (!item) return int(mrCancel);
        form->MethodListView->SetCurrentNode(item);
        QCoreApplication::processEvents();
        // The page is searched for only after the node has been selected and the events processed.
        auto* page = FindFrame<TQFRM_PublicationMethodExportGroundDescriptions>(*form);
        EXPECT_NE(page, nullptr);
        if (!page) return int(mrCancel);
        EXPECT_EQ(page->ddl_DescriptionTypes->count(), 2);
        EXPECT_EQ(page->ddl_DescriptionTypes->itemText(0), GetText(2665));
        auto* method = dynamic_cast<TQClass_PublicationMethodExportGroundDescriptions*>(form->SelectedMethod());
        page->ddl_DescriptionTypes->setCurrentIndex(1);
        // The choice must reach the method as soon as the index changes, before the run is
        // started.
        EXPECT_EQ(method->FDescriptionItemIndex, 1);
        // The run starts inside this handler, so a message it shows comes back through the same
        // handler in a nested call and lands in the message list.
        form->Btn_Ok->click();
        QCoreApplication::processEvents();
        // Copied now, because the second pass below overwrites the method's field.
        descriptor = method->FDescriptionTypeDesc;
        // the first borehole log: the descriptor alone
        page->ddl_DescriptionTypes->setCurrentIndex(0);
        // Starts as false, so that true afterwards proves that BeforeExecute gave the permission
        // itself.
        bool allowed = false;
        page->BeforeExecute(allowed);
        EXPECT_TRUE(allowed);
        EXPECT_EQ(method->FDescriptionTypeDesc, AGSGroundTable);
        form->hide();
        return int(mrCancel);
    };
    Query().TreeViewUI_SelectNode();
    Window->QOM_StartMethod(TMethodIdent::CWT_Publication, -1, QPoint(0, 0), TEW_PosType::ewpt_TopLeft, {}, nullptr);
    QCoreApplication::processEvents();
    // Cleared while the captured local variables still exist, so that no later dialog can call a
    // handler whose references have expired.
    ExecModalHandler = nullptr;
    // Index 1 adds the field part to the table name, while index 0 gave the name alone. The
    // descriptor stays empty if the handler left early or never met the form, so this line fails
    // in those cases too.
    EXPECT_EQ(descriptor, AGSGroundTable + QStringLiteral(":$FIELD$"));
    // The whole list is compared, so the run must show exactly one message, recorded as caption,
    // bar and text.
    EXPECT_EQ(messages, QStringList() << GetText(4294) + QLatin1Char('|') + GetText(2862));
}

} // namespace
} // namespace quarvo::test
