// The graphics adapter of site objects: what the log drawing needs of a loaded object. It keeps no state, so any
// instance serves any object; the objects cache makes a temporary one to prepare an object loaded for a graphic
// (project fields and class data), and the graphic groups keep one for their elements' texts and pictures.
//
// Nothing here raises its own error: a missing project, structure, table or field makes an operation do less.
// Layer texts are made for layer tables; ground descriptions as data source give no texts here.
#pragma once

#include "base/Q3_TC.h"
#include "core/TQ_Quarvo.h"

#include <QString>

namespace quarvo {

class TLTO_CalculatedLocTypeVars;
class TQClass_Database;
class TQClass_QuarvoObject;
class TQClass_Record;
class TQClass_Table;
class TSVO_LayerTexts;
class TSVO_SubLayerTexts;

// Class 1041.
class TQClass_QuarvoObjectGraphics : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QuarvoObjectGraphics, TQ_Quarvo)
public:
    // The fields "%Project_" + PRJ_ID, PRJ_NAME, PRJ_ALIAS, PRJ_USER and PRJ_DATE of the object's open project in
    // the general data (text fields of 254 characters, made when missing, their content overwritten), then those of
    // the extended project parameters (by PRJMGR: PRJ_REPORT, PRJ_TITLE, PRJ_CLIENT and PRJ_GEOPOS of the extended
    // edition, else one field per PRJMGR field behind PRJ_PATH). Nothing without an open project of the object's id
    // or without general data; a failure to read the extended parameters leaves them out.
    void GENDATA_AddProjectInfo(TQClass_QuarvoObject& AQuarvoObject, TQClass_Database& ADatabase);
    // Lets the class data of every table prepare itself for the graphic, then adds the project-details table
    // ("PRJMGR", or "PRJMGR_KovraE" with the extended project manager; type 16) with the project's one record.
    void CLASSDATA_PrepareForGraphic(TQClass_QuarvoObject& AQuarvoObject, TQClass_Database& ADatabase,
                                     const QString& AUnitSystem);
    // One layer text per layer of the table (ADataTable, else the object's table ATabDesc) that lies in AVon..ABis
    // (every layer with AAuto), each with its bottom depth, translated from AMacro with the layer variables set;
    // tables of other types than 2, 19 and 40 get their texts sorted by depth.
    void LAYERS_CalculateMacro(TQClass_QuarvoObject& AQuarvoObject, TQClass_Table* ADataTable, const QString& ATabDesc,
                               int ATranslationID, const QString& AUnitSystem, double AVon, double ABis, bool AAuto,
                               TSVO_TransOpts ATransOpts, const QString& AMacro, double AAngleFactor,
                               TSVO_LayerTexts& AResTxte, TSVO_SubLayerTexts* AResSubs);
    // The text of one layer record: each section between two "§" is translated for every component of the layer
    // (into AResSubs when given, else joined in its place) or, without components, for the record; an empty section
    // vanishes and a lone "§" stays. The rest is translated for the record and appended to AResTxte at ALG.
    void LAYERS_CalculateRecordMacro(TQClass_QuarvoObject& AQuarvoObject, TQClass_Table& ATable, TQClass_Record& ARecord,
                                     double AHG, double ALG, const QString& AMacro, int ATranslationID,
                                     const QString& AUnitSystem, const TLTO_CalculatedLocTypeVars* ACalcVars,
                                     TSVO_TransOpts ATransOpts, TSVO_LayerTexts& AResTxte, TSVO_SubLayerTexts* AResSubs);
    // The same for one record with its layer variables and without component list: the text of the layer.
    QString LAYERS_CalculateRecordMacro(TQClass_QuarvoObject& AQuarvoObject, TFieldUnitType AFieldUnitType,
                                        const QString& AUnitSystem, TQClass_Table* ATable, TQClass_Record* ARecord,
                                        const QString& AMacro, int ATranslationID, TSVO_TransOpts ATransOpts);

    // Whether [A, B] and [C, D] overlap (C unequal D; exact comparisons, a value that is no number below every
    // number), and their common range.
    static bool LayerRangeOverlap(double A, double B, double C, double D, double& ALow, double& AHigh);
};

} // namespace quarvo
