// The property frames of a dictionary's objects and of the dictionary registration: which frame the registry gives
// each object, what each control writes into its object, the trimming rules of tree nodes, the sign rules of
// additional signs and default colours, and the registration item's rename with its file move, its roll-back on a
// failed move and its disabled state outside system-edit mode.
#include "dictionaries/ui/BoundFrame.h"
#include "dictionaries/ui/TQFRM_DictionaryFrames.h"
#include "dictionaries/ui/TQFRM_DictionaryRegistrationItem.h"

#include "base/EQuarvoError.h"
#include "base/Q3_TC.h"
#include "core/TQClass_TranslationTypes.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "definitions/TQClass_ObjectTypeDefinitionsHolder.h"
#include "definitions/TSGN_SgnReg.h"
#include "dictionaries/ui/SourceSignLibrary.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "dictionaries/TQClass_DictionaryCode.h"
#include "platform/StringList.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/MethodTestSupport.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "support/DictionaryFiles.h"
#include "support/KeyboardDialogAnswer.h"
#include "support/SystemLibraryFixture.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/controls/SignBox.h"
#include "ui/frames/TQuarvoFrameClasses.h"

#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSet>
#include <QTest>

#include <functional>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// One row of a test table: Edit works a control as the user would, Stored then looks into the
// bound object. Both are closures over the test's locals, so a case has to run while the frames
// and objects are alive.
struct EditCase {
    const char* Name;
    std::function<void()> Edit;
    std::function<bool()> Stored;
};

// The user's click into the check box of a top-level row of the list.
void ClickCheck(TQuarvoCxTreeList& AList, TQuarvoCxTreeListNode& ANode) {
    // The change goes through the model with the check state role, not straight to the node, so
    // that the list reacts to it as to a user's change. The index has no parent, hence the limit
    // to top-level rows. Calling it twice restores the first state.
    AList.model()->setData(AList.model()->index(ANode.Index(), 0), ANode.Checked() ? Qt::Unchecked : Qt::Checked,
                           Qt::CheckStateRole);
}

// The cases run in their listed order on the same objects, so a later case can build on the state
// an earlier one left. A failure names its case and the rest still run.
void RunCases(const std::vector<EditCase>& ACases) {
    for (const EditCase& Each : ACases) {
        Each.Edit();
        EXPECT_TRUE(Each.Stored()) << Each.Name;
    }
}

// Signs 1 to 4 of the table "TSTSGN": sign 3 is an additional sign (draw type SgnAddA); sign n has the background
// colour n * 0x10.
class TestSignRegistry : public IQuarvoSignRegistry {
public:
    // The table name is ignored, and numbers outside 1 to 4 also get draw type 1.
    int GetSignTypeByNumber(const QString&, int ANumber) const override {
        return ANumber == 3 ? int(TSgnDrawType::SgnAddA) : 1;
    }
    bool FindSignLib(const QString& ASignTable) const override { return ASignTable == QLatin1String("TSTSGN"); }
    int GetSignCount(const QString&) const override { return 4; }
    // Numbers start at 1 and indexes at 0, so sign 4 has index 3. An unknown number gives -1,
    // while the way back gives 0 for an unknown index.
    int GetSignIndexByNumber(const QString&, int ANumber) const override {
        return ANumber >= 1 && ANumber <= 4 ? ANumber - 1 : -1;
    }
    int GetSignNumberByIndex(const QString&, int AIndex) const override {
        return AIndex >= 0 && AIndex < 4 ? AIndex + 1 : 0;
    }
    // Sign 4 gives the back colour 0x40 and the sign colour 0. For an unknown number the two
    // output colours are left untouched.
    bool GetSignDefaultColors(const QString&, int ANumber, TColor& ABackColor, TColor& ASignColor) const override {
        if (ANumber < 1 || ANumber > 4) return false;
        ABackColor = TColor(ANumber * 0x10);
        ASignColor = 0;
        return true;
    }
};

// A dictionary "TSTDIC" with the default standard 5 and the code "fS" (a definition for standard 5 with its sign),
// and a class tree with a class node.
class DictionaryFramesTest : public EmptyDictionaryLibraryTest {
protected:
    void SetUp() override {
        EmptyDictionaryLibraryTest::SetUp();
        // The translation types are a global that outlives the test: release() hands the object
        // over, and later fixtures find it set and keep it.
        if (!GlobalTranslationTypes) GlobalTranslationTypes = CreateRoot<TQClass_TranslationTypes>().release();
        RegisterProgramPropertyFrames();
        // the sign library of the default standard 5
        QFile Library(Folder + GlobalTranslationTypes->GetSignTable(5) + QStringLiteral(".SGN"));
        // Opening for writing creates the file and closing leaves it empty; its presence in the
        // folder is what the fixture provides.
        ASSERT_TRUE(Library.open(QIODevice::WriteOnly));
        Library.close();
        Dictionary = NewDictionary(QStringLiteral("TSTDIC"), QStringLiteral("Test dictionary"));
        Dictionary->Description()->SetDefaultStandard(5);
        Code = Dictionary->Codes()->CODE_Add(QStringLiteral("fS"), QStringLiteral("Sand"), QStringLiteral("S"));
        Def = Code->CodeDefs()->LanguageCodeDefNeeded(5);
        Bare = Dictionary->Codes()->AddClassToCollection<TQClass_DictionaryCode>();
        Bare->SetCode(QStringLiteral("X"));
        // its only definition is one of standard 1
        if (TQClass_DictionaryCodeDef* Made = Bare->CodeDefs()->DefaultCodeDef()) Made->SetCodeStandard(1);
        Bare->CodeDefs()->LanguageCodeDefNeeded(1);
        // Bare has a definition for standard 1 while the dictionary's default is 5, so asking for
        // the default definition must give null. The test of the missing long text depends on
        // this.
        ASSERT_EQ(Bare->CodeDefs()->DefaultCodeDef(), nullptr);
        Node = Dictionary->DictionaryTree()->RootNode()->ChildNodes()->AddNode(TDictTreeNodeType::dicttn_class,
                                                                                 QStringLiteral("Soils"));
    }

    // Owns the whole tree of objects. The raw pointers below point into it and are valid as long
    // as it lives.
    std::unique_ptr<TQClass_Dictionary> Dictionary;
    TQClass_DictionaryCode* Code = nullptr;
    TQClass_DictionaryCodeDef* Def = nullptr;
    TQClass_DictionaryCode* Bare = nullptr;
    TQClass_DictionaryTreeNode* Node = nullptr;
};

} // namespace

TEST_F(DictionaryFramesTest, TheRegistryGivesEachObjectItsFrameAndNoneOfTheFramesIsUnresolved) {
    const TQuarvoFrameClasses& Classes = QuarvoFrameClasses();
    // A free-standing item is enough here, because the registry is asked for the frame of an
    // object and the item needs no place in a registration.
    auto Item = CreateRoot<TQClass_DictionaryRegistrationItem>();
    const std::pair<const TQ_Quarvo*, TQ3PropertyFrameClass> Expected[] = {
        {Dictionary.get(), TQFRM_DictionaryDescription::Class()},
        {Code, TQFRM_DictionaryCode::Class()},
        {Def, TQFRM_DictionaryCodeDef::Class()},
        {Def->Sign(), TQFRM_DictionaryCodeSign::Class()},
        {Node, TQFRM_DictionaryTreeNode::Class()},
        {Item.get(), TQFRM_DictionaryRegistrationItem::Class()},
        {Registration->RegistrationItems(), TQFRM_DictionaryRegistrationItems::Class()}};
    for (const auto& [Object, Frame] : Expected)
        EXPECT_EQ(Classes.FindClass(Object, nullptr), Frame) << Frame->Name.toStdString();
    const QSet<QString> Frames{QStringLiteral("TQFRM_DictionaryDescription"), QStringLiteral("TQFRM_DictionaryCode"),
                               QStringLiteral("TQFRM_DictionaryCodeDef"), QStringLiteral("TQFRM_DictionaryCodeSign"),
                               QStringLiteral("TQFRM_DictionaryTreeNode"),
                               QStringLiteral("TQFRM_DictionaryRegistrationItem"),
                               QStringLiteral("TQFRM_DictionaryRegistrationItems")};
    // The list of unresolved registrations may name other frames of the program; the test objects
    // only to the seven of this module.
    for (const TUnresolvedFrameRegistration& Pair : UnresolvedPropertyFrameRegistrations())
        for (const QString& Missing : Pair.MissingNames) EXPECT_FALSE(Frames.contains(Missing)) << Missing.toStdString();
}

// No frame is saved or closed here: changing a control must write to its object at once. The
// frames stay bound side by side, and their objects belong to one dictionary.
TEST_F(DictionaryFramesTest, EachControlWritesItsProperty) {
    auto D = Bound<TQFRM_DictionaryDescription>(Dictionary.get());
    auto C = Bound<TQFRM_DictionaryCode>(Code);
    auto F = Bound<TQFRM_DictionaryCodeDef>(Def);
    auto S = Bound<TQFRM_DictionaryCodeSign>(Def->Sign());
    auto T = Bound<TQFRM_DictionaryTreeNode>(Node);
    TQClass_DictionaryDescription& Desc = *Dictionary->Description();
    // The inputs carry blanks to pin down the trimming. Descriptor, delimiters and codes lose them
    // at both ends, the display name keeps its trailing one, and the norm, class data and class
    // name lose just the trailing ones. Order counts: "code node" expects the text " Sands" that
    // "class name" stored, and "code name" then trims both ends because the node is a code node by
    // that time. isVisibleTo works without the frame being on the screen.
    RunCases({
        {"descriptor", [&] { D->EDDesc->setText(QStringLiteral(" NEWDIC ")); },
         [&] { return Desc.Descriptor() == QStringLiteral("NEWDIC"); }},
        {"display name", [&] { D->EDName->setText(QStringLiteral("Soil ")); },
         [&] { return Desc.DisplayName() == QStringLiteral("Soil "); }},
        {"delimiters", [&] { D->EDDelis->setText(QStringLiteral(" ,-() ")); },
         [&] { return Desc.Delimiters() == QStringLiteral(",-()"); }},
        {"code", [&] { C->EDCode->setText(QStringLiteral(" mS ")); },
         [&] { return Code->Code() == QStringLiteral("mS"); }},
        {"database code", [&] { C->EDCodeDB->setText(QStringLiteral(" MS ")); },
         [&] { return Code->CodeDB() == QStringLiteral("MS"); }},
        {"default long", [&] { C->EDLong->setText(QStringLiteral(" Medium sand ")); },
         [&] { return Code->DefaultLong() == QStringLiteral("Medium sand"); }},
        {"definition long", [&] { F->EDLong->setText(QStringLiteral("MSAND ")); },
         [&] { return Def->Long() == QStringLiteral("MSAND"); }},
        {"intensity", [&] { S->EdInt->SetIntValue(7); }, [&] { return Def->Sign()->Intensity() == 7; }},
        {"norm", [&] { S->EdNormText->setText(QStringLiteral(" mS  ")); },
         [&] { return Def->Norm() == QStringLiteral(" mS"); }},
        {"class data", [&] { T->EDClassData->setText(QStringLiteral(" K1  ")); },
         [&] { return Node->NodeData() == QStringLiteral(" K1"); }},
        {"class name", [&] { T->EDClassNode->setText(QStringLiteral(" Sands  ")); },
         [&] { return Node->NodeName() == QStringLiteral(" Sands"); }},
        {"code node", [&] { T->RB1->click(); },
         [&] { return !Node->IsClassNode() && T->EDCode->text() == QStringLiteral(" Sands") && T->EDCode->isVisibleTo(T.get()); }},
        {"code name", [&] { T->EDCode->setText(QStringLiteral(" fS  ")); },
         [&] { return Node->NodeName() == QStringLiteral("fS"); }},
        {"class node", [&] { T->RB2->click(); }, [&] { return Node->IsClassNode(); }},
    });
}

TEST_F(DictionaryFramesTest, TheSetupFlagKeepsFillingAndHelpExamplesOutOfTheObjects) {
    auto C = Bound<TQFRM_DictionaryCode>(Code);
    EXPECT_EQ(C->EDCode->text(), QStringLiteral("fS"));
    EXPECT_EQ(C->EDLong->text(), QStringLiteral("Sand"));
    // Help mode fills the controls with example texts. Setting them fires the same change handlers
    // as typing, so the frame has to block its writes meanwhile: the box shows BRSTPSTY while the
    // descriptor stays TSTDIC.
    C->SetHelpCtrlClassMode(true);
    auto D = Bound<TQFRM_DictionaryDescription>(Dictionary.get());
    D->SetHelpCtrlClassMode(true);
    EXPECT_EQ(D->EDDesc->text(), QStringLiteral("BRSTPSTY"));
    EXPECT_EQ(Dictionary->Description()->Descriptor(), QStringLiteral("TSTDIC"));
    // a code without a definition of the default standard shows no long text, and typing stores none
    auto B = Bound<TQFRM_DictionaryCode>(Bare);
    EXPECT_TRUE(B->EDLong->text().isEmpty());
    // There is no definition of standard 5 to take the text. The frame must neither create one nor
    // write into the definition of standard 1, which the last check finds still empty.
    B->EDLong->setText(QStringLiteral("typed"));
    EXPECT_TRUE(Bare->DefaultLong().isEmpty());
    EXPECT_EQ(Bare->CodeDefs()->LanguageCodeDefNeeded(1)->Long(), QString());
}

TEST_F(DictionaryFramesTest, AnAdditionalFirstSignClearsTheSecondAndDefaultColoursFollowTheFirstSign) {
    QuarvoSignRegistry = new TestSignRegistry;
    TQClass_TranslationType* Row = GlobalTranslationTypes->GetTranslationType(5);
    ASSERT_NE(Row, nullptr);
    // Standard 5 is the dictionary's default, and giving it this table leads the frame to the
    // signs of the registry above.
    Row->SetTranslationSignTable(QStringLiteral("TSTSGN"));
    TQClass_DictionaryCodeSign& Sign = *Def->Sign();
    Sign.SetSign1(1);
    Sign.SetSign2(2);
    // These are the default colours of sign 1 in the test registry (1 * 0x10 and 0). Because the
    // stored colours match them, the frame opens with the default choice checked and the colour
    // box disabled.
    Sign.SetBackColor(0x10);
    Sign.SetSignColor(0);
    auto S = Bound<TQFRM_DictionaryCodeSign>(&Sign);
    EXPECT_EQ(S->SignTab, QStringLiteral("TSTSGN"));
    EXPECT_TRUE(S->RBDefault->isChecked());
    EXPECT_FALSE(S->BackColBox->isEnabled());

    // SignChosen takes an index, not a sign number: index 3 is sign 4, whose default back colour
    // is 4 * 0x10 = 0x40. An ordinary first sign leaves the second one alone.
    S->SignChosen(3); // sign 4, default colours
    EXPECT_EQ(Sign.Sign1(), 4);
    EXPECT_EQ(Sign.BackColor(), 0x40u);
    EXPECT_EQ(Sign.Sign2(), 2);
    EXPECT_TRUE(S->RBS2->isEnabled());

    // Index 2 is sign 3, the additional one. It allows no second sign beside it, so the stored 2
    // is set to 0 and its radio button is disabled. Default colours are still on, which makes the
    // back colour 0x30.
    S->SignChosen(2); // the additional sign 3
    EXPECT_EQ(Sign.Sign2(), 0);
    EXPECT_FALSE(S->RBS2->isEnabled());

    S->RBUser->click();
    EXPECT_TRUE(S->BackColBox->isEnabled());
    // Sign 1 would bring 0x10 by default, so the 0x30 left from sign 3 shows that user colours are
    // not overwritten. An ordinary first sign also makes the second available again.
    S->SignChosen(0); // user colours stay
    EXPECT_EQ(Sign.Sign1(), 1);
    EXPECT_EQ(Sign.BackColor(), 0x30u);
    EXPECT_TRUE(S->RBS2->isEnabled());

    // Going back to default colours applies those of the current first sign at once, without a new
    // choice of sign.
    S->RBDefault->click();
    EXPECT_EQ(Sign.BackColor(), 0x10u);
    EXPECT_EQ(Sign.SignColor(), 0u);
}

// The sign frame's preview is the hatch preview of the whole box: the back colour reaches the box's border, where
// the dictionary editor's preview leaves a margin of 8 pixels.
TEST_F(DictionaryFramesTest, TheSignPreviewFillsTheWholeBoxWithTheBackColour) {
    const SourceSignLibrary Library(QStringLiteral("TSTSGN"), {{11, ""}});
    ASSERT_EQ(Library.Count, 2);
    GlobalTranslationTypes->GetTranslationType(5)->SetTranslationSignTable(QStringLiteral("TSTSGN"));
    TQClass_DictionaryCodeSign& Sign = *Def->Sign();
    // With sign number 0 the expected picture is the back colour alone, so the border and the
    // middle of the box must both be red.
    Sign.SetSign1(0);
    Sign.SetBackColor(0x0000FF);
    Sign.SetSignColor(0);
    auto S = Bound<TQFRM_DictionaryCodeSign>(&Sign);
    // A fixed size puts both probes where they are meant to be: pixel (3, 3) lies inside the 8
    // pixels that the other preview would leave blank.
    S->MonBox->resize(80, 60);
    const QImage Preview = S->MonBox->grab().toImage();
    ASSERT_FALSE(Preview.isNull());
    EXPECT_EQ(QColor(Preview.pixel(3, 3)), QColor(Qt::red)) << "the border of the box";
    EXPECT_EQ(QColor(Preview.pixel(Preview.width() / 2, Preview.height() / 2)), QColor(Qt::red));
}

namespace {

// The default system library loaded into a holder whose parts are the program's object-type definitions and
// measurement description; the registration item of the soil dictionary, with its file, which the first object type
// lists among its own dictionaries.
class RegistrationItemFrameTest : public SystemLibraryTest {
protected:
    void SetUp() override {
        SystemLibraryTest::SetUp();
        if (!GlobalTranslationTypes) GlobalTranslationTypes = CreateRoot<TQClass_TranslationTypes>().release();
        Holder = CreateRoot<TQClass_ObjectTypeDefinitionsHolder>();
        Holder->LoadStructures(SyslibFolder);
        // The two globals borrow parts of the holder. They are set before the item is looked up,
        // because the helpers below ask them who uses a dictionary.
        QuarvoObjectTypeDefinitions = Holder->ObjectTypeDefinitions();
        QuarvoMeasurementDescription = Holder->MeasurementDescription();
        RegisterProgramPropertyFrames();
        Item = Holder->DictionaryRegistration()->GetRegistrationItemByDescriptor(QStringLiteral("QSOIL"));
        ASSERT_NE(Item, nullptr);
        ASSERT_TRUE(QFileInfo::exists(File(Item->Descriptor())));
        OldDesc = Item->Descriptor();
        // Taken before any test renames something. Whether a data type uses the dictionary depends
        // on the library's content, so the tests compare with this value and do not assume true.
        DataTypeUser = DataTypesUse(OldDesc);
        ObjectType = QuarvoObjectTypeDefinitions->ObjectTypes()->CollectionItemClass(0)->GetDescriptor();
        // Adding may fail because the object type already lists the dictionary; the search then
        // confirms it. Either way the reference that the rename tests follow is in place.
        ASSERT_TRUE(QuarvoObjectTypeDefinitions->DoObjectTypeDictionary(ObjectType, OldDesc, int(TOTD_Action::otd_Add)) ||
                    QuarvoObjectTypeDefinitions->DoObjectTypeDictionary(ObjectType, OldDesc, int(TOTD_Action::otd_Find)));
        // Message boxes are answered with OK and their text is kept in Shown, so no test waits for
        // a user and each can check what was reported.
        ExecModalHandler = [this](QDialog& ADialog) {
            Shown << DialogText(ADialog);
            return int(mrOk);
        };
    }
    // The handler captures the fixture and goes first. The globals are cleared before the holder
    // is reset, since they point to objects that are destroyed with it.
    void TearDown() override {
        ExecModalHandler = nullptr;
        // the holder owns them
        QuarvoObjectTypeDefinitions = nullptr;
        QuarvoMeasurementDescription = nullptr;
        Holder.reset();
        SystemLibraryTest::TearDown();
    }

    QString File(const QString& ADesc) const {
        return TQClass_DictionaryRegistration::DictionaryFileName(SyslibFolder, ADesc);
    }
    bool DataTypesUse(const QString& ADesc) const { return QuarvoMeasurementDescription->DICT_COMPLEX_NeedDictionary(ADesc); }
    bool ObjectTypeUses(const QString& ADesc) const {
        return QuarvoObjectTypeDefinitions->DoObjectTypeDictionary(ObjectType, ADesc, int(TOTD_Action::otd_Find));
    }
    // The number of the error the validation raised; 0 without one.
    static quint16 ValidationError(TQFRM_DictionaryRegistrationItem& AFrame) {
        // Just EQuarvoError is turned into a number; any other exception goes on to the test. A
        // validation that returns false without raising also yields 0, so 0 does not mean that the
        // frame was valid.
        try {
            AFrame.FrameIsValid(true);
        } catch (const EQuarvoError& E) {
            return E.QDError();
        }
        return 0;
    }

    std::unique_ptr<TQClass_ObjectTypeDefinitionsHolder> Holder;
    // Belongs to the holder's registration, so it must not be used after the holder is reset.
    TQClass_DictionaryRegistrationItem* Item = nullptr;
    QString OldDesc;
    // Whether a data type of the library uses the dictionary.
    bool DataTypeUser = false;
    QString ObjectType;
    QStringList Shown;
};

} // namespace

TEST_F(RegistrationItemFrameTest, EachControlWritesItsProperty) {
    auto F = Bound<TQFRM_DictionaryRegistrationItem>(Item);
    ASSERT_EQ(F->OptionsList->Root()->Count(), 13);
    // Kept from before the clicks, so that the option case can expect exactly one changed bit.
    const quint32 Options = Item->Options();
    TQuarvoCxTreeListNode* Bit11 = F->OptionsList->Root()->Items(11);
    TQuarvoCxTreeListNode* OTNode = nullptr;
    // The rows show a text with the descriptor in brackets, and the row is found by that
    // descriptor, not by its position.
    for (TQuarvoCxTreeListNode* Each : F->OTList->AllNodes())
        if (LastBracketDescriptor(Each->Texts(0)) == ObjectType) OTNode = Each;
    ASSERT_NE(OTNode, nullptr);
    EXPECT_TRUE(OTNode->Checked());
    // The descriptor keeps its trailing blank, whereas the database fields and the two option
    // texts are trimmed at both ends. Index 2 of the standards list means standard 3, as the list
    // starts at standard 1. Row 11 of the options stands for bit 11, so a click flips 1 << 11 =
    // 2048 and leaves the other bits as they were.
    RunCases({
        {"descriptor", [&] { F->tbx_Desc->setText(QStringLiteral("NEWD ")); },
         [&] { return Item->Descriptor() == QStringLiteral("NEWD "); }},
        {"display name", [&] { F->tbx_DisplayName->setText(QStringLiteral("Renamed")); },
         [&] { return Item->DisplayName_LocalizeStrings()->GetUIString(TResourceLanguage::gstr_automatic) ==
                      QStringLiteral("Renamed"); }},
        {"standard", [&] { F->ddl_TRC->setCurrentIndex(2); }, [&] { return Item->DefaultStandard() == 3; }},
        {"database dictionary", [&] { F->cbx_IsDatabaseDictionary->click(); },
         [&] { return Item->IsDatabaseDictionary() && F->grp_IsDataBaseDictionary->isEnabled(); }},
        {"table", [&] { F->tbx_DatabaseSource->setText(QStringLiteral(" TAB ")); },
         [&] { return Item->DatabaseSource() == QStringLiteral("TAB"); }},
        {"code field", [&] { F->tbx_DatabaseFieldCode->setText(QStringLiteral(" C ")); },
         [&] { return Item->DatabaseFieldCode() == QStringLiteral("C"); }},
        {"long field", [&] { F->tbx_DatabaseFieldLong->setText(QStringLiteral(" L ")); },
         [&] { return Item->DatabaseFieldLong() == QStringLiteral("L"); }},
        {"norm field", [&] { F->tbx_DatabaseFieldNorm->setText(QStringLiteral(" N ")); },
         [&] { return Item->DatabaseFieldNorm() == QStringLiteral("N"); }},
        {"visibility", [&] { F->tbx_VisibleCondition->setText(QStringLiteral(" A=1 ")); },
         [&] { return Item->DRI_DBOption()->VisibleCondition() == QStringLiteral("A=1"); }},
        {"reload", [&] { F->tbx_ReloadTableStructureName->setText(QStringLiteral(" T2 ")); },
         [&] { return Item->DRI_DBOption()->ReloadTableStructureName() == QStringLiteral("T2"); }},
        {"option 11", [&] { ClickCheck(*F->OptionsList, *Bit11); },
         [&] { return Item->Options() == (Options ^ (1u << 11)); }},
    });
    // unchecking the object type takes the dictionary from it (the descriptor is the item's current one)
    Item->SetDescriptor(OldDesc);
    ClickCheck(*F->OTList, *OTNode);
    EXPECT_FALSE(ObjectTypeUses(OldDesc));
    // The second click reverses the first: the box is checked again and the dictionary is back in
    // the object type's list.
    ClickCheck(*F->OTList, *OTNode);
    EXPECT_TRUE(ObjectTypeUses(OldDesc));
}

TEST_F(RegistrationItemFrameTest, ARenameMovesTheFileAndRewritesTheReferences) {
    auto F = Bound<TQFRM_DictionaryRegistrationItem>(Item);
    // The content is read inside a function of its own so that the file is closed again before the
    // frame moves it; an open handle can block a rename on Windows.
    const QByteArray Before = [&] {
        QFile In(File(OldDesc));
        return In.open(QIODevice::ReadOnly) ? In.readAll() : QByteArray();
    }();
    // With the old registration file gone, the one loaded at the end of the test can only have
    // been written by the rename.
    QFile::remove(SyslibFolder + QStringLiteral("DICREG.SYS"));
    F->tbx_Desc->setText(QStringLiteral("RENAMED"));
    // Typing changes the descriptor; the validation carries out what follows from it. After this
    // call the file is moved and the data types and the object type refer to the new name.
    EXPECT_TRUE(F->FrameIsValid(true));
    EXPECT_FALSE(QFileInfo::exists(File(OldDesc)));
    QFile Out(File(QStringLiteral("RENAMED")));
    ASSERT_TRUE(Out.open(QIODevice::ReadOnly));
    EXPECT_EQ(Out.readAll(), Before);
    EXPECT_EQ(DataTypesUse(QStringLiteral("RENAMED")), DataTypeUser);
    EXPECT_FALSE(DataTypesUse(OldDesc));
    EXPECT_TRUE(ObjectTypeUses(QStringLiteral("RENAMED")));
    // checking the frame again renames nothing and finds the moved file
    EXPECT_TRUE(F->FrameIsValid(true));
    EXPECT_TRUE(QFileInfo::exists(File(QStringLiteral("RENAMED"))));
    // the holder wrote its structures, the registration with the new descriptor among them
    auto Saved = CreateRoot<TQClass_DictionaryRegistration>();
    // A fresh registration reads the file from the disk, so a new name that exists merely in
    // memory would not pass.
    Saved->LoadQuarvoClassFromFile(SyslibFolder + QStringLiteral("DICREG.SYS"), true);
    EXPECT_TRUE(Saved->HasRegistrationItem(QStringLiteral("RENAMED")));
}

TEST_F(RegistrationItemFrameTest, AFailedMovePutsEveryReferenceBackAndAMissingFileKeepsTheRename) {
    auto F = Bound<TQFRM_DictionaryRegistrationItem>(Item);
    // a file of the new name is in the way: the move fails
    QFile Blocker(File(QStringLiteral("TAKEN")));
    ASSERT_TRUE(Blocker.open(QIODevice::WriteOnly));
    Blocker.close();
    // The time stamp is a witness: if it is the same after the failed move, the structures were
    // not written with a name that had to be taken back.
    const QDateTime Structures = QFileInfo(SyslibFolder + QStringLiteral("LTPDEF.SYS")).lastModified();
    F->tbx_Desc->setText(QStringLiteral("TAKEN"));
    // Error 1709 must come with a complete roll-back: the old file is still there, and data types
    // and object type refer to the old name and not to TAKEN.
    EXPECT_EQ(ValidationError(*F), 1709);
    EXPECT_TRUE(QFileInfo::exists(File(OldDesc)));
    EXPECT_EQ(DataTypesUse(OldDesc), DataTypeUser);
    EXPECT_FALSE(DataTypesUse(QStringLiteral("TAKEN")));
    EXPECT_TRUE(ObjectTypeUses(OldDesc));
    EXPECT_FALSE(ObjectTypeUses(QStringLiteral("TAKEN")));
    EXPECT_EQ(QFileInfo(SyslibFolder + QStringLiteral("LTPDEF.SYS")).lastModified(), Structures);

    // without the old file: 1044 after the references were renamed
    ASSERT_TRUE(QFile::remove(File(OldDesc)));
    F->tbx_Desc->setText(QStringLiteral("GONE"));
    // A missing source file is treated differently from a blocked target: error 1044 is raised
    // too, but the references stay with the new name.
    EXPECT_EQ(ValidationError(*F), 1044);
    EXPECT_EQ(DataTypesUse(QStringLiteral("GONE")), DataTypeUser);
    EXPECT_TRUE(ObjectTypeUses(QStringLiteral("GONE")));
}

TEST_F(RegistrationItemFrameTest, DuplicatesIgnoreCaseWhileACaseChangeIsARename) {
    auto F = Bound<TQFRM_DictionaryRegistrationItem>(Item);
    // Picks some other item of the registration: the second when the tested one is first,
    // otherwise the first.
    auto* Other = Holder->DictionaryRegistration()->RegistrationItems()->Item(
        Holder->DictionaryRegistration()->RegistrationItems()->Item(0) == Item ? 1 : 0);
    // The name differs from the other item's just by case. It still counts as taken, and the
    // validation answers with one message and false, not with an exception.
    F->tbx_Desc->setText(Other->Descriptor().toLower());
    EXPECT_FALSE(F->FrameIsValid(true));
    ASSERT_EQ(Shown.size(), 1);
    EXPECT_TRUE(Shown[0].contains(Other->Descriptor().toLower())) << Shown[0].toStdString();
    EXPECT_TRUE(QFileInfo::exists(File(OldDesc)));

    F->tbx_Desc->setText(OldDesc);
    EXPECT_TRUE(F->FrameIsValid(false));
    // The item must not be found as a duplicate of itself. The lower-case form of its own name
    // passes and is a real rename, which the data types follow.
    F->tbx_Desc->setText(OldDesc.toLower());
    EXPECT_TRUE(F->FrameIsValid(false));
    EXPECT_EQ(DataTypesUse(OldDesc.toLower()), DataTypeUser);
}

TEST_F(RegistrationItemFrameTest, OutsideSystemEditAndForAStandardConfigurationTheFrameOnlyShows) {
    // The flag is set before the frame is bound. The second half binds a new frame after changing
    // the conditions and does not expect the first one to follow.
    QuarvoConfig->GetConfigSystem()->SystemEdit = false;
    auto F = Bound<TQFRM_DictionaryRegistrationItem>(Item);
    EXPECT_FALSE(F->FrameEditable());
    for (QWidget* W : std::initializer_list<QWidget*>{F->pan_Top, F->pan_Client, F->pan_Bottom, F->btn_Create})
        EXPECT_FALSE(W->isEnabled()) << W->objectName().toStdString();
    // A locked frame is still filled, so the user can read the values.
    EXPECT_EQ(F->tbx_Desc->text(), OldDesc);

    QuarvoConfig->GetConfigSystem()->SystemEdit = true;
    // The item's own mark locks it even with system-edit rights. The top panel stays enabled here,
    // and the controls that would change the item are disabled one by one.
    Item->Dic_UGLConfigDescriptor = QStringLiteral("UGL");
    auto G = Bound<TQFRM_DictionaryRegistrationItem>(Item);
    EXPECT_TRUE(G->pan_Top->isEnabled());
    for (QWidget* W : std::initializer_list<QWidget*>{G->pan_Client, G->pan_Bottom, G->tbx_Desc, G->ddl_TRC,
                                                      G->tbx_DisplayName, G->btn_Create})
        EXPECT_FALSE(W->isEnabled()) << W->objectName().toStdString();
}

TEST_F(RegistrationItemFrameTest, CreateWritesOnlyAMissingFileAndReportsDone) {
    auto F = Bound<TQFRM_DictionaryRegistrationItem>(Item);
    const QDateTime Existing = QFileInfo(File(OldDesc)).lastModified();
    F->btn_Create->click();
    // An unchanged time stamp shows that the button does not write over a dictionary file that is
    // already there.
    EXPECT_EQ(QFileInfo(File(OldDesc)).lastModified(), Existing);
    ASSERT_TRUE(QFile::remove(File(OldDesc)));
    F->btn_Create->click();
    EXPECT_TRUE(QFileInfo::exists(File(OldDesc)));
    // Both clicks report, the one that found the file and the one that made it. The message
    // checked below belongs to the first, which had nothing to write.
    EXPECT_EQ(Shown.size(), 2);
    EXPECT_TRUE(Shown.value(0).contains(QStringLiteral("Fertig."))) << Shown.value(0).toStdString();
}

// The "..." of the display name opens the texts of every language with the keyboard on the text of the current
// language: what the user types there at once, and Enter, is the name the field shows; Esc keeps the old name.
TEST_F(RegistrationItemFrameTest, ANameTypedInTheLanguagesDialogTakesAndEscKeepsTheOldOne) {
    auto F = Bound<TQFRM_DictionaryRegistrationItem>(Item);
    // The test works with a real mouse click and with keys sent to the focused widget, so the
    // frame has to be visible.
    F->show();
    const TQClass_LocalizeStrings& Names = *Item->DisplayName_LocalizeStrings();
    const QString Before = Names.GetString(CurrentUILanguage);
    const QString ShownBefore = F->tbx_DisplayName->text();
    // Esc comes first because its expected values are the texts from before the test; after the
    // Enter case they would no longer hold.
    const struct {
        Qt::Key End;
        QString Name;
        QString Shown;
    } Cases[] = {
        {Qt::Key_Escape, Before, ShownBefore},
        {Qt::Key_Return, QStringLiteral("Soil types"), QStringLiteral("Soil types")},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.End);
        int Opened = 0;
        bool Closed = false;
        // Takes the place of the fixture's handler and is set anew in each pass, since it refers
        // to the counters of that pass.
        ExecModalHandler = [&](QDialog& ADialog) {
            ++Opened;
            QObject::connect(&ADialog, &QDialog::finished, [&] { Closed = true; });
            // The same text is typed in both cases, so the closing key alone decides whether the
            // name is taken.
            return AnswerFromKeyboard(ADialog, [](QWidget&) { TypeAtFocus(QStringLiteral("Soil types")); }, C.End);
        };
        QTest::mouseClick(F->tbx_DisplayName->Button(), Qt::LeftButton);
        EXPECT_EQ(Opened, 1);
        EXPECT_TRUE(Closed) << "the key ends the dialog";
        // The stored text and the field are checked separately: the field has to follow the dialog
        // without being bound again.
        EXPECT_EQ(Names.GetString(CurrentUILanguage), C.Name);
        EXPECT_EQ(F->tbx_DisplayName->text(), C.Shown);
    }
}
