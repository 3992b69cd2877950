// The object comparison window, started from the real main window of the editor fixture at the borehole query: the
// three boreholes become target objects, a fourth borehole "BH 1" dropped from the tree is the source object, the
// pair is linked by its long name, compared, and the source's data taken over into the target object.
#include "exchange/publications/TMethCompareQuarvoObjects.h"

#include "base/QuarvoTexts.h"
#include "editors/EditorTestSupport.h"
#include "exchange/compare/TQuarvoCompareViews.h"
#include "shell/TDlgShowProtokoll.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"
#include "ui/controls/QuarvoCxTreeList.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace quarvo;
using namespace quarvo::test;

namespace {

using Side = TAddObjectsTarget;

class CompareQuarvoObjectsTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        if (HasFatalFailure()) return;
        ExecModalHandler = [this](QDialog& Dialog) {
            QString Text = DialogText(Dialog);
            if (auto* Protocol = dynamic_cast<TDlgShowProtokoll*>(&Dialog))
                Text += QLatin1Char('\n') + Protocol->MemoLines->toPlainText();
            Shown << Text;
            return Answer;
        };
    }

    // A borehole of that long name and client.
    int AddNamed(const QString& ALongName, const QString& AClient) {
        return WriteNewObject(Database(), EditorProjectID, QStringLiteral("QVBORE"),
                              [&](TQClass_QuarvoObject& AObject) {
                                  AObject.GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), ALongName, true);
                                  AObject.GENDATA_SetFieldContent(QStringLiteral("CLIENT"), AClient, true);
                              },
                              {TPJO_SaveLOCOption::slo_CalcUpdateFlags});
    }

    // A second, empty SQLite database "Other" beside "Site".
    void MakeSiteConnection(TQClass_DatabaseSettings& ASettings, const QString& AFolder) override {
        EditorTest::MakeSiteConnection(ASettings, AFolder);
        const QString File = AFolder + QStringLiteral("/Other.db");
        QFile(File).open(QIODevice::WriteOnly);
        auto Other = CreateRoot<TQClass_DatabaseSettings>();
        Other->SetConnectionString(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("DriverID=SQLite;Database=") + File);
        Other->SaveQuarvoClassToFile(AFolder + QStringLiteral("/CONFIG/Other.CON"));
    }

    TMethCompareQuarvoObjects* Open() {
        StartAt(Query(), TMethodIdent::CWT_CompareQuarvoObjects);
        return dynamic_cast<TMethCompareQuarvoObjects*>(
            QuarvoMethods->FindMethodForm(TMethodIdent::CWT_CompareQuarvoObjects));
    }
    // The node dropped from the database tree onto the side's list.
    void DropNode(TMethCompareQuarvoObjects& AForm, TQOM_Elementar& ANode, Side ASide) {
        ANode.TreeViewUI_SelectNode();
        QCoreApplication::processEvents();
        ASSERT_TRUE(AForm.ObjectListDragOver(Window->DatabaseTree(), ASide, nullptr));
        AForm.ObjectListDragDrop(Window->DatabaseTree(), ASide, nullptr);
    }
    // The shown rows, their cells joined by "|".
    static QStringList Rows(const TQuarvoCxTreeList& AList) {
        QStringList Rows;
        for (const TQuarvoCxTreeListNode* Node : AList.AllNodes()) {
            if (!Node->Visible()) continue;
            QStringList Cells;
            for (int i = 0; i < AList.ColumnCount(); ++i) Cells << Node->Texts(i);
            Rows << Cells.join(QLatin1Char('|'));
        }
        return Rows;
    }
    QString Client(int AObjectID) {
        auto Object = TQClass_QuarvoObject::Database_Create(&Database());
        CreateRoot<TQClass_DBData_Object>()->OBJECT_LoadData(Database(), *Object, EditorProjectID, AObjectID);
        return Object->GENDATA_GetFieldContent(QStringLiteral("CLIENT"));
    }

    // A borehole of that long name, with one layer when asked.
    int AddWithLayer(const QString& ALongName, bool ALayer) {
        return WriteNewObject(Database(), EditorProjectID, QStringLiteral("QVBORE"),
                              [&](TQClass_QuarvoObject& AObject) {
                                  AObject.GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), ALongName, true);
                                  if (!ALayer) return;
                                  TQClass_Table* Layers = AObject.TABLES_TableNeeded(QStringLiteral("QVBLAYER"));
                                  TQClass_Record* Layer = Layers->TableData()->AppendRecord(1, true);
                                  Layer->SetValue(QStringLiteral("DEPTH"), QStringLiteral("2.5"));
                                  Layer->SetValue(QStringLiteral("SOILNAME"), QStringLiteral("Sand"));
                              },
                              {TPJO_SaveLOCOption::slo_CalcUpdateFlags});
    }
    int LayerCount(int AObjectID) {
        auto Object = TQClass_QuarvoObject::Database_Create(&Database());
        CreateRoot<TQClass_DBData_Object>()->OBJECT_LoadData(Database(), *Object, EditorProjectID, AObjectID,
                                                             TLTO_TabSet{2}, {});
        const TQClass_Table* Layers = Object->TABLES_FindTable(QStringLiteral("QVBLAYER"));
        return Layers ? Layers->RecordCount() : 0;
    }

    // The source object moved from the target list onto the source list, linked by its long name and compared with
    // its twin: the one compare object.
    TQClass_QuarvoCompareObject* CompareWithTwin(TMethCompareQuarvoObjects& AForm, int ASource) {
        for (TQuarvoCxTreeListNode* Node : AForm.FDestinationObjects->AllNodes()) {
            auto* Loaded = dynamic_cast<TQClass_LoadedQuarvoObject*>(Node->Data());
            Node->SetSelected(int(Loaded->LoadedObject->ObjectID()) == ASource);
        }
        AForm.BtnDeleteDestination->click();
        DropNode(AForm, *Query().GetLocationNode(EditorProjectID, ASource), Side::aot_Source);
        AForm.BtnAutoConnect->click();
        AForm.BtnCompare->click();
        EXPECT_EQ(AForm.FQuarvoCompareProcessing->CompareObjects()->Count(), 1);
        return AForm.FQuarvoCompareProcessing->CompareObjects()->Count() == 1
                   ? AForm.FQuarvoCompareProcessing->CompareObjects()->CompareObject(0)
                   : nullptr;
    }

    int Answer = mrOk;
};

// The whole road: targets from the query, a source dropped from the tree, the automatic link by the long name, the
// comparison of the differing pair and the synchronisation of all data into the target object, which the database
// then holds. Removing the link shows the objects again and disables the comparison.
TEST_F(CompareQuarvoObjectsTest, LinksComparesAndTakesTheSourceDataIntoTheTarget) {
    const int Twin = AddNamed(QStringLiteral("BH 1"), QStringLiteral("NEW"));
    TMethCompareQuarvoObjects* Form = Open();
    ASSERT_NE(Form, nullptr);
    EXPECT_EQ(Form->windowTitle(), GetText(6233));
    EXPECT_EQ(Form->VisiblePage(), Form->PNLoadObjects);
    EXPECT_EQ(Rows(*Form->FDestinationObjects).size(), 4);
    EXPECT_EQ(Form->FDestinationObjects->ColumnCaption(0), GetTextColonSpace(2361) + QStringLiteral("Site"));
    EXPECT_EQ(Form->FSourceObjects->ColumnCaption(0), GetText(3141));
    EXPECT_FALSE(Form->BtnAutoConnect->isEnabled()) << "objects on one side only";
    EXPECT_FALSE(Form->BtnCompare->isEnabled());

    // the twin goes over to the source side: it leaves the target list first
    for (TQuarvoCxTreeListNode* Node : Form->FDestinationObjects->AllNodes()) {
        auto* Loaded = dynamic_cast<TQClass_LoadedQuarvoObject*>(Node->Data());
        Node->SetSelected(Loaded && Loaded->LoadedObject->ObjectID() == quint32(Twin));
    }
    ASSERT_TRUE(Form->BtnDeleteDestination->isEnabled());
    Form->BtnDeleteDestination->click();
    EXPECT_EQ(Rows(*Form->FDestinationObjects).size(), 3);
    DropNode(*Form, *Query().GetLocationNode(EditorProjectID, Twin), Side::aot_Source);
    EXPECT_EQ(Rows(*Form->FSourceObjects), QStringList{"BH 1"});
    EXPECT_EQ(Form->FSourceObjects->ColumnCaption(0), GetTextColonSpace(3141) + QStringLiteral("Site"));
    ASSERT_TRUE(Form->BtnAutoConnect->isEnabled());

    Form->BtnAutoConnect->click();
    EXPECT_EQ(Rows(*Form->FConnectedObjects), QStringList{"BH 1|LONGNAME|BH 1"});
    EXPECT_EQ(Form->LinkListHint(Form->FConnectedObjects->Root()->Items(0), 1), "BH 1");
    EXPECT_EQ(Form->LinkListHint(Form->FConnectedObjects->Root()->Items(0), 0), "");
    EXPECT_EQ(Rows(*Form->FDestinationObjects), (QStringList{"BH 2", "BH 3"})) << "linked objects are hidden";
    EXPECT_TRUE(Rows(*Form->FSourceObjects).isEmpty());
    EXPECT_FALSE(Form->BtnAutoConnect->isEnabled());
    ASSERT_TRUE(Form->BtnCompare->isEnabled());

    // removing the link brings both objects back; linking again
    Form->FConnectedObjects->Root()->Items(0)->SetSelected(true);
    Form->BtnRemoveLinks->click();
    EXPECT_TRUE(Rows(*Form->FConnectedObjects).isEmpty());
    EXPECT_EQ(Rows(*Form->FDestinationObjects).size(), 3);
    EXPECT_EQ(Rows(*Form->FSourceObjects), QStringList{"BH 1"});
    EXPECT_FALSE(Form->BtnCompare->isEnabled());
    Form->BtnAutoConnect->click();
    ASSERT_EQ(Form->FQuarvoCompareProcessing->SyncObjects().Count(), 1);

    Form->BtnCompare->click();
    EXPECT_EQ(Form->VisiblePage(), Form->PNMainCompareView);
    ASSERT_EQ(Form->FQuarvoCompareProcessing->CompareObjects()->Count(), 1);
    EXPECT_EQ(Form->FMainCompareView->HeaderCaption(),
              GetTextColonSpace(2361) + QStringLiteral("Site / ") + GetTextColonSpace(3141) + QStringLiteral("Site"));
    EXPECT_EQ(Form->FMainCompareView->Tools()->Caption()->text(), GetText(6232) + QStringLiteral(": 1"));

    // back, answered No: nothing changes; Yes: the loading page with the link kept
    Answer = mrNo;
    Form->FMainCompareView->ToolClick(Form->FMainCompareView->ToolButton(1));
    EXPECT_EQ(Form->VisiblePage(), Form->PNMainCompareView);
    Answer = mrYes;
    Form->FMainCompareView->ToolClick(Form->FMainCompareView->ToolButton(1));
    EXPECT_EQ(Form->VisiblePage(), Form->PNLoadObjects);
    EXPECT_EQ(Form->FQuarvoCompareProcessing->CompareObjects()->Count(), 0);
    EXPECT_EQ(Form->FQuarvoCompareProcessing->SyncObjects().Count(), 1);

    // synchronise all: the target object takes the source's client and the pair is identical afterwards
    Form->BtnCompare->click();
    ASSERT_TRUE(Form->FMainCompareView->ToolEnabled(5));
    Form->FMainCompareView->ToolClick(Form->FMainCompareView->ToolButton(5));
    EXPECT_EQ(Client(1), "NEW");
    EXPECT_EQ(Client(Twin), "NEW") << "the data source is only read";
    EXPECT_EQ(Form->FQuarvoCompareProcessing->CompareObjects()->Count(), 0);
    EXPECT_EQ(Form->FMainCompareView->Tools()->Caption()->text(), GetText(6230));
}

// A search without matching identities tells so; a drag from one list to the other needs exactly one selected object and an object under the mouse.
TEST_F(CompareQuarvoObjectsTest, NoMatchingIdentitiesAndTheDragBetweenTheLists) {
    TMethCompareQuarvoObjects* Form = Open();
    ASSERT_NE(Form, nullptr);
    for (TQuarvoCxTreeListNode* Node : Form->FDestinationObjects->AllNodes())
        Node->SetSelected(Node->Texts(0) == QStringLiteral("BH 3"));
    Form->BtnDeleteDestination->click();
    DropNode(*Form, Borehole(3), Side::aot_Source);
    ASSERT_EQ(Rows(*Form->FSourceObjects), QStringList{"BH 3"});
    Shown.clear();
    Form->BtnAutoConnect->click();
    ASSERT_EQ(Shown.size(), 1);
    EXPECT_TRUE(Shown[0].contains(GetText(6257))) << Shown[0].toStdString();
    EXPECT_TRUE(Rows(*Form->FConnectedObjects).isEmpty());

    TQuarvoCxTreeListNode* Source = Form->FSourceObjects->Root()->Items(0);
    std::vector<TQuarvoCxTreeListNode*> Targets;
    for (int i = 0; i < Form->FDestinationObjects->Root()->Count(); ++i)
        Targets.push_back(Form->FDestinationObjects->Root()->Items(i));
    ASSERT_EQ(Targets.size(), 2u);
    Targets[0]->SetSelected(true);
    Targets[1]->SetSelected(true);
    EXPECT_FALSE(Form->ObjectListDragOver(Form->FDestinationObjects, Side::aot_Source, Source))
        << "two selected objects";
    Targets[1]->SetSelected(false);
    EXPECT_FALSE(Form->ObjectListDragOver(Form->FDestinationObjects, Side::aot_Source, nullptr)) << "no object";
    ASSERT_TRUE(Form->ObjectListDragOver(Form->FDestinationObjects, Side::aot_Source, Source));
    const QString TargetName = Targets[0]->Texts(0);
    Form->ObjectListDragDrop(Form->FDestinationObjects, Side::aot_Source, Source);
    EXPECT_EQ(Rows(*Form->FConnectedObjects), QStringList{TargetName + QStringLiteral("|") + GetText(7497) +
                                                          QStringLiteral("|BH 3")});
    EXPECT_EQ(Form->LinkListHint(Form->FConnectedObjects->Root()->Items(0), 1), "") << "a manual link has no hint";
    EXPECT_TRUE(Form->FDestinationObjects->SelectedNodes().empty());

    // BH 1 or BH 2 against BH 3: the long names differ, so the pair is not identical; the window lists it
    Form->BtnCompare->click();
    EXPECT_EQ(Form->VisiblePage(), Form->PNMainCompareView);
    EXPECT_EQ(Form->FQuarvoCompareProcessing->CompareObjects()->Count(), 1);
}

// Deleting the additional layers of two target objects asks once for the whole update: No writes nothing, Yes
// deletes the layers of both.
TEST_F(CompareQuarvoObjectsTest, AnUpdateThatDeletesTargetDataAsksOnceAndNoWritesNothing) {
    const int Targets[] = {AddWithLayer(QStringLiteral("L1"), true), AddWithLayer(QStringLiteral("L2"), true)};
    const int Sources[] = {AddWithLayer(QStringLiteral("L1"), false), AddWithLayer(QStringLiteral("L2"), false)};
    ASSERT_EQ(LayerCount(Targets[0]), 1);
    TMethCompareQuarvoObjects* Form = Open();
    ASSERT_NE(Form, nullptr);
    for (TQuarvoCxTreeListNode* Node : Form->FDestinationObjects->AllNodes()) {
        auto* Loaded = dynamic_cast<TQClass_LoadedQuarvoObject*>(Node->Data());
        const int ID = int(Loaded->LoadedObject->ObjectID());
        Node->SetSelected(ID == Sources[0] || ID == Sources[1]);
    }
    Form->BtnDeleteDestination->click();
    for (const int Source : Sources) DropNode(*Form, *Query().GetLocationNode(EditorProjectID, Source), Side::aot_Source);
    Form->BtnAutoConnect->click();
    ASSERT_EQ(Form->FQuarvoCompareProcessing->SyncObjects().Count(), 2);
    Form->BtnCompare->click();
    ASSERT_EQ(Form->FQuarvoCompareProcessing->CompareObjects()->Count(), 2);
    ASSERT_TRUE(Form->FMainCompareView->ToolEnabled(7));

    Shown.clear();
    Answer = mrNo;
    Form->FMainCompareView->ToolClick(Form->FMainCompareView->ToolButton(7));
    ASSERT_EQ(Shown.size(), 1);
    EXPECT_TRUE(Shown[0].contains(GetText(6229))) << Shown[0].toStdString();
    EXPECT_EQ(LayerCount(Targets[0]), 1);
    EXPECT_EQ(LayerCount(Targets[1]), 1);

    Answer = mrYes;
    Form->FMainCompareView->ToolClick(Form->FMainCompareView->ToolButton(7));
    EXPECT_EQ(Shown.size(), 2) << "one question for both objects";
    EXPECT_EQ(LayerCount(Targets[0]), 0);
    EXPECT_EQ(LayerCount(Targets[1]), 0);
    EXPECT_EQ(Form->FQuarvoCompareProcessing->CompareObjects()->Count(), 0);
}

// The details of a differing layer table open on the table page, one of its records on the record page; back from
// the record leads to the table page, back from the table to the main page, where the pair is still listed.
TEST_F(CompareQuarvoObjectsTest, TheDetailsOfATableAndOfItsRecordOpenOnTheirPages) {
    const int Target = AddWithLayer(QStringLiteral("L1"), true);
    const int Source = AddWithLayer(QStringLiteral("L1"), false);
    TMethCompareQuarvoObjects* Form = Open();
    ASSERT_NE(Form, nullptr);
    TQClass_QuarvoCompareObject* Pair = CompareWithTwin(*Form, Source);
    ASSERT_NE(Pair, nullptr);
    ASSERT_EQ(Pair->DestObjectID(), Target);
    TQClass_QuarvoCompareElementTable* Layers = nullptr;
    // the layer table lies below the element of the layer data
    std::function<void(TQ_Quarvo*)> Find = [&](TQ_Quarvo* AElements) {
        for (int i = 0; !Layers && AElements && i < AElements->Count(); ++i) {
            auto* Element = dynamic_cast<TQClass_QuarvoCompareElement*>(AElements->At(i));
            if (!Element) continue;
            if (auto* Table = dynamic_cast<TQClass_QuarvoCompareElementTable*>(Element);
                Table && Table->DestinationDescriptor() == QStringLiteral("QVBLAYER"))
                Layers = Table;
            else
                Find(Element->ChildCompareElements());
        }
    };
    Find(Pair->CompareElements());
    ASSERT_NE(Layers, nullptr);

    Form->ShowElementDetails(Layers);
    ASSERT_EQ(Form->VisiblePage(), Form->PNTableCompareView);
    const QString TableHeader = GetTextColonSpace(1201) + QStringLiteral("L1 / ") + Layers->GetUserClassName();
    EXPECT_EQ(Form->FTableCompareView->HeaderCaption(), TableHeader);
    EXPECT_EQ(Form->FTableCompareView->ClassCompareDisplay(), TClassCompareDisplay::ccmpstd_AllDiffs);
    EXPECT_EQ(Form->FTableCompareView->Tools()->Caption()->text(), GetText(6205));

    TQClass_QuarvoCompareElementRecord* Record = nullptr;
    for (int i = 0; !Record && i < Layers->ChildCompareElements()->Count(); ++i)
        Record = dynamic_cast<TQClass_QuarvoCompareElementRecord*>(Layers->ChildCompareElements()->At(i));
    ASSERT_NE(Record, nullptr);
    Form->ShowElementDetails(Record);
    ASSERT_EQ(Form->VisiblePage(), Form->PNRecordCompareView);
    EXPECT_EQ(Form->FRecordCompareView->HeaderCaption(), TableHeader + QStringLiteral(" / ") + Record->GetUserClassName());
    Form->FRecordCompareView->ToolClick(Form->FRecordCompareView->ToolButton(1));
    EXPECT_EQ(Form->VisiblePage(), Form->PNTableCompareView) << "a layer record goes back to its table";

    Form->FTableCompareView->ToolClick(Form->FTableCompareView->ToolButton(1));
    EXPECT_EQ(Form->VisiblePage(), Form->PNMainCompareView);
    EXPECT_EQ(Form->FQuarvoCompareProcessing->CompareObjects()->Count(), 1);
    EXPECT_EQ(LayerCount(Target), 1) << "looking at the details writes nothing";
}

// A double click on the general data of a pair opens their values on the record page; taking all values over writes
// the source's client into the target object.
TEST_F(CompareQuarvoObjectsTest, TheGeneralDataOpenOnTheRecordPageAndTakeTheSourceValues) {
    const int Twin = AddNamed(QStringLiteral("BH 1"), QStringLiteral("NEW"));
    TMethCompareQuarvoObjects* Form = Open();
    ASSERT_NE(Form, nullptr);
    TQClass_QuarvoCompareObject* Pair = CompareWithTwin(*Form, Twin);
    ASSERT_NE(Pair, nullptr);
    auto* General = dynamic_cast<TQClass_QuarvoCompareElementRecord*>(Pair->Element(0));
    ASSERT_NE(General, nullptr);
    ASSERT_EQ(General->RecordType(), TCompareElementRecordType::CmpRecType_GeneralData);
    const TQuarvoCxTreeListNode* Row = nullptr;
    for (const TQuarvoCxTreeListNode* Node : Form->FMainCompareView->TreeList()->AllNodes())
        if (Node->Data() == General) Row = Node;
    ASSERT_NE(Row, nullptr);
    Form->FMainCompareView->Expand();
    TQuarvoCxTreeList* Tree = Form->FMainCompareView->TreeList();
    const QPoint At = Tree->visualRect(Tree->IndexOfNode(Row)).center();
    QTest::mouseClick(Tree->viewport(), Qt::LeftButton, {}, At);
    QTest::mouseDClick(Tree->viewport(), Qt::LeftButton, {}, At);
    ASSERT_EQ(Form->VisiblePage(), Form->PNRecordCompareView);
    QStringList Values;
    for (const TQuarvoCxTreeListNode* Node : Form->FRecordCompareView->TreeList()->AllNodes())
        if (auto* Value = dynamic_cast<TQClass_QuarvoCompareElementRecordValue*>(Node->Data());
            Value && Value->FieldName() == QLatin1String("CLIENT"))
            Values << Value->DestValue() << Value->SourceValue();
    ASSERT_EQ(Values.size(), 2);
    EXPECT_NE(Values[0], "NEW");
    EXPECT_EQ(Values[1], "NEW");

    ASSERT_TRUE(Form->FRecordCompareView->ToolEnabled(5));
    Form->FRecordCompareView->ToolClick(Form->FRecordCompareView->ToolButton(5));
    EXPECT_EQ(Client(1), "NEW");
    Form->FRecordCompareView->ToolClick(Form->FRecordCompareView->ToolButton(1));
    EXPECT_EQ(Form->VisiblePage(), Form->PNMainCompareView);
}

// What the processor refuses reaches the user as a protocol after the drop: objects of a second database on a side
// that holds objects of the first, and a manual link of two objects of different types. The link is made by the
// list's own drag data dropped on the object under the mouse; a drag of two selected objects is not taken.
TEST_F(CompareQuarvoObjectsTest, RefusedDropsShowTheirProtocolAndTheListDragLinksOnePair) {
    TQOMDB_Database* Other = Root().FindDatabaseByName(QStringLiteral("Other"));
    ASSERT_NE(Other, nullptr);
    Other->TreeViewUI_ExpandNode(false);
    ASSERT_TRUE(Other->DatabaseIsOpen()) << Shown.join(QLatin1Char('\n')).toStdString();
    TQClass_Database& OtherDatabase = *Other->GetDatabase();
    ASSERT_TRUE(OtherDatabase.OBJECTTYPE_Register(QStringLiteral("QVBORE"), nullptr, {}));
    QString Error;
    ASSERT_TRUE(Other->CreateProject(EditorProjectID, QStringLiteral("Other site"), QStringLiteral("Ann"), {}, {}, {}, {},
                                     {}, {}, {}, {}, Error))
        << Error.toStdString();
    const int Foreign = WriteNewObject(OtherDatabase, EditorProjectID, QStringLiteral("QVBORE"),
                                       [](TQClass_QuarvoObject& AObject) {
                                           AObject.GENDATA_SetFieldContent(QStringLiteral("LONGNAME"),
                                                                           QStringLiteral("BH 9"), true);
                                       },
                                       {TPJO_SaveLOCOption::slo_CalcUpdateFlags});
    TQOMDB_Object* ForeignNode = ObjectQueryNode(ObjectsNode(ProjectNode(*Other, EditorProjectID)), QStringLiteral("QVBORE"))
                                     .GetLocationNode(EditorProjectID, Foreign);
    ASSERT_NE(ForeignNode, nullptr);

    TMethCompareQuarvoObjects* Form = Open();
    ASSERT_NE(Form, nullptr);
    Shown.clear();
    DropNode(*Form, *ForeignNode, Side::aot_Destination);
    EXPECT_EQ(Rows(*Form->FDestinationObjects).size(), 3) << "nothing added";
    ASSERT_EQ(Shown.size(), 1);
    EXPECT_TRUE(Shown[0].contains(Format(GetText(6239), {QStringLiteral("Site")}))) << Shown[0].toStdString();
    EXPECT_TRUE(Shown[0].contains(GetText(6240))) << Shown[0].toStdString();
    DropNode(*Form, *ForeignNode, Side::aot_Source);
    EXPECT_EQ(Rows(*Form->FSourceObjects), QStringList{"BH 9"});
    EXPECT_EQ(Shown.size(), 1) << "no protocol without refusals";

    // the list's drag data over and onto the source object, as the mouse drops it
    TQuarvoCxTreeList& Targets = *Form->FDestinationObjects;
    TQuarvoCxTreeList& Sources = *Form->FSourceObjects;
    const QPoint OnSource = Sources.visualRect(Sources.IndexOfNode(Sources.Root()->Items(0))).center();
    const std::unique_ptr<QMimeData> Data(TMethCompareQuarvoObjects::NewObjectDragData(&Targets));
    // the drag enters the list (which makes it the drag's target when it takes it), then drops
    auto Over = [&] {
        QDragEnterEvent Enter(OnSource, Qt::LinkAction, Data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(Sources.viewport(), &Enter);
        return Enter.isAccepted();
    };
    auto Drop = [&] {
        ASSERT_TRUE(Over());
        QDropEvent Event(OnSource, Qt::LinkAction, Data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(Sources.viewport(), &Event);
    };
    auto SelectTarget = [&](const QStringList& ANames) {
        for (TQuarvoCxTreeListNode* Node : Targets.AllNodes()) Node->SetSelected(ANames.contains(Node->Texts(0)));
    };
    SelectTarget({QStringLiteral("BH 1"), QStringLiteral("BH 2")});
    EXPECT_FALSE(Over()) << "two selected objects";
    SelectTarget({QStringLiteral("BH 1")});

    // a second object type: the loaded object's own copy of the other database's definitions names the type
    // otherwise for a moment
    TQClass_LoadedQuarvoObject* Loaded = dynamic_cast<TQClass_LoadedQuarvoObject*>(Sources.Root()->Items(0)->Data());
    ASSERT_NE(Loaded, nullptr);
    TQClass_ObjectTypeDefinitions* OtherDefinitions = Loaded->LoadedObject->ObjectTypeDefinitions();
    ASSERT_NE(OtherDefinitions, Database().ObjectTypeDefinitions()) << "the databases share their definitions";
    OtherDefinitions->FindObjectType(QStringLiteral("QVBORE"), false)->SetDescriptor(QStringLiteral("OTHER"));
    Drop();
    OtherDefinitions->FindObjectType(QStringLiteral("OTHER"), false)->SetDescriptor(QStringLiteral("QVBORE"));
    EXPECT_TRUE(Rows(*Form->FConnectedObjects).isEmpty());
    EXPECT_TRUE(Targets.SelectedNodes().empty());
    ASSERT_EQ(Shown.size(), 2);
    EXPECT_TRUE(Shown[1].contains(GetText(6252))) << Shown[1].toStdString();
    EXPECT_TRUE(Shown[1].contains(Format(GetText(6251), {QStringLiteral("BH 1"), QStringLiteral("BH 9")})))
        << Shown[1].toStdString();

    SelectTarget({QStringLiteral("BH 1")});
    Drop();
    EXPECT_EQ(Rows(*Form->FConnectedObjects), QStringList{QStringLiteral("BH 1|") + GetText(7497) + QStringLiteral("|BH 9")});
    EXPECT_TRUE(Rows(Sources).isEmpty()) << "the linked object is hidden";
    EXPECT_EQ(Shown.size(), 2);
}

// The window opens only while no other command window is on screen.
TEST_F(CompareQuarvoObjectsTest, AnotherOpenCommandWindowKeepsItClosed) {
    StartAt(Borehole(1), TMethodIdent::CWT_BASEditor);
    ASSERT_NE(Editor(), nullptr);
    Shown.clear();
    StartAt(Query(), TMethodIdent::CWT_CompareQuarvoObjects);
    FreeReleasedForms();
    EXPECT_EQ(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_CompareQuarvoObjects), nullptr);
    ASSERT_EQ(Shown.size(), 1);
    EXPECT_TRUE(QString(Shown[0]).remove(QLatin1Char(' ')).contains(GetText(2570).remove(QLatin1Char(' '))))
        << Shown[0].toStdString();
}

} // namespace
