// A small calculation kernel for the tests of the analysis run: reads the input file named by its one argument and
// writes the output file named there, with one per-result file beside it per combination of the generator's
// analysis types, ground models and foundations (output name without ".xml" + "_" + i + ".xml").
//
// Each per-result file echoes what made it: the analysis type, the input values and the first norm of each model,
// the ground model with its units, the foundation with its sections, a DataSet (depth 0, 1, 2 and settlement =
// i × depth) and one X-Y table of two columns. The output file has one Warning per result and the Message
// "Fixture run".
//
// QUARVO_FIXTURE_KERNEL: "crash" exits with 3 and writes nothing, "hang" waits until it is ended, "partial" writes
// the first per-result file and exits with 3. QUARVO_FIXTURE_KERNEL_PID names a file that receives the process id.
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QThread>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <memory>
#include <vector>

namespace {

// Loads the input XML into a tree of Element nodes, walks every combination of analysis type,
// ground model and foundation, and writes one result file for each before the summary. main owns
// the tree through its root, and the other functions borrow plain pointers into it, so the root
// has to live until the last file is written. The summary comes last, so its presence marks a run
// that got through all combinations. Exit code 0 means success, 2 means bad arguments, unusable
// input or a failed write, and 3 is a failure asked for through the environment.
struct Element {
    QString Name;
    QXmlStreamAttributes Attributes;
    // Nodes are held by pointer, so their addresses stay the same when the vector grows; ReadTree
    // keeps raw pointers to them while it adds children.
    std::vector<std::unique_ptr<Element>> Children;

    // A missing attribute and an empty one both give an empty string; callers that need the
    // difference ask Attributes.hasAttribute.
    QString Attribute(const char* AName) const { return Attributes.value(QLatin1String(AName)).toString(); }
    // Searches direct children and returns the first match, or nullptr when there is none.
    const Element* Child(const char* AName) const {
        for (const auto& C : Children)
            if (C->Name == QLatin1String(AName)) return C.get();
        return nullptr;
    }
    // Keeps document order, which decides the numbering of the results. The pointers are valid as
    // long as the tree is.
    std::vector<const Element*> ChildrenNamed(const char* AName) const {
        std::vector<const Element*> Found;
        for (const auto& C : Children)
            if (C->Name == QLatin1String(AName)) Found.push_back(C.get());
        return Found;
    }
};

// Returns nullptr when the file cannot be opened or is not well-formed. Text between the tags is
// dropped, because the kernel works on names and attributes.
std::unique_ptr<Element> ReadTree(const QString& AFileName) {
    QFile File(AFileName);
    if (!File.open(QIODevice::ReadOnly)) return nullptr;
    QXmlStreamReader Reader(&File);
    std::unique_ptr<Element> Root;
    // The path from the root to the current element; its last entry is the parent of the next
    // start tag. For <a><b/></a>, a becomes the root, b goes into a's children, and both end tags
    // empty the stack again.
    std::vector<Element*> Open;
    // atEnd also becomes true after a parse error, so malformed input ends the loop and is sorted
    // out at the return.
    while (!Reader.atEnd()) {
        Reader.readNext();
        if (Reader.isStartElement()) {
            auto Node = std::make_unique<Element>();
            Node->Name = Reader.name().toString();
            Node->Attributes = Reader.attributes();
            // Taken before the move, which leaves Node empty.
            Element* Raw = Node.get();
            if (Open.empty())
                Root = std::move(Node);
            else
                Open.back()->Children.push_back(std::move(Node));
            Open.push_back(Raw);
        } else if (Reader.isEndElement()) {
            // The reader reports an unmatched end tag as an error and not as an end element, so
            // the stack has an entry here.
            Open.pop_back();
        }
    }
    // An incomplete tree is thrown away. An empty file lands here too, since the reader treats it
    // as a premature end.
    return Reader.hasError() ? nullptr : std::move(Root);
}

// A parameter written back with one value: the first of a list, the start of a range.
void EchoParameter(QXmlStreamWriter& W, const Element& P) {
    W.writeStartElement(QStringLiteral("parameter"));
    // Attributes that are missing or empty are left out and not written as empty ones.
    for (const char* Name : {"guid", "name", "unit", "type"})
        if (!P.Attribute(Name).isEmpty()) W.writeAttribute(QLatin1String(Name), P.Attribute(Name));
    // Later forms override earlier ones: a plain value, then the first entry of a list, then the
    // start of a range. values="3,5" is written as value="3", and min-value="1" as value="1".
    QString Value = P.Attribute("value");
    if (P.Attributes.hasAttribute(QStringLiteral("values"))) Value = P.Attribute("values").section(u',', 0, 0);
    if (P.Attributes.hasAttribute(QStringLiteral("min-value"))) Value = P.Attribute("min-value");
    W.writeAttribute(QStringLiteral("value"), Value);
    W.writeEndElement();
}

void EchoParameters(QXmlStreamWriter& W, const Element& AParent) {
    for (const Element* P : AParent.ChildrenNamed("parameter")) EchoParameter(W, *P);
}

// The element in its result form: its parameters, and each child element without "Generator" in its name.
void EchoObject(QXmlStreamWriter& W, const char* AName, const Element& AGenerator, int AIndex) {
    // For the name "Clay" and index 3 the full name is "Clay (fixture)" and the tree name "Clay
    // 3". The GUID is passed on unchanged, so the result can be traced to its source.
    const QString Name = AGenerator.Attribute("name");
    W.writeStartElement(QLatin1String(AName));
    W.writeAttribute(QStringLiteral("name"), Name);
    W.writeAttribute(QStringLiteral("variation"), QString::number(AIndex));
    W.writeAttribute(QStringLiteral("full-name"), Name + QStringLiteral(" (fixture)"));
    W.writeAttribute(QStringLiteral("tree-name"), Name + u' ' + QString::number(AIndex));
    W.writeAttribute(QStringLiteral("guid"), AGenerator.Attribute("guid"));
    EchoParameters(W, AGenerator);
    for (const auto& C : AGenerator.Children) {
        // The parameters were written by EchoParameters above and would otherwise appear a second
        // time, as empty elements.
        if (C->Name == QLatin1String("parameter")) continue;
        // remove works in place, so it gets a copy; on the node itself it would rename the element
        // for all following combinations. Only the parameters of these children are written, not
        // deeper levels.
        W.writeStartElement(QString(C->Name).remove(QStringLiteral("Generator")));
        EchoParameters(W, *C);
        W.writeEndElement();
    }
    W.writeEndElement();
}

struct AnalysisType {
    QString Value, GUID;
};

// Flattens the analysisType parameter into pairs, whether it holds a list or a single value.
// Without such a parameter the list is empty and no result is made.
std::vector<AnalysisType> AnalysisTypes(const Element& AGenerator) {
    std::vector<AnalysisType> Types;
    for (const Element* P : AGenerator.ChildrenNamed("parameter")) {
        if (P->Attribute("name") != QLatin1String("analysisType")) continue;
        if (P->Attributes.hasAttribute(QStringLiteral("values"))) {
            const QStringList Values = P->Attribute("values").split(u',');
            const QStringList GUIDs = P->Attribute("valuesGUID").split(u',');
            // The two lists are paired by position: "Bearing,settlement" with "{B},{A}" gives
            // Bearing with {B} and settlement with {A}. value(i) yields an empty GUID when the
            // second list is shorter, where an index operator would go out of range.
            for (qsizetype i = 0; i < Values.size(); ++i) Types.push_back({Values[i], GUIDs.value(i)});
        } else {
            Types.push_back({P->Attribute("value"), P->Attribute("valueGUID")});
        }
    }
    return Types;
}

// AIndex goes into names, variation and numbers, so a reader can tell which file a value came
// from. Returns false when the file cannot be opened or has recorded a write error.
bool WriteResult(const QString& AFileName, int AIndex, const AnalysisType& AType, const Element& AGenerator,
                 const Element* AGroundModel, const Element* AAction) {
    QFile File(AFileName);
    if (!File.open(QIODevice::WriteOnly)) return false;
    QXmlStreamWriter W(&File);
    W.setAutoFormatting(true);
    W.writeStartDocument();
    W.writeStartElement(QStringLiteral("AnalysisResult"));
    W.writeAttribute(QStringLiteral("kernel-name"), QStringLiteral("Fixture kernel"));
    W.writeAttribute(QStringLiteral("kernel-version"), QStringLiteral("1.0"));
    W.writeAttribute(QStringLiteral("run-date"), QStringLiteral("2027-01-02"));
    W.writeAttribute(QStringLiteral("run-time"), QStringLiteral("10:20:30"));
    W.writeStartElement(QStringLiteral("Messages"));
    W.writeStartElement(QStringLiteral("Message"));
    W.writeAttribute(QStringLiteral("text"), QStringLiteral("Result ") + QString::number(AIndex));
    W.writeEndElement();
    W.writeEndElement();

    // For example "Bearing 1"; the number keeps results of the same type apart.
    const QString Name = AType.Value + u' ' + QString::number(AIndex);
    W.writeStartElement(QStringLiteral("Analysis"));
    W.writeAttribute(QStringLiteral("name"), Name);
    W.writeAttribute(QStringLiteral("variation"), QString::number(AIndex));
    W.writeAttribute(QStringLiteral("full-name"), Name + QStringLiteral(" (fixture)"));
    W.writeAttribute(QStringLiteral("tree-name"), Name);
    W.writeStartElement(QStringLiteral("parameter"));
    W.writeAttribute(QStringLiteral("name"), QStringLiteral("analysisType"));
    W.writeAttribute(QStringLiteral("value"), AType.Value);
    W.writeAttribute(QStringLiteral("valueGUID"), AType.GUID);
    W.writeEndElement();
    // analysisType is left out because it was written above with the type of this result; echoing
    // it would write the first type of the list into every file.
    for (const Element* P : AGenerator.ChildrenNamed("parameter"))
        if (P->Attribute("name") != QLatin1String("analysisType")) EchoParameter(W, *P);
    W.writeEndElement();
    // Null leaves the element out; the loop in main passes both.
    if (AGroundModel) EchoObject(W, "GroundmassModel", *AGroundModel, AIndex);
    if (AAction) EchoObject(W, "Action", *AAction, AIndex);

    W.writeStartElement(QStringLiteral("DataSet"));
    W.writeStartElement(QStringLiteral("parameterSeries"));
    W.writeAttribute(QStringLiteral("name"), QStringLiteral("depth"));
    W.writeAttribute(QStringLiteral("unit"), QStringLiteral("m"));
    W.writeCharacters(QStringLiteral("0,1,2"));
    W.writeEndElement();
    W.writeStartElement(QStringLiteral("parameterSeries"));
    W.writeAttribute(QStringLiteral("name"), QStringLiteral("settlement"));
    W.writeAttribute(QStringLiteral("unit"), QStringLiteral("mm"));
    // Ties the settlement values to the depth series by its name, so the two have to agree.
    W.writeAttribute(QStringLiteral("independent-parameter-series"), QStringLiteral("depth"));
    // One value per depth 0, 1 and 2, as index × depth: index 3 gives "0,3,6".
    W.writeCharacters(QStringLiteral("0,%1,%2").arg(AIndex).arg(2 * AIndex));
    W.writeEndElement();
    W.writeEndElement();

    W.writeStartElement(QStringLiteral("DataPointContainers"));
    W.writeStartElement(QStringLiteral("DataPointContainer"));
    W.writeAttribute(QStringLiteral("name"), QStringLiteral("CURVE"));
    W.writeAttribute(QStringLiteral("full-name"), QStringLiteral("Load curve"));
    W.writeStartElement(QStringLiteral("DataPointHeaders"));
    // The names LOAD and S are used again in the data point below, where each value refers to its
    // column by name.
    for (const char* Header : {"LOAD", "S"}) {
        W.writeStartElement(QStringLiteral("DataPointHeader"));
        W.writeAttribute(QStringLiteral("type"), QStringLiteral("float"));
        W.writeAttribute(QStringLiteral("name"), QLatin1String(Header));
        W.writeAttribute(QStringLiteral("full-name"), QLatin1String(Header));
        W.writeEndElement();
    }
    W.writeEndElement();
    W.writeStartElement(QStringLiteral("DataPoints"));
    W.writeStartElement(QStringLiteral("DataPoint"));
    W.writeStartElement(QStringLiteral("value"));
    W.writeAttribute(QStringLiteral("name"), QStringLiteral("LOAD"));
    W.writeCharacters(QStringLiteral("100"));
    W.writeEndElement();
    W.writeStartElement(QStringLiteral("value"));
    W.writeAttribute(QStringLiteral("name"), QStringLiteral("S"));
    W.writeCharacters(QString::number(AIndex));
    W.writeEndElement();
    W.writeEndElement();
    W.writeEndElement();
    W.writeEndElement();
    W.writeEndElement();

    W.writeEndElement();
    W.writeEndDocument();
    // The writer's calls return nothing, so errors are read from the file behind it.
    return File.error() == QFile::NoError;
}

bool WriteOutput(const QString& AFileName, int AResults) {
    QFile File(AFileName);
    if (!File.open(QIODevice::WriteOnly)) return false;
    QXmlStreamWriter W(&File);
    W.setAutoFormatting(true);
    W.writeStartDocument();
    W.writeStartElement(QStringLiteral("AnalysisOutput"));
    W.writeAttribute(QStringLiteral("kernel-name"), QStringLiteral("Fixture kernel"));
    W.writeAttribute(QStringLiteral("kernel-version"), QStringLiteral("1.0"));
    W.writeStartElement(QStringLiteral("Warnings"));
    // Counts from 1 like the result files, so the warning "Result 3 is a fixture" belongs to the
    // file ending in "_3.xml". Eight results give the eight warnings that the run's dialog
    // reports.
    for (int i = 1; i <= AResults; ++i) {
        W.writeStartElement(QStringLiteral("Warning"));
        W.writeTextElement(QStringLiteral("type"), QStringLiteral("warning"));
        W.writeTextElement(QStringLiteral("message"), QStringLiteral("Result %1 is a fixture").arg(i));
        W.writeEndElement();
    }
    W.writeEndElement();
    W.writeStartElement(QStringLiteral("Messages"));
    W.writeStartElement(QStringLiteral("Message"));
    W.writeAttribute(QStringLiteral("text"), QStringLiteral("Fixture run"));
    W.writeEndElement();
    W.writeEndElement();
    W.writeEndElement();
    W.writeEndDocument();
    return File.error() == QFile::NoError;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication App(argc, argv);
    const QString Mode = qEnvironmentVariable("QUARVO_FIXTURE_KERNEL");
    // Done ahead of the mode checks, so that a hanging kernel has left its process id too. File is
    // closed at the end of this block, which puts the number on disk before the endless loop
    // begins.
    if (const QString PidFile = qEnvironmentVariable("QUARVO_FIXTURE_KERNEL_PID"); !PidFile.isEmpty()) {
        QFile File(PidFile);
        if (File.open(QIODevice::WriteOnly)) File.write(QByteArray::number(QCoreApplication::applicationPid()));
    }
    // Leaves before the arguments are read, so neither a result file nor the output file exists.
    if (Mode == QLatin1String("crash")) return 3;
    // Never returns; the caller has to end the process. The input file is not touched, so it need
    // not exist.
    if (Mode == QLatin1String("hang"))
        for (;;) QThread::sleep(1);
    const QStringList Arguments = QCoreApplication::arguments();
    // The list includes the program name, so 2 means exactly one argument.
    if (Arguments.size() != 2) return 2;
    const std::unique_ptr<Element> Root = ReadTree(Arguments[1]);
    if (!Root) return 2;
    const QString Output = Root->Attribute("output-filename");
    const Element* Generator = Root->Child("AnalysisGenerator");
    if (Output.isEmpty() || !Generator) return 2;
    const Element* Masses = Root->Child("GroundmassModelGenerators");
    const Element* Actions = Root->Child("ActionGenerators");
    // A missing container is treated as an empty one. Then there are no combinations, and the
    // kernel still writes a summary without warnings and exits with 0.
    const std::vector<const Element*> GroundModels =
        Masses ? Masses->ChildrenNamed("GroundmassModelGenerator") : std::vector<const Element*>{};
    const std::vector<const Element*> Foundations =
        Actions ? Actions->ChildrenNamed("ActionGenerator") : std::vector<const Element*>{};

    const QFileInfo Info(Output);
    // completeBaseName drops just the last suffix: "/tmp/QUA1.xml" gives "/tmp/QUA1_", and the
    // first result becomes "/tmp/QUA1_1.xml".
    const QString Base = Info.path() + u'/' + Info.completeBaseName() + u'_';
    // Numbers all combinations in one sequence, with the foundation changing fastest and the type
    // slowest. With two of each, 1 to 4 belong to the first type, and 6 is the second type with
    // the first ground model and the second foundation.
    int Index = 0;
    for (const AnalysisType& Type : AnalysisTypes(*Generator))
        for (const Element* GroundModel : GroundModels)
            for (const Element* Action : Foundations) {
                ++Index;
                if (!WriteResult(Base + QString::number(Index) + QStringLiteral(".xml"), Index, Type, *Generator,
                                 GroundModel, Action))
                    return 2;
                // Stops after the first complete result file, so the caller finds a result but no
                // summary.
                if (Mode == QLatin1String("partial")) return 3;
            }
    // After the loops Index equals the number of files written, which becomes the number of
    // warnings.
    return WriteOutput(Output, Index) ? 0 : 2;
}
