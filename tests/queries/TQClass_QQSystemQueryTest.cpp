/*
 * Saves system query files to a temporary folder through a query list, then loads the folder back
 * and checks how entries are found, compared, changed and saved again. An entry is tied to its
 * file by FileName: the save takes a list of names, and the look-up, the change and the comparison
 * all work with that same name. A loaded list is assigned to a second one, which serves as the
 * earlier state that later edits are measured against. The other tests cover a folder that cannot
 * be made, the choice of a table relation by prefix, and a definition that is stored with or
 * without its query.
 */
#include "queries/objectqueries/TQClass_QQSystemQuery.h"

#include "base/EQuarvoError.h"
#include "platform/StringList.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQQueryDefs.h"
#include "support/StreamRoundTrip.h"
#include "support/QuarvoTest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quarvo;

namespace {

// Builds a list of one entry and saves it, so the file is produced by the code under test. The
// name has to be given twice, as the entry's FileName and in the list of files to save. Missing
// folders are not made here: for "sub/deeper/Wells.QSQ" the save creates them.
void WriteQuery(const QString& AFileName, const QString& AQueryName) {
    auto query = CreateRoot<TQClass_QQQuery>();
    query->SetQueryName(AQueryName);
    query->SetQueryType(TQQ_QueryType::qqqqt_SysExecute);
    auto list = CreateRoot<TQClass_QQSystemQueries>();
    auto* entry = list->AddClassToCollection<TQClass_QQSystemQuery>();
    entry->FileName = AFileName;
    entry->GetQQQuery()->AssignClass(query.get());
    TStringList files;
    files.Add(AFileName);
    list->SaveSysQueries(files);
}

TEST(SystemQueries, SavedFilesAreListedFoundAndCompared) {
    QTemporaryDir folder;
    const QString root = folder.path() + QStringLiteral("/");
    const QString upper = root + QStringLiteral("sub/deeper/Wells.QSQ");
    const QString lower = root + QStringLiteral("x.qsq");
    WriteQuery(upper, QStringLiteral("Wells"));
    WriteQuery(lower, QStringLiteral("X"));
    // The copy only provides a file with the right extension; its content is replaced in the block
    // below.
    QFile::copy(lower, root + QStringLiteral("broken.QSQ"));
    {
        // The block closes the file through the QFile destructor, so the text is on disk before
        // the folder is loaded.
        QFile broken(root + QStringLiteral("broken.QSQ"));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
        broken.write("not a query");
    }

    QFile file(upper);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The 26 bytes are 4 leading bytes, 20 characters of text and 2 closing bytes; a changed
    // header would make this fail.
    EXPECT_EQ(file.read(26), QByteArray::fromHex("160e1400") + QByteArray("Quarvo30-LOCMESQUERY") +
                                 QByteArray::fromHex("0505"));
    const QByteArray rest = file.read(4);
    // Of these four bytes the first, third and fourth are compared; the second is left open.
    EXPECT_EQ(rest.left(1), QByteArray::fromHex("01"));
    EXPECT_EQ(rest.mid(2, 2), QByteArray::fromHex("a001"));

    auto list = CreateRoot<TQClass_QQSystemQueries>();
    list->LoadSysQueries(root);
    EXPECT_EQ(list->FFolder, root);
    // Three entries show that subfolders are searched, that "x.qsq" counts despite its lower-case
    // extension, and that a file without a readable query still gets an entry.
    ASSERT_EQ(list->Count(), 3);
    QStringList names;
    // The shown name comes from the file, without folder and extension: "x.qsq" gives "x" although
    // its query is named "X".
    for (int i = 0; i < list->Count(); ++i) names << list->SystemQuery(i)->GetUserClassName();
    EXPECT_TRUE(names.contains(QStringLiteral("broken"))) << names.join(',').toStdString();
    EXPECT_TRUE(names.contains(QStringLiteral("Wells")));
    EXPECT_TRUE(names.contains(QStringLiteral("x")));

    // The look-up ignores case, as the path is passed in lower case while the file was saved as
    // "Wells.QSQ".
    TQClass_QQSystemQuery* wells = list->FindSystemQueryByFileName(upper.toLower());
    ASSERT_NE(wells, nullptr);
    EXPECT_EQ(wells->GetQQQuery()->QueryName(), QStringLiteral("Wells"));
    QString compareID;
    EXPECT_TRUE(wells->CollectionCompareItemID(compareID));
    EXPECT_EQ(compareID, QStringLiteral("WELLS"));
    EXPECT_EQ(list->FindSystemQueryByFileName(root + QStringLiteral("none.QSQ")), nullptr);

    auto copy = CreateRoot<TQClass_QQSystemQueries>();
    // This assignment must come before the rename below, because the copy has to keep the old
    // query name for the comparison.
    copy->AssignClass(list.get());
    ASSERT_EQ(copy->Count(), 3);
    TStringList changed;
    list->GetChangedQueryFiles(changed, *copy);
    EXPECT_EQ(changed.Count(), 0) << changed.ToQStringList().join(',').toStdString();

    auto renamed = CreateRoot<TQClass_QQQuery>();
    renamed->AssignClass(wells->GetQQQuery());
    renamed->SetQueryName(QStringLiteral("Wells (new)"));
    list->SysQueryChanged(*renamed, upper.toUpper());   // no such file: nothing changes
    list->SysQueryChanged(*renamed, upper);
    EXPECT_EQ(wells->GetQQQuery()->QueryName(), QStringLiteral("Wells (new)"));
    list->GetChangedQueryFiles(changed, *copy);
    EXPECT_EQ(changed.ToQStringList(), QStringList({upper}));

    // Saved and loaded again, the file holds the new name; a name without an entry only gets its folder.
    TStringList files;
    files.Add(upper);
    files.Add(root + QStringLiteral("other/none.QSQ"));
    // The folder of a name is made even when no entry matches it, so "other" appears but stays
    // without a file.
    list->SaveSysQueries(files);
    EXPECT_TRUE(QDir(root + QStringLiteral("other")).exists());
    EXPECT_FALSE(QFile::exists(root + QStringLiteral("other/none.QSQ")));
    list->LoadSysQueries(root);
    // The entry is looked up again because loading refills the list, and a pointer taken before,
    // such as wells, may no longer be valid.
    EXPECT_EQ(list->FindSystemQueryByFileName(upper)->GetQQQuery()->QueryName(), QStringLiteral("Wells (new)"));

    // A new entry of the other list is named as well.
    copy->FreeAll();
    list->GetChangedQueryFiles(changed, *copy);
    // The string list still held one name from the comparison before. A count of 3 and not 4 shows
    // that a call does not add to earlier results.
    EXPECT_EQ(changed.Count(), 3);
}

TEST(SystemQueries, AFolderThatCannotBeMadeRaises2759) {
    QTemporaryDir folder;
    // An ordinary file takes the path the folder would need, so creating the folder fails on every
    // platform.
    const QString blocker = folder.path() + QStringLiteral("/file");
    QFile block(blocker);
    ASSERT_TRUE(block.open(QIODevice::WriteOnly));
    block.close();
    auto list = CreateRoot<TQClass_QQSystemQueries>();
    TStringList files;
    files.Add(blocker + QStringLiteral("/q.QSQ"));
    try {
        list->SaveSysQueries(files);
        FAIL() << "the folder cannot be made";
    } catch (const EQuarvoError& E) {
        EXPECT_EQ(E.QDError(), 2759);
        EXPECT_EQ(E.Message, QStringLiteral("The directory '%1' could not be created.").arg(blocker));
    }
}

TEST(QueryRecords, TheLocationRegisterOfAJoinAndADefinitionWithItsQuery) {
    auto relations = CreateRoot<TQClass_TableRelations>();
    relations->Prefix_LOC = QStringLiteral("QUARVO_LOC_");
    for (const char* table : {"QUARVO_LOC_FILREG", "quarvo_loc_locreg", "QUARVO_LOC_LOCREG"})
        relations->AddClassToCollection<TQClass_TableRelation>()->SetTableName(QLatin1String(table));
    // Relation 1 has the same letters in lower case and is passed over, so prefix plus "LOCREG" is
    // compared with case. Relation 2 is the exact match.
    EXPECT_EQ(relations->Relation_LOCREG(), relations->Relation(2));
    relations->Prefix_LOC = QStringLiteral("OTHER_");
    // The prefix is read at each call: after the change no table name fits, and the result is
    // null.
    EXPECT_EQ(relations->Relation_LOCREG(), nullptr);

    // The query of a definition is a child of any class, stored only when there is one.
    auto definitions = CreateRoot<TQClass_QQQueryDefs>();
    auto* definition = definitions->AddClassToCollection<TQClass_QQQueryDef>();
    definition->SetID(4);
    definitions->AddClassToCollection<TQClass_QQQueryDef>()->SetName(QStringLiteral("bare"));
    auto query = CreateRoot<TQClass_QQQuery>();
    query->SetQueryName(QStringLiteral("inner"));
    // Ownership moves to the definition, and the local pointer is empty afterwards.
    definition->SetQQQuery(std::move(query));
    auto back = test::Reloaded(*definitions);
    ASSERT_EQ(back->Count(), 2);
    auto* first = dynamic_cast<TQClass_QQQueryDef*>(back->CollectionItemClass(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->ID(), 4);
    auto* inner = dynamic_cast<TQClass_QQQuery*>(first->QQQuery());
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->QueryName(), QStringLiteral("inner"));
    EXPECT_EQ(dynamic_cast<TQClass_QQQueryDef*>(back->CollectionItemClass(1))->QQQuery(), nullptr);
    // Equal bytes after the round trip also cover stored values that the checks above do not name.
    EXPECT_EQ(test::StoredBytes(*back), test::StoredBytes(*definitions));
}

} // namespace
