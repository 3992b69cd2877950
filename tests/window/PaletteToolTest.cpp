// The palette tool of the graphics window on its own: the shortened palette name, the categories, the palette menu,
// switching the active palette, editing it (OK and Cancel), applying an entry and closing by the close box, each
// with what it posts to the main window.
#include "base/QuarvoTexts.h"
#include "core/QuarvoRegistry.h"
#include "core/TQ_Quarvo.h"
#include "definitions/TQClass_GraphicSign.h"
#include "document/TQClass_NamedPalettes.h"
#include "document/TQClass_UserPalette.h"
#include "platform/Messages.h"
#include "primitives/QuarvoPalettes.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/Q3BForm.h"
#include "support/QuarvoTest.h"
#include "ui/controls/SignBox.h"
#include "window/DLG_GRF_RU_Palette.h"
#include "window/TGRF_MAIN.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

// Stands for the main window: keeps the codes of the command message that reach it.
class TMainWindowStandIn : public QWidget {
public:
    // In order of arrival and never cleared, so a test can compare the whole sequence.
    QList<QPair<WPARAM, LPARAM>> Received;

protected:
    bool event(QEvent* Event) override {
        // The cast below holds for this message type alone, so other events have to go on to
        // QWidget.
        if (Event->type() == QuarvoMQ3Message()) {
            const auto* Message = static_cast<QuarvoMessageEvent*>(Event);
            Received.append({Message->WParam, Message->LParam});
            return true;
        }
        return QWidget::event(Event);
    }
};

class PaletteToolTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        // A failure here ends the set-up and skips the test body, but TearDown still runs.
        ASSERT_TRUE(Dir.isValid());
        // The closing slash is needed because file names are appended to Folder directly.
        Folder = Dir.path() + QLatin1Char('/');
        // This name has exactly 20 characters, long enough to be shortened in the tool's label;
        // the other one is shown in full.
        WritePalette(QStringLiteral("A.PAL"), QStringLiteral("Twenty characters!!!"));
        WritePalette(QStringLiteral("B.PAL"), QStringLiteral("Short"));
        // The files and this registry entry must exist before CreateUserPalettes, which reads the
        // palettes from the directory named here.
        UserRegWriteString(GRFMainRegKey, QStringLiteral("UserPalOpt"), QStringLiteral("Directory"), Folder);
        CreateUserPalettes();
        ASSERT_EQ(UserPalettesREG()->Count(), 2);
        ApplicationMainForm = &MainStandIn;
        Tool = std::make_unique<TTool_Palette>();
    }
    void TearDown() override {
        // Resetting is harmless when a test has already destroyed the tool itself.
        Tool.reset();
        ApplicationMainForm = nullptr;
        FreeUserPalettes();
        QuarvoTest::TearDown();
    }
    // A palette with three fill signs of different back colours.
    void WritePalette(const QString& AFile, const QString& AName) const {
        auto Palette = CreateRoot<TQClass_UserPalette>();
        Palette->SetPaletteName(AName);
        for (int i = 0; i < 3; ++i) {
            auto* Entry = static_cast<TQClass_NamedGraphicSign*>(
                Palette->SignPalette()->AddEntry(QStringLiteral("Fill %1").arg(i)));
            // The colours are 0x102030, 0x204060 and 0x306090; no component overflows into the
            // next.
            Entry->GraphicSign()->Colors()->SetBackColor(TColor(0x102030 * (i + 1)));
        }
        // The file name has to be set before SaveChanges, which writes the palette to it.
        Palette->PaletteFileName = Folder + AFile;
        Palette->SaveChanges();
    }
    // The menu's actions without separators and without the edit item, in menu order, so that
    // index 0 and 1 match the palettes of the same index. The list is read anew at each call,
    // which keeps the checks independent of actions fetched before a switch.
    QList<::QAction*> PaletteItems() const {
        QList<::QAction*> Items;
        for (::QAction* Item : Tool->PalMenu->actions())
            if (!Item->isSeparator() && Item != Tool->WorkMenuItem) Items << Item;
        return Items;
    }

    QTemporaryDir Dir;
    QString Folder;
    TMainWindowStandIn MainStandIn;
    std::unique_ptr<TTool_Palette> Tool;
};

TEST_F(PaletteToolTest, TheToolShowsTheActivePaletteAndItsCategories) {
    EXPECT_EQ(Tool->windowTitle(), GetText(3255));
    // The first 15 characters of the name followed by three dots.
    EXPECT_EQ(Tool->LBPalName->text(), QStringLiteral("Twenty characte..."));
    EXPECT_EQ(Tool->BtnAssign->text(), GetText(1554));
    EXPECT_TRUE(Tool->BtnAssign->isDefault());
    EXPECT_TRUE(Tool->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(Tool->size(), QSize(131, 281));
    const QPoint Off = Tool->geometry().center() - Tool->screen()->availableGeometry().center();
    // The horizontal and vertical offsets from the screen's centre together may be 40 pixels,
    // which leaves room for a task bar or rounding.
    EXPECT_LE(Off.manhattanLength(), 40) << "centred on the screen";
    // the fill signs, 2 by 3, entry 0 after creation
    EXPECT_TRUE(Tool->BtPalFill->isChecked());
    EXPECT_EQ(Tool->SignBox->SgnStyle(), TSignStyle::sbsUsrFill);
    EXPECT_EQ(Tool->SignBox->SgnIndex(), 0);
    struct Row {
        QToolButton* Button;
        int Hint;
        TSignStyle Style;
        int Cols, Rows;
    };
    // The fill category is active at the start and comes last here, so its click has to switch
    // back from the symbols.
    for (const Row& R : {Row{Tool->BtPalColor, 1233, TSignStyle::sbsUsrColor, 2, 3},
                         Row{Tool->BtPalLine, 1164, TSignStyle::sbsUsrLine, 1, 6},
                         Row{Tool->BtPalFont, 3261, TSignStyle::sbsUsrFont, 1, 4},
                         Row{Tool->BtPalSymbol, 2557, TSignStyle::sbsUsrSymb, 2, 3},
                         Row{Tool->BtPalFill, 1172, TSignStyle::sbsUsrFill, 2, 3}}) {
        R.Button->click();
        EXPECT_TRUE(R.Button->isChecked());
        EXPECT_EQ(R.Button->toolTip(), GetText(R.Hint));
        EXPECT_EQ(Tool->SignBox->SgnStyle(), R.Style) << R.Hint;
        EXPECT_EQ(Tool->SignBox->ColCnt(), R.Cols) << R.Hint;
        EXPECT_EQ(Tool->SignBox->RowCnt(), R.Rows) << R.Hint;
    }
    // one item per palette with its file, the active one checked, then the edit item
    const QList<::QAction*> Items = PaletteItems();
    ASSERT_EQ(Items.size(), 2);
    // The item carries the full name and the path of the file, unlike the label, which shortens
    // the name.
    EXPECT_EQ(Items[0]->text(), QStringLiteral("Twenty characters!!! (") + Folder + QStringLiteral("A.PAL)"));
    EXPECT_TRUE(Items[0]->isChecked());
    EXPECT_FALSE(Items[1]->isChecked());
    EXPECT_TRUE(Tool->PalMenu->actions().at(2)->isSeparator());
    EXPECT_EQ(Tool->PalMenu->actions().last()->text(), GetText(3264));
}

TEST_F(PaletteToolTest, SwitchingThePaletteResetsTheEntryAndIsStored) {
    // Moves away from entry 0, without which the reset to 0 after the switch would prove nothing.
    Tool->SignBox->SetSgnIndex(2);
    ASSERT_EQ(Tool->SignBox->SgnIndex(), 2);
    PaletteItems()[1]->trigger();
    EXPECT_EQ(ActiveUserPalette(), UserPalettesREG()->Palette(1));
    EXPECT_EQ(Tool->LBPalName->text(), QStringLiteral("Short"));
    EXPECT_EQ(Tool->SignBox->SgnIndex(), 0) << "the first entry of the category";
    EXPECT_EQ(Tool->SignBox->SgnStyle(), TSignStyle::sbsUsrFill);
    EXPECT_FALSE(PaletteItems()[0]->isChecked());
    EXPECT_TRUE(PaletteItems()[1]->isChecked());
    EXPECT_EQ(Tool->ActMenuItem, PaletteItems()[1]);
    // The choice is stored by the palette's name and not by its index or file.
    EXPECT_EQ(UserRegReadString(GRFMainRegKey, QStringLiteral("UserPalOpt"), QStringLiteral("Active"), QString()),
              QStringLiteral("Short"));
}

TEST_F(PaletteToolTest, ACancelledEditorChangesNothingAndOKSavesThePalette) {
    TQClass_UserPalette* Palette = ActiveUserPalette();
    const QString ItemText = Tool->ActMenuItem->text();
    // Set inside the handler, to show that the editor was really opened; without it the checks for
    // an unchanged name would also pass if the menu item did nothing.
    TQ_Quarvo* Edited = nullptr;
    // The handler takes the place of the modal dialog: it makes the user's change on the palette
    // itself and returns the button's result.
    ExecModalHandler = [&](QDialog&) {
        Edited = Palette;
        Palette->SetPaletteName(QStringLiteral("Renamed"));
        return int(mrCancel);
    };
    Tool->WorkMenuItem->trigger();
    ASSERT_EQ(Edited, Palette);
    // The handler had already renamed the palette, so Cancel has to bring the old name back in the
    // same object.
    EXPECT_EQ(Palette->PaletteName(), QStringLiteral("Twenty characters!!!"));
    EXPECT_EQ(Tool->LBPalName->text(), QStringLiteral("Twenty characte..."));
    EXPECT_EQ(Tool->ActMenuItem->text(), ItemText);
    EXPECT_TRUE(Tool->SignBox->isVisibleTo(Tool.get())) << "shown again";

    ExecModalHandler = [&](QDialog&) {
        Palette->SetPaletteName(QStringLiteral("Renamed"));
        return int(mrOk);
    };
    Tool->WorkMenuItem->trigger();
    // The handler is global and its lambda refers to local variables of this test, so it must not
    // stay set after the test ends.
    ExecModalHandler = nullptr;
    EXPECT_EQ(Tool->LBPalName->text(), QStringLiteral("Renamed"));
    EXPECT_EQ(Tool->ActMenuItem->text(), QStringLiteral("Renamed")) << "the name alone";
    // the file holds the change
    FreeUserPalettes();
    // With the list freed, Palette no longer points to a living object; from here the name is read
    // from the newly loaded list, which can have it from the file alone.
    Tool.reset();
    CreateUserPalettes();
    EXPECT_EQ(UserPalettesREG()->Palette(0)->PaletteName(), QStringLiteral("Renamed"));
}

TEST_F(PaletteToolTest, ApplyAndCloseStoreTheirStateBeforeTheyPostCode22) {
    Tool->SignBox->SetSgnIndex(1);
    Tool->BtnAssign->click();
    // Checked before any event is processed: whoever receives the posted code finds the selection
    // already stored.
    EXPECT_EQ(UserPaletteSelection.Style, TSignStyle::sbsUsrFill);
    EXPECT_EQ(UserPaletteSelection.Index, 1);
    Tool->show();
    Tool->move(70, 90);
    Tool->close();
    // Compared with the tool's actual position and not with 70, since the window system may place
    // a window differently.
    EXPECT_EQ(UserRegReadInteger(GRFMainRegKey, QStringLiteral("UserPalOpt"), QStringLiteral("PalLeft"), -1),
              Tool->x());
    EXPECT_EQ(UserRegReadInteger(GRFMainRegKey, QStringLiteral("UserPalOpt"), QStringLiteral("PalTop"), -1), Tool->y());
    QCoreApplication::processEvents();
    // Applying posts argument 2 and closing posts argument 1, and they arrive in the order of the
    // two actions.
    const QList<QPair<WPARAM, LPARAM>> Codes{{22, 2}, {22, 1}};
    EXPECT_EQ(MainStandIn.Received, Codes);
}

} // namespace
} // namespace quarvo::test
