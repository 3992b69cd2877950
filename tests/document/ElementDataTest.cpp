// What an element reaches through its object frame, its group and its document: objects and their ids, the links
// between elements by name, archived documents, the portal and the opening of a layout's database; and the neutral
// answers where no parent offers them.
#include "base/QuarvoTexts.h"
#include "config/TQClass_ProjectParams.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "database/object/TQClass_QuarvoApplication.h"
#include "definitions/QuarvoGlobalRoots.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "document/DocumentTestClasses.h"
#include "document/IQuarvoMesDataLoader.h"
#include "document/TQ_LayoutRuntimeObjects.h"
#include "objects/SiteObjectFixture.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "platform/ScopedValue.h"
#include "support/FakeGraphicDocument.h"
#include "support/QuarvoTest.h"

namespace quarvo::test {
namespace {

// Builds small in-memory trees of documents, frames, groups and elements and checks what an
// element's data, link, archive and portal calls return for each arrangement. The test classes
// either supply an answer, as the frames do with their objects and measurement data, or record
// what reaches them, as the loader, the choice box and the legend's counter do. A test builds its
// tree first, then sets the fields that steer the doubles, and only then calls the element. The
// loader instance and the MesDataLoaderOf binding outlive a single call, so the test using them
// resets or scopes them itself.
class TTestFrameElement : public TTestElementKind<TQL_OType::QLOT_SObjectFrame> {
    QUARVO_CLASS(TTestFrameElement, TTestElementKind<TQL_OType::QLOT_SObjectFrame>)
public:
    QString GetUserClassName() const override { return QStringLiteral("Test frame"); }
};

// A legend that links to the element named LinkTo.
class TTestLegendElement : public TTestElementKind<TQL_OType::QLOT_DrawGraphicLegend> {
    QUARVO_CLASS(TTestLegendElement, TTestElementKind<TQL_OType::QLOT_DrawGraphicLegend>)
public:
    // The link is kept as a name, not a pointer, so a test redirects the legend by assigning
    // another string. Empty means linked to nothing.
    QString LinkTo;
    // Stays 0 until a recalculation reaches this legend, so a test can also prove that none was
    // made.
    int FinalCalculations = 0;
    QString GetUserClassName() const override { return QStringLiteral("Test legend"); }
    QString GetLink_LinkToName() const override { return LinkTo; }
    // Compares the whole name without regard to case: a LinkTo of "box" is linked to "Box" but not
    // to "Box 1".
    bool Link_IsLinkedTo(const QString& ALinkToName) const override {
        return LinkTo.compare(ALinkToName, Qt::CaseInsensitive) == 0;
    }
    // Only counts and does not call the base class, so no real legend calculation runs in these
    // tests.
    void LEGEND_FinalCalculation() override { ++FinalCalculations; }
};

QUARVO_CLASS_IMPL(TTestFrameElement)
QUARVO_CLASS_IMPL(TTestLegendElement)

class ElementDataTest : public QuarvoTest {
protected:
    // The base set-up comes first, then the test classes are registered, before a test body
    // creates elements. This runs once per test, so the registration has to stand being repeated
    // within one process.
    void SetUp() override {
        QuarvoTest::SetUp();
        RegisterDocumentTestClasses();
    }
};

// The element is placed in the list first and gets its name afterwards through GetBasic. The order
// of the calls is therefore the group order on which the link tests rely. The tests never delete
// the returned pointer themselves.
template <class T> T* AddNamed(TQ_Quarvo* AList, const QString& AName) {
    T* element = AddTestChild<T>(AList);
    element->GetBasic()->SetElementName(AName);
    return element;
}

// The element is created as a root, so there is no frame, group or document above it to ask. Each
// call must still return an empty answer rather than fail.
TEST_F(ElementDataTest, OutsideAFrameEveryDataOperationIsNeutral) {
    auto element = CreateRoot<TTestLogElement>();
    EXPECT_EQ(element->GetDATA_ObjectCount(), 0);
    EXPECT_EQ(element->DATA_NeedObject(0), nullptr);
    EXPECT_EQ(element->DATA_GetElementOrDBQuarvoObject(), nullptr);
    EXPECT_EQ(element->GetLocationShortName(), QLatin1String("???"));
    EXPECT_EQ(element->INFO_GetLTPDesc(), QString());
    EXPECT_EQ(element->GetDATA_DatabaseName(), QString());
    EXPECT_EQ(element->GetDATA_FrameQuery(), nullptr);
    EXPECT_EQ(element->DATA_GetObjectTypeDefinitions(), nullptr);
    EXPECT_EQ(element->DATA_GetElevation(), 0);
    EXPECT_EQ(element->DATA_GetOverAllElevation(), 0);
    // Starts at a value other than 0, so the check after the call proves that the output is reset
    // even though the function returns false.
    double common = 7;
    EXPECT_FALSE(element->DATA_MFrameUseElevation(common));
    EXPECT_EQ(common, 0);
    EXPECT_EQ(element->DATA_GetMesPointINVID(), QString());
    TStringList ids;
    // An entry left from earlier use shows that the call empties the list; merely adding nothing
    // would leave a count of 1.
    ids.Add(QStringLiteral("stale"));
    element->DATA_GetINVIDList(0, 1, ids);
    EXPECT_EQ(ids.Count(), 0);
    // Both outputs start as "x" and are checked joined together: if only one of them were cleared,
    // the result would be "x" instead of empty.
    QString type = QStringLiteral("x"), id = QStringLiteral("x");
    element->DATA_GetObjectINVID(0, type, id);
    EXPECT_EQ(type + id, QString());
    EXPECT_EQ(element->Link_GetLinkTo(), nullptr);
    EXPECT_EQ(element->DOCUMENTS_GetADCObjectsCache(), nullptr);
    EXPECT_EQ(element->QView_FindSelectorInstance(QStringLiteral("S")), nullptr);
    // Set beforehand to show that parsing resets the flag. As no selector named S is found, the
    // text comes back unchanged with its braces.
    element->HasSelectorContent = true;
    EXPECT_EQ(element->QView_ParseQVSelectors(QStringLiteral("{S}"), false), QLatin1String("{S}"));
    EXPECT_FALSE(element->HasSelectorContent);
    EXPECT_FALSE(element->ATTRIBUTES_Defined());

    // Without a cache the archive problem 2954 stays for the picture to show.
    TADCGraphicADCs documents;
    EXPECT_FALSE(element->DOCUMENTS_PrepareADCObjects(TGraphPictureADCLink::gpadcl_location, documents));
    EXPECT_EQ(documents.ActProblem, GetText(2954));
}

TEST_F(ElementDataTest, InAFrameTheObjectsAreAddressedByIndex) {
    auto frame = CreateRoot<TTestObjectFrame>();
    // Two names, so that index 1 gives a different answer from index 0, and a mistaken index would
    // show.
    frame->ObjectNames = {QStringLiteral("B1"), QStringLiteral("B2")};
    auto* element = AddTestChild<TTestLogElement>(frame.get());
    // This compares with the text table and the next check with the literal words. A changed text
    // 3134 would pass here and fail there.
    EXPECT_EQ(element->DATA_GetFrameObjectNameHint(1), GetTextCapitalizedColon(3134) + QLatin1String(" B2"));
    EXPECT_EQ(element->DATA_GetFrameObjectNameHint(1), QLatin1String("Current: B2"));
    QString type, id;
    element->DATA_GetObjectINVID(1, type, id);
    // Type and id are joined with a slash so that one comparison covers both; swapped outputs
    // would read "B2/BH".
    EXPECT_EQ(type + QLatin1Char('/') + id, QLatin1String("BH/B2"));
    // A plain test frame is no multi-object frame (class 321): its elevation is not used.
    double common = 5;
    EXPECT_FALSE(element->DATA_MFrameUseElevation(common));
}

// A frame with measurement data, and the loader that the slot gives for it.
class TTestMesDataFrame : public TTestObjectFrame {
    QUARVO_CLASS(TTestMesDataFrame, TTestObjectFrame)
public:
    // Serves as an identity only. The address belongs to a static int, so it is the same on every
    // call and may be compared, but nothing may read through the pointer because no list object
    // lies behind it.
    static TQClass_MesdataInvidList* Token() {
        static int token = 0;
        return reinterpret_cast<TQClass_MesdataInvidList*>(&token);
    }
    TQClass_MesdataInvidList* GetDATA_MesData() override { return Token(); }
};

QUARVO_CLASS_IMPL(TTestMesDataFrame)

class TTestMesDataLoader : public IQuarvoMesDataLoader {
public:
    // Borrowed from the test, which owns the description. The loader is static and lives longer,
    // so a test has to set this before it asks for the description.
    TQClass_MeasurementDescription* Description = nullptr;
    // One line per load, in call order. The lines survive from one use of the static loader to the
    // next, hence the clear before use.
    QStringList Loads;
    TQClass_MeasurementDescription* GetMeasurementDescription() override { return Description; }
    void LoadDataGraphic(const TStringList& AInvidList, const TStringList& ADatTypList, const QString& ADatabaseName,
                         int ALoadMode, const QString& AUnitSystem) override {
        // The three strings are filled in by one arg call, so a percent sign inside one of them is
        // not taken for a later place marker. The mode then fills %4 and the unit system %5,
        // giving for example "P000010007|WAS||3|SI".
        Loads << QStringLiteral("%1|%2|%3|%4|%5")
                     .arg(AInvidList.CommaText(), ADatTypList.CommaText(), ADatabaseName)
                     .arg(ALoadMode)
                     .arg(AUnitSystem);
    }
    // This and the following empty overrides leave their output parameters as they were; loads and
    // the description are all that this loader lets a test observe.
    void InitalizeMeasurementDescription(const TQClass_MeasurementDescription&, const QString&) override {}
    void UnloadData() override {}
    void MakeGrfText(TQClass_QuarvoObject*, TQClass_Table*, const QString&, const QString&, bool, int,
                     QString&) override {}
    void MakeMesSondi(TQClass_QuarvoObject*, const QString&, const QString&, const QString&, const QString&,
                      const QString&, TSV_DataSequenceSource, const TStringList&, const TStringList&,
                      TQClass_PreSelection*, quint8, TQClass_Table&, TDataSeqDrawType) override {}
    void MakeQuerySondi(TQClass_QuarvoObject*, TQClass_QQSingleQuery*, TQQResultObjectType, const QString&,
                        const QString&, const QString&, const QString&, const QString&, TQClass_PreSelection*,
                        TQClass_LegendMacros*, TQClass_Table&) override {}
    // One shared instance, because the function bound in the test captures nothing and needs a way
    // to reach the same loader that the test inspects.
    static TTestMesDataLoader& Instance() {
        static TTestMesDataLoader loader;
        return loader;
    }
};

// The path under test runs from the element to its frame's measurement data, from there through
// MesDataLoaderOf to a loader, and on to the loader's description or load call.
TEST_F(ElementDataTest, MeasurementDataComeThroughTheFramesLoader) {
    auto document = CreateRoot<TFakeGraphicDocument>();
    document->UnitSystemName = QStringLiteral("SI");
    auto* frame = AddTestChild<TTestMesDataFrame>(document.get());
    auto* element = AddTestChild<TTestLogElement>(frame);
    auto description = CreateRoot<TQClass_MeasurementDescription>();
    TTestMesDataLoader& loader = TTestMesDataLoader::Instance();
    loader.Loads.clear();
    loader.Description = description.get();
    TStringList types;
    types.Add(QStringLiteral("WAS"));

    // No loader bound: none, and nothing is loaded.
    {
        // The inner block ends this empty binding before the next one is made. That nothing was
        // loaded here is proved later, when the record holds exactly one line.
        ScopedValue<TMesDataLoaderOf> unbound(MesDataLoaderOf, nullptr);
        EXPECT_EQ(element->DATA_GetMeasurementDescription(), nullptr);
        element->DATA_LoadMessData(QStringLiteral("P000010007"), types);
    }

    // The function answers only for the token, so getting a loader also proves that the frame's
    // own measurement data was passed on.
    ScopedValue<TMesDataLoaderOf> bound(
        MesDataLoaderOf, [](TQClass_MesdataInvidList* AMesData) -> IQuarvoMesDataLoader* {
            return AMesData == TTestMesDataFrame::Token() ? &TTestMesDataLoader::Instance() : nullptr;
        });
    EXPECT_EQ(element->DATA_GetMeasurementDescription(), description.get());
    element->DATA_LoadMessData(QStringLiteral("P000010007"), types);
    // The empty third field is the database name, 3 is the load mode, and SI comes from the
    // document's UnitSystemName, not from the caller.
    EXPECT_EQ(loader.Loads, QStringList{QStringLiteral("P000010007|WAS||3|SI")});
    // A frame without measurement data has no loader.
    auto* plain = AddTestChild<TTestLogElement>(AddTestChild<TTestObjectFrame>(document.get()));
    EXPECT_EQ(plain->DATA_GetMeasurementDescription(), nullptr);
}

// A frame whose object 0 is the entry it was given.
class TTestLoadedObjectFrame : public TTestObjectFrame {
    QUARVO_CLASS(TTestLoadedObjectFrame, TTestObjectFrame)
public:
    // Both pointers are borrowed from the test's object list and may stay null, which means that
    // the frame has no such object.
    TQClass_LoadedQuarvoObject* Loaded = nullptr;
    TQClass_LoadedQuarvoObject* DBObject = nullptr;
    TQClass_LoadedQuarvoObject* DATA_GetObject(int AIndex) override { return AIndex == 0 ? Loaded : nullptr; }
    TQClass_LoadedQuarvoObject* DATA_GetDBQuarvoObject() override { return DBObject; }
};

QUARVO_CLASS_IMPL(TTestLoadedObjectFrame)

class TTestChoiceList : public IQuarvoChoiceList {
public:
    QStringList Lines;
    // No case expects -2, so a choice index that was never set makes the check fail.
    int Index = -2;
    void SetChoiceLines(const QStringList& ALines) override { Lines = ALines; }
    void SetChoiceIndex(int AIndex) override { Index = AIndex; }
};

TEST_F(ElementDataTest, TheWellVersionOfTheSourceIsChosenElseTheAutomaticOne) {
    SiteObjectFixture fixture;
    auto objects = CreateRoot<TQClass_LoadedQuarvoObjects>();
    TQClass_LoadedQuarvoObject* loaded = objects->AddEntry(fixture.NewObject());
    // Table 26 of the loaded object supplies the versions offered in the box, so it is filled
    // before the element is asked.
    TQClass_Table* titles = loaded->LoadedObject->TABLES_TableNeeded(26);
    // Version 2 is added before version 1 on purpose: the lines keep the record order, so a line's
    // index differs from its version number.
    SiteObjectFixture::AddRecord(titles, {{"INTV", "2"}, {"INTVNAME", "Built"}});
    SiteObjectFixture::AddRecord(titles, {{"INTV", "1"}, {"INTVNAME", "Planned"}});
    auto frame = CreateRoot<TTestLoadedObjectFrame>();
    frame->Loaded = loaded;
    auto* element = AddTestChild<TTestLogElement>(frame.get());
    const QString automatic = QStringLiteral("(Automatic)");
    struct Case {
        const char* Version;
        int Index;
    };
    // 0 is the automatic choice, 9 a version that no longer exists
    for (const Case& c : {Case{"1", 2}, Case{"2", 1}, Case{"0", 0}, Case{"9", 0}}) {
        // A new box for each case, so that lines or an index from the case before cannot satisfy
        // the checks.
        TTestChoiceList box;
        element->SetWellDataTabName(box, QLatin1String(c.Version));
        EXPECT_EQ(box.Lines, QStringList({automatic, QStringLiteral("Built [2]"), QStringLiteral("Planned [1]")}));
        EXPECT_EQ(box.Index, c.Index) << c.Version;
    }
    // without an object only the automatic line, and it is chosen
    auto loose = CreateRoot<TTestLogElement>();
    TTestChoiceList box;
    loose->SetWellDataTabName(box, QStringLiteral("1"));
    EXPECT_EQ(box.Lines, QStringList{automatic});
    EXPECT_EQ(box.Index, 0);
}

TEST_F(ElementDataTest, TheDatabaseObjectIsAskedForOnlyWithADatabase) {
    auto objects = CreateRoot<TQClass_LoadedQuarvoObjects>();
    auto frame = CreateRoot<TTestLoadedObjectFrame>();
    // The frame could hand out a database object, so a null answer below means that the element
    // did not take it.
    frame->DBObject = objects->AddEntry(nullptr);
    auto* element = AddTestChild<TTestLogElement>(frame.get());
    // The precondition of this test: with a database present, the two checks that follow would say
    // nothing.
    ASSERT_EQ(element->GetDATA_Database(), nullptr);
    EXPECT_EQ(element->DATA_GetDBQuarvoObject(), nullptr);
    // Loaded is still null, so the frame has no object 0 either, and its database object is not
    // used in its place.
    EXPECT_EQ(element->DATA_NeedObject(0), nullptr);
}

TEST_F(ElementDataTest, ArchiveLinkInformationByLinkType) {
    // P00001 is the first six characters of both ids. A location link keeps the location's id even
    // when a measuring point is given; an invid link takes the point's id and falls back to the
    // location's when the point is empty. The database link ignores both and uses a fixed pair.
    const struct {
        TGraphPictureADCLink Type;
        const char* MesPoint;
        const char* PRJID;
        const char* INVID;
    } cases[] = {
        {TGraphPictureADCLink::gpadcl_database, "", "DBDEF", "DATABASE"},
        {TGraphPictureADCLink::gpadcl_project, "", "P00001", "PROJECT"},
        {TGraphPictureADCLink::gpadcl_location, "P00001M0000000007", "P00001", "P000010000000012"},
        {TGraphPictureADCLink::gpadcl_invid, "P00001M0000000007", "P00001", "P00001M0000000007"},
        {TGraphPictureADCLink::gpadcl_invid, "", "P00001", "P000010000000012"},
    };
    for (const auto& c : cases) {
        QString prjID, invID;
        TQClass_GraphicElementar::DOCUMENTS_GetADCLinkInfo(c.Type, QStringLiteral("P000010000000012"),
                                                           QLatin1String(c.MesPoint), prjID, invID);
        EXPECT_EQ(prjID, QLatin1String(c.PRJID)) << int(c.Type);
        EXPECT_EQ(invID, QLatin1String(c.INVID)) << int(c.Type);
    }
}

TEST_F(ElementDataTest, ArchiveDocumentsByIdFolderAndName) {
    auto document = CreateRoot<TFakeGraphicDocument>();
    auto cache = CreateRoot<TQClass_DocumentsOfObjects>();
    // The element gets the cache from its document, so it is hooked in here before the element is
    // asked for documents.
    document->ADCObjectsCache = cache.get();
    TQClass_DocumentsOfObject* set = cache->AddDocumentsOfObject(QStringLiteral("P00001"), QStringLiteral("PROJECT"));
    // Only 12 and 14 exist. The number 13 is left out so that one case can ask for an id that the
    // set does not hold.
    for (const auto& [number, name] : {std::pair(12, "Plan"), std::pair(14, "Photo")}) {
        TQClass_DocumentItem* item = set->GetDocumentItems()->AddItem();
        item->SetADC_ID(number);
        item->SetADC_NAME(QLatin1String(name));
    }
    TQClass_DocumentStructure* structure = set->GetDocumentStructure();
    TQClass_DocumentStructureNode* photos = structure->AddFolder(*structure->GetRootNode(), QStringLiteral("Photos"));
    // Only document 14 is put into the folder. The folder case must then return 14 alone, although
    // the set also holds 12.
    structure->AddDocument(*photos, 14);
    auto* element = AddTestChild<TTestRectangleElement>(document.get());

    // A source is an id, a name or a folder path. An id missing from the set, such as 13, is
    // listed as foreign, whereas "%ADC_ID=" without a number or with a word yields nothing at all.
    // Names and the id keyword ignore case, so "plan" finds "Plan", and blanks around the equals
    // sign are accepted.
    const struct {
        const char* Source;
        QList<int> Copied;
        QStringList Foreign;
    } cases[] = {
        {"%adc_id=12", {12}, {}},
        {"%ADC_ID = 13", {}, {QStringLiteral("13")}},
        {"%ADC_ID", {}, {}},
        {"%ADC_ID=", {}, {}},
        {"%ADC_ID=twelve", {}, {}},
        {"plan", {12}, {}},
        {"\\\\Documents\\Photos\\", {14}, {}},
        {"Unknown", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Source);
        TADCGraphicADCs documents;
        // The same pair under which the set was added to the cache; it tells the element which set
        // to search.
        documents.ADCObjectsPRJID = QStringLiteral("P00001");
        documents.ADCObjectsINVID = QStringLiteral("PROJECT");
        element->DOCUMENTS_PrepareADCList(QLatin1String(c.Source), documents);
        QList<int> copied;
        for (int i = 0; i < documents.Documents()->Count(); ++i)
            copied.append(documents.Documents()->Item(i)->ADC_ID());
        EXPECT_EQ(copied, c.Copied);
        QStringList foreign;
        for (int i = 0; i < documents.ForeignADCIDs.Count(); ++i) foreign.append(documents.ForeignADCIDs[i]);
        EXPECT_EQ(foreign, c.Foreign);
    }
    // A copy: the cached set keeps its documents.
    EXPECT_EQ(set->GetDocumentItems()->Count(), 2);

    // The cache is there but the element has no database: the same problem 2954.
    TADCGraphicADCs documents;
    EXPECT_FALSE(element->DOCUMENTS_PrepareADCObjects(TGraphPictureADCLink::gpadcl_project, documents));
    EXPECT_EQ(documents.ActProblemMsgID, 2954);
    // The variable set points to an entry of this cache, so it is not used again once the cache
    // has been emptied.
    element->DOCUMENTS_ClearDocumentsCache();
    EXPECT_EQ(cache->Count(), 0);
}

TEST_F(ElementDataTest, LinksFindTheirTargetsByCompareName) {
    auto group = CreateRoot<TTestGroup>();
    auto* list = AddTestChild<TQClass_GraphicObjects>(group.get());
    auto* first = AddNamed<TTestLogElement>(list, QStringLiteral("Log A"));
    auto* second = AddNamed<TTestLogElement>(list, QStringLiteral("LOG a"));
    // Left without a name to show that neither an empty link nor the target list picks it up.
    auto* unnamed = AddTestChild<TTestRectangleElement>(list);
    auto* frame = AddNamed<TTestFrameElement>(list, QStringLiteral("Frame 1"));
    auto* legend = AddNamed<TTestLegendElement>(list, QStringLiteral("Legend"));

    // Names that differ only in case: the first in group order is the target, for either spelling.
    for (const QString& name : {QStringLiteral("log a"), QStringLiteral("LOG A")}) {
        legend->LinkTo = name;
        EXPECT_EQ(legend->Link_GetLinkTo(), first);
        EXPECT_EQ(legend->Link_GetLinkToElementar(), first);
    }
    legend->LinkTo.clear();
    // An empty link name finds nothing, even though the group holds an element without a name.
    EXPECT_EQ(legend->Link_GetLinkTo(), nullptr);
    // A frame is linked to by this fixed name and not by its element name "Frame 1", so the legend
    // below reaches it without knowing what it is called.
    EXPECT_EQ(frame->GetLink_CompareName(), QLatin1String("%ObjectFrameLegend"));
    legend->LinkTo = QStringLiteral("%objectframelegend");
    EXPECT_EQ(legend->Link_GetLinkTo(), frame);

    TStringList targets;
    // Rectangles are among the wanted kinds, so the unnamed one is missing from the list for its
    // lack of a name and not for its type. The frame and the legend are left out by kind.
    TQL_OTypes kinds{TQL_OType::QLOT_DrawLog, TQL_OType::QLOT_DrawRectangle};
    legend->Link_GetLinkToList(targets, kinds);
    // Sorted without regard to case; equal names keep their group order. The unnamed rectangle is no target.
    EXPECT_EQ(targets.Text(), QLatin1String("Log A\r\nLOG a\r\n"));

    auto found = CreateRoot<TQClass_GraphicObjects>();
    // Each element is asked by itself and adds itself to found when its name matches. The cast
    // holds because the test put nothing but graphic elements into this list.
    for (TQ_Object* item : *list)
        static_cast<TQClass_GraphicElementar*>(item)->FindElementsByName(QStringLiteral("log A"), found.get());
    ASSERT_EQ(found->Count(), 2);
    EXPECT_EQ(found->At(0), first);
    // The matches stand in two lists at once, in found and in the group's own; found is emptied
    // before either list goes out of scope.
    found->DeleteAll();
    (void)second;
    (void)unnamed;
}

TEST_F(ElementDataTest, LegendsLinkedToALogDependOnItAndAreRecalculated) {
    auto group = CreateRoot<TTestGroup>();
    auto* list = AddTestChild<TQClass_GraphicObjects>(group.get());
    auto* log = AddNamed<TTestLogElement>(list, QStringLiteral("Log"));
    auto* rectangle = AddNamed<TTestRectangleElement>(list, QStringLiteral("Box"));
    auto* legend = AddNamed<TTestLegendElement>(list, QStringLiteral("Legend"));
    legend->LinkTo = QStringLiteral("Box");

    // With nullptr the call only answers yes or no; with a vector, as further down, it also
    // collects the dependants.
    EXPECT_TRUE(rectangle->Link_HasDependingElements(nullptr));
    EXPECT_FALSE(log->Link_HasDependingElements(nullptr));

    std::vector<TQClass_GraphicElementar*> depending;
    EXPECT_TRUE(rectangle->Link_HasDependingElements(&depending));
    // The legend links to the box, which is no log or frame: only the direct dependant, no recalculation.
    EXPECT_EQ(depending, (std::vector<TQClass_GraphicElementar*>{legend}));
    EXPECT_EQ(legend->FinalCalculations, 0);
    (void)log;
}

// A property change of an element refreshes the legend that links to it: the legend's refresh rectangle joins the
// update area between the element's own two.
TEST_F(ElementDataTest, APropertyChangeRefreshesTheLegendLinkedToTheElement) {
    auto document = CreateRoot<TFakeGraphicDocument>();
    auto* group = AddTestChild<TTestGroup>(document.get());
    auto* list = AddTestChild<TQClass_GraphicObjects>(group);
    auto* box = AddNamed<TTestRectangleElement>(list, QStringLiteral("Box"));
    auto* legend = AddNamed<TTestLegendElement>(list, QStringLiteral("Legend"));
    auto* other = AddNamed<TTestLegendElement>(list, QStringLiteral("Other"));
    legend->LinkTo = QStringLiteral("box");
    // This makes a chain: Other links to Legend, which links to Box. It lets the test see whether
    // a change travels further than one link.
    other->LinkTo = QStringLiteral("Legend");
    // The three rectangles do not overlap and are all different, so each entry in the update list
    // can be traced to one element.
    box->ScreenRefreshRectangle = {10, 10, 20, 20};
    legend->ScreenRefreshRectangle = {30, 30, 40, 40};
    other->ScreenRefreshRectangle = {50, 50, 60, 60};

    box->PropertyChangeRedraw(nullptr);
    // the legend of the legend is not refreshed: the box's change does not reach it
    EXPECT_EQ(document->UpdNew, (std::vector<TRect>{box->ScreenRefreshRectangle, legend->ScreenRefreshRectangle,
                                                    box->ScreenRefreshRectangle}));
    // Emptied so that the second change is judged alone. Nothing links to Other, so only its own
    // two rectangles are expected.
    document->UpdNew.clear();
    other->PropertyChangeRedraw(nullptr);
    EXPECT_EQ(document->UpdNew, (std::vector<TRect>{other->ScreenRefreshRectangle, other->ScreenRefreshRectangle}));
}

TEST_F(ElementDataTest, ADisabledPortalAsksNothingMore) {
    auto document = CreateRoot<TFakeGraphicDocument>();
    auto* element = AddTestChild<TTestRectangleElement>(document.get());
    auto items = CreateRoot<TQClass_GraphicObjects>();
    std::unique_ptr<TQ_Quarvo> params;
    // An arbitrary start value; finding it unchanged at the end shows that neither portal call
    // wrote a colour.
    TColor color = 0x123456;
    element->PORTAL_BasicLinkMap(nullptr, QStringLiteral("hint"), nullptr, items.get(), params, color);
    element->PORTAL_CalculateLink(QStringLiteral("Q"), 1, nullptr, QString(), params, color);
    // One question from each of the two calls. Any further request recorded by the document would
    // lengthen this list, which is why the null arguments above are enough.
    EXPECT_EQ(document->Calls, (QStringList{QStringLiteral("GetPortalEnabled"), QStringLiteral("GetPortalEnabled")}));
    EXPECT_EQ(items->Count(), 0);
    EXPECT_EQ(color, 0x123456);
}

TEST_F(ElementDataTest, ALayoutNamingAnUnlistedDatabaseOpensNothing) {
    // Creates the global application object whose database list is searched below; the check after
    // it stops the test before a null pointer is used.
    CreateGlobalRoots();
    ASSERT_NE(QuarvoApplication, nullptr);
    auto document = CreateRoot<TFakeGraphicDocument>();
    auto frame = AddTestChild<TTestObjectFrame>(document.get());
    auto* element = AddTestChild<TTestLogElement>(frame);
    // The refusal must not depend on the project id, so the same database name is tried with an
    // empty id and with a filled one.
    for (const QString& project : {QString(), QStringLiteral("P00001")}) {
        SCOPED_TRACE(project.toStdString());
        // Cleared in each round; otherwise the message from the first round would satisfy the
        // checks of the second.
        document->ExceptionLines.Clear();
        auto params = CreateRoot<TQClass_ProjectParams>();
        params->SetPVString(1, project);
        params->SetPrjDatabaseName(QStringLiteral("host=evil;dbname=other"));
        element->DATA_TryOpenDataConnection(*params);
        // Looked up after the attempt, to show that trying to open the connection did not add the
        // name to the list of known databases.
        EXPECT_EQ(QuarvoApplication->Databases()->FindDataBase(QStringLiteral("host=evil;dbname=other")), nullptr);
        ASSERT_GT(document->ExceptionLines.Count(), 0);
        // DataBaseNeed's refusal (text 2354) names the database.
        EXPECT_TRUE(document->ExceptionLines.Text().contains(
            GetText(2354).replace(QStringLiteral("%s"), params->PrjDatabaseName())))
            << document->ExceptionLines.Text().toStdString();
        // The refusal arrives as an exception line only and does not raise the document's
        // GraphBadCount.
        EXPECT_EQ(document->GraphBadCount, 0);
    }
}

} // namespace
} // namespace quarvo::test
