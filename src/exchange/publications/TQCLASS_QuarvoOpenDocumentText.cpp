/*
 * Fills an OpenDocument template by plain text replacement on two in-memory strings, content and
 * styles, instead of working on a parsed XML tree. OpenDocument unpacks the archive, loads both
 * strings, keeps a copy of each and turns the parameter placeholders into input values. The
 * Produce methods then search both strings again for their own placeholders, replace or mark what
 * they find, and the macro and layout passes log to the change protocol. Nothing reaches the disk
 * until SaveToFile writes the strings back into the extract folder and packs it. InitRuntime must
 * have run before OpenDocument, and PrepareDocument must insert the marking styles if marked text
 * is to show its colour.
 */
#include "exchange/publications/TQCLASS_QuarvoOpenDocumentText.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoSystemHelpers.h"
#include "base/QuarvoTexts.h"
#include "editors/measurement/TQClass_InputPropertiesValues.h"
#include "editors/measurement/TQClass_InputProperty.h"
#include "editors/measurement/TQClass_InputPropertyValue.h"
#include "exchange/publications/TQClass_ODTChangeProtocol.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/Paths.h"
#include "platform/StringList.h"
#include "runtime/io/QuarvoZip.h"
#include "runtime/ui/TQAction.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <algorithm>

namespace quarvo {

QUARVO_CLASS_IMPL(TQCLASS_QuarvoOpenDocumentText)

namespace {

const QString ContentEntry = QStringLiteral("content.xml");
const QString StylesEntry = QStringLiteral("styles.xml");
const QString MimetypeEntry = QStringLiteral("mimetype");
// PrepareDocument's insertion point. Both marking styles below begin with this same text, so the
// one inserted first becomes the anchor for the second.
const QString StyleAnchor = QStringLiteral("<style:style style");
const QString ErrorStyle = QStringLiteral(
    "<style:style style:name=\"QuarvoErrorMessage\" style:family=\"text\"><style:text-properties "
    "fo:color=\"#ff3333\" fo:font-weight=\"bold\" style:font-weight-asian=\"bold\" "
    "style:font-weight-complex=\"bold\" /></style:style>");
const QString SuccessStyle = QStringLiteral(
    "<style:style style:name=\"QuarvoReplaceSuccess\" style:family=\"text\"><style:text-properties "
    "fo:color=\"#00ff00\" /></style:style>");

QString ReadUtf8(const QString& AFileName) {
    QFile file(AFileName);
    if (!file.open(QIODevice::ReadOnly)) throw EQuarvoError::CreateResFmt(1632, {AFileName});
    return QString::fromUtf8(file.readAll());
}

// QSaveFile writes to a temporary file and replaces the target only in commit, so a failed open, a
// short write or a failed commit leaves the old file as it was.
void WriteUtf8(const QString& AFileName, const QString& AText) {
    QSaveFile file(AFileName);
    const QByteArray bytes = AText.toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw EQuarvoError::CreateResFmt(1044, {AFileName});
}

// Every occurrence of APlaceholder in AText (letter case ignored) by AValue; only the first with AFirstOnly.
void ReplaceIn(QString& AText, const QString& APlaceholder, const QString& AValue, bool AFirstOnly) {
    // An empty search text matches at every position, and with an empty value the loop would never
    // end.
    if (APlaceholder.isEmpty()) return;
    qsizetype from = 0;
    while ((from = AText.indexOf(APlaceholder, from, Qt::CaseInsensitive)) >= 0) {
        AText.replace(from, APlaceholder.size(), AValue);
        // Continues behind the inserted value. Marked text contains the placeholder itself, so
        // searching from the old position would find it again and never finish.
        from += AValue.size();
        if (AFirstOnly) return;
    }
}

// The arguments of a layout placeholder after "?", split at "&", trimmed, empty parts dropped.
TStringList LayoutArguments(const QString& APlaceholder) {
    TStringList arguments;
    const qsizetype question = APlaceholder.indexOf(QLatin1Char('?'));
    QString text = question >= 0 ? APlaceholder.mid(question + 1) : QString();
    // Text placeholders arrive with their closing "#", which would otherwise stick to the last
    // argument: "#Quarvo:gettext?LAYOUT=A#" gives "LAYOUT=A". Image placeholders are cut before
    // that sign by the caller. Without a "?" the text is empty and so is the list.
    if (text.endsWith(QLatin1Char('#'))) text.chop(1);
    for (const QString& part : text.split(QLatin1Char('&'))) {
        const QString trimmed = part.trimmed();
        if (!trimmed.isEmpty()) arguments.Add(trimmed);
    }
    return arguments;
}

// The image kind of an image file name by its extension: 1 JPG, 11 PNG, 21 EMF, 31 WMF and every other.
int ImageClassOf(const QString& AExtension) {
    if (AExtension.compare(QStringLiteral(".JPG"), Qt::CaseInsensitive) == 0) return 1;
    if (AExtension.compare(QStringLiteral(".PNG"), Qt::CaseInsensitive) == 0) return 11;
    if (AExtension.compare(QStringLiteral(".EMF"), Qt::CaseInsensitive) == 0) return 21;
    return 31;
}

// The extension is compared with its dot and without regard to case, so ".png" passes, while "png"
// or an empty extension does not.
bool IsSupportedImageExtension(const QString& AExtension) {
    for (const char* known : {".JPG", ".PNG", ".EMF", ".WMF"})
        if (AExtension.compare(QLatin1String(known), Qt::CaseInsensitive) == 0) return true;
    return false;
}

// The message lines of an error as one text.
QString ErrorText(const std::exception& E) {
    TStringList lines;
    ErrorLinesToStrings(E, lines);
    QStringList texts;
    for (int i = 0; i < lines.Count(); ++i) texts << lines.Strings(i);
    // An error that yields no lines still gives a text, taken from what().
    return texts.isEmpty() ? QString::fromUtf8(E.what()) : texts.join(QLatin1Char(' '));
}

// The busy window of one walk over placeholders, stopped on every way out.
class TWalkProgress {
public:
    // Without a global QAction object only the wait cursor is handled. The destructor undoes both
    // in reverse order, also when a walk is left by an exception or a break.
    TWalkProgress(quint16 ACaption, int AMax, bool AWaitCursor) : FWaitCursor(AWaitCursor) {
        if (QAction) QAction->Start(GetText(ACaption), AMax, {});
        if (FWaitCursor) StartWaitCursor();
    }
    ~TWalkProgress() {
        if (FWaitCursor) StopWaitCursor();
        if (QAction) QAction->Stop();
    }
    // A copy would stop the progress display and the wait cursor a second time.
    TWalkProgress(const TWalkProgress&) = delete;
    TWalkProgress& operator=(const TWalkProgress&) = delete;
    void Step(const QString& AText) const {
        if (QAction) QAction->SetActionTxtInc(AText);
    }

private:
    bool FWaitCursor;
};

} // namespace

QString ODTEscapeXML(const QString& AText) {
    QString escaped = AText.toHtmlEscaped();
    // toHtmlEscaped covers "&", "<", ">" and the double quote but not the apostrophe. The
    // apostrophe has to come second, or the "&" of its entity would be escaped too. For example,
    // a<'b' becomes a&lt;&apos;b&apos;.
    escaped.replace(QLatin1Char('\''), QStringLiteral("&apos;"));
    return escaped;
}

QString ODTParameterName(const QString& APlaceholder) {
    const qsizetype bar = APlaceholder.lastIndexOf(QLatin1Char('|'));
    // Searches backwards from the bar, so the last "?" before it counts: "NumParam?Depth|" gives
    // "Depth" and "TextParam?a?b|" gives "b". If either sign is missing the name is empty.
    const qsizetype question = bar >= 0 ? APlaceholder.lastIndexOf(QLatin1Char('?'), bar) : -1;
    return question >= 0 ? APlaceholder.mid(question + 1, bar - question - 1) : QString();
}

QString ODTMakroOfPlaceholder(const QString& APlaceholder) {
    const qsizetype last = APlaceholder.lastIndexOf(QLatin1Char('$'));
    // The test for last > 0 matters because a start position of -1 makes lastIndexOf search from
    // the end again, which would find the same "$" twice. "#Quarvo:getmakro x $Name$ y#" gives
    // "$Name$".
    const qsizetype before = last > 0 ? APlaceholder.lastIndexOf(QLatin1Char('$'), last - 1) : -1;
    const QString name = before >= 0 ? APlaceholder.mid(before + 1, last - before - 1) : QString();
    return QLatin1Char('$') + name + QLatin1Char('$');
}

TQCLASS_QuarvoOpenDocumentText::~TQCLASS_QuarvoOpenDocumentText() {
    // An exception leaving a destructor ends the program, so errors while closing are dropped
    // here. After DoneRuntime the call finds nothing left to delete, since closing clears the
    // folder name.
    try {
        CloseDocument();
    } catch (...) {
    }
}

void TQCLASS_QuarvoOpenDocumentText::InitRuntime() {
    inherited::InitRuntime();
    FInputPropertiesValues = CreateRuntimeClass<TQClass_InputPropertiesValues>();
    FODTChangeProtocols = CreateRuntimeClass<TQClass_ODTChangeProtocols>();
}

void TQCLASS_QuarvoOpenDocumentText::DoneRuntime() {
    CloseDocument();
    inherited::DoneRuntime();
}

// Content is searched before styles, and both go into one list, so a sorted list holds a
// placeholder once even if it stands in both texts. That suits passes that replace every
// occurrence in one go. The unsorted form keeps repeats for a caller that handles occurrences one
// at a time.
void TQCLASS_QuarvoOpenDocumentText::CollectMatches(const QString& APattern, TStringList& AList, bool ASorted) const {
    AList.Clear();
    if (ASorted) {
        AList.SetSorted(true);
        AList.SetDuplicates(TDuplicates::dupIgnore);
    }
    RegExAllMatches(FDocument, APattern, AList, false);
    RegExAllMatches(FStyles, APattern, AList, false);
}

void TQCLASS_QuarvoOpenDocumentText::OpenDocument(const QString& AFileName, const QString& AExtractFolder) {
    // Comes first so that an open document's temporary folder is deleted before its name is
    // overwritten, and so that a failure further down leaves the object closed.
    CloseDocument();
    const QString templateFile = ResolveFileCase(AFileName);
    QString folder = AExtractFolder;
    bool isTemp = false;
    if (folder.isEmpty()) {
        QTemporaryDir made(QDir::tempPath() + QStringLiteral("/QUAXXXXXX"));
        if (!made.isValid()) throw EQuarvoError::CreateResFmt(1044, {made.path()});
        // Otherwise the local QTemporaryDir would delete the folder at the end of this block. From
        // here on the catch block below, and later CloseDocument, have to remove it.
        made.setAutoRemove(false);
        folder = made.path();
        isTemp = true;
    }
    // The rest of the class appends entry names directly to the folder, which needs the closing
    // delimiter.
    folder = IncludeTrailingPathDelimiter(folder);
    try {
        if (!QFile::exists(templateFile)) throw EQuarvoError::CreateResFmt(1632, {AFileName});
        UnzipFileToFolder(templateFile, folder, 0);
        FDocument = ReadUtf8(folder + ContentEntry);
        // styles.xml is optional and read as empty when absent, while a missing content.xml makes
        // ReadUtf8 raise.
        FStyles = QFile::exists(folder + StylesEntry) ? ReadUtf8(folder + StylesEntry) : QString();
    } catch (...) {
        FDocument.clear();
        FStyles.clear();
        // Only a folder created here is removed. One passed in by the caller stays, along with
        // whatever was already unpacked into it.
        if (isTemp) QDir(folder).removeRecursively();
        throw;
    }
    // The copies are taken before any replacement, and ResetDocument returns to them. The folder
    // and file name are set only now, after everything that can fail while reading, so IsOpen is
    // not true for a template that could not be read.
    FDocumentSave = FDocument;
    FStylesSave = FStyles;
    FExtractFolder = folder;
    FIsTempFolder = isTemp;
    FFileName = AFileName;

    struct TKind {
        const QString& Pattern;
        TInputPropertyType Type;
    };
    const TKind kinds[] = {{ODTNumParamPattern, TInputPropertyType::iptp_numeric},
                           {ODTDateParamPattern, TInputPropertyType::iptp_date},
                           {ODTTextParamPattern, TInputPropertyType::iptp_text}};
    for (const TKind& kind : kinds) {
        TStringList placeholders;
        CollectMatches(kind.Pattern, placeholders, true);
        for (int i = 0; i < placeholders.Count(); ++i) {
            auto property = CreateRoot<TQClass_InputProperty>();
            property->SetPropertyType(kind.Type);
            // The macro name is the whole placeholder, such as "NumParam?Depth|", because
            // ProducePropertiesValues searches the document for exactly this text. Property 3 gets
            // just the name, "Depth".
            property->SetMacroName(placeholders.Strings(i));
            property->SetPVString(3, ODTParameterName(placeholders.Strings(i)));
            if (kind.Type == TInputPropertyType::iptp_text && property->StringDefinitions())
                property->StringDefinitions()->SetPropertyType(TInpPropTp::tipt_Simple);
            if (TQClass_InputPropertyValue* value = FInputPropertiesValues->AddProperty(property.get(), QString(), false)) {
                value->ShowVariations = false;
                value->ShowUseInAnalysisName = false;
            }
        }
    }
}

void TQCLASS_QuarvoOpenDocumentText::PrepareDocument() {
    // The contains test makes a repeated call harmless. The success style ends up in front of the
    // error style, as the freshly inserted error style is then the first anchor. Without an anchor
    // nothing is inserted.
    for (const QString& style : {ErrorStyle, SuccessStyle}) {
        if (FDocument.contains(style)) continue;
        const qsizetype at = FDocument.indexOf(StyleAnchor);
        if (at > 0) FDocument.insert(at, style);
    }
}

// AValue is inserted as it is, so callers must pass text already escaped for XML.
void TQCLASS_QuarvoOpenDocumentText::ReplacePlain(const QString& APlaceholder, const QString& AValue) {
    ReplaceIn(FDocument, APlaceholder, AValue, false);
    ReplaceIn(FStyles, APlaceholder, AValue, false);
}

// Builds the marked text from the last two "#" signs: that part moves into a coloured span with
// the message behind it, the rest of the placeholder follows, then the value. "#Quarvo:getmakro
// $Name$#" with the value 5 becomes the span around the whole placeholder, followed by 5. For an
// image placeholder only the part between the signs goes into the span, and the markup up to
// "xlink:type" stays behind it. Message and value must come in unescaped, since they are escaped
// here.
void TQCLASS_QuarvoOpenDocumentText::ReplaceMarked(const QString& APlaceholder, TMarkStyle AStyle,
                                                   const QString& AMessage, const QString& AValue, bool AFirstOnly) {
    const qsizetype first = APlaceholder.indexOf(QLatin1Char('#'));
    const qsizetype last = APlaceholder.lastIndexOf(QLatin1Char('#'));
    const qsizetype beforeLast = last > 0 ? APlaceholder.lastIndexOf(QLatin1Char('#'), last - 1) : -1;
    // Covers a missing "#" as well as a single one, for which no enclosed part can be cut out.
    if (first < 0 || beforeLast < 0) return;
    const QString inner = APlaceholder.mid(beforeLast + 1, last - beforeLast - 1);
    const QString enclosed = QLatin1Char('#') + inner + QLatin1Char('#');
    QString marked = APlaceholder;
    if (const qsizetype cut = marked.indexOf(enclosed, 0, Qt::CaseInsensitive); cut >= 0) marked.remove(cut, enclosed.size());
    const QString styleName = AStyle == TMarkStyle::Error ? QStringLiteral("QuarvoErrorMessage")
                                                           : QStringLiteral("QuarvoReplaceSuccess");
    // The enclosed part is not escaped because it was taken from the document and is XML text
    // already. Escaping it again would turn "&amp;" into "&amp;amp;".
    const QString span = QStringLiteral("<text:span text:style-name=\"") + styleName + QStringLiteral("\">") +
                         enclosed + ODTEscapeXML(AMessage) + QStringLiteral("</text:span>");
    // The limit keeps the position inside the shortened text, as QString::insert pads with blanks
    // beyond the end.
    marked.insert(std::min(first, marked.size()), span);
    marked += ODTEscapeXML(AValue);
    // With AFirstOnly the first occurrence in each of the two texts is replaced, not just one
    // overall.
    ReplaceIn(FDocument, APlaceholder, marked, AFirstOnly);
    ReplaceIn(FStyles, APlaceholder, marked, AFirstOnly);
}

void TQCLASS_QuarvoOpenDocumentText::ProducePropertiesValues() {
    for (int i = 0; i < FInputPropertiesValues->Count(); ++i) {
        const TQClass_InputPropertyValue* value = FInputPropertiesValues->Value(i);
        const TQClass_InputProperty* property = value ? value->PropertyDefinitions() : nullptr;
        // The closing "|" belongs to the search text, so "NumParam?A|" does not touch
        // "NumParam?AB|". Case is ignored here as it is in the placeholder list, so spellings that
        // share one input value are filled together.
        if (property) ReplacePlain(property->MacroName(), ODTEscapeXML(value->ResultValue()));
    }
}

void TQCLASS_QuarvoOpenDocumentText::ProduceLayouts(bool AReplace) {
    {
        // The enclosing block ends the progress display of the image walk before the text walk
        // starts its own.
        TStringList images;
        // Unsorted, so repeated images each get their own turn. Marking one splits its text with
        // the span, so the next equal entry finds the following occurrence, which is why the call
        // below replaces only the first.
        CollectMatches(ODTLayoutImagePattern, images, false);
        const TWalkProgress progress(2697, images.Count(), true);
        for (int i = 0; i < images.Count(); ++i) {
            const QString placeholder = images.Strings(i);
            try {
                // Keeps the part before the second "#", so the image markup behind it does not end
                // up in the arguments.
                const TStringList arguments = LayoutArguments(placeholder.section(QLatin1Char('#'), 0, 1));
                progress.Step(arguments.Values(QStringLiteral("LAYOUT")));
                // The placeholder runs up to "xlink:type" and therefore includes the link:
                // xlink:href="Pictures/a.png" xlink:type gives Pictures\a.png and the extension
                // ".png". An unsupported extension adds a warning but leaves the document text
                // alone.
                QString image = RegExFirstMatch(placeholder, QStringLiteral("(?i)xlink:href=\".*?\" xlink:type"));
                image = image.section(QLatin1Char('"'), 1, 1).replace(QLatin1Char('/'), QLatin1Char('\\'));
                const QString extension = ExtractFileExt(image);
                ImageClassOf(extension);
                if (!IsSupportedImageExtension(extension))
                    FODTChangeProtocols->AddEntry(TODTMakroType::odtmt_ImageFormat, TODTMessageType::odtmet_warning,
                                                  image, GetTextFmt(8391, {extension}));
            } catch (const std::exception& E) {
                const QString message = ErrorText(E);
                FODTChangeProtocols->AddEntry(TODTMakroType::odtmt_ProduceImage, TODTMessageType::odtmet_error,
                                              placeholder, message);
                ReplaceMarked(placeholder, TMarkStyle::Error, message, QString(), true);
                // Cancelling is looked at only after a failure, and that failure is recorded and
                // marked before the walk stops.
                if (ProgressCancelled) break;
            }
        }
    }
    TStringList texts;
    CollectMatches(ODTLayoutTextPattern, texts, true);
    const TWalkProgress progress(2697, texts.Count(), true);
    for (int i = 0; i < texts.Count(); ++i) {
        const QString placeholder = texts.Strings(i);
        try {
            progress.Step(LayoutArguments(placeholder).Values(QStringLiteral("LAYOUT")));
        } catch (const std::exception& E) {
            const QString message = ErrorText(E);
            FODTChangeProtocols->AddEntry(TODTMakroType::odtmt_ProduceText, TODTMessageType::odtmet_error, placeholder,
                                          message);
            // The text list holds distinct placeholders, so every occurrence is marked at once,
            // unlike the images above.
            ReplaceMarked(placeholder, TMarkStyle::Error, message, QString());
            if (ProgressCancelled) break;
        }
    }
    (void)AReplace;
}

// Placeholders marked here stay in the text and still match the pattern, so another pass would
// pick them up again. ResetDocument before a repeat avoids nested marks.
void TQCLASS_QuarvoOpenDocumentText::ProduceMakros(bool AReplace) {
    TStringList placeholders;
    CollectMatches(ODTMakroPattern, placeholders, true);
    const TWalkProgress progress(5935, placeholders.Count(), false);
    for (int i = 0; i < placeholders.Count(); ++i) {
        const QString placeholder = placeholders.Strings(i);
        progress.Step(placeholder);
        const QString makro = ODTMakroOfPlaceholder(placeholder);
        const std::unique_ptr<TQClass_QuarvoObject> system = TQClass_QuarvoObject::TranslateSysVars_Create();
        const QString result = system->RUNTIME_CalcSimpleMacros(makro);
        // An unresolved macro shows itself in two ways: the result equals the macro, or "%CERR"
        // stands at its second character (index 1). "%CERR" at another position does not count as
        // a failure.
        if (result != makro && result.indexOf(QStringLiteral("%CERR")) != 1) {
            FODTChangeProtocols->AddEntry(TODTMakroType::odtmt_ProduceMakro, TODTMessageType::odtmet_success,
                                          placeholder, GetText(1043));
            // ReplacePlain needs the result escaped, while ReplaceMarked escapes it itself and
            // gets it raw. Escaping in both places would show "&amp;" to the reader instead of
            // "&".
            if (AReplace) ReplacePlain(placeholder, ODTEscapeXML(result));
            else ReplaceMarked(placeholder, TMarkStyle::Success, QString(), result);
        } else {
            FODTChangeProtocols->AddEntry(TODTMakroType::odtmt_ProduceMakro, TODTMessageType::odtmet_error, placeholder,
                                          GetTextFmt(8601, {makro}));
            ReplaceMarked(placeholder, TMarkStyle::Error, QString(), QString());
        }
    }
}

// Tests the entered value, not the result that ProducePropertiesValues writes. Missing entries are
// skipped, and a template without parameters counts as filled.
bool TQCLASS_QuarvoOpenDocumentText::PropertiesValuesFilled() const {
    for (int i = 0; i < FInputPropertiesValues->Count(); ++i)
        if (const TQClass_InputPropertyValue* value = FInputPropertiesValues->Value(i); value && value->InputValue().isEmpty())
            return false;
    return true;
}

void TQCLASS_QuarvoOpenDocumentText::SaveToFile(const QString& AFileName) {
    // With no document open the call returns without an error and writes nothing.
    if (FExtractFolder.isEmpty()) return;
    WriteUtf8(FExtractFolder + ContentEntry, FDocument);
    // An empty styles text is still written when the file exists, so that it matches the text in
    // memory. A template without styles.xml does not gain an empty one.
    if (!FStyles.isEmpty() || QFile::exists(FExtractFolder + StylesEntry)) WriteUtf8(FExtractFolder + StylesEntry, FStyles);
    QStringList entries;
    QDirIterator it(FExtractFolder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    // Entry names in the archive must be relative to the folder, such as "Pictures/a.png". Only
    // files are listed, so empty subfolders are not packed.
    const QDir base(FExtractFolder);
    while (it.hasNext()) entries << base.relativeFilePath(it.next());
    // Directory iteration has no fixed order; sorting gives the same entry order for the same
    // files.
    std::sort(entries.begin(), entries.end());
    // OpenDocument readers expect the media type as the first entry, not compressed
    if (const qsizetype at = entries.indexOf(MimetypeEntry); at > 0) entries.move(at, 0);
    TZipEntryWriter writer(AFileName.isEmpty() ? FFileName : AFileName);
    for (const QString& entry : entries) {
        QFile file(FExtractFolder + entry);
        if (!file.open(QIODevice::ReadOnly)) throw EQuarvoError::CreateResFmt(1632, {file.fileName()});
        writer.AddEntry(entry, file.readAll(), entry == MimetypeEntry);
    }
    writer.Close();
}

// Input values survive, so the same entries can be produced again. The marking styles were
// inserted after the copies were taken and are lost, so PrepareDocument has to be called again.
void TQCLASS_QuarvoOpenDocumentText::ResetDocument() {
    FDocument = FDocumentSave;
    FStyles = FStylesSave;
    if (FODTChangeProtocols) FODTChangeProtocols->Clear();
}

void TQCLASS_QuarvoOpenDocumentText::CloseDocument() {
    // Removes only a folder that OpenDocument created itself. The flag and the folder name are
    // cleared afterwards, which makes repeated calls harmless.
    if (FIsTempFolder && !FExtractFolder.isEmpty() && QDir(FExtractFolder).exists())
        QDir(FExtractFolder).removeRecursively();
    FIsTempFolder = false;
    FExtractFolder.clear();
    FFileName.clear();
    FDocument.clear();
    FStyles.clear();
    FDocumentSave.clear();
    FStylesSave.clear();
    // The two objects exist only after InitRuntime, but the destructor calls this method even if
    // that never ran.
    if (FODTChangeProtocols) FODTChangeProtocols->Clear();
    if (FInputPropertiesValues) FInputPropertiesValues->Clear();
}

// ---------------------------------------------------------------------------------------------------------------
// The change protocol

QUARVO_CLASS_IMPL(TQClass_ODTChangeProtocol)
QUARVO_CLASS_IMPL(TQClass_ODTChangeProtocols)

void TQClass_ODTChangeProtocol::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyString>(1)) SetPVString(1, QString());
    if (InitProperty<TQ_PropertyString>(2)) SetPVString(2, QString());
    if (InitProperty<TQ_PropertyByte>(3)) SetPVByte(3, 0);
    if (InitProperty<TQ_PropertyByte>(4)) SetPVByte(4, 0);
}

void TQClass_ODTChangeProtocols::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_ODTChangeProtocol::Class());
}

void TQClass_ODTChangeProtocols::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    // The item class must be the one that InitProperties loads, as AddEntry creates its entries of
    // that class.
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_ODTChangeProtocol::Class();
    CollectionOptions.HintRes = 6634;
    CollectionOptions.MinItemCount = 0;
}

QString TQClass_ODTChangeProtocols::GetUserClassName() const {
    return GetText(6634);
}

TQClass_ODTChangeProtocol* TQClass_ODTChangeProtocols::Entry(int AIndex) const {
    // Gives null when the item is not a protocol entry, so callers have to test the result as
    // CountOf does.
    return dynamic_cast<TQClass_ODTChangeProtocol*>(CollectionItemClass(AIndex));
}

TQClass_ODTChangeProtocol* TQClass_ODTChangeProtocols::AddEntry(TODTMakroType AMakroType, TODTMessageType AMessageType,
                                                                const QString& AMakroText,
                                                                const QString& AProtocolText) {
    // The entry joins the collection first and is filled afterwards, so it is briefly listed with
    // its default values.
    auto* entry = AddClassToCollection<TQClass_ODTChangeProtocol>();
    entry->SetMakroText(AMakroText);
    entry->SetProtocolText(AProtocolText);
    entry->SetMakroType(AMakroType);
    entry->SetMessageType(AMessageType);
    return entry;
}

// Counts by walking the entries, so the number covers what was logged since the protocol was last
// cleared by opening, resetting or closing the document.
int TQClass_ODTChangeProtocols::CountOf(TODTMessageType AMessageType) const {
    int count = 0;
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_ODTChangeProtocol* entry = Entry(i); entry && entry->MessageType() == AMessageType) ++count;
    return count;
}

} // namespace quarvo
