// Showing and writing out documents of the archive: the files made for them, the display handler, the portal text
// and saved copies, on each of the four systems.
#include "DatabaseObjectTestSupport.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "core/TQuarvoStream.h"
#include "database/object/TADCPrepareData.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "definitions/TQClass_ObjectType.h"
#include "document/TQClass_Graphic.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "platform/StringList.h"
#include "runtime/io/QuarvoPictureDecoding.h"
#include "runtime/io/QuarvoFiles.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_ParameterViews.h"
#include "tables/TQClass_QUnitSystem.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"
#include "tables/UnitCatalogueFixture.h"
#include "support/QuarvoTest.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Stores documents in the archive, has the program show, save or prepare them, and checks the
// files, error numbers and prepared objects that result. Document builds an item in memory, and
// Add also stores it and gives its id. Preparation leaves its result in ADC_PRDATA, whose type
// tells a picture or graphic from an explanation. Temporary files go through the global list
// TempFilesToDelete, which points to the fixture's own list for the length of a test, so TearDown
// can remove them.
class DocumentDisplayTest : public DatabaseObjectTestBase {
protected:
    void SetUp() override {
        DatabaseObjectTestBase::SetUp();
        if (SetUpStopped()) return;
        Database->DOCUMENTS_CheckOrCreateDatabaseTables(TDDLAction::tddl_CheckOrCreate);
        TempFiles = std::make_unique<TStringList>();
        // The global is a plain pointer and the fixture keeps the ownership, so it is valid only
        // while TempFiles lives.
        TempFilesToDelete = TempFiles.get();
    }
    void TearDown() override {
        // The list is null when SetUp stopped early, and TearDown runs even then.
        if (TempFiles)
            for (const QString& file : *TempFiles) QFile::remove(file);
        // The global is cleared before the list is destroyed, so it does not point to freed memory
        // in the next test.
        TempFilesToDelete = nullptr;
        TempFiles.reset();
        DatabaseObjectTestBase::TearDown();
    }

    // The item is not stored yet, so a test can still add a description or depths. The default
    // owner PROJECT files the document with the project itself instead of one of its objects.
    std::unique_ptr<TQClass_DocumentItem> Document(const QString& AName, const QString& AType,
                                                   const QByteArray& AContent,
                                                   const QString& AINVID = QStringLiteral("PROJECT")) {
        auto item = CreateRoot<TQClass_DocumentItem>();
        item->SetADC_NAME(AName);
        item->SetADC_TYPE(AType);
        // A fixed date, 4 March 2026 at 09:07, which the test of saved copies expects as the
        // file's modification time.
        item->SetADC_DATETIME(EncodeDateTime(2026, 3, 4, 9, 7, 0, 0));
        item->SetADCLink_PRJID(QStringLiteral("ABC123"));
        item->SetADCLink_INVID(AINVID);
        item->ADC_DATA = std::make_unique<TQuarvoStream>(AContent);
        item->SetADC_SIZE(int(AContent.size()));
        return item;
    }

    // Returns only the id. A test that needs the document reads it back, so it works with the
    // stored state and not with the item built here.
    int Add(const QString& AName, const QString& AType, const QByteArray& AContent,
            const QString& AINVID = QStringLiteral("PROJECT")) {
        auto item = Document(AName, AType, AContent, AINVID);
        Database->DOCUMENTS_AddDocument(*item, true);
        return item->ADC_ID();
    }

    // Turns the program's error into its number and a normal return into 0, so one comparison
    // covers both outcomes. Other exceptions pass through to the test framework.
    static int ErrorOf(const std::function<void()>& ACall) {
        try {
            ACall();
        } catch (const EQuarvoError& E) {
            return E.QDError();
        }
        return 0;
    }

    // The prefix FileName= has nine characters, so mid(9) leaves the bare path. The result is
    // empty when the text has no such line.
    static QString FileOf(const QString& APortalText) {
        for (const QString& line : APortalText.split(QStringLiteral("\r\n")))
            if (line.startsWith(QStringLiteral("FileName="))) return line.mid(9);
        return QString();
    }

    std::unique_ptr<TStringList> TempFiles;
};

// A document can be asked for by id or by name. The name is matched without regard to case, report
// finding Report, and the portal text repeats it as it was asked for.
TEST_P(DocumentDisplayTest, ThePortalTextNamesAPrivateFileWithTheStoredBytes) {
    const QByteArray content("%PDF-1.4 stored bytes");
    const int id = Add(QStringLiteral("Report"), QStringLiteral("PDF"), content);

    const QString text = Database->DOCUMENTS_ShowDocument(QString(), QString::number(id), true);
    // The path cannot be known in advance, so it is taken from the answer and put into the
    // expected text. The comparison then fixes the other lines and their order.
    const QString file = FileOf(text);
    EXPECT_EQ(text, QStringLiteral("[DOCUMENT]\r\nFileName=") + file +
                        QStringLiteral("\r\nDeleteTempFile=1\r\nDocumentType=PDF\r\nName=Report"));
    EXPECT_TRUE(file.endsWith(QStringLiteral(" (Quarvo-System Document).PDF"))) << file.toStdString();
    QFile stored(file);
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(stored.readAll(), content);
    // Masks the bits that must be off and compares with no permissions at all: the file may not be
    // run by its owner nor read by the group or others.
    EXPECT_EQ(stored.permissions() & (QFileDevice::ExeOwner | QFileDevice::ReadOther | QFileDevice::ReadGroup),
              QFileDevice::Permissions());
    const QFileInfo folder(QFileInfo(file).absolutePath());
    // The file has to lie in a folder of its own, not directly in the shared temporary folder.
    // That folder is closed to group and others as well.
    EXPECT_NE(QDir::cleanPath(folder.absoluteFilePath()), QDir::cleanPath(GetTempFolder()));
    EXPECT_EQ(folder.permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup | QFileDevice::ExeOther),
              QFileDevice::Permissions());
    // Some systems refuse to delete a file that is still open.
    stored.close();
    QFile::remove(file);

    // By name: the project's document is found although an object was named; a missing one is reported.
    EXPECT_TRUE(Database->DOCUMENTS_ShowDocument(QStringLiteral("ABC1230001BOH000"), QStringLiteral("report"), true)
                    .contains(QStringLiteral("Name=report")));
    QFile::remove(FileOf(Database->DOCUMENTS_ShowDocument(QString(), QString::number(id), true)));
    // A name that neither the object nor the project has is an error, not an empty answer.
    EXPECT_EQ(ErrorOf([&] {
                  Database->DOCUMENTS_ShowDocument(QStringLiteral("ABC1230001BOH000"), QStringLiteral("Missing"), true);
              }),
              1370);
}

TEST_P(DocumentDisplayTest, ATypeThatIsNoPlainExtensionWritesNothing) {
    // The type becomes the file's extension. Joined unchecked to a path, this one would climb two
    // folders up and write a file named x.
    auto item = Document(QStringLiteral("Escape"), QStringLiteral("/../../x"), QByteArray("payload"));
    // Storing such a type is accepted. The refusal comes when a file is to be made from it.
    Database->DOCUMENTS_AddDocument(*item, true);
    const QStringList before = QDir(GetTempFolder()).entryList(QDir::Files);
    EXPECT_EQ(ErrorOf([&] { Database->DOCUMENTS_ADCPrepareOLE(*item, true); }), 2885);
    // The listing is the same as before the call, so the type is refused before anything is
    // written. The list of temporary files is empty for the same reason.
    EXPECT_EQ(QDir(GetTempFolder()).entryList(QDir::Files), before);
    EXPECT_EQ(TempFiles->Count(), 0);
    EXPECT_FALSE(QFileInfo::exists(GetTempFolder() + QStringLiteral("../x")));
}

TEST_P(DocumentDisplayTest, TheHandlerDecidesWhetherATemporaryFileStays) {
    const int id = Add(QStringLiteral("Photo"), QStringLiteral("PNG"), QByteArray("png bytes"));
    QStringList handed;
    bool answer = false;
    // The handler captures handed and answer by reference, so changing answer later changes what
    // it returns. It must be removed before these locals go out of scope.
    QuarvoUIBridge().UIOnDisplayDocument = [&](const QString& AFileName, TQ_Quarvo*) {
        handed << AFileName;
        return answer;
    };
    const std::unique_ptr<TQClass_DocumentItem> item = Database->DOCUMENTS_ReadDocumentItem(id);
    Database->DOCUMENTS_DisplayDocument(item.get());
    ASSERT_EQ(handed.size(), 1);
    // The handler returned false, so the file is deleted at once and is not entered for later
    // removal.
    EXPECT_FALSE(QFileInfo::exists(handed[0]));
    EXPECT_EQ(TempFiles->Count(), 0);

    answer = true;
    Database->DOCUMENTS_DisplayDocument(item.get());
    ASSERT_EQ(handed.size(), 2);
    // With true the file stays for whoever shows it and is entered in the list, which TearDown
    // works through.
    EXPECT_TRUE(QFileInfo::exists(handed[1]));
    EXPECT_EQ(TempFiles->Count(), 1);

    // Addresses: only web and mail addresses reach the desktop.
    for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "/etc/passwd", "https://example.org/a",
                                "mailto:site@example.org"}) {
        auto link = CreateRoot<TQClass_DocumentItem>();
        link->SetADC_TYPE(QStringLiteral("URL"));
        link->SetADC_FILE(QString::fromUtf8(address));
        // Emptied for each address, so the check below sees only what this one handed over.
        handed.clear();
        const int error = ErrorOf([&] { Database->DOCUMENTS_DisplayDocument(link.get()); });
        // Of the five addresses the last two should pass. The file address, the script and the
        // bare path should end with error 2861 without reaching the handler.
        const bool web = QByteArray(address).startsWith("https") || QByteArray(address).startsWith("mailto");
        EXPECT_EQ(error, web ? 0 : 2861) << address;
        EXPECT_EQ(handed, web ? QStringList{QString::fromUtf8(address)} : QStringList()) << address;
        // A refused address leaves an explanation in ADC_PRDATA besides raising the error, and an
        // accepted one leaves none.
        EXPECT_EQ(dynamic_cast<const TADCInfo*>(link->ADC_PRDATA.get()) != nullptr, !web) << address;
    }
    QuarvoUIBridge().UIOnDisplayDocument = nullptr;
}

TEST_P(DocumentDisplayTest, ACopyKeepsTheStoredBytesAndDate) {
    const QByteArray content("layer log");
    const int id = Add(QStringLiteral("Log"), QStringLiteral("TXT"), content);
    const std::unique_ptr<TQClass_DocumentItem> item = Database->DOCUMENTS_ReadDocumentItem(id);
    QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("copy.txt"));
    Database->DOCUMENTS_SaveAs(*item, target);
    QFile copy(target);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), content);
    // The saved file carries the document's own date from Document, not the time of saving.
    EXPECT_EQ(QFileInfo(target).lastModified(), QDateTime(QDate(2026, 3, 4), QTime(9, 7)));

    auto linked = CreateRoot<TQClass_DocumentItem>();
    linked->SetADC_TYPE(QStringLiteral("PDF"));
    linked->SetADC_FILE(folder.filePath(QStringLiteral("missing.pdf")));
    // This document refers to a file outside the database that does not exist. The call must fail
    // before it creates the target, so no empty copy is left behind.
    EXPECT_EQ(ErrorOf([&] { Database->DOCUMENTS_SaveAs(*linked, folder.filePath(QStringLiteral("b.pdf"))); }), 1632);
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("b.pdf"))));
}

TEST_P(DocumentDisplayTest, PreparationGivesAPictureOrTellsWhyThereIsNone) {
    // Width and height differ, so swapped sides would be noticed when the decoded size is
    // compared.
    QImage image(7, 5, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(image.save(&buffer, "PNG"));

    // Stores the content, reads the item back and prepares it. The returned item owns the result
    // in ADC_PRDATA.
    const auto prepared = [&](const QString& AType, const QByteArray& AContent, TADC_PrepareOptions AOptions) {
        std::unique_ptr<TQClass_DocumentItem> item =
            Database->DOCUMENTS_ReadDocumentItem(Add(QStringLiteral("Doc ") + AType, AType, AContent));
        Database->DOCUMENTS_ADCPrepare(*item, AOptions);
        return item;
    };
    // The cast is null when ADC_PRDATA is empty or holds a picture or graphic. The placeholder
    // text then makes a failed comparison readable.
    const auto infoOf = [](const TQClass_DocumentItem& AItem) {
        const auto* info = dynamic_cast<const TADCInfo*>(AItem.ADC_PRDATA.get());
        return info ? info->ADC_Info : QStringLiteral("<no information>");
    };

    const auto picture = prepared(QStringLiteral("PNG"), png, {});
    const auto* container = dynamic_cast<const TSJPGImage*>(picture->ADC_PRDATA.get());
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->Image().size(), QSize(7, 5));
    EXPECT_EQ(container->Type(), TQuarvoImageFormat::qifmt_png);
    // bytes that are no picture: the container's error below the preparation's
    const auto broken = prepared(QStringLiteral("PNG"), QByteArray("no picture at all"), {});
    // The explanation joins two messages. It starts with the preparation's, naming the document
    // and its id, and the picture container's reason follows. The message number kept is that of
    // the first.
    EXPECT_TRUE(infoOf(*broken).contains(GetTextFmt(2816, {QStringLiteral("PNG")}))) << infoOf(*broken).toStdString();
    EXPECT_TRUE(infoOf(*broken).startsWith(GetTextFmt(2859, {broken->ADC_NAME(), broken->ADC_ID()})));
    EXPECT_EQ(dynamic_cast<const TADCInfo*>(broken->ADC_PRDATA.get())->ADC_MsgID, 2859);

    // Pairs a type with the number of the text that names the function it would need. That text
    // and the type's name together make up the expected message.
    struct Case {
        const char* Type;
        int FunctionText;
    };
    for (const Case& c : {Case{"RTF", 2890}, Case{"QLL", 2315}, Case{"EMF", 2890}}) {
        const auto item = prepared(QString::fromLatin1(c.Type), QByteArray("{\\rtf1 text}"), {});
        EXPECT_EQ(infoOf(*item), GetTextFmt(2861, {item->GetDocumentTypeName(), GetText(quint16(c.FunctionText))}))
            << c.Type;
        const auto* info = dynamic_cast<const TADCInfo*>(item->ADC_PRDATA.get());
        ASSERT_NE(info, nullptr) << c.Type;
        EXPECT_EQ(info->ADC_MsgID, 2861) << c.Type;
    }

    // A map is loaded only for the graphics display.
    const auto map = prepared(QStringLiteral("QGM"), QByteArray("map stream"), {});
    // With no options set nothing is prepared, but the data is loaded, so a caller can still work
    // with the raw stream.
    EXPECT_EQ(map->ADC_PRDATA, nullptr);
    ASSERT_NE(map->ADC_DATA, nullptr);
    EXPECT_EQ(map->ADC_DATA->Bytes(), QByteArray("map stream"));

    // A stored layout becomes a graphic document; a damaged one tells why there is none.
    auto layout = CreateRoot<TQClass_Graphic>();
    layout->SetIsLayout(true);
    layout->SetDescription(QStringLiteral("Archived sheet"));
    TQuarvoStream layoutBytes;
    layout->SaveQuarvoClassToStream(layoutBytes);
    // Saved and loaded through the archive, the layout must come back as a TQClass_Graphic. If
    // not, the failed check prints the explanation instead.
    const auto stored = prepared(QStringLiteral("QLO"), layoutBytes.Bytes(), {});
    const auto* document = dynamic_cast<const TQClass_Graphic*>(stored->ADC_PRDATA.get());
    ASSERT_NE(document, nullptr) << infoOf(*stored).toStdString();
    EXPECT_TRUE(document->IsLayout());
    EXPECT_EQ(document->Description(), QStringLiteral("Archived sheet"));

    const auto graphic = prepared(QStringLiteral("QLO"), QByteArray("graphic stream"), {});
    const QStringList lines = infoOf(*graphic).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // Checked before the lines are indexed: the first names the document, the second gives the
    // reason.
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[0], GetTextFmt(2859, {QStringLiteral("Doc QLO"), graphic->ADC_ID()}));
    EXPECT_EQ(lines[1], GetText(1631));
    auto raised = Database->DOCUMENTS_ReadDocumentItem(graphic->ADC_ID());
    // The same damaged document on a fresh item. With AdcPo_RaiseException the error reaches the
    // caller, and the explanation is still left in the item.
    EXPECT_EQ(ErrorOf([&] { Database->DOCUMENTS_ADCPrepare(*raised, {TADC_PrepareOption::AdcPo_RaiseException}); }),
              1633);
    EXPECT_NE(dynamic_cast<const TADCInfo*>(raised->ADC_PRDATA.get()), nullptr);
}

TEST_P(DocumentDisplayTest, LinksAndBoreholeImagesNeedTheDescriptionType) {
    auto set = CreateRoot<TQClass_DocumentsOfObject>();
    set->PRJID = QStringLiteral("DBDEF");
    set->INVID = QStringLiteral("DATABASE");
    // Tried before the type exists: a link needs a description row, so an unknown description type
    // is refused with 8522.
    EXPECT_EQ(ErrorOf([&] {
                  Database->DOCUMENTS_InsertLink(*set, QStringLiteral("https://example.org/map"),
                                                 QStringLiteral("AD_DOC"), true);
              }),
              8522);

    TQClass_ObjectTypeDefinitions& definitions = *Database->ObjectTypeDefinitions();
    auto* type = definitions.ObjectTypes()->AddClassToCollection<TQClass_ObjectType>();
    type->SetDescriptor(QStringLiteral("AD_DOC"));
    TQClass_TableStructure* structure = definitions.AddCoreTableStructure(QStringLiteral("ADDOC"));
    structure->GetDescription()->SetTab_Type(33);
    // The depths stand third and fourth, where the archive writes a document's depth range.
    for (const char* field : {"ADC_ID", "NOTE", "DEPTHFROM", "DEPTHTO", "ANGLE", "PIXTOP", "VYRADISOPT"}) {
        // NOTE and VYRADISOPT start with N and V and become text, the others numbers, of which the
        // two depth fields have two decimals. Counted from 0, ANGLE is field 4, PIXTOP field 5 and
        // VYRADISOPT field 6.
        const bool text = field[0] == 'V' || field[0] == 'N';
        structure->GetFieldDefs()->AddField(QLatin1String(field), QLatin1String(text ? "C" : "N"), 10,
                                            field[0] == 'D' ? 2 : 0);
    }
    type->AddCoreTableDescriptor(QStringLiteral("ADDOC"));

    const std::unique_ptr<TQClass_DocumentItem> link =
        Database->DOCUMENTS_InsertLink(*set, QStringLiteral("https://example.org/map"), QStringLiteral("AD_DOC"), true);
    ASSERT_NE(link, nullptr);
    // A new set is read from the database, so the document and its place in the tree are checked
    // as stored.
    auto reread = CreateRoot<TQClass_DocumentsOfObject>();
    reread->PRJID = QStringLiteral("DBDEF");
    reread->INVID = QStringLiteral("DATABASE");
    Database->DOCUMENTS_ReadDocumentsOfObject(*reread);
    ASSERT_EQ(reread->GetDocumentItems()->Count(), 1);
    EXPECT_EQ(reread->GetDocumentItems()->Item(0)->ADC_TYPE(), QStringLiteral("URL"));
    // The link was filed without naming a folder. It is expected in the one called by text 8161
    // below the root, as its only entry.
    const TQClass_DocumentStructureNode* folder =
        reread->GetDocumentStructure()->GetRootNode()->FindChildFolder(GetText(8161));
    ASSERT_NE(folder, nullptr);
    ASSERT_EQ(folder->ChildCount(), 1);
    EXPECT_EQ(folder->ChildNode(0)->DocumentID(), link->ADC_ID());

    // Borehole images: depths and pixel positions from the description row; equal depths drop out.
    auto items = CreateRoot<TQClass_DocumentItems>();
    // Core 1 covers 1.5 to 3.25. Core 2 has equal ends, an empty range, and should be dropped.
    for (const auto& [name, top, bottom] : {std::tuple{"Core 1", 1.5, 3.25}, std::tuple{"Core 2", 0.0, 0.0}}) {
        auto image = Document(QString::fromLatin1(name), QStringLiteral("JPG"), QByteArray("jpg"));
        image->SetADC_DESC(QStringLiteral("AD_DOC"));
        image->ADC_DepthInfo = std::make_unique<TADC_DepthInfo>(TADC_DepthInfo{top, bottom});
        Database->DOCUMENTS_AddDocument(*image, true);
        // The row is loaded before it is changed, so the update below writes back the depths that
        // the add stored and does not lose them.
        Database->DOCUMENTS_LoadDocumentDescription(*image);
        // Index 4 is ANGLE and index 5 PIXTOP, following the field list above.
        image->ADC_DESCRecord->SetValueInt(4, 12);
        image->ADC_DESCRecord->SetValueInt(5, 40);
        Database->DOCUMENTS_HandleDescription(TExeCmdAction::tecmd_update, *image);
        // The list takes ownership, so image may not be used after this.
        items->ReInsertObject(std::move(image));
    }
    auto unrelated = Document(QStringLiteral("Plan"), QStringLiteral("PDF"), QByteArray("pdf"));
    Database->DOCUMENTS_AddDocument(*unrelated, true);
    items->ReInsertObject(std::move(unrelated));
    Database->DOCUMENTS_LoadBoreholeImageDescriptions(*items, QString());
    // The call filters the list it is given. Of three items Core 1 remains: Core 2 has no depth
    // range and Plan has no description type.
    ASSERT_EQ(items->Count(), 1);
    const TQClass_DocumentItem& core = *items->Item(0);
    EXPECT_EQ(core.ADC_NAME(), QStringLiteral("Core 1"));
    ASSERT_NE(core.ADC_PicLogInfo, nullptr);
    EXPECT_DOUBLE_EQ(core.ADC_PicLogInfo->DepthTop, 1.5);
    EXPECT_DOUBLE_EQ(core.ADC_PicLogInfo->DepthBottom, 3.25);
    EXPECT_EQ(core.ADC_PicLogInfo->Angle, 12);
    EXPECT_EQ(core.ADC_PicLogInfo->PixTop, 40);

    // Map display options live in the same row.
    Database->DOCUMENTS_SetVYRADocInfo(*items->Item(0), QStringLiteral("scale=500"));
    // Read afresh by its id, so the options must come from the stored row and not from the item
    // they were set on.
    auto again = Database->DOCUMENTS_ReadDocumentItem(core.ADC_ID());
    EXPECT_EQ(Database->DOCUMENTS_GetVYRADocInfo(*again), QStringLiteral("scale=500"));
}

TEST_P(DocumentDisplayTest, BoreholeImageDepthsComeInTheUnitOfTheUnitSystem) {
    const QString usCustomary = USCustomaryUnitSystem;
    // The units have to be known before depths can be converted from metres to feet.
    InstallMetreFootUnits();

    TQClass_ObjectTypeDefinitions& definitions = *Database->ObjectTypeDefinitions();
    auto* type = definitions.ObjectTypes()->AddClassToCollection<TQClass_ObjectType>();
    type->SetDescriptor(QStringLiteral("AD_IMG"));
    TQClass_TableStructure* structure = definitions.AddCoreTableStructure(QStringLiteral("ADIMG"));
    structure->GetDescription()->SetTab_Type(33);
    for (const char* field : {"ADC_ID", "NOTE", "DEPTHTOP", "DEPTHBOT"}) {
        // The depths need three decimals here. Rounded to two, 3.048 m would be stored as 3.05 and
        // come back as about 10.007 ft instead of 10.
        TQClass_FieldDef* def = structure->GetFieldDefs()->AddField(QLatin1String(field),
                                                                    QLatin1String(field[0] == 'N' ? "C" : "N"), 10,
                                                                    field[0] == 'D' ? 3 : 0);
        if (field[0] != 'D') continue;
        // The field's unit is that of the stored value. The parameter view below names feet as the
        // unit for the US customary system, so the conversion happens on loading and the row stays
        // in metres.
        def->SetField_Unit(QStringLiteral("m"));
        auto* view = def->Field_ParameterViews()->AddClassToCollection<TQClass_ParameterView>();
        view->SetUnitSymbol(QStringLiteral("ft"));
        view->UnitSystems()->AddString(usCustomary);
    }
    type->AddCoreTableDescriptor(QStringLiteral("ADIMG"));

    // Each call stores a new document with the same depths, so the two results differ only by the
    // unit system asked for.
    const auto loaded = [&](const QString& AUnitSystem) {
        auto items = CreateRoot<TQClass_DocumentItems>();
        auto image = Document(QStringLiteral("Core"), QStringLiteral("JPG"), QByteArray("jpg"));
        image->SetADC_DESC(QStringLiteral("AD_IMG"));
        image->ADC_DepthInfo = std::make_unique<TADC_DepthInfo>(TADC_DepthInfo{1.0, 3.048});
        Database->DOCUMENTS_AddDocument(*image, true);
        items->ReInsertObject(std::move(image));
        Database->DOCUMENTS_LoadBoreholeImageDescriptions(*items, AUnitSystem);
        return items;
    };
    const auto metric = loaded(QString());
    ASSERT_EQ(metric->Count(), 1);
    // With an empty unit system the depths come back as stored, in metres.
    EXPECT_DOUBLE_EQ(metric->Item(0)->ADC_PicLogInfo->DepthTop, 1.0);
    EXPECT_DOUBLE_EQ(metric->Item(0)->ADC_PicLogInfo->DepthBottom, 3.048);
    const auto feet = loaded(usCustomary);
    ASSERT_EQ(feet->Count(), 1);
    // 1 m divided by 0.3048 gives about 3.28084 ft, and 3.048 m gives 10 ft. The first tolerance
    // is wider because the expected value is itself rounded.
    EXPECT_NEAR(feet->Item(0)->ADC_PicLogInfo->DepthTop, 3.28084, 1e-4);
    EXPECT_NEAR(feet->Item(0)->ADC_PicLogInfo->DepthBottom, 10.0, 1e-9);
}

QUARVO_INSTANTIATE_DATABASES(DocumentDisplayTest);

} // namespace

// A stored picture that would decode above the program's limit is refused with the container's error; one just
// below it is read.
class PictureContainerTest : public QuarvoTest {};

TEST_F(PictureContainerTest, PictureAboveTheDecodingLimitIsRefused) {
    // Decodes the picture straight through the container, without a database. An error from
    // LoadFromStream leaves the lambda, so the caller has to catch it.
    const auto load = [](const char* AName) {
        QFile file(QStringLiteral(QUARVO_SOURCE_DIR "/tests/fixtures/pictures/") + QLatin1String(AName));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << AName;
        TQuarvoStream stream(file.readAll());
        auto picture = std::make_unique<TSJPGImage>();
        picture->LoadFromStream(stream, TQuarvoImageFormat::qifmt_png);
        return picture;
    };
    // 25 million pixels take about 95 MiB at four bytes each. This shows that the limit does not
    // refuse large pictures below it.
    EXPECT_EQ(load("under-limit.png")->Image().size(), QSize(5000, 5000));
    try {
        load("over-limit.png");
        // Reached only when no exception came, so a picture that is accepted by mistake fails the
        // test.
        ADD_FAILURE() << "a picture above " << PictureDecodingLimitMB << " MB was read";
    } catch (const EQuarvoError& E) {
        // The refusal uses the same message as a PNG that cannot be decoded, so a caller cannot
        // tell the two apart by the text.
        EXPECT_EQ(E.Message, GetTextFmt(2816, {QStringLiteral("PNG")}));
    }
}
