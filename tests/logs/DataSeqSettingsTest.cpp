// The settings tree of a data-sequence column: stored and read back byte for byte with a value changed in every
// property, the independent stream reader's view of it, what loading puts right (label alignments, tick lengths),
// the axes per series, the names of the tree and the pasting of fonts.
#include "core/TQ_Property.h"
#include "definitions/TQClass_Font.h"
#include "definitions/TQClass_GraphicSign.h"
#include "elements/TQClass_LegendMacros.h"
#include "elements/TQClass_QReportCells.h"
#include "logs/TQClass_AngleParam.h"
#include "logs/TQClass_DataSeqParams.h"
#include "logs/TQClass_DataSeqSerieParams.h"
#include "logs/TQClass_DataSeqSeries.h"
#include "logs/TQClass_TickLine.h"
#include "logs/TQClass_ValueAxis.h"
#include "logs/TQClass_ValueAxisParams.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignOutLine.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "shell/TDlg_TGProp.h"
#include "support/ClassStreamDump.h"
#include "support/QuarvoTest.h"
#include "support/SettingsTreeValues.h"
#include "support/StreamRoundTrip.h"
#include "ui/frames/TQFRM_Collection.h"
#include "ui/frames/TQuarvoClassEditPanel.h"
#include "ui/frames/TQuarvoFrameHandler.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QTemporaryDir>

namespace quarvo::test {
namespace {

// The classes of the column's own settings; lines, signs and fonts below them have tests of their own.
const QList<quint16> DataSeqClasses{105, 118, 119, 120, 121, 122, 123, 124, 125,
                                    133, 134, 140, 142, 229, 230, 232, 252, 740};
// With the series: parameters, drawing settings, symbols, legend texts, angles and segments.
const QList<quint16> SeriesClasses =
    DataSeqClasses + QList<quint16>{126, 127, 128, 129, 130, 131, 132, 141, 231, 406, 487, 488, 1018, 1019, 1020, 1022};

// The class numbers the independent stream reader finds in the stored tree, in tree order.
QStringList DumpedClasses(TQ_Quarvo& ATree, const QList<quint16>& AClasses) {
    // The directory and the file in it are removed when this function returns, so the reader has
    // to finish before then; the result holds copies of the class numbers.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("dataseq.qcl"));
    {
        // The inner block closes the file at its end, which writes out buffered bytes; without it
        // the reader could open the path while part of the tree is still in memory.
        QFile file(path);
        // If the file can't be created the result is an empty list, which the comparisons in the
        // tests below then report as a difference.
        if (!file.open(QIODevice::WriteOnly)) return {};
        file.write(StoredBytes(ATree));
    }
    QString error;
    const QStringList lines = ClassStreamDump(path, error, QStringLiteral("--no-header"));
    EXPECT_TRUE(error.isEmpty()) << error;
    QStringList own;
    for (const QString& line : lines)
        if (line.trimmed().startsWith(QLatin1String("node"))) {
            // Takes the text after "class=" up to the next space: a line such as "node class=134
            // ..." gives "134".
            const QString number = line.section(QLatin1String("class="), 1).section(QLatin1Char(' '), 0, 0);
            // Text that is no number converts to 0, which neither class list contains, so such a
            // line is dropped. Duplicates are kept, because the tests check order and counts.
            if (AClasses.contains(number.toUShort())) own << number;
        }
    return own;
}

// Holds a fresh settings tree for each test, since the test framework builds a new fixture object
// every time; changes made by one test don't reach the next. The accessors return references into
// that tree and not into a reloaded one, so checks after loading go through the loaded root.
class DataSeqSettingsTest : public QuarvoTest {
protected:
    std::unique_ptr<TQClass_DataSeq> Settings = CreateRoot<TQClass_DataSeq>();
    TQClass_DataSeqSeriesOptions& Options() const { return *Settings->DrawSeries()->SeriesOptions(); }
    TQClass_ValueAxis& ValueAxis() const { return *Settings->ParameterAchse(); }
    TQClass_DepthAxis& DepthAxis() const { return *Settings->TiefenAchse(); }
};

TEST_F(DataSeqSettingsTest, EveryChangedValueIsStoredAndReadBackByteForByte) {
    // Taken before anything changes, as the yardstick for the pairwise comparison after loading.
    const auto defaults = StoredValues(*Settings, DataSeqClasses);
    ChangeEveryValue(*Settings, DataSeqClasses);
    // Line colour and font name belong to classes outside DataSeqClasses, so they are set by hand.
    // This has to come before the bytes are taken, or the stored tree would lack them.
    Settings->Layout()->Gitter()->GridVer()->HelpLine()->SetColor(TColor(0x123456));
    Settings->Layout()->SeqCaption()->Schriftart()->SetFontName(QStringLiteral("Courier New"));
    const QByteArray stored = StoredBytes(*Settings);

    auto loaded = Reloaded(*Settings);
    // Equal bytes alone would not reveal a property that is never written, as both streams would
    // lack it. The value comparison below covers that: such a property comes back with its default
    // and fails the inequality.
    EXPECT_EQ(StoredBytes(*loaded), stored);
    const auto changed = StoredValues(*loaded, DataSeqClasses);
    // Stops the test on a different length, because the loop uses one index for both lists.
    ASSERT_EQ(changed.size(), defaults.size());
    for (std::size_t i = 0; i < changed.size(); ++i) {
        EXPECT_EQ(changed[i].first, defaults[i].first);
        // Fails for a value that was lost on the way as well as for one that ChangeEveryValue left
        // alone, so a new property must be changeable by that helper.
        EXPECT_NE(changed[i].second, defaults[i].second) << changed[i].first;
    }
    EXPECT_EQ(loaded->Layout()->Gitter()->GridVer()->HelpLine()->Color(), TColor(0x123456));
    EXPECT_EQ(loaded->Layout()->SeqCaption()->Schriftart()->FontName(), "Courier New");
    EXPECT_FALSE(loaded->ParameterAchse()->UseMasterSkala());
    EXPECT_EQ(loaded->ParameterAchse()->Skala()->Step(), 10.5);
    EXPECT_EQ(loaded->ParameterAchse()->Skala()->ExtValueAxisRange()->RangeDataSerie(), 8);
    EXPECT_EQ(loaded->DrawSeries()->SeriesOptions()->UserHorizontalWide(), 407);
    EXPECT_EQ(loaded->DrawSeries()->SeriesExtOptions()->CutCurveDistance(), 1.5);
}

TEST_F(DataSeqSettingsTest, TheStreamReaderListsTheClassesInTreeOrder) {
    const QStringList own = DumpedClasses(*Settings, DataSeqClasses);
    // the root; the series with the own scaling of the one series and their options; the parameter axis with its
    // scaling, range options, labels and two axis lines of two ticks each; the depth axis likewise; the layout with
    // grid, grid lines and heading
    const QStringList expected{"134", "232", "123", "740", "140", "252", "125", "123", "740", "124", "119",
                               "118", "105", "105", "118", "105", "105", "122", "120", "121", "119", "118",
                               "105", "105", "118", "105", "105", "230", "133", "142", "142", "229"};
    // Compares order, number and repetition at once. Classes outside DataSeqClasses are filtered
    // out beforehand, so a new settings class shows up here only after it is added to that list.
    EXPECT_EQ(own, expected);
}

TEST_F(DataSeqSettingsTest, SeriesWithLegendTextsAndSegmentsAreStoredAndReadBackByteForByte) {
    TQClass_DataSeqSeries& series = *Settings->Serien();
    // The loop below addresses series 0 and 1, which is right only if one series exists before the
    // second is added.
    ASSERT_EQ(series.SerieCount(), 1) << "a new column has one series";
    series.AddClassToCollection<TQClass_DataSeqSerie>();
    for (int i = 0; i < 2; ++i) {
        TQClass_LegendMacros* macros = series.Serie(i)->LegendMacros();
        macros->AddClassToCollection<TQClass_LegendMacro>()->SetMacro(QStringLiteral("$NAME$"));
        macros->AddClassToCollection<TQClass_LegendMacro>()->SetMacro(QStringLiteral("$DEPTH$"));
    }
    // Read after the second series and the legend texts are added; taken earlier, the list would
    // be shorter than the one from the loaded tree and the size check would fail.
    const auto defaults = StoredValues(*Settings, SeriesClasses);
    ChangeEveryValue(*Settings, SeriesClasses);
    // captions with their translations: a caption without any gains one when it is loaded
    series.Serie(0)->SetUserCaption(QStringLiteral("Soil"));
    // Set after ChangeEveryValue, because text set before it does not survive unchanged: "$NAME$"
    // comes back as "$NAME$x" below, while "Cone" is expected exactly.
    series.Serie(1)->SetUserCaption(QStringLiteral("Cone"));
    const QByteArray stored = StoredBytes(*Settings);

    auto loaded = Reloaded(*Settings);
    EXPECT_EQ(StoredBytes(*loaded), stored);
    const auto changed = StoredValues(*loaded, SeriesClasses);
    ASSERT_EQ(changed.size(), defaults.size());
    for (std::size_t i = 0; i < changed.size(); ++i) {
        EXPECT_EQ(changed[i].first, defaults[i].first);
        EXPECT_NE(changed[i].second, defaults[i].second) << changed[i].first;
    }
    TQClass_DataSeqSeries& back = *loaded->Serien();
    ASSERT_EQ(back.SerieCount(), 2);
    EXPECT_EQ(back.Serie(1)->UserCaption(), "Cone");
    EXPECT_EQ(back.Serie(0)->LegendMacros()->LegendMacro(0)->GetPVString(1), "$NAME$x");
    EXPECT_EQ(back.Serie(1)->Graphic()->AngleParam()->SegmentDef()->ColoredSegmentDef()->SegmentCount(), 22);
    EXPECT_EQ(back.Serie(0)->ParamDef()->MFrameObjIndex(), 8);
    EXPECT_EQ(back.Serie(0)->Graphic()->DrawType(), TDataSeqDrawType::dsqdt_Curve);

    const QStringList classes = DumpedClasses(*loaded, SeriesClasses);
    // Proves that each class number in the list really occurs in the tree. A class that is absent
    // would add no values to the comparison above and so go untested without notice.
    for (const quint16 number : SeriesClasses) EXPECT_TRUE(classes.contains(QString::number(number))) << number;
    // One per series gives 2 here, and two per series give 4 in the next check.
    EXPECT_EQ(classes.count(QStringLiteral("131")), 2);
    EXPECT_EQ(classes.count(QStringLiteral("487")), 4);
}

TEST_F(DataSeqSettingsTest, WithTheMasterScalingEverySeriesAxisEqualsItAfterLoading) {
    TQClass_DataSeqSeries& series = *Settings->Serien();
    series.AddClassToCollection<TQClass_DataSeqSerie>();
    ValueAxis().Skala()->SetStep(2.5);
    ValueAxis().Skala()->SetUserBis(40);
    // The steps become 7 and 8, different from each other and from the master's 2.5, so the value
    // found after loading tells where it came from.
    for (int i = 0; i < 2; ++i) series.Serie(i)->ParamAxisSerie()->SetStep(7 + i);
    // The reference values are read while the master scaling is as set above; the class numbers
    // limit them to the scaling and its range options.
    const auto master = StoredValues(*ValueAxis().Skala(), {123, 740});

    ValueAxis().SetUseMasterSkala(false);
    auto own = Reloaded(*Settings);
    // Series 1 was given 7 + 1 = 8 and keeps it, which shows that the takeover depends on the
    // switch and not on loading alone.
    EXPECT_EQ(own->Serien()->Serie(1)->ParamAxisSerie()->Step(), 8) << "without the master scaling";

    ValueAxis().SetUseMasterSkala(true);
    // Stores the same settings again with the switch on. Their series were given 7 and 8, so the
    // 2.5 in the new tree can come only from the master scaling.
    auto loaded = Reloaded(*Settings);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(loaded->Serien()->Serie(i)->ParamAxisSerie()->Step(), 2.5);
        const auto own = StoredValues(*loaded->Serien()->Serie(i)->ParamAxisSerie(), {123, 740});
        ASSERT_EQ(own.size(), master.size());
        for (std::size_t k = 0; k < own.size(); ++k) EXPECT_EQ(own[k], master[k]) << i << own[k].first;
    }
    // a series the user adds takes the master scaling too
    auto* added = loaded->Serien()->AddClassToCollection<TQClass_DataSeqSerie>();
    // Called by hand, since the series is added directly to the collection here and not through an
    // editor. The upper limit of 40 has then passed from the original master scaling through the
    // stream to the loaded master and on to this series.
    added->AfterNewUserCollectionItem();
    EXPECT_EQ(added->ParamAxisSerie()->UserBis(), 40);
}

TEST_F(DataSeqSettingsTest, ANamedSignLibraryBecomesTheLibraryOfEveryCurveAndTheBackground) {
    TQClass_DataSeqSeries& series = *Settings->Serien();
    series.AddClassToCollection<TQClass_DataSeqSerie>();
    auto library = [](const TQClass_SignOutLine* AFill) { return AFill->Sign()->SignDefs()->SignTab(); };
    // One curve gets a name of its own and the other keeps what it was created with, so the later
    // loop covers replacing both kinds.
    series.Serie(0)->Graphic()->Curve()->SignOutLine()->Sign()->SignDefs()->SetSignTab(QStringLiteral("OWN"));
    Settings->LoadSgnSymTabs(QString());
    EXPECT_EQ(library(series.Serie(0)->Graphic()->Curve()->SignOutLine()), "OWN") << "without a name nothing moves";
    Settings->LoadSgnSymTabs(QStringLiteral("GEOSIGNS"));
    for (int i = 0; i < 2; ++i) EXPECT_EQ(library(series.Serie(i)->Graphic()->Curve()->SignOutLine()), "GEOSIGNS");
    // The background fill hangs under the layout and not under a series, so it is a separate path
    // that the renaming has to reach.
    EXPECT_EQ(library(Settings->Layout()->BackFill()), "GEOSIGNS");
}

TEST_F(DataSeqSettingsTest, LoadingCentresTheValueLabelsAndRightAlignsTheDepthLabels) {
    EXPECT_EQ(ValueAxis().Beschriftung()->Schriftart()->TextAlign(), 14);
    EXPECT_EQ(DepthAxis().Beschriftung()->Schriftart()->TextAlign(), 10);
    EXPECT_EQ(Settings->Layout()->SeqCaption()->Schriftart()->TextAlign(), 6);
    // Each alignment is moved off its initial value before storing: 14 to 0, 10 to 6 and 6 to 2.
    // After reloading the two label fonts are back at 14 and 10, whereas the heading still has 2,
    // so the correction must stay limited to the labels.
    ValueAxis().Beschriftung()->Schriftart()->SetTextAlign(0);
    DepthAxis().Beschriftung()->Schriftart()->SetTextAlign(6);
    Settings->Layout()->SeqCaption()->Schriftart()->SetTextAlign(2);

    auto loaded = Reloaded(*Settings);
    EXPECT_EQ(loaded->ParameterAchse()->Beschriftung()->Schriftart()->TextAlign(), 14);
    EXPECT_EQ(loaded->TiefenAchse()->Beschriftung()->Schriftart()->TextAlign(), 10);
    EXPECT_EQ(loaded->Layout()->SeqCaption()->Schriftart()->TextAlign(), 2) << "the heading keeps what it stored";
}

TEST_F(DataSeqSettingsTest, OnlyTheMainTickAtTheTopOfANewAxisIsDrawn) {
    for (TQClass_AxisGraphic* graphic : {ValueAxis().Darstellung(), DepthAxis().Darstellung()}) {
        // Of the four ticks of an axis just this one has a length; the other three are present in
        // the tree with length 0.
        EXPECT_EQ(graphic->TopLeft()->MainTick()->TickLength(), 10);
        EXPECT_EQ(graphic->TopLeft()->HelpTick()->TickLength(), 0);
        EXPECT_EQ(graphic->BottomRight()->MainTick()->TickLength(), 0);
        EXPECT_EQ(graphic->BottomRight()->HelpTick()->TickLength(), 0);
        EXPECT_TRUE(graphic->TopLeft()->MainTick()->AutoLength());
        EXPECT_EQ(graphic->TopLeft()->MainTick()->TickAnchor(), 6);
    }
    // the automatic lengths are set anew after loading, whatever ran before
    for (TQClass_AxisGraphic* graphic : {ValueAxis().Darstellung(), DepthAxis().Darstellung()})
        for (TQClass_Axis* axis : {graphic->TopLeft(), graphic->BottomRight()})
            for (TQClass_TickLine* tick : {axis->MainTick(), axis->HelpTick()}) tick->DefaultLength = 33;
    // Eight ticks hold 33 at this point: two axes with two lines of two ticks each. The loaded
    // tree must show 10 and three zeros per axis again, so the 33 may not travel with the stream.
    auto loaded = Reloaded(*Settings);
    for (TQClass_AxisGraphic* graphic :
         {loaded->ParameterAchse()->Darstellung(), loaded->TiefenAchse()->Darstellung()}) {
        EXPECT_EQ(graphic->TopLeft()->MainTick()->DefaultLength, 10);
        EXPECT_EQ(graphic->TopLeft()->HelpTick()->DefaultLength, 0);
        EXPECT_EQ(graphic->BottomRight()->MainTick()->DefaultLength, 0);
        EXPECT_EQ(graphic->BottomRight()->HelpTick()->DefaultLength, 0);
    }
    // A tick line created by itself starts with 10, so the zeros above result from its place in
    // the axis and not from the class.
    EXPECT_EQ(CreateRoot<TQClass_TickLine>()->DefaultLength, 10);
}

TEST_F(DataSeqSettingsTest, TheSeriesHaveAnAxisEachBySideBySideAndMasterScaling) {
    // In these cases Separate is true exactly where Horizontal and EachSerie differ: side by side
    // without an axis each gives true, side by side with one gives false. The name with "only
    // grid" appears where the series are not side by side and the master scaling is off; side by
    // side without it, as in the second case, the plain name stays.
    const struct {
        bool Horizontal, Master, EachSerie, Separate;
        const char* MasterName;
    } cases[] = {
        {true, true, true, false, "Axis range"},
        {true, false, false, true, "Axis range"},
        {false, true, true, true, "Axis range"},
        {false, true, false, false, "Axis range"},
        {false, false, false, false, "Axis range (only grid)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Horizontal << c.Master << c.EachSerie);
        // Every case sets all three inputs, because the settings object is shared by the loop and
        // would otherwise carry values over from the case before.
        Options().SetArangeHorizontal(c.Horizontal);
        Options().SetParameterAxisEachSerie(c.EachSerie);
        ValueAxis().SetUseMasterSkala(c.Master);
        EXPECT_EQ(ValueAxis().Beschriftung()->SeparateAxisOnSeries(), c.Separate);
        EXPECT_EQ(ValueAxis().Skala()->UserClassName(), c.MasterName);
    }
    // Created as its own root, the label object has no series options above it to consult, and
    // must still answer with false.
    EXPECT_FALSE(CreateRoot<TQClass_ValueAxisText>()->SeparateAxisOnSeries()) << "outside a column";
}

// New drawing settings turn their angles from 0 degrees positively; a stored angle parameter that lacks its zero
// position and direction reads the class defaults 270 and negative.
TEST_F(DataSeqSettingsTest, AStoredAngleWithoutZeroAndDirectionReadsTheClassDefaults) {
    auto graphic = CreateRoot<TQClass_DataSeqGraphic>();
    EXPECT_EQ(graphic->AngleParam()->ZeroPosition(), 0);
    EXPECT_EQ(graphic->AngleParam()->Direction(), TRotationDir::rot_positiv);
    // Frees the properties 4 and 5, the zero position and the direction, so that the stored stream
    // holds neither. As 0 and 270 differ, and so do the two directions, the result shows which
    // source fills the gap on loading.
    graphic->AngleParam()->FreeObject(4);
    graphic->AngleParam()->FreeObject(5);
    const auto back = Reloaded(*graphic);
    EXPECT_EQ(back->AngleParam()->ZeroPosition(), 270);
    EXPECT_EQ(back->AngleParam()->Direction(), TRotationDir::rot_negativ);
}

TEST_F(DataSeqSettingsTest, NamesAndChangeTypesOfTheTree) {
    const TQClass_DataSeqGrid* grid = Settings->Layout()->Gitter();
    const struct {
        const TQ_Quarvo* Object;
        const char* Name;
        quint16 Change;
    } cases[] = {
        {Settings.get(), "Properties", 203},
        {Settings->DrawSeries(), "Series", 203},
        {Settings->DrawSeries()->SeriesExtOptions(), "Presentation options", 203},
        {&ValueAxis(), "Parameter axis", 213},
        {ValueAxis().Beschriftung(), "Text", 202},
        {&DepthAxis(), "Depth axis", 202},
        {DepthAxis().Skala(), "Axis range", 202},
        {DepthAxis().Darstellung()->TopLeft(), "Axis", 202},
        {DepthAxis().Darstellung()->TopLeft()->MainTick(), "Tag line", 202},
        {Settings->Layout(), "Presentation options", 202},
        {grid, "Grid", 201},
        {grid->GridHor(), "Horizontal grid lines", 201},
        {grid->GridVer(), "Vertical grid lines", 201},
        {Settings->Layout()->SeqCaption(), "Heading", 202},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.Object->UserClassName(), c.Name);
        EXPECT_EQ(c.Object->ClassChangeMsg(), c.Change) << c.Name;
    }
    EXPECT_EQ(grid->HelpClassID(), 1630);
    EXPECT_EQ(grid->GridVer()->HelpClassID(), 1633);
    EXPECT_EQ(Settings->Layout()->BackFill()->OutLine()->HelpClassID(), 1624);
}

TEST_F(DataSeqSettingsTest, APastedFontKeepsItsAngleOnTheHeadingOnly) {
    auto font = CreateRoot<TQClass_Font>();
    // Angle, alignment and name are all set to values that the labels do not have, so each later
    // check tells a copied property from a kept or reset one.
    font->SetFontAngle(900);
    font->SetTextAlign(2);
    font->SetFontName(QStringLiteral("Courier New"));

    TQClass_DataSeqCaption* caption = Settings->Layout()->SeqCaption();
    TTG_ClipboardInfo info;
    // Asks with the class of the copied object, not of the target: a heading must offer pasting
    // for a plain font too, under the name of that font.
    caption->GetClipboardInfo(TQClass_Font::Class(), info);
    EXPECT_TRUE(info.ClipboardInfo.Contains(TClipInsertOption::tclpo_PasteClass));
    EXPECT_EQ(info.ItemClassName, "Font");
    caption->ExecutePasteFromClipboard(font.get(), int(TClipInsertOption::tclpo_PasteClass));
    EXPECT_EQ(caption->Schriftart()->FontAngle(), 900);
    EXPECT_EQ(caption->Schriftart()->TextAlign(), 2);

    TQClass_DepthAxisText* labels = DepthAxis().Beschriftung();
    labels->ExecutePasteFromClipboard(font.get(), int(TClipInsertOption::tclpo_PasteClass));
    EXPECT_EQ(labels->Schriftart()->FontName(), "Courier New");
    // The labels take the font name but not the 900 of the angle, which ends at 0.
    EXPECT_EQ(labels->Schriftart()->FontAngle(), 0);
    // The alignment ends at 0, neither the pasted 2 nor the 10 that the depth labels have after
    // loading.
    EXPECT_EQ(labels->Schriftart()->TextAlign(), 0);

    // another settings object replaces the whole labels
    auto other = CreateRoot<TQClass_DepthAxisText>();
    other->SetAnzKomma(4);
    labels->ExecutePasteFromClipboard(other.get(), int(TClipInsertOption::tclpo_PasteClass));
    // Read through the same pointer as before the paste, so pasting has to fill the existing
    // labels and may not put a new object in their place.
    EXPECT_EQ(labels->AnzKomma(), 4);
}

// The collection editor adds a new series at the top while the series are stacked, else at the end.
TEST(DataSeqSeriesEditorTest, ANewSeriesGoesOnTopWhileTheSeriesAreStacked) {
    // Comes before the dialog is opened, because the dialog's panel needs the registered frames to
    // show the collection editor.
    RegisterProgramPropertyFrames();
    for (const bool stacked : {false, true}) {
        SCOPED_TRACE(stacked);
        // A new tree per pass, so that each one starts from a single series.
        auto settings = CreateRoot<TQClass_DataSeq>();
        settings->DrawSeries()->SeriesOptions()->SetDrawStapel(stacked);
        TQClass_DataSeqSeries* series = settings->Serien();
        TQClass_DataSeqSerie* first = series->Serie(0);
        TQ_Quarvo* added = nullptr;
        // Stands in for the modal loop and must be installed before the dialog is opened. It works
        // on the form while that still exists and hands the new series out through the captured
        // variable.
        ExecModalHandler = [&](QDialog& D) {
            auto* Form = qobject_cast<TDlg_TGProp*>(&D);
            if (!Form) return mrOk;
            Form->show();
            // Lets pending events run first, so that the panel has its active frames when the
            // first one is fetched below.
            QCoreApplication::processEvents();
            auto* frame = dynamic_cast<TQFRM_Collection*>(
                TQuarvoFrameHandler::PanelFrame(Form->ClassEditPanel->FrameHandler()->ActivePropertyFrames().at(0)));
            // A check that returns from the function can't be used inside a lambda with a return
            // value, so a missing frame is recorded here and the next line guards the call.
            EXPECT_TRUE(frame);
            if (frame) added = frame->AddNewElement(QPoint());
            return mrOk;
        };
        ExecutePropertiesDialog(settings.get(), QString(), series, QPoint(0, 0), TEW_PosType::ewpt_Center, {}, -1, 0, 0,
                                nullptr, QEvent::None);
        // The handler refers to local variables of this pass and would dangle if it stayed
        // installed. It is cleared before the assertions, which can leave the test early.
        ExecModalHandler = nullptr;
        ASSERT_EQ(series->SerieCount(), 2);
        // Still null if no properties dialog reached the handler or its first frame was not a
        // collection editor.
        ASSERT_NE(added, nullptr);
        // Stacked, the new series is at 0 and the old one moves to 1; otherwise the old one stays
        // at 0 and the new one follows at 1.
        EXPECT_EQ(series->Serie(stacked ? 0 : 1), added);
        EXPECT_EQ(series->Serie(stacked ? 1 : 0), first);
        // Numbering starts at 1 from the top in both passes, so an insertion at the top has to
        // renumber the series.
        EXPECT_EQ(series->Serie(0)->SortID, 1);
    }
}

} // namespace
} // namespace quarvo::test
