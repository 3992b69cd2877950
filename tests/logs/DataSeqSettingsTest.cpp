// The settings tree of a data-sequence column: stored and read back byte for byte with a value changed in every
// property, the independent stream reader's view of it, what loading puts right (label alignments, tick lengths),
// the axes per series, the names of the tree and the pasting of fonts.
#include "core/TQ_Property.h"
#include "definitions/TQClass_Font.h"
#include "logs/TQClass_DataSeqParams.h"
#include "logs/TQClass_TickLine.h"
#include "logs/TQClass_ValueAxis.h"
#include "logs/TQClass_ValueAxisParams.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignOutLine.h"
#include "support/ClassStreamDump.h"
#include "support/QuarvoTest.h"
#include "support/SettingsTreeValues.h"
#include "support/StreamRoundTrip.h"

#include <QFile>
#include <QTemporaryDir>

namespace quarvo::test {
namespace {

// The classes of the column's own settings; lines, signs and fonts below them have tests of their own.
const QList<quint16> DataSeqClasses{105, 118, 119, 120, 121, 122, 123, 124, 125,
                                    133, 134, 140, 142, 229, 230, 232, 252, 740};

class DataSeqSettingsTest : public QuarvoTest {
protected:
    std::unique_ptr<TQClass_DataSeq> Settings = CreateRoot<TQClass_DataSeq>();
    TQClass_DataSeqSeriesOptions& Options() const { return *Settings->DrawSeries()->SeriesOptions(); }
    TQClass_ValueAxis& ValueAxis() const { return *Settings->ParameterAchse(); }
    TQClass_DepthAxis& DepthAxis() const { return *Settings->TiefenAchse(); }
};

TEST_F(DataSeqSettingsTest, EveryChangedValueIsStoredAndReadBackByteForByte) {
    const auto defaults = StoredValues(*Settings, DataSeqClasses);
    ChangeEveryValue(*Settings, DataSeqClasses);
    Settings->Layout()->Gitter()->GridVer()->HelpLine()->SetColor(TColor(0x123456));
    Settings->Layout()->SeqCaption()->Schriftart()->SetFontName(QStringLiteral("Courier New"));
    const QByteArray stored = StoredBytes(*Settings);

    auto loaded = Reloaded(*Settings);
    EXPECT_EQ(StoredBytes(*loaded), stored);
    const auto changed = StoredValues(*loaded, DataSeqClasses);
    ASSERT_EQ(changed.size(), defaults.size());
    for (std::size_t i = 0; i < changed.size(); ++i) {
        EXPECT_EQ(changed[i].first, defaults[i].first);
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
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("dataseq.qcl"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(StoredBytes(*Settings));
    }
    QString error;
    const QStringList lines = ClassStreamDump(path, error, QStringLiteral("--no-header"));
    ASSERT_TRUE(error.isEmpty()) << error;
    QStringList own;
    for (const QString& line : lines)
        if (line.trimmed().startsWith(QLatin1String("node"))) {
            const QString number = line.section(QLatin1String("class="), 1).section(QLatin1Char(' '), 0, 0);
            if (DataSeqClasses.contains(number.toUShort())) own << number;
        }
    // the root; the series with their options; the parameter axis with its scaling, range options, labels and two
    // axis lines of two ticks each; the depth axis likewise; the layout with grid, grid lines and heading
    const QStringList expected{"134", "232", "140", "252", "125", "123", "740", "124", "119", "118",
                               "105", "105", "118", "105", "105", "122", "120", "121", "119", "118",
                               "105", "105", "118", "105", "105", "230", "133", "142", "142", "229"};
    EXPECT_EQ(own, expected);
}

TEST_F(DataSeqSettingsTest, LoadingCentresTheValueLabelsAndRightAlignsTheDepthLabels) {
    EXPECT_EQ(ValueAxis().Beschriftung()->Schriftart()->TextAlign(), 14);
    EXPECT_EQ(DepthAxis().Beschriftung()->Schriftart()->TextAlign(), 10);
    EXPECT_EQ(Settings->Layout()->SeqCaption()->Schriftart()->TextAlign(), 6);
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
    auto loaded = Reloaded(*Settings);
    for (TQClass_AxisGraphic* graphic :
         {loaded->ParameterAchse()->Darstellung(), loaded->TiefenAchse()->Darstellung()}) {
        EXPECT_EQ(graphic->TopLeft()->MainTick()->DefaultLength, 10);
        EXPECT_EQ(graphic->TopLeft()->HelpTick()->DefaultLength, 0);
        EXPECT_EQ(graphic->BottomRight()->MainTick()->DefaultLength, 0);
        EXPECT_EQ(graphic->BottomRight()->HelpTick()->DefaultLength, 0);
    }
    EXPECT_EQ(CreateRoot<TQClass_TickLine>()->DefaultLength, 10);
}

TEST_F(DataSeqSettingsTest, TheSeriesHaveAnAxisEachBySideBySideAndMasterScaling) {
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
        Options().SetArangeHorizontal(c.Horizontal);
        Options().SetParameterAxisEachSerie(c.EachSerie);
        ValueAxis().SetUseMasterSkala(c.Master);
        EXPECT_EQ(ValueAxis().Beschriftung()->SeparateAxisOnSeries(), c.Separate);
        EXPECT_EQ(ValueAxis().Skala()->UserClassName(), c.MasterName);
    }
    EXPECT_FALSE(CreateRoot<TQClass_ValueAxisText>()->SeparateAxisOnSeries()) << "outside a column";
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
    font->SetFontAngle(900);
    font->SetTextAlign(2);
    font->SetFontName(QStringLiteral("Courier New"));

    TQClass_DataSeqCaption* caption = Settings->Layout()->SeqCaption();
    TTG_ClipboardInfo info;
    caption->GetClipboardInfo(TQClass_Font::Class(), info);
    EXPECT_TRUE(info.ClipboardInfo.Contains(TClipInsertOption::tclpo_PasteClass));
    EXPECT_EQ(info.ItemClassName, "Font");
    caption->ExecutePasteFromClipboard(font.get(), int(TClipInsertOption::tclpo_PasteClass));
    EXPECT_EQ(caption->Schriftart()->FontAngle(), 900);
    EXPECT_EQ(caption->Schriftart()->TextAlign(), 2);

    TQClass_DepthAxisText* labels = DepthAxis().Beschriftung();
    labels->ExecutePasteFromClipboard(font.get(), int(TClipInsertOption::tclpo_PasteClass));
    EXPECT_EQ(labels->Schriftart()->FontName(), "Courier New");
    EXPECT_EQ(labels->Schriftart()->FontAngle(), 0);
    EXPECT_EQ(labels->Schriftart()->TextAlign(), 0);

    // another settings object replaces the whole labels
    auto other = CreateRoot<TQClass_DepthAxisText>();
    other->SetAnzKomma(4);
    labels->ExecutePasteFromClipboard(other.get(), int(TClipInsertOption::tclpo_PasteClass));
    EXPECT_EQ(labels->AnzKomma(), 4);
}

} // namespace
} // namespace quarvo::test
