// The 22 hydrochemical values of a water sample for the Piper, Durov and genesis diagrams and the ion-balance check:
// the parameter list of a diagram (each parameter bound to a measurement parameter "WAS:CA" …), the data block of
// one sample, the water-analysis evaluation (completeness, carbonate from m- and p-value or carbonate hardness,
// conversion to mmol(eq)/l, estimation of one main ion, ion balance, total hardness) with its protocol in three
// modes, and the diagram coordinates.
//
// Units as entered: ions and residue in mg/l, m- and p-value in mmol/l, hardnesses in German degrees. After the
// evaluation the ions of the data block are in mmol(eq)/l; -999 marks what is missing or failed.
#pragma once

#include "core/TQ_Quarvo.h"
#include "platform/StringList.h"

#include <QString>
#include <array>
#include <memory>

namespace quarvo {

class TQClass_FieldDefs;
class TQClass_Record;

// Class 360, one hydrochemical parameter: 1 ID (Int16, which of the 22), 2 ParameterName (the data type code, ":"
// and the parameter name).
class TQClass_DiagParam : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DiagParam, TQ_Quarvo)
public:
    void InitProperties() override;
    // The display name of the parameter's row of the parameter table.
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 110; }
    quint16 GetClassChangeMsg() const override { return 203; }
    // 641 under a Piper chart (362), else 624 under a Durov chart (363), else 627 under a genesis chart (364).
    int GetHelpClassID(TQ_Quarvo* ReferenzType) const override;

    qint16 ID() const { return GetPVInt16(1); }
    void SetID(qint16 Value) { SetPVInt16(1, Value); }
    QString ParameterName() const { return GetPVString(2); }
    void SetParameterName(const QString& Value) { SetPVString(2, Value); }

    // 0 while it is not a number.
    double ParamValue() const;
    void SetParamValue(double Value) { FParamValue = Value; }
    int FieldIndex = -1;

private:
    double FParamValue = 0;
};

// The data block of one sample; Param is indexed 1 to 22 (index 0 unused).
struct Datensatz {
    std::array<double, 23> Param{};
    double TDS = 0;          // sum of the 14 ions in mmol(eq)/l
    double Fehler = -999;    // ion-balance error as a fraction; -999 not evaluated
    int Durchfuehrbarkeit = 0; // 0 no presentation, 1 one main ion estimated, 2 complete
    int Plausibility = 0;    // 1 when the ion balance is plausible
};

struct Piper_Parameter {
    double x_Kation = 0, y_Kation = 0, x_Anion = 0, y_Anion = 0, x_Vierstoff = 0, y_Vierstoff = 0;
};

struct Durov_Parameter {
    double x_Kation = 0, y_Kation = 0, x_Anion = 0, y_Anion = 0;
};

struct Valjasko_Parameter {
    double x = 0, y = 0;
    int Typ = 0, Interpretation = 0, Genese_typ = -1;
};

// The log of one evaluation. The carbonate matrix is indexed [row 0..2][column 0..3].
struct TDiagramInfoLog {
    int Hauptinhalte_vollst = 0;
    bool Nebeninhalte_vollst = true;
    QString fehlend_hauptinhalte;
    QString fehlend_nebeninhalte;
    int Karbonat_Subst = 0;
    QString substituierter_Hauptinhalt;
    bool subst_Hauptinhalt_plausi = false;
    double subst_Hauptinhalt_wert = 0;
    double Ionenbilanzfehler = -999;
    bool Ionenbilanz_plausi = false;
    std::array<std::array<bool, 4>, 3> Karbonat_Subst_Plausi{};
    bool Gesamthaerte_plausi = true;
    double Gesamthaerte_fehler = 0;
    // The carbonate values in mg/l; -99 while not computed.
    double HCO3mp = -99, CO3mp = -99, HCO3m = -99, HCO3kh = -99;
};

// Class 361, the parameter list of a diagram: after declaring or loading it holds every ID 0 to 21.
class TQClass_DiagParams : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DiagParams, TQ_Quarvo)
public:
    void InitProperties() override;
    // Appends every missing ID 0 to 21 with its default parameter name.
    void AfterInitProperties() override;
    // Text 3700 "Parameter list".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 132; }
    quint16 GetClassChangeMsg() const override { return 203; }
    // Item class TQClass_DiagParam, no buttons, properties message 203, hint 3256.
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;

    TQClass_DiagParam* DiagParam(int Index) const;
    // The parameter of that ID; none when the list lacks it.
    TQClass_DiagParam* FindParamID(int AID) const;

    // Each parameter's FieldIndex in the table (with ACutDataTypeDesc by the part of its name after the first
    // ":"), and the fields "SMPNAME" and "SMPDATE".
    void InitFieldIndices(const TQClass_FieldDefs& AFieldDefs, bool ACutDataTypeDesc);
    // The parameters' values from the record by their field indices into the data block; with sample name and date
    // fields a header line of the protocol.
    void SetValuesFromRecord(const TQClass_Record& ADS);
    // The evaluation, then the coordinates of the diagram when the sample is complete enough.
    void CalculatePiper(bool AUseIonBalance);
    void CalculateDurov();
    void CalculateGenese();
    // The coordinates of the data block as it stands (in mmol(eq)/l); false (and Durchfuehrbarkeit 0) when a sum
    // they divide by is 0.
    bool ComputePiper();
    bool ComputeDurov();
    // Also appends the genesis lines to the protocol.
    bool ComputeGenese();

    // The record-level check: fills the data block by field name (with the substitute fields), evaluates with the
    // ion balance and writes the protocol in mode APModus (AProtokoll may be none); in modes 1 and 2 AIBValue gets
    // the ion-balance error in per cent (-999 when not evaluated).
    void PVR_GetIonenBilanz(const TQClass_FieldDefs& AFieldDefs, const TQClass_Record& ARecord,
                            TStringList* AProtokoll, double& AIBValue, int APModus);
    // The same in mode 1.
    void PVR_CheckIonenBilanz(const TQClass_FieldDefs& AFieldDefs, const TQClass_Record& ARecord,
                              TStringList* AProtokoll);

    // The water-analysis evaluation of the data block (changes it in place).
    void Evaluate(TStringList* AProtokoll, int AMode, double& AIBValue, bool AUseIonBalance);

    void ClearProtokoll();
    void AddProtokollHeader(const QString& AValue);
    // The ParamValue of the parameter at that list position; not a number when there is none.
    double GetParamValue(int Index) const;
    // Adds each parameter's data type (the part of its name before ":") once, when not empty.
    void GetUsedDatTypes(TStringList& AList) const;

    Datensatz& Daten() { return FDaten; }
    const Datensatz& Daten() const { return FDaten; }
    bool Durchfuehrbar() const { return FDaten.Durchfuehrbarkeit > 0; }
    QString Protokoll() const;
    const TStringList& ProtokollLines() const { return *FProtokoll; }
    const TDiagramInfoLog& InfoLog() const { return FLog; }
    const Piper_Parameter& PiperResults() const { return FPiperResults; }
    const Durov_Parameter& DurovResults() const { return FDurovResults; }
    const Valjasko_Parameter& GeneseResults() const { return FGeneseResults; }

private:
    void WriteProtokoll(TStringList& AProtokoll, int AMode) const;

    Datensatz FDaten;
    TDiagramInfoLog FLog;
    Piper_Parameter FPiperResults;
    Durov_Parameter FDurovResults;
    Valjasko_Parameter FGeneseResults;
    std::unique_ptr<TStringList> FProtokoll = std::make_unique<TStringList>();
    int FFieldIndex_SMPNAME = -1;
    int FFieldIndex_NSMPDATE = -1;
};

} // namespace quarvo
