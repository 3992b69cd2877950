// The measurement description of the default system library, loaded by the system-library loader.
#include "base/QuarvoTexts.h"
#include "core/TQClass_QuarvoTree.h"
#include "core/TQClass_StringList.h"
#include "core/TTQ_ValidInfo.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "support/SystemLibraryFixture.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_SystemStructures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace quarvo;

namespace {

// A file that cannot be opened gives an empty array, the same result as an empty file, so the
// return value alone does not tell the two apart.
QByteArray Bytes(const QString& APath) {
    QFile file(APath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The folders and the loading come from the base fixture. Each test calls LoadSystemLibrary(false)
// before it touches the global QuarvoMeasurementDescription and asserts that the pointer is set,
// since the dereference that follows would otherwise end the whole test program instead of failing
// one test.
class MeasurementSystemLibraryTest : public test::SystemLibraryTest {
protected:
    // Writes the text as the file (folders made as needed).
    static void WriteSource(const QString& AFileName, const QByteArray& AText) {
        // QFile creates a missing file but no missing folder, so the folder part of the path has
        // to exist before the open.
        QDir().mkpath(QFileInfo(AFileName).absolutePath());
        QFile file(AFileName);
        // ASSERT_TRUE works here because the function returns void. A failure leaves this helper
        // only; the calling test is marked as failed but goes on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The destructor of the local QFile flushes and closes it on return, so a reader that
        // opens the path afterwards sees the whole text.
        file.write(AText);
    }
};

// Loads the generated library, spot-checks values that come from different levels of the
// description, validates the data types and then saves to a second folder to compare the bytes.
TEST_F(MeasurementSystemLibraryTest, TheLoaderReadsTheDefaultDescriptionAndSavingWritesTheSameBytes) {
    LoadSystemLibrary(false);
    ASSERT_NE(QuarvoMeasurementDescription, nullptr);
    TQClass_MeasurementDescription& description = *QuarvoMeasurementDescription;
    TStringList descriptors;
    // The COMPLEX list also takes in sub data types: QGO belongs to a group inside QGW and appears
    // directly after it. The expected text therefore fixes the order as well as the set.
    description.DATATYPE_COMPLEX_GetList(descriptors);
    EXPECT_EQ(descriptors.CommaText(), QStringLiteral("GWL,QGW,QGO,SIX,WCL,WQF,G78"));
    // Text() closes every entry with a carriage return and line feed, the last one included, hence
    // the trailing pair in the expected string.
    EXPECT_EQ(description.InvTypes()->FindInvType(QStringLiteral("PRB"))->DataTypes()->Text(),
              QStringLiteral("SIX\r\nG78\r\n"));

    const TQClass_MeasurementDataType& levels = *description.DATATYPE_ROOT_FindDataType(QStringLiteral("GWL"));
    EXPECT_TRUE(levels.INFO_UseTimeStamp());
    EXPECT_TRUE(description.DATATYPE_ROOT_FindDataType(QStringLiteral("WCL"))->Option_LDM());
    EXPECT_TRUE(description.DATATYPE_ROOT_FindDataType(QStringLiteral("WCL"))->Option_ExtendedParameters());
    EXPECT_TRUE(description.DATATYPE_ROOT_FindDataType(QStringLiteral("SIX"))->Option_WithoutTime());
    EXPECT_EQ(levels.MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("DEPTHW"))->Param_ID(), 50001u);
    EXPECT_EQ(description.DATATYPE_ROOT_FindDataType(QStringLiteral("SIX"))
                  ->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("RHOBULK"))
                  ->Field_Unit(),
              QStringLiteral("g/cm³"));

    // The system structures are created ahead of the loop so that both checks on each data type
    // run with them in place.
    CreateSystemStructures();
    // This walks the description's own collection. QGO is held by a group under QGW, so it is not
    // an entry of this loop.
    for (int i = 0; i < description.DataTypes()->Count(); ++i) {
        TQClass_MeasurementDataType& type = *description.DataTypes()->DataType(i);
        // A fresh info for each data type keeps the message printed on failure from being one left
        // by an earlier pass.
        TTQ_ValidInfo info;
        EXPECT_TRUE(type.ClassIsValid(nullptr, info)) << type.Descriptor() << ": " << info.ErrorMessage;
        EXPECT_NO_THROW(type.COMPLEX_CheckBasicDataTypeDefs()) << type.Descriptor();
    }

    // Paths are joined by plain concatenation, so the folder text needs its closing slash; without
    // it the file name below would run into the folder name.
    const QString again = SyslibFolder + QStringLiteral("AGAIN/");
    ASSERT_TRUE(QDir().mkpath(again));
    description.DESCRIPTION_SaveToFolder(again);
    // Comparing bytes catches whatever loading drops or saving reorders, including fields that no
    // expectation above looks at.
    EXPECT_EQ(Bytes(again + QStringLiteral("INVDEF.SYS")), Bytes(SyslibFolder + QStringLiteral("INVDEF.SYS")));
}

// Follows the data type WCL from the investigation type FIL that lists it to its one measuring
// program, and validates that program both alone and as part of its collection.
TEST_F(MeasurementSystemLibraryTest, TheWellScreenCarriesTheLaboratoryChemistryWithItsStandardProgram) {
    LoadSystemLibrary(false);
    ASSERT_NE(QuarvoMeasurementDescription, nullptr);
    const TQClass_MeasurementInvTypes& invTypes = *QuarvoMeasurementDescription->InvTypes();
    // The descriptor is given in lower case on purpose: the library has FIL, so this passes only
    // if the lookup ignores case.
    EXPECT_TRUE(invTypes.InvTypeHasDataType(QStringLiteral("fil"), QStringLiteral("WCL")));
    // The flag selects between two numbers kept for the same investigation type: false gives 8 and
    // true gives 31. Checking both shows that they are not mixed up.
    EXPECT_EQ(invTypes.GetRegTabType(QStringLiteral("FIL"), false), 8);
    EXPECT_EQ(invTypes.GetRegTabType(QStringLiteral("FIL"), true), 31);

    TQClass_MesPrograms& programs = *QuarvoMeasurementDescription->DATATYPE_ROOT_FindDataType(QStringLiteral("WCL"))->MesPrograms();
    // Program(0) is dereferenced next, so an empty collection has to stop the test here.
    ASSERT_EQ(programs.Count(), 1);
    TQClass_MesProgram& standard = *programs.Program(0);
    EXPECT_TRUE(standard.Standard());
    EXPECT_EQ(standard.FieldList()->Text(), QStringLiteral("CA\r\nMG\r\nNA\r\n"));
    TTQ_ValidInfo info;
    EXPECT_TRUE(standard.ClassIsValid(&standard, info)) << info.ErrorMessage;
    EXPECT_TRUE(programs.ClassIsValid(&programs, info)) << info.ErrorMessage;
}

// Goes down through QGW level by level: its parameter groups, the nested data type QGO, the links
// from the well screen, and the measuring program whose field names must point back to parameters
// of QGW.
TEST_F(MeasurementSystemLibraryTest, TheGroundwaterAnalysisHasShortParameterGroupsAndASubDataTypeOnTheWellScreen) {
    LoadSystemLibrary(false);
    ASSERT_NE(QuarvoMeasurementDescription, nullptr);
    TQClass_MeasurementDescription& description = *QuarvoMeasurementDescription;
    TQClass_MeasurementDataType* analysis = description.DATATYPE_ROOT_FindDataType(QStringLiteral("QGW"));
    ASSERT_NE(analysis, nullptr);

    // three parameter groups with descriptors of at most three characters, numeric parameters with units
    const TQClass_MeasurementParameterGroups& groups = *analysis->MeasurementParameterGroups();
    ASSERT_EQ(groups.Count(), 3);
    for (int g = 0; g < groups.Count(); ++g) {
        TQClass_MeasurementParameterGroup& group = *groups.Group(g);
        EXPECT_LE(group.Descriptor().size(), 3) << group.Descriptor();
        TTQ_ValidInfo info;
        EXPECT_TRUE(group.ClassIsValid(nullptr, info))
            << group.Descriptor() << ": " << info.ErrorMessage;
        const TQClass_FieldDefs& parameters = *group.ParamDefs();
        // An empty group would skip the inner loop and pass without one parameter having been
        // looked at, so the count is asserted first.
        ASSERT_GT(parameters.Count(), 0) << group.Descriptor();
        for (int p = 0; p < parameters.Count(); ++p) {
            const TQClass_FieldDef& parameter = *parameters.FieldDef(p);
            EXPECT_EQ(parameter.Field_Type(), QStringLiteral("N")) << parameter.Field_Name();
            EXPECT_FALSE(parameter.Field_Unit().isEmpty()) << parameter.Field_Name();
        }
    }

    // one data-type group holding one sub data type; the well screen lists both
    ASSERT_EQ(analysis->MeasurementDataTypeGroups()->Count(), 1);
    const TQClass_MeasurementDataTypeGroup& group = *analysis->MeasurementDataTypeGroups()->Group(0);
    // The length is that of a GUID in braces: 32 hexadecimal digits, 4 hyphens and 2 braces make
    // 38 characters.
    EXPECT_EQ(group.GUID().size(), 38);
    ASSERT_EQ(group.MeasurementDataTypes()->Count(), 1);
    TQClass_MeasurementDataType* sub = group.MeasurementDataTypes()->DataType(0);
    // Pointers are compared, not contents: the COMPLEX search descends into the groups and must
    // return the very object held there, not an equal one.
    EXPECT_EQ(description.DATATYPE_COMPLEX_FindDataType(QStringLiteral("QGO")), sub);
    // The parent is the data type QGW, although a data type group lies between the two in the
    // ownership chain.
    EXPECT_EQ(sub->INFO_GetParentDataType(), analysis);
    const TQClass_MeasurementInvTypes& invTypes = *description.InvTypes();
    EXPECT_TRUE(invTypes.InvTypeHasDataType(QStringLiteral("FIL"), QStringLiteral("QGW")));
    EXPECT_TRUE(invTypes.InvTypeHasDataType(QStringLiteral("FIL"), QStringLiteral("QGO")));
    EXPECT_EQ(invTypes.GetRegTabType(QStringLiteral("FIL"), false), 8);

    // the standard program measures three of the parameters
    TQClass_MesPrograms& programs = *analysis->MesPrograms();
    ASSERT_EQ(programs.Count(), 1);
    TQClass_MesProgram& standard = *programs.Program(0);
    EXPECT_TRUE(standard.Standard());
    // The loop below uses the fixed bound 3, so the count is asserted before GetString(i) is
    // called for 0 to 2.
    ASSERT_EQ(standard.FieldList()->Count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(analysis->MESPARAM_DATTYPE_FindFieldDef(standard.FieldList()->GetString(i)), nullptr) << i;
    TTQ_ValidInfo info;
    EXPECT_TRUE(standard.ClassIsValid(&standard, info)) << info.ErrorMessage;
}

// Assigns one dictionary to parameters of two data types, then reads its usage in three ways: as a
// tree, as a yes or no answer, and through the registration's own question before an item is
// deleted.
TEST_F(MeasurementSystemLibraryTest, ADictionaryIsUsedByObjectTypesAndByDataTypesSortedByName) {
    LoadSystemLibrary(false);
    ASSERT_NE(QuarvoMeasurementDescription, nullptr);
    ASSERT_NE(QuarvoDictionaryRegistration, nullptr);
    const TQClass_MeasurementDescription& description = *QuarvoMeasurementDescription;
    TQClass_DictionaryRegistration& registration = *QuarvoDictionaryRegistration;
    // two data types use the colour dictionary: QGW before WQF in the description, WQF first by name
    for (const char* type : {"QGW", "WQF"})
        description.DATATYPE_ROOT_FindDataType(QLatin1String(type))
            ->MeasurementParameterGroups()
            ->Group(0)
            ->ParamDefs()
            ->FieldDef(0)
            ->SetField_Dic(QStringLiteral("QCOLOUR"));
    // QCOLOUR is already registered by the loaded library; the loop above changes who refers to
    // it, not the registration.
    TQClass_DictionaryRegistrationItem& colours =
        *registration.GetRegistrationItemByDescriptor(QStringLiteral("QCOLOUR"));
    // Each call fills a new tree, so the two variants cannot add to each other's nodes. Caption
    // and image index are joined into one string, such as "Groundwater analysis   [QGW] #111", and
    // one comparison then covers both.
    const auto topLevel = [&](bool AWithoutDataTypes) {
        auto tree = CreateRoot<TQClass_QuarvoTree>();
        description.DICT_DictionaryUsageTree(colours, tree.get(), AWithoutDataTypes);
        QStringList texts;
        // The walk follows siblings from the first node, so the result holds the top level and no
        // child nodes.
        for (TQClass_QuarvoTreeNode* node = tree->Items()->GetFirstNode(); node; node = node->GetNextSibling())
            texts << node->Text() + QStringLiteral(" #%1").arg(node->GetImageIndex());
        return texts;
    };
    const QStringList all = topLevel(false);
    // The indexes and mid() calls below rely on one object type followed by two data types.
    ASSERT_EQ(all.size(), 3);
    // Only the start of the caption is compared, which leaves the image index of the borehole
    // open.
    EXPECT_TRUE(all[0].startsWith(QLatin1String("Borehole   [QVBORE]"))) << all[0].toStdString();
    EXPECT_EQ(all.mid(1), QStringList({"Field water quality   [WQF] #111", "Groundwater analysis   [QGW] #111"}));
    // With the flag set the data types drop out and the borehole entry stays exactly as before,
    // image index included.
    EXPECT_EQ(topLevel(true), all.mid(0, 1));

    // used: by the object types, by the data types, by the borehole's own list; a registered dictionary that
    // nothing uses is not
    registration.AddRegistrationItem(QStringLiteral("QFREE"), QStringLiteral("Free"), QStringLiteral(","), 0, 5,
                                     QString());
    const TQClass_DictionaryRegistrationItem& weather =
        *registration.GetRegistrationItemByDescriptor(QStringLiteral("QWEATHER"));
    TQClass_DictionaryRegistrationItem& free = *registration.GetRegistrationItemByDescriptor(QStringLiteral("QFREE"));
    // This reference was taken before QFREE was added and is still used here, so growing the
    // collection must not move or replace its existing items.
    EXPECT_TRUE(description.DICT_DictionaryUsed(colours, true));
    EXPECT_TRUE(description.DICT_DictionaryUsed(weather, true));
    EXPECT_FALSE(description.DICT_DictionaryUsed(free, false));
    // The event answers the same question without a flag and must agree with the direct calls for
    // both a used and an unused dictionary.
    EXPECT_TRUE(description.GLOBAL_Event_DictionaryUsed(colours));
    EXPECT_FALSE(description.GLOBAL_Event_DictionaryUsed(free));

    // the loader lets the registration ask before it deletes an item
    QString message;
    // The refusal depends on the usage set up above: the description reports QCOLOUR as used, so
    // the registration returns false and fills the message. For QFREE no use is reported and the
    // deletion is allowed.
    EXPECT_FALSE(registration.CanDeleteCollectionItem(&colours, message));
    EXPECT_EQ(message, GetText(2059));
    EXPECT_TRUE(registration.CanDeleteCollectionItem(&free, message));
}

// One long chain in which each stage needs the one before: copy the library, build a package from
// JSON, merge it, save and reload, then remove what nothing uses. Working in COPY/ leaves the
// files in SyslibFolder as they were for this test's source.
TEST_F(MeasurementSystemLibraryTest, APackageUpdatesACopyOfTheLibraryAndUnusedDictionariesGo) {
    // a copy of the generated library becomes the system library
    const QString copy = FTempFolder.path() + QStringLiteral("/COPY/");
    ASSERT_TRUE(QDir().mkpath(copy));
    // entryList returns bare names, so the folder is put in front on both sides. Subfolders are
    // left out by the filter.
    for (const QString& name : QDir(SyslibFolder).entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(SyslibFolder + name, copy + name)) << name.toStdString();
    // The folder is switched before the load, so the description and registration in memory belong
    // to the copy that the later steps write to.
    test::UseSystemLibraryFolder(copy);
    LoadSystemLibrary(false);
    ASSERT_NE(QuarvoMeasurementDescription, nullptr);

    // the package: one new root data type on the well screen whose parameter uses one new dictionary
    const QString sources = FTempFolder.path() + QStringLiteral("/PKGSRC/");
    const QString package = FTempFolder.path() + QStringLiteral("/PKG/");
    ASSERT_TRUE(QDir().mkpath(package));
    // FIL exists in the library already and lists other data types there. This entry names QPK
    // alone, so the update has to add to the existing list; the check for QGW after the reload
    // would fail if it replaced it.
    WriteSource(sources + QStringLiteral("measurements/investigationtypes.json"),
                R"({"investigationTypes": [{"descriptor": "FIL", "register": 2,
                    "names": {"en": "Well screen", "de": "Filterstrecke"}, "dataTypes": ["QPK"]}]})");
    // The sources are tied together by descriptors: FIL lists QPK, the parameter PUMP of QPK names
    // QPUMP, and the dictionary source defines QPUMP. A change to one of these names has to be
    // made in all places.
    WriteSource(sources + QStringLiteral("measurements/QPK.json"),
                R"({"descriptor": "QPK", "guid": "{0C3E2B1A-4D5F-4A6B-8C7D-9E0F1A2B3C4D}", "options": [],
                    "names": {"en": "Pumping test", "de": "Pumpversuch"},
                    "groups": [{"descriptor": "PMP", "options": [0], "names": {"en": "Pumping", "de": "Pumpen"},
                                "parameters": [
                        {"name": "RATE", "type": "N", "length": 20, "decimals": 4, "options": 0,
                         "en": "Pumping rate", "de": "Förderrate", "unit": "l/s", "format": "8.2"},
                        {"name": "PUMP", "type": "C", "length": 20, "decimals": 0, "options": 131136,
                         "en": "Pump", "de": "Pumpe", "unit": "", "dictionary": "QPUMP"}]}]})");
    WriteSource(sources + QStringLiteral("dictionaries/QPUMP.json"),
                R"({"descriptor": "QPUMP", "names": {"en": "Pumps", "de": "Pumpen"}, "standard": 5,
                    "delimiters": ",", "options": [],
                    "codes": [{"code": "SUB", "en": "submersible pump", "de": "Unterwasserpumpe"}]})");
    // Has to run before the registration is loaded, because DICREG.SYS in the package folder is
    // read a few steps further down. The measurements, in contrast, go straight from the sources
    // into an object in memory.
    GenerateDictionaries(sources, package);
    auto source = CreateRoot<TQClass_MeasurementDescription>();
    AddMeasurementsFromSources(*source, sources);
    auto sourceRegistration = CreateRoot<TQClass_DictionaryRegistration>();
    sourceRegistration->LoadQuarvoClassFromFile(package + QStringLiteral("DICREG.SYS"), true);

    // Both sides are passed in: the package's description, registration and folder, and the
    // registration and folder of the library that receives them. The dictionary file and
    // DICREG.SYS are in the copy after this call; the description is saved separately below.
    QuarvoMeasurementDescription->DESCRIPTION_SYSTEM_Update(*source, *sourceRegistration,
                                                            *QuarvoDictionaryRegistration, package, copy, false);
    EXPECT_TRUE(QFile::exists(copy + QStringLiteral("QPUMP.QSD")));
    // A second registration is read from the disk, so the checks show what was written and not
    // merely what the global registration holds in memory.
    auto written = CreateRoot<TQClass_DictionaryRegistration>();
    written->LoadQuarvoClassFromFile(copy + QStringLiteral("DICREG.SYS"), true);
    EXPECT_TRUE(written->HasRegistrationItem(QStringLiteral("QPUMP")));
    EXPECT_TRUE(written->HasRegistrationItem(QStringLiteral("QSOIL"))) << "the library's items stay";

    // saved and loaded afresh: the well screen carries the new data type
    QuarvoMeasurementDescription->DESCRIPTION_SaveToFolder(copy);
    // Pointers and references into the old library end here. For that reason the registration is
    // fetched from its global again after the reload, and the new data type is looked up afresh.
    FreeSystemLibrary();
    LoadSystemLibrary(false);
    ASSERT_NE(QuarvoMeasurementDescription, nullptr);
    const TQClass_MeasurementDataType* pumping = QuarvoMeasurementDescription->DATATYPE_ROOT_FindDataType(QStringLiteral("QPK"));
    ASSERT_NE(pumping, nullptr);
    EXPECT_EQ(pumping->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("PUMP"))->Field_Dic(), QStringLiteral("QPUMP"));
    EXPECT_TRUE(QuarvoMeasurementDescription->InvTypes()->InvTypeHasDataType(QStringLiteral("FIL"), QStringLiteral("QPK")));
    EXPECT_TRUE(QuarvoMeasurementDescription->InvTypes()->InvTypeHasDataType(QStringLiteral("FIL"), QStringLiteral("QGW")));

    // a registered dictionary that nothing uses goes with its file; "../x" names no file of the library
    TQClass_DictionaryRegistration& registration = *QuarvoDictionaryRegistration;
    ASSERT_TRUE(QFile::copy(copy + QStringLiteral("QPUMP.QSD"), copy + QStringLiteral("QSPARE.QSD")));
    // COPY/ lies directly under the temporary folder, so copy + "../x" + ".QSD" would lead to this
    // very file. It is put there as the thing that a removal by simple concatenation would hit.
    ASSERT_TRUE(QFile::copy(copy + QStringLiteral("QPUMP.QSD"), FTempFolder.path() + QStringLiteral("/x.QSD")));
    registration.AddRegistrationItem(QStringLiteral("QSPARE"), QStringLiteral("Spare"), QStringLiteral(","), 0, 5,
                                     QString());
    registration.AddRegistrationItem(QStringLiteral("../x"), QStringLiteral("Outside"), QStringLiteral(","), 0, 5,
                                     QString());
    // The descriptors are copied into a list of their own before the removal, which shrinks the
    // collection they come from.
    TStringList check;
    const TQClass_DictionaryRegistrationItems& items = *registration.RegistrationItems();
    for (int i = 0; i < items.Count(); ++i) check.Add(items.Item(i)->Descriptor());
    // The 2 stands for QSPARE and "../x", the entries just added with nothing referring to them.
    // The second counts as removed although its file stays.
    EXPECT_EQ(QuarvoMeasurementDescription->DICT_COMPLEX_RemoveUnusedDictionaries(copy, check), 2);
    EXPECT_FALSE(registration.HasRegistrationItem(QStringLiteral("QSPARE")));
    EXPECT_FALSE(QFile::exists(copy + QStringLiteral("QSPARE.QSD")));
    EXPECT_TRUE(QFile::exists(FTempFolder.path() + QStringLiteral("/x.QSD"))) << "nothing outside is deleted";
    // These are kept for different reasons: QPUMP is used by the new parameter PUMP of the
    // package, while QWEATHER is used by the borehole's own list. Registration and file are
    // checked together, as removal touches both.
    for (const char* kept : {"QPUMP", "QSOIL", "QEPSG", "QWEATHER"}) {
        EXPECT_TRUE(registration.HasRegistrationItem(QLatin1String(kept))) << kept;
        EXPECT_TRUE(QFile::exists(copy + QLatin1String(kept) + QStringLiteral(".QSD"))) << kept;
    }
}

// Covers both outcomes of adding a data type to the running system: with a writable folder it
// reaches memory and disk, with an unwritable one memory must return to its former state.
TEST_F(MeasurementSystemLibraryTest, AddingADataTypeToTheSystemSavesTheDescriptionOrTakesItBack) {
    LoadSystemLibrary(false);
    ASSERT_NE(QuarvoMeasurementDescription, nullptr);
    TQClass_MeasurementDescription& system = *QuarvoMeasurementDescription;
    auto source = CreateRoot<TQClass_MeasurementDescription>();
    // The collection of the source description creates and owns the data type; the test merely
    // keeps a pointer to it, so source has to outlive the calls below.
    auto* added = source->DataTypes()->AddClassToCollection<TQClass_MeasurementDataType>();
    added->SetDescriptor(QStringLiteral("QAD"));
    added->MeasurementParameterGroups()->AddClassToCollection<TQClass_MeasurementParameterGroup>()->SetDescriptor(
        QStringLiteral("ADG"));

    system.DATATYPE_COMPLEX_AddToSystemConfiguration(*source, *added);
    ASSERT_NE(system.DATATYPE_ROOT_FindDataType(QStringLiteral("QAD")), nullptr);
    // No save is called in this test, so finding QAD in a description read from the folder proves
    // that the add itself wrote the file.
    auto saved = CreateRoot<TQClass_MeasurementDescription>();
    saved->DESCRIPTION_LoadFromFolder(SyslibFolder);
    EXPECT_NE(saved->DATATYPE_ROOT_FindDataType(QStringLiteral("QAD")), nullptr) << "saved into the library";

    // a library folder that cannot be written: the data type is taken back and the error passes on
    added->SetDescriptor(QStringLiteral("QAE"));
    // This folder is never created, which makes saving fail. The description is already loaded, so
    // the change affects the write and not the data in memory.
    test::UseSystemLibraryFolder(FTempFolder.path() + QStringLiteral("/MISSING/FOLDER/"));
    // Taken after the first add, so the number includes QAD; the rollback must remove QAE alone.
    const int before = system.DataTypes()->Count();
    EXPECT_ANY_THROW(system.DATATYPE_COMPLEX_AddToSystemConfiguration(*source, *added));
    // The count would reveal an entry left behind under any descriptor, and the search below
    // confirms that QAE itself is gone.
    EXPECT_EQ(system.DataTypes()->Count(), before);
    EXPECT_EQ(system.DATATYPE_ROOT_FindDataType(QStringLiteral("QAE")), nullptr);
}

} // namespace
