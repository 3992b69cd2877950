#include "runtime/Q3_TCIdentifiers.h"

#include <gtest/gtest.h>

#include <type_traits>

using namespace quarvo;

// Command numbers and image indexes are data: each listed member must sit on its number.

TEST(IdentifiersTest, CommandNumbers) {
    static_assert(std::is_same_v<std::underlying_type_t<TMethodIdent>, quint8>);
    using enum TMethodIdent;
    const std::pair<TMethodIdent, int> cases[] = {
        {CWT_Unknown, 0},
        {CWT_ExecutePIFunc, 1},
        {CWT_ObjectTypeUpdatesDB, 12},
        {CWT_ProjectClose, 14},
        {CWT_NewQParams, 28},
        {CWT_GrfMain, 44},
        {CWT_ImportDT, 56},
        {CWT_SysPass, 58},
        {CWT_Shutdown, 63},
        {CWT_EditQuarvoClass, 64},
        {CWT_ManagLT, 77},
        {CWT_EditSgn, 83},
        {CWT_OnlineUpdate, 108},
        {CWT_DBConnectionEdit, 118},
        {CWT_RebuildVYRA, 134},
        {CWT_UnitSystemsConfig, 157},
        {CWT_MethodRestrictionConfig, 174},
        {CWT_LocalHTTPServer, 178},
    };
    for (const auto& [ident, number] : cases) EXPECT_EQ(int(ident), number);
}

TEST(IdentifiersTest, CommandImageIndexes) {
    static_assert(std::is_same_v<std::underlying_type_t<CDB_MethodImages>, quint8>);
    using enum CDB_MethodImages;
    const std::pair<CDB_MethodImages, int> cases[] = {
        {MI_Empty, 0},
        {MI_Preview, 19},
        {MI_InstallLocType, 38},
        {MI_MesExport, 51},
        {MI_EWebPortal, 54},
        {MI_Earth, 55},
        {MI_QLQManager, 84},
        {MI_AcrobatReader, 91},
        {MI_EditRTF, 107},
        {MI_OstrelConfig, 122},
        {MI_CreateDatabaseReport, 138},
        {MI_MesImportCheck, 140},
        {MI_OpenLayers, 156},
        {MI_VYRAMapOptimize, 161},
        {MI_Package, 163},
        {MI_ToolboxAndKey, 169},
    };
    for (const auto& [image, index] : cases) EXPECT_EQ(int(image), index);
}

TEST(IdentifiersTest, PropertyImageIndexes) {
    static_assert(std::is_same_v<std::underlying_type_t<CPR_PropertiesImages>, quint16>);
    using enum CPR_PropertiesImages;
    const std::pair<CPR_PropertiesImages, int> cases[] = {
        {PR_Empty, 0},          {PR_Layer, 11},         {PR_Delete, 93},          {PR_Time, 139},
        {PR_PasswordEdit, 175}, {PR_Fragezeichen, 177}, {I_CDRom, 214},           {I_ExtObjGroups, 241},
        {PR_GrainConfig, 323},  {PR_OKHacken, 364},     {PR_Logs, 391},           {PR_ArcGisModule, 393},
        {PR_Warning, 420},      {PR_Telefon, 435},      {PR_AttributesLink, 468}, {PR_ChartBoxplot, 551},
        {PR_Ok, 644},           {PR_Lithuanian, 686},
    };
    for (const auto& [image, index] : cases) EXPECT_EQ(int(image), index);
}

// The flag images of the interface and data languages.
TEST(IdentifiersTest, FlagImageIndexes) {
    using enum CPR_PropertiesImages;
    const std::pair<CPR_PropertiesImages, int> flags[] = {
        {PR_FlagWorld, 369},   {PR_FlagGerman, 370},  {PR_FlagEnglish, 371}, {PR_FlagDutch, 473},
        {PR_FlagFrance, 372},  {PR_FlagRussia, 373},  {PR_FlagItalian, 383}, {PR_FlagPortugese, 475},
        {PR_FlagTurkish, 465}, {PR_FlagSpanish, 466}, {PR_FlagPolish, 474},  {PR_FlagSweden, 501},
        {PR_Lithuanian, 686},
    };
    for (const auto& [image, index] : flags) EXPECT_EQ(int(image), index);
}
