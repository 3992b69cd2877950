// Older layouts, layout lists, site plans, sections and scene files: the versions that decide their fields, the
// scene-version switch, and a whole layout file read through the file loader.
#include "core/legacy/LegacyLayouts.h"
#include "core/TQuarvoStream.h"
#include "core/legacy/LegacyGraphicElements.h"
#include "platform/ScopedValue.h"
#include "support/QuarvoTest.h"

#include "OlderGraphicBytes.h"
#include "ReadOlder.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>

using namespace quarvo;
using namespace quarvo::test;
using namespace quarvo::test::graphic;

namespace {

// Reads whole layouts, layout lists and scene files and checks how the version in each header
// decides the fields of the objects inside. The header of a layout sets the shared CADGRF version,
// which the nested elements then follow. Objects read on their own have no such header, so their
// tests set the version first. Scene files carry a version of their own and lend it to CADGRF
// while their records are read, provided the scene switch is on. One test goes through a file on
// disk and the file loader, the others read from memory.
class LegacyLayoutsTest : public QuarvoTest {
protected:
    static void SetGraphicVersion(quint8 Major, quint8 Minor) {
        TSTMIdf& record = StreamIdentifier(TStreamIdentifier::stmid_CADGRF).Idf;
        record.STM_LVHi = Major;
        record.STM_LVLo = Minor;
    }
    // Reads back the shared version, so that a test can tell whether a header changed it or a
    // scene file restored it.
    static std::pair<quint8, quint8> GraphicVersion() {
        return {LoadedMajor(TStreamIdentifier::stmid_CADGRF), LoadedMinor(TStreamIdentifier::stmid_CADGRF)};
    }
};

// One corner pixel differs from the rest. Together with the opposite corner it shows that the
// picture came through complete and the right way round, and PNG is lossless, so the colours can
// be compared exactly.
QByteArray Png() {
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(qRgb(10, 20, 30));
    image.setPixel(2, 1, qRgb(200, 100, 50));
    QByteArray bytes;
    // The buffer writes straight into the byte array, so the array is declared first and outlives
    // it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

std::unique_ptr<TSObject> LoadFile(const QTemporaryDir& Folder, const QByteArray& Bytes) {
    const QString path = Folder.filePath(QStringLiteral("LAYOUT.QLO"));
    QFile file(path);
    // A file that cannot be opened gives a null result, which the caller's null check on the
    // layout turns into a test failure.
    if (!file.open(QIODevice::WriteOnly)) return nullptr;
    file.write(Bytes);
    // Closing writes out what is still buffered. Without it the loader could find a shorter file.
    file.close();
    ScopedValue mode(StreamStringMode, quint8(0));
    // The loader gets the shared CADGRF record itself. After the load it holds the version from
    // the file, which the test reads back through GraphicVersion.
    return LoadStreamObjectFromFile(StreamIdentifier(TStreamIdentifier::stmid_CADGRF).Idf, path, 1630);
}

} // namespace

TEST_F(LegacyLayoutsTest, LayoutFileReadsWhole) {
    const QByteArray png = Png();
    // The order here fixes the indexes used below. An element read with a wrong length shifts
    // everything after it, so the picture in the last place depends on the other four being read
    // exactly.
    const std::vector<QByteArray> elements = {Rectangle(15), TextElement(15, "Borehole B1"),
                                              Group(15, {Polyline(15, 4)}), LayerTable(15), Picture(15, png, 2)};
    QTemporaryDir folder;
    std::unique_ptr<TSObject> root = LoadFile(folder, Layout(15, elements));
    auto* layout = dynamic_cast<TQL_Coll*>(root.get());
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(GraphicVersion(), std::make_pair(quint8(0), quint8(15)));
    // A layout that is the root of a file is not marked as inserted, while one held inside a
    // picture is.
    EXPECT_FALSE(layout->IsInserted);
    EXPECT_EQ(layout->Precision, 2);
    EXPECT_EQ(layout->LListID, 17);
    EXPECT_EQ(layout->LongName, QStringLiteral("Layout"));
    EXPECT_EQ(layout->ActLayer, 1);
    ASSERT_EQ(layout->Count(), 5);

    auto* rect = layout->AtAs<TQLO_ERectangle>(0);
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->XPos, 1000);
    auto* text = layout->AtAs<TQLO_EText>(1);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->TextParam.TheText, QStringLiteral("Borehole B1"));
    EXPECT_EQ(text->TextParam.TheFont.lfFaceName, QStringLiteral("Arial"));
    EXPECT_EQ(text->TextParam.TheFont.lfWeight, 700);
    auto* group = layout->AtAs<TQLO_EGroup>(2);
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->TheObjects->Count(), 1);
    auto* polyline = group->TheObjects->AtAs<TQLO_EPolyline>(0);
    ASSERT_NE(polyline, nullptr);
    EXPECT_EQ(polyline->PP->Count(), 4);
    EXPECT_NE(polyline->AttrDS, nullptr);
    auto* table = layout->AtAs<TQLO_ELTable>(3);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->DrawParam.RightMargin, 13);
    auto* picture = layout->AtAs<TQLO_EPicture>(4);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->PictParam.BildType, 4);
    ASSERT_NE(picture->PictParam.AnJPG, nullptr);
    EXPECT_EQ(picture->PictParam.AnJPG->ImageType, 2);
    EXPECT_EQ(picture->PictParam.MonoColor, 0xABCDEFu);
    QImage image;
    // Decoding the data proves more than its presence, as a shortened or shifted container would
    // not give back the same size and pixels.
    ASSERT_TRUE(image.loadFromData(picture->PictParam.AnJPG->Data));
    EXPECT_EQ(image.size(), QSize(3, 2));
    EXPECT_EQ(image.pixel(0, 0), qRgb(10, 20, 30));
    EXPECT_EQ(image.pixel(2, 1), qRgb(200, 100, 50));

    // layers, paper and world coordinates, section and plan
    ASSERT_NE(layout->GraphLayer, nullptr);
    ASSERT_EQ(layout->GraphLayer->Count(), 2);
    EXPECT_TRUE(layout->GraphLayer->AtAs<TQLO_Layer>(0)->IsVisible());
    EXPECT_FALSE(layout->GraphLayer->AtAs<TQLO_Layer>(1)->IsVisible());
    int index = -1;
    // Search gives the position through its second argument, which starts at -1 so that an index
    // left unset cannot pass for a hit.
    EXPECT_TRUE(layout->GraphLayer->Search(QStringLiteral("Hidden"), index));
    EXPECT_EQ(index, 1);
    ASSERT_NE(layout->PrjSystem, nullptr);
    EXPECT_EQ(layout->PrjSystem->PrjParams.PapY, 200);
    EXPECT_EQ(layout->PrjSystem->PrjParams.WldX, 3500000);
    EXPECT_EQ(layout->PrjSystem->PageParams.PageFY, 2970);
    EXPECT_EQ(layout->PrjSystem->DefUnit, QStringLiteral("m"));
    ASSERT_NE(layout->PrjSystem->PosUnits, nullptr);
    EXPECT_EQ(layout->PrjSystem->PosUnits->AtAs<TQLO_Unit>(0)->ProjectionUnitName, QStringLiteral("km"));
    ASSERT_NE(layout->SchnittParams, nullptr);
    EXPECT_EQ(layout->SchnittParams->HorScale, 250);
    EXPECT_EQ(layout->SchnittParams->CutNNValue, 101.5);
    EXPECT_EQ(layout->SchnittParams->CalcNNVar, QStringLiteral("NN"));
    ASSERT_EQ(layout->SchnittParams->BrgList->Count(), 1);
    EXPECT_EQ(layout->SchnittParams->BrgList->AtAs<TQLO_PSBrg>(0)->LongName, QStringLiteral("Bore 1"));
    EXPECT_EQ(layout->SchnittParams->SchnittL->AtAs<TQLO_SLinePoint>(0)->PrjID, QStringLiteral("P1"));
    ASSERT_NE(layout->PlanParams, nullptr);
    EXPECT_EQ(layout->PlanParams->MapScale, 1000);
    EXPECT_TRUE(layout->PlanParams->Sueden);
    EXPECT_EQ(layout->PlanParams->BrgList->AtAs<TQLO_LPBrg>(0)->YCoord, 20);
    EXPECT_EQ(layout->AttributeDef, nullptr);

    // the same picture in a 0.14 file has no type byte and reads type 1
    QTemporaryDir older;
    // No version is set by hand here. The header of this file moves the shared version from 0.15
    // to 0.14, and that alone decides that the picture has no type byte.
    std::unique_ptr<TSObject> root14 = LoadFile(older, Layout(14, {Picture(14, png)}));
    auto* layout14 = dynamic_cast<TQL_Coll*>(root14.get());
    ASSERT_NE(layout14, nullptr);
    // The reference points into the layout owned by root14 and is valid only as long as that
    // lives.
    const TQLBT_PictParam& pict14 = layout14->AtAs<TQLO_EPicture>(0)->PictParam;
    EXPECT_EQ(pict14.AnJPG->ImageType, 1);
    EXPECT_EQ(pict14.AnJPG->Data, png);
}

TEST_F(LegacyLayoutsTest, EarlyLayoutsGetEmptySectionAndPlan) {
    // A layout at 0.1 stores neither part, and one at 0.3 stores the section but not the plan. The
    // reader creates the missing objects, so both pointers are set in either case, but the bore
    // list inside a created object is null and needs its own check.
    for (const int minor : {1, 3}) {
        SCOPED_TRACE(minor);
        auto layout = ReadOlder<TQL_Coll>(Layout(minor, {Rectangle(minor)}));
        ASSERT_NE(layout, nullptr);
        ASSERT_NE(layout->SchnittParams, nullptr);
        ASSERT_NE(layout->PlanParams, nullptr);
        EXPECT_EQ(layout->SchnittParams->HorScale, minor > 1 ? 250 : 0);
        EXPECT_EQ(layout->SchnittParams->BrgList != nullptr, minor > 1);
        EXPECT_EQ(layout->PlanParams->MapScale, 0);
        EXPECT_EQ(layout->PlanParams->BrgList, nullptr);
    }
}

TEST_F(LegacyLayoutsTest, SectionAndPlanStopForOtherMajorVersions) {
    // written as at 0.8 (16-bit, no tail): read at 1.9 the same bytes are the whole object
    SetGraphicVersion(1, 9);
    auto section = ReadOlder<TQLO_Schnitt>(Section(8));
    ASSERT_NE(section, nullptr);
    EXPECT_FALSE(section->CutNN);
    EXPECT_TRUE(section->CalcNNVar.isEmpty());
    // The defaults of the missing tail differ: KonfLay is true and CutNN false, so a cleared
    // object would not do.
    EXPECT_TRUE(section->KonfLay);
    auto plan = ReadOlder<TQLO_Plan>(Plan(8));
    ASSERT_NE(plan, nullptr);
    EXPECT_FALSE(plan->Sueden);
    EXPECT_TRUE(plan->KonfPrj);

    SetGraphicVersion(0, 10);
    section = ReadOlder<TQLO_Schnitt>(Section(10));
    EXPECT_TRUE(section->CutNN);
    // At 0.10 the tail holds CutNN but not yet the variable name, which stays empty. The layout at
    // 0.15 above does store it.
    EXPECT_TRUE(section->CalcNNVar.isEmpty());
}

TEST_F(LegacyLayoutsTest, EmbeddedLayoutIsMarkedInserted) {
    SetGraphicVersion(0, 15);
    const QByteArray inner = Layout(15, {Rectangle(15)});
    // Kind 3 is followed by a complete layout with its own header, and then by the same tail as
    // for the other kinds.
    auto picture = ReadOlder<TQLO_EPicture>(
        OlderBytes().Obj(3019, OlderBytes().Raw(RectBody(15, 1, 1)).U8(3).Raw(inner).U8(0).U32(0).U8(0).Raw(Zeros(3))));
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(picture->PictParam.AnQuarvo, nullptr);
    EXPECT_TRUE(picture->PictParam.AnQuarvo->IsInserted);
    EXPECT_EQ(picture->PictParam.AnQuarvo->Count(), 1);
}

TEST_F(LegacyLayoutsTest, SitePlanScenesLendTheirVersionWhileTheSwitchIsOn) {
    // 0.18 matches none of the scene versions used below, so a version that was not restored would
    // be noticed.
    SetGraphicVersion(0, 18);
    {
        ScopedValue on(SceneVersionSwitch, true);
        // the column records of a 0.15 scene file hold the query sign, those of 0.14 not
        for (const int minor : {14, 15}) {
            SCOPED_TRACE(minor);
            // The column record tests CADGRF, not the scene version. With 0.18 left in place it
            // would look for the query sign in the 0.14 file too and read past its end of the
            // record; the lent minor 14 prevents that.
            auto scenes = ReadOlder<TQLO_PScenen>(SceneList(3109, "Quarvo20-PSCENE", minor, {PlanScene(minor)}));
            ASSERT_NE(scenes, nullptr);
            ASSERT_EQ(scenes->SceneList->Count(), 1);
            const auto* scene = scenes->SceneList->AtAs<TQLO_PScene>(0);
            ASSERT_NE(scene, nullptr);
            EXPECT_EQ(scene->DinColP.SignSVQuery, minor > 14);
            EXPECT_EQ(scene->DinColP.SVQuerySign.BackCol, minor > 14 ? 0x00FF00u : 16777215u);
            EXPECT_EQ(scene->LPSymP.SWide, 20);
            EXPECT_EQ(scene->MSkalaP.MSFact, 2);
            EXPECT_EQ(scenes->SaveScaleP.BSVerScale, 100);
            EXPECT_EQ(LoadedMinor(TStreamIdentifier::stmid_PSCENE), minor);
            // The lent version is gone again after the read, while the scene file's own minor
            // stays loaded.
            EXPECT_EQ(GraphicVersion(), std::make_pair(quint8(0), quint8(18)));
        }
        // cut short inside a column record: the version is back as well
        const QByteArray whole = SceneList(3109, "Quarvo20-PSCENE", 11, {PlanScene(11)});
        TQuarvoStream stream(whole.left(whole.size() - 40));
        ScopedValue mode(StreamStringMode, quint8(0));
        // The exception leaves the scene reader halfway, and the version must be restored on that
        // path too. If 0.11 stayed behind, later elements would be read by the wrong rules.
        EXPECT_ANY_THROW(stream.Get());
        EXPECT_EQ(GraphicVersion(), std::make_pair(quint8(0), quint8(18)));
    }
    // switch off: the records test CADGRF as it stands (here 0.15), whatever the scene file's version
    SetGraphicVersion(0, 15);
    // The header says 0.11 but the column records are built as at 0.15. They read correctly only
    // if the scene version is not lent, which is what the switch being off has to ensure.
    auto scenes = ReadOlder<TQLO_PScenen>(SceneList(3109, "Quarvo20-PSCENE", 11, {PlanScene(15)}));
    ASSERT_NE(scenes, nullptr);
    EXPECT_TRUE(scenes->SceneList->AtAs<TQLO_PScene>(0)->DinColP.SignSVQuery);
    EXPECT_EQ(GraphicVersion(), std::make_pair(quint8(0), quint8(15)));
}

TEST_F(LegacyLayoutsTest, SectionScenesTakeTheSpecialColumnFromVersion05) {
    ScopedValue on(SceneVersionSwitch, true);
    for (const int minor : {4, 5}) {
        SCOPED_TRACE(minor);
        auto scenes = ReadOlder<TQLO_SScenen>(SceneList(3101, "Quarvo20-SSCENE", minor, {SectionScene(minor)}));
        ASSERT_NE(scenes, nullptr);
        const auto* scene = scenes->SceneList->AtAs<TQLO_SScene>(0);
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->ScName, QStringLiteral("Section"));
        // At 0.4 the special column is not stored and takes its defaults, code 16 and font weight
        // 200. From 0.5 the stored 33 and 700 replace them.
        EXPECT_EQ(scene->SonderP.SpezCode, minor > 4 ? 33 : 16);
        EXPECT_EQ(scene->SonderP.TXFont.lfWeight, minor > 4 ? 700 : 200);
        EXPECT_EQ(scene->VTextP.TheText, QStringLiteral("V"));
    }
}

TEST_F(LegacyLayoutsTest, LayoutListsByVersion) {
    const QByteArray group =
        OlderBytes().Obj(3007, OlderBytes().Ansi("G").Coll({OlderBytes().Obj(71, OlderBytes().I16(4))}));
    const QByteArray report = OlderBytes().Obj(3008, OlderBytes().Ansi("R").Coll({}));
    const QByteArray image =
        OlderBytes().Obj(3009, OlderBytes().Ansi("I").U8(5).Ansi("logo.png").U8(0).U32(0).U8(0).Raw(Zeros(3)));
    for (const int minor : {12, 13}) {
        SCOPED_TRACE(minor);
        OlderBytes body;
        // The layout inside keeps its own header with 0.15, apart from the minor of the list. The
        // byte 8 comes right after the layouts, so reading it correctly as CodeWord2 shows that
        // the list ended where it should.
        body.RootHeader("Quarvo20-LAYLST", 0, quint8(minor)).U8(7).Coll({Layout(15, {Rectangle(15)})}).U8(8);
        if (minor > 12) body.Coll({group}).Coll({report}).Coll({image});
        auto list = ReadOlder<TQL_LayoutList>(OlderBytes().Obj(3006, body));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->CodeWord2, 8);
        ASSERT_EQ(list->LayoutList->Count(), 1);
        EXPECT_NE(list->LayoutList->AtAs<TQL_Coll>(0), nullptr);
        // At 0.12 the three lists are absent from the bytes but still have to exist, with no
        // entries, so that callers can loop over them without a null check.
        for (const auto* part : {list->LayoutGroups.get(), list->LayoutReports.get(), list->LayoutImages.get()}) {
            ASSERT_NE(part, nullptr);
            EXPECT_EQ(part->Count(), minor > 12 ? 1 : 0);
        }
        if (minor > 12) {
            EXPECT_EQ(list->LayoutGroups->AtAs<TQL_LayoutGroup>(0)->LayoutIDs->AtAs<TInt16Obj>(0)->Wert, 4);
            EXPECT_EQ(list->LayoutImages->AtAs<TQL_LayoutImage>(0)->Image.AnName, QStringLiteral("logo.png"));
        }
    }
}

TEST_F(LegacyLayoutsTest, DatabaseIdentChoice) {
    struct Case {
        QString A, C, Expected;
    };
    // The second text wins only if it starts like a drive path and the first is empty or holds
    // LocDataBase or _PDB_. So LocDataBase1 gives way to C:\Data\Prj, but server/path has no drive
    // and loses. Remote holds no marker, and locdatabase fails because case counts, so both stay.
    for (const Case& c : {Case{"LocDataBase1", "C:\\Data\\Prj", "C:\\Data\\Prj"}, Case{"X_PDB_Y", "D:\\P", "D:\\P"},
                          Case{"LocDataBase", "server/path", "LocDataBase"}, Case{"LocDataBase", "", "LocDataBase"},
                          Case{"", "C:\\Data", "C:\\Data"}, Case{"locdatabase", "C:\\Data", "locdatabase"},
                          Case{"Remote", "C:\\Data", "Remote"}}) {
        SCOPED_TRACE((c.A + " | " + c.C).toStdString());
        EXPECT_EQ(TPJO_BasicPrjParam::ChooseDBIdent(c.A, c.C), c.Expected);
    }
    // The first string holds the marker _PDB_ and the third is a drive path, so the path becomes
    // the identifier. The second string has to be read to reach the third but is not kept.
    auto prj = ReadOlder<TPJO_PrjID>(OlderBytes().Obj(2086, OlderBytes()
                                                                .U8(0)
                                                                .Ansi("_PDB_")
                                                                .Ansi("dropped")
                                                                .Ansi("C:\\P")
                                                                .U8(0)
                                                                .U8(0)
                                                                .Short("P7", 6)
                                                                .Short("Name", 40)
                                                                .Short("Alias", 40)
                                                                .U8('B')
                                                                .I32(9)
                                                                .Short("Author", 20)
                                                                .F64(44000.5)));
    ASSERT_NE(prj, nullptr);
    EXPECT_EQ(prj->DBIdent, QStringLiteral("C:\\P"));
    EXPECT_EQ(prj->PrjType, 'B');
    EXPECT_EQ(prj->PrjAutor, QStringLiteral("Author"));
    EXPECT_EQ(prj->PrjDate, 44000.5);
    ASSERT_NE(prj->ExtPrjInfo, nullptr);
    auto copy = TPJO_PrjID::Create();
    copy->FillFromV2PrjParams(*prj);
    EXPECT_EQ(copy->PrjAlias, QStringLiteral("Alias"));
    // The copy has to carry the chosen path and not the marker that the stream held.
    EXPECT_EQ(copy->DBIdent, prj->DBIdent);
}

TEST_F(LegacyLayoutsTest, SortedListsOrderByTheirKeys) {
    auto units = NewOlderObject<TQLO_Units>();
    // The factors arrive in neither rising nor falling order, so a list that merely appended them
    // could not pass. The expected order is falling: 1000, 1, 0.01.
    for (const double factor : {1.0, 1000.0, 0.01}) {
        auto unit = NewOlderObject<TQLO_Unit>();
        // The key is set before Insert, which needs it to find the place in the list.
        unit->Faktor = factor;
        std::unique_ptr<TSObject> item = std::move(unit);
        EXPECT_TRUE(units->Insert(item));
    }
    QList<double> factors;
    for (int i = 0; i < units->Count(); ++i) factors << units->AtAs<TQLO_Unit>(i)->Faktor;
    EXPECT_EQ(factors, (QList<double>{1000.0, 1.0, 0.01}));

    auto bores = NewOlderObject<TQLO_LPBrgL>();
    // NaN compares false with every number, so it has no proper place in the order. It must still
    // not disturb the search: 9 is found, and it stands before 5 because this list falls as well.
    for (const double x : {5.0, 9.0, std::nan("")}) {
        auto bore = NewOlderObject<TQLO_LPBrg>();
        bore->XCoord = x;
        std::unique_ptr<TSObject> item = std::move(bore);
        // The result is not checked here, so the test leaves open whether the NaN entry is
        // accepted.
        bores->Insert(item);
    }
    int index = -1;
    EXPECT_TRUE(bores->Search(9.0, index));
    EXPECT_EQ(bores->AtAs<TQLO_LPBrg>(0)->XCoord, 9.0);
}
