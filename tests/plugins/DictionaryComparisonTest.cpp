// The dictionary comparisons from master databases (commands 120 and 71) through the real main window on a fresh
// system library with the SEP3 and agency object types of tests/fixtures/packages/DICTCMP: the SEP3 comparison from
// a master in an SQLite file (opened through the same calls as an Access file, which no Debian package writes), the
// Access path by a missing and a damaged file, and the agency comparison from a code table of the open database.
#include "plugins/customer/Meth_SEP3_Dictionary.h"
#include "plugins/customer/Meth_TARV_Dictionary.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "definitions/QuarvoObjectTypeInstallation.h"
#include "definitions/QuarvoSystemLibrarySources.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "editors/management/SystemTreeTestSupport.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/TQuarvoMethods.h"
#include "shell/tree/TQOMSY_System.h"
#include "support/PdfTools.h"
#include "tables/TQClass_Table.h"

#include <QLabel>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Runs the statements on the SQLite file (created when missing).
void RunOnFile(const QString& AFile, const QStringList& AStatements) {
    // The connection gets a name of its own, so Qt's default connection is not replaced. The same
    // name serves for each call, which works because it is removed again at the end.
    const QString Name = QStringLiteral("dictionary-master");
    {
        // The inner block ends the life of the connection object and of the queries before
        // removeDatabase. Qt warns about a connection still in use when a copy outlives that call.
        QSqlDatabase Db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Name);
        Db.setDatabaseName(AFile);
        ASSERT_TRUE(Db.open()) << Db.lastError().text().toStdString();
        for (const QString& Statement : AStatements) {
            QSqlQuery Query(Db);
            // A failing statement is reported with its text and the rest still run, so one bad row
            // does not hide errors in later ones.
            EXPECT_TRUE(Query.exec(Statement))
                << Statement.toStdString() << ": " << Query.lastError().text().toStdString();
        }
        Db.close();
    }
    QSqlDatabase::removeDatabase(Name);
}

// The column list begins with its parenthesis, to be appended to "CREATE TABLE <name> ". Its order
// is binding: PetroRow inserts by position, the dictionary name first and then nine values.
const QString SEP3Columns = QStringLiteral(
    "(Dictionary VARCHAR(50), ZS VARCHAR(50), Kuerzel VARCHAR(50), Klartext VARCHAR(50), Typen VARCHAR(50), "
    "Attribute VARCHAR(50), Uebergang VARCHAR(50), Typen2 VARCHAR(50), Normtext VARCHAR(50), Bundesland VARCHAR(50))");

// One row of the SEP3 view: group key, code, long text, types, attributes, transitions, further types, norm text,
// categories.
QString PetroRow(const QStringList& AValues) {
    // QStringList::value gives an empty string past the end, so a short row is padded to the ten
    // columns: {"2", "", "Festgestein"} becomes 'S3PETRO','2','','Festgestein' and six empty
    // strings. The values are put between quotes as they are and must not contain an apostrophe.
    QStringList Quoted{QStringLiteral("'S3PETRO'")};
    for (int i = 0; i < 9; ++i) Quoted << QLatin1Char('\'') + AValues.value(i) + QLatin1Char('\'');
    return QStringLiteral("INSERT INTO S3PETRO VALUES (") + Quoted.join(QLatin1Char(',')) + QLatin1Char(')');
}

// The master of the comparisons: the types, the SEP3 view S3PETRO and the plain view S3KOERN (without "Bundesland").
QStringList MasterStatements(const QStringList& APetroRows) {
    // The order of the rows in Typen matters to the tests, which expect ids counted from 1000:
    // Boden 1000, Fels 1001, Farbe 1002, Quant_M 1003.
    QStringList Statements{
        QStringLiteral("CREATE TABLE Typen (ID VARCHAR(50), Name VARCHAR(50))"),
        QStringLiteral("INSERT INTO Typen VALUES ('1','Boden'),('2','Fels'),('3','Farbe'),('4','Quant_M')"),
        QStringLiteral("CREATE TABLE S3PETRO ") + SEP3Columns,
        QStringLiteral("CREATE TABLE S3KOERN (Dictionary VARCHAR(50), ZS VARCHAR(50), Kuerzel VARCHAR(50), "
                       "Klartext VARCHAR(50))"),
        QStringLiteral("INSERT INTO S3KOERN VALUES ('S3KOERN','','f','fein'),('S3KOERN','','m','mittel')"),
    };
    // The rows are whole SQL statements run after the tables exist, so a test can also hand over a
    // DROP and a new CREATE in place of inserts.
    for (const QString& Row : APetroRows) Statements << Row;
    return Statements;
}

// The rows cover the kinds the comparison tells apart. A key without a code is a group (1, 2), a
// key with a code is a place in the tree (1.1 below 1, 1.1.1 below 1.1), and a code without a key
// is known to the dictionary but stands nowhere in the tree. The expected counts and tree texts
// below are worked out from these rows, so a change here changes them too.
const QStringList GoodPetroRows{
    PetroRow({"1", "", "Lockergestein"}),
    PetroRow({"1.1", "G", "Kies", "Boden", "Quant_M", "Fels", "Farbe", "Gr", "BY, BW"}),
    PetroRow({"1.1.1", "S", "Sand", "Boden, zahl", "", "", "", "Sa", "BY"}),
    PetroRow({"", "0", "Null", "Fels"}),
    PetroRow({"", "12", "Zwoelf", "Boden"}),
    PetroRow({"", "A.B", "Punkt", "Boden"}),
    PetroRow({"2", "", "Festgestein"}),
    PetroRow({"2.1", "F", "Fels", "Fels"}),
};

// The Access master of tests/scripts/make_dictionary_mdb.py: the good rows of S3PETRO without the point code and the
// second group, S3KOERN, and the code table of the agency comparison.
QString MakeAccessMaster(const QString& AFile) {
    // The script gets the target path as its only argument. A failed run is reported here with its
    // output, and the path is returned all the same.
    const TToolRun Run = RunPdfTool(QStringLiteral("/usr/bin/python3"),
                                    {QStringLiteral(QUARVO_SOURCE_DIR "/tests/scripts/make_dictionary_mdb.py"), AFile});
    EXPECT_EQ(Run.ExitCode, 0) << Run.Output;
    return AFile;
}

// Copies the ids in list order, so a comparison with the result checks the order as well as the
// content.
QList<quint32> Ids(const TQClass_IDList& AList) {
    QList<quint32> Result;
    for (int i = 0; i < AList.Count(); ++i) Result << AList.GetID(i);
    return Result;
}

// The class tree as text: a class node in angle brackets, its children in parentheses.
QString TreeText(const TQClass_DictionaryTreeNode& ANode) {
    // Recursive: the name, then the categories in braces when there are any, then the children in
    // parentheses. A code G with the categories BY,BW and one child S with BY reads
    // G{BY,BW}(S{BY}). A leaf returns before the parentheses, so one string comparison covers
    // nesting, order, node kind and categories.
    QString Text = ANode.IsClassNode() ? QLatin1Char('<') + ANode.NodeName() + QLatin1Char('>') : ANode.NodeName();
    if (!ANode.NodeCategories().isEmpty()) Text += QLatin1Char('{') + ANode.NodeCategories() + QLatin1Char('}');
    const TQClass_DictionaryTreeNodes& Children = *ANode.ChildNodes();
    if (Children.Count() == 0) return Text;
    QStringList Parts;
    for (int i = 0; i < Children.Count(); ++i) Parts << TreeText(*Children.Node(i));
    return Text + QLatin1Char('(') + Parts.join(QLatin1Char(' ')) + QLatin1Char(')');
}

// Fixture for both comparisons. SetUp builds the library and turns the commands on, a test fills
// the master and names it in Archive, Run starts a command and hands its window to the test, and
// ReadBack or FileBytes then look at what reached the disk.
class DictionaryComparisonTest : public SystemTreeCommandTest {
protected:
    // The order is fixed: the base fixture comes first, the package must be generated in Source
    // before the object types are installed from there, and the dictionaries node is refreshed
    // last, when the types and switches are in place.
    void SetUp() override {
        SystemTreeCommandTest::SetUp();
        const QString Source = Folder.filePath(QStringLiteral("PACKAGES/DICTCMP/"));
        GenerateSystemLibrary(QStringLiteral(QUARVO_SOURCE_DIR "/tests/fixtures/packages/DICTCMP"), Source);
        InstallObjectTypeIntoSystemLibrary(Source, QStringLiteral("ABDBSEP3"), false);
        InstallObjectTypeIntoSystemLibrary(Source, QStringLiteral("ABDBTARV"), false);
        QuarvoConfig->GetConfigSystem()->SystemEdit = true;
        // Without these switches the commands open no window, as
        // TheWindowsAreMadeOnlyWhileTheirSwitchesAreOn shows.
        Special().NetworkHOX = true;
        Special().NetworkTARV = true;
        DictionariesNode().Refresh(false, false);
        Master = Folder.filePath(QStringLiteral("master.sqlite"));
        // Archive is the file the selection button ends up with. A test that wants another master
        // sets it before clicking Btn_DBSelect.
        Archive = Master;
        // the message texts with their line breaks (the message dialog shows CR LF as a line feed)
        const TExecModalHandler Base = ExecModalHandler;
        // Wraps the handler in force and still passes each dialog on to it, so the base fixture's
        // handling goes on. Command windows and file dialogs are left out of the recording, since
        // their labels are no messages.
        ExecModalHandler = [this, Base](QDialog& ADialog) -> int {
            if (!dynamic_cast<TQuarvoMethodForm*>(&ADialog) && !qobject_cast<QFileDialog*>(&ADialog))
                for (QLabel* Label : ADialog.findChildren<QLabel*>())
                    if (!Label->text().isEmpty()) RawMessages << QString(Label->text()).remove(QLatin1Char('\r'));
            return Base(ADialog);
        };
    }
    // The switches belong to the global configuration and are turned off while the base fixture is
    // still up. NetworkWEKRLP is included because one test turns it on.
    void TearDown() override {
        Special().NetworkHOX = false;
        Special().NetworkTARV = false;
        Special().NetworkWEKRLP = false;
        SystemTreeCommandTest::TearDown();
    }
    static TQClass_QuarvoConfigSpecialFunctions& Special() { return *QuarvoConfig->GetConfigSpecialFunctions(); }
    TQOM_Elementar& DictionariesNode() const { return SystemNode(TQOMSY_Dictionaries::Class()); }
    QString DictionaryPath(const QString& ADescriptor) const {
        return ResolveFileCase(Syslib + ADescriptor + QStringLiteral(".QSD"));
    }
    // Gives an empty array when the file cannot be opened. Tests take the bytes before and after a
    // run to show whether a dictionary was written at all.
    QByteArray FileBytes(const QString& ADescriptor) const {
        QFile File(DictionaryPath(ADescriptor));
        return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
    }
    // Loads a new object straight from the file and goes round the registration, so a test sees
    // what was saved and not a cached copy. The caller owns the result.
    std::unique_ptr<TQClass_Dictionary> ReadBack(const QString& ADescriptor) const {
        auto Dictionary = CreateRoot<TQClass_Dictionary>();
        Dictionary->LoadQuarvoClassFromFile(DictionaryPath(ADescriptor), true);
        return Dictionary;
    }
    // GetMethodList is called first, and the node's method list is searched for the command only
    // after that.
    bool Offered(TMethodIdent AIdent) const {
        TQOM_Elementar& Node = DictionariesNode();
        Node.GetMethodList();
        const TQuarvoObjectCollection& Methods = Node.MethodList()->Methods;
        for (int k = 0; k < Methods.Count(); ++k)
            if (static_cast<const TQ3_Method*>(Methods.At(k))->MethodIdent == AIdent) return true;
        return false;
    }
    // Starts the command on the dictionaries node; the window is handed to AHandler and gone afterwards.
    template <class TForm> bool Run(TMethodIdent AIdent, const std::function<void(TForm&)>& AHandler) {
        // Stays false when the command opens no window of the type TForm, which is how a test
        // tells that a command did nothing.
        bool Shown = false;
        // The handler refers to locals of this call and is meant to run inside StartOn below. Each
        // Run sets it anew.
        OnWindow = [&](TQuarvoMethodForm& AForm) {
            auto* Form = dynamic_cast<TForm*>(&AForm);
            // A window of another type is a test failure and is cancelled, so the command can come
            // to its end.
            EXPECT_NE(Form, nullptr);
            if (!Form) return int(mrCancel);
            Shown = true;
            AHandler(*Form);
            // The window's own result decides: mrOk only when the test's clicks led to it, and
            // cancel in all other cases, such as a window still open when the handler returns.
            return Form->result() == mrOk ? int(mrOk) : int(mrCancel);
        };
        StartOn(DictionariesNode(), AIdent);
        // Frees the closed window before returning, so a test must not keep a pointer to the form
        // or its controls beyond the handler.
        FreeReleasedForms();
        return Shown;
    }
    bool RunSEP3(const std::function<void(TSEP3DictDlg&)>& AHandler) {
        return Run<TSEP3DictDlg>(TMethodIdent::CWT_SEP3Dict, AHandler);
    }
    // Entries end in the descriptor in brackets, as in "... [S3PETRO]", so the search does not
    // depend on the title before it. Without a match the current row stays as it is.
    static void Select(TQuarvoListBox& AList, const QString& ADescriptor) {
        for (int i = 0; i < AList.count(); ++i)
            if (AList.item(i)->text().endsWith(QLatin1Char('[') + ADescriptor + QLatin1Char(']')))
                AList.setCurrentRow(i);
    }

    // Path of the SQLite master in the test's folder. SetUp only names it; the file comes into
    // being when a test calls RunOnFile.
    QString Master;
    // Label texts of the message dialogs with line breaks kept, gathered over the whole test.
    // Clearing Messages does not clear this list.
    QStringList RawMessages;
};

// Follows one dictionary through the window and then checks the saved file part by part: codes,
// types, the types of each code, the tree and the parameters.
TEST_F(DictionaryComparisonTest, TheSEP3ComparisonRebuildsCodesTypesAndTreeFromTheMaster) {
    RunOnFile(Master, MasterStatements(GoodPetroRows));
    {
        // existing parameters keep their content; the cached copy is loaded before
        auto Before = ReadBack(QStringLiteral("S3PETRO"));
        // The name is written in small letters on purpose of the check at the end: FindParam must
        // find it as $TRCODE1F and the comparison must not add a second one.
        auto* Kept = Before->Params()->AddClassToCollection<TQClass_DictionaryParam>();
        Kept->SetParamName(QStringLiteral("$trcode1f"));
        Kept->SetDefaultContent(QStringLiteral("einzelne"));
        Before->SaveQuarvoClassToFile(DictionaryPath(QStringLiteral("S3PETRO")));
    }
    // Puts the dictionary into the cache first. Otherwise the later check that no cached copy is
    // left would hold even if the comparison dropped nothing.
    ASSERT_NE(QuarvoDictionaryRegistration->LoadStreamDictionary(QStringLiteral("S3PETRO")), nullptr);
    ASSERT_TRUE(Offered(TMethodIdent::CWT_SEP3Dict));
    const bool Shown = RunSEP3([&](TSEP3DictDlg& AForm) {
        EXPECT_EQ(AForm.windowTitle(), GetText(7727));
        EXPECT_EQ(AForm.Lab_DBSelect->text(), QLatin1Char('<') + GetText(2454) + QLatin1Char('>'));
        EXPECT_FALSE(AForm.BtnDoItAll->isEnabled());
        AForm.Btn_DBSelect->click();
        // An ASSERT inside the handler leaves only the handler. Run still returns true, and the
        // checks after it are carried out.
        ASSERT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(AForm.Lab_DBSelect->text(), Master);
        // the dictionaries of ABDBSEP3 that have a view; S3NOVIEW has none
        ASSERT_EQ(AForm.TabList->count(), 2);
        EXPECT_TRUE(AForm.TabList->item(0)->text().endsWith(QStringLiteral(" [S3KOERN]")));
        EXPECT_TRUE(AForm.TabList->item(1)->text().endsWith(QStringLiteral(" [S3PETRO]")));
        EXPECT_TRUE(AForm.BtnDoItAll->isEnabled());
        // Comparing everything needs only a filled list, whereas OK works on the selected
        // dictionary and stays off until there is one.
        EXPECT_FALSE(AForm.ButtonOK->isEnabled());
        Select(*AForm.TabList, QStringLiteral("S3PETRO"));
        EXPECT_TRUE(AForm.ButtonOK->isEnabled());
        // Drops what choosing the database may have reported, so the count below covers the
        // comparison alone.
        Messages.clear();
        AForm.ButtonOK->click();
        EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
        // the categories outside the object type's input categories, then the completion
        ASSERT_EQ(Messages.size(), 2) << Messages.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(Messages.last(), GetTextFmt(7728, {AForm.TabList->item(1)->text()}));
    });
    ASSERT_TRUE(Shown);
    EXPECT_EQ(QuarvoDictionaryRegistration->GetDictionaryByDescriptor(QStringLiteral("S3PETRO")), nullptr)
        << "the cached copy is dropped";

    const auto Written = ReadBack(QStringLiteral("S3PETRO"));
    // Of the eight good rows the two groups carry no code and A.B is refused, which leaves five.
    // The rows bring G, S, 0, 12, F, so the expected order also shows that the codes are sorted.
    TQClass_DictionaryCodes& Codes = *Written->Codes();
    QStringList CodeList;
    for (int i = 0; i < Codes.Count(); ++i) CodeList << Codes.Code(i)->Code();
    EXPECT_EQ(CodeList, (QStringList{"0", "12", "F", "G", "S"})) << "OLD left, A.B never taken";
    // the types of "Typen" from 1000 on, then the fixed ones
    TQClass_DictionaryTypeParams& Types = *Written->TypeParams();
    // Four rows of Typen and nine fixed types make thirteen entries.
    ASSERT_EQ(Types.Count(), 4 + 9);
    EXPECT_EQ(Types.TypeParam(0)->TypeID(), 1000u);
    EXPECT_EQ(Types.TypeParam(3)->TypeName(), QStringLiteral("Quant_M"));
    // Looked up by id, since this is one of the fixed types and not the row Farbe of the master,
    // which has the id 1002.
    const TQClass_DictionaryTypeParam* Color = Types.FindParamByID(6);
    ASSERT_NE(Color, nullptr);
    EXPECT_EQ(Color->TypeOption(), 6u);
    EXPECT_EQ(Ids(*Color->TypeTypes()->Types()), QList<quint32>{6});
    EXPECT_EQ(Ids(*Color->TypeTypes()->Transitions()), QList<quint32>{12});

    struct TCase {
        const char* Code;
        QList<quint32> Types, Transitions, Attributes;
    };
    // The expected ids follow from the rows. G has the type Boden (1000) and the further type
    // Farbe (1002) in one list, the transition Fels (1001) and the attribute Quant_M (1003). S has
    // Boden and "zahl", which is no row of Typen and resolves to 82. The code 12 ends up without
    // types although its row names Boden.
    const TCase Cases[] = {
        {"G", {1000, 1002}, {1001}, {1003}},
        {"S", {1000, 82}, {}, {}},
        {"0", {1001}, {}, {}},
        {"12", {}, {}, {}},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Code);
        const TQClass_DictionaryCode* Code = Codes.FindCode(QLatin1String(Case.Code), false);
        ASSERT_NE(Code, nullptr);
        EXPECT_EQ(Ids(*Code->CodeTypes()->Types()), Case.Types);
        EXPECT_EQ(Ids(*Code->CodeTypes()->Transitions()), Case.Transitions);
        EXPECT_EQ(Ids(*Code->CodeTypes()->Attributes()), Case.Attributes);
    }
    // G carries the attribute Quant_M and gets a number type; S has no attribute and stays at the
    // empty one.
    EXPECT_EQ(Codes.FindCode(QStringLiteral("G"), false)->TranslateNumberType(),
              TDictCodeTranslateNumberType::dctnu_Menge1);
    EXPECT_EQ(Codes.FindCode(QStringLiteral("S"), false)->TranslateNumberType(),
              TDictCodeTranslateNumberType::dctnu_Empty);
    EXPECT_EQ(Written->SEARCH_DefaultLong(QStringLiteral("G"), false), QStringLiteral("Kies"));

    // The keys give the nesting: S with 1.1.1 hangs below G with 1.1, which hangs below group 1.
    // The codes 0 and 12 have no key and are missing here although they are in the code list. The
    // blank in "BY, BW" is gone.
    EXPECT_EQ(TreeText(*Written->DictionaryTree()->RootNode()),
              QStringLiteral("<Petrography>(<Lockergestein>(G{BY,BW}(S{BY})) <Festgestein>(F))"));
    // A group comes from a row without a code, so its node has a name but no data.
    EXPECT_TRUE(Written->DictionaryTree()->RootNode()->ChildNodes()->Node(0)->NodeData().isEmpty());

    const TQClass_DictionaryParams& Params = *Written->Params();
    // The content set before the comparison survives, while the parameters that were missing get
    // their default content.
    EXPECT_EQ(Params.FindParam(QStringLiteral("$TRCODE1F"))->DefaultContent(), QStringLiteral("einzelne"));
    EXPECT_EQ(Params.FindParam(QStringLiteral("$TRCODE2F"))->DefaultContent(), QStringLiteral("mehrere"));
    EXPECT_EQ(Params.FindParam(QStringLiteral("$TRCODE5F"))->DefaultContent(), QStringLiteral("sehr viele"));
    // Five and not six: the parameter written in small letters was recognised and not added again.
    EXPECT_EQ(Params.Count(), 5);
}

// Runs both dictionaries of the list in one go. S3KOERN has only four columns, so this also shows
// that a view without the optional ones is compared and merely reported.
TEST_F(DictionaryComparisonTest, AllDictionariesAreComparedAndAViewWithoutCategoriesIsReported) {
    RunOnFile(Master, MasterStatements(GoodPetroRows));
    ASSERT_TRUE(RunSEP3([&](TSEP3DictDlg& AForm) {
        AForm.Btn_DBSelect->click();
        Messages.clear();
        AForm.BtnDoItAll->click();
        EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
        ASSERT_FALSE(Messages.isEmpty());
        // Looks into RawMessages because the exact text with its line breaks is compared. The list
        // names S3KOERN alone, since S3PETRO has the column.
        EXPECT_TRUE(
            RawMessages.contains(QStringLiteral("Folgende Wörterbücher haben keine Spalte \"Bundesland\":\n\nS3KOERN")))
            << RawMessages.join(QLatin1Char('|')).toStdString();
        // The run over all dictionaries ends with a message of its own, which names no single
        // dictionary.
        EXPECT_EQ(Messages.last(), GetText(7729));
    }));
    const auto Grain = ReadBack(QStringLiteral("S3KOERN"));
    EXPECT_EQ(Grain->Codes()->Count(), 2);
    EXPECT_EQ(Grain->SEARCH_DefaultLong(QStringLiteral("m"), false), QStringLiteral("mittel"));
    EXPECT_EQ(Grain->TypeParams()->Count(), 0) << "no SEP3 dictionary: no types";
    EXPECT_EQ(ReadBack(QStringLiteral("S3PETRO"))->Codes()->Count(), 5);
}

TEST_F(DictionaryComparisonTest, AnAccessMasterIsReadWholeAndCheckedWithoutSQL) {
    // Replaces the SQLite master before the window opens, so the same button click leads to the
    // Access file.
    Archive = MakeAccessMaster(Folder.filePath(QStringLiteral("master.mdb")));
    ASSERT_TRUE(RunSEP3([&](TSEP3DictDlg& AForm) {
        AForm.Btn_DBSelect->click();
        ASSERT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
        // A source here means that the file is read through the Access path and not through an SQL
        // driver.
        ASSERT_NE(AForm.FDatabase->AccessSource(), nullptr);
        EXPECT_EQ(AForm.TabList->count(), 2);
        AForm.BtnDoItAll->click();
        EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
    }));
    const auto Petro = ReadBack(QStringLiteral("S3PETRO"));
    // One code fewer than from the SQLite master: this file lacks the second group and with it F,
    // leaving G, S, 0 and 12. The tree below lacks Festgestein for the same reason.
    EXPECT_EQ(Petro->Codes()->Count(), 4);
    EXPECT_EQ(Ids(*Petro->Codes()->FindCode(QStringLiteral("S"), false)->CodeTypes()->Types()),
              (QList<quint32>{1000, 82}));
    EXPECT_EQ(TreeText(*Petro->DictionaryTree()->RootNode()),
              QStringLiteral("<Petrography>(<Lockergestein>(G{BY,BW}(S{BY})))"));
    EXPECT_EQ(ReadBack(QStringLiteral("S3KOERN"))->Codes()->Count(), 2);
}

// Each error stops the run at S3PETRO: S3KOERN, compared before it, stays written; S3PETRO's file is unchanged.
TEST_F(DictionaryComparisonTest, AnErrorStopsTheRunAndLeavesTheDictionaryUnwritten) {
    // One faulty master: the rows replace the good ones, and Message must occur in the single
    // error. Structure marks the case where the table itself is wrong and the error must also name
    // the odd column.
    struct TCase {
        const char* Name;
        QStringList Rows;
        QString Message;
        bool Structure = false;
    };
    // In "Fels,,Eis" the empty piece between the commas is passed over and only Eis is reported. A
    // bad further type is reported under "Typen" like a bad type. In the case of three parts the
    // row 1.1 does exist but stands after 1.1.1, and the error still calls it missing: a parent
    // has to come before its children.
    const TCase Cases[] = {
        {"unknown type",
         {PetroRow({"", "G", "Kies", "Boden, Lehm"})},
         QStringLiteral("Kürzel G -> Typen: der Eintrag \"Lehm\" ist ungültig!")},
        {"unknown further type",
         {PetroRow({"", "G", "Kies", "Boden", "", "", "Ton"})},
         QStringLiteral("Kürzel G -> Typen: der Eintrag \"Ton\" ist ungültig!")},
        {"unknown transition",
         {PetroRow({"", "G", "Kies", "Boden", "", "Fels,,Eis"})},
         QStringLiteral("Kürzel G -> Übergänge: der Eintrag \"Eis\" ist ungültig!")},
        {"unknown attribute",
         {PetroRow({"", "G", "Kies", "Boden", "Quant_X"})},
         QStringLiteral("Kürzel G -> Attribute: der Eintrag \"Quant_X\" ist ungültig!")},
        {"three parts without the first two",
         {PetroRow({"1", "", "Lockergestein"}), PetroRow({"1.1.1", "G", "Kies", "Boden"}),
          PetroRow({"1.1", "S", "Sand", "Boden"})},
         QStringLiteral("ParentNode mit der ID: 1.1 für ID: 1.1.1 nicht gefunden!")},
        {"wrong column",
         {QStringLiteral("DROP TABLE S3PETRO"),
          QStringLiteral("CREATE TABLE S3PETRO (Dictionary VARCHAR(50), ZS VARCHAR(50), Kurz VARCHAR(50), "
                         "Klartext VARCHAR(50), Typen VARCHAR(50), Attribute VARCHAR(50), Uebergang VARCHAR(50))")},
         GetTextFmt(1892, {QStringLiteral("S3PETRO")}),
         true},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        // Each case builds its master from nothing, as the CREATE TABLE statements would fail on
        // the tables of the case before.
        QFile::remove(Master);
        RunOnFile(Master, MasterStatements(Case.Rows));
        // The state before the run, taken anew for each case because S3KOERN is really rewritten
        // by it.
        const QByteArray Petro = FileBytes(QStringLiteral("S3PETRO"));
        const QByteArray Grain = FileBytes(QStringLiteral("S3KOERN"));
        Errors.clear();
        ASSERT_TRUE(RunSEP3([&](TSEP3DictDlg& AForm) {
            AForm.Btn_DBSelect->click();
            ASSERT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
            Messages.clear();
            AForm.BtnDoItAll->click();
            EXPECT_TRUE(Messages.isEmpty()) << "no completion after an error";
        }));
        // Exactly one error: the run ends there and does not go on to report further rows.
        ASSERT_EQ(Errors.size(), 1);
        EXPECT_TRUE(Errors.first().contains(Case.Message)) << Errors.first().toStdString();
        EXPECT_EQ(FileBytes(QStringLiteral("S3PETRO")), Petro);
        // S3KOERN stands before S3PETRO in the list, so it is already saved when the error comes
        // up. There is no rollback over the whole run.
        EXPECT_NE(FileBytes(QStringLiteral("S3KOERN")), Grain) << "compared before the error";
        if (Case.Structure) {
            EXPECT_TRUE(Errors.first().contains(QStringLiteral("Kurz")));
        }
        // the grain dictionary back as it was, for the next case
        QFile Restore(DictionaryPath(QStringLiteral("S3KOERN")));
        // The file object goes out of scope with this pass of the loop, which writes out and
        // closes the file before the next case reads its bytes.
        ASSERT_TRUE(Restore.open(QIODevice::WriteOnly | QIODevice::Truncate));
        Restore.write(Grain);
    }
}

// Choosing the master is where these files are turned down, before any dictionary is touched. All
// cases go through one window, so a refusal must also leave it ready for the next choice.
TEST_F(DictionaryComparisonTest, AMasterThatCannotBeUsedIsRefusedWhenChosen) {
    const QString Missing = Folder.filePath(QStringLiteral("missing.mdb"));
    const QString Damaged = Folder.filePath(QStringLiteral("damaged.mdb"));
    {
        // The file exists but holds 4096 equal bytes, so it fails on reading and not on being
        // absent. The block closes it before it is used as a master.
        QFile File(Damaged);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(QByteArray(4096, '\x5a'));
    }
    const QString NoTypes = Folder.filePath(QStringLiteral("notypes.sqlite"));
    // Has a view for a dictionary but no Typen, so the error must be about the missing types.
    RunOnFile(NoTypes, {QStringLiteral("CREATE TABLE S3PETRO ") + SEP3Columns});
    const QString NoViews = Folder.filePath(QStringLiteral("noviews.sqlite"));
    // The table is called "typen" in small letters, and the expected error is the one about the
    // views: the check for Typen is passed whatever the case of the name.
    RunOnFile(NoViews, {QStringLiteral("CREATE TABLE typen (ID VARCHAR(50), Name VARCHAR(50))"),
                        QStringLiteral("CREATE TABLE S3NOVIEW ") + SEP3Columns});
    // Cause is a second text expected in the same error; it is left empty where only the main
    // message is checked.
    struct TCase {
        QString File;
        QString Message;
        QString Cause;
    };
    const TCase Cases[] = {
        // a missing file is named as missing, one that does not read is refused as the driver that cannot read it
        {Missing, GetTextFmt(1044, {Missing}), GetTextFmt(3692, {Missing})},
        {Damaged, GetTextFmt(1044, {Damaged}), GetTextFmt(2060, {QStringLiteral("MSAcc")})},
        {Folder.filePath(QStringLiteral("missing.sqlite")),
         GetTextFmt(1044, {Folder.filePath(QStringLiteral("missing.sqlite"))}), QString()},
        {NoTypes, QStringLiteral("Der View 'Typen' existiert nicht in der Datenbank!"), QString()},
        // S3NOVIEW is registered as a database dictionary below
        {NoViews, QStringLiteral("In der Datenbank befindet sich kein View für die Aktualisierung der Wörterbücher!"),
         QString()},
    };
    // With this mark S3NOVIEW no longer counts as a dictionary to compare, so the table of that
    // name in NoViews does not help and the master is refused for having no view.
    QuarvoDictionaryRegistration->GetRegistrationItemByDescriptor(QStringLiteral("S3NOVIEW"))
        ->SetIsDatabaseDictionary(true);
    ASSERT_TRUE(RunSEP3([&](TSEP3DictDlg& AForm) {
        for (const TCase& Case : Cases) {
            SCOPED_TRACE(Case.File.toStdString());
            Errors.clear();
            Archive = Case.File;
            AForm.Btn_DBSelect->click();
            ASSERT_EQ(Errors.size(), 1);
            EXPECT_TRUE(Errors.first().contains(Case.Message)) << Errors.first().toStdString();
            if (!Case.Cause.isEmpty()) {
                EXPECT_TRUE(Errors.first().contains(Case.Cause)) << Errors.first().toStdString();
            }
            // After a refusal the window offers nothing to compare: the list is empty and the
            // button for all dictionaries is off.
            EXPECT_EQ(AForm.TabList->count(), 0);
            EXPECT_FALSE(AForm.BtnDoItAll->isEnabled());
        }
    }));
    // SQLite creates a missing file when it is opened for writing, so the existence has to be
    // checked before opening.
    EXPECT_FALSE(QFileInfo::exists(Folder.filePath(QStringLiteral("missing.sqlite")))) << "nothing is created";
}

TEST_F(DictionaryComparisonTest, TheWindowsAreMadeOnlyWhileTheirSwitchesAreOn) {
    Special().NetworkHOX = false;
    Special().NetworkTARV = false;
    // Run returns false because no window ever reached its handler; the empty handlers would check
    // nothing anyway.
    EXPECT_FALSE(Run<TSEP3DictDlg>(TMethodIdent::CWT_SEP3Dict, [](TSEP3DictDlg&) {}));
    EXPECT_FALSE(Run<TTARVDictDlg>(TMethodIdent::CWT_TARVDict, [](TTARVDictDlg&) {}));
    // NetworkTARV is still off here, so this switch alone is enough for the agency window.
    Special().NetworkWEKRLP = true;
    EXPECT_TRUE(Run<TTARVDictDlg>(TMethodIdent::CWT_TARVDict,
                                  [](TTARVDictDlg& AForm) { EXPECT_EQ(AForm.windowTitle(), GetText(2627)); }));
}

// ---- the agency comparison from the code table of the open database

class AgencyDictionaryComparisonTest : public DictionaryComparisonTest {
protected:
    // The number of a row is the key of its dictionary: 30100 goes to BL30100, 30250 to BL30250,
    // and 99 belongs to neither. GR is inserted before BA but has the higher FOLGE, so only
    // sorting gives the order BA, GR. GR1 names GR as its parent in VATER.
    void SetUp() override {
        DictionaryComparisonTest::SetUp();
        Table({QStringLiteral("(30100,'GR','Gr','Granit','',2,1)"), QStringLiteral("(30100,'BA','Ba','Basalt','',1,1)"),
               QStringLiteral("(30100,'GR1','Gr1','Granit, fein','GR',1,2)"),
               QStringLiteral("(30250,'S','S','Sued','',1,1)"), QStringLiteral("(99,'ZZ','Z','Fremd','',1,1)")});
    }
    // Drops the table first, so a test can call this again to replace the rows of SetUp. It writes
    // to the database file over a connection of its own, next to the one the program has open.
    void Table(const QStringList& ARows) {
        QStringList Statements{
            QStringLiteral("DROP TABLE IF EXISTS CODETAB"),
            QStringLiteral("CREATE TABLE CODETAB (MDEFID INTEGER, BID VARCHAR(20), KURZ VARCHAR(20), "
                           "LANG VARCHAR(50), VATER VARCHAR(20), FOLGE INTEGER, RANG INTEGER)")};
        for (const QString& Row : ARows) Statements << QStringLiteral("INSERT INTO CODETAB VALUES ") + Row;
        RunOnFile(DatabaseFile, Statements);
    }
    // Chooses the database and the code table in the window.
    static void ChooseTable(TTARVDictDlg& AForm) {
        // The fixture offers one database. The click handler is called directly after the
        // selection, and QuellDB is set once it has run; the table list is searched only then.
        ASSERT_EQ(AForm.DBListView->ItemCount(), 1);
        AForm.DBListView->SetCurrentNode(AForm.DBListView->Item(0));
        AForm.DBListViewClick();
        ASSERT_NE(AForm.QuellDB, nullptr);
        EXPECT_FALSE(AForm.ButtonOK->isEnabled());
        // Exact match, as the database may hold other tables whose names contain this one.
        const QList<QListWidgetItem*> Found = AForm.TabList->findItems(QStringLiteral("CODETAB"), Qt::MatchExactly);
        ASSERT_EQ(Found.size(), 1);
        AForm.TabList->setCurrentItem(Found.first());
        EXPECT_TRUE(AForm.ButtonOK->isEnabled());
    }
    bool RunAgency(const std::function<void(TTARVDictDlg&)>& AHandler) {
        return Run<TTARVDictDlg>(TMethodIdent::CWT_TARVDict, AHandler);
    }
};

TEST_F(AgencyDictionaryComparisonTest, EachDictionaryTakesTheRowsOfItsKeyInRankOrder) {
    // Fills the cache, so the check after the run can show that the old copy was dropped.
    ASSERT_NE(QuarvoDictionaryRegistration->LoadStreamDictionary(QStringLiteral("BL30100")), nullptr);
    ASSERT_TRUE(Offered(TMethodIdent::CWT_TARVDict));
    ASSERT_TRUE(RunAgency([&](TTARVDictDlg& AForm) {
        ChooseTable(AForm);
        Messages.clear();
        AForm.ButtonOK->click();
        EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(Messages, QStringList{GetText(2629)});
        EXPECT_EQ(AForm.result(), int(mrOk));
    }));
    EXPECT_EQ(QuarvoDictionaryRegistration->GetDictionaryByDescriptor(QStringLiteral("BL30100")), nullptr);
    const auto Rock = ReadBack(QStringLiteral("BL30100"));
    // GR, BA and GR1 are the three rows with the key 30100. The checks below show that the old
    // code OLD is gone and that ZZ of the key 99 was not taken in.
    EXPECT_EQ(Rock->Codes()->Count(), 3);
    EXPECT_EQ(Rock->SEARCH_DefaultLong(QStringLiteral("GR1"), false), QStringLiteral("Granit, fein"));
    // The norm text comes from KURZ, here Gr1, whereas the code comes from BID and the long text
    // from LANG.
    EXPECT_EQ(Rock->DefaultNormText(QStringLiteral("GR1")), QStringLiteral("Gr1"));
    EXPECT_FALSE(Rock->SEARCH_CODEExists(QStringLiteral("OLD")));
    EXPECT_FALSE(Rock->SEARCH_CODEExists(QStringLiteral("ZZ")));
    EXPECT_EQ(TreeText(*Rock->DictionaryTree()->RootNode()), QStringLiteral("<Rock>(BA GR(GR1))"));
    const auto Area = ReadBack(QStringLiteral("BL30250"));
    EXPECT_EQ(Area->Codes()->Count(), 1);
    EXPECT_TRUE(Area->SEARCH_CODEExists(QStringLiteral("S")));
    EXPECT_TRUE(Database().QDODatabase()->IsOpen()) << "the object manager shows the database: it stays open";
}

// An Access source runs no SQL: the whole table is read, sorted in memory and cut to the rows of the key.
TEST_F(AgencyDictionaryComparisonTest, AnAccessSourceIsFilteredInMemory) {
    // A database object made for this test alone and connected to the Access file; it is not
    // chosen through the window.
    auto Source = CreateRoot<TQClass_Database>();
    Source->INIT_CreatePhysicalLink(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("Codes"));
    Source->Connection().QDO_OpenMSAccessDataBase(MakeAccessMaster(Folder.filePath(QStringLiteral("codes.mdb"))));
    auto Rock = ReadBack(QStringLiteral("BL30100"));
    {
        // The window is built without being shown, because only its refresh method is needed.
        // Nothing is saved, and the checks look at the dictionary in memory.
        TTARVDictDlg Form(nullptr);
        Form.QuellDB = Source.get();
        Form.RefreshDictionaryFromTable(*Rock, QStringLiteral("CODETAB"));
        // The form only borrowed the database, which Source owns, so the pointer is taken back
        // before the form goes.
        Form.QuellDB = nullptr;
    }
    EXPECT_EQ(Rock->Codes()->Count(), 3);
    EXPECT_FALSE(Rock->SEARCH_CODEExists(QStringLiteral("ZZ")));
    EXPECT_EQ(Rock->DefaultNormText(QStringLiteral("BA")), QStringLiteral("Ba"));
    EXPECT_EQ(TreeText(*Rock->DictionaryTree()->RootNode()), QStringLiteral("<Rock>(BA GR(GR1))"));
}

TEST_F(AgencyDictionaryComparisonTest, AMissingParentOrAKeyThatIsNoNumberStopsTheDictionary) {
    // XX names the parent NOPE, which no row has. The row for 30250 is sound, so BL30250 stays
    // unchanged only because the run stops before it.
    Table({QStringLiteral("(30100,'BA','Ba','Basalt','',1,1)"),
           QStringLiteral("(30100,'XX','X','Unbekannt','NOPE',2,1)"), QStringLiteral("(30250,'S','S','Sued','',1,1)")});
    const QByteArray Rock = FileBytes(QStringLiteral("BL30100"));
    const QByteArray Area = FileBytes(QStringLiteral("BL30250"));
    ASSERT_TRUE(RunAgency([&](TTARVDictDlg& AForm) {
        ChooseTable(AForm);
        Messages.clear();
        AForm.ButtonOK->click();
        ASSERT_EQ(Errors.size(), 1);
        EXPECT_TRUE(Errors.first().contains(QStringLiteral("ParentNode mit der ID: NOPE für ID: XX nicht gefunden!")))
            << Errors.first().toStdString();
        EXPECT_TRUE(Messages.isEmpty());
        EXPECT_NE(AForm.result(), int(mrOk)) << "the window stays open";
        // a descriptor whose key is no integer: nothing of it reaches SQL
        auto Odd = CreateRoot<TQClass_Dictionary>();
        // Behind BL the descriptor must hold an integer, which serves as the key of the rows. This
        // one starts with a digit but goes on with text, so a conversion that stops at the first
        // odd character would let it through.
        Odd->PrepareEmptyDictionary(QStringLiteral("BL1 OR 1=1"), QStringLiteral("Odd"), QStringLiteral(","), 0, 5);
        try {
            AForm.RefreshDictionaryFromTable(*Odd, QStringLiteral("CODETAB"));
            ADD_FAILURE() << "no error";
        } catch (const std::exception& E) {
            // The error names the whole descriptor, so the user can tell which dictionary is
            // meant.
            EXPECT_TRUE(QString::fromUtf8(E.what()).contains(QStringLiteral("BL1 OR 1=1"))) << E.what();
        }
        EXPECT_EQ(Odd->Codes()->Count(), 1) << "the dictionary is left as it was";
    }));
    // The dictionary with the bad parent is not saved in part either: BA comes before XX in the
    // order and still does not reach the file.
    EXPECT_EQ(FileBytes(QStringLiteral("BL30100")), Rock);
    EXPECT_EQ(FileBytes(QStringLiteral("BL30250")), Area) << "the run ended at the first dictionary";
}

} // namespace
