// The coordinate-transform placeholder against a local HTTPS service (a throwaway self-signed certificate for
// 127.0.0.1, trusted inside this process only): the request, the answer, and one message for a run over many
// records while the service is down.
#include "queries/macros/TQClass_MacroParser.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "queries/macros/IQuarvoMacroObject.h"
#include "runtime/text/TQClass_StringResources.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "support/QuarvoTest.h"
#include "tables/TQClass_CalcFormulas.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include <QDialog>
#include <QLabel>
#include <QFile>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QProcess>
#include <QSslConfiguration>
#include <QSslKey>
#include <QTemporaryDir>
#include <QUrlQuery>

#include <cmath>

using namespace quarvo;

namespace {

// A site object that lies in no database and answers nothing but its kind.
class BareMacroObject : public TQ_Quarvo, public IQuarvoMacroObject {
    QUARVO_CLASS(BareMacroObject, TQ_Quarvo)
public:
    // This and the other lookups give neutral answers, null, empty, false or zero, so a formula
    // result cannot come from the object itself.
    TQClass_Table* MacroFindTable(const QString&) const override { return nullptr; }
    QString MacroGeneralDataFieldContent(const QString&) override { return {}; }
    // Hands the macro back as it came, which leaves it untranslated, as does the record variant
    // below.
    QString MacroTranslateGeneralData(const QString& AMacro) override { return AMacro; }
    QString MacroTranslateRecordData(const QString& AMacro, TQClass_Record*, TQClass_TableStructure*,
                                     TQuarvoFieldType&) override {
        return AMacro;
    }
    quint32 MacroObjectID() const override { return 7; }
    QString MacroProjectID() const override { return QStringLiteral("ABC123"); }
    bool MacroTableTypeLoaded(int) const override { return false; }
    double MacroMaxTableDepth(int) const override { return 0; }
    int MacroTableRecordCount(int) const override { return 0; }
    TQClass_Table* MacroPrepareDesignProfileTable(const QString&) override { return nullptr; }
    void MacroFireParserMessage(const QString&) override {}
    bool MacroInDatabase() const override { return false; }
    QString MacroConfigParam(const QString&) const override { return {}; }
    TQuarvoObjectLayerQueryInfo MacroLayerQueryInfo(const QString&) override { return {}; }
};

} // namespace

// Stands between the two unnamed namespaces, at file level; the class is still visible here
// because it belongs to the same source file.
QUARVO_CLASS_IMPL(BareMacroObject)

namespace {

// Text 10240 has no wording in the text table yet; while a test needs it, this stand-in with the host's place
// answers for it, and the caption as loaded.
QString& LoadedCaption() {
    // Lives for the whole process, since ServiceTexts is a free function with no object to keep
    // the caption in. The test sets it through the returned reference.
    static QString caption;
    return caption;
}
QString ServiceTexts(quint16 AIdent) {
    if (AIdent == 10240) return QStringLiteral("The service %s has not returned any results.");
    // Idents other than these two get an empty text, so a test that needs a further wording has to
    // add it here.
    return AIdent == 8226 ? LoadedCaption() : QString();
}
// The language is ignored: both ways of asking give the same wording.
QString ServiceTextsOfLanguage(quint16 AIdent, TResourceLanguage) {
    return ServiceTexts(AIdent);
}

// A file that cannot be opened gives empty bytes, from which Qt makes a null certificate or key.
QByteArray ReadAll(const QString& AFileName) {
    QFile file(AFileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Sets up a complete round trip for each test: a certificate, an HTTPS server, the configured
// host, a table and two formulas that ask the service. The server's handler writes to Paths and
// Data, the dialog handler to Shown and Dialogs, and the tests run the parser and then read these
// members.
class CoordinateServiceTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        ASSERT_TRUE(Dir.isValid());
        QProcess openssl;
        const QString root = Dir.path() + QLatin1Char('/');
        // Needs the openssl program on the machine. The address is named as subjectAltName because
        // the client connects by IP address and compares it with the names in the certificate.
        openssl.start(QStringLiteral("openssl"),
                      {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj", "/CN=127.0.0.1",
                       "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", root + "key.pem", "-out", root + "cert.pem"});
        // Also false when the program cannot be started, so a missing openssl fails here and not
        // at the exit code.
        ASSERT_TRUE(openssl.waitForFinished(60000));
        ASSERT_EQ(openssl.exitCode(), 0);
        Certificate = QSslCertificate(ReadAll(root + "cert.pem"));
        Key = QSslKey(ReadAll(root + "key.pem"), QSsl::Rsa);
        // Kept before the change, so TearDown can put it back. The default configuration applies
        // to the whole process, and without the added certificate the client would refuse the
        // self-signed server.
        SavedSsl = QSslConfiguration::defaultConfiguration();
        QSslConfiguration trusted = SavedSsl;
        trusted.addCaCertificate(Certificate);
        QSslConfiguration::setDefaultConfiguration(trusted);
        // Must come before the host is written to QuarvoConfig below; DoneQuarvoConfig in TearDown
        // is its counterpart.
        InitQuarvoConfig(QStringList());

        Server = std::make_unique<QHttpServer>();
        // The answer is the same for any request, so 7.25 and 51.5 in the tests come from here;
        // whether the right question was asked is seen from Paths and Data.
        Server->route(QStringLiteral("/grs/rest/geocoding/geometry/transform.json"),
                      [this](const QHttpServerRequest& ARequest) {
                          Paths << ARequest.url().path();
                          // Decoded fully, so the tests can compare with plain JSON instead of
                          // percent-encoded text.
                          Data << QUrlQuery(ARequest.url()).queryItemValue(QStringLiteral("data"), QUrl::FullyDecoded);
                          return QHttpServerResponse(QByteArrayLiteral("application/json"),
                                                     QByteArrayLiteral("{\"type\":\"Point\",\"coordinates\":[7.25, 51.5]}"));
                      });
        Server->sslSetup(Certificate, Key);
        // Port 0 lets the system choose a free port, so parallel runs do not collide. A result of
        // 0 means that listening failed.
        Port = Server->listen(QHostAddress::LocalHost, 0);
        ASSERT_NE(Port, 0);
        // Written after listen, because the port is not known earlier.
        QuarvoConfig->WriteString(QStringLiteral("Services"), QStringLiteral("CoordinateTransformHost"),
                                  QStringLiteral("127.0.0.1:") + QString::number(Port));

        // The order of adding fixes the column numbers used by AddRecord and the tests: INVID 0, X
        // 1, Y 2, EPSG 3, RESX 4, RESY 5.
        Table = CreateRoot<TQClass_Table>();
        TQClass_FieldDefs* defs = Table->TableStructure()->GetFieldDefs();
        defs->AddTextFieldDef(QStringLiteral("INVID"), 16, QStringLiteral("INVID"));
        for (const char* name : {"X", "Y", "EPSG", "RESX", "RESY"})
            defs->AddDoubleFieldDef(QLatin1String(name), QLatin1String(name))->SetField_Dec(3);
        // The loop made EPSG a double field like the coordinates; it gets a type of its own here,
        // by its column number.
        defs->FieldDef(3)->SetField_Type(QStringLiteral("N"));
        for (const char* formula : {"X", "Y"}) {
            auto* f = Formulas->AddClassToCollection<TQClass_CalcFormula>();
            f->SetDestination(QStringLiteral("RES") + QLatin1String(formula));
            // X, Y and EPSG name fields of the record, while DestEPSG is given as a number. Result
            // picks the coordinate, so the two formulas differ in that part and in their
            // destination, RESX or RESY.
            f->SetFormula(QStringLiteral("$VYRA(Method=TransformCoordVUKE X=X Y=Y EPSG=EPSG DestEPSG=4326 Result=") +
                          QLatin1String(formula) + QStringLiteral(")$"));
            f->SetProvideText(true);
            f->SetActive(true);
            f->SetOverwrite(true);
        }
        Parser->ObjectTypeDefinitions = Definitions.get();
        Parser->OnGetQuarvoObjectDescriptor = [](TObject*, const QString&) { return QStringLiteral("QVBORE"); };
        Parser->OnGetQuarvoObject = [this](TObject*, const QString&) -> TQ_Quarvo* { return Object.get(); };
        // Takes the place of showing a dialog: it counts it, collects its labels and title, and
        // returns 1 at once, so no test waits for a user.
        ExecModalHandler = [this](QDialog& ADialog) {
            ++Dialogs;
            for (QLabel* label : ADialog.findChildren<QLabel*>()) Shown << label->text();
            Shown << ADialog.windowTitle();
            return 1;
        };
    }
    void TearDown() override {
        // The server goes first, as its handler writes to members of this fixture. After the test
        // that has already stopped it, the call does nothing.
        Server.reset();
        DoneQuarvoConfig();
        QSslConfiguration::setDefaultConfiguration(SavedSsl);
        QuarvoTest::TearDown();
    }
    TQClass_Record* AddRecord(double AX, double AY) {
        TQClass_Record* record = Table->AppendRecord();
        record->SetValue(0, QStringLiteral("ABC1230007???000"));
        // Twelve digits keep 5667890.25 whole; the default of six would turn it into 5.66789e+06
        // and the request would carry another point.
        record->SetValue(1, QString::number(AX, 'g', 12));
        record->SetValue(2, QString::number(AY, 'g', 12));
        record->SetValue(3, QStringLiteral("25832"));
        return record;
    }

    QTemporaryDir Dir;
    QSslCertificate Certificate;
    QSslKey Key;
    QSslConfiguration SavedSsl;
    std::unique_ptr<QHttpServer> Server;
    quint16 Port = 0;
    QStringList Paths, Data, Shown;
    int Dialogs = 0;
    std::unique_ptr<TQClass_Table> Table;
    std::unique_ptr<TQClass_CalcFormulas> Formulas = CreateRoot<TQClass_CalcFormulas>();
    std::unique_ptr<TQClass_ObjectTypeDefinitions> Definitions = CreateRoot<TQClass_ObjectTypeDefinitions>();
    std::unique_ptr<BareMacroObject> Object = CreateRoot<BareMacroObject>();
    // Declared last and so destroyed first, before Definitions, to which it holds a plain pointer,
    // and Object, which its handler hands out.
    std::unique_ptr<TQClass_MacroParser> Parser = CreateRoot<TQClass_MacroParser>();
};

} // namespace

TEST_F(CoordinateServiceTest, TheRequestAndTheAnswerGiveTheTransformedPoint) {
    TQClass_Record* record = AddRecord(356789.5, 5667890.25);
    Parser->CalculateRecordFormulas(Formulas.get(), record, -1);
    // Two formulas make two requests, although both ask for the same point. The assertion ends the
    // test before Paths[0] and Data[0] are read from an empty list.
    ASSERT_EQ(Paths.size(), 2);
    EXPECT_EQ(Paths[0], "/grs/rest/geocoding/geometry/transform.json");
    EXPECT_EQ(Data[0], "{\"type\":\"Feature\",\"geometry\":{\"type\":\"Point\",\"coordinates\":[356789.5,5667890.25]},"
                       "\"crs\":{\"type\":\"name\",\"properties\":{\"name\":\"EPSG:25832\"}},"
                       "\"properties\":{\"targetCrs\":\"EPSG:4326\"}}");
    EXPECT_EQ(record->GetValue(4), "7.25");
    EXPECT_EQ(record->GetValue(5), "51.5");
    EXPECT_EQ(Dialogs, 0);

    // an unknown result gives an empty value: the placeholder is missing and nothing is written
    Formulas->CalcFormula(0)->SetFormula(
        QStringLiteral("$VYRA(Method=TransformCoordVUKE X=X Y=Y EPSG=EPSG DestEPSG=4326 Result=Z)$"));
    // Cleared first, so that 7.25 from the run above cannot be mistaken for a new result.
    record->SetValue(4, QString());
    Parser->CalculateRecordFormulas(Formulas.get(), record, -1);
    EXPECT_EQ(record->GetValue(4), "");
    // a target code that is no integer is the formula's error
    Formulas->CalcFormula(0)->SetFormula(
        QStringLiteral("$VYRA(Method=TransformCoordVUKE X=X Y=Y EPSG=EPSG DestEPSG=43x6 Result=X)$"));
    Parser->CalculateRecordFormulas(Formulas.get(), record, -1);
    // The state is read from the parser's formulas, not from Formulas, which the test passed in.
    EXPECT_EQ(Parser->GetFormulas()->CalcFormula(0)->CalculationState(), TFormulaCalculationState::tfcalcs_CalculatedError);
    EXPECT_FALSE(Parser->GetFormulas()->CalcFormula(0)->CalculationError().isEmpty());
}

TEST_F(CoordinateServiceTest, AServiceThatIsDownShowsOneMessageForAllRecords) {
    // The configuration still names the old port, where nothing listens now, so the connection
    // fails. Port keeps the number for the message expected below.
    Server.reset();
    // Must be read before the text source is replaced: afterwards GetText(8226) is answered from
    // this very string, which would still be empty.
    LoadedCaption() = GetText(8226);
    SetTextSource({&ServiceTexts, &ServiceTextsOfLanguage});
    // The destructor loads the real texts again however the test is left, so later tests do not
    // see the replaced ones.
    struct TLoadedTextsBack {
        ~TLoadedTextsBack() { LoadStringResources(); }
    } textsBack;
    // With two formulas per record this makes 2000 calculations that need the service, against one
    // dialog.
    for (int i = 0; i < 1000; ++i) AddRecord(356789.5 + i, 5667890.25);
    for (int i = 0; i < Table->RecordCount(); ++i) Parser->CalculateRecordFormulas(Formulas.get(), Table->GetRecord(i), -1);
    EXPECT_EQ(Dialogs, 1);
    // the message names the host that did not answer
    EXPECT_TRUE(Shown.contains(QStringLiteral("The service 127.0.0.1:%1 has not returned any results.").arg(Port)))
        << Shown.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(Shown.contains(GetText(8226)));
    for (int i = 0; i < Table->RecordCount(); ++i) {
        // Each record gets a result that is no number, including those calculated after the
        // message was shown.
        EXPECT_TRUE(std::isnan(Table->GetRecord(i)->GetValueReal(4))) << i;
        // The field is not empty, so a failed request does write something, unlike the unknown
        // result in the first test, which leaves the field untouched.
        EXPECT_FALSE(Table->GetRecord(i)->GetValue(4).isEmpty()) << i;
    }
}

TEST_F(CoordinateServiceTest, WithoutAHostNothingIsSentAndNothingShown) {
    // Replaces the host from SetUp with a single blank, which counts as no host. The server keeps
    // running, so a request sent to it after all would appear in Paths.
    QuarvoConfig->WriteString(QStringLiteral("Services"), QStringLiteral("CoordinateTransformHost"), QStringLiteral(" "));
    for (int i = 0; i < 3; ++i) AddRecord(356789.5 + i, 5667890.25);
    for (int i = 0; i < Table->RecordCount(); ++i) Parser->CalculateRecordFormulas(Formulas.get(), Table->GetRecord(i), -1);
    EXPECT_EQ(Paths.size(), 0);
    EXPECT_EQ(Dialogs, 0);
    for (int i = 0; i < Table->RecordCount(); ++i) EXPECT_TRUE(std::isnan(Table->GetRecord(i)->GetValueReal(4))) << i;
}

TEST_F(CoordinateServiceTest, AnswersAreReadFromTheirFirstBrackets) {
    struct Case {
        const char* Answer;
        double X, Y;
    };
    // NAN marks a coordinate that cannot be read. In "[7,25 ; 51.5]" the comma separates the
    // parts, so 7 is the first and "25 ; 51.5" is no number. In "[1.5, x] [2, 3]" the second pair
    // is not used to fill the gap, and a bracket without its partner gives nothing.
    const Case cases[] = {
        {"{\"coordinates\":[7.25, 51.5]}", 7.25, 51.5},
        {"[7,25 ; 51.5]", 7, NAN},
        // one part only: it is the first coordinate
        {"[ 5 ]", 5, NAN},
        {"[]", NAN, NAN},
        {"[1.5, x] [2, 3]", 1.5, NAN},
        {"no brackets", NAN, NAN},
        {"[", NAN, NAN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Answer);
        // Both start at 0, so an expected NaN must have been written by the call and cannot be
        // left over.
        double x = 0, y = 0;
        ReadCoordinateServiceAnswer(QLatin1String(c.Answer), x, y);
        // NaN is not equal to itself, so EXPECT_EQ would fail even on the right result; these
        // cases ask isnan instead.
        if (std::isnan(c.X)) EXPECT_TRUE(std::isnan(x)); else EXPECT_EQ(x, c.X);
        if (std::isnan(c.Y)) EXPECT_TRUE(std::isnan(y)); else EXPECT_EQ(y, c.Y);
    }
}
