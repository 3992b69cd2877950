// The picture records of a well drawing and of samples, whose lists keep their orders on every insert, and the
// persisted settings of a well drawing.
#include "definitions/CodeStringsTestSupport.h"
#include "definitions/TQClass_Font.h"
#include "dictionaries/TQClass_DictionaryCode.h"
#include "elements/TQClass_DrawRectangle.h"
#include "objects/graphics/SV_DrawWellElements.h"
#include "queries/layerqueries/SV_GraphicPics.h"
#include "objects/graphics/TQClass_WellGraphicOptions.h"
#include "core/TQ_ClassRegistry.h"
#include "objects/graphics/TQClass_WellText.h"
#include "objects/SiteObjectFixture.h"
#include "objects/graphics/TQClass_QuarvoObjectGraphics.h"
#include "support/QuarvoTest.h"
#include "primitives/TQClass_Line.h"
#include "support/StreamRoundTrip.h"

#include <QProcess>
#include <QTemporaryDir>
#include <tuple>

using namespace quarvo;

namespace {

// Makes a part one unit high, from AHG to AHG + 1, in pipe string AFolge. ASymbol has no influence
// on the expected order and serves as a tag to recognise the part in the list.
std::unique_ptr<TSVO_WellPic> Part(quint8 AFolge, double AHG, double ADum, quint8 ASymbol) {
    return std::make_unique<TSVO_WellPic>(AFolge, AHG, AHG + 1, ADum, 0, 0, TDrawSign{}, 0, 0, 0, ASymbol);
}

// Adds nothing to QuarvoTest and just gives these tests a suite of their own.
class WellSettingsTest : public QuarvoTest {};

} // namespace

// Each list type has its own sort key, and the parts are inserted out of order so that a list that
// merely appended would fail.
TEST(WellPicturesTest, ListsKeepTheirOrdersWithTiesInInsertionOrder) {
    TSVO_WellPics parts;
    parts.Insert(Part(2, 0, 50, 1));
    parts.Insert(Part(1, 3, 50, 2));
    parts.Insert(Part(1, 0, 40, 3));
    parts.Insert(Part(1, 0, 60, 4));
    parts.Insert(Part(1, 0, 40, 5));
    QList<int> symbols;
    for (const TSVO_WellPic* part : parts) symbols << part->SymbolNr;
    // String 1 comes before string 2, which puts tag 1 last. Within string 1 the top 0 goes before
    // 3, and at top 0 the width 60 before 40. Tags 3 and 5 are equal in all three and stay as
    // inserted.
    EXPECT_EQ(symbols, QList<int>({4, 3, 5, 2, 1})) << "by pipe string, top, then the wider first";

    // The bottom 2 lies above the top 5. It is raised to the top instead of the two being swapped,
    // so the part has no height.
    const TSVO_WellPic upsideDown(1, 5, 2, 0, 0, 0, TDrawSign{}, 0, 0, 0, 0);
    EXPECT_EQ(upsideDown.LG, 5);
    // A level is a point: its top and bottom are the same depth. The third argument ends up as the
    // borehole width at that depth.
    const std::unique_ptr<TSVO_WellPic> level = TSVO_WellPic::CreateGW(2, 3.5, 300);
    EXPECT_EQ(level->HG, 3.5);
    EXPECT_EQ(level->LG, 3.5);
    EXPECT_EQ(level->HGBLDum, 300);
    EXPECT_EQ(level->DrawType, 4);
    EXPECT_EQ(level->DrawOrder, 7);
    EXPECT_EQ(level->FillSign.MainSignC, 0);

    TSVO_WellTextPics texts;
    // "b" and "c" share the depth 2 and must keep their order, while "a" moves to the front.
    for (const auto& [depth, text] : {std::pair{2.0, "b"}, std::pair{1.0, "a"}, std::pair{2.0, "c"}})
        texts.Insert(std::make_unique<TSVO_WellTextPic>(depth, 0, -1, -1, QLatin1String(text), true, 0));
    QStringList labels;
    for (const TSVO_WellTextPic* text : texts) labels << text->Beschrift;
    EXPECT_EQ(labels, QStringList({"a", "b", "c"}));

    TSVO_BackFillPicsDepth backfill;
    backfill.Insert(std::make_unique<TSVO_BackFillPic>(5, 9, 200, TDrawSign{}, 0));
    backfill.Insert(std::make_unique<TSVO_BackFillPic>(1, 5, 300, TDrawSign{}, 0));
    // The list itself goes by depth, so the part inserted second comes first.
    EXPECT_EQ(backfill.At(0)->DepthFrom, 1);
    // The comparer is a second order beside the list's own. A negative result means that its first
    // argument goes first.
    EXPECT_LT(TBackFillPicWideComparer()(backfill.At(0), backfill.At(1)), 0) << "300 before 200: the widest first";
    EXPECT_EQ(TBackFillPicWideComparer()(backfill.At(0), backfill.At(0)), 0);

    TSVO_SamplePics samples;
    // Nothing but the bottom is set, so the order seen is the order by bottom.
    for (double bottom : {3.0, 1.0, 2.0}) {
        auto sample = std::make_unique<TSVO_SamplePic>();
        sample->LG = bottom;
        samples.Insert(std::move(sample));
    }
    EXPECT_EQ(samples.At(0)->LG, 1);
    EXPECT_EQ(samples.At(2)->LG, 3);

    TSVO_WellDepthPics depths;
    // This list is filled with Add and brought into order by Sort, whereas the ones above are
    // ordered as they are filled.
    for (double depth : {4.0, 0.5, 2.0}) depths.Add(depth);
    depths.Sort();
    EXPECT_EQ(depths.At(0), 0.5);
    EXPECT_EQ(depths.At(2), 4);
}

// Clear has to tell the results of a calculation from the settings of the drawing. The test
// changes some of both beforehand, as untouched defaults would prove nothing.
TEST_F(WellSettingsTest, ClearingTheWellElementsKeepsLanguagesAndOptions) {
    TSVO_DrawWellElements elements;
    EXPECT_TRUE(elements.WellGraphicOptions->DrawBorehole());
    elements.CasingElements.Insert(Part(1, 0, 50, 1));
    elements.DepthTexts.Add(2);
    elements.MaxCasingDiameter = 50;
    elements.HasWellDesignElements = true;
    elements.BoreHolePercent = 20;
    elements.WellTextOptions->SetDepthAlign(TDepthAlign::da_Top);
    elements.Clear();
    EXPECT_EQ(elements.CasingElements.Count(), 0);
    EXPECT_EQ(elements.DepthTexts.Count(), 0);
    EXPECT_EQ(elements.MaxCasingDiameter, 0);
    // The greatest depth does not go back to 0 but to a very large negative number, so that any
    // real depth found afterwards is greater, even 0 itself.
    EXPECT_EQ(elements.MaxDepth, -1.7e38);
    EXPECT_FALSE(elements.HasWellDesignElements);
    // The percentage and the alignment are settings and keep the values given above.
    EXPECT_EQ(elements.BoreHolePercent, 20);
    EXPECT_EQ(elements.WellTextOptions->DepthAlign(), TDepthAlign::da_Top);
}


// The line types are a child in the collection of the graphic options, so Lines() can return null
// once that child is gone.
TEST_F(WellSettingsTest, PensLiveInTheLineTypesAtListPositionOne) {
    auto graphic = CreateRoot<TQClass_WellGraphicOptions>();
    TQClass_WellGraphicLines* lines = graphic->Lines();
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(lines->SortID, 1);
    EXPECT_FALSE(lines->DrawCenterLine());
    EXPECT_EQ(lines->UserClassName(), "Line types");
    EXPECT_EQ(lines->GetClassChangeMsg(), 201);
    // The class number is part of the stored format; the test of the stored options below finds
    // 282 in the file.
    EXPECT_EQ(GetQuarvoClassGUID(QStringLiteral("TQClass_WellGraphicLines")), 282);

    // an object stored before it had pens loads with new ones, and its own settings stay
    graphic->SetWallColor(0x123456);
    // Freeing the child gives the options the shape of an object stored without line types.
    // Lines() does not make a new one on demand, which the next check confirms.
    graphic->FreeCollectionItem(lines);
    ASSERT_EQ(graphic->Lines(), nullptr);
    // Loading is what fills the gap: the line types are there again with their default, and the
    // wall colour set above is not reset along with them.
    auto older = quarvo::test::Reloaded(*graphic);
    ASSERT_NE(older->Lines(), nullptr);
    EXPECT_FALSE(older->Lines()->DrawCenterLine());
    EXPECT_EQ(older->WallColor(), 0x123456);

    // The child that was added on loading is a full one, whose changes are stored and loaded in
    // turn.
    older->Lines()->SetDrawCenterLine(true);
    EXPECT_TRUE(quarvo::test::Reloaded(*older)->Lines()->DrawCenterLine());
}

// Checks the stored bytes from outside. A round trip alone would miss a mistake that writing and
// reading make in the same way.
TEST_F(WellSettingsTest, TheStoredOptionsHoldTheLineTypesWithThreePens) {
    auto graphic = CreateRoot<TQClass_WellGraphicOptions>();
    TQClass_WellGraphicLines* lines = graphic->Lines();
    // The pens are handed out as the general base type, so the cast also confirms that they are
    // lines.
    for (TQ_Quarvo* pen : {lines->BoreholeLineOptions(), lines->CasingLineOptions(), lines->CenterLineOptions()}) {
        auto* line = dynamic_cast<TQClass_Line*>(pen);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->Style(), 1);
    }
    // 0x123456 is 1193046 in decimal, the form in which the dump prints it. An unusual value makes
    // the property easy to find among the others.
    lines->CasingLineOptions()->SetPVInt32(2, 0x123456);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("well.qcl"));
    graphic->SaveQuarvoClassToFile(path);

    // read by the independent class-stream reader: 267, its 282 and the three 104 below it
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(QUARVO_SOURCE_DIR "/tests/scripts/classstream_dump.py"), QStringLiteral("--no-header"),
                  path});
    // The exit code is asked for only if the process ended within 30 seconds. Otherwise the test
    // stops here with the error output of the script.
    ASSERT_TRUE(python.waitForFinished(30000) && python.exitCode() == 0)
        << python.readAllStandardError().toStdString();
    QStringList nodes;
    // Keeps the node lines and the one property with the marked value. The line is trimmed for the
    // comparison alone, so the indentation that shows the nesting stays, while the text from "
    // items=" on is cut off.
    for (const QString& line : QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (line.trimmed().startsWith(QStringLiteral("node ")) || line.contains(QStringLiteral("value=1193046")))
            nodes << line.section(QStringLiteral(" items="), 0, 0);
    // The property stands below the node with ident 2, which shows that the colour was stored with
    // the casing pen and not with one of its neighbours.
    EXPECT_EQ(nodes, (QStringList{QStringLiteral("node ident=0 class=267"), QStringLiteral("  node ident=8 class=282"),
                                  QStringLiteral("    node ident=1 class=104"),
                                  QStringLiteral("    node ident=2 class=104"),
                                  QStringLiteral("      prop ident=2 code=5 value=1193046"),
                                  QStringLiteral("    node ident=3 class=104")}));
}

// Pins the values that new settings start with, and the conditions under which a text or a
// piezometer is shown.
TEST_F(WellSettingsTest, DefaultsColumnsAndPiezometers) {
    auto graphic = CreateRoot<TQClass_WellGraphicOptions>();
    EXPECT_EQ(graphic->WallColor(), 0xC8C8C8);
    EXPECT_TRUE(graphic->DrawBorehole() && graphic->DrawCasing() && graphic->DrawBackfill() &&
                graphic->DrawSpecialCasing() && graphic->DrawColors());
    EXPECT_FALSE(graphic->UseBLCODE());
    auto text = CreateRoot<TQClass_WellText>();
    EXPECT_TRUE(text->WellTextOptions()->DrawDepth());
    EXPECT_TRUE(text->WellTextOptions()->DrawData());
    EXPECT_EQ(text->WellTextOptions()->DepthAlign(), TDepthAlign::da_Automatic);

    // the columns know their kind by their place in the well text
    EXPECT_EQ(text->TextBorehole()->TabType(), 4);
    EXPECT_EQ(text->TextFilter()->TabType(), 8);
    EXPECT_EQ(text->TextBackfill()->UserClassName(), "Backfill");
    EXPECT_FALSE(text->TextBorehole()->UseText()) << "drawn, but without a macro";
    text->TextBorehole()->SetTextMacro(QStringLiteral("$BLWIDE$"));
    // A column needs both: its drawing turned on, which is the default, and a macro to draw.
    EXPECT_TRUE(text->TextBorehole()->UseText());
    EXPECT_TRUE(text->DataTextOn());
    text->WellTextOptions()->SetDrawData(false);
    // The general option overrules the columns; the borehole column still has its macro at this
    // point.
    EXPECT_FALSE(text->DataTextOn());

    auto piezometers = CreateRoot<TQClass_Piezometers>();
    // Numbers 9 and 12 lead to one and the same settings object.
    EXPECT_EQ(piezometers->Piezometer(9), piezometers->Piezometer(12));
    EXPECT_EQ(piezometers->Piezometer(2)->UserClassName(), "Piezometer number 2");
    piezometers->Piezometer(9)->SetDrawPiezometer(false);
    EXPECT_TRUE(piezometers->HidePiezometer(9));
    EXPECT_TRUE(piezometers->HidePiezometer(0));
    // Although it shares the object that has just been turned off for number 9, number 12 is not
    // hidden. HidePiezometer therefore has to be asked with the number, and the setting of the
    // shared object is no substitute.
    EXPECT_FALSE(piezometers->HidePiezometer(12));
    EXPECT_FALSE(piezometers->HidePiezometer(1));
}

// Font and tick line are child objects of the well text, so this also shows that nested settings
// come back in their places.
TEST_F(WellSettingsTest, AWellTextKeepsItsFontAndTickLineAcrossStoreAndLoad) {
    auto text = CreateRoot<TQClass_WellText>();
    ASSERT_NE(text->Schriftart(), nullptr);
    auto* ticks = dynamic_cast<TQClass_Line*>(text->TextTicks());
    ASSERT_NE(ticks, nullptr);
    text->Schriftart()->SetFontName(QStringLiteral("Courier New"));
    text->Schriftart()->SetFontBold(true);
    ticks->SetColor(TColor(0x123456));
    ticks->SetWidth(3);
    text->TextFilter()->SetTextMacro(QStringLiteral("$FILTER$"));

    const QByteArray stored = test::StoredBytes(*text);
    auto back = test::Reloaded(*text);
    EXPECT_EQ(back->Schriftart()->FontName(), "Courier New");
    EXPECT_TRUE(back->Schriftart()->FontBold());
    auto* backTicks = dynamic_cast<TQClass_Line*>(back->TextTicks());
    ASSERT_NE(backTicks, nullptr);
    EXPECT_EQ(backTicks->Color(), TColor(0x123456));
    EXPECT_EQ(back->TextFilter()->TextMacro(), "$FILTER$");
    // Storing the loaded copy again must give the same bytes. This reaches beyond the values
    // compared above, for instance to the line width.
    EXPECT_EQ(test::StoredBytes(*back), stored);
}

// A column has no frame information itself. It looks upwards through its owners, and callers get
// null when no element is found.
TEST_F(WellSettingsTest, AColumnAsksTheNearestElementForItsFrameInformation) {
    auto text = CreateRoot<TQClass_WellText>();
    EXPECT_EQ(text->TextBorehole()->GetFrameInfoHandler(), nullptr) << "no element above";

    auto element = CreateRoot<TQClass_DrawRectangle>();
    // The new well text belongs to the element, so the pointer is valid as long as the element
    // lives.
    auto* owned = dynamic_cast<TQClass_WellText*>(element->AddClassToCollection(TQClass_WellText::Class()));
    ASSERT_NE(owned, nullptr);
    // The search passes the well text, which is not an element, and ends at the rectangle above
    // it.
    EXPECT_EQ(owned->TextSpecial()->GetFrameInfoHandler(), element.get());
}

// The default macro of a column depends on which fields the tables of the object type have.
TEST_F(WellSettingsTest, DefaultTemplatesOfTheWellTexts) {
    test::SiteObjectFixture fixture;
    TQClass_ObjectTypeDefinitions& definitions = fixture.Definitions();
    // Looks the structure up in the fixture's own definitions, so that the fields added through it
    // are seen by the object made afterwards.
    const auto structure = [&](const char* ADescriptor) {
        return definitions.FindObjectTypeDataStructure(QLatin1String(test::SiteObjectFixture::ObjectType),
                                                       QLatin1String(ADescriptor));
    };
    // the backfill versions with grain sizes, the pipes with a material
    for (const char* field : {"VFKGVON", "VFKGBIS"})
        test::DefinitionsBuilder::Field(structure("WV28"), QLatin1String(field), "N", 8, 2);
    test::DefinitionsBuilder::Field(structure("PIPES"), QStringLiteral("ELMAT"), "C", 20, 0);
    auto object = fixture.NewObject();
    auto text = CreateRoot<TQClass_WellText>();
    auto graphics = CreateRoot<TQClass_QuarvoObjectGraphics>();
    QStringList macros;
    for (TQClass_WellTableText* column : {text->TextBorehole(), text->TextBackfill(), text->TextWellDesign(),
                                          text->TextSpecial(), text->TextFilter()}) {
        // The old macro shows that the call replaces what is there. The filter column ends up
        // empty and not with "old".
        column->SetTextMacro(QStringLiteral("old"));
        graphics->WELL_CreateDefaultTranslations(*object, 0, *column);
        macros << column->TextMacro();
    }
    // The grain sizes are in the second macro because WV28 has just received those fields. The
    // material is in the third but not in the fourth, since ELMAT was added to PIPES and not to
    // the table of the special installations.
    EXPECT_EQ(macros, QStringList({"Borehole diameter $BLWIDE$mm", "$VFCODE$$[ ]VFKGVON$$[ - ]VFKGBIS[mm]$",
                                   "$ELCODE$$[ ]ELMAT$", "$ELCODE$", ""}));
}

// Covers the two things that decide where a text stands: its depth, by alignment and by the texts
// placed before, and its distance from the middle of the well.
TEST_F(WellSettingsTest, TextsStandAtTheirDepthsBesideTheBorehole) {
    test::SiteObjectFixture fixture;
    auto object = fixture.NewObject();
    TQClass_Table* boreholes = object->TABLES_TableNeeded(27);
    // The record of version 2 also covers depth 7, but with the width 99. Getting 99 below would
    // mean that the version was ignored.
    for (const auto& [version, top, bottom, width] : {std::tuple{"1", "0", "5", "300"}, std::tuple{"2", "0", "9", "99"},
                                                      std::tuple{"1", "5", "10", "200"}})
        test::SiteObjectFixture::AddRecord(boreholes, {{"INTV", QLatin1String(version)}, {"BLBEG", QLatin1String(top)},
                                                       {"BLEND", QLatin1String(bottom)},
                                                       {"BLWIDE", QLatin1String(width)}});
    auto graphics = CreateRoot<TQClass_QuarvoObjectGraphics>();
    EXPECT_EQ(graphics->WELL_FindBoreholeDiameter(*object, 1, 7), 200);
    // Depth 11 lies below the last section, which ends at 10, and gives the width 0.
    EXPECT_EQ(graphics->WELL_FindBoreholeDiameter(*object, 1, 11), 0);

    TSVO_DrawWellElements elements;
    // the text added to the texts placed before
    const auto add = [&](double ATop, double ABottom, quint8 AAlign = 1) {
        // The number of texts so far serves as a label that no other placed text has. The new text
        // must be searched for by it, because the list is ordered by depth and the newest need not
        // be last.
        const QString text = QString::number(elements.ElementTexts.Count());
        EXPECT_EQ(graphics->WELL_AddWellText(*object, 1, elements, ATop, ABottom, AAlign, -1, -1, text, true, 0), text);
        for (const TSVO_WellTextPic* placed : elements.ElementTexts)
            if (placed->Beschrift == text) return placed;
        // The cast gives both return statements the same type, which the deduced return type of
        // the lambda requires.
        return static_cast<const TSVO_WellTextPic*>(nullptr);
    };
    EXPECT_EQ(add(2, 4)->Teufe, 3) << "automatic: the middle";
    // Removes the first text, as it would stand in the way of the next ones.
    elements.ElementTexts.FreeAll();
    add(3.2, 3.2);
    // The middle of 2 and 4 is 3, just 0.2 away from the text at 3.2, so the new text is placed at
    // 3.5.
    EXPECT_EQ(add(2, 4)->Teufe, 3.5) << "a text within 0.5 of the middle";
    for (const auto& [align, expected] : {std::pair{TDepthAlign::da_Top, 2.0}, std::pair{TDepthAlign::da_Center, 3.0},
                                          std::pair{TDepthAlign::da_Bottom, 4.0}}) {
        // A fixed alignment does not give way to other texts: the centre stays at exactly 3
        // although there is a text at 3.2.
        elements.WellTextOptions->SetDepthAlign(align);
        EXPECT_EQ(add(2, 4)->Teufe, expected);
    }
    // left of the well, the text takes the borehole's width at its depth
    elements.WellTextOptions->SetDepthAlign(TDepthAlign::da_Bottom);
    // Alignment 0 is the left side. The interval 6 to 8 lies in the section from 5 to 10, whose
    // width is 200. On the other side the -1 that was passed in stays.
    EXPECT_EQ(add(6, 8, 0)->FolgDum, 200);
    EXPECT_EQ(add(6, 8, 1)->FolgDum, -1);
}

namespace {

// A well of the fixture drawn in version 1 (records of version 2 lie beside it). The well texts are off unless a
// test turns one on.
class WellDrawingTest : public QuarvoTest {
protected:
    using Values = std::initializer_list<std::pair<const char*, QString>>;

    WellDrawingTest() : Object(Fixture.NewObject()) {
        for (TQClass_WellTableText* column : {Text->TextBorehole(), Text->TextBackfill(), Text->TextWellDesign(),
                                              Text->TextSpecial(), Text->TextFilter()})
            column->SetDrawText(false);
    }

    // A record without INTV is put into version 1, the one that Calculate draws. A test names INTV
    // itself to place a record outside the drawing.
    TQClass_Record* Add(int AType, Values AValues) {
        TQClass_Record* record = test::SiteObjectFixture::AddRecord(Object->TABLES_TableNeeded(AType), AValues);
        if (record->GetValue(QStringLiteral("INTV")).isEmpty()) record->SetValue(QStringLiteral("INTV"), "1");
        return record;
    }
    // ADetails goes to TOURID, by which the pipes are sorted into piezometers. ABottom may lie
    // above ATop to try an inverted pipe.
    void Pipe(const char* ADetails, const char* ATop, const char* ABottom, const char* AWidth, const char* ACode = "") {
        Add(29, {{"TOURID", ADetails}, {"ELBEG", ATop}, {"ELEND", ABottom}, {"ELWIDE", AWidth}, {"ELCODE", ACode}});
    }
    static void TurnOn(TQClass_WellTableText* AColumn, const char* AMacro) {
        AColumn->SetDrawText(true);
        AColumn->SetTextMacro(QLatin1String(AMacro));
    }
    // Can be called again after a change to the data or the options; the tests compare the result
    // of the repeated call as a whole, in the same Elements.
    void Calculate() { Graphics->WELL_CalcPictures(*Object, 1, Elements, Piezometers.get(), *Text, 1, QString()); }

    // Writes one picture as "top-bottom:diameter", for example "1-5:300", in the order of the
    // list, which is also the order of drawing.
    static QStringList Backfill(const TSVO_BackFillPics& APictures) {
        QStringList pictures;
        for (const TSVO_BackFillPic* picture : APictures)
            pictures << QStringLiteral("%1-%2:%3").arg(picture->DepthFrom).arg(picture->DepthTo).arg(picture->Diameter);
        return pictures;
    }
    QList<double> Depths() const {
        QList<double> depths;
        for (int i = 0; i < Elements.DepthTexts.Count(); ++i) depths << Elements.DepthTexts.At(i);
        return depths;
    }

    // Declared first because Object is made from it, and destroyed last for the same reason.
    test::SiteObjectFixture Fixture;
    std::unique_ptr<TQClass_QuarvoObject> Object;
    std::unique_ptr<TQClass_QuarvoObjectGraphics> Graphics = CreateRoot<TQClass_QuarvoObjectGraphics>();
    std::unique_ptr<TQClass_WellText> Text = CreateRoot<TQClass_WellText>();
    std::unique_ptr<TQClass_Piezometers> Piezometers = CreateRoot<TQClass_Piezometers>();
    TSVO_DrawWellElements Elements;
};

} // namespace

// There is no borehole record, so the widths and the positions of the casings have to be worked
// out from the pipes.
TEST_F(WellDrawingTest, WithoutDiametersTheCasingGivesTheWidthOfTheWell) {
    // details ids 1 and 3 hold pipes, 2 none: two piezometers
    Pipe("1", "0", "4", "50");
    Pipe("3", "1", "0.5", "40");
    Pipe("3", "2", "6", "50");
    // Lies in version 2. If it were counted, the width 80 and the depth 9 would show in the
    // results, and there would be a third piezometer.
    Add(29, {{"INTV", "2"}, {"TOURID", "2"}, {"ELBEG", "0"}, {"ELEND", "9"}, {"ELWIDE", "80"}});
    Calculate();
    EXPECT_EQ(Elements.MaxCasingDiameter, 50);
    EXPECT_EQ(Elements.MaxWellDiameter, 150);
    EXPECT_EQ(Elements.MaxBoreholeDiameter, 150);
    // d = (150 - 2 * 50) / 3
    EXPECT_DOUBLE_EQ(Elements.CasingDistance, 50.0 / 3 + 50);
    EXPECT_DOUBLE_EQ(Elements.CasingLeftStart, 50.0 / 3 + 25);
    QStringList casing;
    for (const TSVO_WellPic* pipe : Elements.CasingElements)
        casing << QStringLiteral("%1:%2-%3").arg(pipe->Folge).arg(pipe->HG).arg(pipe->LG);
    // The strings are numbered without gaps, so the pipes with the details id 3 are string 2.
    EXPECT_EQ(casing, QStringList({"1:0-4", "2:1-1", "2:2-6"})) << "a bottom above the top becomes the top";
    EXPECT_TRUE(Elements.HasWellDesignElements);
    // Tops and bottoms of the three pipes, sorted. The 1 stands there twice because the inverted
    // pipe begins and ends at it; equal depths are not merged here.
    EXPECT_EQ(Depths(), QList<double>({0, 1, 1, 2, 4, 6}));
    EXPECT_EQ(Elements.MaxDepth, 6);

    // The number means the second piezometer found, the one with the details id 3, and not the id
    // 2, which has no pipes in this version.
    Piezometers->Piezometer(2)->SetDrawPiezometer(false);
    Calculate();
    ASSERT_EQ(Elements.CasingElements.Count(), 1);
    EXPECT_EQ(Elements.CasingElements.At(0)->Folge, 1);
    EXPECT_EQ(Elements.MaxWellDiameter, 150) << "a hidden piezometer still counts";
}

// The percentage changes the positions of the casings but not the diameters that are reported.
TEST_F(WellDrawingTest, TheLayoutWidensTheBoreholeByItsPercentage) {
    TurnOn(Text->TextBorehole(), "$BLWIDE$");
    Add(27, {{"BLBEG", "0"}, {"BLEND", "10"}, {"BLWIDE", "300"}});
    Pipe("1", "0", "8", "51");
    Add(30, {{"ELBEG", "1"}, {"ELEND", "2"}, {"ELWIDE", "401"}});
    Elements.BoreHolePercent = 20;
    Calculate();
    EXPECT_EQ(Elements.MaxBoreholeDiameter, 300);
    EXPECT_EQ(Elements.MaxSpecialDiameter, 401);
    // The greatest of 300 for the borehole, 51 for the pipe and 401 for the special installation.
    EXPECT_EQ(Elements.MaxWellDiameter, 401);
    // a = 1.2: d = (round(360) - 51) / 2, round(101 * 1.2) = 121 halved toward zero
    EXPECT_DOUBLE_EQ(Elements.CasingDistance, 154.5 + 51);
    // The special installation is 101 wider than the borehole. Widened that is 121, and half of
    // it, cut to 60, moves everything to the right: 154.5 + 25.5 + 60 = 240.
    EXPECT_DOUBLE_EQ(Elements.CasingLeftStart, 154.5 + 25.5 + 60);
    EXPECT_EQ(Backfill(Elements.BoreholeElements), QStringList({"0-10:300"}));
    ASSERT_EQ(Elements.SpecialElements.Count(), 1);
    EXPECT_EQ(Elements.SpecialElements.At(0)->Folge, 1);
    // The casing also notes the stored width of the borehole at its top, without the percentage.
    EXPECT_EQ(Elements.CasingElements.At(0)->HGBLDum, 300);

    // a narrowing beyond -100 % draws the borehole with no width, as the drawing's factor is 0 then: the casings
    // stand as for a = 0, d = (0 - 51) / 2
    Elements.BoreHolePercent = -150;
    Calculate();
    // The factor would be 1 - 1.5 = -0.5 and is held at 0. The gap then becomes negative, and the
    // middle of the casing falls on the left edge, at 0.
    EXPECT_DOUBLE_EQ(Elements.CasingDistance, -25.5 + 51);
    EXPECT_DOUBLE_EQ(Elements.CasingLeftStart, -25.5 + 25.5);
}

// Backfill without a width of its own takes that of the borehole around it, so a record reaching
// over a change of width needs one picture for each section.
TEST_F(WellDrawingTest, BackfillIsSplitWhereItCrossesBoreholeSections) {
    TurnOn(Text->TextBackfill(), "$VFCODE$");
    Add(27, {{"BLBEG", "0"}, {"BLEND", "5"}, {"BLWIDE", "300"}});
    Add(27, {{"BLBEG", "5"}, {"BLEND", "10"}, {"BLWIDE", "200"}});
    Add(28, {{"VFBEG", "1"}, {"VFEND", "9"}, {"VFCODE", "gravel"}});
    Calculate();
    // the borehole text is off: no section drawn, yet labelled and splitting the backfill
    EXPECT_EQ(Elements.BoreholeElements.Count(), 0);
    // The record from 1 to 9 is cut at 5, where the borehole narrows from 300 to 200.
    EXPECT_EQ(Backfill(Elements.BackFillElements), QStringList({"1-5:300", "5-9:200"}));
    ASSERT_EQ(Elements.ElementTexts.Count(), 1) << "the text of a split record once";
    EXPECT_EQ(Elements.ElementTexts.At(0)->Beschrift, "gravel");
    // The middle of 1 and 9. Had the text been placed for a piece, it would stand at 3 or 7.
    EXPECT_EQ(Elements.ElementTexts.At(0)->Teufe, 5) << "the middle of the record as stored";
    // Depth 10 is the end of the borehole and of nothing else, so the sections that are not drawn
    // have still given their depths.
    EXPECT_TRUE(Depths().contains(10));
    EXPECT_EQ(Elements.MaxWellDiameter, 300);
    // the object's backfill is as it was
    const TQClass_Table* backfill = Object->TABLES_FindTableByType(28);
    // The cutting must not reach the stored data: there is still one record, with its old end and
    // no additional values.
    ASSERT_EQ(backfill->RecordCount(), 1);
    EXPECT_EQ(backfill->GetRecord(0)->GetValue(QStringLiteral("VFEND")), "9");
    EXPECT_EQ(backfill->GetRecord(0)->ValueCount(), 4);

    // an interval over three sections: the pieces are processed lower first
    Add(27, {{"BLBEG", "10"}, {"BLEND", "20"}, {"BLWIDE", "100"}});
    // The record now runs from 1 to 12 and crosses both 5 and 10, which makes three pieces.
    Object->TABLES_FindTableByType(28)->GetRecord(0)->SetValue(QStringLiteral("VFEND"), QStringLiteral("12"));
    Calculate();
    EXPECT_EQ(Backfill(Elements.BackFillElements), QStringList({"1-5:300", "5-10:200", "10-12:100"}));
}

// A width in the backfill record itself takes the place of the borehole's, and with it the reason
// for cutting the record falls away.
TEST_F(WellDrawingTest, BackfillOfItsOwnWidthIsDrawnWholeAndOrdersByWidth) {
    Object->TakeOwnObjectTypeDefinitions();
    TQClass_TableStructure* backfill = Object->TABLES_FindDataStructure(28);
    // A character field, so that a text that is no number can be stored in it as well.
    test::DefinitionsBuilder::Field(backfill, QStringLiteral("VFWIDE"), "C", 8, 0);
    Add(27, {{"BLBEG", "0"}, {"BLEND", "5"}, {"BLWIDE", "300"}});
    Add(27, {{"BLBEG", "5"}, {"BLEND", "10"}, {"BLWIDE", "200"}});
    // "wide" cannot be read as a width, so this record falls back to the 300 of the section around
    // it.
    Add(28, {{"VFBEG", "0"}, {"VFEND", "3"}, {"VFWIDE", "wide"}});
    // Crosses the border at 5 but has its own width of 250, so it stays in one piece.
    Add(28, {{"VFBEG", "4"}, {"VFEND", "8"}, {"VFWIDE", "250"}});
    Calculate();
    // the widest first, so that the narrower ones are drawn over it
    EXPECT_EQ(Backfill(Elements.BackFillElements), QStringList({"0-3:300", "4-8:250"}));
    // With 350 the lower record becomes the wider one and moves to the front. It also exceeds the
    // borehole's 300, and the greatest borehole diameter grows with it.
    Object->TABLES_FindTableByType(28)->GetRecord(1)->SetValue(QStringLiteral("VFWIDE"), QStringLiteral("350"));
    Calculate();
    EXPECT_EQ(Backfill(Elements.BackFillElements), QStringList({"4-8:350", "0-3:300"}));
    EXPECT_EQ(Elements.MaxBoreholeDiameter, 350);

    Elements.WellGraphicOptions->SetDrawBackfill(false);
    Calculate();
    EXPECT_EQ(Elements.BackFillElements.Count(), 0);
}

// The code of an installation decides how it is drawn, and whether it is a measuring point decides
// if it is among the filter pictures.
TEST_F(WellDrawingTest, InstallationsDrawByTheirCodesAndFiltersByMeasuringPoints) {
    // The registration is a global raw pointer, so release hands the object over to it. It has to
    // be there before a code is looked up by the dictionary's name.
    QuarvoDictionaryRegistration = CreateRoot<TQClass_DictionaryRegistration>().release();
    TQClass_Dictionary* codes = test::AddCodeDictionary(*QuarvoDictionaryRegistration, QStringLiteral("ASBEL"),
                                                        {"pip\tPipe", "fir\tFilter [slotted]", "gw\tLevel"},
                                                        QStringLiteral(","));
    codes->Codes()->FindCode(QStringLiteral("fir"), false)->SetSyntaxOptionMeasurementPoint(true);
    TQClass_DictionaryCodeDef* level = codes->Codes()->FindCode(QStringLiteral("gw"), false)->CodeDefs()->DefaultCodeDef();
    // The graphic type of the code becomes the draw type of the picture, which is what sets "gw"
    // apart from the other two below.
    level->Graphic()->SetGraphicType(4);
    level->Graphic()->SetSymbolNumber(9);
    Object->TakeOwnObjectTypeDefinitions();
    for (int type : {29, 30})
        Object->TABLES_FindDataStructure(type)->GetFieldDefs()->FindFieldDef(QStringLiteral("ELCODE"))->SetField_Dic(
            QStringLiteral("ASBEL"));
    Pipe("1", "0", "4", "50", "pip");
    Pipe("1", "4", "6", "50", "fir");
    Pipe("1", "2", "3", "60", "gw");
    Calculate();
    QStringList casing;
    for (const TSVO_WellPic* pipe : Elements.CasingElements)
        casing << QStringLiteral("%1-%2:%3/%4").arg(pipe->HG).arg(pipe->LG).arg(pipe->Dum).arg(pipe->DrawType);
    // The level was entered from 2 to 3 with the width 60 but is drawn as a point at its top, with
    // no height and no width. It sorts between the pipes by its top.
    EXPECT_EQ(casing, QStringList({"0-4:50/0", "2-2:0/4", "4-6:50/0"})) << "draw type 4 is a point";

    TSVO_WellPics filters;
    // Of the three installations, "fir" is the one measuring point. Its string number is 0 here,
    // while the casing pictures count from 1.
    ASSERT_TRUE(Graphics->WELL_CalcFILPics(*Object, 1, 0, filters));
    ASSERT_EQ(filters.Count(), 1);
    EXPECT_EQ(filters.At(0)->Folge, 0);
    EXPECT_EQ(filters.At(0)->HG, 4);
    // The part of the code's text in brackets is left out of the legend.
    EXPECT_EQ(filters.At(0)->LegendText, "Filter");
    TSVO_WellPics none;
    // Version 2 has no pipes, which is reported as false.
    EXPECT_FALSE(Graphics->WELL_CalcFILPics(*Object, 2, 0, none));
}

// Follows texts from three tables into one list and checks side, distance and depth of each.
TEST_F(WellDrawingTest, InstallationTextsTakeTheFilterTextAndTheirAlignment) {
    QuarvoDictionaryRegistration = CreateRoot<TQClass_DictionaryRegistration>().release();
    TQClass_Dictionary* codes = test::AddCodeDictionary(*QuarvoDictionaryRegistration, QStringLiteral("ASBEL"),
                                                        {"fir\tFilter", "cla\tClamp", "plu\tPlug"},
                                                        QStringLiteral(","));
    codes->Codes()->FindCode(QStringLiteral("fir"), false)->SetSyntaxOptionMeasurementPoint(true);
    TQClass_DictionaryCodeDef* clamp = codes->Codes()->FindCode(QStringLiteral("cla"), false)->CodeDefs()->DefaultCodeDef();
    clamp->Graphic()->SetGraphicType(18);
    // Clamp and plug get the same intensity, so that the difference in their wall thickness
    // further down comes from the records.
    clamp->Sign()->SetIntensity(7);
    codes->Codes()->FindCode(QStringLiteral("plu"), false)->CodeDefs()->DefaultCodeDef()->Sign()->SetIntensity(7);
    Object->TakeOwnObjectTypeDefinitions();
    test::DefinitionsBuilder::Field(Object->TABLES_FindDataStructure(30), QStringLiteral("ELTHICKN"), "N", 8, 2);
    for (int type : {29, 30})
        Object->TABLES_FindDataStructure(type)->GetFieldDefs()->FindFieldDef(QStringLiteral("ELCODE"))->SetField_Dic(
            QStringLiteral("ASBEL"));
    TurnOn(Text->TextWellDesign(), "$ELCODE$");
    TurnOn(Text->TextSpecial(), "$ELCODE$");
    TurnOn(Text->TextFilter(), "$INVNAME$");
    // The pipe and the record in table 31 share the id, by which the filter's name B1 is found.
    Add(29, {{"TOURID", "1"}, {"ELBEG", "4"}, {"ELEND", "6"}, {"ELWIDE", "50"}, {"ELCODE", "fir"},
             {"INVID", "P000010007FIL001"}});
    Add(31, {{"INVID", "P000010007FIL001"}, {"INVNAME", "B1"}});
    Add(30, {{"ELBEG", "1"}, {"ELEND", "2"}, {"ELWIDE", "80"}, {"ELCODE", "cla"}, {"ELTHICKN", "3"}});
    Add(30, {{"ELBEG", "7"}, {"ELEND", "8"}, {"ELWIDE", "20"}, {"ELCODE", "plu"}});
    Calculate();
    QStringList texts;
    for (const TSVO_WellTextPic* text : Elements.ElementTexts)
        texts << QStringLiteral("%1 %2 %3/%4/%5 %6")
                     .arg(text->Beschrift)
                     .arg(text->Align)
                     .arg(text->FolgDum)
                     .arg(text->HalfDum)
                     .arg(text->DeltaX)
                     .arg(text->Teufe);
    // special installations stand beside their diameter, a clamp (draw type 18) moved by its wall; the filter's
    // text follows its pipe's
    EXPECT_EQ(texts, QStringList({"Clamp 0 80/-1/3 1.5", "Filter, B1 1 1/25/0 5", "Plug 0 20/-1/0 7.5"}));
    ASSERT_EQ(Elements.SpecialElements.Count(), 2);
    // The wall of 3 given in the record goes before the intensity 7 of the sign.
    EXPECT_EQ(Elements.SpecialElements.At(0)->Ws, 3);
    EXPECT_EQ(Elements.SpecialElements.At(1)->Ws, -7) << "without a wall, minus the intensity of its sign";
}

// The result tells the cases apart: 0 for pictures made, -1 when the samples lie outside the
// range, and -2 when there are no samples to choose from.
TEST_F(WellDrawingTest, SamplePicturesOfTheSelectedSamplesInTheRange) {
    TSVO_SamplePics pictures;
    const auto calculate = [&](double AVon, double ABis, bool AAuto, const char* AKinds = "",
                               const char* ABegin = "INVZBEG") {
        // Empties the list first, so that the counts below belong to a single call.
        pictures.FreeAll();
        return Graphics->SAMPLES_CalculatePictures(*Object, 0, 0, QString(), AVon, ABis, 1, AAuto, QString(),
                                                   QStringLiteral("$INVNAME$"), QLatin1String(AKinds),
                                                   QStringLiteral("SMPKIND"), false, QString(), pictures,
                                                   QLatin1String(ABegin), QStringLiteral("INVZEND"));
    };
    EXPECT_EQ(calculate(0, 10, true), -2) << "no sample";
    for (const auto& [id, top, bottom, kind, name] :
         {std::tuple{"P000010007PRB001", "1", "2", "A", "S1"}, std::tuple{"P000010007PRB002", "5", "6", "B", "S2"}})
        Add(9, {{"INVID", id}, {"INVZBEG", top}, {"INVZEND", bottom}, {"SMPKIND", kind}, {"INVNAME", name}});
    // A begin field that the table does not have gives the same answer as a table without samples.
    EXPECT_EQ(calculate(0, 10, true, "", "NOFIELD"), -2);
    EXPECT_EQ(calculate(0, 10, true, "C"), -2) << "no sample of the kind";
    // The range from 3 to 4 falls between the samples at 1 to 2 and 5 to 6.
    EXPECT_EQ(calculate(3, 4, false), -1);

    EXPECT_EQ(calculate(1.5, 10, false), 0);
    ASSERT_EQ(pictures.Count(), 2);
    // The first sample begins at 1 and is cut to the start of the range, while its bottom at 2
    // stays. The second lies wholly inside.
    EXPECT_EQ(pictures.At(0)->HG, 1.5);
    EXPECT_EQ(pictures.At(0)->LG, 2);
    EXPECT_EQ(pictures.At(0)->TheText, "S1");
    EXPECT_EQ(pictures.At(1)->TheText, "S2");
    // no code definition: one main sign 0 on back colour 0, a solid line
    EXPECT_EQ(pictures.At(0)->FillSign.MainSignC, 1);
    EXPECT_EQ(pictures.At(0)->FillSign.BackColor, 0);
    EXPECT_EQ(pictures.At(0)->LineType, 1);
    EXPECT_EQ(pictures.At(0)->LegendText, "");

    // The kind selects the second sample alone, which keeps its own top of 5.
    EXPECT_EQ(calculate(1.5, 10, true, "B"), 0);
    ASSERT_EQ(pictures.Count(), 1);
    EXPECT_EQ(pictures.At(0)->HG, 5);
}
