/*
 * Tests property frames directly as widgets, without any modal dialog. An editing frame is first
 * given its object, then SetupEdits fills the controls; from then on a text set in a control goes
 * straight to the object. The last tests look up the frames in the registration table and check
 * the texts that a frame shows right after construction.
 */
#include "shell/QuarvoTextFrames.h"

#include "base/QuarvoLanguages.h"
#include "base/QuarvoTexts.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/text/TQClass_StringResources.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "shell/TQFRM_HintDblClickSelect.h"
#include "support/QuarvoTest.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QTest>

using namespace quarvo;

using TextFramesTest = QuarvoTest;

TEST_F(TextFramesTest, LocalizeStringShowsItsLanguageAndStoresTheTrimmedText) {
    auto entry = CreateRoot<TQClass_LocalizeString>();
    entry->SetLanguage(TResourceLanguage::gstr_english);
    // The outer spaces would be lost if filling the edit wrote the text back, so they reveal an
    // unwanted write during setup.
    entry->SetContent(QStringLiteral(" as stored "));
    QWidget owner;
    // Declared after its parent so that it is destroyed first and detaches itself. In the reverse
    // order the parent would delete a child that lives on the stack.
    TQFRM_LocalizeString frame(&owner);
    frame.SetPropertyClassObject(entry.get(), nullptr);
    frame.SetupEdits();
    EXPECT_EQ(frame.LBLegend->text(), entry->GetUserClassName());
    EXPECT_EQ(frame.tbx_LocalizeString->text(), QStringLiteral(" as stored "));
    EXPECT_EQ(entry->GetContent(), QStringLiteral(" as stored ")) << "setting up writes nothing";

    frame.tbx_LocalizeString->setText(QStringLiteral("  sand and gravel "));
    EXPECT_EQ(entry->GetContent(), QStringLiteral("sand and gravel"));
}

TEST_F(TextFramesTest, StringResourceEntryEditsFiveLanguages) {
    auto entry = CreateRoot<TQClass_StringResourceEntry>();
    // Property 3 is the text shown by EDENG, as the pairs of edit and property further down spell
    // out.
    entry->SetPVString(3, QStringLiteral("Clay"));
    QWidget owner;
    TQFRM_StringResourceEntry frame(&owner);
    frame.SetPropertyClassObject(entry.get(), nullptr);
    frame.SetupEdits();
    EXPECT_EQ(frame.EDENG->text(), QStringLiteral("Clay"));
    // The label is reached by its object name, so renaming it in the frame breaks this lookup.
    auto* label = frame.findChild<QLabel*>(QStringLiteral("LBITA"));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), GetText(4575) + QLatin1Char(':'));

    struct Case {
        TQuarvoEdit* Edit;
        int PropertyIdent;
    };
    const Case cases[] = {{frame.EDDEU, 2}, {frame.EDENG, 3}, {frame.EDFRA, 5}, {frame.EDRUS, 6}, {frame.EDITA, 7}};
    for (const Case& c : cases) {
        // Spaces are cut at the end only: " text 2  " is stored as " text 2". The number in the
        // text differs per property, so a value that lands in the wrong one is noticed.
        c.Edit->setText(QStringLiteral(" text %1  ").arg(c.PropertyIdent));
        EXPECT_EQ(entry->GetPVString(c.PropertyIdent), QStringLiteral(" text %1").arg(c.PropertyIdent));
    }
}

TEST_F(TextFramesTest, TheShellFramesResolveTheirRegistrations) {
    for (const char* pair : {"TQClass_LocalizeString", "TQClass_StringResourceEntry", "TQHint_DblClickSelect"}) {
        const TPropertyFrameRegistration* row = nullptr;
        // Finds the row by its key class; both the key and the frame class named in that row must
        // then resolve.
        for (const TPropertyFrameRegistration& r : PropertyFrameRegistrations())
            if (QLatin1String(r.KeyClassName) == QLatin1String(pair)) row = &r;
        ASSERT_TRUE(row) << pair;
        EXPECT_NE(ResolveFrameRegistrationKey(QLatin1String(row->KeyClassName)), nullptr) << pair;
        EXPECT_NE(FindPropertyFrameClass(QLatin1String(row->FrameClassName)), nullptr) << pair;
    }
}

TEST_F(TextFramesTest, HintFrameShowsItsTextAndAnEmptyLayer) {
    QWidget owner;
    // No object is set and SetupEdits isn't called, so the texts must come from the constructor.
    TQFRM_HintDblClickSelect frame(&owner);
    EXPECT_EQ(frame.LBHint->text(), GetText(3095));
    EXPECT_EQ(frame.BtZoom->text(), GetText(3099));
    EXPECT_TRUE(frame.LBAuf->text().isEmpty());
}
