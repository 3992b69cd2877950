/*
 * Checks how a query hands its current record to callers and to bound controls. The tests start
 * from the same three rows, loaded from a JSON text. Setting the record number brings a record
 * into the edits and combo boxes, while typing or picking an entry writes back into that record. A
 * lookup control brings a helper table of its own that turns the stored code into the text shown.
 */
#include "database/TQFDQuery.h"

#include "base/EQuarvoError.h"
#include "core/TQ_Quarvo.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "support/ModelTester.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace quarvo;

namespace {

// A query holding three projects, the first current.
std::unique_ptr<TQFDQuery> ThreeProjects() {
    auto query = std::make_unique<TQFDQuery>();
    test::AttachModelTester(query.get());
    // Canal has a null PRJ_KIND: the lookup test uses it as the record whose code matches no
    // entry.
    query->Rows().LoadFromJSONString(QStringLiteral(
        R"({"fields":[{"name":"PRJ_ID","type":"QString"},{"name":"PRJ_NAME","type":"QString"},{"name":"PRJ_KIND","type":"QString"}],
            "rows":[["AAA111","Bridge","B"],["BBB222","Airport","A"],["CCC333","Canal",null]]})"));
    query->Reload();
    query->SetRecNo(0);
    return query;
}

TEST(TQFDQuery, RecordsCountFromZeroAndUnknownFieldsReadEmpty) {
    auto query = ThreeProjects();
    EXPECT_EQ(query->RecNo(), 0);
    EXPECT_EQ(query->FieldByNameStr(QStringLiteral("PRJ_NAME")), QStringLiteral("Bridge"));
    query->SetRecNo(2);
    // Field names match in any case. An unknown name reads as empty text, whereas binding a
    // control to one throws.
    EXPECT_EQ(query->FieldByNameStr(QStringLiteral("prj_name")), QStringLiteral("Canal"));
    EXPECT_EQ(query->FieldByNameStr(QStringLiteral("NOSUCHFIELD")), QString());
    // Three records are numbered 0 to 2, so 3 is the first number past the end.
    EXPECT_THROW(query->SetRecNo(3), EListError);
    EXPECT_EQ(query->rowCount(), 3);
    EXPECT_EQ(query->columnCount(), 3);
}

TEST(TQFDQuery, ABoundEditShowsTheFieldAndWritesWhatTheUserTypes) {
    auto query = ThreeProjects();
    QLineEdit name;
    QLineEdit id;
    query->AddComponentLink(&name, QStringLiteral("PRJ_NAME"));
    QObject* source = query->BindSourceDB();
    ASSERT_NE(source, nullptr);
    query->AddComponentLink(&id, QStringLiteral("PRJ_ID"));
    EXPECT_EQ(query->BindSourceDB(), source);
    EXPECT_EQ(name.text(), QStringLiteral("Bridge"));

    // No focus change or post comes between the key and the read, so the field has to follow the
    // typing itself.
    QTest::keyClicks(&name, QStringLiteral("s"));
    EXPECT_EQ(query->FieldByNameStr(QStringLiteral("PRJ_NAME")), QStringLiteral("Bridges"));

    query->SetRecNo(1);
    EXPECT_EQ(name.text(), QStringLiteral("Airport"));
    EXPECT_EQ(id.text(), QStringLiteral("BBB222"));
    EXPECT_THROW(query->AddComponentLink(&name, QStringLiteral("NOSUCHFIELD")), EQuarvoError);
}

TEST(TQFDQuery, EachLookUpControlGetsItsOwnHelperTableAndWritesTheCode) {
    auto query = ThreeProjects();
    auto dictionary = CreateRoot<TQClass_Dictionary>();
    QComboBox first;
    QComboBox second;
    query->AddLookupComponentLink(&first, QStringLiteral("PRJ_KIND"), dictionary.get());
    query->AddLookupComponentLink(&second, QStringLiteral("PRJ_KIND"), dictionary.get());
    ASSERT_EQ(query->DictionaryList().size(), 2u);
    // Both combo boxes use the same field and the same dictionary, yet share no table.
    TQuarvoDictionaryHelper& helper = *query->DictionaryList()[0];
    test::AttachModelTester(&helper.BindSourceDB());
    EXPECT_NE(&helper.BindingTable(), &query->DictionaryList()[1]->BindingTable());
    EXPECT_EQ(helper.BindingTable().Fields().fieldName(0), QStringLiteral("PRJ_KIND"));
    EXPECT_EQ(helper.BindingTable().Fields().fieldName(1), QStringLiteral("DisplayName"));
    EXPECT_EQ(first.model(), &helper.BindSourceDB());

    // Codes as the dictionary model will give them: the combo box lists the long texts and writes the code.
    for (const auto& [code, text] : {std::pair{"A", "Airfield"}, std::pair{"B", "Bridge structure"}}) {
        helper.BindingTable().AppendRecord();
        helper.BindingTable().SetFieldValue(0, QString::fromLatin1(code));
        helper.BindingTable().SetFieldValue(1, QString::fromLatin1(text));
    }
    // The entries arrive after the combo box was bound, so the helper's model is reloaded and
    // record 0 set again before the text for code B is read.
    helper.BindSourceDB().Reload();
    query->SetRecNo(0);
    EXPECT_EQ(first.currentText(), QStringLiteral("Bridge structure"));
    EXPECT_EQ(query->FieldByNameStr(QStringLiteral("PRJ_KIND")), QStringLiteral("B"));
    first.setCurrentIndex(0);
    // QComboBox does not emit activated when the index is set from code, so the test emits it to
    // stand for the user's choice.
    emit first.activated(0);
    EXPECT_EQ(query->FieldByNameStr(QStringLiteral("PRJ_KIND")), QStringLiteral("A"));
    query->SetRecNo(2);
    EXPECT_EQ(first.currentIndex(), -1);

    QLineEdit notACombo;
    EXPECT_THROW(query->AddLookupComponentLink(&notACombo, QStringLiteral("PRJ_KIND"), dictionary.get()), EQuarvoError);
}

} // namespace
