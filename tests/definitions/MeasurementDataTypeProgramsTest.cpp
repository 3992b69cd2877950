/*
 * These tests cover the text files through which a data type exchanges its measurement programs
 * and comparison lists, and the removal of empty parameter groups. The fixture sets up one data
 * type with the parameters TEMP and PH and a temporary folder for the files. Exports are compared
 * byte by byte, so line ends and encoding count; imports are judged by the objects they leave
 * behind. Failed program imports are turned into message lines by ImportError. The parameters
 * matter for the results, because names the data type does not know are dropped on the way in.
 */
#include "definitions/TQClass_MeasurementDataType.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "definitions/TQClass_MeasurementDataTypeParts.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "support/QuarvoTest.h"
#include "tables/TQClass_CompLists.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_SystemStructures.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace quarvo;

namespace {

class MeasurementDataTypeProgramsTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        // Programs may also name built-in fields. SMPDATE is no parameter here and comes from the
        // system structures, which must therefore exist before a program is resolved.
        CreateSystemStructures();
        // A fatal failure in SetUp keeps the test body from running, so no test works with an
        // invalid folder path.
        ASSERT_TRUE(Folder.isValid());
        SilentAutomation = true;
        Type = CreateRoot<TQClass_MeasurementDataType>();
        Type->SetDescriptor(QStringLiteral("W01"));
        auto* group = Type->MeasurementParameterGroups()->AddClassToCollection<TQClass_MeasurementParameterGroup>();
        group->SetDescriptor(QStringLiteral("G"));
        Param(group, QStringLiteral("TEMP"), QStringLiteral("°C"), 2);
        Param(group, QStringLiteral("PH"), QString(), 1);
    }
    // TEMP gets a unit and PH none. The comparison list import falls back on this unit when a line
    // names no unit.
    static void Param(TQClass_MeasurementParameterGroup* AGroup, const QString& AName, const QString& AUnit,
                      quint8 ADecimals) {
        auto* def = AGroup->ParamDefs()->AddClassToCollection<TQClass_FieldDef>();
        def->SetField_Name(AName);
        def->SetField_Type(QStringLiteral("N"));
        def->SetField_Len(10);
        def->SetField_Dec(ADecimals);
        def->SetField_Grp(QStringLiteral("G"));
        def->SetField_Unit(AUnit);
    }
    TQClass_MesProgram* Program(const QString& AName, const QStringList& AFields) const {
        auto* program = Type->MesPrograms()->AddClassToCollection<TQClass_MesProgram>();
        program->SetName(AName);
        for (const QString& field : AFields) program->FieldList()->AddString(field);
        return program;
    }
    QStringList ProgramNames() const {
        TStringList names;
        Type->MESPROGRAMS_GetList(names);
        return names.ToQStringList();
    }
    QString Path(const QString& AName) const { return Folder.path() + QLatin1Char('/') + AName; }
    // The file is opened without text translation, so the bytes, \r\n included, land as given. It
    // is closed when the function ends and can then be read by the import. A failed ASSERT leaves
    // this helper only, not the calling test.
    void Write(const QString& AName, const QByteArray& ABytes) const {
        QFile file(Path(AName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(ABytes);
    }
    // A file that cannot be opened gives the same empty array as an empty file.
    static QByteArray Bytes(const QString& APath) {
        QFile file(APath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // An empty result means that the import did not throw, not that it added programs. Exceptions
    // of other types pass through and fail the test.
    QStringList ImportError(const QString& AFileName) const {
        try {
            Type->MESPROGRAMS_Import(AFileName);
        } catch (const EQuarvoError& E) {
            TStringList lines;
            ErrorLinesToStrings(E, lines);
            return lines.ToQStringList();
        }
        return {};
    }
    // Adds a new group at each call, so two calls give two groups of the same name with one list
    // each.
    TQClass_CompList* CompList(TQClass_CompListGroup** AGroup = nullptr) const {
        auto* group = Type->CompareLists()->AddClassToCollection<TQClass_CompListGroup>();
        group->SetGroupName(QStringLiteral("Drinking water"));
        if (AGroup) *AGroup = group;
        return group->CompLists()->AddClassToCollection<TQClass_CompList>();
    }
    static void Field(TQClass_CompList* AList, const QString& AName, double AValue, int ADecimals,
                      const QString& AUnit) {
        auto* field = AList->CompListFields()->AddClassToCollection<TQClass_CompListField>();
        field->SetFieldName(AName);
        field->SetValue(AValue);
        field->SetDecimals(ADecimals);
        field->SetFieldUnitSymbol(AUnit);
    }

    // Declared before Type, so the folder is removed after the data type is gone.
    QTemporaryDir Folder;
    std::unique_ptr<TQClass_MeasurementDataType> Type;
};

TEST_F(MeasurementDataTypeProgramsTest, ProgramsTravelThroughTheirFile) {
    Program(QStringLiteral("Standard"), {"TEMP", "PH"});
    // The brackets inside the name and the unknown field NONE are both deliberate: the first tests
    // how names are delimited, the second what happens to fields without a definition.
    Program(QStringLiteral("Field [short]"), {"SMPDATE", "NONE", "TEMP"});
    const QString file = Path(QStringLiteral("programs.txt"));
    Type->MESPROGRAMS_Export(file);
    // A program is its name in brackets followed by one field per line. The name is written as it
    // stands, so the reader has to strip the outer pair of brackets and keep the inner one.
    EXPECT_EQ(Bytes(file), QByteArray("[FIELDLISTS]\r\n[Standard]\r\nTEMP\r\nPH\r\n[Field [short]]\r\nSMPDATE\r\n"
                                      "NONE\r\nTEMP\r\n"));

    auto defs = CreateRoot<TQClass_FieldDefs>();
    Type->MESPROGRAMS_GetFieldDefs(QStringLiteral("Field [short]"), *defs);
    // NONE is neither a parameter nor a built-in field and is left out, so three names give two
    // definitions. The export above still wrote it.
    ASSERT_EQ(defs->Count(), 2);
    EXPECT_EQ(defs->FieldDef(0)->Field_Name(), QStringLiteral("SMPDATE"));
    EXPECT_EQ(defs->FieldDef(1)->Field_Name(), QStringLiteral("TEMP"));

    // a third program of the name is numbered after the two there are
    Program(QStringLiteral("Standard"), {});
    Type->MESPROGRAMS_Import(file);
    // The import appends and renames, and never overwrites here. Field [short] was there once, so
    // the imported one becomes number 2.
    EXPECT_EQ(ProgramNames(), (QStringList{"Standard", "Field [short]", "Standard", "Standard (3)", "Field [short] (2)"}));
    TStringList fields;
    Type->MesPrograms()->Program(3)->GetFields(fields);
    // Index 3 is the imported Standard (3). Its fields come from the file, not from the empty
    // program of the same name added just before the import.
    EXPECT_EQ(fields.ToQStringList(), (QStringList{"TEMP", "PH"}));
    // Of two programs with the same name the first is found.
    EXPECT_EQ(Type->MESPROGRAM_Get(QStringLiteral("Standard")), Type->MesPrograms()->Program(0));
    // A program called Standard is not the standard program: the flag decides, and none is set so
    // far.
    EXPECT_EQ(Type->MESPROGRAM_GetStandard(), nullptr);
    Type->MesPrograms()->Program(2)->SetStandard(true);
    EXPECT_EQ(Type->MESPROGRAM_GetStandard(), Type->MesPrograms()->Program(2));
}

TEST_F(MeasurementDataTypeProgramsTest, ProgramImportFailuresNameTheFile) {
    const QString file = Path(QStringLiteral("bad.txt"));
    // The same text closes the message for each failure below, also where the file exists and its
    // content is at fault.
    const QString cannotOpen = GetTextFmt(1044, {file});

    // not the exact header: nothing is imported
    Write(QStringLiteral("bad.txt"), "[FIELDLISTS] \r\n[A]\r\nTEMP\r\n");
    EXPECT_EQ(ImportError(file), QStringList());
    EXPECT_EQ(ProgramNames(), QStringList());

    // A field line before the first program name has no program to go to. The cause comes first in
    // the message lines, the text with the file name last.
    Write(QStringLiteral("bad.txt"), "[FIELDLISTS]\r\nTEMP\r\n[A]\r\n");
    EXPECT_EQ(ImportError(file), (QStringList{GetText(7255), cannotOpen}));

    // programs added before the failure stay
    Write(QStringLiteral("bad.txt"), "[FIELDLISTS]\r\n[A]\r\nTEMP\r\n");
    EXPECT_EQ(ImportError(file), QStringList());
    // A comes from this import alone: the failing file above broke off at TEMP, before it reached
    // its own [A].
    EXPECT_EQ(ProgramNames(), QStringList{"A"});

    // An empty program file is an error, whereas a file with another header is passed over in
    // silence. The cause may take several lines, so only the last one is compared.
    Write(QStringLiteral("bad.txt"), QByteArray());
    QStringList lines = ImportError(file);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.last(), cannotOpen);
    lines = ImportError(Path(QStringLiteral("missing.txt")));
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.last(), GetTextFmt(1044, {Path(QStringLiteral("missing.txt"))}));
}

TEST_F(MeasurementDataTypeProgramsTest, ComparisonListTravelsThroughItsFile) {
    TQClass_CompList* list = CompList();
    list->SetListName(QStringLiteral("Limits"));
    list->SetStand(QStringLiteral("2001"));
    list->SetShort(QStringLiteral("TVO"));
    Field(list, QStringLiteral("TEMP"), 1.5, 2, QStringLiteral("°C"));
    Field(list, QStringLiteral("PH"), 6.5, 1, QString());
    // GONE is no parameter of the data type. It is exported all the same and gets lost only on
    // import.
    Field(list, QStringLiteral("GONE"), 3, 0, QStringLiteral("mg/l"));
    const QString file = Path(QStringLiteral("list.txt"));
    Type->COMPLIST_ExportToFile(file, *list);
    // After the header come group, name, stand and short name, then the fields. Values are written
    // with their own decimals: 1.5 with two gives 1.50, 3 with none gives 3. The degree sign is
    // the single byte B0, not the two bytes of UTF-8. The literal is split after \xB0 because the
    // C would otherwise be read as another hexadecimal digit.
    EXPECT_EQ(Bytes(file), QByteArray("[COMPLIST]\r\nDrinking water\r\nLimits\r\n2001\r\nTVO\r\nTEMP=1.50[\xB0"
                                      "C]\r\nPH=6.5[]\r\nGONE=3[mg/l]\r\n"));

    TQClass_CompList* target = CompList();
    // This field must be gone after the import, which replaces the fields of the target.
    Field(target, QStringLiteral("OLD"), 1, 0, QString());
    Type->COMPLIST_ImportFromFile(file, *target);
    EXPECT_EQ(target->ListName(), QStringLiteral("Limits"));
    EXPECT_EQ(target->Stand(), QStringLiteral("2001"));
    EXPECT_EQ(target->Short(), QStringLiteral("TVO"));
    const TQClass_CompListFields& fields = *target->CompListFields();
    // Three lines are read, GONE is dropped and OLD is removed, which leaves TEMP and PH.
    ASSERT_EQ(fields.Count(), 2);
    EXPECT_EQ(fields.Field(0)->FieldName(), QStringLiteral("TEMP"));
    EXPECT_EQ(fields.Field(0)->Value(), 1.5);
    EXPECT_EQ(fields.Field(0)->FieldUnitSymbol(), QStringLiteral("°C"));
    EXPECT_EQ(fields.Field(1)->FieldName(), QStringLiteral("PH"));
    EXPECT_EQ(fields.Field(1)->Value(), 6.5);
}

TEST_F(MeasurementDataTypeProgramsTest, ComparisonListImportReadsCommasAndSkipsWhatItCannotUse) {
    TQClass_CompList* list = CompList();
    // The group line is skipped; L, S and K are name, stand and short name. TEMP takes 1,5 with
    // its blanks and decimal comma as 1.5. PH=x has no number, NONE is unknown and the bare TEMP
    // has no value, so these three lines are skipped. In PH=7=8[mol] the value ends at the second
    // equals sign.
    Write(QStringLiteral("in.txt"), "[COMPLIST]\r\nignored\r\nL\r\nS\r\nK\r\nTEMP= 1,5 \r\nPH=x[]\r\nNONE=2\r\n"
                                    "TEMP\r\nPH=7=8[mol]\r\n");
    Type->COMPLIST_ImportFromFile(Path(QStringLiteral("in.txt")), *list);
    const TQClass_CompListFields& fields = *list->CompListFields();
    ASSERT_EQ(fields.Count(), 2);
    EXPECT_EQ(fields.Field(0)->Value(), 1.5);
    // The line had no unit in brackets, so the unit of the parameter definition is used.
    EXPECT_EQ(fields.Field(0)->FieldUnitSymbol(), QStringLiteral("°C"));
    EXPECT_EQ(fields.Field(1)->FieldName(), QStringLiteral("PH"));
    EXPECT_EQ(fields.Field(1)->Value(), 7.0);
    EXPECT_EQ(list->ListName(), QStringLiteral("L"));

    // an empty file or another header leaves the list as it was
    for (const QByteArray& content : {QByteArray(), QByteArray("[COMPLIST] \r\nG\r\nX\r\n")}) {
        Write(QStringLiteral("in.txt"), content);
        Type->COMPLIST_ImportFromFile(Path(QStringLiteral("in.txt")), *list);
        EXPECT_EQ(list->ListName(), QStringLiteral("L"));
        EXPECT_EQ(list->CompListFields()->Count(), 2);
    }
}

TEST_F(MeasurementDataTypeProgramsTest, ClearEmptyProgramsKeepsTheLastGroup) {
    TQClass_MeasurementParameterGroups& groups = *Type->MeasurementParameterGroups();
    groups.InsertClassToCollection<TQClass_MeasurementParameterGroup>(0)->SetDescriptor(QStringLiteral("E1"));
    groups.AddClassToCollection<TQClass_MeasurementParameterGroup>()->SetDescriptor(QStringLiteral("E2"));
    // The groups stand in the order E1, G, E2, and only G has parameters. E1 is removed; E2 is
    // just as empty but stays because it is the last.
    Type->MESPROGRAMS_ClearEmptyPrograms();
    ASSERT_EQ(groups.Count(), 2);
    EXPECT_EQ(groups.Group(0)->Descriptor(), QStringLiteral("G"));
    EXPECT_EQ(groups.Group(1)->Descriptor(), QStringLiteral("E2"));
}

} // namespace
