// Class files: the stream identifier record, the program's table of stream identifiers, and the interfaces of
// classes whose streams carry a header or keep changes outside their items.
//
// A class file is a binary class stream with a header: u16 OldStreamClassID, u16 n, the n identifier bytes, VHi,
// VLo, then the object node. The header tests themselves are TQuarvoStream::CheckStream and HasCorrectHeader; the
// file entry points are members of TQ_Quarvo.
#pragma once

#include "platform/ClassInfo.h"

#include <QString>
#include <vector>

namespace quarvo {

// The stream identifier of a class file, with the version this program writes (save version, STM_SV*) and the
// version of the file last read by an older-generation reader (load version, STM_LV*).
struct TSTMIdf {
    QString STM_ID;
    quint8 STM_SVHi = 0;
    quint8 STM_LVHi = 0;
    quint8 STM_SVLo = 0;
    quint8 STM_LVLo = 0;
    // STM_SVHi + STM_SVLo / 10 (2.3 for 2 and 3; a low part of 18 adds 1.8).
    double HiAsReal() const { return STM_SVHi + STM_SVLo / 10.0; }
};

// A class whose stream starts with a header. The header is written and read when the record's STM_ID is not
// empty. OldStreamClassID receives the number under which the older generation stored such data (0: none).
class IQuarvoStream {
public:
    QUARVO_INTERFACE(IQuarvoStream, "{44672D73-A305-4995-9FFB-8DEE420F4322}")
    virtual TSTMIdf GetStmIdf(quint16& OldStreamClassID) const = 0;

protected:
    ~IQuarvoStream() = default;
};

// A class that keeps pending changes outside its item list; storing it commits them first.
class IQuarvoChangeTracker {
public:
    QUARVO_INTERFACE(IQuarvoChangeTracker, "{C7ADC581-20A3-46B1-8AA0-93710142E715}")
    virtual bool Modified() const = 0;
    virtual void DoCommit() = 0;

protected:
    ~IQuarvoChangeTracker() = default;
};

// The rows of the stream identifier table, in table order.
enum class TStreamIdentifier : quint8 {
    stmid_LOCOBJ,
    stmid_LTPDEF,
    stmid_DICREG,
    stmid_DICSTM,
    stmid_MSKREG,
    stmid_MASK,
    stmid_UGLCONFIG,
    stmid_OSTRELCONFIG,
    stmid_ONLINEOTVERSIONS,
    stmid_MESIMPORTCFG,
    stmid_IMPORTOBJECTGROUPCFG,
    stmid_GRAINCONFIG,
    stmid_INVDEF,
    stmid_CompListObj,
    stmid_DTOPTIONS,
    stmid_Methoden,
    stmid_MESVALEXT,
    stmid_SONFLT,
    stmid_USERSANDGROUPS,
    stmid_UPDATES,
    stmid_UNITSYSTEM,
    stmid_USERUNITSYSTEM,
    stmid_ObjectConversion,
    stmid_XMLTemplateConfiguration,
    stmid_XMLDocumentTemplate,
    stmid_CxUserView,
    stmid_SystemConfig,
    stmid_VYRAMap,
    stmid_EmbeddedGISInterpolation,
    stmid_EmbeddedGISGeometry,
    stmid_EmbeddedGISProcess,
    stmid_InterpolationExport,
    stmid_DeveloperDocumentation,
    stmid_SystemPaperSizes,
    stmid_DynamicMeasurementData,
    stmid_CalcFormulas,
    stmid_DocumentImportRegExStandards,
    stmid_DSTypesHolder,
    stmid_LayoutReferenceList,
    stmid_MeasurementDataTypes,
    stmid_WMSConfiguration,
    stmid_DatabaseConnectionConfig,
    stmid_MethodRestrictionConfig,
    stmid_PluginContainerConfig,
    stmid_IXFLTS,
    stmid_QLQOBJECT,
    stmid_Chart,
    stmid_ZLayout,
    stmid_CADGRF,
    stmid_CADSHB,
    stmid_LAYLST,
    stmid_SSCENE,
    stmid_PSCENE,
    stmid_SGNLIB,
    stmid_SYMLIB,
    stmid_USRPAL,
    stmid_Publication,
    stmid_DicRegItemLocal,
    stmid_LOCMESQUERY,
    stmid_ADCSTRUC,
    stmid_Selection,
};

struct TStreamIdentifierRow {
    TSTMIdf Idf;                 // the process-wide record; readers of older-generation data set its load version
    QString ClassName;           // the class that writes it; empty for identifiers of older-generation data only
    quint16 OldStreamClassID;    // the older generation's number for such data; 0 when there is none
};

// The table in row order. Created on first use with every load version equal to its save version.
std::vector<TStreamIdentifierRow>& StreamIdentifierTable();
TStreamIdentifierRow& StreamIdentifier(TStreamIdentifier Row);
// For GetStmIdf: a copy of the row's record, and its OldStreamClassID.
TSTMIdf StreamIdentifierRecord(TStreamIdentifier Row, quint16& OldStreamClassID);

// Before layouts and graphic documents are read: the load version of "Quarvo20-CADGRF" becomes its save version,
// those of "Quarvo20-CADSHB", "-LAYLST", "-SSCENE" and "-PSCENE" the save version of "Quarvo20-CADSHB".
void ResetLayoutStreamVersions();
// Every load version back to its save version (the start state).
void ResetStreamIdentifierLoadVersions();

} // namespace quarvo
