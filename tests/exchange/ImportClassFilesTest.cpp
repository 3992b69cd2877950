// The small persisted classes of imports and exports: each written twice as a class file gives the same bytes and
// reads back equal; the defaults and load rules of the small collections.
#include "exchange/import/TQClass_DataChangeProtocol.h"
#include "exchange/import/TQClass_DatabaseObject.h"

#include "base/QuarvoTexts.h"
#include "core/TQuarvoStream.h"
#include "definitions/DefinitionsTestSupport.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "dictionaries/TQClass_DictCodeTransformer.h"
#include "dictionaries/TQClass_DictSimpleEntry.h"
#include "dictionaries/TQClass_DictionaryExport.h"
#include "logs/TQClass_DataSeqSerieParams.h"
#include "map/ui/interpolation/TQClass_CommandScript.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/ScopedValue.h"
#include "support/QuarvoTest.h"
#include "support/StreamRoundTrip.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <QFile>
#include <QTemporaryDir>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Checks that small import and export classes survive being written to a file and read back, and
// that a few collections start and load by their own rules. FilledObjects supplies one object of
// each class, FileBytes saves an object into the temporary folder and returns the bytes, and the
// first test compares these across several writings. The other tests look at defaults, at the
// parameter list that is never left empty after loading, and at local options taken from the
// global registration.
class ImportClassFilesTest : public QuarvoTest {
protected:
    // Gives empty bytes when the file cannot be opened, so a caller has to rule out an empty
    // result before it compares two of them.
    QByteArray FileBytes(TQ_Quarvo& AObject, const QString& AName) {
        const QString Path = Folder.filePath(AName);
        AObject.SaveQuarvoClassToFile(Path);
        QFile File(Path);
        return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
    }

    QTemporaryDir Folder;
};

// One object of each class, with content where the class has any.
std::vector<std::unique_ptr<TQ_Quarvo>> FilledObjects() {
    // The raw pointers used for filling stay good until the push_back, and moving the owner into
    // the list does not move the object itself.
    std::vector<std::unique_ptr<TQ_Quarvo>> Objects;
    auto Transformers = CreateRoot<TQClass_DictCodeTransformers>();
    auto* Transformer = Transformers->AddClassToCollection<TQClass_DictCodeTransformer>();
    Transformer->SetDstTabName(QStringLiteral("LAYERS"));
    auto* Dictionary =
        Transformer->DictCodeTransformDictionaries()->AddClassToCollection<TQClass_DictCodeTransformDictionary>();
    Dictionary->SetInputFieldName(QStringLiteral("PETRO"));
    Dictionary->AddSimpleTransformItem(QStringLiteral("fS"), QStringLiteral("Fine sand"));
    Objects.push_back(std::move(Transformers));

    auto Scripts = CreateRoot<TQClass_CommandScripts>();
    auto* Script = Scripts->AddClassToCollection<TQClass_CommandScript>();
    Script->SetScript(QStringLiteral("grid $FILE"));
    // Set to something other than the default, which a test below shows to be sctf_US; a value
    // lost in the file would otherwise go unnoticed.
    Script->SetCSVTempFileFormat(TSurferCSVTempFileFormat::sctf_LocalSettings);
    Objects.push_back(std::move(Scripts));

    auto Entries = CreateRoot<TQClass_DictSimpleEntrys>();
    auto* Entry = Entries->AddClassToCollection<TQClass_DictSimpleEntry>();
    Entry->SetCode(QStringLiteral("G"));
    Entry->SetLong(QStringLiteral("Gravel"));
    Entry->SetRecode(QStringLiteral("K"));
    Objects.push_back(std::move(Entries));

    auto Params = CreateRoot<TQClass_DataSeqParams>();
    // No parameter is added first, because a new list already holds one at index 0.
    Params->Param(0)->SetParamName(QStringLiteral("QC"));
    Objects.push_back(std::move(Params));

    auto Locals = CreateRoot<TQClass_DictionaryRegistrationItemLocals>();
    Locals->AddClassToCollection<TQClass_DictionaryRegistrationItemLocal>()->DRIL_LinkInfo()->SetLinkInfoBaseURL(
        QStringLiteral("https://example.org/"));
    Objects.push_back(std::move(Locals));

    auto Node = CreateRoot<TQClass_DataEditNodeInfo>();
    Node->SetNodeReadOnly(true);
    Node->SetObjectTypeDesc(QStringLiteral("QVBORE"));
    Objects.push_back(std::move(Node));

    auto Protocol = CreateRoot<TQClass_DataChangeProtocol>();
    Protocol->AddParameter(dcpType::dcpChange, QStringLiteral("pH"));
    Objects.push_back(std::move(Protocol));

    auto Snapshot = CreateRoot<TQClass_DatabaseObject>();
    Snapshot->Params()->SetProjectID(QStringLiteral("P00001"));
    auto* Table = Snapshot->DataTables()->AddClassToCollection<TQClass_Table>();
    Table->TableStructure()->GetDescription()->SetTab_Desc(QStringLiteral("LAYERS"));
    // The field has to exist before the record below can take a value at index 0.
    DefinitionsBuilder::Field(Table->TableStructure(), QStringLiteral("DEPTH"), "C", 20, 0);
    Table->TableData()->AppendRecord()->SetValue(0, QStringLiteral("1.5"));
    Objects.push_back(std::move(Snapshot));

    Objects.push_back(CreateRoot<TQClass_DictionaryExport>());
    return Objects;
}

TEST_F(ImportClassFilesTest, EachClassWrittenTwiceGivesTheSameBytesAndReadsBackEqual) {
    for (const auto& Object : FilledObjects()) {
        const QString Name = Object->ClassName();
        const QByteArray First = FileBytes(*Object, Name + QStringLiteral(".1"));
        // Without this check two failed writings would count as equal, since both would be empty.
        ASSERT_FALSE(First.isEmpty()) << Name.toStdString();
        EXPECT_EQ(FileBytes(*Object, Name + QStringLiteral(".2")), First) << Name.toStdString();
        // Made from the class of the object at hand, so one loop serves all the classes in the
        // list.
        auto Back = CreateRoot(Object->ClassType());
        Back->LoadQuarvoClassFromFile(Folder.filePath(Name + QStringLiteral(".1")), false);
        EXPECT_TRUE(Back->Compare_ClassIdenticalWith(Object.get())) << Name.toStdString();
        // Writing the loaded object a third time also catches a difference that the comparison
        // above might not look at.
        EXPECT_EQ(FileBytes(*Back, Name + QStringLiteral(".3")), First) << Name.toStdString();
    }
}

TEST_F(ImportClassFilesTest, ANewScriptIsWrittenForUnitedStatesConventions) {
    auto Script = CreateRoot<TQClass_CommandScript>();
    // Reads the stored property byte itself and not a getter, so this is the value that a new
    // script carries.
    EXPECT_EQ(Script->GetPVByte(4), quint8(TSurferCSVTempFileFormat::sctf_US));
    EXPECT_EQ(Script->GetUserClassName(), GetText(5740));
    EXPECT_EQ(CreateRoot<TQClass_DictSimpleEntrys>()->GetUserClassName(), QStringLiteral("Entries"));
}

TEST_F(ImportClassFilesTest, AParameterListAlwaysHoldsOneParameterNumberedInListOrder) {
    // Zero is the special case: an empty list is stored, yet one parameter is there after loading.
    // With 1 and 3 stored, exactly 1 and 3 come back and no extra one is added.
    for (const int Stored : {0, 1, 3}) {
        auto Params = CreateRoot<TQClass_DataSeqParams>();
        ASSERT_EQ(Params->Count(), 1) << "a new list";
        // Takes out the parameter that a new list starts with; otherwise Stored = 3 would write
        // four.
        Params->FreeAll();
        for (int i = 0; i < Stored; ++i)
            Params->AddClassToCollection<TQClass_DataSeqParam>()->SetParamName(QStringLiteral("P%1").arg(i));
        const auto Back = Reloaded(*Params);
        ASSERT_EQ(Back->Count(), std::max(Stored, 1)) << Stored;
        for (int i = 0; i < Back->Count(); ++i) {
            // The numbers start at 1 while the index starts at 0, so the third parameter, at index
            // 2, has SortID 3.
            EXPECT_EQ(Back->Param(i)->SortID, i + 1) << Stored;
            // With nothing stored, the single parameter was made by loading and has none of the
            // names given above.
            if (Stored) {
                EXPECT_EQ(Back->Param(i)->ParamName(), QStringLiteral("P%1").arg(i));
            }
        }
    }
}

TEST_F(ImportClassFilesTest, LocalOptionsFollowTheRegistrationsOrder) {
    auto Registration = CreateRoot<TQClass_DictionaryRegistration>();
    // Neither ascending nor descending, so a list that sorted its entries could not pass for one
    // that keeps the order.
    const QStringList Descriptors = {QStringLiteral("ZDIC"), QStringLiteral("ADIC"), QStringLiteral("MDIC")};
    for (const QString& Descriptor : Descriptors) {
        auto* Item = Registration->RegistrationItems()->AddClassToCollection<TQClass_DictionaryRegistrationItem>();
        Item->SetDescriptor(Descriptor);
        // The descriptor doubles as the address, which lets each local entry show which
        // registration item it came from.
        Item->DictionaryRegistrationItemLocal()->DRIL_LinkInfo()->SetLinkInfoBaseURL(Descriptor);
    }
    // Declared after Registration and so gone before it: the global pointer does not refer to the
    // test's object once that is destroyed.
    ScopedValue<TQClass_DictionaryRegistration*> Global(QuarvoDictionaryRegistration, Registration.get());
    auto Locals = CreateRoot<TQClass_DictionaryRegistrationItemLocals>();
    // Still empty although the global registration is in place; the entries come only with the
    // explicit call below.
    EXPECT_EQ(Locals->Count(), 0);
    Locals->SetFromGlobalDicReg();
    ASSERT_EQ(Locals->Count(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Locals->Entry(i)->DRIL_LinkInfo()->LinkInfoBaseURL(), Descriptors[i]) << i;
    EXPECT_EQ(Locals->GetUserClassName(), GetText(10547));
}

} // namespace
