// Foundations: the parameter lists of a foundation and its sections from the chosen norms, the spudcan preview (by
// pixels and by the recorded lines of its profile), the kernel element, older spudcans and the shown names.
#include "analyses/OstrelCatalogueFixture.h"
#include "core/TTG_ClassPreviewOptions.h"
#include "editors/measurement/TQClass_InputPropertiesValues.h"
#include "graphics/TWO_System.h"
#include "platform/XmlTree.h"
#include "support/RecordingPaintDevice.h"
#include "support/StreamRoundTrip.h"

#include <QImage>
#include <QPainter>

#include <array>
#include <cmath>
#include <cstdlib>

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// The fixture sets up one spudcan type and one analysis whose default norm says which parameters
// the foundation and its sections need. Spudcan() then builds a foundation on it: sections first,
// then the analysis, then PrepareProperties, which creates the parameter values, and last the
// widths and heights. The tests follow these values into the parameter lists, the variation count,
// the drawing and the kernel XML. Expected drawings are worked out in world units and turned into
// pixels by a TWO_System with the extents the preview should use. The older-data and naming tests
// mostly use objects of their own.
const QString SpudcanType = QStringLiteral("{SPUD}");
const QString MainGUID = QStringLiteral("{MAIN}");

// Type points at the spudcan type in the configuration; tests change it to see how foundations
// already built on it react.
class FoundationTest : public OstrelCatalogueTest {
protected:
    // The override hides the base SetUp, so that one is called explicitly, and before the Add
    // helpers are used.
    void SetUp() override {
        OstrelCatalogueTest::SetUp();
        AddParameter(OstrelSectionWidthGUID, QStringLiteral("WIDTH"));
        AddParameter(OstrelSectionHeightGUID, QStringLiteral("HEIGHT"));
        AddParameter(MainGUID, QStringLiteral("MAIN"));
        Type = AddFoundationType(QStringLiteral("{C}"), SpudcanType);
        Type->SetDrawType(TOstrelFoundationDrawType::ostrfddt_spudcan);
        // Section values count only while this is set; one test switches it off and the variations
        // of the sections vanish from the count.
        Type->SetHasSections(true);
        // analysis {A}: one model with a default norm that gives the type MAIN and its sections WIDTH, HEIGHT
        TQClass_Ostrel_Analyse_Norm* Norm =
            AddNorm(AddModel(AddAnalysis(QStringLiteral("{A}"), QStringLiteral("A")), QStringLiteral("{M}"),
                             QStringLiteral("Bearing")),
                    QStringLiteral("{N}"), QStringLiteral("EC7"), true);
        NameFoundationType(Norm, SpudcanType);
        // The entry at index 0 is the one NameFoundationType has just made, as the norm is new.
        TQClass_Ostrel_Analyse_FD_Type* Entry = Norm->Foundations()->FDType(0);
        // The entry has two separate lists: one for the foundation itself, one for each of its
        // sections. The order of the references, width before height, is the order in which the
        // values appear later.
        Refer(Entry->FoundationPropertyRefs(), MainGUID);
        Refer(Entry->FoundationSectionPropertyRefs(), OstrelSectionWidthGUID);
        Refer(Entry->FoundationSectionPropertyRefs(), OstrelSectionHeightGUID);
    }
    // A pre-defined spudcan with the analysis {A} and the sections (width, height) in order.
    TQClass_OstrelO_Foundation* Spudcan(std::initializer_list<std::pair<double, double>> ASections) {
        TQClass_OstrelO_Foundation* Foundation = AddPreDefinedFoundation(Type);
        // The sections are added empty and before PrepareProperties, so that the call finds them
        // and gives each its width and height values.
        for (size_t i = 0; i < ASections.size(); ++i)
            Foundation->SubInputPropertyValues()->AddClassToCollection<TQClass_InputPropertiesValues>();
        UserAdds(Foundation->OstrelO_Analyses(), QStringLiteral("{A}"));
        // This has to come before the loop below, which uses the result of GetPropertyValueByGUID
        // without a null check.
        Foundation->PrepareProperties();
        int i = 0;
        // Pairs and sections run in step: {{4, 2}, {10, 3}} gives section 0 the width 4 and height
        // 2, section 1 the width 10 and height 3. An empty list leaves a foundation without
        // sections.
        for (const auto& [Width, Height] : ASections) {
            TQClass_InputPropertiesValues* Set = Foundation->SubInputPropertyValues()->Values(i++);
            Set->GetPropertyValueByGUID(OstrelSectionWidthGUID)->SetRealValue(Width);
            Set->GetPropertyValueByGUID(OstrelSectionHeightGUID)->SetRealValue(Height);
        }
        return Foundation;
    }

    TQClass_Ostrel_FoundationType* Type = nullptr;
};

// The norm's two lists must not mix: MAIN goes to the foundation, width and height to each
// section.
TEST_F(FoundationTest, TheChosenNormsGiveTheFoundationAndEachSectionTheirParameters) {
    TQClass_OstrelO_Foundation* Foundation = Spudcan({{4, 2}, {10, 3}});
    ASSERT_EQ(Foundation->InputPropertiesValues()->Count(), 1);
    EXPECT_EQ(Foundation->InputPropertiesValues()->Value(0)->PropertyGUID(), MainGUID);
    for (int i = 0; i < 2; ++i) {
        const TQClass_InputPropertiesValues* Set = Foundation->SubInputPropertyValues()->Values(i);
        ASSERT_EQ(Set->Count(), 2) << i;
        EXPECT_EQ(Set->Value(0)->PropertyGUID(), OstrelSectionWidthGUID) << i;
        EXPECT_EQ(Set->Value(1)->PropertyGUID(), OstrelSectionHeightGUID) << i;
    }
    // a section the user adds holds the section parameters at once
    auto* Added = Foundation->SubInputPropertyValues()->AddClassToCollection<TQClass_InputPropertiesValues>();
    // PrepareProperties is not called again here, so the new section must have been given its
    // values while it was being added.
    ASSERT_EQ(Added->Count(), 2);
    EXPECT_EQ(Added->Value(0)->PropertyGUID(), OstrelSectionWidthGUID);
    EXPECT_EQ(Added->Value(1)->PropertyGUID(), OstrelSectionHeightGUID);
    // the sections take the type's name; the user adds and deletes them in a generator
    EXPECT_EQ(Foundation->SubInputPropertyValues()->GetUserClassName(), QStringLiteral("untitled"));
    // Property 7 of the type holds the name for its sections. It is read at each request, so the
    // change shows at once in a foundation that already exists.
    Type->SetPVString(7, QStringLiteral("Pile sections"));
    EXPECT_EQ(Foundation->SubInputPropertyValues()->GetUserClassName(), QStringLiteral("Pile sections"));
    TCollectionOptions Options;
    Foundation->SubInputPropertyValues()->GetCollectionClassInfo(Options);
    EXPECT_TRUE(Options.CollectionFrameOption.Contains(TCollectionFrameOption::tcfb_hideworkbutton));
    TTG_ClipboardInfo Clipboard;
    Foundation->SubInputPropertyValues()->GetClipboardInfo(TQClass_InputPropertiesValues::Class(), Clipboard);
    EXPECT_EQ(Clipboard.ItemClassName, QStringLiteral("Section"));

    // a list of three widths in the first section counts three variations; without sections the type counts none
    TQClass_InputPropertyValue* Width = Foundation->SubInputPropertyValues()->Values(0)->Value(0);
    // The text counts as a list of values because of this variation type: "3,4,5" makes three
    // variations, and the other values do not raise the number.
    Width->SetVariationType(TInputPropertyVariationType::ipnt_list);
    Width->SetInputValueList(QStringLiteral("3,4,5"));
    EXPECT_EQ(Foundation->VariationCount(), 3);
    // The list of widths is still in the section, but it is ignored now. The count falls to 1 and
    // not to 0, as the foundation itself remains one variation.
    Type->SetHasSections(false);
    EXPECT_EQ(Foundation->VariationCount(), 1);

    // without analyses the lists are emptied
    Foundation->OstrelO_Analyses()->FreeAll();
    // Removing the analyses is followed by this call, which brings the values in line with the
    // norms that are left, here none.
    Foundation->PrepareProperties();
    EXPECT_EQ(Foundation->InputPropertiesValues()->Count(), 0);
}

// A dark pixel at or next to the device point.
bool DarkNear(const QImage& AImage, int AX, int AY) {
    // The three by three search allows for a rounding difference of one pixel. The rectangle test
    // keeps points on the image border from reading pixels outside it.
    for (int y = AY - 1; y <= AY + 1; ++y)
        for (int x = AX - 1; x <= AX + 1; ++x)
            if (AImage.rect().contains(x, y) && qGray(AImage.pixel(x, y)) < 128) return true;
    return false;
}

// Both previews are drawn from the same foundation, so the option is the one difference between
// them.
TEST_F(FoundationTest, ASpudcanWithoutSectionsShowsItsPlanOnlyInTheEditor) {
    TQClass_OstrelO_Foundation* Foundation = Spudcan({});
    // The set-up's norm does not refer to the plan shape, so the value is added by hand after the
    // foundation has been prepared.
    auto* Shape = Foundation->InputPropertiesValues()->AddClassToCollection<TQClass_InputPropertyValue>();
    Shape->SetPVString(1, OstrelPlanShapeGUID);
    // The odd case checks that the shape's name is compared without regard to case.
    Shape->SetInputValue(QStringLiteral("cIRCULAR"));
    const TRect Destination{0, 0, 400, 400};
    // Each call starts with a fresh white image, so a dark pixel can come only from this one
    // drawing.
    auto Draw = [&](TTG_ClassPreviewOption AOption) {
        QImage Image(400, 400, QImage::Format_RGB32);
        Image.fill(Qt::white);
        QPainter Painter(&Image);
        Painter.setPen(QPen(Qt::black, 1));
        Foundation->DrawClassEditPreview(&Painter, Destination, TTG_ClassPreviewOptions{AOption});
        return Image;
    };

    // D = 3, m = 0.6: the world is 4.2 wide; with the plan it reaches 1 + 0.3 + 3 down
    const QImage Editor = Draw(TTG_ClassPreviewOption::tgcpro_EditPreview);
    // The world is the spudcan's width with a margin on both sides, 3 + 2 * 0.6 = 4.2. Its height
    // is 4.3 with the plan and 1 without it, so the two images need different scales.
    const TWO_System EditorWorld(0, 4.3, 4.2, 0, 0, 399, 399, 0, true, FitType::Center);
    const QImage Graphic = Draw(TTG_ClassPreviewOption::tgcpro_Graphic);
    const TWO_System GraphicWorld(0, 1, 4.2, 0, 0, 399, 399, 0, true, FitType::Center);
    // The points lie near the left edge, in the middle and near the right edge of the line at y =
    // 1, which shows that it runs across the margins too.
    for (double X : {0.2, 2.1, 4.0}) {
        EXPECT_TRUE(DarkNear(Editor, EditorWorld.ConWX(X), EditorWorld.ConWY(1))) << X;
        EXPECT_TRUE(DarkNear(Graphic, GraphicWorld.ConWX(X), GraphicWorld.ConWY(1))) << X;
    }
    // the circle of diameter 3 around (2.1, 2.8), below the gap 0.3
    const std::pair<double, double> Circle[] = {{0.6, 2.8}, {3.6, 2.8}, {2.1, 1.3}, {2.1, 4.3}};
    // The four points are the extremes of the circle: with radius 1.5 they lie at 2.1 - 1.5 = 0.6
    // and 2.1 + 1.5 = 3.6 across, and at 1.3 and 4.3 down.
    for (const auto& [X, Y] : Circle)
        EXPECT_TRUE(DarkNear(Editor, EditorWorld.ConWX(X), EditorWorld.ConWY(Y))) << X << ' ' << Y;
    // This is the middle of the gap between the line at 1 and the circle's top at 1.3. It is about
    // 14 pixels from both, far more than DarkNear tolerates.
    EXPECT_FALSE(DarkNear(Editor, EditorWorld.ConWX(2.1), EditorWorld.ConWY(1.15)));
    int DarkInGraphic = 0;
    // The count begins two pixels further down, so that the line at y = 1 itself is not taken for
    // part of a plan.
    for (int y = GraphicWorld.ConWY(1) + 2; y < 400; ++y)
        for (int x = 0; x < 400; ++x) DarkInGraphic += qGray(Graphic.pixel(x, y)) < 128;
    EXPECT_EQ(DarkInGraphic, 0);

    // without a foundation type nothing is drawn
    Foundation->SetFoundationTypeGUID(QStringLiteral("{NONE}"));
    const QImage Empty = Draw(TTG_ClassPreviewOption::tgcpro_EditPreview);
    int Dark = 0;
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 400; ++x) Dark += qGray(Empty.pixel(x, y)) < 128;
    EXPECT_EQ(Dark, 0);
}

TEST_F(FoundationTest, TheProfileRisesFromTheTipThroughTheSectionsInOrder) {
    TQClass_OstrelO_Foundation* Foundation = Spudcan({{4, 2}, {10, 3}});
    TRecordingPaintDevice Device(1000, 1000);
    {
        // The painter lives in a block of its own, so it has finished with the device before the
        // recorded lines are read.
        QPainter Painter(&Device);
        Foundation->DrawClassEditPreview(&Painter, TRect{0, 0, 1000, 1000},
                                         TTG_ClassPreviewOptions{TTG_ClassPreviewOption::tgcpro_Graphic});
    }
    // D = 10, H = 6, m = 2, x0 = 7: the world 14 wide and 6 high. A line ends one pixel before its end point.
    const TWO_System World(0, 6, 14, 0, 0, 999, 999, 0, true, FitType::Center);
    std::vector<std::array<int, 4>> Drawn;
    for (const QString& L : Device.Lines()) {
        // Other recorded commands are skipped. A line entry reads as "line x1,y1 x2,y2", so the
        // parts between blanks are the start and end points.
        if (!L.startsWith(QLatin1String("line "))) continue;
        const QStringList From = L.section(u' ', 1, 1).split(u','), To = L.section(u' ', 2, 2).split(u',');
        auto Pixel = [](const QString& AText) { return int(std::lround(AText.toDouble())); };
        Drawn.push_back({Pixel(From[0]), Pixel(From[1]), Pixel(To[0]), Pixel(To[1])});
    }
    // The checks below use fixed positions, so the number is asserted first: indices 0 to 5 come
    // before the profile, 6 to 9 are its four lines.
    ASSERT_EQ(Drawn.size(), 10u);
    // From the tip at (7, 6) the first section, 4 wide and 2 high, leads to 7 - 2 = 5 and 7 + 2 =
    // 9 at y = 4. The second, 10 wide and 3 high, leads on to 2 and 12 at y = 1. Each section
    // gives its left line, then its right one.
    const double Profile[][4] = {{7, 6, 5, 4}, {7, 6, 9, 4}, {5, 4, 2, 1}, {9, 4, 12, 1}};
    for (int i = 0; i < 4; ++i) {
        const auto& Line = Drawn[size_t(6 + i)];
        const auto& P = Profile[i];
        EXPECT_EQ(Line[0], World.ConWX(P[0])) << i;
        EXPECT_EQ(Line[1], World.ConWY(P[1])) << i;
        // Start points must match exactly, while end points may be off by the pixel at which a
        // drawn line stops short.
        EXPECT_LE(std::abs(Line[2] - World.ConWX(P[2])), 1) << i;
        EXPECT_LE(std::abs(Line[3] - World.ConWY(P[3])), 1) << i;
    }
    // the leg's foot line runs over the full width at y = 1
    EXPECT_EQ(Drawn[5][0], World.ConWX(0));
    EXPECT_EQ(Drawn[5][1], World.ConWY(1));
}

TEST_F(FoundationTest, TheKernelElementNamesItsTypeAndItsSections) {
    // Properties 4 and 5 of the type become the name and value of the element that tells the
    // kernel the foundation type; property 7 gives the section elements their name.
    Type->SetPVString(4, QStringLiteral("foundationType"));
    Type->SetPVString(5, QStringLiteral("spudcan"));
    Type->SetPVString(7, QStringLiteral("Pile Section Generator"));
    TQClass_OstrelO_Foundation* Foundation = Spudcan({{4, 2}, {10, 3}});
    Foundation->SetName(QStringLiteral("S1"));
    // The attributes are joined in the order in which they were written, so the comparisons also
    // fix that order.
    auto Attributes = [](const TXmlNode& ANode) {
        QStringList Result;
        for (const TXmlAttribute& A : ANode.Attributes()) Result << A.Name + u'=' + A.Value;
        return Result.join(u'|');
    };

    TXmlNode Generator(QStringLiteral("root"));
    Foundation->OstrelXML(&Generator, false, false);
    ASSERT_EQ(Generator.ChildCount(), 1);
    const TXmlNode* Action = Generator.Child(0);
    EXPECT_EQ(Action->Name, QStringLiteral("ActionGenerator"));
    EXPECT_EQ(Attributes(*Action), QStringLiteral("name=S1|guid=") + Foundation->GUID());
    // The children are the type, the one parameter MAIN and one element for each of the two
    // sections.
    ASSERT_EQ(Action->ChildCount(), 4);
    EXPECT_EQ(Attributes(*Action->Child(0)),
              QStringLiteral("guid={SPUD}|name=foundationType|type=enum|value=spudcan"));
    EXPECT_EQ(Action->Child(1)->Attribute(QStringLiteral("guid")), MainGUID);
    for (int i : {2, 3}) {
        // The blanks of "Pile Section Generator" are removed, as an XML element name cannot
        // contain any.
        EXPECT_EQ(Action->Child(i)->Name, QStringLiteral("PileSectionGenerator"));
        EXPECT_EQ(Action->Child(i)->ChildCount(), 2);
    }

    TXmlNode Result(QStringLiteral("root"));
    // With both flags set the element describes a result: "Generator" is dropped from the names of
    // the action and its sections, and three attributes come first, empty here as nothing has
    // filled them.
    Foundation->OstrelXML(&Result, true, true);
    EXPECT_EQ(Result.Child(0)->Name, QStringLiteral("Action"));
    EXPECT_EQ(Attributes(*Result.Child(0)),
              QStringLiteral("variation=|tree-name=|full-name=|name=S1|guid=") + Foundation->GUID());
    EXPECT_EQ(Result.Child(0)->Child(3)->Name, QStringLiteral("PileSection"));

    // a foundation without type writes nothing
    Foundation->SetFoundationTypeGUID(QString());
    TXmlNode None(QStringLiteral("root"));
    Foundation->OstrelXML(&None, true, false);
    EXPECT_EQ(None.ChildCount(), 0);
}

TEST_F(FoundationTest, AnOlderSpudcanWithoutAnalysesListGetsTheSpudcanAnalysis) {
    const QString SpudcanModel = QStringLiteral("{310D6B21-885A-4180-855F-2A141FA39D17}");
    // No norm is added to this model, so the two norm GUIDs expected at the end have to come from
    // the loading step and not from the configuration.
    AddModel(AddAnalysis(OstrelOldSpudcanGUID, QStringLiteral("Spudcan")), SpudcanModel, QStringLiteral("Bearing"));
    auto Stored = CreateRoot<TQClass_OstrelO_Foundation>();
    Stored->SetFoundationTypeGUID(OstrelOldSpudcanGUID);

    // an empty list, stored, stays empty
    auto WithList = LoadedFrom<TQClass_OstrelO_Foundation>(StoredBytes(*Stored));
    // The older data is completed in this step, so it is called after loading in both cases; an
    // existing but empty list counts as the user's choice and is left alone.
    WithList->QObjectClassData_AfterLoad();
    EXPECT_EQ(WithList->OstrelO_Analyses()->Count(), 0);

    // Property numbers belong to a class: 8 is the list of analyses here, whereas in a foundation
    // type it is the draw type. Once removed, the list is absent from the bytes and not just
    // empty.
    Stored->FreeObject(8);
    auto Older = LoadedFrom<TQClass_OstrelO_Foundation>(StoredBytes(*Stored));
    Older->QObjectClassData_AfterLoad();
    ASSERT_EQ(Older->OstrelO_Analyses()->Count(), 1);
    const TQClass_OstrelO_Analyse* Analyse = Older->OstrelO_Analyses()->Analyse(0);
    // The old spudcan's GUID serves both as foundation type and as analysis, so the added analysis
    // has the same GUID as the type.
    EXPECT_EQ(Analyse->GUID(), OstrelOldSpudcanGUID);
    ASSERT_EQ(Analyse->ModelNorms()->Count(), 1);
    EXPECT_EQ(Analyse->ModelNorms()->ModelNorm(0)->NormGUIDs(),
              QStringLiteral("{CCE88892-D789-40B4-AFE9-FC70D4459A66},{325EDB6C-8978-4CC8-8779-4EC5434CB6D4}"));
}

// A pre-defined foundation shows its own name and, without one, "untitled", even if it has a tree
// name. Another foundation prefers the tree name and falls back to its own name.
TEST_F(FoundationTest, AFoundationShowsTheNameOfItsKind) {
    const struct {
        bool PreDefined;
        const char* Name;
        const char* TreeName;
        const char* Shown;
    } Cases[] = {
        {true, "S1", "T1", "S1"},   {true, "", "T1", "untitled"}, {false, "S1", "T1", "T1"},
        {false, "S1", "", "S1"},
    };
    for (const auto& Case : Cases) {
        TQClass_OstrelO_Foundation* Foundation =
            Case.PreDefined ? AddPreDefinedFoundation(Type) : nullptr;
        std::unique_ptr<TQClass_OstrelO_Foundation> Result;
        if (!Foundation) {
            // This foundation stands outside the configuration and is owned by Result for the
            // length of one row; a pre-defined one is added to the type instead.
            Result = CreateRoot<TQClass_OstrelO_Foundation>();
            Foundation = Result.get();
        }
        Foundation->SetName(QLatin1String(Case.Name));
        Foundation->SetPVString(7, QLatin1String(Case.TreeName));
        EXPECT_EQ(Foundation->GetUserClassName(), QLatin1String(Case.Shown)) << Case.Name << ' ' << Case.TreeName;
    }
    TQClass_OstrelO_Foundation* Foundation = AddPreDefinedFoundation(Type);
    EXPECT_EQ(Foundation->ClassBaseEditTitle(), Type->Name());
    EXPECT_EQ(Foundation->GetImageIndex(), 341);
    // The flag takes precedence over the usual image of a foundation, so the same object changes
    // from 341 to 97.
    Foundation->IsProjectTemplate = true;
    EXPECT_EQ(Foundation->GetImageIndex(), 97);
}

} // namespace
