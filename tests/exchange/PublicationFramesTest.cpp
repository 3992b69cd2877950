// The property frames of publications and of their SQL: which frame edits which object, that every control writes
// its property and the filling writes nothing, the icon of a publication, the run-time settings of save-data
// elements and the parameter-value frames by input kind.
#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "core/TQuarvoStream.h"
#include "core/TTQ_ValidInfo.h"
#include "exchange/TQClass_SQLParam.h"
#include "exchange/publications/TQClass_Publication.h"
#include "exchange/publications/TQClass_PublicationElement.h"
#include "exchange/publications/TQClass_PublicationMethod.h"
#include "exchange/publications/TQClass_SQLExecute.h"
#include "exchange/publications/TQFRM_Publication.h"
#include "exchange/publications/TQFRM_SQLCommand.h"
#include "platform/DateTime.h"
#include "platform/Exceptions.h"
#include "platform/StringList.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "support/PropertiesDialogRunner.h"
#include "support/QuarvoTest.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldValidate.h"
#include "ui/controls/QuarvoCxEdit.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/TQuarvoFrameClasses.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

// The tests store and read localized texts under this language. They expect text typed into a
// control to arrive under it, so the frames have to be working in English while a test runs.
constexpr auto English = TResourceLanguage::gstr_english;

// Each test builds an object with CreateRoot, puts its frame on it with FrameOn, then changes
// controls and reads the object back. No dialog waits for a user, since SetUp answers modal
// dialogs itself.
class PublicationFramesTest : public QuarvoTest {
protected:
    // The base set-up runs first, and the frames are registered before a test looks one up. The
    // handler stands in for running a modal dialog: it records the dialog and answers mrOk, so
    // code that reports a problem carries on at once.
    void SetUp() override {
        QuarvoTest::SetUp();
        RegisterProgramPropertyFrames();
        ExecModalHandler = [this](QDialog& D) {
            Messages << MessageRecord(D);
            return mrOk;
        };
    }
    // The order matters: SetupEdits fills the controls from the object, so the object has to be
    // set before it. Frames start at the same width of 400, which keeps heights comparable between
    // two of them. The frame has no parent and belongs to the caller. It works on AObject through
    // a plain pointer, so the tests declare the object first and it is destroyed after the frame.
    template <class F> std::unique_ptr<F> FrameOn(TQ_Quarvo* AObject) {
        auto frame = std::make_unique<F>(nullptr);
        frame->resize(400, frame->height());
        frame->SetPropertyClassObject(AObject, nullptr);
        frame->SetupEdits();
        return frame;
    }
    // Records of the dialogs met so far, in order. The list is not emptied within a test, so
    // comparing all of it also proves that no further dialog came up.
    QStringList Messages;
};

TEST_F(PublicationFramesTest, EachPublicationClassIsEditedByItsFrame) {
    // Keys are the class objects, not their names. Two of them, the run options of an SQL element
    // and the parameter definition, lead to the same frame class, so that frame has to cope with
    // both kinds of object.
    const std::pair<TQ_QuarvoClass, const char*> rows[] = {
        {TQClass_Publication::Class(), "TQFRM_Publication"},
        {TQClass_PublicationConfig::Class(), "TQFRM_PublicationConfig"},
        {TQClass_PublicationElementSQLExecute::Class(), "TQFRM_PublicationElementSQLExecute"},
        {TQClass_PublicationElementSaveData::Class(), "TQFRM_PublicationElementSaveData"},
        {TQClass_PublicationElementExportGroundDesc::Class(), "TQFRM_PublicationElementExportGroundDesc"},
        {TQClass_PublicationElementUnzipDataSequences::Class(), "TQFRM_PublicationElementUnzipDataSequences"},
        {TQClass_PublicationElementCloseDatabase::Class(), "TQFRM_PublicationElementCloseDatabase"},
        {TQClass_PublicationMethods::Class(), "TQFRM_PublicationMethods"},
        {TQClass_PublicationMethodUserConfig::Class(), "TQFRM_PublicationMethodUserConfig"},
        {TQFrame_PublicationElementSaveData_Options::Class(), "TQFRM_PublicationElementSaveData_Options"},
        {TQFrame_PublicationElementSQLExecute_Options::Class(), "TQFRM_SQLParamsDefValues"},
        {TQClass_SQLParamsDef::Class(), "TQFRM_SQLParamsDefValues"},
        {TQClass_SQLCommand::Class(), "TQFRM_SQLCommand"},
        {TQFrame_SQLParamValue::Class(), "TQFRM_SQLParamValue"},
        {TQClass_SQLParamEnumerationValue::Class(), "TQFRM_SQLParamEnumerationValue"},
    };
    for (const auto& [key, frame] : rows) {
        // A class without a registered frame gives null, which is turned into "none". The row then
        // fails with the name of its class and the loop goes on to the others.
        const TQ3PropertyFrameClass found = QuarvoFrameClasses().FindClassType(key);
        EXPECT_EQ(found ? found->Name : QStringLiteral("none"), QLatin1String(frame)) << key->Name.toStdString();
    }
}

TEST_F(PublicationFramesTest, ThePublicationAndAvailabilityFramesWriteEachControlAndNothingWhileFilling) {
    auto publication = CreateRoot<TQClass_Publication>();
    // The spaces around these values are the probe. A control writes its text trimmed, so if
    // filling the frame triggered a write, " Wells " would come back as "Wells" and the checks
    // after the frames are made would fail.
    publication->QOMNameLocalizeStrings()->SetString(English, QStringLiteral(" Wells "));
    publication->MethodHintLocalizeStrings()->SetString(English, QStringLiteral("Hint  "));
    publication->Config()->SetDatabaseConditions(QStringLiteral(" LOCTYPE=QVBORE "));
    publication->Config()->QOMClassIDs()->AddIDs({1113});
    auto frame = FrameOn<TQFRM_Publication>(publication.get());
    auto config = FrameOn<TQFRM_PublicationConfig>(publication->Config());
    EXPECT_EQ(publication->QOMNameLocalizeStrings()->GetString(English), QStringLiteral(" Wells "));
    EXPECT_EQ(publication->MethodHintLocalizeStrings()->GetString(English), QStringLiteral("Hint  "));
    EXPECT_EQ(publication->Config()->DatabaseConditions(), QStringLiteral(" LOCTYPE=QVBORE "));
    EXPECT_EQ(frame->LBQOMName->Caption(), GetText(7457) + QLatin1Char(':'));

    // Now the change comes through the control, and the same kind of padded text must arrive
    // trimmed: " Depths " becomes "Depths".
    frame->EDQOMName->setText(QStringLiteral(" Depths "));
    frame->MemoHint->setPlainText(QStringLiteral("Exports depths  "));
    EXPECT_EQ(publication->QOMNameLocalizeStrings()->GetString(English), QStringLiteral("Depths"));
    EXPECT_EQ(publication->MethodHintLocalizeStrings()->GetString(English), QStringLiteral("Exports depths"));

    // Each box stands for one number in the list of class IDs. Before the loop 1113 is the one
    // number of these six in the list, so its box starts checked and the other five start
    // unchecked.
    const std::pair<TQuarvoCheckBox*, quint32> boxes[] = {
        {config->CBDatabase, 1108}, {config->CBProject, 1109},       {config->CBObjectQuery, 1112},
        {config->CBObject, 1113},   {config->CBMespointQuery, 1114}, {config->CBMesPoint, 1115}};
    for (const auto& [box, number] : boxes) {
        EXPECT_EQ(box->isChecked(), number == 1113) << number;
        // Toggling tests both directions in one pass: for 1113 the box goes off and the number
        // must leave the list, for the other five it goes on and the number must appear.
        box->setChecked(!box->isChecked());
        EXPECT_EQ(publication->Config()->QOMClassIDs()->HasID(number), number != 1113) << number;
    }
    // After the loop 1108 is already in the list. Unchecking has to take it out and checking has
    // to append it again. A copy left behind at its earlier place would be found first, and its
    // index would not be that of the last entry.
    config->CBDatabase->setChecked(false);
    config->CBDatabase->setChecked(true);
    EXPECT_EQ(publication->Config()->QOMClassIDs()->IndexOfID(1108), publication->Config()->QOMClassIDs()->Count() - 1)
        << "checked once more, the number is in the list once";
    config->MemoConditions->setPlainText(QStringLiteral("  PRJID=A  "));
    EXPECT_EQ(publication->Config()->DatabaseConditions(), QStringLiteral("PRJID=A"));
    // Help mode puts a sample condition into the memo. That changes the control's text just as
    // typing does, yet it must not reach the object, which keeps "PRJID=A".
    config->SetHelpCtrlClassMode(true);
    EXPECT_EQ(config->MemoConditions->toPlainText(), QStringLiteral("LOCTYPE=ENISOBOR"));
    EXPECT_EQ(publication->Config()->DatabaseConditions(), QStringLiteral("PRJID=A"));
}

TEST_F(PublicationFramesTest, AnIconIsTakenOnlyAt48PixelsAndStoredAsThePictureWrittenAgain) {
    QTemporaryDir folder;
    // Writes a red square picture and returns its path. Name and format are separate arguments, so
    // a file can carry a .png name and hold something else. The comment text and the explicit
    // quality give the file bytes that a plain PNG encoding of the same pixels does not have,
    // which the comparison with the stored icon relies on.
    const auto write = [&](const QString& AName, int ASize, const char* AFormat = "PNG") {
        QImage image(ASize, ASize, QImage::Format_ARGB32);
        image.fill(Qt::red);
        QImageWriter writer(folder.filePath(AName), AFormat);
        writer.setText(QStringLiteral("Comment"), QStringLiteral("written by another program"));
        writer.setQuality(0);
        EXPECT_TRUE(writer.write(image));
        return folder.filePath(AName);
    };
    auto publication = CreateRoot<TQClass_Publication>();
    auto frame = FrameOn<TQFRM_Publication>(publication.get());

    // A readable PNG of the wrong size is refused with a message and false, whereas content that
    // is not a PNG raises an exception. In both cases the stored icon stays empty.
    EXPECT_FALSE(frame->LoadSymbolFromFile(write(QStringLiteral("small.png"), 32)));
    EXPECT_EQ(Messages, (QStringList{GetText(2256) + QLatin1Char('|') + GetText(2271)}));
    EXPECT_EQ(publication->MethodIconDataNeeded()->Size(), 0);

    QFile notAnImage(folder.filePath(QStringLiteral("text.png")));
    ASSERT_TRUE(notAnImage.open(QIODevice::WriteOnly));
    notAnImage.write("no picture");
    notAnImage.close();
    EXPECT_THROW(frame->LoadSymbolFromFile(notAnImage.fileName()), Exception);
    EXPECT_EQ(publication->MethodIconDataNeeded()->Size(), 0);
    // a picture of another format is no icon, whatever its name says
    QStringList others{QStringLiteral("bmp")};
    // Qt reads and writes BMP itself, but JPEG comes from an image plugin that an installation may
    // lack, so it is tried just where it can be written.
    if (QImageWriter::supportedImageFormats().contains("jpeg")) others << QStringLiteral("jpeg");
    for (const QString& format : others) {
        SCOPED_TRACE(format.toStdString());
        // The size is the accepted 48 pixels and the name ends in .png, which leaves the format of
        // the content as the reason for the refusal.
        const QString named = write(format + QStringLiteral(".png"), 48, format.toLatin1().constData());
        EXPECT_THROW(frame->LoadSymbolFromFile(named), Exception);
        EXPECT_EQ(publication->MethodIconDataNeeded()->Size(), 0);
    }

    const QString icon = write(QStringLiteral("icon.png"), 48);
    EXPECT_TRUE(frame->LoadSymbolFromFile(icon));
    QFile file(icon);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray stored = publication->MethodIconDataNeeded()->Bytes();
    EXPECT_NE(stored, file.readAll()) << "the picture is written again, without the file's own chunks";
    QImage read;
    // Naming the format makes the load fail unless the stored bytes really are a PNG. Size and
    // colour then show that the picture itself survived being written again.
    ASSERT_TRUE(read.loadFromData(stored, "PNG"));
    EXPECT_EQ(read.size(), QSize(48, 48));
    EXPECT_EQ(read.pixelColor(10, 10), QColor(Qt::red));
    frame->BTRemSymbol->click();
    EXPECT_EQ(publication->MethodIconDataNeeded()->Size(), 0);
}

TEST_F(PublicationFramesTest, TheElementFramesWriteEachControl) {
    auto publication = CreateRoot<TQClass_Publication>();
    auto* sql = publication->Elements()->AddClassToCollection<TQClass_PublicationElementSQLExecute>();
    // Padded values again, as in the publication test: they have to survive the making of the
    // frame and are trimmed once the control is edited.
    sql->SetName(QStringLiteral(" padded "));
    sql->SQLExecute()->SetDescription(QStringLiteral("text  "));
    auto sqlFrame = FrameOn<TQFRM_PublicationElementSQLExecute>(sql);
    EXPECT_EQ(sql->Name(), QStringLiteral(" padded "));
    EXPECT_EQ(sql->SQLExecute()->Description(), QStringLiteral("text  "));
    sqlFrame->EDName->setText(QStringLiteral(" Select "));
    sqlFrame->MemoDescription->setPlainText(QStringLiteral("layers  "));
    sqlFrame->CBActive->setChecked(false);
    sqlFrame->CBIgnoreSQLE->setChecked(true);
    sqlFrame->CBChilds->setChecked(true);
    sqlFrame->CBSelectData->setChecked(true);
    EXPECT_EQ(sql->Name(), QStringLiteral("Select"));
    EXPECT_EQ(sql->SQLExecute()->Description(), QStringLiteral("layers"));
    EXPECT_FALSE(sql->Active());
    EXPECT_TRUE(sql->SQLExecute()->IgnoreSQLError());
    EXPECT_TRUE(sql->ProceedChilds());
    EXPECT_TRUE(sql->SelectData());

    auto* save = publication->Elements()->AddClassToCollection<TQClass_PublicationElementSaveData>();
    save->SetName(QStringLiteral(" padded "));
    // The object counts worksheets from 0 and the control from 1, so a stored 2 is shown as 3, and
    // entering 1 further down stores 0.
    save->SetExportWorksheetIndex(2);
    auto saveFrame = FrameOn<TQFRM_PublicationElementSaveData>(save);
    EXPECT_EQ(save->Name(), QStringLiteral(" padded "));
    EXPECT_EQ(saveFrame->EDWSIndex->IntValue(), 3);
    EXPECT_EQ(saveFrame->CBFormat->count(), 4);
    EXPECT_EQ(saveFrame->CBHeaderType->count(), 6);
    EXPECT_FALSE(saveFrame->CBFileNameEnh->isEnabled()) << "no file name configured";
    // The choice of a file name addition makes sense only with a file name. Its box follows the
    // edit at once: typing a name enables it, and clearing the edit at the end disables it again.
    saveFrame->EDFileName->setText(QStringLiteral(" /tmp/wells.xlsx "));
    EXPECT_EQ(save->ExportFileName(), QStringLiteral("/tmp/wells.xlsx"));
    EXPECT_TRUE(saveFrame->CBFileNameEnh->isEnabled());
    // The positions chosen here stand for enumeration values: format 2 is CSV, heading type 1 is
    // the short name and addition 2 is date and time. A changed order of the entries would store
    // other values, which the checks below would show.
    saveFrame->CBFormat->setCurrentIndex(2);
    saveFrame->CBHeaderType->setCurrentIndex(1);
    saveFrame->CBFileNameEnh->setCurrentIndex(2);
    saveFrame->EDExcelWSName->setText(QStringLiteral(" Wells "));
    saveFrame->EDWSIndex->SetIntValue(1);
    saveFrame->CBExcelAppend->setChecked(true);
    EXPECT_EQ(save->ExportFormat(), TExportFileFormat::meff_CSV);
    EXPECT_EQ(save->ExportHeaderType(), TExportHeaderType::meh_Shortname);
    EXPECT_EQ(save->ExportFileNameEnhancement(), TExportFileNameEnhancement::mefne_DateTime);
    EXPECT_EQ(save->ExportWorksheetName(), QStringLiteral("Wells"));
    EXPECT_EQ(save->ExportWorksheetIndex(), 0) << "the first worksheet is shown as 1";
    EXPECT_TRUE(save->ExcelAppend());
    saveFrame->EDFileName->clear();
    EXPECT_FALSE(saveFrame->CBFileNameEnh->isEnabled());

    auto* ground = publication->Elements()->AddClassToCollection<TQClass_PublicationElementExportGroundDesc>();
    // A macro missing from the list cannot be selected, so the box falls back to its first entry.
    // That fallback is for display and must not overwrite the macro in the object.
    ground->SetDescriptionTypeMacro(QStringLiteral("NOSUCH"));
    auto groundFrame = FrameOn<TQFRM_PublicationElementExportGroundDesc>(ground);
    EXPECT_EQ(groundFrame->ddl_DescriptionTypes->currentText(), GetText(2665)) << "an unknown macro shows the first entry";
    EXPECT_EQ(ground->DescriptionTypeMacro(), QStringLiteral("NOSUCH"));

    auto methods = CreateRoot<TQClass_PublicationMethods>();
    auto methodsFrame = FrameOn<TQFRM_PublicationMethods>(methods.get());
    EXPECT_EQ(methodsFrame->LBHint->Caption(), GetText(2458));
    methods->AddClassToCollection<TQClass_PublicationMethodUserConfig>();
    // The hint depends on whether the list holds a method. Filling the frame a second time makes
    // it look at the object again after the method was added.
    methodsFrame->SetupEdits();
    EXPECT_EQ(methodsFrame->LBHint->Caption(), GetText(2278));
}

// The settings of a run: the hint, the parameters and the run-time settings of the active elements; a save-data
// element after an earlier active one that appends to its workbook shows no file box.
TEST_F(PublicationFramesTest, TheRunSettingsStackTheFramesOfParametersAndActiveElements) {
    auto methods = CreateRoot<TQClass_PublicationMethods>();
    auto* method = methods->AddClassToCollection<TQClass_PublicationMethodUserConfig>();
    method->SetMethodHint(QStringLiteral("Exports the wells"));
    {
        // The block destroys this frame before the publication gets its parameters and elements,
        // so the frame made later is built from the finished configuration.
        auto bare = FrameOn<TQFRM_PublicationMethodUserConfig>(method);
        EXPECT_TRUE(bare->SubFrames().empty()) << "only the hint";
        EXPECT_EQ(bare->HintPanel->Caption(), QStringLiteral("Exports the wells"));
    }
    TQClass_Publication* publication = method->PublicationConfig();
    publication->SQLParamsDef()->SQLParams()->AddParam(TSQLParamType::SQLParamType_String, QStringLiteral("KIND"));
    TQClass_PublicationElements* elements = publication->Elements();
    // An inactive element gets no frame, and it must not count as the earlier element to whose
    // workbook a later one appends.
    auto* inactive = elements->AddClassToCollection<TQClass_PublicationElementSaveData>();
    inactive->SetActive(false);
    auto* first = elements->AddClassToCollection<TQClass_PublicationElementSaveData>();
    first->SetExcelAppend(true);
    auto* appending = elements->AddClassToCollection<TQClass_PublicationElementSaveData>();
    appending->SetExcelAppend(true);
    auto* configured = elements->AddClassToCollection<TQClass_PublicationElementSaveData>();
    // With a file name and a format already configured, this element leaves the user neither of
    // them to choose.
    configured->ExportFileNameLocalizeStrings()->SetString(English, QStringLiteral("/tmp/out/wells.csv"));
    configured->SetExportFormat(TExportFileFormat::meff_CSV);
    elements->AddClassToCollection<TQClass_PublicationElementCloseDatabase>();
    // Called after the elements are complete and before the frame is made, as the preparation for
    // the run settings.
    method->BeforeCreateUserUI();

    auto frame = FrameOn<TQFRM_PublicationMethodUserConfig>(method);
    QStringList names;
    for (const TQ3PropertyFrame* sub : frame->SubFrames()) names << sub->objectName();
    // Names carry a number with gaps, not the position in the list. SubFrame0 belongs to the
    // parameters and an element at index i has i + 1: the inactive one at 0 would be SubFrame1 and
    // is left out, the next three give 2, 3 and 4, and the closing element at 4 adds none.
    EXPECT_EQ(names, (QStringList{QStringLiteral("SubFrame0"), QStringLiteral("SubFrame2"), QStringLiteral("SubFrame3"),
                                  QStringLiteral("SubFrame4")}));
    ASSERT_EQ(frame->SubFrames().size(), 4u);
    // AIndex is the position in SubFrames, not the number in the name, so 0 is the parameter frame
    // and the save-data frames are 1 to 3. The cast gives null for a frame of another class, which
    // the assertion below rules out before the pointers are used.
    const auto options = [&](size_t AIndex) {
        return dynamic_cast<TQFRM_PublicationElementSaveData_Options*>(frame->SubFrames()[AIndex]);
    };
    ASSERT_TRUE(options(1) && options(2) && options(3));
    // The frames are never shown, so isVisible would be false for everything. For a child widget
    // isHidden tells whether it was hidden explicitly, which is the question here.
    EXPECT_FALSE(options(1)->GB_File->isHidden()) << "the first active save-data element";
    EXPECT_TRUE(options(2)->GB_File->isHidden()) << "appends to the workbook of the first";
    EXPECT_FALSE(options(3)->GB_File->isHidden());
    EXPECT_FALSE(options(3)->EDFile->isEnabled());
    EXPECT_EQ(options(3)->EDFile->text(), QStringLiteral("/tmp/out/wells.csv"));
    EXPECT_TRUE(options(3)->GB_Format->isHidden()) << "the format is configured";
    EXPECT_FALSE(options(1)->GB_Format->isHidden());
    // A hidden group must also give up its space; otherwise the stacked frames would have an empty
    // gap.
    EXPECT_LT(options(2)->height(), options(1)->height());

    options(1)->EDFile->setText(QStringLiteral("/tmp/chosen.xlsx"));
    EXPECT_EQ(first->UserFileName(), QStringLiteral("/tmp/chosen.xlsx"));
    // The order of the two steps is needed: the file has to be chosen first so that the change to
    // CSV has something to empty. The old name ends in .xlsx and no longer fits, so both the
    // object and the edit lose it.
    options(1)->CBFormat->setCurrentIndex(2);
    EXPECT_EQ(first->UserFormat(), TExportFileFormat::meff_CSV);
    EXPECT_TRUE(first->UserFileName().isEmpty()) << "a new format empties a chosen file";
    EXPECT_TRUE(options(1)->EDFile->text().isEmpty());
    options(1)->CBHeaderType->setCurrentIndex(0);
    EXPECT_EQ(first->UserHeaderType(), TExportHeaderType::meh_None);
    options(1)->CBFormat->setCurrentIndex(1);
    EXPECT_FALSE(options(1)->CBHeaderType->isEnabled()) << "no headings for an Access table";
}

TEST_F(PublicationFramesTest, TheCommandFrameListsTheSystemsByPositionAndRefusesASecondStatementForOne) {
    auto commands = CreateRoot<TQClass_SQLCommands>();
    TQClass_SQLCommand* firebird = commands->AddCommand(TQDO_ProviderType::ProviderType_Firebird, QStringLiteral("SELECT 1"));
    auto frame = FrameOn<TQFRM_SQLCommand>(firebird);
    EXPECT_EQ(frame->CBProvider->count(), 8);
    // The box shows a position, not the enumeration value. Firebird is the last of the eight
    // entries, and position 0 is the unknown provider, which stands for a statement for all
    // databases.
    EXPECT_EQ(frame->CBProvider->currentIndex(), 7);
    EXPECT_TRUE(frame->FrameIsValid(false));
    frame->CBProvider->setCurrentIndex(0);
    EXPECT_EQ(firebird->ProviderType(), TQDO_ProviderType::ProviderType_Unknown);
    frame->MemoSQL->setPlainText(QStringLiteral("SELECT 2  \n"));
    EXPECT_EQ(firebird->SQL(), QStringLiteral("SELECT 2"));
    // The frame's own command is already at the unknown provider, so this one makes two for the
    // same system. It is added to the list directly, without touching the frame, so FrameIsValid
    // has to look at the other commands when it is called.
    commands->AddCommand(TQDO_ProviderType::ProviderType_Unknown, QStringLiteral("SELECT 3"));
    EXPECT_FALSE(frame->FrameIsValid(false)) << "a second statement for all databases";
}

TEST_F(PublicationFramesTest, AParameterValueShowsTheControlOfItsKindAndWritesItsValue) {
    auto params = CreateRoot<TQClass_SQLParams>();
    // One row of the table: the parameter type and input kind that go in, and the object name of
    // the control that has to come out. Title also becomes the parameter's hint and labels
    // failures.
    struct Case {
        const char* Title;
        TSQLParamType Type;
        TVAL_InpFldType Kind;
        const char* Control;
    };
    using enum TVAL_InpFldType;
    const Case cases[] = {
        {"date", TSQLParamType::SQLParamType_Date, TV_NoDict, "ED_DateEdit"},
        {"date and time", TSQLParamType::SQLParamType_DateTime, TV_NoDict, "ED_DateEdit"},
        {"list without code edit", TSQLParamType::SQLParamType_String, TVKK_NoEditC, "ED_DropDown"},
        {"list by long text", TSQLParamType::SQLParamType_String, TVKK_NoEditK, "ED_DropDown"},
        {"editable list", TSQLParamType::SQLParamType_String, TVKK_EditK, "ED_DropDown"},
        {"one code", TSQLParamType::SQLParamType_String, TVQK_Single, "ED_DictEdit"},
        {"several codes", TSQLParamType::SQLParamType_String, TVQK_Multi, "ED_DictEdit"},
        {"plain text", TSQLParamType::SQLParamType_String, TV_NoDict, "ED_TextEdit"},
    };
    for (const Case& c : cases) {
        // Each pass adds a further parameter under the same name "P". The frame works on the
        // object it is given, so the repeated name does no harm.
        TQClass_SQLParam* param = params->AddParam(c.Type, QStringLiteral("P"));
        param->HintTextLocalizeStrings()->SetString(English, QLatin1String(c.Title));
        TQClass_FieldDef* field = param->CreateInputFieldDef();
        if (c.Kind != TV_NoDict) {
            field->SetField_Dic(QStringLiteral("NOSUCHDIC"));
            // The input kind belongs to a dictionary field, so the dictionary is named first. It
            // does not exist, and the long texts are therefore put in by hand, after
            // PrepareValidationOptions and on the options read from the field.
            field->SetDictionaryInputType(c.Kind);
            field->PrepareValidationOptions();
            TStringList longs;
            longs.Add(QStringLiteral("Clay"));
            longs.Add(QStringLiteral("Sand"));
            field->ValidateOptions()->SetDictionaryLongItems(longs);
        }
        auto frame = FrameOn<TQFRM_SQLParamValue>(param);
        // An assertion and not an expectation, because the next lines use the pointer and would
        // crash on null.
        ASSERT_NE(frame->InputControl(), nullptr) << c.Title;
        EXPECT_EQ(frame->InputControl()->objectName(), QLatin1String(c.Control)) << c.Title;
        EXPECT_EQ(frame->LBHint->Caption(), QLatin1String(c.Title));
        EXPECT_TRUE(param->InputValue().isEmpty()) << c.Title << ": filling writes nothing";
        if (frame->InputControl() == frame->ED_DropDown) {
            EXPECT_EQ(frame->ED_DropDown->count(), 2) << c.Title;
            // With no dictionary behind the list there is no code to look up, so selecting the
            // second entry stores its long text, "Sand".
            frame->ED_DropDown->setCurrentIndex(1);
            EXPECT_EQ(param->InputValue(), QStringLiteral("Sand")) << c.Title << ": no dictionary to give a code";
        }
        if (frame->InputControl() == frame->ED_DictEdit) {
            // A field for several codes cannot be typed into, while one for a single code can.
            EXPECT_EQ(frame->ED_DictEdit->isReadOnly(), c.Kind == TVQK_Multi) << c.Title;
        }
        if (frame->InputControl() == frame->ED_DateEdit) {
            EXPECT_TRUE(frame->ED_DateEdit->text().isEmpty()) << c.Title;
            // The same moment is given to both date kinds. A date parameter drops the time and
            // stores 05.03.2024, a date and time parameter stores it down to the milliseconds.
            frame->ED_DateEdit->SetQuarvoDate(EncodeDate(2024, 3, 5) + EncodeTime(14, 7, 9, 0));
            EXPECT_EQ(param->InputValue(), c.Type == TSQLParamType::SQLParamType_Date
                                               ? QStringLiteral("05.03.2024")
                                               : QStringLiteral("05.03.2024 14:07:09:000"))
                << c.Title;
            TTQ_ValidInfo info;
            EXPECT_TRUE(param->ValidInputValue(info)) << c.Title << ": " << info.ErrorMessage.toStdString();
            // The way back: the text is put into the parameter and the frame is filled again. A
            // value without a time is accepted for both kinds and read as midnight of that day.
            param->SetInputValue(QStringLiteral("17.06.2023"));
            frame->SetupEdits();
            EXPECT_EQ(frame->ED_DateEdit->QuarvoDate(), EncodeDate(2023, 6, 17)) << c.Title;
        }
        if (frame->InputControl() == frame->ED_TextEdit) {
            // Unlike names and descriptions, a parameter value is stored with its spaces, since
            // they may matter to the statement it goes into.
            frame->ED_TextEdit->setText(QStringLiteral(" as typed "));
            EXPECT_EQ(param->InputValue(), QStringLiteral(" as typed "));
        }
    }
}

TEST_F(PublicationFramesTest, AParameterDefinitionStacksOneFramePerParameterAndTheGroupGrows) {
    auto definition = CreateRoot<TQClass_SQLParamsDef>();
    // The name also serves as the hint, so the caption of a frame tells which parameter it belongs
    // to.
    const auto add = [&](const QString& AName) {
        TQClass_SQLParam* param = definition->SQLParams()->AddParam(TSQLParamType::SQLParamType_String, AName);
        param->HintTextLocalizeStrings()->SetString(English, AName);
        param->CreateInputFieldDef();
    };
    add(QStringLiteral("A"));
    // The temporary frame is gone at the end of this statement; just its height is kept, as the
    // measure for a group with one parameter.
    const int one = FrameOn<TQFRM_SQLParamsDefValues>(definition.get())->height();
    add(QString());
    add(QStringLiteral("C"));
    auto frame = FrameOn<TQFRM_SQLParamsDefValues>(definition.get());
    QStringList order;
    // The object name gives the position and the caption the parameter, so one list proves order,
    // number and assignment together. The cast is unchecked and relies on the parameter frames
    // being TQFRM_SQLParamValue.
    for (const TQ3PropertyFrame* sub : frame->ParamFrames())
        order << sub->objectName() + QLatin1Char('=') +
                     static_cast<const TQFRM_SQLParamValue*>(sub)->LBHint->Caption();
    EXPECT_EQ(order, (QStringList{QStringLiteral("SubFrame0=A"), QStringLiteral("SubFrame1="), QStringLiteral("SubFrame2=C")}))
        << "a parameter without a name gets its frame too";
    // Three parameters must need more than the height for one plus one further parameter frame, so
    // a group that grew by a single frame would fail here.
    EXPECT_GT(frame->height(), one + frame->ParamFrames()[1]->height());
    EXPECT_EQ(frame->GBParams->title(), GetText(5209));

    auto unrelated = CreateRoot<TQClass_SQLCommand>();
    // An object that has no parameters to offer gives an empty frame and no error.
    EXPECT_TRUE(FrameOn<TQFRM_SQLParamsDefValues>(unrelated.get())->ParamFrames().empty());
    auto element = CreateRoot<TQClass_PublicationElementSQLExecute>();
    element->SQLExecute()->SQLParamsDef()->SQLParams()->AddParam(TSQLParamType::SQLParamType_String, QStringLiteral("X"));
    EXPECT_EQ(FrameOn<TQFRM_SQLParamsDefValues>(element.get())->ParamFrames().size(), 1u)
        << "an SQL element shows its own parameters";
}

TEST_F(PublicationFramesTest, AnAllowedValueFrameWritesValueAndDisplayTextTrimmed) {
    auto values = CreateRoot<TQClass_SQLParamEnumerationValues>();
    // The spaces show again that filling leaves the object alone: " B " is still there once the
    // frame exists, while the texts typed below are stored trimmed.
    TQClass_SQLParamEnumerationValue* value = values->AddValue(QStringLiteral(" B "), QStringLiteral("Borehole "));
    auto frame = FrameOn<TQFRM_SQLParamEnumerationValue>(value);
    EXPECT_EQ(value->Value(), QStringLiteral(" B "));
    EXPECT_EQ(frame->EDText->text(), QStringLiteral("Borehole "));
    frame->EDValue->setText(QStringLiteral(" W "));
    frame->EDText->setText(QStringLiteral(" Well "));
    EXPECT_EQ(value->Value(), QStringLiteral("W"));
    EXPECT_EQ(value->DisplayText(), QStringLiteral("Well"));
    EXPECT_EQ(frame->LBValue->Caption(), GetText(5734) + QLatin1Char(':'));
}

} // namespace
} // namespace quarvo::test
