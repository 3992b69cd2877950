// The pages of a ground-description standard: identifiers clamped to 0..100, names and dictionary descriptors
// stored as the rules say, the dictionary language, and the empty dictionaries created as files of the system
// library (the replace question, and descriptors that would leave the library).
#include "admin/frames/TQFRM_UGL_Conf_Pages.h"

#include "base/QuarvoTexts.h"
#include "core/TQClass_TranslationTypes.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "dictionaries/grounddescription/GroundDescriptionTestSupport.h"
#include "dictionaries/grounddescription/TQClass_UGL_Conf.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "support/SystemLibraryFixture.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>

namespace quarvo::test {
namespace {

// Drives the property pages one at a time, without the properties dialog: SetUp builds a
// configuration with one standard and one property, FrameOn binds a page to one of its objects,
// and the tests compare what typing or clicking stores there. Modal dialogs end in a handler that
// records "title|text" in Dialogs and returns Answer, so a test sets Answer before the click and
// reads Dialogs after it. Conf owns the whole tree; Standard and Property are plain pointers into
// it.
class GroundDescriptionConfPagesTest : public EmptyDictionaryLibraryTest {
protected:
    void SetUp() override {
        EmptyDictionaryLibraryTest::SetUp();
        Conf = CreateRoot<TQClass_UGL_Conf>();
        Standard = AddStandard(*Conf, 1, "BS 5930", 0);
        Property = AddProperty(*Standard, 1, "Principal Soil Type", "");
        ExecModalHandler = [this](QDialog& D) {
            QString text;
            for (const QLabel* label : D.findChildren<QLabel*>()) text += label->text();
            Dialogs << D.windowTitle() + QLatin1Char('|') + text.simplified();
            return Answer;
        };
    }
    // The handler captures this fixture, so it has to be gone before the fixture is; a later
    // dialog would otherwise call into a destroyed object.
    void TearDown() override {
        ExecModalHandler = nullptr;
        EmptyDictionaryLibraryTest::TearDown();
    }
    // The object is bound before SetupEdits because that call fills the controls from it. The page
    // goes on writing into AObject, which therefore has to outlive it.
    template <class TFrame> std::unique_ptr<TFrame> FrameOn(TQ_Quarvo& AObject) {
        auto frame = std::make_unique<TFrame>(nullptr);
        frame->SetPropertyClassObject(&AObject, nullptr);
        frame->SetupEdits();
        return frame;
    }
    // Sends single key events over the selected old text, so whatever the edit does on a keystroke
    // takes part; setText would bypass that.
    static void Type(QLineEdit* AEdit, const QString& AText) {
        AEdit->selectAll();
        QTest::keyClicks(AEdit, AText);
    }
    // The name is appended without a separator, so Folder has to end in one already.
    QString Created(const char* ADescriptor) const { return Folder + QLatin1String(ADescriptor) + QStringLiteral(".QSD"); }

    std::unique_ptr<TQClass_UGL_Conf> Conf;
    TQClass_UGL_Conf_Standard* Standard = nullptr;
    TQClass_UGL_Conf_Property* Property = nullptr;
    QStringList Dialogs;
    int Answer = mrYes;
};

TEST_F(GroundDescriptionConfPagesTest, IdentifiersAreClampedOnEveryPage) {
    auto* type = Standard->UGL_Conf_GroundTypes()->AddClassToCollection<TQClass_UGL_Conf_GroundType>();
    auto* link = type->UGL_Conf_PropertyLinks()->AddClassToCollection<TQClass_UGL_Conf_PropertyLink>();
    auto standardPage = FrameOn<TQFRM_UGL_Conf_Standard>(*Standard);
    auto propertyPage = FrameOn<TQFRM_UGL_Conf_Property>(*Property);
    auto typePage = FrameOn<TQFRM_UGL_Conf_GroundType>(*type);
    auto linkPage = FrameOn<TQFRM_UGL_Conf_PropertyLink>(*link);
    struct Case {
        const char* Typed;
        quint16 Stored;
    };
    // 250 lies above the range and becomes 100, -3 lies below and becomes 0, and 42 passes
    // unchanged, which tells clamping from replacing by a fixed value.
    for (const Case& c : {Case{"250", 100}, Case{"-3", 0}, Case{"42", 42}}) {
        SCOPED_TRACE(c.Typed);
        // The four edits get the same text but write into four different objects, so a page bound
        // to the wrong object or field shows up below.
        for (auto* edit : {standardPage->EDGUID, propertyPage->EDGUID, typePage->EDGUID, linkPage->EDGUID})
            edit->setText(QLatin1String(c.Typed));
        EXPECT_EQ(Standard->StandardID(), c.Stored);
        EXPECT_EQ(Property->PropertyID(), c.Stored);
        EXPECT_EQ(type->GroundTypeID(), c.Stored);
        EXPECT_EQ(link->PropertyID(), c.Stored);
    }
    EXPECT_EQ(standardPage->LBGUID->text(), QStringLiteral("ID:"));
    EXPECT_EQ(linkPage->LBGUID->text(), QStringLiteral("GUID:"));
}

TEST_F(GroundDescriptionConfPagesTest, NamesAndDescriptorsAreStoredByTheirRules) {
    auto standardPage = FrameOn<TQFRM_UGL_Conf_Standard>(*Standard);
    standardPage->EDName->setText(QStringLiteral("  BS 5930  "));
    EXPECT_EQ(Standard->Name(), QStringLiteral("  BS 5930")) << "trailing blanks go, leading ones stay";
    // Eleven characters are typed and the last three, "xyz", are lost.
    Type(standardPage->EDDictIB, QStringLiteral("brstintbxyz"));
    EXPECT_EQ(Standard->InterbeddedDictionary(), QStringLiteral("BRSTINTB")) << "upper case, 8 characters";

    auto propertyPage = FrameOn<TQFRM_UGL_Conf_Property>(*Property);
    // The blanks around the name must not use up any of the eight places: counting the leading one
    // would leave "BRSTPST".
    Type(propertyPage->EDDictionary, QStringLiteral(" brstpsty "));
    EXPECT_EQ(Property->Dictionary(), QStringLiteral("BRSTPSTY"));
    propertyPage->EDDelis->setText(QStringLiteral(" ,-() "));
    EXPECT_EQ(Property->Delimiters(), QStringLiteral(",-()"));
    propertyPage->EDName->setText(QStringLiteral("Main soil"));
    // The name is a set of texts by language, and the page writes the one of the current UI
    // language.
    EXPECT_EQ(Property->Name_LocalizeStrings()->GetString(CurrentUILanguage), QStringLiteral("Main soil"));

    auto* type = Standard->UGL_Conf_GroundTypes()->AddClassToCollection<TQClass_UGL_Conf_GroundType>();
    auto typePage = FrameOn<TQFRM_UGL_Conf_GroundType>(*type);
    // A code keeps its leading blank, while the macro typed next loses the blanks on both sides
    // and turns to upper case.
    typePage->EDCode->setText(QStringLiteral(" cm"));
    Type(typePage->EDMacro, QStringLiteral(" $a$ "));
    EXPECT_EQ(type->Code(), QStringLiteral(" cm"));
    EXPECT_EQ(type->ClassNameDescriptionMacro(), QStringLiteral("$A$"));
}

TEST_F(GroundDescriptionConfPagesTest, TheLanguageLineStoresItsTranslationTypeIdentifier) {
    auto types = CreateRoot<TQClass_TranslationTypes>();
    // The list is swapped for one that dies with this test, so the old pointer has to be put back.
    TQClass_TranslationTypes* saved = GlobalTranslationTypes;
    GlobalTranslationTypes = types.get();
    for (const auto& [id, name] : {std::pair{3, "DIN 4023"}, std::pair{7, "BS 5930"}}) {
        auto* type = types->AddClassToCollection<TQClass_TranslationType>();
        type->SetTranslationID(quint16(id));
        type->SetTranslationName(QLatin1String(name));
        type->SetTranslationSignTable(QStringLiteral("SIGN%1").arg(id));
        // An empty file is enough as sign table; SIGN3.SGN and SIGN7.SGN make both types appear in
        // the list.
        QFile sign(Folder + QStringLiteral("SIGN%1.SGN").arg(id));
        ASSERT_TRUE(sign.open(QIODevice::WriteOnly));
    }
    Standard->SetClassLanguage(99);
    auto page = FrameOn<TQFRM_UGL_Conf_Standard>(*Standard);
    // Restored ahead of the next assertions, because a failing ASSERT leaves the test at once and
    // the global would then point to a freed list.
    GlobalTranslationTypes = saved;
    ASSERT_EQ(page->ddl_Language->count(), 2);
    EXPECT_EQ(page->ddl_Language->currentIndex(), -1) << "no type has the identifier 99";
    page->ddl_Language->setCurrentIndex(1);
    emit page->ddl_Language->activated(1);
    EXPECT_EQ(Standard->ClassLanguage(), 7);
    page->SetupEdits();
    EXPECT_EQ(page->ddl_Language->currentIndex(), 1);
}

TEST_F(GroundDescriptionConfPagesTest, CreateWritesTheDictionaryIntoTheSystemLibraryAfterAsking) {
    Property->SetDictionary(QStringLiteral("BRSTPSTY"));
    Property->SetDelimiters(QStringLiteral(",-"));
    auto page = FrameOn<TQFRM_UGL_Conf_Property>(*Property);
    page->BTCreate->click();
    const QString file = Created("BRSTPSTY");
    ASSERT_TRUE(QFileInfo::exists(file));
    ASSERT_EQ(Dialogs.size(), 1);
    EXPECT_TRUE(Dialogs[0].startsWith(GetText(5855) + QLatin1Char('|'))) << Dialogs[0].toStdString();
    // Reading the file back shows that it is a usable dictionary: it carries the delimiters of the
    // property and has no codes yet.
    const TQClass_Dictionary* loaded = Registration->LoadStreamDictionary(QStringLiteral("BRSTPSTY"));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Description()->Delimiters(), QStringLiteral(",-"));
    EXPECT_EQ(loaded->Codes()->Count(), 0);

    // an existing file: No writes nothing and reports nothing
    QFile existing(file);
    // Marker text replaces the dictionary just created, so a write despite the answer No would be
    // noticed. The file is closed before the click so that the text is on disk.
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly | QIODevice::Truncate));
    existing.write("keep me");
    existing.close();
    Dialogs.clear();
    Answer = mrNo;
    page->BTCreate->click();
    // One dialog means the question alone; a report of success would be the second.
    ASSERT_EQ(Dialogs.size(), 1);
    EXPECT_TRUE(Dialogs[0].startsWith(GetText(1732) + QLatin1Char('|')));
    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_EQ(existing.readAll(), QByteArray("keep me"));
}

TEST_F(GroundDescriptionConfPagesTest, CreateDoesNothingForAnEscapingDescriptorOrAPropertyWithoutStandard) {
    // This is where "../X" would end up, one folder above the library.
    const QString outside = QDir(Folder).absoluteFilePath(QStringLiteral("../X.QSD"));
    // Two descriptors climb out of the folder, one with each kind of slash, "A/B" points into a
    // subfolder, and the empty one names no file.
    for (const char* descriptor : {"..\\X", "../X", "A/B", ""}) {
        SCOPED_TRACE(descriptor);
        Standard->SetUnitSymbolDictionary(QLatin1String(descriptor));
        auto page = FrameOn<TQFRM_UGL_Conf_Standard>(*Standard);
        page->BTCreateUS->click();
        EXPECT_EQ(Dialogs, QStringList{});
    }
    EXPECT_FALSE(QFileInfo::exists(outside));
    EXPECT_EQ(QDir(Folder).entryList(QDir::Files), QStringList{});

    // Created as a root, this property has no standard above it. Its descriptor is a plain name,
    // so the missing standard is what stops the creation.
    auto lonely = CreateRoot<TQClass_UGL_Conf_Property>();
    lonely->SetDictionary(QStringLiteral("LONELY"));
    auto page = FrameOn<TQFRM_UGL_Conf_Property>(*lonely);
    page->BTCreate->click();
    EXPECT_FALSE(QFileInfo::exists(Created("LONELY")));
    EXPECT_EQ(Dialogs, QStringList{});
}

TEST_F(GroundDescriptionConfPagesTest, ThePropertyLinkBoxesStoreAtOnce) {
    auto* type = Standard->UGL_Conf_GroundTypes()->AddClassToCollection<TQClass_UGL_Conf_GroundType>();
    auto* link = type->UGL_Conf_PropertyLinks()->AddClassToCollection<TQClass_UGL_Conf_PropertyLink>();
    auto page = FrameOn<TQFRM_UGL_Conf_PropertyLink>(*link);
    // The starting values are read rather than assumed, so the test holds whatever the defaults
    // are. Two of the three flags are clicked and the third has to stay as it was.
    const bool mainVisible = link->MainVisible(), subRequired = link->SubRequired(), subVisible = link->SubVisible();
    page->CBMainVis->click();
    page->CBSubReq->click();
    EXPECT_EQ(link->MainVisible(), !mainVisible);
    EXPECT_EQ(link->SubRequired(), !subRequired);
    EXPECT_EQ(link->SubVisible(), subVisible);
    EXPECT_EQ(page->CBMainVis->isChecked(), link->MainVisible());
    EXPECT_EQ(page->CBSubReq->text(), GetText(5877) + QStringLiteral(" (") + GetText(2660) + QLatin1Char(')'));
}

} // namespace
} // namespace quarvo::test
