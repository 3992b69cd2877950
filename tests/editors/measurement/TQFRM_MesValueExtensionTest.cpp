// The value-extension panel of the measurement editor's pages and the frames of the method, laboratory and matrix
// catalogue.
#include "editors/measurement/MesEditorFixture.h"

#include "definitions/TQClass_MesValueExtensions.h"
#include "editors/measurement/TQClass_MesEdit_Options.h"
#include "editors/measurement/TQFRM_MesValueExtension.h"
#include "editors/measurement/TQFRM_MesvalLists.h"
#include "platform/FormatSettings.h"
#include "support/QuarvoTest.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "tables/TQClass_MesValueExtension.h"
#include "ui/controls/QuarvoCxEdit.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QSet>
#include <QTest>

namespace quarvo::test {
namespace {

// Drives the value-extension panel through its widgets, as a user would, and reads the outcome
// back from the extension that a record keeps for one of its fields. The fixture opens an editor
// on a filter node and holds the page, its panel, the first record and the index of one numeric
// field. Tests that store values first bind a panel with SetupFrame, because an edit goes to the
// record and field bound last. The catalogue frames are tested without an editor, by binding an
// object, calling SetupEdits and then editing. The constant is a bit position: 1u << 11 gives the
// mask 2048 in a data type's options.
constexpr int OptionExtendedParameters = 11;

class MesValueExtensionTest : public MesEditorFixture {
protected:
    // The order matters: the filter well has to exist before FilterNode(0) can be opened, and the
    // record is reached through the grid of the opened editor. The members are plain pointers that
    // this class does not delete.
    void SetUp() override {
        MesEditorFixture::SetUp();
        AddFilterWell();
        Editor = &OpenAt(FilterNode(0));
        Page = Editor->ActivePage();
        Frame = Page->ExtFrame;
        Record = Editor->EditGrid()->QuarvoRootLevelView()->QuarvoTable()->GetRecord(0);
        Depth = Record->FindFieldIndex(QStringLiteral("DEPTHW"));
    }
    // Looks the extension up again on each call and gives null while the field has none, so a test
    // can tell "nothing stored" from "stored empty". GetValueExtWrite, used further down, is the
    // call that supplies one to write to.
    TMEMClass_MesValueExtension* Extension() const { return Record->GetValueExtRead(Depth); }

    TMES_Editor* Editor = nullptr;
    TMES_EditorPage* Page = nullptr;
    TQFRM_MesValueExtension* Frame = nullptr;
    TQClass_Record* Record = nullptr;
    int Depth = -1;
};

TEST(MesValueNumbers, AreShownWithTheLocalesSeparatorAndStoredWithAPoint) {
    // The separator is a global setting; the scoped value puts the former one back at the end of
    // the test, so later tests are not affected.
    ScopedValue Comma(FormatSettings.DecimalSeparator, QChar(QLatin1Char(',')));
    EXPECT_EQ(MesValueNumberStored(QStringLiteral("0,5")), QStringLiteral("0.5"));
    // Empty text stays empty in both directions and does not turn into a zero.
    EXPECT_EQ(MesValueNumberStored(QString()), QString());
    EXPECT_EQ(MesValueNumberShown(QStringLiteral("0.5")), QStringLiteral("0,5"));
    // The exponent is written out: 1.5E-7 has its 1 in the seventh decimal place, which gives
    // 0,00000015.
    EXPECT_EQ(MesValueNumberShown(QStringLiteral("1.5E-7")), QStringLiteral("0,00000015"));
    EXPECT_EQ(MesValueNumberShown(QString()), QString());
}

TEST_F(MesValueExtensionTest, ALimitTypedWithADecimalCommaIsStoredWithAPointAndShownBack) {
    ScopedValue Comma(FormatSettings.DecimalSeparator, QChar(QLatin1Char(',')));
    Frame->SetupFrame(&Database(), Record, Depth);
    EXPECT_EQ(Frame->CurrentRecord(), Record);
    // typed as the user types it, whatever the extension table of the fixture offers
    Frame->EMesSensib->setEnabled(true);
    // The keys arrive one at a time, so the edit passes through "0" and "0," before it holds
    // "0,5"; the stored text has to match the last state.
    QTest::keyClicks(Frame->EMesSensib, QStringLiteral("0,5"));
    ASSERT_NE(Extension(), nullptr);
    EXPECT_EQ(Extension()->GetMesSensib(), QStringLiteral("0.5"));
    // The list entry is stored as its sign and not as its index.
    Frame->EMesChar->setCurrentIndex(1);
    EXPECT_EQ(Extension()->GetMesChar(), QStringLiteral("<"));
    // shown again for the record
    Frame->SetupFrame(&Database(), nullptr, -1);
    // Binding to no record empties the edits. The texts checked after the next binding must
    // therefore come from the extension and cannot be left over from typing.
    EXPECT_TRUE(Frame->EMesSensib->text().isEmpty());
    Frame->SetupFrame(&Database(), Record, Depth);
    EXPECT_EQ(Frame->EMesSensib->text(), QStringLiteral("0,5"));
    EXPECT_EQ(Frame->EMesChar->currentText(), QStringLiteral("<"));
    // cancelling puts back what the record had when it was shown
    Frame->EMesChar->setCurrentIndex(2);
    // The last SetupFrame came after "<" had been stored, so "<" is the state that returns, not
    // the empty one from before the first edit.
    Frame->CancelEdit();
    EXPECT_EQ(Extension()->GetMesChar(), QStringLiteral("<"));
    EXPECT_EQ(Frame->EMesChar->currentText(), QStringLiteral("<"));
    EXPECT_EQ(Record->RecordState(), TRecordState::trst_read);
}

TEST_F(MesValueExtensionTest, WithoutRecordNothingIsStoredAndCancelDoesNothing) {
    Frame->SetupFrame(&Database(), nullptr, -1);
    Frame->CancelEdit();
    Frame->EMesComment->setPlainText(QStringLiteral("Note"));
    // With no record bound the panel has no extension to write to, and the typed note does not
    // create one on the record either.
    EXPECT_EQ(Frame->MesValExt(), nullptr);
    EXPECT_EQ(Extension(), nullptr);
    for (QWidget* Label : {static_cast<QWidget*>(Frame->LMesChar), static_cast<QWidget*>(Frame->LMesLabor)})
        EXPECT_FALSE(Label->isEnabled());
}

TEST_F(MesValueExtensionTest, TheEmptyMethodEntryStoresZero) {
    // Frame was created in SetUp, before this catalogue entry existed. The test therefore builds a
    // panel of its own afterwards, whose method list can include the entry.
    auto* Method = QuarvoMesValueExtensions->Methods()->AddClassToCollection<TQClass_MesValueMethod>();
    Method->SetIdent(12);
    Method->SetName(QStringLiteral("Sieving"));
    TQFRM_MesValueExtension Own(nullptr);
    Own.SetDataType(Page->DataType);
    Own.SetupFrame(&Database(), Record, Depth);
    const int Entry = Own.EMesMethod->findText(QStringLiteral("Sieving"));
    // findText gives -1 for a missing text, and 0 is the empty entry, so one comparison rules out
    // both.
    ASSERT_GT(Entry, 0);
    Own.EMesMethod->setCurrentIndex(Entry);
    // The stored value is the method's ident 12, not its position in the list.
    EXPECT_EQ(Extension()->GetMesMethod(), 12);
    Own.EMesMethod->setCurrentIndex(0);
    EXPECT_EQ(Extension()->GetExtensionValue(5), QStringLiteral("0"));
    // The catalogue outlives the test. AddClassToCollection appended the method, so it is the last
    // element; AtDelete takes it out and hands it back to be deleted.
    delete QuarvoMesValueExtensions->Methods()->AtDelete(QuarvoMesValueExtensions->Methods()->Count() - 1);
}

TEST_F(MesValueExtensionTest, TheLaboratoryPageFollowsTheOptionAndTheRememberedPage) {
    TQClass_MeasurementDataType& Type = *Page->DataType;
    // Page 1 is remembered before SetDataType runs, since that call is where the panel picks its
    // page.
    UserRegWriteInteger(MesEditRegistryKey + QLatin1Char('\\') + MesEditRegistrySection, Type.Descriptor(),
                        QStringLiteral("ExtMesValPage"), 1);
    Type.SetOptions(Type.Options() & ~(1u << OptionExtendedParameters));
    Frame->SetDataType(&Type);
    EXPECT_FALSE(Frame->ExtPages->isTabVisible(1));
    EXPECT_FALSE(Frame->ExtPages->isTabVisible(2));
    // Without the option the panel falls back to page 0 although page 1 is remembered. The
    // fallback must not overwrite the remembered number, or page 1 would not come back below once
    // the option is set.
    EXPECT_EQ(Frame->ExtPages->currentIndex(), 0);
    Type.SetOptions(Type.Options() | (1u << OptionExtendedParameters));
    Frame->SetDataType(&Type);
    EXPECT_TRUE(Frame->ExtPages->isTabVisible(1));
    EXPECT_EQ(Frame->ExtPages->currentIndex(), 1);
    // a chosen page is remembered for the data type
    Frame->ExtPages->setCurrentIndex(0);
    // The default of -1 cannot be mistaken for the expected 0, so a value that was never written
    // would show up here.
    EXPECT_EQ(UserRegReadInteger(MesEditRegistryKey + QLatin1Char('\\') + MesEditRegistrySection, Type.Descriptor(),
                                 QStringLiteral("ExtMesValPage"), -1),
              0);
    Type.SetOptions(Type.Options() & ~(1u << OptionExtendedParameters));
}

TEST_F(MesValueExtensionTest, ATextFieldKeepsTheFirstPagesLabelsDisabled) {
    // a numeric field of the same record has them
    Frame->SetupFrame(&Database(), Record, Depth);
    // Edit mode is on for both fields, so the disabled controls further down result from the
    // change to a text field and not from a missing edit mode.
    Frame->SetupEditMode(true);
    EXPECT_TRUE(Frame->LMesChar->isEnabled());
    EXPECT_TRUE(Frame->EMesChar->isEnabled());
    const int Name = Record->FindFieldIndex(QStringLiteral("SMPNAME"));
    ASSERT_GE(Name, 0);
    Frame->SetupFrame(&Database(), Record, Name);
    Frame->SetupEditMode(true);
    for (QWidget* Control : {static_cast<QWidget*>(Frame->LMesChar), static_cast<QWidget*>(Frame->LMesSensib),
                             static_cast<QWidget*>(Frame->LMesMethod), static_cast<QWidget*>(Frame->EMesChar),
                             static_cast<QWidget*>(Frame->EMesMethod)})
        EXPECT_FALSE(Control->isEnabled()) << Control->objectName().toStdString();
    EXPECT_TRUE(Frame->LMesUnit->text().isEmpty());
}

TEST_F(MesValueExtensionTest, TheEditsFollowTheEditModeOfTheEditor) {
    Editor->EditGrid()->SetFocusedQuarvoRecordIndex(0);
    Editor->EditGrid()->QuarvoRootLevelView()->SetFocusedFieldIndex(Depth);
    // Binds the panel to the focused record and field, which is why both are focused first.
    Editor->SetupExtensionFrame();
    EXPECT_EQ(Frame->CurrentRecord(), Editor->EditGrid()->FocusedQuarvoRecord());
    EXPECT_FALSE(Frame->EMesChar->isEnabled());
    // The same button enters edit mode and, clicked again, leaves it.
    Editor->ToolButton(102)->click();
    ASSERT_TRUE(Editor->IsInEditMode());
    EXPECT_TRUE(Frame->EMesChar->isEnabled());
    Editor->ToolButton(102)->click();
    EXPECT_FALSE(Frame->EMesChar->isEnabled());
}

TEST_F(MesValueExtensionTest, APropertyChangeMarksTheRecordOnlyInEditMode) {
    Editor->EditGrid()->SetFocusedQuarvoRecordIndex(0);
    Frame->SetupFrame(&Database(), Record, Depth);
    Frame->EMesChar->setCurrentIndex(1);
    // Events still waiting are handled before the checks, so a mark that came late would be
    // noticed as well.
    QCoreApplication::processEvents();
    EXPECT_EQ(Record->RecordState(), TRecordState::trst_read);
    EXPECT_FALSE(Editor->EditGrid()->State_EditModified());

    Editor->ToolButton(102)->click();
    ASSERT_TRUE(Editor->IsInEditMode());
    Frame->SetupFrame(&Database(), Record, Depth);
    Frame->EMesComment->setPlainText(QStringLiteral("checked twice"));
    QCoreApplication::processEvents();
    EXPECT_EQ(Record->RecordState(), TRecordState::trst_update);
    EXPECT_TRUE(Editor->EditGrid()->State_EditModified());
}

TEST_F(MesValueExtensionTest, TheCreationAndEditLabelsJoinDateAndUserWithASlash) {
    const TDateTime Stamp = EncodeDate(2024, 3, 1) + EncodeTime(10, 30, 0, 0);
    // Each part may be missing while the slash stays: a zero date gives no text in front of it and
    // an empty user none behind it.
    const struct {
        TDateTime Date;
        const char* User;
        const char* Shown;
    } Cases[] = {
        {Stamp, "MS", "01.03.2024 10:30/MS"},
        {Stamp, "", "01.03.2024 10:30/"},
        {0, "MS", "/MS"},
        {0, "", "/"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Shown);
        // The cases share one extension, so each case sets all four values again and nothing of
        // the case before remains.
        TMEMClass_MesValueExtension* Ext = Record->GetValueExtWrite(Depth);
        ASSERT_NE(Ext, nullptr);
        Ext->SetCreateDate(C.Date);
        Ext->SetCreateUser(QLatin1String(C.User));
        Ext->SetEditDate(C.Date);
        Ext->SetEditUser(QLatin1String(C.User));
        // The labels are filled when the panel is bound, hence the new binding after the values
        // were set.
        Frame->SetupFrame(&Database(), Record, Depth);
        EXPECT_EQ(Frame->EMesCreate->Caption(), QLatin1String(C.Shown));
        EXPECT_EQ(Frame->EMesModify->Caption(), QLatin1String(C.Shown));
    }
}

TEST(MesvalFrames, AreRegisteredUnderTheirCatalogueClasses) {
    const QSet<QString> Frames{QStringLiteral("TQFRM_MesvalMethod"), QStringLiteral("TQFRM_MesvalLabor"),
                               QStringLiteral("TQFRM_MesvalMatrix")};
    for (const QString& Name : Frames) EXPECT_NE(FindPropertyFrameClass(Name), nullptr) << Name.toStdString();
    // A frame class that is registered must not also be listed among the unresolved pairs, so both
    // sides are checked.
    for (const TUnresolvedFrameRegistration& Pair : UnresolvedPropertyFrameRegistrations())
        EXPECT_FALSE(Frames.contains(Pair.FrameClassName)) << Pair.KeyClassName.toStdString();
}

class MesvalFrameTest : public QuarvoTest {};

TEST_F(MesvalFrameTest, AMethodNumberThatIsNoIntegerKeepsTheNumberAndLeavesTheFrameInvalid) {
    auto Method = CreateRoot<TQClass_MesValueMethod>();
    Method->SetIdent(7);
    Method->SetName(QStringLiteral("Sieving"));
    TQFRM_MesvalMethod Frame(nullptr);
    Frame.SetPropertyClassObject(Method.get(), nullptr);
    Frame.SetupEdits();
    EXPECT_EQ(Frame.Edt_MethodNumber->text(), QStringLiteral("7"));
    // Each text breaks the number in another way: a trailing letter, nothing at all, a leading
    // blank, a hexadecimal prefix, and a value above 2147483647, the largest 32-bit integer. Ident
    // stays 7 throughout.
    for (const char* Text : {"12a", "", " 12", "0x1F", "99999999999"}) {
        SCOPED_TRACE(Text);
        EXPECT_NO_THROW(Frame.Edt_MethodNumber->setText(QLatin1String(Text)));
        EXPECT_EQ(Method->Ident(), 7);
        EXPECT_FALSE(Frame.FrameIsValid(false));
    }
    // A sign is accepted, and a good number after the refused ones is stored at once and makes the
    // number valid again.
    Frame.Edt_MethodNumber->setText(QStringLiteral("-15"));
    EXPECT_EQ(Method->Ident(), -15);
    Frame.Edt_MethodNumber->setText(QStringLiteral("15"));
    EXPECT_EQ(Method->Ident(), 15);
    EXPECT_TRUE(Frame.NumberValid());
    Frame.Edt_MethodDIN->setText(QStringLiteral("DIN 18123"));
    Frame.Mem_Comment->setPlainText(QStringLiteral("dry"));
    EXPECT_EQ(Method->DIN(), QStringLiteral("DIN 18123"));
    EXPECT_EQ(Method->Comment(), QStringLiteral("dry"));
}

TEST_F(MesvalFrameTest, LaboratoryAndMatrixFramesWriteNameAndRemarkAndShowExamplesInHelpMode) {
    auto Laboratory = CreateRoot<TQClass_MesValueLaboratory>();
    TQFRM_MesvalLabor LabFrame(nullptr);
    LabFrame.SetPropertyClassObject(Laboratory.get(), nullptr);
    LabFrame.SetupEdits();
    LabFrame.Edt_Name->setText(QStringLiteral("Central lab"));
    LabFrame.Mem_Comment->setPlainText(QStringLiteral("north"));
    EXPECT_EQ(Laboratory->Name(), QStringLiteral("Central lab"));
    EXPECT_EQ(Laboratory->Comment(), QStringLiteral("north"));

    auto Matrix = CreateRoot<TQClass_MesValueMatrix>();
    TQFRM_MesvalMatrix MatrixFrame(nullptr);
    MatrixFrame.SetPropertyClassObject(Matrix.get(), nullptr);
    MatrixFrame.SetupEdits();
    MatrixFrame.Edit_FieldNameInput->setText(QStringLiteral("Soil"));
    EXPECT_EQ(Matrix->Name(), QStringLiteral("Soil"));

    TQFRM_MesvalMethod MethodFrame(nullptr);
    MethodFrame.SetHelpCtrlClassMode(true);
    EXPECT_EQ(MethodFrame.Edt_MethodName->text(), GetText(6575) + QStringLiteral(" 01"));
    EXPECT_EQ(MethodFrame.Edt_MethodNumber->text(), QStringLiteral("12"));
    EXPECT_EQ(MethodFrame.Edt_MethodISO->text(), QStringLiteral("ISO 19123"));
    // This frame is still bound to Laboratory, and its name edit wrote to that object above. The
    // sample text must therefore not take the same way into the object.
    LabFrame.SetHelpCtrlClassMode(true);
    EXPECT_EQ(LabFrame.Edt_Name->text(), GetText(7889) + QStringLiteral(" 01"));
    // help mode stores nothing
    EXPECT_EQ(Laboratory->Name(), QStringLiteral("Central lab"));
}

} // namespace
} // namespace quarvo::test
