// The condition editor of a layer's search source over a kernel layer of 150 shapes: the value list after a
// comparison character (at most 100 values, sorted, written as literals), the field list on Ctrl+Space, and the
// disabled edit.
#include "map/MapTestFixture.h"
#include "map/kernel/TGIS_Geometry.h"
#include "map/kernel/TGIS_LayerVector.h"
#include "map/ui/frames/QuarvoVYRAConditionPanel.h"

#include "support/QuarvoTest.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

namespace quarvo::test {
namespace {

// A vector layer that takes a kernel layer as it is.
class TConditionLayer : public TQClass_VYRA_LayerElementarVector {
    QUARVO_CLASS(TConditionLayer, TQClass_VYRA_LayerElementarVector)
public:
    // The layer takes over ownership of the kernel layer, so the caller's pointer is empty
    // afterwards. SetUp therefore fills in fields and shapes before it calls this.
    void Take(std::unique_ptr<TGIS_LayerVector> ALayer) { SetTatukLayer(std::move(ALayer)); }

protected:
    // Building is left empty so that nothing here replaces the kernel layer handed over by Take.
    void DoBuildLayer(TVYRA_LoadMode) override {}
};
QUARVO_CLASS_IMPL(TConditionLayer)

class ConditionPanelTest : public QuarvoTest {
protected:
    // NAME holds 150 distinct names (one with a quote), VALUE 1.5 and 2, COUNT whole numbers.
    void SetUp() override {
        QuarvoTest::SetUp();
        auto shapes = std::make_unique<TGIS_LayerVector>();
        shapes->AddField(QStringLiteral("NAME"), TGIS_FieldType::String, 40);
        shapes->AddField(QStringLiteral("VALUE"), TGIS_FieldType::Float, 10, 2);
        shapes->AddField(QStringLiteral("COUNT"), TGIS_FieldType::Number, 10);
        // The names run against the shape order: shape 0 is O'Brien, shape 1 is Site 149 and shape
        // 149 is Site 001. A list cut to 100 before sorting thus differs from one cut afterwards,
        // which the value list test relies on.
        for (int i = 0; i < 150; ++i)
            shapes->AddShapeFilled(GisPointGeometry(i, i), [&](TGIS_Shape& AShape) {
                AShape.SetField(QStringLiteral("NAME"),
                                i == 0 ? QStringLiteral("O'Brien")
                                       : QStringLiteral("Site %1").arg(150 - i, 3, 10, QLatin1Char('0')));
                AShape.SetField(QStringLiteral("VALUE"), i % 2 == 0 ? 1.5 : 2.0);
                AShape.SetField(QStringLiteral("COUNT"), i % 3);
            });
        Layer = CreateRoot<TConditionLayer>();
        Layer->Take(std::move(shapes));
        Host.resize(400, 100);
        Panel = std::make_unique<TQuarvoVYRAConditionPanel>(&Host);
        Panel->SetupEdits(&Host);
        // The popup tests ask isVisible(), and Qt reports a child widget as visible only while its
        // parents are shown, so the host is shown here.
        Host.show();
    }
    void TearDown() override {
        // The panel goes while the layer and the host still exist and before the base fixture
        // tears down. Left to the destructor, it would outlive QuarvoTest::TearDown.
        Panel.reset();
        QuarvoTest::TearDown();
    }
    // Types the text into the edit, key by key.
    void Type(const QString& AText) { QTest::keyClicks(Panel->Memo_Condition(), AText); }
    // Reads the entries by stepping the completer's current row, as currentCompletion() returns
    // just that one. setCurrentRow is not const, hence the cast; afterwards the completer stands
    // on its last entry.
    QStringList Shown(const QCompleter& AHelper) const {
        QStringList entries;
        for (int i = 0; i < AHelper.completionCount(); ++i) {
            const_cast<QCompleter&>(AHelper).setCurrentRow(i);
            entries << AHelper.currentCompletion();
        }
        return entries;
    }

    // Members are destroyed in reverse order, so the panel goes before the layer it may be
    // connected to and before its host. Keep this order when adding members.
    QWidget Host;
    std::unique_ptr<TConditionLayer> Layer;
    std::unique_ptr<TQuarvoVYRAConditionPanel> Panel;
};

TEST_F(ConditionPanelTest, AComparisonAfterAFieldNameOffersItsValuesHalfASecondLater) {
    Panel->ConnectLayer(Layer.get());
    ASSERT_EQ(Panel->FieldNames(), QStringList({"NAME", "VALUE", "COUNT"}));
    // The field is typed in small letters although it is called NAME, so the lookup has to ignore
    // case. The space before the comparison character must not hide the field name either.
    Type(QStringLiteral("name ="));
    EXPECT_TRUE(Panel->ValueTimer()->isActive());
    EXPECT_EQ(Panel->ValueTimer()->interval(), 500);
    EXPECT_FALSE(Panel->ValueHelper()->popup()->isVisible());
    // The macro keeps the event loop running while it waits, which lets the 500 ms timer fire. The
    // 2000 ms are an upper limit for slow machines, not a fixed delay.
    QTRY_VERIFY_WITH_TIMEOUT(Panel->ValueHelper()->popup()->isVisible(), 2000);
    const QStringList names = Shown(*Panel->ValueHelper());
    // the first 100 names of the shapes' order, sorted without case
    ASSERT_EQ(names.size(), 100);
    EXPECT_EQ(names.first(), QStringLiteral("'O''Brien'"));
    // Shapes 0 to 99 give O'Brien and Site 149 down to Site 051. Sorting all 150 names before the
    // cut would put Site 001 here instead.
    EXPECT_EQ(names[1], QStringLiteral("'Site 051'"));
    EXPECT_EQ(names.last(), QStringLiteral("'Site 149'"));
    EXPECT_EQ(Panel->ValueHelper()->popup()->model()->headerData(0, Qt::Horizontal).toString(),
              QStringLiteral("Occurring field values..."));

    // floats and whole numbers as they are
    EXPECT_EQ(Panel->FieldValuePreview()[1], QStringList({"1.5", "2"}));
    // The preview is indexed in field order, so 2 is COUNT. Its 150 values of i % 3 shrink to
    // three distinct entries.
    EXPECT_EQ(Panel->FieldValuePreview()[2], QStringList({"0", "1", "2"}));
    // a name that is no field offers nothing
    Panel->ValueHelper()->popup()->hide();
    Panel->SetConditionText(QStringLiteral("DEPTH >"));
    // textCursor() returns a copy, so moving it has no effect on the edit until setTextCursor
    // hands it back.
    QTextCursor end = Panel->Memo_Condition()->textCursor();
    end.movePosition(QTextCursor::End);
    Panel->Memo_Condition()->setTextCursor(end);
    EXPECT_FALSE(Panel->ValueHelperExecute());
    // choosing a value puts it behind the comparison
    Panel->SetConditionText(QStringLiteral("VALUE>"));
    end.movePosition(QTextCursor::End);
    Panel->Memo_Condition()->setTextCursor(end);
    // The helper is called directly, which spares this part the wait for the timer.
    ASSERT_TRUE(Panel->ValueHelperExecute());
    // Emitting the completer's signal stands in for a click in the popup. The QString argument
    // selects the text overload of activated, not the one that takes a model index.
    emit Panel->ValueHelper()->activated(QStringLiteral("1.5"));
    EXPECT_EQ(Panel->ConditionText(), QStringLiteral("VALUE>1.5"));
}

TEST_F(ConditionPanelTest, ValuesBecomeConditionLiteralsByTheirFieldType) {
    // Text and dates are quoted, and a quote inside is doubled. Numbers and booleans stay bare,
    // and a decimal comma becomes a point: 1,5 turns into 1.5.
    const struct {
        const char* Value;
        TGIS_FieldType Type;
        const char* Literal;
    } cases[] = {
        {"O'Brien", TGIS_FieldType::String, "'O''Brien'"},
        {"2024-05-01", TGIS_FieldType::Date, "'2024-05-01'"},
        {"1,5", TGIS_FieldType::Float, "1.5"},
        {"12", TGIS_FieldType::Number, "12"},
        {"True", TGIS_FieldType::Boolean, "True"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ConditionLiteral(QString::fromUtf8(c.Value), c.Type), QString::fromUtf8(c.Literal)) << c.Value;
}

TEST_F(ConditionPanelTest, CtrlSpaceOffersTheFieldsAndWithoutLayerNothingOpens) {
    Type(QStringLiteral("COUNT <"));
    EXPECT_FALSE(Panel->ValueHelperExecute());
    // Without a layer the shortcut finds no fields, and it must not type its space either: the
    // text checked below is still COUNT < without a trailing blank.
    QTest::keyClick(Panel->Memo_Condition(), Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(Panel->TableHelper()->completionCount(), 0);
    EXPECT_EQ(Panel->ConditionText(), QStringLiteral("COUNT <"));

    Panel->ConnectLayer(Layer.get());
    Panel->SetConditionText(QString());
    QTest::keyClick(Panel->Memo_Condition(), Qt::Key_Space, Qt::ControlModifier);
    EXPECT_TRUE(Panel->TableHelper()->popup()->isVisible());
    EXPECT_EQ(Shown(*Panel->TableHelper()), QStringList({"NAME", "VALUE", "COUNT"}));
    // the word typed so far narrows the list and the choice replaces it
    Panel->TableHelper()->popup()->hide();
    Type(QStringLiteral("va"));
    QTest::keyClick(Panel->Memo_Condition(), Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(Shown(*Panel->TableHelper()), QStringList({"VALUE"}));
    // The result must be VALUE and not vaVALUE, so the choice has to remove the typed letters and
    // not merely insert behind them.
    emit Panel->TableHelper()->activated(QStringLiteral("VALUE"));
    EXPECT_EQ(Panel->ConditionText(), QStringLiteral("VALUE"));
}

TEST_F(ConditionPanelTest, DisabledGreysTheEditAndKeepsItsTextAndChangesAreReported) {
    int changes = 0;
    Panel->OnConditionChange = [&](TQuarvoVYRAConditionPanel* ASender) {
        EXPECT_EQ(ASender, Panel.get());
        ++changes;
    };
    Panel->SetConditionText(QStringLiteral("COUNT = 2"));
    // Setting the text from code reports a change too, and exactly once, although the edit's whole
    // content is replaced.
    EXPECT_EQ(changes, 1);
    Panel->SetDisabled(true);
    EXPECT_TRUE(Panel->Disabled());
    EXPECT_FALSE(Panel->Memo_Condition()->isEnabled());
    EXPECT_EQ(Panel->ConditionText(), QStringLiteral("COUNT = 2"));
    Panel->SetDisabled(false);
    EXPECT_TRUE(Panel->Memo_Condition()->isEnabled());
    EXPECT_EQ(Panel->Memo_Condition()->toolTip(), QStringLiteral("Press Ctrl+Space view list of fields"));
    EXPECT_FALSE(Panel->Connected());
}

TEST_F(ConditionPanelTest, AnEditItsHostFreesFirstTakesItsHighlighterAlong) {
    // the host owns the edit after SetupEdits and may free it before the panel
    delete Panel->Memo_Condition();
    // The panel must notice that its edit is gone and return null instead of a dangling pointer.
    EXPECT_EQ(Panel->Memo_Condition(), nullptr);
    // Connecting a layer has to work without an edit, and so does destroying the panel. The reset
    // is done here so that a second deletion would show up within this test; the one in TearDown
    // then meets an empty pointer.
    Panel->ConnectLayer(Layer.get());
    Panel.reset();
}

} // namespace
} // namespace quarvo::test
