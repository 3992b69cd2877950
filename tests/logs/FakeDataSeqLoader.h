// A fake measurement loader for the data-sequence column: while it lives, every object frame gets a token as its
// measurement list and the token leads to the fake, whose description is a small one of the test. It notes what it
// is asked to load and to build; it builds no values. One at a time; construct it before the frames of the test and
// free it after them.
#pragma once

#include "core/TQClass_StringList.h"
#include "definitions/TQClass_MeasurementDataTypeParts.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "document/IQuarvoMesDataLoader.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"

#include <array>
#include <memory>
#include <vector>

namespace quarvo::test {

inline TQClass_MesdataInvidList* DataSeqLoaderToken() {
    static int Token = 0;
    return reinterpret_cast<TQClass_MesdataInvidList*>(&Token);
}

class TFakeDataSeqLoader : public IQuarvoMesDataLoader {
public:
    TFakeDataSeqLoader() { Current = this; }
    ~TFakeDataSeqLoader() { Current = nullptr; }
    TFakeDataSeqLoader(const TFakeDataSeqLoader&) = delete;
    TFakeDataSeqLoader& operator=(const TFakeDataSeqLoader&) = delete;

    // An investigation type of the description listing the data types.
    void InvType(const QString& ADescriptor, const QStringList& ADataTypes) {
        auto* type = Description->InvTypes()->AddClassToCollection<TQClass_MeasurementInvType>();
        type->SetDescriptor(ADescriptor);
        for (const QString& dataType : ADataTypes) type->DataTypes()->AddString(dataType);
    }
    // A root data type with one parameter group and the parameters (name, long name, unit).
    TQClass_MeasurementDataType* DataType(const QString& ADescriptor, const QString& ADisplayName,
                                          const std::vector<std::array<QString, 3>>& AParameters) {
        auto* type = Description->DataTypes()->AddClassToCollection<TQClass_MeasurementDataType>();
        type->SetDescriptor(ADescriptor);
        type->DisplayName_LocalizeStrings()->SetString(TResourceLanguage::gstr_english, ADisplayName);
        auto* group = type->MeasurementParameterGroups()->AddClassToCollection<TQClass_MeasurementParameterGroup>();
        group->SetDescriptor(QStringLiteral("G"));
        for (const auto& [name, longName, unit] : AParameters) {
            auto* def = group->ParamDefs()->AddClassToCollection<TQClass_FieldDef>();
            def->SetField_Name(name);
            def->SetField_Type(QStringLiteral("N"));
            def->SetField_Grp(QStringLiteral("G"));
            def->SetField_Long(longName);
            def->SetField_Unit(unit);
        }
        return type;
    }

    std::unique_ptr<TQClass_MeasurementDescription> Description = CreateRoot<TQClass_MeasurementDescription>();
    // Without it the loader answers no description, as one of a database without measurement definitions.
    bool WithDescription = true;

    // Every load of measurement data: its ids and data types.
    struct TLoad {
        QStringList Ids;
        QStringList Types;
    };
    std::vector<TLoad> Loads;
    // Every profile of measurement data asked for.
    struct TMesSondi {
        QString Param;
        QString Angle;
        QString Macro;
        TSV_DataSequenceSource Source;
        QStringList Ids;
        QStringList Types;
    };
    std::vector<TMesSondi> MesSondis;
    // Every profile of a query result asked for: the parameter and whether legend macros came with it.
    struct TQuerySondi {
        QString Param;
        QString ObjectID;
        bool WithLegend;
    };
    std::vector<TQuerySondi> QuerySondis;

    TQClass_MeasurementDescription* GetMeasurementDescription() override {
        return WithDescription ? Description.get() : nullptr;
    }
    void LoadDataGraphic(const TStringList& AInvidList, const TStringList& ADatTypList, const QString&, int,
                         const QString&) override {
        Loads.push_back({AInvidList.ToQStringList(), ADatTypList.ToQStringList()});
    }
    void InitalizeMeasurementDescription(const TQClass_MeasurementDescription&, const QString&) override {}
    void UnloadData() override {}
    void MakeGrfText(TQClass_QuarvoObject*, TQClass_Table*, const QString&, const QString&, bool, int,
                     QString&) override {}
    void MakeMesSondi(TQClass_QuarvoObject*, const QString& AMesParamName, const QString&, const QString&,
                      const QString& AAngleParam, const QString& AOptionalLabelMacro,
                      TSV_DataSequenceSource ADataSequenceSource, const TStringList& AINVIDList,
                      const TStringList& ADATTYPESList, TQClass_PreSelection*, quint8, TQClass_Table&,
                      TDataSeqDrawType) override {
        MesSondis.push_back({AMesParamName, AAngleParam, AOptionalLabelMacro, ADataSequenceSource,
                             AINVIDList.ToQStringList(), ADATTYPESList.ToQStringList()});
    }
    void MakeQuerySondi(TQClass_QuarvoObject*, TQClass_QQSingleQuery*, TQQResultObjectType,
                        const QString& AActFrameObjectID, const QString& AMesParamName, const QString&, const QString&,
                        const QString&, TQClass_PreSelection*, TQClass_LegendMacros* ALegendMacros,
                        TQClass_Table&) override {
        QuerySondis.push_back({AMesParamName, AActFrameObjectID, ALegendMacros != nullptr});
    }

private:
    static inline TFakeDataSeqLoader* Current = nullptr;
    ScopedValue<TCreateMesDataList> FCreate{CreateMesDataList, []() -> TMesDataListOwner {
                                                return TMesDataListOwner(DataSeqLoaderToken(),
                                                                         [](TQClass_MesdataInvidList*) {});
                                            }};
    ScopedValue<TMesDataLoaderOf> FLoaderOf{MesDataLoaderOf,
                                            [](TQClass_MesdataInvidList* AMesData) -> IQuarvoMesDataLoader* {
                                                return AMesData == DataSeqLoaderToken() ? Current : nullptr;
                                            }};
};

} // namespace quarvo::test
