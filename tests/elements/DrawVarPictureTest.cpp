// The variable picture: its class and kind, the sources that stay empty, one document per result record, the map
// that a quick-view map layout takes, the north-arrow angle, the scale without a map, and a layout stored without
// the resolved picture data.
#include "base/QuarvoTexts.h"
#include "core/TQ_ClassRegistry.h"
#include "core/TQuarvoStream.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_Picture.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "elements/TQClass_DrawVarPicture.h"
#include "support/ClassStreamDump.h"
#include "support/QuarvoTest.h"
#include "tables/TQClass_Table.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace quarvo::test {
namespace {

// Works on a layout that holds one variable picture and on the data source of that picture, which
// says where its content comes from. CreateElementPictures or DOCUMENTS_AddRecordDocuments turns
// the source's kind and macro into documents and a picture type, and the page count follows from
// the documents. Picture and Source are bare pointers into Layout and are valid only as long as it
// lives. The later tests save the layout and load it again, or render it to a bitmap.
class DrawVarPictureTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        Layout = CreateRoot<TQClass_Graphic>();
        Layout->SetIsLayout(true);
        Picture = dynamic_cast<TQClass_DrawVarPicture*>(
            Layout->GraphicObjects()->AddClassToCollection(TQClass_DrawVarPicture::ClassNumber));
        // A failed assertion in SetUp keeps the test body from running, so the tests can use both
        // pointers without checking them.
        ASSERT_NE(Picture, nullptr);
        Source = Picture->GetDataSource();
        ASSERT_NE(Source, nullptr);
    }

    // The list may not exist yet, and that counts as zero. A picture without a list and one with
    // an empty list are the same to the tests.
    int DocumentCount() const {
        const TQClass_DocumentItems* documents = Picture->GraphicADCs->Documents();
        return documents ? documents->Count() : 0;
    }

    std::unique_ptr<TQClass_Graphic> Layout;
    TQClass_DrawVarPicture* Picture = nullptr;
    TQClass_PictureDataSource* Source = nullptr;
};

TEST_F(DrawVarPictureTest, ClassKindAndNames) {
    EXPECT_EQ(GetQuarvoClass(212), TQClass_DrawVarPicture::Class());
    EXPECT_EQ(Picture->GetBasic()->GetIdent(), TQL_OType::QLOT_DrawVarPicture);
    // The expected name is fetched by its text number, so the test does not depend on the language
    // of the texts.
    EXPECT_EQ(Picture->GetUserClassName(), GetText(1511));
    Picture->GetBasic()->SetElementName(QStringLiteral("Core photo"));
    EXPECT_EQ(Picture->GetUserClassName(), QStringLiteral("Core photo"));
    // The object name stays that of the kind even after the element has been given a name of its
    // own.
    EXPECT_EQ(Picture->GetObjName(), GetText(1511));
    EXPECT_EQ(Picture->GetImageIndex(), 48);
    EXPECT_EQ(Picture->GetHelpClassID(nullptr), 1295);
    TStringList items;
    Picture->TabList_AddListItems(Source, 10, items);
    // Only the first two entries are fixed; the list may be longer.
    ASSERT_GE(items.Count(), 2);
    EXPECT_EQ(items[0], QStringLiteral("(") + GetText(1038) + QStringLiteral(")"));
    EXPECT_EQ(items[1], GetText(5884) + QStringLiteral(" [->UTQREP]"));
}

TEST_F(DrawVarPictureTest, AnEmptyMacroGivesAnEmptyElementForEverySourceButClassData) {
    using enum TGraphVarPictureSource;
    for (TGraphVarPictureSource kind : {gvps_file, gvps_layoutlist, gvps_adc, gvps_BarCode}) {
        // Each source is tried without and with a data-source query, because a query alone must
        // not produce a picture when the macro is empty.
        for (const char* query : {"", "-> Photos"}) {
            Source->SetVarPictureSource(kind);
            Source->SetMacroDataSource(QString::fromLatin1(query));
            Source->SetPictureSourceMacro(QString());
            Source->SetPictureType(TGraphPictureType::gpt_empty);
            Picture->CreateElementPictures();
            EXPECT_EQ(DocumentCount(), 0) << int(kind) << query;
            // A picture without documents still counts as one page, so the page count cannot be
            // used to tell whether it has content.
            EXPECT_EQ(Picture->CALC_GetPageCount(), 1) << int(kind) << query;
            EXPECT_EQ(Source->PictureType(), TGraphPictureType::gpt_empty) << int(kind) << query;
        }
    }
    // class data: only the type follows a data-source query
    Source->SetVarPictureSource(gvps_classdata);
    Source->SetMacroDataSource(QString());
    // The type is set to something else first. Without a query it must stay as it is, and only the
    // query below turns it into class data, still without adding a document.
    Source->SetPictureType(TGraphPictureType::gpt_mcm);
    Picture->CreateElementPictures();
    EXPECT_EQ(Source->PictureType(), TGraphPictureType::gpt_mcm);
    Source->SetMacroDataSource(QStringLiteral("-> Photos"));
    Picture->CreateElementPictures();
    EXPECT_EQ(Source->PictureType(), TGraphPictureType::gpt_classdata);
    EXPECT_EQ(DocumentCount(), 0);
}

TEST_F(DrawVarPictureTest, EveryResultRecordGivesOneDocumentAndOnePage) {
    auto result = CreateRuntime<TQClass_Table>();
    // The records hold no values of their own, and the macro is a fixed file name. The number of
    // documents therefore comes from the number of records alone, and all five have the same name.
    for (int i = 0; i < 5; ++i) result->InsertObjectRecord(i);
    ASSERT_EQ(result->RecordCount(), 5);
    Source->SetVarPictureSource(TGraphVarPictureSource::gvps_file);
    Source->SetPictureSourceMacro(QStringLiteral("Core.png"));
    Picture->DOCUMENTS_AddRecordDocuments(*result);
    EXPECT_EQ(DocumentCount(), 5);
    EXPECT_EQ(Picture->CALC_GetPageCount(), 5);
    EXPECT_EQ(Picture->GraphicADCs->Documents()->Item(4)->ADC_NAME(), QStringLiteral("Core.png"));
    // bar codes take the type of their source
    Picture->ClearElementPictures();
    Source->SetVarPictureSource(TGraphVarPictureSource::gvps_BarCode);
    Picture->DOCUMENTS_AddRecordDocuments(*result);
    // There are five and not ten, because ClearElementPictures has removed the documents of the
    // first run before the records are added again.
    EXPECT_EQ(DocumentCount(), 5);
    EXPECT_EQ(Source->PictureType(), TGraphPictureType::gpt_BarCode);
}

TEST_F(DrawVarPictureTest, OnlyTheMapMacroTakesAStoredMap) {
    auto map = CreateRuntime<TQClass_DocumentItem>();
    map->SetADC_ID(1207);
    Source->SetPictureType(TGraphPictureType::gpt_adc);
    Source->SetVarPictureSource(TGraphVarPictureSource::gvps_adc);
    // This is an ordinary macro, so the map is refused and the macro must stay unchanged.
    Source->SetPictureSourceMacro(QStringLiteral("Logo"));
    EXPECT_FALSE(Picture->VYRA_AssignMap(map.get(), 5));
    EXPECT_EQ(Source->PictureSourceMacro(), QStringLiteral("Logo"));
    const std::pair<int, TGraphPictureADCLink> links[] = {{4, TGraphPictureADCLink::gpadcl_project},
                                                          {5, TGraphPictureADCLink::gpadcl_location},
                                                          {6, TGraphPictureADCLink::gpadcl_invid},
                                                          {0, TGraphPictureADCLink::gpadcl_database}};
    for (const auto& [linkType, link] : links) {
        // The macro is set anew for each link type, because a successful call replaces it with the
        // number of the map, and the next call would no longer find the map macro.
        Source->SetPictureSourceMacro(QStringLiteral("map"));
        EXPECT_TRUE(Picture->VYRA_AssignMap(map.get(), linkType)) << linkType;
        EXPECT_EQ(Source->PictureSourceMacro(), QStringLiteral("%ADC_ID=1207"));
        EXPECT_EQ(Source->PictureADCLink(), link) << linkType;
    }
    Source->SetPictureSourceMacro(QStringLiteral("MAP"));
    Source->SetVarPictureSource(TGraphVarPictureSource::gvps_file);
    // After the macro and the source have been set anew, nothing is left of the map assigned
    // before: all three calls answer false for 1207.
    EXPECT_FALSE(Picture->VYRA_AssignMap(map.get(), 5));
    EXPECT_FALSE(Picture->VYRA_ContainsMap(1207));
    EXPECT_FALSE(Picture->VYRA_RefreshMap(map.get(), 1207, true));
}

TEST_F(DrawVarPictureTest, AnArchiveDocumentShownAsAnIconOffersItsDisplayOnTheRightClick) {
    Source->SetVarPictureSource(TGraphVarPictureSource::gvps_adc);
    Source->SetPictureType(TGraphPictureType::gpt_adc);
    auto documents = CreateRoot<TQClass_DocumentItems>();
    TQClass_DocumentItem* document = documents->AddItem();
    // The move hands the list over to the picture, but the list object itself stays where it is,
    // so the pointer to its document remains valid.
    Picture->GraphicADCs->ADCList = std::move(documents);
    Source->CurrentADCObject = document;
    struct Case {
        const char* Type;
        bool Icon;
        int Expected;
    };
    // The prepared data stand for the icon. A DOCX with an icon gets the offer, a PNG without one
    // does not, and the type NULL gets none even though it has an icon.
    for (const Case& c : {Case{"DOCX", true, 1}, Case{"PNG", false, -1}, Case{"NULL", true, -1}}) {
        document->SetADC_TYPE(QString::fromLatin1(c.Type));
        // The data of the case before are released first; otherwise the PNG would still have the
        // icon of the DOCX.
        document->ReleasePreparedData();
        if (c.Icon) document->ADC_PRDATA = std::make_unique<TADCInfo>();
        TQL_RightInfo info;
        Picture->GetRightInfo(nullptr, TPoint{}, info);
        EXPECT_EQ(info.RightIParam, c.Expected) << c.Type;
    }
    Source->SetVarPictureSource(TGraphVarPictureSource::gvps_file);
    // This is the same document state as in the first case, so only the changed source can account
    // for the different answer.
    document->SetADC_TYPE(QStringLiteral("DOCX"));
    document->ADC_PRDATA = std::make_unique<TADCInfo>();
    TQL_RightInfo info;
    Picture->GetRightInfo(nullptr, TPoint{}, info);
    EXPECT_EQ(info.RightIParam, -1) << "only archive pictures";
}

TEST_F(DrawVarPictureTest, NorthArrowAngleAndScaleWithoutMap) {
    // The result is 360 minus the angle, in tenths of a degree: 360 - 90 gives 270 and so 2700. An
    // angle of 0 becomes 3600 and not 0.
    EXPECT_EQ(TQClass_DrawVarPicture::NorthArrowSymbolAngle(90), 2700);
    EXPECT_EQ(TQClass_DrawVarPicture::NorthArrowSymbolAngle(0), 3600);
    Picture->GetBasic()->SetXWide(500);
    // Without a map there is nothing to scale, so the factor is 1 and the width stays 500 whatever
    // scale is asked for.
    EXPECT_DOUBLE_EQ(Picture->VYRA_ScaleMap(25000), 1.0);
    EXPECT_EQ(Picture->GetBasic()->XWide(), 500);
    EXPECT_FALSE(Picture->INFO_NeedPrintReCalc());
}

TEST_F(DrawVarPictureTest, TheResolvedPictureDataStayOutOfTheLayoutFile) {
    // The marker is a byte sequence that would not turn up in the file by chance, so finding it
    // means that the picture data were stored.
    const QByteArray marker("RESOLVED-PICTURE-BYTES-0123456789");
    Source->SetPictureType(TGraphPictureType::gpt_mcm);
    Source->PictureDataNeeded()->SetBytes(marker);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Var.QLO"));
    Layout->SaveToFile(path);
    // in memory the element keeps what it showed
    EXPECT_EQ(Source->PictureType(), TGraphPictureType::gpt_mcm);
    EXPECT_EQ(Source->PictureData()->Bytes(), marker);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains(marker));
    QString error;
    // A search of the raw bytes would miss data stored in another form, so the readable dump of
    // the file is searched as well. An empty dump is an error and must not pass as a file without
    // the marker.
    const QStringList dump = ClassStreamDump(path, error);
    ASSERT_FALSE(dump.isEmpty()) << error.toStdString();
    EXPECT_FALSE(dump.join(QLatin1Char('\n')).contains(QString::fromLatin1(marker)));

    auto loaded = CreateRoot<TQClass_Graphic>();
    loaded->LoadFromFileExt(path);
    ASSERT_EQ(loaded->GraphicObjects()->Count(), 1);
    auto* again = dynamic_cast<TQClass_DrawVarPicture*>(loaded->GraphicObjects()->ElementAt(0));
    ASSERT_NE(again, nullptr);
    // The type is stored although the data are not.
    EXPECT_EQ(again->GetDataSource()->PictureType(), TGraphPictureType::gpt_mcm);
    const TQuarvoStream* data = again->GetDataSource()->PictureData();
    // A missing stream and an empty one are both accepted, since either means that no data came
    // from the file.
    EXPECT_TRUE(!data || data->Size() == 0);
}

TEST_F(DrawVarPictureTest, ABarCodeAndAPictureFileAreDrawnAtTheirPlaces) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage red(40, 40, QImage::Format_RGB32);
    red.fill(Qt::red);
    const QString file = dir.filePath(QStringLiteral("Core.png"));
    ASSERT_TRUE(red.save(file, "PNG"));
    // Right and Bottom are edges here, not a width and a height: this picture ends at 1000 and the
    // bar code starts at 1100, which leaves a gap of 100 units between them.
    Picture->SetElementPosition(TRect{100, 100, 1000, 1000});
    Picture->GetBasic()->SetLayer(1);
    Source->SetVarPictureSource(TGraphVarPictureSource::gvps_file);
    Source->SetPictureSourceMacro(file);
    Picture->CreateElementPictures();
    EXPECT_EQ(Source->PictureType(), TGraphPictureType::gpt_mcm);
    auto* barCode = dynamic_cast<TQClass_DrawVarPicture*>(
        Layout->GraphicObjects()->AddClassToCollection(TQClass_DrawVarPicture::ClassNumber));
    ASSERT_NE(barCode, nullptr);
    barCode->SetElementPosition(TRect{1100, 100, 2000, 1000});
    barCode->GetBasic()->SetLayer(1);
    barCode->GetDataSource()->SetVarPictureSource(TGraphVarPictureSource::gvps_BarCode);
    barCode->GetDataSource()->SetPictureSourceMacro(QStringLiteral("4006381333931"));
    barCode->CreateElementPictures();
    EXPECT_EQ(barCode->GetDataSource()->PictureType(), TGraphPictureType::gpt_BarCode);
    EXPECT_EQ(barCode->GetDataSource()->DataSourceName(), QStringLiteral("4006381333931"));
    // The layout is calculated before it is rendered, after both elements have their places and
    // content.
    Layout->CalcAllDraw();
    // four pixels a millimetre
    const QImage page =
        Layout->CreateBitmap(TRect{0, 0, 2100, 2970}, 840, 1188, 4, 1, false, TQL_DestType::QLDT_Screen);
    ASSERT_FALSE(page.isNull());
    // 2100 units on 840 pixels are 0.4 pixels a unit. The picture runs from 100 to 1000, so its
    // middle at 550 units is pixel 220 in both directions.
    EXPECT_EQ(page.pixelColor(220, 220), QColor(Qt::red)); // the middle of the picture file
    int dark = 0;
    // The columns 440 to 799 are the bar code's units 1100 to 2000, 360 pixels in all. Fewer than
    // 320 dark ones leave more than 40 for the spaces, so neither a blank area nor a solid block
    // passes.
    for (int x = 440; x < 800; ++x)
        if (qGray(page.pixel(x, 220)) < 80) ++dark;
    EXPECT_GT(dark, 40);                                     // bars across the middle of the bar code
    EXPECT_LT(dark, 320);                                    // and the spaces between them
    EXPECT_EQ(page.pixelColor(420, 220), QColor(Qt::white)); // between the two
}

} // namespace
} // namespace quarvo::test
