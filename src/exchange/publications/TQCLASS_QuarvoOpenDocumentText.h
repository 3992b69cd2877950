// An OpenDocument text template turned into a report: the template is unpacked into a folder, its content.xml and
// styles.xml are read as texts, and the placeholders in them are filled. Placeholders (letter case ignored, never
// across a line break):
//   NumParam?name|  DateParam?name|  TextParam?name|   a number, date or text the user enters (one input value per
//                                                     distinct placeholder)
//   #Quarvo:getmakro ... $name$ ... #                 a program macro, resolved with the system variables
//   #Quarvo:gettext?LAYOUT=...&...#                   a layout text (walked and checked)
//   #Quarvo:getimage?LAYOUT=...# ... xlink:type       a layout image (walked, its image format checked)
// Every value is written escaped for XML, so that "<", "&", ">" and quotes in it keep the document readable. What the
// run did is recorded in the change protocol; resolved and failed placeholders can be marked in the document with
// the styles "QuarvoReplaceSuccess" (green) and "QuarvoErrorMessage" (red).
//
// Failure behaviour: a template that cannot be read or unpacked, or that lacks content.xml, raises out of
// OpenDocument, and nothing is open afterwards. Unresolved macros and failing layout placeholders become protocol
// entries and marked text, never an error. Errors while saving pass on.
#pragma once

#include "core/TQ_Quarvo.h"
#include "editors/measurement/TQClass_InputPropertiesValues.h"
#include "exchange/publications/TQClass_ODTChangeProtocol.h"

#include <QString>

#include <memory>

namespace quarvo {

class TStringList;

// The placeholder patterns.
inline const QString ODTNumParamPattern = QStringLiteral("(?im)NumParam\\?.*?\\|");
inline const QString ODTDateParamPattern = QStringLiteral("(?im)DateParam\\?.*?\\|");
inline const QString ODTTextParamPattern = QStringLiteral("(?im)TextParam\\?.*?\\|");
inline const QString ODTMakroPattern = QStringLiteral("(?im)#Quarvo:getmakro.*?#");
inline const QString ODTLayoutTextPattern = QStringLiteral("(?im)#Quarvo:gettext.*?#");
inline const QString ODTLayoutImagePattern = QStringLiteral("(?im)#Quarvo:getimage.*?xlink:type");

// The text with "&", "<", ">", '"' and "'" written as XML entities.
QString ODTEscapeXML(const QString& AText);
// The parameter name of a parameter placeholder: the text between "?" and the last "|" after it.
QString ODTParameterName(const QString& APlaceholder);
// The macro of a macro placeholder: the text between its last two "$" signs, enclosed in "$" again ("$$" without).
QString ODTMakroOfPlaceholder(const QString& APlaceholder);

// Class 1044, not stored.
class TQCLASS_QuarvoOpenDocumentText : public TQ_Quarvo {
    QUARVO_CLASS(TQCLASS_QuarvoOpenDocumentText, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1044;
    ~TQCLASS_QuarvoOpenDocumentText() override;
    void InitRuntime() override;
    // Closes the document.
    void DoneRuntime() override;

    // Closes an open document, unpacks the template into AExtractFolder (a new temporary folder when empty),
    // reads content.xml and styles.xml and collects one input value per distinct parameter placeholder (numeric,
    // then date, then text; each sorted without regard to case).
    void OpenDocument(const QString& AFileName, const QString& AExtractFolder = QString());
    // The two marking styles, each once, before the first "<style:style style" of content.xml (when that does not
    // stand at its first character).
    void PrepareDocument();
    // Every parameter placeholder replaced by its input value's result.
    void ProducePropertiesValues();
    // Walks the layout placeholders, image placeholders first; unsupported image formats and failures become
    // protocol entries.
    void ProduceLayouts(bool AReplace);
    // Resolves the macro placeholders: with AReplace the result replaces the placeholder, else the placeholder
    // stays marked green with the result after it; an unresolved one is marked red.
    void ProduceMakros(bool AReplace);
    // Every input value is filled.
    bool PropertiesValuesFilled() const;
    // Writes content.xml and styles.xml and packs the folder ("mimetype" first, stored) into the file (the
    // template's name when empty), replacing it.
    void SaveToFile(const QString& AFileName = QString());
    // Content and styles back to their state after opening; the protocol is cleared.
    void ResetDocument();
    // Deletes a temporary extract folder; clears texts, protocol and input values.
    void CloseDocument();
    bool IsOpen() const { return !FFileName.isEmpty(); }

    const QString& Document() const { return FDocument; }
    const QString& Styles() const { return FStyles; }
    const QString& FileName() const { return FFileName; }
    const QString& ExtractFolder() const { return FExtractFolder; }
    TQClass_InputPropertiesValues* InputPropertiesValues() const { return FInputPropertiesValues.get(); }
    TQClass_ODTChangeProtocols* ODTChangeProtocols() const { return FODTChangeProtocols.get(); }

private:
    enum class TMarkStyle : quint8 { Success, Error };
    // Every occurrence of the placeholder in content and styles replaced (letter case ignored).
    void ReplacePlain(const QString& APlaceholder, const QString& AValue);
    // The placeholder marked (see the class comment) with the message and the value after it; AFirstOnly
    // replaces only the first occurrence. Nothing for a placeholder with fewer than two "#".
    void ReplaceMarked(const QString& APlaceholder, TMarkStyle AStyle, const QString& AMessage, const QString& AValue,
                       bool AFirstOnly = false);
    // The matches of the pattern in content and styles: sorted without duplicates, or in text order with them.
    void CollectMatches(const QString& APattern, TStringList& AList, bool ASorted) const;

    QString FDocument;
    QString FDocumentSave;
    QString FStyles;
    QString FStylesSave;
    QString FFileName;
    QString FExtractFolder;
    bool FIsTempFolder = false;
    std::unique_ptr<TQClass_InputPropertiesValues> FInputPropertiesValues;
    std::unique_ptr<TQClass_ODTChangeProtocols> FODTChangeProtocols;
};

} // namespace quarvo
