// The quick-view operations of a layout: which configuration objects it creates and who fills them, how changes
// go back (the coordinates written into the extended parameters whatever the number format), the configuration
// classes listed from another layout file, the selector-content macros in plain and rich text, and the thumbnail
// drawn, stored as a PNG picture in the saved layout (read back by the class-stream dump and by PIL) and used from
// there until it is made again or cleared.
#include "base/EQuarvoError.h"
#include "config/TQClass_ProjectParams.h"
#include "core/TQClass_StringList.h"
#include "core/TQ_Property.h"
#include "core/TQuarvoStream.h"
#include "document/DocumentTestClasses.h"
#include "document/RegisterClassIds_document.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_MObjectFrame.h"
#include "document/TQClass_Picture.h"
#include "document/TQClass_QLLink.h"
#include "document/TQClass_QVC_Elementar.h"
#include "document/TQClass_QVC_Elements.h"
#include "document/TQClass_QVConfigTree.h"
#include "document/TQClass_SObjectFrame.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "editors/objectdata/TBAS_EDITOR.h"
#include "elements/TQClass_DrawRectangle.h"
#include "graphics/TWO_System.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/FormatSettings.h"
#include "platform/ScopedValue.h"
#include "primitives/QuarvoPalettes.h"
#include "queries/QuarvoQueryHooks.h"
#include "runtime/io/QuarvoRTF.h"
#include "support/ClassStreamDump.h"
#include "support/QuarvoTest.h"
#include "tables/IQuarvoDictionaries.h"
#include "tables/TQClass_Selectors.h"

#include <QProcess>
#include <QTemporaryDir>

namespace quarvo::test {

// A configuration class of the tests with one text value, which the handler element fills.
class TTestQVConfig : public TQClass_QVC_Elementar {
    QUARVO_CLASS(TTestQVConfig, TQClass_QVC_Elementar)
public:
    // The empty text is set inside the InitProperty condition, so a value is written just when
    // that call reports true, and the property starts as an empty string until the handler or a
    // test writes to it.
    void InitProperties() override {
        inherited::InitProperties();
        if (InitProperty<TQ_PropertyString>(1)) SetPVString(1, QString());
    }
};
QUARVO_CLASS_IMPL(TTestQVConfig)

// A text element that serves the test configuration and the selection configuration, offers its selectors and
// records what the document asks of it.
class TQuickViewElement : public TTestElementKind<TQL_OType::QLOT_DrawText> {
    QUARVO_CLASS(TQuickViewElement, TTestElementKind<TQL_OType::QLOT_DrawText>)
public:
    std::vector<TQClass_Selector*> Selectors; // not owned
    // The action numbers passed to QView_DoPropChange, in call order. The configuration object
    // itself is not recorded.
    std::vector<int> Changes;
    // One entry for each parameter change, in the form "name=parameter", for example "Depth=7".
    QStringList ParamChanges;

    QString GetUserClassName() const override { return QStringLiteral("Quick-view text"); }
    // Serving a configuration means returning the element itself; nullptr declines. The test class
    // is recognised by its type and the selection configuration by its class number.
    TQClass_GraphicElementar* QView_IAmQVClassHandler(TQ_Quarvo* Config) override {
        return Is<TTestQVConfig>(Config) || Config->IsClassType(TQClass_Graphic::QVCSelectionClassNumber) ? this
                                                                                                          : nullptr;
    }
    // Returns true just for the test configuration. The selection configuration is declined here
    // although QView_IAmQVClassHandler accepts it, so this element handles it without filling it.
    bool QView_PrepareConfigClass(TQ_Quarvo* Config) override {
        if (!Is<TTestQVConfig>(Config)) return false;
        Config->SetPVString(1, QStringLiteral("prepared"));
        return true;
    }
    void QView_DoPropChange(TQ_Quarvo*, int TheAction) override { Changes.push_back(TheAction); }
    // Each name carries its selector as the list's object, which is how a lookup by name can lead
    // back to the very instance the fixture owns. The result is false when the element has no
    // selectors.
    bool QView_HasQVSelectors(TStringList& List) override {
        for (TQClass_Selector* selector : Selectors) List.AddObject(selector->SelectorName(), selector);
        return !Selectors.empty();
    }
    // The call is recorded and false is returned, so a test sees it through ParamChanges and not
    // through a result.
    bool QView_SelectorParamChange(const QString& SelectorName, const QString& SelectorParam) override {
        ParamChanges << SelectorName + QLatin1Char('=') + SelectorParam;
        return false;
    }
};
QUARVO_CLASS_IMPL(TQuickViewElement)

// A rectangle that gives its mouse information.
class TInfoRectangle : public TTestElementKind<TQL_OType::QLOT_DrawRectangle> {
    QUARVO_CLASS(TInfoRectangle, TTestElementKind<TQL_OType::QLOT_DrawRectangle>)
public:
    QString GetUserClassName() const override { return QStringLiteral("Info rectangle"); }
    // The two values are fixed marks. Finding 7 and the class name in the answer shows that this
    // method ran and filled the record.
    void GetRightInfo(TQClass_GraphicPage*, const TPoint&, TQL_RightInfo& RightInfo) override {
        RightInfo.RightIParam = 7;
        RightInfo.RightDParam = GetUserClassName();
    }
};
QUARVO_CLASS_IMPL(TInfoRectangle)

namespace {

// Registered by RegisterQuickViewTestClasses, whereas UnknownClassNumber stays without a class in
// these tests.
constexpr quint16 TestQVConfigNumber = 60871;
constexpr quint16 UnknownClassNumber = 60879;

void RegisterQuickViewTestClasses() {
    // SetUp runs before each test but the class registration lasts for the whole process. The
    // static initialiser makes it happen on the first call and skips it afterwards.
    static const bool done = [] {
        RegisterQuarvoClass(TTestQVConfig::Class(), TestQVConfigNumber);
        return true;
    }();
    (void)done;
}

// Translations marked with their type: "T0:" or "T2:" before the content.
class TMarkingRegistration : public IQuarvoDictionaryRegistration {
public:
    IQuarvoDictionary* GetDictionaryByDescriptor(const QString&) const override { return nullptr; }
    bool IsSEP3Dictionary(const QString&) const override { return false; }
    bool CanUseDictionary(const QString&) const override { return true; }
    void GetDefaultLongs(const QString&, TStringList&, bool) const override {}
    bool ValidateDictionary(int, const QString&, TTQ_ValidInfo&) const override { return true; }
    QString TRANSLATE_Content(const QString& AContent, const QString& ADictionary, quint16 ALanguage, int AType,
                              quint32 AOptions, bool, int) const override {
        // These checks run inside every translation, so a wrong argument fails the test that
        // caused it. Soil is the one selector of the fixture with a dictionary; content of another
        // selector arriving here would fail on the name.
        EXPECT_EQ(ADictionary, QStringLiteral("SOIL"));
        EXPECT_EQ(ALanguage, 0);
        EXPECT_EQ(AOptions, 2048u);
        // The type number becomes visible in the text: type 2 with the content "G,s" gives
        // "T2:G,s".
        return QStringLiteral("T%1:").arg(AType) + AContent;
    }
    void ValidateCodeSpell(const QString&, const QString&, const TTQ_ValidInfo&,
                           TQuarvoEditSpellChecker&) const override {}
    QString EDIT_RecodeCodes(const QString& AContent, const QString&, bool, int) const override { return AContent; }
    int TYPES_GetSampleTypeNumber(const QString&, const QString&, bool&) const override { return 0; }
};

// The reader hook is a plain function pointer that hands out a raw pointer, so the object is a
// function static: it outlives each call and the receiver must not free it.
IQuarvoDictionaryRegistration* ReadMarkingRegistration() {
    static TMarkingRegistration registration;
    return &registration;
}

// Gives each test a fresh layout with one layer list and four selectors. The selectors are owned
// by the fixture; the layout, its elements and the name list see them as raw pointers.
class QuickViewOpsTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        RegisterDocumentTestClasses();
        RegisterQuickViewTestClasses();
        // The palettes are globals that outlast a test, so they are created when still missing and
        // otherwise kept.
        if (!QuarvoPenStylePalette) CreateDefaultPenStyles();
        if (!QuarvoBrushStylePalette) CreateDefaultBrushStyles();
        // Another global, put back to its default value so that passes made by an earlier test do
        // not carry over.
        GraphicElementPasses = {};
        Layout = CreateRoot<TQClass_Graphic>();
        Layout->SetIsLayout(true);
        Layout->GraphicLayers()->Layers()->CreateVisTab();
        // The content that a macro inserts for a selector with a default parameter is that
        // parameter, here "12.5", and not the expression. Soil also has a dictionary, so its "G,s"
        // can pass through translation.
        Selector(QStringLiteral("Depth"), QStringLiteral("DEPTH > %NUMERICPARAM"), QStringLiteral("12.5"));
        Selector(QStringLiteral("Soil"), QStringLiteral("SOIL HAS %STRINGPARAM"), QStringLiteral("G,s"),
                 QStringLiteral("SOIL"));
        // Without a default parameter the expression itself is the content: the macro for Plain
        // gives "X = 1".
        Selector(QStringLiteral("Plain"), QStringLiteral("X = 1"));
        // Loop has content that is itself a macro naming Plain. It shows whether inserted text is
        // scanned again.
        Selector(QStringLiteral("Loop"), QStringLiteral("[$%SELECTORCONTENT:Plain$]"));
        // Filled after all four selectors exist, in creation order, so index 0 is Depth here as in
        // OwnedSelectors.
        for (const auto& selector : OwnedSelectors) Names.AddObject(selector->SelectorName(), selector.get());
    }

    // Creates a selector and keeps it in OwnedSelectors. The returned pointer stays good while the
    // vector grows, because moving a unique_ptr does not move the object it points to.
    TQClass_Selector* Selector(const QString& AName, const QString& AMacro, const QString& AParam = QString(),
                               const QString& ADictionary = QString()) {
        auto selector = CreateRoot<TQClass_Selector>();
        selector->SetSelectorName(AName);
        selector->SetExpressionMacro(AMacro);
        selector->SetSelectorDefaultParam(AParam);
        selector->SetSelectorDictionary(ADictionary);
        OwnedSelectors.push_back(std::move(selector));
        // The local pointer is empty after the move, so the address is taken from the vector.
        return OwnedSelectors.back().get();
    }

    // The class numbers the layout offers. Adding one creates no configuration object;
    // QView_CreateClasses does that, and Configs() then holds the result.
    TQClass_GraphicQVClasses& Offered() const { return *Layout->QVConfig()->GraphicQVClasses(); }
    TQClass_StringList& ExtParameters() const { return *Layout->GraphicExtConfig()->GraphicExtParameters(); }
    TQClass_QVConfigs& Configs() const { return *Layout->QView_Configs(); }

    // A frame on the page with the handler element inside it.
    TQuickViewElement* AddHandler() {
        auto* frame = AddTestChild<TTestListFrameElement>(Layout->GraphicObjects());
        auto* element = AddTestChild<TQuickViewElement>(frame->GetGroupObjects());
        // The element gets the addresses of the selectors that exist at this moment. One created
        // after AddHandler would be missing from what the element offers.
        for (const auto& selector : OwnedSelectors) element->Selectors.push_back(selector.get());
        return element;
    }

    // The numbers come in list order, so comparing them checks the order of the configurations as
    // well as which ones exist.
    QList<quint16> ConfigNumbers() const {
        QList<quint16> numbers;
        for (int i = 0; i < Configs().Count(); ++i)
            numbers << dynamic_cast<TQ_Quarvo*>(Configs().At(i))->QuarvoClassRegGUID();
        return numbers;
    }

    // Finds the first configuration with the class number, or nullptr. The pointer belongs to the
    // layout's list and is good until QView_CreateClasses or QView_RefreshClasses builds the list
    // anew.
    TQ_Quarvo* ConfigOf(quint16 ANumber) const {
        for (int i = 0; i < Configs().Count(); ++i)
            if (auto* config = dynamic_cast<TQ_Quarvo*>(Configs().At(i)); config->QuarvoClassRegGUID() == ANumber)
                return config;
        return nullptr;
    }

    // Calls the static replacement with the fixture's own name list, so the macro grammar can be
    // tested without a handler element or a selection configuration.
    QString Replace(const QString& ASource, bool AIsRTF, bool& AChanged) const {
        return TQClass_Graphic::ReplaceSelectorContentMacros(ASource, AIsRTF, Names, AChanged);
    }

    // Members are destroyed in reverse order: the name list and the selectors go before the
    // layout. An element's Selectors must therefore not be followed while the layout is being
    // taken down.
    std::unique_ptr<TQClass_Graphic> Layout;
    std::vector<std::unique_ptr<TQClass_Selector>> OwnedSelectors;
    TStringList Names;
};

// ---- configuration objects ----

TEST_F(QuickViewOpsTest, CreatesAnObjectOnlyForKnownOfferedClassesThatSomethingServes) {
    TQuickViewElement* handler = AddHandler();
    // 1080 are the coordinates, 1054 the drawing layers and 135 a class for which no handler is
    // found. UnknownClassNumber has no registered class at all.
    for (quint16 number : {quint16(1080), quint16(1054), TestQVConfigNumber, UnknownClassNumber, quint16(135)})
        Offered().AddQVClass(number);
    Layout->QView_CreateClasses();
    // coordinates without the geothermal function, layers without a quick-setting layer, an unknown number and a
    // class without a handler get nothing
    EXPECT_EQ(ConfigNumbers(), QList<quint16>{TestQVConfigNumber});

    // The function name is compared without regard to case: this mixed spelling and the capitals
    // used in the next test both bring the coordinates in.
    ExtParameters().SetValue(QStringLiteral("SpecialFunction"), QStringLiteral("wesKGeothermie"));
    Layout->GraphicLayers()->Layers()->LayerAt(0)->SetOption(TQClass_Layer::OptionQuickSetting, true);
    Layout->QView_CreateClasses();
    // The new list replaces the first one, so the test configuration appears once and not twice,
    // and the order is that in which the numbers were offered.
    EXPECT_EQ(ConfigNumbers(), (QList<quint16>{1080, 1054, TestQVConfigNumber}));

    // the coordinates start at the geothermal search point; the handler fills its own configuration
    ExtParameters().SetValue(QStringLiteral("SearchX"), QStringLiteral("3500000.5"));
    // One value is written with a point and the other with a comma. Both must be read as decimals:
    // "5600000,25" becomes 5600000.25.
    ExtParameters().SetValue(QStringLiteral("SearchY"), QStringLiteral("5600000,25"));
    // Preparing fills the objects that creation has made, so it comes after QView_CreateClasses
    // and after the search point has been stored.
    Layout->QView_PrepareClasses();
    const auto* coordinates = dynamic_cast<TQClass_QVC_Coordinates*>(ConfigOf(1080));
    ASSERT_NE(coordinates, nullptr);
    EXPECT_DOUBLE_EQ(coordinates->X(), 3500000.5);
    EXPECT_DOUBLE_EQ(coordinates->Y(), 5600000.25);
    EXPECT_EQ(ConfigOf(TestQVConfigNumber)->GetPVString(1), QStringLiteral("prepared"));
    // the property frame of each configuration finds the same handler that made it: the element, the document
    // for the geothermal coordinates, the layer list for the layers
    const auto frameInfoHandler = [&](quint16 ANumber) {
        return dynamic_cast<TQClass_QVC_Elementar*>(ConfigOf(ANumber))->GetFrameInfoHandler();
    };
    // The casts to TObject* bring both sides to one pointer type, so that the addresses of
    // differently typed handlers can be compared.
    EXPECT_EQ(frameInfoHandler(TestQVConfigNumber), static_cast<TObject*>(handler));
    EXPECT_EQ(frameInfoHandler(1080), static_cast<TObject*>(Layout.get()));
    EXPECT_EQ(frameInfoHandler(1054), static_cast<TObject*>(Layout->GraphicLayers()->Layers()));

    // a new round frees the old objects
    Offered().Clear();
    // The list is rebuilt from the now empty offer. Pointers obtained from ConfigOf before this
    // call, coordinates among them, must not be used after it.
    Layout->QView_RefreshClasses();
    EXPECT_EQ(Configs().Count(), 0);
}

TEST_F(QuickViewOpsTest, ChangesGoBackToTheirHandlersAndTheCoordinatesIntoTheExtendedParameters) {
    TQuickViewElement* handler = AddHandler();
    ExtParameters().SetValue(QStringLiteral("SpecialFunction"), QStringLiteral("WESKGEOTHERMIE"));
    for (quint16 number : {quint16(1080), TestQVConfigNumber, TQClass_Graphic::QVCSelectionClassNumber})
        Offered().AddQVClass(number);
    Layout->QView_CreateClasses();
    // An assertion, since the lines below use the results of ConfigOf without testing them for
    // nullptr.
    ASSERT_EQ(Configs().Count(), 3);

    // written with "." and 12 significant digits while the user's decimal separator is ","
    FormatSettings.DecimalSeparator = QLatin1Char(',');
    auto* coordinates = dynamic_cast<TQClass_QVC_Coordinates*>(ConfigOf(1080));
    coordinates->SetX(3512345.123456789);
    coordinates->SetY(-12.5);
    Layout->QView_DoPropChange(coordinates, 0);
    // Seven digits stand before the point, so twelve significant digits leave five after it:
    // 3512345.123456789 is rounded to 3512345.12346.
    EXPECT_EQ(ExtParameters().GetValue(QStringLiteral("SearchX")), QStringLiteral("3512345.12346"));
    EXPECT_EQ(ExtParameters().GetValue(QStringLiteral("SearchY")), QStringLiteral("-12.5"));
    // The document itself handles the geothermal coordinates, so the element must hear nothing of
    // this change.
    EXPECT_TRUE(handler->Changes.empty());

    // a selection change asks the frame children with the selector's name and parameter
    TQ_Quarvo* selection = ConfigOf(TQClass_Graphic::QVCSelectionClassNumber);
    // Property 1 of the selection configuration is the selector's name and property 2 its
    // parameter; together they arrive as "Depth=7".
    selection->SetPVString(1, QStringLiteral("Depth"));
    selection->SetPVString(2, QStringLiteral("7"));
    Layout->QView_DoPropChange(selection, 0);
    EXPECT_EQ(handler->ParamChanges, QStringList{QStringLiteral("Depth=7")});
    // Although the element is a handler for the selection configuration, the change reaches it
    // through QView_SelectorParamChange and not through QView_DoPropChange as well.
    EXPECT_TRUE(handler->Changes.empty());

    // any other configuration goes to its handler with the action; 263 only re-lays the page
    Layout->QView_DoPropChange(ConfigOf(TestQVConfigNumber), 5);
    // Set by hand so that the reset to false proves the page was laid out again. The handler's
    // list still ends with 5, which shows that the new-page action was not passed on.
    Layout->IsBadGraph = true;
    Layout->QView_DoPropChange(ConfigOf(TestQVConfigNumber), TQClass_Graphic::QViewActionNewPage);
    EXPECT_FALSE(Layout->IsBadGraph);
    EXPECT_EQ(handler->Changes, std::vector<int>{5});
    // Sends all three configurations back with action 0. The handler gains a single 0, because the
    // coordinates and the selection take their own routes.
    Layout->QView_AllParamsToGraphic();
    EXPECT_EQ(handler->Changes, (std::vector<int>{5, 0}));
}

TEST_F(QuickViewOpsTest, ListsTheConfigurationClassesOfALayoutBesideItsOwnFile) {
    QTemporaryDir dir;
    auto other = CreateRoot<TQClass_Graphic>();
    other->SetIsLayout(true);
    // Two of the four numbers, 135 and the unknown one, must be missing from the list below.
    for (quint16 number : {quint16(1080), quint16(135), UnknownClassNumber, quint16(1054)})
        other->QVConfig()->GraphicQVClasses()->AddQVClass(number);
    // The classes are read from the saved file and not from this object in memory, so the layout
    // has to be written before it can be listed.
    other->SaveToFile(dir.filePath(QStringLiteral("Other.QLO")));

    TStringList list;
    // The name has neither folder nor extension. It can be resolved just when the asking layout
    // has a file name whose folder can be searched.
    Layout->QView_ListLayoutClasses(QStringLiteral("Other"), list);
    EXPECT_EQ(list.Count(), 0) << "a document without a file of its own lists nothing";

    // Mine.QLO is not written to disk. Its path is enough, since it supplies the folder in which
    // Other.QLO lies.
    Layout->SetClassFileName(dir.filePath(QStringLiteral("Mine.QLO")));
    Layout->QView_ListLayoutClasses(QStringLiteral("Other"), list);
    ASSERT_EQ(list.Count(), 2);
    // After the tab comes the title with the class number in brackets. The entries keep the order
    // in which the other layout offers its classes.
    EXPECT_EQ(list.Strings(0), QStringLiteral("350\tCoordinates [1080]"));
    EXPECT_EQ(list.Strings(1), QStringLiteral("11\tDrawing layer [1054]"));

    // a portal link's destination layout offers the same, and a destination that is not there nothing
    auto link = CreateRoot<TQClass_QLLink>();
    link->SetLinkType(TQLinkType::qlinkt_GetPortalPage);
    link->LinkGetPortalPage()->SetLayoutName(QStringLiteral("Other"));
    TStringList names;
    Layout->PORTAL_AddLayoutQVCNames(link.get(), names);
    EXPECT_EQ(names.Text(), list.Text());
    link->LinkGetPortalPage()->SetLayoutName(QStringLiteral("Missing"));
    // Emptied first, so that a count of 0 means that the missing layout added nothing.
    names.Clear();
    Layout->PORTAL_AddLayoutQVCNames(link.get(), names);
    EXPECT_EQ(names.Count(), 0);
}

// ---- selector-content macros ----

TEST_F(QuickViewOpsTest, SelectorMacrosFollowTheirGrammarAndTranslationTypes) {
    // Puts TMarkingRegistration behind the global reader. Its type marks are what make the
    // translation calls visible in the expected texts.
    ScopedValue<IQuarvoDictionaryRegistration* (*)()> reader(QuarvoDictionaryRegistrationReader,
                                                             &ReadMarkingRegistration);
    // The name ends at "@" or at the closing "$", and what follows "@" picks the translation. For
    // "soil@r" the name matches Soil despite its case and "r" selects type 0, giving "T0:G,s".
    // Plain has no dictionary, so its "@ignored" has no effect.
    const struct {
        const char* Source;
        const char* Expected;
        // True as soon as one macro was replaced, even if a later one stays in the text.
        bool Changed;
    } cases[] = {
        {"a $%SELECTORCONTENT:Depth$ m", "a 12.5 m", true},
        // a parameter starting "C" keeps the frame text untranslated; "R" (either case) gives type 0, else 2
        {"$%SELECTORCONTENT:Soil@Cx$", "G,s", true},
        {"$%selectorcontent:soil@r$", "T0:G,s", true},
        {"$%SELECTORCONTENT:Soil@L$|$%SELECTORCONTENT:Soil$", "T2:G,s|T2:G,s", true},
        {"$%SELECTORCONTENT:Plain@ignored$", "X = 1", true},
        // without its closing "$" the macro and the rest stay
        {"$%SELECTORCONTENT:Plain$ and $%SELECTORCONTENT:Depth", "X = 1 and $%SELECTORCONTENT:Depth", true},
        // an unknown selector ends the replacement
        {"$%SELECTORCONTENT:Nobody$ $%SELECTORCONTENT:Plain$", "$%SELECTORCONTENT:Nobody$ $%SELECTORCONTENT:Plain$",
         false},
        {"$%SELECTORCONTENT:Plain$ $%SELECTORCONTENT:Nobody$ $%SELECTORCONTENT:Plain$",
         "X = 1 $%SELECTORCONTENT:Nobody$ $%SELECTORCONTENT:Plain$", true},
        // a value that holds a macro is inserted once
        {"<$%SELECTORCONTENT:Loop$>", "<[$%SELECTORCONTENT:Plain$]>", true},
        {"no macro", "no macro", false},
    };
    for (const auto& c : cases) {
        // Starts as the opposite of the expected value, so the call has to write the flag in both
        // directions; a flag left untouched fails.
        bool changed = !c.Changed;
        EXPECT_EQ(Replace(QString::fromUtf8(c.Source), false, changed), QString::fromUtf8(c.Expected)) << c.Source;
        EXPECT_EQ(changed, c.Changed) << c.Source;
    }
}

TEST_F(QuickViewOpsTest, RichTextValueHoldingTheMacroAgainIsReplacedOnce) {
    TQuarvoRTF rtf;
    // Puts both kinds into one rich text: Depth with a plain value, and Loop with a value that
    // brings in a new macro.
    rtf.SetPlainText(QStringLiteral("Depth $%SELECTORCONTENT:Depth$, then $%SELECTORCONTENT:Loop$ end"));
    bool changed = false;
    const QString result = Replace(rtf.GetRTFString(), true, changed);
    EXPECT_TRUE(changed);
    // Compared as plain text, because the rich-text markup is not the point here. Scanning the
    // inserted value again would have turned "[$%SELECTORCONTENT:Plain$]" into "[X = 1]".
    EXPECT_EQ(RTFToPlainText(result, true), QStringLiteral("Depth 12.5, then [$%SELECTORCONTENT:Plain$] end"));
}

TEST_F(QuickViewOpsTest, TextsTakeSelectorContentOnlyWhileASelectionConfigurationIsShown) {
    // The element offers all four selectors from the start, so the unchanged text below is due to
    // the absent selection configuration and not to absent selectors.
    AddHandler();
    // Starts as true so that the false expected below must have been written by the call.
    bool has = true;
    const QString text = QStringLiteral("$%SELECTORCONTENT:Depth$");
    EXPECT_EQ(Layout->QView_ParseQVSelectors(text, false, has), text);
    EXPECT_FALSE(has);
    EXPECT_EQ(Layout->QView_FindSelectorInstance(QStringLiteral("Depth")), nullptr);

    Offered().AddQVClass(TQClass_Graphic::QVCSelectionClassNumber);
    Layout->QView_CreateClasses();
    EXPECT_EQ(Layout->QView_ParseQVSelectors(text, false, has), QStringLiteral("12.5"));
    EXPECT_TRUE(has);
    // Found by the name in small letters, and it is the same object the fixture owns, not a copy.
    EXPECT_EQ(Layout->QView_FindSelectorInstance(QStringLiteral("depth")), OwnedSelectors[0].get());
    TStringList names;
    auto* selection = dynamic_cast<TQClass_QVC_SelectionSelElement*>(Layout->QView_SelectionConfig());
    ASSERT_NE(selection, nullptr);
    Layout->QView_GetQVSelectorNames(selection, names);
    // The four selectors of SetUp, offered by the one handler element.
    EXPECT_EQ(names.Count(), 4);
    EXPECT_EQ(names.Strings(0), QStringLiteral("Depth"));

    // the configuration keeps the selector it names, and loses it for a name no element offers
    EXPECT_EQ(selection->SelectorInstance, nullptr);
    selection->SetSelectorName(QStringLiteral("Depth"));
    // Collecting the names also settles SelectorInstance from the configuration's current name.
    // After a change of name the call has to be made again before the instance is looked at.
    Layout->QView_GetQVSelectorNames(selection, names);
    EXPECT_EQ(selection->SelectorInstance, OwnedSelectors[0].get());
    selection->SetSelectorName(QStringLiteral("Nobody"));
    Layout->QView_GetQVSelectorNames(selection, names);
    EXPECT_EQ(selection->SelectorInstance, nullptr);
}

// ---- mouse information ----

TEST_F(QuickViewOpsTest, MouseInformationOfAQuickLayoutIgnoresTheSelectionAndFindsEveryLayer) {
    TQClass_Layers& layers = *Layout->GraphicLayers()->Layers();
    layers.AddNewLayer(QStringLiteral("Second"));
    // Built again because the table made in SetUp dates from before the second layer was added.
    layers.CreateVisTab();
    const auto add = [&](int AX, int AY, quint8 ALayer) {
        auto* element = AddTestChild<TInfoRectangle>(Layout->GraphicObjects());
        element->SetElementPosition(AX, AY, 400, 400);
        element->GetBasic()->SetLayer(ALayer);
        return element;
    };
    // Covers 1000 to 1400 in both directions, while the selected rectangle covers 200 to 600, so
    // no point lies in both.
    TInfoRectangle* other = add(1000, 1000, 2); // not on the active layer 1
    TInfoRectangle* selected = add(200, 200, 1);
    Layout->SetSelectionToThis(selected);
    ASSERT_EQ(Layout->Q4_GetSingleSelectedObject(), selected);
    // Both assertions fix the starting state: one selected element, and a search restricted by
    // layer. Without them the difference between the two modes would prove nothing.
    ASSERT_FALSE(Layout->GraphicLayers()->UseAllLayers());
    // 10 page units a pixel: (120, 120) lies in the other rectangle, (20, 280) in none
    const TWO_System world(0, 2970, 2100, 0, 0, 297, 210, 0, false, FitType::UnFit);

    TQL_RightInfo info;
    // At ten units a pixel, (120, 120) is the page point (1200, 1200). It lies outside the
    // selected rectangle, yet that rectangle is the answer as long as the layout is editable.
    EXPECT_TRUE(Layout->Q4_RightInfoOK(&world, QPoint(120, 120), info));
    EXPECT_EQ(info.RightElement, selected) << "an editable layout answers with its selected element";

    Layout->SetGraphicOption(TQClass_Graphic::OptionQuickLayout, true);
    // A fresh record, so nothing of the first answer can pass for the second.
    info = TQL_RightInfo();
    EXPECT_TRUE(Layout->Q4_RightInfoOK(&world, QPoint(120, 120), info));
    EXPECT_EQ(info.RightElement, other);
    EXPECT_EQ(info.RightIParam, 7);
    EXPECT_EQ(info.RightDParam, QStringLiteral("Info rectangle"));
    // An element on layer 2 was found although layer 1 is active, and the layer setting must read
    // the same afterwards as before.
    EXPECT_FALSE(Layout->GraphicLayers()->UseAllLayers());

    // An old value is planted to show that a miss clears the record: no element, -1 as the number
    // and an empty text.
    info.RightDParam = QStringLiteral("old");
    EXPECT_FALSE(Layout->Q4_RightInfoOK(&world, QPoint(20, 280), info));
    EXPECT_EQ(info.RightElement, nullptr);
    EXPECT_EQ(info.RightIParam, -1);
    EXPECT_TRUE(info.RightDParam.isEmpty());
}

// ---- the thumbnail ----

class QuickViewThumbTest : public QuickViewOpsTest {
protected:
    void SetUp() override {
        QuickViewOpsTest::SetUp();
        // a page twice as wide as high with a red rectangle round the point (2000, 500)
        Layout->SetNewPage(2970, 1485);
        auto* rectangle = AddTestChild<TQClass_DrawRectangle>(Layout->GraphicObjects());
        // The edges 1700 to 2300 and 300 to 700 have their centre at (2000, 500), the point at
        // which the tests look for red.
        rectangle->SetElementPosition(TRect{1700, 300, 2300, 700});
        rectangle->GetBasic()->SetLayer(1);
        // The lowest byte of the colour is red, so 0x0000FF fills the rectangle red; the outline
        // is black.
        SetFillAndOutline(*rectangle->GetSignOutLine(), 0x0000FF, 0x000000);
        // Comes last, after the page size, the position, the layer and the colours have been set.
        Layout->CalcAllDraw();
    }

    // The thumbnail pixel of a page point.
    static QPoint Scaled(const QImage& AThumb, int AX, int AY) {
        // Ten pixels go to the margin of 5 on either side. With a width of 235 the scale is 225 /
        // 2970, and the point (2000, 500) lands on pixel (156, 42). One scale serves both
        // directions, since the page keeps its proportions.
        const double scale = double(AThumb.width() - 10) / 2970;
        return QPoint(5 + int(AX * scale), 5 + int(AY * scale));
    }
    // The colour tests have tolerances instead of exact values, so slight blending by the drawing
    // does not matter.
    static bool IsRed(QRgb APixel) { return qRed(APixel) > 200 && qGreen(APixel) < 60 && qBlue(APixel) < 60; }
    static bool IsWhite(QRgb APixel) { return qRed(APixel) > 240 && qGreen(APixel) > 240 && qBlue(APixel) > 240; }
    static bool IsDark(QRgb APixel) { return qGray(APixel) < 100; }
};

TEST_F(QuickViewThumbTest, FitsThePageIntoTheBoxWithinTheMargin) {
    Layout->QView_CreateThumb();
    const QImage& thumb = Layout->ThumbBitmap;
    // 225 pixels of page plus the two margins make 235. The page is half as high as wide, so 112.5
    // plus 10 gives about 122; the tolerance of 1 takes up the rounding.
    EXPECT_NEAR(thumb.width(), 235, 1);
    EXPECT_NEAR(thumb.height(), 122, 1);
    EXPECT_EQ(thumb.depth(), 24);
    EXPECT_TRUE(IsRed(thumb.pixel(Scaled(thumb, 2000, 500))));
    EXPECT_TRUE(IsWhite(thumb.pixel(Scaled(thumb, 1000, 1000))));
    // the page frame on the margin of 5, white outside it
    EXPECT_TRUE(IsDark(thumb.pixel(5, thumb.height() / 2)));
    EXPECT_TRUE(IsDark(thumb.pixel(thumb.width() / 2, 5)));
    // Pixel 2 lies between the image edge and the frame at 5.
    EXPECT_TRUE(IsWhite(thumb.pixel(2, thumb.height() / 2)));
    EXPECT_TRUE(IsWhite(thumb.pixel(thumb.width() / 2, 2)));
}

TEST_F(QuickViewThumbTest, StoredThumbnailIsAPNGPictureInTheSavedLayoutAndIsUsedUntilMadeAgain) {
    EXPECT_FALSE(Layout->QView_HasStoredThumbNeeded());
    Layout->QView_MakeStoredThumb();
    ASSERT_TRUE(Layout->QView_HasStoredThumbNeeded());
    const QSize size = Layout->ThumbBitmap.size();
    // Worked out once, because the same pixel is looked at again in the file, in the loaded layout
    // and after clearing.
    const QPoint centre = Scaled(Layout->ThumbBitmap, 2000, 500);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Thumb.QLO"));
    Layout->SaveToFile(path);

    // the picture 147 as child 2 of the configuration, its data source 203: gpt_mcm (4), qifmt_png (4), the bytes
    QString error;
    // The added line break ends the last line too, so patterns that close with a line break can
    // match there.
    const QString lines = ClassStreamDump(path, error).join(QLatin1Char('\n')) + QLatin1Char('\n');
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    // The leading blanks belong to the pattern, since the indentation shows the depth in the dump:
    // two for the configuration, four for the picture, six for its data source and eight for the
    // properties.
    const int config = lines.indexOf(QStringLiteral("  node ident=10 class=446 "));
    ASSERT_GE(config, 0);
    // The later searches start at the configuration node, so an equal line further up in the dump
    // cannot satisfy them.
    const QString after = lines.mid(config);
    EXPECT_TRUE(after.contains(QStringLiteral("    node ident=2 class=147 ")));
    const int source = after.indexOf(QStringLiteral("      node ident=1 class=203 "));
    ASSERT_GE(source, 0) << after.left(2000).toStdString();
    // A window of 600 characters keeps the property checks close to the data source node.
    const QString sourceLines = after.mid(source, 600);
    EXPECT_TRUE(sourceLines.contains(QStringLiteral("        prop ident=1 code=3 value=4\n")));
    EXPECT_TRUE(sourceLines.contains(QStringLiteral("        prop ident=2 code=3 value=4\n")));
    // The pattern stops before the number, as the length of the PNG data is not fixed by the test.
    EXPECT_TRUE(sourceLines.contains(QStringLiteral("        prop ident=4 code=10 size=")));

    // PIL decodes the PNG held in the file: its size and the fill colour at the scaled centre of the rectangle
    QProcess pil;
    // Needs Python 3 with PIL at this path. The script cuts the picture out of the layout file,
    // from the PNG signature to 8 bytes past the start of "IEND", which takes in the 4 letters and
    // the 4 checksum bytes after them.
    pil.start(QStringLiteral("/usr/bin/python3"),
              {QStringLiteral("-c"),
               QStringLiteral("import io, sys\n"
                              "from PIL import Image\n"
                              "data = open(sys.argv[1], 'rb').read()\n"
                              "start = data.index(b'\\x89PNG\\r\\n\\x1a\\n')\n"
                              "end = data.index(b'IEND', start) + 8\n"
                              "image = Image.open(io.BytesIO(data[start:end])).convert('RGB')\n"
                              "print(image.size[0], image.size[1], *image.getpixel((int(sys.argv[2]), "
                              "int(sys.argv[3]))))\n"),
               path, QString::number(centre.x()), QString::number(centre.y())});
    ASSERT_TRUE(pil.waitForFinished(30000));
    // The exit code is not 0 when the file holds no PNG signature, because index() then raises an
    // error; the message goes into the test output.
    ASSERT_EQ(pil.exitCode(), 0) << pil.readAllStandardError().toStdString();
    const QStringList read = QString::fromUtf8(pil.readAllStandardOutput()).trimmed().split(QLatin1Char(' '));
    // Width, height and the three colour values, separated by blanks.
    ASSERT_EQ(read.size(), 5);
    EXPECT_EQ(QSize(read[0].toInt(), read[1].toInt()), size);
    EXPECT_TRUE(IsRed(qRgb(read[2].toInt(), read[3].toInt(), read[4].toInt()))) << read.join(' ').toStdString();

    // loaded again, the stored thumbnail is used even after the rectangle has gone
    auto again = CreateRoot<TQClass_Graphic>();
    again->LoadFromFileExt(path);
    // With the page empty, a newly drawn thumbnail would be white at this pixel, so red can come
    // just from the stored picture.
    again->GraphicObjects()->FreeAll();
    ASSERT_TRUE(again->QView_HasStoredThumbNeeded());
    EXPECT_TRUE(IsRed(again->QView_ThumbNeeded().pixel(centre)));
    // Drops the drawn bitmap but keeps the stored picture, from which the next request is answered
    // again.
    again->QView_ClearThumb();
    EXPECT_TRUE(IsRed(again->QView_ThumbNeeded().pixel(centre)));
    // until it is made again, or cleared with the stored picture
    again->QView_MakeStoredThumb();
    EXPECT_TRUE(IsWhite(again->ThumbBitmap.pixel(centre)));
    // Continues with the first layout, which still has its rectangle and its stored picture. This
    // call removes the stored picture too, so after FreeAll the thumbnail must be drawn from the
    // empty page and is white.
    Layout->QView_ClearThumbFull();
    EXPECT_FALSE(Layout->QView_HasStoredThumbNeeded());
    EXPECT_EQ(Layout->QView_Thumb()->PictureDataSource()->PictureType(), TGraphPictureType::gpt_empty);
    Layout->GraphicObjects()->FreeAll();
    EXPECT_TRUE(IsWhite(Layout->QView_ThumbNeeded().pixel(centre)));
}

TEST_F(QuickViewThumbTest, PreparingTheGraphicMakesItAQuickLayoutWithItsThumbnail) {
    // One call has to do both: switch the layout to quick-layout mode and leave a drawn thumbnail
    // behind.
    Layout->QView_PrepareGraphic();
    EXPECT_TRUE(Layout->IsQuickLayout());
    EXPECT_FALSE(Layout->ThumbBitmap.isNull());
}

// ---- multi-object frames and data-sequence charts ----

// A chart that records the objects it calculates for, and whether the frame showed the object meanwhile.
class TTestChartElement : public TTestElementKind<TQL_OType::QLOT_DrawQDChart> {
    QUARVO_CLASS(TTestChartElement, TTestElementKind<TQL_OType::QLOT_DrawQDChart>)
public:
    QStringList Calculated;
    // every calculation of every test chart, also of those in documents that are gone
    static inline QStringList AllCalculated;
    QString GetUserClassName() const override { return QStringLiteral("Test chart"); }
    bool CalculateDataSequence(TQClass_QuarvoObject& AObject) override {
        // Compares addresses, so " shown" is added just when the frame holds the caller's own
        // object during the calculation and not a copy of it.
        const TQClass_LoadedQuarvoObject* shown = DATA_GetObject();
        Calculated << AObject.ProjectID() + QLatin1Char('/') + QString::number(AObject.ObjectID()) +
                          (shown && shown->LoadedObject == &AObject ? QStringLiteral(" shown") : QString());
        // Repeats the entry in the static list, which can still be read when the chart and its
        // document have been freed.
        AllCalculated << Calculated.last();
        return true;
    }
};
QUARVO_CLASS_IMPL(TTestChartElement)

// A log that redraws its multi-object series.
class TMFrameSeriesElement : public TTestElementKind<TQL_OType::QLOT_DrawLog> {
    QUARVO_CLASS(TMFrameSeriesElement, TTestElementKind<TQL_OType::QLOT_DrawLog>)
public:
    int Redrawn = 0;
    QString GetUserClassName() const override { return QStringLiteral("Series log"); }
    bool INFO_ElementDrawAllMFrameSeries() const override { return true; }
    // Counts the redraws, so a test can tell one redraw from several.
    void PropertyChangeRedraw(TQ_Quarvo*) override { ++Redrawn; }
};
QUARVO_CLASS_IMPL(TMFrameSeriesElement)

constexpr quint16 TestChartElementNumber = 60895;

// Sets up an empty layout and one runtime object, without the selectors and palettes of the other
// fixture. The object appears in the charts' records as "P00001/5".
class QuickViewFramesTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        RegisterDocumentTestClasses();
        // Registered once for the process. The template test saves a chart and loads it again, for
        // which the class must be known by its number.
        static const bool Registered = [] {
            RegisterQuarvoClass(TTestChartElement::Class(), TestChartElementNumber);
            return true;
        }();
        (void)Registered;
        Layout = CreateRoot<TQClass_Graphic>();
        Layout->SetIsLayout(true);
        Object = CreateRuntime<TQClass_QuarvoObject>();
        Object->Params()->SetProjectID(QStringLiteral("P00001"));
        Object->Params()->SetLocationID(5);
    }
    // Creates a frame of the wanted type within the layout's own objects; the returned pointer is
    // not the caller's to free.
    template <class T> T* AddFrame() {
        auto* frame = Layout->GraphicObjects()->AddClassToCollection<T>();
        frame->SetElementPosition(100, 100, 500, 800);
        return frame;
    }

    std::unique_ptr<TQClass_Graphic> Layout;
    // Declared last and so destroyed before the layout. A frame must therefore no longer hold this
    // object when a test ends.
    std::unique_ptr<TQClass_QuarvoObject> Object;
};

TEST_F(QuickViewFramesTest, MultiObjectFramesTakeTheChosenObjectAndRedrawTheirSeries) {
    TQClass_MObjectFrame* first = AddFrame<TQClass_MObjectFrame>();
    TQClass_MObjectFrame* second = AddFrame<TQClass_MObjectFrame>();
    // The log sits in the second frame, so the redraw has to go past the first one to reach it.
    auto* log = AddTestChild<TMFrameSeriesElement>(second->GroupObjects());
    Layout->QView_SetSelectedObjectIDsToMFrames(QStringLiteral("P000010005"));
    EXPECT_EQ(first->FrameParams()->CurrentSelectedObjectINVID, QStringLiteral("P000010005"));
    EXPECT_EQ(second->FrameParams()->CurrentSelectedObjectINVID, QStringLiteral("P000010005"));

    // A filled rectangle is planted so that its being emptied by the redraw can be seen.
    Layout->Q4_UpdRectNew = TRect(1, 2, 3, 4);
    Layout->QView_RedrawAllMFrameDataSequences();
    EXPECT_TRUE(Layout->Q4_UpdRectNew.IsEmpty());
    EXPECT_EQ(log->Redrawn, 1);
}

TEST_F(QuickViewFramesTest, ChartsOfTheFirstSingleFrameCalculateTheirSequencesForTheObject) {
    // With no single-object frame in the layout there is nothing to calculate, and the result is
    // false.
    EXPECT_FALSE(Layout->DataSeq_CalculateSeries(QStringLiteral("MYDB"), Object.get()));
    auto* frame = AddFrame<TQClass_SObjectFrame>();
    auto* chart = AddTestChild<TTestChartElement>(frame->GroupObjects());
    // An element that is not a chart stands beside it and must be passed over without disturbing
    // the calculation.
    AddTestChild<TTestRectangleElement>(frame->GroupObjects());
    // a chart in a second frame is not asked
    auto* other = AddTestChild<TTestChartElement>(AddFrame<TQClass_SObjectFrame>()->GroupObjects());

    EXPECT_TRUE(Layout->DataSeq_CalculateSeries(QStringLiteral("MYDB"), Object.get()));
    // Exactly one entry, so the chart was asked once, and the frame was showing the object at that
    // time.
    EXPECT_EQ(chart->Calculated, QStringList{QStringLiteral("P00001/5 shown")});
    EXPECT_TRUE(other->Calculated.isEmpty());
    EXPECT_EQ(frame->FrameParams()->ProjectParams()->PrjDatabaseName(), QStringLiteral("MYDB"));
    // the calculation's object stays the caller's: the frame lets go of it
    EXPECT_EQ(frame->QuarvoObjectsCache()->QuarvoObjects()->Count(), 0);
    EXPECT_EQ(frame->GetDATA_FirstObject(), nullptr);
}

TEST_F(QuickViewFramesTest, LayoutTemplatesCalculateThroughTheHooksOfTheEditorAndTheQueryMethod) {
    RegisterDataSeqLayoutHooks();
    // Both hooks are tested before use, since they are empty unless something has been registered
    // in them.
    ASSERT_TRUE(DataSeqLayoutCalculationHook);
    ASSERT_TRUE(QuarvoQueryHooks().LayoutCalculateSeries);
    AddTestChild<TTestChartElement>(AddFrame<TQClass_SObjectFrame>()->GroupObjects());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Template.QLO"));
    // The hooks take a path and load the template themselves, so the layout is written to a file
    // first.
    Layout->SaveToFile(path);
    // the document of the template is loaded, its chart calculates for the object, and it is freed again
    TTestChartElement::AllCalculated.clear();
    DataSeqLayoutCalculationHook(path, QStringLiteral("MYDB"), *Object);
    QuarvoQueryHooks().LayoutCalculateSeries(path, QStringLiteral("MYDB"), *Object);
    // One entry from each hook. The charts belonged to documents loaded inside the calls, so this
    // static list is what remains to be checked.
    EXPECT_EQ(TTestChartElement::AllCalculated, QStringList(2, QStringLiteral("P00001/5 shown")));
    // The object is still usable after both documents were freed, which shows that they did not
    // take ownership of it.
    EXPECT_EQ(Object->ObjectID(), 5u);
    // A missing template file is reported by an exception and not passed over in silence.
    EXPECT_THROW(DataSeqLayoutCalculationHook(dir.filePath(QStringLiteral("Missing.QLO")), QString(), *Object),
                 EQuarvoError);
}

} // namespace
} // namespace quarvo::test
