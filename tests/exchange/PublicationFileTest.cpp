// The publication file and model: the bytes a publication stores, the configuration folder's files in the global
// list, the parameter-name check, the statement choice, the parameter checks and the run of a publication's
// elements.
#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_DatabaseSettings.h"
#include "core/TTQ_ValidInfo.h"
#include "exchange/publications/TQClass_PublicationMethod.h"
#include "support/ClassStreamDump.h"
#include "support/QuarvoTest.h"
#include "support/StreamRoundTrip.h"

#include "PublicationSupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

class PublicationFileTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        ASSERT_TRUE(Folder.isValid());
    }
    QString Path(const QString& AName) const { return Folder.path() + QLatin1Char('/') + AName; }
    // A publication file named by the file name, its name the given one.
    void WritePublication(const QString& AFileName, const QString& AName) const {
        auto publication = CreateRoot<TQClass_Publication>();
        publication->QOMNameLocalizeStrings()->SetString(TResourceLanguage::gstr_english, AName);
        publication->SaveQuarvoClassToFile(Path(AFileName));
    }
    QTemporaryDir Folder;
};

TEST_F(PublicationFileTest, AFullPublicationStoresTheSameBytesAfterTwoLoadsAndHoldsOnlyItsClasses) {
    auto publication = FullPublication();
    publication->SaveQuarvoClassToFile(Path(QStringLiteral("first.QPC")));
    auto second = CreateRoot<TQClass_Publication>();
    second->LoadQuarvoClassFromFile(Path(QStringLiteral("first.QPC")), true);
    second->SaveQuarvoClassToFile(Path(QStringLiteral("second.QPC")));
    auto third = CreateRoot<TQClass_Publication>();
    third->LoadQuarvoClassFromFile(Path(QStringLiteral("second.QPC")), true);
    // The publication built in memory is the reference. The second object has been through one
    // save and load and the third through two, so a value lost or altered on the way shows up as a
    // difference in bytes.
    const QByteArray stored = StoredBytes(*publication);
    EXPECT_EQ(StoredBytes(*second), stored);
    EXPECT_EQ(StoredBytes(*third), stored);

    QString error;
    const QStringList lines = ClassStreamDump(Path(QStringLiteral("second.QPC")), error);
    ASSERT_FALSE(lines.isEmpty()) << error;
    EXPECT_EQ(lines.first(), QStringLiteral("header old-id=0 id=\"Quarvo-Publication\" version=1.1"));
    // A set, because a class may occur in many nodes of the stream and only its presence matters.
    QSet<int> classes;
    static const QRegularExpression node(QStringLiteral("node ident=\\d+ class=(\\d+)"));
    for (const QString& line : lines)
        if (const QRegularExpressionMatch match = node.match(line); match.hasMatch())
            classes.insert(match.captured(1).toInt());
    // The file's classes, and the entries of the multilingual texts and the string lists of the user restrictions
    // inside them.
    const QSet<int> table = {1184, 1172, 1183, 207,  1182, 1193, 1442, 1310, 1311, 1315, 1672, 1192,
                             418,  417,  1191, 1190, 1445, 1444, 1443, 1447, 1446, 1705, 1171, 236};
    // Equality checks both directions: a class that is no longer written fails the test, and so
    // does one that is newly written. A change to what a publication stores therefore has to be
    // entered in the table.
    EXPECT_EQ(classes, table);

    // What was set came back, the defaults of the kinds included.
    const TQClass_PublicationElements* elements = third->Elements();
    // The count is asserted because the elements are read by fixed index below; the order of the
    // elements in FullPublication is part of this test.
    ASSERT_EQ(elements->Count(), 5);
    const auto* save = dynamic_cast<const TQClass_PublicationElementSaveData*>(elements->Element(1));
    ASSERT_TRUE(save);
    EXPECT_EQ(save->ExportHeaderType(), TExportHeaderType::meh_UserDefined);
    EXPECT_EQ(save->ExportFileNameEnhancement(), TExportFileNameEnhancement::mefne_Without);
    EXPECT_EQ(save->ExportWorksheetIndex(), 0);
    EXPECT_FALSE(elements->Element(3)->Active());
    EXPECT_EQ(third->SQLParamsDef()->SQLParams()->Param(0)->EnumerationValues()->Count(), 3);
    EXPECT_EQ(third->GetUserClassName(), QStringLiteral("Depth export"));
    EXPECT_TRUE(third->CloseDatabaseAfterExecute());

    // an SQL element's help reaches its SQL, table list, tables and command list, also when read from the file
    for (const TQClass_PublicationElements* list :
         {static_cast<const TQClass_PublicationElements*>(publication->Elements()), elements}) {
        const auto* sql = dynamic_cast<const TQClass_PublicationElementSQLExecute*>(list->Element(0));
        ASSERT_TRUE(sql);
        const TQClass_SQLExecute& execute = *sql->SQLExecute();
        // Table(0) is read below, so an empty list has to end the test here.
        ASSERT_GT(execute.TableNames()->Count(), 0);
        // The casts give the parts one common pointer type; without them the braced list would mix
        // types and the loop could not deduce its element type.
        for (const TQ_Quarvo* part : {static_cast<const TQ_Quarvo*>(sql), static_cast<const TQ_Quarvo*>(&execute),
                                      static_cast<const TQ_Quarvo*>(execute.TableNames()),
                                      static_cast<const TQ_Quarvo*>(execute.TableNames()->Table(0)),
                                      static_cast<const TQ_Quarvo*>(execute.SQLCommands())})
            EXPECT_EQ(part->HelpClassID(), 10614) << part->GetUserClassName().toStdString();
    }
}

TEST_F(PublicationFileTest, NamesAndDefaultsOfTheElementKinds) {
    auto elements = CreateRoot<TQClass_PublicationElements>();
    // The list is filled with one ready-made object for each kind that can be added. The later
    // casts pick them by position, 0 for the SQL command, 1 for the export and 4 for closing the
    // database, so the order checked here matters further down.
    auto offered = CreateRoot<TQ_Quarvo>();
    EXPECT_EQ(elements->ListViewUI_SelectNewClass(offered.get()), QStringLiteral("New"));
    QStringList names;
    for (int i = 0; i < offered->Count(); ++i) names << offered->CollectionItemClass(i)->GetUserClassName();
    EXPECT_EQ(names, (QStringList{QStringLiteral("SQL command"), QStringLiteral("Export"),
                                  QStringLiteral("Export ground descriptions"), QStringLiteral("Unpack data sequences"),
                                  QStringLiteral("Close database")}));
    auto* sql = dynamic_cast<TQClass_PublicationElementSQLExecute*>(offered->CollectionItemClass(0));
    ASSERT_TRUE(sql);
    EXPECT_TRUE(sql->Active());
    EXPECT_FALSE(sql->ProceedChilds());
    EXPECT_FALSE(sql->SelectData());
    EXPECT_EQ(sql->GetExecuteOptionsClass(), nullptr) << "no parameters";
    // One parameter is enough to change the answer from null to the options frame, so the element
    // offers an options page just when there is something to enter.
    sql->SQLExecute()->SQLParamsDef()->SQLParams()->AddParam(TSQLParamType::SQLParamType_Date, QStringLiteral("FROM"));
    EXPECT_EQ(sql->GetExecuteOptionsClass(), TQFrame_PublicationElementSQLExecute_Options::Class());
    auto* save = dynamic_cast<TQClass_PublicationElementSaveData*>(offered->CollectionItemClass(1));
    ASSERT_TRUE(save);
    EXPECT_EQ(save->ExportFormat(), TExportFileFormat::meff_UserDefined);
    auto* close = offered->CollectionItemClass(4);
    dynamic_cast<TQClass_PublicationElement*>(close)->SetName(QStringLiteral("Mine"));
    EXPECT_EQ(close->GetUserClassName(), QStringLiteral("Close database")) << "its name is not shown";
    sql->SetName(QStringLiteral("Mine"));
    EXPECT_EQ(sql->GetUserClassName(), QStringLiteral("Mine"));
    EXPECT_EQ(CreateRoot<TQClass_Publication>()->GetUserClassName(), QStringLiteral("untitled"));
}

TEST_F(PublicationFileTest, TheConfigurationFolderLoadsInPathOrderAndKeepsAFileOfAnotherClassAsFailed) {
    auto empty = CreateRoot<TQClass_Publications>();
    empty->ReadFromFolder(Folder.path());
    EXPECT_EQ(empty->Count(), 0);

    // The names run against the file names: sorted by name, "Alpha" in b.QPC would come first,
    // while by path A.QPC with "Zulu" does. Zulu at index 0 thus proves the order by path.
    WritePublication(QStringLiteral("b.QPC"), QStringLiteral("Alpha"));
    WritePublication(QStringLiteral("A.QPC"), QStringLiteral("Zulu"));
    // This file carries settings instead of a publication, and its extension is in lower case. It
    // must still be found, which shows that the extension is matched regardless of case, and must
    // end up as a failed entry.
    auto other = CreateRoot<TQClass_DatabaseSettings>();
    other->SaveQuarvoClassToFile(Path(QStringLiteral("c.qpc")));
    ASSERT_TRUE(QDir(Folder.path()).mkpath(QStringLiteral("sub")));
    WritePublication(QStringLiteral("sub/d.QPC"), QStringLiteral("Below"));

    auto list = CreateRoot<TQClass_Publications>();
    list->ReadFromFolder(Folder.path());
    // Four files have been written but three are expected: sub/d.QPC is left out because the
    // search does not go into subfolders, while the unloadable c.qpc counts.
    ASSERT_EQ(list->Count(), 3);
    QStringList files;
    for (int i = 0; i < list->Count(); ++i) files << QFileInfo(list->Publication(i)->FileName).fileName();
    EXPECT_EQ(files, (QStringList{QStringLiteral("A.QPC"), QStringLiteral("b.QPC"), QStringLiteral("c.qpc")}));
    EXPECT_EQ(list->Publication(0)->GetUserClassName(), QStringLiteral("Zulu"));
    EXPECT_TRUE(list->Publication(0)->LoadException.isEmpty());
    TQClass_Publication* failed = list->Publication(2);
    // The message text has a placeholder, so only the part in front of its first percent sign is
    // compared; what gets filled in there does not matter.
    EXPECT_TRUE(failed->LoadException.contains(GetText(1633).section(QLatin1Char('%'), 0, 0)))
        << failed->LoadException;
    // A failed entry stays in the list but does not pass the condition check, here even with a
    // class ID entered in its configuration.
    failed->Config()->QOMClassIDs()->AddID(1112);
    auto node = CreateRoot<TQ_Quarvo>();
    EXPECT_FALSE(failed->CheckPublicationConditions(nullptr, node.get()));
}

TEST_F(PublicationFileTest, AnUnreadableIconShowsTheDefaultIcon) {
    auto publication = CreateRoot<TQClass_Publication>();
    QImage image;
    publication->GetMethodIconImage(image);
    // QImage shares its pixels until one of the copies is changed, so this copy keeps the default
    // picture when image is filled a second time.
    const QImage byDefault = image;
    EXPECT_EQ(image.size(), QSize(48, 48));
    // The icon data is now present but cannot be decoded, which is a different path from the
    // missing data above; both have to end in the same picture.
    publication->MethodIconDataNeeded()->write("no PNG at all");
    publication->GetMethodIconImage(image);
    EXPECT_EQ(image, byDefault);
}

TEST_F(PublicationFileTest, ParameterNamesOfThePublicationAndItsActiveSQLElementsAreUnique) {
    struct Case {
        bool ElementActive;
        bool Valid;
    };
    // The same clash is tried with the element switched on and off. Active, its parameter counts
    // and the check gives false; inactive, it is passed over and the check gives true.
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        auto publication = CreateRoot<TQClass_Publication>();
        // "Depth" here and "DEPTH" in the element differ only in case and still count as one name.
        // The message shows the form in which they meet: the prefix of the parameter type followed
        // by the name in capitals, STRINGPARAMDEPTH.
        publication->SQLParamsDef()->SQLParams()->AddParam(TSQLParamType::SQLParamType_String, QStringLiteral("Depth"));
        auto* sql = publication->Elements()->AddClassToCollection<TQClass_PublicationElementSQLExecute>();
        sql->SetActive(c.ElementActive);
        sql->SQLExecute()->SQLParamsDef()->SQLParams()->AddParam(TSQLParamType::SQLParamType_String,
                                                                 QStringLiteral("DEPTH"));
        TTQ_ValidInfo info;
        EXPECT_EQ(publication->CheckClassValid(info, true), c.Valid) << c.ElementActive;
        if (!c.Valid) {
            EXPECT_EQ(info.ErrorMessage, QStringLiteral("The parameter [%STRINGPARAMDEPTH] has been defined twice. "
                                                        "Please choose a unique identifier."));
        }
    }
}

TEST_F(PublicationFileTest, TheStatementOfTheSystemWinsOverTheOneForAllAndTwoForOneSystemAreRefused) {
    auto commands = CreateRoot<TQClass_SQLCommands>();
    EXPECT_EQ(commands->FindCommand(TQDO_ProviderType::ProviderType_SQLite), nullptr);
    TQClass_SQLCommand* firebird = commands->AddCommand(TQDO_ProviderType::ProviderType_Firebird, QStringLiteral("F"));
    // A statement for another system is no substitute: with only the Firebird one in the list,
    // SQLite still gets null, and a caller has to expect that.
    EXPECT_EQ(commands->FindCommand(TQDO_ProviderType::ProviderType_SQLite), nullptr);
    // ProviderType_Unknown marks the statement for all systems, which serves as the fallback.
    // Firebird keeps its own "F", while PostGre, having none, now gets "A".
    TQClass_SQLCommand* all = commands->AddCommand(TQDO_ProviderType::ProviderType_Unknown, QStringLiteral("A"));
    EXPECT_EQ(commands->FindCommand(TQDO_ProviderType::ProviderType_Firebird), firebird);
    EXPECT_EQ(commands->FindCommand(TQDO_ProviderType::ProviderType_PostGre), all);
    EXPECT_EQ(all->GetUserClassName(), QStringLiteral("All databases"));
    EXPECT_EQ(firebird->GetUserClassName(), QStringLiteral("Firebird"));

    TTQ_ValidInfo info;
    // One statement for Firebird beside one for all systems is a valid list; it takes the second
    // Firebird entry added below to make it invalid.
    EXPECT_TRUE(commands->CheckClassValid(info, true));
    commands->AddCommand(TQDO_ProviderType::ProviderType_Firebird, QStringLiteral("F2"));
    EXPECT_FALSE(commands->CheckClassValid(info, true));
    EXPECT_EQ(info.ErrorMessage, GetText(2654));
}

TEST_F(PublicationFileTest, EnteredValuesAreCheckedByTheirKind) {
    using enum TSQLParamType;
    struct Case {
        TSQLParamType Type;
        const char* Value;
        const char* Reason; // empty: valid
    };
    const Case cases[] = {
        {SQLParamType_String, "", "A value must be entered."},
        {SQLParamType_Numeric, "1,5", ""},
        {SQLParamType_Numeric, "1.5x", "Invalid value"},
        {SQLParamType_Date, "31.12.2026", ""},
        {SQLParamType_Date, "31.13.2026", "The date 31.13.2026 is invalid!"},
        {SQLParamType_DateTime, "31.12.2026", "The date 31.12.2026 is invalid!"},
        {SQLParamType_DateTime, "31.12.2026 10:15:00", ""},
        {SQLParamType_Replace, "1,2,3", ""},
        {SQLParamType_Replace, "NAME IN ('a;b', 'c--d')", ""},
        {SQLParamType_Replace, "1; DELETE FROM x", "Invalid value"},
        {SQLParamType_Replace, "1 -- rest", "Invalid value"},
        {SQLParamType_Replace, "1 /* rest", "Invalid value"},
        {SQLParamType_Replace, "'open", "Invalid value"},
        {SQLParamType_String, "it's; fine", ""},
    };
    // The kinds read the same text differently: 31.12.2026 is a valid date, yet fails as a date
    // with time because the time is missing. 31.13.2026 fails as a date because there is no month
    // 13, and a number may be written with a decimal comma.
    for (const Case& c : cases) {
        auto param = CreateRoot<TQClass_SQLParam>();
        param->SetParamType(int(c.Type));
        param->SetParamExt(QStringLiteral("X"));
        // The hint text becomes the head of the error message, followed by an empty line and the
        // reason, so the user sees which input is meant.
        param->HintTextLocalizeStrings()->SetString(TResourceLanguage::gstr_english, QStringLiteral("Prompt"));
        // In a run BeforeCreateUserUI provides the input field definition; this parameter stands
        // alone, so it is created by hand before a value is entered.
        param->CreateInputFieldDef();
        param->SetInputValue(QString::fromUtf8(c.Value));
        TTQ_ValidInfo info;
        const bool valid = param->ValidInputValue(info);
        // The first character of an empty reason is the terminating zero, so the comparison with 0
        // means "expected to be valid".
        EXPECT_EQ(valid, *c.Reason == 0) << c.Value;
        if (!valid) {
            EXPECT_EQ(info.ErrorMessage, QStringLiteral("Prompt\r\n\r\n") + QString::fromUtf8(c.Reason)) << c.Value;
        }
    }
}

// An element that reports its run and answers as told, or raises.
class StandInElement : public TQClass_PublicationElement {
    QUARVO_CLASS(StandInElement, TQClass_PublicationElement)
public:
    bool Execute(TQClass_Database*, TQ_Quarvo*) override {
        // The name is logged before anything else, so an element that raises also appears in Runs.
        // Raise takes precedence over Answer.
        Runs->append(Name());
        if (Raise) throw EQuarvoError::CreateStr(QStringLiteral("broken"));
        return Answer;
    }
    // Not owned. Add points it at the fixture's list; Execute uses it without a check, so it must
    // be set before the element runs.
    QStringList* Runs = nullptr;
    bool Answer = true;
    bool Raise = false;
};
QUARVO_CLASS_IMPL(StandInElement)

class PublicationRunTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        Method = CreateRoot<TQClass_PublicationMethodUserConfig>();
        Method->FExportProgressBegin = [this](int ACount) { Progress << QStringLiteral("begin %1").arg(ACount); };
        // An entry reads "2/3 two": the position of the element, the number of elements and the
        // element's name.
        Method->FExportProgressEvent = [this](int ADone, int ACount, const QString& AText) {
            Progress << QStringLiteral("%1/%2 %3").arg(ADone).arg(ACount).arg(AText);
        };
        Method->FExportProgressEnd = [this](TObject*) { Progress << QStringLiteral("end"); };
    }
    StandInElement& Add(const QString& AName, bool AActive) {
        auto element = CreateRoot<StandInElement>();
        element->SetName(AName);
        element->SetActive(AActive);
        element->Runs = &Runs;
        // The reference is taken before the move. Moving the unique_ptr hands over ownership but
        // leaves the object where it is, so callers can still set Answer or Raise on the returned
        // element.
        StandInElement& added = *element;
        Method->PublicationConfig()->Elements()->Insert(std::move(element));
        return added;
    }
    std::unique_ptr<TQClass_PublicationMethodUserConfig> Method;
    QStringList Progress;
    QStringList Runs;
};

TEST_F(PublicationRunTest, EveryElementIsCountedAndOnlyTheActiveOnesRun) {
    Add(QStringLiteral("one"), true);
    Add(QStringLiteral("two"), false);
    Add(QStringLiteral("three"), true);
    Method->Run();
    // The begin event announces one step more than there are elements, 4 for three, while the
    // later events count to 3. The inactive "two" gets its progress entry too, although it is
    // missing from Runs.
    EXPECT_EQ(Progress, (QStringList{QStringLiteral("begin 4"), QStringLiteral("1/3 one"), QStringLiteral("2/3 two"),
                                     QStringLiteral("3/3 three"), QStringLiteral("end")}));
    EXPECT_EQ(Runs, (QStringList{QStringLiteral("one"), QStringLiteral("three")}));
    EXPECT_FALSE(Method->Cancel());
}

TEST_F(PublicationRunTest, AnElementAnsweringFalseCancelsTheRunWithoutAnError) {
    bool after = false;
    Method->FAfterExecute = [&](TObject*) { after = true; };
    Add(QStringLiteral("one"), true).Answer = false;
    Add(QStringLiteral("two"), true);
    Method->Run();
    // Answering false is an orderly end: Run returns normally with Cancel set, the second element
    // is not reached, and both the progress end and the after-run event still arrive.
    EXPECT_TRUE(Method->Cancel());
    EXPECT_EQ(Runs, QStringList{QStringLiteral("one")});
    EXPECT_EQ(Progress.last(), QStringLiteral("end"));
    EXPECT_TRUE(after);
}

TEST_F(PublicationRunTest, ARaisingElementEndsTheRunAfterTheProgressEnd) {
    bool after = false;
    Method->FAfterExecute = [&](TObject*) { after = true; };
    Add(QStringLiteral("one"), true).Raise = true;
    Add(QStringLiteral("two"), true);
    EXPECT_THROW(Method->Run(), EQuarvoError);
    // The entry "1/2 one" is there although the element raised, so progress is reported before the
    // element runs. The progress end comes even when an exception leaves Run, which lets a display
    // be closed; the after-run event does not, unlike in a cancelled run.
    EXPECT_EQ(Progress, (QStringList{QStringLiteral("begin 3"), QStringLiteral("1/2 one"), QStringLiteral("end")}));
    EXPECT_EQ(Runs, QStringList{QStringLiteral("one")});
    EXPECT_FALSE(after);
}

TEST_F(PublicationRunTest, TheBeforeRunEventMayVetoTheRun) {
    Add(QStringLiteral("one"), true);
    // The flag is passed by reference and read back by Run. Set to false, it stops the run before
    // the begin event, so Progress stays empty and no end event follows.
    Method->FBeforeExecute = [](TObject*, bool& ACanExecute) { ACanExecute = false; };
    Method->Run();
    EXPECT_TRUE(Runs.isEmpty());
    EXPECT_TRUE(Progress.isEmpty());
}

TEST_F(PublicationRunTest, TheInputsStartFromTheDefaultsAndEnumerationValuesBecomeAFixedList) {
    Method->PublicationConfig()->AssignClass(FullPublication().get());
    // This step creates the input field definitions and fills in the default values, so the inputs
    // can be read only after it; AfterDestroyUserUI is its counterpart.
    Method->BeforeCreateUserUI();
    const TQClass_SQLParam* kind = Method->PublicationConfig()->SQLParamsDef()->SQLParams()->Param(0);
    ASSERT_TRUE(kind->InputFieldDef());
    EXPECT_EQ(kind->InputValue(), QStringLiteral("B"));
    // The dictionary's name is the mark %IMD% followed by the parameter's identifier,
    // STRINGPARAMKIND, which ties the list of allowed values to this one parameter.
    EXPECT_EQ(kind->InputDictionary(), QStringLiteral("%IMD%STRINGPARAMKIND"));
    EXPECT_EQ(kind->InputDictionaryType(), TVAL_InpFldType::TVKK_NoEditC);
    const std::vector<TQClass_SQLParamsDef*> definitions = Method->CollectSQLParamsDefs();
    // Asserted because the second entry and its first parameter are read next.
    ASSERT_EQ(definitions.size(), 2U);
    EXPECT_EQ(definitions[1]->NamedParams().front()->InputFieldType(), TQuarvoFieldType::quarft_Double);
    Method->AfterDestroyUserUI();
    // The parameter itself outlives the inputs, so the pointer is still usable; what goes is its
    // input field definition, and without one the field type reads as text again.
    EXPECT_FALSE(kind->InputFieldDef());
    EXPECT_EQ(kind->InputFieldType(), TQuarvoFieldType::quarft_Text);
}

} // namespace
} // namespace quarvo::test
