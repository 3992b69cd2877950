// The SEP 1 import window on the real main window of the editor fixture (three boreholes in the project "TST001"),
// started at the project's objects node, importing into the fixture type "SEPBORE"; the layer-description files are
// made from tests/fixtures/sep/B1.SEP, whose record lines carry the code "BR" at character 5.
#include "exchange/import/TMethImport_SEP1.h"

#include "ImportWindowTestSupport.h"
#include "base/QuarvoTexts.h"
#include "core/legacy/LegacyObjectTypes.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "editors/EditorTestSupport.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoControls.h"
#include "support/NodeViewSupport.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// The fixture's lines with the record code at character 5 replaced.
QByteArray SEPText(const QString& ACode) {
    QFile File(FixturePath(QStringLiteral("sep/B1.SEP")));
    if (!File.open(QIODevice::ReadOnly)) throw Exception(QStringLiteral("no fixture B1.SEP"));
    QByteArray Text;
    for (QByteArray Line : File.readAll().split('\n')) {
        if (Line.mid(4, 2) == "BR") Line.replace(4, 2, ACode.toLatin1());
        if (Line.endsWith('\r')) Line.chop(1);
        if (!Line.trimmed().isEmpty()) Text += Line + "\r\n";
    }
    return Text;
}

class ImportSEP1WindowTest : public EditorTest {
protected:
    // The default library with the object type "SEPBORE" (general data, an SEP 1 layer table and samples) and its
    // SEP import filter beside the borehole type's.
    QString SystemLibrarySources() override { return ImportTypesLibrarySources(FSources, SyslibFolder); }
    void SetUp() override {
        EditorTest::SetUp();
        if (HasFatalFailure()) return;
        ExecModalHandler = [this](QDialog& Dialog) -> int {
            if (auto* Form = dynamic_cast<TMethImport_SEP1*>(&Dialog)) {
                Opened = true;
                return OnWindow ? OnWindow(*Form) : int(mrCancel);
            }
            Shown << DialogText(Dialog);
            return mrOk;
        };
    }

    void Write(const QString& AName, const QByteArray& AText) {
        QFile File(Folder.filePath(AName));
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(AText);
    }
    QStringList ObjectNames() { return RegisterLongNames(Database()); }
    // Starts the window at the objects node with the borehole type chosen.
    void Run(const std::function<void(TMethImport_SEP1&)>& ABody) {
        OnWindow = [&](TMethImport_SEP1& Form) {
            EXPECT_FALSE(Form.ButtonOK->isEnabled());
            if (TQuarvoTreeNode* Item = Form.DescView->FindItemByDesc(QStringLiteral("SEPBORE")))
                Form.DescView->SetCurrentNode(Item);
            EXPECT_EQ(Form.ImpDesc, QStringLiteral("SEPBORE"));
            ABody(Form);
            return int(mrCancel);
        };
        StartAt(Objects(), TMethodIdent::CWT_ImportSEP);
        ASSERT_TRUE(Opened);
    }

    QTemporaryDir FSources;
    QTemporaryDir Folder;
    bool Opened = false;
    std::function<int(TMethImport_SEP1&)> OnWindow;
};

TEST(SEPCatalogueLineTest, ARecordLineHasOneOfTheCodesFirstAtCharacterFive) {
    const struct {
        const char* Line;
        bool Record;
    } Cases[] = {
        {"3512BV0042001B1", true}, {"3512HY0042001", true}, {"3512GE00", true},
        {"3512SE00", true},        {"3512IG00", true},      {"3512BR0042001", false},
        {"HY12HY00", false},       {"Bohrung B1", false},   {"", false},
        {"351BV", false},          {"3512bv00", false},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(IsSEPCatalogueRecordLine(QLatin1String(Case.Line)), Case.Record) << Case.Line;
}

// A block ends with its last record line; the line that ends it opens the next block, and the lines after the last
// record line are dropped.
TEST(SEPCatalogueLineTest, ACatalogueIsCutAfterTheLastRecordLineOfEachBlock) {
    TStringList Lines;
    for (const char* Line : {"Head 1", "3512BV01", "3512BV02", "Head 2", "Note", "3512HY01", "Tail 1", "Tail 2"})
        Lines.Add(QLatin1String(Line));
    QStringList Blocks;
    CutSEPCatalogue(Lines, [&](const TStringList& ABlock) {
        Blocks << ABlock.ToQStringList().join(QLatin1Char('/'));
        return true;
    });
    EXPECT_EQ(Blocks, (QStringList{"Head 1/3512BV01/3512BV02", "Head 2/Note/3512HY01"}));
    int Calls = 0;
    CutSEPCatalogue(Lines, [&](const TStringList&) { return ++Calls, false; });
    EXPECT_EQ(Calls, 1) << "a stop ends the cutting";
}

// The folder's SEP files (not the text file beside them) become one new object each; the window stays open with
// the choice reset, and the message 2456 shows.
TEST_F(ImportSEP1WindowTest, TheFilesOfAFolderBecomeNewObjects) {
    Write(QStringLiteral("B1.bv"), SEPText(QStringLiteral("BR")));
    Write(QStringLiteral("B2.HY"), SEPText(QStringLiteral("BR")).replace("Bohrung B1 Nord", "Bohrung B2 Sued"));
    Write(QStringLiteral("notes.txt"), "not SEP\r\n");
    const int Before = int(ObjectNames().size());
    Run([&](TMethImport_SEP1& Form) {
        EXPECT_EQ(Form.windowTitle(), GetText(2450));
        EXPECT_EQ(Form.LBChoice->text(), GetText(2454));
        Form.ChooseFolderFiles(Folder.path() + QLatin1Char('/'));
        EXPECT_EQ(Form.Choose, TMethImport_SEP1::ChooseFolder);
        EXPECT_EQ(Form.FList.Count(), 2);
        EXPECT_EQ(Form.LBChoice->text(), Folder.path() + QLatin1Char('/'));
        ASSERT_TRUE(Form.ButtonOK->isEnabled());
        Form.ButtonOK->click();
        EXPECT_EQ(Form.result(), 0) << "the window closed after the import";
        EXPECT_EQ(Form.Choose, TMethImport_SEP1::ChooseNothing);
        EXPECT_EQ(Form.LBChoice->text(), GetText(2454));
        EXPECT_FALSE(Form.ButtonOK->isEnabled());
        EXPECT_EQ(Form.ImpDesc, QStringLiteral("SEPBORE")) << "the object type stays chosen";
    });
    ASSERT_EQ(Shown.size(), 1) << Shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(Shown[0].contains(GetText(2456))) << Shown[0].toStdString();
    const QStringList Names = ObjectNames();
    ASSERT_EQ(Names.size(), Before + 2);
    EXPECT_EQ(Names.mid(Before), (QStringList{QStringLiteral("Bohrung B1 Nord"), QStringLiteral("Bohrung B2 Sued")}));
}

// The object type chosen with the mouse in the list that has the keyboard focus, whose first row is then current
// but not selected: a click on that row, and a click on each other row, chooses the row's type and enables Import;
// Import clicked with the type "SEPBORE" makes the object of the file.
TEST_F(ImportSEP1WindowTest, ATypeClickedInTheFocusedListIsChosenAndImported) {
    Write(QStringLiteral("B1.bv"), SEPText(QStringLiteral("BR")));
    const int Before = int(ObjectNames().size());
    OnWindow = [&](TMethImport_SEP1& Form) {
        Form.ChooseFolderFiles(Folder.path() + QLatin1Char('/'));
        FocusView(*Form.DescView);
        TQuarvoTreeNode* Current = Form.DescView->CurrentNode();
        EXPECT_TRUE(Current && !Current->Selected()) << "the focus makes a row current, not chosen";
        EXPECT_FALSE(Form.ButtonOK->isEnabled());
        TQuarvoTreeNode* Sep = Form.DescView->FindItemByDesc(QStringLiteral("SEPBORE"));
        EXPECT_NE(Sep, nullptr);
        if (!Current || !Sep) return int(mrCancel);
        std::vector<TQuarvoTreeNode*> Clicks{Current};
        for (int i = 0; i < Form.DescView->ItemCount(); ++i)
            if (Form.DescView->Item(i) != Current) Clicks.push_back(Form.DescView->Item(i));
        Clicks.push_back(Sep);
        for (TQuarvoTreeNode* Row : Clicks) {
            ClickNode(*Form.DescView, Row);
            EXPECT_EQ(Form.ImpDesc, TQuarvoListView::SubItem(Row, 0)) << Row->Texts(0).toStdString();
            EXPECT_TRUE(Form.ButtonOK->isEnabled()) << Row->Texts(0).toStdString();
        }
        QTest::mouseClick(Form.ButtonOK, Qt::LeftButton);
        return int(mrCancel);
    };
    StartAt(Objects(), TMethodIdent::CWT_ImportSEP);
    ASSERT_TRUE(Opened);
    EXPECT_EQ(ObjectNames().mid(Before), QStringList{QStringLiteral("Bohrung B1 Nord")});
}

// A catalogue of three objects, each a heading line followed by record lines, gives three objects; a trailing
// heading without record lines adds none, and the temporary files are gone afterwards.
TEST_F(ImportSEP1WindowTest, ACatalogueIsCutIntoItsObjects) {
    QByteArray Catalogue;
    for (const char* Name : {"Nord", "Mitte", "Sued"})
        Catalogue += SEPText(QStringLiteral("BV")).replace("Bohrung B1 Nord", QByteArray("Bohrung ") + Name);
    Catalogue += "Bohrung ohne Schichten\r\n";
    Write(QStringLiteral("catalogue.dat"), Catalogue);
    const QStringList TempBefore = QDir::temp().entryList({QStringLiteral("QUA*.tmp")}, QDir::Files);
    const int Before = int(ObjectNames().size());
    Run([&](TMethImport_SEP1& Form) {
        Form.FList.Add(Folder.filePath(QStringLiteral("catalogue.dat")));
        Form.Choose = TMethImport_SEP1::ChooseCatalogue;
        Form.SetControlStatus();
        EXPECT_EQ(Form.LBChoice->text(), Folder.filePath(QStringLiteral("catalogue.dat")));
        Form.ButtonOK->click();
    });
    EXPECT_EQ(ObjectNames().mid(Before), (QStringList{QStringLiteral("Bohrung Nord"), QStringLiteral("Bohrung Mitte"),
                                                      QStringLiteral("Bohrung Sued")}));
    EXPECT_EQ(QDir::temp().entryList({QStringLiteral("QUA*.tmp")}, QDir::Files), TempBefore);
}

// Errors end the run: without an import filter nothing is read (2246); a damaged file after a good one leaves the
// good one's object (2074 names the file), a catalogue without record lines imports nothing, and the choice stays.
TEST_F(ImportSEP1WindowTest, ErrorsEndTheRunAndKeepWhatWasAddedAndTheChoice) {
    Write(QStringLiteral("A1.bv"), SEPText(QStringLiteral("BR")));
    Write(QStringLiteral("A2.bv"), "Bohrung ohne Zeilen\r\n");
    Write(QStringLiteral("plain.dat"), SEPText(QStringLiteral("BR")));
    const int Before = int(ObjectNames().size());
    Run([&](TMethImport_SEP1& Form) {
        Form.ChooseFolderFiles(Folder.path() + QLatin1Char('/'));
        {
            ScopedValue<TSVO_SEPFltrs*> NoFilters(QuarvoImportExportFilters, nullptr);
            Form.ButtonOK->click();
        }
        EXPECT_EQ(Form.Choose, TMethImport_SEP1::ChooseFolder);
        Form.ButtonOK->click();
        EXPECT_EQ(Form.Choose, TMethImport_SEP1::ChooseFolder);
        EXPECT_EQ(Form.FList.Count(), 2);

        Form.FList.Clear();
        Form.FList.Add(Folder.filePath(QStringLiteral("plain.dat")));
        Form.Choose = TMethImport_SEP1::ChooseCatalogue;
        Form.ButtonOK->click();

        QDir(Folder.path()).mkdir(QStringLiteral("empty"));
        Form.ChooseFolderFiles(Folder.filePath(QStringLiteral("empty/")));
        EXPECT_EQ(Form.LBChoice->text(), GetText(2454));
        EXPECT_FALSE(Form.ButtonOK->isEnabled());
    });
    ASSERT_EQ(Shown.size(), 3) << Shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(Shown[0].contains(GetTextFmt(2246, {QStringLiteral("SEPBORE")}))) << Shown[0].toStdString();
    // the message names the damaged file
    EXPECT_TRUE(Shown[1].contains(GetTextFmt(2074, {QString()}).section(QLatin1Char(' '), -2)) &&
                Shown[1].contains(QStringLiteral("A2.bv")) && !Shown[1].contains(QStringLiteral("A1.bv")))
        << Shown[1].toStdString();
    EXPECT_TRUE(Shown[2].contains(GetText(2456))) << Shown[2].toStdString();
    EXPECT_EQ(ObjectNames().size(), Before + 1);
}

} // namespace
