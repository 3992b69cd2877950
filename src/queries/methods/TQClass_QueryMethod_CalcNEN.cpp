#include "queries/methods/TQClass_QueryMethod_CalcNEN.h"

#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "queries/methods/QueryMethodRun.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"

#include <cmath>
#include <limits>

namespace quarvo {

namespace {

int ReadInteger(const TQClass_Record& ARecord, const char* AField) {
    bool Ok = false;
    const int Value = ARecord.GetValue(QLatin1String(AField)).trimmed().toInt(&Ok);
    return Ok ? Value : 0;
}

double ReadReal(const TQClass_Record& ARecord, const char* AField) {
    bool Ok = false;
    const double Value = ARecord.GetValue(QLatin1String(AField)).trimmed().toDouble(&Ok);
    return Ok ? Value : std::numeric_limits<double>::quiet_NaN();
}

QString ReadUpper(const TQClass_Record& ARecord, const char* AField) {
    QString Value = ARecord.GetValue(QLatin1String(AField));
    while (!Value.isEmpty() && Value.back().isSpace()) Value.chop(1);
    return Value.toUpper();
}

bool In(int AValue, int AFrom, int ATo) { return AValue >= AFrom && AValue <= ATo; }

// One interval of a class table: the code given for values from ALow to AHigh.
struct TNENClass {
    int Low;
    int High;
    const char* Code;
};

QString FindClass(int AValue, std::initializer_list<TNENClass> AClasses) {
    for (const TNENClass& Class : AClasses)
        if (In(AValue, Class.Low, Class.High)) return QLatin1String(Class.Code);
    return {};
}

// The code of the text among the pairs; empty when none is equal.
QString FindCode(const QString& AValue, std::initializer_list<std::pair<const char*, const char*>> APairs) {
    for (const auto& [Value, Code] : APairs)
        if (AValue == QLatin1String(Value)) return QLatin1String(Code);
    return {};
}

// The result of one record while it is classified.
struct TNENResult {
    TQClass_Record& Record;
    int Group = 0;
    QString Code;

    void Append(const char* AField, const QString& AValue, bool ASeparator) {
        QString Current = Record.GetValue(QLatin1String(AField));
        if (ASeparator && !Current.isEmpty()) Current += QLatin1Char(',');
        Record.SetValue(QLatin1String(AField), Current + AValue);
    }
    // KODE and the main addition of a matching row.
    void Main(const char* ACode, const char* AAddition) {
        Code = QLatin1String(ACode);
        Append("TOEVOEG", QLatin1String(AAddition), true);
    }
};

void ClassifyMain(TNENResult& R, int A, int B, int C, int D, int E, int S, const QString& Weathering,
                  QChar Peat, int PeatShare) {
    if (A > 0 && A <= 8) {
        R.Group = 40;
        R.Append("GRSOORT", QStringLiteral("Z"), true);
        if (In(A, 1, 5) && In(B, 1, 10)) R.Main("Zs1", "s1");
        else if (In(A, 1, 5) && In(B, 11, 17)) R.Main("Zs2", "s2");
        else if (In(A, 1, 8) && In(B, 18, 32)) R.Main("Zs3", "s3");
        else if (In(A, 1, 8) && In(B, 33, 50)) R.Main("Zs4", "s4");
        else if (In(A, 6, 8) && In(B, 6, 17)) R.Main("Zk", "k");
    } else if (A > 8) {
        R.Group = 60;
        R.Append("GRSOORT", QStringLiteral("K"), true);
        if (A > 50) R.Main("Ks1", "s1");
        else if (In(A, 35, 50)) R.Main("Ks2", "s2");
        else if (In(A, 25, 34)) R.Main("Ks3", "s3");
        else if (In(A, 8, 24) && In(S, 0, 50)) R.Main("Ks4", "s4");
        else if (In(A, 18, 25) && In(S, 51, 100)) R.Main("Kz1", "z1");
        else if (In(A, 12, 17) && In(S, 51, 100)) R.Main("Kz2", "z2");
        else if (In(A, 8, 11) && In(S, 51, 100)) R.Main("Kz3", "z3");
    } else if (B > 0) {
        R.Group = 50;
        if (In(B, 20, 70) && In(C, 1, 69) && In(S, 0, 50)) {
            R.Group = 30;
            R.Append("GRSOORT", QStringLiteral("G"), true);
            R.Main("Gs", "s");
        } else if (In(B, 86, 100)) {
            R.Append("GRSOORT", QStringLiteral("L"), true);
            R.Main("Lz1", "z1");
        } else if (In(B, 50, 85)) {
            R.Append("GRSOORT", QStringLiteral("L"), true);
            R.Main("Lz3", "z3");
        }
    } else if (C > 0) {
        R.Group = 30;
        R.Append("GRSOORT", QStringLiteral("G"), true);
        if (In(C, 1, 69) && In(S, 0, 10)) R.Main("Gz1", "z1");
        else if (In(C, 1, 69) && In(S, 11, 30)) R.Main("Gz2", "z2");
        else if (In(C, 1, 69) && In(S, 31, 50)) R.Main("Gz3", "z3");
        else if (In(C, 1, 69) && In(S, 51, 70)) R.Main("Gz4", "z4");
    } else if (D > 0) {
        if (In(D, 1, 49) && In(E, 1, 100)) {
            R.Group = 20;
            R.Code = QStringLiteral("C");
            R.Append("GRSOORT", QStringLiteral("St"), true);
        }
    } else if (E > 0) {
        R.Group = 10;
        if (In(E, 1, 49)) {
            R.Code = QStringLiteral("B");
            R.Append("GRSOORT", QStringLiteral("B"), true);
        } else if (In(E, 91, 99)) {
            R.Group = 80;
            R.Code = QStringLiteral("R");
            R.Append("GRSOORT", QStringLiteral("R"), true);
        }
    } else if (!Weathering.isEmpty()) {
        R.Group = 70;
        R.Append("GRSOORT", QStringLiteral("V"), true);
        if (Peat == QLatin1Char('K') && PeatShare == 1) R.Main("Vk1", "k1");
        else if (Peat == QLatin1Char('K') && PeatShare == 3) R.Main("Vk3", "k3");
        else if (Peat == QLatin1Char('Z') && PeatShare == 1) R.Main("Vz1", "z1");
        else if (Peat == QLatin1Char('Z') && PeatShare == 3) R.Main("Vz3", "z3");
        else R.Main("Vm", "m");
    }
}

QString KValueClass(double AKValue) {
    const double X = AKValue * 100;
    if (std::isnan(X)) return {};
    static const struct {
        double Low;
        double High;
        const char* Code;
    } Classes[] = {{1, 49, "K1"}, {50, 149, "K2"}, {150, 499, "K3"}, {500, 2499, "K4"}, {2500, 100000, "K5"}};
    for (const auto& Class : Classes)
        if (X >= Class.Low && X <= Class.High) return QLatin1String(Class.Code);
    return {};
}

} // namespace

void TQClass_QueryMethod_CalcNEN::ClassifyRecord(TQClass_Record& ARecord) {
    const int A = ReadInteger(ARecord, "P002");
    const int B = ReadInteger(ARecord, "P063");
    const int C = ReadInteger(ARecord, "P2");
    const int D = ReadInteger(ARecord, "P63");
    const int E = ReadInteger(ARecord, "P200");
    const int S = ReadInteger(ARecord, "PERCZAND");
    const QString Weathering = ReadUpper(ARecord, "VVERWERING");
    const QString PeatText = ARecord.GetValue(QStringLiteral("VZK"));
    QChar Peat = QLatin1Char(' ');
    if (!PeatText.isEmpty()) {
        Peat = PeatText.front();
        if (Peat >= QLatin1Char('a') && Peat <= QLatin1Char('z')) Peat = Peat.toUpper();
    }
    const int PeatShare = ReadInteger(ARecord, "VPZK");
    const int Median = ReadInteger(ARecord, "D50");
    const QString Gradation = ARecord.GetValue(QStringLiteral("GRADATIE"));
    const int Compactness = ReadInteger(ARecord, "COMPACTHEI");
    const QString Firmness = ReadUpper(ARecord, "VVASTHEID");
    const int Organic = ReadInteger(ARecord, "PORGSTOF");
    const int WeatheringGrade = ReadInteger(ARecord, "VERWGRAAD");
    const int ClayLayers = ReadInteger(ARecord, "KLEI_LEEML");
    const QString Admixture = ReadUpper(ARecord, "PBHSY");
    const double KValue = ReadReal(ARecord, "K_WAARDE");
    const QString Lmpk = ReadUpper(ARecord, "LMPK");
    const int Gravel = ReadInteger(ARecord, "PERCGRIND");

    for (const char* Field : {"GRSOORT", "TOEVOEG", "BIJMENG"}) ARecord.SetValue(QLatin1String(Field), QString());
    TNENResult R{ARecord, 0, QString()};
    ClassifyMain(R, A, B, C, D, E, S, Weathering, Peat, PeatShare);
    const int G = R.Group;
    auto InGroups = [G](std::initializer_list<int> AGroups) { return std::find(AGroups.begin(), AGroups.end(), G) != AGroups.end(); };

    QString MedianCode;
    if (G == 30) MedianCode = FindClass(Median, {{16000, 63000, "zg"}, {5600, 15999, "mg"}, {2000, 5599, "f"}});
    else if (G == 40)
        MedianCode = FindClass(Median, {{420, 2000, "ug"}, {300, 419, "zg"}, {210, 299, "mg"}, {150, 209, "mf"},
                                        {106, 149, "zf"}, {63, 105, "uf"}});
    if (!MedianCode.isEmpty()) R.Append("GRSOORT", MedianCode, false);

    QString GradationCode;
    if (InGroups({30, 40}))
        GradationCode = FindCode(Gradation, {{"W", "W"}, {"P", "P"}, {"PU", "Pu"}, {"PG", "Pg"}});

    QString CompactCode;
    if (InGroups({30, 40}))
        CompactCode = FindClass(Compactness, {{1, 4, "VL"}, {5, 10, "L"}, {11, 30, "MD"}, {31, 50, "D"}, {51, 99, "ZD"}});
    else if (InGroups({50, 60, 70}))
        CompactCode = FindCode(Firmness, {{"SL", "SL"}, {"MSL", "MSL"}, {"MV", "MV"}, {"V", "V"}, {"H", "H"}});

    QString HumusCode;
    if (G == 40) HumusCode = FindClass(Organic, {{1, 2, "h1"}, {3, 8, "h2"}, {9, 16, "h3"}});
    else if (G == 50) HumusCode = FindClass(Organic, {{1, 3, "h1"}, {4, 10, "h2"}, {11, 22, "h3"}});
    else if (G == 60) HumusCode = FindClass(Organic, {{1, 5, "h1"}, {6, 16, "h2"}, {17, 30, "h3"}});
    if (!HumusCode.isEmpty()) R.Append("TOEVOEG", HumusCode, true);

    QString WeatheringCode;
    if (InGroups({10, 20, 30, 40, 50, 60}))
        WeatheringCode = FindClass(WeatheringGrade, {{1, 1, "I"}, {2, 2, "II"}, {3, 3, "III"}, {4, 4, "IV"}, {5, 5, "V"}});
    else if (G == 70) {
        WeatheringCode = FindCode(Weathering, {{"V2", "II"}, {"V3", "III"}, {"V4", "IV"}, {"V5", "V"}});
        if (WeatheringCode.isEmpty()) WeatheringCode = QStringLiteral("I");
    }

    QString ClayCode;
    if (InGroups({30, 40, 50})) ClayCode = FindClass(ClayLayers, {{1, 1, "1"}, {2, 2, "2"}});

    QString AdmixtureCode;
    QString KCode;
    if (G != 0) {
        AdmixtureCode = FindCode(Admixture, {{"B", "B"}, {"H", "H"}, {"P", "P"}, {"S", "S"}, {"Y", "Y"}});
        const QString Mixed =
            FindCode(Admixture, {{"B", "bs"}, {"H", "ho"}, {"P", "pu"}, {"S", "sch"}, {"Y", "ij"}});
        if (!Mixed.isEmpty()) R.Append("BIJMENG", Mixed, true);
        KCode = KValueClass(KValue);
    }

    QString LmpkCode;
    QString GravelCode;
    if (InGroups({40, 50, 60})) {
        LmpkCode = FindCode(Lmpk, {{"L", "B"}, {"M", "M"}, {"PK", "Pk"}});
        GravelCode = FindClass(Gravel, {{1, 5, "g1"}, {6, 15, "g2"}, {16, 30, "g3"}});
        if (!GravelCode.isEmpty()) R.Append("TOEVOEG", GravelCode, true);
    }

    // a record that no longer classifies loses its old group beside the empty code
    ARecord.SetValue(QStringLiteral("GROEP"), G != 0 ? QString::number(G) : QString());
    ARecord.SetValue(QStringLiteral("KODE"), R.Code);
    const std::pair<const char*, const QString*> Additions[] = {
        {"TOEVMEDIAA", &MedianCode}, {"TOEVGRADAT", &GradationCode}, {"TOEVCOMPAC", &CompactCode},
        {"TOEVHUMUS", &HumusCode},   {"TOEVVERWER", &WeatheringCode}, {"TOEVKLEILA", &ClayCode},
        {"TOEVVERH", &AdmixtureCode}, {"TOEVKWAAR", &KCode},        {"TOEVLMPK", &LmpkCode},
        {"TOEVGRIND", &GravelCode}};
    for (const auto& [Field, Value] : Additions) ARecord.SetValue(QLatin1String(Field), *Value);
    ARecord.SetRecordState(TRecordState::trst_update);
}

void TQClass_QueryMethod_CalcNEN::Execute(TQClass_Database& ADatabase, const TQClass_QQQuery& AQuery) {
    RunQueryMethod(ADatabase, AQuery, 2265, QueryMethodTabSet({2, 18, 19}),
                   [&](const TQClass_QQResultObject&, TQClass_QuarvoObject& Object, TQClass_DBData_Object& Loader) {
                       if (!QueryMethodObjectWritable(ADatabase, Object)) return;
                       TQClass_Table* Table = Object.TABLES_FindTable(QStringLiteral("NLGCLAAG"));
                       if (!Table || Table->RecordCount() == 0) return;
                       for (int r = 0; r < Table->RecordCount(); ++r) ClassifyRecord(*Table->GetRecord(r));
                       Table->TableData()->WasUpdateC = true;
                       Loader.OBJECT_SaveData(ADatabase, Object, {});
                   });
}

} // namespace quarvo
