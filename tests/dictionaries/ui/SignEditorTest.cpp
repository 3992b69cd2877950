// The editor of sign and symbol library sources, started from the real main window on the nodes of a temporary
// source folder.
#include "editors/EditorTestSupport.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoRootPath.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "definitions/TSGN_SgnReg.h"
#include "dictionaries/ui/TImportPatterns.h"
#include "dictionaries/ui/TMethEditSignAndSymb.h"
#include "dictionaries/ui/TMeth_ExportCGMSymbols.h"
#include "platform/CodePages.h"
#include "platform/DateTime.h"
#include "platform/Paths.h"
#include "platform/StringList.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "primitives/TSGN_SymReg.h"
#include "shell/TQuarvoMethods.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/tree/TQOMSY_System.h"
#include "ui/controls/SignBox.h"

#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

namespace quarvo::test {
namespace {

// Drives the sign source editor, the pattern import and the CGM symbol export from tree nodes and
// checks the files, dialogs and caret lines they leave. The fixture writes ABC.SGA, after which a
// test starts a method on a node with StartAt. ExecModalHandler keeps dialog texts in Shown and
// answers from SaveAnswer or ImportAnswer, while exceptions are collected in Errors. Source text,
// settings and a replaced registry must be in place before OpenEditor, because opening loads the
// file and builds a first preview. The last test calls SourceLineOfNumber on plain lines.
const QString SignSource = QStringLiteral("; test patterns\n[Empty#0][TYPNULL][$00FFFFFF]\n\n[Sand#12][TYPVECT]\n"
                                          "L 0 0 100 100\n[Gravel#7]\n[Clay#12]\n");

// Builds nothing but records every call; a source naming "BAD" fails on that line.
class TRecordingSignRegistry : public IQuarvoSignRegistry {
public:
    int CreateSignLibFromSource(const TStringList& ALines, const QString& ADescriptor, const QString& AStoreFileName,
                                int& AErrorLine) override {
        // The call is recorded before the lines are scanned, so a build that fails is in the list
        // too. A preview has no store file, which leaves nothing after the bar.
        Calls << ADescriptor + QLatin1Char('|') + AStoreFileName;
        for (int i = 0; i < ALines.Count(); ++i)
            if (ALines.Strings(i).contains(QStringLiteral("BAD"))) {
                AErrorLine = i + 1;
                throw EQuarvoError::CreateStr(QStringLiteral("bad line"));
            }
        return 2;
    }
    QStringList Calls;
};

class SignEditorTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        // A fatal failure in the base SetUp ends only that function, so it is checked here before
        // the window and the configuration are used.
        if (HasFatalFailure()) return;
        QuarvoUIBridge().UIOnShowException = [this](const std::exception& E) {
            Errors << QString::fromUtf8(E.what());
        };
        // The handler reads File and both answers when a dialog appears, not now. File may
        // therefore be set further down, and a test may change an answer between two clicks.
        // Dialogs that match neither question get OK.
        ExecModalHandler = [this](QDialog& Dialog) {
            const QString Text = DialogText(Dialog);
            Shown << Text;
            if (Text.contains(GetText(1685))) return SaveAnswer;
            if (Text.contains(GetTextFmt(2841, {File}))) return ImportAnswer;
            return int(mrOk);
        };
        QDir().mkpath(System().SourceFolder());
        // The file has to exist before the tree is expanded, because SignNode expects exactly one
        // sign node.
        File = System().SourceFolder() + QStringLiteral("ABC.SGA");
        QFile Out(File);
        ASSERT_TRUE(Out.open(QIODevice::WriteOnly));
        Out.write(SignSource.toUtf8());
    }
    void TearDown() override {
        // FOldSigns is set only after InstallRecordingRegistry. The global pointer has to leave
        // FRecording here, since that object dies with the fixture.
        if (FOldSigns) QuarvoSignRegistry = FOldSigns;
        EditorTest::TearDown();
    }

    TQClass_QuarvoConfigSystem& System() const { return *QuarvoConfig->GetConfigSystem(); }

    // The sign node of ABC.SGA.
    TQOMSY_Sign& SignNode() {
        // The top node is expanded first, then the signs node, and only then are the children
        // counted. Failures throw because the method returns a reference, and the ASSERT macros
        // work only in functions that return void.
        Window->SystemTree()->TopLevelNode(0)->SetExpanded(true);
        auto* Signs = dynamic_cast<TQOMSY_Signs*>(Window->SystemRoot()->GetSystemClass(TQOMSY_Signs::Class()));
        if (!Signs) throw Exception(QStringLiteral("no signs node"));
        Signs->TreeViewUI_ExpandNode(false);
        auto* Node = Signs->Count() == 1 ? dynamic_cast<TQOMSY_Sign*>(Signs->At(0)) : nullptr;
        if (!Node) throw Exception(QStringLiteral("no sign node"));
        return *Node;
    }
    // The symbol node of the source file of that descriptor; none when the tree lacks it.
    TQOMSY_Symbol* SymbolNode(const QString& ADescriptor) {
        // The walk is the one of SignNode, but a missing node gives null, so the caller has to
        // check. The tests create the .SYA file before they call this.
        Window->SystemTree()->TopLevelNode(0)->SetExpanded(true);
        auto* Symbols = dynamic_cast<TQOMSY_Symbols*>(Window->SystemRoot()->GetSystemClass(TQOMSY_Symbols::Class()));
        if (!Symbols) return nullptr;
        Symbols->TreeViewUI_ExpandNode(false);
        for (int i = 0; i < Symbols->Count(); ++i)
            if (auto* Item = dynamic_cast<TQOMSY_Symbol*>(Symbols->At(i)); Item && Item->SymDesc == ADescriptor)
                return Item;
        return nullptr;
    }
    // The editor opened on the sign node.
    TMethEditSignAndSymb& OpenEditor() {
        // StartAt returns no form, so it is looked up by the same method ident afterwards. A form
        // without TheSig counts as not opened.
        StartAt(SignNode(), TMethodIdent::CWT_EditSgn);
        auto* Form = dynamic_cast<TMethEditSignAndSymb*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_EditSgn));
        if (!Form || !Form->TheSig) throw Exception(QStringLiteral("the sign editor did not open"));
        return *Form;
    }
    TRecordingSignRegistry& InstallRecordingRegistry() {
        // Call this once and before OpenEditor: the opening preview already goes to the registry,
        // and a second call would store the recorder itself as the pointer to restore.
        FOldSigns = QuarvoSignRegistry;
        QuarvoSignRegistry = &FRecording;
        return FRecording;
    }
    // The pattern import of the folder into ABC.SGA, confirmed with OK; whether its window closed with OK.
    bool RunImport(const QString& AFolder) {
        bool Closed = false;
        // This is a copy of the fixture's handler. The import window is handled by the lambda
        // below, while questions that come up during the import still go to the copy.
        const auto Handler = ExecModalHandler;
        ExecModalHandler = [&](QDialog& Dialog) -> int {
            auto* Form = dynamic_cast<TImportPatterns*>(&Dialog);
            if (!Form) return Handler(Dialog);
            EXPECT_FALSE(Form->ButtonOK->isEnabled());
            Form->SourceDir = AFolder;
            // SourceDir is set directly, without the window's own folder choice, so the button has
            // to be enabled by hand. Qt ignores a click on a disabled button.
            Form->ButtonOK->setEnabled(true);
            Form->ButtonOK->click();
            // The window keeps another result when the import was refused or failed. Closed then
            // stays false, and the handler cancels the window instead of leaving it open.
            Closed = Form->result() == mrOk;
            return Closed ? int(mrOk) : int(mrCancel);
        };
        StartAt(SignNode(), TMethodIdent::CWT_ImportSig);
        // The lambda refers to local variables of this method, so it must not stay installed after
        // the return.
        ExecModalHandler = Handler;
        return Closed;
    }
    // Whether a dialog showed the text; the dialogs break long words, so blanks and line ends are not compared.
    bool WasShown(const QString& AText) const {
        // Shown collects texts over the whole test. A check that a text was not shown therefore
        // has to come before the step that shows it.
        const auto Squeezed = [](QString AValue) { return AValue.remove(QRegularExpression(QStringLiteral("\\s"))); };
        return Squeezed(Shown.join(QString())).contains(Squeezed(AText));
    }
    // The cell of an index of a picker of three columns, scrolled into view, in the grid's viewport.
    static QRect PickerCell(TSgnDrawGrid& AGrid, int AIndex) {
        // Cells are numbered row by row: index 4 is row 1, column 1, and index 7 is row 2, column
        // 1. Scrolling comes first because the rectangle depends on the scroll position.
        const QModelIndex Index = AGrid.model()->index(AIndex / 3, AIndex % 3);
        AGrid.scrollTo(Index);
        return AGrid.visualRect(Index);
    }
    // ABC.SGA with these lines, written in UTF-8 with CR LF.
    void WriteSource(const QStringList& ALines) {
        // The lines are joined, so the file does not end with a line break. Call this before
        // OpenEditor, which reads the file.
        QFile Out(File);
        ASSERT_TRUE(Out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        Out.write(ALines.join(QStringLiteral("\r\n")).toUtf8());
    }
    QString Library() const { return QuarvoSyslibFolder() + QStringLiteral("ABC.SGN"); }
    // A file that cannot be opened gives an empty array, the same as an empty file.
    QByteArray FileBytes() const {
        QFile In(File);
        return In.open(QIODevice::ReadOnly) ? In.readAll() : QByteArray();
    }

    QString File;
    QStringList Errors;
    int SaveAnswer = mrNo;
    int ImportAnswer = mrYes;
    TRecordingSignRegistry FRecording;
    IQuarvoSignRegistry* FOldSigns = nullptr;
};

// A UTF-8 source is opened unmodified and written back as UTF-16, with the appended line intact.
TEST_F(SignEditorTest, OpensTheSourceAndSavesItAsUtf16WithByteOrderMark) {
    TMethEditSignAndSymb& Form = OpenEditor();
    // Splitting SignSource gives 8 parts, the last one empty after the final line break. The
    // editor holds the 7 real lines, so that part is cut off.
    EXPECT_EQ(Form.EditMemo->Lines(), SignSource.split(QLatin1Char('\n'), Qt::KeepEmptyParts).mid(0, 7));
    EXPECT_FALSE(Form.EditMemo->Modified());
    EXPECT_TRUE(Form.BTSave->isEnabled());
    EXPECT_EQ(Form.GetHelpID(), 2172);
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();

    Form.EditMemo->appendPlainText(QStringLiteral("[Silt äö#3]"));
    EXPECT_TRUE(Form.EditMemo->Modified());
    Form.BTSave->click();
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(Form.EditMemo->Modified());
    EXPECT_TRUE(WasShown(GetTextFmt(1736, {File})));
    const QByteArray Bytes = FileBytes();
    ASSERT_GE(Bytes.size(), 2);
    // FF FE is the byte order mark of UTF-16 with the low byte first. The length is given because
    // the bytes are data, not text.
    EXPECT_EQ(Bytes.left(2), QByteArray("\xff\xfe", 2));
    TStringList Read;
    Read.LoadFromFile(File);
    // The 7 lines of the source and the appended one make 8, so the new line is at index 7. Its
    // umlauts show that the encoding was kept in both directions.
    EXPECT_EQ(Read.Count(), 8);
    EXPECT_EQ(Read.Strings(7), QStringLiteral("[Silt äö#3]"));
}

TEST_F(SignEditorTest, OutsideSystemEditingTheSourceIsOnlyShown) {
    // The flag is cleared before the editor opens, since the editor's state is checked right after
    // opening. Saving and creating are then disabled, while the preview stays available.
    System().SystemEdit = false;
    TMethEditSignAndSymb& Form = OpenEditor();
    EXPECT_TRUE(Form.EditMemo->isReadOnly());
    EXPECT_FALSE(Form.BTSave->isEnabled());
    EXPECT_FALSE(Form.BtASC->isEnabled());
    EXPECT_TRUE(Form.BtShow->isEnabled());
}

// Create works on the saved source, so it asks before it saves. The source file is written even
// when the build then fails; what a source error leaves unwritten is the library.
TEST_F(SignEditorTest, CreateOnAModifiedSourceAsksFirstAndASourceErrorWritesNothing) {
    TMethEditSignAndSymb& Form = OpenEditor();
    const QByteArray Before = FileBytes();
    Form.EditMemo->appendPlainText(QStringLiteral("[Peat#9]"));

    SaveAnswer = mrNo;
    Form.BtASC->click();
    EXPECT_TRUE(WasShown(GetText(1685)));
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(Form.EditMemo->Modified());
    EXPECT_EQ(FileBytes(), Before);

    SaveAnswer = mrYes;
    Form.BtASC->click();
    EXPECT_FALSE(Form.EditMemo->Modified());
    // The byte order mark proves that the source was saved, because SetUp wrote it without one.
    EXPECT_EQ(FileBytes().left(2), QByteArray("\xff\xfe", 2));
    ASSERT_EQ(Errors.size(), 1);
    // the type of the second pattern is not a sign type
    EXPECT_TRUE(Errors.first().contains(GetTextFmt(1619, {QStringLiteral("[Sand#12][TYPVECT]"), 4})))
        << Errors.first().toStdString();
    EXPECT_EQ(Form.EditMemo->CaretLine(), 4);
    EXPECT_FALSE(QFile::exists(Library()));
    EXPECT_FALSE(WasShown(GetTextFmt(1622, {Library()})));
}

// CanChangeNode(false) only tells whether leaving is possible, while CanChangeNode(true) and
// CanDestroyMethod put the question. Cancel keeps the method open and the text modified.
TEST_F(SignEditorTest, LeavingAModifiedSourceAsksAndCancelKeepsIt) {
    TMethEditSignAndSymb& Form = OpenEditor();
    EXPECT_TRUE(Form.CanChangeNode(false));
    Form.EditMemo->appendPlainText(QStringLiteral("[Peat#9]"));
    EXPECT_FALSE(Form.CanChangeNode(false));
    // This has to stand before CanDestroyMethod, which shows the very text that must not have
    // appeared yet.
    EXPECT_FALSE(WasShown(GetText(1685)));
    SaveAnswer = mrCancel;
    EXPECT_FALSE(Form.CanDestroyMethod());
    EXPECT_TRUE(WasShown(GetText(1685)));
    EXPECT_TRUE(Form.EditMemo->Modified());
    // Yes saves the text before the node may change, so the appended line is read back from the
    // file.
    SaveAnswer = mrYes;
    EXPECT_TRUE(Form.CanChangeNode(true));
    TStringList Read;
    Read.LoadFromFile(File);
    EXPECT_EQ(Read.Strings(Read.Count() - 1), QStringLiteral("[Peat#9]"));
}

TEST_F(SignEditorTest, PreviewAndCreateBuildThroughTheRegistryAndSourceErrorsPlaceTheCaret) {
    TRecordingSignRegistry& Registry = InstallRecordingRegistry();
    TMethEditSignAndSymb& Form = OpenEditor();
    // Opening the editor has already built one preview, recorded with its descriptor and an empty
    // file name.
    ASSERT_EQ(Registry.Calls, QStringList(PreviewLibDescriptor + QLatin1Char('|')));

    // F4 previews, Ctrl+F4 does not
    QKeyEvent CtrlF4(QEvent::KeyPress, Qt::Key_F4, Qt::ControlModifier);
    EXPECT_FALSE(Form.FormKeyDown(&CtrlF4));
    QKeyEvent F4(QEvent::KeyPress, Qt::Key_F4, Qt::NoModifier);
    EXPECT_TRUE(Form.FormKeyDown(&F4));
    // One call comes from opening and one from F4. Had Ctrl+F4 started a preview as well, there
    // would be 3.
    EXPECT_EQ(Registry.Calls.size(), 2);

    Form.BtASC->click();
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Registry.Calls.last(), QStringLiteral("ABC|") + Library());
    // The recorder writes no file, so the message follows from the build returning without an
    // exception.
    EXPECT_TRUE(WasShown(GetTextFmt(1622, {Library()})));

    QStringList Lines = Form.EditMemo->Lines();
    Lines.insert(4, QStringLiteral("BAD"));
    Form.EditMemo->SetLines(Lines);
    Form.EditMemo->GotoLine(1);
    Form.BtShow->click();
    ASSERT_EQ(Errors.size(), 1);
    EXPECT_EQ(Form.EditMemo->CaretLine(), 5);
    // After a failed preview the picker changes to the empty library and does not keep the signs
    // of the last good one.
    EXPECT_EQ(Form.SignBox->GetSignTable(), QString(EmptyPickerLibDescriptor));
}

// The import writes the current time into its header. A clock that stands still gives the test the
// same text from Now().
QDateTime FixedClock() {
    return QDateTime(QDate(2026, 3, 4), QTime(10, 20, 30));
}

TEST_F(SignEditorTest, ImportWritesTheHeaderAndEachGraphicsDefinitionInAnsi) {
    WallClock = &FixedClock;
    QTemporaryDir Graphics;
    // The files are empty, since the hook supplies the definitions. The mixed case of the names
    // checks that .qgf and .QGF are both taken and that A comes before b; c.txt must be left out.
    for (const char* Name : {"b.QGF", "A.qgf", "c.txt"}) QFile(Graphics.filePath(QLatin1String(Name))).open(QIODevice::WriteOnly);
    GraphicSignDefinitionHook = [](const QString& AFileName, TStringList& ALines) {
        // False means that the graphic has no sign definition. A.qgf then still gets its comment
        // line in the source but adds nothing to the number of signs.
        if (!AFileName.endsWith(QStringLiteral("b.QGF"))) return false;
        ALines.Add(QStringLiteral("[Sand äöü#5][TYPVECT]"));
        return true;
    };
    ASSERT_TRUE(RunImport(Graphics.path()));
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
    const QString Folder = Graphics.path() + QLatin1Char('/');
    const QStringList Expected = {QStringLiteral(";Source: ") + Folder, QStringLiteral(";") + DateTimeToStr(Now()),
                                  QString(), QStringLiteral("[") + GetText(1617) + QStringLiteral("#0][TYPNULL][$00FFFFFF]"),
                                  QString(), QStringLiteral(";A.qgf"), QString(), QStringLiteral(";b.QGF"),
                                  QStringLiteral("[Sand äöü#5][TYPVECT]"), QString()};
    // Bytes are compared, not lines, so the code page, the CR LF ends, the closing blank line and
    // the absence of a byte order mark are all checked.
    EXPECT_EQ(FileBytes(), EncodeAnsi(Expected.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"), SystemAnsiCodePage()));
    // One definition was written from two graphics.
    EXPECT_TRUE(WasShown(GetTextFmt(2842, {1, 2, File})));
}

TEST_F(SignEditorTest, ImportOfAFolderWithoutGraphicsStillWritesTheEmptyPattern) {
    QTemporaryDir Graphics;
    ASSERT_TRUE(RunImport(Graphics.path()));
    TStringList Read;
    Read.LoadFromFile(File);
    // The five lines are the source, the time, a blank line, the empty pattern and another blank
    // line, which puts the pattern at index 3.
    ASSERT_EQ(Read.Count(), 5);
    EXPECT_EQ(Read.Strings(3), QStringLiteral("[") + GetText(1617) + QStringLiteral("#0][TYPNULL][$00FFFFFF]"));
    EXPECT_TRUE(WasShown(GetTextFmt(2842, {0, 0, File})));
}

// Three ways to fail are tried on one file: a refusal, a graphic that cannot be read and a hook
// that throws. Each has to leave the old bytes in place.
TEST_F(SignEditorTest, ImportWritesNothingWhenRefusedOrWhenGraphicsCannotBeRead) {
    const QByteArray Before = FileBytes();
    QTemporaryDir Graphics;
    QFile(Graphics.filePath(QStringLiteral("a.QGF"))).open(QIODevice::WriteOnly);

    ImportAnswer = mrNo;
    EXPECT_FALSE(RunImport(Graphics.path()));
    EXPECT_EQ(FileBytes(), Before);

    // an empty file is no graphic document
    ImportAnswer = mrYes;
    EXPECT_FALSE(RunImport(Graphics.path()));
    // One error after two runs shows that the refusal before reported none.
    ASSERT_EQ(Errors.size(), 1);
    EXPECT_TRUE(Errors.first().contains(QStringLiteral("a.QGF"))) << Errors.first().toStdString();
    EXPECT_EQ(FileBytes(), Before);

    GraphicSignDefinitionHook = [](const QString&, TStringList&) -> bool { throw EQuarvoError::CreateStr(QStringLiteral("broken graphic")); };
    EXPECT_FALSE(RunImport(Graphics.path()));
    ASSERT_EQ(Errors.size(), 2);
    EXPECT_TRUE(Errors.last().contains(QStringLiteral("broken graphic")));
    EXPECT_EQ(FileBytes(), Before);
}

TEST_F(SignEditorTest, CgmExportOfASymbolLibraryWithoutLibraryFileReportsIt) {
    QFile(System().SourceFolder() + QStringLiteral("NOLIB.SYA")).open(QIODevice::WriteOnly);
    TQOMSY_Symbol* Node = SymbolNode(QStringLiteral("NOLIB"));
    ASSERT_NE(Node, nullptr);
    // Seen tells an error raised by the OK button apart from a method that failed before its
    // window opened.
    bool Seen = false;
    const auto Handler = ExecModalHandler;
    ExecModalHandler = [&](QDialog& Dialog) -> int {
        auto* Form = dynamic_cast<TMeth_ExportCGMSymbols*>(&Dialog);
        if (!Form) return Handler(Dialog);
        Seen = true;
        Form->ButtonOK->click();
        return Form->result() == mrOk ? int(mrOk) : int(mrCancel);
    };
    StartAt(*Node, TMethodIdent::CWT_ExportCGMSymbols);
    ExecModalHandler = Handler;
    EXPECT_TRUE(Seen);
    ASSERT_EQ(Errors.size(), 1);
    EXPECT_TRUE(Errors.first().contains(GetTextFmt(1614, {QStringLiteral("NOLIB")}))) << Errors.first().toStdString();
    EXPECT_FALSE(WasShown(GetText(4184).left(20)));
}

TEST_F(SignEditorTest, CreateBuildsAValidSourceIntoTheLibraryFile) {
    TMethEditSignAndSymb& Form = OpenEditor();
    Form.EditMemo->SetLines({QStringLiteral("[Empty#0][TYPNULL][$00FFFFFF]"), QStringLiteral("[Sand#12][TYP1A]"),
                             QStringLiteral("Line=-5,0,5,0")});
    // Create asks about modified text, and the fixture's default answer No would end it before the
    // build.
    SaveAnswer = mrYes;
    Form.BtASC->click();
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(QFile::exists(Library()));
    EXPECT_TRUE(WasShown(GetTextFmt(1622, {Library()})));
}

TEST_F(SignEditorTest, CgmExportWritesTheSymbolsOfTheLibrary) {
    QFile(System().SourceFolder() + QStringLiteral("CGMT.SYA")).open(QIODevice::WriteOnly);
    {
        TSGN_SymReg Builder;
        int Line = 0;
        TStringList Source;
        Source.Add(QStringLiteral("[Dot#4]"));
        Source.Add(QStringLiteral("FullCircle=50,50,10"));
        const QString Stored = QuarvoSyslibFolder() + QStringLiteral("CGMT.SYM");
        Builder.CreateSymbolLibFromSource(Source, QStringLiteral("CGMT"), Stored, Line);
    }
    TQOMSY_Symbol* Node = SymbolNode(QStringLiteral("CGMT"));
    ASSERT_NE(Node, nullptr);
    const auto Handler = ExecModalHandler;
    ExecModalHandler = [&](QDialog& Dialog) -> int {
        auto* Form = dynamic_cast<TMeth_ExportCGMSymbols*>(&Dialog);
        if (!Form) return Handler(Dialog);
        Form->ButtonOK->click();
        return Form->result() == mrOk ? int(mrOk) : int(mrCancel);
    };
    StartAt(*Node, TMethodIdent::CWT_ExportCGMSymbols);
    ExecModalHandler = Handler;
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
    const QString Folder = IncludeTrailingPathDelimiter(System().CGMLibFolder());
    QFile Out(Folder + QStringLiteral("CGMT_00004.cgm"));
    ASSERT_TRUE(Out.open(QIODevice::ReadOnly)) << Out.fileName().toStdString();
    // The file name carries the symbol number with five digits, so 4 becomes 00004. The circle at
    // 50,50 with radius 10 is written around the origin with radius 2000, which is 200 units for
    // each unit of the source.
    EXPECT_TRUE(Out.readAll().contains("CIRCLE 0 0 2000;\r\n"));
}

// The preview of a source of seven signs fills the picker three a row: each sign's cell shows its drawing and the
// cells past the last sign stay empty; a double click on a cell puts the caret on the header of that cell's sign.
TEST_F(SignEditorTest, ThePickerShowsEverySignOfThePreviewAndADoubleClickFindsItsHeader) {
    QStringList Source = {QStringLiteral("[Empty#0][TYPNULL][$00FFFFFF]")};
    // Each sign takes two lines, a header and a diagonal that grows with the number: sign 11 runs
    // from -6 to 6, sign 16 from -11 to 11.
    for (int Number = 11; Number <= 16; ++Number)
        Source << QStringLiteral("[Sign %1#%1][TYP1A]").arg(Number)
               << QStringLiteral("Line=-%1,-%1,%1,%1").arg(Number - 5);
    WriteSource(Source);
    TMethEditSignAndSymb& Form = OpenEditor();
    QCoreApplication::processEvents();
    ASSERT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(Form.SignBox->GetSignTable(), QString(PreviewLibDescriptor));
    ASSERT_EQ(GetSignCount(PreviewLibDescriptor), 7);
    TSgnDrawGrid& Grid = *Form.SignBox->SgnGrid();
    ASSERT_EQ(Grid.ColCount(), 3);
    // Seven signs in rows of three need three rows. The last row holds sign 6 and the empty cells
    // 7 and 8.
    ASSERT_GE(Grid.RowCount(), 3);

    const auto Cell = [&](int AIndex) { return PickerCell(Grid, AIndex); };
    // the pixels of the cell's inner part that differ from its corner pixel
    const auto Drawn = [&](int AIndex) {
        // Cell has to run before the picture is taken, because it may scroll the grid. The 3
        // pixels cut off on each side keep the cell's border out of the count.
        const QRect Rect = Cell(AIndex);
        const QImage Picture = Grid.viewport()->grab().toImage();
        const QRect Inner = Rect.adjusted(3, 3, -3, -3);
        const QRgb Background = Picture.pixel(Inner.topLeft());
        int Count = 0;
        for (int Y = Inner.top(); Y <= Inner.bottom(); ++Y)
            for (int X = Inner.left(); X <= Inner.right(); ++X)
                if (Picture.pixel(X, Y) != Background) ++Count;
        return Count;
    };
    // The loop leaves out index 0, the empty pattern, which has no line to draw.
    for (int Index = 1; Index < 7; ++Index) {
        EXPECT_FALSE(Cell(Index).isEmpty()) << Index;
        EXPECT_GT(Drawn(Index), 0) << "sign " << Index;
    }
    for (int Index : {7, 8}) EXPECT_EQ(Drawn(Index), 0) << "past the last sign: " << Index;

    Form.EditMemo->GotoLine(1);
    const QPoint Fourth = Cell(4).center();
    QTest::mouseClick(Grid.viewport(), Qt::LeftButton, {}, Fourth);
    QTest::mouseDClick(Grid.viewport(), Qt::LeftButton, {}, Fourth);
    EXPECT_EQ(Form.SignBox->SgnIndex(), 4);
    EXPECT_EQ(Form.EditMemo->CaretLine(), Source.indexOf(QStringLiteral("[Sign 14#14][TYP1A]")) + 1);
}

// One double-click on a sign that was not selected before finds its header: delivered as the double-click event
// alone (as QTest sends it to a widget) or as the window system sends it, press, release, press, double-click and
// release, and reported once either way. The source numbers its signs out of order, so that a cell's index is not
// its number.
TEST_F(SignEditorTest, ADoubleClickOnASignNotYetSelectedFindsItsHeader) {
    QStringList Source = {QStringLiteral("[Empty#0][TYPNULL][$00FFFFFF]")};
    for (int Number : {14, 11, 16, 12, 15, 13})
        Source << QStringLiteral("[Sign %1#%1][TYP1A]").arg(Number) << QStringLiteral("Line=-%1,-%1,%1,%1").arg(Number - 5);
    WriteSource(Source);
    TMethEditSignAndSymb& Form = OpenEditor();
    QCoreApplication::processEvents();
    ASSERT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(GetSignCount(PreviewLibDescriptor), 7);
    TSgnDrawGrid& Grid = *Form.SignBox->SgnGrid();
    int Reported = 0;
    QObject::connect(Form.SignBox, &TSignBox::SgnDblClick, &Form, [&] { ++Reported; });
    // The indexes differ from one round to the next, so each double click meets a sign that the
    // round before did not select.
    for (const auto& [Index, FromWindow] : {std::pair{4, false}, std::pair{2, false}, std::pair{6, true}}) {
        SCOPED_TRACE(Index);
        ASSERT_NE(Form.SignBox->SgnIndex(), Index);
        const int Number = GetSignNumberByIndex(PreviewLibDescriptor, Index);
        const int Header = Source.indexOf(QStringLiteral("[Sign %1#%1][TYP1A]").arg(Number)) + 1;
        ASSERT_GT(Header, 0) << Number;
        Form.EditMemo->GotoLine(1);
        Reported = 0;
        const QPoint At = PickerCell(Grid, Index).center();
        if (FromWindow) {
            QWindow& Window = *Grid.window()->windowHandle();
            // The point is converted from the viewport through screen coordinates to the window,
            // which has another origin. The events still waiting are then processed before the
            // checks.
            QTest::mouseDClick(&Window, Qt::LeftButton, {}, Window.mapFromGlobal(Grid.viewport()->mapToGlobal(At)));
            QCoreApplication::processEvents();
        } else {
            QTest::mouseDClick(Grid.viewport(), Qt::LeftButton, {}, At);
        }
        EXPECT_EQ(Form.SignBox->SgnIndex(), Index);
        EXPECT_EQ(Form.EditMemo->CaretLine(), Header) << "sign " << Number;
        EXPECT_EQ(Reported, 1);
    }
}

TEST(SourceLineOfNumber, TheLastHeaderOfTheNumberWins) {
    const QStringList Lines = {QStringLiteral("[Empty#0][TYPNULL]"), QStringLiteral("[Sand#12][TYPVECT]"),
                               QStringLiteral(" [Indented#12]"),     QStringLiteral("[NoNumber#x12]"),
                               QStringLiteral("[Clay#12"),           QStringLiteral("; [Comment#12]"),
                               QStringLiteral("[Gravel#7]")};
    const struct {
        int Number;
        int Line;
    } Cases[] = {{12, 5}, {0, 1}, {7, 7}, {99, 0}};
    for (const auto& C : Cases) EXPECT_EQ(SourceLineOfNumber(Lines, C.Number), C.Line) << C.Number;
}

} // namespace
} // namespace quarvo::test
