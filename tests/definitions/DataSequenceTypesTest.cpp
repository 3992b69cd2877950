// The data-sequence types of an object type, their file and the object type's holder; the import filter's series.
#include "definitions/TQClass_DataSequenceTypes.h"
#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "definitions/TQClass_DataSeqImportFilter.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "platform/StringList.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "support/QuarvoTest.h"
#include "support/StreamRoundTrip.h"
#include "support/SystemLibraryFixture.h"
#include "tables/TQClass_FieldDef.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace quarvo;

namespace {

// The display name and description are built from the series name, "qc" giving "qc shown" and "qc
// desc", so the result of a look-up tells which entry and which of its texts was found. The GUID
// may be empty. The new type belongs to the collection; the pointer returned is only for further
// changes.
TQClass_DataSequenceType* AddType(TQClass_DataSequenceTypes* ATypes, const QString& AName, const QString& AGUID,
                                  const QStringList& ASNDNames) {
    auto* type = ATypes->AddClassToCollection<TQClass_DataSequenceType>();
    type->SetName(AName);
    type->SetDSTypeGUID(AGUID);
    for (const QString& sndName : ASNDNames) {
        auto* name = type->DataSequenceNameObjs()->AddClassToCollection<TQClass_DataSequenceNameObj>();
        name->SetSNDName(sndName);
        name->SetDisplayName(sndName + QStringLiteral(" shown"));
        name->SetParDesc(sndName + QStringLiteral(" desc"));
    }
    return type;
}

// A holder with two sounding types, one design profile type and one general data type.
std::unique_ptr<TQClass_DataSequenceTypesHolder> SampleHolder() {
    // The three collections of the holder are filled separately, with 2, 1 and 1 types. The tests
    // rely on the total of 4 and on the order within each collection.
    auto holder = CreateRoot<TQClass_DataSequenceTypesHolder>();
    AddType(holder->DataSequenceTypesCPT(), QStringLiteral("CPT"), QStringLiteral("{G-CPT}"),
            {QStringLiteral("qc"), QStringLiteral("fs")});
    AddType(holder->DataSequenceTypesCPT(), QStringLiteral("Probe"), QStringLiteral("{G-DP}"),
            {QStringLiteral("N10")});
    AddType(holder->DataSequenceTypesDP(), QStringLiteral("Profile"), QStringLiteral("{G-PRO}"),
            {QStringLiteral("XYZ")});
    AddType(holder->DataSequenceTypesGD(), QStringLiteral("General"), QStringLiteral("{G-GD}"),
            {QStringLiteral("A")});
    // Only the first sounding type gets a unit, so "MPa" in a result can come from no other type
    // of the sample.
    holder->DataSequenceTypesCPT()->DataSequenceType(0)->FieldDef()->SetField_Unit(QStringLiteral("MPa"));
    return holder;
}

// The library folder lies one level below the temporary folder, so a test can place a file beside
// it and see whether a descriptor such as "../x" gets there.
class DataSequenceTypesFileTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        ASSERT_TRUE(FTempFolder.isValid());
        // The slash at the end is needed: the tests append file names to Folder directly.
        Folder = FTempFolder.path() + QStringLiteral("/SYSLIB/");
        ASSERT_TRUE(QDir().mkpath(Folder));
        test::UseSystemLibraryFolder(Folder);
    }

    QTemporaryDir FTempFolder;
    QString Folder;
};

} // namespace

// For the tests that work in memory and need no library folder.
class DataSequenceTypesTest : public QuarvoTest {};

TEST_F(DataSequenceTypesTest, FullNamesGiveSimpleNameAndKind) {
    struct Case {
        const char* Full;
        const char* Simple;
        int Kind;
    };
    // The prefix is matched with its exact case and cut off: "_DPLE:XYZ" gives "XYZ" and kind 2,
    // while "_dple:XYZ" stays whole and counts as kind 1, the same as a name without a prefix.
    for (const Case& c : {Case{"_DPLE:XYZ", "XYZ", 2}, Case{"_DPBE:XYZ", "XYZ", 2}, Case{"_DPHE:XYZ", "XYZ", 2},
                          Case{"_GDS:A", "A", 3}, Case{"_dple:XYZ", "_dple:XYZ", 1}, Case{"_gds:A", "_gds:A", 1},
                          Case{"qc", "qc", 1}}) {
        // Zero is none of the expected kinds, so a call that left the output untouched would be
        // noticed.
        int kind = 0;
        EXPECT_EQ(TQClass_DataSequenceTypes::PrepareSNDName(QString::fromLatin1(c.Full), kind),
                  QString::fromLatin1(c.Simple))
            << c.Full;
        EXPECT_EQ(kind, c.Kind) << c.Full;
    }
}

TEST_F(DataSequenceTypesTest, LookUpsByNameIgnoreCaseAndChooseTheCollectionByPrefix) {
    auto holder = SampleHolder();
    TQClass_DataSequenceTypes* cpt = holder->DataSequenceTypesCPT();
    EXPECT_EQ(cpt->FindDisplayName(QStringLiteral("QC")), QStringLiteral("qc shown"));
    // "Fs" is the second series name of its type, so the search must go past the first name and
    // then return the GUID of the type that holds it.
    EXPECT_EQ(cpt->FindDSTypeGUIDBySNDName(QStringLiteral("Fs")), QStringLiteral("{G-CPT}"));
    EXPECT_EQ(cpt->FindParDescBySNDName(QStringLiteral("n10")), QStringLiteral("N10 desc"));
    EXPECT_EQ(cpt->FindTypeGUID(QStringLiteral("{g-cpt}")), nullptr); // GUIDs exactly
    // A name that isn't found gives an empty string rather than an error.
    EXPECT_EQ(cpt->FindDisplayName(QStringLiteral("none")), QString());

    // The prefix chooses the design profiles, and only then is "xyz" compared with "XYZ" without
    // regard to case.
    EXPECT_EQ(holder->FindDSTypeGUIDBySNDName(QStringLiteral("_DPLE:xyz")), QStringLiteral("{G-PRO}"));
    // Without a prefix the soundings are searched, so XYZ isn't found although the design profiles
    // hold it.
    EXPECT_EQ(holder->FindDSTypeGUIDBySNDName(QStringLiteral("XYZ")), QString());
    EXPECT_EQ(holder->FindParDescBySNDName(QStringLiteral("_GDS:a")), QStringLiteral("A desc"));
    // The second argument narrows the search by kind: qc, a sounding, is found with 0 and 1 but
    // not with 2 or 4.
    EXPECT_TRUE(holder->HasSNDName(QStringLiteral("qc"), 0));
    EXPECT_TRUE(holder->HasSNDName(QStringLiteral("qc"), 1));
    EXPECT_FALSE(holder->HasSNDName(QStringLiteral("qc"), 2));
    EXPECT_FALSE(holder->HasSNDName(QStringLiteral("qc"), 4));
    EXPECT_EQ(holder->FindDisplayName(QStringLiteral("XYZ"), 2), QStringLiteral("XYZ shown"));
    // This look-up ignores the case of the GUID, unlike FindTypeGUID above. The result is the
    // field definition inside the holder and not a copy, as the pointers are compared.
    EXPECT_EQ(holder->FindDataSequenceTypeFieldDef(QStringLiteral("{g-gd}")),
              holder->DataSequenceTypesGD()->DataSequenceType(0)->FieldDef());
    EXPECT_EQ(holder->FindDataSequenceTypeFieldDef(QStringLiteral("{none}")), nullptr);
    EXPECT_EQ(holder->GetUnitSymbol(QStringLiteral("QC"), QString()), QStringLiteral("MPa"));
    EXPECT_EQ(holder->CountTypes(), 4);

    // the combined collection: soundings, design profiles, general data
    int kind = 0;
    EXPECT_EQ(holder->PrepareSNDName(QStringLiteral("_GDS:A"), kind), QStringLiteral("A"));
    ASSERT_NE(holder->AllDataSequenceTypes(), nullptr);
    // The count is asserted because the next line reads index 3. Two soundings and one design
    // profile come first, so index 3 is the general type.
    ASSERT_EQ(holder->AllDataSequenceTypes()->Count(), 4);
    EXPECT_EQ(holder->AllDataSequenceTypes()->DataSequenceType(3)->Name(), QStringLiteral("General"));
    // Both outputs start with a marker text. An unknown GUID must leave the display name alone, so
    // a caller can preset a value of its own; the known GUID then overwrites both.
    QString display = QStringLiteral("kept");
    QString unit = QStringLiteral("kept");
    holder->PrepareDataSeqInfo(QString(), QStringLiteral("{G-NONE}"), QStringLiteral("qc"), display, unit);
    EXPECT_EQ(display, QStringLiteral("kept"));
    holder->PrepareDataSeqInfo(QString(), QStringLiteral("{G-CPT}"), QStringLiteral("qc"), display, unit);
    EXPECT_EQ(display, QStringLiteral("qc shown"));
    EXPECT_EQ(unit, QStringLiteral("MPa"));
}

TEST_F(DataSequenceTypesTest, ListsByKindAndUniqueNames) {
    auto holder = SampleHolder();
    auto target = CreateRoot<TQClass_DataSequenceTypes>();
    holder->GetListBySNDType(0, target.get());
    EXPECT_EQ(target->Count(), 2);
    // The target is used a second time and again ends with two entries, not four, so results don't
    // pile up over the calls.
    holder->GetListBySNDType(4, target.get());
    EXPECT_EQ(target->Count(), 2);

    TStringList names;
    // Property 1 lists the series names of all types in the collection, in lower case: qc and fs
    // from the first type, then N10 as "n10".
    holder->DataSequenceTypesCPT()->BuildClassStringPropertyList(1, names);
    EXPECT_EQ(names.Count(), 3);
    EXPECT_EQ(names.Strings(2), QStringLiteral("n10"));
    // an edited value that is in the list once is accepted; a second one is not
    EXPECT_TRUE(holder->DataSequenceTypesCPT()->CheckUniqueSNDName(QStringLiteral("QC")));
    // "Qc" differs from the existing "qc" only in case, so the name now counts as present twice
    // and is no longer unique.
    AddType(holder->DataSequenceTypesCPT(), QStringLiteral("Copy"), QString(), {QStringLiteral("Qc")});
    EXPECT_FALSE(holder->DataSequenceTypesCPT()->CheckUniqueSNDName(QStringLiteral("qc")));
    EXPECT_TRUE(holder->DataSequenceTypesCPT()->CheckUniqueFDBB_ID(QStringLiteral("x")));
}

TEST_F(DataSequenceTypesTest, CollectionNamesFollowTheHolderKind) {
    auto holder = SampleHolder();
    EXPECT_EQ(holder->DataSequenceTypesCPT()->GetUserClassName(), GetText(3350));
    // The kind is changed after the collections were created, and the name of the sounding
    // collection follows at once, so it is worked out at the time of the call.
    holder->ObjectTypeDesc = QStringLiteral("Q1GRGRM");
    EXPECT_TRUE(holder->IsQ1());
    EXPECT_EQ(holder->DataSequenceTypesCPT()->GetUserClassName(), GetText(9321));
    EXPECT_EQ(holder->DataSequenceTypesDP()->GetUserClassName(), GetText(3349));
    // The comparison with the descriptor is exact: in lower case it no longer counts as Q1.
    holder->ObjectTypeDesc = QStringLiteral("q1grgrm");
    EXPECT_FALSE(holder->IsQ1());
}

TEST_F(DataSequenceTypesFileTest, SavedHolderReadsBackIdenticalWithTheForcedField) {
    auto holder = SampleHolder();
    TQClass_FieldDef* field = holder->DataSequenceTypesCPT()->DataSequenceType(0)->FieldDef();
    // Option bits and type are set to values that must not survive. After saving and loading, the
    // field is a double with bit 19 as its only option and a fixed English label, whereas the unit
    // entered by the user is kept.
    field->SetField_Opt(0xFFFFFFFFu);
    field->SetField_Type(QStringLiteral("C"));
    // The file name is made from the descriptor, here QVBORE_SNDTYPES.SYS in the library folder.
    holder->SaveByObjecttypeDesc(QStringLiteral("QVBORE"));
    ASSERT_TRUE(QFile::exists(Folder + QStringLiteral("QVBORE_SNDTYPES.SYS")));

    auto back = CreateRoot<TQClass_DataSequenceTypesHolder>();
    back->LoadByObjecttypeDesc(QStringLiteral("QVBORE"));
    EXPECT_EQ(back->ObjectTypeDesc, QStringLiteral("QVBORE"));
    ASSERT_EQ(back->CountTypes(), 4);
    const TQClass_FieldDef* loaded = back->DataSequenceTypesCPT()->DataSequenceType(0)->FieldDef();
    EXPECT_TRUE(loaded->IsDouble());
    // Of the 32 bits set before saving only bit 19, the value 524288, is left.
    EXPECT_EQ(loaded->Field_Opt(), quint32(1) << 19);
    EXPECT_EQ(loaded->Field_LongLocalizeStrings()->GetString(TResourceLanguage::gstr_english), GetText(1262));
    EXPECT_EQ(loaded->Field_Unit(), QStringLiteral("MPa"));

    // written again and read back, the holder compares identical
    back->SaveByObjecttypeDesc(QStringLiteral("QVBORE"));
    auto again = CreateRoot<TQClass_DataSequenceTypesHolder>();
    // The lower-case descriptor must lead to the file that was saved under QVBORE.
    again->LoadByObjecttypeDesc(QStringLiteral("qvbore"));
    EXPECT_TRUE(again->Compare_ClassIdenticalWith(back.get()));
}

TEST_F(DataSequenceTypesFileTest, MissingFileAndForeignDescriptors) {
    // The holder starts with four types, so the count of 0 shows that a load without a file
    // empties it instead of leaving the old types under the new descriptor. No exception is
    // expected.
    auto holder = SampleHolder();
    holder->LoadByObjecttypeDesc(QStringLiteral("NOFILE"));
    EXPECT_EQ(holder->CountTypes(), 0);
    EXPECT_EQ(holder->ObjectTypeDesc, QStringLiteral("NOFILE"));

    // a descriptor that leads out of the folder reads nothing and writes nothing
    auto sample = SampleHolder();
    sample->SaveByObjecttypeDesc(QStringLiteral("x"));
    // The copy puts a readable file just where "../x" points from the library folder. A load that
    // followed the path would find four types, so the count of 0 below isn't merely the result of
    // a missing file.
    QFile::copy(Folder + QStringLiteral("x_SNDTYPES.SYS"), FTempFolder.path() + QStringLiteral("/x_SNDTYPES.SYS"));
    for (const char* desc : {"../x", "sub/x", "..\\x", ""}) {
        // Saving and loading treat such a descriptor differently: the save throws, so the caller
        // learns that nothing was written, while the load quietly gives an empty holder. The empty
        // descriptor belongs to the same group.
        EXPECT_THROW(sample->SaveByObjecttypeDesc(QString::fromLatin1(desc)), EQuarvoError) << desc;
        holder->LoadByObjecttypeDesc(QString::fromLatin1(desc));
        EXPECT_EQ(holder->CountTypes(), 0) << desc;
    }
    // Files only, so the library folder itself isn't listed. The one name left is the copy made
    // above.
    EXPECT_EQ(QDir(FTempFolder.path()).entryList(QDir::Files), QStringList{QStringLiteral("x_SNDTYPES.SYS")});
}

TEST_F(DataSequenceTypesFileTest, ObjectTypeHoldsAndLoadsItsTypes) {
    SampleHolder()->SaveByObjecttypeDesc(QStringLiteral("QVBORE"));
    auto objectType = CreateRoot<TQClass_ObjectType>();
    // The holder exists as soon as the object type is created, before there is a descriptor or a
    // file.
    ASSERT_NE(objectType->DataSequenceTypesHolder(), nullptr);
    // The descriptor has to be set before the load, which takes no argument and finds the file by
    // it.
    objectType->SetDescriptor(QStringLiteral("QVBORE"));
    objectType->LoadDataSequenceTypes();
    EXPECT_EQ(objectType->DataSequenceTypesHolder()->CountTypes(), 4);
    EXPECT_TRUE(objectType->DataSequenceTypesHolder()->HasSNDName(QStringLiteral("_DPHE:xyz"), 2));
}

TEST_F(DataSequenceTypesTest, FilterDefaultsAndSeries) {
    auto filter = CreateRoot<TQClass_DataSeqImportFilter>();
    EXPECT_EQ(filter->DepthColumn(), 1);
    EXPECT_EQ(filter->DataStart(), 2);
    EXPECT_EQ(filter->DecimalDelimiter(), QStringLiteral("."));
    EXPECT_EQ(filter->Reduction(), 1);
    EXPECT_EQ(filter->ImportDataSeqMode, TImportDataSeqMode::idsqm_ErrorWhenExisting);
    EXPECT_EQ(filter->AlternatDecChar, QLatin1Char(' '));

    filter->SetSeriesCount(3);
    filter->SetSeriesName(0, QStringLiteral("first"));
    filter->SetSeriesDecimals(0, 4);
    EXPECT_EQ(filter->GetSeriesDecimals(1), 2);
    // Shrinking to one series and growing again must keep the first with its name and decimals.
    // The others come back with default names, whose number is one above the index: index 1 gives
    // the series text followed by " 2".
    filter->SetSeriesCount(1);
    filter->SetSeriesCount(4);
    const QString series = GetText(1746);
    EXPECT_EQ(filter->GetSeriesName(0), QStringLiteral("first"));
    EXPECT_EQ(filter->GetSeriesDecimals(0), 4);
    for (int i = 1; i < 4; ++i) EXPECT_EQ(filter->GetSeriesName(i), series + QStringLiteral(" %1").arg(i + 1));
    // A negative count is ignored and the four series stay.
    filter->SetSeriesCount(-1);
    EXPECT_EQ(filter->SeriesCount(), 4);
    // An index past the last series gives an empty name and 0 decimals instead of an error.
    EXPECT_EQ(filter->GetSeriesName(9), QString());
    EXPECT_EQ(filter->GetSeriesDecimals(9), 0);

    filter->SeriesNamePrefix = QStringLiteral("P-");
    // An emptied name falls back to the default one, so index 1 is shown with the number 2, behind
    // the prefix.
    filter->SetSeriesName(1, QString());
    EXPECT_EQ(filter->BuildSeriesName(filter->ImportSeries()->Serie(1)), QStringLiteral("P-") + series +
                                                                             QStringLiteral(" 2"));

    filter->ResetReduction();
    // The bounds start crossed, the minimum at the large positive value and the maximum at the
    // large negative one, the usual start for a running minimum and maximum.
    EXPECT_EQ(filter->ImportSeries()->Serie(2)->MinS, 1.7e38);
    EXPECT_EQ(filter->ImportSeries()->Serie(2)->MaxS, -1.7e38);
    EXPECT_TRUE(filter->ImportSeries()->Serie(2)->FirstWert);

    // An empty delimiter must give a null character, as there is no first character to take.
    filter->SetDecimalDelimiter(QString());
    EXPECT_TRUE(filter->DecimalDelimiterC().isNull());
    filter->SetDescriptor(QStringLiteral("sonduser"));
    EXPECT_TRUE(filter->IsFreeFilter());

    // The comparison runs after all the changes above, so it covers an emptied delimiter and a
    // lower-case descriptor as well as the default values.
    auto back = test::Reloaded(*filter);
    EXPECT_TRUE(back->Compare_ClassIdenticalWith(filter.get()));
}

TEST_F(DataSequenceTypesTest, UniplotTitlesLoseTheirUnitsAndEqualTitlesAreNumbered) {
    auto filter = CreateRoot<TQClass_DataSeqImportFilter>();
    // Moves the data start from 2 to 4 and the depth column from 1 to 2, compared with a new
    // filter.
    filter->PrepareBasicUniplot();
    EXPECT_TRUE(filter->IsUniPlot());
    EXPECT_EQ(filter->DataStart(), 4);
    EXPECT_EQ(filter->DepthColumn(), 2);
    // Blanks stand on either side of the comma, two titles are equal but for case, and the last
    // has no unit.
    const QStringList names{QStringLiteral("qc, MPa"), QStringLiteral("fs ,kPa"), QStringLiteral("QC, MPa"),
                            QStringLiteral("u2")};
    filter->SetSeriesCount(int(names.size()));
    for (int i = 0; i < names.size(); ++i) filter->SetSeriesName(i, names[i]);
    filter->CheckUniplotParamDescription();
    // The unit is cut off first and the titles are compared afterwards without regard to case.
    // "qc, MPa" and "QC, MPa" therefore become "qc (1)" and "QC (2)", each with its own spelling,
    // while "fs" occurs once and gets no number.
    EXPECT_EQ(filter->GetSeriesName(0), QStringLiteral("qc (1)"));
    EXPECT_EQ(filter->GetSeriesName(1), QStringLiteral("fs"));
    EXPECT_EQ(filter->GetSeriesName(2), QStringLiteral("QC (2)"));
    EXPECT_EQ(filter->GetSeriesName(3), QStringLiteral("u2"));
    EXPECT_EQ(filter->ImportSeries()->Serie(0)->UniplotParamDescription, QStringLiteral("MPa"));
    EXPECT_EQ(filter->ImportSeries()->Serie(1)->UniplotParamDescription, QStringLiteral("kPa"));
    // A title without a comma is kept whole and has an empty unit.
    EXPECT_EQ(filter->ImportSeries()->Serie(3)->UniplotParamDescription, QString());
}

class DefaultDataSequenceTypesTest : public test::SystemLibraryTest {};

TEST_F(DefaultDataSequenceTypesTest, TheBoreholeKnowsItsSoundingAfterLoading) {
    // Checked before loading, so that a missing file is reported here and not as an empty holder
    // further down.
    ASSERT_TRUE(QFile::exists(SyslibFolder + QStringLiteral("QVBORE_SNDTYPES.SYS")));
    LoadSystemLibrary(false);
    ASSERT_NE(QuarvoObjectTypeDefinitions, nullptr);
    const TQClass_DataSequenceTypesHolder* holder =
        QuarvoObjectTypeDefinitions->GetDataSequenceTypesHolder(QStringLiteral("QVBORE"));
    // The next lines use the pointer, so the test must stop here if the object type has no holder.
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->CountTypes(), 1);
    EXPECT_EQ(holder->ObjectTypeDesc, QStringLiteral("QVBORE"));
    EXPECT_EQ(holder->FindDisplayName(QStringLiteral("QC"), 1), QStringLiteral("Cone resistance"));
    EXPECT_EQ(holder->GetUnitSymbol(QStringLiteral("qc"), QString()), QStringLiteral("MPa"));
    EXPECT_TRUE(QuarvoObjectTypeDefinitions->HasObjectTypeDataSequenceTypes(QStringLiteral("QVBORE")));
    // The counter-example: this descriptor must report no types, so the answer isn't simply true
    // for any object type.
    EXPECT_FALSE(QuarvoObjectTypeDefinitions->HasObjectTypeDataSequenceTypes(QStringLiteral("QVDOCDSC")));
}
