// Dictionary registration items: options, names of older files, the local part from its ".dril" file and the
// address of a code's information page.
#include "base/QuarvoTexts.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "platform/StringList.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "support/StreamRoundTrip.h"
#include "support/SystemLibraryFixture.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

class DictionaryRegistrationItemTest : public EmptyDictionaryLibraryTest {
protected:
    // The item belongs to the collection of the registration. The returned pointer only gives
    // access to it and is valid as long as the item stays in that collection.
    TQClass_DictionaryRegistrationItem* NewItem(const char* ADescriptor) {
        auto* item = Registration->RegistrationItems()->AddClassToCollection<TQClass_DictionaryRegistrationItem>();
        item->SetDescriptor(QLatin1String(ADescriptor));
        return item;
    }

    // The local part goes into a file of its own, named after the descriptor. Nothing links it to
    // an item except that name, so the descriptor given here has to match that of the item.
    void WriteLocalPart(const char* ADescriptor, const char* ABaseURL) {
        auto local = CreateRoot<TQClass_DictionaryRegistrationItemLocal>();
        local->DRIL_LinkInfo()->SetLinkInfoBaseURL(QLatin1String(ABaseURL));
        local->DRIL_LinkInfo()->SetUseLinkInfo(true);
        local->SaveQuarvoClassToFile(Folder + QLatin1String(ADescriptor) + QStringLiteral(".dril"));
    }
};

TEST_F(DictionaryRegistrationItemTest, OptionBitsGiveTheComputedProperties) {
    struct Case {
        quint32 Options;
        int Type;
        bool AllowChange, SEP3, KA4, ClassXML, Unique;
    };
    // The lowest three bits hold the dictionary type and the higher ones are single switches: 16 |
    // 7 gives type 7 together with SEP3, while 8 leaves the type at 0. Bit 3 works the other way
    // round from the rest, since setting it takes the permission to change codes away.
    for (const Case& c : {Case{0, 0, true, false, false, false, false}, Case{5, 5, true, false, false, false, false},
                          Case{8, 0, false, false, false, false, false}, Case{16 | 7, 7, true, true, false, false, false},
                          Case{1u << 10, 0, true, false, true, false, false},
                          Case{(1u << 11) | (1u << 12), 0, true, false, false, true, true}}) {
        TQClass_DictionaryRegistrationItem* item = NewItem("X");
        item->SetOptions(c.Options);
        EXPECT_EQ(item->DRI_DictionaryType(), c.Type) << c.Options;
        EXPECT_EQ(item->AllowCodeChange(), c.AllowChange) << c.Options;
        EXPECT_EQ(item->IsSEP3(), c.SEP3) << c.Options;
        EXPECT_EQ(item->IsKA4(), c.KA4) << c.Options;
        EXPECT_EQ(item->ClassXMLFormat(), c.ClassXML) << c.Options;
        EXPECT_EQ(item->UniqueCodeInput(), c.Unique) << c.Options;
    }
}

TEST_F(DictionaryRegistrationItemTest, ANameOfAnOlderFileBecomesItsLocalisedName) {
    TQClass_DictionaryRegistrationItem* item = NewItem("SOIL");
    item->SetDisplayName(QStringLiteral("Soils"));
    // With no localised names yet, the plain display name serves both as the shown name and as the
    // sort value.
    EXPECT_EQ(item->GetUserClassName(), QStringLiteral("Soils"));
    EXPECT_EQ(item->GetSortValue().toString(), QStringLiteral("Soils"));
    // The new local part takes the plain name over as its English entry, whatever language it is
    // written in.
    item->AddDRIL();
    EXPECT_EQ(item->DictionaryRegistrationItemLocal()->DisplayName_LocalizeStrings()->GetString(
                  TResourceLanguage::gstr_english),
              QStringLiteral("Soils"));
    // Loading moves the plain name into the localised names under the automatic language, which
    // ties it to no particular language.
    auto back = Reloaded(*Registration);
    // The reference points into the reloaded registration. The second AddDRIL below works on the
    // same item, so its effect can be read through this reference.
    const TQClass_DictionaryRegistrationItem& loaded = *back->GetRegistrationItemByDescriptor(QStringLiteral("SOIL"));
    EXPECT_EQ(loaded.DisplayName_LocalizeStrings()->GetString(TResourceLanguage::gstr_automatic), QStringLiteral("Soils"));
    EXPECT_EQ(loaded.GetUserClassName(), QStringLiteral("Soils"));
    // the local part is read before the name moves: it holds the name as its English entry
    EXPECT_EQ(loaded.DictionaryRegistrationItemLocal()->DisplayName_LocalizeStrings()->GetString(
                  TResourceLanguage::gstr_english),
              QStringLiteral("Soils"));
    // with localised names the local part copies them
    back->GetRegistrationItemByDescriptor(QStringLiteral("SOIL"))->AddDRIL();
    EXPECT_EQ(loaded.DictionaryRegistrationItemLocal()->GetUserClassName(), QStringLiteral("Soils"));
}

TEST_F(DictionaryRegistrationItemTest, TheLocalPartIsReadFromItsFileAtEveryLoad) {
    // The file is written before the registration is read back, because it is the reading that
    // picks it up. The item made here never receives the address directly.
    WriteLocalPart("S3PETRO", "https://codes.example/");
    TQClass_DictionaryRegistrationItem* petro = NewItem("S3PETRO");
    NewItem("NOFILE");
    // The content begins with readable text but is no class file. It must not stop the
    // registration from loading; the item simply ends up with an empty local part.
    QFile damaged(Folder + QStringLiteral("BROKEN.dril"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("Quarvo-DicRegItemLocal but not a class file");
    // Closing makes sure the damaged bytes are on disk before the registration is read back.
    damaged.close();
    NewItem("BROKEN");
    (void)petro;
    auto back = Reloaded(*Registration);
    // The chain is followed without a check for null, so it also shows that an item without a file
    // still has a local part.
    const auto link = [&](const char* ADescriptor) {
        return back->GetRegistrationItemByDescriptor(QLatin1String(ADescriptor))
            ->DictionaryRegistrationItemLocal()
            ->DRIL_LinkInfo();
    };
    EXPECT_EQ(link("S3PETRO")->LinkInfoBaseURL(), QStringLiteral("https://codes.example/"));
    EXPECT_TRUE(link("S3PETRO")->UseLinkInfo());
    EXPECT_EQ(link("NOFILE")->LinkInfoBaseURL(), QString());
    // A missing file gives the starting values, an empty address that is not in use, and raises no
    // error.
    EXPECT_FALSE(link("NOFILE")->UseLinkInfo());
    EXPECT_EQ(link("BROKEN")->LinkInfoBaseURL(), QString());
    // a copy of an item takes its local part along
    auto copy = CreateRoot<TQClass_DictionaryRegistrationItem>();
    // The copy belongs to no registration and reads no file; the address can only have come from
    // the assigned item.
    copy->AssignClass(back->GetRegistrationItemByDescriptor(QStringLiteral("S3PETRO")));
    EXPECT_EQ(copy->DictionaryRegistrationItemLocal()->DRIL_LinkInfo()->LinkInfoBaseURL(),
              QStringLiteral("https://codes.example/"));
}

TEST_F(DictionaryRegistrationItemTest, TheInformationAddressIsConcatenatedWithoutEncoding) {
    auto link = CreateRoot<TQClass_DRIL_LinkInfo>();
    link->SetLinkInfoBaseURL(QStringLiteral("https://codes.example/"));
    // The base address has to bring its own closing slash, since the fixed page name follows it
    // directly.
    EXPECT_EQ(link->GetURL(QStringLiteral("S3PETRO"), QStringLiteral("fS")),
              QStringLiteral("https://codes.example/DictionaryItemInfo?Dictionary=S3PETRO&Code=fS"));
    // Dictionary and code go in exactly as given. The "&" and the blank stay as they are, so a
    // caller must not expect an encoded address.
    EXPECT_EQ(link->GetURL(QStringLiteral("S3PETRO"), QStringLiteral("a&b c")),
              QStringLiteral("https://codes.example/DictionaryItemInfo?Dictionary=S3PETRO&Code=a&b c"));
    EXPECT_EQ(link->GetUserClassName(), GetText(10548));
}

TEST_F(DictionaryRegistrationItemTest, DatabaseOptionsAndCollectionInformation) {
    TQClass_DictionaryRegistrationItem* item = NewItem("DBDIC");
    item->DRI_DBOption()->SetVisibleCondition(QStringLiteral("$KIND$='A'"));
    // Setting the condition as text already yields the parsed condition object; no separate call
    // is needed.
    ASSERT_NE(item->DRI_DBOption()->GQWhere(), nullptr);
    auto back = Reloaded(*Registration);
    // The text itself is stored with the item and survives writing and reading.
    EXPECT_EQ(back->GetRegistrationItemByDescriptor(QStringLiteral("DBDIC"))->DRI_DBOption()->VisibleCondition(),
              QStringLiteral("$KIND$='A'"));
    TCollectionOptions options;
    Registration->RegistrationItems()->GetCollectionClassInfo(options);
    EXPECT_EQ(options.CollectionFrameOption, TCollectionFrameOptions::FromUInt64(1033));
    EXPECT_EQ(options.HintRes, 3256);
    EXPECT_EQ(options.CollectionClass, TQClass_DictionaryRegistrationItem::Class());
    TStringList names;
    item->GetJSONExportPropertyNames(names);
    // The exported names come in this order, and the last line ends in a line break as well.
    EXPECT_EQ(names.Text(), QStringLiteral("Descriptor\r\nDisplayName_LocalizeStrings\r\n"));
}

} // namespace
