// The input masks of the program's own system library, generated from resources/syslib/masks/ and loaded by the
// system-library loader.
#include "core/TQClass_StringList.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/QuarvoSystemLibrarySources.h"
#include "definitions/TQClass_InputMaskRegistration.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "platform/StringList.h"
#include "tables/TQClass_TableDescription.h"
#include "support/SystemLibraryFixture.h"
#include "tables/TQClass_TableStructure.h"

#include <QDir>
#include <QFile>

using namespace quarvo;

namespace {

using enum TQuarvoMaskType;

// The base fixture provides the system library in SyslibFolder. The tests change files there and
// free or alter the global objects, so each one loads the library itself.
class DefaultInputMasksTest : public test::SystemLibraryTest {};

// Gives an empty array when the file can't be opened. A caller that compares two files must first
// check that one isn't empty, or two missing files would count as equal.
QByteArray FileBytes(const QString& AFileName) {
    QFile file(AFileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST_F(DefaultInputMasksTest, LoaderReadsTheRegistrationAndTheBoreholeGetsItsPrimaryMask) {
    const QString again = FTempFolder.path() + QStringLiteral("/AGAIN/");
    // Generates the library a second time into another folder. Equal bytes show that the result
    // depends on the sources alone and not on the folder or the time of the run.
    test::GenerateDefaultSystemLibrary(again);
    for (const char* file : {"MSKREG.SYS", "QVBMGEN.QBM", "QVBMSMP.QBM"}) {
        SCOPED_TRACE(file);
        const QByteArray bytes = FileBytes(SyslibFolder + QLatin1String(file));
        ASSERT_FALSE(bytes.isEmpty());
        EXPECT_EQ(FileBytes(again + QLatin1String(file)), bytes);
    }

    LoadSystemLibrary(false);
    ASSERT_NE(QuarvoInputMaskRegistration, nullptr);
    // Loading must also have set this callback, through which the registration can ask the object
    // type definitions for a translation ID. The next check compares the two sides: the mask's ID
    // and that of the borehole it belongs to.
    ASSERT_TRUE(QuarvoInputMaskRegistration->OnGLOBAL_ObjectTypeDefinitions_MaskTranslationID);
    EXPECT_EQ(QuarvoInputMaskRegistration->FindMaskTranslationID(QStringLiteral("QVBMGEN")),
              QuarvoObjectTypeDefinitions->FindMaskTranslationID(QStringLiteral("QVBORE")));
    // No mask is named here; the option makes the registration choose the primary one from the
    // borehole's list, which must be QVBMGEN.
    TQClass_Mask* mask = QuarvoInputMaskRegistration->LoadQuarvoEditMask(QStringLiteral("QVBORE"), qmaskt_GeneralData,
                                                                         {TMaskSelectionOption::mslop_AutoSelectPrimaryMask});
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->Descriptor(), QStringLiteral("QVBMGEN"));
    EXPECT_EQ(mask->MaskType, qmaskt_GeneralData);
    ASSERT_EQ(mask->MaskPages()->Count(), 2);

    // every input field of the general-data mask is bound to the borehole's general data, every page is available
    TQClass_TableStructure* general = QuarvoObjectTypeDefinitions->FindDefinitionsCoreStructure(QStringLiteral("QVBHEAD"));
    ASSERT_NE(general, nullptr);
    for (int p = 0; p < mask->MaskPages()->Count(); ++p) {
        TQClass_MaskPage* page = mask->MaskPages()->Page(p);
        // Binds the input fields to the table's fields and has to come before the enumeration.
        page->CreateEditInfo(general);
        EXPECT_TRUE(page->MaskPageAvail);
        int bound = 0;
        TMaskItem_Edit_Enumerator edits = page->GetEnumerator();
        while (edits.MoveNext()) ++bound;
        // The fields enumerated after binding are compared with the page's own count, so a field
        // whose name the table doesn't know shows up as a difference.
        EXPECT_EQ(bound, page->EditFieldCount());
    }
    // Freeing the library must also clear the global pointer. The mask came from the registration,
    // so it isn't used after this point.
    FreeSystemLibrary();
    EXPECT_EQ(QuarvoInputMaskRegistration, nullptr);
}

TEST_F(DefaultInputMasksTest, EveryMaskSuitsTheFieldsOfItsTable) {
    LoadSystemLibrary(false);
    const struct {
        // Search is the name under which the mask list is found and Table the one its fields are
        // bound to. They differ only for the borehole: its list goes by the object type QVBORE,
        // its fields by the head table QVBHEAD.
        const char* Search;
        TQuarvoMaskType Kind;
        const char* Table;
    } masks[] = {
        {"QVBORE", qmaskt_GeneralData, "QVBHEAD"},  {"QVBWELL", qmaskt_GeneralDataWellDesign, "QVBWELL"},
        {"QVBLAYER", qmaskt_LayerData, "QVBLAYER"}, {"QVBSCRN", qmaskt_FilterData, "QVBSCRN"},
        {"QVBSMPL", qmaskt_GridData, "QVBSMPL"},
    };
    for (const auto& m : masks) {
        SCOPED_TRACE(m.Table);
        TQClass_Mask* mask = QuarvoInputMaskRegistration->LoadQuarvoEditMask(QLatin1String(m.Search), m.Kind, {});
        ASSERT_NE(mask, nullptr);
        // The descriptor is also the name of the mask's file, as in QVBMGEN.QBM, and is kept to
        // eight characters.
        EXPECT_LE(mask->Descriptor().size(), 8);
        TQClass_TableStructure* table = QuarvoObjectTypeDefinitions->FindDefinitionsCoreStructure(QLatin1String(m.Table));
        ASSERT_NE(table, nullptr);
        for (int p = 0; p < mask->MaskPages()->Count(); ++p) {
            TQClass_MaskPage* page = mask->MaskPages()->Page(p);
            // Must come before the loop below, which uses EditFieldDef of each input field without
            // a check for null.
            page->CreateEditInfo(table);
            TMaskItem_Edit_Enumerator edits = page->GetEnumerator();
            int bound = 0;
            while (edits.MoveNext()) {
                ++bound;
                const TQClass_MaskItem_Edit* edit = edits.Current();
                const TQClass_FieldDef* field = edit->EditFieldDef;
                SCOPED_TRACE(field->Field_Name());
                // The numeric type is decided first: with decimals the input needs a real-number
                // check with the same number of decimals, without them a range check. A dictionary
                // is therefore asked for only with fields that aren't numeric, and fields that
                // match no branch are free in their check.
                if (field->Field_TypeC() == QLatin1Char('N') && field->Field_Dec() > 0) {
                    EXPECT_EQ(edit->ValidationType(), TVAL_VType::VRealV);
                    EXPECT_EQ(edit->EditValidFloat()->MaxDecimals(), field->Field_Dec());
                } else if (field->Field_TypeC() == QLatin1Char('N')) {
                    EXPECT_EQ(edit->ValidationType(), TVAL_VType::VRangeV);
                } else if (!field->Field_Dic().isEmpty()) {
                    EXPECT_EQ(edit->ValidationType(), TVAL_VType::VDictV);
                }
            }
            EXPECT_EQ(bound, page->EditFieldCount());
        }
    }
    // the grid mask is the first of the sample table's list
    TQClass_Mask* grid = QuarvoInputMaskRegistration->TryLoadGridMask(QStringLiteral("QVBSMPL"));
    ASSERT_NE(grid, nullptr);
    EXPECT_FALSE(grid->CanScale());
}

TEST_F(DefaultInputMasksTest, DeletingAnObjectTypeFreesTheMasksOnlyItNeeded) {
    LoadSystemLibrary(false);
    // a second object type with a general-data mask, a mask of its head table and the borehole's mask in its list
    auto* sounding = QuarvoObjectTypeDefinitions->ObjectTypes()->AddClassToCollection<TQClass_ObjectType>();
    sounding->SetDescriptor(QStringLiteral("QVSOND"));
    // The head table is made known to the definitions first and then attached to the new object
    // type, which is how a mask listed under the table becomes a mask of that object type.
    QuarvoObjectTypeDefinitions->AddCoreTableStructure(QStringLiteral("QVSHEAD"))->GetDescription()->SetTab_Type(1);
    sounding->AddCoreTableDescriptor(QStringLiteral("QVSHEAD"));
    TQClass_InputMaskRegistration& registration = *QuarvoInputMaskRegistration;
    // Registers two masks and creates an empty file for each. The content doesn't matter here, as
    // the masks aren't loaded; only whether the files are deleted is checked.
    for (const char* mask : {"QVSMGEN", "QVSMHED"}) {
        auto* item = registration.RegistrationItems()->AddClassToCollection<TQClass_InputMaskRegistrationItem>();
        item->SetDescriptor(QLatin1String(mask));
        QFile file(SyslibFolder + QLatin1String(mask) + QStringLiteral(".QBM"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    registration.AddToMaskLists(QStringLiteral("QVSOND"), QStringLiteral("QVSMGEN"));
    // The borehole's mask is put in the second list too, in lower case. It must outlive the
    // deletion because the borehole still lists it.
    registration.AddToMaskLists(QStringLiteral("QVSOND"), QStringLiteral("qvbmgen"));
    registration.AddToMaskLists(QStringLiteral("QVSHEAD"), QStringLiteral("QVSMHED"));
    // GONE is neither an object type nor a table set up by this test. Its list must not keep
    // QVSMHED alive: the mask is deleted all the same and the list goes with it.
    registration.AddToMaskLists(QStringLiteral("GONE"), QStringLiteral("QVSMHED"));
    // Before the deletion the mask is needed, though no object type lists it directly: the need
    // comes from the head table of QVSOND.
    EXPECT_TRUE(QuarvoObjectTypeDefinitions->NeedMask(QStringLiteral("QVSMHED")));
    EXPECT_FALSE(QuarvoObjectTypeDefinitions->NeedMask(QStringLiteral("NOMASK")));

    QuarvoObjectTypeDefinitions->DeleteObjectTypeFromConfiguration(QStringLiteral("QVSOND"), true);
    // the masks of the second object type are gone with their files; the borehole's mask stays
    EXPECT_FALSE(QFile::exists(SyslibFolder + QStringLiteral("QVSMGEN.QBM")));
    EXPECT_FALSE(QFile::exists(SyslibFolder + QStringLiteral("QVSMHED.QBM")));
    EXPECT_TRUE(QFile::exists(SyslibFolder + QStringLiteral("QVBMGEN.QBM")));
    // The registration in memory must agree with the files: the item of the deleted mask is gone,
    // that of the shared mask is still there.
    EXPECT_EQ(registration.GetRegistrationItemByDescriptor(QStringLiteral("QVSMGEN")), nullptr);
    EXPECT_NE(registration.GetRegistrationItemByDescriptor(QStringLiteral("QVBMGEN")), nullptr);
    EXPECT_EQ(registration.FindMaskList(QStringLiteral("QVSOND")), nullptr);
    EXPECT_EQ(registration.FindMaskList(QStringLiteral("QVSHEAD")), nullptr);
    EXPECT_EQ(registration.FindMaskList(QStringLiteral("GONE")), nullptr);
    // The list of a table that has nothing to do with the deletion stays.
    EXPECT_NE(registration.FindMaskList(QStringLiteral("QVBSMPL")), nullptr);
    // MSKREG.SYS was saved with them
    auto saved = CreateRoot<TQClass_InputMaskRegistration>();
    // Read into a separate object, so the check covers what is on disk and not the registration in
    // memory, which was changed already.
    saved->LoadQuarvoClassFromFile(SyslibFolder + QStringLiteral("MSKREG.SYS"), true);
    EXPECT_EQ(saved->GetRegistrationItemByDescriptor(QStringLiteral("QVSMHED")), nullptr);
    // An item that must have stayed; without this check an empty saved registration would pass as
    // well.
    EXPECT_NE(saved->GetRegistrationItemByDescriptor(QStringLiteral("QVBMLAY")), nullptr);
}

TEST_F(DefaultInputMasksTest, DeletingWithoutRegistrationLeavesTheMasks) {
    LoadSystemLibrary(false);
    TStringList files;
    // This overload gets no registration, so it can't tell which masks have become free: it lists
    // no mask file and leaves the mask lists as they are.
    QuarvoObjectTypeDefinitions->DeleteObjectTypeFromDefinitions(QStringLiteral("QVBORE"), &files);
    for (int i = 0; i < files.Count(); ++i) EXPECT_FALSE(files[i].endsWith(QStringLiteral(".QBM"))) << files[i];
    EXPECT_NE(QuarvoInputMaskRegistration->FindMaskList(QStringLiteral("QVBORE")), nullptr);
    // with the registration every mask of the borehole is listed once, but for its general-data mask, which the
    // lists of the SEP 1 borehole and the borehole log keep
    LoadSystemLibrary(false);
    // The list is used again and still holds the files of the first deletion. The library was
    // loaded anew as well, because that deletion had already removed the borehole from the
    // definitions.
    files.Clear();
    QuarvoObjectTypeDefinitions->DeleteObjectTypeFromDefinitions(QStringLiteral("QVBORE"), QuarvoInputMaskRegistration,
                                                                 &files);
    QStringList masks;
    for (int i = 0; i < files.Count(); ++i)
        if (files[i].endsWith(QStringLiteral(".QBM"))) masks << files[i];
    // The whole list is compared, so a mask listed twice would fail, and so would the shared
    // QVBMGEN.QBM.
    EXPECT_EQ(masks, (QStringList{"QVBMFIL.QBM", "QVBMLAY.QBM", "QVBMSMP.QBM", "QVBMWEL.QBM"}));
    // Three lists remain, and the next lines name them, so the lists of the borehole and its
    // tables are gone.
    EXPECT_EQ(QuarvoInputMaskRegistration->MaskLists()->Count(), 3);
    EXPECT_NE(QuarvoInputMaskRegistration->FindMaskList(QStringLiteral("QVSEP")), nullptr);
    EXPECT_NE(QuarvoInputMaskRegistration->FindMaskList(QStringLiteral("KA5LOKAT")), nullptr);
    EXPECT_NE(QuarvoInputMaskRegistration->FindMaskList(QStringLiteral("QVDOCDS")), nullptr);
}

TEST_F(DefaultInputMasksTest, MaskSourcesThatDoNotFitTheirTableAreRefused) {
    // a copy of the sources with one input field, then one descriptor, changed
    const QString sources = FTempFolder.path() + QStringLiteral("/SOURCES");
    const QString masks = sources + QStringLiteral("/masks/");
    ASSERT_TRUE(QDir().mkpath(masks));
    ASSERT_TRUE(QDir().mkpath(sources + QStringLiteral("/objecttypes")));
    const QString origin = test::SystemLibrarySourceFolder();
    // The import filters and object types are copied unchanged, so that an error from the
    // generator can come only from the altered masks.
    ASSERT_TRUE(
        QFile::copy(origin + QStringLiteral("/importfilters.json"), sources + QStringLiteral("/importfilters.json")));
    for (const QString& name : QDir(origin + QStringLiteral("/objecttypes")).entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(origin + QStringLiteral("/objecttypes/") + name,
                                sources + QStringLiteral("/objecttypes/") + name));
    for (const QString& name : QDir(origin + QStringLiteral("/masks")).entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(origin + QStringLiteral("/masks/") + name, masks + name));
    // Replaces the text throughout the file. A failed ASSERT inside leaves only this lambda and
    // not the test. The file is closed at its end, so the generator reads the new content.
    const auto replaceIn = [](const QString& AFileName, const QByteArray& AFrom, const QByteArray& ATo) {
        QFile file(AFileName);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        QByteArray text = file.readAll();
        text.replace(AFrom, ATo);
        // After readAll the position is at the end. Cutting the file to nothing also brings the
        // position back to the start, so the new text replaces the old and a shorter text leaves
        // no remainder behind.
        file.resize(0);
        file.write(text);
    };
    // Gives the message of the exception, or an empty string if the generation succeeds. The
    // checks look for a name in the message, so a source that is wrongly accepted fails them too.
    const auto generationError = [&] {
        try {
            GenerateSystemLibrary(sources, FTempFolder.path() + QStringLiteral("/OUT"));
        } catch (const Exception& E) {
            return E.Message;
        }
        return QString();
    };
    // The well mask now asks for a field its table doesn't have. The message must name both the
    // file and the field, so that the place can be found among the sources.
    replaceIn(masks + QStringLiteral("QVBMWEL.json"), "\"WELLKIND\"", "\"NOFIELD\"");
    QString error = generationError();
    EXPECT_TRUE(error.contains(QStringLiteral("QVBMWEL.json"))) << error;
    EXPECT_TRUE(error.contains(QStringLiteral("NOFIELD"))) << error;
    // The first change is taken back before the second is made; otherwise the generator could stop
    // at the old error and the registration would go unchecked.
    replaceIn(masks + QStringLiteral("QVBMWEL.json"), "\"NOFIELD\"", "\"WELLKIND\"");
    // A descriptor with a path in it would lead out of the masks folder, so the registration
    // itself must be refused, with its file named in the message.
    replaceIn(masks + QStringLiteral("registration.json"), "\"QVBMSMP\"", "\"../QVBMSMP\"");
    error = generationError();
    EXPECT_TRUE(error.contains(QStringLiteral("registration.json"))) << error;
}
