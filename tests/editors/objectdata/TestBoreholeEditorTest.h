// The editor fixture with the object type "TESTBORE" (tests/fixtures/syslib/testbore/) installed beside the default
// types: general data TBHEAD, field and laboratory layers IBBOFLD and IBBOLAB, a well design in versions (TBWVTI and
// TBWVBL ... TBWVSP, table types 26 to 32) and pumping tests (TBPUMP 22, TBPUMPV 23), with masks for its general data,
// layers, well design and pumping tests. The project holds one object "TB 1" of it with two saved well versions,
// "V1" with the borehole 0-5 m and "V2" with the borehole 0-10 m, both 150 mm wide (every field of the borehole is
// required). The database system is the test parameter (see
// ServerEditorTestSupport.h); a fixture of SQLite only answers DatabaseSystem() itself.
#pragma once

#include "editors/EditorTestSupport.h"
#include "editors/ServerEditorTestSupport.h"
#include "editors/SystemLibraryOverlay.h"

#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"

#include <QTemporaryDir>

namespace quarvo::test {

inline const QString TestBoreholeType = QStringLiteral("TESTBORE");

class TestBoreholeEditorTest : public ServerEditorTest {
protected:
    void SetUp() override {
        ServerEditorTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        ASSERT_TRUE(Database().OBJECTTYPE_Register(TestBoreholeType, nullptr, {}));
        TestBorehole = WriteNewObject(
            Database(), EditorProjectID, TestBoreholeType,
            [](TQClass_QuarvoObject& AObject) {
                AObject.GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), QStringLiteral("TB 1"), true);
                for (int Version = 1; Version <= 2; ++Version) {
                    const QString V = QString::number(Version);
                    Values(AObject.TABLES_TableNeeded(26)->AppendRecord(),
                           {{"INTV", V}, {"INTVNAME", QStringLiteral("V") + V}, {"INTCNT", QString::number(Version - 1)}});
                    Values(AObject.TABLES_TableNeeded(27)->AppendRecord(),
                           {{"INTV", V},
                            {"BLBEG", QStringLiteral("0")},
                            {"BLEND", QString::number(5 * Version)},
                            {"BLWIDE", QStringLiteral("150")}});
                }
                // versioned well tables are written only when marked as changed
                for (const int Type : {26, 27}) {
                    TQClass_Table* Versions = AObject.TABLES_TableNeeded(Type);
                    for (int i = 0; i < Versions->RecordCount(); ++i)
                        Versions->GetRecord(i)->SetRecordState(TRecordState::trst_update);
                    Versions->TableData()->WasUpdateC = true;
                }
            },
            {TPJO_SaveLOCOption::slo_CalcUpdateFlags, TPJO_SaveLOCOption::slo_History});
    }

    QString SystemLibrarySources() override {
        WriteSystemLibrarySources(FSources.path(), {SystemLibraryOverlayFolder(QStringLiteral("testbore"))});
        // the first start only adds missing files to the library the fixture generated already
        GenerateSystemLibrary(FSources.path(), SyslibFolder);
        return FSources.path();
    }

    TQOMDB_Object& TestBoreholeNode() const {
        // the type came after the project's query nodes were made: its object is found below all objects
        TQOMDB_Object* Found = Query(QString()).GetLocationNode(EditorProjectID, TestBorehole);
        if (!Found) throw Exception(QStringLiteral("no test borehole node"));
        return *Found;
    }
    // The object data editor on "TB 1" in the kind; raises when that kind is not ready.
    TBAS_EDITOR& OpenTestBorehole(TObjectEditorType AKind) {
        StartAt(TestBoreholeNode(), TMethodIdent::CWT_BASEditor);
        TBAS_EDITOR* Form = Editor();
        if (!Form) throw Exception(QStringLiteral("no editor"));
        Form->ChangeEditorType(AKind);
        if (Form->ReadyEditorType() != AKind)
            throw Exception(QStringLiteral("the kind is not ready: ") + Shown.join(QLatin1Char('\n')));
        return *Form;
    }

    // Sets the values of the record by field name.
    static void Values(TQClass_Record* ARecord, std::initializer_list<std::pair<const char*, QString>> AValues) {
        for (const auto& [Name, Value] : AValues) ARecord->SetValue(QLatin1String(Name), Value);
    }
    // The values of one field over the table's records.
    static QStringList Column(const TQClass_Table* ATable, const char* AField) {
        QStringList Values;
        for (int i = 0; ATable && i < ATable->RecordCount(); ++i)
            Values << ATable->GetRecord(i)->GetValue(QLatin1String(AField));
        return Values;
    }

    QTemporaryDir FSources;
    int TestBorehole = 0;
};

} // namespace quarvo::test
