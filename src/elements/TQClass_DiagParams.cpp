/*
 * Evaluates the main and trace compounds of a water analysis: it judges completeness and the ion
 * balance, computes point coordinates for three diagrams and writes a German-language protocol.
 * Values enter the shared data block FDaten either from configurable parameter items or straight
 * from a record's fields. Evaluate then derives missing carbonate, marks gaps, converts the ions
 * to mmol(eq)/l and fills FLog, from which the protocol is written. The diagram computations read
 * the converted block and so must follow it. Because the conversion happens in place, the block
 * has to be filled afresh before every evaluation.
 */
#include "elements/TQClass_DiagParams.h"

#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoTexts.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"

#include <cmath>
#include <numbers>

namespace quarvo {

namespace {

struct TFieldSubst {
    const char* FName;
    // Multiplier from the substitute field to the unit of the main field; the row's own factor is
    // applied later. NO3_N = 10 becomes 10 * 4.429 = 44.29 as NO3, and then 44.29 * 0.0161 = 0.713
    // mmol(eq)/l.
    double MmolFaktor;
};

// One row of the parameter table: display (SI_Res text or SI_Name), default parameter name, protocol name,
// factor mg/l -> mmol(eq)/l (0: no ion), record field and its substitutes.
struct TChartParam {
    // A value of 0 selects SI_Name as the display name.
    int SI_Res;
    const char* SI_Name;
    const char* QuarvoParamName;
    const char* ProtocolName;
    double Factor;
    const char* FName;
    // Tried in order, and unused entries keep a null FName, which the reader skips.
    std::array<TFieldSubst, 3> Subst;
};

// The position of a row is its identity: item ID = position from 0, data-block index = position +
// 1. Reordering rows would attach items to other compounds and break the index enum. The ions must
// stay in front, since the unit conversion stops after IonCount rows.
const std::array<TChartParam, 22> ChartParams = {{
    {0, "Ca", "WAS:CA", "Ca", 0.0499, "CA", {}},
    {0, "Mg", "WAS:MG", "Mg", 0.0822, "MG", {}},
    {0, "Na", "WAS:NA", "Na", 0.0435, "NA", {}},
    {0, "K", "WAS:K", "K", 0.0256, "K", {}},
    {0, "HCO3", "WAS:HCO3", "HCO3", 0.0164, "HCO3", {}},
    {0, "CO3", "WAS:CO3", "CO3", 0.0333, "CO3", {}},
    {0, "Cl", "WAS:CL", "Cl", 0.0282, "CL", {}},
    {0, "SO4", "WAS:SO4", "SO4", 0.0208, "SO4", {}},
    {0, "Fe", "WAS:FE_G", "Fe", 0.0358, "FE_G", {{{"FE_3", 1}, {"FE_2", 1}}}},
    {0, "Mn", "WAS:MN", "Mn", 0.0364, "MN", {}},
    {0, "NH4", "WAS:NH4", "NH4", 0.0554, "NH4", {{{"NH4_N", 1.286}}}},
    {0, "NO3", "WAS:NO3", "NO3", 0.0161, "NO3", {{{"NO3_N", 4.429}}}},
    {0, "NO2", "WAS:NO2", "NO2", 0.0217, "NO2", {{{"NO2_N", 3.286}}}},
    {0, "PO4", "WAS:PO4", "PO4(o)", 0.0316, "PO4_O", {{{"PO4_O_P", 3.067}, {"PO4_G", 1}, {"PO4_G_P", 3.067}}}},
    {3379, "", "WAS:AR", "Abdampfrückst.", 0, "AR", {}},
    {3380, "", "WAS:PH", "pH", 0, "PH", {}},
    {3381, "", "WAS:MWERT", "m-Wert", 0, "MWERT", {}},
    {3382, "", "WAS:PWERT", "p-Wert", 0, "PWERT", {}},
    {3383, "", "WAS:KH", "°KH", 0, "KH", {}},
    {3384, "", "WAS:GH", "°GH", 0, "GH", {}},
    {3385, "", "WAS:CSV_MN", "CSV", 0, "CSV_MN", {}},
    {3386, "", "WAS:LEITF", "el. Leitf.", 0, "LEITF", {}},
}};

constexpr int ParamCount = 22;
constexpr int IonCount = 14;
// Marks a main compound without a value and an error or sum that was not computed. It lies outside
// the ranges that Cleaned changes, so it passes through that function intact.
constexpr double Missing = -999;
// A derived carbonate value in FLog that still equals this was not computed and is not used as a
// substitute.
constexpr double NotComputed = -99;

// Data-block indices.
enum : int { iCa = 1, iMg, iNa, iK, iHCO3, iCO3, iCl, iSO4, iFe, iMn, iNH4, iNO3, iNO2, iPO4, iAR, iPH, iM, iP,
             iKH, iGH };

// Takes the 1-based data-block index, so iCa = 1 gives table row 0. There is no range check;
// callers pass 1 to ParamCount.
const TChartParam& Row(int AIndex) {
    return ChartParams[size_t(AIndex - 1)];
}

QString ProtocolName(int AIndex) {
    return QString::fromUtf8(Row(AIndex).ProtocolName);
}

// An absent value is represented by 0 in the data block, so this test also decides whether a
// compound was analysed.
bool IsZero(double V) {
    return std::fabs(V) <= 1e-12;
}

bool SameValue(double A, double B) {
    return IsZero(A - B);
}

// Coded values (-99 …) count as 0, a value below the detection limit as the limit.
double Cleaned(double V) {
    // For example -99 gives 0 and -0.05 gives 0.05, while the Missing mark -999 is returned
    // unchanged.
    if (V > -100 && V < -50) return 0;
    if (V > -50 && V < 0) return -V;
    return V;
}

QString Number(double V) {
    return FloatToStrFixedPoint(V, 2);
}

void AppendName(QString& AList, const QString& AName) {
    if (!AList.isEmpty()) AList += QStringLiteral(", ");
    AList += AName;
}

// Expects the block after conversion, with no Missing mark left in it: a single -999 would swamp
// the sum. The pH term is added on request because an absent pH of 0 would contribute 10^0 = 1.
double CationSum(const Datensatz& D, bool AWithPH) {
    double sum = D.Param[iCa] + D.Param[iMg] + D.Param[iNa] + D.Param[iK] + D.Param[iFe] + D.Param[iMn] +
                 D.Param[iNH4];
    if (AWithPH) sum += std::pow(10.0, -D.Param[iPH]);
    return sum;
}

double AnionSum(const Datensatz& D) {
    return D.Param[iHCO3] + D.Param[iCO3] + D.Param[iCl] + D.Param[iSO4] + D.Param[iNO3] + D.Param[iNO2] +
           D.Param[iPO4];
}

// The genesis interpretation tolerance of the ion-balance error; 5 counts with the band above it.
double GenesisTolerance(double ATDS) {
    // The limits are fractions, like the stored error, not percentages: a sum of 7.5 allows 0.01,
    // which is 1 %.
    if (ATDS < 5) return 0.005;
    if (ATDS <= 7.5) return 0.01;
    if (ATDS <= 10) return 0.02;
    if (ATDS <= 15) return 0.03;
    return 0.05;
}

// The protocol in modes 0 and 1: mode 1 writes caption, tab and text, mode 0 the text alone.
void AddCaptioned(TStringList& AProtokoll, int AMode, const QString& ACaption, const QString& AText) {
    AProtokoll.Add(AMode == 1 ? ACaption + QLatin1Char('\t') + AText : AText);
}

// A contradiction: mode 0 puts a line break where mode 1 puts the tab.
void AddContradiction(TStringList& AProtokoll, int AMode, const QString& ACaption, const QString& AText) {
    AProtokoll.Add(ACaption + (AMode == 1 ? QStringLiteral("\t") : QStringLiteral("\n")) + AText);
}

// A compact-mode summary line: set to the lead text and the names, or extended by "," and the names.
void ExtendSummary(TStringList& AProtokoll, int ALine, const QString& ALead, const QString& ANames) {
    // The line at ALine must exist already. With the lead "L", the names "Ca, Mg" and then "Fe"
    // produce "L Ca, Mg,Fe", so main and secondary compounds can share one line.
    const QString current = AProtokoll.Strings(ALine);
    AProtokoll.SetStrings(ALine, current.isEmpty() ? ALead + QLatin1Char(' ') + ANames
                                                   : current + QLatin1Char(',') + ANames);
}

} // namespace

QUARVO_CLASS_IMPL(TQClass_DiagParam)
QUARVO_CLASS_IMPL(TQClass_DiagParams)

// ---------------------------------------------------------------------------------------------------------------
// One parameter

void TQClass_DiagParam::InitProperties() {
    inherited::InitProperties();
    // ID 0 and the default name below belong to the same table row, so a fresh item is a
    // consistent Ca parameter.
    if (InitProperty<TQ_PropertyInt16>(1)) SetPVInt16(1, 0);
    if (InitProperty<TQ_PropertyString>(2)) SetPVString(2, QString::fromLatin1(ChartParams[0].QuarvoParamName));
}

QString TQClass_DiagParam::GetUserClassName() const {
    // An ID outside the table yields an empty name instead of an access beyond the array.
    const int id = ID();
    if (id < 0 || id >= ParamCount) return QString();
    const TChartParam& row = ChartParams[size_t(id)];
    return row.SI_Res != 0 ? GetText(quint16(row.SI_Res)) : QString::fromLatin1(row.SI_Name);
}

int TQClass_DiagParam::GetHelpClassID(TQ_Quarvo* ReferenzType) const {
    // Climbs from the nearest parent outwards; the first owner of a listed class decides the help
    // page, and without one the inherited answer applies.
    for (const TQ_Quarvo* p = ParentQuarvo; p; p = p->ParentQuarvo) {
        if (p->IsClassType(362)) return 641;
        if (p->IsClassType(363)) return 624;
        if (p->IsClassType(364)) return 627;
    }
    return inherited::GetHelpClassID(ReferenzType);
}

double TQClass_DiagParam::ParamValue() const {
    // NaN is turned into 0 so that an unset value is treated as not analysed.
    return std::isnan(FParamValue) ? 0 : FParamValue;
}

// ---------------------------------------------------------------------------------------------------------------
// The parameter list

void TQClass_DiagParams::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_DiagParam::Class());
}

void TQClass_DiagParams::AfterInitProperties() {
    // Runs after the stored items are loaded and adds those whose ID is missing, so existing items
    // keep their own parameter name. Additions go through the collection as they come, so list
    // position need not equal ID; code that needs a certain compound looks it up with FindParamID.
    inherited::AfterInitProperties();
    for (int id = 0; id < ParamCount; ++id) {
        if (FindParamID(id)) continue;
        auto* param = AddClassToCollection<TQClass_DiagParam>();
        param->SetID(qint16(id));
        param->SetParameterName(QString::fromLatin1(ChartParams[size_t(id)].QuarvoParamName));
    }
}

QString TQClass_DiagParams::GetUserClassName() const {
    return GetText(3700);
}

void TQClass_DiagParams::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_DiagParam::Class();
    CollectionOptions.CollectionFrameOption = {TCollectionFrameOption::tcfb_hidebuttons};
    CollectionOptions.PropsMsg = 203;
    CollectionOptions.HintRes = 3256;
    CollectionOptions.MinItemCount = 0;
}

TQClass_DiagParam* TQClass_DiagParams::DiagParam(int Index) const {
    // Gives null for an item of another class, which is why the loops test the result.
    return dynamic_cast<TQClass_DiagParam*>(CollectionItemClass(Index));
}

// Returns the first match in list order, or null; with duplicate IDs the later items are not
// found.
TQClass_DiagParam* TQClass_DiagParams::FindParamID(int AID) const {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_DiagParam* param = DiagParam(i); param && param->ID() == AID) return param;
    return nullptr;
}

// Must run before SetValuesFromRecord, which relies on the indices stored here. They hold for the
// given field definitions and have to be renewed when those change.
void TQClass_DiagParams::InitFieldIndices(const TQClass_FieldDefs& AFieldDefs, bool ACutDataTypeDesc) {
    for (int i = 0; i < Count(); ++i) {
        TQClass_DiagParam* param = DiagParam(i);
        if (!param) continue;
        QString name = param->ParameterName();
        // "WAS:CA" becomes "CA". Without a colon indexOf gives -1, so mid(0) keeps the whole name.
        if (ACutDataTypeDesc) name = name.mid(name.indexOf(QLatin1Char(':')) + 1);
        param->FieldIndex = AFieldDefs.FindFieldIndex(name);
    }
    FFieldIndex_SMPNAME = AFieldDefs.FindFieldIndex(QStringLiteral("SMPNAME"));
    FFieldIndex_NSMPDATE = AFieldDefs.FindFieldIndex(QStringLiteral("SMPDATE"));
}

// Unlike PVR_GetIonenBilanz, this reads the fields configured in the items and tries no substitute
// fields.
void TQClass_DiagParams::SetValuesFromRecord(const TQClass_Record& ADS) {
    // Cleared first, so that a parameter without a field does not carry over the value of the
    // previous record.
    for (int i = 0; i < Count(); ++i)
        if (TQClass_DiagParam* param = DiagParam(i)) param->SetParamValue(0);
    for (int id = 0; id < ParamCount; ++id)
        if (TQClass_DiagParam* param = FindParamID(id); param && param->FieldIndex >= 0)
            param->SetParamValue(ADS.GetValueRealZero(param->FieldIndex));
    // Moves from the 0-based item ID to the 1-based block: ID 0 (Ca) lands in Param[1].
    for (int id = 0; id < std::min(Count(), ParamCount); ++id)
        if (const TQClass_DiagParam* param = FindParamID(id)) FDaten.Param[size_t(id + 1)] = param->ParamValue();
    // The record heading is written when both fields were found; otherwise the protocol gets no
    // separator line either.
    if (FFieldIndex_SMPNAME >= 0 && FFieldIndex_NSMPDATE >= 0) {
        FProtokoll->Add(QString());
        FProtokoll->Add(ADS.GetValue(FFieldIndex_SMPNAME) + QStringLiteral(" / ") + ADS.GetValue(FFieldIndex_NSMPDATE));
    }
}

// With AUseIonBalance false, nothing is derived or marked as missing and the score stays complete,
// so gaps enter the diagram as 0. The value argument is a dummy, because mode 0 does not set it.
void TQClass_DiagParams::CalculatePiper(bool AUseIonBalance) {
    double value = 0;
    Evaluate(FProtokoll.get(), 0, value, AUseIonBalance);
    if (Durchfuehrbar()) ComputePiper();
}

void TQClass_DiagParams::CalculateDurov() {
    double value = 0;
    Evaluate(FProtokoll.get(), 0, value, true);
    if (Durchfuehrbar()) ComputeDurov();
}

void TQClass_DiagParams::CalculateGenese() {
    double value = 0;
    Evaluate(FProtokoll.get(), 0, value, true);
    if (Durchfuehrbar()) ComputeGenese();
}

// Computes shares of the cation and anion sums and turns them into three points. Should a sum be
// zero, it withdraws the feasibility flag and leaves the earlier FPiperResults as they were.
bool TQClass_DiagParams::ComputePiper() {
    const auto& P = FDaten.Param;
    const double pH = P[iPH];
    // Outside the open range 0 to 14 the pH contributes nothing, since an absent pH of 0 would
    // otherwise add 1.
    const double H = pH > 0 && pH < 14 ? std::pow(10.0, -pH) : 0;
    const double Sk = P[iCa] + P[iMg] + P[iNa] + P[iK] + P[iFe] + P[iMn] + P[iNH4] + H;
    const double Sa = P[iHCO3] + P[iCO3] + P[iCl] + P[iSO4] + P[iNO3] + P[iNO2];
    if (IsZero(Sk) || IsZero(Sa)) {
        FDaten.Durchfuehrbarkeit = 0;
        return false;
    }
    const double f = (P[iCa] + P[iFe] + P[iMn]) / Sk;
    const double g = P[iMg] / Sk;
    const double e = P[iCl] / Sa;
    const double l = (P[iSO4] + P[iNO3] + P[iNO2]) / Sa;
    // The quotient 0.866 / 1.732 is 0.5, the half step along the base of an equilateral triangle;
    // 0.02 keeps the two triangles apart. With f = 0.6 and g = 0.2 the cation point is (-0.72,
    // 0.173); with e = 0.3 and l = 0.2 the anion point is (0.42, 0.173).
    FPiperResults.x_Kation = -f - g * 0.866 / 1.732 - 0.02;
    FPiperResults.y_Kation = g * 0.866;
    FPiperResults.x_Anion = e + l * 0.866 / 1.732 + 0.02;
    FPiperResults.y_Anion = l * 0.866;
    // Apart from the 0.02 offsets, this is where the 60° lines through the cation and anion points
    // meet. The same example gives x = (-0.8 + 0.5) * 0.5 = -0.15 and y = 0.866 * 1.3 + 0.02 =
    // 1.146.
    FPiperResults.x_Vierstoff = (-f - g + l + e) * 0.5;
    FPiperResults.y_Vierstoff = std::sin(std::numbers::pi / 3) * (l + e + f + g) + 0.02;
    return true;
}

// Uses three cations and three anions, so the shares are relative to these partial sums and not to
// the full balance. As in ComputePiper, a zero sum leaves the earlier results in place.
bool TQClass_DiagParams::ComputeDurov() {
    const auto& P = FDaten.Param;
    const double cations = P[iMg] + P[iCa] + P[iNa];
    const double anions = P[iCl] + P[iSO4] + P[iHCO3];
    if (IsZero(cations) || IsZero(anions)) {
        FDaten.Durchfuehrbarkeit = 0;
        return false;
    }
    const double a = P[iMg] / cations, b = P[iNa] / cations;
    const double c = P[iCl] / anions, d = P[iSO4] / anions;
    FDurovResults.x_Kation = -a * std::cos(std::numbers::pi / 6);
    FDurovResults.y_Kation = b + a * std::cos(std::numbers::pi / 3);
    FDurovResults.x_Anion = c + d * std::cos(std::numbers::pi / 3);
    // The added 1 lifts the anion triangle above the unit square; the cation triangle lies to its
    // left, with negative x.
    FDurovResults.y_Anion = d * std::cos(std::numbers::pi / 6) + 1;
    return true;
}

// Picks one of four types by comparing S (HCO3 + CO3) and SO4 with Ca and Mg, computes the shares
// a and b for it, and derives the genesis numbers from them. Results and protocol lines are
// written after the denominator check, so a failure changes nothing but the feasibility flag.
bool TQClass_DiagParams::ComputeGenese() {
    const auto& P = FDaten.Param;
    const double Ca = P[iCa], Mg = P[iMg], Na = P[iNa], K = P[iK], SO4 = P[iSO4], Cl = P[iCl];
    const double S = P[iHCO3] + P[iCO3];
    const double cos30 = std::cos(std::numbers::pi / 6), cos60 = std::cos(std::numbers::pi / 3);
    Valjasko_Parameter R;
    // Needs a complete analysis: with an estimated main ion the error stays Missing and the flag
    // at 1.
    R.Interpretation =
        FDaten.Durchfuehrbarkeit == 2 && std::fabs(FDaten.Fehler) <= GenesisTolerance(FDaten.TDS) ? 1 : 0;
    double a = 0, b = 0, denominator = 0;
    // The order of the tests matters, as each branch relies on the earlier ones having failed.
    // Example: Ca 4, Mg 1, S 3, SO4 4, Cl 3 fails 3 >= 5 but meets 7 >= 5, so type 2 with a = 2/7
    // = 0.286 and b = 4/7 = 0.571, which matches genesis rule 3 alone.
    if (S >= Ca + Mg) {
        R.Typ = 1;
        denominator = S + Cl + SO4 - Ca - Mg;
        if (!IsZero(denominator)) {
            a = (S - Ca - Mg) / denominator;
            b = SO4 / denominator;
            R.x = -a * cos30;
            R.y = b + a * cos60;
        }
    } else if (S + SO4 >= Ca + Mg) {
        R.Typ = 2;
        denominator = Cl + SO4;
        if (!IsZero(denominator)) {
            a = (Ca + Mg - S) / denominator;
            b = SO4 / denominator;
            R.x = a;
            R.y = b;
        }
    } else if (Ca <= S + SO4) {
        R.Typ = 3;
        denominator = Mg + Na + K;
        if (!IsZero(denominator)) {
            a = Mg / denominator;
            b = (S + SO4 - Ca) / denominator;
            R.x = a;
            R.y = b;
        }
    } else {
        R.Typ = 4;
        denominator = Na + K + Ca + Mg - S - SO4;
        if (!IsZero(denominator)) {
            a = Mg / denominator;
            b = (Ca - S - SO4) / denominator;
            R.x = a + b * cos60;
            R.y = -b * cos30;
        }
    }
    // Catches the zero denominator of whichever branch ran, where a, b and the point were not
    // computed.
    if (IsZero(denominator)) {
        FDaten.Durchfuehrbarkeit = 0;
        return false;
    }
    QString types;
    // Several rules can hold: the text lists all of them, while Genese_typ keeps the last. Type 2
    // with a = 0.5 and b = 0.65 gives "2, 3, 4" and Genese_typ 4, so the call order decides the
    // stored number.
    auto rule = [&](int ANumber, bool AHolds) {
        if (!AHolds) return;
        R.Genese_typ = ANumber;
        AppendName(types, QString::number(ANumber));
    };
    switch (R.Typ) {
    case 1: rule(6, a >= 0.5 && a <= 0.8 && b <= 0.1); break;
    case 2:
        rule(1, a >= 0.8);
        rule(2, a >= 0.45 && b >= 0.65 && b <= 0.85);
        rule(3, a >= 0.15 && b >= 0.5 && b <= 0.65);
        rule(4, b <= 0.65 && a >= 0.4 && a <= 0.6);
        break;
    case 3:
        rule(4, b >= 0.4 && a >= 0.4 && a <= 0.6);
        rule(5, b <= 0.4 && a >= 0.4 && a <= 0.6);
        break;
    default:
        rule(7, b <= 0.2 && a <= 0.1);
        rule(5, R.y >= -0.1 && R.x >= 0.4 && R.x <= 0.6);
        rule(8, b <= 0.7 && a <= 0.7);
        break;
    }
    FGeneseResults = R;
    static const char* const TypeLines[] = {
        "* Typ nach Valjasko/Rechlin : Natrium-Karbonat-Typ ",
        "* Typ nach Valjasko/Rechlin/Schirrmeister : Sulfat-Natrium-Typ ",
        "* Typ nach Valjasko/Rechlin/Schirrmeister : Magnesium-Sulfat-Typ",
        "* Typ nach Valjasko/Rechlin/Schirrmeister : Chlorid-Typ",
    };
    // R.Typ is 1 to 4 here, matching the four texts in order.
    FProtokoll->Add(QString::fromUtf8(TypeLines[R.Typ - 1]));
    // A Genese_typ that is still negative means that no rule held.
    FProtokoll->Add(R.Genese_typ >= 0 ? QStringLiteral("* Genese-Typ nach Rechlin : ") + types
                                      : QStringLiteral("* kein markanter Genese-Typ nach Rechlin "));
    FProtokoll->Add(R.Interpretation == 1
                        ? QStringLiteral("* Interpretationsicherheit für Valjasko-Diagramm und Genese-Typ vorhanden")
                        : QStringLiteral("* keine Interpretationsicherheit für Valjasko-Diagramm und Genese-Typ !"));
    return true;
}

void TQClass_DiagParams::PVR_GetIonenBilanz(const TQClass_FieldDefs& AFieldDefs, const TQClass_Record& ARecord,
                                           TStringList* AProtokoll, double& AIBValue, int APModus) {
    // The record's unit factor is 1: the values are taken in their stored units.
    auto value = [&](const char* AField) {
        // An unknown field counts as 0 and is thus treated like an empty one, so records without
        // some of the columns can still be evaluated.
        const int index = AFieldDefs.FindFieldIndex(QString::fromLatin1(AField));
        return index >= 0 ? ARecord.GetValueRealZero(index) : 0.0;
    };
    // Overwrites the whole shared block, bypassing the parameter items and their configured names.
    for (int i = 1; i <= ParamCount; ++i) {
        const TChartParam& row = Row(i);
        double& target = FDaten.Param[size_t(i)];
        target = value(row.FName);
        for (const TFieldSubst& subst : row.Subst) {
            // Once the target is nonzero the remaining substitutes are skipped; they are not added
            // up. An empty NH4 with NH4_N = 0.5 becomes 1.286 * 0.5 = 0.643.
            if (!subst.FName || !IsZero(target)) continue;
            const double substitute = value(subst.FName);
            if (!IsZero(substitute)) target = subst.MmolFaktor * substitute;
        }
    }
    Evaluate(AProtokoll, APModus, AIBValue, true);
}

void TQClass_DiagParams::PVR_CheckIonenBilanz(const TQClass_FieldDefs& AFieldDefs, const TQClass_Record& ARecord,
                                             TStringList* AProtokoll) {
    double value = 0;
    // Mode 1 gives the captioned protocol; the balance value is dropped.
    PVR_GetIonenBilanz(AFieldDefs, ARecord, AProtokoll, value, 1);
}

void TQClass_DiagParams::ClearProtokoll() {
    FProtokoll->Clear();
}

void TQClass_DiagParams::AddProtokollHeader(const QString& AValue) {
    FProtokoll->Add(AValue);
}

// An invalid index gives NaN, which callers can tell apart from the 0 of an empty parameter.
double TQClass_DiagParams::GetParamValue(int Index) const {
    const TQClass_DiagParam* param = Index >= 0 && Index < Count() ? DiagParam(Index) : nullptr;
    return param ? param->ParamValue() : std::nan("");
}

// Adds to the caller's list without clearing it and without repeating entries: "WAS:CA" and
// "WAS:MG" give a single "WAS".
void TQClass_DiagParams::GetUsedDatTypes(TStringList& AList) const {
    for (int i = 0; i < Count(); ++i) {
        const TQClass_DiagParam* param = DiagParam(i);
        if (!param) continue;
        const QString name = param->ParameterName();
        // the text before the first ":"; a name without one names no data type
        const qsizetype colon = name.indexOf(QLatin1Char(':'));
        const QString type = colon > 0 ? name.left(colon) : QString();
        if (!type.isEmpty() && AList.IndexOf(type) < 0) AList.Add(type);
    }
}

QString TQClass_DiagParams::Protokoll() const {
    return FProtokoll->Text();
}

// ---------------------------------------------------------------------------------------------------------------
// The evaluation

void TQClass_DiagParams::Evaluate(TStringList* AProtokoll, int AMode, double& AIBValue, bool AUseIonBalance) {
    // The steps below build on each other: presence flags from raw values, carbonate,
    // completeness, unit conversion, estimate, then balance. Both P and the log are changed in
    // place, so a second run on the same block would apply the unit factors twice.
    auto& P = FDaten.Param;
    FLog = TDiagramInfoLog();
    // The checks start as passed, and a comparison that cannot be made leaves its cell true.
    for (auto& row : FLog.Karbonat_Subst_Plausi) row.fill(true);
    FDaten.Durchfuehrbarkeit = 0;
    FDaten.Plausibility = 0;
    FDaten.Fehler = Missing;
    FDaten.TDS = Missing;

    // Slot 0 stays unused to match the 1-based block. The flags come from the raw values, so a
    // coded -99 counts as analysed and later becomes 0 instead of being reported as missing.
    std::array<bool, 23> F{};
    for (int i = 1; i <= ParamCount; ++i) F[size_t(i)] = !IsZero(P[size_t(i)]);
    F[iPH] = P[iPH] > 0 && P[iPH] <= 14;

    // The carbonate from m-value, p-value and carbonate hardness.
    auto& plausi = FLog.Karbonat_Subst_Plausi;
    if (AUseIonBalance) {
        // Rank of the best carbonate source found: 4 analysed, 3 m- and p-value, 2 m-value alone,
        // 1 carbonate hardness. The "subst <" tests keep a weaker source from replacing a stronger
        // one.
        int& subst = FLog.Karbonat_Subst;
        if (F[iHCO3] || F[iCO3]) subst = 4;
        const bool withMP = F[iM] && F[iP] && P[iP] > 0;
        const bool withM = F[iM] && (!F[iP] || IsZero(P[iP]));
        if (withMP) {
            P[iM] = Cleaned(P[iM]);
            P[iP] = Cleaned(P[iP]);
            if (subst < 4) subst = 3;
            const double m = P[iM], p = P[iP];
            // With m = 5 and p = 1 this gives HCO3 = (5 - 2) * 61 = 183 and CO3 = 60.06. With m =
            // 3 and p = 2 the branch for p > m / 2 applies instead: HCO3 = 0 and CO3 = (3 - 2) *
            // 60.06 = 60.06.
            if (p > 0 && p < m / 2) {
                FLog.HCO3mp = (m - 2 * p) * 61;
                FLog.CO3mp = p * 60.06;
            }
            if (p > 0 && m > 0 && SameValue(p, m / 2)) {
                FLog.HCO3mp = 0;
                FLog.CO3mp = p * 60.06;
            }
            if (p > m / 2) {
                FLog.HCO3mp = 0;
                FLog.CO3mp = (m - p) * 60.06;
            }
            if (SameValue(p, m)) {
                FLog.HCO3mp = 0;
                FLog.CO3mp = 0;
            }
        }
        if (withM) {
            P[iM] = Cleaned(P[iM]);
            FLog.HCO3m = P[iM] * 61;
            if (subst < 3) subst = 2;
        }
        if (F[iKH]) {
            P[iKH] = Cleaned(P[iKH]);
            FLog.HCO3kh = P[iKH] * 21.8;
            if (subst < 2) subst = 1;
        }
        // Analysed carbonate against the derived values: row 0 with HCO3 and CO3 analysed, row 1 with HCO3 alone.
        auto compare = [&](int ARow) {
            const double HCO3 = P[iHCO3];
            // HCO3 is a safe divisor because compare is called with its presence flag set. The
            // deviation is relative: 200 analysed against 183 derived is 0.085, above 0.02, and
            // counts as a contradiction.
            if (withMP && std::fabs(HCO3 - FLog.HCO3mp) / HCO3 > 0.02) plausi[size_t(ARow)][0] = false;
            if (withMP && ARow == 0 && std::fabs(P[iCO3] - FLog.CO3mp) > 0.02) plausi[0][1] = false;
            if (withM && std::fabs(HCO3 - FLog.HCO3m) / HCO3 > 0.02) plausi[size_t(ARow)][2] = false;
            if (F[iKH] && std::fabs(HCO3 * 0.0164 + P[iCO3] * 0.0333 - FLog.HCO3kh * 0.0164) > 0.02)
                plausi[size_t(ARow)][3] = false;
        };
        // The comparisons must precede the substitution below, or derived values would be compared
        // with themselves.
        if (F[iHCO3] && F[iCO3]) compare(0);
        if (F[iHCO3] && !F[iCO3]) compare(1);
        if (F[iM] && F[iKH] && std::fabs(P[iM] * 2.8 - P[iKH]) / (P[iM] * 2.8) > 0.02) plausi[1][0] = false;
        if (!F[iHCO3]) {
            // The first derived value that was computed is taken.
            for (double derived : {FLog.HCO3mp, FLog.HCO3kh, FLog.HCO3m})
                if (derived != NotComputed) {
                    P[iHCO3] = derived;
                    break;
                }
        }
        if (!F[iCO3] && FLog.CO3mp != NotComputed) P[iCO3] = FLog.CO3mp;
        // Raising the flags keeps a derived carbonate from being counted as missing below. A
        // derived HCO3 of 0 does not raise its flag and is still reported as missing.
        if (P[iHCO3] > 0) F[iHCO3] = true;
        if (P[iCO3] > 0) F[iCO3] = true;
    }

    // Completeness: each missing main compound costs 1 (Na and K 0.5 each).
    double score = 6;
    // iCO3 is left out, so its absence costs no points. Missing Ca gives 5, missing K 5.5, and
    // both together 4.5, which rules the evaluation out.
    for (int i : {iCa, iMg, iNa, iK, iHCO3, iCl, iSO4}) {
        if (AUseIonBalance && !F[size_t(i)]) {
            P[size_t(i)] = Missing;
            AppendName(FLog.fehlend_hauptinhalte, ProtocolName(i));
            score -= i == iNa || i == iK ? 0.5 : 1;
        } else {
            P[size_t(i)] = Cleaned(P[size_t(i)]);
        }
    }
    for (int i = iFe; i <= iPO4; ++i) {
        if (AUseIonBalance && !F[size_t(i)]) {
            P[size_t(i)] = 0.00001;
            AppendName(FLog.fehlend_nebeninhalte, ProtocolName(i));
        } else {
            P[size_t(i)] = Cleaned(P[size_t(i)]);
        }
    }
    // One of Na and K missing (5.5) counts as one main compound missing.
    if (score < 5) {
        FDaten.Durchfuehrbarkeit = 0;
        FLog.Hauptinhalte_vollst = 0;
    } else if (score < 6) {
        FDaten.Durchfuehrbarkeit = 1;
        FLog.Hauptinhalte_vollst = 1;
    } else {
        FDaten.Durchfuehrbarkeit = 2;
        FLog.Hauptinhalte_vollst = 2;
    }
    FLog.Nebeninhalte_vollst = FLog.fehlend_nebeninhalte.isEmpty();

    // mg/l -> mmol(eq)/l
    for (int i = 1; i <= IonCount; ++i)
        if (P[size_t(i)] != Missing) P[size_t(i)] *= Row(i).Factor;

    // One missing main ion estimated through the ion balance.
    if (FDaten.Durchfuehrbarkeit == 1) {
        // At a score of 5 or 5.5 the gap is one main compound, or Na and K together. In that last
        // case K is set to 0 and Na receives the amount for both.
        for (int i = iCa; i <= iSO4; ++i) {
            if (P[size_t(i)] >= 0) continue;
            // The mark is cleared before summing, so that -999 does not enter the balance. With
            // cations 6 and the other anions 4.5, a missing Cl is estimated as 1.5 mmol(eq)/l.
            P[size_t(i)] = 0;
            if (i == iNa && !F[iK]) P[iK] = 0;
            const double C = CationSum(FDaten, F[iPH]);
            const double A = AnionSum(FDaten);
            double estimate = 0;
            if (i >= iHCO3) estimate = C - A;
            else if (i != iK) estimate = A - C;
            FLog.subst_Hauptinhalt_plausi = true;
            FLog.substituierter_Hauptinhalt = F[iNa] || F[iK] ? ProtocolName(i) : GetText(8134);
            FLog.subst_Hauptinhalt_wert = estimate;
            // A negative amount means the missing ion cannot close the balance, so the evaluation
            // is withdrawn.
            if (estimate < 0) {
                P[size_t(i)] = Missing;
                FDaten.Durchfuehrbarkeit = 0;
                FLog.subst_Hauptinhalt_plausi = false;
            } else {
                P[size_t(i)] = estimate;
            }
        }
    }

    // Total hardness against calcium and magnesium.
    if (P[iCa] > 0 && P[iMg] > 0 && P[iGH] > 0) {
        // Ca and Mg are in mmol(eq)/l by now, while the hardness was not converted. Ca 4, Mg 1 and
        // hardness 15 give (14 - 15) / 15 = -0.067, beyond the 5 % limit.
        const double d = ((P[iCa] + P[iMg]) * 2.8 - P[iGH]) / P[iGH];
        if (std::fabs(d) > 0.05) {
            FLog.Gesamthaerte_plausi = false;
            FLog.Gesamthaerte_fehler = d;
        }
    }

    // The ion balance.
    if (FDaten.Durchfuehrbarkeit > 0) {
        double tds = 0;
        for (int i = 1; i <= IonCount; ++i) tds += P[size_t(i)];
        FDaten.TDS = tds;
        // The error is computed for complete analyses alone; after an estimate the balance closes
        // by construction and would prove nothing.
        if (FDaten.Durchfuehrbarkeit == 2 && !IsZero(tds)) {
            // The difference is related to half the ion sum, that is the mean of both sides.
            // Cations 5.1 and anions 4.9 give 0.2 / 5 = 0.04, which fails the 0.02 limit valid
            // from a sum of 5 upwards.
            FDaten.Fehler = (CationSum(FDaten, F[iPH]) - AnionSum(FDaten)) / (tds * 0.5);
            const double limit = tds < 5 ? 0.05 : 0.02;
            FDaten.Plausibility = std::fabs(FDaten.Fehler) < limit ? 1 : 0;
        }
    }
    FLog.Ionenbilanzfehler = FDaten.Fehler;
    FLog.Ionenbilanz_plausi = FDaten.Plausibility == 1;

    if (AProtokoll) WriteProtokoll(*AProtokoll, AMode);
    // The caller gets percent, so 0.04 becomes 4, while Missing is passed on unscaled. Mode 0
    // leaves the caller's variable untouched.
    if (AMode == 1 || AMode == 2) AIBValue = FDaten.Fehler == Missing ? Missing : FDaten.Fehler * 100;
}

// Reads FLog and the converted block without changing either, so it must run at the end of
// Evaluate.
void TQClass_DiagParams::WriteProtokoll(TStringList& AProtokoll, int AMode) const {
    const auto& P = FDaten.Param;
    const TDiagramInfoLog& L = FLog;
    const bool compact = AMode == 2;
    // Index of the first line this call adds. Compact mode reserves two lines at once: this one
    // for missing compounds and the next for the estimated one, and a line stays empty if there is
    // nothing to say.
    const int summary = AProtokoll.Count();
    if (compact) {
        AProtokoll.Add(QString());
        AProtokoll.Add(QString());
    }
    auto blank = [](quint16 AText, const QString& AValue) { return GetText(AText) + QLatin1Char(' ') + AValue; };

    // Main compounds.
    if (L.Hauptinhalte_vollst < 2) {
        if (compact) ExtendSummary(AProtokoll, summary, GetText(7014), L.fehlend_hauptinhalte);
        else AddCaptioned(AProtokoll, AMode, GetText(7007), blank(7006, L.fehlend_hauptinhalte));
    }
    if (L.Hauptinhalte_vollst == 1 && L.subst_Hauptinhalt_plausi) {
        if (compact)
            ExtendSummary(AProtokoll, summary + 1, GetText(6984), L.substituierter_Hauptinhalt);
        else
            AddCaptioned(AProtokoll, AMode, GetText(7016),
                         L.substituierter_Hauptinhalt + blank(7015, Number(L.subst_Hauptinhalt_wert)));
    } else if (L.Hauptinhalte_vollst == 1 && !compact) {
        // Reached when one main compound was missing and its estimate came out negative.
        AddCaptioned(AProtokoll, AMode, blank(7018, GetText(7019)),
                     blank(6985, L.substituierter_Hauptinhalt) + QLatin1Char('\n') + GetText(6986));
    } else if (L.Hauptinhalte_vollst == 2 && !compact) {
        AddCaptioned(AProtokoll, AMode, GetText(6975), GetText(6974));
    }

    // Carbonate.
    if (!compact) {
        // Rank 4, analysed carbonate, and rank 0, no source, write no line here.
        if (L.Karbonat_Subst == 1)
            AddCaptioned(AProtokoll, AMode, GetText(6996), blank(6995, Number(L.HCO3kh)));
        else if (L.Karbonat_Subst == 2)
            AddCaptioned(AProtokoll, AMode, GetText(7000), blank(6999, Number(L.HCO3m)));
        else if (L.Karbonat_Subst == 3)
            AddCaptioned(AProtokoll, AMode, GetText(6998) + QLatin1Char('\n') + GetText(6981),
                         blank(6997, Number(L.HCO3mp)) + QLatin1Char('\n') + blank(6980, Number(L.CO3mp)));
    }

    // Secondary compounds.
    if (!L.Nebeninhalte_vollst) {
        if (compact) ExtendSummary(AProtokoll, summary, GetText(7014), L.fehlend_nebeninhalte);
        else AddCaptioned(AProtokoll, AMode, GetText(7009), blank(7008, L.fehlend_nebeninhalte));
    }

    // Ion balance.
    if (!compact) {
        if (L.Hauptinhalte_vollst == 2) {
            AProtokoll.Add(blank(7001, Number(L.Ionenbilanzfehler * 100)));
            if (L.Ionenbilanz_plausi) AddCaptioned(AProtokoll, AMode, GetText(7003), GetText(7002));
            else AddCaptioned(AProtokoll, AMode, GetText(7005), GetText(7004));
        } else {
            AddCaptioned(AProtokoll, AMode, GetText(7013), GetText(7012));
        }
    }

    // Contradictions.
    const auto& M = L.Karbonat_Subst_Plausi;
    bool anyFalse = !L.Gesamthaerte_plausi;
    for (const auto& row : M)
        for (bool cell : row) anyFalse = anyFalse || !cell;
    if (!anyFalse) return;
    AProtokoll.Add(QStringLiteral("_____________________________"));
    AProtokoll.Add(GetText(7027));
    AProtokoll.Add(QStringLiteral(" "));
    // Compact mode reports that contradictions exist but not which ones.
    if (compact) return;
    // The block holds mmol(eq)/l here, so dividing by the table factor restores mg/l for
    // comparison with the derived value. The literals must stay equal to the factors of the HCO3
    // and CO3 rows.
    const QString HCO3 = blank(6993, Number(P[iHCO3] / 0.0164));
    if (!M[0][0] || !M[1][0])
        AddContradiction(AProtokoll, AMode, GetText(7026), HCO3 + QLatin1Char('\n') + blank(6997, Number(L.HCO3mp)));
    if (!M[0][1])
        AddContradiction(AProtokoll, AMode, GetText(7022),
                         blank(6978, Number(P[iCO3] / 0.0333)) + QLatin1Char('\n') + blank(6980, Number(L.CO3mp)));
    if (!M[0][2] || !M[1][2])
        AddContradiction(AProtokoll, AMode, GetText(7025), HCO3 + QLatin1Char('\n') + blank(6999, Number(L.HCO3m)));
    if (!M[0][3] || !M[1][3])
        AddContradiction(AProtokoll, AMode, GetText(7024), HCO3 + QLatin1Char('\n') + blank(6995, Number(L.HCO3kh)));
    if (!L.Gesamthaerte_plausi)
        AddContradiction(AProtokoll, AMode, GetText(7023),
                         blank(6991, Number(L.Gesamthaerte_fehler * 100)) + QLatin1Char('\n') + GetText(6992));
}

} // namespace quarvo
