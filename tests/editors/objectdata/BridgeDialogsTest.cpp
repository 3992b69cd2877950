// The dialogs that answer the user-interface bridge: the measuring-point link, the kernel template and the
// ground-description duplicate.
#include "../EditorTestSupport.h"

#include "base/QuarvoTexts.h"
#include "database/QDO_SQLText.h"
#include "database/TQDOBASDatabase.h"
#include "database/TQDOLogger.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "editors/objectdata/ObjectDataBridgeDialogs.h"
#include "editors/objectdata/TDlgDuplicateUGL_Borhole.h"
#include "editors/objectdata/TDlgSelLInv.h"
#include "editors/objectdata/TDlgSelectOstrelTemplate.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/TQuarvoUIHandler.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_TableStructure.h"

using namespace quarvo;
using namespace quarvo::test;

namespace {

class BridgeDialogsTest : public EditorTest {
protected:
    // The base class sets up the database first, since the updates below run on its connection.
    void SetUp() override {
        EditorTest::SetUp();
        // the bridge's hooks as the program start fills them (every test starts with them empty)
        BindObjectDataBridgeDialogs();
        // keys of the three boreholes: two of type "GWM", one of type "GAM"
        const char* keys[] = {"TST0010001GWM001", "TST0010002GAM001", "TST0010003GWM001"};
        // LOCID counts from 1, so the key at index 0 goes to borehole 1. Key and number are passed
        // as bound values.
        for (int i = 0; i < 3; ++i)
            Database().Connection().QDO_ExecuteBound(
                QDO_SQLText(QStringLiteral("UPDATE ") +
                                Database().Connection().QDO_GetPrefixTabName(QStringLiteral("LOC_LOCREG")) +
                                QStringLiteral(" SET INVID = :W0 WHERE LOCID = :W1"),
                            {QLatin1String(keys[i]), i + 1}));
    }
    // The general-data structure of the boreholes stands for the link table.
    TQClass_TableStructure& LinkStructure() {
        // Returns a reference and so cannot pass on a null pointer. The ASSERT macros need a
        // function without a return value, which is why a missing structure is reported by an
        // exception.
        auto* structure =
            Database().ObjectTypeDefinitions()->FindObjectTypeDataStructure(QStringLiteral("QVBORE"), 1, false, -1);
        if (!structure) throw Exception(QStringLiteral("no structure"));
        return *structure;
    }
};

} // namespace

TEST_F(BridgeDialogsTest, LinkListsTheObjectsOfTheTypeWithTheFilterBoundAndHandsBackTheKey) {
    const struct {
        const char* Filter;
        // The LOCID to leave out, or -1 for none. 2 is the borehole with the "GAM" key, so two
        // keys remain in that row although its filter is empty.
        int Exclude;
        // In sorted order, because the keys read from the list are sorted before the comparison.
        std::vector<QString> Keys;
    } cases[] = {
        {"GWM", -1, {"TST0010001GWM001", "TST0010003GWM001"}},
        {"???", -1, {"TST0010001GWM001", "TST0010002GAM001", "TST0010003GWM001"}},
        {"", 2, {"TST0010001GWM001", "TST0010003GWM001"}},
        {"G_M", -1, {}}, // "_" matches itself only
        {"G%", -1, {}},
    };
    TQClass_TableStructure& structure = LinkStructure();
    const QString f4 = structure.GetFieldDefs()->FieldDef(4)->Field_Long();
    const QString f5 = structure.GetFieldDefs()->FieldDef(5)->Field_Long();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Filter);
        // Started before the dialog opens so that the log holds the query which fills the list;
        // the end of the loop searches its text.
        QDO_StartLog();
        // Replaces the modal execution for one pass of the loop and puts the former handler back
        // afterwards. The cast to a reference throws if another dialog is opened.
        ScopedValue<TExecModalHandler> handler(ExecModalHandler, [&](QDialog& ADialog) {
            auto& dialog = dynamic_cast<TDlgSelLInv&>(ADialog);
            EXPECT_EQ(dialog.windowTitle(), GetTextFmt(2221, {f4}));
            EXPECT_EQ(dialog.LBText->text(), GetTextFmt(2222, {f4, f5}));
            EXPECT_TRUE(dialog.DescView->ItemCount() == 0) << "no kind chosen at first";
            // The list is filled when a kind is chosen, so the keys can be read after this click
            // and not before.
            dialog.RBKinds[0]->click();
            std::vector<QString> keys;
            for (int i = 0; i < dialog.DescView->ItemCount(); ++i)
                keys.push_back(TQuarvoListView::SubItem(dialog.DescView->Item(i), 0));
            std::sort(keys.begin(), keys.end());
            EXPECT_EQ(keys, c.Keys);
            // With an empty list this click does not accept the dialog, and the result returned
            // below makes the hook answer false.
            dialog.ButtonOK->click();
            return dialog.result();
        });
        // Recognisable values: they show afterwards whether the hook wrote to the arguments or
        // left them alone.
        QString inv = QStringLiteral("old");
        QString invT = QStringLiteral("old text");
        const bool chosen =
            QuarvoUIHandlerHooks().LinkObjectDialog(&Database(), &structure, c.Exclude, QLatin1String(c.Filter), inv, invT);
        EXPECT_EQ(chosen, !c.Keys.empty()) << "an empty list leaves OK without effect";
        if (chosen) {
            // The test does not select a row itself, so it accepts whichever of the expected keys
            // the dialog hands back.
            EXPECT_TRUE(std::find(c.Keys.begin(), c.Keys.end(), inv) != c.Keys.end()) << inv.toStdString();
            EXPECT_TRUE(invT.startsWith(QStringLiteral("BH "))) << invT.toStdString();
        } else {
            EXPECT_EQ(inv, QStringLiteral("old"));
            EXPECT_EQ(invT, QStringLiteral("old text"));
        }
        // The text is copied before the log is stopped, so that it can still be searched
        // afterwards.
        const QString log = QDOLogger->LogFile().Text();
        QDO_StopLog(QString());
        if (*c.Filter && QLatin1String(c.Filter) != QLatin1String("???")) {
            EXPECT_TRUE(log.contains(QStringLiteral("INVID LIKE :W"))) << log.toStdString();
            // A filter written into the statement would appear right after an opening quote, as in
            // 'GWM; a bound one leaves just the parameter name.
            EXPECT_FALSE(log.contains(QStringLiteral("'") + QLatin1String(c.Filter))) << "the type is not pasted";
        }
    }
}

TEST_F(BridgeDialogsTest, LinkCancelLeavesTheArguments) {
    ScopedValue<TExecModalHandler> handler(ExecModalHandler, [&](QDialog& ADialog) {
        auto& dialog = dynamic_cast<TDlgSelLInv&>(ADialog);
        dialog.RBKinds[0]->click();
        // Makes sure there was something to choose, so that the unchanged arguments come from
        // Cancel and not from an empty list.
        EXPECT_GT(dialog.DescView->ItemCount(), 0);
        dialog.ButtonCancel->click();
        return dialog.result();
    });
    QString inv = QStringLiteral("old");
    QString invT = QStringLiteral("old text");
    EXPECT_FALSE(QuarvoUIHandlerHooks().LinkObjectDialog(&Database(), &LinkStructure(), -1, QString(), inv, invT));
    EXPECT_EQ(inv, QStringLiteral("old"));
    EXPECT_EQ(invT, QStringLiteral("old text"));
}

TEST_F(BridgeDialogsTest, DuplicateOffersThePossibleDescriptionsAndHandsBackTheChosenDescriptor) {
    TStringList possible;
    // The part in brackets is the descriptor, which the dialog selects by and hands back; the text
    // before it is for display.
    possible.Add(QStringLiteral("Ground description, DIN [UGLDIN]"));
    possible.Add(QStringLiteral("Ground description, short [UGLSHORT]"));
    ScopedValue<TExecModalHandler> handler(ExecModalHandler, [&](QDialog& ADialog) {
        auto& dialog = dynamic_cast<TDlgDuplicateUGL_Borhole&>(ADialog);
        EXPECT_EQ(dialog.windowTitle(), GetText(6234));
        EXPECT_EQ(dialog.LB1->text(), GetTextFmtColon(6235, {QStringLiteral("'Layers'")}));
        // The first entry is selected from the start, so OK is enabled at once. The second one is
        // chosen below so that the result differs from this default.
        EXPECT_EQ(dialog.DescView->SelectedDesc(), QStringLiteral("UGLDIN"));
        EXPECT_TRUE(dialog.ButtonOK->isEnabled());
        dialog.DescView->TrySelectItemByDesc(QStringLiteral("UGLSHORT"));
        dialog.ButtonOK->click();
        return dialog.result();
    });
    QString macro = QStringLiteral("old");
    ASSERT_TRUE(QuarvoUIHandlerHooks().DescriptionTypeDialog(QStringLiteral("Layers"), possible, macro));
    EXPECT_EQ(macro, QStringLiteral("UGLSHORT"));

    // an empty list keeps OK disabled; Cancel leaves the argument
    ScopedValue<TExecModalHandler> empty(ExecModalHandler, [&](QDialog& ADialog) {
        auto& dialog = dynamic_cast<TDlgDuplicateUGL_Borhole&>(ADialog);
        EXPECT_FALSE(dialog.ButtonOK->isEnabled());
        // Calls the method past the disabled button. It must not close the dialog, so the result
        // stays mrNone and the handler has to answer mrCancel itself.
        dialog.ButtonOKClick();
        EXPECT_EQ(dialog.result(), mrNone);
        return int(mrCancel);
    });
    EXPECT_FALSE(QuarvoUIHandlerHooks().DescriptionTypeDialog(QStringLiteral("Layers"), TStringList(), macro));
    // Still the value of the first call, since the cancelled one wrote nothing.
    EXPECT_EQ(macro, QStringLiteral("UGLSHORT"));
}

TEST_F(BridgeDialogsTest, TemplateForTheActionTypeWithoutKernelConfigurationCannotBeConfirmed) {
    // Without a kernel configuration there are no templates to offer. The action type needs one,
    // so its call answers false, while the call for the borehole type answers true.
    for (const char* type : {"Q1GRACTN", "QVBORE"}) {
        SCOPED_TRACE(type);
        const bool action = QLatin1String(type) == QLatin1String("Q1GRACTN");
        ScopedValue<TExecModalHandler> handler(ExecModalHandler, [&](QDialog& ADialog) {
            auto& dialog = dynamic_cast<TDlgSelectOstrelTemplate&>(ADialog);
            EXPECT_EQ(dialog.TVTemplates->TopLevelCount(), 0);
            EXPECT_FALSE(dialog.BtOK->isEnabled());
            // The method must check for a selection itself, because the disabled button does not
            // stop this path.
            dialog.ButtonOKClick(); // a double click reaches it
            return dialog.result();
        });
        EXPECT_EQ(QuarvoUIHandlerHooks().CalculationTemplateDialog(&Database(), EditorProjectID, QLatin1String(type)),
                  !action);
    }
}
