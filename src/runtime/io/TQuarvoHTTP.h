// The HTTP client of the program: every download (updates and their build lists, object types, plug-in catalogues,
// map tiles and packages, help pages, dictionaries, queries) is one HTTP GET through these two classes.
//
// TQuarvoHTTPHelper has no user interface: it fetches a URL into a stream, a text, a file or a folder (a ZIP package
// unpacked), and reports progress, the end and errors through its events. TQuarvoHTTP owns a helper, shows the
// transfer in the download part of the busy window and turns every failed transfer into EQuarvoError. The one
// program-wide TQuarvoHTTP (QuarvoHTTP) is made by CreateGlobalRoots and freed by FreeGlobalRoots.
//
// Each transfer makes its own QNetworkAccessManager, so no connection, cookie or proxy state survives between calls,
// and waits for it in a nested event loop that leaves user input queued unless the busy window offers its cancel
// control (SynchronousWaitFlags); the busy window goes on painting. The proxy of the user's settings
// (TQClass_HTTP_ProxyConfig, read afresh for every transfer) is used only when UseProxy is set; otherwise no proxy
// is used at all. Certificates are checked, redirects are followed as long as they do not go from HTTPS to HTTP,
// and a transfer during which no data arrives for TransferTimeout milliseconds fails.
//
// A transfer fails when the connection fails, breaks or times out, or when the server answers with a status of 400
// or more. The message of a failure is the URL without a password it holds (with the status code and its reason,
// when the server answered), CR LF CR LF, 3015 "Data transfer error.", CR LF CR LF, and 5444 formatted with 5451. A
// transfer stopped by the helper's Abort is no failure: its result is false and no error is reported.
//
// User-interface thread only, except a helper in worker-thread mode (SetWorkerThreadMode): its transfers run on the
// thread that calls them.
#pragma once

#include <QJsonObject>
#include <QNetworkProxy>
#include <QString>
#include <QtGlobal>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class QIODevice;
class QNetworkAccessManager;
class QNetworkReply;

namespace quarvo {

// Progress of a transfer: bytes so far and the expected total (-1 while the server has not said).
using TOnWorkProc = std::function<void(qint64 ACurrentCount, qint64 AMaxByteCount)>;
// The end of a transfer; ACanceled when Abort stopped it.
using TOnWorkEndProc = std::function<void(bool ACanceled)>;
// A failed transfer with its message; the handler may raise.
using TOnErrorProc = std::function<void(const QString& AErrorMessage)>;

class TQuarvoHTTPHelper {
public:
    // Milliseconds without any data after which a transfer fails.
    static constexpr int DefaultTransferTimeout = 30000;

    TQuarvoHTTPHelper() = default;
    TQuarvoHTTPHelper(const TQuarvoHTTPHelper&) = delete;
    TQuarvoHTTPHelper& operator=(const TQuarvoHTTPHelper&) = delete;

    // Fetches the URL. The body is written at the stream's position as it arrives (a body of a failed transfer is
    // not written). True when the transfer completed. On a failure OnError receives the message (without OnError the
    // failure is only the result false). Unless OnError raised, the stream is positioned at 0 and OnWorkEnd is
    // called at the end.
    bool Get(const QString& URL, QIODevice& ContentStream);
    // The body as text, decoded by its byte-order mark (UTF-8 or UTF-16), else in the system's ANSI code page;
    // empty when the transfer did not complete.
    QString Get(const QString& URL);
    // The body into the file (replaced), written only after a completed transfer. EFCreateError when the file
    // cannot be written.
    bool GetFile(const QString& URL, const QString& FileName);
    // Stops the running transfer at its next data block; in worker-thread mode from any thread.
    void Abort();
    // Fetches the URL into memory and unpacks it with the busy window (UnzipStreamToFolder, option 1). With
    // ReplaceSpecialChars the URL first goes through TransliterateUmlauts (a blank becomes "_"). True when both
    // succeeded; a body that is no ZIP archive raises the ZIP error.
    bool DownloadAndUnzip(const QString& URL, const QString& TargetFolder, bool ReplaceSpecialChars);

    // Worker-thread mode: the calls above may then run on a background thread (one call at a time), each transfer
    // with a network manager and an event loop of that thread, and nothing uses the busy window (unpacking shows
    // none either; entries that would land outside the target folder are still refused). The events run on the
    // calling thread. The user's proxy is read when the mode is switched on, in the user-interface thread, since
    // its password comes from the desktop's secret store; switching it on again reads it afresh.
    void SetWorkerThreadMode(bool Value);
    bool WorkerThreadMode() const { return FWorkerThreadMode; }

    const TOnWorkProc& OnWork() const { return FOnWorkProc; }
    void SetOnWork(TOnWorkProc Value) { FOnWorkProc = std::move(Value); }
    const TOnWorkEndProc& OnWorkEnd() const { return FOnWorkEnd; }
    void SetOnWorkEnd(TOnWorkEndProc Value) { FOnWorkEnd = std::move(Value); }
    const TOnErrorProc& OnError() const { return FOnErrorProc; }
    void SetOnError(TOnErrorProc Value) { FOnErrorProc = std::move(Value); }

    int TransferTimeout() const { return FTransferTimeout; }
    void SetTransferTimeout(int Milliseconds) { FTransferTimeout = Milliseconds; }

private:
    // A data block arrived: stops the transfer when Abort was asked for, then reports the progress.
    void DoReceiveData(qint64 ContentLength, qint64 ReadCount);

    QNetworkAccessManager* FHTTPClient = nullptr; // during a transfer
    QNetworkReply* FReply = nullptr;              // during a transfer
    std::atomic<bool> FUserAbort{false};
    bool FWorkerThreadMode = false;
    QNetworkProxy FWorkerProxy{QNetworkProxy::NoProxy};
    TOnWorkProc FOnWorkProc;
    TOnWorkEndProc FOnWorkEnd;
    TOnErrorProc FOnErrorProc;
    int FTransferTimeout = DefaultTransferTimeout;
};

class TQuarvoHTTP {
public:
    // Makes the helper and binds its three events to this client.
    TQuarvoHTTP();
    // Unbinds the events, then frees the helper.
    ~TQuarvoHTTP();
    TQuarvoHTTP(const TQuarvoHTTP&) = delete;
    TQuarvoHTTP& operator=(const TQuarvoHTTP&) = delete;

    // The helper's Get inside the download part of the busy window captioned QActionCaption; a failure raises
    // EQuarvoError with its message. False only when the transfer was stopped by the helper's Abort.
    bool Get(quint16 QActionCaption, const QString& URL, QIODevice& ContentStream);
    // The body as text, decoded as by the helper.
    QString Get(quint16 QActionCaption, const QString& URL);
    // The body into the file, written only after a completed transfer.
    bool GetFile(quint16 QActionCaption, const QString& URL, const QString& FileName);
    // The body as text through Get with the caption 3937 "Connecting", without byte counts.
    QString GetSilent(const QString& URL);
    // The helper's Get alone: no busy window and no byte counts; a failure still raises.
    bool GetSilent(quint16 QActionCaption, const QString& URL, QIODevice& ContentStream);
    // The body (UTF-8) as a JSON object, without byte counts; nothing when the transfer was stopped or the body is
    // no JSON object.
    std::optional<QJsonObject> GetJSONObject(quint16 QActionCaption, const QString& URL);
    // The helper's DownloadAndUnzip with the busy window.
    bool DownloadAndUnzip(quint16 QActionCaption, const QString& URL, const QString& TargetFolder,
                          bool ReplaceSpecialChars);
    // Sets the busy window's ProgressCancelled, which callers read after the transfer, and stops the running
    // transfer at its next data block (its Get then answers false).
    void Abort();

    TQuarvoHTTPHelper& HTTPHelper() { return *FHTTPHelper; }

private:
    void StartProgress(quint16 QActionCaption);
    void StopProgress();
    // The helper's Get inside the busy window, stopped on every way out.
    bool GetWithProgress(quint16 QActionCaption, const QString& URL, QIODevice& ContentStream);
    // Runs Body with the helper's OnWork set aside, restoring it on every way out.
    template <class F> auto WithoutByteProgress(F Body);

    void DoWork(qint64 Current, qint64 Maximum);
    void DoWorkEnd(bool Canceled);
    [[noreturn]] void DoError(const QString& Message);

    std::unique_ptr<TQuarvoHTTPHelper> FHTTPHelper;
    bool FSubAction = false; // this call started the busy window itself
};

// The program-wide client: made by CreateGlobalRoots, freed by FreeGlobalRoots. The busy window's download cancel
// button and closing it call its Abort.
inline TQuarvoHTTP* QuarvoHTTP = nullptr;

} // namespace quarvo
