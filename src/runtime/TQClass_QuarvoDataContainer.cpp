/*
 * Turns named tables and action outcomes into JSON for clients. Each class creates its numbered
 * properties in InitProperties, names its exported ones in GetJSONExportPropertyNames, and has a
 * getter for each of those names in its class macro, so the three must agree. A container holds
 * one collection of datasets. A dataset's content takes a separate path: AddSpecialJSONExport
 * parses the stored text and inserts it as a nested value. SystemDataActionResultJSON fills a
 * stand-alone result and returns its export in one call.
 */
#include "runtime/TQClass_QuarvoDataContainer.h"

#include "platform/StringList.h"
#include "runtime/PlainCollectionOptions.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace quarvo {

// Table has no entry here because AddSpecialJSONExport writes it. DataFormat is given as its
// number, so a dataset left at its default exports 3 (sfJSON).
QUARVO_CLASS_IMPL_EX(TQClass_QuarvoDataset, {},
                     {{"Descriptor", TTypeKind::tkUString, "string",
                       [](const TObject* o) { return QVariant(static_cast<const TQClass_QuarvoDataset*>(o)->Descriptor()); }},
                      {"DataFormat", TTypeKind::tkInteger, "Byte",
                       [](const TObject* o) {
                           return QVariant(int(static_cast<const TQClass_QuarvoDataset*>(o)->GetDataFormat()));
                       }}})
QUARVO_CLASS_IMPL(TQClass_QuarvoDatasets)
QUARVO_CLASS_IMPL_EX(TQClass_QuarvoDataContainer, {},
                     {{"QuarvoDatasets", TTypeKind::tkClass, "TQClass_QuarvoDatasets", nullptr,
                       [](const TObject* o) -> TObject* {
                           return static_cast<const TQClass_QuarvoDataContainer*>(o)->GetQuarvoDatasets();
                       }}})
QUARVO_CLASS_IMPL_EX(TQClass_SystemDataActionResult, {},
                     {{"Success", TTypeKind::tkEnumeration, "Boolean",
                       [](const TObject* o) { return QVariant(static_cast<const TQClass_SystemDataActionResult*>(o)->Success()); }},
                      {"ResultMessage", TTypeKind::tkUString, "string",
                       [](const TObject* o) {
                           return QVariant(static_cast<const TQClass_SystemDataActionResult*>(o)->ResultMessage());
                       }}})

namespace {

// Text as one JSON value of any kind (object, array, text, number, true, false, null); null when it is no JSON or
// more than one value.
QJsonValue ParseJSONValue(const QString& AText) {
    QJsonParseError error;
    // The brackets let a bare value parse as a document: 12 becomes [12] and gives 12. Empty text
    // becomes [] with no element, and 1,2 becomes [1,2] with two, so both give null through the
    // size check.
    const QJsonDocument doc = QJsonDocument::fromJson(QStringLiteral("[%1]").arg(AText).toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray() || doc.array().size() != 1) return QJsonValue();
    return doc.array().at(0);
}

} // namespace

void TQClass_QuarvoDataset::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyString>(1)) SetPVString(1, QString());
    if (InitProperty<TQ_PropertyByte>(2)) SetDataFormat(TDatasetStorageFormat::sfJSON);
    if (InitProperty<TQ_PropertyString>(3)) SetPVString(3, QString());
}

void TQClass_QuarvoDataset::GetJSONExportPropertyNames(TStringList& AList) const {
    // The list is cleared first, so names already in it are not exported.
    AList.Clear();
    AList.Add(QStringLiteral("Descriptor"));
    AList.Add(QStringLiteral("DataFormat"));
}

void TQClass_QuarvoDataset::AddSpecialJSONExport(QJsonObject& AJSONObject) {
    // Text that does not parse still leaves the key "Dataset" in the object, with the value null.
    // DataFormat is not consulted, so XML content also exports as null.
    AJSONObject.insert(QStringLiteral("Dataset"), ParseJSONValue(Table()));
}

void TQClass_QuarvoDatasets::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_QuarvoDataset::Class());
}

void TQClass_QuarvoDatasets::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    SetPlainCollectionOptions(CollectionOptions, TQClass_QuarvoDataset::Class());
}

TQClass_QuarvoDataset* TQClass_QuarvoDatasets::Dataset(int Index) const {
    // Null when the item is not a dataset.
    return dynamic_cast<TQClass_QuarvoDataset*>(CollectionItemClass(Index));
}

TQClass_QuarvoDataset* TQClass_QuarvoDatasets::AddJSONDataset(const QString& ADescriptor, const QString& AJSONTable) {
    // Names are not compared, so two calls with the same ADescriptor append two datasets.
    // AJSONTable is stored unparsed; bad JSON shows only at export, as null.
    auto* dataset = AddClassToCollection<TQClass_QuarvoDataset>();
    dataset->SetDescriptor(ADescriptor);
    dataset->SetDataFormat(TDatasetStorageFormat::sfJSON);
    dataset->SetTable(AJSONTable);
    return dataset;
}

void TQClass_QuarvoDataContainer::InitProperties() {
    inherited::InitProperties();
    // Index 1 is the one GetQuarvoDatasets reads; change both together.
    InitQuarvoClass(TQClass_QuarvoDatasets::Class(), 1);
}

void TQClass_QuarvoDataContainer::GetJSONExportPropertyNames(TStringList& AList) const {
    AList.Clear();
    AList.Add(QStringLiteral("QuarvoDatasets"));
}

TQClass_QuarvoDatasets* TQClass_QuarvoDataContainer::GetQuarvoDatasets() const {
    return GetObjectAs<TQClass_QuarvoDatasets>(1);
}

void TQClass_SystemDataActionResult::InitProperties() {
    inherited::InitProperties();
    // A new result reports failure until SetSuccess(true).
    if (InitProperty<TQ_PropertyByte>(1)) SetPVByte(1, 0);
    if (InitProperty<TQ_PropertyString>(2)) SetPVString(2, QString());
}

void TQClass_SystemDataActionResult::GetJSONExportPropertyNames(TStringList& AList) const {
    AList.Clear();
    AList.Add(QStringLiteral("Success"));
    AList.Add(QStringLiteral("ResultMessage"));
}

QString SystemDataActionResultJSON(bool ASuccess, const QString& AMessage) {
    auto result = CreateRoot<TQClass_SystemDataActionResult>();
    result->SetSuccess(ASuccess);
    result->SetResultMessage(AMessage);
    return result->SaveToJSONExportString();
}

QString SystemDataActionResultJSON(bool ASuccess, const TStringList& AMessages) {
    return SystemDataActionResultJSON(ASuccess, AMessages.Text());
}

} // namespace quarvo
