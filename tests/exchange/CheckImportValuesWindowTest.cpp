// The check of imported measurements on the real main window of the measurement editor fixture (the borehole
// "GWM 1" with the filters F1 and F2 and their GWL water levels): a time-line graphic stored at the borehole whose
// frame shows a filter, with a data series of the filter's depths to water and a checked fixed line at 2.6 m that
// writes a QGW event record when a depth lies above or below it. The window is started at the borehole's node.
#include "exchange/import/TMethCheckImportValues.h"

#include "editors/measurement/MesEditorFixture.h"

#include "charts/element/TQClass_DrawQDChart.h"
#include "charts/model/TQClass_QDChart.h"
#include "charts/model/TQClass_QDChartParams.h"
#include "charts/timelines/TQClass_QDTimeLineChart.h"
#include "charts/timelines/TQClass_QDTimeLineGenerator.h"
#include "charts/timelines/TQClass_QDTimeLineSerie.h"
#include "charts/timelines/TQClass_QDTimeLineSerieParts.h"
#include "charts/timelines/TQClass_QDTimeLineSeries.h"
#include "charts/timelines/TQClass_RegressionMesValueEvents.h"
#include "charts/timelines/TQClass_TimeLineSourceLink.h"
#include "core/TQClass_StringList.h"
#include "core/TQuarvoStream.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "document/DocumentTestClasses.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_SObjectFrame.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "primitives/QuarvoPalettes.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/TQuarvoOM.h"
#include "shell/tree/TQOMDB_Object.h"

#include <QBuffer>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

using namespace quarvo;
using namespace quarvo::test;

namespace {

class CheckImportValuesWindowTest : public MesEditorFixture {
protected:
    void SetUp() override {
        MesEditorFixture::SetUp();
        if (HasFatalFailure()) return;
        AddFilterWell();
        if (HasFatalFailure()) return;
        Database().DOCUMENTS_CheckOrCreateDatabaseTables(TDDLAction::tddl_CheckOrCreate);
        if (!QuarvoPenStylePalette) CreateDefaultPenStyles();
        if (!QuarvoBrushStylePalette) CreateDefaultBrushStyles();
        ExecModalHandler = [this](QDialog& Dialog) -> int {
            if (auto* Form = dynamic_cast<TMethCheckImportValues*>(&Dialog)) {
                Opened = true;
                if (OnWindow) OnWindow(*Form);
                return Form->result() == QDialog::Accepted ? int(mrOk) : int(mrCancel);
            }
            Messages << DialogText(Dialog);
            return AnswerYes ? int(mrYes) : int(mrNo);
        };
    }
    void TearDown() override {
        ExecModalHandler = nullptr;
        MesEditorFixture::TearDown();
    }

    // The graphic stored under the name and type at the borehole (or at the measuring point AOwner): a frame
    // showing the filter's node, a time-line chart of its depths to water ("Level") and the checked fixed line
    // "Limit" at 2.6 m whose events write AField of ADataType.
    void StoreGraphic(const QString& AName, const QString& AType, TQOM_Elementar& AFilterNode,
                      const QString& AOwner = QString(), const QString& ADataType = QStringLiteral("QGW"),
                      const QString& AField = QStringLiteral("TEMPW")) {
        // a graphic, not a layout: a layout forgets its frames' objects when it is stored
        auto Layout = CreateRoot<TQClass_Graphic>();
        Layout->GraphicLayers()->Layers()->CreateVisTab();
        auto* Frame = AddTestChild<TQClass_SObjectFrame>(Layout->GraphicObjects());
        Frame->SetElementPosition(100, 100, 1800, 1000);
        Frame->GetBasic()->SetLayer(1);
        auto* Chart = AddTestChild<TQClass_DrawQDChart>(Frame->GroupObjects());
        Chart->SetBasicProperties(150, 150, 900, 900, 1);
        Chart->QDChart()->SetChartType(TCTO_DiagrammTyp::gdtTimeLine);
        TQClass_QDTimeLineSeries* Series = Chart->QDChartParams()->TimeLineDrawSeries()->Series();
        auto* Level = Series->AddClassToCollection<TQClass_QDTimeLineSerie>();
        Level->SetUserCaption(QStringLiteral("Level"));
        Level->DataSource()->SetDataSourceType(8); // the filters; the frame's one
        Level->DataSource()->SetINVObjIndex(1);
        Level->DataSource()->SetFormula(QStringLiteral("$GWL:DEPTHW$"));
        auto* Limit = Series->AddClassToCollection<TQClass_QDTimeLineSerie>();
        Limit->SetUserCaption(QStringLiteral("Limit"));
        Limit->SetSerieType(TQDTimeLineSerieType::gdtlsCheckedFixedLine);
        Limit->FixedLine()->SetFixedValue(2.6);
        TQClass_QDTimeLineCheckedFixedLine* Checked = Limit->CheckedFixedLine();
        Checked->TimeLineSourceLink()->SetSourceSeriesName(QStringLiteral("Level"));
        for (const auto& [Trigger, Value] : {std::pair{TEventTrigger::mvet_OnExceed, "91"},
                                             std::pair{TEventTrigger::mvet_OnBelow, "92"}}) {
            auto* Event = Checked->MesValueEvents()->AddClassToCollection<TQClass_RegressionMesValueEvent>();
            Event->SetEventTrigger(Trigger);
            Event->SetEventDestDataType(ADataType);
            auto* Action = Event->EventFieldActions()->AddClassToCollection<TQClass_EventFieldAction>();
            Action->SetEventDestField(AField);
            Action->SetEventValue(QLatin1String(Value));
        }
        ASSERT_TRUE(Frame->DATA_ConnectDataClass(&AFilterNode, nullptr, 0));

        QByteArray Bytes;
        QBuffer Buffer(&Bytes);
        Buffer.open(QIODevice::WriteOnly);
        Layout->SaveQuarvoClassToStream(Buffer);
        auto Item = CreateRoot<TQClass_DocumentItem>();
        Item->SetADC_NAME(AName);
        Item->SetADC_TYPE(AType);
        Item->SetADC_DATETIME(Now());
        Item->SetADCLink_PRJID(EditorProjectID);
        Item->SetADCLink_INVID(AOwner.isEmpty() ? Borehole(WellNumber).INV_ID() : AOwner);
        Item->ADC_DATA = std::make_unique<TQuarvoStream>(Bytes);
        Item->SetADC_SIZE(int(Bytes.size()));
        Database().DOCUMENTS_AddDocument(*Item, true);
    }
    // The window at the node (the borehole's when none is given) with the graphic and the series chosen; ABody goes
    // on from there.
    void Run(const std::function<void(TMethCheckImportValues&)>& ABody, TQOM_Elementar* ANode = nullptr,
             TQ_Quarvo* AParams = nullptr) {
        OnWindow = [&](TMethCheckImportValues& Form) {
            ASSERT_EQ(Form.ListBox_Graphics->count(), 1) << "only the graphic of the exact type QGF";
            Form.ListBox_Graphics->setCurrentRow(0);
            ASSERT_EQ(Form.ListBox_Series->count(), 1);
            EXPECT_EQ(Form.ListBox_Series->item(0)->text(), QStringLiteral("Limit"));
            Form.ListBox_Series->setCurrentRow(0);
            ABody(Form);
        };
        Opened = false;
        (ANode ? *ANode : static_cast<TQOM_Elementar&>(Borehole(WellNumber))).TreeViewUI_SelectNode();
        Window->QOM_StartMethod(TMethodIdent::CWT_CheckImportValues, -1, QPoint(0, 0), TEW_PosType::ewpt_TopLeft, {},
                                AParams);
        QCoreApplication::processEvents();
    }
    QString EventRows() const {
        return SiteShell(QStringLiteral("SELECT INVID || ':' || TEMPW FROM QUARVO_MES_QGWTAB01 ORDER BY SMPID"));
    }
    static QStringList VisibleEvents(const TMethCheckImportValues& AForm) {
        QStringList Rows;
        for (int i = 0; i < AForm.FEventList->topLevelItemCount(); ++i)
            if (const QTreeWidgetItem* Node = AForm.FEventList->topLevelItem(i); !Node->isHidden())
                Rows << Node->text(2);
        return Rows;
    }

    bool Opened = false;
    bool AnswerYes = true;
    QStringList Messages;
    std::function<void(TMethCheckImportValues&)> OnWindow;
};

// F1's depths 2.5 and 2.75 lie below and above the line: two alarms, two event records for QGW; the filter of the
// alarms hides both while the count stays; Back and Continue start again from nothing; the confirmed Continue
// writes both records and closes the window.
TEST_F(CheckImportValuesWindowTest, TheConfirmedContinueWritesTheEventRecordsOfTheCheck) {
    StoreGraphic(QStringLiteral("Check"), QStringLiteral("QGF"), FilterNode(0));
    StoreGraphic(QStringLiteral("Lower case"), QStringLiteral("qgf"), FilterNode(0));
    const QString Before = EventRows();
    Run([&](TMethCheckImportValues& Form) {
        ASSERT_TRUE(Form.Btn_Next->isEnabled()) << Messages.join(QLatin1Char('/')).toStdString();
        EXPECT_EQ(Form.FEventDataTypeDesc, QStringLiteral("GWL"));
        EXPECT_EQ(Form.FEventParam, QStringLiteral("DEPTHW"));
        for (int Round = 0; Round < 2; ++Round) {
            Form.Btn_Next->click();
            ASSERT_EQ(Form.FActiveDialogStep, 1) << Messages.join(QLatin1Char('/')).toStdString();
            EXPECT_EQ(VisibleEvents(Form), (QStringList{Format(GetText(10194), {QStringLiteral("TEMPW=92")}),
                                                        Format(GetText(10194), {QStringLiteral("TEMPW=91")})}));
            EXPECT_EQ(Form.TodoRecordCount(), 2);
            EXPECT_TRUE(Form.LB_TodoCount->text().endsWith(QStringLiteral(": 2")));
            Form.ToolBtn_RedFlags->click();
            EXPECT_TRUE(VisibleEvents(Form).isEmpty());
            EXPECT_EQ(Form.TodoRecordCount(), 2);
            Form.ToolBtn_RedFlags->click();
            Form.Btn_Prev->click();
            EXPECT_EQ(Form.FActiveDialogStep, 0);
        }
        Form.Btn_Next->click();
        EXPECT_EQ(EventRows(), Before) << "nothing is written before the confirmation";
        AnswerYes = false;
        Form.Btn_Next->click();
        EXPECT_EQ(EventRows(), Before) << "No writes nothing";
        AnswerYes = true;
        Messages.clear();
        Form.Btn_Next->click();
        EXPECT_EQ(Messages.value(0), GetText(8534));
        EXPECT_EQ(Messages.value(1), GetText(1043));
        EXPECT_EQ(Form.result(), int(QDialog::Accepted));
    });
    ASSERT_TRUE(Opened);
    EXPECT_EQ(EventRows(), Before + QStringLiteral("\n%1:92.0\n%1:91.0").arg(Filters[0]));
}

// A database error on the second event record takes the first back as well; the error reaches the error dialog and
// the window stays open.
TEST_F(CheckImportValuesWindowTest, AFailingEventRecordLeavesNoneWritten) {
    StoreGraphic(QStringLiteral("Check"), QStringLiteral("QGF"), FilterNode(0));
    const QString Before = EventRows();
    ASSERT_EQ(SiteShell(QStringLiteral("CREATE TRIGGER SECONDFAILS BEFORE INSERT ON QUARVO_MES_QGWTAB01 WHEN "
                                       "(SELECT COUNT(*) FROM QUARVO_MES_QGWTAB01) >= 2 BEGIN "
                                       "SELECT RAISE(ABORT, 'second record refused'); END;")),
              QString());
    Run([&](TMethCheckImportValues& Form) {
        Form.Btn_Next->click();
        ASSERT_EQ(Form.TodoRecordCount(), 2);
        Messages.clear();
        Form.Btn_Next->click();
        EXPECT_TRUE(Messages.join(QLatin1Char('/')).contains(QStringLiteral("second record refused")))
            << Messages.join(QLatin1Char('/')).toStdString();
        EXPECT_NE(Form.result(), int(QDialog::Accepted));
    });
    ASSERT_TRUE(Opened);
    EXPECT_EQ(EventRows(), Before);
}

// An event for the checked data type itself changes the checked records instead of adding any.
TEST_F(CheckImportValuesWindowTest, AnEventForTheCheckedDataTypeUpdatesTheCheckedRecord) {
    StoreGraphic(QStringLiteral("Check"), QStringLiteral("QGF"), FilterNode(0), QString(), QStringLiteral("GWL"),
                 QStringLiteral("LEVELW"));
    const QString Rows = QStringLiteral("SELECT INVID || ':' || DEPTHW || ':' || IFNULL(LEVELW, '-') FROM "
                                        "QUARVO_MES_GWLTAB01 ORDER BY SMPID");
    const QString Before = SiteShell(Rows);
    Run([&](TMethCheckImportValues& Form) {
        Form.Btn_Next->click();
        ASSERT_EQ(Form.TodoRecordCount(), 2);
        Form.Btn_Next->click();
        EXPECT_EQ(Form.result(), int(QDialog::Accepted)) << Messages.join(QLatin1Char('/')).toStdString();
    });
    ASSERT_TRUE(Opened);
    EXPECT_EQ(SiteShell(Rows), QStringLiteral("%1:2.5:92.0\n%1:2.75:91.0\n%2:3.5:-").arg(Filters[0], Filters[1]))
        << "before: " << Before.toStdString();
}

// At the measuring point F2 a graphic that shows F1 is refused with 8597 and Continue stays off.
TEST_F(CheckImportValuesWindowTest, ASeriesOfAnotherNodesPointIsRefused) {
    StoreGraphic(QStringLiteral("Check"), QStringLiteral("QGF"), FilterNode(0), Filters[1]);
    Run(
        [&](TMethCheckImportValues& Form) {
            EXPECT_FALSE(Form.FLinkedObjOK);
            EXPECT_FALSE(Form.Btn_Next->isEnabled());
            EXPECT_TRUE(Messages.contains(GetText(8597).simplified())) << Messages.join(QLatin1Char('/')).toStdString();
        },
        &FilterNode(1));
    ASSERT_TRUE(Opened);
}

// Started by automation the window is not shown: an unknown graphic sets the result code 4 and raises 10167; the
// graphic and series of the parameters are checked and written without a question.
TEST_F(CheckImportValuesWindowTest, AnAutomationRunChecksAndWritesWithoutTheWindow) {
    StoreGraphic(QStringLiteral("Check"), QStringLiteral("QGF"), FilterNode(0));
    const QString Before = EventRows();
    auto Params = CreateRoot<TQClass_String>();
    Params->SetStringValue(QStringLiteral("[Regression]\nLAYOUT=Missing\nSeriesName=Limit\n"));
    AutomationErrorCode = 0;
    try {
        Run([](TMethCheckImportValues&) {}, nullptr, Params.get());
        ADD_FAILURE() << "no error";
    } catch (const std::exception& E) {
        EXPECT_EQ(QString::fromUtf8(E.what()), Format(GetText(10167), {QStringLiteral("Missing")}));
    }
    EXPECT_EQ(AutomationErrorCode, 4);
    EXPECT_FALSE(Opened);

    Params->SetStringValue(QStringLiteral("[Regression]\nLAYOUT=Check\nSeriesName=Limit\n"));
    AutomationErrorCode = 0;
    Messages.clear();
    Run([](TMethCheckImportValues&) {}, nullptr, Params.get());
    EXPECT_FALSE(Opened);
    EXPECT_EQ(AutomationErrorCode, 0);
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join(QLatin1Char('/')).toStdString();
    EXPECT_EQ(EventRows(), Before + QStringLiteral("\n%1:92.0\n%1:91.0").arg(Filters[0]));
}

} // namespace
