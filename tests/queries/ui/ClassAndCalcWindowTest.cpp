// The window "Data checks and calculations" opened from the real main window on a query node, and the query
// methods it starts over the fixture's boreholes.
#include "editors/ServerEditorTestSupport.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_ProjectParams.h"
#include "database/object/TQClass_ObjectRegistry.h"
#include "database/object/TQClass_PrjDefItems.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_Mask.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "dictionaries/grounddescription/GroundDescriptionTestSupport.h"
#include "dictionaries/grounddescription/TUGLConfigs.h"
#include "platform/Format.h"
#include "platform/StringList.h"
#include "queries/layerqueries/TQ_SVQ_LayerQuery.h"
#include "queries/methods/TQClass_QueryMethod_LayerQuery.h"
#include "queries/methods/TQClass_QueryMethod_SearchAndReplace.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "queries/ui/TMethClassAndCalc.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "support/StreamRoundTrip.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <QCheckBox>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QComboBox>
#include <QListWidget>
#include <QLineEdit>
#include <QPushButton>

namespace quarvo::test {
namespace {

// A borehole of the project with layers of the soil names, saved; its number.
int AddLayeredBorehole(TQClass_Database& ADatabase, const QString& AProjectID, const QString& AName,
                       std::initializer_list<const char*> ASoils) {
    return WriteNewObject(ADatabase, AProjectID, QStringLiteral("QVBORE"),
                          [&](TQClass_QuarvoObject& AObject) {
                              AObject.GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), AName, true);
                              TQClass_Table* Layers = AObject.TABLES_TableNeeded(QStringLiteral("QVBLAYER"));
                              int Depth = 0;
                              for (const char* Soil : ASoils) {
                                  TQClass_Record* Record = Layers->AppendObjectRecord();
                                  Record->SetValue(QStringLiteral("DEPTH"), QString::number(++Depth));
                                  Record->SetValue(QStringLiteral("SOILDESC"), QLatin1String(Soil));
                              }
                          },
                          {TPJO_SaveLOCOption::slo_CalcUpdateFlags});
}

// The soil names of the stored layers of the object, in table order.
QStringList StoredSoils(TQClass_Database& ADatabase, const QString& AProjectID, int ANumber) {
    auto Object = TQClass_QuarvoObject::Database_Create(&ADatabase);
    CreateRoot<TQClass_DBData_Object>()->OBJECT_LoadData(ADatabase, *Object, AProjectID, ANumber);
    QStringList Soils;
    const TQClass_Table* Layers = Object->TABLES_FindTable(QStringLiteral("QVBLAYER"));
    for (int r = 0; Layers && r < Layers->RecordCount(); ++r)
        Soils << Layers->GetRecord(r)->GetValue(QStringLiteral("SOILDESC"));
    return Soils;
}

// The stored general-data value of the field of the object.
QString StoredGeneralValue(TQClass_Database& ADatabase, const QString& AProjectID, int ANumber,
                           const QString& AField) {
    auto Object = TQClass_QuarvoObject::Database_Create(&ADatabase);
    CreateRoot<TQClass_DBData_Object>()->OBJECT_LoadData(ADatabase, *Object, AProjectID, ANumber);
    return Object->GENDATA_GetFieldContent(AField);
}

// Sets bit 0 of the object's registry options in the database and makes the registry read it again.
void ProtectObject(TQClass_Database& ADatabase, const QString& AProjectID, int ANumber) {
    auto Object = TQClass_QuarvoObject::Database_Create(&ADatabase);
    auto Writer = CreateRoot<TQClass_DBData_Object>();
    Writer->OBJECT_LoadData(ADatabase, *Object, AProjectID, ANumber);
    Object->LocRegOptions |= 1;
    Object->LocRegUpdate = true;
    Writer->OBJECT_LOCREGCmd(ADatabase, *Object, TExeCmdAction::tecmd_update);
    ADatabase.ObjectRegistry()->DeleteProject(ADatabase.PROJECT_ProjectGUID(AProjectID));
}

class ClassAndCalcWindowTest : public EditorTest {
protected:
    // The lines of every protocol shown are appended to the list.
    static void CaptureProtocol(QStringList& ALines) {
        QuarvoUIBridge().UIOnShowProtokoll = [&ALines](const TStringList& AShown, const QString&, const QString&) {
            for (int i = 0; i < AShown.Count(); ++i) ALines << AShown[i];
        };
    }
    // Starts the command on the borehole query and hands the modal window to ACheck; the window is closed after.
    void WithWindow(const std::function<void(TMethClassAndCalc&)>& ACheck) {
        bool Seen = false;
        ExecModalHandler = [&](QDialog& Dialog) {
            if (auto* Form = dynamic_cast<TMethClassAndCalc*>(&Dialog); Form && !Seen) {
                Seen = true;
                ACheck(*Form);
                return 2;
            }
            Shown << DialogText(Dialog);
            return Answer;
        };
        StartAt(Query(), TMethodIdent::CWT_CalcSyn);
        EXPECT_TRUE(Seen) << Shown.join(QLatin1Char('\n')).toStdString();
    }
    // Selects the general-data search and replace on the field and types the two values into its mask.
    static void FillGeneralDataMask(TMethClassAndCalc& AForm, const QString& AField, const QString& ASearch,
                                    const QString& AReplace) {
        ASSERT_TRUE(AForm.SelectMethod(2));
        ASSERT_GE(AForm.CBTabs->findText(QStringLiteral("[QVBHEAD]"), Qt::MatchEndsWith), 0);
        AForm.CBFields->setCurrentIndex(AForm.CBFields->findText(AField));
        ASSERT_NE(AForm.FMask, nullptr);
        for (const auto& [Name, Value] : {std::pair{QStringLiteral("$%Searchfor$"), ASearch}, {AField, AReplace}}) {
            TQClass_MaskItem_Edit* Item = AForm.FMask->FindItem_Edit(Name);
            ASSERT_NE(Item, nullptr) << Name.toStdString();
            auto* Edit = qobject_cast<QLineEdit*>(Item->EditComponent);
            ASSERT_NE(Edit, nullptr) << Name.toStdString();
            Edit->setText(Value);
        }
    }
    // The answer of every other modal dialog (messages and questions).
    int Answer = mrOk;
};

TEST_F(ClassAndCalcWindowTest, OpensOnAQueryNodeWithTheMethodsOfTheDatabase) {
    WithWindow([](TMethClassAndCalc& Form) {
        EXPECT_EQ(Form.windowTitle(), GetText(2542));
        EXPECT_EQ(Form.size(), QSize(440, 503));
        // no calculated layer tables, no layer-query object types, no NEN object type
        EXPECT_EQ(Form.AVMethods, QList<int>({0, 1, 2, 10}));
        EXPECT_EQ(Form.SelectedMethod(), 0);
        EXPECT_EQ(Form.GetHelpID(), 155);
        ASSERT_TRUE(Form.SelectMethod(1));
        EXPECT_TRUE(Form.PNRepl->isVisibleTo(&Form));
        EXPECT_FALSE(Form.PNSyntax->isVisibleTo(&Form));
        EXPECT_EQ(Form.FGaugeCaption, 1692);
        EXPECT_GE(Form.CBTabs->findText(QStringLiteral("[QVBLAYER]"), Qt::MatchEndsWith), 0);
        EXPECT_EQ(Form.FTabDesc, QStringLiteral("QVBLAYER"));
        EXPECT_GE(Form.CBFields->findText(QStringLiteral("SOILNAME")), 0);
        EXPECT_LT(Form.CBFields->findText(QStringLiteral("DEPTH")), 0);
    });
    // a database whose definitions name a layer-description object type offers the layer-query methods
    auto* Type = Database().ObjectTypeDefinitions()->ObjectTypes()->AddClassToCollection<TQClass_ObjectType>();
    Type->SetDescriptor(QStringLiteral("ABDBSEP3"));
    WithWindow([](TMethClassAndCalc& Form) {
        EXPECT_EQ(Form.AVMethods, QList<int>({0, 1, 2, 4, 5, 6, 7, 8, 10}));
        ASSERT_TRUE(Form.SelectMethod(4));
        EXPECT_EQ(Form.GetHelpID(), 1688);
        ASSERT_TRUE(Form.SelectMethod(8));
        EXPECT_TRUE(Form.CB_QLQLocQ1->isChecked());
        EXPECT_FALSE(Form.ButtonExecute->isEnabled());
        EXPECT_EQ(Form.ED_QLQ1->maxLength(), 34);
    });
}

// Help pictures are taken of a window bound to no node.
TEST_F(ClassAndCalcWindowTest, HelpPicturesShowTheSampleOfTheirMode) {
    TMethClassAndCalc Single;
    Single.SetHelpCtrlClassMode(1);
    EXPECT_EQ(Single.AVMethods, QList<int>({0, 1, 2, 4, 10}));
    ASSERT_EQ(Single.SelectedMethod(), 4);
    EXPECT_EQ(Single.LBMeth->currentItem()->text(), GetText(4084) + QLatin1Char(' ') + GetText(4085));
    EXPECT_TRUE(Single.PNQLQSingle->isVisibleTo(&Single));
    EXPECT_FALSE(Single.PNRepl->isVisibleTo(&Single));

    TMethClassAndCalc Replace;
    Replace.SetHelpCtrlClassMode();
    EXPECT_EQ(Replace.SelectedMethod(), 1);
    EXPECT_TRUE(Replace.PNRepl->isVisibleTo(&Replace));
    EXPECT_EQ(Replace.CBTabs->currentText(), GetText(1158));
    EXPECT_EQ(Replace.CBFields->currentText(), GetText(1822));
    EXPECT_EQ(Replace.EDSearch->text(), QStringLiteral("qx"));
    EXPECT_EQ(Replace.EdReplace->text(), QStringLiteral("qw"));
}

// A single condition on a field of the ground-description standard takes the dictionary of that field from the
// configuration of the ground-description table, and the condition runs.
TEST_F(ClassAndCalcWindowTest, ASingleConditionOnAGroundDescriptionFieldRuns) {
    // a layer-description object type with the ground-description table GDTAB
    TQClass_ObjectTypeDefinitions& Definitions = *Database().ObjectTypeDefinitions();
    auto* Type = Definitions.ObjectTypes()->AddClassToCollection<TQClass_ObjectType>();
    Type->SetDescriptor(QStringLiteral("ABDBSEP3"));
    TQClass_TableStructure* GroundDescription = Definitions.AddCoreTableStructure(QStringLiteral("GDTAB"));
    GroundDescription->GetDescription()->SetTab_Type(2);
    GroundDescription->GetDescription()->SetTab_Opt(1u << 10);
    Type->AddCoreTableDescriptor(QStringLiteral("GDTAB"));
    // its configuration: the property "Main component" codes with the dictionary SOILMAIN
    QTemporaryDir Folder;
    auto Conf = CreateRoot<TQClass_UGL_Conf>();
    AddProperty(*AddStandard(*Conf, 2, "DIN", 1), 7, "Main component", "SOILMAIN");
    QFile File(Folder.filePath(QStringLiteral("GDTAB.UGL")));
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write(StoredBytes(*Conf));
    File.close();
    SystemLibraryHooks().Run(TSystemLibraryHook::slh_CreateUGLConfigs);
    QuarvoUGLConfigs->CheckLoadUGL(Folder.path() + QLatin1Char('/'), QStringLiteral("GDTAB"));
    ASSERT_NE(QuarvoUGLConfigs->FindUGL(QStringLiteral("GDTAB")), nullptr);
    TStringList Items;
    Items.Add(QStringLiteral("S\tSand"));
    QuarvoDictionaryRegistration->CreateInMemDic(QStringLiteral("SOILMAIN"), QStringLiteral("Main"), 0, Items);
    // the list entry of the standard's field: its name and the field alone in brackets
    TStringList Fields;
    QuarvoUGLConfigs->FindUGL(QStringLiteral("GDTAB"))->GetVUVVarNames(Fields, QString());
    ASSERT_EQ(Fields.Count(), 1);
    QStringList Protocol;
    CaptureProtocol(Protocol);
    WithWindow([&](TMethClassAndCalc& Form) {
        ASSERT_EQ(Form.FGDDesc, QStringLiteral("GDTAB"));
        ASSERT_TRUE(Form.SelectMethod(4));
        Form.CBQLQSingleFields->addItem(Fields[0]);
        Form.CBQLQSingleFields->setCurrentIndex(Form.CBQLQSingleFields->findText(Fields[0]));
        QTest::keyClicks(Form.EdQLQSCode, QStringLiteral("S"));
        QTest::keyClicks(Form.QLQEdSCom, QStringLiteral("Sands"));
        ASSERT_TRUE(Form.ButtonExecute->isEnabled());
        QTest::mouseClick(Form.ButtonExecute, Qt::LeftButton);
        EXPECT_EQ(Form.FSQLQLocType, QStringLiteral("ABDBSEP3"));
    });
    ASSERT_FALSE(Protocol.isEmpty()) << Shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Protocol[0], Format(GetText(4418), {1}));
    auto Runs = CreateRoot<TQClass_Table>();
    Database().LAYERQUERIES_GetExecutedQueries(*Runs);
    ASSERT_EQ(Runs->RecordCount(), 1);
    EXPECT_EQ(Runs->GetRecord(0)->GetValue(QStringLiteral("OP_COMMENT")).trimmed(), QStringLiteral("Sands"));
}

TEST_F(ClassAndCalcWindowTest, InputErrorsAreReportedBeforeAnythingRuns) {
    WithWindow([&](TMethClassAndCalc& Form) {
        ASSERT_TRUE(Form.SelectMethod(1));
        Form.EDSearch->setText(QStringLiteral("   "));
        Shown.clear();
        Form.ButtonExecute->click();
        ASSERT_EQ(Shown.size(), 1);
        EXPECT_TRUE(Shown.front().contains(GetText(1696))) << Shown.front().toStdString();
    });
}

TEST_F(ClassAndCalcWindowTest, SearchAndReplaceChangesOnlyWritableObjects) {
    const int Writable = AddLayeredBorehole(Database(), EditorProjectID, QStringLiteral("BH 4"), {"qx", "sand", "qx"});
    const int Protected = AddLayeredBorehole(Database(), EditorProjectID, QStringLiteral("BH 5"), {"qx"});
    ProtectObject(Database(), EditorProjectID, Protected);
    Query().Refresh(true, false);
    QStringList Protocol;
    CaptureProtocol(Protocol);
    WithWindow([](TMethClassAndCalc& Form) {
        ASSERT_TRUE(Form.SelectMethod(1));
        Form.CBFields->setCurrentIndex(Form.CBFields->findText(QStringLiteral("SOILDESC")));
        Form.EDSearch->setText(QStringLiteral("qx"));
        Form.EdReplace->setText(QStringLiteral("qw"));
        Form.ButtonExecute->click();
    });
    ASSERT_GE(Protocol.size(), 5) << Protocol.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Protocol[0], Format(GetText(2188), {2, QStringLiteral("qx")}));
    EXPECT_EQ(Protocol[1], Format(GetText(2625), {1}));
    EXPECT_EQ(Protocol[2], QString(60, QLatin1Char('_')));
    EXPECT_EQ(Protocol[3], QString());
    EXPECT_EQ(Protocol[4], QStringLiteral("(0002)  BH 4"));
    EXPECT_EQ(StoredSoils(Database(), EditorProjectID, Writable), QStringList({"qw", "sand", "qw"}));
    EXPECT_EQ(StoredSoils(Database(), EditorProjectID, Protected), QStringList({"qx"}));
}

TEST_F(ClassAndCalcWindowTest, ASearchTextWithOneLeadingQuoteIsClosed) {
    QStringList Protocol;
    CaptureProtocol(Protocol);
    WithWindow([](TMethClassAndCalc& Form) {
        ASSERT_TRUE(Form.SelectMethod(1));
        Form.CBFields->setCurrentIndex(Form.CBFields->findText(QStringLiteral("SOILDESC")));
        Form.EDSearch->setText(QStringLiteral("'ab  "));
        Form.ButtonExecute->click();
    });
    ASSERT_FALSE(Protocol.isEmpty());
    EXPECT_EQ(Protocol[0], Format(GetText(2188), {0, QStringLiteral("'ab'")}));
}

// A group over the database reaches an object of a write-protected project: it is counted, not changed.
TEST_F(ClassAndCalcWindowTest, SearchAndReplaceLeavesObjectsOfWriteProtectedProjects) {
    QString Error;
    ASSERT_TRUE(Site().CreateProject(QStringLiteral("TST002"), QStringLiteral("Closed site"), QStringLiteral("Ann"), {},
                                     {}, {}, {}, {}, {}, {}, {}, Error))
        << Error.toStdString();
    const int Open = AddLayeredBorehole(Database(), EditorProjectID, QStringLiteral("BH 4"), {"qx"});
    const int Closed = AddLayeredBorehole(Database(), QStringLiteral("TST002"), QStringLiteral("BH 9"), {"qx"});
    TQClass_ProjectParams* Params = Database().ProjectList()->FindProjectParams(QStringLiteral("TST002"));
    ASSERT_NE(Params, nullptr);
    Params->SetPrjOptions(Params->PrjOptions() | PrjOpt_IsReadOnly);
    auto Group = CreateRoot<TQClass_QQQuery>();
    Group->SetQueryExecuteType(TQQ_QueryExecuteType::qqqet_group);
    ASSERT_TRUE(Database().QUERY_CheckAddGroupLocationObject(*Group, EditorProjectID, Open, QStringLiteral("BH 4")));
    ASSERT_TRUE(Database().QUERY_CheckAddGroupLocationObject(*Group, QStringLiteral("TST002"), Closed,
                                                             QStringLiteral("BH 9")));
    TStringList Lines;
    int WriteProtected = -1;
    TLTO_TabSet Tabs;
    for (int t : {1, 2, 18, 19}) Tabs.Include(quint8(t));
    EXPECT_EQ(TQClass_QueryMethod_SearchAndReplace::Execute(Database(), *Group, QStringLiteral("QVBLAYER"),
                                                            QStringLiteral("SOILDESC"), QStringLiteral("qx"),
                                                            QStringLiteral("qw"), Tabs, Lines, WriteProtected, false),
              1);
    EXPECT_EQ(WriteProtected, 1);
    ASSERT_EQ(Lines.Count(), 1);
    EXPECT_EQ(Lines[0], QStringLiteral("(0001)  BH 4"));
    EXPECT_EQ(StoredSoils(Database(), EditorProjectID, Open), QStringList({"qw"}));
    Params->SetPrjOptions(Params->PrjOptions() & ~PrjOpt_IsReadOnly);
    EXPECT_EQ(StoredSoils(Database(), QStringLiteral("TST002"), Closed), QStringList({"qx"}));
}

TEST_F(ClassAndCalcWindowTest, GeneralDataTakeTheirValuesInAMaskOfTheField) {
    WithWindow([](TMethClassAndCalc& Form) {
        ASSERT_TRUE(Form.SelectMethod(2));
        EXPECT_EQ(Form.FGaugeCaption, 1692);
        EXPECT_EQ(Form.FTabDesc, QStringLiteral("QVBHEAD"));
        EXPECT_LT(Form.CBTabs->findText(QStringLiteral("[QVBLAYER]"), Qt::MatchEndsWith), 0) << "general data only";
        EXPECT_LT(Form.CBFields->findText(QStringLiteral("RECID")), 0);
        EXPECT_FALSE(Form.EDSearch->isVisibleTo(&Form));
        Form.CBFields->setCurrentIndex(Form.CBFields->findText(QStringLiteral("DRILLMTH")));
        ASSERT_NE(Form.FMask, nullptr);
        EXPECT_TRUE(Form.Panel_EditMask->isVisibleTo(&Form));
        EXPECT_EQ(Form.FMask->MaskType, TQuarvoMaskType::qmaskt_SearchAndReplace);
        EXPECT_EQ(Form.FMask->Width(), 415);
        // the search field has the length of the chosen field; the replace value validates by its dictionary
        EXPECT_EQ(Form.FWorkStruc->FieldDefs()->FindFieldDef(QStringLiteral("$%Searchfor$"))->Field_Len(), 60);
        const TQClass_MaskItem_Edit* Replace = Form.FMask->FindItem_Edit(QStringLiteral("DRILLMTH"));
        ASSERT_NE(Replace, nullptr);
        EXPECT_EQ(Replace->ValidationType(), TVAL_VType::VDictV);
        EXPECT_EQ(Replace->Position()->Width(), 415 - 190);
        Form.CBFields->setCurrentIndex(Form.CBFields->findText(QStringLiteral("DRILLBEG")));
        EXPECT_EQ(Form.FMask->FindItem_Edit(QStringLiteral("DRILLBEG"))->ValidationType(), TVAL_VType::VPxPV);
        Form.CBFields->setCurrentIndex(Form.CBFields->findText(QStringLiteral("RIGTYPE")));
        EXPECT_EQ(Form.FMask->FindItem_Edit(QStringLiteral("RIGTYPE"))->ValidationType(), TVAL_VType::VNoV);
        // back to the layer data: the mask goes
        ASSERT_TRUE(Form.SelectMethod(1));
        EXPECT_EQ(Form.FMask, nullptr);
        EXPECT_FALSE(Form.Panel_EditMask->isVisibleTo(&Form));
        EXPECT_TRUE(Form.EDSearch->isVisibleTo(&Form));
    });
}

// An empty search value asks 6199 and, with Yes, fills the empty entries; the summary shows the value empty.
TEST_F(ClassAndCalcWindowTest, AnEmptySearchValueFillsTheEmptyGeneralDataEntries) {
    const int Filled = WriteNewObject(Database(), EditorProjectID, QStringLiteral("QVBORE"),
                                      [](TQClass_QuarvoObject& AObject) {
                                          AObject.GENDATA_SetFieldContent(QStringLiteral("LONGNAME"),
                                                                          QStringLiteral("BH 4"), true);
                                          AObject.GENDATA_SetFieldContent(QStringLiteral("RIGTYPE"),
                                                                          QStringLiteral("Rig A"), true);
                                      },
                                      {TPJO_SaveLOCOption::slo_CalcUpdateFlags});
    Query().Refresh(true, false);
    QStringList Protocol;
    CaptureProtocol(Protocol);
    Answer = mrYes;
    WithWindow([&](TMethClassAndCalc& Form) {
        FillGeneralDataMask(Form, QStringLiteral("RIGTYPE"), QString(), QStringLiteral("Rig B"));
        Shown.clear();
        Form.ButtonExecute->click();
        ASSERT_FALSE(Shown.isEmpty());
        EXPECT_TRUE(Shown.front().contains(GetText(6199))) << Shown.front().toStdString();
    });
    ASSERT_GE(Protocol.size(), 4) << Protocol.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Protocol[0], Format(GetText(2188), {3, QString()}));
    EXPECT_EQ(Protocol[1], QString(60, QLatin1Char('_')));
    EXPECT_EQ(Protocol[2], QStringLiteral(" "));
    EXPECT_EQ(Protocol.mid(3), QStringList({"(0001)  BH 1", "(0001)  BH 2", "(0001)  BH 3"}));
    for (int Number = 1; Number <= 3; ++Number)
        EXPECT_EQ(StoredGeneralValue(Database(), EditorProjectID, Number, QStringLiteral("RIGTYPE")),
                  QStringLiteral("Rig B"));
    EXPECT_EQ(StoredGeneralValue(Database(), EditorProjectID, Filled, QStringLiteral("RIGTYPE")),
              QStringLiteral("Rig A"));
}

// "*" asks 6191; No runs nothing. A value replaces the entries that hold it as a whole.
TEST_F(ClassAndCalcWindowTest, ReplacingAllGeneralDataEntriesIsAsked) {
    QStringList Protocol;
    CaptureProtocol(Protocol);
    Answer = mrNo;
    WithWindow([&](TMethClassAndCalc& Form) {
        FillGeneralDataMask(Form, QStringLiteral("RIGTYPE"), QStringLiteral("*"), QStringLiteral("Rig B"));
        Shown.clear();
        Form.ButtonExecute->click();
        ASSERT_EQ(Shown.size(), 1);
        EXPECT_TRUE(Shown.front().contains(GetText(6191))) << Shown.front().toStdString();
    });
    EXPECT_TRUE(Protocol.isEmpty());
    EXPECT_EQ(StoredGeneralValue(Database(), EditorProjectID, 1, QStringLiteral("RIGTYPE")), QString());
    // the names are replaced whole with the wildcard search
    WithWindow([&](TMethClassAndCalc& Form) {
        FillGeneralDataMask(Form, QStringLiteral("LONGNAME"), QStringLiteral("BH ?"), QStringLiteral("Well"));
        Form.ButtonExecute->click();
    });
    ASSERT_FALSE(Protocol.isEmpty());
    EXPECT_EQ(Protocol[0], Format(GetText(2188), {3, QStringLiteral("BH ?")}));
    EXPECT_EQ(StoredGeneralValue(Database(), EditorProjectID, 2, QStringLiteral("LONGNAME")), QStringLiteral("Well"));
}

// ---- the layer-query method on every database system

class LayerQueryMethodTest : public ServerEditorTest {
protected:
    void SetUp() override {
        ServerEditorTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        LayerQuery = CreateRoot<TQClass_SVQ_LayerQuery>();
        LayerQuery->MakeSingleClausel(QStringLiteral("ABDBSEP3"), QString(), QStringLiteral("PETRO"),
                                      QStringLiteral("Sand"), QStringLiteral("S"), 0, 0, 0);
        TQClass_PrjDefItem* Item = nullptr;
        TQClass_Database* Db = nullptr;
        ASSERT_TRUE(Query().GetObjectPrjDefInfo(Db, Item, Items, Pool));
        Source = Query().ExecutedObjectQueryNeeded();
        ASSERT_NE(Source, nullptr);
    }
    int Run(TQClass_QQQuery* AErrors, quint16& ARunID) {
        return TQClass_QueryMethod_LayerQuery::Execute(Database(), *Source, Pool, *Items, *LayerQuery,
                                                       TSVQ_Operation::qlqo_class, 1, AErrors, QStringLiteral("Sands"),
                                                       1, ARunID);
    }
    // The stored runs: "QLQ_ID OP_TYPE OP_ID OP_OPT OP_COMMENT" each.
    QStringList Runs() {
        auto Table = CreateRoot<TQClass_Table>();
        Database().LAYERQUERIES_GetExecutedQueries(*Table);
        QStringList Rows;
        for (int r = 0; r < Table->RecordCount(); ++r) {
            QStringList Values;
            for (const char* Field : {"QLQ_ID", "OP_TYPE", "OP_ID", "OP_OPT", "OP_COMMENT"})
                Values << Table->GetRecord(r)->GetValue(QLatin1String(Field)).trimmed();
            Rows << Values.join(QLatin1Char(' '));
        }
        return Rows;
    }
    // The names of the run definitions in the node's list.
    QStringList RunDefinitions() const {
        QStringList Names;
        for (int i = 0; Items->Item(i); ++i)
            if (Items->Item(i)->Obj_Desc() == QLatin1String("QLQEXEC")) Names << Items->Item(i)->Obj_Name();
        return Names;
    }

    std::unique_ptr<TQClass_SVQ_LayerQuery> LayerQuery;
    TQClass_PrjDefItems* Items = nullptr;
    QString Pool;
    TQClass_QQQuery* Source = nullptr;
};

TEST_P(LayerQueryMethodTest, RunsAreStoredAndForeignObjectsGrouped) {
    auto Errors = CreateRoot<TQClass_QQQuery>();
    Errors->SetQueryExecuteType(TQQ_QueryExecuteType::qqqet_group);
    quint16 RunID = 0;
    EXPECT_EQ(Run(Errors.get(), RunID), 3);
    EXPECT_EQ(RunID, 1);
    TQClass_QQResultObjects& Grouped = *Errors->QueryResult()->Objects();
    ASSERT_EQ(Grouped.Count(), 3);
    EXPECT_EQ(Grouped.ResultObject(0)->VisName(), QStringLiteral("LOCTYPE: BH 1"));
    EXPECT_EQ(Runs(), QStringList({"1 1 1 1 Sands"}));
    EXPECT_EQ(RunDefinitions(), QStringList({"1"}));
    // the definition is stored: the list read again from the database holds it
    quint16 Second = 0;
    EXPECT_EQ(Run(nullptr, Second), 3);
    EXPECT_EQ(Second, 2);
    EXPECT_EQ(Runs().size(), 2);
    EXPECT_EQ(RunDefinitions(), QStringList({"1", "2"}));
}

// Run ids are 16 bits: after a stored 65535 the next run is refused before anything is written.
TEST_P(LayerQueryMethodTest, ANextIdAboveSixteenBitsIsRefused) {
    Database().LAYERQUERIES_PrepareTables(TDDLAction::tddl_CheckOrCreate);
    auto Stored = CreateRoot<TQClass_Table>();
    ASSERT_TRUE(Database().TABLE_SetStructureFromDatabaseStructure(QStringLiteral("QLQEXEC"), *Stored));
    TQClass_Record* Row = Stored->AppendRecord();
    Row->SetValue(QStringLiteral("QLQ_ID"), QStringLiteral("65535"));
    Row->SetValue(QStringLiteral("OP_TYPE"), QStringLiteral("1"));
    Database().Connection().InsertTableData(Database().Connection().QDO_GetPrefixTabName(QStringLiteral("QLQ_EXECUTE")),
                                            *Stored, true);
    quint16 RunID = 7;
    try {
        Run(nullptr, RunID);
        ADD_FAILURE() << "the run was not refused";
    } catch (const EQuarvoError& E) {
        EXPECT_TRUE(E.Message.contains(Format(GetText(2346), {GetText(4084), QStringLiteral("QLQEXEC"), 65536})))
            << E.Message.toStdString();
    }
    EXPECT_EQ(RunID, 0);
    EXPECT_EQ(Runs().size(), 1);
    EXPECT_TRUE(RunDefinitions().isEmpty());
}

// The general-data search and replace saves what it changed, on every system.
class GeneralDataReplaceTest : public ServerEditorTest {};

TEST_P(GeneralDataReplaceTest, EmptyEntriesAreFilledAndStored) {
    TQClass_QQQuery* Source = Query().ExecutedObjectQueryNeeded();
    ASSERT_NE(Source, nullptr);
    TStringList Lines;
    int WriteProtected = -1;
    TLTO_TabSet Tabs;
    Tabs.Include(1);
    EXPECT_EQ(TQClass_QueryMethod_SearchAndReplace::Execute(Database(), *Source, QStringLiteral("QVBHEAD"),
                                                            QStringLiteral("RIGTYPE"), QStringLiteral("* *"),
                                                            QStringLiteral("Rig B"), Tabs, Lines, WriteProtected, true),
              3);
    EXPECT_EQ(WriteProtected, 0);
    EXPECT_EQ(Lines.Count(), 3);
    for (int Number = 1; Number <= 3; ++Number)
        EXPECT_EQ(StoredGeneralValue(Database(), EditorProjectID, Number, QStringLiteral("RIGTYPE")),
                  QStringLiteral("Rig B"));
    // a second run over filled entries finds nothing empty
    EXPECT_EQ(TQClass_QueryMethod_SearchAndReplace::Execute(Database(), *Source, QStringLiteral("QVBHEAD"),
                                                            QStringLiteral("RIGTYPE"), QStringLiteral("* *"),
                                                            QStringLiteral("Rig C"), Tabs, Lines, WriteProtected, true),
              0);
}

INSTANTIATE_TEST_SUITE_P(Systems, GeneralDataReplaceTest, ::testing::Values("SQLite", "PG", "MySQL", "FB"),
                         [](const ::testing::TestParamInfo<const char*>& AInfo) { return std::string(AInfo.param); });

INSTANTIATE_TEST_SUITE_P(Systems, LayerQueryMethodTest, ::testing::Values("SQLite", "PG", "MySQL", "FB"),
                         [](const ::testing::TestParamInfo<const char*>& AInfo) { return std::string(AInfo.param); });

} // namespace
} // namespace quarvo::test
