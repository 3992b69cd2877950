// Older stored layouts, layout lists and user palettes converted into the current classes: the top-level and
// element-kind tables with the group offsets, the font, text and picture rules, the nesting limit, the refusal of
// elements and sections the program cannot keep yet, the frame and scale parameters, and whole older files read
// through their loaders and saved again in the current form.
#include "base/EQuarvoError.h"
#include "config/TQClass_ProjectParams.h"
#include "core/TQClass_StringList.h"
#include "core/TQuarvoStream.h"
#include "core/legacy/LegacyGraphicElements.h"
#include "core/legacy/LegacyLayouts.h"
#include "core/legacy/LegacySignLibraries.h"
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
#include "document/legacy/OlderLayoutConverter.h"
#include "document/legacy/OlderSectionsFrames.h"
#include "document/legacy/OlderValueConversions.h"
#include "elements/TQClass_DrawCircle.h"
#include "elements/TQClass_DrawPicture.h"
#include "elements/TQClass_DrawRectangle.h"
#include "elements/TQClass_DrawText.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignOutLine.h"
#include "primitives/TQClass_TextOut.h"
#include "support/ClassStreamDump.h"
#include "support/QuarvoTest.h"

#include "document/OlderLayoutFiles.h"

#include <QFile>
#include <QTemporaryDir>

namespace quarvo::test {
namespace {

using namespace graphic;
using namespace older;

// ---- older trees built in memory

template <class T> std::unique_ptr<T> OlderElement(TQL_OType AKind, qint32 AXPos = 0, qint32 AYPos = 0) {
    auto element = NewOlderObject<T>();
    element->Ident = AKind;
    element->XPos = AXPos;
    element->YPos = AYPos;
    return element;
}

// A group object of the kind holding the elements.
template <class T = TQLO_EGroup>
std::unique_ptr<T> OlderGroup(TQL_OType AKind, std::vector<std::unique_ptr<TSObject>> AElements) {
    auto group = OlderElement<T>(AKind);
    group->TheObjects = NewOlderObject<TColl>();
    for (auto& element : AElements) group->TheObjects->AtInsert(group->TheObjects->Count(), std::move(element));
    return group;
}

template <class... T> std::vector<std::unique_ptr<TSObject>> Objects(std::unique_ptr<T>... AObjects) {
    std::vector<std::unique_ptr<TSObject>> objects;
    (objects.push_back(std::move(AObjects)), ...);
    return objects;
}

std::unique_ptr<TQL_Coll> OlderLayout(std::vector<std::unique_ptr<TSObject>> ATopLevel) {
    auto layout = NewOlderObject<TQL_Coll>();
    layout->LongName = QStringLiteral("Older sheet");
    layout->LListID = 4;
    for (auto& object : ATopLevel) layout->AtInsert(layout->Count(), std::move(object));
    return layout;
}

std::vector<TQClass_GraphicElementar*> Elements(const TQClass_GraphicObjects* AList) {
    std::vector<TQClass_GraphicElementar*> elements;
    for (int i = 0; AList && i < AList->Count(); ++i)
        if (auto* element = dynamic_cast<TQClass_GraphicElementar*>(AList->At(i))) elements.push_back(element);
    return elements;
}

quint16 RaisedError(const std::function<void()>& ACall) {
    try {
        ACall();
    } catch (const EQuarvoError& E) {
        return E.QDError();
    }
    return 0;
}

class OlderLayoutConversionTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        ASSERT_TRUE(Dir.isValid());
    }
    QString PathOf(const QString& AName) const { return Dir.filePath(AName); }
    QString Write(const QString& AName, const QByteArray& ABytes) const {
        QFile file(PathOf(AName));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(ABytes);
        return PathOf(AName);
    }
    QTemporaryDir Dir;
};

TEST_F(OlderLayoutConversionTest, TopLevelObjectsGiveElementsGroupsAndFramesWithTheirOffsets) {
    auto wrapped = OlderElement<TQLO_ERectangle>(TQL_OType::QLOT_Quarvo3DrawRectangle, 100, 50);
    wrapped->GroupRect = Rect(2000, 10, 2500, 400);
    wrapped->Layer = 3;
    wrapped->DrawParam.PenColor = 0x123456;
    auto frame = OlderGroup<TQLO_Profil>(TQL_OType::QLOT_SObjectFrame,
                                         Objects(OlderElement<TQLO_ECircle>(TQL_OType::QLOT_Quarvo3DrawCircle, 5, 6)));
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
    ASSERT_EQ(top.size(), 3u);
    auto* rectangle = dynamic_cast<TQClass_DrawRectangle*>(top[0]);
    ASSERT_NE(rectangle, nullptr);
    EXPECT_EQ(rectangle->GetBasic()->XPos(), 2100);
    EXPECT_EQ(rectangle->GetBasic()->YPos(), 60);
    EXPECT_EQ(rectangle->GetBasic()->Layer(), 3);
    EXPECT_EQ(rectangle->GetOutLine()->Color(), 0x123456u);

    auto* group = dynamic_cast<TQClass_GraphicGroup*>(top[1]);
    ASSERT_NE(group, nullptr);
    EXPECT_FALSE(group->IsObjectFrame());
    const auto inGroup = Elements(group->GroupObjects());
    ASSERT_EQ(inGroup.size(), 1u);
    EXPECT_NE(dynamic_cast<TQClass_DrawText*>(inGroup[0]), nullptr);

    auto* objectFrame = dynamic_cast<TQClass_SObjectFrame*>(top[2]);
    ASSERT_NE(objectFrame, nullptr);
    EXPECT_EQ(objectFrame->FrameParams()->ConnectionType(), TQL_SFrameConType::QLSCon_Empty);
    EXPECT_EQ(objectFrame->FrameParams()->INVID(), QStringLiteral("INV-7"));
    const auto inFrame = Elements(objectFrame->GroupObjects());
    ASSERT_EQ(inFrame.size(), 1u);
    EXPECT_NE(dynamic_cast<TQClass_DrawCircle*>(inFrame[0]), nullptr);
    for (size_t i = 0; i < top.size(); ++i) EXPECT_EQ(top[i]->SortID, int(i + 1));
}

TEST_F(OlderLayoutConversionTest, FontSizeAngleAndTextAlignFollowTheOlderRecord) {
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
        SCOPED_TRACE(testing::Message() << c.Height << " " << c.Escapement);
        TQLBT_TextParam older;
        older.TheText = QStringLiteral("B1");
        older.TheFont.lfHeight = c.Height;
        older.TheFont.lfEscapement = c.Escapement;
        older.TheFont.lfWeight = 700;
        older.TheFont.lfFaceName = QStringLiteral("Arial");
        older.TheAlign = 5;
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

TEST_F(OlderLayoutConversionTest, PicturesByTypeAndNestedLayoutsUpToSixteenLevels) {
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
        older.AnBitmap = NewOlderObject<TSBitmap>();
        older.AnBitmap->FImage = QByteArray("BM-bytes");
        older.AnName = QStringLiteral("Logo");
        older.OriXYLen = 1;
        auto picture = CreateRoot<TQClass_Picture>();
        ConvertOlderPicture(older, picture.get(), 0);
        TQClass_PictureDataSource* source = picture->PictureDataSource();
        EXPECT_EQ(source->PictureType(), c.Type);
        EXPECT_EQ(!source->PictureData()->Bytes().isEmpty(), c.HasData);
        EXPECT_TRUE(picture->PictureDrawOptions()->KeepAspect());
        if (c.BildType == 5) {
            EXPECT_EQ(source->DataSourceName(), QStringLiteral("Logo"));
        }
    }

    // a layout whose picture holds a layout, Depth levels deep
    const auto nested = [](int ADepth) {
        std::unique_ptr<TQL_Coll> inner = OlderLayout({});
        inner->LongName = QStringLiteral("Innermost");
        for (int level = 0; level < ADepth; ++level) {
            auto picture = OlderElement<TQLO_EPicture>(TQL_OType::QLOT_Quarvo3DrawPicture);
            picture->PictParam.BildType = 3;
            picture->PictParam.AnQuarvo = std::move(inner);
            inner = OlderLayout(Objects(OlderGroup(TQL_OType::QLOT_DrawPicture, Objects(std::move(picture)))));
        }
        return inner;
    };
    auto graphic = CreateRoot<TQClass_Graphic>();
    ConvertOlderLayout(*nested(MaxOlderLayoutNesting), *graphic);
    auto* picture = dynamic_cast<TQClass_DrawPicture*>(Elements(graphic->GraphicObjects()).at(0));
    ASSERT_NE(picture, nullptr);
    TQClass_PictureDataSource* source = picture->GetPicture()->PictureDataSource();
    EXPECT_EQ(source->PictureType(), TGraphPictureType::gpt_quarvo);
    auto reread = CreateRoot<TQClass_Graphic>();
    TQuarvoStream stream(source->PictureData()->Bytes());
    reread->LoadQuarvoClassFromStream(stream);
    EXPECT_EQ(Elements(reread->GraphicObjects()).size(), 1u);

    auto deeper = CreateRoot<TQClass_Graphic>();
    EXPECT_EQ(RaisedError([&] { ConvertOlderLayout(*nested(MaxOlderLayoutNesting + 1), *deeper); }), 1631);
}

TEST_F(OlderLayoutConversionTest, WhatTheProgramCannotKeepYetRefusesTheFile) {
    struct Case {
        const char* Name;
        std::function<std::unique_ptr<TQL_Coll>()> Layout;
    };
    const std::vector<Case> cases{
        {"time-series chart",
         [] {
             return OlderLayout(Objects(OlderGroup(TQL_OType::QLOT_DrawPicture,
                                                   Objects(OlderElement<TQLO_EGGL>(TQL_OType::QLOT_DrawQDChart)))));
         }},
        {"report",
         [] {
             return OlderLayout(Objects(OlderGroup(TQL_OType::QLOT_GraphicGroup,
                                                   Objects(OlderElement<TQLO_ELTable>(TQL_OType::QLOT_DrawReport)))));
         }},
        {"log column",
         [] {
             return OlderLayout(Objects(OlderGroup(TQL_OType::QLOT_GraphicGroup,
                                                   Objects(OlderElement<TQLO_EDinCol>(TQL_OType::QLOT_DrawLog)))));
         }},
        {"section with a borehole",
         [] {
             auto layout = OlderLayout({});
             layout->SchnittParams = NewOlderObject<TQLO_Schnitt>();
             layout->SchnittParams->BrgList = NewOlderObject<TQLO_SchnittBrg>();
             std::unique_ptr<TSObject> borehole = NewOlderObject<TQLO_PSBrg>();
             layout->SchnittParams->BrgList->AtInsert(0, std::move(borehole));
             return layout;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto graphic = CreateRoot<TQClass_Graphic>();
        EXPECT_EQ(RaisedError([&] { ConvertOlderLayout(*c.Layout(), *graphic); }), 1631);
    }
    // an empty section and site plan, and kinds without any current class, change nothing
    auto layout = OlderLayout(
        Objects(OlderGroup(TQL_OType::QLOT_GraphicGroup, Objects(OlderElement<TQLO_EBasis>(TQL_OType::QLOT_Free03)))));
    layout->SchnittParams = NewOlderObject<TQLO_Schnitt>();
    layout->PlanParams = NewOlderObject<TQLO_Plan>();
    auto graphic = CreateRoot<TQClass_Graphic>();
    ConvertOlderLayout(*layout, *graphic);
    ASSERT_EQ(Elements(graphic->GraphicObjects()).size(), 1u);
    EXPECT_TRUE(Elements(TQClass_GraphicObjects::GroupObjectsOf(Elements(graphic->GraphicObjects())[0])).empty());
}

TEST_F(OlderLayoutConversionTest, FrameConnectionAndScaleParameters) {
    for (const auto& [join, expected] :
         {std::pair{quint8(1), TQL_SFrameConType::QLSCon_Data}, std::pair{quint8(2), TQL_SFrameConType::QLSCon_Link},
          std::pair{quint8(3), TQL_SFrameConType::QLSCon_Empty}}) {
        SCOPED_TRACE(int(join));
        auto frame = OlderGroup<TQLO_Profil>(TQL_OType::QLOT_SObjectFrame, {});
        frame->PGParams.JoinTyp = join;
        frame->PGParams.ActLocID = 12;
        frame->PGParams.ScaleP.BSVerScale = 250;
        frame->PGParams.ScaleVon = QStringLiteral("SCALE");
        frame->PGParams.UserBreak = true;
        frame->PGParams.UserBreakD = 2.5;
        frame->PGParams.ThePrjID = TPJO_PrjID::Create();
        frame->PGParams.ThePrjID->PrjId = QStringLiteral("P1");
        frame->PGParams.ThePrjID->PrjName = QStringLiteral("Harbour");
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
    }
    // the bare scale rule clears the scale field and the breaks whatever the target held
    auto scale = CreateRoot<TQClass_ScaleParams>();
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
    EXPECT_FALSE(scale->GetPVBoolean(10));
}

TEST_F(OlderLayoutConversionTest, AnOlderLayoutFileOpensAndIsSavedInTheCurrentForm) {
    const QString olderPath = Write(QStringLiteral("Older.QGF"), OlderLayoutBytes({WrappedRectangle()}));
    auto graphic = CreateRoot<TQClass_Graphic>();
    graphic->LoadFromFileExt(olderPath);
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
    const QStringList lines = ClassStreamDump(currentPath, error);
    ASSERT_FALSE(lines.isEmpty()) << error.toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("header old-id=3000 id=\"Quarvo20-CADGRF\" version=0.18"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("node ident=0 class=135 "))) << lines[1].toStdString();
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

TEST_F(OlderLayoutConversionTest, AnOlderLayoutListAndUserPaletteLoadThroughTheirLoaders) {
    // a text: the list's first calculation loads the sign libraries of the fills, which the tests do not have
    const QByteArray layout =
        OlderLayoutBytes({WithKind(Group(15, {WithKind(TextElement(15, "B1"), TQL_OType::QLOT_Quarvo3DrawText)}, 3037),
                                   TQL_OType::QLOT_DrawText)});
    OlderBytes list;
    list.RootHeader("Quarvo20-LAYLST", 0, 13).U8(7).Coll({layout}).U8(8);
    list.Coll({OlderBytes().Obj(3007, OlderBytes().Ansi("Logs").Coll({OlderBytes().Obj(71, OlderBytes().I16(17))}))});
    list.Coll({OlderBytes().Obj(3008, OlderBytes().Ansi("R").Coll({}))});
    list.Coll(
        {OlderBytes().Obj(3009, OlderBytes().Ansi("Logo").U8(5).Ansi("logo.png").U8(0).U32(0).U8(0).Raw(Zeros(3)))});
    auto layouts = CreateRoot<TQClass_LayoutList>();
    layouts->LoadQuarvoClassFromFile(Write(QStringLiteral("Older.QLL"), OlderBytes().Obj(3006, list)), true);
    ASSERT_EQ(layouts->LayoutCount(), 1);
    EXPECT_EQ(layouts->Layouts()->Layout(0)->Description(), QStringLiteral("Layout"));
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
    const QByteArray fillPal = OlderBytes().Obj(1609, OlderBytes().Desc9("FILLS").Ansi("Fills").I32(0).Coll({}));
    const QByteArray palette = OlderBytes().Obj(
        1616, OlderBytes().RootHeader("Quarvo-USRPAL", 1, 0).Coll({fillPal}).Coll({linePal}).Coll({}).Coll({}));
    auto user = CreateRoot<TQClass_UserPalette>();
    user->LoadQuarvoClassFromFile(Write(QStringLiteral("OLDER.QPL"), palette), true);
    EXPECT_EQ(user->PaletteName(), QStringLiteral("USER"));
    EXPECT_EQ(user->SignPalette()->Count(), 1);
    ASSERT_EQ(user->LinePalette()->Count(), 2);
    EXPECT_EQ(user->LinePalette()->NamedLine(1)->EntryName(), QStringLiteral("untitled"));
    EXPECT_EQ(user->LinePalette()->NamedLine(1)->Line()->Width(), 4);
    EXPECT_EQ(user->LinePalette()->NamedLine(1)->Line()->Color(), 0xFF00u);
    EXPECT_EQ(user->FontPalette()->Count(), 1);
    EXPECT_EQ(StreamStringMode, 3);
}

} // namespace
} // namespace quarvo::test
