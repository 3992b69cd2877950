// The Durov diagram 2020: two triangles that place the shares of three values each, and two optional XY parts.
// AddToResultRecord turns one measurement record into the point of a triangle; the loader calls it for every
// record, so each triangle keeps its three formulas prepared while their texts and the record layout stay.
#pragma once

#include "core/TQ_Quarvo.h"
#include "queries/macros/TQClass_MacroParser.h"

#include <array>
#include <memory>

namespace quarvo {

class TQClass_FieldDefs;
class TQClass_QDChartAxis;
class TQClass_QDChartParameter;
class TQClass_Record;
class TStringList;

// Class 1421: 1 QDChartParameterTop, 2 QDChartParameterBottom, 3 QDChartParameterRight (sort ids 1 to 3),
// 4 RevertAxis. Text 10464 "Left triangle" as child 1 of the diagram, else 10465 "Top triangle"; image 115.
class TQClass_QDChartTriangleDurov : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QDChartTriangleDurov, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1421;
    ~TQClass_QDChartTriangleDurov() override;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 115; }

    TQClass_QDChartParameter* QDChartParameterTop() const;
    TQClass_QDChartParameter* QDChartParameterBottom() const;
    TQClass_QDChartParameter* QDChartParameterRight() const;
    bool RevertAxis() const { return GetPVBoolean(4); }
    void SetRevertAxis(bool Value) { SetPVBoolean(4, Value); }

    // Evaluates the right, bottom and top formula on the input record (stopping at the first that fails, which
    // gives text 6016 with that formula and leaves the result untouched) and writes the point of the shares: the
    // top triangle X into fields 0, 3 and 7 and Y + 1 into field 4, the left triangle V into fields 1, 6 and 10
    // and -U into field 5. Three values that add up to 0, or shares that are not finite, write nothing and give
    // no error. Empty on success.
    QString AddToResultRecord(const TQClass_Record& AInput, TQClass_Record& AResult,
                              const TQClass_FieldDefs* AFieldDefs, bool ATopTriangle);

private:
    // A formula prepared for one record layout.
    struct TPreparedFormula {
        QString Formula;
        const TQClass_FieldDefs* FieldDefs = nullptr;
        std::unique_ptr<TQClass_MacroParser> Parser;
    };
    double CalculateFormula(TPreparedFormula& APrepared, const QString& AFormula, const TQClass_Record& AInput,
                            const TQClass_FieldDefs* AFieldDefs, bool& AOK);
    std::array<TPreparedFormula, 3> FPreparedFormulas;
};

// Class 1424 (right) and 1423 (bottom), the XY parts: 1 QDChartAxis (sort id 1). Texts 10466 "Right" and 10467
// "Bottom", each with a blank and 7548 "XY-diagram"; image 123.
class TQClass_QDChartDurovXYRight : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QDChartDurovXYRight, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1424;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 123; }

    TQClass_QDChartAxis* QDChartAxis() const;
};

class TQClass_QDChartDurovXYBottom : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QDChartDurovXYBottom, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1423;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 123; }

    TQClass_QDChartAxis* QDChartAxis() const;
};

// Class 1420: 1 QDChartDurovXYRight, 2 QDChartDurovXYBottom (sort ids 1, 2), 3 UseExt: the XY parts are used and
// shown only when set. Text 10468 "Extended", image 123.
class TQClass_QDChartDurovExt : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QDChartDurovExt, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1420;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 123; }
    void TreeViewUI_CreateChildNodes() override;

    TQClass_QDChartDurovXYRight* QDChartDurovXYRight() const;
    TQClass_QDChartDurovXYBottom* QDChartDurovXYBottom() const;
    bool UseExt() const { return GetPVBoolean(3); }
    void SetUseExt(bool Value) { SetPVBoolean(3, Value); }
};

// Class 1422: 1 QDChartTriangleDurovLeft, 2 QDChartTriangleDurovTop, 3 QDChartDurovExt (sort ids 1 to 3). Text
// 10480 "Durov diagram 2020", image 137.
class TQClass_QDChartDurovN : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QDChartDurovN, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1422;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 137; }

    TQClass_QDChartTriangleDurov* QDChartTriangleDurovLeft() const;
    TQClass_QDChartTriangleDurov* QDChartTriangleDurovTop() const;
    TQClass_QDChartDurovExt* QDChartDurovExt() const;

    // Clears the list, then the data types of the top, bottom and right parameter of the left and of the top
    // triangle, and with the XY parts in use those of the bottom and then the right part.
    void GetUsedDatTypes(TStringList& AList) const;
    // The six triangle formulas, and with the XY parts in use both of theirs, are not empty (blanks count).
    bool CheckParameters() const;

    // The message of the last calculation (not stored); its caller clears it.
    QString Protokoll;
};

} // namespace quarvo
