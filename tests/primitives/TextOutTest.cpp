// The text part of a text element: the text with its translations and edit form, the translation options, the
// frame and the output that bundles them, with its clipboard forwarding.
#include "base/QuarvoLanguages.h"
#include "core/TQ_ClassRegistry.h"
#include "definitions/TQClass_Font.h"
#include "primitives/TQClass_TextOut.h"
#include "runtime/io/QuarvoRTF.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "support/QuarvoTest.h"
#include "support/StreamRoundTrip.h"

#include <gtest/gtest.h>

using namespace quarvo;

namespace {

// The tests create text parameters or a whole text output with CreateRoot, change them through
// their setters and read the result back through the other views of the same text: edit form,
// plain text, RTF and the language list. Where storage matters, the object also goes through
// Reloaded and the copy is checked. Defaults, sort numbers and class numbers are compared as
// literals, so a change to one of them in the classes has to be made here too.
class TextOutTest : public QuarvoTest {};

} // namespace

TEST_F(TextOutTest, NewTextIsTheTranslatedDefaultAndItsOwnLanguageEntry) {
    auto params = CreateRoot<TQClass_TextParams>();
    EXPECT_EQ(params->GetPVString(1), "Text");
    EXPECT_EQ(params->Text_LocalizeStrings()->GetString(CurrentUILanguage), "Text");
    EXPECT_EQ(params->WordBreakBy(), 500);
    EXPECT_EQ(params->UserClassName(), "Text");
    EXPECT_EQ(params->GetImageIndex(), 34);
    EXPECT_EQ(params->GetClassChangeMsg(), 202);

    // a text of another language is kept beside the current one, and reading gives the current one
    params->SetText(QStringLiteral("Sand"));
    // Text() answers with the entry of the current UI language, so this step needs that language
    // to be other than German; otherwise it would replace "Sand" itself.
    params->Text_LocalizeStrings()->SetString(TResourceLanguage::gstr_german, QStringLiteral("Sand (de)"));
    EXPECT_EQ(params->Text(), "Sand");
    auto back = quarvo::test::Reloaded(*params);
    EXPECT_EQ(back->Text(), "Sand");
    EXPECT_EQ(back->Text_LocalizeStrings()->GetString(TResourceLanguage::gstr_german), "Sand (de)");
}

TEST_F(TextOutTest, EditFormHasCRLFAndStoresSingleCRWithoutTrailingBlanks) {
    auto params = CreateRoot<TQClass_TextParams>();
    params->SetText(QStringLiteral("line 1\rline 2"));
    EXPECT_EQ(params->UIEditText(), "line 1\r\nline 2");
    // The six characters become three: CR LF shrinks to CR and the two blanks at the end are
    // dropped.
    params->SetUIEditText(QStringLiteral("a\r\nb  "));
    EXPECT_EQ(params->GetPVString(1), "a\rb");
    EXPECT_EQ(params->Text(), "a\rb");
    EXPECT_EQ(params->PlainText(), "a\rb");
}

TEST_F(TextOutTest, RichTextKeepsItsFormattingWhenItsPlainTextChanges) {
    auto params = CreateRoot<TQClass_TextParams>();
    // The RTF switch is set before the text, so that the markup is read as formatting and
    // PlainText gives only the word "bold".
    params->SetAsRTF(true);
    params->SetText(QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\b bold\\b0}"));
    EXPECT_EQ(params->PlainText(), "bold");
    params->SetPlainText(QStringLiteral("clay"));
    EXPECT_EQ(params->PlainText(), "clay");
    EXPECT_TRUE(params->Text().startsWith(QStringLiteral("{\\rtf")));
    EXPECT_EQ(params->GetRTFText(), params->Text());
}

TEST_F(TextOutTest, TranslationLanguageAndOptions) {
    auto params = CreateRoot<TQClass_TextParams>();
    quint8 language = 0;
    // The set starts with an option that the first call must not return, which shows that
    // PrepareTranslationParams replaces the caller's options instead of adding to them.
    TSVO_TransOpts options{TSVO_TransOpt::to_IgnoreUnknownFields};
    params->PrepareTranslationParams(5, language, options);
    EXPECT_EQ(language, 5);
    EXPECT_EQ(options, TSVO_TransOpts{TSVO_TransOpt::to_UseChar13});
    // Once a translation is set it wins over the language passed in: 2 comes back although 5 is
    // given.
    params->SetTranslation(2);
    params->SetIgnoreDBBackSlash(true);
    params->SetReplaceDBBackSlash(true);
    params->SetIgnoreUnknownFields(true);
    params->PrepareTranslationParams(5, language, options);
    EXPECT_EQ(language, 2);
    EXPECT_EQ(options, (TSVO_TransOpts{TSVO_TransOpt::to_UseChar13, TSVO_TransOpt::to_DBBackSlashTag,
                                       TSVO_TransOpt::to_DBFieldCharSpace, TSVO_TransOpt::to_IgnoreUnknownFields}));
}

TEST_F(TextOutTest, OutputHoldsParamsFontAndFrameInOrder) {
    auto output = CreateRoot<TQClass_TextOut>();
    ASSERT_TRUE(output->TextParams() && output->Font() && output->TextFrame());
    EXPECT_EQ(output->TextParams()->SortID, 1);
    EXPECT_EQ(output->Font()->SortID, 2);
    EXPECT_EQ(output->TextFrame()->SortID, 3);
    EXPECT_EQ(output->UserClassName(), "Properties");
    EXPECT_EQ(output->TextFrame()->UserClassName(), "Outline");
    EXPECT_EQ(GetQuarvoClassGUID(QStringLiteral("TQClass_TextParams")), 165);
    EXPECT_EQ(GetQuarvoClassGUID(QStringLiteral("TQClass_TextOut")), 191);
    EXPECT_EQ(GetQuarvoClassGUID(QStringLiteral("TQClass_TextFrame")), 727);
    // outside a text element the text parameters use their own frame
    EXPECT_EQ(output->TextParams()->GetFrameClass(nullptr), TQClass_TextParams::Class());

    TQClass_TextFrame* frame = output->TextFrame();
    // Four different values in the order left, top, right, bottom, so that two swapped margins
    // would show.
    frame->SetMargins(1, 2, 3, 4);
    EXPECT_EQ(frame->LeftMargin(), 1);
    EXPECT_EQ(frame->TopMargin(), 2);
    EXPECT_EQ(frame->RightMargin(), 3);
    EXPECT_EQ(frame->BottomMargin(), 4);
    output->TextParams()->SetText(QStringLiteral("Borehole B1"));
    auto back = quarvo::test::Reloaded(*output);
    EXPECT_EQ(back->TextParams()->Text(), "Borehole B1");
    EXPECT_EQ(back->TextFrame()->BottomMargin(), 4);
    // The test sets no character set, so 1 is the font's default after reloading.
    EXPECT_EQ(back->Font()->FontCharSet(), 1);
}

TEST_F(TextOutTest, ClipboardOutsideATextElementIsTheBaseClassAlone) {
    auto output = CreateRoot<TQClass_TextOut>();
    EXPECT_EQ(output->CopyToClipboardClass(), nullptr);
    TTG_ClipboardInfo info;
    output->GetClipboardInfo(TQClass_Font::Class(), info);
    EXPECT_FALSE(info.ClipboardInfo.Contains(TClipInsertOption::tclpo_PasteClass));

    auto pasted = CreateRoot<TQClass_TextOut>();
    // The text differs from the default "Text", so a paste that took effect would be visible in
    // the output.
    pasted->TextParams()->SetText(QStringLiteral("pasted"));
    output->ExecutePasteFromClipboard(pasted.get(), int(TClipInsertOption::tclpo_PasteClass));
    EXPECT_EQ(output->TextParams()->Text(), "Text");
}
