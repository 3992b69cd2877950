// The variable text: its class and children, the output text from the frame's object (and without one), the
// translation at drawing only for draw-time variables, the print page start number, the quick view, frame query
// renames, the portal condition colour in the drawn pixels and the stored form.
#include "base/QuarvoTexts.h"
#include "core/TQClass_QuarvoTree.h"
#include "core/TQ_ClassRegistry.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeVars.h"
#include "document/DocumentTestClasses.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_GraphicPage.h"
#include "document/TQClass_LinkMapItems.h"
#include "document/TQClass_QLConditionLinks.h"
#include "document/TQClass_QLLink.h"
#include "document/TQClass_QLQuerySettings.h"
#include "document/TQClass_QVC_Elements.h"
#include "document/TQClass_SObjectFrame.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "elements/TQClass_DrawVarText.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "objects/SiteObjectFixture.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/TQClass_TextOut.h"
#include "primitives/TQL_EditorOptions.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoViewHandlers.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "support/QuarvoTest.h"
#include "support/StreamRoundTrip.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

namespace quarvo::test {
namespace {

// Runs a variable text against one fixture object, one layout and a small picture that the tests
// share through these members. A text placed in the frame takes its values from the object, while
// a text placed directly on the layout has none. Most tests set up a text, call CalcDraw and read
// OutPutText, the link parameters or the condition colour. Field changes made after CalcDraw show
// up only once something calculates or translates the text again, and several tests rely on that
// gap.
class DrawVarTextTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        // The pen and brush palettes are globals that outlive a single test, so they are created
        // only when still null.
        if (!QuarvoPenStylePalette) CreateDefaultPenStyles();
        if (!QuarvoBrushStylePalette) CreateDefaultBrushStyles();
        Layout->SetIsLayout(true);
        Layout->GraphicLayers()->Layers()->CreateVisTab();
        InitDrawOptions(1, Options);
        // The clip rectangle spans the same 2100 by 2970 units as Page, so a text anywhere on the
        // page stays inside it.
        Options.ClipRect = {0, 0, 2100, 2970};
        Image.fill(Qt::white);
        // The tests count on SHORTNAME being B1 at the start. Those that need another value set it
        // again themselves.
        Object->GENDATA_SetFieldContent(QStringLiteral("SHORTNAME"), QStringLiteral("B1"), true);
    }

    // A frame on the layout showing the fixture object.
    TQClass_SObjectFrame* Frame() {
        // The frame is created on first use and then reused, so all frame texts of a test share
        // one frame and one object. Tests that never ask for it run with a layout that has no
        // frame object.
        if (FFrame) return FFrame;
        FFrame = AddTestChild<TQClass_SObjectFrame>(Layout->GraphicObjects());
        FFrame->SetElementPosition(0, 0, 2000, 2000);
        FFrame->GetBasic()->SetLayer(1);
        FFrame->DATA_ConnectDSCalcObject(QStringLiteral("MYDB"), Object.get());
        return FFrame;
    }

    // The parent decides where the values come from: the frame's group gives the text an object,
    // the layout's own list does not. Width and height are passed as 0, so the tests don't
    // prescribe a text extent.
    TQClass_DrawVarText* Text(const QString& AText, TQ_Quarvo* AParent) {
        auto* text = AddTestChild<TQClass_DrawVarText>(AParent);
        text->SetElementPosition(100, 100, 0, 0);
        text->GetBasic()->SetLayer(1);
        text->GetTextParams()->SetText(AText);
        return text;
    }
    TQClass_DrawVarText* LayoutText(const QString& AText) { return Text(AText, Layout->GraphicObjects()); }
    TQClass_DrawVarText* FrameText(const QString& AText) { return Text(AText, Frame()->GroupObjects()); }

    // Draws the text on the picture (a page of 2100 x 2970 at a tenth of a pixel a unit).
    void Draw(TQClass_DrawVarText* AText) {
        // The device context is declared after the painter it uses and so is destroyed before it.
        // Both are gone when the method returns, which ends the painting before a test reads
        // Image. The picture is not cleared here, so several calls draw over each other.
        QPainter painter(&Image);
        TQuarvoDC dc(&painter);
        AText->DrawToDevice(&dc, nullptr, &Page, Options);
    }

    SiteObjectFixture Fixture;
    // Member order matters: Object is made from Fixture, so it must come after it. Members are
    // destroyed in reverse, so Layout, whose frame was given the plain pointer Object.get(), goes
    // before Object does.
    std::unique_ptr<TQClass_QuarvoObject> Object = Fixture.NewObject();
    std::unique_ptr<TQClass_Graphic> Layout = CreateRoot<TQClass_Graphic>();
    TQClass_SObjectFrame* FFrame = nullptr;
    TWO_SystemEx Page{0, 2970, 2100, 0, 0, 297, 210, 0};
    TQL_DrawOptions Options;
    QImage Image{210, 297, QImage::Format_RGB32};
};

TEST_F(DrawVarTextTest, IsClass209OfKind19WithObjectLinkAndConditionLinks) {
    EXPECT_EQ(QuarvoClassRegistry().GetQuarvoClass(209), TQClass_DrawVarText::Class());
    EXPECT_EQ(QuarvoClassRegistry().GetQuarvoClass(390), TQClass_GraphicObjectLink::Class());
    auto text = CreateRoot<TQClass_DrawVarText>();
    EXPECT_EQ(text->GetBasic()->GetIdent(), TQL_OType::QLOT_DrawVarText);
    ASSERT_NE(text->GetGraphicObjectLink(), nullptr);
    EXPECT_EQ(text->GetGraphicObjectLink()->MFrameObjIndex(), 1);
    // This is the query name a new text starts with. The rename test below depends on the same
    // default.
    EXPECT_EQ(text->GetGraphicObjectLink()->QueryName(), QStringLiteral("->UTQREP"));
    EXPECT_EQ(text->GetGraphicObjectLink()->GetUserClassName(), QStringLiteral("Data source"));
    EXPECT_NE(text->GetConditionLinks(), nullptr);
    EXPECT_EQ(text->GetUserClassName(), QStringLiteral("Variable text"));
    text->GetBasic()->SetElementName(QStringLiteral("Title"));
    EXPECT_EQ(text->GetUserClassName(), QStringLiteral("Title"));
    EXPECT_EQ(text->GetImageIndex(), 50);
    // top and bottom start at 1 so that the zero sum checked below can only come from the call
    // itself.
    int wide = 0, top = 1, bottom = 1;
    // A width of -1 stands for no given width and yields the default of 300. A given width such as
    // 120 comes back unchanged.
    EXPECT_TRUE(text->GetMinElWide(-1, wide, top, bottom));
    EXPECT_EQ(wide, 300);
    EXPECT_EQ(top + bottom, 0);
    EXPECT_TRUE(text->GetMinElWide(120, wide, top, bottom));
    EXPECT_EQ(wide, 120);
    // the object manager's selection in any letter case
    text->GetGraphicObjectLink()->SetQueryName(QStringLiteral("->utqrep"));
    EXPECT_TRUE(text->GetGraphicObjectLink()->IsObjectManagerQuery());
    // Walks the list of registrations with unresolved names. Neither class may appear there, and
    // the streamed name tells which one did.
    for (const TUnresolvedFrameRegistration& pair : UnresolvedPropertyFrameRegistrations())
        for (const char* name : {"TQClass_DrawVarText", "TQClass_GraphicObjectLink"})
            EXPECT_FALSE(pair.MissingNames.contains(QLatin1String(name))) << name;
}

TEST_F(DrawVarTextTest, OutputTextComesFromTheFramesObject) {
    // Fixed words and placeholder are mixed here: only $SHORTNAME$ is replaced, so "Name: " stays
    // in front of B1.
    TQClass_DrawVarText* text = FrameText(QStringLiteral("Name: $SHORTNAME$"));
    text->CalcDraw();
    EXPECT_EQ(text->OutPutText, QStringLiteral("Name: B1"));
    EXPECT_FALSE(text->OutScreenOnly);
    // an empty translation shows "?" on the screen only
    TQClass_DrawVarText* empty = FrameText(QStringLiteral("$REMARK$"));
    empty->CalcDraw();
    EXPECT_EQ(empty->OutPutText, QStringLiteral("?"));
    EXPECT_TRUE(empty->OutScreenOnly);
}

TEST_F(DrawVarTextTest, WithoutObjectTheStoredTextOrAPlaceholderOnScreenOnly) {
    struct Case {
        const char* Stored;
        const char* Output;
        bool ScreenOnly;
    };
    // With no object, placeholders stay as they are stored. A text that is just one placeholder,
    // or is empty, is marked for the screen only, whereas two placeholders with words between them
    // are not. The last row is the three characters a, backslash, b in memory, and the backslash
    // becomes a carriage return.
    const Case cases[] = {
        {"Fixed text", "Fixed text", false},
        {"", "?", true},
        {"$SHORTNAME$", "$SHORTNAME$", true},  // one placeholder
        {"$A$ and $B$", "$A$ and $B$", false}, // more than one
        {"a\\b", "a\rb", false},               // the line-break convention
    };
    // Each row gets a text of its own, so no output carries over from the row before. The streamed
    // stored text names the failing row.
    for (const Case& c : cases) {
        TQClass_DrawVarText* text = LayoutText(QString::fromUtf8(c.Stored));
        text->CalcDraw();
        EXPECT_EQ(text->OutPutText, QString::fromUtf8(c.Output)) << c.Stored;
        EXPECT_EQ(text->OutScreenOnly, c.ScreenOnly) << c.Stored;
    }
}

TEST_F(DrawVarTextTest, DrawingTranslatesAgainOnlyForDrawTimeVariables) {
    TQClass_ObjectType* type =
        Object->ObjectTypeDefinitions()->FindObjectType(QLatin1String(SiteObjectFixture::ObjectType), false);
    // The variable is added to the object's type before either text is calculated. Its descriptor
    // is in capitals while the text below writes %SysDate, so the match must not depend on letter
    // case.
    auto* var = type->ObjectTypeVars()->AddClassToCollection<TQClass_ObjectTypeVar>();
    var->SetDescriptor(QStringLiteral("SYSDATE"));
    var->SetVarType(3);
    var->SetObjectTypeVarValue(QStringLiteral("11"));
    TQClass_DrawVarText* dated = FrameText(QStringLiteral("$SHORTNAME$ %SysDate"));
    TQClass_DrawVarText* plain = FrameText(QStringLiteral("$SHORTNAME$"));
    dated->CalcDraw();
    plain->CalcDraw();
    ASSERT_EQ(plain->OutPutText, QStringLiteral("B1"));
    // Only the start is compared, because the rest comes from the variable and has no fixed value
    // in this test.
    ASSERT_TRUE(dated->OutPutText.startsWith(QStringLiteral("B1")));
    // The field changes after CalcDraw, so both texts now hold an outdated B1. Drawing alone must
    // bring the dated text to B2, while the plain one keeps B1 until the next CalcDraw.
    Object->GENDATA_SetFieldContent(QStringLiteral("SHORTNAME"), QStringLiteral("B2"), true);
    Draw(dated);
    Draw(plain);
    EXPECT_TRUE(dated->OutPutText.startsWith(QStringLiteral("B2")));
    EXPECT_EQ(plain->OutPutText, QStringLiteral("B1"));
}

TEST_F(DrawVarTextTest, PrintPageStartNumberIsReadAndWrittenInTheMacro) {
    struct Case {
        const char* Stored;
        int Read;
        const char* Written; // after writing 7
    };
    // A missing or non-numeric number reads as 1, and writing adds or replaces the part from "@"
    // up to the closing "$". The macro name is kept as stored, including its letter case. Without
    // a complete macro nothing is written, so the last two rows keep their text and read as 1
    // despite the "@5".
    const Case cases[] = {
        {"Page $%PRNPAGE$", 1, "Page $%PRNPAGE@7$"},
        {"Page $%PRNPAGE@5$", 5, "Page $%PRNPAGE@7$"},
        {"Page $%prnblatt@abc$", 1, "Page $%prnblatt@7$"},
        {"a@3 $%PRNPAGE$ b@4", 1, "a@3 $%PRNPAGE@7$ b@4"}, // "@" outside the macro is left alone
        {"no macro @5", 1, "no macro @5"},
        {"open $%PRNPAGE@5", 1, "open $%PRNPAGE@5"}, // no closing "$"
    };
    for (const Case& c : cases) {
        TQClass_DrawVarText* text = LayoutText(QString::fromUtf8(c.Stored));
        // Starting at 99 shows that the call really sets the fallback of 1 and does not just leave
        // the variable alone.
        int number = 99;
        text->GetSetPrnActPage(number, true);
        EXPECT_EQ(number, c.Read) << c.Stored;
        number = 7;
        // The second argument picks the direction: true reads the number from the text into the
        // variable, false writes the variable into the text.
        text->GetSetPrnActPage(number, false);
        EXPECT_EQ(text->GetTextParams()->Text(), QString::fromUtf8(c.Written)) << c.Stored;
    }
}

TEST_F(DrawVarTextTest, QuickViewEditsThePrintPageStartNumberAndTheContent) {
    TQClass_DrawVarText* pages = LayoutText(QStringLiteral("$%PRNPAGE@5$"));
    TQClass_DrawVarText* other = LayoutText(QStringLiteral("Fixed"));
    auto start = CreateRoot<TQClass_QVC_PrintPageStartNumber>();
    // A text answers with itself when it can serve the configuration class and with null
    // otherwise. For the start number that depends on the macro being in the text, so the fixed
    // text declines.
    EXPECT_EQ(pages->QView_IAmQVClassHandler(start.get()), pages);
    EXPECT_EQ(other->QView_IAmQVClassHandler(start.get()), nullptr);
    // Preparing copies the 5 from the macro into the configuration. The change to 12 reaches the
    // text only through QView_DoPropChange.
    ASSERT_TRUE(pages->QView_PrepareConfigClass(start.get()));
    EXPECT_EQ(start->StartNumber(), 5);
    start->SetStartNumber(12);
    pages->QView_DoPropChange(start.get(), 0);
    EXPECT_EQ(pages->GetTextParams()->Text(), QStringLiteral("$%PRNPAGE@12$"));

    // the content configuration goes to the text it is bound to, and only with AllowQuickConfig
    auto content = CreateRoot<TQClass_QVC_TextSelElement>();
    EXPECT_EQ(other->QView_IAmQVClassHandler(content.get()), nullptr);
    other->GetTextParams()->SetAllowQuickConfig(true);
    EXPECT_EQ(other->QView_IAmQVClassHandler(content.get()), other);
    content->SetText(QStringLiteral("Changed"));
    // Being the handler is not enough: until the configuration's element reference points at this
    // text, the change is ignored and "Fixed" stays.
    other->QView_DoPropChange(content.get(), 0);
    EXPECT_EQ(other->GetTextParams()->Text(), QStringLiteral("Fixed")); // not bound yet
    content->QVC_ElementReference()->SetReferences(other, nullptr);
    other->QView_DoPropChange(content.get(), 0);
    EXPECT_EQ(other->GetTextParams()->Text(), QStringLiteral("Changed"));
}

TEST_F(DrawVarTextTest, RenamedFrameQueryIsFollowed) {
    TQClass_DrawVarText* text = LayoutText(QStringLiteral("x"));
    TStringList names;
    // The default query neither matches A nor gets added to the list, so both the name and the
    // list stay as they were.
    text->DATA_HandleFrameQueryNames(QStringLiteral("A"), QStringLiteral("B"), names);
    EXPECT_EQ(text->GetGraphicObjectLink()->QueryName(), QStringLiteral("->UTQREP"));
    EXPECT_EQ(names.Count(), 0);
    text->GetGraphicObjectLink()->SetQueryName(QStringLiteral("-> A"));
    text->DATA_HandleFrameQueryNames(QStringLiteral("A"), QStringLiteral("B"), names);
    EXPECT_EQ(text->GetGraphicObjectLink()->QueryName(), QStringLiteral("-> B"));
    // Nothing matches C, so the name stays "-> B", yet it is still added to the list. The list
    // therefore holds the name in force after this call and after the one before, duplicates
    // included. The quotes in the comma text come from the space in the name.
    text->DATA_HandleFrameQueryNames(QStringLiteral("C"), QStringLiteral("D"), names);
    EXPECT_EQ(names.CommaText(), QStringLiteral("\"-> B\",\"-> B\""));
}

TEST_F(DrawVarTextTest, FirstTrueConditionGivesTheLinkAndTheDrawnColour) {
    Layout->GraphicExtConfig()->SetEnablePortalFunctions(true);
    TQClass_DrawVarText* text = FrameText(QStringLiteral("$SHORTNAME$"));
    text->GetFont()->SetFontColor(RGBColor(0, 0, 0));
    // Black, large letters leave enough pixels at a tenth of a pixel a unit, and make the
    // condition the only source of red.
    text->GetFont()->SetFontSize(72);
    TQClass_QLConditionLinks* links = text->GetConditionLinks();
    // The conditions are tried in the order they were added. With the cell text B1, LIKE 'X%'
    // fails and LIKE 'B%' holds, so the second one supplies link and colour.
    TQClass_QLConditionLink* never =
        links->AddConditionLink(Tcltype::tcl_resultcondition, QStringLiteral("$%CELLTEXT$ LIKE 'X%'"));
    never->SetCellTextFormat(0);
    TQClass_QLConditionLink* link =
        links->AddConditionLink(Tcltype::tcl_resultcondition, QStringLiteral("$%CELLTEXT$ LIKE 'B%'"));
    link->SetCellTextFormat(0);
    link->SetFontColor(qint32(RGBColor(255, 0, 0)));
    link->QLLink()->SetLinkType(TQLinkType::qlinkt_GetPortalPage);
    link->QLLink()->LinkGetPortalPage()->SetLayoutName(QStringLiteral("Detail"));
    // The object ID is itself a placeholder and is translated with the frame's object, which gives
    // ObjectID1=B1 in the parameters below.
    link->QLLink()->LinkGetPortalPage()->ObjectIDs()->AddObjectID(QStringLiteral("$SHORTNAME$"));
    text->CalcDraw();
    auto* params = dynamic_cast<TQClass_QLLinkParams*>(text->QLLinkParams.get());
    // The cast gives null when no link was set or it has another type, so the test must stop here
    // before using the pointer.
    ASSERT_NE(params, nullptr);
    EXPECT_EQ(params->QuarvoServiceAction(), QStringLiteral("/getportalpage?"));
    EXPECT_EQ(params->URLParams(), QStringLiteral("LAYOUT=Detail&ObjectID1=B1"));
    EXPECT_EQ(text->GetConditionFontColor(), RGBColor(255, 0, 0));

    Draw(text);
    // Counts pixels that are clearly red, with some tolerance for blended glyph edges. The limit
    // of 5 is low on purpose, since the exact number depends on the font in use.
    int red = 0;
    for (int y = 0; y < Image.height(); ++y)
        for (int x = 0; x < Image.width(); ++x)
            if (const QColor c = Image.pixelColor(x, y); c.red() > 200 && c.green() < 80 && c.blue() < 80) ++red;
    EXPECT_GT(red, 5);
    // the font keeps its own colour
    EXPECT_EQ(text->GetFont()->FontColor(), RGBColor(0, 0, 0));

    // no condition holds: no link and the font colour
    Object->GENDATA_SetFieldContent(QStringLiteral("SHORTNAME"), QStringLiteral("C1"), true);
    // C1 matches neither pattern. Calculating again must drop the earlier link and colour, not
    // just leave them unset.
    text->CalcDraw();
    EXPECT_EQ(text->QLLinkParams, nullptr);
    EXPECT_EQ(text->GetConditionFontColor(), RGBColor(0, 0, 0));
}

TEST_F(DrawVarTextTest, LinkMapTakesTheTextsLinkAndItsPageLinks) {
    Layout->GraphicExtConfig()->SetEnablePortalFunctions(true);
    TQClass_DrawVarText* text = FrameText(QStringLiteral("$SHORTNAME$"));
    text->GetFont()->SetFontColor(RGBColor(0, 0, 0));
    TQClass_QLConditionLink* link =
        text->GetConditionLinks()->AddConditionLink(Tcltype::tcl_withoutcondition, QString());
    link->SetFontColor(qint32(RGBColor(0, 0, 255)));
    link->QLLink()->SetLinkType(TQLinkType::qlinkt_GetPortalPage);
    link->QLLink()->LinkGetPortalPage()->SetLayoutName(QStringLiteral("Detail"));
    text->CalcDraw();
    auto items = CreateRoot<TQClass_LinkMapItems>();
    text->PORTAL_GetLinkMap(&Page, items.get());
    ASSERT_EQ(items->Count(), 1);
    const TQClass_LinkMapItem* item = items->Item(0);
    EXPECT_EQ(item->FullURL(), QStringLiteral("/getportalpage?LAYOUT=Detail"));
    EXPECT_EQ(item->HintText(), QStringLiteral("$SHORTNAME$")); // the stored text, not the output
    TRect area;
    item->GetRectangle(area);
    // The text's extent is converted with the same Page that was given to the link map. Minimum
    // and maximum are taken because conversion may swap the edges, while the map's area runs from
    // the smaller to the larger value.
    const TRect device = Page.ConWRect(text->ExtR);
    EXPECT_EQ(area.Left, std::min(device.Left, device.Right));
    EXPECT_EQ(area.Bottom, std::max(device.Top, device.Bottom));

    // a page link: "next" from page 2 of 4 jumps to 3; on the last page it stays away and the font colour returns
    link->QLLink()->SetLinkType(TQLinkType::qlinkt_GoToPage);
    link->QLLink()->LinkGoToPage()->SetGoToPageAction(TGoToPageAction::gotopa_next);
    TPageInformation& info = Layout->GraphicPage()->PageInformation;
    info.PageCount = 4;
    // the page information takes the page number and service query of the document's image map
    info.CurrentPage = Layout->LinkMapItems()->PageNumber = 2;
    Layout->LinkMapItems()->ServiceQuery = QStringLiteral("LAYOUT=A&PageNumber=2");
    // Emptying the list makes the count below speak for the next call alone. There is no CalcDraw
    // after the link type changes, so PORTAL_GetLinkMap has to work out the link anew by itself.
    items->FreeAll();
    text->PORTAL_GetLinkMap(&Page, items.get());
    ASSERT_EQ(items->Count(), 1);
    EXPECT_EQ(items->Item(0)->ClientJumpPageNumber(), 3);
    EXPECT_EQ(items->Item(0)->URLParams(), QStringLiteral("LAYOUT=A&PageNumber=3"));
    EXPECT_EQ(text->GetConditionFontColor(), RGBColor(0, 0, 255));
    // Page 4 of 4 has no next page. The call must then add no item and also clear the link
    // parameters and blue colour left from page 2.
    info.CurrentPage = Layout->LinkMapItems()->PageNumber = 4;
    items->FreeAll();
    text->PORTAL_GetLinkMap(&Page, items.get());
    EXPECT_EQ(items->Count(), 0);
    EXPECT_EQ(text->QLLinkParams, nullptr);
    EXPECT_EQ(text->GetConditionFontColor(), RGBColor(0, 0, 0));
}

TEST_F(DrawVarTextTest, ParameterTreeOffersTheFrameObjectsFieldsAndVariables) {
    TQClass_DrawVarText* alone = Text(QStringLiteral("$SHORTNAME$"), Layout->GraphicObjects());
    auto tree = CreateRoot<TQClass_QuarvoTree>();
    QString hint;
    // The call succeeds even without an object. The empty list is explained through the hint, not
    // through the return value.
    EXPECT_TRUE(alone->BuildParameterTree(alone->GetTextParams(), 0, tree.get(), hint));
    EXPECT_EQ(hint, QStringLiteral("This list contains no values, when the current graphic element is not linked to "
                                   "an object."));
    EXPECT_EQ(tree->Items()->Count(), 0); // no frame object

    TQClass_DrawVarText* text = FrameText(QStringLiteral("$SHORTNAME$"));
    EXPECT_TRUE(text->BuildParameterTree(text->GetTextParams(), 0, tree.get(), hint));
    QStringList texts;
    // GetIndexNode returns null past the last node, which ends the loop without asking for a
    // count.
    for (int i = 0; const TQClass_QuarvoTreeNode* node = tree->Items()->GetIndexNode(i); ++i) texts << node->Text();
    EXPECT_FALSE(texts.filter(QStringLiteral("SHORTNAME")).isEmpty()) << texts.join(u'|').toStdString();
}

// The layout-overview condition offers the general-data fields and the variables of the first frame's object.
TEST_F(DrawVarTextTest, OverviewConditionOffersTheFirstFrameObjectsParameters) {
    TQClass_GraphicLayoutOverviewConfig* overview = Layout->GraphicExtConfig()->GetLayoutOverviewConfig();
    ASSERT_NE(overview, nullptr);
    auto tree = CreateRoot<TQClass_QuarvoTree>();
    // The hint starts with old text, so finding it empty proves that the call clears it.
    QString hint = QStringLiteral("old");
    EXPECT_TRUE(overview->BuildParameterTree(overview, 1, tree.get(), hint));
    EXPECT_TRUE(hint.isEmpty());
    EXPECT_EQ(tree->Items()->Count(), 0); // no frame object yet

    // Called only for its effect: it puts the frame with the connected object on the layout, which
    // gives the overview condition something to offer.
    Frame();
    ASSERT_NE(Layout->GetFirstFrameQuarvoObject(), nullptr);
    hint = QStringLiteral("old");
    EXPECT_TRUE(overview->BuildParameterTree(overview, 1, tree.get(), hint));
    EXPECT_TRUE(hint.isEmpty());
    QStringList texts;
    for (int i = 0; const TQClass_QuarvoTreeNode* node = tree->Items()->GetIndexNode(i); ++i) texts << node->Text();
    EXPECT_FALSE(texts.filter(QStringLiteral("SHORTNAME")).isEmpty()) << texts.join(u'|').toStdString();
    EXPECT_FALSE(texts.filter(QStringLiteral("[CALCPARS]")).isEmpty()) << texts.join(u'|').toStdString();
}

// The settings of a portal link offer what they can use: a result condition the cell text, a page request the
// layouts beside the document, a link the frame object's fields.
TEST_F(DrawVarTextTest, PortalLinkSettingsOfferTheirParameters) {
    QTemporaryDir dir;
    auto other = CreateRoot<TQClass_Graphic>();
    other->SetIsLayout(true);
    other->SaveToFile(dir.filePath(QStringLiteral("Other.QLO")));
    // The layout is only given a file name and is not saved. Its directory is what matters,
    // because Other.QLO lies there and is found as a neighbour.
    Layout->SetClassFileName(dir.filePath(QStringLiteral("Mine.QLO")));
    TQClass_DrawVarText* text = FrameText(QStringLiteral("$SHORTNAME$"));
    TQClass_QLConditionLink* condition =
        text->GetConditionLinks()->AddConditionLink(Tcltype::tcl_resultcondition, QStringLiteral("$%CELLTEXT$ > 2"));
    TQClass_QLLink* link = condition->QLLink();
    link->SetLinkType(TQLinkType::qlinkt_GetPortalPage);
    // Builds a fresh tree for each setting, so entries of one cannot satisfy the check of another,
    // and joins the node texts with "|". A heading directly followed by its first entry can then
    // be checked as one string.
    auto texts = [&](TQ_Quarvo* ASetting) {
        auto tree = CreateRoot<TQClass_QuarvoTree>();
        QString hint;
        EXPECT_TRUE(text->BuildParameterTree(ASetting, 1, tree.get(), hint));
        QStringList result;
        for (int i = 0; const TQClass_QuarvoTreeNode* node = tree->Items()->GetIndexNode(i); ++i)
            result << node->Text();
        return result.join(u'|');
    };
    EXPECT_TRUE(texts(condition).contains(GetText(3439))) << texts(condition).toStdString();
    const QString page = texts(link->LinkGetPortalPage());
    EXPECT_TRUE(page.contains(GetText(3511) + QStringLiteral("|Other"))) << page.toStdString();
    EXPECT_FALSE(page.contains(QStringLiteral("SHORTNAME"))) << page.toStdString();
    EXPECT_TRUE(texts(link).contains(QStringLiteral("SHORTNAME"))) << texts(link).toStdString();
}

TEST_F(DrawVarTextTest, QuickSettingOfALinkListsTheConfigurationsOfItsDestinationLayout) {
    QTemporaryDir dir;
    auto other = CreateRoot<TQClass_Graphic>();
    other->SetIsLayout(true);
    // The configuration must be added before the save, because the link reads the destination
    // layout from its file. The same number is used for the link's setting further down.
    other->QVConfig()->GraphicQVClasses()->AddQVClass(1080);
    other->SaveToFile(dir.filePath(QStringLiteral("Other.QLO")));
    Layout->SetClassFileName(dir.filePath(QStringLiteral("Mine.QLO")));
    TQClass_DrawVarText* text = FrameText(QStringLiteral("$SHORTNAME$"));
    TQClass_QLLink* link =
        text->GetConditionLinks()->AddConditionLink(Tcltype::tcl_withoutcondition, QString())->QLLink();
    link->SetLinkType(TQLinkType::qlinkt_GetPortalPage);
    // The layout is named without path or extension and is looked up beside Mine.QLO.
    link->LinkGetPortalPage()->SetLayoutName(QStringLiteral("Other"));
    TQClass_QLQLSetting* setting = link->LinkGetPortalPage()->QLSettings()->AddSetting(1080);
    TStringList list;
    text->TabList_AddListItems(setting, 1, list);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_TRUE(list.Strings(0).endsWith(QStringLiteral("Coordinates [1080]"))) << list.Strings(0).toStdString();
}

// Under the text output's node the object link comes first; with portal output the condition links and then the
// render options follow it.
TEST_F(DrawVarTextTest, TheTextOutputsNodeHoldsTheObjectLinkThenConditionLinksThenRenderOptions) {
    TQClass_DrawVarText* text = LayoutText(QStringLiteral("$SHORTNAME$"));
    TQuarvoTreeView tree;
    // Removes the text's nodes and builds them again, since the children depend on the portal
    // switch. It returns the data of the last ACount children: with five children and ACount 3 the
    // first two are dropped. If the node is missing the result is empty and the comparison fails.
    const auto lastUnderTextOutput = [&](std::size_t ACount) {
        text->TreeViewUI_RemoveClass();
        text->TreeViewUI_AddRootClassTree(tree.TreeViewHandler());
        std::vector<TObject*> result;
        const TQuarvoTreeNode* node = tree.SearchNodeByData(text->GetTextOut(), false);
        for (int i = 0; node && i < node->Count(); ++i) result.push_back(node->Items(i)->Data());
        if (result.size() > ACount) result.erase(result.begin(), result.end() - std::ptrdiff_t(ACount));
        return result;
    };
    using V = std::vector<TObject*>;
    EXPECT_EQ(lastUnderTextOutput(1), (V{text->GetGraphicObjectLink()}));
    Layout->GraphicExtConfig()->SetEnablePortalFunctions(true);
    EXPECT_EQ(lastUnderTextOutput(3),
              (V{text->GetGraphicObjectLink(), text->GetConditionLinks(), text->GetTextRenderOptions()}));
    // The tree is a local variable while the text lives on in the layout, so the text must leave
    // the tree before the tree is destroyed.
    text->TreeViewUI_RemoveClass();
}

TEST_F(DrawVarTextTest, StoredFormRoundTrips) {
    TQClass_DrawVarText* text = LayoutText(QStringLiteral("$SHORTNAME$ ($%ObjectCount$)"));
    // The values differ from the defaults of 1 and "->UTQREP", so a field lost in storing would
    // show up as its default.
    text->GetGraphicObjectLink()->SetMFrameObjIndex(2);
    text->GetGraphicObjectLink()->SetQueryName(QStringLiteral("-> Samples"));
    TQClass_QLConditionLink* link =
        text->GetConditionLinks()->AddConditionLink(Tcltype::tcl_recordcondition, QStringLiteral("$DEPTH$ > 3"));
    link->QLLink()->SetLinkType(TQLinkType::qlinkt_GetPortalPage);
    // The named layout does not exist here. Storing and loading must keep the name all the same.
    link->QLLink()->LinkGetPortalPage()->SetLayoutName(QStringLiteral("Missing layout"));
    const auto loaded = Reloaded(*text);
    EXPECT_EQ(loaded->GetTextParams()->Text(), text->GetTextParams()->Text());
    EXPECT_EQ(loaded->GetGraphicObjectLink()->MFrameObjIndex(), 2);
    EXPECT_EQ(loaded->GetGraphicObjectLink()->QueryName(), QStringLiteral("-> Samples"));
    ASSERT_EQ(loaded->GetConditionLinks()->Count(), 1);
    const TQClass_QLConditionLink* back = loaded->GetConditionLinks()->ConditionLink(0);
    EXPECT_EQ(back->ConditionLinkType(), Tcltype::tcl_recordcondition);
    EXPECT_EQ(back->QLLink()->LinkGetPortalPage()->LayoutName(), QStringLiteral("Missing layout"));
    // Comparing the stored bytes also catches differences in fields that are not checked one by
    // one above.
    EXPECT_EQ(StoredBytes(*loaded), StoredBytes(*text));
}

} // namespace
} // namespace quarvo::test
