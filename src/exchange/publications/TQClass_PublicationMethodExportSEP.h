// The SEP 1 export of "Publish and export": the layer descriptions of the objects of an object query as one SEP 1
// file per object or as one catalogue with a list of its names. Objects of the type "ABDBSEP3" and of types without
// an SEP 1 filter are never written; a file's number is the object's position in the result, so numbers can have
// gaps.
//
// Failure behaviour: an error while loading an object or writing a file passes on after the progress end; files
// written before stay. A run stopped by FCancel still writes the catalogue and the names with what it has. A value
// longer than its columns is written cut to them and listed in CutValues.
#pragma once

#include "exchange/publications/TQClass_PublicationMethod.h"
#include "platform/StringList.h"

namespace quarvo {

enum class TExportSEPType : quint8 { texpst_SingleFiles, texpst_Catalog };

// Class 1188: 6 ExportType.
class TQClass_PublicationMethodExportSEP : public TQClass_PublicationMethod {
    QUARVO_CLASS(TQClass_PublicationMethodExportSEP, TQClass_PublicationMethod)
public:
    static constexpr quint16 ClassNumber = 1188;
    void InitProperties() override;
    void InitHelp() override { SetHelpClassID(2901); }
    // Text 2374 "SEP1 export".
    QString GetUserClassName() const override;
    // Nothing without an executed query at the node.
    void Execute() override;
    int MethodVUID() const override { return 65; }

    TExportSEPType GetExportType() const { return static_cast<TExportSEPType>(GetPVByte(6)); }
    void SetExportType(TExportSEPType Value) { SetPVByte(6, quint8(Value)); }
    // The file name of the object at the 1-based position: five digits and ".HY".
    static QString PositionFileName(int APosition);

    // The values the last run cut to their columns, one line each: the object's display name, " - ", the field's
    // long name, its name in parentheses, ": " and the field's content.
    const TStringList& CutValues() const { return FCutValues; }

    // The target folder with a trailing delimiter (single files) or the catalogue's path.
    QString FOutputDestination;

private:
    TStringList FCutValues;
};

} // namespace quarvo
