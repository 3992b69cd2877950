// The layer-query editor, started from the real main window of the editor fixture at a layer query of the user's
// own folder, and its layer and operation frames; the condition check is also run alone on sample queries.
#include "exchange/publications/TMeth_SVQEditor.h"
#include "exchange/publications/TQFRM_SVQ_Layer.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "editors/EditorTestSupport.h"
#include "editors/SystemLibraryOverlay.h"
#include "platform/DateTime.h"
#include "queries/layerqueries/LayerQueryTestData.h"
#include "queries/layerqueries/TSVQ_LayerQueries.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/tree/TQOMSY_System.h"
#include "support/NodeViewSupport.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/TQuarvoClassEditPanel.h"
#include "ui/frames/TQuarvoFrameHandler.h"

#include <QFile>
#include <QLabel>
#include <QTextCursor>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// A layer query on the layer boreholes of the test library: single condition 1 "Sand", layer classification 1 "Sandy" ("$1:"),
// classification 1 of it and generalisation 1 of packet 1.
std::unique_ptr<TQClass_SVQ_LayerQuery> BoreholeQuery(const QString& AObjectType = QStringLiteral("ABDBSEP3")) {
    auto Query = CreateRoot<TQClass_SVQ_LayerQuery>();
    Query->SetObjectTypeDesc(AObjectType);
    AddClause(*Query, QStringLiteral("Sand"), QStringLiteral("S"))->SetClauselID(1);
    AddLayer(*Query, QStringLiteral("Sandy"), QStringLiteral("$1:"))->SetLayerID(1);
    AddPacket(*Query, QStringLiteral("Cover"), QStringLiteral("1"))->SetPaketID(1);
    AddOperation(Query->Execute()->Classifications(), QStringLiteral("Sands"), QStringLiteral("1"))->SetOperationID(1);
    AddOperation(Query->Execute()->Generalisations(), QStringLiteral("Packets"), QStringLiteral("1"))
        ->SetOperationID(1);
    return Query;
}

// The editor fixture with an object type that layer queries work on ("ABDBSEP3", its layers in "S3LAYER"). The
// default library's borehole log is left out: a library with a ground-description table has the layer queries read
// that table.
class LayerQueryEditorTest : public EditorTest {
protected:
    QString SystemLibrarySources() override {
        WriteSystemLibrarySources(FSources.path(), {SystemLibraryOverlayFolder(QStringLiteral("layerquery"))});
        QFile::remove(FSources.filePath(QStringLiteral("objecttypes/KA5LOKAT.json")));
        QFile::remove(FSources.filePath(QStringLiteral("grounddescription/QVBLGD.json")));
        GenerateSystemLibrary(FSources.path(), SyslibFolder);
        return FSources.path();
    }
    void SetUp() override {
        EditorTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_NE(QuarvoLayerQueries, nullptr);
        File = Own.path() + QStringLiteral("/Sands.QLQ");
        BoreholeQuery()->SaveQuarvoClassToFile(File);
        QuarvoLayerQueries->AddSearchPath(Own.path());
        QuarvoLayerQueries->DoNewSearch = true;
        ExecModalHandler = [this](QDialog& Dialog) {
            Shown << DialogText(Dialog);
            return Answers.isEmpty() ? int(mrOk) : Answers.takeFirst();
        };
    }
    TQOMSY_LayerQuery& Node(const QString& AFile) const {
        Window->SystemTree()->TopLevelNode(0)->SetExpanded(true);
        auto* Queries = dynamic_cast<TQOMSY_LayerQueries*>(Window->SystemRoot()->GetSystemClass(TQOMSY_LayerQueries::Class()));
        if (!Queries) throw Exception(QStringLiteral("no layer-queries node"));
        Queries->TreeViewUI_ExpandNode(false);
        auto* Found = dynamic_cast<TQOMSY_LayerQuery*>(Queries->GetSVQueryByFileName(AFile));
        if (!Found) throw Exception(QStringLiteral("no node of ") + AFile);
        return *Found;
    }
    TMeth_SVQEditor* Editor() const {
        return dynamic_cast<TMeth_SVQEditor*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_QLQEdit));
    }
    // Selects the part in the editor's tree and gives its frame.
    template <class Frame> Frame* FrameOf(TQ_Quarvo* APart) const {
        TQuarvoFrameHandler* Handler = Editor()->EditClass->FrameHandler();
        if (APart->ParentQuarvo) APart->ParentQuarvo->TreeViewUI_ExpandNode(false);
        Handler->DoTVSelectNodeByObject(APart);
        QCoreApplication::processEvents();
        for (TQuarvoCaptionPanel* Panel : Handler->ActivePropertyFrames())
            if (auto* Found = dynamic_cast<Frame*>(TQuarvoFrameHandler::PanelFrame(Panel))) return Found;
        return nullptr;
    }
    TQClass_SVQ_Layer* ShownLayer() const {
        return dynamic_cast<TQClass_SVQ_Layer*>(Editor()->LayerQuery->Definitions()->Layers()->At(0));
    }
    static std::unique_ptr<TQClass_SVQ_LayerQuery> Read(const QString& AFile) {
        auto Query = CreateRoot<TQClass_SVQ_LayerQuery>();
        Query->LoadQuarvoClassFromFile(AFile, true);
        return Query;
    }

    QTemporaryDir FSources;
    QTemporaryDir Own;
    QString File;
    QList<int> Answers;
};

} // namespace

// At the query's node the editor shows it editable; a condition naming a missing single condition is reported with
// 4379, a correct one with 1642; Save writes the file with the change time cut to the minute, shown at once.
TEST_F(LayerQueryEditorTest, TheConditionIsCheckedAndSaveWritesTheFileWithTheMinuteOfTheChange) {
    StartAt(Node(File), TMethodIdent::CWT_QLQEdit);
    TMeth_SVQEditor* Window = Editor();
    ASSERT_NE(Window, nullptr) << Shown.join(QLatin1Char('\n')).toStdString();
    ASSERT_NE(Window->LayerQuery, nullptr);
    EXPECT_EQ(Window->LayerQuery, QuarvoLayerQueries->GetLayerQuery(File)) << "the shared instance";
    EXPECT_TRUE(Window->TBtn_Save->isEnabled());
    EXPECT_TRUE(Window->TBtn_Undo->isEnabled());
    EXPECT_TRUE(Window->CaptionPanel->Caption().endsWith(QStringLiteral("Sands.QLQ")));
    EXPECT_FALSE(Window->StatusPanels[0]->text().trimmed().isEmpty()) << "the object type's name";

    auto* Layer = FrameOf<TQFRM_SVQ_Layer>(ShownLayer());
    ASSERT_NE(Layer, nullptr);
    EXPECT_EQ(Layer->LVClausels->ItemCount(), 1);
    Layer->MECondition->setPlainText(QStringLiteral(" $7: "));
    EXPECT_EQ(ShownLayer()->LayerDef(), QStringLiteral("$7:"));
    EXPECT_TRUE(Window->Modified());
    Shown.clear();
    Layer->BTCheck->click();
    ASSERT_EQ(Shown.size(), 1);
    EXPECT_TRUE(Shown[0].contains(GetTextFmt(4379, {QStringLiteral("$7:")}).left(40))) << Shown[0].toStdString();
    EXPECT_TRUE(Shown[0].contains(QStringLiteral("$7:")));
    // an invalid classification blocks saving with the frame's message
    Shown.clear();
    Window->TBtn_Save->click();
    EXPECT_FALSE(Shown.isEmpty());
    EXPECT_EQ(Read(File)->Definitions()->Layers()->Count(), 1);
    EXPECT_EQ(dynamic_cast<TQClass_SVQ_Layer*>(Read(File)->Definitions()->Layers()->At(0))->LayerDef(),
              QStringLiteral("$1:"));

    Layer->MECondition->setPlainText(QStringLiteral("$1: OR $1:"));
    Shown.clear();
    Layer->BTCheck->click();
    EXPECT_EQ(Shown, QStringList{GetText(1642)});

    WallClock = [] { return QDateTime(QDate(2026, 3, 14), QTime(9, 30, 42, 500)); };
    Shown.clear();
    Window->TBtn_Save->click();
    EXPECT_TRUE(Shown.isEmpty()) << Shown.join(QLatin1Char('\n')).toStdString();
    const auto Written = Read(File);
    EXPECT_EQ(dynamic_cast<TQClass_SVQ_Layer*>(Written->Definitions()->Layers()->At(0))->LayerDef(),
              QStringLiteral("$1: OR $1:"));
    const TDateTime Minute = FromQDateTime(QDateTime(QDate(2026, 3, 14), QTime(9, 30)));
    EXPECT_DOUBLE_EQ(Written->ModifyTimeStamp(), Minute);
    EXPECT_EQ(Window->StatusPanels[1]->text(), GetTextColonSpace(2777) + DateTimeToStr(Minute));
    EXPECT_FALSE(Window->Modified());
}

// A query file written without a change time (the fixture's files are) shows when its file was written, to the
// minute as a saved change time, and never day 0 ("30.12.1899"); a saved query shows its change time.
TEST_F(LayerQueryEditorTest, AQueryWithoutAChangeTimeShowsWhenItsFileWasWritten) {
    const QString Plain = Own.path() + QStringLiteral("/Plain.QLQ");
    BoreholeQuery()->SaveQuarvoClassToFile(Plain);
    ASSERT_EQ(Read(Plain)->ModifyTimeStamp(), 0);
    {
        QFile Written(Plain);
        ASSERT_TRUE(Written.open(QIODevice::ReadWrite));
        ASSERT_TRUE(Written.setFileTime(QDateTime(QDate(2025, 11, 3), QTime(16, 45, 12)),
                                        QFileDevice::FileModificationTime));
    }
    QuarvoLayerQueries->DoNewSearch = true;
    StartAt(Node(File), TMethodIdent::CWT_QLQEdit);
    TMeth_SVQEditor* QueryEditor = Editor();
    ASSERT_NE(QueryEditor, nullptr);
    // the user picks the other query in the system tree
    TQuarvoTreeView* Tree = Window->SystemTree();
    const auto* PlainNode = static_cast<const TQuarvoTreeNode*>(Node(Plain).TreeViewUI_TreeNode());
    ASSERT_NE(PlainNode, nullptr);
    FocusView(*Tree);
    ClickNode(*Tree, PlainNode);
    QCoreApplication::processEvents();
    ASSERT_NE(QueryEditor->LayerQuery, nullptr);
    ASSERT_EQ(QueryEditor->LayerQuery->SourceFile, Plain);
    EXPECT_EQ(QueryEditor->StatusPanels[1]->text(),
              GetTextColonSpace(2777) + DateTimeToStr(FromQDateTime(QDateTime(QDate(2025, 11, 3), QTime(16, 45)))));
    EXPECT_FALSE(QueryEditor->StatusPanels[1]->text().contains(QStringLiteral("1899")));
}

// Leaving a modified query: Cancel stays; No drops the changes for every user of the shared query, so that it is
// read from its file again; Undo after Yes takes back the changes since the query was taken.
TEST_F(LayerQueryEditorTest, LeavingAModifiedQueryAsksAndNoReadsTheFileAgain) {
    StartAt(Node(File), TMethodIdent::CWT_QLQEdit);
    TMeth_SVQEditor* Window = Editor();
    ASSERT_NE(Window, nullptr);
    ASSERT_NE(Window->LayerQuery, nullptr);
    auto* Layer = FrameOf<TQFRM_SVQ_Layer>(ShownLayer());
    ASSERT_NE(Layer, nullptr);
    Layer->EDName->setText(QStringLiteral("Sandy layers  "));
    EXPECT_EQ(ShownLayer()->LayerName(), QStringLiteral("Sandy layers"));

    Answers = {mrNo};
    Shown.clear();
    Window->UndoClick();
    EXPECT_EQ(Shown, QStringList{GetText(2736)});
    EXPECT_TRUE(Window->Modified()) << "No keeps the changes";
    Answers = {mrYes};
    Window->UndoClick();
    EXPECT_EQ(ShownLayer()->LayerName(), QStringLiteral("Sandy"));
    EXPECT_FALSE(Window->Modified());

    Layer = FrameOf<TQFRM_SVQ_Layer>(ShownLayer());
    ASSERT_NE(Layer, nullptr);
    Layer->EDName->setText(QStringLiteral("Changed"));
    Answers = {mrCancel};
    Shown.clear();
    EXPECT_FALSE(Window->CanChangeNode(true));
    EXPECT_EQ(Shown, QStringList{GetText(1685)});
    EXPECT_FALSE(Window->CanChangeNode(false)) << "without messages a modified query is not left";

    Answers = {mrNo};
    EXPECT_TRUE(Window->CanChangeNode(true));
    EXPECT_EQ(QuarvoLayerQueries->GetLayerQuery(File), nullptr) << "unloaded from the registry";
    EXPECT_EQ(Window->LayerQuery, nullptr);
    TQClass_SVQ_LayerQuery* Again = QuarvoLayerQueries->LoadLayerQuery(File, true);
    EXPECT_EQ(dynamic_cast<TQClass_SVQ_Layer*>(Again->Definitions()->Layers()->At(0))->LayerName(),
              QStringLiteral("Sandy"));
}

// A query of the system folder without system editing is shown read-only; a query of an object type that is not
// installed raises 4092 and shows nothing.
TEST_F(LayerQueryEditorTest, SystemQueriesAreReadOnlyAndUninstalledObjectTypesAreRefused) {
    QuarvoConfig->GetConfigSystem()->SystemEdit = false;
    const QString SystemFile = QuarvoConfig->GetConfigSystem()->QueryDefFolder() + QStringLiteral("System.QLQ");
    QDir().mkpath(QFileInfo(SystemFile).path());
    BoreholeQuery()->SaveQuarvoClassToFile(SystemFile);
    const QString Foreign = Own.path() + QStringLiteral("/Foreign.QLQ");
    BoreholeQuery(QStringLiteral("NOSUCHTYPE"))->SaveQuarvoClassToFile(Foreign);
    QuarvoLayerQueries->DoNewSearch = true;

    StartAt(Node(SystemFile), TMethodIdent::CWT_QLQEdit);
    TMeth_SVQEditor* Window = Editor();
    ASSERT_NE(Window, nullptr);
    ASSERT_NE(Window->LayerQuery, nullptr);
    EXPECT_FALSE(Window->TBtn_Save->isEnabled());
    EXPECT_FALSE(Window->TBtn_Undo->isEnabled());
    EXPECT_TRUE(Window->StatusPanels[1]->text().endsWith(QStringLiteral(" - (") + GetText(2612) + QLatin1Char(')')));
    auto* Layer = FrameOf<TQFRM_SVQ_Layer>(ShownLayer());
    ASSERT_NE(Layer, nullptr);
    EXPECT_TRUE(Window->EditClass->FrameHandler()->ShowDisabled());

    Shown.clear();
    Node(Foreign).TreeViewUI_SelectNode();
    QCoreApplication::processEvents();
    EXPECT_EQ(Window->LayerQuery, nullptr);
    EXPECT_TRUE(Shown.join(QLatin1Char('\n')).contains(GetTextFmt(4092, {QStringLiteral("NOSUCHTYPE")})))
        << Shown.join(QLatin1Char('\n')).toStdString();
}

// The check alone: each kind of fault with its instruction, and what passes.
TEST_F(LayerQueryEditorTest, TheConditionCheckNamesTheFirstFailingInstruction) {
    auto Query = BoreholeQuery();
    const struct {
        QString Condition;
        int Error;
        QString Instruction;
    } Cases[] = {
        {QStringLiteral("$1: AND $1:"), 0, {}},
        {QStringLiteral("$0:"), 0, {}},
        {QStringLiteral("$x: OR $1:"), 1, QStringLiteral("$x:")},
        {QStringLiteral("$1: AND $7:"), 2, QStringLiteral("$7:")},
        {QStringLiteral("$1: AND $NOFIELD$ = 'A'"), 3, QStringLiteral("$NOFIELD$")},
        {QStringLiteral("($1: AND"), 4, {}},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Condition.toStdString());
        const TLayerConditionCheck Check = CheckLayerCondition(*Query, Case.Condition);
        EXPECT_EQ(Check.Error, Case.Error);
        EXPECT_EQ(Check.Instruction, Case.Instruction);
        if (Case.Error >= 1 && Case.Error <= 3) {
            EXPECT_TRUE(Check.Message().contains(Case.Instruction));
        }
        if (Case.Error == 4) {
            EXPECT_EQ(Check.Message(), GetText(4381));
        }
    }
    // a numeric field of the layer table, inserted from the frame's field tree, resolves against the sample layer
    TQFRM_SVQ_Layer Frame(nullptr);
    auto* Layer = dynamic_cast<TQClass_SVQ_Layer*>(Query->Definitions()->Layers()->At(0));
    Frame.SetPropertyClassObject(Layer, nullptr);
    Frame.SetupEdits();
    TQuarvoCxTreeListNode* Depth = nullptr;
    for (TQuarvoCxTreeListNode* Row : Frame.TVFields->AllNodes())
        if (!Row->HasChildren() && Row->Texts(1).contains(QStringLiteral("DEPTH"))) Depth = Row;
    ASSERT_NE(Depth, nullptr);
    Frame.MECondition->setPlainText(QStringLiteral("$1: AND  > 0"));
    QTextCursor Cursor = Frame.MECondition->textCursor();
    Cursor.setPosition(8);
    Frame.MECondition->setTextCursor(Cursor);
    Depth->SetSelected(true);
    Frame.TVFieldsDblClick();
    const QString Macro = QLatin1Char('$') + Depth->Texts(1) + QLatin1Char('$');
    EXPECT_EQ(Layer->LayerDef(), QStringLiteral("$1: AND ") + Macro + QStringLiteral(" > 0"));
    EXPECT_EQ(Frame.CheckCondition().Error, 0) << Frame.CheckCondition().Message().toStdString();
    EXPECT_TRUE(Frame.FrameIsValid(false));
    Layer->SetLayerDef(QStringLiteral("$1: AND ") + Macro + QStringLiteral(" > 'A' +"));
    EXPECT_FALSE(Frame.FrameIsValid(false));

    // an object type without layer-query table passes whatever the condition says
    auto Other = BoreholeQuery(QStringLiteral("NOSUCHTYPE"));
    EXPECT_EQ(CheckLayerCondition(*Other, QStringLiteral("$7:")).Error, 0);
}

// The operation frame's captions follow the kind; "3,5" stores 3 and 5, "3,x" stores 3 and reports the error.
TEST_F(LayerQueryEditorTest, OperationIDsAreTakenInOrderUpToTheFirstThatIsNoNumber) {
    auto Query = BoreholeQuery();
    TQClass_SVQ_Operation* Classification = Query->Execute()->Classifications()->Operation(0);
    TQClass_SVQ_Operation* Generalisation = Query->Execute()->Generalisations()->Operation(0);
    TQFRM_SVQ_Operation Frame(nullptr);
    Frame.SetPropertyClassObject(Generalisation, nullptr);
    Frame.SetupEdits();
    EXPECT_EQ(Frame.LBExplanation->Caption(), GetText(4471));
    EXPECT_EQ(Frame.LVItems->ItemCount(), 1) << "the packets";
    Frame.SetPropertyClassObject(Classification, nullptr);
    Frame.SetupEdits();
    EXPECT_EQ(Frame.EDIDs->text(), QStringLiteral("1"));
    EXPECT_EQ(Frame.LVItems->Item(0)->Texts(0), QStringLiteral("Sandy"));

    QStringList Errors;
    QuarvoUIBridge().UIOnShowException = [&](const std::exception& E) { Errors << QString::fromUtf8(E.what()); };
    Frame.EDIDs->setText(QStringLiteral("3,5"));
    EXPECT_EQ(Classification->IDs()->GetSeparatedIDs(u','), QStringLiteral("3,5"));
    EXPECT_TRUE(Errors.isEmpty());
    Frame.EDIDs->setText(QStringLiteral("3,x"));
    EXPECT_EQ(Classification->IDs()->GetSeparatedIDs(u','), QStringLiteral("3"));
    EXPECT_EQ(Errors.size(), 1);
}
