// The query parameter dialog and the query sequence dialog on a closed connection of the default kind: the rows
// built from the parameter conditions of a template on the data type ABC, what OK writes into the conditions, the
// refusals that keep the dialog open, and the chain the sequence dialog stores.
#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "core/TQ_Quarvo.h"
#include "core/TQClass_StringList.h"
#include "database/TQDOBASDatabase.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "definitions/TQClass_QQWhere.h"
#include "exchange/publications/DLG_Query_InputParams.h"
#include "exchange/publications/DLG_Query_Sequence.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQSingleQuery.h"
#include "queries/sql/IQuarvoQueryDatabase.h"
#include "queries/sql/TQClass_QQQueryHelper.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/TQuarvoUIHandler.h"
#include "support/PropertiesDialogRunner.h"
#include "support/QuarvoTest.h"
#include "support/RegisteredHooks.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_ParameterViews.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/UnitCatalogueFixture.h"
#include "ui/controls/QuarvoEditControls.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

using namespace quarvo;
using namespace quarvo::test;

namespace {

const QString Table = QStringLiteral("QUARVO_MES_ABCTAB01");
const QString USCustomary = QStringLiteral("US");
QString CurrentSystem;
QString ReadCurrentSystem() {
    return CurrentSystem;
}

// A closed connection with a measurement description that knows the data type ABC.
class ParamQueryDatabase : public TQ_Quarvo, public IQuarvoQueryDatabase {
    QUARVO_CLASS(ParamQueryDatabase, TQ_Quarvo)
public:
    TQDOBASDatabase& QueryConnection() const override { return *FConnection; }
    QString QueryDatabaseName() const override { return QStringLiteral("MYDB"); }
    const TQClass_ObjectTypeDefinitions* QueryObjectTypeDefinitions() const override { return Definitions.get(); }
    const TQClass_MeasurementDescription* QueryMeasurementDescription() const override { return Measurements.get(); }
    const TQClass_TableStructure* QueryOwnStructure(const QString&) const override { return nullptr; }
    bool QueryIsHiddenProject(const QString&) const override { return false; }
    QString QueryProjectGUID(const QString&) const override { return {}; }
    void QueryLoadDictionaries(TStringList&, TDictionaryLoadOptions) override {}
    bool QueryCheckConfigConditions(const TQClass_StringList&) const override { return true; }

    std::unique_ptr<TQClass_ObjectTypeDefinitions> Definitions = CreateRoot<TQClass_ObjectTypeDefinitions>();
    std::unique_ptr<TQClass_MeasurementDescription> Measurements = CreateRoot<TQClass_MeasurementDescription>();

private:
    std::unique_ptr<TQDOBASDatabase> FConnection =
        std::make_unique<TQDOBASDatabase>(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("MYDB"));
};
QUARVO_CLASS_IMPL(ParamQueryDatabase)

class QueryParamsDialogTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        if (!QuarvoSystemStructures) CreateSystemStructures();
        // DEPTH is stored in metres and shown in feet in the US customary system.
        InstallMetreFootUnits();
        CurrentSystem = USCustomary;
        Reader = std::make_unique<ScopedValue<QString (*)()>>(QuarvoCurrentUnitSystemReader, &ReadCurrentSystem);
        auto* type = Database->Measurements->DataTypes()->AddClassToCollection<TQClass_MeasurementDataType>();
        type->SetDescriptor(QStringLiteral("ABC"));
        auto* group = type->MeasurementParameterGroups()->AddClassToCollection<TQClass_MeasurementParameterGroup>();
        group->SetDescriptor(QStringLiteral("G1"));
        quint32 id = 0;
        for (const auto& [name, letter] : {std::pair{"NAME", "C"}, {"DEPTH", "N"}, {"SMPDATE", "D"}, {"SOIL", "C"}}) {
            TQClass_FieldDef* field = group->ParamDefs()->AddField(QLatin1String(name), QLatin1String(letter), 10, 2);
            field->SetField_Grp(QStringLiteral("G1"));
            field->SetField_Cnt(quint16(group->ParamDefs()->Count()));
            field->SetParam_ID(++id);
        }
        // SOIL is chosen from the long texts of a list of codes
        TQClass_FieldDef* soil = group->ParamDefs()->FindFieldDef(QStringLiteral("SOIL"));
        soil->SetField_Dic(QStringLiteral("%IMDSOIL"));
        soil->SetDictionaryInputType(TVAL_InpFldType::TVKK_NoEditC);
        TQClass_FieldDef* depth = group->ParamDefs()->FindFieldDef(QStringLiteral("DEPTH"));
        depth->SetField_Unit(QStringLiteral("m"));
        auto* view = depth->Field_ParameterViews()->AddClassToCollection<TQClass_ParameterView>();
        view->SetUnitSymbol(QStringLiteral("ft"));
        view->UnitSystems()->AddString(USCustomary);
        Query->SetQueryName(QStringLiteral("Q"));
        Single.SetQueryName(QStringLiteral("S"));
        Single.SetQueryType(TQQ_SingleQueryType::qqsqt_UserTemplate);
    }
    void TearDown() override {
        ExecModalHandler = nullptr;
        Reader.reset();
        QuarvoTest::TearDown();
    }
    TQClass_QQAnd& Condition(const char* AField, const char* ACondition, bool ARequired = true, int AGroup = 0,
                             TQClass_QQSingleQuery* ASingle = nullptr) {
        TQClass_QQWhere& where = *(ASingle ? ASingle : &Single)->Where();
        while (where.Count() <= AGroup) where.AddOr();
        const QString field = QString::fromLatin1(AField);
        return *where.Or(AGroup)->AddAnd(field.contains(QLatin1Char('.')) ? field : Table + QLatin1Char('.') + field,
                                         QString::fromLatin1(ACondition), ARequired);
    }
    // A dialog on the single query with its rows built.
    std::unique_ptr<TDlgGetQueryPars> Dialog() {
        auto dialog = std::make_unique<TDlgGetQueryPars>();
        dialog->SingleQuery = &Single;
        dialog->ActDB = Database.get();
        dialog->BuildRows();
        return dialog;
    }
    static QLineEdit* Edit(QWidget& ADialog, const QString& AName) {
        auto* edit = ADialog.findChild<QLineEdit*>(AName);
        EXPECT_TRUE(edit) << AName.toStdString();
        return edit;
    }
    // Runs the entry with a handler that types the values into the rows and presses OK (AOK false: Cancel);
    // messages are recorded and answered with MessageAnswer.
    bool Enter(const QStringList& AValues, bool AOK = true, TQClass_QQSingleQuery* ASingle = nullptr) {
        ExecModalHandler = [&, AValues, AOK](QDialog& D) {
            auto* dialog = qobject_cast<TDlgGetQueryPars*>(&D);
            if (!dialog) {
                Messages << MessageRecord(D);
                return MessageAnswer;
            }
            ++Dialogs;
            if (!AOK) return mrCancel;
            for (int i = 0; i < AValues.size(); ++i)
                if (auto* edit = qobject_cast<QLineEdit*>(dialog->EditHolder()[size_t(i)])) edit->setText(AValues[i]);
            dialog->ButtonOKClick();
            return dialog->result();
        };
        return ExecuteInputQueryParams(Database.get(), ASingle ? ASingle : &Single);
    }

    std::unique_ptr<ScopedValue<QString (*)()>> Reader;
    std::unique_ptr<ParamQueryDatabase> Database = CreateRoot<ParamQueryDatabase>();
    std::unique_ptr<TQClass_QQQuery> Query = CreateRoot<TQClass_QQQuery>();
    TQClass_QQSingleQuery& Single = *Query->Queries()->SingleQueries()->AddSingleQuery();
    QStringList Messages;
    int MessageAnswer = mrNo;
    int Dialogs = 0;
};

TEST_F(QueryParamsDialogTest, RowsShowRequiredRedOptionalBlueAndIntervalsWithTheirSpinEdit) {
    Condition("NAME", "= :?");
    Condition("DEPTH", "<= :?", false);
    TQClass_QQAnd& interval = Condition("DEPTH", ">=:?", true, 1);
    interval.SetAddDistanceValue(true);
    interval.SetDistanceValue(25);
    Condition("CODE", "= 'A'", true, 1);
    auto dialog = Dialog();

    ASSERT_EQ(dialog->EC, 3);
    const auto labelColor = [&](int ARow) {
        const QWidget* label = dialog->findChild<QLabel*>(QStringLiteral("L%1").arg(ARow));
        return label ? label->palette().color(QPalette::WindowText) : QColor();
    };
    // "If", NAME, "And", DEPTH, "Or", the interval, "And", the plain condition.
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("L0"))->text(), GetText(2400));
    EXPECT_EQ(labelColor(1), QColor(Qt::red));
    EXPECT_EQ(labelColor(3), QColor(Qt::blue));
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("L3"))->text(), QStringLiteral("DEPTH [ft]  "));
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("L4"))->text(), GetText(2401));
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("L7"))->text(), Table + QStringLiteral(".CODE  = 'A'"));
    EXPECT_EQ(labelColor(7), QColor(Qt::black));

    EXPECT_EQ(Edit(*dialog, QStringLiteral("O0"))->text(), QStringLiteral("= "));
    EXPECT_EQ(Edit(*dialog, QStringLiteral("E0"))->width(), 250);
    QLineEdit* intervalOperator = Edit(*dialog, QStringLiteral("O2"));
    EXPECT_EQ(intervalOperator->text(), QStringLiteral("="));
    EXPECT_FALSE(intervalOperator->isEnabled());
    EXPECT_EQ(Edit(*dialog, QStringLiteral("E2"))->width(), 130);
    auto* spin = dialog->findChild<TQuarvoSpinEdit*>(QStringLiteral("EDist2"));
    ASSERT_TRUE(spin);
    EXPECT_DOUBLE_EQ(spin->Value(), 25);
    EXPECT_EQ(interval.DistanceEdit, spin);
    EXPECT_TRUE(dialog->findChild<QLabel*>(QStringLiteral("LDis2")));
    EXPECT_FALSE(dialog->findChild<QWidget*>(QStringLiteral("EDist0")));
    // The columns follow the widest parameter label.
    EXPECT_EQ(Edit(*dialog, QStringLiteral("E0"))->x() - Edit(*dialog, QStringLiteral("O0"))->x(), 70);
    EXPECT_EQ(spin->x() - Edit(*dialog, QStringLiteral("E2"))->x(), 170);
}

TEST_F(QueryParamsDialogTest, OKGivesEveryValueTypedSoNoValueBecomesStatementText) {
    struct Case {
        const char* Field;
        const char* Operator;
        const char* Typed;
        QVariant Bound;
        const char* FinalOperator;
        const char* Shown;
    };
    const QString hostile = QStringLiteral("x'); DROP TABLE QUARVO_LOC_LOCREG; --");
    const Case cases[] = {
        {"NAME", "=", "x'); DROP TABLE QUARVO_LOC_LOCREG; --", hostile, "=",
         "='x''); DROP TABLE QUARVO_LOC_LOCREG; --'"},
        {"NAME", "like", "BH%", QStringLiteral("BH%"), "like ", "like 'BH%'"},
        {"NAME", "IN", "('BH 1', 'B''H')", QVariantList{QStringLiteral("BH 1"), QStringLiteral("B'H")}, "IN",
         "IN('BH 1', 'B''H')"},
        // A list of numbers of a field with a unit is passed as typed.
        {"DEPTH", "IN", "(1, 2.5)", QVariantList{1, 2.5}, "IN", "IN(1, 2.5)"},
        // 1.5 ft typed with a comma, stored in metres.
        {"DEPTH", ">", "1,5", 0.4572, ">", ">0.4572"},
        {"SMPDATE", ">=", "03.02.2024", QDate(2024, 2, 3), ">=", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed);
        Single.Where()->FreeAll();
        TQClass_QQAnd& condition = Condition(c.Field, "= :?");
        auto dialog = Dialog();
        Edit(*dialog, QStringLiteral("O0"))->setText(QLatin1String(c.Operator));
        Edit(*dialog, QStringLiteral("E0"))->setText(QString::fromUtf8(c.Typed));
        dialog->ButtonOKClick();
        EXPECT_EQ(dialog->result(), mrOk);
        if (c.Bound.typeId() == QMetaType::Double) {
            EXPECT_NEAR(condition.FinalValue.toDouble(), c.Bound.toDouble(), 1e-9);
        } else {
            EXPECT_EQ(condition.FinalValue, c.Bound);
        }
        EXPECT_EQ(condition.FinalOperator, QLatin1String(c.FinalOperator));
        EXPECT_EQ(condition.LastParamValue(), condition.RuntimeParam);
        if (c.Shown) {
            EXPECT_EQ(condition.FinalCondition, QLatin1String(c.Shown));
        }
    }
}

// A long text chosen from the dictionary stays the condition's value, shown again next time; the condition searches
// its code. A text that is no long text of the dictionary is searched as typed.
TEST_F(QueryParamsDialogTest, AChosenLongTextIsKeptAsTheValueAndItsCodeIsSearched) {
    delete QuarvoDictionaryRegistration;
    QuarvoDictionaryRegistration = CreateRoot<TQClass_DictionaryRegistration>().release();
    auto soils = CreateRoot<TQClass_Dictionary>();
    soils->Description()->SetDescriptor(QStringLiteral("%IMDSOIL"));
    soils->Codes()->CODE_Add(QStringLiteral("T"), QStringLiteral("Clay"), QString());
    soils->Codes()->CODE_Add(QStringLiteral("S"), QStringLiteral("Sand"), QString());
    soils->REFRESH_CodesRuntimes();
    QuarvoDictionaryRegistration->AddLoadedDictionary(std::move(soils));
    const struct {
        const char* Typed;
        const char* Searched;
    } cases[] = {{"Clay", "T"}, {"Silt", "Silt"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed);
        Single.Where()->FreeAll();
        TQClass_QQAnd& condition = Condition("SOIL", "= :?");
        auto dialog = Dialog();
        EXPECT_EQ(dialog->ECFld()[0].InputType, TVAL_InpFldType::TVKK_NoEditC);
        auto* box = qobject_cast<QComboBox*>(dialog->EditHolder()[0]);
        ASSERT_TRUE(box);
        ASSERT_TRUE(box->lineEdit());
        box->lineEdit()->clear();
        QTest::keyClicks(box->lineEdit(), QLatin1String(c.Typed));
        dialog->ButtonOKClick();
        EXPECT_EQ(dialog->result(), mrOk);
        EXPECT_EQ(condition.RuntimeParam, QLatin1String(c.Typed));
        EXPECT_EQ(condition.LastParamValue(), QLatin1String(c.Typed));
        EXPECT_EQ(condition.FinalValue, QVariant(QString::fromLatin1(c.Searched)));
    }
}

TEST_F(QueryParamsDialogTest, RefusalsFocusTheirControlAndKeepTheDialogOpen) {
    TQClass_QQAnd& first = Condition("NAME", "= :?");
    Condition("NAME", "= :?");
    Condition("DEPTH", "> :?");
    struct Case {
        const char* Operator;
        const char* Value;
        const char* Depth;
        quint16 Error;
        const char* Focused;
    };
    const Case cases[] = {{"", "A", "1", 7992, "O1"}, {"=", "", "1", 7993, "E1"}, {"=", "A", "deep", 0, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Error);
        auto dialog = Dialog();
        Edit(*dialog, QStringLiteral("E0"))->setText(QStringLiteral("first"));
        Edit(*dialog, QStringLiteral("O1"))->setText(QLatin1String(c.Operator));
        Edit(*dialog, QStringLiteral("E1"))->setText(QLatin1String(c.Value));
        Edit(*dialog, QStringLiteral("E2"))->setText(QLatin1String(c.Depth));
        if (c.Error) {
            try {
                dialog->ButtonOKClick();
                ADD_FAILURE() << "no refusal";
            } catch (const EQuarvoError& E) {
                EXPECT_EQ(E.QDError(), c.Error);
            }
            EXPECT_EQ(dialog->focusWidget(), Edit(*dialog, QLatin1String(c.Focused)));
        } else {
            // A required number that does not read.
            EXPECT_THROW(dialog->ButtonOKClick(), EConvertError);
        }
        EXPECT_EQ(dialog->result(), mrNone);
        // The rows before the failing one have been written.
        EXPECT_EQ(first.RuntimeParam, QStringLiteral("first"));
    }
    // A value list that does not read is refused as the query layer refuses it.
    Single.Where()->FreeAll();
    Condition("NAME", "IN :?");
    auto dialog = Dialog();
    Edit(*dialog, QStringLiteral("E0"))->setText(QStringLiteral("(SELECT NAME FROM T)"));
    EXPECT_THROW(dialog->ButtonOKClick(), EQuarvoError);
    EXPECT_EQ(dialog->result(), mrNone);
}

TEST_F(QueryParamsDialogTest, TheEntryAsksOnlyForQueriesAndChecksWhatIsLeft) {
    // A single query outside a query needs no dialog.
    auto alone = CreateRoot<TQClass_QQSingleQuery>();
    Condition("NAME", "= :?", true, 0, alone.get());
    EXPECT_TRUE(Enter({}, true, alone.get()));
    EXPECT_EQ(Dialogs, 0);

    TQClass_QQAnd& depth = Condition("DEPTH", "> :?", false);
    // Cancel runs nothing.
    EXPECT_FALSE(Enter({}, false));
    // An optional number left empty drops out of the clause; with nothing left the user decides (text 1913).
    EXPECT_FALSE(Enter({QString()}));
    ASSERT_EQ(Messages.size(), 1);
    EXPECT_EQ(Messages[0], GetText(2370) + QLatin1Char('|') + GetText(1913).simplified());
    EXPECT_TRUE(depth.RuntimeParam.isEmpty());
    MessageAnswer = mrYes;
    EXPECT_TRUE(Enter({QString()}));
    // With a value the condition restricts and nobody is asked.
    Messages.clear();
    EXPECT_TRUE(Enter({QStringLiteral("2")}));
    EXPECT_TRUE(Messages.isEmpty());
    EXPECT_TRUE(Single.Where()->GetWhereClausel({TQQ_QueryBuildSQLOption::qbusqlo_Execute}, false).contains(
        QStringLiteral("DEPTH")));

    // A dialog that closes with OK while a required parameter is still open raises text 2511.
    Condition("NAME", "= :?");
    Single.Where()->ClearParams();
    ExecModalHandler = [](QDialog&) { return mrOk; };
    try {
        ExecuteInputQueryParams(Database.get(), &Single);
        ADD_FAILURE() << "no error";
    } catch (const EQuarvoError& E) {
        EXPECT_EQ(E.QDError(), 2511);
    }
}

class QuerySequenceDialogTest : public QueryParamsDialogTest {
protected:
    void SetUp() override {
        QueryParamsDialogTest::SetUp();
        Condition("NAME", "= :?");
        Second.SetQueryName(QStringLiteral("Plain"));
        Condition("NAME", "= 'A'", true, 0, &Second);
        Third.SetQueryName(QStringLiteral("Third"));
    }
    static QStringList Names(const TQClass_QQSingleQueries& AList) {
        QStringList names;
        for (int i = 0; i < AList.Count(); ++i) names << AList.SingleQuery(i)->QueryName();
        return names;
    }
    // Selects the available query at the row and adds it.
    static void Add(TDlg_Query_Sequence& ADialog, int ARow) {
        ADialog.LVAVQueries->setCurrentRow(ARow);
        ADialog.Btn_AddClick();
    }
    static void SelectUsed(TDlg_Query_Sequence& ADialog, std::initializer_list<int> ARows) {
        ADialog.LVUsedQueries->clearSelection();
        for (int row : ARows) ADialog.LVUsedQueries->item(row)->setSelected(true);
    }

    TQClass_QQSingleQuery& Second = *Query->Queries()->SingleQueries()->AddSingleQuery();
    TQClass_QQSingleQuery& Third = *Query->Queries()->SingleQueries()->AddSingleQuery();
};

TEST_F(QuerySequenceDialogTest, AddingAsksParametersAndTheChainIsOrderedAndStoredOnOK) {
    int answer = mrCancel;
    QStringList asked;
    ExecModalHandler = [&](QDialog& D) {
        if (auto* params = qobject_cast<TDlgGetQueryPars*>(&D)) {
            asked << params->SingleQuery->QueryName();
            if (answer != mrOk) return answer;
            qobject_cast<QLineEdit*>(params->EditHolder()[0])->setText(QStringLiteral("BH 1"));
            params->ButtonOKClick();
            return params->result();
        }
        Messages << MessageRecord(D);
        return mrOk;
    };
    TDlg_Query_Sequence dialog;
    dialog.Query = Query.get();
    dialog.DB = Database.get();
    dialog.ShowQuery();
    EXPECT_EQ(dialog.LVAVQueries->count(), 3);

    // OK with an empty chain keeps the dialog open.
    dialog.ButtonOKClick();
    EXPECT_EQ(Messages, QStringList{GetText(2512) + QLatin1Char('|') + GetText(2121)});
    EXPECT_EQ(dialog.result(), mrNone);

    // A query with parameters whose dialog is cancelled is not added; one without parameters is added at once.
    Add(dialog, 0);
    EXPECT_EQ(asked, QStringList{QStringLiteral("S")});
    EXPECT_EQ(dialog.WorkSequenceQueries()->Count(), 0);
    Add(dialog, 1);
    Add(dialog, 2);
    answer = mrOk;
    Add(dialog, 0);
    EXPECT_EQ(asked.size(), 2);
    EXPECT_EQ(Names(*dialog.WorkSequenceQueries()), (QStringList{"Plain", "Third", "S"}));
    // The copy finds its query.
    EXPECT_EQ(ParentQueryOf(*dialog.WorkSequenceQueries()->SingleQuery(2)), Query.get());

    SelectUsed(dialog, {2});
    dialog.LVUsedQueriesChange();
    EXPECT_TRUE(dialog.Btn_Work->isEnabled());
    dialog.Btn_UPClick();
    dialog.Btn_UPClick();
    dialog.Btn_UPClick();
    EXPECT_EQ(Names(*dialog.WorkSequenceQueries()), (QStringList{"S", "Plain", "Third"}));
    SelectUsed(dialog, {0, 1});
    dialog.Btn_DownClick();
    EXPECT_EQ(Names(*dialog.WorkSequenceQueries()), (QStringList{"Third", "S", "Plain"}));
    dialog.LVUsedQueriesChange();
    EXPECT_FALSE(dialog.Btn_Work->isEnabled());

    // Nothing reaches the query before OK.
    EXPECT_EQ(Query->Queries()->SequenceQueries()->Count(), 0);
    dialog.ButtonOKClick();
    EXPECT_EQ(dialog.result(), mrOk);
    EXPECT_EQ(Names(*Query->Queries()->SequenceQueries()), (QStringList{"Third", "S", "Plain"}));
    const TQClass_QQAnd* stored = Query->Queries()->SequenceQueries()->SingleQuery(1)->Where()->Or(0)->Ands()->And(0);
    EXPECT_EQ(stored->LastParamValue(), QStringLiteral("BH 1"));
}

TEST_F(QuerySequenceDialogTest, TheBridgeReachesBothDialogsExceptWhileSilent) {
    RestoreRegisteredHooks();
    BindUIHandler(QuarvoUIBridge());
    int shown = 0;
    ExecModalHandler = [&](QDialog& D) {
        shown += qobject_cast<TDlg_Query_Sequence*>(&D) || qobject_cast<TDlgGetQueryPars*>(&D);
        return mrCancel;
    };
    EXPECT_FALSE(QuarvoUIBridge().UIOnQuerySequence(Database.get(), Query.get()));
    EXPECT_FALSE(QuarvoUIBridge().UIOnInputQueryParams(Database.get(), &Single));
    EXPECT_EQ(shown, 2);
    const ScopedValue<bool> silent(SilentAutomation, true);
    EXPECT_FALSE(QuarvoUIBridge().UIOnInputQueryParams(Database.get(), &Single));
    EXPECT_EQ(shown, 2);
    QuarvoUIBridge() = TQuarvoUIBridge();
}

TEST_F(QuerySequenceDialogTest, CancelLeavesTheChainUnchanged) {
    Query->Queries()->SequenceQueries()->AddClassCopyToCollection(&Second);
    ExecModalHandler = [](QDialog& D) {
        auto* dialog = qobject_cast<TDlg_Query_Sequence*>(&D);
        if (!dialog) return mrOk;
        EXPECT_EQ(dialog->LVUsedQueries->count(), 1);
        dialog->LVAVQueries->setCurrentRow(2);
        dialog->Btn_AddClick();
        // Escape acts as Cancel.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(dialog, &escape);
        return dialog->result();
    };
    EXPECT_FALSE(ExecuteQuerySequence(Database.get(), Query.get()));
    EXPECT_EQ(Names(*Query->Queries()->SequenceQueries()), QStringList{QStringLiteral("Plain")});
}

} // namespace
