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
#include "core/legacy/LegacyMeasurement.h"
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
#include "objects/graphics/TQClass_WellGraphicOptions.h"
#include "objects/graphics/TQClass_WellText.h"
#include "platform/ScopedValue.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignOutLine.h"
#include "primitives/TQClass_TextOut.h"
#include "sections/TQClass_Section.h"
#include "sections/TQClass_SectionObject.h"
#include "sections/TQClass_SectionParams.h"
#include "sections/TQClass_SectionScenes.h"
#include "support/ClassStreamDump.h"
#include "support/QuarvoTest.h"
#include "tables/TQClass_Selectors.h"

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
        {"report",
         [] {
             return OlderLayout(Objects(OlderGroup(TQL_OType::QLOT_GraphicGroup,
                                                   Objects(OlderElement<TQLO_ELTable>(TQL_OType::QLOT_DrawReport)))));
         }},
        {"site plan with an object",
         [] {
             auto layout = OlderLayout({});
             layout->PlanParams = NewOlderObject<TQLO_Plan>();
             layout->PlanParams->BrgList = NewOlderObject<TQLO_LPBrgL>();
             std::unique_ptr<TSObject> borehole = NewOlderObject<TQLO_LPBrg>();
             layout->PlanParams->BrgList->AtInsert(0, std::move(borehole));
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

// The one element that a group around the older element gives.
TQClass_GraphicElementar* ConvertedInGroup(std::unique_ptr<TSObject> AElement, TQClass_Graphic& AGraphic) {
    ConvertOlderLayout(*OlderLayout(Objects(OlderGroup(TQL_OType::QLOT_GraphicGroup, Objects(std::move(AElement))))),
                       AGraphic);
    const auto inGroup = Elements(TQClass_GraphicObjects::GroupObjectsOf(Elements(AGraphic.GraphicObjects()).at(0)));
    return inGroup.size() == 1 ? inGroup[0] : nullptr;
}

TEST_F(OlderLayoutConversionTest, SampleGroundwaterAndDepthScaleSettings) {
    for (const auto& [height, useInterval, ticks] : {std::tuple{qint16(0), true, true}, {qint16(25), false, false}}) {
        SCOPED_TRACE(height);
        auto older = OlderElement<TQLO_EProben>(TQL_OType::QLOT_DrawSamples);
        older->DrawParam.TrcDrvPBHigh = height;
        older->DrawParam.TXAnstrich = ticks;
        older->DrawParam.PrbDrawType = 2;
        older->DrawParam.PBArten = QStringLiteral("KP,GP");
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
        EXPECT_EQ(drawing->RectangleHeight(), useInterval ? 25 : height); // 25 is also the default
        EXPECT_EQ(samples->SampleText()->SampleTextMacro()->TextType(), TSampleTextMacroType::dstmt_user);
        EXPECT_EQ(samples->SampleText()->SampleTextMacro()->TextMacro(), QStringLiteral("<PRNR>"));
        TQClass_Line* boundaries = samples->SampleDrawType()->SampleTable()->Boundaries();
        EXPECT_EQ(boundaries->Color(), 0xFFu);
        EXPECT_EQ(boundaries->Style(), ticks ? 1 : 0);
    }

    for (const auto& [automatic, source] : {std::pair{true, QString()}, std::pair{false, QStringLiteral("GW")}}) {
        auto older = OlderElement<TQLO_EGrundW>(TQL_OType::QLOT_DrawGWater);
        older->DrawParam.ActTabAuto = automatic;
        older->DrawParam.ActTabDesc = QStringLiteral("GW");
        older->DrawParam.TXFontOpaque = true;
        older->DrawParam.GWDRColor = 0x0000FF;
        auto graphic = CreateRoot<TQClass_Graphic>();
        auto* element = dynamic_cast<TQClass_DrawGWater*>(ConvertedInGroup(std::move(older), *graphic));
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(element->GWaterParams()->GWaterDataSource()->DataSource(), source);
        EXPECT_FALSE(element->GWaterParams()->TextOptions()->Schriftart()->Transparent());
        EXPECT_EQ(element->GWaterParams()->GraphicOptions()->Symbols()->Color(), 0x0000FFu);
    }

    for (const auto& [type, direction] :
         {std::pair{quint8(1), TDepthScaleDirection::dsc_down}, std::pair{quint8(2), TDepthScaleDirection::dsc_up},
          std::pair{quint8(7), TDepthScaleDirection::dsc_absolute}}) {
        auto older = OlderElement<TQLO_EMSkala>(TQL_OType::QLOT_DrawDepthScale);
        older->DrawParam.MSTyp = type;
        older->DrawParam.MSStep = 2.5;
        older->DrawParam.MSOrient = 1;
        auto graphic = CreateRoot<TQClass_Graphic>();
        auto* element = dynamic_cast<TQClass_DrawDepthScale*>(ConvertedInGroup(std::move(older), *graphic));
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(element->DrawParam()->Axis()->Direction(), direction);
        EXPECT_EQ(element->DrawParam()->Axis()->Step(), 2.5);
        EXPECT_EQ(element->DrawParam()->Text()->TickOrientation(), TDepthScaleTickOrientation::dsto_left);
    }
}

TEST_F(OlderLayoutConversionTest, LogSettings) {
    struct Case {
        bool Automatic;
        quint8 QueryType;
        TLayerQueryType Expected;
        TLayerQueryOperationType Operation;
        qint16 Width;
        qint32 Escapement;
    };
    for (const Case& c :
         {Case{true, 1, TLayerQueryType::dloglqt_singlequery, TLayerQueryOperationType::dloglct_classification, 0, 0},
          Case{false, 3, TLayerQueryType::dloglqt_operation, TLayerQueryOperationType::dloglct_profiletype, 80, 450},
          Case{false, 9, TLayerQueryType::dloglqt_operation, TLayerQueryOperationType::dloglct_classification, 0, 0}}) {
        SCOPED_TRACE(int(c.QueryType));
        auto older = OlderElement<TQLO_EDinCol>(TQL_OType::QLOT_DrawLog);
        TQLPG_EDinColDP& p = older->DrawParam;
        p.ActTabAuto = c.Automatic;
        p.ActTabDesc = QStringLiteral("SCHICHT");
        p.SignSVQuery = true;
        p.SVQueryType = c.QueryType;
        p.SVQueryFile = QStringLiteral("layers.qlq");
        p.SVQueryID = 4;
        p.SVQuerySign.SignNr1 = 12;
        p.SVQuerySign.SignNr2 = 30;
        p.SVQuerySign.PenCol = 0xFF;
        p.ColDrawType = 1;
        p.TrcDrvBSWide = c.Width;
        p.TrcDrvBSArt = 4;
        p.LNGrenze.PenColor = 0x00FF00;
        p.TabUmrType = 2;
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
        EXPECT_EQ(query->LayerQueryOperation()->OperationID(), 4);
        TQClass_GraphicSign* sign = query->LayerSingleQuery()->QuerySign();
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

TEST_F(OlderLayoutConversionTest, WellSettings) {
    auto older = OlderElement<TQLO_EAusbau>(TQL_OType::QLOT_DrawWell);
    TQLPG_EAusbauDP& p = older->DrawParam;
    p.ASBHorScale = 25;
    p.ASBHorConst = true; // the older reader keeps this field as a flag
    p.HideBohrl = true;
    p.ASBLineWide = 3;
    p.ASBAutoDist = false;
    p.HideRT[2] = 1;
    p.ASBDistanzen[8] = -40;
    p.TXTransOpt = NewOlderObject<TColl>();
    for (const auto& [table, key] : {std::pair{quint8(6), "first"}, std::pair{quint8(6), "second"}}) {
        auto option = NewOlderObject<TWBO_DSTransOpt>();
        option->TabType = table;
        option->UseText = true;
        option->TransKey = QString::fromLatin1(key);
        option->TxAlign = 2;
        p.TXTransOpt->AtInsert(p.TXTransOpt->Count(), std::move(option));
    }
    auto graphic = CreateRoot<TQClass_Graphic>();
    auto* element = dynamic_cast<TQClass_DrawWell*>(ConvertedInGroup(std::move(older), *graphic));
    ASSERT_NE(element, nullptr);
    TQClass_Well* well = element->WellParams();
    EXPECT_EQ(well->WellHorScale()->Scale(), 25);
    EXPECT_TRUE(well->WellHorScale()->UseConstantWide());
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

TEST_F(OlderLayoutConversionTest, DataSequenceSettings) {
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
        p.SOHorStep = 5;
        p.SOHorKomma = 2;
        p.SOHorAbstand = 15;
        p.SOVerMainLine.PenColor = 0x0000FF;
        p.SOHorMainLine.PenColor = 0x00FF00;
        p.SecSondiName = QStringLiteral("DPL");
        auto selections = NewOlderObject<TColl>();
        auto selection = NewOlderObject<TIVO_DatSelection>();
        selection->IV_Name = QStringLiteral("Deep");
        selections->AtInsert(0, std::move(selection));
        p.MessSelections = std::move(selections);
        auto graphic = CreateRoot<TQClass_Graphic>();
        auto* element = dynamic_cast<TQClass_DrawDataSequence*>(ConvertedInGroup(std::move(older), *graphic));
        ASSERT_NE(element, nullptr);
        TQClass_DataSeq* sequence = element->SOParams();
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
        EXPECT_EQ(sequence->TiefenAchse()->Darstellung()->TopLeft()->AxisLine()->Color(), 0x00FF00u);
        EXPECT_EQ(sequence->Layout()->Gitter()->Begrenzungslinie()->Color(), 0x00FF00u);
    }
}

TEST_F(OlderLayoutConversionTest, SceneKindsAndSectionSceneIds) {
    for (const auto& [older, current] :
         {std::pair{quint8(29), TQL_OType::QLOT_DrawLog}, std::pair{quint8(34), TQL_OType::QLOT_DrawVarText},
          std::pair{quint8(36), TQL_OType::QLOT_DrawDataSequence},
          std::pair{quint8(40), TQL_OType::QLOT_DrawSymbolLog}}) {
        SCOPED_TRACE(int(older));
        EXPECT_EQ(OlderSectionSceneKind(older), current);
    }
    for (const quint8 older : {quint8(35), quint8(37), quint8(14)}) EXPECT_FALSE(OlderSectionSceneKind(older));
    EXPECT_EQ(OlderSitePlanSceneKind(34), TQL_OType::QLOT_DrawText);
    EXPECT_EQ(OlderSitePlanSceneKind(38), TQL_OType::QLOT_DrawSymbol);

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
    scene->DinColP.ActTabDesc = QStringLiteral("BHL");
    return scene;
}

TEST_F(OlderLayoutConversionTest, TheMasterSectionTakesObjectsProjectsPointsParametersAndScenes) {
    auto layout = OlderLayout({});
    auto section = NewOlderObject<TQLO_Schnitt>();
    section->BrgList = NewOlderObject<TQLO_SchnittBrg>();
    for (const auto& [name, posArt] : {std::pair{"BH 1", quint8(2)}, std::pair{"BH 2", quint8(3)}}) {
        auto borehole = NewOlderObject<TQLO_PSBrg>();
        borehole->PrjID = QStringLiteral("P1");
        borehole->LocID = 4;
        borehole->ShortName = QLatin1String(name);
        borehole->XCoord = 3500100.5 + posArt;
        borehole->ZBeg = 102.5;
        borehole->VIYCoord = 7;
        borehole->PosArt = posArt;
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
    section->ScaleP.BSVerScale = 200;
    section->Scenen = NewOlderObject<TQLO_SScenen>();
    section->Scenen->SceneList = NewOlderObject<TColl>();
    for (auto& scene : Objects(OlderSectionScene(29, "Log"), OlderSectionScene(37, "Symbols"),
                               OlderSectionScene(36, "CPT"), OlderSectionScene(34, "Name")))
        section->Scenen->SceneList->AtInsert(section->Scenen->SceneList->Count(), std::move(scene));
    layout->SchnittParams = std::move(section);

    auto graphic = CreateRoot<TQClass_Graphic>();
    ConvertOlderLayout(*layout, *graphic);
    const QString path = PathOf(QStringLiteral("Section.QGF"));
    graphic->SaveToFile(path);
    auto reread = CreateRoot<TQClass_Graphic>();
    reread->LoadFromFileExt(path);
    for (const TQClass_Graphic* document : {graphic.get(), reread.get()}) {
        SCOPED_TRACE(document == graphic.get() ? "converted" : "saved and read again");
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

TEST_F(OlderLayoutConversionTest, AnOlderSceneFileConvertsThroughTheConverterHook) {
    const ScopedValue sceneVersions(SceneVersionSwitch, true);
    TQuarvoStream stream(SceneList(3101, "Quarvo20-SSCENE", 15, {SectionScene(15, 29), SectionScene(15, 37)}));
    auto scenes = CreateRoot<TQClass_SectionScenes>();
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
    TQuarvoStream sceneStream(SceneList(3101, "Quarvo20-SSCENE", 15, {SectionScene(15, 29)}));
    auto graphic = CreateRoot<TQClass_Graphic>();
    EXPECT_EQ(RaisedError([&] { ConvertOlderDocument(sceneStream, *graphic); }), 1631);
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

TEST_F(OlderLayoutConversionTest, OlderColumnsReadFromAFileKeepTheirSettings) {
    auto graphic = CreateRoot<TQClass_Graphic>();
    graphic->LoadFromFileExt(Write(QStringLiteral("Columns.QGF"), OlderLayoutBytes({GroupedColumns()})));
    const auto top = Elements(graphic->GraphicObjects());
    ASSERT_EQ(top.size(), 1u);
    const auto columns = Elements(TQClass_GraphicObjects::GroupObjectsOf(top[0]));
    ASSERT_EQ(columns.size(), 3u);
    auto* log = dynamic_cast<TQClass_DrawLog*>(columns[0]);
    auto* well = dynamic_cast<TQClass_DrawWell*>(columns[1]);
    auto* sequence = dynamic_cast<TQClass_DrawDataSequence*>(columns[2]);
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
