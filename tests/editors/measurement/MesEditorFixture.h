// The measurement editor on the real main window: a borehole with two filters, records in two data types of
// filters, the filter query node, and how the tests open the editor and start it with start parameters.
#pragma once

#include "editors/EditorTestSupport.h"
#include "support/MesPointQueries.h"
#include "editors/ServerEditorTestSupport.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "core/QuarvoRegistry.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_ObjectDetails.h"
#include "database/object/TQClass_PrjDefItems.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "editors/measurement/TMES_Editor.h"
#include "editors/measurement/TMES_EditorPage.h"
#include "objects/measurements/TQClass_DBData_DataType.h"
#include "objects/measurements/TQClass_DBData_Measurements.h"
#include "objects/measurements/TQClass_MesdataDataTypeInfoLoader.h"
#include "platform/Messages.h"
#include "platform/ScopedValue.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "config/TQClass_ProjectParams.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "shell/tree/TQOMDB_MesPoint.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableView.h"
#include "core/TTQ_ValidInfo.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

namespace quarvo::test {

// PostStart sends this as the first message parameter of MQ3_Message, after the start text has
// been handed to the window.
inline constexpr WPARAM StartMesEditParam = 43;

// The base class is a parameter so that the same borehole and helpers serve both the local
// database tests and those on the database servers. A test calls AddFilterWell first: it fills
// Filters, WellNumber and FilterQuery, on which FilterNode and most openings rest. Members of the
// base are reached through this->, because names of a dependent base are not found otherwise.
// Helpers that return a reference throw on failure, since the fatal gtest assertions can only
// stand in functions returning void.
template <class Base> class MesEditorFixtureOn : public Base {
protected:
    // A borehole "GWM 1" with the filters F1 and F2, the data types GWL and QGW of filters in the database, two GWL
    // records of F1, one of F2 and one QGW record of F1; the filter query node below the measuring points.
    void AddFilterWell() {
        // The order of the names fixes the meaning of the indexes used by the tests: Filters[0] is
        // F1, Filters[1] is F2.
        const QStringList Names = {QStringLiteral("F1"), QStringLiteral("F2")};
        WellNumber = WriteNewObject(
            this->Database(), EditorProjectID, QStringLiteral("QVBORE"),
            [&](TQClass_QuarvoObject& AObject) {
                AObject.GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), QStringLiteral("GWM 1"), true);
                TQClass_Table* Screens = AObject.TABLES_TableNeeded(QStringLiteral("QVBSCRN"));
                ASSERT_NE(Screens, nullptr);
                for (int i = 0; i < Names.size(); ++i) {
                    TQClass_Record* Record =
                        Screens->TableData()->AppendRecord(Screens->TableData()->RecordIDs_GetFreeRecordID(), true);
                    // Each screen needs a key of its own, as the measurement records refer to the
                    // screen by INVID and not by its name.
                    Record->SetValue(Screens->FindFieldIndex(QStringLiteral("INVID")), AObject.TABLES_GetNewInvID(Screens));
                    Record->SetValue(Screens->FindFieldIndex(QStringLiteral("INVNAME")), Names[i]);
                    // The depths follow from the index and do not overlap: F1 runs from 4 to 8, F2
                    // from 9 to 13.
                    Record->SetValue(Screens->FindFieldIndex(QStringLiteral("INVZBEG")), QString::number(4 + 5 * i));
                    Record->SetValue(Screens->FindFieldIndex(QStringLiteral("INVZEND")), QString::number(8 + 5 * i));
                }
                Screens->TableData()->WasUpdateC = true;
            },
            {TPJO_SaveLOCOption::slo_CalcUpdateFlags, TPJO_SaveLOCOption::slo_History},
            [&](TQClass_QuarvoObject& AObject) {
                // The keys are generated while the object is filled, so they are read back from
                // its table instead of being written down in the tests.
                const TQClass_Table* Screens = AObject.TABLES_FindTable(QStringLiteral("QVBSCRN"));
                for (int r = 0; r < Screens->RecordCount(); ++r)
                    Filters << Screens->GetRecord(r)->GetValue(Screens->FindFieldIndex(QStringLiteral("INVID")));
            });
        // The records below index both entries, so a wrong count ends the setup here and leaves
        // FilterQuery null.
        ASSERT_EQ(Filters.size(), 2);
        TStringList InvTypes;
        InvTypes.Add(QStringLiteral("FIL"));
        // Both data types have to be in the database before WriteRecords runs, because it looks
        // them up there and dereferences the result. They are allowed for the investigation type
        // FIL, the one the records carry.
        for (const char* Descriptor : {"GWL", "QGW"}) {
            const TQClass_MeasurementDataType* System =
                QuarvoMeasurementDescription->DATATYPE_ROOT_FindDataType(QLatin1String(Descriptor));
            ASSERT_NE(System, nullptr);
            ASSERT_TRUE(this->Database().MEASUREMENTS_ROOT_AddDataType(*System, {}, InvTypes, nullptr));
        }
        // The register then holds three rows for F1 (two GWL, one QGW) and one for F2. Tests count
        // on these numbers, so a further record here changes their expectations.
        WriteRecords(QStringLiteral("GWL"), {{Filters[0], "DEPTHW", 2.5}, {Filters[0], "DEPTHW", 2.75},
                                             {Filters[1], "DEPTHW", 3.5}});
        WriteRecords(QStringLiteral("QGW"), {{Filters[0], "TEMPW", 11.5}});

        // The tree comes last, when the borehole, its screens and the records are already stored.
        // The query node is expanded because FilterNode asks it for its measuring-point nodes.
        auto& MesPoints = *dynamic_cast<TQOMDB_MesPoints*>(this->Project().GetMesPointsNode());
        MesPoints.TreeViewUI_ExpandNode(false);
        FilterQuery = AddInvTypeQuery(MesPoints, QStringLiteral("FIL"));
        FilterQuery->TreeViewUI_ExpandNode(false);
    }

    // One record to write: the measuring point's key, the name of one parameter field and the
    // value for it.
    struct TValue {
        QString InvID;
        const char* Field;
        double Value;
    };
    // Builds a table in memory with the complete fields of the data type, adds one record per
    // value and hands the table to the measurement writer. Days and names count from 1 in each
    // call: the three GWL values become "Reading 1" to "Reading 3" on 1 to 3 April 2025, and the
    // QGW value is "Reading 1" on 1 April again. As all dates lie in April, a call can take at
    // most 30 values.
    void WriteRecords(const QString& ADataType, const std::vector<TValue>& AValues) {
        const TQClass_MeasurementDataType& Type =
            *this->Database().MeasurementDescription()->DATATYPE_ROOT_FindDataType(ADataType);
        auto Table = CreateRoot<TQClass_Table>();
        Type.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(TDataTypeFieldListType::dtfltp_CompleteTable,
                                                   *Table->TableStructure()->GetFieldDefs());
        // The date field has to get its final kind before records are filled, since the loop asks
        // the field which setter to use.
        if (Type.INFO_UseTimeStamp()) Table->TableStructure()->GetFieldDefs()->MES_ChangeSMPDateField(true);
        const int DateField = Table->FindFieldIndex(QStringLiteral("SMPDATE"));
        int Day = 1;
        for (const TValue& Value : AValues) {
            TQClass_Record& Record = *Table->TableData()->AppendRecord();
            // Positions 0, 1 and 3 are the point's key, the investigation type and the sample
            // name. Position 2, the sample id, stays empty; the writer is called with
            // msop_NewSMPID.
            Record.SetValue(0, Value.InvID);
            Record.SetValue(1, QStringLiteral("FIL"));
            Record.SetValue(3, QStringLiteral("Reading %1").arg(Day));
            // A time stamp field gets a time as well: 0.25 of a day is 06:00. A plain date field
            // gets the bare date.
            if (Table->TableStructure()->GetFieldDefs()->FieldDef(DateField)->IsTimeStampField())
                Record.SetValueTimeStamp(DateField, EncodeDate(2025, 4, quint16(Day)) + 0.25);
            else
                Record.SetValueDate(DateField, EncodeDate(2025, 4, quint16(Day)));
            Record.SetValueReal(Table->FindFieldIndex(QLatin1String(Value.Field)), Value.Value);
            Record.SetRecordState(TRecordState::trst_new);
            ++Day;
        }
        auto Writer = CreateRoot<TQClass_DBData_Measurements>();
        ASSERT_TRUE(Writer->InsertMesTableData(this->Database(), Type, *Table, 2393, {TMESSaveOption::msop_NewSMPID}));
    }

    // AIndex is 0 or 1, as in Filters. It throws when the query node has no node for the key, so
    // callers can use the reference unchecked.
    TQOMDB_MesPoint& FilterNode(int AIndex) const {
        TQOMDB_MesPoint* Node = FilterQuery->GetMesPointNode(Filters[AIndex]);
        if (!Node) throw Exception(QStringLiteral("no filter node"));
        return *Node;
    }
    // Null when no such form is open, as qobject_cast passes a null pointer through.
    TMES_Editor* MesEditor() const {
        return qobject_cast<TMES_Editor*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_MESEditor));
    }
    TMES_Editor& OpenAt(TQOM_Elementar& ANode) {
        this->StartAt(ANode, TMethodIdent::CWT_MESEditor);
        TMES_Editor* Editor = MesEditor();
        if (!Editor) throw Exception(QStringLiteral("the measurement editor did not open"));
        return *Editor;
    }
    // The editor opened at the node and switched to edit mode.
    TMES_Editor& OpenEditing(TQOM_Elementar& ANode) {
        TMES_Editor& Editor = OpenAt(ANode);
        // A click on a disabled button has no effect, so the mode is checked afterwards instead of
        // being taken for granted.
        Editor.ToolButton(102)->click();
        QCoreApplication::processEvents();
        if (!Editor.IsInEditMode()) throw Exception(QStringLiteral("no edit mode"));
        return Editor;
    }
    // The band (fixed or main) of the view that shows the field's column.
    static QTableView& BandOf(TQuarvoCxTableView& AView, const QString& AField) {
        const int Column = AView.ColumnByFieldName(AField);
        // The view shows its columns in two table views side by side, each hiding the columns of
        // the other. The fixed band counts only while it is visible; otherwise the main view is
        // taken.
        return AView.FixedView()->isVisible() && !AView.FixedView()->isColumnHidden(Column) ? *AView.FixedView()
                                                                                              : *AView.MainView();
    }
    // Clicks the field's cell in the view's row, as a user does.
    static void ClickCell(TQuarvoCxTableView& AView, const QString& AField, int ARow) {
        QTableView& Band = BandOf(AView, AField);
        const QModelIndex Cell = Band.model()->index(ARow, AView.ColumnByFieldName(AField));
        // An item view receives its mouse events at the viewport, and visualRect is given in
        // viewport coordinates, so the click is sent there and not to the view. The cell has to
        // lie in the visible part.
        QTest::mouseClick(Band.viewport(), Qt::LeftButton, {}, Band.visualRect(Cell).center());
        QCoreApplication::processEvents();
    }
    // Types the text into the field's cell of the row (its editor opened by a double click) and commits it with
    // the return key; the record stays in edit.
    static void TypeIntoCell(TQuarvoCxTableView& AView, const QString& AField, int ARow, const QString& AText) {
        QTableView& Band = BandOf(AView, AField);
        const QPoint Centre =
            Band.visualRect(Band.model()->index(ARow, AView.ColumnByFieldName(AField))).center();
        QTest::mouseClick(Band.viewport(), Qt::LeftButton, {}, Centre);
        QTest::mouseDClick(Band.viewport(), Qt::LeftButton, {}, Centre);
        QCoreApplication::processEvents();
        // An opened cell editor takes the focus, so it is found as the focus widget. Anything else
        // there, or nothing, means that the double click opened no text editor.
        auto* Edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (!Edit) throw Exception(QStringLiteral("no cell editor for ") + AField);
        // With the old text selected, the first key replaces it; otherwise the new text would be
        // added to the old.
        Edit->selectAll();
        QTest::keyClicks(Edit, AText);
        QTest::keyClick(Edit, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    // The view row that shows the record whose field holds the value; -1 for none.
    static int RowOf(TQuarvoCxTableView& AView, const QString& AField, double AValue) {
        // Compares exactly, which suits values like 2.5 or 2.75 that a double holds without
        // rounding. Rows that show no record are passed over, and the first match wins.
        for (int Row = 0; Row < AView.MainView()->model()->rowCount(); ++Row)
            if (const TQClass_Record* Record = AView.RecordOfViewRow(Row);
                Record && Record->GetValueReal(Record->FindFieldIndex(AField)) == AValue)
                return Row;
        return -1;
    }
    // Reads the tab texts in page order, so a test can compare the whole list at once.
    static QStringList PageCaptions(const TMES_Editor& AEditor) {
        QStringList Captions;
        for (int i = 0; i < AEditor.PageCount(); ++i) Captions << AEditor.EditorPages()->tabText(i);
        return Captions;
    }
    // The text must be set first: a sent message is handled before SendMessage returns, so the
    // window reads the parameters during that call. Events queued by the start are run afterwards.
    void PostStart(const QString& AParams) {
        this->Window->SetMethodParamsText(AParams);
        SendMessage(this->Window.get(), MQ3_Message, StartMesEditParam, 0);
        QCoreApplication::processEvents();
    }
    // The objects section comes last, so the lines in AObjects fall into it. They bring their own
    // line breaks, and the fixed part asks for GWL at points of the type FIL.
    QString StartText(const QString& AObjects) const {
        return QStringLiteral("[Params]\nDatabase=Site\nUsername=ann\nPassword=Secret-4711\nINVTYPE=FIL\nDatType=GWL\n"
                              "[Objects]\n") +
               AObjects;
    }

    // The INVID keys of F1 and F2 in this order; empty until AddFilterWell has run.
    QStringList Filters;
    // The borehole's number in the project EditorProjectID; both together find its tree node or
    // load the object.
    int WellNumber = 0;
    // The query node for FIL below the measuring points, null until AddFilterWell has run. It is a
    // plain pointer that the fixture does not delete.
    TQOMDB_MesQuery* FilterQuery = nullptr;
};

using MesEditorFixture = MesEditorFixtureOn<EditorTest>;

} // namespace quarvo::test
