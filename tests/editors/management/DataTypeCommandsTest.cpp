// The export and import of measurement data types, started from the main window's system tree on a fresh copy of
// the program's own system library; the archives are read and written by python3's zipfile.
#include "editors/management/ArchiveFileChoice.h"
#include "editors/management/Meth_DataTypeExport.h"

#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDataTypeParts.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "editors/management/ArchiveTestSupport.h"
#include "editors/management/SystemTreeTestSupport.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoNodeTreeModel.h"
#include "shell/tree/TQOMSY_System.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_CalcFormulas.h"

#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Drives the export and import windows of measurement data types through their own controls, then
// compares archive entries, stored library and recorded dialogs with what is expected.
// ExportThrough and ImportThrough put a handler into OnWindow and start the command on a tree
// node; the handler gets the window, lets the test examine it and presses its button. Both work on
// the same Archive, so an import test has to export or write one first. The description exists
// twice: QuarvoMeasurementDescription in memory, from which the export takes unsaved changes too,
// and the files, which StoredDescription reads.
const QString WaterType = QStringLiteral("QGW");

class DataTypeCommandsTest : public SystemTreeCommandTest {
protected:
    TQOM_Elementar& DataTypesNode() const { return SystemNode(TQOMSY_DataTypes::Class()); }
    // Looks through the direct children of the data-types node only. A missing descriptor throws
    // instead of giving null, so callers can use the reference without a check of their own.
    TQOMSY_DataType& DataTypeNode(const QString& ADescriptor) const {
        for (TQ_Object* Item : DataTypesNode().Items())
            if (auto* Node = dynamic_cast<TQOMSY_DataType*>(Item); Node && Node->DataTypeDesc == ADescriptor) return *Node;
        throw Exception(QStringLiteral("no node ") + ADescriptor);
    }
    // Goes through the top-level rows in tree order and takes those whose state index is 1. It is
    // a template because the export and the import window have no common type here but both offer
    // TV. Each checked row must carry a data type, since the result of the cast is used directly.
    template <class T> static QStringList Checked(const T& AForm) {
        QStringList Names;
        for (int i = 0; i < AForm.TV->NodeModel()->Root()->Count(); ++i)
            if (AForm.TV->TopLevelNode(i)->StateIndex() == 1)
                Names << dynamic_cast<TQClass_MeasurementDataType*>(AForm.TV->TopLevelNode(i)->Data())->Descriptor();
        return Names;
    }
    // The same walk without the state test, so Checked gives a part of this list in the same
    // order.
    template <class T> static QStringList Listed(const T& AForm) {
        QStringList Names;
        for (int i = 0; i < AForm.TV->NodeModel()->Root()->Count(); ++i)
            Names << dynamic_cast<TQClass_MeasurementDataType*>(AForm.TV->TopLevelNode(i)->Data())->Descriptor();
        return Names;
    }
    // Exports the data types through the window started on the node.
    void ExportThrough(TQOM_Elementar& ANode, const std::function<void(TDTExport&)>& AExamine = {}) {
        // The handler holds AExamine by reference and is therefore meant only for the window that
        // StartOn opens during this call.
        OnWindow = [&](TQuarvoMethodForm& AForm) {
            auto* Form = dynamic_cast<TDTExport*>(&AForm);
            if (!Form) return int(mrCancel);
            if (AExamine) AExamine(*Form);
            // Raising the label's signal asks for the archive; the file dialog is answered with
            // Archive by the handler of the test base.
            Form->FileChoice->lbl_FileName->clicked();
            // A disabled button is a valid outcome: the window then closes with nothing exported,
            // which the caller sees by the missing archive.
            if (Form->ButtonOK->isEnabled()) Form->ButtonOK->click();
            // Cancel is returned even after an export, because the click has done the work by
            // then. Tests judge an export by Archive, Messages and Errors, not by the window's
            // result.
            return int(mrCancel);
        };
        StartOn(ANode, TMethodIdent::CWT_ExportDT);
    }
    // Imports the archive through the window started on the data-types node; AExamine sees the window after the
    // archive was chosen and before "Import".
    void ImportThrough(const std::function<void(TDTImport&)>& AExamine = {}) {
        OnWindow = [&](TQuarvoMethodForm& AForm) {
            auto* Form = dynamic_cast<TDTImport*>(&AForm);
            if (!Form) return int(mrCancel);
            // Checked on every import: without a chosen archive there is nothing to import, so the
            // button has to start disabled.
            EXPECT_FALSE(Form->ButtonOK->isEnabled());
            // The archive is chosen and read within this click, so AExamine already finds the list
            // filled or the archive refused.
            Form->Btn_SelectDir->click();
            if (AExamine) AExamine(*Form);
            if (Form->ButtonOK->isEnabled()) Form->ButtonOK->click();
            return Form->result();
        };
        StartOn(DataTypesNode(), TMethodIdent::CWT_ImportDT);
    }
    // The system library's description as its file holds it.
    std::unique_ptr<TQClass_MeasurementDescription> StoredDescription() const {
        // A new root filled from the files shows what was really saved. The data types found in it
        // belong to it, so a caller that keeps such a pointer must keep the description as well.
        auto Description = CreateRoot<TQClass_MeasurementDescription>();
        Description->DESCRIPTION_LoadFromFolder(Syslib);
        return Description;
    }

};

TEST_F(DataTypeCommandsTest, ExportOfADataTypeWritesItWithItsDictionariesAtTheTopLevel) {
    // a parameter of the data type that takes its values from a dictionary of the system library
    QuarvoMeasurementDescription->DATATYPE_ROOT_FindDataType(WaterType)->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("TEMPW"))
        ->SetField_Dic(QStringLiteral("QSOIL"));
    ExportThrough(DataTypeNode(WaterType), [&](TDTExport& AForm) {
        EXPECT_EQ(Checked(AForm), QStringList{WaterType});
        // Must be missing from the list altogether; being listed but unchecked would not do.
        EXPECT_FALSE(Listed(AForm).contains(QStringLiteral("G78")));
        EXPECT_GT(Listed(AForm).size(), 1);
    });
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Messages, QStringList{QStringLiteral("Export finished")});
    const QStringList Entries = ZipEntryNames(Archive);
    EXPECT_TRUE(Entries.contains(QStringLiteral("INVDEF.SYS"))) << Entries.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(Entries.contains(QStringLiteral("DICREG.SYS")));
    TStringList Used;
    QuarvoMeasurementDescription->DATATYPE_ROOT_FindDataType(WaterType)->DICT_COMPLEX_GetList(Used);
    int Dictionaries = 0;
    for (const QString& Dictionary : Used) {
        // The data type may name dictionaries that have no file in the system library; those
        // cannot be in the archive and are passed over.
        if (!QFile::exists(Syslib + Dictionary + QStringLiteral(".QSD"))) continue;
        ++Dictionaries;
        EXPECT_TRUE(Entries.contains(Dictionary + QStringLiteral(".QSD"))) << Dictionary.toStdString();
    }
    // Without this count the loop above would also pass if every dictionary had been skipped.
    EXPECT_GT(Dictionaries, 0) << Used.CommaText().toStdString() << " / " << Entries.join(QLatin1Char(' ')).toStdString();
    for (const QString& Entry : Entries) EXPECT_FALSE(Entry.contains(QLatin1Char('/'))) << Entry.toStdString();
    // The export's working folder must be gone once the command has ended.
    EXPECT_TRUE(QDir(QDir::tempPath()).entryList({QStringLiteral("QUADT*")}, QDir::Dirs).isEmpty());
}

// The dictionary name is set in memory only and has no registration. The export must end with one
// error naming it in brackets, without the closing message and without a partly written archive.
TEST_F(DataTypeCommandsTest, ADictionaryWithoutRegistrationStopsTheExport) {
    QuarvoMeasurementDescription->DATATYPE_ROOT_FindDataType(WaterType)->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("TEMPW"))
        ->SetField_Dic(QStringLiteral("NOREG"));
    ExportThrough(DataTypeNode(WaterType));
    EXPECT_EQ(Errors, QStringList{QStringLiteral("Internal Error: 5A58/030222 [NOREG]")});
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(QFile::exists(Archive));
    // The working folder has to be removed on the failing path too, not just after a finished
    // export.
    EXPECT_TRUE(QDir(QDir::tempPath()).entryList({QStringLiteral("QUADT*")}, QDir::Dirs).isEmpty());
}

TEST_F(DataTypeCommandsTest, ExportOfTheDataTypesNodeStartsWithNothingChecked) {
    // The expectations sit inside the handler and would be skipped unnoticed if no export window
    // came up; the flag turns that into a failure.
    bool Shown = false;
    ExportThrough(DataTypesNode(), [&](TDTExport& AForm) {
        Shown = true;
        EXPECT_TRUE(Checked(AForm).isEmpty());
        EXPECT_TRUE(Listed(AForm).contains(WaterType));
    });
    EXPECT_TRUE(Shown);
    EXPECT_FALSE(QFile::exists(Archive));
}

// The ZIP picture, the file label and the help text above them each ask for the archive.
TEST_F(DataTypeCommandsTest, ThePictureTheFileLabelAndTheHelpTextEachAskForTheArchive) {
    int FileDialogs = 0;
    // Copied before the handler is replaced, so that the new one can count the file dialogs and
    // still pass each dialog on to be answered as before.
    const TExecModalHandler Base = ExecModalHandler;
    ExecModalHandler = [&](QDialog& ADialog) -> int {
        if (qobject_cast<QFileDialog*>(&ADialog)) ++FileDialogs;
        return Base(ADialog);
    };
    OnWindow = [&](TQuarvoMethodForm& AForm) {
        auto* Form = dynamic_cast<TDTExport*>(&AForm);
        if (!Form) return int(mrCancel);
        for (QWidget* Chooser :
             {static_cast<QWidget*>(Form->FileChoice->img_Zip), static_cast<QWidget*>(Form->FileChoice->lbl_FileName),
              static_cast<QWidget*>(Form->lbl_Help)}) {
            SCOPED_TRACE(Chooser->objectName().toStdString());
            const int Before = FileDialogs;
            // The name is emptied before each click; otherwise the text left by the previous
            // chooser would satisfy the check on the label below.
            Form->FileChoice->SetFileName(QString());
            // Sends a press and a release to the widget itself, where ExportThrough merely raises
            // the label's signal, so the way from the mouse to the file dialog is covered as well.
            QTest::mouseClick(Chooser, Qt::LeftButton);
            EXPECT_EQ(FileDialogs, Before + 1);
            EXPECT_EQ(Form->FileChoice->lbl_FileName->text(), Archive);
        }
        return int(mrCancel);
    };
    StartOn(DataTypeNode(WaterType), TMethodIdent::CWT_ExportDT);
    // One dialog for each of the three choosers. The sum would be 0 if the window had never
    // opened, and the checks in the handler would not have run.
    EXPECT_EQ(FileDialogs, 3);
}

TEST_F(DataTypeCommandsTest, AnExportedDataTypeComesBackWithItsGroupsAfterItWasDeleted) {
    // Counted before the deletion, since the data type is no longer there to be asked afterwards.
    const int Groups = QuarvoMeasurementDescription->DATATYPE_ROOT_FindDataType(WaterType)
                           ->MeasurementDataTypeGroups()->Count();
    ExportThrough(DataTypeNode(WaterType));
    ASSERT_TRUE(QFile::exists(Archive));
    // Removed from memory and then from the files by the save. If it were still present, the
    // import would ask whether to add to it, as the next test shows.
    QuarvoMeasurementDescription->DATATYPE_COMPLEX_DeleteDataType(WaterType);
    QuarvoMeasurementDescription->DESCRIPTION_SaveToFolder(Syslib);
    ASSERT_EQ(StoredDescription()->DATATYPE_ROOT_FindDataType(WaterType), nullptr);
    // Drops the export's closing message, so that the empty list expected later speaks for the
    // import alone.
    Messages.clear();

    ImportThrough([&](TDTImport& AForm) {
        EXPECT_EQ(Checked(AForm), QStringList{WaterType});
        EXPECT_EQ(AForm.lbl_FileOpen->text(), Archive);
        EXPECT_TRUE(AForm.ButtonOK->isEnabled());
    });
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join(QLatin1Char('\n')).toStdString();
    // Kept in a variable because Back points into it.
    const auto Stored = StoredDescription();
    const TQClass_MeasurementDataType* Back = Stored->DATATYPE_ROOT_FindDataType(WaterType);
    ASSERT_NE(Back, nullptr);
    EXPECT_EQ(Back->MeasurementDataTypeGroups()->Count(), Groups);
    // The import sets this hook for its questions and must have cleared it when the command ends,
    // whichever way it ends.
    EXPECT_EQ(QuarvoMeasurementDescription->OnDTImportMessage, nullptr);
}

TEST_F(DataTypeCommandsTest, AnExistingDataTypeIsAskedForAndNoLeavesItAsItWas) {
    ExportThrough(DataTypeNode(WaterType));
    ASSERT_TRUE(QFile::exists(Archive));
    Messages.clear();
    // Both rounds meet an existing data type: after No in the first round it is still stored, so
    // the second round is asked the same question and answers Yes.
    for (const int Answer : {int(mrNo), int(mrYes)}) {
        SCOPED_TRACE(Answer);
        Answers = {Answer};
        Messages.clear();
        ImportThrough();
        // Exactly one question per import; the test stops here otherwise, since the first entry is
        // read next.
        ASSERT_EQ(Messages.size(), 1);
        EXPECT_TRUE(Messages[0].contains(QStringLiteral("already exists. Do you want to continue and add new "
                                                        "parameters?")))
            << Messages[0].toStdString();
        EXPECT_NE(StoredDescription()->DATATYPE_ROOT_FindDataType(WaterType), nullptr);
        EXPECT_EQ(QuarvoMeasurementDescription->OnDTImportMessage, nullptr);
    }
}

// Two refusals at different stages: the first archive is turned down when it is chosen, the second
// passes the choice and fails during the import.
TEST_F(DataTypeCommandsTest, ArchivesThatWouldWriteOutsideTheirFoldersAreRefused) {
    // an entry that leads out of the unpacking folder
    WriteZip(Archive, {QStringLiteral("../x"), QStringLiteral("evil"), QStringLiteral("INVDEF.SYS"), QString()});
    bool Shown = false;
    ImportThrough([&](TDTImport& AForm) {
        Shown = true;
        EXPECT_TRUE(AForm.m_FileName.isEmpty());
        EXPECT_EQ(AForm.lbl_FileOpen->text(), QStringLiteral("<no ZIP file chosen>"));
        EXPECT_FALSE(AForm.ButtonOK->isEnabled());
    });
    EXPECT_TRUE(Shown);
    EXPECT_EQ(Errors.size(), 1);
    // From an unpacking folder directly below the temporary folder, "../x" would lead to this
    // path.
    EXPECT_FALSE(QFile::exists(QDir::tempPath() + QStringLiteral("/x")));

    // a description whose calculated field names a formula file outside the system library
    Errors.clear();
    auto* Formula = QuarvoMeasurementDescription->DATATYPE_ROOT_FindDataType(WaterType)
                        ->CalcFormulas()
                        ->AddClassToCollection<TQClass_CalcFormula>();
    // With its extension the name becomes "../EVIL.geojson". Seen from the unpacking folder that
    // is the file planted in the temporary folder; seen from the system library it is EVIL.geojson
    // in Folder, the place checked at the end.
    Formula->SetDestination(QStringLiteral("../EVIL"));
    Formula->SetFormula(QStringLiteral("$VYRA(Layer=1)"));
    ExportThrough(DataTypeNode(WaterType));
    ASSERT_TRUE(QFile::exists(Archive));
    QuarvoMeasurementDescription->DATATYPE_COMPLEX_DeleteDataType(WaterType);
    // the file the name reaches beside the unpacking folder, in the shared temporary folder
    QFile Planted(QDir::tempPath() + QStringLiteral("/EVIL.geojson"));
    // The source file really exists, so the refusal cannot come from a file that was merely not
    // found.
    ASSERT_TRUE(Planted.open(QIODevice::WriteOnly));
    Planted.write("{}");
    Planted.close();
    ImportThrough();
    ASSERT_EQ(Errors.size(), 1);
    EXPECT_TRUE(Errors[0].contains(QStringLiteral("EVIL"))) << Errors[0].toStdString();
    // The data type was deleted in memory before the import, so null here means the refused import
    // did not bring it back.
    EXPECT_EQ(QuarvoMeasurementDescription->DATATYPE_ROOT_FindDataType(WaterType), nullptr);
    EXPECT_FALSE(QFile::exists(Folder.filePath(QStringLiteral("EVIL.geojson"))));
    QFile::remove(Planted.fileName());
    EXPECT_EQ(QuarvoMeasurementDescription->OnDTImportMessage, nullptr);
}

TEST_F(DataTypeCommandsTest, ImportWithoutInstalledObjectTypesIsRefused) {
    // StartOn is called directly because no window may open; the command has to stop at its own
    // check of the object types.
    QuarvoObjectTypeDefinitions->ObjectTypes()->FreeAll();
    StartOn(DataTypesNode(), TMethodIdent::CWT_ImportDT);
    EXPECT_EQ(WindowsShown, 0);
    EXPECT_EQ(Messages, QStringList{QStringLiteral("No installed object types were found. Please install one object "
                                                   "type before you import data types.")});
}

} // namespace
