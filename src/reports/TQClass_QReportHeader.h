// The row of column headings that a report table draws above its columns: whether it is drawn, repeated on every
// page and drawn without data rows, with its font, the fill and outline of its cells and its lines.
#pragma once

#include "core/TQ_Quarvo.h"

#include <QString>

namespace quarvo {

class TQClass_Font;
class TQClass_Line;
class TQClass_SignOutLine;

// Class 486: 1 DrawHeader (true), 2 RepeatHeader (true), 3 Font, 4 Design, 5 Lines, 6 HeaderWithoutData (false).
class TQClass_QReportHeader : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QReportHeader, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 486;
    void InitProperties() override;
    // Text 3590 "Column headings".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 188; }
    quint16 GetClassChangeMsg() const override { return 202; }
    // The font, the design's sign, the design's outline and the lines.
    void TreeViewUI_CreateChildNodes() override;

    bool DrawHeader() const { return GetPVBoolean(1); }
    void SetDrawHeader(bool Value) { SetPVBoolean(1, Value); }
    bool RepeatHeader() const { return GetPVBoolean(2); }
    void SetRepeatHeader(bool Value) { SetPVBoolean(2, Value); }
    TQClass_Font* Font() const;
    TQClass_SignOutLine* Design() const;
    TQClass_Line* Lines() const;
    bool HeaderWithoutData() const { return GetPVBoolean(6); }
    void SetHeaderWithoutData(bool Value) { SetPVBoolean(6, Value); }

    // A given table name becomes the sign table of the design's sign; then the sign library named there is loaded.
    void LoadSgnSymTabs(const QString& AChangeDefaultTable = QString());
};

} // namespace quarvo
