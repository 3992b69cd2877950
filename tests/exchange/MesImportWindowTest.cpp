// The measurement-data import window on the real main window: opened at the filter query of two points, it reads a
// text file of five rows, links the points and the parameters automatically, shows the preview with its counters,
// colours and filter, and imports. The modal window is driven from inside its own modal run.
#include "editors/measurement/MesEditorFixture.h"

#include "support/PropertiesDialogRunner.h"
#include "support/WindowStacking.h"

#include "core/QuarvoRegistry.h"
#include "database/TQDOBASDatabase.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "exchange/import/DLG_QMesImport_LoadConfig.h"
#include "exchange/import/ImportLinkDragDrop.h"
#include "exchange/import/QuarvoImportFilePreview.h"
#include "exchange/import/QuarvoImportHelper.h"
#include "exchange/import/TMeth_Import_MeasurementData.h"
#include "exchange/import/TQClass_MesImportOptions.h"
#include "exchange/import/TQClass_QMesImportLinks.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "exchange/publications/TMethBuildObjectQuery.h"
#include "platform/Format.h"
#include "platform/FormatSettings.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoColors.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/QuarvoValueDialogs.h"
#include "shell/TDlgShowProtokoll.h"
#include "shell/TDlg_TGProp.h"
#include "tables/TQClass_SystemStructures.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableView.h"

#include <QDropEvent>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace quarvo::test {
namespace {

template <class Base> class MesImportWindowFixtureOn : public MesEditorFixtureOn<Base> {
protected:
    void SetUp() override {
        MesEditorFixtureOn<Base>::SetUp();
        if (this->HasFatalFailure() || this->IsSkipped()) return;
        this->AddFilterWell();
    }

    // The window opened by the command at the node, handed to ADrive while it runs; messages are answered Yes and
    // recorded in Messages.
    void RunWindow(TQOM_Elementar& ANode, const std::function<void(TMeth_Import_MeasurementData&)>& ADrive,
                   TMethodIdent ACommand = TMethodIdent::CWT_ImportMeasurementData) {
        Opened = false;
        ExecModalHandler = [this, ADrive](QDialog& D) {
            if (auto* Window = qobject_cast<TMeth_Import_MeasurementData*>(&D)) {
                Opened = true;
                Window->show();
                QCoreApplication::processEvents();
                ADrive(*Window);
                Window->hide();
                return int(mrCancel);
            }
            if (Answer)
                if (const int Result = Answer(D); Result >= 0) return Result;
            Messages << MessageRecord(D);
            return int(mrYes);
        };
        this->StartAt(ANode, ACommand);
    }

    QString WriteFile(const QString& AName, const QByteArray& AText) {
        const QString Path = Folder.filePath(AName);
        QFile File(Path);
        if (!File.open(QIODevice::WriteOnly)) throw Exception(Path);
        File.write(AText);
        return Path;
    }

    int CountRegister() {
        TQDOBASDatabase& Db = this->Database().Connection();
        QSqlQuery Query(Db.QDO_SqlDatabase());
        if (!Query.exec(QStringLiteral("SELECT COUNT(*) FROM ") +
                        Db.QDO_GetSchemaTabName(Db.QDO_GetPrefixTabName(QStringLiteral("MES_MESREG"))) +
                        QStringLiteral(" WHERE DAT_TYPE = 'GWL'")) ||
            !Query.next())
            throw Exception(Query.lastError().text());
        return Query.value(0).toInt();
    }

    // The colour at the centre of the cell of the preview grid.
    static QColor CellCentre(TQuarvoCxTableView& AView, int ARow, const QString& AField) {
        QTableView* Table = AView.MainView();
        const QModelIndex Index = Table->model()->index(ARow, AView.ColumnByFieldName(AField));
        const QRect Cell = Table->visualRect(Index);
        const QImage Picture = Table->viewport()->grab().toImage();
        return Picture.pixelColor(Cell.center());
    }

    // The text file read with the separator ";".
    static void ReadFile(TMeth_Import_MeasurementData& W, const QString& AFile) {
        W.FImportFilePreview->SetImportFile(AFile);
        W.FImportFilePreview->SetImportTable(QStringLiteral(";"));
        ASSERT_TRUE(W.FImportFilePreview->ImportHelper()->HasImportData());
    }
    // The parameter step with the data type or object type chosen and its fields linked automatically.
    static void LinkParametersOf(TMeth_Import_MeasurementData& W, const QString& AType) {
        W.TB_ParameterLink->click();
        const int Entry = W.CBDataObjectType->findData(AType);
        ASSERT_GE(Entry, 0) << AType.toStdString();
        W.CBDataObjectType->setCurrentIndex(Entry);
        W.BTParameterAuto->click();
    }

    // Perform import, answered Yes, ends with the closing text of a completed run.
    void PerformImport(TMeth_Import_MeasurementData& W) {
        Messages.clear();
        W.BTExecuteNow->click();
        EXPECT_TRUE(Messages.join(QLatin1Char('/')).contains(GetText(8954)))
            << Messages.join(QLatin1Char('/')).toStdString();
    }
    // The object of the number in the editor project, loaded from the database.
    std::unique_ptr<TQClass_QuarvoObject> LoadObject(int ANumber) {
        auto Loader = CreateRoot<TQClass_DBData_Object>();
        auto Object = TQClass_QuarvoObject::Database_Create(&this->Database());
        Loader->OBJECT_LoadData(this->Database(), *Object, EditorProjectID, ANumber);
        return Object;
    }

    // A message answered as Enter answers it, by its default button; -1 for a window without one.
    static int PressDefault(QDialog& D) {
        for (QPushButton* Button : D.findChildren<QPushButton*>())
            if (Button->isDefault()) {
                Button->click();
                return D.result();
            }
        return -1;
    }

    // The file dialog answered with AFile, or cancelled for an empty name.
    void ChooseFileInDialog(const QString& AFile) {
        Answer = [AFile](QDialog& D) {
            auto* Dialog = qobject_cast<QFileDialog*>(&D);
            if (!Dialog) return -1;
            if (AFile.isEmpty()) return int(QDialog::Rejected);
            Dialog->selectFile(AFile);
            return int(QDialog::Accepted);
        };
    }

    QTemporaryDir Folder;
    QStringList Messages;
    // A window the test answers itself: its result, or -1 to record it in Messages and answer Yes.
    std::function<int(QDialog&)> Answer;
    bool Opened = false;
};

using MesImportWindowTest = MesImportWindowFixtureOn<EditorTest>;
// The same on the database system of the test parameter.
class MesImportWindowServerTest : public MesImportWindowFixtureOn<ServerEditorTest> {};

// The first point written in lower case links by its key; the second matches its stored record of 3 April by
// the sample date; F9 has no point; the last row has no values.
QByteArray FiveRows(const QStringList& APoints) {
    const QByteArray A = APoints[0].toLower().toUtf8();
    const QByteArray B = APoints[1].toUtf8();
    return "WELL;SMPDATE;DEPTHW;LEVELW\r\n" + A + ";01.05.2025;1,5;10,5\r\n" + B + ";03.04.2025 06:00;3,75;9\r\n" + B +
           ";02.05.2025;4;8\r\nF9;01.05.2025;1;1\r\n" + A + ";03.05.2025;;\r\n";
}

TEST_P(MesImportWindowServerTest, FiveRowsArePreviewedColouredFilteredAndImported) {
    const QString File = WriteFile(QStringLiteral("levels.csv"), FiveRows(Filters));
    ASSERT_EQ(CountRegister(), 3);
    RunWindow(*FilterQuery, [&](TMeth_Import_MeasurementData& W) {
        EXPECT_EQ(W.windowTitle(), GetText(7125));
        EXPECT_FALSE(W.TB_MesPointLink->isHidden());
        // a link column that the table lacks gives way to its first column
        W.MesImport().MesPointLink()->SetLinkField(QStringLiteral("POINT"));
        ReadFile(W, File);
        if (HasFatalFailure()) return;
        EXPECT_EQ(W.MesImport().MesPointLink()->LinkField(), QStringLiteral("WELL"));
        EXPECT_EQ(W.CBMesPointLinkField->currentText(), QStringLiteral("WELL"));
        EXPECT_TRUE(W.windowTitle().endsWith(File)) << W.windowTitle().toStdString();

        W.TB_MesPointLink->click();
        EXPECT_EQ(W.SplittPanel->currentWidget(), W.PNMesPointLink);
        W.BTMesPointAuto->click();
        EXPECT_EQ(W.MesImport().MesPointLink()->LinkItems()->RecordCount(), 2);
        EXPECT_EQ(W.MesImport().MesPointLink()->GetINVID(Filters[0].toLower()), Filters[0]);
        EXPECT_EQ(W.MesImport().MesPointLink()->GetINVID(Filters[1]), Filters[1]);
        // only the unknown well stays free
        ASSERT_EQ(W.FMesPointListData->Root()->Count(), 1);
        EXPECT_EQ(W.FMesPointListData->Root()->Items(0)->Texts(0), QStringLiteral("F9"));

        LinkParametersOf(W, QStringLiteral("GWL"));
        if (HasFatalFailure()) return;
        const TQClass_QMesImportParameterLink& Params = *W.MesImport().ParameterLink();
        EXPECT_TRUE(Params.HasDatabaseParameter(QStringLiteral("DEPTHW")));
        EXPECT_TRUE(Params.HasDatabaseParameter(QStringLiteral("LEVELW")));

        W.TB_Execute->click();
        W.CBUpdateRecords->setChecked(true);
        EXPECT_EQ(W.MesImport().CountNewRecords, 2);
        EXPECT_EQ(W.MesImport().CountUpdateRecords, 1);
        EXPECT_EQ(W.MesImport().CountNoImportRecords, 2);
        EXPECT_EQ(W.LBCountNew->Caption(), GetText(8926) + QStringLiteral(": 2"));
        ASSERT_NE(W.FExecutePreview, nullptr);
        TQuarvoCxTableView& View = *W.FExecutePreview->QuarvoRootLevelView();
        QCoreApplication::processEvents();
        // a new value on #A6C26B; the row of the unknown well grey on white
        EXPECT_EQ(CellCentre(View, 0, QStringLiteral("DEPTHW")), QColor(0xA6, 0xC2, 0x6B));
        EXPECT_EQ(CellCentre(View, 3, QStringLiteral("DEPTHW")), QColor(Qt::white));

        // the hints: a new row, its missing sample name, and a row without point
        TQClass_Table& Preview = *W.MesImport().ImportData();
        EXPECT_EQ(W.Execute_CellHint(Preview.GetRecord(0), Preview.FindFieldIndex(QStringLiteral("INVID"))),
                  GetText(8949));
        EXPECT_NE(W.Execute_CellHint(Preview.GetRecord(0), Preview.FindFieldIndex(QStringLiteral("SMPNAME"))),
                  GetText(8949));
        EXPECT_EQ(W.Execute_CellHint(Preview.GetRecord(3), 0), GetText(8904));

        W.CBPreviewFilter->setCurrentIndex(4);
        EXPECT_EQ(View.FilteredRowCount(), 2);

        PerformImport(W);
        EXPECT_TRUE(W.MemoProtocol->isVisibleTo(W.PCExecute));
        EXPECT_FALSE(W.MemoProtocol->toPlainText().isEmpty());
        EXPECT_FALSE(W.BTExecuteNow->isEnabled());
    });
    ASSERT_TRUE(Opened);
    // two new records; the third written one updated the stored record of F2
    EXPECT_EQ(CountRegister(), 5);
}

INSTANTIATE_TEST_SUITE_P(Databases, MesImportWindowServerTest, ::testing::Values("SQLite", "PG"),
                         [](const ::testing::TestParamInfo<const char*>& Info) { return std::string(Info.param); });

// The protocol preview belongs to "Import measurement data", which stays above the main window while it is open.
// The windows are shown and made active as the platform does with a modal window.
TEST_F(MesImportWindowTest, TheImportStaysAboveTheMainWindowWhileTheProtocolPreviewIsOpen) {
    const QString File = WriteFile(QStringLiteral("levels.csv"), FiveRows(Filters));
    QPointer<TMeth_Import_MeasurementData> Import;
    QStringList Protocols;
    Answer = [&](QDialog& D) {
        auto* Protocol = qobject_cast<TDlgShowProtokoll*>(&D);
        if (!Protocol || !Import) return -1;
        Protocols << Protocol->windowTitle();
        EXPECT_TRUE(ShowActive(*Protocol));
        EXPECT_TRUE(KeptAbove(*Protocol, *Import, *Import, *Window));
        Protocol->hide();
        return int(mrOk);
    };
    RunWindow(*FilterQuery, [&](TMeth_Import_MeasurementData& W) {
        Import = &W;
        EXPECT_TRUE(ShowActive(W));
        ReadFile(W, File);
        if (HasFatalFailure()) return;
        LinkParametersOf(W, QStringLiteral("GWL"));
        if (HasFatalFailure()) return;
        W.TB_Execute->click();
        QTest::mouseClick(W.BTProtokoll, Qt::LeftButton);
        QCoreApplication::processEvents();
    });
    ASSERT_TRUE(Opened);
    EXPECT_EQ(Protocols.size(), 1) << Messages.join(QLatin1Char('\n')).toStdString();
}

TEST_F(MesImportWindowTest, NothingToImportIsSaidAndClosingImportsNothing) {
    RunWindow(*FilterQuery, [&](TMeth_Import_MeasurementData& W) {
        W.TB_Execute->click();
        Messages.clear();
        W.BTExecuteNow->click();
        ASSERT_EQ(Messages.size(), 1);
        EXPECT_TRUE(Messages[0].contains(GetText(8931)));
    });
    ASSERT_TRUE(Opened);
    EXPECT_EQ(CountRegister(), 3);
}

// From the measurement editor the window imports into the editor's data type only, and the editor learns from the
// start parameters that it must load its records again.
TEST_F(MesImportWindowTest, TheMeasurementEditorOpensItOnItsDataTypeAndReloadsAfterTheRun) {
    const QString File = WriteFile(QStringLiteral("levels.csv"), FiveRows(Filters));
    TMES_Editor& Editor = OpenAt(*FilterQuery);
    const int Before = Editor.ActiveDBDataType()->LoadedDataTypeTable()->RecordCount();
    QString Caption;
    ExecModalHandler = [&](QDialog& D) {
        auto* W = qobject_cast<TMeth_Import_MeasurementData*>(&D);
        if (!W) {
            Messages << MessageRecord(D);
            return int(mrYes);
        }
        Opened = true;
        W->show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(W->CBDataObjectType->isHidden());
        EXPECT_FALSE(W->LBMesEditDataType->isHidden());
        Caption = W->LBMesEditDataType->Caption();
        EXPECT_EQ(W->MesImport().ParameterLink()->DataObjectTypeDesc(), QStringLiteral("GWL"));
        W->FImportFilePreview->SetImportFile(File);
        W->FImportFilePreview->SetImportTable(QStringLiteral(";"));
        W->TB_MesPointLink->click();
        W->BTMesPointAuto->click();
        W->TB_ParameterLink->click();
        W->BTParameterAuto->click();
        W->TB_Execute->click();
        Messages.clear();
        W->BTExecuteNow->click();
        // no hint about the editor's reload button: the editor reloads by itself
        EXPECT_FALSE(Messages.join(QString()).contains(Format(GetText(8968), {GetText(6200), GetText(6210)})));
        W->hide();
        return int(mrCancel);
    };
    Editor.ImportIntoDataType();
    ASSERT_TRUE(Opened);
    EXPECT_FALSE(Caption.isEmpty());
    // without searching existing records every row with a point and values is new
    EXPECT_EQ(Editor.ActiveDBDataType()->LoadedDataTypeTable()->RecordCount(), Before + 3);
}

// A saved configuration loaded with only the parameter links chosen brings back exactly those; Cancel in the load
// dialog and a file of another kind change nothing.
TEST_F(MesImportWindowTest, ALoadedConfigurationGivesBackOnlyTheChosenParts) {
    const QString File = WriteFile(QStringLiteral("levels.csv"), FiveRows(Filters));
    const QString Config = Folder.filePath(QStringLiteral("levels.icf"));
    const QString Other = WriteFile(QStringLiteral("other.icf"), "no configuration");
    int LoadAnswer = mrOk;
    RunWindow(*FilterQuery, [&](TMeth_Import_MeasurementData& W) {
        W.FImportFilePreview->SetImportFile(File);
        W.FImportFilePreview->SetImportTable(QStringLiteral(";"));
        W.TB_MesPointLink->click();
        W.BTMesPointAuto->click();
        LinkParametersOf(W, QStringLiteral("GWL"));
        if (HasFatalFailure()) return;
        const int ParameterLinks = W.MesImport().ParameterLink()->LinkItems()->RecordCount();
        ASSERT_GE(ParameterLinks, 2);
        W.TB_Execute->click();
        W.CBUpdateRecords->setChecked(true);
        W.SaveConfiguration(Config);

        W.TB_ParameterLink->click();
        W.BTParameterDeleteAll->click();
        W.TB_MesPointLink->click();
        W.BTMesPointDeleteAll->click();
        W.TB_Execute->click();
        W.CBUpdateRecords->setChecked(false);
        W.FImportFilePreview->EditDateFormat()->setText(QStringLiteral("yyyy-MM-dd"));

        ExecModalHandler = [&](QDialog& D) {
            auto* Dialog = qobject_cast<TDLG_QMesImport_LoadConfig*>(&D);
            if (!Dialog) {
                Messages << MessageRecord(D);
                return int(mrYes);
            }
            EXPECT_TRUE(Dialog->CBDataSource->isChecked() && Dialog->CBMespoint->isChecked() &&
                        Dialog->CBParameter->isChecked() && Dialog->CBExecute->isChecked());
            Dialog->CBDataSource->setChecked(false);
            Dialog->CBMespoint->setChecked(false);
            Dialog->CBExecute->setChecked(false);
            return LoadAnswer;
        };
        LoadAnswer = mrCancel;
        W.LoadConfiguration(Config);
        EXPECT_EQ(W.MesImport().ParameterLink()->LinkItems()->RecordCount(), 0);
        EXPECT_ANY_THROW(W.LoadConfiguration(Other));
        EXPECT_EQ(W.MesImport().ParameterLink()->LinkItems()->RecordCount(), 0);

        LoadAnswer = mrOk;
        W.LoadConfiguration(Config);
        EXPECT_EQ(W.MesImport().ParameterLink()->LinkItems()->RecordCount(), ParameterLinks);
        EXPECT_EQ(W.MesImport().MesPointLink()->LinkItems()->RecordCount(), 0);
        EXPECT_FALSE(W.MesImport().Options()->Records()->UpdateRecords());
        EXPECT_EQ(W.MesImport().DataSource()->DateFormat(), QStringLiteral("yyyy-MM-dd"));
    });
    ASSERT_TRUE(Opened);
}

// An entry dragged from the other list of the step onto an entry pairs the two; a drag from a list of another step
// or a drop beside the entries pairs nothing.
TEST_F(MesImportWindowTest, DroppingAnEntryOnAnEntryOfThePartnerListPairsThem) {
    const QString File = WriteFile(QStringLiteral("levels.csv"), FiveRows(Filters));
    RunWindow(*FilterQuery, [&](TMeth_Import_MeasurementData& W) {
        W.FImportFilePreview->SetImportFile(File);
        W.FImportFilePreview->SetImportTable(QStringLiteral(";"));
        W.TB_MesPointLink->click();
        QCoreApplication::processEvents();
        const auto Drop = [&](TQuarvoCxTreeList* AFrom, const QPoint& APos) {
            const std::unique_ptr<QMimeData> Data(TImportLinkDragDrop::NewDragData(AFrom));
            QMimeData& Mime = *Data;
            // as a drag does: the drop reaches only a list that took the drag when it entered
            QDragEnterEvent Enter(APos, Qt::LinkAction, &Mime, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(W.FMesPointListDB->viewport(), &Enter);
            QDropEvent Event(QPointF(APos), Qt::LinkAction, &Mime, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(W.FMesPointListDB->viewport(), &Event);
            return Enter.isAccepted();
        };
        // the source value F9 selected in the middle list
        for (TQuarvoCxTreeListNode* Node : W.FMesPointListData->AllNodes())
            Node->SetSelected(Node->Texts(0) == QStringLiteral("F9"));
        const QPoint OnFirst = W.FMesPointListDB->visualRect(W.FMesPointListDB->model()->index(0, 0)).center();
        const QPoint Beside(OnFirst.x(), W.FMesPointListDB->viewport()->height() - 2);
        EXPECT_FALSE(Drop(W.FParameterListData, OnFirst));
        EXPECT_FALSE(Drop(W.FMesPointListData, Beside));
        EXPECT_EQ(W.MesImport().MesPointLink()->LinkItems()->RecordCount(), 0);
        EXPECT_TRUE(Drop(W.FMesPointListData, OnFirst));
        ASSERT_EQ(W.MesImport().MesPointLink()->LinkItems()->RecordCount(), 1);
        EXPECT_TRUE(W.MesImport().MesPointLink()->HasMesPointDataSource(QStringLiteral("F9")));
        // both entries leave their lists
        EXPECT_EQ(W.FMesPointListDB->Root()->Count(), 1);
        EXPECT_EQ(W.FMesPointListData->Root()->Count(), 2);
    });
    ASSERT_TRUE(Opened);
}

// The record options of the execution step: the search and update controls follow "Search and refresh", and the
// violet swatch of the legend names what the chosen update type does.
TEST_F(MesImportWindowTest, TheUpdateTypeNamesTheVioletSwatchAndTheSearchFollowsUpdating) {
    RunWindow(*FilterQuery, [&](TMeth_Import_MeasurementData& W) {
        W.TB_Execute->click();
        EXPECT_FALSE(W.RBUpdatePart->isEnabled());
        EXPECT_FALSE(W.CBSearchField->isEnabled());
        W.CBUpdateRecords->setChecked(true);
        EXPECT_TRUE(W.RBUpdatePart->isEnabled());
        EXPECT_TRUE(W.CBSearchField->isEnabled());
        W.RBUpdateFull->setChecked(true);
        EXPECT_EQ(W.LBEL_Override->text(), GetText(8913));
        W.RBUpdatePart->setChecked(true);
        EXPECT_EQ(W.MesImport().Options()->Records()->UpdateType(), TQMesImportRecordUpdateType::qmirup_Extend);
        EXPECT_EQ(W.LBEL_Override->text(), GetText(8914));
        W.CBSearchField->setCurrentIndex(1);
        EXPECT_EQ(W.MesImport().Options()->Records()->SearchBy(), TQMesImportRecordSearchBy::qmirsb_SmpName);

        // the record options edited in the properties dialog: a cancelled change stays away, a confirmed one shows
        for (const int Result : {int(mrCancel), int(mrOk)}) {
            QString Caption;
            Answer = [&W, &Caption, Result](QDialog& D) {
                if (!qobject_cast<TDlg_TGProp*>(&D)) return -1;
                Caption = D.windowTitle();
                W.MesImport().Options()->Records()->SetUpdateType(TQMesImportRecordUpdateType::qmirup_Ignore);
                return Result;
            };
            W.SB_Work_RecordOptions->click();
            EXPECT_EQ(Caption, GetText(8903));
            EXPECT_EQ(W.RBIgnore->isChecked(), Result == int(mrOk));
            EXPECT_EQ(W.RBUpdatePart->isChecked(), Result != int(mrOk));
        }
    });
    ASSERT_TRUE(Opened);
}

// A parameter file (".INI" in any case) presets the job and opens its file and separator; one with errors shows them
// in one message and opens nothing.
TEST_F(MesImportWindowTest, AParameterFileOpensItsFileAndAFaultyOneOnlyComplains) {
    const QString Data = WriteFile(QStringLiteral("levels.csv"), FiveRows(Filters));
    const QString Good = WriteFile(QStringLiteral("auto.Ini"),
                                   ("[Params]\nDatType=GWL\nImpType=CSV\nImpDatFile=" + Data + "\n").toUtf8());
    const QString Bad = WriteFile(QStringLiteral("bad.INI"), "[Params]\nDatType=NONE\nImpType=CSV\n");
    RunWindow(*FilterQuery, [&](TMeth_Import_MeasurementData& W) {
        Messages.clear();
        W.LoadConfiguration(Bad);
        ASSERT_EQ(Messages.size(), 1);
        EXPECT_FALSE(W.FImportFilePreview->ImportHelper()->HasImportData());

        Messages.clear();
        W.LoadConfiguration(Good);
        EXPECT_TRUE(Messages.isEmpty()) << Messages.join(QLatin1Char('/')).toStdString();
        EXPECT_EQ(W.FImportFilePreview->ImportFile(), Data);
        EXPECT_EQ(W.FImportFilePreview->ImportTable(), QStringLiteral(";"));
        EXPECT_TRUE(W.FImportFilePreview->ImportHelper()->HasImportData());
        EXPECT_EQ(W.MesImport().ParameterLink()->DataObjectTypeDesc(), QStringLiteral("GWL"));
    });
    ASSERT_TRUE(Opened);
}

// The window at the filter query with the five rows read; the points and the parameters of "GWL" linked
// automatically when ALink is set.
void ReadFiveRows(TMeth_Import_MeasurementData& AWindow, const QString& AFile, bool ALink) {
    AWindow.FImportFilePreview->SetImportFile(AFile);
    AWindow.FImportFilePreview->SetImportTable(QStringLiteral(";"));
    AWindow.TB_MesPointLink->click();
    if (ALink) AWindow.BTMesPointAuto->click();
    AWindow.TB_ParameterLink->click();
    AWindow.CBDataObjectType->setCurrentIndex(AWindow.CBDataObjectType->findData(QStringLiteral("GWL")));
    if (ALink) AWindow.BTParameterAuto->click();
}

// The time-stamp cells of the preview show the date once and then the time, also while the time pattern of the
// format settings is unset, as it is before a program sets its formats.
// The source list shows each column's first values as its hint; a column hidden in the file preview's grid is grey.
TEST_F(MesImportWindowTest, SourceColumnsHintTheirValuesAndHiddenOnesAreGrey) {
    const QString File = WriteFile(QStringLiteral("levels.csv"), "WELL;SMPDATE;DEPTHW;NOTE\r\nF1;01.05.2025;1,5;dry\r\n");
    RunWindow(*FilterQuery, [&](TMeth_Import_MeasurementData& W) {
        ReadFile(W, File);
        if (HasFatalFailure()) return;
        W.FImportFilePreview->QuarvoCxGrid()->QuarvoRootLevelView()->SetColumnVisible(QStringLiteral("NOTE"), false);
        W.TB_ParameterLink->click();
        TQuarvoCxTreeList& Sources = *W.FParameterListData;
        const auto Role = [&Sources](const QString& AColumn, int ARole) {
            TQuarvoCxTreeListNode* Node = Sources.FindNode(AColumn, 0, TStringSearchType::stst_IgnoreCase);
            return Node ? Sources.model()->data(Sources.IndexOfNode(Node), ARole) : QVariant();
        };
        const TQuarvoImportHelper& Helper = *W.FImportFilePreview->ImportHelper();
        EXPECT_EQ(Role(QStringLiteral("DEPTHW"), Qt::ToolTipRole).toString(), Helper.GetFieldContents(QStringLiteral("DEPTHW")));
        EXPECT_TRUE(Role(QStringLiteral("DEPTHW"), Qt::ToolTipRole).toString().contains(QStringLiteral("1,5")));
        EXPECT_FALSE(Role(QStringLiteral("DEPTHW"), Qt::ForegroundRole).isValid());
        EXPECT_EQ(Role(QStringLiteral("NOTE"), Qt::ForegroundRole).value<QColor>(), TColorToQColor(clGrayText));
    });
    ASSERT_TRUE(Opened);
}

TEST_F(MesImportWindowTest, PreviewTimeStampsShowTheDateOnceAndTheTime) {
    const QString File = WriteFile(QStringLiteral("levels.csv"), FiveRows(Filters));
    for (const QString& Pattern : {QString(), QStringLiteral("hh:nn:ss")}) {
        ScopedValue TimePattern(FormatSettings.LongTimeFormat, Pattern);
        RunWindow(*FilterQuery, [&](TMeth_Import_MeasurementData& W) {
            ReadFiveRows(W, File, true);
            W.TB_Execute->click();
            ASSERT_NE(W.FExecutePreview, nullptr);
            TQuarvoCxTableView& View = *W.FExecutePreview->QuarvoRootLevelView();
            const QAbstractItemModel& Model = *View.MainView()->model();
            const int Column = View.ColumnByFieldName(QStringLiteral("SMPDATE"));
            EXPECT_EQ(Model.index(0, Column).data().toString(), QStringLiteral("01.05.2025 00:00:00"));
            EXPECT_EQ(Model.index(1, Column).data().toString(), QStringLiteral("03.04.2025 06:00:00"));
        });
        ASSERT_TRUE(Opened);
    }
}

// INI link files replace the links with those of their section after the question (asked only over existing
// links): the measuring-point section pairs the value left of "=" (quotes removed) with the point on its right, and
// the first line's value names the new link column; the parameter section takes factors; a file without the section
// empties the table, and a cancelled file dialog changes nothing.
TEST_F(MesImportWindowTest, LinkFilesReplaceTheLinksWithThoseOfTheirSection) {
    const QString File = WriteFile(QStringLiteral("levels.csv"), FiveRows(Filters));
    const QString Links = WriteFile(
        QStringLiteral("links.ini"),
        ("[Import measure links]\nWELL=" + Filters[0] + "\n'F9'=" + Filters[1] +
         "\n\n[Import parameter links]\nDEPTHW=0.01*DEPTHW\nLEVELW=LEVELW\n")
            .toUtf8());
    const QString OtherSection = WriteFile(QStringLiteral("columns.ini"), "[Import columns]\nDEPTHW=DEPTHW\n");
    RunWindow(*FilterQuery, [&](TMeth_Import_MeasurementData& W) {
        ReadFiveRows(W, File, false);
        W.TB_MesPointLink->click();
        W.CBMesPointLinkField->setCurrentIndex(W.CBMesPointLinkField->findText(QStringLiteral("SMPDATE")));
        TQClass_QMesImportMesPointLink& Points = *W.MesImport().MesPointLink();
        ASSERT_EQ(Points.LinkField(), QStringLiteral("SMPDATE"));
        Points.AddLink(Filters[0], QStringLiteral("01.05.2025"));

        // Enter on the question keeps the links: No is its default, and no file is asked for
        int FileDialogs = 0;
        Answer = [&](QDialog& D) {
            if (qobject_cast<QFileDialog*>(&D)) {
                ++FileDialogs;
                return int(QDialog::Rejected);
            }
            return PressDefault(D);
        };
        W.BTMesPointImport->click();
        EXPECT_EQ(FileDialogs, 0);
        EXPECT_EQ(Points.GetINVID(QStringLiteral("01.05.2025")), Filters[0]);

        ChooseFileInDialog(QString());
        Messages.clear();
        W.BTMesPointImport->click();
        ASSERT_EQ(Messages.size(), 1);
        EXPECT_TRUE(Messages[0].contains(GetText(8959))) << Messages[0].toStdString();
        EXPECT_EQ(Points.GetINVID(QStringLiteral("01.05.2025")), Filters[0]);

        ChooseFileInDialog(Links);
        W.BTMesPointImport->click();
        EXPECT_EQ(Points.LinkItems()->RecordCount(), 2);
        EXPECT_EQ(Points.LinkField(), QStringLiteral("WELL"));
        EXPECT_EQ(W.CBMesPointLinkField->currentText(), QStringLiteral("WELL"));
        EXPECT_EQ(Points.GetINVID(QStringLiteral("F9")), Filters[1]);
        // the values of the new link column, without the linked F9
        QStringList Free;
        for (TQuarvoCxTreeListNode* Node : W.FMesPointListData->AllNodes()) Free << Node->Texts(0);
        EXPECT_FALSE(Free.contains(QStringLiteral("F9"))) << Free.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(Free.contains(Filters[1])) << Free.join(QLatin1Char(' ')).toStdString();

        W.TB_ParameterLink->click();
        TQClass_Table& ParameterLinks = *W.MesImport().ParameterLink()->LinkItems();
        Messages.clear();
        W.BTParameterImport->click();
        EXPECT_TRUE(Messages.isEmpty()) << Messages.join(QLatin1Char('/')).toStdString();
        ASSERT_EQ(ParameterLinks.RecordCount(), 2);
        const int Name = ParameterLinks.FindFieldIndex(QStringLiteral("$%PARAMETERLINKSHORT"));
        const int Source = ParameterLinks.FindFieldIndex(QStringLiteral("$%PARAMETERLINKSOURCE"));
        const int Factor = ParameterLinks.FindFieldIndex(QStringLiteral("$%PARAMETERLINKFACTOR"));
        for (int i = 0; i < ParameterLinks.RecordCount(); ++i) {
            const TQClass_Record& Link = *ParameterLinks.GetRecord(i);
            EXPECT_EQ(Link.GetValue(Source), Link.GetValue(Name));
            EXPECT_EQ(Link.GetValue(Factor),
                      Link.GetValue(Name) == QLatin1String("DEPTHW") ? QStringLiteral("0.01") : QStringLiteral("1"));
        }

        ChooseFileInDialog(OtherSection);
        W.BTParameterImport->click();
        EXPECT_EQ(ParameterLinks.RecordCount(), 0);
        EXPECT_FALSE(W.BTParameterDeleteAll->isEnabled());
    });
    ASSERT_TRUE(Opened);
}

// The link table shows a linked measuring point by the name the list of measuring points gives it, not by its
// inventory id; the id is what the link keeps.
TEST_F(MesImportWindowTest, TheLinkTableShowsTheMeasuringPointsByName) {
    const QString File = WriteFile(QStringLiteral("levels.csv"), FiveRows(Filters));
    RunWindow(*FilterQuery, [&](TMeth_Import_MeasurementData& W) {
        W.FImportFilePreview->SetImportFile(File);
        W.FImportFilePreview->SetImportTable(QStringLiteral(";"));
        QTest::mouseClick(W.TB_MesPointLink, Qt::LeftButton);
        QStringList Names;
        for (TQuarvoCxTreeListNode* Node : W.FMesPointListDB->AllNodes()) Names << Node->Texts(0);
        ASSERT_EQ(Names.size(), 2);
        for (const QString& Id : Filters) EXPECT_FALSE(Names.contains(Id)) << "the list names the points";
        QTest::mouseClick(W.BTMesPointAuto, Qt::LeftButton);
        ASSERT_NE(W.FMesPointLinks, nullptr);
        QCoreApplication::processEvents();
        const QAbstractItemModel& Shown = *W.FMesPointLinks->QuarvoRootLevelView()->MainView()->model();
        ASSERT_EQ(Shown.rowCount(), 2);
        QStringList Linked;
        for (int r = 0; r < Shown.rowCount(); ++r) Linked << Shown.index(r, 0).data().toString();
        Linked.sort();
        Names.sort();
        EXPECT_EQ(Linked, Names);
        const TQClass_Table& Links = *W.MesImport().MesPointLink()->LinkItems();
        QStringList Kept;
        for (int r = 0; r < Links.RecordCount(); ++r) Kept << Links.GetRecord(r)->GetValue(0);
        Kept.sort();
        QStringList Ids = Filters;
        Ids.sort();
        EXPECT_EQ(Kept, Ids);
    });
    ASSERT_TRUE(Opened);
}

// A click on the factor cell of a numeric link edits the factor in the real-number dialog at the cell: it starts
// from the cell's value (a comma read as well) and writes the number back in general form with a point; a click on
// another cell opens nothing. The grid shows each database side before its source side.
TEST_F(MesImportWindowTest, AClickOnAFactorCellEditsTheFactor) {
    const QString File = WriteFile(QStringLiteral("levels.csv"), FiveRows(Filters));
    RunWindow(*FilterQuery, [&](TMeth_Import_MeasurementData& W) {
        ReadFiveRows(W, File, true);
        ASSERT_NE(W.FParameterLinks, nullptr);
        TQuarvoCxTableView& View = *W.FParameterLinks->QuarvoRootLevelView();
        QTableView& Table = *View.MainView();
        const QStringList Order = {QStringLiteral("$%PARAMETERLINKLONG"),   QStringLiteral("$%PARAMETERLINKSHORT"),
                                   QStringLiteral("$%PARAMETERLINKUNIT"),   QStringLiteral("$%PARAMETERLINKSOURCE"),
                                   QStringLiteral("$%PARAMETERLINKSOURCEUNIT"), QStringLiteral("$%PARAMETERLINKFACTOR")};
        QStringList Shown = Order;
        std::ranges::sort(Shown, {}, [&](const QString& AField) {
            return Table.horizontalHeader()->visualIndex(View.ColumnByFieldName(AField));
        });
        EXPECT_EQ(Shown, Order);
        TQClass_Table& Links = *W.MesImport().ParameterLink()->LinkItems();
        const int FactorField = Links.FindFieldIndex(QStringLiteral("$%PARAMETERLINKFACTOR"));
        int Row = -1;
        for (int r = 0; r < Table.model()->rowCount(); ++r)
            if (Table.model()->index(r, View.ColumnByFieldName(QStringLiteral("$%PARAMETERLINKSHORT"))).data() ==
                QStringLiteral("DEPTHW"))
                Row = r;
        ASSERT_GE(Row, 0);
        TQClass_Record* Link = nullptr;
        for (int i = 0; i < Links.RecordCount(); ++i)
            if (Links.GetRecord(i)->GetValue(1) == QLatin1String("DEPTHW")) Link = Links.GetRecord(i);
        ASSERT_NE(Link, nullptr);
        Link->SetValue(FactorField, QStringLiteral("0,5"));

        int Dialogs = 0;
        Answer = [&](QDialog& D) {
            auto* Form = qobject_cast<TGRF_EditReal*>(&D);
            if (!Form) return -1;
            ++Dialogs;
            EXPECT_EQ(Form->LB1->text(),
                      W.MesImport().ParameterLink()->DataObjectTypeFields()->FindFieldDef(QStringLiteral("DEPTHW"))
                          ->Field_Long());
            EXPECT_EQ(Form->LB2->text(), GetText(6461) + QLatin1Char(':'));
            EXPECT_EQ(Form->EDReal->FloatDecimals(), 4);
            EXPECT_EQ(Form->EDReal->Increment(), 1.0);
            EXPECT_EQ(Form->EDReal->MinValue(), 0);
            EXPECT_EQ(Form->EDReal->MaxValue(), 0);
            EXPECT_EQ(Form->EDReal->Value(), 0.5);
            Form->EDReal->setText(QStringLiteral("-2") + FormatSettings.DecimalSeparator + QStringLiteral("5000"));
            return int(mrOk);
        };
        const auto Click = [&](const QString& AField) {
            emit Table.clicked(Table.model()->index(Row, View.ColumnByFieldName(AField)));
        };
        Click(QStringLiteral("$%PARAMETERLINKSOURCE"));
        Click(QStringLiteral("$%PARAMETERLINKLONG"));
        EXPECT_EQ(Dialogs, 0);
        Click(QStringLiteral("$%PARAMETERLINKFACTOR"));
        EXPECT_EQ(Dialogs, 1);
        EXPECT_EQ(Link->GetValue(FactorField), QStringLiteral("-2.5"));
        EXPECT_EQ(Table.model()
                      ->index(Row, View.ColumnByFieldName(QStringLiteral("$%PARAMETERLINKFACTOR")))
                      .data()
                      .toString(),
                  QStringLiteral("-2.5"));
    });
    ASSERT_TRUE(Opened);
}

// After a run at a measuring point the point's details are read again: a detail mark taken away before the run is
// back after it.
TEST_F(MesImportWindowTest, ARunAtAMeasuringPointRefreshesItsDetails) {
    const QString File = WriteFile(QStringLiteral("one.csv"), "SMPDATE;DEPTHW\r\n07.05.2025;1,234567\r\n");
    TQOMDB_MesPoint& Point = FilterNode(0);
    Database().ObjectDetailsMeasurements()->DeleteINVID(Filters[0]);
    ASSERT_FALSE(Point.ObjectDetailsMeasurements());
    RunWindow(Point, [&](TMeth_Import_MeasurementData& W) {
        ReadFile(W, File);
        if (HasFatalFailure()) return;
        LinkParametersOf(W, QStringLiteral("GWL"));
        if (HasFatalFailure()) return;
        W.TB_Execute->click();
        ASSERT_EQ(W.MesImport().CountNewRecords, 1);
        // the preview shows the value as read, with all its decimals
        ASSERT_NE(W.FExecutePreview, nullptr);
        TQuarvoCxTableView& View = *W.FExecutePreview->QuarvoRootLevelView();
        EXPECT_EQ(View.MainView()->model()->index(0, View.ColumnByFieldName(QStringLiteral("DEPTHW"))).data(),
                  QStringLiteral("1") + FormatSettings.DecimalSeparator + QStringLiteral("234567"));
        // Enter on the question answers No: nothing is imported
        int Questions = 0;
        Answer = [&](QDialog& D) {
            ++Questions;
            return PressDefault(D);
        };
        W.BTExecuteNow->click();
        Answer = nullptr;
        EXPECT_EQ(Questions, 1);
        EXPECT_EQ(W.SplittPanel->currentWidget(), W.PNExecute);
        EXPECT_EQ(W.MesImport().CountNewRecords, 1);
        EXPECT_FALSE(Point.ObjectDetailsMeasurements());
        PerformImport(W);
    });
    ASSERT_TRUE(Opened);
    EXPECT_TRUE(Point.ObjectDetailsMeasurements());
}

TEST_F(MesImportWindowTest, ASingleMeasuringPointHidesTheLinkStep) {
    RunWindow(FilterNode(0), [&](TMeth_Import_MeasurementData& W) {
        EXPECT_TRUE(W.TB_MesPointLink->isHidden());
        EXPECT_EQ(W.MesImport().DestinationMesPoint(), Filters[0]);
    });
    EXPECT_TRUE(Opened);
}

// The boreholes' query opens the sample import: rows of two boreholes become samples of their sample table, a row
// of an unknown borehole stays out, and closing the window removes the temporary data type and the dictionary of
// the points.
TEST_F(MesImportWindowTest, AnObjectQueryImportsSamplesAndClosingRemovesTheTemporaryDataType) {
    const QString File = WriteFile(QStringLiteral("samples.csv"),
                                   "BORE;INVZBEG;INVZEND;INVNAME\r\nbh 1;1;2;S1\r\nBH 1;3;4;S2\r\nBH 2;1;2;S1\r\n"
                                   "BH 9;5;6;S3\r\n");
    TQClass_MeasurementDescription& Description = *Database().MeasurementDescription();
    RunWindow(Query(), [&](TMeth_Import_MeasurementData& W) {
        EXPECT_TRUE(W.IsSampleImport());
        EXPECT_EQ(W.windowTitle(), GetText(6125));
        EXPECT_NE(Description.DATATYPE_COMPLEX_FindDataType(QStringLiteral("$SI")), nullptr);
        EXPECT_TRUE(W.MesImport().Options()->Records()->AddRecords());
        EXPECT_FALSE(W.MesImport().Options()->Records()->UpdateRecords());
        ReadFile(W, File);
        if (HasFatalFailure()) return;

        W.TB_MesPointLink->click();
        W.BTMesPointAuto->click();
        EXPECT_EQ(W.MesImport().MesPointLink()->LinkItems()->RecordCount(), 2);
        ASSERT_EQ(W.FMesPointListData->Root()->Count(), 1);
        EXPECT_EQ(W.FMesPointListData->Root()->Items(0)->Texts(0), QStringLiteral("BH 9"));

        LinkParametersOf(W, QStringLiteral("$SI"));
        if (HasFatalFailure()) return;
        const TQClass_QMesImportParameterLink& Params = *W.MesImport().ParameterLink();
        for (const char* Field : {"#INVZBEG", "#INVZEND", "#INVNAME"})
            EXPECT_TRUE(Params.HasDatabaseParameter(QLatin1String(Field))) << Field;
        // the sample-table fields, which the data type lacks, are blue in the database list
        int SampleFields = 0;
        for (TQuarvoCxTreeListNode* Node : W.FParameterListDB->AllNodes()) {
            const bool Sample = Node->Texts(1).startsWith(QLatin1Char('#'));
            SampleFields += Sample;
            const QVariant Colour =
                W.FParameterListDB->model()->data(W.FParameterListDB->IndexOfNode(Node), Qt::ForegroundRole);
            EXPECT_EQ(Colour.value<QColor>() == QColor(Qt::blue), Sample) << Node->Texts(1).toStdString();
        }
        EXPECT_GT(SampleFields, 0);

        W.TB_Execute->click();
        EXPECT_FALSE(W.CBUpdateRecords->isEnabled());
        // the preview leads with the object and the sample fields
        ASSERT_NE(W.FExecutePreview, nullptr);
        TQuarvoCxTableView& View = *W.FExecutePreview->QuarvoRootLevelView();
        EXPECT_EQ(View.ColumnPosition(View.ColumnByFieldName(QStringLiteral("INVID"))), 0);
        for (const char* Field : {"#INVZBEG", "#INVZEND", "#INVNAME"}) {
            EXPECT_TRUE(View.IsColumnVisible(QLatin1String(Field))) << Field;
            EXPECT_LE(View.ColumnPosition(View.ColumnByFieldName(QLatin1String(Field))), 3) << Field;
        }
        EXPECT_EQ(W.MesImport().CountNewRecords, 3);
        EXPECT_EQ(W.MesImport().CountNoImportRecords, 1);
        PerformImport(W);
    });
    ASSERT_TRUE(Opened);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Description.DATATYPE_COMPLEX_FindDataType(QStringLiteral("$SI")), nullptr);
    EXPECT_EQ(FindLoadedDictionary(ImportMesPointDictionaryDesc), nullptr);
    const auto SampleNames = [this](int ANumber) {
        auto Object = LoadObject(ANumber);
        QStringList Names;
        if (const TQClass_Table* Table = Object->TABLES_FindTable(QStringLiteral("QVBSMPL")))
            for (int r = 0; r < Table->RecordCount(); ++r)
                Names << Table->GetRecord(r)->GetValue(Table->FindFieldIndex(QStringLiteral("INVNAME")));
        Names.sort();
        return Names;
    };
    EXPECT_EQ(SampleNames(1), (QStringList{QStringLiteral("S1"), QStringLiteral("S2")}));
    EXPECT_EQ(SampleNames(2), QStringList{QStringLiteral("S1")});
}

// A first object whose sample table names no investigation type cannot take samples: the window stays closed and
// adds no temporary data type.
TEST_F(MesImportWindowTest, SamplesWithoutSampleInvestigationTypeAreRefused) {
    TQClass_TableStructure* Samples =
        Database().ObjectTypeDefinitions()->FindObjectTypeDataStructure(QStringLiteral("QVBORE"), 9, false, -1);
    ASSERT_NE(Samples, nullptr);
    Samples->GetDescription()->SetTab_InvestigationType(QString());
    RunWindow(Query(), [](TMeth_Import_MeasurementData&) {});
    EXPECT_FALSE(Opened);
    ASSERT_EQ(Messages.size(), 1);
    EXPECT_EQ(Messages[0], GetText(6125) + QLatin1Char('|') + (GetText(8979) + QLatin1Char(' ') + GetText(8980)).simplified());
    EXPECT_EQ(Database().MeasurementDescription()->DATATYPE_COMPLEX_FindDataType(QStringLiteral("$SI")), nullptr);
}

// Updates need the object type of the query's first object: a new query without objects is refused and the window
// stays closed.
TEST_F(MesImportWindowTest, UpdatesAtAQueryWithoutObjectsAreRefused) {
    ExecModalHandler = [](QDialog& D) { return dynamic_cast<TMethBuildObjectQuery*>(&D) ? int(mrCancel) : int(mrOk); };
    StartAt(Objects(), TMethodIdent::CWT_AddLocQuery);
    auto* Empty = dynamic_cast<TQOMDB_ObjectQuery*>(Window->QOM_GetSelectedNode(Window->DatabaseTree()));
    ASSERT_NE(Empty, nullptr);
    ASSERT_NE(Empty, &Query());
    RunWindow(*Empty, [](TMeth_Import_MeasurementData&) {}, TMethodIdent::CWT_ImportGeneralData);
    EXPECT_FALSE(Opened);
    ASSERT_EQ(Messages.size(), 1);
    EXPECT_EQ(Messages[0], GetText(4034) + QLatin1Char('|') + (GetText(6026) + QLatin1Char(' ') + GetText(6027)).simplified());
}

// New objects at the objects node: three rows become three boreholes, which make up a new group named by the date.
TEST_F(MesImportWindowTest, RowsBecomeNewObjectsOfANewGroup) {
    const QString File = WriteFile(QStringLiteral("objects.csv"),
                                   "LONGNAME;SHORTNAME\r\nNew one;N1\r\nNew two;N2\r\nNew three;N3\r\n");
    TQDOBASDatabase& Db = Database().Connection();
    const auto Names = [&Db] {
        QSqlQuery Query(Db.QDO_SqlDatabase());
        if (!Query.exec(QStringLiteral("SELECT LONGNAME FROM ") + Db.QDO_GetSchemaPrefixTabName(QStringLiteral("LOC_LOCREG"))))
            throw Exception(Query.lastError().text());
        QStringList Found;
        while (Query.next()) Found << Query.value(0).toString();
        return Found;
    };
    const int Before = int(Names().size());
    TQOMDB_Objects& Node = Objects();
    RunWindow(Node, [&](TMeth_Import_MeasurementData& W) {
        EXPECT_EQ(W.MesImport().ImportMode(), TQMesImportMode::QMesImportGenData_NewObjects);
        EXPECT_EQ(W.windowTitle(), GetText(4143));
        EXPECT_TRUE(W.TB_MesPointLink->isHidden());
        EXPECT_EQ(W.LBHelp->Caption(), GetText(4161) + QLatin1Char(' ') + GetText(4151) + QLatin1Char(' ') + GetText(4152));
        ReadFile(W, File);
        if (HasFatalFailure()) return;

        LinkParametersOf(W, QStringLiteral("QVBORE"));
        if (HasFatalFailure()) return;
        EXPECT_TRUE(W.MesImport().ParameterLink()->HasDatabaseParameter(QStringLiteral("LONGNAME")));

        W.TB_Execute->click();
        EXPECT_FALSE(W.CBAddRecords->isEnabled());
        EXPECT_TRUE(W.RBIgnore->isHidden());
        EXPECT_EQ(W.MesImport().CountNewRecords, 3);
        PerformImport(W);
    }, TMethodIdent::CWT_ImportGeneralData);
    ASSERT_TRUE(Opened);
    const QStringList After = Names();
    EXPECT_EQ(After.size(), Before + 3);
    for (const char* Name : {"New one", "New two", "New three"}) EXPECT_TRUE(After.contains(QLatin1String(Name))) << Name;
    TQOMDB_ObjectQuery* Group = nullptr;
    for (int i = 0; i < Node.Count(); ++i)
        if (auto* Child = dynamic_cast<TQOMDB_ObjectQuery*>(Node.CollectionItemClass(i));
            Child && Child->GetUserClassName().startsWith(GetText(1597) + QLatin1Char(' ')))
            Group = Child;
    ASSERT_NE(Group, nullptr);
    Group->TreeViewUI_ExpandNode(false);
    QStringList Members;
    for (int i = 0; i < Group->Count(); ++i) Members << Group->CollectionItemClass(i)->GetUserClassName();
    EXPECT_EQ(Members.size(), 3) << Members.join(QLatin1Char('/')).toStdString();
}

// Updates at the boreholes' query: rows find their objects by a general-data field; a link value that repeats keeps
// the user out of the execution step, and unique values update the objects found.
TEST_F(MesImportWindowTest, UpdatesFindTheirObjectsAndARepeatedLinkValueIsRefused) {
    const QString Repeated = WriteFile(QStringLiteral("repeated.csv"), "NAME;CLIENT\r\nBH 1;Ann\r\nBH 2;Bob\r\nBH 1;Cy\r\n");
    const QString Unique = WriteFile(QStringLiteral("unique.csv"), "NAME;CLIENT\r\nBH 1;Ann\r\nBH 2;Bob\r\nBH 7;Cy\r\n");
    RunWindow(Query(), [&](TMeth_Import_MeasurementData& W) {
        EXPECT_EQ(W.MesImport().ImportMode(), TQMesImportMode::QMesImportGenData_UpdateObjects);
        EXPECT_EQ(W.windowTitle(), GetText(4034));
        EXPECT_EQ(W.MesImport().ParameterLink()->DataObjectTypeDesc(), QStringLiteral("QVBORE"));
        ReadFile(W, Repeated);
        if (HasFatalFailure()) return;

        W.TB_MesPointLink->click();
        EXPECT_FALSE(W.CBMesPointLinkDBField->isHidden());
        EXPECT_TRUE(W.BTMesPointAuto->isHidden());
        const int LongName = W.CBMesPointLinkDBField->findData(QStringLiteral("LONGNAME"));
        ASSERT_GE(LongName, 0);
        W.CBMesPointLinkDBField->setCurrentIndex(LongName);
        EXPECT_EQ(W.MesImport().MesPointLink()->GenDataField(), QStringLiteral("LONGNAME"));
        EXPECT_EQ(W.MesImport().MesPointLink()->LinkField(), QStringLiteral("NAME"));
        // the lists only show what there is: neither takes a drag from the other
        for (const auto& [List, Partner] : {std::pair{W.FMesPointListDB, W.FMesPointListData},
                                            std::pair{W.FMesPointListData, W.FMesPointListDB}}) {
            ASSERT_GT(List->Root()->Count(), 0);
            EXPECT_FALSE(List->viewport()->acceptDrops());
            const std::unique_ptr<QMimeData> Data(TImportLinkDragDrop::NewDragData(Partner));
            const QPoint OnFirst = List->visualRect(List->model()->index(0, 0)).center();
            QDragEnterEvent Enter(OnFirst, Qt::LinkAction, Data.get(), Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(List->viewport(), &Enter);
            EXPECT_FALSE(Enter.isAccepted());
        }
        // the first rows as they find their objects: the second "BH 1" finds none
        const TQClass_Table& Links = *W.MesImport().MesPointLink()->LinkItems();
        ASSERT_EQ(Links.RecordCount(), 3);
        EXPECT_EQ(Links.GetRecord(0)->GetValue(0), QStringLiteral("BH 1"));
        EXPECT_TRUE(Links.GetRecord(2)->GetValue(0).isEmpty());
        // the assignment grid heads its object column "Object", also after the header options change
        ASSERT_NE(W.FMesPointLinks, nullptr);
        TQuarvoCxTableView& Assignment = *W.FMesPointLinks->QuarvoRootLevelView();
        EXPECT_EQ(Assignment.ColumnCaption(0), GetText(2385));
        Assignment.SetHeaderUnits(!Assignment.HeaderUnits());
        EXPECT_EQ(Assignment.ColumnCaption(0), GetText(2385));

        W.TB_ParameterLink->click();
        EXPECT_TRUE(W.CBDataObjectType->isHidden());
        EXPECT_FALSE(W.LBMesEditDataType->isHidden());
        W.BTParameterAuto->click();
        EXPECT_TRUE(W.MesImport().ParameterLink()->HasDatabaseParameter(QStringLiteral("CLIENT")));

        Messages.clear();
        W.TB_Execute->click();
        EXPECT_EQ(W.SplittPanel->currentWidget(), W.PNParameterLink);
        ASSERT_EQ(Messages.size(), 1);
        EXPECT_TRUE(Messages[0].contains(Format(GetText(4632), {QStringLiteral("NAME")}))) << Messages[0].toStdString();

        W.FImportFilePreview->SetImportFile(Unique);
        W.FImportFilePreview->SetImportTable(QStringLiteral(";"));
        W.TB_Execute->click();
        EXPECT_EQ(W.SplittPanel->currentWidget(), W.PNExecute);
        EXPECT_EQ(W.MesImport().CountUpdateRecords, 2);
        EXPECT_EQ(W.MesImport().CountNoImportRecords, 1);
        PerformImport(W);
    }, TMethodIdent::CWT_ImportGeneralData);
    ASSERT_TRUE(Opened);
    const auto Client = [this](int ANumber) {
        auto Object = LoadObject(ANumber);
        return Object->GENDATA_GetFieldContent(QStringLiteral("CLIENT"));
    };
    EXPECT_EQ(Client(1), QStringLiteral("Ann"));
    EXPECT_EQ(Client(2), QStringLiteral("Bob"));
    EXPECT_TRUE(Client(3).isEmpty());
}

// Each mode explains its link steps in its own words: measurement points and data types for measurement data,
// objects and object types for general data (the link step of new objects is not shown).
TEST_F(MesImportWindowTest, TheHelpOfTheLinkStepsFollowsTheMode) {
    const QString Pair = GetText(8885);
    const QString Parameters = GetText(8892);
    const struct {
        TQOM_Elementar* Node;
        TMethodIdent Command;
        QString LinkHelp;  // empty: no link step
        QString ParameterHelp;
    } Cases[] = {
        {FilterQuery, TMethodIdent::CWT_ImportMeasurementData,
         GetText(8886) + QLatin1Char(' ') + Format(Pair, {GetText(2379), GetText(3141)}),
         GetText(8891) + QLatin1Char(' ') + Format(Parameters, {GetText(6420), GetText(3141)})},
        {&Objects(), TMethodIdent::CWT_ImportGeneralData, QString(),
         GetText(4153) + QLatin1Char(' ') + Format(Parameters, {GetText(2516), GetText(3141)})},
        {&Query(), TMethodIdent::CWT_ImportGeneralData, GetText(6033) + QLatin1Char(' ') + GetText(6034),
         Format(Parameters, {GetText(1982), GetText(3141)})},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.ParameterHelp.toStdString());
        RunWindow(*Case.Node, [&](TMeth_Import_MeasurementData& W) {
            EXPECT_EQ(W.TB_MesPointLink->isHidden(), Case.LinkHelp.isEmpty());
            if (!Case.LinkHelp.isEmpty()) {
                QTest::mouseClick(W.TB_MesPointLink, Qt::LeftButton);
                EXPECT_EQ(W.SplittPanel->currentWidget(), W.PNMesPointLink);
                EXPECT_EQ(W.LBHelp->Caption(), Case.LinkHelp);
            }
            QTest::mouseClick(W.TB_ParameterLink, Qt::LeftButton);
            EXPECT_EQ(W.SplittPanel->currentWidget(), W.PNParameterLink);
            EXPECT_EQ(W.LBHelp->Caption(), Case.ParameterHelp);
        }, Case.Command);
        EXPECT_TRUE(Opened);
    }
}

// The data-type box of the parameter step names each data type the points allow by its name, as the data-type
// manager shows it, and holds no entry without text.
TEST_F(MesImportWindowTest, TheDataTypeBoxNamesItsDataTypes) {
    RunWindow(*FilterQuery, [&](TMeth_Import_MeasurementData& W) {
        QTest::mouseClick(W.TB_ParameterLink, Qt::LeftButton);
        ASSERT_GT(W.CBDataObjectType->count(), 0);
        const TQClass_MeasurementDescription& Description = *Database().MeasurementDescription();
        for (int i = 0; i < W.CBDataObjectType->count(); ++i) {
            const TQClass_MeasurementDataType* Type =
                Description.DATATYPE_COMPLEX_FindDataType(W.CBDataObjectType->itemData(i).toString());
            ASSERT_NE(Type, nullptr);
            EXPECT_FALSE(W.CBDataObjectType->itemText(i).isEmpty()) << Type->Descriptor().toStdString();
            EXPECT_EQ(W.CBDataObjectType->itemText(i), Type->DisplayNameCLDefault());
        }
        EXPECT_EQ(W.CBDataObjectType->currentData().toString(), W.MesImport().ParameterLink()->DataObjectTypeDesc());
    });
    EXPECT_TRUE(Opened);
}

// The help-capture modes fill the window without a database: each mode shows its step with the sample links, lists
// and, on the execution step, seven new rows with a calculated value, a missing date and a text for a number.
// The legend a help picture shows is not the user's choice: a hidden legend stays hidden in the registry.
TEST(MesImportHelpCaptureTest, EachModeShowsItsStepWithSampleContent) {
    if (!QuarvoSystemStructures) CreateSystemStructures(); // as the program's start makes them
    const auto ShowLegend = [] {
        return UserRegReadInteger(QStringLiteral("ChildWindows"), QStringLiteral("Import"), QStringLiteral("ShowLegend"),
                                  -1);
    };
    const int Before = ShowLegend();
    UserRegWriteInteger(QStringLiteral("ChildWindows"), QStringLiteral("Import"), QStringLiteral("ShowLegend"), 0);
    for (int Mode = 1; Mode <= 8; ++Mode) {
        SCOPED_TRACE(Mode);
        TMeth_Import_MeasurementData W;
        W.SetHelpCtrlClassMode(Mode);
        const QWidget* Steps[] = {W.PNDataSource, W.PNMesPointLink, W.PNParameterLink, W.PNExecute};
        const int Step = (Mode - 1) % 4;
        EXPECT_EQ(W.SplittPanel->currentWidget(), Steps[Step]);
        EXPECT_EQ(W.IsGenDataImport(), Mode > 4);
        EXPECT_EQ(W.CBMesPointLinkField->itemText(0), QStringLiteral("MESPOINT"));
        EXPECT_EQ(W.CBDataObjectType->itemText(0), GetText(Mode > 4 ? 2516 : 6420));
        EXPECT_EQ(W.MesImport().MesPointLink()->LinkItems()->RecordCount(), 2);
        const TQClass_Table& Params = *W.MesImport().ParameterLink()->LinkItems();
        ASSERT_EQ(Params.RecordCount(), 2);
        EXPECT_EQ(Params.GetRecord(0)->GetValue(0), QStringLiteral("Parameter 1"));
        EXPECT_EQ(Params.GetRecord(1)->GetValue(4), QStringLiteral("10"));
        if (Step == 1) {
            EXPECT_EQ(W.FMesPointListDB->Root()->Count(), 1);
            EXPECT_EQ(W.FMesPointListData->Root()->Count(), 2);
        }
        if (Step == 2) {
            EXPECT_NE(W.FParameterListDB->FindNode(QStringLiteral("PAR 3"), 1, TStringSearchType::stst_CaseSensitive),
                      nullptr);
            EXPECT_EQ(W.FParameterListData->Root()->Count(), 1);
        }
        if (Step != 3) continue;
        // the execution step in its frame, with its option groups and the protocol page's label
        QStringList Groups;
        for (const QGroupBox* Box : W.PNExecute->findChildren<QGroupBox*>()) Groups << Box->title();
        for (const QString& Title :
             {GetText(2303), GetText(8903), GetText(3675), GetText(4899) + QLatin1Char('/') + GetText(5963)})
            EXPECT_TRUE(Groups.contains(Title)) << Title.toStdString();
        QStringList Labels;
        for (const QLabel* Label : W.PCExecute->findChildren<QLabel*>()) Labels << Label->text();
        EXPECT_TRUE(Labels.contains(GetTextColon(6634))) << Labels.join(QLatin1Char('|')).toStdString();
        ASSERT_NE(W.FExecutePreview, nullptr);
        EXPECT_TRUE(W.PNLegend->isVisibleTo(&W));
        EXPECT_EQ(W.LBCountNew->Caption(), GetText(8926) + QStringLiteral(": 7"));
        TQClass_Table& Rows = *W.PreviewTable();
        ASSERT_EQ(Rows.RecordCount(), 7);
        const int Date = Rows.FindFieldIndex(QStringLiteral("SMPDATE"));
        ASSERT_GE(Date, 0);
        const auto Background = [&](int ARow, int AField) {
            TColor Back = 0, Text = 0;
            W.Execute_OnCellDrawOptions(Rows.GetRecord(ARow), AField, Back, Text);
            return TColorToQColor(Back);
        };
        const int Par = Rows.FindFieldIndex(QStringLiteral("PAR1"));
        EXPECT_EQ(Background(0, Par), QColor(0xA6, 0xC2, 0x6B));      // a new value
        EXPECT_NE(Background(1, Par + 2), Background(0, Par + 2));      // calculated
        EXPECT_EQ(Background(3, Date), QColor(217, 151, 149));          // the missing sample date
        EXPECT_EQ(Background(5, Par + 1), QColor(192, 80, 77));         // a text where a number belongs
        EXPECT_EQ(ShowLegend(), 0);
    }
    UserRegWriteInteger(QStringLiteral("ChildWindows"), QStringLiteral("Import"), QStringLiteral("ShowLegend"),
                        Before < 0 ? 1 : Before);
}

} // namespace
} // namespace quarvo::test
