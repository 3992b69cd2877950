// The hydrochemical diagram parameters: the list that always holds the 22 parameters, the water-analysis evaluation
// (completeness, carbonate from m-, p-value and carbonate hardness, estimation through the ion balance, ion balance,
// total hardness), its protocol in the three modes, the Piper, Durov and genesis coordinates, and the record-level
// ion-balance check behind the measurement editor and %IONB.
#include "base/QuarvoTexts.h"
#include "core/TQ_ClassRegistry.h"
#include "editors/measurement/TMES_PreviewPages.h"
#include "elements/RegisterClassIds_elements.h"
#include "elements/TQClass_DiagParams.h"
#include "queries/QuarvoQueryHooks.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "support/QuarvoTest.h"
#include "support/StreamRoundTrip.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include <cmath>

namespace quarvo::test {
namespace {

// Positions in the data block's Param array, counted from 1. The ids of FindParamID are one lower:
// id 2 is sodium and id 6 chloride, while Na is 3 and Cl is 7 here.
enum : int { Ca = 1, Mg, Na, K, HCO3, CO3, Cl, SO4, Fe, Mn, NH4, NO3, NO2, PO4, AR, PH, MWert, PWert, KH, GH };

// Turns mg/l into mmol(eq)/l for the ions Ca to PO4: 40.08 mg/l of calcium times 0.0499 gives 2.0.
// The table has 15 entries, with a placeholder at 0, so AR and the later names must not be passed
// in.
double Factor(int AIndex) {
    static const double Factors[] = {0,      0.0499, 0.0822, 0.0435, 0.0256, 0.0164, 0.0333, 0.0282,
                                     0.0208, 0.0358, 0.0364, 0.0554, 0.0161, 0.0217, 0.0316};
    return Factors[AIndex];
}

class DiagParamsTest : public QuarvoTest {
protected:
    std::unique_ptr<TQClass_DiagParams> Params = CreateRoot<TQClass_DiagParams>();
    // The live block, not a copy. Evaluate converts the ions in it in place, so a test writes mg/l
    // before the call and reads mmol(eq)/l after it. The block has to be filled anew before each
    // further evaluation.
    Datensatz& D() { return Params->Daten(); }

    // A value of the data block given in mmol(eq)/l, stored in mg/l as the evaluation expects.
    void SetMmol(int AIndex, double AMmol) { D().Param[size_t(AIndex)] = AMmol / Factor(AIndex); }
    // Arguments are per ion, so the sums are four times ACation and three times AAnion. Equal
    // arguments therefore do not balance: SetMainIons(1, 1) gives 4 against 3, and the balanced
    // sample is (1, 4.0 / 3). CO3 is left as it was.
    void SetMainIons(double ACation, double AAnion) {
        for (int i : {Ca, Mg, Na, K}) SetMmol(i, ACation);
        for (int i : {HCO3, Cl, SO4}) SetMmol(i, AAnion);
    }
    // Returns the balance in percent, or -999 when an ion had to be estimated and no error can be
    // stated. The local starts at 0, so a -999 must have been written by the call.
    double Evaluate(bool AUseIonBalance = true, TStringList* AProtocol = nullptr, int AMode = 1) {
        double value = 0;
        Params->Evaluate(AProtocol, AMode, value, AUseIonBalance);
        return value;
    }
    // Replaces the data block alone. The log and results that Params keeps outside the block are
    // left to the next computation, which lets a test notice values carried over from the sample
    // before.
    void ResetBlock() { D() = Datensatz(); }
};

// Covers a stored list shorter than the fixed 22: loading has to add ids 6 to 21 and leave the
// stored six untouched.
TEST_F(DiagParamsTest, AStoredListOfSixParametersGainsTheOthersWithTheirDefaultNames) {
    ASSERT_EQ(Params->Count(), 22);
    while (Params->Count() > 6) Params->AtFree(Params->Count() - 1);
    // A name other than the default on one of the six remaining entries would show if loading
    // overwrote stored names while filling the gaps.
    Params->FindParamID(2)->SetParameterName(QStringLiteral("CHM:NATRIUM"));
    auto back = Reloaded(*Params);
    ASSERT_EQ(back->Count(), 22);
    for (int id = 0; id < 22; ++id) ASSERT_NE(back->FindParamID(id), nullptr) << id;
    EXPECT_EQ(back->FindParamID(2)->ParameterName(), "CHM:NATRIUM");
    EXPECT_EQ(back->FindParamID(6)->ParameterName(), "WAS:CL");
    EXPECT_EQ(back->FindParamID(21)->ParameterName(), "WAS:LEITF");
    EXPECT_EQ(back->FindParamID(13)->GetUserClassName(), "PO4");
    EXPECT_EQ(back->FindParamID(15)->GetUserClassName(), GetText(3380));
    TStringList types;
    back->GetUsedDatTypes(types);
    // Each type appears once, in the order of its first use: WAS from id 0, then CHM from id 2.
    EXPECT_EQ(types.CommaText(), "WAS,CHM");
    // a name without a data type before a ":" names no data type
    back->FindParamID(0)->SetParameterName(QStringLiteral("CA"));
    types.Clear();
    // WAS is still found through id 1, so the result stays the same and the bare name CA adds no
    // entry of its own.
    back->GetUsedDatTypes(types);
    EXPECT_EQ(types.CommaText(), "WAS,CHM");

    EXPECT_EQ(GetQuarvoClass(360), TQClass_DiagParam::Class());
    EXPECT_EQ(GetQuarvoClass(361), TQClass_DiagParams::Class());
    // A property frame registration that could not find its class lists the missing name; neither
    // of these two classes may be among them.
    for (const TUnresolvedFrameRegistration& pair : UnresolvedPropertyFrameRegistrations())
        for (const char* name : {"TQClass_DiagParam", "TQClass_DiagParams"})
            EXPECT_FALSE(pair.MissingNames.contains(QLatin1String(name)));
}

// Cation shares are 25 % Ca, 25 % Mg and 50 % alkalis. The expected point fits x = -0.02 - 0.25 -
// 0.25 / 2 = -0.395 and y = 0.25 * 0.866 = 0.2165. With each anion at one third, x = 0.02 + 1/3 +
// 1/6 = 0.52 and y = 0.866 / 3 = 0.2887.
TEST_F(DiagParamsTest, PiperCoordinatesOfABalancedSample) {
    // The ones are already equivalents, because ComputePiper is called directly without the
    // conversion that Evaluate does.
    for (int i : {Ca, Mg, Na, K, HCO3, Cl, SO4}) D().Param[size_t(i)] = 1;
    ASSERT_TRUE(Params->ComputePiper());
    const Piper_Parameter& P = Params->PiperResults();
    EXPECT_NEAR(P.x_Kation, -0.395, 1e-9);
    EXPECT_NEAR(P.y_Kation, 0.2165, 1e-9);
    EXPECT_NEAR(P.x_Anion, 0.5200, 1e-4);
    EXPECT_NEAR(P.y_Anion, 0.2887, 1e-4);
}

TEST_F(DiagParamsTest, ZeroIonSumsGiveNoCoordinates) {
    struct Case {
        const char* Name;
        // Pointer to member, so that the three computations run through the same checks.
        bool (TQClass_DiagParams::*Compute)();
    };
    for (const Case& c : {Case{"Piper", &TQClass_DiagParams::ComputePiper},
                          Case{"Durov", &TQClass_DiagParams::ComputeDurov},
                          Case{"Genese", &TQClass_DiagParams::ComputeGenese}}) {
        ResetBlock();
        // Starts from the state of a complete sample, so the false from Durchfuehrbar() below has
        // to come from the failed computation.
        D().Durchfuehrbarkeit = 2;
        EXPECT_FALSE((Params.get()->*c.Compute)()) << c.Name;
        EXPECT_FALSE(Params->Durchfuehrbar()) << c.Name;
        // A division by the zero sum would leave NaN in the ions; the block must stay usable after
        // the refusal.
        for (int i : {Ca, Mg, HCO3, CO3}) ASSERT_FALSE(std::isnan(D().Param[size_t(i)]));
    }
    // Anions without cations (and no chloride or sulfate for the genesis type 2 denominator).
    ResetBlock();
    D().Durchfuehrbarkeit = 2;
    D().Param[HCO3] = 1;
    EXPECT_FALSE(Params->ComputePiper());
}

TEST_F(DiagParamsTest, GenesisRulesAndInterpretationBands) {
    // Type 3 with a = 0.5 and b = 0.4: both rules hold, the last wins.
    D().Param[Ca] = 2;
    D().Param[Mg] = 2.5;
    D().Param[Na] = 1.5;
    D().Param[K] = 1;
    D().Param[HCO3] = 2;
    D().Param[SO4] = 2;
    D().Param[Cl] = 1;
    D().Durchfuehrbarkeit = 2;
    // Fehler is a fraction, so 0.005 means 0.5 %. The ions are the same in each round, which
    // leaves TDS and Fehler as the sole cause of a changed Interpretation. The tolerated error
    // grows with TDS: 0.011 is too much at 5, while 0.049 still passes at 20.
    struct Band {
        double TDS, Fehler;
        int Interpretation;
    };
    for (const Band& band : {Band{4, 0.005, 1}, Band{4, 0.006, 0}, Band{5, 0.008, 1}, Band{5, 0.011, 0},
                             Band{7.6, 0.02, 1}, Band{20, 0.049, 1}}) {
        // Empties the lines of the round before, so that the indexes 0 to 2 below can only mean
        // this round's output.
        Params->ClearProtokoll();
        D().TDS = band.TDS;
        D().Fehler = band.Fehler;
        ASSERT_TRUE(Params->ComputeGenese());
        const Valjasko_Parameter& G = Params->GeneseResults();
        EXPECT_EQ(G.Typ, 3);
        // The result keeps the last matching rule, 5, while the protocol line names both matches
        // as "4, 5".
        EXPECT_EQ(G.Genese_typ, 5);
        EXPECT_EQ(G.Interpretation, band.Interpretation) << band.TDS << " " << band.Fehler;
        EXPECT_EQ(Params->ProtokollLines().Strings(0),
                  "* Typ nach Valjasko/Rechlin/Schirrmeister : Magnesium-Sulfat-Typ");
        EXPECT_EQ(Params->ProtokollLines().Strings(1), "* Genese-Typ nach Rechlin : 4, 5");
        EXPECT_EQ(Params->ProtokollLines().Strings(2),
                  band.Interpretation
                      ? QStringLiteral("* Interpretationsicherheit für Valjasko-Diagramm und Genese-Typ vorhanden")
                      : QStringLiteral("* keine Interpretationsicherheit für Valjasko-Diagramm und Genese-Typ !"));
    }
}

// With m- and p-value the expected figures follow (M - 2P) * 61 for HCO3 and P * 60.06 for CO3: M
// 4 and P 1 give 122 and 60.06. M 2 and P 2 would give a negative HCO3, and both come out as 0. M
// 3 alone gives 183, and a carbonate hardness of 10 gives 218. Subst records which source was
// used: 3 for both values, 2 for M alone, 1 for the hardness.
TEST_F(DiagParamsTest, CarbonateFromMValuePValueAndCarbonateHardness) {
    struct Case {
        double M, P, KHValue;
        double HCO3mg, CO3mg;
        int Subst;
    };
    for (const Case& c : {Case{4, 1, 0, 122, 60.06, 3}, Case{2, 2, 0, 0, 0, 3}, Case{3, 0, 0, 183, 0, 2},
                          Case{0, 0, 10, 218, 0, 1}}) {
        ResetBlock();
        // HCO3 and CO3 stay at 0, which is what makes the evaluation derive them.
        for (int i : {Ca, Mg, Na, K, Cl, SO4}) SetMmol(i, 1);
        D().Param[MWert] = c.M;
        D().Param[PWert] = c.P;
        D().Param[KH] = c.KHValue;
        Evaluate();
        EXPECT_EQ(Params->InfoLog().Karbonat_Subst, c.Subst) << c.M << " " << c.P;
        // The block holds mmol(eq)/l by now; dividing by the factor brings the value back to mg/l
        // for the comparison.
        EXPECT_NEAR(D().Param[CO3] / Factor(CO3), c.CO3mg, 1e-9) << c.M << " " << c.P;
        if (c.HCO3mg > 0) {
            EXPECT_NEAR(D().Param[HCO3] / Factor(HCO3), c.HCO3mg, 1e-9) << c.M << " " << c.P;
            EXPECT_EQ(D().Durchfuehrbarkeit, 2);
        } else {
            // No hydrogen carbonate counts as missing: it is estimated through the ion balance.
            EXPECT_EQ(Params->InfoLog().HCO3mp, 0);
            EXPECT_EQ(Params->InfoLog().substituierter_Hauptinhalt, "HCO3");
            EXPECT_EQ(D().Durchfuehrbarkeit, 1);
        }
    }
}

TEST_F(DiagParamsTest, OneMissingMainIonIsEstimatedThroughTheIonBalance) {
    // SO4 missing: C - A.
    SetMainIons(1, 1);
    // Cations sum to 4 and the remaining anions HCO3 and Cl to 2, so the estimate for sulfate is 4
    // - 2 = 2.
    D().Param[SO4] = 0;
    Evaluate();
    EXPECT_EQ(D().Durchfuehrbarkeit, 1);
    EXPECT_NEAR(D().Param[SO4], 2, 1e-5);
    EXPECT_EQ(Params->InfoLog().substituierter_Hauptinhalt, "SO4");
    // The balance was spent on the estimate, so there is no error left to report and -999 stands
    // for "none".
    EXPECT_EQ(D().Fehler, -999);
    EXPECT_EQ(D().Plausibility, 0);

    // Negative estimate: no presentation, and the protocol says so.
    ResetBlock();
    // Cations 4 * 0.4 = 1.6 against HCO3 and Cl with 2 would make sulfate -0.4. An impossible
    // amount is replaced by -999 and not kept.
    SetMainIons(0.4, 1);
    D().Param[SO4] = 0;
    TStringList protocol;
    Evaluate(true, &protocol, 1);
    EXPECT_FALSE(Params->Durchfuehrbar());
    EXPECT_FALSE(Params->InfoLog().subst_Hauptinhalt_plausi);
    EXPECT_EQ(D().Param[SO4], -999);
    // In mode 1 a label and its text are joined by a tab, and this message is one single entry
    // although it contains a line break.
    EXPECT_GE(protocol.IndexOf(GetText(7018) + " " + GetText(7019) + "\t" + GetText(6985) + " SO4\n" +
                               GetText(6986)),
              0)
        << protocol.Text();

    // Na and K missing: the total alkalis go into Na, K stays 0.
    ResetBlock();
    // Anions sum to 6, Ca and Mg to 2, so the alkalis together are 4.
    SetMainIons(1, 2);
    D().Param[Na] = D().Param[K] = 0;
    Evaluate();
    EXPECT_EQ(D().Durchfuehrbarkeit, 1);
    EXPECT_EQ(Params->InfoLog().substituierter_Hauptinhalt, GetText(8134));
    EXPECT_NEAR(D().Param[Na], 4, 1e-5);
    EXPECT_EQ(D().Param[K], 0);
}

TEST_F(DiagParamsTest, ASampleMissingOnlyPotassiumAfterACompleteOneReportsItsOwnResult) {
    // Four cations of 1 against three anions of 4/3: both sums are 4. This first sample leaves a
    // real Fehler behind, which the second one must not inherit.
    SetMainIons(1, 4.0 / 3);
    Evaluate();
    ASSERT_EQ(D().Durchfuehrbarkeit, 2);
    ASSERT_NE(D().Fehler, -999);

    ResetBlock();
    SetMainIons(1, 4.0 / 3);
    D().Param[K] = 0;
    const double value = Evaluate();
    EXPECT_EQ(D().Durchfuehrbarkeit, 1);
    // Potassium alone missing still counts as having the main contents. It is named as missing but
    // not estimated, yet the sample drops to 1 and gets no error value.
    EXPECT_EQ(Params->InfoLog().Hauptinhalte_vollst, 1);
    EXPECT_EQ(Params->InfoLog().fehlend_hauptinhalte, "K");
    EXPECT_EQ(D().Param[K], 0);
    EXPECT_EQ(D().Fehler, -999);
    EXPECT_EQ(value, -999);

    // Na alone missing is estimated as Na.
    ResetBlock();
    SetMainIons(1, 4.0 / 3);
    D().Param[Na] = 0;
    Evaluate();
    EXPECT_EQ(D().Durchfuehrbarkeit, 1);
    EXPECT_EQ(Params->InfoLog().substituierter_Hauptinhalt, "Na");
    // Anions 4 less Ca, Mg and K with 3 leaves 1.
    EXPECT_NEAR(D().Param[Na], 1, 1e-5);
}

// The percentage is the difference related to half the total: 0.08 / 2 and 0.10 / 2.5 are both 4
// %. The same 4 % is accepted at a total of 4 and refused at 5, so the limit becomes stricter with
// a higher total.
TEST_F(DiagParamsTest, IonBalancePlausibilityLimitsDependOnTheTotal) {
    struct Case {
        double Cation, Anion; // per ion, in mmol(eq)/l
        double TDS, Percent;
        int Plausible;
    };
    // TDS 4: C 2.04, A 1.96 -> 4 %; TDS 5: C 2.55, A 2.45 -> 4 %.
    for (const Case& c : {Case{2.04 / 4, 1.96 / 3, 4, 4, 1}, Case{2.55 / 4, 2.45 / 3, 5, 4, 0}}) {
        ResetBlock();
        SetMainIons(c.Cation, c.Anion);
        const double value = Evaluate();
        EXPECT_NEAR(D().TDS, c.TDS, 1e-5);
        EXPECT_NEAR(value, c.Percent, 1e-3);
        EXPECT_EQ(D().Plausibility, c.Plausible) << c.TDS;
    }
}

TEST_F(DiagParamsTest, WithoutTheIonBalanceAMissingSulfateCountsAsZero) {
    SetMainIons(1, 1.5);
    D().Param[SO4] = 0;
    // With false no ion is estimated; the sample counts as complete (2) even though sulfate is 0.
    Params->CalculatePiper(false);
    EXPECT_EQ(D().Durchfuehrbarkeit, 2);
    EXPECT_EQ(D().Param[SO4], 0);
    EXPECT_NEAR(Params->PiperResults().y_Anion, 0, 1e-12);
    // HCO3 and Cl are equal, so the chloride share is 0.5; 0.02 is the offset of the anion
    // triangle.
    EXPECT_NEAR(Params->PiperResults().x_Anion, 0.5 + 0.02, 1e-9);
}

// Ca 2 and Mg 1 make 3 mmol(eq)/l, which is 8.4 German degrees at 2.8 each. That is about 2.4 %
// above 8.2 and exactly 20 % above 7, the figure that the message quotes.
TEST_F(DiagParamsTest, TotalHardnessAgainstCalciumAndMagnesium) {
    struct Case {
        double GH;
        bool Plausible;
    };
    for (const Case& c : {Case{8.2, true}, Case{7, false}}) {
        ResetBlock();
        SetMainIons(1, 4.0 / 3);
        // Has to follow SetMainIons, which sets both to 1.
        SetMmol(Ca, 2);
        SetMmol(Mg, 1);
        D().Param[GH] = c.GH;
        TStringList protocol;
        Evaluate(true, &protocol, 0);
        EXPECT_EQ(Params->InfoLog().Gesamthaerte_plausi, c.Plausible) << c.GH;
        const int index = protocol.IndexOf(GetText(7023) + "\n" + GetText(6991) + " 20.00\n" + GetText(6992));
        EXPECT_EQ(index >= 0, !c.Plausible) << protocol.Text();
        if (!c.Plausible) {
            // The section heading stands two entries before the message.
            EXPECT_EQ(protocol.Strings(index - 2), GetText(7027));
        }
    }
}

// Mode 0 writes plain sentences, mode 1 puts a label and a tab before each, and mode 2 shrinks
// everything to two lines with main and minor ions in one list. The estimate of 2.00 is 4 cations
// less 2 anions.
TEST_F(DiagParamsTest, ProtocolOfAnEstimatedSampleInEachMode) {
    // None of these six is set in the block, so they are all reported missing in this order.
    const QString minor = QStringLiteral("Fe, Mn, NH4, NO3, NO2, PO4(o)");
    const QString estimated = QStringLiteral("SO4") + GetText(7015) + " 2.00";
    struct Case {
        int Mode;
        QStringList Lines;
    };
    const Case cases[] = {
        {0,
         {GetText(7006) + " SO4", estimated, GetText(7008) + " " + minor, GetText(7012)}},
        {1,
         {GetText(7007) + "\t" + GetText(7006) + " SO4", GetText(7016) + "\t" + estimated,
          GetText(7009) + "\t" + GetText(7008) + " " + minor, GetText(7013) + "\t" + GetText(7012)}},
        {2, {GetText(7014) + " SO4," + minor, GetText(6984) + " SO4"}},
    };
    for (const Case& c : cases) {
        ResetBlock();
        SetMainIons(1, 1);
        D().Param[SO4] = 0;
        TStringList protocol;
        Evaluate(true, &protocol, c.Mode);
        QStringList lines;
        // Collects the whole protocol, so an additional line fails the comparison as well as a
        // wrong one.
        for (int i = 0; i < protocol.Count(); ++i) lines << protocol.Strings(i);
        EXPECT_EQ(lines, c.Lines) << c.Mode;
    }
}

TEST_F(DiagParamsTest, RecordCheckUsesSubstituteFieldsAndFeedsTheHooks) {
    auto table = CreateRoot<TQClass_Table>();
    TQClass_FieldDefs& defs = *table->TableStructure()->GetFieldDefs();
    for (const char* name : {"CA", "MG", "NA", "K", "HCO3", "CL", "SO4", "NO3", "NO3_N"})
        defs.AddField(QLatin1String(name), QStringLiteral("N"), 20, 4);
    TQClass_Record* record = table->AppendRecord();
    // In the order of the fields above. NO3 is empty and NO3_N holds 2, so nitrate has to come
    // from the nitrogen value: 2 * 4.429 = 8.858 mg/l.
    const QStringList values = {"40.08", "24.33", "22.99", "39.1", "122", "70.9", "96.06", "", "2"};
    for (int i = 0; i < values.size(); ++i) record->SetValue(i, values[i]);

    double value = 0;
    TStringList protocol;
    Params->PVR_GetIonenBilanz(defs, *record, &protocol, value, 1);
    EXPECT_NEAR(D().Param[NO3], 8.858 * Factor(NO3), 1e-9);
    EXPECT_EQ(D().Durchfuehrbarkeit, 2);
    // Fehler is kept as a fraction, while the value handed out is in percent.
    EXPECT_NEAR(value, D().Fehler * 100, 1e-12);

    RegisterIonBalanceHooks();
    ASSERT_TRUE(MesEditIonBalanceCheck());
    TStringList editorProtocol;
    MesEditIonBalanceCheck()(defs, *record, editorProtocol);
    // The editor's check must give the same protocol as the direct call in mode 1.
    EXPECT_EQ(editorProtocol.Text(), protocol.Text());

    ASSERT_TRUE(QuarvoQueryHooks().IonBalance);
    double macroValue = 0;
    ASSERT_TRUE(QuarvoQueryHooks().IonBalance(*table, *record, macroValue));
    EXPECT_NEAR(macroValue, value, 1e-12);
    // Empties CA and MG. One balance equation cannot yield two separate unknowns, so the hook
    // reports failure.
    record->SetValue(0, QString());
    record->SetValue(1, QString());
    EXPECT_FALSE(QuarvoQueryHooks().IonBalance(*table, *record, macroValue)) << "two main ions missing";
}

} // namespace
} // namespace quarvo::test
