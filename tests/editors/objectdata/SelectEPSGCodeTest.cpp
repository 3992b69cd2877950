// The coordinate-system chooser: its two modes, the systems of the configuration folder, and what it keeps.
#include "config/TQClass_QuarvoConfig.h"
#include "core/QuarvoRegistry.h"
#include "definitions/QuarvoEPSGCodes.h"
#include "editors/objectdata/TDlgSelectEPSGCode.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "support/QuarvoTest.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Key and section under which the chooser finds its start values and leaves its results. Run
// writes them beforehand and the tests read them afterwards.
const QString RegKey = QStringLiteral("ChildWindows");
const QString RegSection = QStringLiteral("GoogleMaps");
// PROJ 9.1's name of 31467.
const QString GaussKruger3 = QStringLiteral("DHDN / 3-degree Gauss-Kruger zone 3");

// A projected system under a code that PROJ does not know, as a *.PRJ file declares it.
const char* LocalWKT =
    R"w(PROJCS["Local UTM 32 (file)",GEOGCS["ETRS89",DATUM["European_Terrestrial_Reference_System_1989",)w"
    R"w(SPHEROID["GRS 1980",6378137,298.257222101]],PRIMEM["Greenwich",0],UNIT["degree",0.0174532925199433]],)w"
    R"w(PROJECTION["Transverse_Mercator"],PARAMETER["latitude_of_origin",0],PARAMETER["central_meridian",9],)w"
    R"w(PARAMETER["scale_factor",0.9996],PARAMETER["false_easting",500000],PARAMETER["false_northing",0],)w"
    R"w(UNIT["metre",1],AUTHORITY["EPSG","990832"]])w";

// Gives each test a configuration folder of its own inside a temporary folder, so the *.PRJ files
// found there are just those the test has written.
class SelectEPSGCodeTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        InitQuarvoConfig({QStringLiteral("-af") + Folder.path()});
        // The folder is asked from the configuration and not put together here. It must exist
        // before a test can write a file into it.
        ConfigFolder = QuarvoConfig->GetConfigSystem()->ConfigFolder();
        ASSERT_TRUE(QDir().mkpath(ConfigFolder));
        // Systems read from *.PRJ files are remembered between calls, so they are dropped here to
        // make the chooser look into the new folder.
        ForgetPRJCoordinateSystems();
    }
    // The remembered systems belong to a temporary folder that is about to go, and must not turn
    // up in the next test.
    void TearDown() override {
        ForgetPRJCoordinateSystems();
        QuarvoTest::TearDown();
    }
    // Runs the forced chooser with the stored values; AInspect works on the shown dialog and closes it.
    bool Run(int AStored, bool AEasy, const std::function<void(TDlgSelectEPSGCode&)>& AInspect, int& ACode) {
        // The stored code and mode are written before the dialog is made, since they decide what
        // it shows first.
        UserRegWriteInteger(RegKey, RegSection, QStringLiteral("EPSGCode"), AStored);
        UserRegWriteBool(RegKey, RegSection, QStringLiteral("EasyMode"), AEasy);
        // The handler stands in for the modal loop: AInspect clicks a button, the click sets the
        // dialog's result, and that result is handed back as if a user had closed it. A dialog of
        // another class makes the reference cast throw.
        ScopedValue<TExecModalHandler> handler(ExecModalHandler, [&](QDialog& ADialog) {
            auto& dialog = dynamic_cast<TDlgSelectEPSGCode&>(ADialog);
            AInspect(dialog);
            return dialog.result();
        });
        return SelectEPSGCode(10135, true, ACode);
    }
    // The fallback is -1 because 0 is a real stored value, meaning no coordinate system.
    int Stored() const { return UserRegReadInteger(RegKey, RegSection, QStringLiteral("EPSGCode"), -1); }
    // The fallback is true, so a result of false proves that the detailed mode was really stored.
    bool StoredEasy() const { return UserRegReadBool(RegKey, RegSection, QStringLiteral("EasyMode"), true); }
    QTemporaryDir Folder;
    QString ConfigFolder;
};

} // namespace

TEST_F(SelectEPSGCodeTest, TheSimpleModeFindsAPartOfTheNameInAnyCaseAndOkTakesTheSelectedSystem) {
    int code = -1;
    ASSERT_TRUE(Run(
        25832, true,
        [&](TDlgSelectEPSGCode& ADialog) {
            EXPECT_EQ(ADialog.windowTitle(), QStringLiteral("Please choose an coordinate system..."));
            EXPECT_EQ(ADialog.LBInfo->text(), QStringLiteral("Coordinate system of the section"));
            EXPECT_TRUE(ADialog.Panel_EasyMode->isVisibleTo(&ADialog));
            EXPECT_FALSE(ADialog.Panel_DetailMode->isVisibleTo(&ADialog));
            // The stored code 25832 must be selected on opening, found by the name that belongs to
            // it.
            EXPECT_EQ(ADialog.ListView_AllSystems->SelectedName(), GetCoordinateSystemByEPSG(25832)->Name);
            EXPECT_TRUE(ADialog.RBtn_ProjCS->isChecked()) << "the kind of the current code";
            // The search text is typed in lower case while the names use capitals, so a hit shows
            // that case is ignored. "gauss-kruger zone 3" must find "DHDN / 3-degree Gauss-Kruger
            // zone 3", where it stands at the end.
            ADialog.Edit_Search->setText(QStringLiteral("gauss-kruger zone 3"));
            EXPECT_FALSE(ADialog.ButtonOK->isEnabled()) << "the refilled list has no selection";
            ASSERT_NE(ADialog.ListView_AllSystems->FindItemByCaption(GaussKruger3, false), nullptr);
            // Finding the wanted name is not enough: this loop makes sure that the filter also
            // removed the names without the search text.
            for (int i = 0; i < ADialog.ListView_AllSystems->ItemCount(); ++i)
                EXPECT_TRUE(ADialog.ListView_AllSystems->Item(i)->Texts(0).toUpper().contains("GAUSS-KRUGER ZONE 3"));
            ADialog.ListView_AllSystems->SelectItemByCaption(GaussKruger3);
            EXPECT_TRUE(ADialog.ButtonOK->isEnabled());
            ADialog.ButtonOK->click();
        },
        code));
    EXPECT_EQ(code, 31467);
    EXPECT_EQ(Stored(), 31467);
    EXPECT_TRUE(StoredEasy());
    // OK also sets ShowCSDialog. The fallback is false here, so true must come from the registry.
    EXPECT_TRUE(UserRegReadBool(RegKey, RegSection, QStringLiteral("ShowCSDialog"), false));
}

// In the detailed mode the stored code picks one of the kinds, and OK returns the entry chosen in
// that kind's list.
TEST_F(SelectEPSGCodeTest, TheDetailedModeChecksTheKindOfTheStoredCodeAndOkTakesTheCheckedKindsEntry) {
    struct TCase {
        int Stored;
        const char* Checked;
        const char* Shown;
    };
    // 4326 is a geographic system and 31467 a projected one, so each checks its own button and
    // shows its name. 999999 is not known and 0 means none; both check the unknown kind and have
    // no name to compare.
    const TCase cases[] = {
        {4326, "RBtn_GeoCS", "WGS 84"},
        {31467, "RBtn_ProjCS", "DHDN / 3-degree Gauss-Kruger zone 3"},
        {999999, "RBtn_UnknownCS", nullptr},
        {0, "RBtn_UnknownCS", nullptr},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Stored);
        int code = -1;
        ASSERT_TRUE(Run(
            c.Stored, false,
            [&](TDlgSelectEPSGCode& ADialog) {
                EXPECT_FALSE(ADialog.Panel_EasyMode->isVisibleTo(&ADialog));
                EXPECT_TRUE(ADialog.Panel_DetailMode->isVisibleTo(&ADialog));
                const auto* checked = ADialog.findChild<QRadioButton*>(QString::fromLatin1(c.Checked));
                // A failed ASSERT leaves just this lambda, with the dialog not accepted; the
                // ASSERT_TRUE around Run then ends the test.
                ASSERT_NE(checked, nullptr);
                EXPECT_TRUE(checked->isChecked());
                // A list is enabled exactly when its kind is checked, so at most one of them can
                // supply the code. The list of user systems stays disabled because none of these
                // codes selects that kind.
                EXPECT_EQ(ADialog.Cbx_GeoCS->isEnabled(), checked == ADialog.RBtn_GeoCS);
                EXPECT_EQ(ADialog.Cbx_ProjCS->isEnabled(), checked == ADialog.RBtn_ProjCS);
                EXPECT_FALSE(ADialog.Cbx_UserCS->isEnabled());
                if (c.Shown) {
                    const QComboBox* list = checked == ADialog.RBtn_GeoCS ? ADialog.Cbx_GeoCS : ADialog.Cbx_ProjCS;
                    EXPECT_EQ(list->currentText(), QString::fromLatin1(c.Shown));
                }
                EXPECT_TRUE(ADialog.ButtonOK->isEnabled());
                ADialog.ButtonOK->click();
            },
            code));
        // A known code comes back unchanged, such as 31467, while 999999 is replaced by 0. The
        // stored value follows the returned one, so the unknown number does not stay in the
        // registry.
        EXPECT_EQ(code, c.Shown ? c.Stored : 0) << "no co-ordinate system gives 0";
        EXPECT_EQ(Stored(), code);
        EXPECT_FALSE(StoredEasy());
    }

    // another kind: its first entry until one is chosen
    int code = -1;
    ASSERT_TRUE(Run(
        4326, false,
        [&](TDlgSelectEPSGCode& ADialog) {
            // Switching the kind must move the enabled state from one list to the other at once,
            // before an entry is chosen.
            ADialog.RBtn_ProjCS->setChecked(true);
            EXPECT_TRUE(ADialog.Cbx_ProjCS->isEnabled());
            EXPECT_FALSE(ADialog.Cbx_GeoCS->isEnabled());
            ADialog.Cbx_ProjCS->setCurrentIndex(ADialog.Cbx_ProjCS->findText(GaussKruger3));
            ADialog.ButtonOK->click();
        },
        code));
    EXPECT_EQ(code, 31467);
}

TEST_F(SelectEPSGCodeTest, TheSystemsOfTheConfigurationFolderAreOfferedAndAMissingFolderOffersNone) {
    // The file name is appended without a separator, so the configured folder path has to end with
    // one.
    QFile file(ConfigFolder + QStringLiteral("LOCAL.PRJ"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(LocalWKT);
    // The file is closed before the chooser runs; otherwise the text could still sit in the write
    // buffer.
    file.close();
    int code = -1;
    // The stored code 990832 is the one in the AUTHORITY part of the file. The dialog must
    // therefore open with the user kind checked and the file's system as its single entry.
    ASSERT_TRUE(Run(
        990832, false,
        [&](TDlgSelectEPSGCode& ADialog) {
            EXPECT_TRUE(ADialog.RBtn_UserCS->isChecked());
            EXPECT_TRUE(ADialog.Cbx_UserCS->isEnabled());
            EXPECT_EQ(ADialog.Cbx_UserCS->count(), 1);
            EXPECT_EQ(ADialog.Cbx_UserCS->currentText(), QStringLiteral("Local UTM 32 (file)"));
            // A system from a file is offered in the simple mode's list too, not just in the
            // detailed mode.
            EXPECT_NE(ADialog.ListView_AllSystems->FindItemByCaption(QStringLiteral("Local UTM 32 (file)"), false),
                      nullptr);
            ADialog.ButtonOK->click();
        },
        code));
    EXPECT_EQ(code, 990832);

    ASSERT_TRUE(QDir(ConfigFolder).removeRecursively());
    // Without this call the system read a moment ago would still be remembered and the removed
    // folder would go unnoticed.
    ForgetPRJCoordinateSystems();
    ASSERT_TRUE(Run(
        4326, false,
        [&](TDlgSelectEPSGCode& ADialog) {
            // A missing folder empties the user list without an error, and the geographic list,
            // which does not depend on the folder, is still filled.
            EXPECT_EQ(ADialog.Cbx_UserCS->count(), 0);
            EXPECT_GT(ADialog.Cbx_GeoCS->count(), 0);
            ADialog.ButtonOK->click();
        },
        code));
}

TEST_F(SelectEPSGCodeTest, CancelKeepsTheCallersAndTheStoredCodeButStoresTheMode) {
    // An arbitrary start value that no system here uses, so any write to the caller's variable on
    // Cancel would show.
    int code = 12345;
    EXPECT_FALSE(Run(
        31467, true,
        [&](TDlgSelectEPSGCode& ADialog) {
            // Another system is selected first, so there is a real change for Cancel to drop.
            ADialog.ListView_AllSystems->SelectItemByCaption(QStringLiteral("WGS 84"));
            ADialog.RBtn_DetailMode->setChecked(true);
            EXPECT_FALSE(ADialog.Panel_EasyMode->isVisibleTo(&ADialog));
            ADialog.ButtonCancel->click();
        },
        code));
    EXPECT_EQ(code, 12345);
    EXPECT_EQ(Stored(), 31467);
    // The dialog opened in the simple mode, so false here comes from the switch made before
    // Cancel. The mode is kept although the code is not.
    EXPECT_FALSE(StoredEasy());
}
