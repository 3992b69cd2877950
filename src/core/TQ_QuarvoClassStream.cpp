// TQ_Quarvo: the binary class stream and class files. The class is declared in TQ_Quarvo.h; TQ_Quarvo.cpp says how its
// definition is spread over the TQ_Quarvo*.cpp files.
#include "core/TQ_Quarvo.h"

#include "base/EQuarvoError.h"
#include "core/QuarvoRegistry.h"
#include "core/QuarvoStreams.h"
#include "core/TQ_QuarvoDetail.h"
#include "platform/CodePages.h"
#include "platform/Paths.h"

#include <QFileInfo>
#include <typeinfo>

namespace quarvo {

using namespace detail;

// ---------------------------------------------------------------------------------------------------------------
// Binary class stream and class files

namespace {

// Loaded nodes nest at most this deep: a damaged stream must not exhaust the call stack.
constexpr int MaxLoadedNodeDepth = 1000;
// The most items a node read from a sequential stream (whose length is unknown) makes room for in advance.
constexpr qint32 MaxUncheckedReserve = 1024;

// True when the object's stream carries a header: it implements IQuarvoStream with a non-empty identifier.
bool StreamHeaderOf(TQ_Quarvo& Q, TSTMIdf& Idf, quint16& OldStreamClassID) {
    auto* stream = dynamic_cast<IQuarvoStream*>(&Q);
    if (!stream) return false;
    OldStreamClassID = 0;
    Idf = stream->GetStmIdf(OldStreamClassID);
    return !Idf.STM_ID.isEmpty();
}

// The object's change tracker; none when its type implements none. Whether a type does depends on the type alone:
// the answer for the last type without one is kept, which spares the search through the bases for each object of a
// large collection.
IQuarvoChangeTracker* ChangeTrackerOf(TQ_Quarvo& Q) {
    // initial-exec as the item pool's lists: a general-dynamic look-up would cost two calls for each stored node
    thread_local const std::type_info* lastWithout __attribute__((tls_model("initial-exec"))) = nullptr;
    const std::type_info* type = &typeid(Q);
    if (type == lastWithout) return nullptr;
    auto* tracker = dynamic_cast<IQuarvoChangeTracker*>(&Q);
    if (!tracker) lastWithout = type;
    return tracker;
}

void SkipStreamHeader(TSReader& R) {
    R.Skip(2);
    R.Skip(R.ReadWord());
    R.Skip(2);
}

// The whole file in memory; a missing file raises 3692 with the name.
std::unique_ptr<TQuarvoStream> ReadClassFile(const QString& FileName) {
    const QString path = ResolveFileCase(FileName);
    if (!QFileInfo(path).isFile()) throw EQuarvoError::CreateResFmt(3692, {FileName});
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EFOpenError(QStringLiteral("Cannot open file \"%1\". %2").arg(path, file.errorString()));
    auto stream = std::make_unique<TQuarvoStream>();
    stream->CopyFrom(file, 0);
    stream->SetPosition(0);
    return stream;
}

// A failed read of a node gets the line 1631, unless the cause is a newer version or another kind of file.
[[noreturn]] void RaiseBadBlock(const std::exception& E) {
    if (auto* q = dynamic_cast<const EQuarvoError*>(&E); q && (q->QDError() == 1627 || q->QDError() == 1633)) throw;
    ReRaiseWithMessageRes(E, 1, 1631, {}, TQuarvoErrorCategorie::EC_IOError, -1);
}

[[noreturn]] void RaiseFileNotOpened(const std::exception& E, const QString& FileName) {
    ReRaiseWithMessageRes(E, 2, 1686, {FileName}, TQuarvoErrorCategorie::EC_IOError, -1);
}

// A loaded node as Create makes it: its class has no hooks of its own, whose base bodies do nothing.
std::unique_ptr<TQ_QuarvoLoaded> NewLoadedNode() {
    return std::unique_ptr<TQ_QuarvoLoaded>(static_cast<TQ_QuarvoLoaded*>(NewBareInstance<TQ_QuarvoLoaded>()));
}

} // namespace

std::unique_ptr<TQ_QuarvoLoaded> detail::ReadLoadedNode(TSReader& R) {
    if (R.ReadByte() != ItemCodeChildObject) throw EQuarvoError::CreateRes(1631);
    auto node = NewLoadedNode();
    node->TQLoad(R);
    return node;
}

void TQ_Quarvo::TQStore(TSWriter& W) {
    BeforeTQStore();
    if (auto* tracker = ChangeTrackerOf(*this); tracker && tracker->Modified()) tracker->DoCommit();
    try {
        // the node and its items reach the device in large pieces
        TSWriter::TBlock block(W);
        W.WriteByte(ItemCodeChildObject);
        W.WriteByte(FIdent);
        if (W.LastNodeClass != ClassType()) {
            W.LastNodeClassGUID = QuarvoClassRegGUID();
            W.LastNodeClass = ClassType();
        }
        W.WriteWord(W.LastNodeClassGUID);
        W.WriteInt32(Count());
        for (TQ_Object* item : FItems) item->TQStore(W);
        block.End();
    } catch (...) {
        AfterTQStore();
        throw;
    }
    AfterTQStore();
}

// Only loaded nodes read themselves.
void TQ_Quarvo::TQLoad(TSReader&) {}

void TQ_QuarvoLoaded::TQLoad(TSReader& R) {
    if (R.LoadedNodeDepth >= MaxLoadedNodeDepth) throw EQuarvoError::CreateRes(1631);
    ++R.LoadedNodeDepth;
    auto leave = qScopeGuard([&R] { --R.LoadedNodeDepth; });
    // the node and its items are read from memory
    TSReader::TBlock block(R);

    FIdent = R.ReadByte();
    LoadedQuarvoClassID = R.ReadWord();
    const qint32 count = R.ReadInt32();
    // every item takes at least its code and number: a count beyond the stream is damage, not a reason to loop
    const qint64 left = R.BytesLeft();
    if (left >= 0 && qint64(count) * 2 > left) throw EQuarvoError::CreateRes(1631);
    // room for the stored count, which the check above bounds; from a stream of unknown length only a first part
    if (count > 0) ReserveItems(left >= 0 ? count : std::min(count, MaxUncheckedReserve));
    for (qint32 i = 0; i < count; ++i) {
        const quint8 code = R.ReadByte();
        const int position = Count();
        quint8 ident = 0;
        if (code == ItemCodeChildObject) {
            auto node = NewLoadedNode();
            node->TQLoad(R);
            ident = node->Ident();
            AppendItem(std::move(node));
        } else if (auto value = ReadPropertyItem(code, R)) {
            ident = value->Ident();
            AppendItem(std::move(value));
        } else {
            throw EQuarvoError::CreateRes(1631);
        }
        // what the declaration compares, while the item is still in the cache
        if (position < NotedItemCount) {
            FNotedIdents[size_t(position)] = ident;
            FNotedCodes[size_t(position)] = code;
        }
    }
    FNotedItemsVersion = ItemsVersion();
}

TSTMIdf TQ_Quarvo::GetStmIdf(quint16& OldStreamClassID) const {
    OldStreamClassID = 0;
    return TSTMIdf();
}

void TQ_Quarvo::SaveQuarvoClassToStream(QIODevice& S) {
    TSWriter writer(S);
    TSTMIdf idf;
    quint16 oldStreamClassID = 0;
    if (StreamHeaderOf(*this, idf, oldStreamClassID)) {
        writer.WriteWord(oldStreamClassID);
        writer.WriteSTM_ID(idf.STM_ID);
        writer.WriteByte(idf.STM_SVHi);
        writer.WriteByte(idf.STM_SVLo);
    }
    TQStore(writer);
}

void TQ_Quarvo::LoadQuarvoClassFromStream(TQuarvoStream& S) {
    TSReader reader(S);
    TSTMIdf idf;
    quint16 oldStreamClassID = 0;
    if (StreamHeaderOf(*this, idf, oldStreamClassID)) SkipStreamHeader(reader);
    // the object changes only once the whole node is read
    LoadFromLoadedQuarvo(ReadLoadedNode(reader));
}

void TQ_Quarvo::LoadQuarvoClassFromFile(const QString& AFileName, bool CheckHeader) {
    SetClassFileName(AFileName);
    try {
        const auto stream = ReadClassFile(AFileName);
        TSTMIdf idf;
        quint16 oldStreamClassID = 0;
        if (CheckHeader && StreamHeaderOf(*this, idf, oldStreamClassID)) {
            try {
                stream->CheckStream(idf);
            } catch (const std::exception& E) {
                ReRaiseWithMessageRes(E, 2, 1629, {AFileName}, TQuarvoErrorCategorie::EC_IOError, -1);
            }
        }
        try {
            LoadQuarvoClassFromStream(*stream);
        } catch (const std::exception& E) {
            RaiseBadBlock(E);
        }
    } catch (const std::exception& E) {
        RaiseFileNotOpened(E, AFileName);
    }
}

void TQ_Quarvo::SaveQuarvoClassToFile(const QString& AFileName) {
    SaveFileReplacing(AFileName, [this](QIODevice& File) { SaveQuarvoClassToStream(File); });
}

void TQ_Quarvo::LoadAbstractQuarvoClassFromStream(TQuarvoStream& S, int StreamClassID, int MinVHi, int MinVLo) {
    TSReader reader(S);
    if (StreamClassID != 0) {
        if (reader.ReadWord() != StreamClassID) throw EQuarvoError::CreateRes(1631);
        reader.Skip(reader.ReadWord());
        const int hi = reader.ReadByte();
        const int lo = reader.ReadByte();
        // one version: 3.0 satisfies a minimum of 2.2
        if (hi < MinVHi || (hi == MinVHi && lo < MinVLo)) throw EQuarvoError::CreateRes(1631);
    }
    const auto node = ReadLoadedNode(reader);
    AssignClass(node.get());
}

void TQ_Quarvo::LoadAbstractQuarvoClassFromFile(const QString& FileName, int StreamClassID, int MinVHi,
                                                int MinVLo) {
    SetClassFileName(FileName);
    try {
        const auto stream = ReadClassFile(FileName);
        try {
            LoadAbstractQuarvoClassFromStream(*stream, StreamClassID, MinVHi, MinVLo);
        } catch (const std::exception& E) {
            RaiseBadBlock(E);
        }
    } catch (const std::exception& E) {
        RaiseFileNotOpened(E, FileName);
    }
}

void TQ_Quarvo::SaveQuarvoClassToStreamRegistry(const QString& Path, const QString& Section, const QString& Ident) {
    TQuarvoStream stream;
    SaveQuarvoClassToStream(stream);
    UserRegWriteBinaryStream(Path, Section, Ident, stream);
}

bool TQ_Quarvo::LoadQuarvoClassFromStreamRegistry(const QString& Path, const QString& Section,
                                                  const QString& Ident) {
    TQuarvoStream stream;
    if (UserRegReadBinaryStream(Path, Section, Ident, stream) < 1) return false;
    stream.SetPosition(0);
    LoadQuarvoClassFromStream(stream);
    return true;
}

bool TQ_Quarvo::LoadQuarvoClassFromString(const QString& AString) {
    if (AString.isEmpty()) return false;
    TQuarvoStream stream(EncodeAnsi(AString, SystemAnsiCodePage()));
    LoadQuarvoClassFromStream(stream);
    return true;
}

} // namespace quarvo
