// Kernel objects of a project database for the tests of the analysis run and of its graphics data: saved with their
// class data filled by the test, read back whole, and the bottom-depth parameter that every ground unit needs.
#pragma once

#include "analyses/TQClass_OstrelO_AnalyseExecute.h"
#include "analyses/TQClass_OstrelO_GroundMass.h"
#include "analyses/TQClass_Ostrel_Config.h"
#include "editors/EditorTestSupport.h"
#include "editors/measurement/TQClass_InputProperty.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"

#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace quarvo::test {

// A new object of the type, its LONGNAME the name when one is given, whose class data the setter fills; the GUID of the class data.
template <class T>
QString AddKernelObject(TQClass_Database& ADatabase, const QString& AProjectID, const char* AType,
                        const QString& AName, const std::function<void(T&)>& ASet) {
    QString GUID;
    WriteNewObject(
        ADatabase, AProjectID, QLatin1String(AType),
        [&](TQClass_QuarvoObject& AObject) {
            if (!AName.isEmpty()) AObject.GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), AName, true);
            TQClass_Table* ClassTable = AObject.GENDATA_GetQuarvoClassTable();
            auto* Data = dynamic_cast<T*>(ClassTable->TableClassData());
            ASSERT_NE(Data, nullptr);
            ASet(*Data);
            // as the editor marks a changed class data
            ClassTable->TableData()->WasUpdateC = true;
            GUID = Data->GUID();
        },
        {TPJO_SaveLOCOption::slo_CalcUpdateFlags});
    return GUID;
}

// The kernel objects of the type and option in the project, loaded whole, ordered by long name; AKept keeps them.
inline std::vector<TQClass_QuarvoObject*> ReadKernelObjects(TQClass_Database& ADatabase, const QString& AProjectID,
                                                            const char* AType, int AOption,
                                                            std::vector<std::unique_ptr<TQ_Quarvo>>& AKept) {
    std::vector<std::unique_ptr<TQ_Quarvo>> Read;
    CreateRoot<TQClass_DBData_Object>()->OSTREL_ReadObjects(ADatabase, AProjectID, QLatin1String(AType), Read, AOption,
                                                            QString(), true);
    std::vector<TQClass_QuarvoObject*> Result;
    for (auto& Object : Read) {
        if (auto* Site = dynamic_cast<TQClass_QuarvoObject*>(Object.get())) Result.push_back(Site);
        AKept.push_back(std::move(Object));
    }
    return Result;
}

inline TQClass_OstrelO_AnalyseExecute* ExecutionOf(const TQClass_QuarvoObject& AObject) {
    return dynamic_cast<TQClass_OstrelO_AnalyseExecute*>(AObject.GENDATA_GetQuarvoClassTable()->TableClassData());
}

// The bottom of a ground unit in metres with two decimals, named "zBot" in the kernel's files.
inline TQClass_InputProperty* AddBottomDepthProperty(TQClass_Ostrel_Config& AConfig) {
    auto* Bottom = AConfig.InputProperties()->AddClassToCollection<TQClass_InputProperty>();
    Bottom->SetPVString(1, OstrelBottomDepthGUID);
    Bottom->SetPVString(7, QStringLiteral("zBot"));
    Bottom->SetMacroName(QStringLiteral("GMM_ZBOT"));
    Bottom->SetPropertyType(TInputPropertyType::iptp_numeric);
    Bottom->NumericDefinitions()->SetPVString(1, QStringLiteral("m"));
    Bottom->NumericDefinitions()->SetPVByte(2, 2);
    Bottom->NumericDefinitions()->SetPVReal(4, 1000);
    return Bottom;
}

} // namespace quarvo::test
