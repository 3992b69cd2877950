// The persisted string list: strings, name=value lines, conditions, the registry form and the class stream.
#include "core/TQClass_StringList.h"

#include "config/QuarvoRegistry.h"
#include "core/TQ_ClassRegistry.h"
#include "core/TQuarvoStream.h"
#include "platform/Exceptions.h"
#include "platform/StringList.h"
#include "support/QuarvoTest.h"

using namespace quarvo;

class TQClass_StringListTest : public QuarvoTest {
protected:
    std::unique_ptr<TQClass_StringList> L = CreateRoot<TQClass_StringList>();

    QStringList Strings() const {
        QStringList result;
        for (int i = 0; i < L->Count(); ++i) result << L->GetString(i);
        return result;
    }
    void Fill(std::initializer_list<const char*> Lines) {
        for (const char* s : Lines) L->AddString(QString::fromUtf8(s));
    }
};

TEST_F(TQClass_StringListTest, IsRegisteredAsAPropertyCollectionOfStrings) {
    EXPECT_EQ(GetQuarvoClass(236), TQClass_StringList::Class());
    EXPECT_EQ(L->CollectionPropertyClass(), TQ_PropertyString::Class());
    EXPECT_EQ(L->GetUserClassName(), QString()); // no object type above it
    EXPECT_EQ(L->GetImageIndex(), 0);
}

TEST_F(TQClass_StringListTest, AddInsertGetSetAndIndexErrors) {
    L->AddString(QStringLiteral("b"));
    L->AtInsertString(0, QStringLiteral("a"));
    L->AtInsertString(-1, QStringLiteral("d"));
    L->AtInsertString(2, QStringLiteral("c"));
    EXPECT_EQ(Strings(), QStringList({"a", "b", "c", "d"}));
    L->SetString(3, QStringLiteral("D"));
    EXPECT_EQ(L->GetString(3), QStringLiteral("D"));
    EXPECT_THROW(L->GetString(4), EArgumentOutOfRangeException);
    EXPECT_THROW(L->SetString(-1, QStringLiteral("x")), EArgumentOutOfRangeException);
    EXPECT_EQ(L->At(0)->Ident(), 0); // run-time strings have the number 0
}

TEST_F(TQClass_StringListTest, TextRoundTrip) {
    EXPECT_EQ(L->Text(), QString());
    Fill({"A", "B"});
    EXPECT_EQ(L->Text(), QStringLiteral("A\r\nB\r\n"));
    L->SetText(L->Text());
    EXPECT_EQ(Strings(), QStringList({"A", "B"}));
    L->SetText(QStringLiteral("x\ny\rz"));
    EXPECT_EQ(Strings(), QStringList({"x", "y", "z"}));
}

TEST_F(TQClass_StringListTest, SearchesFoldOnlyAsciiLettersWhenIgnoringCase) {
    Fill({"Alpha", "Äpfel", "alpha"});
    EXPECT_EQ(L->IndexOfString(QStringLiteral("ALPHA"), true), 0);
    EXPECT_EQ(L->IndexOfString(QStringLiteral("alpha"), false), 2);
    EXPECT_EQ(L->IndexOfString(QStringLiteral("äpfel"), true), -1); // Ä is not folded
    EXPECT_TRUE(L->HasString(QStringLiteral("Äpfel"), false));
    L->ReplaceString(QStringLiteral("ALPHA"), QStringLiteral("Beta"), true);
    L->DeleteString(QStringLiteral("ALPHA"), false); // no exact match: nothing
    EXPECT_EQ(Strings(), QStringList({"Beta", "Äpfel", "alpha"}));
    L->DeleteString(QStringLiteral("ALPHA"), true);
    EXPECT_EQ(Strings(), QStringList({"Beta", "Äpfel"}));
}

TEST_F(TQClass_StringListTest, NameValueLines) {
    Fill({"plain", "name=old", "x=1=2"});
    EXPECT_EQ(L->IndexOfName(QStringLiteral("NAME")), 1);
    EXPECT_EQ(L->IndexOfName(QStringLiteral("plain")), -1); // only strings with "="
    EXPECT_EQ(L->GetValue(QStringLiteral("x")), QStringLiteral("1=2"));
    EXPECT_EQ(L->GetValue(QStringLiteral("missing")), QString());

    L->SetValue(QStringLiteral("NAME"), QStringLiteral("new"));
    EXPECT_EQ(L->GetString(1), QStringLiteral("NAME=new"));
    L->SetValue(QStringLiteral("added"), QStringLiteral("v"));
    L->SetValue(QStringLiteral("x"), QString());
    EXPECT_EQ(Strings(), QStringList({"plain", "NAME=new", "added=v"}));

    TStringList params;
    params.Add(QStringLiteral("first"));
    L->AddString(QStringLiteral("=noname"));
    L->GetParamList(params);
    EXPECT_EQ(params.ToQStringList(), QStringList({"first", "NAME", "added"}));
}

TEST_F(TQClass_StringListTest, ItemListsAndDuplicates) {
    TStringList items;
    items.SetText(QStringLiteral("a\r\nb\r\na\r\n"));
    L->AddItems(items, true);
    EXPECT_EQ(Strings(), QStringList({"a", "b"}));
    L->AddItems(items);
    EXPECT_EQ(L->Count(), 5);

    TStringList out;
    out.Add(QStringLiteral("B"));
    L->GetItems(out, true); // the list's own search ignores case
    EXPECT_EQ(out.ToQStringList(), QStringList({"B", "a"}));

    L->SetItems(items);
    EXPECT_EQ(Strings(), QStringList({"a", "b", "a"}));
}

TEST_F(TQClass_StringListTest, ConditionOR) {
    EXPECT_TRUE(L->ConditionOR(QStringLiteral("OT"), QStringLiteral("x"))); // empty list
    Fill({"DT=clay"});
    EXPECT_TRUE(L->ConditionOR(QStringLiteral("OT"), QStringLiteral("x"))); // no condition of the type
    Fill({"ot=Bohrung", "OT=Pegel"});
    EXPECT_TRUE(L->ConditionOR(QStringLiteral("OT"), QStringLiteral("PEGEL")));
    EXPECT_FALSE(L->ConditionOR(QStringLiteral("OT"), QStringLiteral("Schurf")));
    TStringList values;
    EXPECT_EQ(L->GetConditionList(QStringLiteral("Ot"), values), 2);
    EXPECT_EQ(values.ToQStringList(), QStringList({"Bohrung", "Pegel"}));
}

TEST_F(TQClass_StringListTest, ConditionContains) {
    EXPECT_TRUE(L->ConditionContains(QStringLiteral("C"), QStringLiteral("anything")));
    Fill({"C=sand,kies"});
    EXPECT_TRUE(L->ConditionContains(QStringLiteral("C"), QStringLiteral("Grober KIES")));
    EXPECT_FALSE(L->ConditionContains(QStringLiteral("C"), QStringLiteral("Ton")));
    Fill({"C=grob"});
    EXPECT_TRUE(L->ConditionContains(QStringLiteral("C"), QStringLiteral("grober Kies")));
    EXPECT_FALSE(L->ConditionContains(QStringLiteral("C"), QStringLiteral("Sand"))); // both must match
    L->SetText(QStringLiteral("C=,"));
    EXPECT_FALSE(L->ConditionContains(QStringLiteral("C"), QStringLiteral("x"))); // empty parts match nothing
}

TEST_F(TQClass_StringListTest, RegistryStringsKeepEmptyLinesAndStopAtAHundred) {
    Fill({"one", "", "three"});
    L->REGWriteStrings(QStringLiteral("Test"), QStringLiteral("Lines"));
    EXPECT_EQ(UserRegReadString(QStringLiteral("Test"), QStringLiteral("Lines"), QStringLiteral("E2"), QString()),
              QStringLiteral("three"));
    auto back = CreateRoot<TQClass_StringList>();
    back->AddString(QStringLiteral("old"));
    back->REGReadStrings(QStringLiteral("Test"), QStringLiteral("Lines"));
    EXPECT_EQ(back->Text(), QStringLiteral("one\r\n\r\nthree\r\n"));

    L->FreeAll();
    for (int i = 0; i < 120; ++i) L->AddString(QString::number(i));
    L->REGWriteStrings(QStringLiteral("Test"), QStringLiteral("Lines"));
    back->REGReadStrings(QStringLiteral("Test"), QStringLiteral("Lines"));
    ASSERT_EQ(back->Count(), 100);
    EXPECT_EQ(back->GetString(99), QStringLiteral("99"));
}

TEST_F(TQClass_StringListTest, StreamKeepsStringsAndTheirNumbers) {
    Fill({"a", "b=c"});
    L->At(1)->SetIdent(7);
    TQuarvoStream s;
    L->SaveQuarvoClassToStream(s);
    s.SetPosition(0);
    auto back = CreateRoot<TQClass_StringList>();
    back->LoadQuarvoClassFromStream(s);
    ASSERT_EQ(back->Count(), 2);
    EXPECT_EQ(back->GetString(1), QStringLiteral("b=c"));
    EXPECT_EQ(back->At(1)->Ident(), 7);
    EXPECT_TRUE(back->Compare_ClassIdenticalWith(L.get()));
}
