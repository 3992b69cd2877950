// The documents of an import run that a rule matched: for each file the object named in its file name and the
// parameters of the rule's kind (DEPTHFROM and DEPTHTO, or SUFFIX), found by the rule's named groups.
//
// Failure behaviour: files whose names do not match are left out without a message; a group that took no part in a
// match, or that the pattern does not define, gives an empty text. A pattern that the expression engine refuses
// raises (EQuarvoError with the engine's message and the offset) and ends the run with the items removed.
#pragma once

#include "core/TQ_Quarvo.h"

#include <QMap>
#include <QString>

namespace quarvo {

class TQClass_DocumentImportRegExStandard;
class TStringList;

// Class 1257, one matched file: 1 FileName (as listed, with its folder), 2 ObjectName.
class TQClass_DocImportDepth : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DocImportDepth, TQ_Quarvo)
public:
    void InitProperties() override;
    // Copies every parameter into the copy's map.
    void AssignRuntime(TQ_Quarvo* Source) override;
    // ObjectName.
    QVariant GetSortValue() const override;

    QString FileName() const { return GetPVString(1); }
    void SetFileName(const QString& Value) { SetPVString(1, Value); }
    QString ObjectName() const { return GetPVString(2); }
    void SetObjectName(const QString& Value) { SetPVString(2, Value); }
    // Parameter name to its text; the keys are those of the rule's kind.
    QMap<QString, QString>& Params() { return FParams; }
    const QMap<QString, QString>& Params() const { return FParams; }
    // ADocName, then "_" and the value of each parameter in the order DEPTHTO, DEPTHFROM (depth rules) or SUFFIX;
    // an empty value keeps its "_".
    QString GetDocumentName(const QString& ADocName) const;

private:
    QMap<QString, QString> FParams;
};

// Class 1258: the collection of matched files (it may be empty).
class TQClass_DocImportDepths : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DocImportDepths, TQ_Quarvo)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_DocImportDepth* Depth(int Index) const;

    // Removes all items; with a rule, appends one item per file (in list order) whose name without folder and
    // extension the rule's pattern matches. The pattern is trimmed and its letters A to Z lower-cased before it is
    // compiled for matching without regard to case; the groups are looked up by their lower-case names.
    void ProcessExpression(const TStringList& AFileList, const TQClass_DocumentImportRegExStandard* ARegExStandard);
    // ADocImportDepths cleared and given copies of the items whose ObjectName equals the name without regard to case,
    // in list order.
    void GetCollectionByObjectName(const QString& AObjectName, TQClass_DocImportDepths& ADocImportDepths) const;
};

} // namespace quarvo
