// The ground description of a site object as class data of its table: stored and read back (binary and class XML,
// the older single-borehole XML), its fixed names, images, collection limits and comparison keys, the configuration
// look-ups, description types and the duplicate of a borehole, ground types and their property values, search and
// replace, and the layers of samples.
#include "GroundDescriptionTestModel.h"

#include "base/QuarvoTexts.h"
#include "core/TQuarvoStream.h"
#include "core/TTQ_ValidInfo.h"
#include "platform/StringList.h"
#include "runtime/ui/TQuarvoUIBridge.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

using GroundDescriptionTest = GroundDescriptionModelTest;

// The object read back into a fresh table of the same descriptor.
TQClass_UGL_ObjectGroundDescription* ClassDataOf(TQClass_Table& ATable) {
    // The static_cast makes no run-time check, so the caller must pass a table whose class data is
    // a ground description, as the tables from NewTable() are here. Keep the table in a variable
    // for as long as the returned pointer is in use.
    return static_cast<TQClass_UGL_ObjectGroundDescription*>(ATable.TableClassData());
}

} // namespace

// Each copy is checked twice: by Compare_ClassIdenticalWith against the source, and by writing it
// to class XML again and comparing the texts. The second check also catches a difference that the
// comparison itself would pass over.
TEST_F(GroundDescriptionTest, TwoBoreholesReadBackIdenticalFromBinaryAndClassXML) {
    FillTwoBoreholes();
    TQuarvoStream binary;
    GD->SaveQuarvoClassToStream(binary);
    const QString xml = GD->SaveToClassXMLString();

    auto fromBinary = NewTable();
    // The stream was just written through the same object, so it has to go back to position 0 or
    // the load would not begin at the first byte.
    binary.SetPosition(0);
    ClassDataOf(*fromBinary)->LoadQuarvoClassFromStream(binary);
    auto fromXML = NewTable();
    ClassDataOf(*fromXML)->LoadFromClassXMLString(xml);
    for (TQClass_Table* table : {fromBinary.get(), fromXML.get()}) {
        TQClass_UGL_ObjectGroundDescription* back = ClassDataOf(*table);
        EXPECT_TRUE(back->Compare_ClassIdenticalWith(GD));
        EXPECT_EQ(back->SaveToClassXMLString(), xml);
        ASSERT_EQ(back->UGL_Boreholes()->Count(), 2);
        // The second layer is the interbedded one: its code "wl" goes with two ground types.
        // Together with the two sub-layers of the first layer this covers the nested collections,
        // not just the boreholes.
        const TQClass_UGL_Layer* mixed = back->UGL_Boreholes()->Borehole(0)->LayerData()->Layer(1);
        EXPECT_EQ(mixed->UGL_Description()->UGL_GroundTypes()->Count(), 2);
        EXPECT_EQ(mixed->UGL_Description()->InterbeddedCode(), QStringLiteral("wl"));
        EXPECT_TRUE(mixed->UserDefinedDescription());
        EXPECT_EQ(back->UGL_Boreholes()->Borehole(0)->LayerData()->Layer(0)->UGL_SubLayers()->Count(), 2);
    }

    // the class XML is well-formed for an independent reader
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    // GTEST_SKIP leaves the test at once, so this part has to stay behind the round trip checks. A
    // failure recorded above still makes the test fail.
    if (xmllint.isEmpty()) GTEST_SKIP() << "xmllint is not installed";
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("gd.xml")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(xml.toUtf8());
    // Closing flushes the buffered text to disk; xmllint opens the file by its name and could
    // otherwise find it incomplete.
    file.close();
    QProcess lint;
    lint.start(xmllint, {QStringLiteral("--noout"), file.fileName()});
    // waitForFinished gives false when the process could not start or still runs after the default
    // 30 seconds, so the exit code below is read only after a real end.
    ASSERT_TRUE(lint.waitForFinished());
    EXPECT_EQ(lint.exitCode(), 0) << lint.readAllStandardError().toStdString();
}

// The text saved here has one borehole as its root, not a whole ground description.
// LoadFromClassXMLStream accepts both forms and puts the single borehole into the collection as
// its one item.
TEST_F(GroundDescriptionTest, TheClassXMLOfASingleBoreholeLoadsIntoTheCollection) {
    FillTwoBoreholes();
    const QString single = Boreholes()->Borehole(0)->SaveToClassXMLString();
    auto table = NewTable();
    TQuarvoStream stream(single.toUtf8());
    ClassDataOf(*table)->LoadFromClassXMLStream(stream);
    ASSERT_EQ(ClassDataOf(*table)->UGL_Boreholes()->Count(), 1);
    TQClass_UGL_Borehole* borehole = ClassDataOf(*table)->UGL_Boreholes()->Borehole(0);
    EXPECT_EQ(borehole->DescriptionTypeMacro(), QStringLiteral("$FIELD$"));
    EXPECT_TRUE(borehole->Compare_ClassIdenticalWith(Boreholes()->Borehole(0)));
    // a text that is neither raises the error of the second reading and leaves the collection as it was
    TQuarvoStream neither(QByteArrayLiteral("<QuarvoClass Version=\"1.0\"/>"));
    EXPECT_ANY_THROW(ClassDataOf(*table)->LoadFromClassXMLStream(neither));
    EXPECT_EQ(ClassDataOf(*table)->UGL_Boreholes()->Count(), 1);
}

// A new layer starts as not interbedded with one ground type, and a new sub-layer starts as an
// "at" depth without top and bottom. GUIDs are given on creation, in braces and different for each
// of the two layers, while the stream GUID stays empty.
TEST_F(GroundDescriptionTest, NewItemsTakeTheirDefaults) {
    TQClass_UGL_Borehole* borehole = AddBorehole("$FIELD$");
    TQClass_UGL_Layer* first = AddLayer(*borehole->LayerData(), 1);
    TQClass_UGL_Layer* second = AddLayer(*borehole->LayerData(), 2);
    TQClass_UGL_SubLayer* subLayer = first->UGL_SubLayers()->AddClassToCollection<TQClass_UGL_SubLayer>();
    EXPECT_EQ(first->UGL_Description()->InterbeddedCode(), QStringLiteral("no"));
    EXPECT_EQ(first->UGL_Description()->UGL_GroundTypes()->Count(), 1);
    EXPECT_TRUE(subLayer->AtDefined());
    EXPECT_FALSE(subLayer->TopDefined());
    EXPECT_FALSE(subLayer->BottomDefined());
    EXPECT_TRUE(first->UGL_LayerGUID().startsWith(QLatin1Char('{')));
    EXPECT_TRUE(first->UGL_LayerGUID().endsWith(QLatin1Char('}')));
    EXPECT_NE(first->UGL_LayerGUID(), second->UGL_LayerGUID());
    EXPECT_FALSE(subLayer->UGL_SubLayerGUID().isEmpty());
    EXPECT_FALSE(first->UGL_Description()->MainGroundType()->UGL_GroundTypeID().isEmpty());
    EXPECT_TRUE(first->UGL_LayerStreamGUID().isEmpty());
    // With true, BuildGUIDS empties the GUIDs, and it reaches from the borehole collection down to
    // the sub-layers. GUID_GenerateNew on the ground description then fills the layer's GUID
    // again.
    Boreholes()->BuildGUIDS(true);
    EXPECT_TRUE(first->UGL_LayerGUID().isEmpty());
    EXPECT_TRUE(subLayer->UGL_SubLayerGUID().isEmpty());
    GD->GUID_GenerateNew();
    EXPECT_FALSE(first->UGL_LayerGUID().isEmpty());
}

TEST_F(GroundDescriptionTest, NamesImagesMessagesAndCollectionLimits) {
    FillTwoBoreholes();
    TQClass_UGL_Borehole* borehole = Boreholes()->Borehole(0);
    TQClass_UGL_Layer* layer = borehole->LayerData()->Layer(0);
    TQClass_UGL_Sample* sample = AddSample(*borehole, 1, 2);
    TQClass_UGL_Layer* sampleLayer = AddLayer(*sample->LayerData(), 0.5);
    struct Case {
        const TQ_Quarvo* Object;
        int Image;
        quint16 Message;
    };
    const TQClass_UGL_Description* description = layer->UGL_Description();
    // Objects of one class can differ by their place: a layer of the borehole has image 43, a
    // layer of a sample has 210, the same as a sub-layer. Change message 0 belongs to the borehole
    // and ground type collections; the other ten rows report 296.
    for (const Case& c : std::initializer_list<Case>{
             {Boreholes(), 491, 0},
             {borehole, 23, 296},
             {borehole->LayerData(), 28, 296},
             {borehole->LayerData()->UGL_Layers(), 11, 296},
             {layer, 43, 296},
             {sampleLayer, 210, 296},
             {layer->UGL_SubLayers(), 44, 296},
             {layer->UGL_SubLayers()->SubLayer(0), 210, 296},
             {description->UGL_GroundTypes(), 211, 0},
             {description->MainGroundType(), 63, 296},
             {borehole->Samples(), 77, 296},
             {sample, 110, 296}}) {
        // The class name is streamed into the failure text because the rows share these two checks
        // and the line number alone would not tell which object failed.
        EXPECT_EQ(c.Object->GetImageIndex(), c.Image) << c.Object->ClassType()->Name;
        EXPECT_EQ(c.Object->GetClassChangeMsg(), c.Message) << c.Object->ClassType()->Name;
    }
    EXPECT_EQ(Boreholes()->GetUserClassName(), GetText(5633));
    EXPECT_EQ(borehole->LayerData()->GetUserClassName(), GetText(3957));
    // Layer data takes its name from its owner: directly under a borehole it is text 3957, inside
    // a sample it is the name of the sample.
    EXPECT_EQ(sample->LayerData()->GetUserClassName(), sample->GetUserClassName());
    EXPECT_EQ(borehole->GetUserClassName(), QStringLiteral("DIN Field"));
    EXPECT_EQ(description->MainGroundType()->GetUserClassName(), QStringLiteral("Soil"));

    TCollectionOptions options;
    Boreholes()->GetCollectionClassInfo(options);
    // The limit of 3 equals the number of description types that GDTAB offers, since each type is
    // meant for one borehole.
    EXPECT_EQ(options.MaxItemCount, 3);
    EXPECT_EQ(options.CollectionFrameOption.ToUInt64(), 64u);
    EXPECT_EQ(options.CollectionFrameButton.ToUInt64(), 13u);
    // The same options object is filled a second time, so the values checked next have to come
    // from this call and not from the borehole collection.
    description->UGL_GroundTypes()->GetCollectionClassInfo(options);
    EXPECT_EQ(options.MinItemCount, 2);
    EXPECT_EQ(options.HintRes, 3256);
    // without its configuration one borehole at most
    auto other = CreateRoot<TQClass_UGL_ObjectGroundDescription>();
    other->UGL_Boreholes()->GetCollectionClassInfo(options);
    EXPECT_EQ(options.MaxItemCount, 1);
    // The one permitted borehole is added before InvalidConfigFile is asked, so the answer is
    // given for an object that holds a borehole without configuration.
    EXPECT_TRUE(other->UGL_Boreholes()->AddClassToCollection<TQClass_UGL_Borehole>() != nullptr);
    EXPECT_TRUE(other->InvalidConfigFile());
    EXPECT_FALSE(GD->InvalidConfigFile());
    EXPECT_TRUE(Boreholes()->HasLayerData());
}

// CollectionCompareItemID returns true and writes the key into its argument. A borehole is keyed
// by its description type macro. Numeric keys are written in their shortest form, "2" and "1.5",
// not with the two decimals used in the layer table.
TEST_F(GroundDescriptionTest, ComparisonKeys) {
    FillTwoBoreholes();
    const TQClass_UGL_Layer* layer = Boreholes()->Borehole(0)->LayerData()->Layer(0);
    QString id;
    EXPECT_TRUE(Boreholes()->Borehole(1)->CollectionCompareItemID(id));
    EXPECT_EQ(id, QStringLiteral("$LAB$"));
    EXPECT_TRUE(layer->CollectionCompareItemID(id));
    EXPECT_EQ(id, QStringLiteral("2"));
    EXPECT_TRUE(layer->UGL_SubLayers()->SubLayer(0)->CollectionCompareItemID(id));
    EXPECT_EQ(id, QStringLiteral("1"));
    EXPECT_TRUE(layer->UGL_SubLayers()->SubLayer(1)->CollectionCompareItemID(id));
    EXPECT_EQ(id, QStringLiteral("1.5"));
    EXPECT_TRUE(layer->UGL_Description()->MainGroundType()->CollectionCompareItemID(id));
    EXPECT_EQ(id, QStringLiteral("1"));
}

TEST_F(GroundDescriptionTest, DescriptionTypesAreUsedOncePerBorehole) {
    AddBorehole("$FIELD$");
    AddBorehole("$FINAL$");
    // The first and the last type are taken, so the search has to find the gap between them: it
    // gives $LAB$ and does not simply continue behind the last borehole.
    EXPECT_EQ(Boreholes()->GetFirstAvailableDescriptionType(QStringLiteral("GDTAB")), QStringLiteral("$LAB$"));
    // a new borehole takes the free type; with all three used it gets none
    EXPECT_EQ(Boreholes()->AddClassToCollection<TQClass_UGL_Borehole>()->DescriptionTypeMacro(), QStringLiteral("$LAB$"));
    EXPECT_EQ(Boreholes()->GetFirstAvailableDescriptionType(QStringLiteral("GDTAB")), QString());
    // The fourth borehole is still created, with an empty macro. AddClassToCollection does not
    // enforce the maximum of 3 that GetCollectionClassInfo reports.
    EXPECT_EQ(Boreholes()->AddClassToCollection<TQClass_UGL_Borehole>()->DescriptionTypeMacro(), QString());
    // An unknown configuration gives the same empty text as a configuration with no free type, so
    // a caller cannot tell the two cases apart by the result.
    EXPECT_EQ(Boreholes()->GetFirstAvailableDescriptionType(QStringLiteral("NOSUCH")), QString());

    EXPECT_EQ(Boreholes()->FindByDescriptionTypeMacro(QStringLiteral("$FINAL$")), Boreholes()->Borehole(1));
    // The macro is compared with regard to case.
    EXPECT_EQ(Boreholes()->FindByDescriptionTypeMacro(QStringLiteral("$final$")), nullptr);
    TStringList list;
    Boreholes()->GetDescriptionTypesAsList(QStringLiteral("GDTAB"), list);
    EXPECT_EQ(list.Strings(0), QStringLiteral("DIN Field [GDTAB:$FIELD$]"));
    EXPECT_EQ(list.Count(), 3);
    TStringList samples;
    Boreholes()->GetDescriptionTypesAsListSamples(samples, QStringLiteral("SMP"));
    EXPECT_EQ(samples.Strings(1), QStringLiteral("98\tSMP DIN Final [->SMPREP:$FINAL$]"));
    TStringList names;
    for (const char* name : {"DIN Field", "DIN Laboratory", "DIN Final"}) names.Add(QLatin1String(name));
    // The types used by the other boreholes are taken out, here Laboratory and Final. The
    // borehole's own type stays in the list, so its present choice can still be shown.
    Boreholes()->Borehole(0)->RemoveExistingDescriptionTypesFromList(names);
    ASSERT_EQ(names.Count(), 1);
    EXPECT_EQ(names.Strings(0), QStringLiteral("DIN Field"));
}

TEST_F(GroundDescriptionTest, TheStandardFollowsTheMacroOrElseTheStandardID) {
    TQClass_UGL_Borehole* byID = AddBorehole("");
    // With an empty macro the standard ID decides, and 5 leads to EC7.
    byID->SetStandardID(5);
    EXPECT_EQ(byID->UGL_StandardID(), 5);
    EXPECT_EQ(byID->GetUserClassName(), QStringLiteral("EC7"));
    TQClass_UGL_Borehole* byMacro = AddBorehole("$LAB$");
    // The macro wins over the ID: $LAB$ belongs to standard 2, so UGL_StandardID gives 2 although
    // 5 was set.
    byMacro->SetStandardID(5);
    EXPECT_EQ(byMacro->UGL_StandardID(), 2);
    TQClass_UGL_Borehole* missing = AddBorehole("");
    // No standard has the ID 77, so the look-up gives null and the name falls back to text 1132.
    // One such borehole is enough to make InvalidConfigFile true for the whole ground description,
    // although the two boreholes before it find their standards.
    missing->SetStandardID(77);
    EXPECT_EQ(missing->UGL_Config_Standard(), nullptr);
    EXPECT_EQ(missing->GetUserClassName(), GetText(1132));
    EXPECT_TRUE(GD->InvalidConfigFile());
    TTQ_ValidInfo info;
    EXPECT_FALSE(missing->ClassIsValid(missing, info));
    EXPECT_EQ(info.ErrorMessage, GetText(5863));
    // a macro in another case names no description type
    TQClass_UGL_Borehole* otherCase = AddBorehole("$lab$");
    EXPECT_EQ(otherCase->UGL_Config_DescriptionType(), nullptr);
    // A fresh info object makes sure that the message comes from this check and is not left from
    // the one above.
    TTQ_ValidInfo caseInfo;
    EXPECT_FALSE(otherCase->ClassIsValid(otherCase, caseInfo));
    EXPECT_EQ(caseInfo.ErrorMessage, GetText(5863));
}

// A duplicate takes three steps in this order: BeforeUserDuplicateCollectionItem asks for the
// type, AddClassCopyToCollection makes the copy, and AfterUserDuplicateCollectionItem, called on
// the copy with the source, completes it. The picked macro is checked after the last step.
TEST_F(GroundDescriptionTest, ADuplicateIsRefusedWithoutTheDialogAndTakesThePickedType) {
    TQClass_UGL_Borehole* source = AddBorehole("$FIELD$");
    AddLayer(*source->LayerData(), 1.0, "Sand");
    // UIOnDuplicateUGL_Borhole is not yet set in this test, so nobody can pick a type and the
    // answer is false.
    EXPECT_FALSE(Boreholes()->BeforeUserDuplicateCollectionItem(source));

    QStringList offered;
    // The handler receives the name of the source and the types still free, writes its choice into
    // AMacro and confirms with true.
    QuarvoUIBridge().UIOnDuplicateUGL_Borhole = [&](const QString& AName, const TStringList& ATypes, QString& AMacro) {
        EXPECT_EQ(AName, QStringLiteral("DIN Field"));
        for (int i = 0; i < ATypes.Count(); ++i) offered << ATypes.Strings(i);
        AMacro = QStringLiteral("$FINAL$");
        return true;
    };
    ASSERT_TRUE(Boreholes()->BeforeUserDuplicateCollectionItem(source));
    // $FIELD$ is not offered because the source already uses it. The entries carry just the macro
    // in brackets, unlike GetDescriptionTypesAsList, which puts the table name before it.
    EXPECT_EQ(offered, (QStringList{QStringLiteral("DIN Laboratory [$LAB$]"), QStringLiteral("DIN Final [$FINAL$]")}));
    auto* copy = static_cast<TQClass_UGL_Borehole*>(Boreholes()->AddClassCopyToCollection(source));
    copy->AfterUserDuplicateCollectionItem(source);
    EXPECT_EQ(copy->DescriptionTypeMacro(), QStringLiteral("$FINAL$"));
    EXPECT_NE(copy->LayerData()->Layer(0)->UGL_LayerGUID(), source->LayerData()->Layer(0)->UGL_LayerGUID());
    // The text "Sand" of the source is not kept; the new text comes from the layer's bottom of
    // 1.0.
    EXPECT_EQ(copy->LayerData()->Layer(0)->Description(), QStringLiteral("to 1.00")); // generated for the copy

    // a borehole without standard is not duplicated
    TQClass_UGL_Borehole* lost = AddBorehole("$NONE$");
    // The handler is still set and $LAB$ is still free, so the refusal can only come from the
    // borehole itself.
    EXPECT_FALSE(Boreholes()->BeforeUserDuplicateCollectionItem(lost));
}

// Only the exact code "no" means not interbedded: the empty text and "No" both count as
// interbedded.
TEST_F(GroundDescriptionTest, InterbeddingDecidesTheNumberOfGroundTypes) {
    TQClass_UGL_Layer* layer = AddLayer(*AddBorehole("$FIELD$")->LayerData(), 1.0);
    TQClass_UGL_Description* description = layer->UGL_Description();
    description->SetInterbeddedCode(QString());
    EXPECT_TRUE(description->IsInterbedded());
    // CheckGroundTypeCount brings the collection in line with the code. It adds a second ground
    // type for an interbedded description and removes it again for "no", so what was entered in
    // the second one is lost then.
    description->CheckGroundTypeCount();
    EXPECT_EQ(description->UGL_GroundTypes()->Count(), 2);
    description->SetInterbeddedCode(QStringLiteral("no"));
    description->CheckGroundTypeCount();
    EXPECT_EQ(description->UGL_GroundTypes()->Count(), 1);
    description->SetInterbeddedCode(QStringLiteral("No"));
    EXPECT_TRUE(description->IsInterbedded());
}

// Ground type 1 has the properties 7 and 8, ground type 2 has 8 and 9. A change from 1 to 2
// therefore drops the value of 7, keeps that of 8 and adds an empty 9.
TEST_F(GroundDescriptionTest, AGroundTypeChangeReportsTheValuesItWouldDrop) {
    TQClass_UGL_Layer* layer = AddLayer(*AddBorehole("$FIELD$")->LayerData(), 1.0);
    TQClass_UGL_GroundType* type = layer->UGL_Description()->MainGroundType();
    type->SetGroundTypeID(1);
    type->PrepareNeededProperties(1, true);
    TQClass_UGL_Properties* values = type->UGL_Properties();
    ASSERT_EQ(values->Count(), 2);
    values->Property(0)->SetPropValue(QStringLiteral("S"));
    values->Property(1)->SetPropValue(QStringLiteral("br"));
    QString names;
    // The question is asked before the change: "S" under property 7 would be lost, "br" under 8
    // would not. Each reported name ends with a line break.
    EXPECT_TRUE(type->CheckLooseProperties(2, names));
    EXPECT_EQ(names, QStringLiteral("Main component\r\n"));
    values->Property(0)->SetPropValue(QString());
    // An empty value is no loss, and the names left from the call before are cleared as well.
    EXPECT_FALSE(type->CheckLooseProperties(2, names));
    EXPECT_EQ(names, QString());
    values->Property(0)->SetPropValue(QStringLiteral("S"));

    // The argument decides which properties are kept, not the stored ground type ID, so the call
    // may come before SetGroundTypeID. The value "br" moves from index 1 to index 0 because its
    // property 8 comes first in ground type 2; find a value by PropertyGUID, not by its old index.
    type->PrepareNeededProperties(2, true);
    type->SetGroundTypeID(2);
    ASSERT_EQ(values->Count(), 2);
    EXPECT_EQ(values->Property(0)->PropertyGUID(), 8);
    EXPECT_EQ(values->Property(0)->PropValue(), QStringLiteral("br"));
    EXPECT_EQ(values->Property(1)->PropertyGUID(), 9);
    EXPECT_EQ(values->Property(1)->PropValue(), QString());
    EXPECT_EQ(type->GetUserClassName(), QStringLiteral("Rock"));
    // a ground type that the configuration lacks keeps nothing and adds nothing
    type->PrepareNeededProperties(99, true);
    EXPECT_EQ(values->Count(), 0);
    // The list is empty by now, so a change to ground type 1 has no value to lose.
    EXPECT_FALSE(type->CheckLooseProperties(1, names));
}

TEST_F(GroundDescriptionTest, SearchAndReplaceChangesTheFirstOccurrencePerText) {
    TQClass_UGL_Borehole* borehole = AddBorehole("$FIELD$");
    TQClass_UGL_Layer* layer = AddLayer(*borehole->LayerData(), 1.0, "clay, clay");
    layer->SetGroundUnit(QStringLiteral("clay unit"));
    AddSubLayer(*layer, true, 0.5, true, 0, false)->SetDescription(QStringLiteral("clay lens"));
    TQClass_UGL_Sample* sample = AddSample(*borehole, 0.2, 0.6);
    AddLayer(*sample->LayerData(), 0.4, "silty clay")->SetGroundUnit(QStringLiteral("clay"));
    // The result counts changed texts, not occurrences: one for the layer, one for its sub-layer
    // and one for the layer of the sample make 3. The second "clay" of the layer stays. The field
    // name is accepted in lower case too.
    EXPECT_EQ(borehole->SearchAndReplace(QStringLiteral("geoldesc"), QStringLiteral("clay"), QStringLiteral("silt")), 3);
    EXPECT_EQ(layer->Description(), QStringLiteral("silt, clay"));
    EXPECT_EQ(layer->UGL_SubLayers()->SubLayer(0)->Description(), QStringLiteral("silt lens"));
    EXPECT_EQ(sample->LayerData()->Layer(0)->Description(), QStringLiteral("silty silt"));
    // For the ground unit the search stays with the borehole's own layers. The sample layer also
    // has "clay" as its unit, yet it is neither changed nor counted.
    EXPECT_EQ(borehole->SearchAndReplace(QStringLiteral("GROUNDUNIT"), QStringLiteral("clay"), QStringLiteral("Q")), 1);
    EXPECT_EQ(layer->GroundUnit(), QStringLiteral("Q unit"));
    EXPECT_EQ(sample->LayerData()->Layer(0)->GroundUnit(), QStringLiteral("clay"));
    // LONGNAME is no field that is searched, so the result is 0 although "Q" does occur in the
    // ground unit.
    EXPECT_EQ(borehole->SearchAndReplace(QStringLiteral("LONGNAME"), QStringLiteral("Q"), QStringLiteral("x")), 0);
    // The searched text is compared with regard to case: the descriptions hold "silt", not "Silt".
    EXPECT_EQ(borehole->SearchAndReplace(QStringLiteral("GEOLDESC"), QStringLiteral("Silt"), QStringLiteral("x")), 0);
}

TEST_F(GroundDescriptionTest, TheFirstLayerOfASampleContinuesThePreviousSample) {
    TQClass_UGL_Borehole* borehole = AddBorehole("$FIELD$");
    TQClass_UGL_Sample* first = AddSample(*borehole, 1.0, 1.5);
    TQClass_UGL_Sample* second = AddSample(*borehole, 3.0, 3.4);
    AddLayer(*first->LayerData(), 0.5, "Sand");
    TQClass_UGL_Layer* layer = AddLayer(*second->LayerData(), 0);
    // The layer was added with bottom 0 and without text; this call fills in both. The text comes
    // from the layer of the previous sample, and the bottom becomes the length of its own sample,
    // 3.4 - 3.0 = 0.4, as depths in a sample count from its top.
    layer->AfterNewUserCollectionItem();
    EXPECT_EQ(layer->Description(), QStringLiteral("Sand"));
    // 3.4 - 3.0 is not exactly 0.4 in floating point, hence the tolerance.
    EXPECT_NEAR(layer->Bottom(), 0.4, 1e-12);
    EXPECT_TRUE(layer->IsSampleLayer());
    EXPECT_EQ(layer->UGL_SubLayers()->Count(), 0);
    // Samples are sorted by their top depth, here 3.0.
    EXPECT_EQ(second->GetSortValue().toDouble(), 3.0);
}
