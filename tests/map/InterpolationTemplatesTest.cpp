// The settings of surface interpolations: the template file InterpolationTemplates.set (written, read back, read
// by the independent stream reader, outdated files moved to a free backup or refused, newer files refused), the
// parameter texts of the monitoring model, and the data-source text files.
#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/TQuarvoStream.h"
#include "map/ui/interpolation/TQClass_CommandScript.h"
#include "map/ui/interpolation/TQ_InterpolSrfDatasource.h"
#include "map/ui/interpolation/TQ_InterpolSrfKriging.h"
#include "map/ui/interpolation/TQ_InterpolSrfLabel.h"
#include "map/ui/interpolation/TQ_InterpolSrfMonitoring.h"
#include "map/ui/interpolation/TQ_InterpolSrfProcess.h"
#include "map/ui/interpolation/TQ_InterpolSrfSubProcDifference.h"
#include "map/ui/interpolation/TQ_InterpolSrfTheme.h"
#include "map/ui/interpolation/TQ_InterpolSrfVariogram.h"
#include "map/ui/interpolation/TQ_InterpolationExport.h"
#include "map/ui/interpolation/TQ_SurferScriptContainer.h"
#include "platform/Exceptions.h"
#include "platform/FormatSettings.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "support/ClassStreamDump.h"
#include "support/QuarvoTest.h"
#include "support/RaisedErrorText.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <utility>

namespace quarvo::test {
namespace {

// A missing file and an empty one both give empty bytes here, so a comparison with a non-empty
// expectation also fails when the file is not there.
QByteArray ReadBytes(const QString& AFile) {
    QFile file(AFile);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The fatal assertion leaves this helper alone, and the calling test runs on. The file is closed
// when the helper returns, so the bytes are on disk before the code under test opens it.
void WriteBytes(const QString& AFile, const QByteArray& ABytes) {
    QFile file(AFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ABytes);
}

// The 2.1 fixture with another version in its header (the two bytes after the identifier).
QByteArray FixtureWithVersion(quint8 AHi, quint8 ALo) {
    // The identifier has 28 characters and four bytes stand before it, so the version bytes are at
    // offsets 32 and 33. The body stays that of the fixture, which lets a test change the version
    // and nothing else.
    QByteArray bytes = ReadBytes(FixturePath(QStringLiteral("map/InterpolationTemplates-2.1.set")));
    const int at = 4 + int(qstrlen("Quarvo20-InterpolationExport"));
    bytes[at] = char(AHi);
    bytes[at + 1] = char(ALo);
    return bytes;
}

class InterpolationTemplatesTest : public QuarvoTest {
protected:
    // The INI file has to be in the folder before InitQuarvoConfig is pointed at it, and the two
    // paths can be asked for only once the configuration exists. A fatal failure in here keeps the
    // test body from running.
    void SetUp() override {
        QuarvoTest::SetUp();
        ASSERT_TRUE(Folder.isValid());
        ASSERT_TRUE(
            QFile::copy(FixturePath(QStringLiteral("QUARVO.INI")), Folder.filePath(QStringLiteral("QUARVO.INI"))));
        InitQuarvoConfig({QStringLiteral("-af") + Folder.path()});
        TemplateFile = QuarvoConfig->GetConfigSystem()->SurferTemplateFile();
        ConfigFolder = QuarvoConfig->GetConfigSystem()->ConfigFolder();
        // The folder is created but no template file is put into it, so a test starts without a
        // template unless it writes one.
        ASSERT_TRUE(QDir().mkpath(ConfigFolder));
    }
    void TearDown() override {
        // The handler is global and the lambda set by Answer holds this fixture's pointer. It has
        // to be cleared before the fixture is destroyed, or a later dialog would call into a dead
        // object.
        ExecModalHandler = nullptr;
        QuarvoTest::TearDown();
    }
    // Answers the next message dialogs with AAnswer and keeps what they said.
    void Answer(int AAnswer) {
        // The handler stays in place for later dialogs too, hence the answer is captured by value.
        // One dialog adds one entry, the joined text of its labels, so the size of Asked is the
        // number of questions put.
        ExecModalHandler = [this, AAnswer](QDialog& ADialog) {
            QString text;
            for (const QLabel* label : ADialog.findChildren<QLabel*>()) text += label->text();
            // the dialog wraps long names
            Asked << text.remove(QRegularExpression(QStringLiteral("\\s")));
            return AAnswer;
        };
    }
    // The parts are joined without a separator, so ConfigFolder must end with one. AExtension
    // includes its dot.
    QString Backup(const QString& AExtension) const {
        return ConfigFolder + QStringLiteral("InterpolationTemplates") + AExtension;
    }

    // The folder is removed with the fixture, and a test gets its own fixture, so no template or
    // backup reaches the next test.
    QTemporaryDir Folder;
    QString TemplateFile;
    QString ConfigFolder;
    QStringList Asked;
};

TEST_F(InterpolationTemplatesTest, ANewExportHasTheScriptHostAndNoScriptsAndNoFileLeavesThem) {
    auto exporter = CreateRoot<TQClass_InterpolationExport>();
    EXPECT_FALSE(exporter->ScriptsOK());
    TQClass_SurferScriptContainer* container = exporter->ScriptContainer();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->ScripterPath(),
              QStringLiteral("C:\\program files\\golden software\\surfer\\scripter\\scripter.exe"));
    EXPECT_EQ(container->ScripterExecuteParam(), QStringLiteral("-x"));
    EXPECT_EQ(exporter->Scripts()->Count(), 0);
    EXPECT_EQ(exporter->GetUserClassName(), GetText(4951));
    EXPECT_EQ(container->GetUserClassName(), GetText(3489));

    // Without a file Prepare answers false instead of raising an error, and the defaults set at
    // construction stay in place.
    ASSERT_FALSE(QFile::exists(TemplateFile));
    EXPECT_FALSE(exporter->Prepare());
    EXPECT_FALSE(exporter->ScriptsOK());
    EXPECT_EQ(container->ScripterExecuteParam(), QStringLiteral("-x"));

    // Property 4 holds the format of the temporary CSV file: 0 in a new script, and 1 in the
    // stream dump of the next test, where sctf_LocalSettings is chosen.
    auto* script = exporter->Scripts()->AddClassToCollection<TQClass_CommandScript>();
    EXPECT_EQ(script->GetPVByte(4), 0) << "sctf_US";
    EXPECT_EQ(script->GetUserClassName(), GetText(5740));
}

TEST_F(InterpolationTemplatesTest, UpdateToFileWritesTheTemplateThatPrepareReadsBack) {
    // SetUp has already created this folder. It is removed again so that UpdateToFile has to
    // create it before it can write.
    ASSERT_TRUE(QDir(ConfigFolder).removeRecursively());
    auto exporter = CreateRoot<TQClass_InterpolationExport>();
    exporter->ScriptContainer()->SetScripterPath(QStringLiteral("D:\\Tools\\scripter.exe"));
    auto* script = exporter->Scripts()->AddClassToCollection<TQClass_CommandScript>();
    script->SetDisplayName(QStringLiteral("Isolines"));
    // The bare carriage return shows whether line breaks inside a script survive the file
    // unchanged, since a conversion to another line ending would fail the comparison below.
    script->SetScript(QStringLiteral("Sub Main()\rEnd Sub"));
    script->SetCSVTempFileFormat(TSurferCSVTempFileFormat::sctf_LocalSettings);
    exporter->UpdateToFile();
    ASSERT_TRUE(QFile::exists(TemplateFile)) << "the configuration folder is created";

    QString error;
    // The dump does not go through the exporter's own loading code. An error made alike in writing
    // and in reading would pass the round trip below but shows here.
    const QStringList dump = ClassStreamDump(TemplateFile, error, QStringLiteral("--header"));
    ASSERT_FALSE(dump.isEmpty()) << error.toStdString();
    EXPECT_EQ(dump[0], QStringLiteral("header old-id=0 id=\"Quarvo20-InterpolationExport\" version=3.3"));
    EXPECT_TRUE(dump[1].startsWith(QStringLiteral("node ident=0 class=959 "))) << dump[1].toStdString();
    EXPECT_TRUE(dump[2].trimmed().startsWith(QStringLiteral("node ident=1 class=958 "))) << dump[2].toStdString();
    EXPECT_TRUE(dump.join(QLatin1Char('\n')).contains(QStringLiteral("node ident=3 class=660")));
    EXPECT_TRUE(dump.join(QLatin1Char('\n')).contains(QStringLiteral("prop ident=4 code=3 value=1")));

    // A second object does the reading, so the values checked below can come from the file alone
    // and not from what the writer still holds in memory.
    auto back = CreateRoot<TQClass_InterpolationExport>();
    EXPECT_TRUE(back->Prepare());
    EXPECT_TRUE(back->ScriptsOK());
    EXPECT_EQ(back->ScriptContainer()->ScripterPath(), QStringLiteral("D:\\Tools\\scripter.exe"));
    ASSERT_EQ(back->Scripts()->Count(), 1);
    EXPECT_EQ(back->Scripts()->Script(0)->DisplayName(), QStringLiteral("Isolines"));
    EXPECT_EQ(back->Scripts()->Script(0)->Script(), QStringLiteral("Sub Main()\rEnd Sub"));
    EXPECT_EQ(back->Scripts()->Script(0)->CSVTempFileFormat(), TSurferCSVTempFileFormat::sctf_LocalSettings);
    EXPECT_TRUE(Asked.isEmpty());
}

TEST_F(InterpolationTemplatesTest, AThreeXFileIsReadAndANewerOrForeignOneIsRefusedUnchanged) {
    // The body is the 2.1 fixture's and only the header says 3.0. The script is found in it, so it
    // is the version in the header that decides whether a file counts as outdated.
    WriteBytes(TemplateFile, FixtureWithVersion(3, 0));
    auto exporter = CreateRoot<TQClass_InterpolationExport>();
    EXPECT_TRUE(exporter->Prepare());
    ASSERT_EQ(exporter->Scripts()->Count(), 1);
    EXPECT_EQ(exporter->Scripts()->Script(0)->DisplayName(), QStringLiteral("Isolines"));

    // Version 3.4 is one step above the 3.3 that UpdateToFile writes and gives error 1627. The
    // second header has a five-letter identifier of another kind and gives 1633. Its length of 11
    // is passed explicitly because the literal contains zero bytes and would otherwise end at the
    // first.
    for (const auto& [bytes, number] :
         {std::pair{FixtureWithVersion(3, 4), 1627}, std::pair{QByteArray("\0\0\5\0Other\3\3", 11), 1633}}) {
        WriteBytes(TemplateFile, bytes);
        auto refused = CreateRoot<TQClass_InterpolationExport>();
        // The exception is caught by hand because its error number is compared, which EXPECT_THROW
        // alone does not allow.
        try {
            refused->Prepare();
            ADD_FAILURE() << "no error for " << number;
        } catch (const EQuarvoError& E) {
            EXPECT_EQ(E.QDError(), number);
        }
        EXPECT_FALSE(refused->ScriptsOK());
        // A refused file must stay byte for byte as it was, since the user may still need it with
        // the program version that wrote it.
        EXPECT_EQ(ReadBytes(TemplateFile), bytes);
    }
    EXPECT_TRUE(Asked.isEmpty());
    EXPECT_FALSE(QFile::exists(Backup(QStringLiteral(".bak"))));
}

TEST_F(InterpolationTemplatesTest, AnOutdatedFileGoesToTheFirstFreeBackupAfterYesAndNoScriptIsLost) {
    const QByteArray old = ReadBytes(FixturePath(QStringLiteral("map/InterpolationTemplates-2.1.set")));
    const QByteArray olderBackup("an older backup");
    struct TCase {
        bool OlderBackup;
        const char* Extension;
    };
    // With no backup present the old file goes to .bak. With .bak taken it goes to .bak1, and the
    // older backup must keep its content.
    for (const TCase& c : {TCase{false, ".bak"}, TCase{true, ".bak1"}}) {
        SCOPED_TRACE(c.Extension);
        // The second pass would otherwise find the .bak left by the first one and no longer start
        // from the state its case describes.
        for (const char* extension : {".bak", ".bak1"}) QFile::remove(Backup(QLatin1String(extension)));
        if (c.OlderBackup) WriteBytes(Backup(QStringLiteral(".bak")), olderBackup);
        WriteBytes(TemplateFile, old);
        // The count of questions below is for one pass, so the entries of the previous pass have
        // to go.
        Asked.clear();
        Answer(mrYes);
        auto exporter = CreateRoot<TQClass_InterpolationExport>();
        // After the move Prepare answers true although no script was loaded, unlike the case
        // without any file, where it answers false.
        EXPECT_TRUE(exporter->Prepare());
        ASSERT_EQ(Asked.size(), 1);
        EXPECT_TRUE(Asked[0].contains(TemplateFile)) << Asked[0].toStdString();
        EXPECT_TRUE(Asked[0].contains(Backup(QLatin1String(c.Extension)))) << Asked[0].toStdString();
        // the old scripts are not taken over, and not lost either
        EXPECT_EQ(exporter->Scripts()->Count(), 0);
        EXPECT_EQ(exporter->ScriptContainer()->ScripterPath(), QLatin1String(DefaultScripterPath));
        // The old file is moved, not copied: until UpdateToFile runs there is no template at all,
        // and the old scripts exist in the backup alone.
        EXPECT_FALSE(QFile::exists(TemplateFile));
        EXPECT_EQ(ReadBytes(Backup(QLatin1String(c.Extension))), old);
        if (c.OlderBackup) {
            EXPECT_EQ(ReadBytes(Backup(QStringLiteral(".bak"))), olderBackup);
        }

        // This writes a template of the current version at the place that the move left free. The
        // next Prepare therefore has nothing to ask, and the count stays at 1.
        exporter->UpdateToFile();
        auto back = CreateRoot<TQClass_InterpolationExport>();
        EXPECT_TRUE(back->Prepare());
        EXPECT_EQ(Asked.size(), 1) << "the new file is read without a question";
        EXPECT_EQ(ReadBytes(Backup(QLatin1String(c.Extension))), old);
    }
}

TEST_F(InterpolationTemplatesTest, AnOutdatedFileIsRefusedWith1044WhenTheAnswerIsNo) {
    const QByteArray old = ReadBytes(FixturePath(QStringLiteral("map/InterpolationTemplates-2.1.set")));
    WriteBytes(TemplateFile, old);
    Answer(mrNo);
    auto exporter = CreateRoot<TQClass_InterpolationExport>();
    // The error text ends with a carriage return and line feed after the formatted message, so the
    // expectation has to add them.
    EXPECT_EQ(ErrorText([&] { exporter->Prepare(); }), GetTextFmt(1044, {TemplateFile}) + QStringLiteral("\r\n"));
    EXPECT_EQ(Asked.size(), 1);
    EXPECT_FALSE(exporter->ScriptsOK());
    EXPECT_EQ(ReadBytes(TemplateFile), old);
    EXPECT_FALSE(QFile::exists(Backup(QStringLiteral(".bak"))));
}

// FreeBackupName is static and works from the path it is given, so this test needs neither the
// configuration nor the fixture.
TEST(InterpolationBackupNames, TheFirstFreeNameCountsOnAfterBak) {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("InterpolationTemplates.set"));
    EXPECT_EQ(TQClass_InterpolationExport::FreeBackupName(file),
              folder.filePath(QStringLiteral("InterpolationTemplates.bak")));
    // The candidates are tried as .bak, .bak1, .bak2. On a case-sensitive file system a plain
    // existence test for .bak would miss the .BAK written here and return a name that clashes
    // elsewhere, so the names have to be compared without case.
    for (const char* taken : {"InterpolationTemplates.BAK", "InterpolationTemplates.bak1"})
        WriteBytes(folder.filePath(QLatin1String(taken)), "x");
    EXPECT_EQ(TQClass_InterpolationExport::FreeBackupName(file),
              folder.filePath(QStringLiteral("InterpolationTemplates.bak2")))
        << "a name taken in another case is taken";
}

// ---- the monitoring model ----

class InterpolationMonitoringTest : public QuarvoTest {};

// The two texts order the corners differently: CornersAsString gives both minima and then both
// maxima, GetArea gives the x pair and then the y pair. Four different numbers make any swap
// visible.
TEST_F(InterpolationMonitoringTest, TheAreaTakesTheCornersInTheOrderOfTheGridCommandWithPoints) {
    auto process = CreateRoot<TQClass_InterpolSrfProcess>();
    process->SetXMin(0);
    process->SetYMin(1);
    process->SetXMax(2);
    process->SetYMax(3);
    EXPECT_EQ(process->CornersAsString(), QStringLiteral("0/1/2/3"));
    EXPECT_EQ(process->GetArea(), QStringLiteral(",xMin:=0,xMax:=2,yMin:=1,yMax:=3"));
    // The separator is a comma until the end of the test. The command text must still use points,
    // because a decimal comma would read as the start of the next argument. The large value also
    // shows that no digits are lost and no exponent appears.
    ScopedValue comma(FormatSettings.DecimalSeparator, QLatin1Char(','));
    process->SetXMin(3500000.25);
    process->SetYMax(-0.5);
    EXPECT_EQ(process->GetArea(), QStringLiteral(",xMin:=3500000.25,xMax:=2,yMin:=1,yMax:=-0.5"));
}

TEST_F(InterpolationMonitoringTest, KrigingVariogramAndLabelTexts) {
    auto kriging = CreateRoot<TQClass_InterpolSrfKriging>();
    struct TCase {
        qint32 PerSect;
        double Ratio;
        double Angle;
        const char* Options;
    };
    // A ratio of 1 and an angle of 0 are left out of the options. For the search, -1 leaves the
    // whole block out, while 0 is a real value and switches it on.
    const TCase cases[] = {
        {-1, 1, 0, ""},
        {-1, 1.5, 0, ",AnisotropyRatio:=1.5"},
        {-1, 1, 30, ",AnisotropyAngle:=30"},
        {0, 1, 0,
         ",SearchEnable:=true,SearchDataPerSect:=0,SearchMinData:=3,SearchMaxEmpty:=2,SearchRad1:=500,SearchRad2:=250,"
         "SearchAngle:=12.5"},
    };
    // The search values are set before the loop and hold for every case, so it is the -1 in
    // PerSect that keeps them out of the first three texts.
    kriging->SetSearchMinData(3);
    kriging->SetSearchMaxEmpty(2);
    kriging->SetSearchRad1(500);
    kriging->SetSearchRad2(250);
    kriging->SetSearchAngle(12.5);
    ScopedValue comma(FormatSettings.DecimalSeparator, QLatin1Char(','));
    // The same object serves all cases, so all three varied values are set each time and nothing
    // carries over from the case before.
    for (const TCase& c : cases) {
        kriging->SetSearchDataPerSect(c.PerSect);
        kriging->SetAnisotropyRatio(c.Ratio);
        kriging->SetAnisotropyAngle(c.Angle);
        EXPECT_EQ(kriging->GetOptions(), QLatin1String(c.Options)) << c.PerSect << " " << c.Ratio << " " << c.Angle;
    }

    // Param2 and Power are set but do not appear in the text for srfVarLinear. Ratio 1 and angle 0
    // are written here, although the kriging options leave the same values out.
    auto variogram = CreateRoot<TQClass_InterpolSrfVariogram>();
    variogram->SetVarioType(QStringLiteral("srfVarLinear"));
    variogram->SetParam1(0.75);
    variogram->SetParam2(9);
    variogram->SetPower(2);
    variogram->SetAnisotropyRatio(1);
    EXPECT_EQ(variogram->GetVariogram(),
              QStringLiteral("VarioType:=srfVarLinear, Param1:=0.75, AnisotropyRatio:=1, AnisotropyAngle:=0"));

    // A new label counts as having frequencies. A single -1 among the three numbers is enough to
    // switch them off, as the skip value shows, and a real number there brings them back.
    auto label = CreateRoot<TQClass_InterpolSrfLabel>();
    EXPECT_TRUE(label->HasFrequencies());
    label->SetLabelFreqFirst(1);
    label->SetLabelFreqSet(2);
    label->SetLabelFreqSkip(-1);
    EXPECT_FALSE(label->HasFrequencies());
    label->SetLabelFreqSkip(3);
    EXPECT_EQ(label->GetFrequencies(), QStringLiteral("FirstIndex:=1,NumberToSet:=2,NumberToSkip:=3"));
    EXPECT_NE(label->InterpolSrfVariogram(), nullptr);
}

TEST_F(InterpolationMonitoringTest, FindersIgnoreCaseAndTheProcessNameByTypeDoesNot) {
    auto interpolations = CreateRoot<TQClass_InterpolSrfInterpolations>();
    // Both entries have the same type, so the search can tell them apart by name alone. Returning
    // the first match on the type would give the wrong one.
    auto* first = interpolations->AddClassToCollection<TQClass_InterpolSrfKriging>();
    first->SetTyp(QStringLiteral("Kriging"));
    first->SetName(QStringLiteral("GW"));
    auto* second = interpolations->AddClassToCollection<TQClass_InterpolSrfKriging>();
    second->SetTyp(QStringLiteral("Kriging"));
    second->SetName(QStringLiteral("Nitrate"));
    EXPECT_EQ(interpolations->FindInterpolation(QStringLiteral("KRIGING"), QStringLiteral("nitrate")), second);
    EXPECT_EQ(interpolations->FindInterpolation(QStringLiteral("Kriging"), QStringLiteral("Sulfate")), nullptr);

    auto variograms = CreateRoot<TQClass_InterpolSrfVariograms>();
    auto* variogram = variograms->AddClassToCollection<TQClass_InterpolSrfVariogram>();
    variogram->SetVarioType(QStringLiteral("Linear"));
    variogram->SetName(QStringLiteral("Standard"));
    EXPECT_EQ(variograms->FindVariogram(QStringLiteral("STANDARD")), variogram);
    EXPECT_EQ(variograms->FindVariogram(QStringLiteral("Linear")), nullptr) << "by its name, not its type";
    auto labels = CreateRoot<TQClass_InterpolSrfLabels>();
    auto* label = labels->AddClassToCollection<TQClass_InterpolSrfLabel>();
    label->SetName(QStringLiteral("Isolines"));
    EXPECT_EQ(labels->FindLabel(QStringLiteral("isolines")), label);

    auto monitoring = CreateRoot<TQClass_InterpolSrfMonitoring>();
    auto* process = monitoring->Processes()->AddClassToCollection<TQClass_InterpolSrfProcess>();
    process->SetTyp(QStringLiteral("GW"));
    process->SetName(QStringLiteral("Groundwater"));
    EXPECT_EQ(monitoring->GetProcessName(QStringLiteral("GW")), QStringLiteral("Groundwater"));
    // An unknown type gives an empty string and no error, and a type in another case counts as
    // unknown.
    EXPECT_EQ(monitoring->GetProcessName(QStringLiteral("gw")), QString());
}

TEST_F(InterpolationMonitoringTest, ThemesAreAddedFromListsAndABadListAddsNothing) {
    auto process = CreateRoot<TQClass_InterpolSrfProcess>();
    ScopedValue comma(FormatSettings.DecimalSeparator, QLatin1Char(','));
    TStringList full;
    // The entries are taken by position: type, level, name, LVL, GTL, visible, GTL2, data name,
    // label type. The level is quoted because the comma also separates the entries, and 12,5 is
    // read as 12.5 under the comma separator set above.
    full.SetCommaText(QStringLiteral("Grid,\"12,5\",Level,L1,G1,1,G2,Data,Lab"));
    TQClass_InterpolSrfTheme* theme = process->AddTheme(full);
    EXPECT_EQ(theme->Typ(), QStringLiteral("Grid"));
    EXPECT_DOUBLE_EQ(theme->Level(), 12.5);
    EXPECT_EQ(theme->Name(), QStringLiteral("Level"));
    EXPECT_EQ(theme->LVL(), QStringLiteral("L1"));
    EXPECT_EQ(theme->GTL(), QStringLiteral("G1"));
    EXPECT_EQ(theme->Visible(), 1);
    EXPECT_EQ(theme->GTL2(), QStringLiteral("G2"));
    EXPECT_EQ(theme->DatName(), QStringLiteral("Data"));
    EXPECT_EQ(theme->LabelTyp(), QStringLiteral("Lab"));

    auto difference = CreateRoot<TQClass_InterpolSrfSubProcDifference>();
    TStringList plain;
    // Six entries are the shortest list accepted. The last three are optional and stay empty, and
    // an empty level becomes 0.
    plain.SetCommaText(QStringLiteral("Contour,,Plain,L,G,0"));
    TQClass_InterpolSrfTheme* second = difference->AddTheme(plain);
    EXPECT_EQ(second->Level(), 0);
    EXPECT_TRUE(second->GTL2().isEmpty());
    EXPECT_EQ(difference->Themes()->Count(), 1);

    // The three lists fail for different reasons: a level that is no number, a visible flag that
    // is no number, and five entries where six are needed.
    for (const char* bad : {"Grid,1x5,Level,L,G,1", "Grid,1,Level,L,G,yes", "Grid,1,Level,L,G"}) {
        TStringList list;
        list.SetCommaText(QLatin1String(bad));
        EXPECT_ANY_THROW(process->AddTheme(list)) << bad;
    }
    // The one theme is that of the full list above. A theme must not be left half filled in the
    // collection when a later entry cannot be read.
    EXPECT_EQ(process->Themes()->Count(), 1) << "a failed theme is not added";
}

TEST_F(InterpolationMonitoringTest, AProcessKeepsItsDataSourcesThemesAndDifferencesInItsStream) {
    auto process = CreateRoot<TQClass_InterpolSrfProcess>();
    process->SetName(QStringLiteral("Groundwater"));
    EXPECT_TRUE(process->MNrFile().isEmpty());
    // The position in the collection gives a data source its role: the first one supplies MNrFile
    // and the second OfwFile. While the entry is absent the name is empty, so the order in which
    // sources are added matters.
    auto* first = process->Datasources()->AddClassToCollection<TQClass_InterpolSrfDatasource>();
    first->SetFileName(QStringLiteral("/data/mnr.txt"));
    EXPECT_EQ(process->MNrFile(), QStringLiteral("/data/mnr.txt"));
    EXPECT_TRUE(process->OfwFile().isEmpty());
    process->Datasources()->AddClassToCollection<TQClass_InterpolSrfDatasource>()->SetFileName(
        QStringLiteral("/data/ofw.txt"));
    EXPECT_EQ(process->OfwFile(), QStringLiteral("/data/ofw.txt"));
    auto* difference = process->SubProcDifferences()->AddClassToCollection<TQClass_InterpolSrfSubProcDifference>();
    difference->SetName(QStringLiteral("Against 2019"));
    difference->SetDatPraefix(QStringLiteral("D_"));
    difference->SetTimeStampFile(QStringLiteral("2020"));
    // The base name is the prefix followed directly by the time stamp, D_ and 2020 giving D_2020,
    // with no separator put in between.
    EXPECT_EQ(difference->GetDestFileBaseName(), QStringLiteral("D_2020"));
    EXPECT_FALSE(difference->Active());
    difference->Themes()->AddClassToCollection<TQClass_InterpolSrfTheme>()->SetName(QStringLiteral("Change"));
    EXPECT_EQ(process->SubProcDifferences()->GetUserClassName(), QStringLiteral("weitere Berechnungen"));
    EXPECT_EQ(process->Datasources()->GetUserClassName(), QStringLiteral("Datenquellen"));
    EXPECT_EQ(process->Themes()->GetUserClassName(), QStringLiteral("Ausgabethemen"));
    EXPECT_EQ(difference->GetUserClassName(), QStringLiteral("Against 2019"));
    EXPECT_EQ(first->GetUserClassName(), GetText(1042));

    TQuarvoStream stream;
    process->SaveQuarvoClassToStream(stream);
    // Saving leaves the position at the end of the stream, so loading would find nothing without
    // going back to the start.
    stream.SetPosition(0);
    auto back = CreateRoot<TQClass_InterpolSrfProcess>();
    back->LoadQuarvoClassFromStream(stream);
    ASSERT_EQ(back->SubProcDifferences()->Count(), 1);
    EXPECT_EQ(back->SubProcDifferences()->Difference(0)->Name(), QStringLiteral("Against 2019"));
    EXPECT_EQ(back->SubProcDifferences()->Difference(0)->Themes()->Theme(0)->Name(), QStringLiteral("Change"));
    EXPECT_EQ(back->OfwFile(), QStringLiteral("/data/ofw.txt"));
    TQuarvoStream again;
    // Saving the loaded copy must give the same bytes. This also covers properties not compared
    // one by one, since a value lost in loading would change the second stream.
    back->SaveQuarvoClassToStream(again);
    EXPECT_EQ(again.Bytes(), stream.Bytes());
}

// ---- data-source files ----

class InterpolationDatasourceTest : public QuarvoTest {
protected:
    // Only the name is prepared here. The tests write the file themselves, each with its own
    // content.
    void SetUp() override {
        QuarvoTest::SetUp();
        ASSERT_TRUE(Folder.isValid());
        FileName = Folder.filePath(QStringLiteral("quellen.txt"));
    }
    QTemporaryDir Folder;
    QString FileName;
};

TEST_F(InterpolationDatasourceTest, AFileRoundTripsByteForByteAndReadingTwiceDoublesThePoints) {
    // A null value means that the variable was not set, which the guard below tells apart from one
    // set to an empty text.
    const QByteArray codePage = qgetenv("QUARVO_ANSI_CODEPAGE");
    qputenv("QUARVO_ANSI_CODEPAGE", "1252");
    // The guard also runs when a fatal assertion leaves the test early, so the code page cannot
    // leak into later tests.
    auto restore = qScopeGuard([&codePage] {
        if (codePage.isNull())
            qunsetenv("QUARVO_ANSI_CODEPAGE");
        else
            qputenv("QUARVO_ANSI_CODEPAGE", codePage);
    });
    // Seven header lines come before the points: the name is the first, the point type the fifth
    // and the data parameter the seventh. The literal is split after \xe4 because the letters "be"
    // that follow are hexadecimal digits and would be taken into the escape.
    const QByteArray bytes("Grundwasserstand\r\nMessstelle\r\nMST\r\nINVID\r\nGWM\r\nGW1\r\nWasserstand\r\n"
                           "GWM 1;P0000100000001\r\nGr\xe4"
                           "ben 2;P0000100000002\r\nQ3;P0000200000003\r\n");
    WriteBytes(FileName, bytes);
    auto source = CreateRoot<TQClass_InterpolSrfDatasource>();
    source->SetFileName(FileName);
    source->ReadDatasource();
    EXPECT_EQ(source->Name(), QStringLiteral("Grundwasserstand"));
    EXPECT_EQ(source->MespointTyp(), QStringLiteral("GWM"));
    EXPECT_EQ(source->DataParameter(), QStringLiteral("Wasserstand"));
    ASSERT_EQ(source->MespointList()->Count(), 3);
    EXPECT_EQ(source->MespointList()->Mespoint(1)->Name(), QStringLiteral("Gräben 2"));
    EXPECT_EQ(source->MespointList()->Mespoint(1)->Invid(), QStringLiteral("P0000100000002"));
    EXPECT_FALSE(source->NeedReadInvid());

    const QString copy = Folder.filePath(QStringLiteral("copy.txt"));
    // The new name sends the output to a copy. Equal bytes then show that the umlaut went back to
    // its single byte in code page 1252 and that the line ends were kept.
    source->SetFileName(copy);
    source->WriteTextFile();
    EXPECT_EQ(ReadBytes(copy), bytes);

    TStringList prjids;
    // The project is the first six characters of the point's id: P0000100000001 belongs to P00001.
    // Two of the three points share it, and it is listed once.
    source->GetPrjidList(prjids);
    EXPECT_EQ(prjids.CommaText(), QStringLiteral("P00001,P00002"));
    TStringList invids;
    // The entries put the id before the name, the reverse of the order in the file.
    source->GetInvidListForPrjid(QStringLiteral("P00001"), invids);
    EXPECT_EQ(invids.ToQStringList(),
              (QStringList{QStringLiteral("P0000100000001;GWM 1"), QStringLiteral("P0000100000002;Gräben 2")}));

    // The file name now points to the copy, which holds the same three points. Reading appends
    // them to the three already there and does not clear the list first.
    source->ReadDatasource();
    EXPECT_EQ(source->MespointList()->Count(), 6) << "the points already read stay";
}

TEST_F(InterpolationDatasourceTest, ALineWithoutSemicolonHasNoInvidAndShortOrMissingFilesChangeNothing) {
    // A point line is split at its first semicolon. "GWM 7" has none and gets no id, while "GWM
    // 8;P0000100000008;x" keeps everything after the first one as its id.
    WriteBytes(FileName, "N\r\nO\r\nT\r\nF\r\nM\r\nD\r\nP\r\nGWM 7\r\nGWM 8;P0000100000008;x\r\n");
    auto source = CreateRoot<TQClass_InterpolSrfDatasource>();
    source->SetFileName(FileName);
    source->ReadDatasource();
    ASSERT_EQ(source->MespointList()->Count(), 2);
    EXPECT_EQ(source->MespointList()->Mespoint(0)->Name(), QStringLiteral("GWM 7"));
    EXPECT_TRUE(source->MespointList()->Mespoint(0)->Invid().isEmpty());
    EXPECT_EQ(source->MespointList()->Mespoint(1)->Invid(), QStringLiteral("P0000100000008;x"));
    // One point without an id is enough for NeedReadInvid to be true. It turns false once
    // SetMespointInvid has filled the gap.
    EXPECT_TRUE(source->NeedReadInvid());
    source->SetMespointInvid(QStringLiteral("gwm 7"), QStringLiteral("P0000100000007"));
    EXPECT_TRUE(source->NeedReadInvid()) << "names compare with case";
    source->SetMespointInvid(QStringLiteral("GWM 7"), QStringLiteral("P0000100000007"));
    EXPECT_FALSE(source->NeedReadInvid());

    // This file stops after six of the seven header lines. Its first line, N2, could already be
    // read, yet the name must still be N afterwards, so values may be taken over only when the
    // whole header is there.
    WriteBytes(FileName, "N2\r\nO\r\nT\r\nF\r\nM\r\nD\r\n");
    EXPECT_THROW(source->ReadDatasource(), EListError);
    source->SetFileName(Folder.filePath(QStringLiteral("missing.txt")));
    EXPECT_THROW(source->ReadDatasource(), EFOpenError);
    EXPECT_EQ(source->Name(), QStringLiteral("N"));
    // Both failed reads left the two points of the first file in place, neither removing nor
    // adding any.
    EXPECT_EQ(source->MespointList()->Count(), 2);
}

} // namespace
} // namespace quarvo::test
