// Older stored layouts, layout lists, scene files and user palettes converted into the current classes: the
// top-level and element-kind tables with the group offsets, the font, text and picture rules, the nesting limit, the
// refusal of elements, sections and site plans the program cannot keep, the sections and site plans with their
// scenes, frames and symbols, the frame and scale parameters, and whole older files read through their loaders and
// saved again in the current form.
#include "base/EQuarvoError.h"
#include "config/TQClass_ProjectParams.h"
#include "core/TQClass_StringList.h"
#include "core/TQuarvoStream.h"
#include "core/legacy/LegacyGraphicElements.h"
#include "core/legacy/LegacyLayouts.h"
#include "core/legacy/LegacyMeasurement.h"
#include "core/legacy/LegacyObjectTypes.h"
#include "core/legacy/LegacySignLibraries.h"
#include "core/legacy/QL3_SClasses.h"
#include "definitions/TQClass_Font.h"
#include "definitions/TQClass_GraphicSign.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_GraphicGroup.h"
#include "document/TQClass_LayoutList.h"
#include "document/TQClass_NamedPalettes.h"
#include "document/TQClass_Picture.h"
#include "document/TQClass_SObjectFrame.h"
#include "document/TQClass_ScaleParams.h"
#include "document/TQClass_UserPalette.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_OlderDocumentConverter.h"
#include "document/legacy/OlderLayoutConverter.h"
#include "document/legacy/OlderSectionsFrames.h"
#include "document/legacy/OlderValueConversions.h"
#include "elements/TQClass_DrawCircle.h"
#include "elements/TQClass_DrawPicture.h"
#include "elements/TQClass_DrawRectangle.h"
#include "elements/TQClass_DrawText.h"
#include "elements/TQClass_ReportCols.h"
#include "elements/TQClass_ReportDataSource.h"
#include "logs/TQClass_DataSeqParams.h"
#include "logs/TQClass_DataSeqSerieParams.h"
#include "logs/TQClass_DataSeqSeries.h"
#include "logs/TQClass_DrawDataSeq.h"
#include "logs/TQClass_DrawDepthScale.h"
#include "logs/TQClass_DrawGWater.h"
#include "logs/TQClass_DrawLog.h"
#include "logs/TQClass_DrawSample.h"
#include "logs/TQClass_DrawWell.h"
#include "logs/TQClass_Log.h"
#include "logs/TQClass_LogLayerQuery.h"
#include "logs/TQClass_LogLayers.h"
#include "logs/TQClass_LogText.h"
#include "logs/TQClass_SampleParams.h"
#include "logs/TQClass_TickLine.h"
#include "logs/TQClass_ValueAxis.h"
#include "logs/TQClass_ValueAxisParams.h"
#include "logs/TQClass_WellParams.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "objects/graphics/TQClass_WellGraphicOptions.h"
#include "objects/graphics/TQClass_WellText.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/ScopedValue.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignOutLine.h"
#include "primitives/TQClass_TextOut.h"
#include "reports/TQClass_DrawReport.h"
#include "reports/TQClass_Report.h"
#include "sections/TQClass_Section.h"
#include "sections/TQClass_SectionObject.h"
#include "sections/TQClass_SectionParams.h"
#include "sections/TQClass_SectionScenes.h"
#include "sections/siteplan/TQClass_SitePlan.h"
#include "sections/siteplan/TQClass_SitePlanFrame.h"
#include "sections/siteplan/TQClass_SitePlanParams.h"
#include "sections/siteplan/TQClass_SitePlanScenes.h"
#include "support/ClassStreamDump.h"
#include "support/QuarvoTest.h"
#include "tables/TQClass_Selectors.h"

#include "document/OlderLayoutFiles.h"

#include <QFile>
#include <QTemporaryDir>

#include <limits>

namespace quarvo::test {
namespace {

using namespace graphic;
using namespace older;

// ---- older trees built in memory

template <class T> std::unique_ptr<T> OlderElement(TQL_OType AKind, qint32 AXPos = 0, qint32 AYPos = 0) {
    // Sets just the kind and the position; other fields keep what NewOlderObject gives them until
    // a test fills them in. Nothing here checks that AKind suits T, so the caller has to pair the
    // two, as TQLO_ERectangle goes with QLOT_Quarvo3DrawRectangle.
    auto element = NewOlderObject<T>();
    element->Ident = AKind;
    element->XPos = AXPos;
    element->YPos = AYPos;
    return element;
}

// A group object of the kind holding the elements.
template <class T = TQLO_EGroup>
std::unique_ptr<T> OlderGroup(TQL_OType AKind, std::vector<std::unique_ptr<TSObject>> AElements) {
    // T needs a TheObjects collection besides the basic element fields. It defaults to the plain
    // group, and the frame tests pass TQLO_Profil to get a group that also carries PGParams.
    auto group = OlderElement<T>(AKind);
    group->TheObjects = NewOlderObject<TColl>();
    // Inserting at Count() appends, so the elements keep the order of the call; tests that pick a
    // converted element by its index rely on that. Ownership of each element passes to the
    // collection.
    for (auto& element : AElements) group->TheObjects->AtInsert(group->TheObjects->Count(), std::move(element));
    return group;
}

// An older list of measurement selections holding one selection of the name.
std::unique_ptr<TColl> OlderSelections(const QString& AName) {
    // The caller owns the collection and moves it into the MessSelections field of a record. The
    // data sequence and the report tests both use it and look for the name in the PreSelection of
    // the converted data source or parameter.
    auto selections = NewOlderObject<TColl>();
    auto selection = NewOlderObject<TIVO_DatSelection>();
    selection->IV_Name = AName;
    selections->AtInsert(0, std::move(selection));
    return selections;
}

// Takes the pointers as separate arguments because the elements of a braced initializer list are
// const, and a unique_ptr cannot be moved out of one. The comma fold pushes them from left to
// right, so the vector has the order of the arguments. Each T has to derive from TSObject for the
// conversion to compile.
template <class... T> std::vector<std::unique_ptr<TSObject>> Objects(std::unique_ptr<T>... AObjects) {
    std::vector<std::unique_ptr<TSObject>> objects;
    (objects.push_back(std::move(AObjects)), ...);
    return objects;
}

// Builds the root that ConvertOlderLayout takes. The name and the list id 4 are fixed so that a
// test can look for them in the document. Passing {} gives a layout without elements, which the
// section and site-plan tests use as a bare carrier for SchnittParams or PlanParams.
std::unique_ptr<TQL_Coll> OlderLayout(std::vector<std::unique_ptr<TSObject>> ATopLevel) {
    auto layout = NewOlderObject<TQL_Coll>();
    layout->LongName = QStringLiteral("Older sheet");
    layout->LListID = 4;
    for (auto& object : ATopLevel) layout->AtInsert(layout->Count(), std::move(object));
    return layout;
}

// A null list gives an empty vector, as the loop condition tests AList before it asks for the
// count. Entries that are not elements are left out, so an index here can differ from the index in
// the list. The pointers are borrowed and stay usable only as long as the document that owns the
// list.
std::vector<TQClass_GraphicElementar*> Elements(const TQClass_GraphicObjects* AList) {
    std::vector<TQClass_GraphicElementar*> elements;
    for (int i = 0; AList && i < AList->Count(); ++i)
        if (auto* element = dynamic_cast<TQClass_GraphicElementar*>(AList->At(i))) elements.push_back(element);
    return elements;
}

// Turns the outcome of a call into a number that can be compared: the code of the EQuarvoError, or
// 0 when the call returns normally. A test that expects 1631 therefore also fails if the file is
// accepted. Exceptions of other types are not caught and reach the test framework.
quint16 RaisedError(const std::function<void()>& ACall) {
    try {
        ACall();
    } catch (const EQuarvoError& E) {
        return E.QDError();
    }
    return 0;
}

// GoogleTest constructs a new fixture for each test, so each test has a temporary directory of its
// own and file names may repeat between tests. QTemporaryDir removes the directory with its files
// when the fixture is destroyed.
class OlderLayoutConversionTest : public QuarvoTest {
protected:
    // The base class is set up first. A fatal failure in SetUp makes GoogleTest skip the test
    // body, so no test writes files when the directory could not be created.
    void SetUp() override {
        QuarvoTest::SetUp();
        ASSERT_TRUE(Dir.isValid());
    }
    QString PathOf(const QString& AName) const { return Dir.filePath(AName); }
    // The document saved in the current form and read again from that file.
    std::unique_ptr<TQClass_Graphic> SavedAndReadAgain(TQClass_Graphic& AGraphic, const QString& AName) const {
        // The file is read into a new document rather than into AGraphic. A value that the saving
        // leaves out then shows up as a default in the reread document instead of being hidden by
        // what the converted one still holds.
        AGraphic.SaveToFile(PathOf(AName));
        auto reread = CreateRoot<TQClass_Graphic>();
        reread->LoadFromFileExt(PathOf(AName));
        return reread;
    }
    // Uses EXPECT_TRUE because ASSERT macros need a function that returns void. The QFile is
    // closed when the function returns, so the bytes are in the file before the caller hands the
    // path to a loader.
    QString Write(const QString& AName, const QByteArray& ABytes) const {
        QFile file(PathOf(AName));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(ABytes);
        return PathOf(AName);
    }
    QTemporaryDir Dir;
};

// Passes one layout with four top-level objects through ConvertOlderLayout. A group object of kind
// QLOT_DrawRectangle is unwrapped to the rectangle inside it, a QLOT_GraphicGroup stays a group,
// and a QLOT_SObjectFrame becomes an object frame. The bare element gives nothing, which leaves
// three.
TEST_F(OlderLayoutConversionTest, TopLevelObjectsGiveElementsGroupsAndFramesWithTheirOffsets) {
    auto wrapped = OlderElement<TQLO_ERectangle>(TQL_OType::QLOT_Quarvo3DrawRectangle, 100, 50);
    // The left and top of this rectangle are added to the position of the element: 2000 + 100 =
    // 2100 and 10 + 50 = 60 are the coordinates expected below.
    wrapped->GroupRect = Rect(2000, 10, 2500, 400);
    wrapped->Layer = 3;
    wrapped->DrawParam.PenColor = 0x123456;
    auto frame = OlderGroup<TQLO_Profil>(TQL_OType::QLOT_SObjectFrame,
                                         Objects(OlderElement<TQLO_ECircle>(TQL_OType::QLOT_Quarvo3DrawCircle, 5, 6)));
    // Join type 3 stands for a frame without connection, so QLSCon_Empty is expected. The INVID is
    // taken over all the same.
    frame->PGParams.JoinTyp = 3;
    frame->PGParams.ActINVID = QStringLiteral("INV-7");
    auto layout = OlderLayout(Objects(
        OlderGroup(TQL_OType::QLOT_DrawRectangle, Objects(std::move(wrapped))),
        // a bare element at the top level, and a group inside a group, give nothing
        OlderElement<TQLO_ERectangle>(TQL_OType::QLOT_Quarvo3DrawRectangle),
        OlderGroup(TQL_OType::QLOT_GraphicGroup,
                   Objects(OlderElement<TQLO_EText>(TQL_OType::QLOT_Quarvo3DrawText),
                           OlderGroup(TQL_OType::QLOT_GraphicGroup,
                                      Objects(OlderElement<TQLO_ERectangle>(TQL_OType::QLOT_Quarvo3DrawRectangle))))),
        std::move(frame)));

    auto graphic = CreateRoot<TQClass_Graphic>();
    ConvertOlderLayout(*layout, *graphic);
    EXPECT_EQ(graphic->LListID(), 4);
    EXPECT_EQ(graphic->Description(), QStringLiteral("Older sheet"));
    const auto top = Elements(graphic->GraphicObjects());
    // Fatal on purpose: the checks below index top[0] to top[2], which would read past the end of
    // a shorter vector.
    ASSERT_EQ(top.size(), 3u);
    auto* rectangle = dynamic_cast<TQClass_DrawRectangle*>(top[0]);
    ASSERT_NE(rectangle, nullptr);
    EXPECT_EQ(rectangle->GetBasic()->XPos(), 2100);
    EXPECT_EQ(rectangle->GetBasic()->YPos(), 60);
    EXPECT_EQ(rectangle->GetBasic()->Layer(), 3);
    EXPECT_EQ(rectangle->GetOutLine()->Color(), 0x123456u);

    auto* group = dynamic_cast<TQClass_GraphicGroup*>(top[1]);
    ASSERT_NE(group, nullptr);
    // A frame has group objects as well, so the test asks explicitly that the plain group was not
    // turned into an object frame.
    EXPECT_FALSE(group->IsObjectFrame());
    const auto inGroup = Elements(group->GroupObjects());
    // The older group held a text and an inner group. Only the text arrives; the inner group is
    // dropped together with its rectangle.
    ASSERT_EQ(inGroup.size(), 1u);
    EXPECT_NE(dynamic_cast<TQClass_DrawText*>(inGroup[0]), nullptr);

    auto* objectFrame = dynamic_cast<TQClass_SObjectFrame*>(top[2]);
    ASSERT_NE(objectFrame, nullptr);
    EXPECT_EQ(objectFrame->FrameParams()->ConnectionType(), TQL_SFrameConType::QLSCon_Empty);
    EXPECT_EQ(objectFrame->FrameParams()->INVID(), QStringLiteral("INV-7"));
    const auto inFrame = Elements(objectFrame->GroupObjects());
    ASSERT_EQ(inFrame.size(), 1u);
    EXPECT_NE(dynamic_cast<TQClass_DrawCircle*>(inFrame[0]), nullptr);
    // The sort ids run from 1 without gaps over the converted elements, not over the older
    // positions: the frame was the fourth object of the older layout and gets 3, because the bare
    // rectangle before it took no number.
    for (size_t i = 0; i < top.size(); ++i) EXPECT_EQ(top[i]->SortID, int(i + 1));
}

// Runs ConvertOlderText over combinations of font height and escapement. The size is three
// quarters of the absolute height, so -20 gives 15, and -13 gives 9.75, rounded to 10. The
// escapement is in tenths of a degree, and a full turn of 3600 comes out as angle 0.
TEST_F(OlderLayoutConversionTest, FontSizeAngleAndTextAlignFollowTheOlderRecord) {
    // Height and Escapement go in; Size, Angle and Align are expected. The alignment 5 survives
    // for angles that are multiples of 900, such as 2700, while 450 brings it down to 0.
    struct Case {
        qint32 Height;
        qint32 Escapement;
        quint16 Size;
        quint16 Angle;
        quint16 Align;
    };
    // TheAlign is 5 throughout; oblique angles drop it
    const Case cases[] = {
        {-20, 0, 15, 0, 5},     {-20, 3600, 15, 0, 5},    {-20, 450, 15, 450, 0},
        {-20, 900, 15, 900, 5}, {-13, 2700, 10, 2700, 5}, {-2, 0, 2, 0, 5}, // 1.5 rounds away from zero
        {20, 0, 15, 0, 5},     // a cell height gives the same size, never a negative one
        {-20, -900, 15, 0, 5}, // a negative escapement is no angle
    };
    for (const Case& c : cases) {
        // Names the input pair in the message of a failed check, since the cases share the same
        // lines of checks.
        SCOPED_TRACE(testing::Message() << c.Height << " " << c.Escapement);
        // The record is created anew in each round, as is the target, so no case can pass on a
        // value left by the one before it.
        TQLBT_TextParam older;
        older.TheText = QStringLiteral("B1");
        older.TheFont.lfHeight = c.Height;
        older.TheFont.lfEscapement = c.Escapement;
        // 700 is the bold weight of the Windows LOGFONT record; the current font keeps just a bold
        // flag, which is checked below.
        older.TheFont.lfWeight = 700;
        older.TheFont.lfFaceName = QStringLiteral("Arial");
        older.TheAlign = 5;
        // The meaning is turned round in the current font: BackMode 1 paints the background, so
        // Transparent has to be false.
        older.BackMode = 1;
        auto text = CreateRoot<TQClass_TextOut>();
        ConvertOlderText(older, text.get());
        EXPECT_EQ(text->Font()->FontSize(), c.Size);
        EXPECT_EQ(text->Font()->FontAngle(), c.Angle);
        EXPECT_EQ(text->Font()->TextAlign(), c.Align);
        EXPECT_TRUE(text->Font()->FontBold());
        EXPECT_FALSE(text->Font()->Transparent());
        EXPECT_EQ(text->Font()->FontName(), QStringLiteral("Arial"));
        EXPECT_EQ(text->TextParams()->Text(), QStringLiteral("B1"));
    }
}

// The first part converts picture records of several types one by one. The second part wraps
// layouts into pictures of layouts and checks both sides of the nesting limit: a depth of
// MaxOlderLayoutNesting is accepted and one level more is refused.
TEST_F(OlderLayoutConversionTest, PicturesByTypeAndNestedLayoutsUpToSixteenLevels) {
    // BildType chooses the current picture type. HasData tells whether bytes are expected in the
    // picture data; types 5 and 6 map to a named source without bytes, and 9, which has no
    // counterpart, gives an empty picture.
    struct Case {
        quint8 BildType;
        TGraphPictureType Type;
        bool HasData;
    };
    for (const Case& c : {Case{1, TGraphPictureType::gpt_mcm, true}, Case{2, TGraphPictureType::gpt_metafile, true},
                          Case{5, TGraphPictureType::gpt_Layoutlist, false}, Case{6, TGraphPictureType::gpt_adc, false},
                          Case{9, TGraphPictureType::gpt_empty, false}}) {
        SCOPED_TRACE(int(c.BildType));
        TQLBT_PictParam older;
        older.BildType = c.BildType;
        // The bitmap is supplied for each type, also for those that must not use it. So HasData
        // being false shows that the type decides about the bytes, not the mere presence of a
        // bitmap.
        older.AnBitmap = NewOlderObject<TSBitmap>();
        older.AnBitmap->FImage = QByteArray("BM-bytes");
        older.AnName = QStringLiteral("Logo");
        // Length flag 1 is the older form of keeping the proportions; KeepAspect is expected for
        // each type, even for the empty picture.
        older.OriXYLen = 1;
        auto picture = CreateRoot<TQClass_Picture>();
        ConvertOlderPicture(older, picture.get(), 0);
        TQClass_PictureDataSource* source = picture->PictureDataSource();
        EXPECT_EQ(source->PictureType(), c.Type);
        // Compares two truth values: the data must be present exactly when the case says so.
        EXPECT_EQ(!source->PictureData()->Bytes().isEmpty(), c.HasData);
        EXPECT_TRUE(picture->PictureDrawOptions()->KeepAspect());
        if (c.BildType == 5) {
            EXPECT_EQ(source->DataSourceName(), QStringLiteral("Logo"));
        }
    }

    // a layout whose picture holds a layout, Depth levels deep
    const auto nested = [](int ADepth) {
        // The tree is built from the inside out. With ADepth 2 the innermost layout goes into a
        // picture of a new layout, and that layout goes into the picture of another one. ADepth 0
        // gives the innermost layout alone.
        std::unique_ptr<TQL_Coll> inner = OlderLayout({});
        inner->LongName = QStringLiteral("Innermost");
        for (int level = 0; level < ADepth; ++level) {
            auto picture = OlderElement<TQLO_EPicture>(TQL_OType::QLOT_Quarvo3DrawPicture);
            // Type 3 is a picture that holds a whole layout in AnQuarvo; the converted picture
            // reports gpt_quarvo for it.
            picture->PictParam.BildType = 3;
            // The move leaves inner null, and the next statement gives it the enclosing layout.
            // The two steps must stay in this order, or the new layout would not contain the
            // former one.
            picture->PictParam.AnQuarvo = std::move(inner);
            inner = OlderLayout(Objects(OlderGroup(TQL_OType::QLOT_DrawPicture, Objects(std::move(picture)))));
        }
        return inner;
    };
    auto graphic = CreateRoot<TQClass_Graphic>();
    // The older tree is a temporary that is destroyed at the end of this statement. All that is
    // read afterwards must therefore belong to the converted document, including the embedded
    // layouts.
    ConvertOlderLayout(*nested(MaxOlderLayoutNesting), *graphic);
    // at(0) throws when the conversion gave no element, where the index operator would read
    // outside the vector.
    auto* picture = dynamic_cast<TQClass_DrawPicture*>(Elements(graphic->GraphicObjects()).at(0));
    ASSERT_NE(picture, nullptr);
    TQClass_PictureDataSource* source = picture->GetPicture()->PictureDataSource();
    EXPECT_EQ(source->PictureType(), TGraphPictureType::gpt_quarvo);
    auto reread = CreateRoot<TQClass_Graphic>();
    // An embedded layout is kept as the bytes of a document in the current form. Loading these
    // bytes into a document of its own shows that they are complete; the one element found there
    // is the picture of the next level.
    TQuarvoStream stream(source->PictureData()->Bytes());
    reread->LoadQuarvoClassFromStream(stream);
    EXPECT_EQ(Elements(reread->GraphicObjects()).size(), 1u);

    auto deeper = CreateRoot<TQClass_Graphic>();
    // One level past the limit has to raise the internal error of the file instead of cutting off
    // the innermost layout silently.
    EXPECT_EQ(RaisedError([&] { ConvertOlderLayout(*nested(MaxOlderLayoutNesting + 1), *deeper); }), 1631);
}

// Content that has no place in the target document raises error 1631, so that it is not lost
// unnoticed. The last part shows the counterpart: empty records and kinds without a class are
// skipped without an error.
TEST_F(OlderLayoutConversionTest, WhatTheProgramCannotKeepYetRefusesTheFile) {
    struct Case {
        const char* Name;
        // A function rather than a finished layout: the cases are copied out of a braced list,
        // which a std::function allows and a unique_ptr does not. Each call builds a new tree.
        std::function<std::unique_ptr<TQL_Coll>()> Layout;
        // the child of the document taken out first: a program without that class
        int MissingChild = 0;
    };
    const std::vector<Case> cases{
        {"site plan with an object, without the site-plan class",
         [] {
             auto layout = OlderLayout({});
             layout->PlanParams = NewOlderObject<TQLO_Plan>();
             layout->PlanParams->BrgList = NewOlderObject<TQLO_LPBrgL>();
             std::unique_ptr<TSObject> borehole = NewOlderObject<TQLO_LPBrg>();
             // A single object is enough to matter. The empty TQLO_Plan at the end of this test
             // converts without an error.
             layout->PlanParams->BrgList->AtInsert(0, std::move(borehole));
             return layout;
         },
         9},
        {"section with a line point, without the section class",
         [] {
             auto layout = OlderLayout({});
             layout->SchnittParams = NewOlderObject<TQLO_Schnitt>();
             layout->SchnittParams->SchnittL = NewOlderObject<TColl>();
             std::unique_ptr<TSObject> point = NewOlderObject<TQLO_SLinePoint>();
             layout->SchnittParams->SchnittL->AtInsert(0, std::move(point));
             return layout;
         },
         8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto graphic = CreateRoot<TQClass_Graphic>();
        // Children 8 and 9 of a document are its section and its site plan. The removed child
        // belongs to this pointer from here on. It is declared after graphic and so is destroyed
        // before it, at the end of each round.
        const std::unique_ptr<TQ_Object> missing(c.MissingChild ? graphic->DeleteChildObject(c.MissingChild) : nullptr);
        EXPECT_EQ(RaisedError([&] { ConvertOlderLayout(*c.Layout(), *graphic); }), 1631);
    }
    // an empty section and site plan, and kinds without any current class, change nothing
    auto layout = OlderLayout(
        Objects(OlderGroup(TQL_OType::QLOT_GraphicGroup, Objects(OlderElement<TQLO_EBasis>(TQL_OType::QLOT_Free03)))));
    // Both records exist but hold no objects, points or scenes, so there is nothing that could be
    // lost and the conversion runs through.
    layout->SchnittParams = NewOlderObject<TQLO_Schnitt>();
    layout->PlanParams = NewOlderObject<TQLO_Plan>();
    auto graphic = CreateRoot<TQClass_Graphic>();
    ConvertOlderLayout(*layout, *graphic);
    // The group itself is kept although its only element has the kind QLOT_Free03, which gives no
    // current element. The group then ends up empty, as the next check shows.
    ASSERT_EQ(Elements(graphic->GraphicObjects()).size(), 1u);
    EXPECT_TRUE(Elements(TQClass_GraphicObjects::GroupObjectsOf(Elements(graphic->GraphicObjects())[0])).empty());
}

// Tests the limits of the 32-bit page coordinates. The position, the group offset and the size are
// summed, and any corner outside the range refuses the file. Overflow of a signed integer is
// undefined in C++, so such a sum has to be tested before it is stored in 32 bits.
TEST_F(OlderLayoutConversionTest, AnElementOutsideThePageCoordinatesRefusesTheFile) {
    constexpr qint32 Max = std::numeric_limits<qint32>::max();
    constexpr qint32 Min = std::numeric_limits<qint32>::min();
    // The corner is group offset + position + size on each axis. The first case ends at Max - 20 +
    // 20 = Max and is allowed; the second would end 10 past it. In the third, Min + 5 - 10 lies 5
    // below the smallest value, which shows that negative sizes are tested too.
    const struct {
        const char* Name;
        qint32 XPos, YPos, GroupLeft, GroupTop, XWide, YWide;
        bool Refused;
    } cases[] = {
        {"far corner at the largest coordinate", Max - 20, 0, 0, 0, 20, 5, false},
        {"far corner past the largest coordinate", Max - 10, 0, 0, 0, 20, 5, true},
        {"far corner below the smallest coordinate", 0, Min + 5, 0, 0, 5, -10, true},
        {"group offset past the largest coordinate", Max, 0, 1, 0, 0, 0, true},
        {"group offset below the smallest coordinate", 0, Min + 5, 0, -10, 0, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto rectangle = OlderElement<TQLO_ERectangle>(TQL_OType::QLOT_Quarvo3DrawRectangle, c.XPos, c.YPos);
        // Left equals right and top equals bottom, so the rectangle brings in its offset and no
        // extent of its own. The last two cases exceed the range by this offset alone, with a size
        // of 0.
        rectangle->GroupRect = Rect(c.GroupLeft, c.GroupTop, c.GroupLeft, c.GroupTop);
        rectangle->XWide = c.XWide;
        rectangle->YWide = c.YWide;
        const auto layout = OlderLayout(Objects(OlderGroup(TQL_OType::QLOT_DrawRectangle, Objects(std::move(rectangle)))));
        auto graphic = CreateRoot<TQClass_Graphic>();
        if (c.Refused) {
            EXPECT_EQ(RaisedError([&] { ConvertOlderLayout(*layout, *graphic); }), 1631);
            // A refused file leaves no element to look at, so the checks of the extent below apply
            // to the accepted case alone.
            continue;
        }
        ConvertOlderLayout(*layout, *graphic);
        const auto top = Elements(graphic->GraphicObjects());
        ASSERT_EQ(top.size(), 1u);
        // The extent reaches the limit exactly, without being clipped or wrapped: Max - 20 + 20 on
        // the right and 0 + 5 at the bottom.
        EXPECT_EQ(top[0]->ExtR.Right, Max);
        EXPECT_EQ(top[0]->ExtR.Bottom, 5);
    }
}

// The one element that a group around the older element gives.
TQClass_GraphicElementar* ConvertedInGroup(std::unique_ptr<TSObject> AElement, TQClass_Graphic& AGraphic) {
    // The group is needed because a bare element at the top level gives nothing. The older tree
    // lives until the end of this statement, and the result belongs to AGraphic, so callers create
    // the document first and keep it while they use the element.
    ConvertOlderLayout(*OlderLayout(Objects(OlderGroup(TQL_OType::QLOT_GraphicGroup, Objects(std::move(AElement))))),
                       AGraphic);
    const auto inGroup = Elements(TQClass_GraphicObjects::GroupObjectsOf(Elements(AGraphic.GraphicObjects()).at(0)));
    // Null stands for a missing element as well as for more than one. The callers pass the result
    // through dynamic_cast, which gives null for null, and so their one ASSERT_NE covers a missing
    // element and a wrong class alike.
    return inGroup.size() == 1 ? inGroup[0] : nullptr;
}

// Converts three kinds of column element and checks how the flat older fields spread over the
// nested settings of the current classes. Each loop varies the field that switches a rule and
// keeps the others fixed.
TEST_F(OlderLayoutConversionTest, SampleGroundwaterAndDepthScaleSettings) {
    // Height 0 means that the symbol takes the height of the sample's interval; any other height
    // tested is a fixed one. The third value drives TXAnstrich, which decides whether the line
    // style is taken over.
    for (const auto& [height, useInterval, ticks] : {std::tuple{qint16(0), true, true}, {qint16(25), false, false}}) {
        SCOPED_TRACE(height);
        auto older = OlderElement<TQLO_EProben>(TQL_OType::QLOT_DrawSamples);
        older->DrawParam.TrcDrvPBHigh = height;
        older->DrawParam.TXAnstrich = ticks;
        older->DrawParam.PrbDrawType = 2;
        older->DrawParam.PBArten = QStringLiteral("KP,GP");
        // No text type is set in the record by this test; the formula is what is expected to
        // arrive as a user-defined macro.
        older->DrawParam.TXFormel = QStringLiteral("<PRNR>");
        older->DrawParam.LNGrenze.PenInd = 1;
        older->DrawParam.LNGrenze.PenColor = 0xFF;
        auto graphic = CreateRoot<TQClass_Graphic>();
        auto* element = dynamic_cast<TQClass_DrawSamples*>(ConvertedInGroup(std::move(older), *graphic));
        ASSERT_NE(element, nullptr);
        TQClass_Samples* samples = element->SampleParams();
        EXPECT_EQ(samples->SampleSourceOptions()->Probenarten(), QStringLiteral("KP,GP"));
        EXPECT_TRUE(samples->SampleDrawType()->IsTable());
        TQClass_SampleGraphic* drawing = samples->SampleDrawType()->SampleGraphicOptions()->SampleGraphic();
        EXPECT_EQ(drawing->UseIntervallHeight(), useInterval);
        // The expected height is 25 in both rounds, from the default in the first and from the
        // record in the second. The check before this one is therefore what tells the two cases
        // apart.
        EXPECT_EQ(drawing->RectangleHeight(), useInterval ? 25 : height); // 25 is also the default
        EXPECT_EQ(samples->SampleText()->SampleTextMacro()->TextType(), TSampleTextMacroType::dstmt_user);
        EXPECT_EQ(samples->SampleText()->SampleTextMacro()->TextMacro(), QStringLiteral("<PRNR>"));
        TQClass_Line* boundaries = samples->SampleDrawType()->SampleTable()->Boundaries();
        EXPECT_EQ(boundaries->Color(), 0xFFu);
        // The pen style 1 of the older line arrives only when TXAnstrich is set, otherwise the
        // style is 0. The colour is taken over in both cases.
        EXPECT_EQ(boundaries->Style(), ticks ? 1 : 0);
    }

    // With the automatic table choice on, the stored name "GW" is ignored and the data source
    // stays empty; with it off the name is taken over. The name is in the record both times, so
    // the flag alone makes the difference.
    for (const auto& [automatic, source] : {std::pair{true, QString()}, std::pair{false, QStringLiteral("GW")}}) {
        auto older = OlderElement<TQLO_EGrundW>(TQL_OType::QLOT_DrawGWater);
        older->DrawParam.ActTabAuto = automatic;
        older->DrawParam.ActTabDesc = QStringLiteral("GW");
        // The older flag says opaque and the current one says transparent, so the value is
        // inverted on the way.
        older->DrawParam.TXFontOpaque = true;
        older->DrawParam.GWDRColor = 0x0000FF;
        auto graphic = CreateRoot<TQClass_Graphic>();
        auto* element = dynamic_cast<TQClass_DrawGWater*>(ConvertedInGroup(std::move(older), *graphic));
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(element->GWaterParams()->GWaterDataSource()->DataSource(), source);
        EXPECT_FALSE(element->GWaterParams()->TextOptions()->Schriftart()->Transparent());
        EXPECT_EQ(element->GWaterParams()->GraphicOptions()->Symbols()->Color(), 0x0000FFu);
    }

    // Type 1 runs down and type 2 runs up. Type 7 stands for the remaining values here and falls
    // back to the absolute direction.
    for (const auto& [type, direction] :
         {std::pair{quint8(1), TDepthScaleDirection::dsc_down}, std::pair{quint8(2), TDepthScaleDirection::dsc_up},
          std::pair{quint8(7), TDepthScaleDirection::dsc_absolute}}) {
        auto older = OlderElement<TQLO_EMSkala>(TQL_OType::QLOT_DrawDepthScale);
        older->DrawParam.MSTyp = type;
        older->DrawParam.MSStep = 2.5;
        // Orientation 1 is expected as ticks on the left side.
        older->DrawParam.MSOrient = 1;
        auto graphic = CreateRoot<TQClass_Graphic>();
        auto* element = dynamic_cast<TQClass_DrawDepthScale*>(ConvertedInGroup(std::move(older), *graphic));
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(element->DrawParam()->Axis()->Direction(), direction);
        EXPECT_EQ(element->DrawParam()->Axis()->Step(), 2.5);
        EXPECT_EQ(element->DrawParam()->Text()->TickOrientation(), TDepthScaleTickOrientation::dsto_left);
    }
}

// Fills the older log record almost completely and follows each field to its place in the current
// log: the data source, the layer query, the drawing, the table and the text.
TEST_F(OlderLayoutConversionTest, LogSettings) {
    // QueryType decides two things at once, the query type and the operation. Width and Escapement
    // carry their own rules, for the automatic width and for the text alignment.
    struct Case {
        bool Automatic;
        quint8 QueryType;
        TLayerQueryType Expected;
        TLayerQueryOperationType Operation;
        qint16 Width;
        qint32 Escapement;
    };
    // Query type 1 is a single query and type 3 an operation on profile types. Type 9 ends as an
    // operation too, with classification as its operation type.
    for (const Case& c :
         {Case{true, 1, TLayerQueryType::dloglqt_singlequery, TLayerQueryOperationType::dloglct_classification, 0, 0},
          Case{false, 3, TLayerQueryType::dloglqt_operation, TLayerQueryOperationType::dloglct_profiletype, 80, 450},
          Case{false, 9, TLayerQueryType::dloglqt_operation, TLayerQueryOperationType::dloglct_classification, 0, 0}}) {
        SCOPED_TRACE(int(c.QueryType));
        auto older = OlderElement<TQLO_EDinCol>(TQL_OType::QLOT_DrawLog);
        // A reference into the older element, which is handed over and destroyed during
        // ConvertedInGroup. It must not be used after that call; the checks compare with the case
        // values and literals instead.
        TQLPG_EDinColDP& p = older->DrawParam;
        p.ActTabAuto = c.Automatic;
        p.ActTabDesc = QStringLiteral("SCHICHT");
        // Makes the signs come from a layer query; the converted source type is dlogsst_query
        // whatever the query type is.
        p.SignSVQuery = true;
        p.SVQueryType = c.QueryType;
        p.SVQueryFile = QStringLiteral("layers.qlq");
        p.SVQueryID = 4;
        p.SVQuerySign.SignNr1 = 12;
        p.SVQuerySign.SignNr2 = 30;
        p.SVQuerySign.PenCol = 0xFF;
        p.ColDrawType = 1;
        // A width of 0 selects the automatic width and leaves the stored one at its default of
        // 100. A width of 80 switches the automatic off and is taken over.
        p.TrcDrvBSWide = c.Width;
        p.TrcDrvBSArt = 4;
        // One older line serves two current ones: its colour is expected at the borders of the
        // main layers and again at the boundaries of the log table.
        p.LNGrenze.PenColor = 0x00FF00;
        p.TabUmrType = 2;
        // 450 tenths of a degree turn the text by 45 degrees. For a log this leads to alignment 6,
        // while ConvertOlderText sets the alignment of an oblique text to 0; the log therefore has
        // a rule of its own.
        p.TXFont.lfEscapement = c.Escapement;
        p.TXFontOpaque = true;
        p.TXWhat = TWB_WhatText::UserDef;
        p.TXFormel = QStringLiteral("<PETRO>");
        auto graphic = CreateRoot<TQClass_Graphic>();
        auto* element = dynamic_cast<TQClass_DrawLog*>(ConvertedInGroup(std::move(older), *graphic));
        ASSERT_NE(element, nullptr);
        TQClass_Log* log = element->LogParams();
        EXPECT_EQ(log->LogDataSource()->DataSource(), c.Automatic ? QString() : QStringLiteral("SCHICHT"));
        EXPECT_EQ(log->LogDataSource()->SignSourceType(), TSignSourceType::dlogsst_query);
        TQClass_LogLayerQuery* query = log->LogDataSource()->LayerQuery();
        EXPECT_EQ(query->LayerQueryType(), c.Expected);
        EXPECT_EQ(query->LayerQueryOperation()->OperationType(), c.Operation);
        // The operation id is taken over in each case, also when the query type makes the log use
        // a single query. The same holds for the query sign below.
        EXPECT_EQ(query->LayerQueryOperation()->OperationID(), 4);
        TQClass_GraphicSign* sign = query->LayerSingleQuery()->QuerySign();
        // Main signs are counted from 1 here: sign 2 is SignNr2 with the value 30.
        EXPECT_EQ(sign->SignDefs()->MainSign(2)->Index(), 30);
        EXPECT_EQ(sign->Colors()->SignColor(), 0xFFu);
        TQClass_LogGraphic* drawing = log->LogGraphic();
        EXPECT_EQ(drawing->DrawType(), TLogDrawType::dlogdt_Borhole);
        TQClass_LogLayers* layers = drawing->LogBorhole()->LogLayers();
        EXPECT_EQ(layers->LogWidthAuto(), c.Width == 0);
        EXPECT_EQ(layers->LogWidth(), c.Width == 0 ? 100 : c.Width); // 100 is the default
        EXPECT_EQ(layers->MainLayers()->LayerSign()->SignType(), TLayerSignType::dlogst_firstmainprozent);
        EXPECT_EQ(layers->MainLayers()->LayerBorders()->Boundaries()->Color(), 0x00FF00u);
        EXPECT_EQ(drawing->LogTable()->TableType(), TLogTableType::dlogtt_roundrectangle);
        EXPECT_EQ(drawing->LogTable()->Boundaries()->Color(), 0x00FF00u);
        TQClass_LogText* text = log->LogText();
        EXPECT_EQ(text->LogTextMacro()->TextType(), TWB_WhatText::UserDef);
        EXPECT_EQ(text->LogTextMacro()->TextMacro(), QStringLiteral("<PETRO>"));
        EXPECT_FALSE(text->Schriftart()->Transparent());
        // a turned font places its texts by alignment 6
        if (c.Escapement != 0) {
            EXPECT_EQ(text->Schriftart()->TextAlign(), 6);
        }
    }
}

// Checks the well element, whose older record keeps its settings for piezometers in arrays and its
// texts in a list of options. Several flags change their sense from hiding to drawing.
TEST_F(OlderLayoutConversionTest, WellSettings) {
    auto older = OlderElement<TQLO_EAusbau>(TQL_OType::QLOT_DrawWell);
    TQLPG_EAusbauDP& p = older->DrawParam;
    // Goes to the scale of the well, separately from the constant width, which has its own switch
    // in the next line.
    p.ASBHorScale = 25;
    p.ASBHorConst = true; // the older reader keeps this field as a flag
    // The hide flag becomes its opposite: DrawBorehole is false. The record's flag for the special
    // casing is left alone, and its drawing stays on.
    p.HideBohrl = true;
    p.ASBLineWide = 3;
    p.ASBAutoDist = false;
    // The arrays count from 0 and the current piezometers from 1. Entry 2 hides piezometer 3 while
    // piezometer 2 stays visible, and entry 8 of the distances belongs to piezometer 9. Using the
    // index unchanged would hide the wrong one.
    p.HideRT[2] = 1;
    p.ASBDistanzen[8] = -40;
    p.TXTransOpt = NewOlderObject<TColl>();
    // Both options name table 6, which is the text of the well design. They differ in their key,
    // so the test can see which of the two was taken.
    for (const auto& [table, key] : {std::pair{quint8(6), "first"}, std::pair{quint8(6), "second"}}) {
        auto option = NewOlderObject<TWBO_DSTransOpt>();
        option->TabType = table;
        option->UseText = true;
        option->TransKey = QString::fromLatin1(key);
        option->TxAlign = 2;
        // Appending keeps "first" ahead of "second"; the rule that the first option wins depends
        // on this order.
        p.TXTransOpt->AtInsert(p.TXTransOpt->Count(), std::move(option));
    }
    auto graphic = CreateRoot<TQClass_Graphic>();
    auto* element = dynamic_cast<TQClass_DrawWell*>(ConvertedInGroup(std::move(older), *graphic));
    ASSERT_NE(element, nullptr);
    TQClass_Well* well = element->WellParams();
    EXPECT_EQ(well->WellHorScale()->Scale(), 25);
    EXPECT_TRUE(well->WellHorScale()->UseConstantWide());
    // The older flag can only switch the constant width on, as it holds no measure. The width of
    // 10 does not come from anything set in this test.
    EXPECT_EQ(well->WellHorScale()->ConstantWide(), 10);
    EXPECT_FALSE(well->WellGraphicOptions()->DrawBorehole());
    EXPECT_TRUE(well->WellGraphicOptions()->DrawSpecialCasing());
    EXPECT_EQ(dynamic_cast<TQClass_Line*>(well->WellGraphicOptions()->Lines()->CasingLineOptions())->Width(), 3);
    EXPECT_TRUE(well->WellText()->WellTextOptions()->DrawData());
    // the first option of the well-design table wins; the other tables stay as they were
    TQClass_WellTableText* design = well->WellText()->TextWellDesign();
    EXPECT_EQ(design->TextType(), TWellTextMacroType::wtmt_user);
    EXPECT_EQ(design->TextMacro(), QStringLiteral("first"));
    EXPECT_EQ(design->TickAlign(), 2);
    EXPECT_EQ(well->WellText()->TextBorehole()->TextType(), TWellTextMacroType::wtmt_default);
    TQClass_Piezometers* piezometers = well->Piezometers();
    EXPECT_FALSE(piezometers->AutoOffsets());
    EXPECT_TRUE(piezometers->Piezometer(2)->DrawPiezometer());
    EXPECT_FALSE(piezometers->Piezometer(3)->DrawPiezometer());
    EXPECT_EQ(piezometers->Piezometer(9)->PiezometerOffset(), -40);
}

// One older record with a single parameter becomes a data sequence with one series, two axes and a
// grid. The checks follow the step, the distances and the two main lines to the several places
// that take them.
TEST_F(OlderLayoutConversionTest, DataSequenceSettings) {
    // Type selects the way of drawing and LogScale the kind of the parameter axis. TableValues and
    // Step are the results expected for the pair.
    struct Case {
        quint8 Type;
        bool LogScale;
        TDataSeqDrawType Expected;
        bool TableValues;
        double Step;
    };
    for (const Case& c : {Case{1, false, TDataSeqDrawType::dsqdt_Curve, true, 5.0},
                          Case{4, true, TDataSeqDrawType::dsqdt_symbols, false, 2.0}}) {
        SCOPED_TRACE(int(c.Type));
        auto older = OlderElement<TQLO_ESondi>(TQL_OType::QLOT_DrawDataSequence);
        TQLPG_ESondiDP& p = older->DrawParam;
        p.SondiName = QStringLiteral("DPH");
        p.SOTypVerb = c.Type;
        p.SOWertWHor = true;
        p.SOHorLogScale = c.LogScale;
        // The step of 5 holds for the linear axis only. With the logarithmic scale the expected
        // step is 2, although the record still says 5.
        p.SOHorStep = 5;
        p.SOHorKomma = 2;
        // The distance is stored ten times finer in the current axis: 15 becomes 150.
        p.SOHorAbstand = 15;
        p.SOVerMainLine.PenColor = 0x0000FF;
        p.SOHorMainLine.PenColor = 0x00FF00;
        // A second name is what switches the link on. The name then goes to the parameter of the
        // link, beside the first one that names the series itself.
        p.SecSondiName = QStringLiteral("DPL");
        p.MessSelections = OlderSelections(QStringLiteral("Deep"));
        auto graphic = CreateRoot<TQClass_Graphic>();
        auto* element = dynamic_cast<TQClass_DrawDataSequence*>(ConvertedInGroup(std::move(older), *graphic));
        ASSERT_NE(element, nullptr);
        TQClass_DataSeq* sequence = element->SOParams();
        // Fatal, because Serie(0) is used right below and needs at least one entry.
        ASSERT_EQ(sequence->Serien()->SerieCount(), 1);
        TQClass_DataSeqSerie* serie = sequence->Serien()->Serie(0);
        EXPECT_EQ(serie->ParamDef()->ParamName(), QStringLiteral("DPH"));
        EXPECT_EQ(serie->ParamDef()->PreSelection()->SelectionName(), QStringLiteral("Deep"));
        EXPECT_EQ(serie->Graphic()->DrawType(), c.Expected);
        EXPECT_EQ(serie->Graphic()->Tabelle()->DrawValues(), c.TableValues);
        EXPECT_TRUE(serie->Graphic()->Link()->UseLink());
        EXPECT_EQ(serie->Graphic()->Link()->ParamDef()->ParamName(), QStringLiteral("DPL"));
        TQClass_ValueAxisParams* scale = sequence->ParameterAchse()->Skala();
        EXPECT_EQ(scale->Step(), c.Step);
        EXPECT_EQ(scale->UserAbstCMM(), 150);
        // the series take the parameter axis as their own scale
        EXPECT_EQ(serie->ParamAxisSerie()->Step(), c.Step);
        // the vertical main line: axis lines of the parameter axis, main ticks of the depth axis
        EXPECT_EQ(sequence->ParameterAchse()->Darstellung()->BottomRight()->AxisLine()->Color(), 0x0000FFu);
        EXPECT_EQ(sequence->TiefenAchse()->Darstellung()->TopLeft()->MainTick()->Line()->Color(), 0x0000FFu);
        // The horizontal main line takes the opposite places to the vertical one: the axis line of
        // the depth axis, and also the line that bounds the grid.
        EXPECT_EQ(sequence->TiefenAchse()->Darstellung()->TopLeft()->AxisLine()->Color(), 0x00FF00u);
        EXPECT_EQ(sequence->Layout()->Gitter()->Begrenzungslinie()->Color(), 0x00FF00u);
    }
}

// The older layer table becomes a basic report: one column per older column with its text, width, alignment and
// font, the frame and lines, and the data source with the first measurement selection; without older columns the
// list's after-load check gives its default column.
TEST_F(OlderLayoutConversionTest, ReportSettings) {
    // The second round leaves ColDefs as an existing but empty list. It still has to end with one
    // column, so that a report without any column cannot arise.
    for (const int columnCount : {2, 0}) {
        SCOPED_TRACE(columnCount);
        auto older = OlderElement<TQLO_ELTable>(TQL_OType::QLOT_DrawReport);
        TQLPG_LTableParam& p = older->DrawParam;
        p.ActTabDesc = QStringLiteral("QVLAYER");
        p.TopMargin = 11;
        p.BottomMargin = 12;
        p.LeftMargin = 13;
        p.RightMargin = 14;
        p.LNRand.PenColor = 0x0000FF;
        p.LNHorLines.PenColor = 0x00FF00;
        p.LNVerLines.PenColor = 0xFF0000;
        // The list of kinds works as an exclusion list once PBArtenAsExcl is set; the two arrive
        // as INVArten and INVArtenExcl.
        p.PBArten = QStringLiteral("KP,GP");
        p.PBArtenAsExcl = true;
        p.CheckEmptyLines = true;
        // Together with CheckEmptyLines this gives an EmptyCheckCol of 1. The stored report
        // further down, where the older table does not ask for it, expects 0.
        p.CheckColBeg = true;
        p.ColDefs = NewOlderObject<TColl>();
        for (int i = 0; i < columnCount; ++i) {
            // The two columns differ in nearly all fields, so that values assigned to the wrong
            // column are noticed: translation 3 and 4, width 150 and 250, vertical alignment 0 and
            // 1. The backslash and duplicate flags are set in one column each.
            auto column = NewOlderObject<TQLPG_LTableCol>();
            column->TextMakro = i == 0 ? QStringLiteral("<DEPTH>") : QStringLiteral("<PETRO>");
            column->TrcNumb = quint8(3 + i);
            column->ColWide = qint16(150 + 100 * i);
            column->HorAlign = 2;
            column->VerAlign = quint8(i);
            column->IgnDBBS = i == 0;
            column->ReplBS = i == 1;
            column->RemoveDups = i == 1;
            column->TXFontC = 0x00FF00;
            p.ColDefs->AtInsert(i, std::move(column));
        }
        p.MessSelections = OlderSelections(QStringLiteral("Deep"));
        auto graphic = CreateRoot<TQClass_Graphic>();
        auto* element = dynamic_cast<TQClass_DrawReport*>(ConvertedInGroup(std::move(older), *graphic));
        ASSERT_NE(element, nullptr);
        TQClass_Report* report = element->Report();
        EXPECT_EQ(report->GetReportType(), TGrfReportType::grfrp_basic);
        TQClass_ReportCols* columns = report->GetReportCols();
        if (columnCount == 0) {
            ASSERT_EQ(columns->ColumnCount(), 1);
            // This text comes from the default column of the list, not from the older record,
            // which held no column at all.
            EXPECT_EQ(columns->Column(0)->CellText(), QStringLiteral("$DEPTH$"));
        } else {
            ASSERT_EQ(columns->ColumnCount(), 2);
            for (int i = 0; i < 2; ++i) {
                SCOPED_TRACE(i);
                TQClass_ReportCol* column = columns->Column(i);
                EXPECT_EQ(column->TextParams()->Text(), i == 0 ? QStringLiteral("<DEPTH>") : QStringLiteral("<PETRO>"));
                EXPECT_EQ(column->TextParams()->Translation(), 3 + i);
                EXPECT_EQ(column->TextParams()->IgnoreDBBackSlash(), i == 0);
                EXPECT_EQ(column->TextParams()->ReplaceDBBackSlash(), i == 1);
                EXPECT_EQ(column->ColParams()->ColumnWidth(), 150 + 100 * i);
                EXPECT_EQ(column->ColParams()->HorAlign(), 2);
                EXPECT_EQ(column->ColParams()->VerAlign(), i);
                EXPECT_EQ(column->ColParams()->RemoveDuplicateEntrys(), i == 1);
                EXPECT_EQ(column->Font()->FontColor(), 0x00FF00u);
            }
        }
        TQClass_ReportLayout* layout = report->GetReportLayout();
        EXPECT_EQ(layout->TopMargin(), 11);
        EXPECT_EQ(layout->BottomMargin(), 12);
        EXPECT_EQ(layout->LeftMargin(), 13);
        EXPECT_EQ(layout->RightMargin(), 14);
        // Three different colours for the frame, the horizontal and the vertical lines show that
        // none of the three was swapped with another.
        EXPECT_EQ(layout->Boundaries()->Color(), 0x0000FFu);
        EXPECT_EQ(layout->HorLines()->Color(), 0x00FF00u);
        EXPECT_EQ(layout->VerLines()->Color(), 0xFF0000u);
        TQClass_ReportDataSource* source = report->GetReportDataSource();
        EXPECT_EQ(source->DataSource(), QStringLiteral("QVLAYER"));
        EXPECT_EQ(source->INVArten(), QStringLiteral("KP,GP"));
        EXPECT_TRUE(source->INVArtenExcl());
        EXPECT_TRUE(source->RemoveEmptyLines());
        EXPECT_EQ(source->EmptyCheckCol(), 1);
        EXPECT_EQ(source->PreSelection()->SelectionName(), QStringLiteral("Deep"));
    }
}

// Covers the number tables that lead from older scene kinds to current ones, and the way the
// scenes used by an object were stored.
TEST_F(OlderLayoutConversionTest, SceneKindsAndSectionSceneIds) {
    for (const auto& [older, current] :
         {std::pair{quint8(29), TQL_OType::QLOT_DrawLog}, std::pair{quint8(34), TQL_OType::QLOT_DrawVarText},
          std::pair{quint8(36), TQL_OType::QLOT_DrawDataSequence},
          std::pair{quint8(40), TQL_OType::QLOT_DrawSymbolLog}}) {
        SCOPED_TRACE(int(older));
        EXPECT_EQ(OlderSectionSceneKind(older), current);
    }
    // An empty result means that a section has no current scene for the kind. The scene is then
    // left out when a list is converted, as kind 37 is in the section tests.
    for (const quint8 older : {quint8(35), quint8(37), quint8(14)}) EXPECT_FALSE(OlderSectionSceneKind(older));
    // The same number can mean different things in the two tables: 34 is a variable text in a
    // section but a plain text in a site plan. A number must therefore be looked up with the
    // function of its own list.
    EXPECT_EQ(OlderSitePlanSceneKind(34), TQL_OType::QLOT_DrawText);
    EXPECT_EQ(OlderSitePlanSceneKind(38), TQL_OType::QLOT_DrawSymbol);

    // ScUse is an array of flags with one entry per scene, and the id is the index plus 1: entries
    // 1, 6 and 49 give 2, 7 and 50. The ids come out ascending although entry 6 was set first, and
    // 255 counts as set just like 1.
    auto object = NewOlderObject<TQLO_PSBrg>();
    object->ScUse[6] = 1;
    object->ScUse[1] = 1;
    object->ScUse[49] = 255;
    EXPECT_EQ(OlderSectionSceneIds(*object), (std::vector<quint8>{2, 7, 50}));
}

// An older section scene of the kind with its name, width and offsets; the log record's data source "BHL".
std::unique_ptr<TSObject> OlderSectionScene(quint8 AKind, const char* AName) {
    auto scene = NewOlderObject<TQLO_SScene>();
    scene->ScType = AKind;
    scene->ScName = QLatin1String(AName);
    scene->UsrWide = 300;
    scene->OffX = 5;
    scene->OffY = -7;
    // The record holds the settings of several kinds side by side, so this can be set whatever
    // AKind is. It takes effect for the log scene, where the tests look for "BHL".
    scene->DinColP.ActTabDesc = QStringLiteral("BHL");
    return scene;
}

// Fills each part of an older section, converts it into the section of the document and checks the
// result twice, straight after the conversion and after saving and loading. A value that converts
// well but is not stored is caught by the second pass.
TEST_F(OlderLayoutConversionTest, TheMasterSectionTakesObjectsProjectsPointsParametersAndScenes) {
    auto layout = OlderLayout({});
    auto section = NewOlderObject<TQLO_Schnitt>();
    section->BrgList = NewOlderObject<TQLO_SchnittBrg>();
    // The two position types cover both outcomes: 2 is a projection, and 3 is not carried over as
    // a type of its own but gives spt_none.
    for (const auto& [name, posArt] : {std::pair{"BH 1", quint8(2)}, std::pair{"BH 2", quint8(3)}}) {
        auto borehole = NewOlderObject<TQLO_PSBrg>();
        borehole->PrjID = QStringLiteral("P1");
        borehole->LocID = 4;
        borehole->ShortName = QLatin1String(name);
        // Gives 3500102.5 for the first borehole and 3500103.5 for the second. Halves of this size
        // are exact in a double, so the checks may compare for equality.
        borehole->XCoord = 3500100.5 + posArt;
        borehole->ZBeg = 102.5;
        borehole->VIYCoord = 7;
        borehole->PosArt = posArt;
        // Entries 1 and 6 stand for the scene ids 2 and 7 that are expected below.
        borehole->ScUse[1] = 1;
        borehole->ScUse[6] = 1;
        std::unique_ptr<TSObject> item = std::move(borehole);
        section->BrgList->AtInsert(section->BrgList->Count(), std::move(item));
    }
    section->PrjList = NewOlderObject<TColl>();
    auto project = NewOlderObject<TPJO_BasicPrjParam>();
    project->PrjId = QStringLiteral("P1");
    project->PrjName = QStringLiteral("Harbour");
    std::unique_ptr<TSObject> projectItem = std::move(project);
    section->PrjList->AtInsert(0, std::move(projectItem));
    section->SchnittL = NewOlderObject<TColl>();
    auto point = NewOlderObject<TQLO_SLinePoint>();
    point->RX = 10.5;
    point->RY = 20.25;
    point->PrjID = QStringLiteral("P1");
    point->LocID = 4;
    std::unique_ptr<TSObject> pointItem = std::move(point);
    section->SchnittL->AtInsert(0, std::move(pointItem));
    section->HorScale = 2500;
    section->PosX = 120;
    section->KonfLay = true;
    section->CalcNNVar = QStringLiteral("GOK");
    // For a section the vertical scale of this record becomes the scale of its parameters. The
    // site plan has the same field and does not take it over.
    section->ScaleP.BSVerScale = 200;
    section->Scenen = NewOlderObject<TQLO_SScenen>();
    section->Scenen->SceneList = NewOlderObject<TColl>();
    for (auto& scene : Objects(OlderSectionScene(29, "Log"), OlderSectionScene(37, "Symbols"),
                               OlderSectionScene(36, "CPT"), OlderSectionScene(34, "Name")))
        section->Scenen->SceneList->AtInsert(section->Scenen->SceneList->Count(), std::move(scene));
    // From here on the layout owns the whole section with its objects, points and scenes.
    layout->SchnittParams = std::move(section);

    auto graphic = CreateRoot<TQClass_Graphic>();
    ConvertOlderLayout(*layout, *graphic);
    const auto reread = SavedAndReadAgain(*graphic, QStringLiteral("Section.QGF"));
    // The same checks run on both documents, and the trace tells which of them failed.
    for (const TQClass_Graphic* document : {graphic.get(), reread.get()}) {
        SCOPED_TRACE(document == graphic.get() ? "converted" : "saved and read again");
        // The section is a fixed child of the document, number 8, and is filled in place rather
        // than added.
        auto* target = dynamic_cast<TQClass_Section*>(document->GetObject(8));
        ASSERT_NE(target, nullptr);
        const TQClass_SectionObjects& objects = *target->GetSectionObjects();
        ASSERT_EQ(objects.Count(), 2);
        const TQClass_SectionObject& first = *objects.Object(0);
        EXPECT_EQ(first.ShortName(), QStringLiteral("BH 1"));
        EXPECT_EQ(first.XCoord(), 3500102.5);
        EXPECT_EQ(first.ZCoordB(), 102.5);
        EXPECT_EQ(first.YIntersectCoord(), 7);
        EXPECT_EQ(first.PositionType(), TSectionPositionType::spt_projection);
        EXPECT_EQ(objects.Object(1)->PositionType(), TSectionPositionType::spt_none) << "PosArt 3";
        // Fatal, since the ids are read by index next; a shorter list must stop the test here.
        ASSERT_EQ(first.GetSceneIDs()->Count(), 2);
        EXPECT_EQ(first.GetSceneIDs()->GetID(0), 2u);
        EXPECT_EQ(first.GetSceneIDs()->GetID(1), 7u);
        ASSERT_EQ(target->GetProjectList()->Count(), 1);
        EXPECT_EQ(target->GetProjectList()->Project(0)->PrjName(), QStringLiteral("Harbour"));
        ASSERT_EQ(target->GetSectionPoints()->Count(), 1);
        EXPECT_EQ(target->GetSectionPoints()->Point(0)->XCoord(), 10.5);
        EXPECT_EQ(target->GetSectionPoints()->Point(0)->LocationID(), 4);
        const TQClass_SectionParams& params = *target->GetSectionParams();
        EXPECT_EQ(params.HorizontalScale(), 2500);
        EXPECT_EQ(params.XPosition(), 120);
        EXPECT_TRUE(params.KonfigureLayers());
        EXPECT_EQ(params.CalculateAbsoluteVar(), QStringLiteral("GOK"));
        EXPECT_EQ(params.GetScaleParams()->Scale(), 200u);
        // kind 37 has no current scene; the others keep their order with the settings of their kind
        const TQClass_SectionScenes& scenes = *target->GetSectionScenes();
        ASSERT_EQ(scenes.Count(), 3);
        EXPECT_EQ(scenes.Scene(0)->SceneName(), QStringLiteral("Log"));
        EXPECT_EQ(scenes.Scene(0)->UserWide(), 300);
        EXPECT_EQ(scenes.Scene(0)->OffsetX(), 5);
        EXPECT_EQ(scenes.Scene(0)->OffsetY(), -7);
        auto* log = dynamic_cast<TQClass_Log*>(scenes.Scene(0)->SceneObject());
        ASSERT_NE(log, nullptr);
        EXPECT_EQ(log->LogDataSource()->DataSource(), QStringLiteral("BHL"));
        EXPECT_NE(dynamic_cast<TQClass_DataSeq*>(scenes.Scene(1)->SceneObject()), nullptr);
        EXPECT_NE(dynamic_cast<TQClass_TextOut*>(scenes.Scene(2)->SceneObject()), nullptr);
    }
}

// Shows the order in which a scene comes about: the list first prepares a scene with the settings
// of its kind, and the older record is then applied over it. What the record does not hold keeps
// the prepared value.
TEST_F(OlderLayoutConversionTest, OlderSectionScenesAreAddedAsTheListPreparesTheirKinds) {
    auto older = NewOlderObject<TQLO_SScenen>();
    older->SceneList = NewOlderObject<TColl>();
    for (auto& scene : Objects(OlderSectionScene(29, "Log"), OlderSectionScene(31, "Depth")))
        older->SceneList->AtInsert(older->SceneList->Count(), std::move(scene));
    // a list outside a section, as an older scene file fills it
    auto scenes = CreateRoot<TQClass_SectionScenes>();
    ConvertOlderSectionScenes(*older, *scenes);
    ASSERT_EQ(scenes->Count(), 2);
    // The list numbers its scenes from 1 in the order of the older list; the second scene gets 2
    // below.
    EXPECT_EQ(scenes->Scene(0)->ID(), 1);
    const TQClass_SectionScene& depth = *scenes->Scene(1);
    EXPECT_EQ(depth.ID(), 2);
    auto* settings = dynamic_cast<TQClass_DepthScale*>(depth.SceneObject());
    ASSERT_NE(settings, nullptr);
    // The older record in this test says nothing about the section height, so the value can only
    // come from the preparation. Creating bare settings for the kind instead would lose it.
    EXPECT_TRUE(settings->Axis()->CrossSectionHeight()) << "the prepared settings of the kind, then the record";
    EXPECT_EQ(settings->SortID, 1);
    EXPECT_EQ(depth.IndexOf(settings), 1) << "stored behind the identifier";
    EXPECT_EQ(depth.OffsetX(), 5) << "the older offset replaces the prepared one";
    EXPECT_EQ(depth.SceneObjectsType(), TSectionSceneObjectsType::ssot_user);
    auto* log = dynamic_cast<TQClass_Log*>(scenes->Scene(0)->SceneObject());
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->LogDataSource()->DataSource(), QStringLiteral("BHL"));
}

// Feeds streams straight to ConvertOlderDocument, the step that the loaders of other tests reach
// through a file. It also checks that a stream with the wrong kind of content is refused for
// either target.
TEST_F(OlderLayoutConversionTest, AnOlderSceneFileConvertsThroughTheConverterHook) {
    // The records of older scenes are read according to this global switch. The loaders set it
    // themselves and leave it false again; a test that calls the converter directly has to provide
    // it, and for the duration of the test only.
    const ScopedValue sceneVersions(SceneVersionSwitch, true);
    TQuarvoStream stream(SceneList(3101, "Quarvo20-SSCENE", 15, {SectionScene(15, 29), SectionScene(15, 37)}));
    auto scenes = CreateRoot<TQClass_SectionScenes>();
    // This scene must be gone afterwards: the converted scenes replace the list and are not
    // appended to it. With kind 37 left out, one scene remains of the two in the stream.
    scenes->AddClassToCollection<TQClass_SectionScene>()->SetSceneName(QStringLiteral("before"));
    ConvertOlderDocument(stream, *scenes);
    ASSERT_EQ(scenes->Count(), 1);
    EXPECT_EQ(scenes->Scene(0)->SceneName(), QStringLiteral("Section"));
    EXPECT_EQ(scenes->Scene(0)->UserWide(), 10);
    EXPECT_NE(dynamic_cast<TQClass_Log*>(scenes->Scene(0)->SceneObject()), nullptr);
    // a layout stream is no scene list, and a scene list is no layout
    TQuarvoStream layoutStream(OlderLayoutBytes({WrappedRectangle()}));
    EXPECT_EQ(RaisedError([&] { ConvertOlderDocument(layoutStream, *scenes); }), 1631);
    EXPECT_EQ(scenes->Count(), 1) << "a refused file leaves the list as it was";
    // The opposite mismatch: valid scenes offered to a document that expects a layout.
    TQuarvoStream sceneStream(SceneList(3101, "Quarvo20-SSCENE", 15, {SectionScene(15, 29)}));
    auto graphic = CreateRoot<TQClass_Graphic>();
    EXPECT_EQ(RaisedError([&] { ConvertOlderDocument(sceneStream, *graphic); }), 1631);
}

// Each flag is tried in both states, and neighbouring flags get opposite values, so a flag that is
// read from the wrong place or not at all shows up in one of the rounds.
TEST_F(OlderLayoutConversionTest, SitePlanFramesAndSymbolsTakeTheirFlagsFromTheOlderRecords) {
    // each flag once on and once off, the older order being top, bottom, left, right
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on);
        // In the first round yes is 1 and no is 0, in the second they change places. The checks
        // use on where the record has yes, and the negated on where it has no.
        const quint8 yes = on ? 1 : 0;
        const quint8 no = on ? 0 : 1;
        TQLP_LPRahmDef frameRecord;
        // With on true this is 1, 0, 0, 1: the top and right borders are drawn, the bottom and
        // left ones are not.
        frameRecord.RahmDraw = {yes, no, no, yes};
        frameRecord.GittDraw = {no, yes};
        // Two older flags feed four current ones. The first covers the texts on the left and
        // right, the second those at the top and bottom.
        frameRecord.TextDraw = {no, yes};
        frameRecord.GittStep = 250;
        frameRecord.TextKomma = 2;
        frameRecord.RahmLineP.PenColor = 0xFF;
        frameRecord.GittLineP.PenWidth = 3;
        // Follows the font rule of the text records: a height of -20 gives size 15.
        frameRecord.TextFontP.lfHeight = -20;
        frameRecord.TextFontC = 0x00FF00;
        auto frame = CreateRoot<TQClass_SitePlanFrame>();
        ConvertOlderSitePlanFrame(frameRecord, *frame);
        EXPECT_EQ(frame->Borders()->DrawTopBorder(), on);
        EXPECT_EQ(frame->Borders()->DrawBottomBorder(), !on);
        EXPECT_EQ(frame->Borders()->DrawLeftBorder(), !on);
        EXPECT_EQ(frame->Borders()->DrawRightBorder(), on);
        EXPECT_EQ(frame->Borders()->BorderLine()->Color(), 0xFFu);
        EXPECT_EQ(frame->Grid()->DrawHorizontalGrid(), !on);
        EXPECT_EQ(frame->Grid()->DrawVerticalGrid(), on);
        EXPECT_EQ(frame->Grid()->GridStep(), 250);
        EXPECT_EQ(frame->Grid()->GridLine()->Width(), 3);
        const TQClass_SitePlanGridText& text = *frame->GridText();
        EXPECT_EQ(text.LeftGridText(), !on);
        EXPECT_EQ(text.RightGridText(), !on);
        EXPECT_EQ(text.TopGridText(), on);
        EXPECT_EQ(text.BottomGridText(), on);
        EXPECT_EQ(text.TextDecimals(), 2);
        EXPECT_EQ(text.Font()->FontSize(), 15);
        EXPECT_EQ(text.Font()->FontColor(), 0x00FF00u);

        TQLP_LPSymDef symbolRecord;
        symbolRecord.SymbolP.SymbTab = QStringLiteral("QUARSYM");
        symbolRecord.SymbolP.SymbNr = 42;
        symbolRecord.SymbolP.SymbDraw.FillSign.SignColor = 0x0000FF;
        // BackMode 0 means transparent, so the value no, which is 0 while on is true, leads to
        // Transparent being true.
        symbolRecord.SymbolP.BackMode = no;
        symbolRecord.SymType = yes;
        symbolRecord.SymFld = QStringLiteral("SYM");
        symbolRecord.ColType = no;
        symbolRecord.ColFld = QStringLiteral("COL");
        symbolRecord.WidType = yes;
        symbolRecord.WidFld = QStringLiteral("WID");
        // The older symbol has a single width; it becomes both the horizontal and the vertical
        // size.
        symbolRecord.SWide = 35;
        symbolRecord.PenType = no;
        auto symbol = CreateRoot<TQClass_SitePlanSymbol>();
        ConvertOlderSitePlanSymbol(symbolRecord, *symbol);
        EXPECT_EQ(symbol->SymbolType()->SymbTab(), QStringLiteral("QUARSYM"));
        EXPECT_EQ(symbol->SymbolType()->Index(), 42);
        EXPECT_EQ(symbol->SymbolType()->ReadFromData(), on);
        EXPECT_EQ(symbol->SymbolType()->DataSource(), QStringLiteral("SYM"));
        EXPECT_EQ(symbol->ColorType()->Color(), 0x0000FFu);
        EXPECT_EQ(symbol->ColorType()->ReadFromData(), !on);
        EXPECT_EQ(symbol->ColorType()->DataSource(), QStringLiteral("COL"));
        EXPECT_EQ(symbol->ColorType()->Transparent(), on) << "BackMode 0 is transparent";
        EXPECT_EQ(symbol->SizeType()->SizeX(), 35);
        EXPECT_EQ(symbol->SizeType()->SizeY(), 35);
        EXPECT_EQ(symbol->SizeType()->ReadFromData(), on);
        EXPECT_EQ(symbol->SizeType()->DataSource(), QStringLiteral("WID"));
        EXPECT_EQ(symbol->SymbolParams()->LineColorFromSymbol(), on) << "PenType 0 takes the symbol's colour";
    }
}

// An older site-plan scene of the kind with its name, width and offsets.
std::unique_ptr<TQLO_PScene> OlderPlanScene(quint8 AKind, const char* AName) {
    // Returns the concrete scene type and not TSObject, because the test still fills the record
    // that belongs to the kind before it moves the scene into the list.
    auto scene = NewOlderObject<TQLO_PScene>();
    scene->ScType = AKind;
    scene->ScName = QLatin1String(AName);
    scene->UsrWide = 40;
    scene->OffX = -3;
    scene->OffY = 8;
    return scene;
}

// Follows a complete older site plan into child 9 of the document and checks it before and after
// saving. Unlike the section, the plan keeps scenes of unknown kinds, and its objects are sorted
// while they are taken over.
TEST_F(OlderLayoutConversionTest, TheMasterSitePlanTakesSortedObjectsProjectsParametersAndScenes) {
    auto plan = NewOlderObject<TQLO_Plan>();
    plan->BrgList = NewOlderObject<TQLO_LPBrgL>();
    // the older list keeps its order; the current one is sorted descending
    for (const auto& [name, x] : {std::pair{"West", 10.0}, std::pair{"East", 30.0}, std::pair{"Middle", 20.0}}) {
        auto borehole = NewOlderObject<TQLO_LPBrg>();
        borehole->PrjID = QStringLiteral("P1");
        borehole->LocID = 3;
        borehole->LongName = QLatin1String(name);
        // The short names are the first letters W, E and M, so they show whether each name moved
        // along with its object when the list was sorted.
        borehole->ShortName = QLatin1String(name).left(1);
        borehole->XCoord = x;
        borehole->YCoord = 5800000;
        // The corrected coordinate differs from the plain one by 0.5, so the two cannot be mixed
        // up: East has 30 and must give 30.5 as its calculated coordinate.
        borehole->XCoordKorr = x + 0.5;
        borehole->YCoordKorr = 7;
        std::unique_ptr<TSObject> item = std::move(borehole);
        plan->BrgList->AtInsert(plan->BrgList->Count(), std::move(item));
    }
    plan->PrjList = NewOlderObject<TColl>();
    auto project = NewOlderObject<TPJO_BasicPrjParam>();
    project->PrjId = QStringLiteral("P1");
    project->PrjName = QStringLiteral("Harbour");
    std::unique_ptr<TSObject> projectItem = std::move(project);
    plan->PrjList->AtInsert(0, std::move(projectItem));
    plan->MapScale = 2500;
    plan->Meridian = 9;
    plan->RoundEcken = true;
    plan->StepWide = 50;
    plan->Sueden = true;
    plan->DPBZIgnLimit = true;
    plan->DPBZOver = true;
    plan->DPBZAnWide = 12;
    plan->DPBZCenter = true;
    plan->PosX = 150;
    plan->PosY = 250;
    plan->KonfPage = true;
    plan->KonfPrj = true;
    plan->ScaleP.BSVerScale = 777; // not taken over
    plan->Scenen = NewOlderObject<TQLO_PScenen>();
    plan->Scenen->SceneList = NewOlderObject<TColl>();
    auto frameScene = OlderPlanScene(21, "Frame");
    frameScene->LPRahmP.GittStep = 125;
    auto textScene = OlderPlanScene(34, "Name");
    textScene->VTextP.TheText = QStringLiteral("$SHORTNAME$");
    auto lineScene = OlderPlanScene(25, "Tag");
    lineScene->AnstrichP.PenColor = 0x00FF00;
    auto symbolScene = OlderPlanScene(38, "Symbol");
    symbolScene->LPSymP.SymbolP.SymbNr = 9;
    // Kind 7 has no current counterpart. It is put last, and the result still has five scenes, the
    // fifth of them with the type QLOT_Null.
    for (auto& scene : Objects(std::move(frameScene), std::move(textScene), std::move(lineScene),
                               std::move(symbolScene), OlderPlanScene(7, "Other")))
        plan->Scenen->SceneList->AtInsert(plan->Scenen->SceneList->Count(), std::move(scene));
    auto layout = OlderLayout({});
    layout->PlanParams = std::move(plan);

    auto graphic = CreateRoot<TQClass_Graphic>();
    auto* before = dynamic_cast<TQClass_SitePlan*>(graphic->GetObject(9));
    ASSERT_NE(before, nullptr);
    // A project that is there before the conversion makes visible that the older projects are
    // appended. With an empty list, replacing and appending would look the same.
    before->GetProjectList()->AddClassToCollection<TQClass_ProjectParams>()->SetPrjID(QStringLiteral("P0"));
    ConvertOlderLayout(*layout, *graphic);
    const auto reread = SavedAndReadAgain(*graphic, QStringLiteral("Plan.QGF"));
    for (const TQClass_Graphic* document : {graphic.get(), reread.get()}) {
        SCOPED_TRACE(document == graphic.get() ? "converted" : "saved and read again");
        auto* target = dynamic_cast<TQClass_SitePlan*>(document->GetObject(9));
        ASSERT_NE(target, nullptr);
        const TQClass_SitePlanObjects& objects = *target->GetSitePlanObjects();
        // The larger X coordinate comes first: East with 30, Middle with 20, West with 10. The
        // names alone would sort descending as West, Middle, East, so they are not the key.
        ASSERT_EQ(objects.Count(), 3);
        EXPECT_EQ(objects.Object(0)->LongName(), QStringLiteral("East"));
        EXPECT_EQ(objects.Object(1)->LongName(), QStringLiteral("Middle"));
        EXPECT_EQ(objects.Object(2)->LongName(), QStringLiteral("West"));
        EXPECT_EQ(objects.Object(0)->ShortName(), QStringLiteral("E"));
        EXPECT_EQ(objects.Object(0)->ProjectID(), QStringLiteral("P1"));
        EXPECT_EQ(objects.Object(0)->LocationID(), 3);
        EXPECT_EQ(objects.Object(0)->YCoord(), 5800000);
        EXPECT_EQ(objects.Object(0)->XCalcCoord(), 30.5);
        EXPECT_EQ(objects.Object(0)->YCalcCoord(), 7);
        // the projects are appended to those the plan had
        ASSERT_EQ(target->GetProjectList()->Count(), 2);
        EXPECT_EQ(target->GetProjectList()->Project(0)->PrjID(), QStringLiteral("P0"));
        EXPECT_EQ(target->GetProjectList()->Project(1)->PrjName(), QStringLiteral("Harbour"));
        const TQClass_SitePlanParams& params = *target->GetSitePlanParams();
        // From here on each value of the older plan is compared with its current parameter. The
        // flags were all set to true in the record, which differs from a parameter that was simply
        // not assigned if its default is false.
        EXPECT_EQ(params.MapScale(), 2500);
        EXPECT_EQ(params.Meridian(), 9);
        EXPECT_TRUE(params.RoundMapLimits());
        EXPECT_EQ(params.RoundStep(), 50);
        EXPECT_TRUE(params.SouthernHemisphere());
        EXPECT_TRUE(params.CTPIgnoreLimits());
        EXPECT_TRUE(params.CTPIgnoreOverlapping());
        EXPECT_EQ(params.CTPMaxTickLen(), 12);
        EXPECT_TRUE(params.CTPTickToSymbolCenter());
        EXPECT_EQ(params.XPosition(), 150);
        EXPECT_EQ(params.YPosition(), 250);
        EXPECT_TRUE(params.KonfigurePage());
        EXPECT_TRUE(params.KonfigureProjection());
        // every older scene in order, the older text (34) as a text scene (24)
        const TQClass_SitePlanScenes& scenes = *target->GetSitePlanScenes();
        ASSERT_EQ(scenes.Count(), 5);
        // The expected types in the order of the older scenes 21, 34, 25, 38 and 7. A frame is
        // stored as a rectangle scene and a tag line as a line scene.
        const TQL_OType kinds[] = {TQL_OType::QLOT_DrawRectangle, TQL_OType::QLOT_DrawText, TQL_OType::QLOT_DrawLine,
                                   TQL_OType::QLOT_DrawSymbol, TQL_OType::QLOT_Null};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(scenes.Scene(i)->SceneType(), kinds[i]) << i;
            EXPECT_EQ(scenes.Scene(i)->UserWide(), 40);
            EXPECT_EQ(scenes.Scene(i)->OffsetX(), -3);
            EXPECT_EQ(scenes.Scene(i)->OffsetY(), 8);
        }
        EXPECT_EQ(scenes.Scene(1)->SceneName(), QStringLiteral("Name"));
        // Each known kind has settings of its own class behind the scene, and one value that was
        // set in the matching older record is read back from them.
        EXPECT_EQ(dynamic_cast<TQClass_SitePlanFrame*>(scenes.Scene(0)->GetSceneObject())->Grid()->GridStep(), 125);
        EXPECT_EQ(dynamic_cast<TQClass_TextOut*>(scenes.Scene(1)->GetSceneObject())->TextParams()->Text(),
                  QStringLiteral("$SHORTNAME$"));
        EXPECT_EQ(dynamic_cast<TQClass_Line*>(scenes.Scene(2)->GetSceneObject())->Color(), 0x00FF00u);
        EXPECT_EQ(dynamic_cast<TQClass_SitePlanSymbol*>(scenes.Scene(3)->GetSceneObject())->SymbolType()->Index(), 9);
    }
}

// Reads a stored layout of version 15 that holds both a section and a site plan, so the older
// records pass through the file reader and not just through the converter.
TEST_F(OlderLayoutConversionTest, AnOlderLayoutFileWithSectionAndSitePlanOpens) {
    auto graphic = CreateRoot<TQClass_Graphic>();
    // The name before the two colons is looked up among namespaces and types only, so
    // graphic::Layout means the namespace although a local variable of the same name is in scope.
    graphic->LoadFromFileExt(Write(QStringLiteral("Both.QGF"), graphic::Layout(15, {WrappedRectangle()})));
    EXPECT_EQ(Elements(graphic->GraphicObjects()).size(), 1u);
    auto* section = dynamic_cast<TQClass_Section*>(graphic->GetObject(8));
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->GetSectionObjects()->Count(), 1);
    auto* plan = dynamic_cast<TQClass_SitePlan*>(graphic->GetObject(9));
    ASSERT_NE(plan, nullptr);
    ASSERT_EQ(plan->GetSitePlanObjects()->Count(), 1);
    EXPECT_EQ(plan->GetSitePlanObjects()->Object(0)->ShortName(), QStringLiteral("B1"));
    EXPECT_EQ(plan->GetSitePlanObjects()->Object(0)->LocationID(), 7);
    EXPECT_EQ(plan->GetSitePlanParams()->MapScale(), 1000);
    EXPECT_EQ(plan->GetSitePlanParams()->CTPMaxTickLen(), 5);
    // These three parameters come from the stored plan record. The scenes checked next do not, as
    // the file has no list for them.
    EXPECT_TRUE(plan->GetSitePlanParams()->SouthernHemisphere());
    // the file holds no scene list: the plan keeps its own
    EXPECT_EQ(plan->GetSitePlanScenes()->Count(), 4);
}

// Loads scene files of both kinds through the loaders of their lists, then checks that a file
// without a list and a damaged file change neither the list nor the global reading state.
TEST_F(OlderLayoutConversionTest, OlderSceneFilesLoadThroughTheirLoaders) {
    // files of 0.14, whose column records differ from those of the current layouts: read at the file's version
    auto planScenes = CreateRoot<TQClass_SitePlanScenes>();
    // The scene builders get the same version number, 14, as the header. Records and header have
    // to agree, since the layout of the column records depends on the version.
    planScenes->LoadQuarvoClassFromFile(
        Write(QStringLiteral("Older.QPZ"),
              SceneList(3109, "Quarvo20-PSCENE", 14, {PlanScene(14, 34), PlanScene(14, 38), PlanScene(14, 21)})),
        true);
    // The kinds 34, 38 and 21 keep the order of the file: a text, a symbol and a frame, each
    // checked below with values from its own record.
    ASSERT_EQ(planScenes->Count(), 3);
    EXPECT_EQ(planScenes->Scene(0)->SceneName(), QStringLiteral("Scene"));
    EXPECT_EQ(planScenes->Scene(0)->UserWide(), 10);
    EXPECT_EQ(planScenes->Scene(0)->OffsetY(), 2);
    auto* text = dynamic_cast<TQClass_TextOut*>(planScenes->Scene(0)->GetSceneObject());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->TextParams()->Text(), QStringLiteral("V"));
    auto* symbol = dynamic_cast<TQClass_SitePlanSymbol*>(planScenes->Scene(1)->GetSceneObject());
    ASSERT_NE(symbol, nullptr);
    EXPECT_EQ(symbol->SymbolType()->SymbTab(), QStringLiteral("QUARSYM"));
    EXPECT_EQ(symbol->SymbolType()->Index(), 5);
    EXPECT_EQ(symbol->SymbolType()->DataSource(), QStringLiteral("S"));
    EXPECT_EQ(symbol->ColorType()->Color(), 0x0000FFu);
    EXPECT_EQ(symbol->SizeType()->SizeX(), 20);
    EXPECT_FALSE(symbol->SymbolParams()->LineColorFromSymbol());
    auto* frame = dynamic_cast<TQClass_SitePlanFrame*>(planScenes->Scene(2)->GetSceneObject());
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->Borders()->DrawTopBorder());
    EXPECT_EQ(frame->Grid()->GridStep(), 100);
    EXPECT_EQ(frame->GridText()->TextDecimals(), 2);

    auto sectionScenes = CreateRoot<TQClass_SectionScenes>();
    sectionScenes->LoadQuarvoClassFromFile(
        Write(QStringLiteral("Older.QSZ"),
              SceneList(3101, "Quarvo20-SSCENE", 14, {SectionScene(14, 29), SectionScene(14, 36)})),
        true);
    ASSERT_EQ(sectionScenes->Count(), 2);
    EXPECT_NE(dynamic_cast<TQClass_Log*>(sectionScenes->Scene(0)->SceneObject()), nullptr);
    EXPECT_NE(dynamic_cast<TQClass_DataSeq*>(sectionScenes->Scene(1)->SceneObject()), nullptr);
    // The string mode and the scene switch are global and are changed while an older file is read.
    // If a loader did not put them back, the next stream would be read in the wrong way.
    EXPECT_EQ(StreamStringMode, 3);
    EXPECT_FALSE(SceneVersionSwitch);

    // a file without a scene list, and a damaged one (the file's internal error), leave the list as it was
    planScenes->LoadQuarvoClassFromFile(
        Write(QStringLiteral("NoList.QPZ"),
              OlderBytes().Obj(3109, OlderBytes().RootHeader("Quarvo20-PSCENE", 0, 14).Raw(Scale()).None())),
        true);
    EXPECT_EQ(planScenes->Count(), 3);
    // The complete file is valid; it becomes damaged when its last 40 bytes are cut off before it
    // is written.
    const QByteArray whole = SceneList(3109, "Quarvo20-PSCENE", 14, {PlanScene(14, 34)});
    EXPECT_EQ(RaisedError([&] {
                  planScenes->LoadQuarvoClassFromFile(Write(QStringLiteral("Cut.QPZ"), whole.chopped(40)), true);
              }),
              1631);
    // Still the three scenes of the first load. The new list must therefore be read completely
    // before the present one is touched.
    EXPECT_EQ(planScenes->Count(), 3);
    // The global state has to be restored on the way out of an exception as well, not only after a
    // successful load.
    EXPECT_EQ(StreamStringMode, 3);
    EXPECT_FALSE(SceneVersionSwitch);
}

// Converts frames of each join type with a project, a scale and a site object. The last part calls
// the bare scale rule, which treats the scale field and the breaks differently from the conversion
// of a frame.
TEST_F(OlderLayoutConversionTest, FrameConnectionAndScaleParameters) {
    // The join type alone decides the connection. All other settings of the frame are the same in
    // the three rounds and have to arrive in each of them.
    for (const auto& [join, expected] :
         {std::pair{quint8(1), TQL_SFrameConType::QLSCon_Data}, std::pair{quint8(2), TQL_SFrameConType::QLSCon_Link},
          std::pair{quint8(3), TQL_SFrameConType::QLSCon_Empty}}) {
        SCOPED_TRACE(int(join));
        auto frame = OlderGroup<TQLO_Profil>(TQL_OType::QLOT_SObjectFrame, {});
        frame->PGParams.JoinTyp = join;
        frame->PGParams.ActLocID = 12;
        frame->PGParams.ScaleP.BSVerScale = 250;
        frame->PGParams.ScaleVon = QStringLiteral("SCALE");
        // The break of a frame is kept, with its distance of 2.5. This comes from the frame
        // parameters and not from the scale record, which has no such setting to pass on in the
        // bare rule below.
        frame->PGParams.UserBreak = true;
        frame->PGParams.UserBreakD = 2.5;
        frame->PGParams.ThePrjID = TPJO_PrjID::Create();
        frame->PGParams.ThePrjID->PrjId = QStringLiteral("P1");
        frame->PGParams.ThePrjID->PrjName = QStringLiteral("Harbour");
        // Each frame carries this site object, also the linked and the empty one, so the checks
        // can show that it is dropped for those two.
        auto site = NewOlderObject<TSVO_LOCOBJ>();
        site->PrjIDCreate = QStringLiteral("P1");
        site->LOCID = 12;
        site->LoadedINVID = QStringLiteral("INV-12");
        frame->TheSV = std::move(site);
        auto graphic = CreateRoot<TQClass_Graphic>();
        ConvertOlderLayout(*OlderLayout(Objects(std::move(frame))), *graphic);
        auto* converted = dynamic_cast<TQClass_SObjectFrame*>(Elements(graphic->GraphicObjects()).at(0));
        ASSERT_NE(converted, nullptr);
        TQClass_SObjectFrameParams* params = converted->FrameParams();
        EXPECT_EQ(params->ConnectionType(), expected);
        EXPECT_EQ(params->LocationID(), 12);
        EXPECT_EQ(params->ProjectParams()->PrjID(), QStringLiteral("P1"));
        EXPECT_EQ(params->ProjectParams()->PrjName(), QStringLiteral("Harbour"));
        EXPECT_EQ(params->ScaleParams()->Scale(), 250u);
        EXPECT_EQ(params->ScaleParams()->ScaleField(), QStringLiteral("SCALE"));
        EXPECT_TRUE(params->ScaleParams()->UserBreak());
        EXPECT_EQ(params->ScaleParams()->UserBreakBy(), 2.5);
        // only a data connection keeps the older site object as its embedded object
        TQClass_LoadedQuarvoObject* embedded = converted->GetDATA_FirstObject();
        // Both sides are truth values: an embedded object must exist for join type 1 and must be
        // missing for 2 and 3.
        EXPECT_EQ(embedded != nullptr, join == 1);
        if (embedded) {
            ASSERT_NE(embedded->LoadedObject, nullptr);
            EXPECT_EQ(embedded->ObjectPrjID(), QStringLiteral("P1"));
            EXPECT_EQ(embedded->LoadedObject->Params()->LocationID(), 12u);
        }
    }
    // the bare scale rule clears the scale field and the breaks whatever the target held
    auto scale = CreateRoot<TQClass_ScaleParams>();
    // The target starts with values other than the defaults in the fields that the rule has to
    // clear. On a new object the checks for empty, false and 0 would pass even if the rule never
    // touched them.
    scale->SetScaleField(QStringLiteral("OLD"));
    scale->SetUserBreak(true);
    scale->SetUserBreakBy(4);
    scale->SetPVBoolean(10, true);
    TQLPG_ScaleP older;
    older.BSVerScale = 500;
    older.BSDrawVon = 1.5;
    older.BSDrawBis = 20;
    older.BSAutoScale = false;
    ConvertOlderScaleParams(older, scale.get());
    EXPECT_EQ(scale->Scale(), 500u);
    EXPECT_FALSE(scale->AutoScale());
    EXPECT_EQ(scale->RangeFrom(), 1.5);
    EXPECT_EQ(scale->RangeTo(), 20);
    EXPECT_TRUE(scale->ScaleField().isEmpty());
    EXPECT_FALSE(scale->UserBreak());
    EXPECT_EQ(scale->UserBreakBy(), 0);
    // Parameter 10 was set to true through the generic access above, so this shows that the
    // clearing reaches beyond the fields with named setters.
    EXPECT_FALSE(scale->GetPVBoolean(10));
}

// Goes the whole way of an older file: load, convert, save in the current form, inspect the saved
// stream and load it again. The last part checks a damaged file.
TEST_F(OlderLayoutConversionTest, AnOlderLayoutFileOpensAndIsSavedInTheCurrentForm) {
    const QString olderPath = Write(QStringLiteral("Older.QGF"), OlderLayoutBytes({WrappedRectangle()}));
    auto graphic = CreateRoot<TQClass_Graphic>();
    graphic->LoadFromFileExt(olderPath);
    // The document remembers the version of the file it was read from, although its content
    // already has the current form.
    EXPECT_EQ(graphic->LoadedStreamVersionLo(), 15);
    EXPECT_EQ(StreamStringMode, 3);
    EXPECT_EQ(graphic->Description(), QStringLiteral("Layout"));
    EXPECT_EQ(graphic->GraphicLayers()->Layers()->Count(), 2);
    EXPECT_EQ(graphic->GraphicPage()->ProjectionParams()->PaperPosY(), 200);
    EXPECT_EQ(graphic->GraphicPage()->PositionUnits()->UnitAt(0)->ProjectionUnitName(), QStringLiteral("km"));
    const auto top = Elements(graphic->GraphicObjects());
    ASSERT_EQ(top.size(), 1u);
    ASSERT_NE(dynamic_cast<TQClass_DrawRectangle*>(top[0]), nullptr);
    // the element's own group rectangle (left 100) lies under its position
    EXPECT_EQ(top[0]->GetBasic()->XPos(), 200);
    EXPECT_TRUE(graphic->ExceptionStack.Count() == 0);

    const QString currentPath = PathOf(QStringLiteral("Current.QGF"));
    graphic->SaveToFile(currentPath);
    QString error;
    // Lists the saved file node by node without building a document, so the stored form itself is
    // checked and not what a loader makes of it. An empty list means that the dump failed, and
    // error then gives the reason.
    const QStringList lines = ClassStreamDump(currentPath, error);
    ASSERT_FALSE(lines.isEmpty()) << error.toStdString();
    // The file read had version 15; the saved one must carry the header of the current form with
    // version 0.18.
    EXPECT_EQ(lines[0], QStringLiteral("header old-id=3000 id=\"Quarvo20-CADGRF\" version=0.18"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("node ident=0 class=135 "))) << lines[1].toStdString();
    // The trailing space in the pattern keeps longer class numbers that begin with 111 from
    // matching. One match is expected.
    EXPECT_TRUE(lines.filter(QStringLiteral("class=111 ")).size() == 1) << lines.join('\n').toStdString();
    auto reread = CreateRoot<TQClass_Graphic>();
    reread->LoadFromFileExt(currentPath);
    EXPECT_EQ(Elements(reread->GraphicObjects()).size(), 1u);

    // damage in the older tree is the file's internal error
    const QString damaged = Write(QStringLiteral("Damaged.QGF"), OlderLayoutBytes({WrappedRectangle()}).chopped(9));
    auto other = CreateRoot<TQClass_Graphic>();
    EXPECT_NE(RaisedError([&] { other->LoadFromFileExt(damaged); }), 0);
    EXPECT_EQ(StreamStringMode, 3);
}

// Complements the tests that fill the records in memory: here the same three kinds of column are
// read from stored bytes, so the reading of their fields is covered together with the conversion.
TEST_F(OlderLayoutConversionTest, OlderColumnsReadFromAFileKeepTheirSettings) {
    auto graphic = CreateRoot<TQClass_Graphic>();
    graphic->LoadFromFileExt(Write(QStringLiteral("Columns.QGF"), OlderLayoutBytes({GroupedColumns()})));
    const auto top = Elements(graphic->GraphicObjects());
    ASSERT_EQ(top.size(), 1u);
    const auto columns = Elements(TQClass_GraphicObjects::GroupObjectsOf(top[0]));
    // The group holds a log, a well and a data sequence in this order, and the casts below rely on
    // the positions.
    ASSERT_EQ(columns.size(), 3u);
    auto* log = dynamic_cast<TQClass_DrawLog*>(columns[0]);
    auto* well = dynamic_cast<TQClass_DrawWell*>(columns[1]);
    auto* sequence = dynamic_cast<TQClass_DrawDataSequence*>(columns[2]);
    // One assertion for the three casts; all of the pointers are used below, so the test has to
    // stop if any of them is null.
    ASSERT_TRUE(log && well && sequence);
    // the log chose its table itself
    EXPECT_TRUE(log->LogParams()->LogDataSource()->DataSource().isEmpty());
    EXPECT_EQ(log->LogParams()->LogDataSource()->LayerQuery()->LayerSingleQuery()->QueryField(), QStringLiteral("FLD"));
    EXPECT_EQ(well->WellParams()->WellHorScale()->Scale(), 100);
    EXPECT_EQ(well->WellParams()->WellGraphicOptions()->WallColor(), 0xFF);
    EXPECT_EQ(sequence->SOParams()->Serien()->Serie(0)->Graphic()->Symbol()->XWide(), 12);
    EXPECT_EQ(sequence->SOParams()->Serien()->Serie(0)->Graphic()->Link()->ParamDef()->ParamName(),
              QStringLiteral("SONDE2"));
    EXPECT_EQ(sequence->SOParams()->Layout()->SeqCaption()->Schriftart()->FontName(), QStringLiteral("Caption"));
}

// A stored older layout holding a layer table in a group opens with the report converted, and keeps it when it is
// saved in the current form.
TEST_F(OlderLayoutConversionTest, AnOlderLayoutWithAReportOpensConvertedAndKeepsItsReportWhenSaved) {
    // The kinds are set on both levels, since the converter chooses by the kind of the group and
    // again by that of the element in it. A layer table without the report kind would not be
    // recognised by its data alone.
    const QByteArray bytes =
        OlderLayoutBytes({WithKind(Group(15, {WithKind(LayerTable(15), TQL_OType::QLOT_DrawReport)}),
                                   TQL_OType::QLOT_GraphicGroup)});
    auto graphic = CreateRoot<TQClass_Graphic>();
    graphic->LoadFromFileExt(Write(QStringLiteral("Report.QGF"), bytes));
    // The lambda returns nothing, which the ASSERT macros need. A fatal failure leaves only the
    // lambda, so the check of the saved document still runs when the first one has failed.
    const auto check = [](TQClass_Graphic& AGraphic) {
        const auto top = Elements(AGraphic.GraphicObjects());
        ASSERT_EQ(top.size(), 1u);
        const auto inGroup = Elements(TQClass_GraphicObjects::GroupObjectsOf(top[0]));
        ASSERT_EQ(inGroup.size(), 1u);
        auto* element = dynamic_cast<TQClass_DrawReport*>(inGroup[0]);
        ASSERT_NE(element, nullptr);
        TQClass_Report* report = element->Report();
        ASSERT_EQ(report->GetReportCols()->ColumnCount(), 1);
        TQClass_ReportCol* column = report->GetReportCols()->Column(0);
        EXPECT_EQ(column->TextParams()->Text(), QStringLiteral("<NAME>"));
        EXPECT_EQ(column->TextParams()->Translation(), 1);
        EXPECT_TRUE(column->TextParams()->IgnoreDBBackSlash());
        EXPECT_TRUE(column->TextParams()->ReplaceDBBackSlash());
        EXPECT_EQ(column->ColParams()->ColumnWidth(), 300);
        EXPECT_EQ(column->ColParams()->HorAlign(), 1);
        EXPECT_EQ(column->ColParams()->VerAlign(), 2);
        EXPECT_FALSE(column->ColParams()->RemoveDuplicateEntrys());
        EXPECT_EQ(column->Font()->FontName(), QStringLiteral("Arial"));
        EXPECT_EQ(column->Font()->FontColor(), 0xFFu);
        TQClass_ReportLayout* layout = report->GetReportLayout();
        EXPECT_EQ(layout->TopMargin(), 10);
        EXPECT_EQ(layout->BottomMargin(), 11);
        EXPECT_EQ(layout->LeftMargin(), 12);
        EXPECT_EQ(layout->RightMargin(), 13);
        EXPECT_EQ(layout->Boundaries()->Color(), 0x00FF00u);
        TQClass_ReportDataSource* source = report->GetReportDataSource();
        // the older table chose its table itself
        EXPECT_TRUE(source->DataSource().isEmpty());
        EXPECT_EQ(source->INVArten(), QStringLiteral("SP"));
        EXPECT_TRUE(source->RemoveEmptyLines());
        // The older table removes empty lines but does not limit the test to a column, hence 0;
        // the report built in memory has that setting and gives 1.
        EXPECT_EQ(source->EmptyCheckCol(), 0);
    };
    // First the document as it was converted, then the one read back from the file saved in the
    // current form. Both have to satisfy the same checks.
    check(*graphic);
    check(*SavedAndReadAgain(*graphic, QStringLiteral("Report-current.QGF")));
}

// Two kinds of container file are assembled byte by byte and loaded through their own classes. The
// order of the calls on OlderBytes is the order of the fields in the file, so a step that is moved
// or left out shifts all that follows.
TEST_F(OlderLayoutConversionTest, AnOlderLayoutListAndUserPaletteLoadThroughTheirLoaders) {
    // a text: the list's first calculation loads the sign libraries of the fills, which the tests do not have
    const QByteArray layout =
        OlderLayoutBytes({WithKind(Group(15, {WithKind(TextElement(15, "B1"), TQL_OType::QLOT_Quarvo3DrawText)}, 3037),
                                   TQL_OType::QLOT_DrawText)});
    OlderBytes list;
    // After the header come four collections: the layouts, the groups, the reports and the
    // pictures. The checks below go through them in the same order.
    list.RootHeader("Quarvo20-LAYLST", 0, 13).U8(7).Coll({layout}).U8(8);
    // The group refers to its layout by the number 17, not by position. The stored layout has the
    // same list id, and both numbers must survive the loading for the reference to hold.
    list.Coll({OlderBytes().Obj(3007, OlderBytes().Ansi("Logs").Coll({OlderBytes().Obj(71, OlderBytes().I16(17))}))});
    list.Coll({OlderBytes().Obj(3008, OlderBytes().Ansi("R").Coll({}))});
    list.Coll(
        {OlderBytes().Obj(3009, OlderBytes().Ansi("Logo").U8(5).Ansi("logo.png").U8(0).U32(0).U8(0).Raw(Zeros(3)))});
    auto layouts = CreateRoot<TQClass_LayoutList>();
    layouts->LoadQuarvoClassFromFile(Write(QStringLiteral("Older.QLL"), OlderBytes().Obj(3006, list)), true);
    ASSERT_EQ(layouts->LayoutCount(), 1);
    EXPECT_EQ(layouts->Layouts()->Layout(0)->Description(), QStringLiteral("Layout"));
    // Must equal the id that the group holds, as a group finds its layouts by this number.
    EXPECT_EQ(layouts->Layouts()->Layout(0)->LListID(), 17);
    EXPECT_EQ(Elements(layouts->Layouts()->Layout(0)->GraphicObjects()).size(), 1u);
    ASSERT_EQ(layouts->LayoutGroups()->Count(), 1);
    EXPECT_EQ(layouts->LayoutGroups()->Group(0)->Name(), QStringLiteral("Logs"));
    EXPECT_EQ(layouts->LayoutGroups()->Group(0)->LayoutIDs()->GetID(0), 17u);
    EXPECT_EQ(layouts->Reports()->Count(), 1);
    ASSERT_EQ(layouts->LayoutListPictures()->Count(), 1);
    EXPECT_EQ(layouts->LayoutListPictures()->Entry(0)->PictureName(), QStringLiteral("Logo"));
    EXPECT_EQ(layouts->LayoutListPictures()->Entry(0)->Picture()->PictureDataSource()->DataSourceName(),
              QStringLiteral("logo.png"));

    // the fill palette is empty and still leaves one sign; the entries are all "untitled"
    const QByteArray linePal =
        OlderBytes().Obj(1611, OlderBytes().Desc9("LINES").Ansi("Lines").I32(0).Coll(
                                   {OlderBytes().Obj(1610, OlderBytes().Ansi("Thin").Raw(Line(2, 0xFF, 1))),
                                    OlderBytes().Obj(1610, OlderBytes().Ansi("Thick").Raw(Line(1, 0xFF00, 4)))}));
    // An empty collection on purpose; the check of the sign palette below shows what becomes of
    // it.
    const QByteArray fillPal = OlderBytes().Obj(1609, OlderBytes().Desc9("FILLS").Ansi("Fills").I32(0).Coll({}));
    // The palette file holds four collections. The fills and the lines hold one palette each, and
    // the last two are empty.
    const QByteArray palette = OlderBytes().Obj(
        1616, OlderBytes().RootHeader("Quarvo-USRPAL", 1, 0).Coll({fillPal}).Coll({linePal}).Coll({}).Coll({}));
    auto user = CreateRoot<TQClass_UserPalette>();
    user->LoadQuarvoClassFromFile(Write(QStringLiteral("OLDER.QPL"), palette), true);
    // The name is neither that of the file nor one of the names stored in it.
    EXPECT_EQ(user->PaletteName(), QStringLiteral("USER"));
    EXPECT_EQ(user->SignPalette()->Count(), 1);
    ASSERT_EQ(user->LinePalette()->Count(), 2);
    // The names "Thin" and "Thick" of the file are not taken over, while the lines themselves are:
    // the second entry keeps its width of 4 and its colour.
    EXPECT_EQ(user->LinePalette()->NamedLine(1)->EntryName(), QStringLiteral("untitled"));
    EXPECT_EQ(user->LinePalette()->NamedLine(1)->Line()->Width(), 4);
    EXPECT_EQ(user->LinePalette()->NamedLine(1)->Line()->Color(), 0xFF00u);
    // The file brought no font palette, yet one entry is present, just as with the fill signs.
    EXPECT_EQ(user->FontPalette()->Count(), 1);
    EXPECT_EQ(StreamStringMode, 3);
}

} // namespace
} // namespace quarvo::test
