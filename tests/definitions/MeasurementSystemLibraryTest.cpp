// The measurement description of the default system library, loaded by the system-library loader.
#include "base/QuarvoTexts.h"
#include "core/TQClass_QuarvoTree.h"
#include "core/TQClass_StringList.h"
#include "core/TTQ_ValidInfo.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "support/SystemLibraryFixture.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_SystemStructures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace quarvo;

namespace {

QByteArray Bytes(const QString& APath) {
    QFile file(APath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class MeasurementSystemLibraryTest : public test::SystemLibraryTest {};

TEST_F(MeasurementSystemLibraryTest, TheLoaderReadsTheDefaultDescriptionAndSavingWritesTheSameBytes) {
    LoadSystemLibrary(false);
    ASSERT_NE(QuarvoMeasurementDescription, nullptr);
    TQClass_MeasurementDescription& description = *QuarvoMeasurementDescription;
    TStringList descriptors;
    description.DATATYPE_COMPLEX_GetList(descriptors);
    EXPECT_EQ(descriptors.CommaText(), QStringLiteral("GWL,QGW,QGO,SIX,WCL,WQF,G78"));
    EXPECT_EQ(description.InvTypes()->FindInvType(QStringLiteral("PRB"))->DataTypes()->Text(),
              QStringLiteral("SIX\r\nG78\r\n"));

    const TQClass_MeasurementDataType& levels = *description.DATATYPE_ROOT_FindDataType(QStringLiteral("GWL"));
    EXPECT_TRUE(levels.INFO_UseTimeStamp());
    EXPECT_TRUE(description.DATATYPE_ROOT_FindDataType(QStringLiteral("WCL"))->Option_LDM());
    EXPECT_TRUE(description.DATATYPE_ROOT_FindDataType(QStringLiteral("WCL"))->Option_ExtendedParameters());
    EXPECT_TRUE(description.DATATYPE_ROOT_FindDataType(QStringLiteral("SIX"))->Option_WithoutTime());
    EXPECT_EQ(levels.MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("DEPTHW"))->Param_ID(), 50001u);
    EXPECT_EQ(description.DATATYPE_ROOT_FindDataType(QStringLiteral("SIX"))
                  ->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("RHOBULK"))
                  ->Field_Unit(),
              QStringLiteral("g/cm³"));

    CreateSystemStructures();
    for (int i = 0; i < description.DataTypes()->Count(); ++i) {
        TQClass_MeasurementDataType& type = *description.DataTypes()->DataType(i);
        TTQ_ValidInfo info;
        EXPECT_TRUE(type.ClassIsValid(nullptr, info)) << type.Descriptor() << ": " << info.ErrorMessage;
        EXPECT_NO_THROW(type.COMPLEX_CheckBasicDataTypeDefs()) << type.Descriptor();
    }

    const QString again = SyslibFolder + QStringLiteral("AGAIN/");
    ASSERT_TRUE(QDir().mkpath(again));
    description.DESCRIPTION_SaveToFolder(again);
    EXPECT_EQ(Bytes(again + QStringLiteral("INVDEF.SYS")), Bytes(SyslibFolder + QStringLiteral("INVDEF.SYS")));
}

TEST_F(MeasurementSystemLibraryTest, TheWellScreenCarriesTheLaboratoryChemistryWithItsStandardProgram) {
    LoadSystemLibrary(false);
    ASSERT_NE(QuarvoMeasurementDescription, nullptr);
    const TQClass_MeasurementInvTypes& invTypes = *QuarvoMeasurementDescription->InvTypes();
    EXPECT_TRUE(invTypes.InvTypeHasDataType(QStringLiteral("fil"), QStringLiteral("WCL")));
    EXPECT_EQ(invTypes.GetRegTabType(QStringLiteral("FIL"), false), 8);
    EXPECT_EQ(invTypes.GetRegTabType(QStringLiteral("FIL"), true), 31);

    TQClass_MesPrograms& programs = *QuarvoMeasurementDescription->DATATYPE_ROOT_FindDataType(QStringLiteral("WCL"))->MesPrograms();
    ASSERT_EQ(programs.Count(), 1);
    TQClass_MesProgram& standard = *programs.Program(0);
    EXPECT_TRUE(standard.Standard());
    EXPECT_EQ(standard.FieldList()->Text(), QStringLiteral("CA\r\nMG\r\nNA\r\n"));
    TTQ_ValidInfo info;
    EXPECT_TRUE(standard.ClassIsValid(&standard, info)) << info.ErrorMessage;
    EXPECT_TRUE(programs.ClassIsValid(&programs, info)) << info.ErrorMessage;
}

TEST_F(MeasurementSystemLibraryTest, TheGroundwaterAnalysisHasShortParameterGroupsAndASubDataTypeOnTheWellScreen) {
    LoadSystemLibrary(false);
    ASSERT_NE(QuarvoMeasurementDescription, nullptr);
    TQClass_MeasurementDescription& description = *QuarvoMeasurementDescription;
    TQClass_MeasurementDataType* analysis = description.DATATYPE_ROOT_FindDataType(QStringLiteral("QGW"));
    ASSERT_NE(analysis, nullptr);

    // three parameter groups with descriptors of at most three characters, numeric parameters with units
    const TQClass_MeasurementParameterGroups& groups = *analysis->MeasurementParameterGroups();
    ASSERT_EQ(groups.Count(), 3);
    for (int g = 0; g < groups.Count(); ++g) {
        TQClass_MeasurementParameterGroup& group = *groups.Group(g);
        EXPECT_LE(group.Descriptor().size(), 3) << group.Descriptor();
        TTQ_ValidInfo info;
        EXPECT_TRUE(group.ClassIsValid(nullptr, info))
            << group.Descriptor() << ": " << info.ErrorMessage;
        const TQClass_FieldDefs& parameters = *group.ParamDefs();
        ASSERT_GT(parameters.Count(), 0) << group.Descriptor();
        for (int p = 0; p < parameters.Count(); ++p) {
            const TQClass_FieldDef& parameter = *parameters.FieldDef(p);
            EXPECT_EQ(parameter.Field_Type(), QStringLiteral("N")) << parameter.Field_Name();
            EXPECT_FALSE(parameter.Field_Unit().isEmpty()) << parameter.Field_Name();
        }
    }

    // one data-type group holding one sub data type; the well screen lists both
    ASSERT_EQ(analysis->MeasurementDataTypeGroups()->Count(), 1);
    const TQClass_MeasurementDataTypeGroup& group = *analysis->MeasurementDataTypeGroups()->Group(0);
    EXPECT_EQ(group.GUID().size(), 38);
    ASSERT_EQ(group.MeasurementDataTypes()->Count(), 1);
    TQClass_MeasurementDataType* sub = group.MeasurementDataTypes()->DataType(0);
    EXPECT_EQ(description.DATATYPE_COMPLEX_FindDataType(QStringLiteral("QGO")), sub);
    EXPECT_EQ(sub->INFO_GetParentDataType(), analysis);
    const TQClass_MeasurementInvTypes& invTypes = *description.InvTypes();
    EXPECT_TRUE(invTypes.InvTypeHasDataType(QStringLiteral("FIL"), QStringLiteral("QGW")));
    EXPECT_TRUE(invTypes.InvTypeHasDataType(QStringLiteral("FIL"), QStringLiteral("QGO")));
    EXPECT_EQ(invTypes.GetRegTabType(QStringLiteral("FIL"), false), 8);

    // the standard program measures three of the parameters
    TQClass_MesPrograms& programs = *analysis->MesPrograms();
    ASSERT_EQ(programs.Count(), 1);
    TQClass_MesProgram& standard = *programs.Program(0);
    EXPECT_TRUE(standard.Standard());
    ASSERT_EQ(standard.FieldList()->Count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(analysis->MESPARAM_DATTYPE_FindFieldDef(standard.FieldList()->GetString(i)), nullptr) << i;
    TTQ_ValidInfo info;
    EXPECT_TRUE(standard.ClassIsValid(&standard, info)) << info.ErrorMessage;
}

} // namespace
