#include "runtime/io/TPTO_Protokoll.h"

#include <QFile>
#include <QTemporaryDir>

#include "platform/Exceptions.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "support/QuarvoTest.h"

using namespace quarvo;

namespace {

QStringList LinesOf(const TPTO_Protokoll& P) {
    return P.Lines().ToQStringList();
}

TStringList ListOf(const QStringList& Lines) {
    return TStringList::FromQStringList(Lines);
}

} // namespace

class TPTO_ProtokollTest : public QuarvoTest {
protected:
    TPTO_Protokoll P;
};

TEST_F(TPTO_ProtokollTest, Underlines) {
    P.AddUnderline('='); // nothing to underline
    EXPECT_EQ(P.GetCount(), 0);
    P.Add("Import");
    P.AddUnderline('=');
    P.Add(QString(80, 'x'));
    P.AddUnderEmptyLine('-');
    EXPECT_EQ(LinesOf(P), QStringList({"Import", "======", QString(80, 'x'), QString(50, '-'), ""}));

    P.Add(quint16(6082));
    EXPECT_EQ(P.Lines()[5], "There is no intersection point!");
    P.AddEmptyLines(2);
    P.AddEmptyLines(-1);
    EXPECT_EQ(P.GetCount(), 8);
}

TEST_F(TPTO_ProtokollTest, InsertsAndLists) {
    P.Add("old 1");
    P.Add("old 2");
    P.InsertWithUnderline(0, '-', "Result", true);
    EXPECT_EQ(LinesOf(P), QStringList({"Result", "------", "", "old 1", "old 2"}));
    P.InsertWithUnderline(5, '*', "End", false);
    EXPECT_EQ(P.GetCount(), 7);
    EXPECT_EQ(P.Lines()[6], "***");
    EXPECT_THROW(P.InsertWithUnderline(9, '-', "x", false), EListError);

    P.Clear();
    P.Add("x");
    P.Add("y");
    P.InserList(1, ListOf({"a", "b"}));
    EXPECT_EQ(LinesOf(P), QStringList({"x", "a", "b", "y"}));

    P.Clear();
    P.AddList(ListOf({"a", "b"}), "- ");
    P.AddListDown(ListOf({"a", "b"}), "- ");
    EXPECT_EQ(LinesOf(P), QStringList({"- a", "- b", "- b", "- a"}));
}

TEST_F(TPTO_ProtokollTest, ChangeCRLFRunsOncePerFilling) {
    P.Add("one\ntwo");
    P.Add("three\r\nfour\r");
    P.Add("\n");
    P.ChangeCRLF();
    EXPECT_TRUE(P.ConvCRLF);
    // No CR CR LF where a line already held CR LF; a lone CR stays.
    EXPECT_EQ(LinesOf(P), QStringList({"one\r\ntwo", "three\r\nfour\r", "\r\n"}));

    P.Add("late\nline"); // added after the conversion: kept until Clear
    P.ChangeCRLF();
    EXPECT_EQ(P.Lines()[3], "late\nline");
    P.Clear();
    EXPECT_FALSE(P.ConvCRLF);
    P.Add("late\nline");
    P.ChangeCRLF();
    EXPECT_EQ(P.Lines()[0], "late\r\nline");
}

TEST_F(TPTO_ProtokollTest, SaveToFileWritesUtf8WithCRLF) {
    QTemporaryDir dir;
    P.SetSaveName(dir.filePath("protocol.txt"));
    P.Add(QString::fromUtf8("Скважина 1"));
    P.Add("a\nb");
    P.Add("c\r\nd");
    P.SaveToFile();
    EXPECT_TRUE(P.ConvCRLF);

    QFile file(P.SaveName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_EQ(bytes,
              QByteArray("\xEF\xBB\xBF") + QString::fromUtf8("Скважина 1").toUtf8() + "\r\na\r\nb\r\nc\r\nd\r\n");
    EXPECT_FALSE(bytes.contains("\r\r\n"));
    file.close();

    // Saving again replaces the file.
    P.Clear();
    P.Add("new");
    P.SaveToFile();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("\xEF\xBB\xBFnew\r\n"));
    file.close();

    // File errors reach the caller.
    P.SetSaveName(dir.filePath("missing/folder/protocol.txt"));
    EXPECT_THROW(P.SaveToFile(), EFCreateError);
}

TEST_F(TPTO_ProtokollTest, ShowGoesThroughTheBridge) {
    P.Add("a\nb");
    P.Show("Caption", "Comment"); // no handler: nothing shown, no error
    EXPECT_TRUE(P.ConvCRLF);

    QStringList shown;
    QString caption, comment;
    QuarvoUIBridge().UIOnShowProtokoll = [&](const TStringList& ALines, const QString& ACaption,
                                             const QString& AComment) {
        shown = ALines.ToQStringList();
        caption = ACaption;
        comment = AComment;
    };
    P.Show("Import", "done");
    EXPECT_EQ(shown, QStringList({"a\r\nb"}));
    EXPECT_EQ(caption, "Import");
    EXPECT_EQ(comment, "done");
}
