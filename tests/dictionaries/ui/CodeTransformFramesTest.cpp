// The property frames of the code transformers: which frame each object gets, what the controls write, and the CSV
// export and import of the two dictionary frames through the file dialogs.
#include "dictionaries/ui/BoundFrame.h"
#include "dictionaries/ui/TQFRM_CodeTransformFrames.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/TQClass_DictCodeTransformer.h"
#include "dictionaries/TQClass_SvzCodeTransformer.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/MethodTestSupport.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "support/QuarvoTest.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/TQuarvoFrameClasses.h"

#include <QFile>
#include <QFileDialog>
#include <QSet>
#include <QTemporaryDir>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// A transformer below a collection of transformers, with one field dictionary, and a layer-description
// transformer with one dictionary.
class CodeTransformFramesTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        // The frame classes have to be registered before a test asks which frame belongs to an
        // object.
        RegisterProgramPropertyFrames();
        // The place in the tree matters: this transformer lies below a collection, and both its
        // frame and the controls shown for its dictionaries depend on that.
        Transformer = Transformers->AddClassToCollection<TQClass_DictCodeTransformer>();
        Dictionary =
            Transformer->DictCodeTransformDictionaries()->AddClassToCollection<TQClass_DictCodeTransformDictionary>();
        Rules = Svz->SvzCodeTransformDictionaries()->AddClassToCollection<TQClass_SvzCodeTransformDictionary>();
    }
    // The file dialogs choose AFile; the confirmation is answered with AAnswer and recorded.
    void Answer(const QString& AFile, int AAnswer) {
        // Runs in place of each modal dialog. File and answer are captured by value because the
        // handler is called long after this method has returned.
        ExecModalHandler = [this, AFile, AAnswer](QDialog& ADialog) {
            // File dialogs are accepted with the given file and are not recorded, so Asked holds
            // only the other questions.
            if (auto* Files = qobject_cast<QFileDialog*>(&ADialog)) {
                Files->selectFile(AFile);
                return int(QDialog::Accepted);
            }
            Asked << DialogText(ADialog);
            return AAnswer;
        };
    }
    static void WriteLines(const QString& AFile, std::initializer_list<QString> ALines) {
        TStringList Lines;
        for (const QString& Line : ALines) Lines.Add(Line);
        Lines.SaveToFile(AFile);
    }

    // The two roots own everything the plain pointers below refer to. They are made with the
    // fixture, before SetUp fills them.
    std::unique_ptr<TQClass_DictCodeTransformers> Transformers = CreateRoot<TQClass_DictCodeTransformers>();
    std::unique_ptr<TQClass_SvzCodeTransformer> Svz = CreateRoot<TQClass_SvzCodeTransformer>();
    TQClass_DictCodeTransformer* Transformer = nullptr;
    TQClass_DictCodeTransformDictionary* Dictionary = nullptr;
    TQClass_SvzCodeTransformDictionary* Rules = nullptr;
    QTemporaryDir Folder;
    // Grows over the whole test; a new call of Answer does not empty it.
    QStringList Asked;
};

} // namespace

TEST_F(CodeTransformFramesTest, EachObjectGetsItsFrameAndTheTransformerOnlyBelowTransformers) {
    const TQuarvoFrameClasses& Classes = QuarvoFrameClasses();
    auto* Item = Dictionary->DictCodeTransformItems()->AddClassToCollection<TQClass_DictCodeTransformItem>();
    auto* Rule = Rules->SvzCodeTransformItems()->AddClassToCollection<TQClass_SvzCodeTransformItem>();
    const std::pair<const TQ_Quarvo*, TQ3PropertyFrameClass> Expected[] = {
        {Transformer, TQFRM_DictCodeTransformer::Class()},
        {Dictionary, TQFRM_DictCodeTransformDictionary::Class()},
        {Item, TQFRM_DictCodeTransformItem::Class()},
        {Rules, TQFRM_SvzCodeTransformDictionary::Class()},
        {Rule, TQFRM_SvzCodeTransformItem::Class()}};
    for (const auto& [Object, Frame] : Expected)
        EXPECT_EQ(Classes.FindClass(Object, nullptr), Frame) << Frame->Name.toStdString();
    // A transformer without a collection above it must not get the frame, though its class is the
    // same.
    auto Alone = CreateRoot<TQClass_DictCodeTransformer>();
    EXPECT_NE(Classes.FindClass(Alone.get(), nullptr), TQFRM_DictCodeTransformer::Class());
    // These names must all be resolved. The last one is not among the pairs above, so it is
    // checked only here.
    const QSet<QString> Frames{
        QStringLiteral("TQFRM_DictCodeTransformer"),   QStringLiteral("TQFRM_DictCodeTransformDictionary"),
        QStringLiteral("TQFRM_DictCodeTransformItem"), QStringLiteral("TQFRM_SvzCodeTransformDictionary"),
        QStringLiteral("TQFRM_SvzCodeTransformItem"),  QStringLiteral("TQFrame_DictCodeTransformerTabs")};
    for (const TUnresolvedFrameRegistration& Pair : UnresolvedPropertyFrameRegistrations())
        for (const QString& Missing : Pair.MissingNames)
            EXPECT_FALSE(Frames.contains(Missing)) << Missing.toStdString();
}

TEST_F(CodeTransformFramesTest, TheDictionaryFrameStoresAsTypedAndBelowTransformersHidesTheTableRules) {
    auto Frame = Bound<TQFRM_DictCodeTransformDictionary>(Dictionary);
    EXPECT_EQ(Frame->LB1->text(), GetTextColon(3995));
    // The frame is never shown, so isVisible would be false for every control. isVisibleTo tells
    // whether a control would appear together with its frame.
    for (QWidget* Hidden :
         std::initializer_list<QWidget*>{Frame->LB3, Frame->Edit_TableNameInput, Frame->CB1, Frame->CB2})
        EXPECT_FALSE(Hidden->isVisibleTo(Frame.get())) << Hidden->objectName().toStdString();
    // Setting the text is enough to store it, without a separate save, and blanks at either end
    // are kept.
    Frame->Edit_FieldNameInput->setText(QStringLiteral(" PETRO "));
    Frame->Edit_DefaultValue->setText(QStringLiteral("x "));
    Frame->Mem_Bemerkung->setPlainText(QStringLiteral("note"));
    EXPECT_EQ(Dictionary->InputFieldName(), QStringLiteral(" PETRO "));
    EXPECT_EQ(Dictionary->DefaultValue(), QStringLiteral("x "));
    EXPECT_EQ(Dictionary->Remarks(), QStringLiteral("note"));

    // a transformer of its own shows them
    auto Alone = CreateRoot<TQClass_DictCodeTransformer>();
    // The same dictionary class as before; only the missing collection above its transformer
    // brings the controls back.
    auto* Own = Alone->DictCodeTransformDictionaries()->AddClassToCollection<TQClass_DictCodeTransformDictionary>();
    auto OwnFrame = Bound<TQFRM_DictCodeTransformDictionary>(Own);
    EXPECT_TRUE(OwnFrame->CB1->isVisibleTo(OwnFrame.get()));
    OwnFrame->CB2->click();
    EXPECT_TRUE(Own->AppendContent());
}

TEST_F(CodeTransformFramesTest, TheTagBoxFollowsTheAlternativeFieldButClearingItKeepsTheTag) {
    auto* Item = Dictionary->DictCodeTransformItems()->AddClassToCollection<TQClass_DictCodeTransformItem>();
    auto Frame = Bound<TQFRM_DictCodeTransformItem>(Item);
    // A new item has no alternative field yet, so there is nothing the tag could apply to.
    EXPECT_FALSE(Frame->CB1->isEnabled());
    Frame->Edit_Alternativ->setText(QStringLiteral("REMARK"));
    // A click on a disabled box does nothing in Qt, so the test stops here and does not fail later
    // for a reason that is hard to see.
    ASSERT_TRUE(Frame->CB1->isEnabled());
    Frame->CB1->click();
    EXPECT_TRUE(Item->UseDescriptionTag());
    Frame->Edit_Alternativ->clear();
    EXPECT_FALSE(Frame->CB1->isEnabled());
    // Clearing the field only locks the box. The stored flag stays set and is there again when a
    // field is entered.
    EXPECT_TRUE(Item->UseDescriptionTag());
    Frame->Edit_OutputCode->setText(QStringLiteral("fs"));
    Frame->Edit_InputCode->setText(QStringLiteral("fS"));
    // The name is built from the present codes, input before output, although the output code was
    // typed first.
    EXPECT_EQ(Item->GetUserClassName(), QStringLiteral("fS --> fs"));
}

TEST_F(CodeTransformFramesTest, ACodeListGoesOutAndComesBackOnlyAfterYes) {
    // A line holds the input code first, the alternative field third and the tag flag fourth, with
    // 1 for set.
    Dictionary->DictCodeTransformItems()->AddFromCsv([] {
        TStringList Lines;
        Lines.Add(QStringLiteral("A;B;ALT;1"));
        Lines.Add(QStringLiteral("C;D;;0"));
        return Lines;
    }());
    auto Frame = Bound<TQFRM_DictCodeTransformDictionary>(Dictionary);
    const QString File = Folder.filePath(QStringLiteral("codes.csv"));
    Answer(File, mrNo);
    // The export asks for no confirmation: the file is written in spite of the No, and only one
    // question has been recorded after the import.
    Frame->Btn_Export->click();
    TStringList Written;
    Written.LoadFromFile(File);
    // Two items give two lines, so the file has no heading line.
    ASSERT_EQ(Written.Count(), 2);
    EXPECT_EQ(Written.Strings(0), QStringLiteral("A;B;ALT;1"));

    // Replaces the exported file under the same name, which the import dialog then chooses. The
    // first line has only two fields and a blank after its code; it comes in as "X".
    WriteLines(File, {QStringLiteral("X ;Y"), QStringLiteral("Z;W;F;1")});
    Frame->Btn_Import->click();
    ASSERT_EQ(Asked.size(), 1);
    EXPECT_TRUE(Asked.first().contains(GetText(9298))) << Asked.first().toStdString();
    EXPECT_EQ(Dictionary->DictCodeTransformItems()->Item(0)->InputCode(), QStringLiteral("A")); // No keeps the list

    Answer(File, mrYes);
    Frame->Btn_Import->click();
    const TQClass_DictCodeTransformItems& Items = *Dictionary->DictCodeTransformItems();
    // Two items and not four: after Yes the imported list takes the place of the old one.
    ASSERT_EQ(Items.Count(), 2);
    EXPECT_EQ(Items.Item(0)->InputCode(), QStringLiteral("X"));
    EXPECT_EQ(Items.Item(1)->AlternativField(), QStringLiteral("F"));
    EXPECT_TRUE(Items.Item(1)->UseDescriptionTag());
}

TEST_F(CodeTransformFramesTest, ARuleImportDropsRepeatsAndEqualCodesAndQuotesPlainTexts) {
    const QString S = QString(SvzCsvSeparator);
    Rules->SetInputFieldName(QStringLiteral("KLAR"));
    // An item from before the import, which must be gone afterwards.
    Rules->SvzCodeTransformItems()->AddClassToCollection<TQClass_SvzCodeTransformItem>()->SetInputCode(
        QStringLiteral("old"));
    auto Frame = Bound<TQFRM_SvzCodeTransformDictionary>(Rules);
    EXPECT_TRUE(Frame->Btn_Import->isVisibleTo(Frame.get()));
    const QString File = Folder.filePath(QStringLiteral("rules.csv"));
    // Five lines leave three rules: the second "Sand" is a repeat and "fS" would only turn into
    // itself. "Ton" already has its quotes and gets no second pair, while "Sand" and "Kies" get
    // theirs.
    WriteLines(File,
               {QStringLiteral("Sand") + S + QStringLiteral("S"), QStringLiteral("Kies") + S + QStringLiteral("G"),
                QStringLiteral("Sand") + S + QStringLiteral("S"), QStringLiteral("'Ton'") + S + QStringLiteral("T"),
                QStringLiteral("fS") + S + QStringLiteral("fS")});
    Answer(File, mrYes);
    Frame->Btn_Import->click();
    QStringList Inputs;
    const TQClass_SvzCodeTransformItems& Items = *Rules->SvzCodeTransformItems();
    for (int i = 0; i < Items.Count(); ++i) Inputs << Items.Item(i)->InputCode();
    // one item per distinct rule, made from the last sorted line to the first
    EXPECT_EQ(Inputs, QStringList({QStringLiteral("'Sand'"), QStringLiteral("'Kies'"), QStringLiteral("'Ton'")}));

    const QString Out = Folder.filePath(QStringLiteral("out.csv"));
    // The No has no effect here either, as the export asks nothing.
    Answer(Out, mrNo);
    Frame->Btn_Export->click();
    TStringList Written;
    Written.LoadFromFile(Out);
    ASSERT_EQ(Written.Count(), 3);
    // The line ends with a separator: a third field is written even when it is empty. The quotes
    // added by the import are part of the stored code and go out with it.
    EXPECT_EQ(Written.Strings(1), QStringLiteral("'Kies'") + S + QStringLiteral("G") + S);
}
