// The scene table of a cross-section: the presets of every kind, the default scenes, free identifiers and the
// refusal of a 51st scene, the object link, pasting settings, and the scenario file (.qsz) with its header, read
// back identical and, in its older version 0.16, read with the single-byte string mode.
#include "support/QuarvoTest.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "charts/kinds/TQClass_QDChartDesign.h"
#include "charts/model/TQClass_QDChartParams.h"
#include "core/QuarvoStreams.h"
#include "core/TQClass_TranslationTypes.h"
#include "core/TQ_ClassRegistry.h"
#include "definitions/TQClass_Font.h"
#include "definitions/TQClass_GraphicSign.h"
#include "definitions/TSGN_SgnReg.h"
#include "document/TQClass_Graphic.h"
#include "logs/TQClass_DataSeqParams.h"
#include "logs/TQClass_DataSeqSerieParams.h"
#include "logs/TQClass_DataSeqSeries.h"
#include "logs/TQClass_DrawDepthScale.h"
#include "logs/TQClass_Log.h"
#include "logs/TQClass_LogText.h"
#include "logs/TQClass_SampleParams.h"
#include "logs/TQClass_WellParams.h"
#include "objects/graphics/TQClass_WellGraphicOptions.h"
#include "primitives/TQClass_GraphicSymbol.h"
#include "primitives/TQClass_PolyPoints.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignOutLine.h"
#include "primitives/TQClass_TextOut.h"
#include "reports/TQClass_QReportHeader.h"
#include "reports/TQClass_Report.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoViewHandlers.h"
#include "sections/TQClass_Section.h"
#include "sections/TQClass_SectionSceneSettings.h"
#include "sections/TQClass_SectionScenes.h"
#include "sections/TQ_SectionDrawElements.h"
#include "support/ClassStreamDump.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

// A file that cannot be opened gives an empty array and no failure of its own.
QByteArray ReadBytes(const QString& APath) {
    QFile file(APath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The list stands alone here, without a section around it, and starts without scenes. Tests that
// need the default scenes create a document instead.
class SectionScenesTest : public QuarvoTest {
protected:
    std::unique_ptr<TQClass_SectionScenes> Scenes = CreateRoot<TQClass_SectionScenes>();
    // Every scene gets the same name, so nothing in these tests may depend on it. The result is
    // null when the list refuses the scene.
    TQClass_SectionScene* Add(TQL_OType AKind, TSectionSceneObjectsType AType = TSectionSceneObjectsType::ssot_user) {
        return Scenes->AddScene(QStringLiteral("S"), AKind, AType);
    }
};

TEST_F(SectionScenesTest, EveryKindGetsItsSettingsAndPresets) {
    struct TCase {
        TQL_OType Kind;
        TQ_QuarvoClass Settings;
        TSectionSceneObjectsType ObjectsType;
        // Sizes and offsets are in tenths of a millimetre; a width of -1 means automatic.
        int UserWide, UserHeight, OffsetX, OffsetY;
    };
    using T = TSectionSceneObjectsType;
    // The checks after the loop reach the scenes by their position in this table, for instance 2
    // for the text and 8 for the distance ruler, so new rows belong at the end. Each scene is
    // requested with ssot_user; the rows with ssot_right are the kinds that override the request.
    const std::vector<TCase> cases{
        {TQL_OType::QLOT_DrawLog, TQClass_Log::Class(), T::ssot_user, -1, 400, 0, 0},
        {TQL_OType::QLOT_DrawDepthScale, TQClass_DepthScale::Class(), T::ssot_user, -1, 400, -300, 0},
        {TQL_OType::QLOT_DrawVarText, TQClass_TextOut::Class(), T::ssot_user, -1, 400, 0, -50},
        {TQL_OType::QLOT_DrawPolyLine, TQClass_SectionGroundLevel::Class(), T::ssot_right, -1, 400, 0, 0},
        {TQL_OType::QLOT_DrawDataSequence, TQClass_DataSeq::Class(), T::ssot_user, -1, 400, 0, 0},
        {TQL_OType::QLOT_DrawSymbol, TQClass_SectionSymbol::Class(), T::ssot_user, 20, 20, 0, -10},
        {TQL_OType::QLOT_DrawSectionHorScale, TQClass_SectionHorScale::Class(), T::ssot_right, -1, 20, 0, 0},
        {TQL_OType::QLOT_DrawGraphicLegend, nullptr, T::ssot_right, -1, 300, 0, 0},
        {TQL_OType::QLOT_DrawSectionObjectInfo, TQClass_SectionObjectInfo::Class(), T::ssot_right, -1, 50, 0, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(int(c.Kind));
        TQClass_SectionScene* scene = Add(c.Kind);
        ASSERT_NE(scene, nullptr);
        ASSERT_NE(scene->SceneObject(), nullptr);
        // The graphic legend names no class here, so for it the existence of a settings object is
        // all that is checked.
        if (c.Settings) {
            EXPECT_EQ(scene->SceneObject()->ClassType(), c.Settings);
        }
        EXPECT_EQ(scene->SceneObjectType(), c.Kind) << "the kind follows from the settings class";
        EXPECT_EQ(scene->SceneObjectsType(), c.ObjectsType);
        EXPECT_EQ(scene->UserWide(), c.UserWide);
        EXPECT_EQ(scene->UserHeight(), c.UserHeight);
        EXPECT_EQ(scene->OffsetX(), c.OffsetX);
        EXPECT_EQ(scene->OffsetY(), c.OffsetY);
        EXPECT_EQ(scene->SceneObject()->SortID, 1);
        // The name identifier is simply the scene's number as decimal text.
        EXPECT_EQ(scene->SceneElementNameIdent(), QString::number(scene->ID()));
    }
    // The settings are cast without a check, relying on the class comparison made for the same row
    // in the loop. A log inside a section starts without its depth and data texts.
    const auto* log = static_cast<const TQClass_Log*>(Scenes->Scene(0)->SceneObject());
    EXPECT_FALSE(log->LogText()->LogTextOptions()->DrawDepth());
    EXPECT_FALSE(log->LogText()->LogTextOptions()->DrawData());
    const auto* text = static_cast<const TQClass_TextOut*>(Scenes->Scene(2)->SceneObject());
    EXPECT_EQ(text->TextParams()->Text(), QStringLiteral("$LONGNAME$"));
    EXPECT_EQ(text->Font()->TextAlign(), 6);
    const auto* symbol = static_cast<const TQClass_SectionSymbol*>(Scenes->Scene(5)->SceneObject());
    EXPECT_EQ(symbol->GraphicSymbol()->SymbolDefs()->Index(), 69);
    // The help number depends on the kind of scene: the horizontal scale, the distance ruler and
    // the log each lead to another one.
    EXPECT_EQ(Scenes->Scene(6)->GetHelpClassID(nullptr), 10728);
    EXPECT_EQ(Scenes->Scene(8)->GetHelpClassID(nullptr), 10724);
    EXPECT_EQ(Scenes->Scene(0)->GetHelpClassID(nullptr), 7406);
    const auto* ruler = static_cast<const TQClass_SectionObjectInfo*>(Scenes->Scene(8)->SceneObject());
    // The caption is taken from the text table with a colon added, so the expected value is built
    // the same way and holds in whatever language the texts are loaded.
    EXPECT_EQ(ruler->SectionObjectInfoOptions()->TextCaption(), GetText(8838) + QLatin1Char(':'));
    EXPECT_EQ(ruler->SectionObjectInfoOptions()->TextMacro(), QStringLiteral("$%Distance@.2$"));

    // a kind without settings class leaves the scene without one
    TQClass_SectionScene* plain = Add(TQL_OType::QLOT_DrawRectangle);
    // The kind is not stored but derived from the settings object. Without one, the requested
    // rectangle is lost and the scene answers QLOT_Null.
    EXPECT_EQ(plain->SceneObject(), nullptr);
    EXPECT_EQ(plain->SceneObjectType(), TQL_OType::QLOT_Null);
    // a report scene takes the parameters of a report element
    TQClass_SectionScene* report = Add(TQL_OType::QLOT_DrawReport);
    ASSERT_NE(report, nullptr);
    ASSERT_NE(report->SceneObject(), nullptr);
    // The class is looked up in the registry by its number, so no report element type has to be
    // named here.
    EXPECT_EQ(report->SceneObject()->ClassType(), GetQuarvoClass(251));
    EXPECT_EQ(report->SceneObjectType(), TQL_OType::QLOT_DrawReport);
}

TEST_F(SectionScenesTest, ANewSectionHasTheFourDefaultScenesAndA3DViewTwo) {
    auto document = CreateRoot<TQClass_Graphic>();
    auto* section = dynamic_cast<TQClass_Section*>(document->SECTION_Master());
    ASSERT_NE(section, nullptr);
    TQClass_SectionScenes* scenes = section->GetSectionScenes();
    ASSERT_EQ(scenes->Count(), 4);
    struct TExpected {
        QString Name;
        TQL_OType Kind;
        TSectionSceneObjectsType Type;
        int OffsetX, OffsetY;
    };
    // Both depth scales share this first part of their name and differ in the word that follows.
    const QString depth = GetText(1214) + QLatin1Char(' ');
    // The row order is also the order of the identifiers, 1 to 4. The offsets of the depth scales
    // are set for this list: the preset of the kind is -300, but the left scale stands at -400 and
    // the right one at 200.
    const std::vector<TExpected> expected{
        {GetText(1064), TQL_OType::QLOT_DrawLog, TSectionSceneObjectsType::ssot_user, 0, 0},
        {GetText(1360), TQL_OType::QLOT_DrawVarText, TSectionSceneObjectsType::ssot_user, 0, -50},
        {depth + GetText(1017), TQL_OType::QLOT_DrawDepthScale, TSectionSceneObjectsType::ssot_left, -400, 0},
        {depth + GetText(1019), TQL_OType::QLOT_DrawDepthScale, TSectionSceneObjectsType::ssot_right, 200, 0}};
    for (int i = 0; i < 4; ++i) {
        const TQClass_SectionScene* scene = scenes->Scene(i);
        EXPECT_EQ(scene->SceneName(), expected[i].Name);
        EXPECT_EQ(scene->SceneObjectType(), expected[i].Kind);
        EXPECT_EQ(scene->SceneObjectsType(), expected[i].Type);
        EXPECT_EQ(scene->OffsetX(), expected[i].OffsetX);
        EXPECT_EQ(scene->OffsetY(), expected[i].OffsetY);
        EXPECT_EQ(scene->ID(), i + 1);
    }
    // the right depth scale's ticks face the other way
    const auto orientation = [&](int i) {
        // Reads the tick orientation of a depth scale; valid for positions 2 and 3, as the cast
        // does not check the class.
        return static_cast<const TQClass_DepthScale*>(scenes->Scene(i)->SceneObject())->Text()->TickOrientation();
    };
    EXPECT_NE(orientation(2), orientation(3));
    const auto* left = static_cast<const TQClass_DepthScale*>(scenes->Scene(2)->SceneObject());
    EXPECT_TRUE(left->Axis()->CrossSectionHeight());
    EXPECT_EQ(left->Axis()->Direction(), TDepthScaleDirection::dsc_absolute);

    scenes->CheckDefaultScenes();
    EXPECT_EQ(scenes->Count(), 4) << "a list with scenes stays";
    // Unlike the call before it, this one changes a list that already has scenes: four become two,
    // and both depth scales are gone.
    scenes->CheckDefaultScenesView3D();
    ASSERT_EQ(scenes->Count(), 2);
    EXPECT_EQ(scenes->Scene(0)->SceneObjectType(), TQL_OType::QLOT_DrawLog);
    EXPECT_EQ(scenes->Scene(1)->SceneObjectType(), TQL_OType::QLOT_DrawVarText);
}

TEST_F(SectionScenesTest, FreeIdentifiersAndTheFiftyFirstSceneIsRefused) {
    // The identifiers 1, 2 and 4 leave a gap at 3. The search must fill the gap and not simply
    // continue with 5.
    for (int id : {1, 2, 4}) Scenes->AddClassToCollection<TQClass_SectionScene>()->SetID(quint8(id));
    EXPECT_EQ(Scenes->GetFreeSceneID(), 3);
    while (Scenes->Count() < TQClass_SectionScenes::MaxSceneID) Add(TQL_OType::QLOT_DrawLog);
    // With every identifier in use the search gives -1, and AddScene turns that into a null result
    // without touching the list.
    EXPECT_EQ(Scenes->GetFreeSceneID(), -1);
    EXPECT_EQ(Add(TQL_OType::QLOT_DrawLog), nullptr);
    EXPECT_EQ(Scenes->Count(), TQClass_SectionScenes::MaxSceneID);
    EXPECT_FALSE(Scenes->BeforeUserAddCollectionItem()) << "the collection page adds none either";
    // 255 is what -1 becomes when it is converted to the quint8 of SetID. A scene with that number
    // would mean that the missing identifier had been stored unchecked.
    for (int i = 0; i < Scenes->Count(); ++i) EXPECT_NE(Scenes->Scene(i)->ID(), 255);
}

TEST_F(SectionScenesTest, OnlyMeasurementSequencesChartsAndReportsNeedTheObjectLink) {
    EXPECT_FALSE(Add(TQL_OType::QLOT_DrawLog)->RequiresObjectLink());
    TQClass_SectionScene* sequence = Add(TQL_OType::QLOT_DrawDataSequence);
    EXPECT_FALSE(sequence->RequiresObjectLink());
    // The list needs the link as soon as one of its scenes does; here neither the log nor the
    // empty sequence needs it.
    EXPECT_FALSE(Scenes->RequiresObjectLink());
    auto* series = static_cast<TQClass_DataSeq*>(sequence->SceneObject())->Serien();
    auto* serie = series->AddClassToCollection<TQClass_DataSeqSerie>();
    // What counts is the tag at the start of the parameter name: the layers tag needs no link, the
    // measurement tag does.
    serie->ParamDef()->SetParamName(DataSeqTagLayers + QStringLiteral("DEPTH"));
    EXPECT_FALSE(sequence->RequiresObjectLink()) << "a series of the layers";
    // The same series is renamed, so the answer must be worked out anew from the current name and
    // not kept from the call before.
    serie->ParamDef()->SetParamName(DataSeqTagMESObject + QStringLiteral("VALUE"));
    EXPECT_TRUE(sequence->RequiresObjectLink()) << "a measurement series";
    EXPECT_TRUE(Scenes->RequiresObjectLink());

    // a chart scene takes the chart parameters of the chart library, 600 by 500, and always needs the link
    ASSERT_NE(GetQuarvoClass(310), nullptr);
    TQClass_SectionScene* chart = Add(TQL_OType::QLOT_DrawQDChart);
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->SceneObject()->ClassType(), GetQuarvoClass(310));
    EXPECT_EQ(chart->SceneObjectType(), TQL_OType::QLOT_DrawQDChart);
    // A chart gets a fixed width, where the other drawings mostly start with the automatic -1.
    EXPECT_EQ(chart->UserWide(), 600);
    EXPECT_EQ(chart->UserHeight(), 500);
    EXPECT_TRUE(chart->RequiresObjectLink());
}

TEST_F(SectionScenesTest, PastedSettingsOfAnotherClassChangeNothing) {
    TQClass_SectionScene* scale = Add(TQL_OType::QLOT_DrawDepthScale);
    auto log = CreateRoot<TQClass_Log>();
    TTG_ClipboardInfo info;
    scale->GetClipboardInfo(log->ClassType(), info);
    // Pasting is not even offered when the class on the clipboard differs from the class of the
    // scene's settings.
    EXPECT_FALSE(info.ClipboardInfo.Contains(TClipInsertOption::tclpo_PasteClass));
    TQ_Quarvo* settings = scale->SceneObject();
    // The paste is run all the same, since the refusal must not depend on the menu. The same
    // pointer, the same class and the untouched step of 1.0 show that nothing was replaced or
    // copied.
    scale->ExecutePasteFromClipboard(log.get(), int(TClipInsertOption::tclpo_PasteClass));
    EXPECT_EQ(scale->SceneObject(), settings);
    EXPECT_EQ(scale->SceneObject()->ClassType(), TQClass_DepthScale::Class());
    EXPECT_DOUBLE_EQ(static_cast<TQClass_DepthScale*>(settings)->Axis()->Step(), 1.0);

    auto other = CreateRoot<TQClass_DepthScale>();
    // A step of 5 differs from the default 1, so a paste that did nothing would be noticed.
    other->Axis()->SetStep(5);
    scale->GetClipboardInfo(other->ClassType(), info);
    EXPECT_TRUE(info.ClipboardInfo.Contains(TClipInsertOption::tclpo_PasteClass));
    EXPECT_EQ(info.ItemClassName, GetText(4314));
    scale->ExecutePasteFromClipboard(other.get(), int(TClipInsertOption::tclpo_PasteClass));
    // The settings are fetched from the scene again, because pasting may put another object in
    // place of the one held in the earlier pointer.
    EXPECT_DOUBLE_EQ(static_cast<TQClass_DepthScale*>(scale->SceneObject())->Axis()->Step(), 5.0);
}

TEST_F(SectionScenesTest, TheScenarioFileHasItsHeaderAndReadsBackIdentical) {
    QTemporaryDir folder;
    auto document = CreateRoot<TQClass_Graphic>();
    auto* section = dynamic_cast<TQClass_Section*>(document->SECTION_Master());
    TQClass_SectionScenes* scenes = section->GetSectionScenes();
    // Three scenes are added to the four defaults, which makes the seven expected after loading.
    // The horizontal scale comes last and is found at position 6.
    scenes->AddScene(GetText(4692), TQL_OType::QLOT_DrawPolyLine, TSectionSceneObjectsType::ssot_user);
    scenes->AddScene(GetText(8837), TQL_OType::QLOT_DrawSectionObjectInfo, TSectionSceneObjectsType::ssot_user);
    scenes->AddScene(GetText(3239), TQL_OType::QLOT_DrawSectionHorScale, TSectionSceneObjectsType::ssot_user);
    const QString first = folder.filePath(QStringLiteral("Scenes.qsz"));
    scenes->SaveQuarvoClassToFile(first);

    QString error;
    // An empty dump means the file could not be taken apart, and error then tells why.
    const QStringList dump = ClassStreamDump(first, error);
    ASSERT_FALSE(dump.isEmpty()) << error.toStdString();
    EXPECT_TRUE(dump.join(QLatin1Char('\n')).contains(QStringLiteral("Quarvo20-SSCENE")));
    EXPECT_TRUE(dump.join(QLatin1Char('\n')).contains(QStringLiteral("0.18"))) << dump.join('\n').toStdString();
    EXPECT_TRUE(dump.join(QLatin1Char('\n')).contains(QStringLiteral("3101"))) << dump.join('\n').toStdString();

    auto loaded = CreateRoot<TQClass_SectionScenes>();
    // Loaded into a list without a section, so the file must carry all that is needed to rebuild
    // the scenes.
    loaded->LoadQuarvoClassFromFile(first, true);
    ASSERT_EQ(loaded->Count(), 7);
    EXPECT_EQ(loaded->Scene(6)->SceneObjectType(), TQL_OType::QLOT_DrawSectionHorScale);
    // read back as a file of its own (the root's item number is 0 there), then saved and read again identically
    const QString second = folder.filePath(QStringLiteral("Again.qsz"));
    loaded->SaveQuarvoClassToFile(second);
    auto again = CreateRoot<TQClass_SectionScenes>();
    again->LoadQuarvoClassFromFile(second, true);
    const QString third = folder.filePath(QStringLiteral("Third.qsz"));
    again->SaveQuarvoClassToFile(third);
    // The second and third files both come from lists without a parent and must agree byte for
    // byte. The first was saved from inside a section and carries another item number, so against
    // it just the size is compared.
    EXPECT_EQ(ReadBytes(second), ReadBytes(third));
    EXPECT_EQ(ReadBytes(first).size(), ReadBytes(second).size());

    // an empty list marked 0.16 (whose texts would be single-byte) is read with mode 3 restored afterwards; marked
    // 0.15 it is no older object stream and is refused, the list staying as it was
    const QString empty = folder.filePath(QStringLiteral("Empty.qsz"));
    CreateRoot<TQClass_SectionScenes>()->SaveQuarvoClassToFile(empty);
    QByteArray older = ReadBytes(empty);
    // sizeof counts the closing zero of the literal: 15 characters give 16. Position at - 1 is
    // therefore the first byte after the identifier, the 0 of version 0.18, and position at holds
    // the 18.
    const int at = older.indexOf("Quarvo20-SSCENE") + int(sizeof("Quarvo20-SSCENE"));
    ASSERT_EQ(quint8(older[at - 1]), 0) << "the version bytes 0 and 18 follow the identifier";
    ASSERT_EQ(quint8(older[at]), 18);
    for (quint8 version : {quint8(16), quint8(15)}) {
        // One byte is replaced and the rest of the file stays as it was written, so 16 turns the
        // file into version 0.16 and 15 into 0.15.
        older[at] = char(version);
        const QString path = folder.filePath(QStringLiteral("Older%1.qsz").arg(version));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(older);
        file.close();
        auto reader = CreateRoot<TQClass_SectionScenes>();
        // The list gets one scene beforehand, so a refused file that had cleared it would show up
        // as a count of 0.
        reader->AddClassToCollection<TQClass_SectionScene>();
        if (version == 16) {
            EXPECT_NO_THROW(reader->LoadQuarvoClassFromFile(path, true));
        } else {
            EXPECT_THROW(reader->LoadQuarvoClassFromFile(path, true), EQuarvoError);
            EXPECT_EQ(reader->Count(), 1) << "a refused file changes nothing";
        }
        // The string mode is global to all streams. It is checked after the exception as well,
        // since a mode left behind would make later files be read wrongly.
        EXPECT_EQ(StreamStringMode, 3);
    }
}

// The collection page of the scene list, the tree node under which a user scene's objects are chosen, and the
// element that answers for a scene and for a distance ruler's options.
TEST_F(SectionScenesTest, TheListPageTheObjectsNodeAndTheElementsThatAnswerForAScene) {
    TCollectionOptions options;
    // The list fills in the options its collection page works with. PropsMsg 225 is the code under
    // which that page reports changes.
    Scenes->GetCollectionClassInfo(options);
    EXPECT_EQ(options.CollectionFrameOption.ToUInt64(), 96u);
    EXPECT_EQ(options.CollectionFrameButton.ToUInt64(), 61u);
    EXPECT_EQ(options.CollectionClass, TQClass_SectionScene::Class());
    EXPECT_EQ(options.PropsMsg, 225);
    EXPECT_EQ(options.HintRes, 3256);
    EXPECT_EQ(options.MinItemCount, 0);

    GLOBAL_Images = new TGLOBAL_Images;
    TQClass_SectionScene* user = Add(TQL_OType::QLOT_DrawLog);
    TQClass_SectionScene* left = Add(TQL_OType::QLOT_DrawLog, TSectionSceneObjectsType::ssot_left);
    TQuarvoTreeView tree;
    Scenes->TreeViewUI_AddRootClassTree(tree.TreeViewHandler());
    // The captions directly below an object's node, in tree order. An object without a node gives
    // an empty list, because the loop ends at once when the search returns null.
    const auto children = [&](TQ_Quarvo* ANode) {
        QStringList captions;
        const TQuarvoTreeNode* node = tree.SearchNodeByData(ANode, false);
        for (int i = 0; node && i < node->Count(); ++i) captions << node->Items(i)->Texts(0);
        return captions;
    };
    // Stops the test before last() is called, which needs a list that is not empty.
    ASSERT_FALSE(children(user).isEmpty());
    EXPECT_EQ(children(user).last(), GetText(3513)) << children(user).join(", ").toStdString();
    EXPECT_FALSE(children(left).contains(GetText(3513))) << "only the user chooses the objects";

    // a scene answers with the element that draws it, none while there is none
    TQClass_SectionScene* rulerScene = Add(TQL_OType::QLOT_DrawSectionObjectInfo);
    auto* settings = static_cast<TQClass_SectionObjectInfo*>(rulerScene->SceneObject());
    // Nothing draws the scene yet, so the scene and the options inside its settings both answer
    // null.
    EXPECT_EQ(rulerScene->GetFrameInfoHandler(), nullptr);
    EXPECT_EQ(settings->SectionObjectInfoOptions()->GetFrameInfoHandler(), nullptr);
    auto ruler = CreateRoot<TQClass_DrawSectionObjectInfo>();
    // The scene keeps a plain pointer; the ruler element stays owned by this test.
    rulerScene->FrameInfoHandler = ruler.get();
    EXPECT_EQ(rulerScene->GetFrameInfoHandler(), ruler.get());
    EXPECT_EQ(settings->SectionObjectInfoOptions()->GetFrameInfoHandler(), ruler.get()) << "through the scene";
    // inside the ruler element the options answer with that element
    ASSERT_NE(ruler->GetSectionObjectInfo(), nullptr);
    // The same options class finds its element in two ways: through the scene when it belongs to a
    // scene's settings, and directly when it belongs to the element itself.
    EXPECT_EQ(ruler->GetSectionObjectInfo()->SectionObjectInfoOptions()->GetFrameInfoHandler(), ruler.get());

    // the ruler's frame style shows the help of the ruler's font down to its sign and outline
    TQClass_SignOutLine* frame = settings->FrameStyle();
    // Passes the help number down to the nested parts. 10724 is the number a distance ruler scene
    // gives as its own help, so every part of the frame leads to the same page.
    settings->InitHelp();
    // The parts have different types, and a braced list in a loop needs one common type, hence the
    // casts to the base class.
    for (const TQ_Quarvo* part :
         {static_cast<const TQ_Quarvo*>(frame), static_cast<const TQ_Quarvo*>(frame->Sign()),
          static_cast<const TQ_Quarvo*>(frame->Sign()->SignDefs()),
          static_cast<const TQ_Quarvo*>(frame->Sign()->Colors()), static_cast<const TQ_Quarvo*>(frame->OutLine())})
        EXPECT_EQ(part->HelpClassID(), 10724) << part->GetUserClassName().toStdString();
}

// Records the sign libraries asked for.
class TSignLoadSpy : public IQuarvoSignRegistry {
public:
    // Keeps a reference and no copy, so the list must exist as long as the spy can be called.
    explicit TSignLoadSpy(QStringList& ALoads) : Loads(ALoads) {}
    // Notes the table name and loads nothing, so the test needs no sign files. The second argument
    // plays no part in the record.
    void LoadSignLib(const QString& ASignTable, bool) override { Loads << ASignTable; }
    QStringList& Loads;
};

TEST_F(SectionScenesTest, SamplesAndWellScenesLoadTheSignLibraryOfTheirStandard) {
    QStringList loads;
    // The spy has to be in place before any scene is created or asked to load, as the global
    // registry is what receives the requests.
    QuarvoSignRegistry = new TSignLoadSpy(loads);
    // release() hands the object to the global pointer; the smart pointer no longer deletes it.
    GlobalTranslationTypes = CreateRoot<TQClass_TranslationTypes>().release();
    const QString signTable = GlobalTranslationTypes->GetSignTable(1);
    // An empty name would make the comparison below meaningless, so the standard used here must
    // have a table.
    ASSERT_FALSE(signTable.isEmpty());

    TQClass_SectionScene* samples = Add(TQL_OType::QLOT_DrawSamples);
    // The standard is set on the innermost graphic of the samples, so the scene has to pass the
    // request down through all these levels to find it.
    static_cast<TQClass_Samples*>(samples->SceneObject())
        ->SampleDrawType()
        ->SampleGraphicOptions()
        ->SampleGraphic()
        ->SetSampleTRC(1);
    TQClass_SectionScene* well = Add(TQL_OType::QLOT_DrawWell);
    static_cast<TQClass_Well*>(well->SceneObject())->WellGraphicOptions()->SetWellTRC(1);
    for (TQClass_SectionScene* scene : {samples, well}) {
        SCOPED_TRACE(scene->SceneObject()->GetUserClassName().toStdString());
        // Creating scenes and changing their settings may already have asked for libraries; those
        // requests are dropped so that the call below is measured alone.
        loads.clear();
        scene->LoadSgnSymTabs();
        // Exactly one request is allowed here: a second table, or the same one twice, fails the
        // test.
        EXPECT_EQ(loads, QStringList{signTable});
    }

    // a chart's design areas and a report's header have their own sign tables
    TQClass_SectionScene* chart = Add(TQL_OType::QLOT_DrawQDChart);
    // The table name is put on a user polyline several levels below the chart design. It reaches
    // the spy only if the search for sign tables visits those polylines.
    static_cast<TQClass_QDChartParams*>(chart->SceneObject())
        ->ChartDesign()
        ->UserPolyLines()
        ->AddClassToCollection<TQClass_UserPolyLine>()
        ->SignOutLine()
        ->Sign()
        ->SignDefs()
        ->SetSignTab(QStringLiteral("CHARTSGN"));
    TQClass_SectionScene* report = Add(TQL_OType::QLOT_DrawReport);
    static_cast<TQClass_ReportParams*>(report->SceneObject())
        ->GetReport()
        ->GetReportHeader()
        ->Design()
        ->Sign()
        ->SignDefs()
        ->SetSignTab(QStringLiteral("REPORTSGN"));
    for (auto [scene, table] : {std::pair{chart, "CHARTSGN"}, std::pair{report, "REPORTSGN"}}) {
        SCOPED_TRACE(table);
        loads.clear();
        scene->LoadSgnSymTabs();
        // Other parts of a chart or report may ask for tables of their own, so it is enough that
        // the marked one is among them.
        EXPECT_TRUE(loads.contains(QLatin1String(table))) << loads.join(u',').toStdString();
    }
}

} // namespace
} // namespace quarvo::test
