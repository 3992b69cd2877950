// The coordinate dialog of the input masks: the target rows, what OK writes and returns, the enabled states, and the
// errors before the dialog shows.
#include "base/EQuarvoError.h"
#include "base/NumericHelpers.h"
#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoTexts.h"
#include "definitions/QuarvoEPSGCodes.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "editors/objectdata/TDLG_GetCoordinates.h"
#include "objects/SmallObjectTypes.h"
#include "objects/site/TQClass_QuarvoEditObject.h"
#include "platform/Format.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "support/QuarvoTest.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/controls/QuarvoEditControls.h"

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Opens the coordinate dialog through EditObjectCoordinates and EditObjectCoordinatesByStructure
// while an ExecModalHandler stands in for the user, reading the controls and answering. The
// fixture supplies what the dialog needs beforehand: table definitions with input and target
// fields, a dictionary of coordinate systems, and an object holding a fixed coordinate pair. Types
// owns the definitions, so a test defines its tables there before it makes objects of those types.
// After the call the tests compare the list of modified fields and the object's contents with
// pairs that Expected converts and rounds itself.
class CoordinateDialogTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        // release() hands the registration over to the global pointer; a unique_ptr kept here
        // would delete it at the end of SetUp, while the tests still need it.
        QuarvoDictionaryRegistration = CreateRoot<TQClass_DictionaryRegistration>().release();
        TStringList codes;
        // A tab parts the code from its text. 31469 is not in the list although the first test
        // expects a target row for it, so a target system need not be one that can be chosen as
        // input.
        for (const char* line : {"4326\tWGS 84, geographic", "25832\tETRS89, UTM zone 32N",
                                 "25833\tETRS89, UTM zone 33N", "31468\tDHDN, Gauss-Krueger zone 4"})
            codes.Add(QString::fromUtf8(line));
        // MainTable ties the EPSG field to the dictionary by this name. The last test shows that a
        // name without a registered dictionary ends in error 2737 before the dialog opens.
        QuarvoDictionaryRegistration->CreateInMemDic(QStringLiteral("QEPSG"), QStringLiteral("QEPSG"), 5, codes);
    }

    // A main table with the coordinates, the code field and the target fields (name, decimals).
    TQClass_TableStructure* MainTable(const QString& AType, const QString& ATable,
                                      std::initializer_list<std::pair<const char*, int>> ATargets,
                                      bool ACodeDictionary = true) {
        TQClass_TableStructure* table = Types.Table(Types.Type(AType), ATable, 1, "LOCHEAD", OptMain,
                                                    {{"XCOORD", "N", 20, 4}, {"YCOORD", "N", 20, 4},
                                                     {"EPSG", "C", 10, 0}});
        // With false the code field gets no dictionary here, which leaves the last test free to
        // set the name itself.
        if (ACodeDictionary) table->GetFieldDefs()->FindFieldDef(QStringLiteral("EPSG"))->SetField_Dic(QStringLiteral("QEPSG"));
        for (const auto& [name, decimals] : ATargets)
            DefinitionsBuilder::Field(table, QLatin1String(name), "N", 20, decimals);
        return table;
    }
    std::unique_ptr<TQClass_QuarvoEditObject> Object(const QString& AType, const QString& AEPSG) {
        auto object = Types.NewObject<TQClass_QuarvoEditObject>(AType);
        // Eastings in zone 4 of this system start with a 4 (false easting 4500000), so the pair is
        // plausible in 31468. The four decimals make a rounding to 3, 2, 1 or 0 places visible.
        object->GENDATA_SetFieldContent(QStringLiteral("XCOORD"), QStringLiteral("4468000.1234"), true);
        object->GENDATA_SetFieldContent(QStringLiteral("YCOORD"), QStringLiteral("5333000.5678"), true);
        object->GENDATA_SetFieldContent(QStringLiteral("EPSG"), AEPSG, true);
        return object;
    }
    // The pair converted from the input in 31468 and rounded to the decimals, as the dialog writes it.
    static std::pair<QString, QString> Expected(int ACode, int AXDecimals, int AYDecimals) {
        // For 31468 these start values stay as they are, so the input's own system gets rounding
        // without a conversion.
        double x = 4468000.1234;
        double y = 5333000.5678;
        if (ACode != 31468) {
            EXPECT_TRUE(ConvertCoordinate2D(31468, ACode, 4468000.1234, 5333000.5678, x, y));
        }
        // The rounding takes a power of ten, hence the minus sign: 3 decimals become -3 and turn
        // 4468000.1234 into 4468000.123, while 0 decimals turn 5333000.5678 into 5333001.
        return {FloatToStrGeneralPoint(RoundValueToDigits(x, qint8(-AXDecimals))),
                FloatToStrGeneralPoint(RoundValueToDigits(y, qint8(-AYDecimals)))};
    }

    SmallObjectTypes Types;
};

// The zone 4 pair has 3 decimals for X and 0 for Y, so a dialog that rounded both values by one
// field's decimals would fail. The list stands at namespace scope because the array behind an
// initializer_list lives only as long as the list object it was made for.
const std::initializer_list<std::pair<const char*, int>> PUSTargets = {
    {"XCOORD_UTM", 2}, {"YCOORD_UTM", 2}, {"XCOORD_4", 3}, {"YCOORD_4", 0}, {"XCOORD_5", 1}, {"YCOORD_5", 1}};

} // namespace

TEST_F(CoordinateDialogTest, OkWritesTheInputAndTheTargetPairsRoundedToTheirFieldsDecimals) {
    MainTable(QStringLiteral("PUSNSTV2"), QStringLiteral("PUS2STAM"), PUSTargets);
    // The order is that of the rows in the dialog: UTM, zone 4, zone 5. The rows are compared by
    // index below.
    const std::pair<QString, QString> targets[] = {Expected(25833, 2, 2), Expected(31468, 3, 0), Expected(31469, 1, 1)};
    // the row of the input's own system shows the input itself, rounded
    EXPECT_EQ(targets[1], std::make_pair(QStringLiteral("4468000.123"), QStringLiteral("5333001")));
    // Both modes run through the same expectations after the dialog closes: read mode locks the
    // input controls, but OK still writes the target pairs.
    for (const bool editAllowed : {true, false}) {
        SCOPED_TRACE(editAllowed ? "edit mode" : "read mode");
        auto object = Object(QStringLiteral("PUSNSTV2"), QStringLiteral("31468"));
        ScopedValue<TExecModalHandler> handler(ExecModalHandler, [&](QDialog& ADialog) {
            auto& dialog = dynamic_cast<TDLG_GetCoordinates&>(ADialog);
            EXPECT_EQ(dialog.InputEPSG(), 31468);
            EXPECT_EQ(dialog.Edit_X->isReadOnly(), !editAllowed);
            EXPECT_EQ(dialog.CBx_Systems->isEnabled(), editAllowed);
            EXPECT_TRUE(dialog.ButtonOK->isEnabled());
            EXPECT_EQ(dialog.height(), 66 + 41 + 200);
            const std::vector<TQuarvoCxTreeListNode*> rows = dialog.DestList->AllNodes();
            EXPECT_EQ(rows.size(), 3u);
            // The bound of 3 protects the targets array, since a failed EXPECT_EQ on the size lets
            // the handler go on. A fatal ASSERT is not possible here, because it returns without a
            // value and this lambda has to return one.
            for (size_t i = 0; i < rows.size() && i < 3; ++i) {
                EXPECT_FALSE(rows[i]->Texts(0).isEmpty()) << "the system's name";
                EXPECT_EQ(std::make_pair(rows[i]->Texts(1), rows[i]->Texts(2)), targets[i]) << i;
            }
            // click() does nothing on a disabled button, so this goes through the button's state
            // as well as its handler.
            dialog.ButtonOK->click();
            return dialog.result();
        });
        TStringList modified;
        // An entry from before must be gone afterwards, which shows that the list is emptied
        // before it is filled.
        modified.Add(QStringLiteral("stale"));
        ASSERT_TRUE(EditObjectCoordinates(object.get(), modified, editAllowed));
        // The input comes first with its four decimals, then the targets pair by pair, X before Y.
        // The order is part of what is checked, because the whole text is compared.
        EXPECT_EQ(modified.Text(), QStringLiteral("XCOORD=4468000.1234\r\nYCOORD=5333000.5678\r\nEPSG=31468\r\n"
                                                  "XCOORD_UTM=%1\r\nYCOORD_UTM=%2\r\nXCOORD_4=4468000.123\r\n"
                                                  "YCOORD_4=5333001\r\nXCOORD_5=%3\r\nYCOORD_5=%4\r\n")
                                       .arg(targets[0].first, targets[0].second, targets[2].first, targets[2].second));
        // The returned list alone would not prove that the object was changed, so fields are read
        // back from it too.
        EXPECT_EQ(object->GENDATA_GetFieldContent(QStringLiteral("XCOORD_4")), QStringLiteral("4468000.123"));
        EXPECT_EQ(object->GENDATA_GetFieldContent(QStringLiteral("YCOORD_5")), targets[2].second);
        EXPECT_EQ(object->GENDATA_GetFieldContent(QStringLiteral("EPSG")), QStringLiteral("31468"));
    }
}

TEST_F(CoordinateDialogTest, WithoutAChosenSystemNothingConvertsAndOkIsDisabled) {
    MainTable(QStringLiteral("PUSNSTV2"), QStringLiteral("PUS2STAM"), PUSTargets);
    // No code, a number missing from the dictionary and a text that is no number lead to the same
    // state, input system -1.
    for (const char* code : {"", "9999", "abc"}) {
        SCOPED_TRACE(code);
        auto object = Object(QStringLiteral("PUSNSTV2"), QLatin1String(code));
        // The expectations inside the handler count for nothing if it does not run, so the flag is
        // checked after the call.
        bool shown = false;
        ScopedValue<TExecModalHandler> handler(ExecModalHandler, [&](QDialog& ADialog) {
            shown = true;
            auto& dialog = dynamic_cast<TDLG_GetCoordinates&>(ADialog);
            EXPECT_EQ(dialog.InputEPSG(), -1);
            EXPECT_FALSE(dialog.Edit_X->isEnabled());
            EXPECT_FALSE(dialog.Edit_Y->isEnabled());
            EXPECT_TRUE(dialog.DestList->AllNodes().empty());
            EXPECT_FALSE(dialog.ButtonOK->isEnabled());
            // The handler is called directly because click() would stop at the disabled button;
            // this reaches the check inside OK itself. The result stays 0, so the dialog has not
            // been accepted.
            dialog.ButtonOKClick(); // a click that reaches OK anyway writes nothing
            EXPECT_EQ(dialog.result(), 0);
            // choosing a system enables the edits and OK and fills the rows
            dialog.CBx_Systems->setCurrentIndex(dialog.CBx_Systems->findData(QStringLiteral("31468")));
            // The items carry their code as text, so findData needs a string. The change is
            // handled within setCurrentIndex, and the new states can be read at once.
            EXPECT_TRUE(dialog.ButtonOK->isEnabled());
            EXPECT_TRUE(dialog.Edit_X->isEnabled());
            EXPECT_EQ(dialog.DestList->AllNodes().size(), 3u);
            // the X edit takes the validity extent of the system
            EXPECT_LT(dialog.Edit_X->MinValue(), 4468000);
            EXPECT_GT(dialog.Edit_X->MaxValue(), 4468000);
            // The upper limit stays below 5000000, where the eastings of zone 5 with their leading
            // 5 would begin.
            EXPECT_LT(dialog.Edit_X->MaxValue(), 5000000);
            // A system is chosen by now, yet Cancel has to leave both the list and the object's
            // code untouched.
            return int(mrCancel);
        });
        TStringList modified;
        EXPECT_FALSE(EditObjectCoordinates(object.get(), modified, true));
        EXPECT_TRUE(shown);
        EXPECT_EQ(modified.Count(), 0);
        EXPECT_EQ(object->GENDATA_GetFieldContent(QStringLiteral("EPSG")), QLatin1String(code)) << "Cancel writes nothing";
    }
}

TEST_F(CoordinateDialogTest, MissingTablesFieldsAndDictionariesRaiseBeforeTheDialogShows) {
    // The UTM pair is there and the other targets are missing, so the error must name XCOORD_4,
    // the first field not found.
    MainTable(QStringLiteral("NOTARGET"), QStringLiteral("PUS2STAM"), {{"XCOORD_UTM", 2}, {"YCOORD_UTM", 2}});
    Types.GeneralData(Types.Type(QStringLiteral("NOTABLE")), QStringLiteral("OTHER"), {"EPSG"});
    // Five of the six target fields exist. The check has to get as far as the last one, HOCH3, to
    // find the gap.
    MainTable(QStringLiteral("AWEKRLP"), QStringLiteral("NIFASTM"),
              {{"UTM_OST", 2}, {"UTM_NORD", 2}, {"RECHTS2", 2}, {"HOCH2", 2}, {"RECHTS3", 2}});
    // Text 8502 goes with a missing table and 8472 with a missing field; Name is what the message
    // must contain.
    const struct {
        const char* Type;
        const char* Structure; // empty: EditObjectCoordinates
        int Text;
        const char* Name;
    } cases[] = {
        {"NOTABLE", "", 8502, "PUS2STAM"},   {"NOTARGET", "", 8472, "XCOORD_4"},
        {"NOTABLE", "GAKUBRLP", 8502, "GARLPSTM"},
        {"AWEKRLP", "AWEKRLP", 8472, "HOCH3"},
    };
    bool shown = false;
    ScopedValue<TExecModalHandler> handler(ExecModalHandler, [&](QDialog&) {
        shown = true;
        return int(mrCancel);
    });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Type);
        auto object = Object(QLatin1String(c.Type), QStringLiteral("31468"));
        TStringList modified;
        // EXPECT_THROW would check the type alone; the catch is needed to compare the message.
        // ADD_FAILURE is reached when nothing was thrown.
        try {
            if (*c.Structure)
                EditObjectCoordinatesByStructure(object.get(), modified, true, QLatin1String(c.Structure));
            else
                EditObjectCoordinates(object.get(), modified, true);
            ADD_FAILURE() << "no error";
        } catch (const EQuarvoError& E) {
            EXPECT_EQ(E.Message, Format(GetText(quint16(c.Text)), {QLatin1String(c.Name)}));
        }
    }
    EXPECT_FALSE(shown);
    // a code field whose dictionary is not there
    TQClass_TableStructure* main = MainTable(QStringLiteral("NODICT"), QStringLiteral("GARLPSTM"), {}, false);
    // The table has no target fields either, and still the expected text is that of the
    // dictionary.
    for (const char* dictionary : {"", "NOTLOADED"}) {
        main->GetFieldDefs()->FindFieldDef(QStringLiteral("EPSG"))->SetField_Dic(QLatin1String(dictionary));
        auto object = Object(QStringLiteral("NODICT"), QStringLiteral("31468"));
        TStringList modified;
        try {
            // The structure name is written in lower case and must still be recognised; an unknown
            // structure would return false without an error, as further below.
            EditObjectCoordinatesByStructure(object.get(), modified, true, QStringLiteral("gakubrlp"));
            ADD_FAILURE() << "no error";
        } catch (const EQuarvoError& E) {
            EXPECT_EQ(E.Message, GetText(2737)) << dictionary;
        }
    }
    EXPECT_FALSE(shown);
    // another structure and no object answer false at once
    TStringList modified;
    modified.Add(QStringLiteral("stale"));
    auto object = Object(QStringLiteral("AWEKRLP"), QStringLiteral("31468"));
    // The list is emptied even though the call answers false, so a caller cannot mistake old
    // entries for new changes.
    EXPECT_FALSE(EditObjectCoordinatesByStructure(object.get(), modified, true, QStringLiteral("PUSNSTV2")));
    EXPECT_EQ(modified.Count(), 0);
    EXPECT_FALSE(EditObjectCoordinates(nullptr, modified, true));
    EXPECT_FALSE(shown);
}
