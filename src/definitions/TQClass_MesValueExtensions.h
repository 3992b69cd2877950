// The catalogue of what a measured value can carry besides its value: the investigation method (with its DIN,
// European and ISO norms), the matrix of the sample and the laboratory. One global catalogue is loaded from the
// system library (MESVALEXT.SYS) at start-up; the measurement editors offer its entries, and laboratory reports look
// methods up by number. An older methods file (METHODEN.SYS) is converted once; methods are exchanged with
// spreadsheet files.
#pragma once

#include "core/QuarvoClassFiles.h"
#include "core/TQ_Quarvo.h"

#include <QString>

namespace quarvo {

class TStringList;

// One method (class 599): 1 Ident (the method number), 2 Name, 3 DIN, 4 EU, 5 ISO, 6 Comment.
class TQClass_MesValueMethod : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_MesValueMethod, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitHelp() override { SetHelpClassID(8107); }
    QString GetUserClassName() const override { return Name(); }
    QVariant GetSortValue() const override { return Name(); }
    // In a collection: the number above the highest of the collection.
    void AfterAddCollectionItem() override;
    // Empty name: 8008. A number that another method of the collection has: invalid, with 8007 naming the first of
    // them whose name differs (no message when all have the same name). Outside a collection: invalid.
    bool ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) override;

    // The name, followed directly by "[" DIN "]" when DIN is set and the name does not hold "DIN" (case significant).
    QString GetNameWithDIN() const;

    qint32 Ident() const { return GetPVInt32(1); }
    void SetIdent(qint32 Value) { SetPVInt32(1, Value); }
    QString Name() const { return GetPVString(2); }
    void SetName(const QString& Value) { SetPVString(2, Value); }
    QString DIN() const { return GetPVString(3); }
    void SetDIN(const QString& Value) { SetPVString(3, Value); }
    QString EU() const { return GetPVString(4); }
    void SetEU(const QString& Value) { SetPVString(4, Value); }
    QString ISO() const { return GetPVString(5); }
    void SetISO(const QString& Value) { SetPVString(5, Value); }
    QString Comment() const { return GetPVString(6); }
    void SetComment(const QString& Value) { SetPVString(6, Value); }
};

// The methods (class 600), kept sorted by name after loading.
class TQClass_MesValueMethods : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_MesValueMethods, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitHelp() override { SetHelpClassID(8107); }
    // Text 7828.
    QString GetUserClassName() const override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    // With the bridge's file-save slot: asks for a spreadsheet file and exports the methods to it.
    void AfterExportQuarvoClass() override;
    // With the bridge's file-open slot: asks for a spreadsheet file and, after the confirmation 8779 when methods
    // exist, imports it; false when no file was chosen or the user aborted.
    bool ImportCollectionClass() override;

    TQClass_MesValueMethod* Method(int AIndex) const;
    // Clears the list; an empty first entry, then each method's name (with the DIN norm on request) with the method.
    void GetNameList(TStringList& AList, bool AWithDIN) const;
    // The index of the first entry whose method has the number; 0 for a number of 0 or less or when none has it.
    int GetListIndex(const TStringList& AList, int AMethodNumber) const;
    TQClass_MesValueMethod* FindMethod(int AMethodNumber) const;
    QString GetMethodName(int AMethodNumber) const;
    // The methods into the first worksheet (a header row of texts 7457, 7829, 7452, 7454, 7455, 6802, then one row
    // per method; empty texts leave their cell empty); then the message 1043 with the caption 5830.
    void ExportMethods(const QString& AFileName) const;
    // The methods of the first worksheet replace these when every row was read: an empty name raises 8776, a
    // number that is no integer 8777; an unreadable file the adapter's error. Nothing for a missing file. Then the
    // message 1043 with the caption 6510.
    void ImportMethods(const QString& AFileName);
    // Sorts by name (case significant), stable.
    void SortByName();
};

// A matrix (class 601) and a laboratory (class 603): 1 Name, 2 Comment.
class TQClass_MesValueMatrix : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_MesValueMatrix, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitHelp() override { SetHelpClassID(8112); }
    QString GetUserClassName() const override { return GetPVString(1); }
    QString Name() const { return GetPVString(1); }
    void SetName(const QString& Value) { SetPVString(1, Value); }
    QString Comment() const { return GetPVString(2); }
    void SetComment(const QString& Value) { SetPVString(2, Value); }
};

class TQClass_MesValueLaboratory : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_MesValueLaboratory, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitHelp() override { SetHelpClassID(8116); }
    QString GetUserClassName() const override { return GetPVString(1); }
    QString Name() const { return GetPVString(1); }
    void SetName(const QString& Value) { SetPVString(1, Value); }
    QString Comment() const { return GetPVString(2); }
    void SetComment(const QString& Value) { SetPVString(2, Value); }
};

// The matrices (class 602) and the laboratories (class 604).
class TQClass_MesValueMatrixes : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_MesValueMatrixes, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitHelp() override { SetHelpClassID(8112); }
    // Text 7888.
    QString GetUserClassName() const override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    // Clears the list; an empty first entry, then each name with its item.
    void GetNameList(TStringList& AList) const;
};

class TQClass_MesValueLaboratories : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_MesValueLaboratories, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitHelp() override { SetHelpClassID(8116); }
    // Text 7889.
    QString GetUserClassName() const override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    void GetNameList(TStringList& AList) const;
};

// The catalogue (class 598): 1 Methods, 2 Matrixes, 3 Laboratories. Stream "Quarvo-MESVALEXT" 2.0; a file of
// version 1 or lower is read with the single-byte string form.
class TQClass_MesValueExtensions : public TQ_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TQClass_MesValueExtensions, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitHelp() override { SetHelpClassID(8103); }
    // Text 7887.
    QString GetUserClassName() const override;
    TSTMIdf GetStmIdf(quint16& OldStreamClassID) const override;
    // The methods are sorted by name after every load.
    void LoadQuarvoClassFromStream(TQuarvoStream& S) override;

    TQClass_MesValueMethods* Methods() const;
    TQClass_MesValueMatrixes* Matrixes() const;
    TQClass_MesValueLaboratories* Laboratories() const;

    // Loads MESVALEXT.SYS of the system-library folder when it exists, then converts METHODEN.SYS: its methods whose
    // numbers are new are added, the catalogue is saved and the old file deleted (a failure of this last step is
    // ignored: the conversion runs again at the next start). A failed read of the old file raises.
    void Initialize(const QString& AFolder);
    // Saves to MESVALEXT.SYS in the folder.
    void SaveStandard(const QString& AFolder);
    // The name of the method of the global catalogue; empty for a text that is no integer above 0, an unknown
    // number or without a global catalogue.
    static QString GetMethodNameByID(const QString& AMethodNumber);
};

// The program's catalogue; nil until the system library makes it.
inline TQClass_MesValueExtensions* QuarvoMesValueExtensions = nullptr;
// Creates the global catalogue and initialises it from the system-library folder when there is none; a failed
// initialisation is swallowed with AIgnoreErrors (the catalogue keeps what was loaded), else raised.
void EnsureMesValueExtensions(bool AIgnoreErrors);

} // namespace quarvo
