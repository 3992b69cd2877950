/*
 * Checks the dialog in which a user picks a unit for a field: which units it offers, how it marks
 * them and what it writes back. SetUp builds a small unit catalogue and a field; the modal handler
 * first records the list and the OK button as the dialog opens, then lets the test's Answer select
 * a row and press a button. The same dialog serves two targets, a field definition with separate
 * user-unit members and a comparison list field whose own unit and decimals are replaced.
 */
#include "shell/TDlgSelectUserEditUnit.h"

#include "definitions/QuarvoSystemLibrary.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "support/QuarvoTest.h"
#include "tables/TQClass_CompLists.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_ParameterViews.h"
#include "tables/TQClass_QUnitSystem.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QImage>
#include <QLabel>
#include <QMap>
#include <QRegularExpression>
#include <QTest>

#include <functional>

using namespace quarvo;

namespace {

// A unit catalogue of lengths (m, cm, mm, km) and masses (g), and a field in "m" with 2 decimals and a display
// unit "cm" with 1 decimal.
class EditUnitTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        auto system = CreateRoot<TQClass_QUnitSystem>();
        const auto addGroup = [&](const char* AName, std::initializer_list<std::pair<const char*, const char*>> AUnits) {
            auto* group = system->UnitGroups()->AddClassToCollection<TQClass_QUnitSystem_UnitsGroup>();
            group->NameLocalizeStrings()->SetString(TResourceLanguage::gstr_english, QLatin1String(AName));
            for (const auto& [symbol, expression] : AUnits) {
                auto* unit = group->Units()->AddClassToCollection<TQClass_QUnitSystem_Unit>();
                unit->SymbolLocalizeStrings()->SetString(TResourceLanguage::gstr_german, QString::fromUtf8(symbol));
                unit->NameLocalizeStrings()->SetString(TResourceLanguage::gstr_english, QString::fromUtf8(symbol) + QStringLiteral(" unit"));
                unit->SetExpression(QLatin1String(expression));
            }
        };
        // A unit with an empty expression is the base of its group and the others are given by it,
        // so 1 km is 1000 m. Mass is there to show that a field in "m" is offered nothing from
        // another group.
        addGroup("Length", {{"m", ""}, {"cm", "0.01*m"}, {"mm", "0.001*m"}, {"km", "1000*m"}});
        addGroup("Mass", {{"g", ""}});
        // Sorting and the symbol index come after the last unit is added, so that both cover the
        // whole catalogue; release() then hands it to the global pointer.
        system->DoSort();
        system->BuildSymbolDictionary();
        QuarvoUnitSystem = system.release();

        Field = CreateRoot<TQClass_FieldDef>();
        Field->SetField_Type(QStringLiteral("N"));
        Field->SetField_Len(20);
        Field->SetField_Dec(2);
        Field->SetField_Unit(QStringLiteral("m"));
        auto* view = Field->Field_ParameterViews()->AddClassToCollection<TQClass_ParameterView>();
        view->SetUnitSymbol(QStringLiteral("cm"));
        view->SetViewDecimals(1);

        ExecModalHandler = [this](QDialog& D) {
            auto* dialog = qobject_cast<TDlgSelectUserEditUnit*>(&D);
            // EXPECT with a return of its own, since ASSERT cannot be used in a lambda that
            // returns a value.
            EXPECT_NE(dialog, nullptr);
            if (!dialog) return mrNone;
            Rows.clear();
            // A row reads symbol/decimals/kind: "m/2/1" is the field's own unit, "cm/1/2" a
            // display unit with 1 decimal, and other units have an empty kind. Taken before Answer
            // runs, so Rows and OkEnabled show the state on opening.
            for (TQuarvoCxTreeListNode* node : dialog->UnitList->AllNodes())
                Rows << node->Texts(1) + QLatin1Char('/') + node->Texts(2) + QLatin1Char('/') + node->Texts(3);
            OkEnabled = dialog->ButtonOK->isEnabled();
            if (Answer) Answer(*dialog);
            return dialog->result();
        };
    }
    // Selects the row of the symbol; false when there is none.
    static bool Select(TDlgSelectUserEditUnit& D, const QString& ASymbol) {
        for (TQuarvoCxTreeListNode* node : D.UnitList->AllNodes())
            if (node->Texts(1) == ASymbol) {
                // Drops a former selection first, so the dialog sees just the new row when a test
                // selects several in turn.
                D.UnitList->clearSelection();
                node->SetSelected(true);
                return true;
            }
        return false;
    }
    std::unique_ptr<TQClass_FieldDef> Field;
    std::function<void(TDlgSelectUserEditUnit&)> Answer;
    QStringList Rows;
    bool OkEnabled = true;
};

} // namespace

TEST_F(EditUnitTest, ListsUnitsByKindAndWritesTheChoiceOnOk) {
    // Start values are the opposite of what is expected, so a check that was not reached fails.
    bool decimalsForDatabase = true, decimalsForConfigured = true, decimalsForOther = false;
    Answer = [&](TDlgSelectUserEditUnit& D) {
        ASSERT_TRUE(Select(D, QStringLiteral("m")));
        decimalsForDatabase = D.ED_Dec->isEnabled();
        ASSERT_TRUE(Select(D, QStringLiteral("cm")));
        decimalsForConfigured = D.ED_Dec->isEnabled();
        EXPECT_EQ(D.ED_Dec->IntValue(), 1);
        ASSERT_TRUE(Select(D, QStringLiteral("mm")));
        decimalsForOther = D.ED_Dec->isEnabled();
        // Decimals can be entered here because "mm" is neither the field's own unit nor a
        // configured one; those two bring their decimals along, 2 and 1.
        D.ED_Dec->SetValue(1);
        QTest::mouseClick(D.ButtonOK, Qt::LeftButton);
    };
    EXPECT_TRUE(ExecuteSelectUserEditUnit(Field.get()));
    EXPECT_EQ(Rows.size(), 4) << Rows.join(QLatin1Char(' ')) << " (no unit of another group)";
    EXPECT_TRUE(Rows.contains(QStringLiteral("m/2/1")));
    EXPECT_TRUE(Rows.contains(QStringLiteral("cm/1/2")));
    EXPECT_EQ(Rows.filter(QRegularExpression(QStringLiteral("^(mm|km)/\\d+/$"))).size(), 2) << Rows.join(QLatin1Char(' '));
    EXPECT_FALSE(OkEnabled) << "nothing selected yet";
    EXPECT_FALSE(decimalsForDatabase);
    EXPECT_FALSE(decimalsForConfigured);
    EXPECT_TRUE(decimalsForOther);
    EXPECT_EQ(Field->UserEditUnitSymbol, QStringLiteral("mm"));
    EXPECT_EQ(Field->UserEditUnitDecimals, 1);
}

TEST_F(EditUnitTest, RowsShowTheColourOfTheirKind) {
    QMap<QString, QColor> colours;
    Answer = [&](TDlgSelectUserEditUnit& D) {
        // The list must be laid out and painted at a real size before a pixel can be read; grab()
        // and visualRect() both use the viewport's coordinates.
        D.resize(541, 445);
        D.show();
        const QImage image = D.UnitList->viewport()->grab().toImage();
        for (TQuarvoCxTreeListNode* node : D.UnitList->AllNodes()) {
            const QRect cell = D.UnitList->visualRect(D.UnitList->IndexOfNode(node));
            colours[node->Texts(1)] = QColor(image.pixel(cell.right() - 2, cell.center().y()));
        }
        D.hide();
    };
    ExecuteSelectUserEditUnit(Field.get());
    // value() gives an invalid colour for a symbol that had no row, so a missing row fails here
    // too.
    EXPECT_EQ(colours.value(QStringLiteral("m")), UserEditUnitColorDatabase);
    EXPECT_EQ(colours.value(QStringLiteral("cm")), UserEditUnitColorConfigured);
    // Further units alternate between the legend colour (odd rows) and white: km is row 1, mm row 3.
    EXPECT_EQ(colours.value(QStringLiteral("km")), UserEditUnitColorOther);
    EXPECT_EQ(colours.value(QStringLiteral("mm")), UserEditUnitColorOther);
}

TEST_F(EditUnitTest, DatabaseUnitClearsTheChoiceWithoutAUnitSystem) {
    // An earlier choice must be there for the test to show that it is cleared: the field's own
    // unit needs no user unit, so symbol and decimals go back to empty and 0.
    Field->UserEditUnitSymbol = QStringLiteral("mm");
    Field->UserEditUnitDecimals = 3;
    Answer = [](TDlgSelectUserEditUnit& D) {
        ASSERT_TRUE(Select(D, QStringLiteral("m")));
        QTest::mouseClick(D.ButtonOK, Qt::LeftButton);
    };
    EXPECT_TRUE(ExecuteSelectUserEditUnit(Field.get()));
    EXPECT_EQ(Field->UserEditUnitSymbol, QString());
    EXPECT_EQ(Field->UserEditUnitDecimals, 0);

    CurrentUnitSystem = QStringLiteral("{0F0E2C4E-0000-4000-8000-000000000001}");
    // Runs the same Answer; picking "m" now stores it with the field's own 2 decimals.
    EXPECT_TRUE(ExecuteSelectUserEditUnit(Field.get()));
    EXPECT_EQ(Field->UserEditUnitSymbol, QStringLiteral("m")) << "with a unit system the database unit is a choice";
    EXPECT_EQ(Field->UserEditUnitDecimals, 2);

    // Cancel writes nothing.
    Answer = [](TDlgSelectUserEditUnit& D) {
        ASSERT_TRUE(Select(D, QStringLiteral("km")));
        QTest::mouseClick(D.ButtonCancel, Qt::LeftButton);
    };
    EXPECT_FALSE(ExecuteSelectUserEditUnit(Field.get()));
    EXPECT_EQ(Field->UserEditUnitSymbol, QStringLiteral("m"));
}

TEST_F(EditUnitTest, FieldWithoutUnitGivesAnEmptyList) {
    Field->SetField_Unit(QString());
    bool okAfterClick = true;
    Answer = [&](TDlgSelectUserEditUnit& D) {
        // OK is disabled without a selection and there is no row to select, so the click has no
        // effect; the result is read before Cancel sets its own.
        QTest::mouseClick(D.ButtonOK, Qt::LeftButton);
        okAfterClick = D.result() == mrOk;
        QTest::mouseClick(D.ButtonCancel, Qt::LeftButton);
    };
    EXPECT_FALSE(ExecuteSelectUserEditUnit(Field.get()));
    EXPECT_TRUE(Rows.isEmpty());
    EXPECT_FALSE(OkEnabled);
    EXPECT_FALSE(okAfterClick);
}

TEST_F(EditUnitTest, AComparisonListFieldTakesSymbolAndDecimalsOfTheChoice) {
    auto field = CreateRoot<TQClass_CompListField>();
    field->SetFieldUnitSymbol(QStringLiteral("m"));
    field->SetDecimals(2);
    QString hint;
    bool decimalsForDatabase = true;
    Answer = [&](TDlgSelectUserEditUnit& D) {
        hint = D.LBHint->text();
        ASSERT_TRUE(Select(D, QStringLiteral("m")));
        decimalsForDatabase = D.ED_Dec->isEnabled();
        ASSERT_TRUE(Select(D, QStringLiteral("mm")));
        D.ED_Dec->SetValue(3);
        QTest::mouseClick(D.ButtonOK, Qt::LeftButton);
    };
    EXPECT_TRUE(ExecuteSelectUserEditUnit(field.get()));
    EXPECT_TRUE(Rows.contains(QStringLiteral("m/2/1")));
    // The pattern looks at the kind at the end: in "m/2/1" the 2 is the decimals and does not
    // count.
    EXPECT_EQ(Rows.filter(QRegularExpression(QStringLiteral("/2$"))).size(), 0) << "no configured units";
    EXPECT_EQ(Rows.size(), 4);
    EXPECT_TRUE(hint.contains(QStringLiteral("m unit [m]"))) << hint;
    EXPECT_FALSE(decimalsForDatabase);
    EXPECT_EQ(field->FieldUnitSymbol(), QStringLiteral("mm"));
    EXPECT_EQ(field->Decimals(), 3);

    // Cancel writes nothing; an unknown unit gives an empty list.
    Answer = [](TDlgSelectUserEditUnit& D) {
        // The result of Select is ignored, because this Answer serves the "ft" run too, where the
        // list is empty and Cancel must still be pressed.
        Select(D, QStringLiteral("km"));
        QTest::mouseClick(D.ButtonCancel, Qt::LeftButton);
    };
    EXPECT_FALSE(ExecuteSelectUserEditUnit(field.get()));
    EXPECT_EQ(field->FieldUnitSymbol(), QStringLiteral("mm"));
    field->SetFieldUnitSymbol(QStringLiteral("ft"));
    EXPECT_FALSE(ExecuteSelectUserEditUnit(field.get()));
    EXPECT_TRUE(Rows.isEmpty());
}
