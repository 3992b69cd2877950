// The settings tree of a log column: stored and read back byte for byte with a value changed in every property, the
// independent stream reader's view of it, the property-tree children by the switches, the sub-layer configurations
// by object type, the sign and symbol libraries of the log's standard and the localised text macro.
#include "core/QuarvoStreams.h"
#include "core/TQClass_TranslationTypes.h"
#include "core/TQ_ClassRegistry.h"
#include "core/TQ_Property.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_Font.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "definitions/TSGN_SgnReg.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_ScaleParams.h"
#include "logs/TQClass_Log.h"
#include "logs/TQClass_LogBoreholeDocuments.h"
#include "logs/TQClass_LogLayerQuery.h"
#include "logs/TQClass_LogLayers.h"
#include "logs/TQClass_LogText.h"
#include "platform/StringList.h"
#include "primitives/TQClass_Line.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoViewHandlers.h"
#include "support/ClassStreamDump.h"
#include "support/QuarvoTest.h"
#include "support/SettingsTreeValues.h"
#include "support/StreamRoundTrip.h"

#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <utility>
#include <vector>

namespace quarvo::test {
namespace {

using enum TSubLayerConfigType;

// The classes of the log's own settings; the lines, signs, fonts and texts below them have tests of their own.
const QList<quint16> LogSettingsClasses{173, 174, 175, 176, 177, 179, 180, 181, 182, 183, 184, 185, 186, 187,
                                        188, 189, 193, 194, 195, 196, 197, 233, 234, 235, 237, 238, 239, 273,
                                        274, 591, 592, 605, 606, 607, 608, 609, 627, 628, 629, 728, 729};

// The qualified name is needed: without it, this one-argument function would be found first and
// hide the shared one with two arguments.
void ChangeEveryValue(TQ_Quarvo& AObject) {
    test::ChangeEveryValue(AObject, LogSettingsClasses);
}

// Gives name and value pairs for the same classes that ChangeEveryValue alters, so a list taken
// before the change can be compared with one taken after it, index by index.
std::vector<std::pair<QString, QVariant>> StoredValues(const TQ_Quarvo& AObject) {
    return test::StoredValues(AObject, LogSettingsClasses);
}

// Records the libraries that the log asks the registries for.
struct TLibraryLoads {
    // Lists and not sets, so a test also sees a library that was asked for twice, and in which
    // order.
    QStringList Signs;
    QStringList Symbols;
};
// Loads nothing and only notes the name. It holds a reference to the record, so the record must
// live at least as long as calls to the registry can come.
class TSignRegistrySpy : public IQuarvoSignRegistry {
public:
    explicit TSignRegistrySpy(TLibraryLoads& ALoads) : Loads(ALoads) {}
    void LoadSignLib(const QString& ASignTable, bool) override { Loads.Signs << ASignTable; }
    TLibraryLoads& Loads;
};
// The counterpart for symbols. It may share one record with the sign spy, since the two write to
// different lists.
class TSymbolRegistrySpy : public IQuarvoSymbolRegistry {
public:
    explicit TSymbolRegistrySpy(TLibraryLoads& ALoads) : Loads(ALoads) {}
    void LoadSymbolLib(const QString& ASymbolTable) override { Loads.Symbols << ASymbolTable; }
    TLibraryLoads& Loads;
};

class LogSettingsTest : public QuarvoTest {
protected:
    std::unique_ptr<TQClass_Log> Log = CreateRoot<TQClass_Log>();
    // Walks down from Log at each call and keeps no pointer, so it still gives the right object
    // after a test has replaced Log with a new tree.
    TQClass_LogLayers& Layers() const { return *Log->LogGraphic()->LogBorhole()->LogLayers(); }
    TQClass_SubLayers& Sub() const { return *Layers().SubLayers(); }
};

TEST_F(LogSettingsTest, EveryChangedValueIsStoredAndReadBackByteForByte) {
    // Taken before the first change, as the measure for the values read back at the end.
    const auto defaults = StoredValues(*Log);
    // Sets the macro through its own setter first, so that the text exists both in the stored
    // property and in the localised strings before ChangeEveryValue alters the property alone.
    Log->LogText()->LogTextMacro()->SetTextMacro(QStringLiteral("[BEZ]"));
    // The ticks are a line, and lines are not among the classes that ChangeEveryValue walks
    // through. The style is therefore set by hand, and the 3 below shows that it is stored with
    // the tree.
    Log->LogText()->LogTextOptions()->TextTicks()->SetStyle(3);
    ChangeEveryValue(*Log);
    const QByteArray stored = StoredBytes(*Log);

    auto loaded = Reloaded(*Log);
    // Two checks of the same copy: the comparison looks at the objects, and the bytes show that
    // storing the copy again gives the identical stream.
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(Log.get()));
    EXPECT_EQ(StoredBytes(*loaded), stored);

    // every value differs from a new tree
    const auto changed = StoredValues(*loaded);
    // The loop indexes both lists with one counter, so unequal lengths must end the test first.
    ASSERT_EQ(changed.size(), defaults.size());
    for (std::size_t i = 0; i < changed.size(); ++i) {
        EXPECT_EQ(changed[i].first, defaults[i].first);
        // Fails also for a property that ChangeEveryValue left at its default. Such a property
        // could be lost in the stream unnoticed, because a new tree would hold the same value.
        EXPECT_NE(changed[i].second, defaults[i].second) << changed[i].first;
    }
    // The change appended an x to the stored property, while TextMacro answers from the localised
    // strings and so still gives the text set above.
    EXPECT_EQ(loaded->LogText()->LogTextMacro()->GetPVString(2), "[BEZ]x");
    EXPECT_EQ(loaded->LogText()->LogTextMacro()->TextMacro(), "[BEZ]");
    EXPECT_EQ(loaded->LogText()->LogTextOptions()->TextTicks()->Style(), 3);
    // Read from the original tree: the default 100 was raised by 7. The configuration type
    // likewise moved on from its default slcft_empty.
    EXPECT_EQ(Layers().LogWidth(), 107);
    EXPECT_EQ(Sub().ConfigType(), slcft_tarv);
}

TEST_F(LogSettingsTest, TheStreamReaderListsTheClassesInTreeOrder) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log.qcl"));
    {
        // The block closes the file before the reader opens it, so that the bytes written are no
        // longer held in a buffer.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(StoredBytes(*Log));
    }
    QString error;
    const QStringList lines = ClassStreamDump(path, error, QStringLiteral("--no-header"));
    ASSERT_TRUE(error.isEmpty()) << error;
    // Takes the number after "class=" up to the next blank from lines that start with "node": a
    // line with "class=177" followed by a blank gives "177".
    QStringList classes;
    for (const QString& line : lines)
        if (line.trimmed().startsWith(QLatin1String("node")))
            classes << line.section(QLatin1String("class="), 1).section(QLatin1Char(' '), 0, 0);
    // the log's own classes, without those of lines, signs and fonts
    const QStringList logClasses{"177", "173", "187", "188", "869", "189", "176", "174", "181", "182", "183", "186",
                                 "184", "193", "233", "235", "234", "186", "184", "239", "237", "238", "274", "273",
                                 "186", "184", "605", "606", "607", "591", "592", "186", "184", "608", "609", "186",
                                 "184", "629", "627", "628", "186", "184", "196", "195", "194", "197", "175", "180",
                                 "179", "185", "1172", "729", "728"};
    // Filtering keeps order and repetitions. A class that is not in the expected list drops out
    // here and does not fail the test.
    QStringList own;
    for (const QString& number : classes)
        if (logClasses.contains(number) || number == "1172") own << number;
    EXPECT_EQ(own, logClasses);
}

TEST_F(LogSettingsTest, SwitchingATypeKeepsTheOtherSettings) {
    // The three values set first belong to branches that the types set below partly put out of
    // force. Each must survive being stored while another type is chosen.
    Log->LogGraphic()->LogTable()->SetTableType(TLogTableType::dlogtt_circle);
    Layers().SetLogTRC(9);
    Log->LogDataSource()->LayerQuery()->LayerSingleQuery()->SetQueryField(QStringLiteral("SCHICHT.PETRO"));
    Log->LogGraphic()->SetDrawType(TLogDrawType::dlogdt_table);
    Log->LogDataSource()->SetSignSourceType(TSignSourceType::dlogsst_query);
    Log->LogDataSource()->LayerQuery()->SetLayerQueryType(TLayerQueryType::dloglqt_singlequery);
    Sub().SetConfigType(slcft_veltan);
    // First pass: the column's LogTRC of 9 is stored while the table is drawn, and the types are
    // then switched on the copy.
    auto loaded = Reloaded(*Log);
    loaded->LogGraphic()->SetDrawType(TLogDrawType::dlogdt_Borhole);
    loaded->LogDataSource()->SetSignSourceType(TSignSourceType::dlogsst_data);
    loaded->LogDataSource()->LayerQuery()->SetLayerQueryType(TLayerQueryType::dloglqt_operation);
    // Second pass, the other way round: the circle of the table and the field of the single query
    // are stored while the column and the operation are chosen. The checks read only this last
    // copy, so a loss in either pass shows.
    auto again = Reloaded(*loaded);
    EXPECT_EQ(again->LogGraphic()->LogTable()->TableType(), TLogTableType::dlogtt_circle);
    EXPECT_EQ(again->LogGraphic()->LogBorhole()->LogLayers()->LogTRC(), 9);
    EXPECT_EQ(again->LogDataSource()->LayerQuery()->LayerSingleQuery()->QueryField(), "SCHICHT.PETRO");
}

TEST_F(LogSettingsTest, NewTreesHaveTheirDefaults) {
    EXPECT_EQ(Log->LogDataSource()->MFrameObjIndex(), 1);
    EXPECT_TRUE(Layers().DrawLayers());
    EXPECT_TRUE(Layers().LogWidthAuto());
    EXPECT_EQ(Layers().LogWidth(), 100);
    EXPECT_EQ(Sub().ConfigType(), slcft_empty);
    EXPECT_TRUE(Log->LogGraphic()->LogSpecialElements()->LogPlasticity()->DrawPlasticity());
    EXPECT_FALSE(Log->LogGraphic()->LogSpecialElements()->LogLines()->DrawLines());
    EXPECT_EQ(Log->LogText()->LogTextMacro()->TextType(), TWB_WhatText::Klartext);
    EXPECT_EQ(Log->LogText()->LogTextOptions()->Decimals(), 2);
    EXPECT_TRUE(Log->LogText()->LogTextOptions()->DrawDepth());
    EXPECT_TRUE(Log->LogBoreholeDocuments()->LogBoreholeDocumentsHeader()->RepeatHeader());
    EXPECT_EQ(Log->LogBoreholeDocuments()->Align(), FitType::LeftLower);

    // the pens of the component areas and separators
    struct TPen {
        const char* Name;
        TQClass_Line* Line;
        quint8 Style;
    };
    TQClass_SubLayersVELTANLines& veltan = *Sub().SubLayersVELTAN()->SubLayersVELTANLines();
    // The defaults are not uniform: TARV has style 1 for boundaries and 0 for sides, Q1 the
    // reverse. A shared default for the borders of the configurations would therefore break one of
    // them.
    const TPen pens[] = {
        {"TARV boundaries", Sub().SubLayersTARV()->SubLayersTARVLayers()->LayerBorders()->Boundaries(), 1},
        {"TARV sides", Sub().SubLayersTARV()->SubLayersTARVLayers()->LayerBorders()->Sides(), 0},
        {"Q1 boundaries", Sub().SubLayersQ1()->SubLayersQ1Layers()->LayerBorders()->Boundaries(), 0},
        {"Q1 sides", Sub().SubLayersQ1()->SubLayersQ1Layers()->LayerBorders()->Sides(), 1},
        {"Q3 boundaries", Sub().SubLayersQ3()->SubLayersQ3Layers()->LayerBorders()->Boundaries(), 0},
        {"R1 sides", Sub().SubLayersR1()->SubLayersR1Layers()->LayerBorders()->Sides(), 0},
        {"Z1 boundaries", Sub().SubLayersZ1()->SubLayersZ1Layers()->LayerBorders()->Boundaries(), 1},
        {"Z1 sides", Sub().SubLayersZ1()->SubLayersZ1Layers()->LayerBorders()->Sides(), 0},
        {"main boundaries", Layers().MainLayers()->LayerBorders()->Boundaries(), 1},
        {"interbedding", veltan.Wechselfolge(), 3},
        {"sequence", veltan.Abfolge(), 0},
        {"mixed rock", veltan.Mischgestein(), 3},
        {"Q1 interbedding", Sub().SubLayersQ1()->SubLayersQ1Interbedding()->SubLayersQ1InterbeddingLines()->Wechselfolge(),
         3},
    };
    for (const TPen& pen : pens) EXPECT_EQ(pen.Line->Style(), pen.Style) << pen.Name;
    // the separator pens of the interbedding configuration are named by their role
    EXPECT_EQ(veltan.Wechselfolge()->GetUserClassName(), QStringLiteral("Interbedding separator line"));
    EXPECT_EQ(veltan.Abfolge()->GetUserClassName(), QStringLiteral("Layer separator line"));
    EXPECT_EQ(veltan.Mischgestein()->GetUserClassName(), QStringLiteral("Mixed separator line"));

    const TQClass_SubLayersTARVSymbols& tarv = *Sub().SubLayersTARV()->SubLayersTARVSymbols();
    const TQClass_SubLayersZ1Symbols& z1 = *Sub().SubLayersZ1()->SubLayersZ1Symbols();
    // Compared as a triple of width, height and offset. The two configurations differ only in the
    // offset, 80 against 0, which TheConfigurationInForceAnswersForItsSettings meets again.
    EXPECT_EQ(std::make_tuple(tarv.XWide(), tarv.YWide(), tarv.XOffset()), std::make_tuple(40, 40, 80));
    EXPECT_EQ(std::make_tuple(z1.XWide(), z1.YWide(), z1.XOffset()), std::make_tuple(40, 40, 0));
    const TQClass_SubLayersVELTANParams& params = *Sub().SubLayersVELTAN()->SubLayersVELTANParams();
    EXPECT_EQ(std::make_tuple(params.MaxAnzahl(), params.MinProzent(), params.MinBlockHeight()),
              std::make_tuple(3, 10, 200));
}

TEST_F(LogSettingsTest, ObjectTypesChooseTheSubLayerConfiguration) {
    // The lower-case codes show that case does not matter. Several codes share a configuration,
    // and an unknown or empty code gives slcft_empty.
    const std::pair<const char*, TSubLayerConfigType> cases[] = {
        {"ABDBTARV", slcft_tarv},   {"awekrlp", slcft_tarv},    {"BOVELTAN", slcft_veltan},   {"gtborlog", slcft_q1},
        {"UGBORLOG", slcft_q1},     {"Q3BORLOG", slcft_q3},     {"MEBORLOG", slcft_me},       {"R1BORLOG", slcft_r1},
        {"Z1BORLOG", slcft_z1},     {"YEMENOBJ", slcft_jemen},  {"ENISOBOR", slcft_ENISO},    {"ENISO002", slcft_ENISO002},
        {"OENB4400", slcft_OENB4400}, {"KEVNHA", slcft_sep3},   {"ABDBSEP3", slcft_sep3},     {"BORE", slcft_empty},
        {"", slcft_empty},
    };
    for (const auto& [code, type] : cases) {
        // Starts from a type that just one case expects, so a call that returned the right type
        // without storing it, or kept the old one for an unknown code, would be noticed.
        Sub().SetConfigType(slcft_r1);
        EXPECT_EQ(Sub().GetConfigTypeByDesc(QString::fromLatin1(code)), type) << code;
        EXPECT_EQ(Sub().ConfigType(), type) << code;
    }
}

TEST_F(LogSettingsTest, TheConfigurationInForceAnswersForItsSettings) {
    TQClass_SubLayersTARV& tarv = *Sub().SubLayersTARV();
    // A value unlike the default 0, so that the answer for slcft_tarv can only come from this
    // object.
    tarv.SubLayersTARVLayers()->SetXOffset(33);
    // Switches the Z1 symbols off to show that the answer follows the configuration's own switch:
    // slcft_sep3 uses the Z1 settings and must report false.
    Sub().SubLayersZ1()->SubLayersZ1Symbols()->SetDrawSymbols(false);
    struct TCase {
        TSubLayerConfigType Type;
        bool Areas;
        int AreaOffset;
        // Compared by address: the answer has to be the very object of the configuration, not an
        // equal one.
        TQClass_LayerBorders* Borders;
        bool Symbols;
        int SymbolOffset;
    };
    // slcft_me answers with the borders of Q3 and slcft_sep3 with those of Z1. A number outside
    // the known types, here 40, behaves like slcft_empty: nothing is drawn, offsets are 0 and
    // pointers are null.
    const TCase cases[] = {
        {slcft_tarv, true, 33, tarv.SubLayersTARVLayers()->LayerBorders(), true, 80},
        {slcft_veltan, false, 0, nullptr, false, 0},
        {slcft_q1, true, 0, Sub().SubLayersQ1()->SubLayersQ1Layers()->LayerBorders(), false, 0},
        {slcft_me, true, 0, Sub().SubLayersQ3()->SubLayersQ3Layers()->LayerBorders(), false, 0},
        {slcft_sep3, true, 0, Sub().SubLayersZ1()->SubLayersZ1Layers()->LayerBorders(), false, 0},
        {slcft_empty, false, 0, nullptr, false, 0},
        {TSubLayerConfigType(40), false, 0, nullptr, false, 0},
    };
    for (const TCase& c : cases) {
        Sub().SetConfigType(c.Type);
        // The types are printed as numbers in the messages, which also works for the value 40 that
        // has no name.
        const int n = int(c.Type);
        EXPECT_EQ(Sub().DrawAreaComponents(), c.Areas) << n;
        EXPECT_EQ(Sub().AreaXOffset(), c.AreaOffset) << n;
        EXPECT_EQ(Sub().AreaLayerBorders(), c.Borders) << n;
        EXPECT_EQ(Sub().DrawSymbolComponents(), c.Symbols) << n;
        EXPECT_EQ(Sub().SymbolXOffset(), c.SymbolOffset) << n;
        // The outline is there for slcft_sep3 although its symbols are switched off, so a caller
        // cannot take a non-null outline as a sign that symbols are drawn.
        EXPECT_EQ(Sub().SymbolSignOutLine() != nullptr, c.Type == slcft_tarv || c.Type == slcft_sep3) << n;
        // The width, too, does not depend on the switch: slcft_tarv gives 40 and slcft_sep3 gives
        // 40 with offset 0, while the other types have no symbols and give 0.
        EXPECT_EQ(Sub().SymbolXWide(), c.SymbolOffset ? 40 : (c.Type == slcft_sep3 ? 40 : 0)) << n;
    }
}

TEST_F(LogSettingsTest, TheConfigurationListNamesInstalledObjectTypes) {
    auto definitions = CreateRoot<TQClass_ObjectTypeDefinitions>();
    // Installed out of alphabetical order on purpose of the check below, which expects the list
    // sorted by name.
    for (const char* code : {"AWEKRLP", "GTBORLOG", "ABDBTARV", "Q3BORLOG"}) {
        auto* type = definitions->ObjectTypes()->AddClassToCollection<TQClass_ObjectType>();
        type->SetDescriptor(QString::fromLatin1(code));
        // Property 2 holds the name that the list shows in front of the code, as in "Type AWEKRLP
        // [AWEKRLP]".
        type->SetPVString(2, QStringLiteral("Type ") + QString::fromLatin1(code));
    }
    // The list is built from this global, so it has to be set before the first call; release hands
    // the object over to it.
    QuarvoObjectTypeDefinitions = definitions.release();

    TStringList list;
    Sub().SetConfigType(slcft_tarv);
    // The result is the index of the current configuration. Index 0 is the blank line, 1 is
    // ABDBTARV and 2 is AWEKRLP; both codes stand for slcft_tarv, and the later one is returned.
    EXPECT_EQ(Sub().GetConfigTypeList(list), 2);
    EXPECT_EQ(list.Text(), QStringLiteral("\r\nType ABDBTARV [ABDBTARV]\r\nType AWEKRLP [AWEKRLP]\r\nType Q3BORLOG "
                                          "[Q3BORLOG]\r\n"));
    list.Clear();
    Sub().SetConfigType(slcft_q1); // only GTBORLOG is installed, and it is not listed
    // Without a matching entry the blank line at index 0 is returned. The list itself does not
    // depend on the current type, so it again has the blank line and three names.
    EXPECT_EQ(Sub().GetConfigTypeList(list), 0);
    EXPECT_EQ(list.Count(), 4);
}

TEST_F(LogSettingsTest, TheLibrariesOfTheStandardAreLoaded) {
    TLibraryLoads loads;
    // Both spies write to the one record, which lets a single call of LoadSgnSymTabs be checked
    // for signs and symbols together.
    QuarvoSignRegistry = new TSignRegistrySpy(loads);
    QuarvoSymbolRegistry = new TSymbolRegistrySpy(loads);
    GlobalTranslationTypes = CreateRoot<TQClass_TranslationTypes>().release();

    Layers().SetLogTRC(250); // no standard of the table
    Log->LoadSgnSymTabs();
    EXPECT_EQ(loads.Signs, QStringList());
    // A number without a standard asks for no sign library but falls back to the symbol library
    // QUARDEF.
    EXPECT_EQ(loads.Symbols, QStringList{"QUARDEF"});

    TQClass_TranslationType* standard = GlobalTranslationTypes->GetTranslationType(1);
    ASSERT_NE(standard, nullptr);
    // The expected names are read from the same table that the log uses, so the test does not
    // depend on what the table calls its libraries.
    const QString signTable = GlobalTranslationTypes->GetSignTable(1);
    const QString symbolTable = GlobalTranslationTypes->GetSymbTable(1);
    // With an empty name there would be no sign library to ask for, and the check below would show
    // nothing.
    ASSERT_FALSE(signTable.isEmpty());
    // Assigning empties the record in place. The spies hold references to it and go on writing to
    // the same object.
    loads = {};
    Layers().SetLogTRC(1);
    Log->LoadSgnSymTabs();
    EXPECT_EQ(loads.Signs, QStringList{signTable});
    // A standard that names no symbol library loads none; the fallback of the unknown standard
    // does not apply here.
    EXPECT_EQ(loads.Symbols, symbolTable.isEmpty() ? QStringList() : QStringList{symbolTable});
}

TEST_F(LogSettingsTest, AnUnreadableSignLibrarySkipsTheSymbolLibrary) {
    TLibraryLoads loads;
    // Only the symbol registry is replaced, so any request for symbols would be recorded even
    // though loading the signs fails.
    QuarvoSymbolRegistry = new TSymbolRegistrySpy(loads);
    GlobalTranslationTypes = CreateRoot<TQClass_TranslationTypes>().release();
    // Makes sure that standard 1 really asks for a sign library; otherwise nothing could fail, and
    // the symbols would be loaded.
    ASSERT_FALSE(GlobalTranslationTypes->GetSignTable(1).isEmpty());
    Layers().SetLogTRC(1); // without sign registry the missing file raises, and nothing is reported
    EXPECT_NO_THROW(Log->LoadSgnSymTabs());
    // The signs come first and their failure ends the whole loading step, so the request for
    // symbols is never made.
    EXPECT_EQ(loads.Symbols, QStringList());
}

TEST_F(LogSettingsTest, OnlyAnUpperCaseDocMarkBuildsAPictureLog) {
    // The mark has to start at the first character: text after it is allowed, as in ">DOC:Cores",
    // but a blank before it is not.
    const std::pair<const char*, bool> cases[] = {
        {">DOC", true}, {">DOC:Cores", true}, {">doc", false}, {" >DOC", false}, {"SCHICHT", false}, {"", false}};
    for (const auto& [source, documents] : cases) {
        // The cases reuse one tree and go from true to false, so the answer must follow the latest
        // source and not an earlier one.
        Log->LogDataSource()->SetDataSource(QString::fromLatin1(source));
        EXPECT_EQ(Log->LogDataSource()->BuildFromDocuments(), documents) << source;
    }
}

TEST_F(LogSettingsTest, TheMacroFollowsTheInterfaceLanguage) {
    // a layout from before the localised macros holds only the macro text
    auto older = CreateRoot<TQClass_LogTextMacro>();
    // Writes the bare property and goes round SetTextMacro, which would also fill the localised
    // strings.
    older->SetPVString(2, QStringLiteral("[PETRO]"));
    auto loaded = Reloaded(*older);
    // Loading takes the bare text over as the English entry, so the macro of such a layout is not
    // lost.
    EXPECT_EQ(loaded->TextMacro_LocalizeStrings()->GetString(TResourceLanguage::gstr_english), "[PETRO]");
    EXPECT_EQ(loaded->TextMacro(), "[PETRO]");

    // Adds a German entry beside the English one; it comes into force only when the interface
    // language changes on the next line.
    loaded->TextMacro_LocalizeStrings()->SetString(TResourceLanguage::gstr_german, QStringLiteral("[PETRO_DE]"));
    CurrentUILanguage = TResourceLanguage::gstr_german;
    EXPECT_EQ(loaded->TextMacro(), loaded->TextMacro_LocalizeStrings()->GetUIString(CurrentUILanguage));
    EXPECT_EQ(loaded->TextMacro(), "[PETRO_DE]");
    // The setter writes to two places, the stored property and the entry of the current language.
    // The English entry keeps its old text, so the two languages now differ.
    loaded->SetTextMacro(QStringLiteral("[NEU]"));
    EXPECT_EQ(loaded->GetPVString(2), "[NEU]");
    EXPECT_EQ(loaded->TextMacro_LocalizeStrings()->GetString(TResourceLanguage::gstr_german), "[NEU]");
    EXPECT_EQ(loaded->TextMacro_LocalizeStrings()->GetString(TResourceLanguage::gstr_english), "[PETRO]");
}

// The property tree: the captions of a node's children under the switches of each case.
class LogPropertyTreeTest : public LogSettingsTest {
protected:
    void SetUp() override {
        LogSettingsTest::SetUp();
        GLOBAL_Images = new TGLOBAL_Images;
    }
    // Builds the tree anew from the current settings and returns the captions in the first column,
    // in display order. An object that has no node in the tree gives an empty list, the same as a
    // node without children.
    QStringList Children(TQ_Quarvo* ANode) {
        // The nodes of an earlier call have to go first, since they would show the settings as
        // they were then.
        Log->TreeViewUI_RemoveClass();
        Log->TreeViewUI_AddRootClassTree(Tree.TreeViewHandler());
        QStringList captions;
        const TQuarvoTreeNode* node = Tree.SearchNodeByData(ANode, false);
        for (int i = 0; node && i < node->Count(); ++i) captions << node->Items(i)->Texts(0);
        return captions;
    }
    // As a member of the derived class it is destroyed before Log, which belongs to the base
    // class.
    TQuarvoTreeView Tree;
};

TEST_F(LogPropertyTreeTest, NodesShowTheChildrenThatApply) {
    // the objects of the case's new tree
    const auto source = [&] { return Log->LogDataSource(); };
    // A function and not a pointer: the loop replaces Log for each case, and a pointer taken here
    // would refer to a tree that no longer exists.
    const auto table = [&] { return Log->LogGraphic()->LogTable(); };
    // Change and Node are run by the loop once the case has its new tree. Change comes first,
    // because Children then builds the nodes from the altered settings.
    struct TCase {
        const char* Name;
        std::function<void()> Change;
        std::function<TQ_Quarvo*()> Node;
        QStringList Expected;
    };
    const auto none = [] {};
    // Most cases change one switch against a new tree. Q1 keeps its interbedding node even while
    // the sub layers are hidden, whereas TARV then shows none, and a type past the table shows
    // none even when drawn.
    const TCase cases[] = {
        {"root", none, [&] { return Log.get(); }, {"Data source", "Drawing type", "Text"}},
        {"root of documents", [&] { source()->SetDataSource(">DOC"); }, [&] { return Log.get(); },
         {"Data source", "Document settings"}},
        {"data from layers", none, [&] { return source(); }, {}},
        {"data from a query", [&] { source()->SetSignSourceType(TSignSourceType::dlogsst_query); },
         [&] { return source(); }, {"Layer query"}},
        {"column", none, [&] { return Log->LogGraphic(); }, {"Graphical log", "Special elements"}},
        {"table", [&] { Log->LogGraphic()->SetDrawType(TLogDrawType::dlogdt_table); },
         [&] { return Log->LogGraphic(); }, {"tabular"}},
        {"line frame", [&] { Log->LogGraphic()->SetDrawType(TLogDrawType::dlogdt_table); }, [&] { return table(); },
         {"Top/bottom", "Sides", "Tags"}},
        {"shape frame",
         [&] {
             // The drawing type has to be the table first: for a column the graphic lists other
             // children, and LogTable would have no node to look at.
             Log->LogGraphic()->SetDrawType(TLogDrawType::dlogdt_table);
             table()->SetTableType(TLogTableType::dlogtt_rectangle);
         },
         [&] { return table(); }, {"Fill / Color / Outline"}},
        {"layers", none, [&] { return &Layers(); }, {"Main layers", "Interbedding / Components"}},
        {"no layers", [&] { Layers().SetDrawLayers(false); }, [&] { return Log->LogGraphic(); },
         {"Graphical log", "Special elements"}},
        {"main layers", none, [&] { return Layers().MainLayers(); },
         {"Fill pattern mixer", "Fill calculation", "Outline"}},
        {"no main layers", [&] { Layers().MainLayers()->SetDrawMainLayers(false); },
         [&] { return Layers().MainLayers(); }, {}},
        {"TARV", [&] { Sub().SetConfigType(slcft_tarv); Sub().SetDrawSubLayers(true); }, [&] { return &Sub(); },
         {"Show symbols", "Show areas"}},
        {"TARV hidden", [&] { Sub().SetConfigType(slcft_tarv); }, [&] { return &Sub(); }, {}},
        {"VELTAN", [&] { Sub().SetConfigType(slcft_veltan); Sub().SetDrawSubLayers(true); }, [&] { return &Sub(); },
         {"Configuration"}},
        {"Q1 hidden", [&] { Sub().SetConfigType(slcft_q1); }, [&] { return &Sub(); }, {"Interbedding"}},
        {"Q1", [&] { Sub().SetConfigType(slcft_q1); Sub().SetDrawSubLayers(true); }, [&] { return &Sub(); },
         {"Interbedding", "Show areas"}},
        {"ME", [&] { Sub().SetConfigType(slcft_me); Sub().SetDrawSubLayers(true); }, [&] { return &Sub(); },
         {"Show areas"}},
        {"Z1 group", [&] { Sub().SetConfigType(slcft_ENISO002); Sub().SetDrawSubLayers(true); },
         [&] { return &Sub(); }, {"Show symbols", "Show areas"}},
        {"empty", [&] { Sub().SetDrawSubLayers(true); }, [&] { return &Sub(); }, {}},
        {"past the table", [&] { Sub().SetConfigType(TSubLayerConfigType(13)); Sub().SetDrawSubLayers(true); },
         [&] { return &Sub(); }, {}},
        {"texts", none, [&] { return Log->LogText(); }, {"Text macro", "Font", "Tags"}},
    };
    for (const TCase& c : cases) {
        // the nodes of the tree before go with it
        Log->TreeViewUI_RemoveClass();
        // A new tree per case, so that no switch of an earlier case can affect the captions of a
        // later one.
        Log = CreateRoot<TQClass_Log>();
        c.Change();
        EXPECT_EQ(Children(c.Node()), c.Expected) << c.Name;
    }
}

// A new object of the class as the last child of the parent.
template <class T>
T* AddChild(TQ_Quarvo* AParent) {
    auto child = CreateRuntime<T>(AParent);
    // Taken before the move empties the unique_ptr. The parent owns the child, so the pointer is
    // good only while the parent lives.
    T* raw = child.get();
    AParent->Insert(std::move(child));
    return raw;
}

TEST_F(LogPropertyTreeTest, InsideAGraphicTheFramesScaleComesFirst) {
    auto graphic = CreateRoot<TQClass_Graphic>();
    auto* frame = AddChild<TQ_Quarvo>(graphic.get());
    // Scale and log are siblings under the frame, yet the scale is expected as the first child of
    // the log's node: the log looks it up in its surroundings and shows it among its own settings.
    auto* scale = AddChild<TQClass_ScaleParams>(frame);
    auto* log = AddChild<TQClass_Log>(frame);
    // The tree starts at the log of the graphic, not at the fixture's Log, which stands alone and
    // therefore has no scale node.
    log->TreeViewUI_AddRootClassTree(Tree.TreeViewHandler());
    const TQuarvoTreeNode* node = Tree.SearchNodeByData(log, false);
    ASSERT_NE(node, nullptr);
    QStringList captions;
    for (int i = 0; i < node->Count(); ++i) captions << node->Items(i)->Texts(0);
    EXPECT_EQ(captions, (QStringList{"Scale", "Data source", "Drawing type", "Text"}));
    EXPECT_EQ(scale->GetHelpClassID(nullptr), 3035);
    // the scale shows its inclination node
    const TQuarvoTreeNode* scaleNode = Tree.SearchNodeByData(scale, false);
    ASSERT_NE(scaleNode, nullptr);
    ASSERT_EQ(scaleNode->Count(), 1);
    EXPECT_EQ(scaleNode->Items(0)->Texts(0), "Inclination");
    // The graphic is local and ends with this test, while Tree lives on until the fixture is
    // destroyed. The nodes are removed here so that none outlasts the object it shows.
    log->TreeViewUI_RemoveClass();
}

} // namespace
} // namespace quarvo::test
